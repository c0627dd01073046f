/*
 * Compares the ticked boxes against the choices shown, and a typed answer against each accepted
 * answer after both are normalised. The first mismatch or the first match decides the verdict.
 */
#include "run/judging.h"

#include "bank/model/text_rules.h"

namespace mireltest {

outcome judge_choices(const std::vector<bank_choice>& shown, const std::array<bool, most_choices>& ticked) {
    // Only the shorter of the two lists is compared; an unset correct flag must meet an unticked
    // box. For example, with three choices shown, A and C correct, and A, C and D ticked, the
    // verdict is right, because D is past the choices.
    for (std::size_t k = 0; k < shown.size() && k < ticked.size(); ++k)
        if (shown[k].correct.value_or(false) != ticked[k]) return outcome::wrong;
    return outcome::right;
}

QString comparable_answer(const QString& text) { return space_trimmed(text.toUpper()).toString(); }

outcome judge_typed_answer(const QStringList& accepted, const QString& typed) {
    const QString answer = comparable_answer(typed);
    for (const QString& one : accepted) {
        const QString comparable = comparable_answer(one);
        // Accepted answers that are empty after normalising are skipped, so they can never match.
        if (!comparable.isEmpty() && comparable == answer) return outcome::right;
    }
    return outcome::wrong;
}

}  // namespace mireltest
