#include "run/scoring.h"

#include "bank/question_bank.h"
#include "base/conversions.h"
#include "context/quiz_state.h"

#include <cmath>

namespace mireltest {

run_tally tally_run(const question_bank& bank, const quiz_state& quiz) {
    run_tally tally;
    for (int n = 1; n <= bank.questions_per_quiz; ++n) {
        const answer_state status = bank.slot(slot_of_question(quiz.quiz_number, quiz.question_order[n])).answer_status;
        if (status == answer_state::right) ++tally.right;
        if (status == answer_state::wrong) ++tally.wrong;
    }
    return tally;
}

QString score_text(const run_tally& tally) {
    return number_to_text(tally.right) + u'/' + number_to_text(tally.judged());
}

float wrong_share_height(double box_height_twips, const run_tally& tally) {
    if (tally.judged() == 0) return 0.0f;  // nothing judged: nothing wrong to cover
    const double right_share = static_cast<double>(tally.right) / static_cast<double>(tally.judged());
    return static_cast<float>(box_height_twips * (1.0 - right_share));
}

}  // namespace mireltest
