/*
 * Wraps QXmlStreamReader for the QTI readers. open() checks the raw bytes before parsing (UTF-8
 * where the declaration names it, crowded start tags) and then moves to the root. Every other walk
 * goes through next(), which notes each token's place, tracks depth and refuses entity
 * declarations. next_child, skip, text and markup walk the element begun last, each counting depth
 * from 1, and finish drains the rest so late faults still reach the bank. refuse also raises a
 * reader error, so every loop sees Invalid and stops.
 */
#include "bank/formats/qti_xml.h"

#include "base/xml_scan.h"

#include "bank/model/bank_limits.h"
#include "bank/model/text_rules.h"

#include <QRegularExpression>

#include <algorithm>
#include <utility>

namespace mireltest {

namespace {

// The encoding the XML declaration names; UTF-8 when it names none.
bool declared_utf8(QByteArrayView bytes) {
    // Only the first 256 bytes are matched, read as Latin-1, and the declaration must open the
    // file after any blanks; encoding="ISO-8859-1", for example, gives false and skips the UTF-8
    // check.
    static const QRegularExpression encoding(QStringLiteral("^\\s*<\\?xml[^>]*encoding\\s*=\\s*[\"']([^\"']*)[\"']"));
    const QByteArrayView text = without_byte_order_mark(bytes);
    const QRegularExpressionMatch declared =
        encoding.match(QString::fromLatin1(text.first(std::min<qsizetype>(text.size(), 256))));
    if (!declared.hasMatch()) return true;
    const QString name = declared.captured(1).toLower();
    return name == u"utf-8" || name == u"utf8";
}

QString escaped_attribute(QStringView value) {
    // Replacing "&" first keeps the "&" of the later escapes from being doubled; these three
    // escapes are what a double-quoted attribute value needs.
    QString out = value.toString();
    out.replace(u'&', QStringLiteral("&amp;"))
        .replace(u'"', QStringLiteral("&quot;"))
        .replace(u'<', QStringLiteral("&lt;"));
    return out;
}

}  // namespace

qti_xml::qti_xml(QByteArrayView bytes, QString file, bank_model& bank)
    : bytes_(bytes), xml_(QByteArray::fromRawData(bytes.data(), bytes.size())), file_(std::move(file)), bank_(bank) {}

source_place qti_xml::at(qint64 line, qint64 column) const {
    return source_place{static_cast<int>(line), static_cast<int>(column), file_};
}

void qti_xml::fault(const source_place& place, QString what) {
    // faults_found_ counts only the faults said through this object.
    ++faults_found_;
    bank_.add_fault(place, std::move(what));
}

void qti_xml::refuse(const source_place& place, const QString& what) {
    fault(place, what);
    bank_.unreadable = true;
    refused_ = true;
    // After raiseError the reader reports an error on each later read, so every walk ends;
    // refused_ keeps xml_fault from saying that error a second time.
    xml_.raiseError(what);
}

void qti_xml::xml_fault() {
    if (refused_) return;
    // The column is raised to at least 1, since the reader can report 0.
    fault(at(xml_.lineNumber(), std::max<qint64>(1, xml_.columnNumber())),
          QStringLiteral("the XML is not well-formed: %1").arg(xml_.errorString()));
    bank_.unreadable = true;
}

bool qti_xml::open() {
    // A byte that is not UTF-8 is named where it stands; the XML reader
    // would name the end of the declaration.
    if (declared_utf8(bytes_)) {
        // read_source_text gives the line and column of the first byte that breaks UTF-8.
        if (const std::optional<source_place> bad = read_source_text(bytes_).fault) {
            fault(at(bad->line, bad->column), not_utf8_fault());
            bank_.unreadable = true;
            return false;
        }
    }
    // The XML reader's time grows with the square of an element's attributes.
    if (const std::optional<qsizetype> crowded = first_crowded_start_tag(bytes_, most_xml_attributes)) {
        // The offset of the crowded tag becomes a line and column for the fault.
        const source_place place = place_of_offset(bytes_, *crowded);
        fault(at(place.line, place.column),
              QStringLiteral("an element with more than %1 attributes; a QTI element has a few")
                  .arg(most_xml_attributes));
        bank_.unreadable = true;
        return false;
    }
    // Passes over the declaration, comments and DOCTYPE up to the root's start tag; next() still
    // runs its checks on each of them.
    while (!xml_.atEnd() && next() != QXmlStreamReader::StartElement) {
    }
    if (xml_.hasError()) {
        xml_fault();
        return false;
    }
    // The reader tells nothing of the blanks before the root: its place is
    // the line its start tag ends on.
    start_ = at(xml_.lineNumber(), 0);
    return !xml_.atEnd();
}

void qti_xml::finish() {
    while (!xml_.atEnd()) next();
    if (xml_.hasError()) xml_fault();
}

// Reads a token and notes where it began. Text ends where the reader has
// taken the "<" after it; markup and CDATA end just past their ">".
QXmlStreamReader::TokenType qti_xml::next() {
    // The position is where the reader stood after the previous token, before this one is read.
    const auto line = xml_.lineNumber();
    const auto column = xml_.columnNumber();  // counted from 0
    // For example, if the previous token ended with ">" at 0-based index 8, the reader stands at 9
    // and the next token begins at column 10 (1-based). After plain text the reader has already
    // taken the "<" at 9, so 10 is that "<" itself.
    const bool took_bracket = last_ == QXmlStreamReader::Characters && !last_cdata_;
    last_ = xml_.readNext();
    last_cdata_ = xml_.isCDATA();
    start_ = at(line, took_bracket ? column : column + 1);
    // depth_ counts open elements across the whole file; setting last_ to Invalid makes the
    // caller's loop stop at once.
    if (last_ == QXmlStreamReader::StartElement && ++depth_ > deepest_qti_nesting) {
        refuse(start_, QStringLiteral("elements nested more than %1 deep; a QTI file nests a dozen at most")
                           .arg(deepest_qti_nesting));
        last_ = QXmlStreamReader::Invalid;
    } else if (last_ == QXmlStreamReader::EndElement) {
        --depth_;
    } else if (last_ == QXmlStreamReader::DTD && !xml_.entityDeclarations().isEmpty()) {
        // Qt's XML reader limits each entity's expansion, not the document's:
        // one entity of 4,000 characters named a million times is gigabytes.
        refuse(at(xml_.lineNumber(), 0), QStringLiteral("declares entities in a document type; QTI files carry none"));
        last_ = QXmlStreamReader::Invalid;
    } else if (last_ == QXmlStreamReader::EntityReference) {
        // An entity of an outside document type, which is never read: its
        // text would be left out without a word.
        fault(start_, QStringLiteral("the entity reference %1 names an entity declared outside the file, which is "
                                     "not read; write the character itself or a &#...; reference")
                          .arg(quoted_value(QString(u'&' + xml_.name().toString() + u';'))));
    }
    return last_;
}

// Text and comments between children are passed over. At false the parent's end tag is already
// taken, so the caller must not skip it again.
bool qti_xml::next_child() {
    for (;;) {
        switch (next()) {
            case QXmlStreamReader::StartElement:
                return true;
            case QXmlStreamReader::EndElement:
            case QXmlStreamReader::EndDocument:
            case QXmlStreamReader::Invalid:
                return false;
            default:
                break;
        }
    }
}

void qti_xml::skip() {
    // Depth starts at 1 for the element already begun and ends just past its end tag, or at the
    // document's end or Invalid.
    for (int depth = 1; depth > 0;) {
        switch (next()) {
            case QXmlStreamReader::StartElement:
                ++depth;
                break;
            case QXmlStreamReader::EndElement:
                --depth;
                break;
            case QXmlStreamReader::EndDocument:
            case QXmlStreamReader::Invalid:
                return;
            default:
                break;
        }
    }
}

std::optional<QString> qti_xml::text(qsizetype longest) {
    QString text;
    bool too_long = false;
    for (int depth = 1;;) {
        switch (next()) {
            case QXmlStreamReader::Characters:
                if (too_long) break;
                // Once the limit is passed, what was gathered is dropped but reading goes on to
                // the end tag, so the reader still ends past the element; for example, with
                // longest 10, pieces of 6 and 5 characters give nothing.
                if (text.size() + xml_.text().size() > longest) {
                    too_long = true;
                    text = QString();
                } else {
                    text += xml_.text();
                }
                break;
            case QXmlStreamReader::StartElement:
                ++depth;
                break;
            case QXmlStreamReader::EndElement:
                if (--depth > 0) break;
                if (too_long) return std::nullopt;
                return text;
            case QXmlStreamReader::EndDocument:
            case QXmlStreamReader::Invalid:
                return std::nullopt;
            default:
                break;
        }
    }
}

std::optional<QString> qti_xml::markup(qsizetype longest) {
    QString html;
    bool too_long = false;
    const auto add = [&](QStringView part) {
        if (too_long) return;
        if (html.size() + part.size() > longest) {
            too_long = true;
            html = QString();
        } else {
            html += part;
        }
    };
    for (int depth = 1;;) {
        switch (next()) {
            case QXmlStreamReader::Characters:
                // Escaped HTML reads as its markup; markup's own text keeps its escapes.
                if (depth == 1)
                    add(xml_.text());
                else
                    add(xml_.text().toString().toHtmlEscaped());
                break;
            case QXmlStreamReader::StartElement: {
                ++depth;
                // Tags are rebuilt from local names, so namespace prefixes are dropped; the limit
                // counts this rebuilt HTML, not the source bytes.
                QString tag = u'<' + xml_.name().toString();
                for (const QXmlStreamAttribute& a : xml_.attributes())
                    tag += u' ' + a.name().toString() + QStringLiteral("=\"") + escaped_attribute(a.value()) + u'"';
                add(QString(tag + u'>'));
                break;
            }
            case QXmlStreamReader::EndElement:
                if (--depth > 0) {
                    add(QString(QStringLiteral("</") + xml_.name().toString() + u'>'));
                    break;
                }
                if (too_long) return std::nullopt;
                return html;
            case QXmlStreamReader::EndDocument:
            case QXmlStreamReader::Invalid:
                return std::nullopt;
            default:
                break;
        }
    }
}

QString qti_xml::attribute_named(QStringView name) const {
    // The first attribute with that local name wins; an absent attribute and an empty one both
    // give an empty string.
    for (const QXmlStreamAttribute& a : xml_.attributes())
        if (a.name() == name) return a.value().toString();
    return {};
}

QString qti_xml::text_value() {
    // The place is saved before text() moves on. The length fault is said only when the reader has
    // no error, so an XML fault or a refusal is not reported twice.
    const source_place place = start_;
    const std::optional<QString> read = text(longest_source_text);
    if (!read && !xml_.hasError())
        fault(place, QStringLiteral("a text longer than %1 characters is not read").arg(longest_source_text));
    return read.value_or(QString());
}

QString qti_xml::markup_value() {
    // As text_value, for the HTML that markup() rebuilds.
    const source_place place = start_;
    const std::optional<QString> read = markup(longest_source_text);
    if (!read && !xml_.hasError())
        fault(place, QStringLiteral("a text longer than %1 characters is not read").arg(longest_source_text));
    return read.value_or(QString());
}

}  // namespace mireltest
