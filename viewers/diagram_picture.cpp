#include "viewers/diagram_picture.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>

#include <vector>

namespace mireltest {

namespace {

constexpr qint64 allocation_limit_bytes = qint64{diagram_allocation_limit_mb} * 1024 * 1024;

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

// Decoded as 32 bits a pixel, the most any reader here gives.
bool too_large_to_decode(QSize size) {
    return size.isValid() && qint64{size.width()} * size.height() * 4 > allocation_limit_bytes;
}

}  // namespace

diagram_picture load_diagram(const QString& name, QSize vector_size) {
    if (!QFileInfo(name).isFile()) return {diagram_outcome::missing, {}, {}};
    QFile file(name);
    // The image reader seeks back after looking at the start of a file, and a
    // seek forgets a failed read: try one here first.
    char first = 0;
    if (!file.open(QIODevice::ReadOnly) || file.read(&first, 1) < 0 || !file.seek(0))
        return {diagram_outcome::unreadable, {}, {}};
    auto failed = [&file](QSize declared = {}) {
        return diagram_picture{
            file.error() != QFileDevice::NoError ? diagram_outcome::unreadable : diagram_outcome::not_a_picture,
            {},
            declared};
    };
    QImageReader reader(&file);
    // Readers that allocate through Qt refuse anything larger; the size check
    // below stops the others before they decode.
    reader.setAllocationLimit(diagram_allocation_limit_mb);
    const QByteArray format = reader.format();
    if (format.isEmpty()) return failed();
    if (holds_several_sizes(format) && reader.imageCount() > 1) go_to_best_picture(reader);
    QSize size = reader.size();
    const QSize declared = size;
    if (is_vector(format)) {
        size = vector_size.expandedTo(QSize(1, 1));
        reader.setScaledSize(size);
    }
    if (too_large_to_decode(size)) return {diagram_outcome::too_large, {}, declared};
    QImage image = reader.read();
    if (image.isNull()) return failed(declared);
    return {diagram_outcome::loaded, std::move(image), declared};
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
    switch (picture.outcome) {
        case diagram_outcome::unreadable:
            return QStringLiteral("The diagram file \"%1\" could not be read.").arg(name);
        case diagram_outcome::not_a_picture:
            return QStringLiteral("The diagram file \"%1\" is not a picture this program can show.").arg(name);
        case diagram_outcome::too_large:
            // One arg() call, so a "%2" in the file's name stays as it is.
            return QStringLiteral("The diagram file \"%1\" is too large to show (%2 x %3 pixels).")
                .arg(name, QString::number(picture.declared.width()), QString::number(picture.declared.height()));
        case diagram_outcome::loaded:
        case diagram_outcome::missing:
            break;
    }
    return {};
}

}  // namespace mireltest
