#pragma once
// A bank as a GIFT file, written as Moodle's GIFT importer reads it and as
// gift_reader.h reads it back: UTF-8, LF line ends, the test named by a
// $CATEGORY line, a question a paragraph. Every text is written plain
// ([plain]), the characters GIFT gives a meaning (~ = # { } : and the
// backslash) escaped and a text's line breaks written \n. A right answer
// holding "->" would make the importer take the question for a matching
// one, so that answer alone is written as HTML ([html], its > as &gt;).

#include "bank/model/bank_model.h"

#include <QByteArray>

namespace mireltest {

// `bank` as hold_in() gives it for GIFT.
QByteArray write_gift(const bank_model& bank);

}  // namespace mireltest
