/*
 * Judges the file names a bank gives, first as written, then by where they lead on disk.
 * file_name_fault looks only at the text; place_of resolves both path and folder with
 * canonicalFilePath, which follows every link and is empty for a missing file.
 */
#include "base/file_names.h"

#include <QDir>
#include <QFileInfo>

namespace mireltest {

std::optional<QString> file_name_fault(const QString& name) {
    if (QDir::isAbsolutePath(name)) return QStringLiteral("is an absolute name");
    for (const QStringView part : QStringView(name).split(u'/'))
        if (part == u"..") return QStringLiteral("leads out through \"..\"");
    return std::nullopt;
}

file_place place_of(const QString& path, const QString& folder) {
    const QString file = QFileInfo(path).canonicalFilePath();
    if (file.isEmpty()) return file_place::missing;
    const QString root = QFileInfo(folder).canonicalFilePath();
    if (root.isEmpty()) return file_place::outside;  // the folder itself is gone: nothing lies in it
    if (file == root) return file_place::inside;
    // The slash keeps a sibling such as "/data/bank2" from passing as inside "/data/bank".
    const QString prefix = root.endsWith(u'/') ? root : root + u'/';
    return file.startsWith(prefix) ? file_place::inside : file_place::outside;
}

}  // namespace mireltest
