#include "shell/start_up.h"

#include "bank/bank_file.h"
#include "bank/bank_summary.h"
#include "bank/named_files.h"
#include "base/clock.h"
#include "base/random_source.h"
#include "base/settings_store.h"
#include "kit/message_box.h"
#include "shell/bank_conversion.h"
#include "shell/command_line.h"

#include <QApplication>
#include <QEvent>

#include <cstdio>

namespace mireltest {

namespace {

QString fault_lines(const QStringList& details) {
    QString lines;
    for (const QString& line : details)
        lines += QCoreApplication::applicationName() + QLatin1String(": ") + line + u'\n';
    return lines;
}

void print_faults(const QStringList& details) { std::fputs(qPrintable(fault_lines(details)), stderr); }

// Someone who started the program from a terminal reads the faults there;
// anyone else reads the box.
void refuse_start(const QString& message, const QStringList& details) {
    print_faults(details);
    show_message(nullptr, message);
}

const QString help_hint = QStringLiteral("mireltest --help lists the options.");

using refusal = std::function<void(const QString& message, const QStringList& details)>;

// What comes before any screen, with a display or without: the command line
// answered, a bank file read and checked. Either an exit status, or the
// bank to run on (none for the compiled bank).
struct start_decision {
    std::optional<int> exit_status;
    std::optional<bank_file> own_bank;
};

void print_lines(std::FILE* stream, const QStringList& lines) {
    for (const QString& line : lines) std::fprintf(stream, "%s\n", qPrintable(line));
}

// --check: what a sound bank holds, on standard output.
void print_summary(const QString& path, const bank_file_reading& reading) {
    std::fprintf(stdout, "%s: %s, %s\n", qPrintable(path), qPrintable(reading.format_name),
                 qPrintable(bank_summary(reading.bank->content)));
}

// --check and --convert: the file read as --bank reads it; what a reader
// should be told and the faults go to standard error, one a line, as a
// compiler gives them.
int answer_bank_tool(const command_line& asked) {
    const bank_file_reading reading = read_bank_file(asked.bank_file, {asked.skip_unsupported});
    print_lines(stderr, reading.notices);
    if (!reading.bank) {
        print_lines(stderr, reading.faults);
        return exit_status::bank_refused;
    }
    if (asked.what == command_line::request::convert) return convert_bank(asked, *reading.bank);
    print_lines(stderr, missing_named_files(asked.bank_file, *reading.bank));
    print_summary(asked.bank_file, reading);
    return exit_status::ok;
}

// The bank file as read before the platform started, when that was this
// file read the same way; else read now.
bank_file_reading take_or_read(const command_line& asked, std::optional<bank_read_early>& read_early) {
    if (read_early && read_early->path == asked.bank_file && read_early->skip_unsupported == asked.skip_unsupported)
        return std::move(read_early->reading);
    return read_bank_file(asked.bank_file, {asked.skip_unsupported});
}

start_decision decide_start(const QStringList& arguments, const refusal& refuse,
                            std::optional<bank_read_early> read_early = {}) {
    const command_line asked = read_command_line(arguments);
    switch (asked.what) {
        case command_line::request::print:
            std::fputs(qPrintable(asked.text), stdout);
            return {exit_status::ok, {}};
        case command_line::request::refuse:
            refuse(asked.text + u'\n' + help_hint, {asked.text, help_hint});
            return {exit_status::command_line_refused, {}};
        case command_line::request::check:
        case command_line::request::convert:
            return {answer_bank_tool(asked), {}};
        case command_line::request::run:
            break;
    }
    if (asked.bank_file.isEmpty()) return {};
    bank_file_reading reading = take_or_read(asked, read_early);
    print_faults(reading.notices);
    if (!reading.bank) {
        refuse(QStringLiteral("This question bank cannot be used.\n") + reading.faults.constFirst(), reading.faults);
        return {exit_status::bank_refused, {}};
    }
    return {std::nullopt, std::move(reading.bank)};
}

}  // namespace

int run_program(const QStringList& arguments, const std::function<program_services()>& make_services,
                std::optional<bank_read_early> read_early) {
    start_decision decided = decide_start(arguments, refuse_start, std::move(read_early));
    if (decided.exit_status) return *decided.exit_status;

    int status = exit_status::ok;
    {
        program p(make_services(), std::move(decided.own_bank));
        p.start();
        if (!p.has_ended()) status = QApplication::exec();
        // Windows of unloaded screens go with the posted deletions.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return status;
}

int run_without_display(const QStringList& arguments) {
    const start_decision decided =
        decide_start(arguments, [](const QString&, const QStringList& details) { print_faults(details); });
    if (decided.exit_status) return *decided.exit_status;
    // Not reached: a command line that needs no window asks for a tool, help
    // or the version, or is refused.
    print_faults({QStringLiteral("no display to show the quiz on: none was looked for")});
    return exit_status::no_display;
}

settled_before_platform settle_before_platform(const QStringList& arguments) {
    settled_before_platform settled;
    platform_failure_exit& failed = settled.if_platform_fails;
    failed.status = exit_status::no_display;
    const command_line asked = read_command_line(without_display_options(arguments));
    if (asked.what == command_line::request::refuse) {
        failed = {exit_status::command_line_refused, fault_lines({asked.text, help_hint}).toStdString(), false};
        return settled;
    }
    if (asked.what != command_line::request::run || asked.bank_file.isEmpty()) return settled;
    bank_read_early& early = settled.bank.emplace();
    early.path = asked.bank_file;
    early.skip_unsupported = asked.skip_unsupported;
    early.reading = read_bank_file(asked.bank_file, {asked.skip_unsupported});
    const bank_file_reading& reading = early.reading;
    failed.said = fault_lines(reading.notices + (reading.bank ? QStringList() : reading.faults)).toStdString();
    if (!reading.bank) {
        failed.status = exit_status::bank_refused;
        failed.says_no_display = false;
    }
    return settled;
}

}  // namespace mireltest
