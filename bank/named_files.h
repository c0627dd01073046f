#pragma once
// The exhibit and diagram files a sound bank file names that are not beside
// it. A run shows nothing for such a name, as for any missing file, so only a
// bank author's --check tells of them, before anyone takes the quiz.

#include "bank/bank_file.h"

#include <QString>
#include <QStringList>

namespace mireltest {

// One notice a missing file, in the order of the questions:
// "FILE:LINE: slot S: the exhibit "name" is not in the bank's folder".
// A picture the file holds in itself is never missing.
QStringList missing_named_files(const QString& path, const bank_file& bank);

}  // namespace mireltest
