// Feeds arbitrary bytes down the whole road a bank file takes: its format
// told from its content, read by that format's reader (Aiken's and JSON's
// among them) into the bank model, judged by the bank checker, and a sound
// bank written in the program's JSON form and read back. The JSON form must
// always be JSON, whatever the texts held (quotes, backslashes, control
// characters, broken UTF-16), and read back it must be the same bank.
//   fuzz_bank_file -dict=bank_file.dict bank_file_seeds/ (a corpus folder first to keep one)
#include "bank/checker/bank_checker.h"
#include "bank/formats/aiken_reader.h"
#include "bank/formats/bank_format.h"
#include "bank/formats/gift_reader.h"
#include "bank/formats/moodle_xml_reader.h"
#include "bank/formats/qti_reader.h"
#include "bank/json/json_reader.h"
#include "bank/json/json_writer.h"

#include <QCoreApplication>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <map>

using namespace mireltest;

namespace {

// The writer puts the questions in slot order.
std::map<int, const bank_question*> by_slot(const bank_model& bank) {
    std::map<int, const bank_question*> out;
    for (const bank_question& q : bank.questions) out[q.slot] = &q;
    return out;
}

bool same_questions(const bank_model& a, const bank_model& b) {
    const auto in_a = by_slot(a);
    const auto in_b = by_slot(b);
    if (in_a.size() != a.questions.size() || in_b.size() != b.questions.size() || in_a.size() != in_b.size())
        return false;
    for (auto x_at = in_a.begin(), y_at = in_b.begin(); x_at != in_a.end(); ++x_at, ++y_at) {
        const bank_question& x = *x_at->second;
        const bank_question& y = *y_at->second;
        if (x.slot != y.slot || x.question != y.question || x.choices != y.choices || x.explanation != y.explanation ||
            x.question_type != y.question_type || x.clue != y.clue || x.answer_note != y.answer_note)
            return false;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    static int arguments = *argc;
    static QCoreApplication application(arguments, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const bank_format format = format_of_bank(QStringLiteral("bank"), bytes);
    bank_model bank = format == bank_format::aiken        ? read_aiken(bytes)
                      : format == bank_format::gift       ? read_gift(bytes)
                      : format == bank_format::moodle_xml ? read_moodle_xml(bytes)
                      : format == bank_format::qti
                          ? (is_package(bytes) ? read_qti_package(bytes) : read_qti_xml(bytes)).bank
                          : read_json_bank(bytes);
    if (bank.questions_read() > largest_own_bank + 1) std::abort();
    if (format != bank_format::native_json) {
        if (!bank.test_name) bank.test_name = QStringLiteral("bank");
        bank.author_name = QString();
    }
    if (!check_bank(bank, bank_rules::own_file_rules(), QStringLiteral("bank")).isEmpty()) return 0;
    const bank_model again = read_json_bank(write_json_bank(bank));
    if (!again.faults.empty() || !same_questions(bank, again)) std::abort();
    return 0;
}
