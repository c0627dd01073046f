#pragma once
// The review list of the results screen: which positions of the run are
// listed under each filter, how an item reads, and which position an item
// names.

#include "bank/question_record.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace mireltest {

class question_bank;
struct quiz_state;

// The filter buttons, in their control-array order.
enum class review_button { wrong_questions = 0, all_questions = 1, right_questions = 2 };

// The answer state listed: judged wrong for "Wrong Questions", judged right
// for "Right Questions"; none (every position) for "All Questions".
std::optional<answer_state> review_filter(review_button selected);

// " 7.)   " followed by the whole question text on one line, its lines
// joined by a space (blank lines and trailing blanks left out), so each
// row of the list is one question.
QString review_item_text(int position, const QString& question_text);

// The items of the run, in ascending position, whose answer state matches the
// filter (every position without one).
QStringList review_items(const question_bank& bank, const quiz_state& quiz, std::optional<answer_state> filter);

// The position an item names: the number before its first full stop.
int position_of_item(const QString& item);

}  // namespace mireltest
