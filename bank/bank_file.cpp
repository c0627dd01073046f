#include "bank/bank_file.h"

#include "bank/checker/bank_checker.h"
#include "bank/formats/aiken_reader.h"
#include "bank/formats/gift_reader.h"
#include "bank/formats/moodle_xml_reader.h"
#include "bank/formats/qti_reader.h"
#include "bank/json/json_reader.h"
#include "bank/model/text_rules.h"
#include "base/bounded_read.h"
#include "base/conversions.h"

#include <QFileInfo>

namespace mireltest {

namespace {

bank_model read_model(bank_format format, QByteArrayView bytes, QString& name) {
    name = format_name(format);
    switch (format) {
        case bank_format::aiken:
            return read_aiken(bytes);
        case bank_format::gift:
            return read_gift(bytes);
        case bank_format::moodle_xml:
            return read_moodle_xml(bytes);
        case bank_format::qti: {
            qti_reading qti = is_package(bytes) ? read_qti_package(bytes) : read_qti_xml(bytes);
            name = qti.format;
            return std::move(qti.bank);
        }
        case bank_format::native_json:
            break;
    }
    return read_json_bank(bytes);
}

// What stops a file from being read at all, or nothing. A package of files
// may be larger than a bank file of one.
std::optional<QString> unread(const bounded_bytes& file, qint64 limit) {
    switch (file.outcome) {
        case read_outcome::read:
            return std::nullopt;
        case read_outcome::missing:
            return QStringLiteral("does not exist");
        case read_outcome::not_a_file:
            // A FIFO, a device or a socket may never end, or never start.
            return QStringLiteral("cannot be read (not an ordinary file)");
        case read_outcome::failed:
            return QStringLiteral("cannot be read (%1)").arg(file.error);
        case read_outcome::too_large:
            break;
    }
    return (file.size >= 0 ? QStringLiteral("is %1").arg(size_text(file.size))
                           : QStringLiteral("is more than %1").arg(size_text(limit))) +
           (limit == largest_package_bytes ? QStringLiteral("; an export package may have at most %1")
                                           : QStringLiteral("; a bank file may have at most %1"))
               .arg(size_text(limit));
}

// A name that may hold line breaks or other control characters, as a
// one-line box and a window caption can show it.
QString one_line(QString name) {
    for (QChar& c : name)
        if (c.category() == QChar::Other_Control || c == QChar::LineSeparator || c == QChar::ParagraphSeparator)
            c = u' ';
    name = name.simplified();
    return name.isEmpty() ? QStringLiteral("Question bank") : name;
}

QString left_out_notice(const QString& path, const std::vector<unasked_question>& left_out) {
    // Named one by one up to a point: an export of hundreds stays one readable line.
    QStringList which;
    for (std::size_t k = 0; k < left_out.size() && k < std::size_t{left_out_named}; ++k)
        which << QStringLiteral("%1 (%2line %3)")
                     .arg(escaped_value(left_out[k].kind),
                          left_out[k].place.file.isEmpty() ? QString() : escaped_value(left_out[k].place.file) + u' ')
                     .arg(left_out[k].place.line);
    if (left_out.size() > std::size_t{left_out_named})
        which << QStringLiteral("and %1 more").arg(left_out.size() - left_out_named);
    return QStringLiteral("%1: %2 left out, of kinds this program cannot ask: %3")
        .arg(path,
             left_out.size() == 1 ? QStringLiteral("1 question") : QStringLiteral("%1 questions").arg(left_out.size()),
             which.join(QStringLiteral(", ")));
}

}  // namespace

bank_file_reading read_bank_file(const QString& file_name, bank_reading_options options) {
    bank_file_reading reading;
    // The name as the messages about the file begin: on one line whatever it holds.
    const QString path = escaped_controls(file_name);
    bounded_bytes file = read_at_most(file_name, largest_package_bytes);
    const bool package = is_package(file.bytes) || QFileInfo(file_name).suffix().toLower() == u"zip";
    if (!package && file.outcome == read_outcome::read && file.bytes.size() > largest_bank_file_bytes) {
        file.outcome = read_outcome::too_large;
        file.size = file.bytes.size();
    }
    if (const std::optional<QString> fault = unread(file, package ? largest_package_bytes : largest_bank_file_bytes)) {
        reading.faults << path + QStringLiteral(": ") + *fault;
        return reading;
    }
    reading.format = format_of_bank(file_name, file.bytes);
    bank_model bank = read_model(reading.format, file.bytes, reading.format_name);
    if (reading.format != bank_format::native_json) {
        // The other formats name no author, and the test only where they
        // have categories: the file's name does, on one line.
        if (!bank.test_name) bank.test_name = one_line(QFileInfo(file_name).completeBaseName());
        bank.author_name = QString();
    }
    for (const bank_fault& n : bank.notices) reading.notices << located(path, n.place) + QStringLiteral(": ") + n.what;
    if (options.skip_unsupported) {
        reading.left_out = static_cast<int>(bank.unasked.size());
        if (!bank.unasked.empty()) reading.notices << left_out_notice(path, bank.unasked);
    } else {
        for (const unasked_question& q : bank.unasked)
            bank.add_fault(q.place.line_only(),  // a question is named by its line
                           QStringLiteral("a question of the kind %1, which this program cannot ask "
                                          "(--skip-unsupported leaves such questions out)")
                               .arg(quoted_value(q.kind)));
    }
    const QString folder = QFileInfo(file_name).absolutePath();
    reading.faults = check_bank(bank, bank_rules::own_file_rules(), path, folder);
    if (!reading.faults.isEmpty()) return reading;
    auto pictures = std::make_shared<held_pictures>();
    for (held_picture& p : bank.pictures) (*pictures)[p.name] = std::move(p.bytes);
    bank.pictures.clear();
    reading.bank = bank_file{std::move(bank), folder, std::move(pictures)};
    return reading;
}

}  // namespace mireltest
