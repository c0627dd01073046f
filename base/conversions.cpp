/*
 * Turns numbers into text and back for the screens. scan_number gathers the sign, digits, point
 * and exponent at the start of a text as plain ASCII, skipping blanks wherever they stand, and
 * text_to_number, holds_number and reads_negative all judge a text by that one scan.
 * text_to_number gives the gathered characters to std::from_chars and uses the scan's rough
 * magnitude to tell an overflow from an underflow. Both writers share fifteen_digits;
 * number_to_text then adds a sign position and drops the 0 before the point.
 */
#include "base/conversions.h"

#include <charconv>
#include <cmath>
#include <string>
#include <system_error>

namespace mireltest {

namespace {

bool is_skipped(QChar c) { return c == u' ' || c == u'\t' || c == u'\n'; }
bool is_digit(QChar c) { return c >= u'0' && c <= u'9'; }

// The characters of the number at the start of `text`, blanks removed, as
// ASCII ready for std::from_chars (which takes no leading '+').
struct scanned_number {
    std::string chars;  // e.g. "-12.5e1"
    bool has_digits = false;
    // The decimal place of the first nonzero digit plus the exponent: "123e5" gives 3 + 5 = 8, and
    // "0.001" gives -2. Only its sign is used, when from_chars reports a value out of range.
    long long significant_exponent = 0;  // rough decimal magnitude, for range errors
};

scanned_number scan_number(QStringView text) {
    scanned_number out;
    qsizetype i = 0;
    const qsizetype n = text.size();
    auto skip = [&] {
        while (i < n && is_skipped(text[i])) ++i;
    };
    skip();
    if (i < n && (text[i] == u'+' || text[i] == u'-')) {
        if (text[i] == u'-') out.chars.push_back('-');
        ++i;
    }
    long long digits_before_point = 0;
    long long leading_zeros_after_point = 0;
    bool seen_nonzero = false;
    bool seen_point = false;
    // Blanks are skipped after every character, so "1 2.5" reads as 12.5. A second point ends the
    // number.
    for (skip(); i < n; ++i, skip()) {
        const QChar c = text[i];
        if (is_digit(c)) {
            out.has_digits = true;
            out.chars.push_back(static_cast<char>(c.unicode()));
            if (c != u'0') seen_nonzero = true;
            // Leading zeros are not counted, so "007.5" has one digit before the point.
            if (!seen_point && seen_nonzero) ++digits_before_point;
            if (seen_point && !seen_nonzero) ++leading_zeros_after_point;
        } else if (c == u'.' && !seen_point) {
            seen_point = true;
            out.chars.push_back('.');
        } else {
            break;
        }
    }
    // A lone sign or point, such as "-" or ".", has no digits; the callers then read 0 or false.
    if (!out.has_digits) return out;
    // An exponent counts only when at least one digit follows its letter
    // (and optional sign); "1e" and "1e+" read as 1.
    if (i < n && (text[i] == u'e' || text[i] == u'E')) {
        qsizetype j = i + 1;
        while (j < n && is_skipped(text[j])) ++j;
        std::string exponent = "e";
        if (j < n && (text[j] == u'+' || text[j] == u'-')) {
            if (text[j] == u'-') exponent.push_back('-');
            ++j;
        }
        bool exponent_digits = false;
        long long exponent_value = 0;
        for (; j < n; ++j) {
            while (j < n && is_skipped(text[j])) ++j;
            if (j >= n || !is_digit(text[j])) break;
            exponent_digits = true;
            exponent.push_back(static_cast<char>(text[j].unicode()));
            // Growth stops once the value reaches a billion, so a long run of exponent digits
            // cannot overflow; only its sign and rough size matter.
            if (exponent_value < 1'000'000'000) exponent_value = exponent_value * 10 + (text[j].unicode() - u'0');
        }
        if (exponent_digits) {
            out.chars += exponent;
            out.significant_exponent = exponent[1] == '-' ? -exponent_value : exponent_value;
        }
    }
    // With no nonzero digit, as in "0e999", only the exponent is kept; from_chars reads such a
    // text as 0 without a range error.
    out.significant_exponent +=
        seen_nonzero ? (digits_before_point > 0 ? digits_before_point : -leading_zeros_after_point) : 0;
    return out;
}

// Shortest form of up to 15 significant digits, with the exponent written as
// E+nn / E-nn.
std::string fifteen_digits(double value) {
    char buffer[64];
    // Precision 15 in general format gives the shorter of fixed and exponent forms, with trailing
    // zeros dropped, e.g. "1e+20", which becomes "1E+20".
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 15);
    std::string text(buffer, result.ptr);
    const auto e = text.find('e');
    if (e != std::string::npos) text[e] = 'E';
    return text;
}

}  // namespace

QString number_to_plain_text(double value) {
    // -0.0 compares equal to 0.0, so it also takes this branch.
    if (value == 0.0) return QStringLiteral("0");  // also turns -0 into 0
    return QString::fromStdString(fifteen_digits(value));
}

QString number_to_text(double value) {
    if (value == 0.0) return QStringLiteral(" 0");
    std::string digits = fifteen_digits(std::fabs(value));
    // The digits come from the magnitude, so they never carry a sign: -0.25 gives "0.25", then
    // ".25", then "-.25".
    if (digits.size() > 1 && digits[0] == '0' && digits[1] == '.') digits.erase(0, 1);
    return QString::fromStdString((value < 0 ? "-" : " ") + digits);
}

std::optional<double> text_to_number(QStringView text) {
    const scanned_number number = scan_number(text);
    if (!number.has_digits) return 0.0;
    double value = 0.0;
    const char* first = number.chars.data();
    const char* last = first + number.chars.size();
    const auto [ptr, error] = std::from_chars(first, last, value);
    // On a range error from_chars leaves `value` untouched, so the scan's magnitude decides:
    // "1e400" gives 401 and std::nullopt, while "1e-400" gives -399 and 0.
    if (error == std::errc::result_out_of_range) {
        if (number.significant_exponent > 0) return std::nullopt;
        return 0.0;  // underflow: smaller than any double
    }
    if (error != std::errc() || !std::isfinite(value)) return std::nullopt;
    return value;
}

bool holds_number(QStringView text) { return scan_number(text).has_digits; }

bool reads_negative(QStringView text) {
    const scanned_number number = scan_number(text);
    // has_digits ensures chars is not empty. "-0" counts as negative here, though it reads as 0.
    return number.has_digits && number.chars.front() == '-';
}

std::optional<std::int16_t> to_int16_half_even(double value) {
    if (!std::isfinite(value)) return std::nullopt;
    double whole = std::floor(value);
    const double fraction = value - whole;
    // A fraction of exactly one half moves up only from an odd floor. For -2.5 the floor is -3,
    // which is odd, so the result is -2.
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(whole, 2.0) != 0.0)) whole += 1.0;
    // The range is checked after rounding: 32767.4 gives 32767, but 32767.5 rounds to 32768 and
    // gives std::nullopt.
    if (whole < -32768.0 || whole > 32767.0) return std::nullopt;
    return static_cast<std::int16_t>(whole);
}

std::optional<std::int16_t> integer_part(double value) {
    if (!std::isfinite(value)) return std::nullopt;
    // floor, not truncation: -0.5 gives -1.
    const double whole = std::floor(value);
    if (whole < -32768.0 || whole > 32767.0) return std::nullopt;
    return static_cast<std::int16_t>(whole);
}

QString size_text(qint64 bytes) {
    constexpr qint64 kibibyte = 1024;
    constexpr qint64 mebibyte = kibibyte * kibibyte;
    if (bytes >= mebibyte && bytes % mebibyte == 0) return QStringLiteral("%1 MiB").arg(bytes / mebibyte);
    if (bytes >= kibibyte && bytes % kibibyte == 0) return QStringLiteral("%1 KiB").arg(bytes / kibibyte);
    // 1536 is not a whole number of KiB, so it stays "1536 bytes". 0 gives "0 bytes".
    return bytes == 1 ? QStringLiteral("1 byte") : QStringLiteral("%1 bytes").arg(bytes);
}

}  // namespace mireltest
