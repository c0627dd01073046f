#pragma once
// A bank as a QTI 2.1 content package, as the platforms that speak QTI 2
// import it and as the program's QTI reader reads it back: a zip archive of
// imsmanifest.xml, one test (test.xml) naming the items in bank order, one
// assessmentItem a question (items/q001.xml, ...) and the pictures the
// questions show (pictures/NAME). A choice question is a choiceInteraction
// (one answer: maxChoices 1; several: unbounded), a typed one a
// textEntryInteraction whose correct response and mapping hold the answers
// it accepts; the explanation is modal feedback that every answer shows.
// Texts are paragraphs, runs of blanks kept as no-break spaces.

#include "bank/model/bank_model.h"

#include <QByteArray>
#include <QString>

#include <map>

namespace mireltest {

// `bank` as hold_in() gives it for QTI, with the pictures its questions
// name as diagrams. The archive is the same for the same bank, byte for byte.
QByteArray write_qti_package(const bank_model& bank, const std::map<QString, QByteArray>& pictures);

}  // namespace mireltest
