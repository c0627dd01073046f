#pragma once
// Reading a whole file that comes from outside without letting it take more
// than a set number of bytes, whatever size it claims.

#include <QByteArray>
#include <QString>

namespace mireltest {

enum class read_outcome {
    read,
    not_a_file,  // missing, a folder, a FIFO or a device: nothing is opened
    failed,      // it could not be opened or a read failed
    too_large,   // it holds more than the limit
};

struct bounded_bytes {
    read_outcome outcome = read_outcome::not_a_file;
    QByteArray bytes;  // the whole file when read
};

// Reads the ordinary file `path` whole, never more than `limit` bytes of it.
// Only an ordinary file is opened: opening a FIFO waits for a writer, and a
// device may never end.
bounded_bytes read_at_most(const QString& path, qint64 limit);

}  // namespace mireltest
