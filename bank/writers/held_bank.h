#pragma once
// What a format holds of a bank: the bank exactly as it reads back from a
// file of that format, the files it carries, and what is left behind, said
// once. A writer writes this and nothing else, so writing a bank and
// reading it back gives the held bank again, question for question.
//
// The formats the learning platforms import (GIFT, Moodle XML, Aiken) hold
// a bank as their readers make it: the mapping of imported_question.h
// applied once more (texts as lines a person reads, a true/false question
// known by its choices, a question of several right choices saying how many
// to choose), no author, no clue, no exhibits. Aiken also holds no
// explanation, no test name, one line a question and one right choice; GIFT
// and Aiken hold no pictures.

#include "bank/model/bank_model.h"
#include "bank/writers/written_format.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>
#include <map>
#include <optional>

namespace mireltest {

// The bytes of a file the bank names (a diagram or an exhibit), held in the
// bank file or read from beside it; nothing when there is none to read.
using named_file_reader = std::function<std::optional<QByteArray>(const QString& name)>;

struct held_bank {
    bank_model bank;                      // slots 1 to N in slot order
    std::map<QString, QByteArray> files;  // what its questions name, by the name they give it
    QStringList notices;                  // what is not written, a line each
    QStringList refusals;                 // "slot N: why": questions the format cannot hold
};

// `bank` is sound, as the checker passed it.
held_bank hold_in(written_format format, const bank_model& bank, const named_file_reader& read_file,
                  bool skip_unsupported);

}  // namespace mireltest
