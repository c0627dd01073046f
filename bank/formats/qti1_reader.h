#pragma once
// A QTI 1.2 file (<questestinterop>), as Canvas, Blackboard, D2L and
// Respondus export it: an assessment of sections of items, an object bank,
// or items alone. The kinds the program asks (one or several choices,
// true/false, a typed answer) are read from the platform's own metadata
// where it names the kind, from the item's structure where it does not.

#include "bank/formats/qti_bank.h"
#include "bank/formats/qti_xml.h"

namespace mireltest {

// Reads the file whose root element `xml` stands at into `bank`.
void read_qti1(qti_xml& xml, qti_bank& bank);

}  // namespace mireltest
