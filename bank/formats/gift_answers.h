#pragma once
// What a GIFT answer block {...} says: the kind of question, its choices and
// the general feedback; or the kind the program cannot ask; or what is wrong
// with the block's own form.

#include "bank/formats/gift_text.h"
#include "bank/formats/imported_question.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace mireltest {

struct gift_answers {
    QString unsupported;  // the kind's name when the program cannot ask it; empty otherwise
    std::vector<bank_fault> faults;
    // Choices whose markup leaves no text: the question is read, and its
    // content not judged again, so it is not also "empty".
    std::vector<bank_fault> empty_markup;
    question_kind kind = question_kind::single_answer;
    std::vector<imported_choice> choices;
    QStringList explanation;
};

// `inside` is the block without its braces; `format` the question's, which
// its answers and feedback keep unless they name their own.
gift_answers read_answers(gift_span inside, gift_format format);

// An embedded-answers block, {1:MULTICHOICE:...}: a number, a colon, a word, a colon.
bool is_cloze_block(gift_span inside);

}  // namespace mireltest
