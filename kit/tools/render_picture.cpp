// Build-time tool: draws SVG pictures the way a picture control paints them
// and writes them out as C++ source, the pixels ready to paint
// (kit/drawn_picture.h), so the program shows them without drawing the SVG
// or decoding a file at every start.
//
//   render_picture OUT.cpp NAME IN.svg SIZE[,SIZE...] [NAME IN.svg SIZES ...]
//
// SIZE is WIDTHxHEIGHT in pixels, or WIDTHxHEIGHTtwips as in a screen's
// control table. A NAME with one size becomes `const drawn_picture NAME`, one
// with several a `std::array` of them in the order given.
#include "kit/picture_control.h"
#include "kit/twips.h"

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QTextStream>

#include <cstdio>
#include <optional>

namespace {

std::optional<QSize> parse_size(const QString& text) {
    static const QRegularExpression pattern(QStringLiteral("^(\\d+)x(\\d+)(twips)?$"));
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch()) return std::nullopt;
    int width = match.captured(1).toInt();
    int height = match.captured(2).toInt();
    if (match.hasCaptured(3)) {
        width = mireltest::twips_to_pixels(width);
        height = mireltest::twips_to_pixels(height);
    }
    if (width < 1 || height < 1 || width > 4096 || height > 4096) return std::nullopt;
    return QSize(width, height);
}

// What a picture control of `size` paints for the SVG, or a null image.
QImage draw(const QString& svg, QSize size) {
    mireltest::picture_control control;
    control.resize(size);
    if (!control.load_picture(svg)) return {};
    QImage painted(size, QImage::Format_ARGB32_Premultiplied);
    painted.fill(Qt::transparent);
    // Not the window background a lone widget would paint under it: an icon's
    // rounded corners stay transparent.
    control.render(&painted, QPoint(), QRegion(), QWidget::DrawChildren);
    return painted;
}

bool every_pixel_opaque(const QImage& picture) {
    for (int y = 0; y < picture.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
        for (int x = 0; x < picture.width(); ++x)
            if (qAlpha(line[x]) != 255) return false;
    }
    return true;
}

// The pixels as an array, then the drawn_picture that names them.
QString picture_source(const QString& pixels_name, const QImage& picture) {
    const bool opaque = every_pixel_opaque(picture);
    QString out;
    QTextStream source(&out);
    source << "alignas(16) const QRgb " << pixels_name << "_pixels[] = {";
    int column = 0;
    for (int y = 0; y < picture.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
        for (int x = 0; x < picture.width(); ++x, ++column) {
            source << (column % 8 ? " " : "\n    ") << "0x" << QString::number(line[x], 16).rightJustified(8, u'0')
                   << ",";
        }
    }
    source << "\n};\n";
    return out.append(QStringLiteral("constexpr drawn_picture %1_picture{%2, %3, %4, %1_pixels};\n\n")
                          .arg(pixels_name)
                          .arg(picture.width())
                          .arg(picture.height())
                          .arg(opaque ? QStringLiteral("true") : QStringLiteral("false")));
}

int fail(const char* message, const QString& detail) {
    std::fprintf(stderr, "render_picture: %s %s\n", message, qPrintable(detail));
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 5 || (args.size() - 2) % 3 != 0) {
        std::fputs("usage: render_picture OUT.cpp NAME IN.svg SIZE[,SIZE...] [NAME IN.svg SIZES ...]\n", stderr);
        return 2;
    }
    QString pictures, names;
    for (qsizetype i = 2; i < args.size(); i += 3) {
        const QString& name = args.at(i);
        const QString& svg = args.at(i + 1);
        const QStringList sizes = args.at(i + 2).split(u',');
        QStringList parts;
        for (const QString& text : sizes) {
            const std::optional<QSize> size = parse_size(text);
            if (!size) return fail("not a size:", text);
            const QImage picture = draw(svg, *size);
            if (picture.isNull()) return fail("cannot read", svg);
            const QString pixels_name = sizes.size() == 1 ? name : QStringLiteral("%1_%2").arg(name).arg(parts.size());
            pictures += picture_source(pixels_name, picture);
            parts << pixels_name + QStringLiteral("_picture");
        }
        names += sizes.size() == 1 ? QStringLiteral("const drawn_picture %1 = %2;\n").arg(name, parts.first())
                                   : QStringLiteral("const std::array<drawn_picture, %1> %2 = {%3};\n")
                                         .arg(parts.size())
                                         .arg(name, parts.join(QStringLiteral(", ")));
    }
    QFile output(args.at(1));
    if (!output.open(QIODevice::WriteOnly | QIODevice::Truncate)) return fail("cannot write", args.at(1));
    QTextStream source(&output);
    source << "// Drawn by kit/tools/render_picture at build time; not to be edited.\n"
           << "#include \"kit/drawn_picture.h\"\n\n"
           << "namespace mireltest::drawn {\n\nnamespace {\n\n"
           << pictures << "}  // namespace\n\n"
           << names << "\n}  // namespace mireltest::drawn\n";
    source.flush();
    if (source.status() != QTextStream::Ok || !output.flush()) return fail("cannot write", args.at(1));
    return 0;
}
