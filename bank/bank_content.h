#pragma once
// The question bank's content as compiled into the program by the bank
// generator from bank/content/*.json: the bank model written as static
// UTF-16 texts, which become the model's strings without being copied or
// parsed at start-up.

#include "bank/model/question_kind.h"

#include <QString>
#include <QStringList>

#include <cstddef>
#include <cstdint>

namespace mireltest {

struct content_text {
    const char16_t* data;
    qsizetype size;

    QString to_string() const { return QString::fromRawData(reinterpret_cast<const QChar*>(data), size); }
};

// A list of texts (lines, names); none when `count` is 0.
struct content_texts {
    const content_text* texts;
    std::size_t count;
};

struct content_choice {
    content_text text;
    bool correct;
};

// One bank_question, field for field.
struct content_record {
    std::int16_t slot;
    question_kind kind;
    content_texts question;
    const content_choice* choices;
    std::size_t choice_count;
    content_texts accepted_answers;
    content_texts explanation;
    content_text clue;
    content_text answer_note;
    content_texts diagram_files;
    content_texts exhibit_files;
};

struct bank_content {
    content_text test_name;
    content_text author_name;
    const content_record* records;  // in slot order, 1 to record_count
    std::size_t record_count;
};

// Defined in the generated source.
const bank_content& compiled_bank_content();

}  // namespace mireltest
