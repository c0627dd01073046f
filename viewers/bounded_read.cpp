#include "viewers/bounded_read.h"

#include <QFile>
#include <QFileInfo>

#include <array>

namespace mireltest {

bounded_bytes read_at_most(const QString& path, qint64 limit) {
    if (!QFileInfo(path).isFile()) return {read_outcome::not_a_file, {}};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {read_outcome::failed, {}};
    if (file.size() > limit) return {read_outcome::too_large, {}};
    // Read in pieces up to the limit, whatever size the file claims: some
    // files (those of /proc, one still being written) say less than they hold.
    QByteArray bytes;
    std::array<char, std::size_t{64} * 1024> piece;
    for (;;) {
        const qint64 got = file.read(piece.data(), static_cast<qint64>(piece.size()));
        if (got < 0) return {read_outcome::failed, {}};
        if (got == 0) break;
        if (bytes.size() + got > limit) return {read_outcome::too_large, {}};
        bytes.append(piece.data(), got);
    }
    return {read_outcome::read, std::move(bytes)};
}

}  // namespace mireltest
