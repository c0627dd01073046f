#include "bank/question_bank.h"

#include "base/bounded_array.h"

namespace mireltest {

QStringView trim_blanks(QStringView text) {
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && text[begin] == u' ') ++begin;
    while (end > begin && text[end - 1] == u' ') --end;
    return text.sliced(begin, end - begin);
}

question_bank::question_bank() = default;

question_record& question_bank::slot(int number) {
    const std::size_t offset = checked_offset<first_slot, last_slot>(number);
    std::unique_ptr<block>& made = blocks_[offset / block_size];
    if (!made) made = std::make_unique<block>();
    return (*made)[offset % block_size];
}

const question_record& question_bank::slot(int number) const {
    static const question_record never_written;
    const std::size_t offset = checked_offset<first_slot, last_slot>(number);
    const std::unique_ptr<block>& made = blocks_[offset / block_size];
    return made ? (*made)[offset % block_size] : never_written;
}

void question_bank::assign_identifiers() {
    for (int s = 1; s <= 300; ++s) slot(s).question_id = static_cast<std::int16_t>(s);
}

void question_bank::reset_run_state() {
    for (int s = 1; s <= 400; ++s) {
        question_record& record = slot(s);
        record.typed_answer.clear();
        record.choices_arranged = 0;
        for (int k = 1; k <= 6; ++k) record.choice_marked[k] = 0;
        record.answer_status = answer_state::none;
    }
}

void question_bank::enter_run() {
    for (int s = 1; s <= quizzes * questions_per_quiz; ++s) slot(s).answer_status = answer_state::in_run;
}

void question_bank::compute_questions_per_quiz() {
    questions_per_quiz = static_cast<std::int16_t>(total_questions / quizzes);
}

}  // namespace mireltest
