/*
 * Builds the read-only bank a quiz is asked from, either from the compiled content records or from
 * a bank file already read. The constructor sorts the questions by slot and stops the program
 * unless the slots run 1 to N. compiled() converts each content record into a bank_question, of()
 * takes a file's content together with its folder and held pictures, and with_questions() keeps
 * the names, folder and pictures but swaps in a new list. Lookups go by slot, or by quiz and
 * position mapped to a slot and then checked again as a slot.
 */
#include "bank/question_bank.h"

#include "bank/bank_content.h"
#include "base/cannot_happen.h"

#include <algorithm>
#include <string>

namespace mireltest {

namespace {

// The list is a count plus an array, so a count of 0 gives an empty list.
QStringList texts_of(const content_texts& list) {
    QStringList texts;
    texts.reserve(static_cast<qsizetype>(list.count));
    for (std::size_t i = 0; i < list.count; ++i) texts << list.texts[i].to_string();
    return texts;
}

// A compiled record is a bank question written out field for field; its
// texts stay where the program's image holds them.
bank_question question_of(const content_record& record) {
    bank_question question;
    question.slot = record.slot;
    question.kind = record.kind;
    question.question = texts_of(record.question);
    // Choices keep record order, each with its correct flag.
    question.choices.reserve(record.choice_count);
    for (std::size_t k = 0; k < record.choice_count; ++k)
        question.choices.push_back({record.choices[k].text.to_string(), record.choices[k].correct});
    question.accepted_answers = texts_of(record.accepted_answers);
    question.explanation = texts_of(record.explanation);
    question.clue = record.clue.to_string();
    question.answer_note = record.answer_note.to_string();
    question.diagram_files = texts_of(record.diagram_files);
    question.exhibit_files = texts_of(record.exhibit_files);
    return question;
}

}  // namespace

question_bank::question_bank(QString test_name, QString author_name, std::vector<bank_question> questions,
                             QString content_folder, std::shared_ptr<const held_pictures> pictures)
    : test_name_(std::move(test_name)),
      author_name_(std::move(author_name)),
      questions_(std::move(questions)),
      content_folder_(std::move(content_folder)),
      pictures_(std::move(pictures)) {
    // Sorting comes before the check, so slots 3, 1, 2 pass as 1, 2, 3. A duplicate fails: 1, 1, 2
    // has slot 1 at index 1, where 2 is expected.
    std::sort(questions_.begin(), questions_.end(),
              [](const bank_question& a, const bank_question& b) { return a.slot < b.slot; });
    // The checker passed no bank whose slots are not 1 to N.
    for (std::size_t i = 0; i < questions_.size(); ++i)
        if (questions_[i].slot != static_cast<int>(i) + 1) cannot_happen("a bank whose slots are not 1 to N");
}

std::shared_ptr<const question_bank> question_bank::compiled() {
    const bank_content& content = compiled_bank_content();
    std::vector<bank_question> questions;
    questions.reserve(content.record_count);
    for (std::size_t i = 0; i < content.record_count; ++i) questions.push_back(question_of(content.records[i]));
    return std::make_shared<const question_bank>(content.test_name.to_string(), content.author_name.to_string(),
                                                 std::move(questions));
}

std::shared_ptr<const question_bank> question_bank::of(const bank_file& file) {
    // A test or author name the file lacks becomes an empty string. The questions are copied into
    // the by-value parameter, so the sort happens on the copy.
    return std::make_shared<const question_bank>(file.content.test_name.value_or(QString()),
                                                 file.content.author_name.value_or(QString()), file.content.questions,
                                                 file.folder, file.pictures);
}

std::shared_ptr<const question_bank> question_bank::with_questions(std::vector<bank_question> questions) const {
    // The new list goes through the same sort and slot check as any other.
    return std::make_shared<const question_bank>(test_name_, author_name_, std::move(questions), content_folder_,
                                                 pictures_);
}

const bank_question& question_bank::question_in_slot(int slot) const {
    // With 10 questions, slot 0 and slot 11 are refused.
    if (slot < 1 || slot > total_questions()) {
        const std::string what =
            "slot " + std::to_string(slot) + " outside the bank's 1.." + std::to_string(total_questions());
        cannot_happen(what.c_str());
    }
    return questions_[static_cast<std::size_t>(slot - 1)];
}

const bank_question& question_bank::question(int quiz, int n) const {
    // questions_per_quiz rounds down. With 10 questions each quiz has 2, so quiz 1, n 3 is refused
    // even though its slot 9 exists. Slots 9 and 10 are only reached through question_in_slot.
    // Quiz 2, n 2 gives slot 6.
    if (quiz < 1 || quiz > quizzes || n < 1 || n > questions_per_quiz()) {
        const std::string what = "question " + std::to_string(n) + " of quiz " + std::to_string(quiz) +
                                 " outside the bank's quizzes of " + std::to_string(questions_per_quiz());
        cannot_happen(what.c_str());
    }
    return question_in_slot(slot_of_question(quiz, n));
}

}  // namespace mireltest
