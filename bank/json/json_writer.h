#pragma once
// The program's own JSON form of a bank model: what `mireltest --convert`
// prints, so an author can move a bank of another format to the native form
// and edit it by hand. The keys stand in the order json_reader.h lists them,
// every question in its slot order, one line to each text line.

#include "bank/model/bank_model.h"

#include <QByteArray>
#include <QString>

namespace mireltest {

QByteArray write_json_bank(const bank_model& bank);

}  // namespace mireltest
