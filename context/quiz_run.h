#pragma once
// A quiz run as a value: the options it was started with, its positions in
// run order, and for each what the user did there. "Start the Quiz" makes
// one; the question screen, the answer window and the results read it and
// move it on. It asks from its bank and never writes into it.

#include "bank/model/bank_limits.h"
#include "bank/question_bank.h"
#include "base/bounded_array.h"

#include <QDateTime>
#include <QString>

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace mireltest {

// What judging a position gave.
enum class outcome : std::uint8_t { not_judged, right, wrong };

// The options as "Start the Quiz" found them, copied once.
struct quiz_options {
    bool answer_when_wrong = false;  // the answer window after a wrong answer
    bool answer_when_right = false;  // ... and after a right one
    bool random_questions = false;
    bool random_answers = false;
    bool score_graph = false;  // the live score, percentage and bar
    bool back_button = false;
    std::optional<std::int16_t> time_limit_minutes{};  // a timed run's limit, 1 or more
};

// The order in which a question's choices (or a typed question's accepted
// answers) are shown: position k shows the question's choice order[k].
using choice_order = bounded_array<int, 0, most_choices>;

// The order of a question not yet arranged: each choice in its own place.
choice_order identity_order();

// One position of the run.
struct run_position {
    const bank_question* question = nullptr;  // a question of the run's bank
    // Fixed the first time the position is shown and kept for BACK and the
    // review.
    choice_order order = identity_order();
    bool arranged = false;
    std::array<bool, most_choices> ticked{};  // the boxes as last judged, in shown order
    QString typed_answer{};                   // as last judged
    outcome result = outcome::not_judged;
};

struct quiz_run {
    std::shared_ptr<const question_bank> bank;
    quiz_options options;
    int quiz_number = 1;                  // 1 to 4
    std::vector<run_position> positions;  // positions[p - 1] is position p
    // The position on display, 1 to size(); 0 before the first is shown;
    // size() once the run has ended.
    int counter = 0;
    QDateTime start_time;
    // From "Start the Quiz" until the run ends (the last position passed,
    // "Quit Test", or the time limit): only a run in progress can run out of
    // time.
    bool in_progress = false;
    outcome last_outcome = outcome::not_judged;
    int right_answers = 0;  // after each judging: the positions judged right

    int size() const { return static_cast<int>(positions.size()); }
    // Position p, 1 to size(); any other is a fault of the program.
    run_position& at(int position);
    const run_position& at(int position) const;
    run_position& on_display() { return at(counter); }
    const run_position& on_display() const { return at(counter); }
};

// What the position shows: its question's choices in the order arranged.
std::vector<bank_choice> shown_choices(const run_position& position);
// A typed question's accepted answers in the order arranged.
QStringList shown_answers(const run_position& position);

// A run of quiz `quiz_number`: position p asks its question order[p - 1]
// (the run order, shuffled or not), every position unjudged, its choices
// in their own order until it is first shown.
quiz_run make_run(std::shared_ptr<const question_bank> bank, const quiz_options& options, int quiz_number,
                  const std::vector<int>& order, const QDateTime& start_time);

}  // namespace mireltest
