/*
 * Runs hold_in to fit the bank to the format and keeps its notices and refusals. Any refusal stops
 * the writing with an empty file. Otherwise the held bank goes to the chosen format's writer. Only
 * JSON returns the carried files beside the file; Moodle XML and QTI take them into the file
 * itself, and GIFT and Aiken take none.
 */
#include "bank/writers/bank_writer.h"

#include "bank/json/json_writer.h"
#include "bank/writers/aiken_writer.h"
#include "bank/writers/gift_writer.h"
#include "bank/writers/moodle_xml_writer.h"
#include "bank/writers/qti_writer.h"

namespace mireltest {

written_bank write_bank(written_format format, const bank_model& bank, const named_file_reader& read_file,
                        bool skip_unsupported) {
    held_bank held = hold_in(format, bank, read_file, skip_unsupported);
    written_bank written;
    written.notices = std::move(held.notices);
    written.refusals = std::move(held.refusals);
    // Notices stay with the refusals so the caller can still show them.
    if (!written.refusals.isEmpty()) return written;
    switch (format) {
        case written_format::json:
            written.file = write_json_bank(held.bank);
            written.beside = std::move(held.files);
            break;
        case written_format::gift:
            written.file = write_gift(held.bank);
            break;
        case written_format::moodle_xml:
            written.file = write_moodle_xml(held.bank, held.files);
            break;
        case written_format::aiken:
            written.file = write_aiken(held.bank);
            break;
        case written_format::qti:
            written.file = write_qti_package(held.bank, held.files);
            // An empty package becomes a refusal, so an empty file always comes with a reason.
            if (written.file.isEmpty()) written.refusals << QStringLiteral("the package could not be made");
            break;
    }
    return written;
}

}  // namespace mireltest
