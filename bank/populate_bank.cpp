#include "bank/populate_bank.h"

#include "bank/bank_content.h"
#include "bank/bank_file.h"
#include "bank/json/question_type.h"
#include "bank/question_bank.h"

#include <span>

namespace mireltest {

namespace {

// A compiled record: static texts, never copied.
void write_slot(question_record& slot, const content_record& source) {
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

// A bank file's question, as read and checked at start-up: the model becomes
// a slot here, at every fill. Lines are joined by CR LF; the kind is written
// as the JSON form names it; a typed answer's accepted answers stand in its
// choices' texts; a choice, diagram or exhibit the question does not give is
// empty.
void write_slot(question_record& slot, const bank_question& source) {
    slot.question_text = source.question.join(QStringLiteral("\r\n"));
    slot.explanation = source.explanation.join(QStringLiteral("\r\n"));
    slot.clue = source.clue;
    slot.question_type = question_type_of(source.kind);
    slot.answer_note = source.answer_note;
    for (int k = 1; k <= 6; ++k) {
        const auto i = static_cast<std::size_t>(k - 1);
        const bool given = i < source.choices.size();
        slot.choice_text[k] = given ? source.choices[i].text : source.accepted_answers.value(k - 1);
        slot.choice_correct[k] = given && source.choices[i].correct.value_or(false) ? 1 : 0;
    }
    for (int k = 1; k <= 3; ++k) {
        slot.diagram_file[k] = source.diagram_files.value(k - 1);
        slot.exhibit_file[k] = source.exhibit_files.value(k - 1);
    }
}

// One fill for both sources: the test-level values, then every question
// into its slot.
template <typename Records>
void fill(question_bank& bank, const QString& test_name, const QString& author_name, const Records& records,
          std::int16_t total_questions, const QString& content_folder,
          std::shared_ptr<const std::map<QString, QByteArray>> held_pictures) {
    bank.held_pictures = std::move(held_pictures);
    bank.author_name = author_name;
    bank.test_name = test_name;
    bank.content_folder = content_folder;
    for (const auto& source : records) write_slot(bank.slot(source.slot), source);
    bank.total_questions = total_questions;
}

}  // namespace

void populate_bank(question_bank& bank) { populate_bank(bank, compiled_bank_content()); }

void populate_bank(question_bank& bank, const bank_content& content) {
    // The compiled bank's exhibits and diagrams are named from the working directory.
    fill(bank, content.test_name.to_string(), content.author_name.to_string(),
         std::span(content.records, content.record_count), content.total_questions, QString(), nullptr);
}

void populate_bank(question_bank& bank, const bank_file& file) {
    const bank_model& content = file.content;
    fill(bank, content.test_name.value_or(QString()), content.author_name.value_or(QString()), content.questions,
         static_cast<std::int16_t>(content.questions.size()), file.folder, file.pictures);
}

}  // namespace mireltest
