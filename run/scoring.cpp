/*
 * Counts the judged positions of a run and turns the counts into the score text and the height of
 * the red bar for wrong answers.
 */
#include "run/scoring.h"

#include "base/conversions.h"
#include "context/quiz_run.h"

#include <cmath>

namespace mireltest {

run_tally tally_run(const quiz_run& run) {
    run_tally tally;
    for (const run_position& position : run.positions) {
        if (position.result == outcome::right) ++tally.right;
        if (position.result == outcome::wrong) ++tally.wrong;
    }
    return tally;
}

QString score_text(const run_tally& tally) {
    return number_to_text(tally.right) + u'/' + number_to_text(tally.judged());
}

float wrong_share_height(double box_height_twips, const run_tally& tally) {
    if (tally.judged() == 0) return 0.0f;  // nothing judged: nothing wrong to cover
    // With 3 right of 4 judged, the right share is 0.75, so a 1000-twip box gets a 250-twip bar.
    const double right_share = static_cast<double>(tally.right) / static_cast<double>(tally.judged());
    return static_cast<float>(box_height_twips * (1.0 - right_share));
}

}  // namespace mireltest
