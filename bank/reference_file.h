#pragma once
// Where the exhibit or diagram file a question names is read from. The
// compiled bank's names are taken from the working directory, as they always
// were; a bank file's names from the file's own folder, so a bank with its
// exhibits and diagrams travels as one folder.

#include <QString>

namespace mireltest {

class question_bank;

QString reference_file_path(const question_bank& bank, const QString& name);

}  // namespace mireltest
