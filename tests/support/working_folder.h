#pragma once
// A temporary folder that is the working directory while it lives: the
// program looks up a question's exhibit and diagram files there, as it does
// in the folder it runs in.

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

namespace mireltest::testing {

class working_folder {
public:
    working_folder();
    ~working_folder();
    working_folder(const working_folder&) = delete;
    working_folder& operator=(const working_folder&) = delete;

    // True when the folder was made and is the working directory.
    bool ready() const { return ready_; }
    QString path() const { return folder_.path(); }

private:
    QTemporaryDir folder_;
    QString previous_;
    bool ready_ = false;
};

// Writes a file whole, failing the test when it cannot.
void write_file(const QString& name, const QByteArray& bytes);

}  // namespace mireltest::testing
