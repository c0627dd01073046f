#pragma once
// A bank of the user's own: a JSON file of the compiled bank's form, named on
// the command line, read and checked once at start-up. Every later fill of
// the bank copies from what was read here, never from the file again.

#include "bank/checker/bank_checker.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace mireltest {

struct bank_file {
    bank_data content;  // slots 1 to N, checked
    QString folder;     // absolute: the exhibit and diagram files it names are read from here
};

struct bank_file_reading {
    std::optional<bank_file> bank;  // present when the file can be used
    QStringList faults;             // otherwise what is wrong with it, the first fault first
};

bank_file_reading read_bank_file(const QString& path);

}  // namespace mireltest
