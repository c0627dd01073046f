#include "viewers/svg_check.h"

#include "viewers/diagram_limits.h"

#include "base/xml_scan.h"

#include <QBuffer>
#include <QImageReader>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <algorithm>
#include <optional>

namespace mireltest {

namespace {

// A picture an <image> holds, as its reader sees it before decoding.
struct measured_picture {
    enum class kind { raster, vector, unknown } what = kind::unknown;
    QByteArray format;
    qint64 bytes = 0;  // decoded
};

measured_picture measure(const QByteArray& bytes) {
    QBuffer buffer;
    buffer.setData(bytes);
    if (!buffer.open(QIODevice::ReadOnly)) return {};
    // Qt decodes an <image>'s data with the reader its content picks, as here.
    QImageReader reader(&buffer);
    const QByteArray format = reader.format();
    if (format.isEmpty()) return {};
    if (format == "svg" || format == "svgz") return {measured_picture::kind::vector, format, 0};
    const QSize size = reader.size();
    if (!size.isValid() || size.isEmpty()) return {};
    return {measured_picture::kind::raster, format, qint64{size.width()} * size.height() * bytes_per_pixel};
}

// The bytes of a data: URI ("data:[type][;base64],data"); nothing when it is not one.
std::optional<QByteArray> data_of(const QString& href) {
    if (!href.startsWith(QLatin1String("data:"), Qt::CaseInsensitive)) return std::nullopt;
    const qsizetype comma = href.indexOf(u',');
    if (comma < 0) return QByteArray();
    const QStringView header = QStringView(href).sliced(5, comma - 5);
    const QStringView data = QStringView(href).sliced(comma + 1);
    if (header.endsWith(QLatin1String(";base64"), Qt::CaseInsensitive)) return QByteArray::fromBase64(data.toLatin1());
    return QByteArray::fromPercentEncoding(data.toUtf8());
}

class svg_rewriter {
public:
    svg_rewriter(const QByteArray& text, const picture_reader& read_named)
        : text_(text), in_(text), out_(&written_), read_named_(read_named) {
        // As Qt's reader does: a prefix nobody declared ("xlink:href" without
        // its namespace, common in hand-written files) is read as written.
        in_.setNamespaceProcessing(false);
    }

    checked_svg run() {
        out_.writeStartDocument();
        while (!in_.atEnd()) {
            switch (in_.readNext()) {
                case QXmlStreamReader::StartElement:
                    if (!start_element()) return result_;
                    break;
                case QXmlStreamReader::EndElement:
                    out_.writeEndElement();
                    break;
                case QXmlStreamReader::DTD:
                    if (const std::optional<svg_verdict> refused = entities_refused()) return refuse(*refused);
                    break;
                case QXmlStreamReader::Characters:
                    if (in_.isCDATA())
                        out_.writeCDATA(in_.text().toString());
                    else
                        out_.writeCharacters(in_.text().toString());
                    break;
                default:
                    // Processing instructions, comments.
                    break;
            }
            if (written_.size() > svg_text_limit) return refuse(svg_verdict::too_much_text);
        }
        if (in_.hasError()) return refuse(svg_verdict::not_a_picture);
        out_.writeEndDocument();
        if (written_.size() > svg_text_limit) return refuse(svg_verdict::too_much_text);
        return {svg_verdict::usable, std::move(written_), content_, {}};
    }

private:
    // Qt's XML reader limits each entity's expansion, not the document's,
    // and expands a text whole before it is handed on: one entity of 4,000
    // characters named two million times is gigabytes before the text
    // written out can be measured. Drawing programs declare entities for
    // their namespaces, so a document type may declare some; but none may
    // name another, and what they could expand to, every "&" of the text
    // naming the longest, must stay within the text limit.
    std::optional<svg_verdict> entities_refused() const {
        qsizetype longest = 0;
        for (const QXmlStreamEntityDeclaration& entity : in_.entityDeclarations()) {
            if (entity.value().contains(u'&') || entity.value().contains(u'%')) return svg_verdict::not_a_picture;
            longest = std::max(longest, entity.value().size());
        }
        if (longest > 0 && text_.count('&') > svg_text_limit / longest) return svg_verdict::too_much_text;
        return std::nullopt;
    }

    checked_svg refuse(svg_verdict verdict, const QString& reference = {}) {
        result_ = {verdict, {}, content_, reference};
        return result_;
    }

    bool add_content(qint64 bytes) {
        content_ += bytes;
        if (content_ <= svg_content_limit) return true;
        refuse(svg_verdict::too_much_content);
        return false;
    }

    bool start_element() {
        if (!add_content(svg_element_cost)) return false;
        out_.writeStartElement(in_.qualifiedName().toString());
        const bool image = in_.name() == QLatin1String("image");
        for (const QXmlStreamAttribute& attribute : in_.attributes()) {
            // "xlink:href", or "href" as newer readers also take it.
            if (image && attribute.name() == QLatin1String("href")) {
                if (!picture(attribute)) return false;
                continue;
            }
            out_.writeAttribute(attribute.qualifiedName().toString(), attribute.value().toString());
        }
        return true;
    }

    // Writes the picture an <image> holds or names inline, checked; leaves
    // out one that cannot be had. False when the SVG is refused.
    bool picture(const QXmlStreamAttribute& attribute) {
        const QString href = attribute.value().trimmed().toString();
        QByteArray bytes;
        if (const std::optional<QByteArray> inline_data = data_of(href)) {
            bytes = *inline_data;
        } else {
            named_picture named = read_named_(href);
            switch (named.what) {
                case named_picture::found::outside:
                    refuse(svg_verdict::reaches_outside, href);
                    return false;
                case named_picture::found::too_large:
                    refuse(svg_verdict::too_much_text);
                    return false;
                case named_picture::found::missing:
                    return true;
                case named_picture::found::read:
                    bytes = std::move(named.bytes);
                    break;
            }
        }
        const measured_picture measured = measure(bytes);
        switch (measured.what) {
            case measured_picture::kind::vector:
                // Qt would draw it by reading it as an SVG of its own, with
                // none of these checks: the way an SVG names itself.
                refuse(svg_verdict::not_a_picture);
                return false;
            case measured_picture::kind::unknown:
                return true;
            case measured_picture::kind::raster:
                break;
        }
        if (!add_content(measured.bytes)) return false;
        out_.writeAttribute(attribute.qualifiedName().toString(),
                            QStringLiteral("data:image/%1;base64,").arg(QString::fromLatin1(measured.format)) +
                                QString::fromLatin1(bytes.toBase64()));
        return true;
    }

    const QByteArray& text_;
    QXmlStreamReader in_;
    QByteArray written_;
    QXmlStreamWriter out_;
    const picture_reader& read_named_;
    qint64 content_ = 0;
    checked_svg result_;
};

}  // namespace

checked_svg check_svg(const QByteArray& text, const picture_reader& read_named) {
    if (text.size() > svg_text_limit) return {svg_verdict::too_much_text, {}, 0, {}};
    // The XML reader's time grows with the square of an element's attributes.
    if (first_crowded_start_tag(text, svg_most_attributes)) return {svg_verdict::not_a_picture, {}, 0, {}};
    return svg_rewriter(text, read_named).run();
}

}  // namespace mireltest
