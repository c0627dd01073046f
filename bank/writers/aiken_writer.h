#pragma once
// A bank as an Aiken file, as Moodle's Aiken importer reads it and as
// aiken_reader.h reads it back: UTF-8, LF line ends, a question on one
// line, its choices lettered "A." on, its ANSWER line, then a blank line.

#include "bank/model/bank_model.h"

#include <QByteArray>

namespace mireltest {

// `bank` as hold_in() gives it for Aiken: one-answer and true/false
// questions, each of one line.
QByteArray write_aiken(const bank_model& bank);

}  // namespace mireltest
