#pragma once
// A bank as a Moodle XML file, as Moodle's importer reads it and as
// moodle_xml_reader.h reads it back: the test named by a category, each
// question as a multichoice, truefalse or shortanswer question, texts as
// HTML (a line a paragraph, runs of blanks kept as no-break spaces), a
// question's pictures embedded in its text as base64 files that the text
// shows. A typed answer is written as the text Moodle compares with what is
// typed, never as HTML.

#include "bank/model/bank_model.h"

#include <QByteArray>
#include <QString>

#include <map>

namespace mireltest {

// `bank` as hold_in() gives it for Moodle XML, with the pictures its
// questions name as diagrams.
QByteArray write_moodle_xml(const bank_model& bank, const std::map<QString, QByteArray>& pictures);

}  // namespace mireltest
