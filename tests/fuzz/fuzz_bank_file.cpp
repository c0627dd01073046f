// Feeds arbitrary bytes down the whole road a bank file takes: its format
// told from its content, read by that format's reader (Aiken's and JSON's
// among them) into the bank model, judged by the bank checker, and a sound
// bank written in the program's JSON form and read back. The JSON form must
// always be JSON, whatever the texts held (quotes, backslashes, control
// characters, broken UTF-16), and read back it must be the same bank. The
// sound bank is also written in every other format, and read back it must be
// the bank that format holds, pictures and all.
//   fuzz_bank_file -dict=bank_file.dict bank_file_seeds/ (a corpus folder first to keep one)
#include "bank/checker/bank_checker.h"
#include "bank/formats/aiken_reader.h"
#include "bank/formats/bank_format.h"
#include "bank/formats/gift_reader.h"
#include "bank/formats/moodle_xml_reader.h"
#include "bank/formats/qti_reader.h"
#include "bank/json/json_reader.h"
#include "bank/json/json_writer.h"
#include "bank/writers/bank_writer.h"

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
            x.kind != y.kind || x.accepted_answers != y.accepted_answers || x.clue != y.clue ||
            x.answer_note != y.answer_note)
            return false;
    }
    return true;
}

// What a reader of another format gives back: the questions as the format
// holds them, in order, and the pictures under the names it gave them.
bool same_as_held(const held_bank& held, const bank_model& again, bool named) {
    if (again.questions.size() != held.bank.questions.size() || !again.faults.empty() || !again.unasked.empty())
        return false;
    if (named && again.test_name != held.bank.test_name) return false;
    for (std::size_t k = 0; k < again.questions.size(); ++k) {
        const bank_question& x = again.questions[k];
        const bank_question& y = held.bank.questions[k];
        if (x.slot != y.slot || x.kind != y.kind || x.question != y.question || x.choices != y.choices ||
            x.accepted_answers != y.accepted_answers || x.explanation != y.explanation ||
            x.diagram_files != y.diagram_files || !x.clue.isEmpty() || !x.answer_note.isEmpty())
            return false;
    }
    std::map<QString, QByteArray> pictures;
    for (const held_picture& p : again.pictures) pictures[p.name] = p.bytes;
    return pictures == held.files;
}

void write_in_every_format(const bank_model& bank) {
    const named_file_reader held_pictures = [&bank](const QString& name) -> std::optional<QByteArray> {
        for (const held_picture& p : bank.pictures)
            if (p.name == name) return p.bytes;
        return std::nullopt;
    };
    for (const written_format format :
         {written_format::gift, written_format::moodle_xml, written_format::aiken, written_format::qti}) {
        const held_bank held = hold_in(format, bank, held_pictures, true);
        const written_bank written = write_bank(format, bank, held_pictures, true);
        if (!written.refusals.isEmpty()) std::abort();
        const bank_model again = format == written_format::gift         ? read_gift(written.file)
                                 : format == written_format::moodle_xml ? read_moodle_xml(written.file)
                                 : format == written_format::qti        ? read_qti_package(written.file).bank
                                                                        : read_aiken(written.file);
        if (!same_as_held(held, again, format != written_format::aiken)) std::abort();
    }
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
    write_in_every_format(bank);
    return 0;
}
