/*
 * Counts and tests over a question's choices, and the test that tells a reader to stop.
 */
#include "bank/model/bank_model.h"

namespace mireltest {

bool are_true_false(const std::vector<bank_choice>& choices) {
    // Trimmed of whitespace before comparing, but the case must match exactly.
    return choices.size() == 2 && choices[0].text.trimmed() == QLatin1String("True") &&
           choices[1].text.trimmed() == QLatin1String("False");
}

int right_count(const std::vector<bank_choice>& choices) {
    int right = 0;
    for (const bank_choice& c : choices) right += c.correct.value_or(false) ? 1 : 0;
    return right;
}

bool bank_model::reading_done() {
    // The 301st question read sets cut_short for good. A full fault list also ends reading.
    if (past_the_largest_bank(questions_read())) cut_short = true;
    return cut_short || faults.full();
}

}  // namespace mireltest
