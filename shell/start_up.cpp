#include "shell/start_up.h"

#include "bank/bank_file.h"
#include "setup/settings_store.h"
#include "shell/clock.h"
#include "shell/command_line.h"
#include "shell/message_box.h"
#include "shell/random_source.h"

#include <QApplication>
#include <QEvent>

#include <cstdio>

namespace mireltest {

namespace {

// Someone who started the program from a terminal reads the faults there;
// anyone else reads the box.
void refuse_start(const QString& message, const QStringList& details) {
    for (const QString& line : details)
        std::fprintf(stderr, "%s: %s\n", qPrintable(QCoreApplication::applicationName()), qPrintable(line));
    show_message(nullptr, message);
}

}  // namespace

int run_program(const QStringList& arguments, const std::function<program_services()>& make_services) {
    const command_line asked = read_command_line(arguments);
    switch (asked.what) {
        case command_line::request::print:
            std::fputs(qPrintable(asked.text), stdout);
            return exit_status::ok;
        case command_line::request::refuse:
            refuse_start(asked.text + QStringLiteral("\nmireltest --help lists the options."), {asked.text});
            return exit_status::command_line_refused;
        case command_line::request::run:
            break;
    }

    std::optional<bank_file> own_bank;
    if (!asked.bank_file.isEmpty()) {
        bank_file_reading reading = read_bank_file(asked.bank_file);
        if (!reading.bank) {
            refuse_start(QStringLiteral("This question bank cannot be used.\n") + reading.faults.constFirst(),
                         reading.faults);
            return exit_status::bank_refused;
        }
        own_bank = std::move(reading.bank);
    }

    int status = exit_status::ok;
    {
        program p(make_services(), std::move(own_bank));
        p.start();
        if (!p.has_ended()) status = QApplication::exec();
        // Windows of unloaded screens go with the posted deletions.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return status;
}

}  // namespace mireltest
