#pragma once
// The formats a bank can be written in, by the names the command line takes.

#include <QString>
#include <QStringView>

#include <optional>

namespace mireltest {

enum class written_format { json, gift, moodle_xml, aiken, qti };

// "json", "gift", "moodle-xml", "aiken", "qti"; nothing for another name.
std::optional<written_format> written_format_named(QStringView name);

// Every name, as a message lists them: "json, gift, moodle-xml, aiken, qti".
QString written_format_names();

// As a person names it: "JSON", "GIFT", "Moodle XML", "Aiken", "QTI".

// Whether the format is a package (a zip archive) rather than a text.
constexpr bool is_package(written_format format) { return format == written_format::qti; }
QString written_format_title(written_format format);

}  // namespace mireltest
