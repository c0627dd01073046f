#pragma once
// The bank a quiz is asked from: the compiled bank or a bank file, read once
// at start-up and never written after. The screens share it as
// std::shared_ptr<const question_bank>; a run keeps its own state apart.
//
// The four quizzes are interleaved: question n of quiz q is the question of
// slot (n - 1) * 4 + q.

#include "bank/bank_file.h"
#include "bank/model/bank_model.h"
#include "bank/model/text_rules.h"

#include <QString>

#include <memory>
#include <vector>

namespace mireltest {

class question_bank {
public:
    static constexpr int quizzes = quiz_count;

    // The bank compiled into the program.
    static std::shared_ptr<const question_bank> compiled();
    // A bank file as read and checked at start-up.
    static std::shared_ptr<const question_bank> of(const bank_file& file);
    // Any sound model of slots 1 to N (tests make their own).
    question_bank(QString test_name, QString author_name, std::vector<bank_question> questions,
                  QString content_folder = {}, std::shared_ptr<const held_pictures> pictures = nullptr);

    // The same bank asking other questions (tests and pictures of the
    // screens make their own from the compiled one).
    std::shared_ptr<const question_bank> with_questions(std::vector<bank_question> questions) const;

    const QString& test_name() const { return test_name_; }
    const QString& author_name() const { return author_name_; }
    int total_questions() const { return static_cast<int>(questions_.size()); }
    // A quiz's share: the whole part of total_questions / 4.
    int questions_per_quiz() const { return total_questions() / quizzes; }
    // The question of a slot, 1 to total_questions; any other is a fault of
    // the program (cannot_happen).
    const bank_question& question_in_slot(int slot) const;
    // Question n (1 to questions_per_quiz) of quiz q (1 to 4).
    const bank_question& question(int quiz, int n) const;
    const std::vector<bank_question>& questions() const { return questions_; }

    // The folder a bank file was read from; empty for the compiled bank,
    // whose file names are read from the working directory.
    const QString& content_folder() const { return content_folder_; }
    // Pictures a bank file holds in itself, by the names its questions give
    // them as diagrams; shared with what was read, never copied. None for
    // the compiled bank.
    const held_pictures* pictures() const { return pictures_.get(); }

private:
    QString test_name_;
    QString author_name_;
    std::vector<bank_question> questions_;  // questions_[s - 1] is slot s
    QString content_folder_;
    std::shared_ptr<const held_pictures> pictures_;
};

// Slot of the n-th question of quiz q: (n - 1) * 4 + q.
constexpr int slot_of_question(int quiz, int n) { return (n - 1) * question_bank::quizzes + quiz; }

}  // namespace mireltest
