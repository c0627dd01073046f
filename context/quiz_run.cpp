/*
 * Builds a quiz run and reads it by position. make_run makes one position for each question number
 * in the given order and points it at that question in the shared bank. at then finds a position
 * by its number, starting from 1. shown_choices and shown_answers put a position's bank choices
 * and accepted answers in the order that position shows them.
 */
#include "context/quiz_run.h"

#include "base/cannot_happen.h"

#include <string>

namespace mireltest {

run_position& quiz_run::at(int position) {
    return const_cast<run_position&>(static_cast<const quiz_run&>(*this).at(position));
}

// Positions are numbered from 1, so position 1 is positions[0]. A number outside 1..size() is
// reported through cannot_happen, for example "position 0 outside the run's 1..20".
const run_position& quiz_run::at(int position) const {
    if (position < 1 || position > size()) {
        const std::string what =
            "position " + std::to_string(position) + " outside the run's 1.." + std::to_string(size());
        cannot_happen(what.c_str());
    }
    return positions[static_cast<std::size_t>(position - 1)];
}

choice_order identity_order() {
    choice_order order;
    for (int k = choice_order::first; k <= choice_order::last; ++k) order[k] = k;
    return order;
}

// order[k] is the 1-based bank choice shown in slot k. With order[1] = 3, the bank's third choice
// is shown first.
std::vector<bank_choice> shown_choices(const run_position& position) {
    const std::vector<bank_choice>& choices = position.question->choices;
    std::vector<bank_choice> shown;
    shown.reserve(choices.size());
    for (int k = 1; k <= static_cast<int>(choices.size()); ++k)
        shown.push_back(choices.at(static_cast<std::size_t>(position.order[k] - 1)));
    return shown;
}

QStringList shown_answers(const run_position& position) {
    const QStringList& answers = position.question->accepted_answers;
    QStringList shown;
    for (qsizetype k = 1; k <= answers.size(); ++k) shown << answers.at(position.order[static_cast<int>(k)] - 1);
    return shown;
}

quiz_run make_run(std::shared_ptr<const question_bank> bank, const quiz_options& options, int quiz_number,
                  const std::vector<int>& order, const QDateTime& start_time) {
    quiz_run run;
    run.options = options;
    run.quiz_number = quiz_number;
    run.start_time = start_time;
    run.in_progress = true;
    run.positions.reserve(order.size());
    for (const int n : order) {
        run_position& position = run.positions.emplace_back();
        position.question = &bank->question(quiz_number, n);
    }
    // Moved only after the loop, because the loop still reads through bank. The run then shares
    // ownership of the bank its question pointers point into.
    run.bank = std::move(bank);
    return run;
}

}  // namespace mireltest
