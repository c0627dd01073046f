#pragma once
// The review list of the results screen: which positions of the run are
// listed under each filter, how an item reads, and which position an item
// names.

#include <QString>
#include <QStringList>

#include <cstdint>

namespace mireltest {

class question_bank;
struct quiz_state;

// The filter buttons, in their control-array order.
enum class review_button { wrong_questions = 0, all_questions = 1, right_questions = 2 };

// 2 (judged wrong) for "Wrong Questions", 1 (judged right) for "Right
// Questions", 0 (no filter) for "All Questions".
std::int16_t review_filter(review_button selected);

// " 7.)   " followed by the whole question text, line breaks included.
QString review_item_text(int position, const QString& question_text);

// The items of the run, in ascending position, whose answer state matches the
// filter (every position for filter 0).
QStringList review_items(const question_bank& bank, const quiz_state& quiz, std::int16_t filter);

// The position an item names: the number before its first full stop.
int position_of_item(const QString& item);

}  // namespace mireltest
