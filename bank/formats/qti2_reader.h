#pragma once
// QTI 2.1 and 2.2: an item (<assessmentItem>) of one interaction the program
// asks (choiceInteraction, textEntryInteraction) with its correct response
// or mapping, and a test (<assessmentTest>) that names its items in order.
// An item of another interaction, of several, or with no correct response
// at all is a kind the program cannot ask, named by its interaction.

#include "bank/formats/qti_bank.h"
#include "bank/formats/qti_xml.h"

#include <QString>

#include <vector>

namespace mireltest {

// Reads the item whose root element `xml` stands at into `bank`.
void read_qti2_item(qti_xml& xml, qti_bank& bank);

// An item a test names, as written, relative to the test's own file.
struct item_reference {
    QString href;
    source_place place;
};

// The items of the test whose root element `xml` stands at, in order; its
// title names the bank when nothing has yet.
std::vector<item_reference> read_qti2_test(qti_xml& xml, qti_bank& bank);

// "2.1" or "2.2", from the namespace of the root element `xml` stands at.
QString qti2_version(const qti_xml& xml);

}  // namespace mireltest
