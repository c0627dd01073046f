#include "base/bounded_read.h"

#include <QFile>

#include <array>
#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace mireltest {

bounded_bytes read_at_most(const QString& path, qint64 limit) {
    // Without blocking: opening a FIFO for reading otherwise waits for a writer.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        const int error = errno;
        if (error == ENOENT) return {read_outcome::missing, {}, -1, {}};
        if (error == EISDIR) return {read_outcome::not_a_file, {}, -1, {}};
        return {read_outcome::failed, {}, -1, QString::fromLocal8Bit(std::strerror(error))};
    }
    QFile file;
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return {read_outcome::failed, {}, -1, file.errorString()};
    }
    // Judged by what was opened, not by the name, which may lead elsewhere by now.
    struct stat status {};
    if (::fstat(fd, &status) != 0) return {read_outcome::failed, {}, -1, QString::fromLocal8Bit(std::strerror(errno))};
    if (!S_ISREG(status.st_mode)) return {read_outcome::not_a_file, {}, -1, {}};
    if (status.st_size > limit) return {read_outcome::too_large, {}, status.st_size, {}};
    // Read in pieces up to the limit, whatever size the file claims: some
    // files (those of /proc, one still being written) say less than they hold.
    QByteArray bytes;
    std::array<char, std::size_t{64} * 1024> piece;
    for (;;) {
        const qint64 got = file.read(piece.data(), static_cast<qint64>(piece.size()));
        if (got < 0) return {read_outcome::failed, {}, -1, file.errorString()};
        if (got == 0) break;
        if (bytes.size() + got > limit) return {read_outcome::too_large, {}, -1, {}};
        bytes.append(piece.data(), got);
    }
    return {read_outcome::read, std::move(bytes), -1, {}};
}

}  // namespace mireltest
