#pragma once
// What the command line asks of the program, read with Qt's
// QCommandLineParser after the application object has taken its own options
// (-platform, -style, ...):
//
//   mireltest                  the compiled bank
//   mireltest --bank FILE      a bank file of the user's own
//   mireltest --help | -h      the options, then exit
//   mireltest --version | -v   the name and version, then exit

#include <QString>
#include <QStringList>

namespace mireltest {

struct command_line {
    enum class request { run, print, refuse };
    request what = request::run;
    QString bank_file;  // run: the bank file, empty for the compiled bank
    QString text;       // print: the help or version text; refuse: what is wrong
};

// `arguments` as QCoreApplication::arguments() gives them, the program first.
command_line read_command_line(const QStringList& arguments);

}  // namespace mireltest
