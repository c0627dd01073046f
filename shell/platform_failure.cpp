#include "shell/platform_failure.h"

#include <QString>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>

namespace mireltest {

namespace {

QtMessageHandler earlier_handler = nullptr;
platform_failure_exit failure_exit;

// Qt's reason, its first sentence: what follows it tells an end user to
// reinstall and lists the platform plugins, which reads as advice for
// another program.
std::string reason_of(const QString& message) {
    QString reason = message.section(u'\n', 0, 0).trimmed();
    const qsizetype sentence_end = reason.indexOf(QLatin1String(". "));
    if (sentence_end > 0) reason.truncate(sentence_end);
    if (reason.endsWith(u'.')) reason.chop(1);
    return reason.toLocal8Bit().toStdString();
}

// Only plain output is written, then the process leaves at once: no
// destructor or exit handler runs on an application that may be half made.
[[noreturn]] void leave(const std::string& reason) {
    std::fputs(failure_exit.said.c_str(), stderr);
    if (failure_exit.says_no_display)
        std::fprintf(stderr, "mireltest: no display to show the quiz on: %s\n", reason.c_str());
    std::fflush(stdout);
    std::fflush(stderr);
    std::_Exit(failure_exit.status);
}

// Called by Qt before it would abort, from inside the application object's
// constructor; no event loop runs.
void on_message(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type != QtFatalMsg) {
        earlier_handler(type, context, message);
        return;
    }
    leave(reason_of(message));
}

}  // namespace

void exit_if_platform_fails(platform_failure_exit how) {
    failure_exit = std::move(how);
    earlier_handler = qInstallMessageHandler(on_message);
}

void platform_failed(const QString& reason) { leave(reason.toLocal8Bit().toStdString()); }

void platform_started() {
    qInstallMessageHandler(earlier_handler);
    failure_exit = {};
}

}  // namespace mireltest
