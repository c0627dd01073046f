#include "shell/start_up.h"

#include "bank/bank_file.h"
#include "bank/bank_summary.h"
#include "bank/json/json_writer.h"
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

// --convert: a sound bank in the program's JSON form on standard output.
void print_native_json(const QString& path, const bank_file_reading& reading) {
    // The JSON form names its diagrams as files beside it; the pictures a
    // file holds are not written anywhere, so their names are said.
    if (!reading.bank->pictures->empty()) {
        QStringList names;
        for (const auto& [name, bytes] : *reading.bank->pictures) names << name;
        std::fprintf(stderr,
                     "%s: holds %zu pictures, named as diagram files in the JSON form; save them beside it under "
                     "these names: %s\n",
                     qPrintable(path), reading.bank->pictures->size(), qPrintable(names.join(QStringLiteral(", "))));
    }
    const QByteArray json = write_json_bank(reading.bank->content);
    std::fwrite(json.constData(), 1, static_cast<std::size_t>(json.size()), stdout);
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
    if (asked.what == command_line::request::check)
        print_summary(asked.bank_file, reading);
    else
        print_native_json(asked.bank_file, reading);
    return exit_status::ok;
}

start_decision decide_start(const QStringList& arguments, const refusal& refuse) {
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
    bank_file_reading reading = read_bank_file(asked.bank_file, {asked.skip_unsupported});
    print_faults(reading.notices);
    if (!reading.bank) {
        refuse(QStringLiteral("This question bank cannot be used.\n") + reading.faults.constFirst(), reading.faults);
        return {exit_status::bank_refused, {}};
    }
    return {std::nullopt, std::move(reading.bank)};
}

}  // namespace

int run_program(const QStringList& arguments, const std::function<program_services()>& make_services) {
    start_decision decided = decide_start(arguments, refuse_start);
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

int run_without_display(const QStringList& arguments, const QString& why) {
    const start_decision decided =
        decide_start(arguments, [](const QString&, const QStringList& details) { print_faults(details); });
    if (decided.exit_status) return *decided.exit_status;
    print_faults({QStringLiteral("no display to show the quiz on: ") + why});
    return exit_status::no_display;
}

}  // namespace mireltest
