#pragma once
// The state of the quiz run, shared by the screens: the options copied at the
// quiz start, the run order, the position on display and the score. Owned by
// the program context; every screen reads and writes the same values.
//
// While a question is on display:
//   1 <= question_counter <= questions_per_quiz;
//   current_index == slot_of_question(quiz_number, question_order[question_counter]);
//   current_question is that slot as displayed, choices in display order;
//   after any judging, right_answers counts the run's slots judged right.

#include "bank/question_record.h"
#include "base/bounded_array.h"
#include "context/verdict.h"

#include <QDateTime>

#include <cstdint>
#include <optional>

namespace mireltest {

struct quiz_state {
    std::int16_t quiz_number = 0;  // the quiz of the run, 1 to 4
    std::int16_t chosen_quiz = 0;  // the selected quiz button at the start, copied into quiz_number
    bounded_array<std::int16_t, 0, 200> question_order;  // position -> question number in the quiz
    std::int16_t question_counter = 0;                   // position on display
    std::int16_t current_index = 0;                      // bank slot on display
    question_record current_question;                    // copy of the slot on display
    std::int16_t choice_count = 0;                       // non-empty choices of the record on display
    verdict answer_outcome = verdict::none;              // the last verdict
    std::int16_t right_answers = 0;
    std::int16_t answer_when_right_on = 0;
    std::int16_t answer_when_wrong_on = 0;
    std::int16_t random_questions_on = 0;
    std::int16_t random_answers_on = 0;
    std::int16_t back_button_on = 0;
    std::int16_t score_graph_on = 0;
    std::int16_t timed_test_on = 0;
    std::int16_t time_limit_minutes = 0;
    std::optional<QDateTime> quiz_start_time;  // empty until the first start
    // From "Start the Quiz" until the run ends (last position passed, "Quit
    // Test", or the time limit). The time check acts only on a run in
    // progress: the question screen that the end of a run leaves loaded and
    // hidden keeps ticking, and must not end a run that is already over.
    bool run_in_progress = false;
};

}  // namespace mireltest
