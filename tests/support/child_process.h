#pragma once
// Runs a program in a child process, for what could crash or hang the test
// runner: a crash or a hang ends the child, and the test reports it.

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

namespace mireltest::testing {

struct child_run {
    bool ended = false;    // by itself, within the time allowed (else it was killed)
    bool crashed = false;  // ended by a signal
    int exit_code = -1;
    QString output;  // standard output
    QString errors;  // standard error
    qint64 milliseconds = 0;

    // What the child did, for a failing test's message.
    QString account() const;
};

// Starts `program` with `arguments`, its standard input an open pipe that
// nothing is written to, and waits for it for at most `timeout_ms`. The
// child has this process's environment unless another is given.
child_run run_child(const QString& program, const QStringList& arguments, int timeout_ms,
                    const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment());

}  // namespace mireltest::testing
