#pragma once
// Number <-> text conversions used by every screen, the two whole-number
// conversions, and a size in bytes as a message shows it. Conversions that can meet a value beyond what their result
// type holds say so with std::nullopt; each caller decides what a user would
// expect in that case and notes it beside the call.

#include <QString>
#include <QStringView>

#include <cstdint>
#include <optional>

namespace mireltest {

// Decimal text with a sign position: one leading blank for zero and positive
// values, '-' for negative ones, up to 15 significant digits, and no 0 before
// the decimal point of a value between -1 and 1 (7 -> " 7", 0.5 -> " .5",
// -0.25 -> "-.25"). Very large or small magnitudes use an exponent ("1E+20").
QString number_to_text(double value);

// The same digits without the leading blank and with the 0 before the point
// (0.5 -> "0.5", 30 -> "30").
QString number_to_plain_text(double value);

// Reads a decimal number from the start of a text: blanks, tabs and line feeds
// are skipped wherever they stand, a sign, digits, one decimal point and an
// exponent are read, and reading stops at the first character that cannot
// continue the number. A text holding no number gives 0. A number beyond the
// range of a double gives std::nullopt (a number too small for a double gives 0).
std::optional<double> text_to_number(QStringView text);

// True when text_to_number finds at least one digit of a number in the text.
bool holds_number(QStringView text);

// True when the number text_to_number reads carries a minus sign; tells a
// negative number beyond a double's range from a positive one.
bool reads_negative(QStringView text);

// Nearest whole number, a half going to the even neighbour (2.5 -> 2,
// 3.5 -> 4); std::nullopt when the result lies outside -32768..32767 or the
// value is not a number.
std::optional<std::int16_t> to_int16_half_even(double value);

// The whole part of a value, rounded towards negative infinity (for the
// zero and positive values the program passes, the fraction dropped);
// std::nullopt outside -32768..32767 or for a value that is not a number.
std::optional<std::int16_t> integer_part(double value);

// A size as every message shows it, in the largest binary unit that divides
// it exactly, so the figure is never rounded: "4 MiB", "48 KiB", "1 byte",
// "5000 bytes".
QString size_text(qint64 bytes);

}  // namespace mireltest
