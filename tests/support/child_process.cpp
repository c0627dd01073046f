/*
 * Runs a program in a child process under a time limit and records how it went. run_child starts
 * it, waits up to timeout_ms, and kills and reaps it if it has not finished. It then records the
 * elapsed time, the crash flag, the exit code and both output streams. account() turns that record
 * into a message and keeps only the last 4000 characters of standard error.
 */
#include "support/child_process.h"

#include <QElapsedTimer>
#include <QProcess>

namespace mireltest::testing {

QString child_run::account() const {
    QString what = !ended    ? QStringLiteral("killed after %1 ms").arg(milliseconds)
                   : crashed ? QStringLiteral("crashed")
                             : QStringLiteral("ended with status %1").arg(exit_code);
    return what + QStringLiteral("\n--- output:\n") + output + QStringLiteral("--- errors:\n") + errors.right(4000);
}

child_run run_child(const QString& program, const QStringList& arguments, int timeout_ms,
                    const QProcessEnvironment& environment) {
    QProcess child;
    child.setProcessEnvironment(environment);
    QElapsedTimer clock;
    clock.start();
    child.start(program, arguments);
    child_run run;
    run.ended = child.waitForFinished(timeout_ms);
    if (!run.ended) {
        child.kill();
        child.waitForFinished();
    }
    run.milliseconds = clock.elapsed();
    // A killed child is not counted as crashed, so account() reports it as killed after its
    // milliseconds rather than as a crash.
    run.crashed = run.ended && child.exitStatus() == QProcess::CrashExit;
    run.exit_code = child.exitCode();
    run.output = QString::fromUtf8(child.readAllStandardOutput());
    run.errors = QString::fromUtf8(child.readAllStandardError());
    return run;
}

}  // namespace mireltest::testing
