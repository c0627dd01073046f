#pragma once
// One question of the bank: its content (fields 1 to 10) and the run state of
// the quiz in progress (fields 11 to 14). Arrays keep element 0, never used,
// so choices count 1 to 6 and exhibits and diagrams 1 to 3 as the user sees
// them. A record is a value: a copy shares nothing with its source (QString
// detaches on write).

#include "bank/model/question_kind.h"
#include "base/bounded_array.h"

#include <QString>

#include <cstdint>

namespace mireltest {

// The answer state of a slot, as field 11 holds it.
enum class answer_state : std::int16_t {
    none = 0,    // not in the run
    right = 1,   // judged right
    wrong = 2,   // judged wrong
    in_run = 3,  // in the run, not judged yet
};

struct question_record {
    QString question_text;                             // 1  lines joined by CR LF
    bounded_array<QString, 0, 6> choice_text;          // 2  empty after trimming = no such choice
    bounded_array<std::int16_t, 0, 6> choice_correct;  // 3  1 = correct, 0 = not
    QString explanation;                               // 4
    QString question_type;                             // 5  "FILL..." = typed answer
    bounded_array<QString, 0, 3> diagram_file;         // 6
    bounded_array<QString, 0, 3> exhibit_file;         // 7
    std::int16_t question_id = 0;                      // 8  the slot's own number
    QString clue;                                      // 9
    QString answer_note;                               // 10
    answer_state answer_status = answer_state::none;   // 11
    bounded_array<std::int16_t, 0, 6> choice_marked;   // 12 check box states when last judged
    QString typed_answer;                              // 13
    std::int16_t choices_arranged = 0;                 // 14 1 = choices already in display order

    bool operator==(const question_record&) const = default;
};

// Trimming removes leading and trailing blanks (space characters) only.
QStringView trim_blanks(QStringView text);
inline bool is_blank(QStringView text) { return trim_blanks(text).isEmpty(); }

}  // namespace mireltest
