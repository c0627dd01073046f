#pragma once
// Where the exhibit or diagram file a question names is read from. The
// compiled bank's names are taken from the working directory, as they always
// were; a bank file's names from the file's own folder, so a bank with its
// exhibits and diagrams travels as one folder. A bank file's names were
// checked to stay in that folder when it was read; the file a name leads to
// is checked again here, when it is opened, since links in the folder may
// have changed since.

#include <QByteArray>
#include <QString>

namespace mireltest {

class question_bank;

struct reference_file {
    QString path;                      // where the file is read from; empty when outside or held
    bool outside = false;              // a bank file's name that leads out of its folder: never read
    const QByteArray* held = nullptr;  // a picture the bank file holds in itself, read from memory
};

reference_file reference_file_for(const question_bank& bank, const QString& name);
// The same for a diagram, which may also be a picture the bank file holds.
reference_file reference_picture_for(const question_bank& bank, const QString& name);

// The folder the files a diagram names must lie in: a bank file's folder, or
// the working folder for the compiled bank.
QString reference_root(const question_bank& bank);

}  // namespace mireltest
