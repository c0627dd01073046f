#pragma once
// What kind of question a bank question is, decided once by the reader of
// its file: every reader, checker and writer after it asks the kind, never a
// text.

#include <QString>

#include <cstdint>

namespace mireltest {

enum class question_kind : std::uint8_t {
    single_answer,  // choices, one of them right as the file says it
    multi_answer,   // choices, several right
    true_false,     // the two choices "True" and "False", one of them right
    typed_answer,   // no choices: the answers it accepts, typed in
};

// Whether a question of this kind is asked by its choices' check boxes.
constexpr bool asks_choices(question_kind kind) { return kind != question_kind::typed_answer; }

// The typed-answer test of a type text, as the program's JSON form and a
// slot keep it: the first four characters, upper-cased, are "FILL".
bool is_typed_answer(const QString& question_type);

}  // namespace mireltest
