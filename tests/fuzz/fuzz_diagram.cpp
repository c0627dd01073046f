// Feeds arbitrary SVG and compressed SVG to the diagram reader as a bank's
// diagram file, in a folder that also holds a small picture and an SVG naming
// the file being read, so the input can name both, itself, and files outside.
// The first byte says how the rest is written: "0" as diagram.svg, "1" packed
// with gzip as diagram.svgz, "2" as diagram.svgz without packing (a damaged
// stream). Bytes Qt takes for a raster picture are skipped: the raster
// readers are Qt's, and slow to fuzz here. A diagram that loads must be a
// picture within the limit, and one refused must be explained.
#include "viewers/diagram_picture.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include <zlib.h>

namespace {

QTemporaryDir* folder = nullptr;

QByteArray gzipped(const QByteArray& bytes) {
    z_stream stream{};
    if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, 16 + MAX_WBITS, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        std::abort();
    QByteArray packed(static_cast<qsizetype>(deflateBound(&stream, static_cast<uLong>(bytes.size()))), '\0');
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
    stream.avail_in = static_cast<uInt>(bytes.size());
    stream.next_out = reinterpret_cast<Bytef*>(packed.data());
    stream.avail_out = static_cast<uInt>(packed.size());
    if (deflate(&stream, Z_FINISH) != Z_STREAM_END) std::abort();
    packed.resize(static_cast<qsizetype>(stream.total_out));
    deflateEnd(&stream);
    return packed;
}

void write(const QString& name, const QByteArray& bytes) {
    QFile file(folder->filePath(name));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size()) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int arguments = *argc;
    static QGuiApplication application(arguments, *argv);
    static QTemporaryDir dir;
    folder = &dir;
    QImage router(8, 4, QImage::Format_RGB32);
    router.fill(Qt::red);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    router.save(&buffer, "PNG");
    write(QStringLiteral("router.png"), png);
    const QByteArray naming_back =
        "<svg xmlns='http://www.w3.org/2000/svg' xmlns:xlink='http://www.w3.org/1999/xlink' width='8' height='4'>"
        "<image width='8' height='4' xlink:href='diagram.svg'/><image width='8' height='4' "
        "xlink:href='diagram.svgz'/></svg>";
    write(QStringLiteral("other.svg"), naming_back);
    write(QStringLiteral("other.svgz"), gzipped(naming_back));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const int how = data[0] % 3;
    QByteArray body(reinterpret_cast<const char*>(data + 1), static_cast<qsizetype>(size - 1));
    if (how == 1) body = gzipped(body);
    QBuffer sniffed(&body);
    sniffed.open(QIODevice::ReadOnly);
    const QByteArray format = QImageReader(&sniffed).format();
    if (!format.isEmpty() && format != "svg" && format != "svgz") return 0;
    const QString name = how == 0 ? QStringLiteral("diagram.svg") : QStringLiteral("diagram.svgz");
    write(name, body);
    const mireltest::diagram_picture picture =
        mireltest::load_diagram(folder->filePath(name), folder->path(), QSize(64, 48));
    if (picture.outcome == mireltest::diagram_outcome::loaded) {
        const QImage& image = picture.image;
        if (image.isNull()) std::abort();
        if (qint64{image.width()} * image.height() * 4 > mireltest::diagram_allocation_limit_bytes) std::abort();
    } else if (picture.outcome != mireltest::diagram_outcome::missing &&
               mireltest::diagram_problem_text(picture, name).isEmpty()) {
        std::abort();  // a refusal the user is not told about
    }
    QFile::remove(folder->filePath(name));
    // As the program's event loop does between two diagrams: Qt's caches
    // (fonts at the sizes a drawing asked for) are trimmed from its timers.
    QCoreApplication::processEvents();
    return 0;
}
