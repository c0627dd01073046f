/*
 * Maps the command-line names of the written formats to written_format values and back, through
 * one table of names that both lookups read, and gives each format the title a person uses.
 */
#include "bank/writers/written_format.h"

#include <QStringList>

#include <array>
#include <utility>

namespace mireltest {

namespace {

constexpr std::array<std::pair<QStringView, written_format>, 5> names{{
    {u"json", written_format::json},
    {u"gift", written_format::gift},
    {u"moodle-xml", written_format::moodle_xml},
    {u"aiken", written_format::aiken},
    {u"qti", written_format::qti},
}};

}  // namespace

// Exact, case-sensitive match against the table: "JSON" or "moodle_xml" gives nothing.
std::optional<written_format> written_format_named(QStringView name) {
    for (const auto& [written, format] : names)
        if (written == name) return format;
    return std::nullopt;
}

// Names in table order, joined by ", ".
QString written_format_names() {
    QStringList all;
    for (const auto& [written, format] : names) all << written.toString();
    return all.join(QStringLiteral(", "));
}

QString written_format_title(written_format format) {
    switch (format) {
        case written_format::gift:
            return QStringLiteral("GIFT");
        case written_format::moodle_xml:
            return QStringLiteral("Moodle XML");
        case written_format::aiken:
            return QStringLiteral("Aiken");
        case written_format::qti:
            return QStringLiteral("QTI");
        case written_format::json:
            // json leaves the switch for the final return, which also answers any value the cases
            // do not name.
            break;
    }
    return QStringLiteral("JSON");
}

}  // namespace mireltest
