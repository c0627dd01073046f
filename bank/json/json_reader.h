#pragma once
// The reader of the program's own JSON form of a bank, the form of the
// compiled bank's content and of a bank file written by hand or by
// `mireltest --convert`. QtCore only: the build-time generator reads the
// compiled bank's content with it.
//
//   {"test_name": text, "author_name": text, "complete": true|false,
//    "questions": [{"slot": number, "question": [lines], "choices": [{"text": text,
//      "correct": bool}, ...], "explanation": [lines], "question_type": text,
//      "clue": text, "answer_note": text, "diagram_files": [3 texts],
//      "exhibit_files": [3 texts]}, ...]}
//
// The reader judges the form (a list where a list belongs, a text where a
// text does); what the content must be is the checker's to say.

#include "bank/model/bank_model.h"

#include <QByteArrayView>

namespace mireltest {

bank_model read_json_bank(QByteArrayView json);

}  // namespace mireltest
