// Feeds arbitrary bytes down the whole road a bank file takes: its format
// told from its content, read by that format's reader (Aiken's among them),
// turned into the program's JSON form and judged by the bank checker. The
// JSON form must always be JSON, whatever the texts held (quotes,
// backslashes, control characters, broken UTF-16), and a bank the checker
// takes must hold just the questions that were read.
//   fuzz_bank_file -dict=bank_file.dict bank_file_seeds/ (a corpus folder first to keep one)
#include "bank/checker/bank_checker.h"
#include "bank/formats/aiken_reader.h"
#include "bank/formats/bank_format.h"
#include "bank/formats/gift_reader.h"
#include "bank/formats/moodle_xml_reader.h"
#include "bank/formats/native_json.h"

#include <QCoreApplication>
#include <QJsonDocument>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

using namespace mireltest;

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    static int arguments = *argc;
    static QCoreApplication application(arguments, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    bank_checker check(bank_rules::own_file_rules());
    const bank_format format = format_of_bank(QStringLiteral("bank"), bytes);
    if (format == bank_format::native_json) {
        check.add_read(bytes, QStringLiteral("bank"), json_question_places(bytes));
        check.finish();
        return 0;
    }
    const bank_draft draft = format == bank_format::aiken  ? read_aiken(bytes)
                             : format == bank_format::gift ? read_gift(bytes)
                                                           : read_moodle_xml(bytes);
    if (std::ssize(draft.questions) > largest_own_bank + 1) std::abort();
    const native_bank native = to_native_json(draft, QStringLiteral("bank"));
    QJsonParseError error{};
    if (!QJsonDocument::fromJson(native.json, &error).isObject() || error.error != QJsonParseError::NoError)
        std::abort();
    if (native.places.size() != draft.questions.size()) std::abort();
    check.add_read(native.json, QStringLiteral("bank"), native.places);
    const bank_data bank = check.finish();
    if (check.faults().isEmpty() && bank.records.size() != draft.questions.size()) std::abort();
    return 0;
}
