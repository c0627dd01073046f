#include "bank/bank_file.h"

#include "bank/formats/aiken_reader.h"
#include "bank/formats/gift_reader.h"
#include "bank/formats/moodle_xml_reader.h"
#include "bank/formats/native_json.h"

#include <QFileInfo>

namespace mireltest {

namespace {

bank_draft read_draft(bank_format format, QByteArrayView bytes) {
    switch (format) {
        case bank_format::aiken:
            return read_aiken(bytes);
        case bank_format::gift:
            return read_gift(bytes);
        case bank_format::moodle_xml:
            return read_moodle_xml(bytes);
        case bank_format::native_json:
            break;
    }
    return {};
}

QString left_out_notice(const QString& path, const std::vector<draft_unsupported>& left_out) {
    // Named one by one up to a point: an export of thousands stays one readable line.
    constexpr std::size_t named = 20;
    QStringList which;
    for (std::size_t k = 0; k < left_out.size() && k < named; ++k)
        which << QStringLiteral("%1 (line %2)").arg(left_out[k].kind).arg(left_out[k].place.line);
    if (left_out.size() > named) which << QStringLiteral("and %1 more").arg(left_out.size() - named);
    return QStringLiteral("%1: %2 left out, of kinds this program cannot ask: %3")
        .arg(path,
             left_out.size() == 1 ? QStringLiteral("1 question") : QStringLiteral("%1 questions").arg(left_out.size()),
             which.join(QStringLiteral(", ")));
}

}  // namespace

bank_file_reading read_bank_file(const QString& path, bank_reading_options options) {
    bank_file_reading reading;
    bank_checker check(bank_rules::own_file_rules());
    const bank_bytes file = read_bank_bytes(path);
    if (!file.fault.isEmpty()) {
        reading.faults << path + QStringLiteral(": ") + file.fault;
        return reading;
    }
    reading.format = format_of_bank(path, file.bytes);
    auto pictures = std::make_shared<held_pictures>();
    if (reading.format == bank_format::native_json) {
        reading.native_json = file.bytes;
        check.add_read(file.bytes, path, json_question_places(file.bytes));
    } else {
        const bank_draft draft = read_draft(reading.format, file.bytes);
        for (const draft_fault& f : draft.faults) check.add_fault(located(path, f.place), f.what);
        if (options.skip_unsupported) {
            reading.left_out = static_cast<int>(draft.unsupported.size());
            if (!draft.unsupported.empty()) reading.notices << left_out_notice(path, draft.unsupported);
        } else {
            for (const draft_unsupported& q : draft.unsupported)
                check.add_fault(located(path, {q.place.line, 0}),  // a question is named by its line
                                QStringLiteral("a question of the kind \"%1\", which this program cannot ask "
                                               "(--skip-unsupported leaves such questions out)")
                                    .arg(q.kind));
        }
        const native_bank native = to_native_json(draft, QFileInfo(path).completeBaseName());
        for (const draft_fault& f : native.faults) check.add_fault(located(path, f.place), f.what);
        check.add_read(native.json, path, native.places);
        reading.native_json = native.json;
        for (const held_picture& p : draft.pictures) (*pictures)[p.name] = p.bytes;
    }
    bank_data content = check.finish();
    if (!check.faults().isEmpty()) {
        reading.faults = check.faults();
        return reading;
    }
    reading.bank = bank_file{std::move(content), QFileInfo(path).absolutePath(), std::move(pictures)};
    return reading;
}

}  // namespace mireltest
