#include "bank/model/bank_limits.h"

namespace mireltest {

QString size_text(qint64 bytes) {
    constexpr qint64 mebibyte = qint64{1024} * 1024;
    if (bytes >= mebibyte && bytes % mebibyte == 0) return QStringLiteral("%1 MiB").arg(bytes / mebibyte);
    if (bytes >= 1024 && bytes % 1024 == 0) return QStringLiteral("%1 KiB").arg(bytes / 1024);
    return bytes == 1 ? QStringLiteral("1 byte") : QStringLiteral("%1 bytes").arg(bytes);
}

}  // namespace mireltest
