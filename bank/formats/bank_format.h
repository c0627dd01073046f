#pragma once
// Which format a bank file is written in: by its extension where that says
// it, by its content where it does not (".txt" is both Aiken's and GIFT's).

#include <QByteArrayView>
#include <QString>

namespace mireltest {

enum class bank_format { native_json, aiken, gift, moodle_xml, qti };

bank_format format_of_bank(const QString& path, QByteArrayView bytes);

// As a person names it: "JSON", "Aiken", "GIFT", "Moodle XML", "QTI".
QString format_name(bank_format format);

}  // namespace mireltest
