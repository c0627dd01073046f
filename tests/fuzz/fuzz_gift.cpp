// Feeds arbitrary bytes to the GIFT reader. Besides running clean under the
// sanitizers, the draft must keep its own promises whatever the file: no
// more questions than the checker needs to refuse the count, every place a
// line of the file, the kinds' choices as each kind has them, question and
// explanation lines that are single lines without trailing blanks, and no
// fault without words.
//   fuzz_gift -dict=gift.dict gift_seeds/ (a corpus folder first to keep one)
#include "bank/checker/bank_checker.h"
#include "bank/formats/gift_reader.h"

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
    const mireltest::bank_draft draft = mireltest::read_gift(bytes);
    if (draft.questions.size() > std::size_t{mireltest::largest_own_bank + 1}) std::abort();
    for (const mireltest::draft_question& q : draft.questions) {
        check_place(q.place, line_count);
        if (!lines_are_single(q.question_lines) || !lines_are_single(q.explanation_lines)) std::abort();
        const auto correct = std::count_if(q.choices.begin(), q.choices.end(), [](const auto& c) { return c.correct; });
        switch (q.kind) {
            case mireltest::draft_kind::true_false:
                if (q.choices.size() != 2 || q.choices[0].text != u"True" || q.choices[1].text != u"False" ||
                    correct != 1)
                    std::abort();
                break;
            case mireltest::draft_kind::typed_answer:
                if (correct != static_cast<std::ptrdiff_t>(q.choices.size())) std::abort();
                break;
            case mireltest::draft_kind::multi_answer:
                if (correct < 2) std::abort();
                break;
            case mireltest::draft_kind::single_answer:
                if (correct > 1) std::abort();
                break;
        }
    }
    for (const mireltest::draft_unsupported& u : draft.unsupported) {
        check_place(u.place, line_count);
        if (u.kind.isEmpty()) std::abort();
    }
    for (const mireltest::draft_fault& f : draft.faults) {
        check_place(f.place, line_count);
        if (f.what.isEmpty()) std::abort();
    }
    return 0;
}
