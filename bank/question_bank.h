#pragma once
// The table of all questions, slots 0 to 1000, with the test-level values and
// the operations that move the run state. The four quizzes are interleaved:
// question n of quiz q lives in slot (n - 1) * 4 + q.

#include "bank/question_record.h"

#include <QByteArray>
#include <QString>

#include <array>
#include <cstdint>
#include <map>
#include <memory>

namespace mireltest {

class question_bank {
public:
    static constexpr int first_slot = 0;
    static constexpr int last_slot = 1000;
    static constexpr int quizzes = 4;

    question_bank();

    // Checked access: a slot outside 0..1000 is a fault of the program
    // (cannot_happen). A slot never written reads as an empty record.
    question_record& slot(int number);
    const question_record& slot(int number) const;

    QString test_name;
    QString author_name;
    std::int16_t total_questions = 0;
    std::int16_t questions_per_quiz = 0;
    // The folder a bank file was read from, set by each fill; empty for the
    // compiled bank, whose file names are read from the working directory.
    QString content_folder;
    // Pictures a bank file holds in itself, by the names its questions give
    // them as diagrams; shared with what was read, never copied. None for
    // the compiled bank.
    std::shared_ptr<const std::map<QString, QByteArray>> held_pictures;

    // Gives slots 1 to 300 their own number as question_id (the loop runs past
    // the filled slots; 301 to 1000 keep 0).
    void assign_identifiers();
    // Clears the run state of slots 1 to 400 (done by "I Agree").
    void reset_run_state();
    // Marks slots 1 to 4 * questions_per_quiz as in the run (all four quizzes).
    void enter_run();
    // questions_per_quiz = whole part of total_questions / 4.
    void compute_questions_per_quiz();

private:
    // The slots are kept in blocks made on first use. A start fills and
    // numbers slots 1 to 300 and a run touches at most 400, so most of the
    // 1001 are never made: made all at once they were half a megabyte, a
    // tenth more memory at every start than a bare window takes.
    static constexpr int block_size = 32;
    using block = std::array<question_record, block_size>;
    std::array<std::unique_ptr<block>, (last_slot - first_slot) / block_size + 1> blocks_;
};

// Slot of the n-th question of quiz q: (n - 1) * 4 + q.
constexpr int slot_of_question(int quiz, int n) { return (n - 1) * question_bank::quizzes + quiz; }

}  // namespace mireltest
