#pragma once
// What a question of an imported format (Aiken, GIFT, Moodle XML) means in
// the bank model, written once for the three: a true/false question is a
// one-answer question of the choices "True" and "False"; a question with
// several right choices says how many to choose; what the file says to one
// who picks a choice goes into the explanation, named by the choice's text
// (the choices may be shuffled, so a letter would not stay true); a
// typed-answer question's accepted answers carry no mark.

#include "bank/model/bank_model.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace mireltest {

struct imported_choice {
    QString text;
    bool correct = false;  // a typed answer's choices are its accepted answers, all right
    QString feedback;      // what the file says to one who picks it
};

struct imported_question {
    source_place place;                                 // where the question begins
    question_kind kind = question_kind::single_answer;  // a true/false one has true_false_choices()
    QStringList question;                               // texts as read: they may hold line breaks and blank lines
    QStringList explanation;                            // the general feedback; may be empty
    std::vector<imported_choice> choices;
    QStringList pictures;      // pictures the file holds (bank_model::pictures), shown as the question's diagrams
    bool form_faulty = false;  // its reader has said what is wrong with it (bank_question::form_faulty)
};

// "True" and "False", neither right yet.
std::vector<imported_choice> true_false_choices();

// A question of the two choices True and False, in either order and any
// case, as QTI exports write them: made a true/false question, its choices
// "True" and "False" as every other format gives them. Any other question
// is left as it is.
void as_true_false(imported_question& question);

// Adds the question to the bank in the next slot.
void add_imported(bank_model& bank, const imported_question& question);

// The question as a multiple-answer question says it: the last line gains
// "Choose two." (three, ...) unless the text already asks for that number
// ("Choose two", "Select 2", "Which two of these ...").
QStringList with_choose_count(QStringList lines, int correct);

}  // namespace mireltest
