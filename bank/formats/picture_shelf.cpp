/*
 * Keeps the pictures of one bank file under plain names that differ without regard to case. put
 * drops any folder and gives an unusable name a made-up one. It then returns the name already
 * given to the same folded name and bytes, or tries the wanted name and then numbered forms until
 * one is free or already holds these bytes. add keeps pictures_ and index_of_ in step, and take
 * moves the pictures out.
 */
#include "bank/formats/picture_shelf.h"

#include <algorithm>

namespace mireltest {

namespace {

// The characters some file system refuses in a name: a bank made on one
// machine is opened on another.
bool plain(const QString& name) {
    // Refused: empty, "." and "..", names over 255 characters, control characters, DEL, and any of
    // : * ? " < > |.
    if (name.isEmpty() || name == u"." || name == u".." || name.size() > 255) return false;
    for (const QChar c : name)
        if (c.unicode() < 0x20 || c.unicode() == 0x7f || QStringView(u":*?\"<>|").contains(c)) return false;
    return true;
}

QString without_folder(const QString& name) {
    // lastIndexOf gives -1 when a separator is absent, so a name with neither is kept whole;
    // "a/b\c.png" gives "c.png".
    return name.mid(std::max(name.lastIndexOf(u'/'), name.lastIndexOf(u'\\')) + 1);
}

// For a made-up name, so the picture's kind shows in it as in any other.
QString suffix_for(const QByteArray& bytes) {
    // Unknown bytes still get "png", so a made-up name always has a suffix.
    if (bytes.startsWith("\x89PNG")) return QStringLiteral("png");
    if (bytes.startsWith("\xFF\xD8\xFF")) return QStringLiteral("jpg");
    if (bytes.startsWith("GIF8")) return QStringLiteral("gif");
    if (bytes.startsWith("BM")) return QStringLiteral("bmp");
    if (bytes.left(1024).contains("<svg")) return QStringLiteral("svg");
    return QStringLiteral("png");
}

QString numbered(const QString& name, int number) {
    const qsizetype dot = name.lastIndexOf(u'.');
    // A name with no dot, or one whose only dot leads it, gets the number at the end (".png" gives
    // ".png-2"); otherwise it goes before the suffix ("net.png" and 2 give "net-2.png").
    if (dot <= 0) return name + u'-' + QString::number(number);
    return name.left(dot) + u'-' + QString::number(number) + name.mid(dot);
}

}  // namespace

bool is_picture(const QByteArray& bytes, const QString& name) {
    // Each a kind's first bytes: PNG, JPEG, GIF, BMP, ICO, TIFF either way round.
    static const QByteArrayView signatures[] = {QByteArrayView("\x89PNG", 4),  QByteArrayView("\xFF\xD8\xFF", 3),
                                                QByteArrayView("GIF8", 4),     QByteArrayView("BM", 2),
                                                QByteArrayView("\0\0\1\0", 4), QByteArrayView("II*\0", 4),
                                                QByteArrayView("MM\0*", 4)};
    for (const QByteArrayView signature : signatures)
        if (bytes.startsWith(signature)) return true;
    // A WebP file is a RIFF file with "WEBP" at byte 8.
    if (bytes.startsWith("RIFF") && bytes.mid(8, 4) == "WEBP") return true;
    // An SVG, or one compressed as .svgz.
    if (bytes.left(1024).contains("<svg")) return true;
    // A gzip header alone counts only when the name ends in .svgz.
    return bytes.startsWith("\x1F\x8B") && name.endsWith(QStringLiteral(".svgz"), Qt::CaseInsensitive);
}

QString picture_shelf::put(const QString& file_name, const QByteArray& bytes) {
    QString wanted = without_folder(file_name);
    // The made-up number is one past the count already held, so the third picture is "picture-3"
    // with its suffix.
    if (!plain(wanted)) wanted = QStringLiteral("picture-%1.%2").arg(pictures_.size() + 1).arg(suffix_for(bytes));
    const QString folded = wanted.toCaseFolded();
    const std::pair<QString, QByteArray> key{folded, bytes};
    // The same folded wanted name with the same bytes again gets its earlier name without any
    // search.
    if (const auto given = given_.constFind(key); given != given_.constEnd()) return *given;

    QString name = wanted;
    // The first try is the wanted name itself; after that, numbered names start at the number
    // recorded for this wanted name, or at 2. So a third different "net.png" goes straight to
    // "net-3.png" rather than trying "net-2.png" again.
    for (int number = next_number_.value(folded, 2);; ++number) {
        const auto taken = index_of_.constFind(name.toCaseFolded());
        if (taken == index_of_.constEnd()) {
            add(name, bytes);
            // When "net-2.png" is taken, number has already moved on to 3, so 3 is stored as the
            // next number to try.
            if (name != wanted) next_number_.insert(folded, number);
            break;
        }
        // The name is taken by the same bytes, so the picture is not added a second time.
        if (pictures_[static_cast<std::size_t>(*taken)].bytes == bytes) break;
        name = numbered(wanted, number);
    }
    given_.insert(key, name);
    return name;
}

void picture_shelf::add(const QString& name, const QByteArray& bytes) {
    // The index is the position the picture is about to take in pictures_.
    index_of_.insert(name.toCaseFolded(), static_cast<qsizetype>(pictures_.size()));
    pictures_.push_back(held_picture{name, bytes});
}

}  // namespace mireltest
