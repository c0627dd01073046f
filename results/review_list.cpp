/*
 * Converts a filter button into an optional outcome and walks the run's positions in order,
 * keeping those whose result matches. Each kept position becomes a numbered one-line row built
 * from its question text.
 */
#include "results/review_list.h"

#include "bank/model/text_rules.h"
#include "base/conversions.h"

namespace mireltest {

std::optional<outcome> review_filter(review_button selected) {
    switch (selected) {
        case review_button::wrong_questions:
            return outcome::wrong;
        case review_button::right_questions:
            return outcome::right;
        case review_button::all_questions:
            // "All Questions" falls through to no filter, so review_items keeps every position.
            break;
    }
    return std::nullopt;
}

QString review_item_text(int position, const QStringList& question) {
    // For position 7, the row is the number text, then ".)   ", then the question's readable lines
    // joined by single spaces.
    return number_to_text(position) + QStringLiteral(".)   ") + readable_lines(joined_lines(question)).join(u' ');
}

std::vector<review_item> review_items(const quiz_run& run, std::optional<outcome> filter) {
    std::vector<review_item> items;
    // Positions are 1-based; an empty run gives an empty list.
    for (int p = 1; p <= run.size(); ++p) {
        const run_position& position = run.at(p);
        if (!filter || position.result == *filter)
            items.push_back({p, review_item_text(p, position.question->question)});
    }
    return items;
}

}  // namespace mireltest
