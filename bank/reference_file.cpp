#include "bank/reference_file.h"

#include "bank/question_bank.h"

#include <QDir>

namespace mireltest {

QString reference_file_path(const question_bank& bank, const QString& name) {
    if (bank.content_folder.isEmpty() || name.isEmpty()) return name;
    return QDir(bank.content_folder).filePath(name);  // an absolute name stays as it is
}

}  // namespace mireltest
