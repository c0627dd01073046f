#pragma once
// The reader of GIFT question files, the plain-text form learning platforms
// import and export: questions separated by blank lines, each a text with an
// answer block in braces. See docs/own-bank.md for what a bank holds.

#include "bank/model/bank_model.h"

#include <QByteArrayView>

namespace mireltest {

// The file as a draft: the questions the program can ask, in the file's
// order; the others by kind; every fault of the GIFT form, up to the first
// thousand. What a question holds is judged later, by the bank checker, so
// seven choices stay seven. Reading stops one question past the largest bank.
bank_model read_gift(QByteArrayView bytes);

}  // namespace mireltest
