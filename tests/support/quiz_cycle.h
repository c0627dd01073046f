#pragma once
// One complete quiz as a user takes it, again and again in one process: from
// the start-up screen on display, "I Agree", the options, "Start the Quiz",
// every question answered (every third one wrong, so its answer window comes
// up and is closed), the results, one question reopened from the review
// list, and "Quit to MENU" back to the start-up screen. The endurance
// benchmark and the leak test share it.

#include "support/test_program.h"

namespace mireltest::testing {

// Starts the program on its start-up screen, ready for the first cycle.
void open_start_up_screen(test_program& p);

// Takes one quiz and comes back to the start-up screen; answers how many
// modal windows (answer windows) came up on the way.
int take_one_quiz(test_program& p);

// Windows that are alive, once the windows of unloaded screens are gone.
int top_level_widgets_alive();

// Resident memory of this process in KiB (Linux), or -1.
long resident_kib();

}  // namespace mireltest::testing
