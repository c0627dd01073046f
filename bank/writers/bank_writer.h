#pragma once
// A bank written in a format: the file, the files it carries beside it (the
// JSON form names its diagrams and exhibits as files in its folder), and
// what the format leaves behind. A question the format cannot hold refuses
// the writing unless it may be left out.

#include "bank/writers/held_bank.h"
#include "bank/writers/written_format.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <map>

namespace mireltest {

struct written_bank {
    QByteArray file;                       // empty when refused
    std::map<QString, QByteArray> beside;  // the JSON form's files, by the names it gives them
    QStringList notices;                   // what is not written, a line each
    QStringList refusals;                  // "slot N: why"; when any, nothing is written
};

// `bank` is sound, as the checker passed it.
written_bank write_bank(written_format format, const bank_model& bank, const named_file_reader& read_file,
                        bool skip_unsupported);

}  // namespace mireltest
