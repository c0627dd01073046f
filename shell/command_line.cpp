#include "shell/command_line.h"

#include "bank/model/bank_limits.h"
#include "bank/model/text_rules.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <algorithm>
#include <cstring>

namespace mireltest {

namespace {

// Each unknown option as it was typed: QCommandLineParser names it without
// its dashes ("frobnicate" for --frobnicate, "x" for the x of -xy).
QString unknown_options_text(const QStringList& names, const QStringList& arguments) {
    QStringList typed;
    for (const QString& name : names) {
        const QString long_form = QStringLiteral("--") + name;
        const bool written_long = std::any_of(arguments.cbegin() + 1, arguments.cend(), [&](const QString& argument) {
            return argument == long_form || argument.startsWith(long_form + u'=');
        });
        typed << u'\'' + (written_long ? long_form : u'-' + name) + u'\'';
    }
    return (typed.size() == 1 ? QStringLiteral("Unknown option ") : QStringLiteral("Unknown options ")) +
           typed.join(QStringLiteral(", ")) + u'.';
}

}  // namespace

command_line read_command_line(const QStringList& arguments) {
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Practice tests for a networking certification exam: %1 quizzes from the built-in\n"
                       "question bank, or from a bank file of your own.")
            .arg(number_word(quiz_count)));
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")}, QStringLiteral("Show this help."));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     QStringLiteral("Show the program's version."));
    const QCommandLineOption bank(
        QStringLiteral("bank"),
        QStringLiteral("Take the quizzes on the questions of FILE, a bank of %1: the built-in "
                       "bank's JSON form, an Aiken, GIFT, Moodle XML or QTI file, or a QTI export package. Its exhibit "
                       "and diagram files are "
                       "read from FILE's folder.")
            .arg(own_bank_sizes()),
        QStringLiteral("FILE"));
    const QCommandLineOption check(
        QStringLiteral("check"),
        QStringLiteral("Check the bank file FILE without showing a window: print every fault as FILE:LINE: what or, "
                       "where its column is known, FILE:LINE:COLUMN: what, and exit with status 1; for a sound file "
                       "say what it holds and exit with 0."),
        QStringLiteral("FILE"));
    const QCommandLineOption convert(
        QStringLiteral("convert"),
        QStringLiteral("Write the bank file FILE in another format: the program's own JSON form unless --to "
                       "names another, on standard output unless --output names a file."),
        QStringLiteral("FILE"));
    const QCommandLineOption to(
        QStringLiteral("to"),
        QStringLiteral("With --convert: the format to write, one of %1 (a QTI 2.1 package, which needs "
                       "--output). What the format cannot hold is said on standard error; a question it cannot "
                       "hold refuses the file (--skip-unsupported leaves it out).")
            .arg(written_format_names()),
        QStringLiteral("FORMAT"));
    const QCommandLineOption output(
        QStringLiteral("output"),
        QStringLiteral("With --convert: write the bank into the file PATH, and the JSON form's diagram and exhibit "
                       "files beside it. PATH is replaced whole or not at all."),
        QStringLiteral("PATH"));
    const QCommandLineOption skip_unsupported(
        QStringLiteral("skip-unsupported"),
        QStringLiteral("With --bank, --check or --convert: leave out the questions of kinds this program cannot "
                       "ask (numeric, matching, essay, ...) instead of refusing the file, and say how many."));
    parser.addOptions({help, version, bank, check, convert, to, output, skip_unsupported});

    const auto refuse = [](const QString& why) { return command_line{command_line::request::refuse, {}, why}; };
    // Taken out first: written after --check or --bank, the parser would
    // take it for the file's name and the file for a stray argument.
    QStringList rest = arguments;
    const bool skip = rest.removeAll(QStringLiteral("--skip-unsupported")) > 0;
    if (!parser.parse(rest)) {
        const QStringList unknown = parser.unknownOptionNames();
        return refuse(unknown.isEmpty() ? parser.errorText() : unknown_options_text(unknown, rest));
    }
    if (parser.isSet(help)) return {command_line::request::print, {}, parser.helpText()};
    if (parser.isSet(version)) {
        return {command_line::request::print,
                {},
                QCoreApplication::applicationName() + u' ' + QCoreApplication::applicationVersion() + u'\n'};
    }
    if (!parser.positionalArguments().isEmpty()) {
        return refuse(QStringLiteral("Unexpected argument '%1'; a bank file is given with --bank FILE.")
                          .arg(parser.positionalArguments().constFirst()));
    }
    // One bank file, for one of the three things that can be done with it.
    const QCommandLineOption* given = nullptr;
    for (const QCommandLineOption* option : {&bank, &check, &convert}) {
        if (!parser.isSet(*option)) continue;
        const QString name = QStringLiteral("--") + option->names().constFirst();
        if (given) {
            return refuse(
                QStringLiteral("--%1 and %2 cannot be given together.").arg(given->names().constFirst(), name));
        }
        if (parser.values(*option).size() > 1) return refuse(name + QStringLiteral(" may be given only once."));
        if (parser.value(*option).isEmpty()) return refuse(name + QStringLiteral(" needs the name of a bank file."));
        given = option;
    }
    if (skip && !given)
        return refuse(QStringLiteral("--skip-unsupported goes with --bank, --check or --convert and a bank file."));
    const command_line::request what = given == &check     ? command_line::request::check
                                       : given == &convert ? command_line::request::convert
                                                           : command_line::request::run;
    command_line asked{what, given ? parser.value(*given) : QString(), {}, skip};
    for (const QCommandLineOption* option : {&to, &output}) {
        if (!parser.isSet(*option)) continue;
        const QString name = QStringLiteral("--") + option->names().constFirst();
        if (given != &convert) return refuse(name + QStringLiteral(" goes with --convert and a bank file."));
        if (parser.values(*option).size() > 1) return refuse(name + QStringLiteral(" may be given only once."));
    }
    if (parser.isSet(to)) {
        const std::optional<written_format> format = written_format_named(parser.value(to));
        if (!format) {
            return refuse(QStringLiteral("--to %1 is no format this program writes; it writes %2.")
                              .arg(quoted_value(parser.value(to)), written_format_names()));
        }
        asked.to = *format;
    }
    if (parser.isSet(output)) {
        asked.output = parser.value(output);
        if (asked.output.isEmpty()) return refuse(QStringLiteral("--output needs the name of a file to write."));
    }
    if (is_package(asked.to) && asked.output.isEmpty())
        return refuse(QStringLiteral("--to %1 writes a package: --output names its file.").arg(parser.value(to)));
    return asked;
}

QStringList without_display_options(const QStringList& arguments) {
    QStringList rest;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        QStringView argument = arguments[i];
        if (argument.startsWith(u"--")) argument = argument.mid(1);
        if ((argument == u"-platform" || argument == u"-display") && i + 1 < arguments.size()) {
            ++i;
            continue;
        }
        rest << arguments[i];
    }
    return rest;
}

bool asks_for_no_window(int argc, const char* const* argv) {
    const auto starts = [](const char* argument, const char* option) {
        return std::strncmp(argument, option, std::strlen(option)) == 0;
    };
    bool no_window = false;
    for (int i = 1; i < argc; ++i) {
        const char* a = argv[i];
        // The word after --bank is its value, whatever it reads; a window's
        // platform or display matters to nothing that needs no window.
        if (std::strcmp(a, "--bank") == 0 || std::strcmp(a, "-platform") == 0 || std::strcmp(a, "--platform") == 0 ||
            std::strcmp(a, "-display") == 0 || std::strcmp(a, "--display") == 0) {
            ++i;
            continue;
        }
        // Qt's other options (-style, -reverse, ...) are taken by the GUI
        // application alone: with one of them, the program goes that way.
        if (a[0] == '-' && a[1] != '-' && std::strcmp(a, "-h") != 0 && std::strcmp(a, "-v") != 0) return false;
        if (std::strcmp(a, "-h") == 0 || std::strcmp(a, "--help") == 0 || std::strcmp(a, "-v") == 0 ||
            std::strcmp(a, "--version") == 0 || std::strcmp(a, "--check") == 0 || std::strcmp(a, "--convert") == 0 ||
            starts(a, "--check=") || starts(a, "--convert="))
            no_window = true;
    }
    return no_window;
}

}  // namespace mireltest
