#include "setup/saved_options.h"

#include "base/conversions.h"

namespace mireltest::saved_options {

std::optional<std::int16_t> stored_flag(const QString& stored) {
    const std::optional<double> number = text_to_number(stored);
    if (!number) return std::nullopt;
    const std::optional<std::int16_t> whole = to_int16_half_even(*number);
    if (whole != 0 && whole != 1) return std::nullopt;
    return whole;
}

std::optional<QString> stored_minutes(const QString& stored) {
    const std::optional<double> number = text_to_number(stored);
    if (!number) return std::nullopt;
    return number_to_plain_text(*number);
}

QString minutes_to_store(const QString& box_text) {
    const std::optional<double> number = text_to_number(box_text);
    if (!number || !holds_number(box_text)) return number_to_text(text_to_number(initial_minutes).value_or(30));
    return number_to_text(*number);
}

}  // namespace mireltest::saved_options
