#include "bank/populate_bank.h"

#include "bank/bank_content.h"
#include "bank/bank_file.h"
#include "bank/question_bank.h"

#include <span>

namespace mireltest {

namespace {

QString text(const content_text& t) { return t.to_string(); }
const QString& text(const QString& t) { return t; }

// One fill for both sources, the compiled records (static texts, never
// copied) and a bank file's records (texts read at start-up, shared, not
// copied either): the fields in the order the content lists them.
template <typename Records>
void fill(question_bank& bank, const QString& test_name, const QString& author_name, const Records& records,
          std::int16_t total_questions, const QString& content_folder,
          std::shared_ptr<const std::map<QString, QByteArray>> held_pictures) {
    bank.held_pictures = std::move(held_pictures);
    bank.author_name = author_name;
    bank.test_name = test_name;
    bank.content_folder = content_folder;
    for (const auto& source : records) {
        question_record& slot = bank.slot(source.slot);
        slot.question_text = text(source.question_text);
        slot.explanation = text(source.explanation);
        slot.clue = text(source.clue);
        slot.question_type = text(source.question_type);
        slot.answer_note = text(source.answer_note);
        for (int k = 1; k <= 6; ++k) {
            slot.choice_correct[k] = source.choice_correct[static_cast<std::size_t>(k - 1)];
            slot.choice_text[k] = text(source.choice_text[static_cast<std::size_t>(k - 1)]);
        }
        for (int k = 1; k <= 3; ++k) {
            slot.diagram_file[k] = text(source.diagram_file[static_cast<std::size_t>(k - 1)]);
            slot.exhibit_file[k] = text(source.exhibit_file[static_cast<std::size_t>(k - 1)]);
        }
    }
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
    const bank_data& content = file.content;
    fill(bank, content.test_name, content.author_name, content.records,
         static_cast<std::int16_t>(content.records.size()), file.folder, file.pictures);
}

}  // namespace mireltest
