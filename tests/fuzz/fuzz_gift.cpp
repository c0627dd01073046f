// Feeds arbitrary bytes to the GIFT reader. Besides running clean under the
// sanitizers, the bank model must keep its promises whatever the file: no
// more questions than the checker needs to refuse the count, every place a
// line of the file, the kinds' choices as each kind has them, question and
// explanation lines that are single lines without trailing blanks, and no
// fault without words.
//   fuzz_gift -dict=gift.dict gift_seeds/ (a corpus folder first to keep one)
#include "bank/formats/gift_reader.h"
#include "bank/model/question_kind.h"

#include <QCoreApplication>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

bool is_single_line(const QString& line) {
    return !line.contains(u'\n') && !line.contains(u'\r') && (line.isEmpty() || !line.back().isSpace());
}

bool lines_are_single(const QStringList& lines) { return std::all_of(lines.begin(), lines.end(), is_single_line); }

void check_place(mireltest::source_place place, qsizetype line_count) {
    if (place.line < 1 || place.line > line_count || place.column < 0) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    static int arguments = *argc;
    static QCoreApplication application(arguments, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArrayView bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    // An upper bound on the lines: every CR and LF may end one.
    const qsizetype line_count = 1 + bytes.count('\n') + bytes.count('\r');
    const mireltest::bank_model bank = mireltest::read_gift(bytes);
    if (bank.questions_read() > mireltest::largest_own_bank + 1) std::abort();
    for (const mireltest::bank_question& q : bank.questions) {
        check_place(q.place, line_count);
        if (!lines_are_single(q.question) || !lines_are_single(q.explanation)) std::abort();
        const auto correct =
            std::count_if(q.choices.begin(), q.choices.end(), [](const auto& c) { return c.correct.value_or(false); });
        const auto marked =
            std::count_if(q.choices.begin(), q.choices.end(), [](const auto& c) { return c.correct.has_value(); });
        if (q.kind == mireltest::question_kind::typed_answer) {
            if (!q.choices.empty()) std::abort();
        } else if (marked != static_cast<std::ptrdiff_t>(q.choices.size())) {
            std::abort();
        } else if (q.kind != mireltest::question_kind::multi_answer && correct > 1) {
            std::abort();
        }
    }
    for (const mireltest::unasked_question& u : bank.unasked) {
        check_place(u.place, line_count);
        if (u.kind.isEmpty()) std::abort();
    }
    for (const mireltest::bank_fault& f : bank.faults) {
        check_place(f.place, line_count);
        if (f.what.isEmpty()) std::abort();
    }
    return 0;
}
