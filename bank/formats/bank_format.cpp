#include "bank/formats/bank_format.h"

#include "bank/formats/qti_reader.h"
#include "bank/model/text_rules.h"

#include <QFileInfo>
#include <QRegularExpression>

namespace mireltest {

namespace {

// The first character that is not a blank or a byte order mark.
char first_sign(QByteArrayView bytes) {
    for (const char c : without_byte_order_mark(bytes))
        if (c != ' ' && c != '\t' && c != '\r' && c != '\n') return c;
    return 0;
}

// An Aiken file's questions end with "ANSWER: X" lines; a GIFT file has none.
bool has_aiken_answer(QByteArrayView bytes) {
    static const QRegularExpression answer(QStringLiteral("^\\s*ANSWER\\s*:\\s*[A-Z]\\s*$"),
                                           QRegularExpression::MultilineOption);
    // Lines may end in CR alone, which the pattern's ^ does not take for a line end.
    return QString::fromUtf8(bytes).replace(u'\r', u'\n').contains(answer);
}

}  // namespace

bank_format format_of_bank(const QString& path, QByteArrayView bytes) {
    const QString extension = QFileInfo(path).suffix().toLower();
    if (extension == QLatin1String("json")) return bank_format::native_json;
    // A QTI file is XML too: its root element tells it from Moodle's.
    if (extension == QLatin1String("xml")) return is_qti_xml(bytes) ? bank_format::qti : bank_format::moodle_xml;
    if (extension == QLatin1String("zip") || extension == QLatin1String("qti") || is_package(bytes))
        return bank_format::qti;
    if (extension == QLatin1String("gift")) return bank_format::gift;
    if (extension != QLatin1String("txt")) {
        const char first = first_sign(bytes);
        if (first == '{' || first == '[') return bank_format::native_json;
        if (first == '<') return is_qti_xml(bytes) ? bank_format::qti : bank_format::moodle_xml;
    }
    return has_aiken_answer(bytes) ? bank_format::aiken : bank_format::gift;
}

QString format_name(bank_format format) {
    switch (format) {
        case bank_format::native_json:
            return QStringLiteral("JSON");
        case bank_format::aiken:
            return QStringLiteral("Aiken");
        case bank_format::gift:
            return QStringLiteral("GIFT");
        case bank_format::moodle_xml:
            return QStringLiteral("Moodle XML");
        case bank_format::qti:
            return QStringLiteral("QTI");
    }
    return {};
}

}  // namespace mireltest
