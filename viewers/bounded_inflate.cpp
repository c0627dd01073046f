#include "viewers/bounded_inflate.h"

// next_in as a pointer to const: the input is never written.
#define ZLIB_CONST
#include <zlib.h>

#include <algorithm>
#include <array>
#include <limits>

namespace mireltest {

bool looks_gzipped(QByteArrayView bytes) { return bytes.size() >= 2 && bytes[0] == '\x1f' && bytes[1] == '\x8b'; }

inflated_bytes inflate_gzip(QByteArrayView packed, qsizetype limit) {
    if (!looks_gzipped(packed)) return {inflate_outcome::damaged, {}};
    z_stream stream{};
    // 16 + the largest window: a gzip header and trailer, nothing else.
    if (inflateInit2(&stream, 16 + MAX_WBITS) != Z_OK) return {inflate_outcome::damaged, {}};
    QByteArray out;
    std::array<unsigned char, std::size_t{64} * 1024> piece;
    qsizetype fed = 0;
    inflate_outcome outcome = inflate_outcome::damaged;
    for (;;) {
        if (stream.avail_in == 0 && fed < packed.size()) {
            // zlib counts in 32 bits: feed a large input in parts.
            const qsizetype part = std::min<qsizetype>(packed.size() - fed, std::numeric_limits<uInt>::max());
            stream.next_in = reinterpret_cast<const Bytef*>(packed.data() + fed);
            stream.avail_in = static_cast<uInt>(part);
            fed += part;
        }
        stream.next_out = piece.data();
        stream.avail_out = static_cast<uInt>(piece.size());
        const int status = inflate(&stream, Z_NO_FLUSH);
        const auto got = static_cast<qsizetype>(piece.size() - stream.avail_out);
        if (out.size() + got > limit) {
            outcome = inflate_outcome::too_large;
            break;
        }
        out.append(reinterpret_cast<const char*>(piece.data()), got);
        if (status == Z_STREAM_END) {
            outcome = inflate_outcome::unpacked;
            break;
        }
        // Z_BUF_ERROR with nothing left to feed: the stream is cut short.
        if (status != Z_OK && !(status == Z_BUF_ERROR && stream.avail_in == 0 && fed < packed.size())) break;
    }
    inflateEnd(&stream);
    if (outcome != inflate_outcome::unpacked) return {outcome, {}};
    return {outcome, std::move(out)};
}

}  // namespace mireltest
