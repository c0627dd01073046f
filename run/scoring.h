#pragma once
// The live score: a recount over the whole run after every judging, the
// score and percentage texts, and the height of the red bar that covers the
// share of wrong answers.

#include <QString>

namespace mireltest {

struct quiz_run;

struct run_tally {
    int right = 0;
    int wrong = 0;
    int judged() const { return right + wrong; }
};

// Counts the positions of the run judged right or wrong (questions not yet
// judged count in neither).
run_tally tally_run(const quiz_run& run);

// " 3/ 4": right, "/", right + wrong, each with its sign position.
QString score_text(const run_tally& tally);

// Height of the red bar over the navy box, in twips: the box's height times
// the share of wrong answers, computed in double and kept in single precision.
float wrong_share_height(double box_height_twips, const run_tally& tally);

// A bar lower than this is hidden.
inline constexpr float smallest_visible_bar_twips = 20.0f;

}  // namespace mireltest
