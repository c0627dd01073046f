#pragma once
// The question bank's content as compiled into the program by the bank
// generator from bank/content/*.json: static UTF-16 texts that the fill turns
// into QStrings without copying or parsing.

#include <QString>

#include <cstddef>
#include <cstdint>

namespace mireltest {

struct content_text {
    const char16_t* data;
    qsizetype size;

    QString to_string() const { return QString::fromRawData(reinterpret_cast<const QChar*>(data), size); }
};

struct content_record {
    std::int16_t slot;
    content_text question_text;
    content_text explanation;
    content_text clue;
    content_text question_type;
    content_text answer_note;
    content_text choice_text[6];
    std::int16_t choice_correct[6];
    content_text diagram_file[3];
    content_text exhibit_file[3];
};

struct bank_content {
    content_text test_name;
    content_text author_name;
    std::int16_t total_questions;
    const content_record* records;
    std::size_t record_count;
};

// Defined in the generated source.
const bank_content& compiled_bank_content();

}  // namespace mireltest
