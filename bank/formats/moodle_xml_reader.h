#pragma once
// The reader of a Moodle XML question file, the form learning platforms
// export their question banks in: <quiz> holding <question type="...">.
//
// Multiple choice, true/false and short answer questions become the draft's
// questions; the other kinds are listed as ones the program cannot ask.
// The first category's last name becomes the test name. Text written in
// HTML is read as a person reads it (html_text.h); a choice, an accepted
// answer and a choice's feedback are one line each, their lines joined by a
// blank. Pictures the file holds (<file> in base64) are the questions'
// pictures, named as picture_shelf.h says. Each question's title, its
// grading figures and the feedback for right and wrong answers are left
// out: a bank has no place for them.
//
// The reader judges only the file's XML and its Moodle form; what the bank
// rules say of the content (how many choices, how long a text) is left to
// the bank checker, so the draft keeps what the file says. It stops at XML
// that is not well-formed, and after the first question past the most a bank
// may hold.

#include "bank/model/bank_model.h"

#include <QByteArrayView>

namespace mireltest {

bank_model read_moodle_xml(QByteArrayView bytes);

}  // namespace mireltest
