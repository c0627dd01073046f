#pragma once
// What the command line asks of the program, read with Qt's
// QCommandLineParser after the application object has taken its own options
// (-platform, -style, ...):
//
//   mireltest                  the compiled bank
//   mireltest --bank FILE      a bank file of the user's own
//   mireltest --check FILE     check a bank file and say what it holds, then exit
//   mireltest --convert FILE   print a bank file in the program's JSON form, then exit
//     --to FORMAT              with --convert: in FORMAT (json, gift, moodle-xml, aiken)
//     --output PATH            with --convert: into the file PATH instead of standard output
//   --skip-unsupported         with any of the three: leave out questions of
//                              kinds the program cannot ask instead of refusing the file
//   mireltest --help | -h      the options, then exit
//   mireltest --version | -v   the name and version, then exit

#include "bank/writers/written_format.h"

#include <QString>
#include <QStringList>

namespace mireltest {

struct command_line {
    enum class request { run, print, refuse, check, convert };
    request what = request::run;
    QString bank_file;              // run: the bank file, empty for the compiled bank; check, convert: the file
    QString text;                   // print: the help or version text; refuse: what is wrong
    bool skip_unsupported = false;  // run, check, convert
    written_format to = written_format::json;  // convert
    QString output{};                          // convert: the file written; empty for standard output
};

// `arguments` as QCoreApplication::arguments() gives them, the program first.
command_line read_command_line(const QStringList& arguments);

// The arguments without the options that say where windows go (-platform
// NAME, -display NAME): the GUI application takes them, and where no display
// could be used they have been answered already.
QStringList without_display_options(const QStringList& arguments);

// Whether the command line asks only for what needs no window (help, the
// version, checking or converting a bank file), read from the raw arguments
// before any application object exists.
bool asks_for_no_window(int argc, const char* const* argv);

}  // namespace mireltest
