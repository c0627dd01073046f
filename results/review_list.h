#pragma once
// The review list of the results screen: which positions of the run are
// listed under each filter, and how an item reads.

#include "context/quiz_run.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace mireltest {

// The filter buttons, in their control-array order.
enum class review_button { wrong_questions = 0, all_questions = 1, right_questions = 2 };

// The outcome listed: judged wrong for "Wrong Questions", judged right for
// "Right Questions"; none (every position) for "All Questions".
std::optional<outcome> review_filter(review_button selected);

// " 7.)   " followed by the whole question on one line, its lines joined by
// a space (blank lines and trailing blanks left out), so each row of the
// list is one question.
QString review_item_text(int position, const QStringList& question);

struct review_item {
    int position;  // of the run, 1 to its size
    QString text;
};

// The items of the run, in ascending position, whose outcome matches the
// filter (every position without one).
std::vector<review_item> review_items(const quiz_run& run, std::optional<outcome> filter);

}  // namespace mireltest
