#include "run/judging.h"

namespace mireltest {

verdict judge_choices(const question_record& shown, const choice_marks& marks) {
    verdict outcome = verdict::right;
    for (int k = 1; k <= 6; ++k) {
        if (!marks.visible[k]) continue;
        const std::int16_t mark = marks.value[k] == 1 ? 1 : 0;
        if (shown.choice_correct[k] != mark) outcome = verdict::wrong;
    }
    return outcome;
}

QString comparable_answer(const QString& text) { return trim_blanks(text.toUpper()).toString(); }

verdict judge_typed_answer(const question_record& shown, const QString& typed) {
    const QString answer = comparable_answer(typed);
    verdict outcome = verdict::wrong;
    for (int k = 1; k <= 6; ++k) {
        const QString accepted = comparable_answer(shown.choice_text[k]);
        if (!accepted.isEmpty() && accepted == answer) outcome = verdict::right;
    }
    return outcome;
}

}  // namespace mireltest
