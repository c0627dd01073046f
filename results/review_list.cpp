#include "results/review_list.h"

#include "bank/model/text_rules.h"
#include "bank/question_bank.h"
#include "base/conversions.h"
#include "context/quiz_state.h"

namespace mireltest {

std::optional<answer_state> review_filter(review_button selected) {
    switch (selected) {
        case review_button::wrong_questions:
            return answer_state::wrong;
        case review_button::right_questions:
            return answer_state::right;
        case review_button::all_questions:
            break;
    }
    return std::nullopt;
}

QString review_item_text(int position, const QString& question_text) {
    return number_to_text(position) + QStringLiteral(".)   ") + readable_lines(question_text).join(u' ');
}

QStringList review_items(const question_bank& bank, const quiz_state& quiz, std::optional<answer_state> filter) {
    QStringList items;
    for (int n = 1; n <= bank.questions_per_quiz; ++n) {
        const int index = slot_of_question(quiz.quiz_number, quiz.question_order[n]);
        if (index <= 0) continue;
        const question_record& record = bank.slot(index);
        if (!filter || record.answer_status == *filter) items << review_item_text(n, record.question_text);
    }
    return items;
}

int position_of_item(const QString& item) {
    const qsizetype stop = item.indexOf(u'.');
    // Every item starts with its position; an item without a full stop reads
    // as a whole, as the number reader takes it.
    return static_cast<int>(text_to_number(stop < 0 ? QStringView(item) : QStringView(item).left(stop)).value_or(0));
}

}  // namespace mireltest
