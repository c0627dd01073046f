#include "viewers/diagram_picture.h"

#include "base/bounded_read.h"
#include "base/conversions.h"
#include "base/file_names.h"
#include "viewers/bounded_inflate.h"
#include "viewers/drawing_size.h"
#include "viewers/svg_check.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>

#include <functional>
#include <vector>

namespace mireltest {

namespace {

bool holds_several_sizes(const QByteArray& format) { return format == "ico" || format == "cur"; }
bool is_vector(const QByteArray& format) { return format == "svg" || format == "svgz"; }

void go_to_best_picture(QImageReader& reader) {
    std::vector<picture_choice> choices;
    for (int i = 0; i < reader.imageCount(); ++i) {
        if (!reader.jumpToImage(i)) return;
        choices.push_back({reader.size(), QImage::toPixelFormat(reader.imageFormat()).bitsPerPixel()});
    }
    const int best = best_picture(choices);
    if (best >= 0) reader.jumpToImage(best);
}

bool too_large_to_decode(QSize size) {
    return size.isValid() && qint64{size.width()} * size.height() * bytes_per_pixel > diagram_allocation_limit_bytes;
}

diagram_picture outcome(diagram_outcome what) { return {what, {}, {}, diagram_limit::pixels, {}}; }
diagram_picture too_large(diagram_limit limit) { return {diagram_outcome::too_large, {}, {}, limit, {}}; }

// A file an SVG's <image> names, relative to the SVG's own folder as Qt
// would take it, and only when it lies within `root`.
named_picture read_named_picture(const QString& svg_folder, const QString& root, const QString& name) {
    const QString path = QDir(svg_folder).filePath(name);
    switch (place_of(path, root)) {
        case file_place::missing:
            return {named_picture::found::missing, {}};
        case file_place::outside:
            return {named_picture::found::outside, {}};
        case file_place::inside:
            break;
    }
    bounded_bytes file = read_at_most(path, svg_text_limit);
    switch (file.outcome) {
        case read_outcome::read:
            return {named_picture::found::read, std::move(file.bytes)};
        case read_outcome::too_large:
            return {named_picture::found::too_large, {}};
        case read_outcome::missing:
        case read_outcome::not_a_file:
        case read_outcome::failed:
            break;
    }
    return {named_picture::found::missing, {}};
}

// An SVG's text, from a file or held in a bank file; the files it names are
// taken relative to `folder` and must lie within `root`.
diagram_picture vector_from_text(QByteArray text, const QString& folder, const QString& root, QSize vector_size) {
    if (text.size() > svg_text_limit) return too_large(diagram_limit::svg_text);
    if (looks_gzipped(text)) {
        inflated_bytes unpacked = inflate_gzip(text, svg_text_limit);
        if (unpacked.outcome == inflate_outcome::too_large) return too_large(diagram_limit::svg_text);
        if (unpacked.outcome != inflate_outcome::unpacked) return outcome(diagram_outcome::not_a_picture);
        text = std::move(unpacked.bytes);
    }
    checked_svg checked = check_svg(text, [&](const QString& name) { return read_named_picture(folder, root, name); });
    switch (checked.verdict) {
        case svg_verdict::usable:
            break;
        case svg_verdict::not_a_picture:
            return outcome(diagram_outcome::not_a_picture);
        case svg_verdict::too_much_text:
            return too_large(diagram_limit::svg_text);
        case svg_verdict::too_much_content:
            return too_large(diagram_limit::svg_content);
        case svg_verdict::reaches_outside:
            return {diagram_outcome::reaches_outside, {}, {}, diagram_limit::pixels, checked.reference};
    }
    // From memory: Qt opens no file of its own, and every picture it decodes
    // was counted above.
    QBuffer buffer(&checked.text);
    if (!buffer.open(QIODevice::ReadOnly)) return outcome(diagram_outcome::not_a_picture);
    QImageReader reader(&buffer, "svg");
    reader.setScaledSize(drawing_size(vector_size, diagram_allocation_limit_bytes - checked.content));
    QImage image = reader.read();
    if (image.isNull()) return outcome(diagram_outcome::not_a_picture);
    return {diagram_outcome::loaded, std::move(image), {}, diagram_limit::pixels, {}};
}

diagram_picture load_vector(const QString& path, const QString& root, QSize vector_size) {
    bounded_bytes file = read_at_most(path, svg_text_limit);
    switch (file.outcome) {
        case read_outcome::missing:
        case read_outcome::not_a_file:
            return outcome(diagram_outcome::missing);
        case read_outcome::failed:
            return outcome(diagram_outcome::unreadable);
        case read_outcome::too_large:
            return too_large(diagram_limit::svg_text);
        case read_outcome::read:
            break;
    }
    return vector_from_text(std::move(file.bytes), QFileInfo(path).absolutePath(), root, vector_size);
}

// A picture read through `device`: a raster one decoded there, an SVG by `as_vector`.
diagram_picture decode(QIODevice& device, const std::function<bool()>& read_failed,
                       const std::function<diagram_picture()>& as_vector) {
    auto failed = [&read_failed](QSize declared = {}) {
        return diagram_picture{read_failed() ? diagram_outcome::unreadable : diagram_outcome::not_a_picture,
                               {},
                               declared,
                               diagram_limit::pixels,
                               {}};
    };
    QImageReader reader(&device);
    // Readers that allocate through Qt refuse anything larger; the size check
    // below stops the others before they decode. (The limit is Qt's own, for
    // every reader: the pictures an SVG holds are decoded under it too.)
    reader.setAllocationLimit(diagram_allocation_limit_mb);
    const QByteArray format = reader.format();
    if (format.isEmpty()) return failed();
    // Looking at the start of a file is all Qt's SVG reader has done so far;
    // it never reads an SVG from a file here.
    if (is_vector(format)) return as_vector();
    if (holds_several_sizes(format) && reader.imageCount() > 1) go_to_best_picture(reader);
    const QSize declared = reader.size();
    if (too_large_to_decode(declared)) return {diagram_outcome::too_large, {}, declared, diagram_limit::pixels, {}};
    QImage image = reader.read();
    if (image.isNull()) return failed(declared);
    return {diagram_outcome::loaded, std::move(image), declared, diagram_limit::pixels, {}};
}

}  // namespace

diagram_picture load_diagram(const QString& path, const QString& root, QSize vector_size) {
    if (!QFileInfo(path).isFile()) return outcome(diagram_outcome::missing);
    QFile file(path);
    // The image reader seeks back after looking at the start of a file, and a
    // seek forgets a failed read: try one here first.
    char first = 0;
    if (!file.open(QIODevice::ReadOnly) || file.read(&first, 1) < 0 || !file.seek(0))
        return outcome(diagram_outcome::unreadable);
    return decode(
        file, [&] { return file.error() != QFileDevice::NoError; },
        [&] { return load_vector(path, root, vector_size); });
}

diagram_picture load_held_diagram(const QByteArray& bytes, const QString& root, QSize vector_size) {
    QBuffer buffer;
    buffer.setData(bytes);
    if (!buffer.open(QIODevice::ReadOnly)) return outcome(diagram_outcome::unreadable);
    return decode(
        buffer, [] { return false; }, [&] { return vector_from_text(bytes, root, root, vector_size); });
}

int best_picture(std::span<const picture_choice> choices) {
    int best = -1;
    qint64 best_area = -1;
    int best_bits = -1;
    for (int i = 0; i < static_cast<int>(choices.size()); ++i) {
        const picture_choice& c = choices[static_cast<std::size_t>(i)];
        const qint64 area = c.size.isValid() ? qint64{c.size.width()} * c.size.height() : 0;
        if (area > best_area || (area == best_area && c.bits_per_pixel > best_bits)) {
            best = i;
            best_area = area;
            best_bits = c.bits_per_pixel;
        }
    }
    return best;
}

QString diagram_problem_text(const diagram_picture& picture, const QString& name) {
    // One arg() call each, so a "%2" in a file's name stays as it is.
    switch (picture.outcome) {
        case diagram_outcome::unreadable:
            return QStringLiteral("The diagram file \"%1\" could not be read.").arg(name);
        case diagram_outcome::not_a_picture:
            return QStringLiteral("The diagram file \"%1\" is not a picture this program can show.").arg(name);
        case diagram_outcome::too_large:
            switch (picture.exceeded) {
                case diagram_limit::pixels:
                    return QStringLiteral("The diagram file \"%1\" is too large to show (%2 x %3 pixels).")
                        .arg(name, QString::number(picture.declared.width()),
                             QString::number(picture.declared.height()));
                case diagram_limit::svg_text:
                    return QStringLiteral(
                               "The diagram file \"%1\" is too large to show (more than %2 of SVG text, unpacked "
                               "and with the pictures it names).")
                        .arg(name, size_text(svg_text_limit));
                case diagram_limit::svg_content:
                    return QStringLiteral(
                               "The diagram file \"%1\" is too large to show (its elements and pictures would take "
                               "more than %2).")
                        .arg(name, size_text(svg_content_limit));
            }
            break;
        case diagram_outcome::reaches_outside:
            return QStringLiteral(
                       "The diagram file \"%1\" names a file outside the bank's folder (\"%2\") and is not "
                       "shown.")
                .arg(name, picture.reference);
        case diagram_outcome::outside:
            return QStringLiteral("The diagram file \"%1\" lies outside the bank's folder and is not shown.").arg(name);
        case diagram_outcome::loaded:
        case diagram_outcome::missing:
            break;
    }
    return {};
}

}  // namespace mireltest
