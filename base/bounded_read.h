#pragma once
// Reading a whole file that comes from outside (a bank file, an exhibit, a
// diagram) without letting it take more than a set number of bytes,
// whatever size it claims, and without waiting on it: the file is opened
// without blocking and judged by what was opened, so a FIFO or a device put
// in its place between a look and the open cannot hang the program.

#include <QByteArray>
#include <QString>

namespace mireltest {

enum class read_outcome {
    read,
    missing,     // no file of that name, or a link that leads nowhere
    not_a_file,  // a folder, a FIFO, a device or a socket: nothing is read
    failed,      // it could not be opened or a read failed
    too_large,   // it holds more than the limit
};

struct bounded_bytes {
    read_outcome outcome = read_outcome::missing;
    QByteArray bytes;  // the whole file when read
    qint64 size = -1;  // too_large: the size the file gives, when it gives one above the limit
    QString error;     // failed: the system's words
};

// Reads the ordinary file `path` whole, never more than `limit` bytes of it.
bounded_bytes read_at_most(const QString& path, qint64 limit);

}  // namespace mireltest
