#include "shell/start_up.h"

#include "bank/bank_file.h"
#include "base/clock.h"
#include "base/random_source.h"
#include "base/settings_store.h"
#include "kit/message_box.h"
#include "shell/command_line.h"

#include <QApplication>
#include <QEvent>

#include <cstdio>

namespace mireltest {

namespace {

void print_faults(const QStringList& details) {
    for (const QString& line : details)
        std::fprintf(stderr, "%s: %s\n", qPrintable(QCoreApplication::applicationName()), qPrintable(line));
}

// Someone who started the program from a terminal reads the faults there;
// anyone else reads the box.
void refuse_start(const QString& message, const QStringList& details) {
    print_faults(details);
    show_message(nullptr, message);
}

const QString help_hint = QStringLiteral("\nmireltest --help lists the options.");

}  // namespace

int run_program(const QStringList& arguments, const std::function<program_services()>& make_services) {
    const command_line asked = read_command_line(arguments);
    switch (asked.what) {
        case command_line::request::print:
            std::fputs(qPrintable(asked.text), stdout);
            return exit_status::ok;
        case command_line::request::refuse:
            refuse_start(asked.text + help_hint, {asked.text});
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

int run_without_display(const QStringList& arguments) {
    const command_line asked = read_command_line(arguments);
    switch (asked.what) {
        case command_line::request::print:
            std::fputs(qPrintable(asked.text), stdout);
            return exit_status::ok;
        case command_line::request::refuse:
            print_faults({asked.text});
            std::fputs(qPrintable(help_hint.mid(1) + u'\n'), stderr);
            return exit_status::command_line_refused;
        case command_line::request::run:
            break;
    }
    if (!asked.bank_file.isEmpty()) {
        const bank_file_reading reading = read_bank_file(asked.bank_file);
        if (!reading.bank) {
            print_faults(reading.faults);
            return exit_status::bank_refused;
        }
    }
    print_faults({QStringLiteral("no display to show the quiz on: neither DISPLAY nor WAYLAND_DISPLAY is set")});
    return exit_status::no_display;
}

}  // namespace mireltest
