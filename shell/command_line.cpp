#include "shell/command_line.h"

#include <QCommandLineParser>
#include <QCoreApplication>

namespace mireltest {

command_line read_command_line(const QStringList& arguments) {
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Practice tests for a networking certification exam: four quizzes from the built-in\n"
                       "question bank, or from a bank file of your own."));
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")}, QStringLiteral("Show this help."));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     QStringLiteral("Show the program's version."));
    const QCommandLineOption bank(
        QStringLiteral("bank"),
        QStringLiteral("Take the quizzes on the questions of FILE, a JSON bank of 4 to 300 questions in the "
                       "built-in bank's form. Its exhibit and diagram files are read from FILE's folder."),
        QStringLiteral("FILE"));
    parser.addOptions({help, version, bank});

    const auto refuse = [](const QString& why) { return command_line{command_line::request::refuse, {}, why}; };
    if (!parser.parse(arguments)) return refuse(parser.errorText());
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
    if (parser.values(bank).size() > 1) return refuse(QStringLiteral("--bank may be given only once."));
    if (parser.isSet(bank) && parser.value(bank).isEmpty())
        return refuse(QStringLiteral("--bank needs the name of a bank file."));
    return {command_line::request::run, parser.value(bank), {}};
}

}  // namespace mireltest
