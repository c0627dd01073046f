#include "bank/populate_bank.h"

#include "bank/bank_content.h"
#include "bank/question_bank.h"

#include <span>

namespace mireltest {

void populate_bank(question_bank& bank) { populate_bank(bank, compiled_bank_content()); }

void populate_bank(question_bank& bank, const bank_content& content) {
    bank.author_name = content.author_name.to_string();
    bank.test_name = content.test_name.to_string();
    for (const content_record& source : std::span(content.records, content.record_count)) {
        question_record& slot = bank.slot(source.slot);
        slot.question_text = source.question_text.to_string();
        slot.explanation = source.explanation.to_string();
        slot.clue = source.clue.to_string();
        slot.question_type = source.question_type.to_string();
        slot.answer_note = source.answer_note.to_string();
        for (int k = 1; k <= 6; ++k) {
            slot.choice_correct[k] = source.choice_correct[k - 1];
            slot.choice_text[k] = source.choice_text[k - 1].to_string();
        }
        for (int k = 1; k <= 3; ++k) {
            slot.diagram_file[k] = source.diagram_file[k - 1].to_string();
            slot.exhibit_file[k] = source.exhibit_file[k - 1].to_string();
        }
    }
    bank.total_questions = content.total_questions;
}

}  // namespace mireltest
