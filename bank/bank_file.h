#pragma once
// A bank of the user's own, named on the command line and read and checked
// once at start-up: the program's JSON form, or a file of the forms learning
// platforms import and export (Aiken, GIFT, Moodle XML, QTI files and export
// packages), each read into the
// one bank model and judged by the one checker. Every later fill of the bank
// copies from what was read here, never from the file again.

#include "bank/formats/bank_format.h"
#include "bank/model/bank_model.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <map>
#include <memory>
#include <optional>

namespace mireltest {

// Pictures a bank file holds in itself, by the name its questions give them
// as diagrams.
using held_pictures = std::map<QString, QByteArray>;

struct bank_file {
    bank_model content;  // sound: the checker found no fault; test and author named
    QString folder;      // absolute: the exhibit and diagram files it names are read from here
    std::shared_ptr<const held_pictures> pictures = std::make_shared<const held_pictures>();
};

struct bank_reading_options {
    // Questions of kinds the program cannot ask are left out, and counted,
    // instead of refusing the file.
    bool skip_unsupported = false;
};

struct bank_file_reading {
    std::optional<bank_file> bank;  // present when the file can be used
    QStringList faults;             // otherwise what is wrong with it, the first fault first
    QStringList notices;            // what a usable file should still be told of (questions left out)
    bank_format format = bank_format::native_json;
    QString format_name;  // as --check names it: "GIFT", "QTI 1.2 (Canvas)", "QTI 2.1 package"
    int left_out = 0;     // questions of kinds the program cannot ask, left out
};

// Faults read "FILE:LINE: what" where the place is known, "FILE: what" else.
bank_file_reading read_bank_file(const QString& path, bank_reading_options options = {});

}  // namespace mireltest
