// Feeds arbitrary text to the number reader and checks the round trip of
// every number it reads through the sign-position text.
#include "base/conversions.h"

#include <QString>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const std::optional<double> value = mireltest::text_to_number(text);
    if (!value) return 0;
    if (!std::isfinite(*value)) std::abort();
    mireltest::to_int16_half_even(*value);
    mireltest::integer_part(*value);
    // Written with 15 significant digits and read back, a number keeps those digits.
    const std::optional<double> again = mireltest::text_to_number(mireltest::number_to_text(*value));
    if (!again) std::abort();
    const double scale = std::fabs(*value) > 1 ? std::fabs(*value) : 1.0;
    if (std::fabs(*again - *value) > scale * 1e-14 && std::fabs(*value) > 1e-300) std::abort();
    if (mireltest::text_to_number(mireltest::number_to_plain_text(*value)) != again) std::abort();
    return 0;
}
