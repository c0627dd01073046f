#pragma once
// Program entry once the application object exists: does what the command
// line asks and returns the exit status. A bank file is read and checked
// before anything else happens; one that cannot be used is refused with a
// message box naming the file and its first fault (the faults go to standard
// error as well), and the program ends without making its services, so not
// even the saved options are opened.

#include "shell/program.h"

#include <QStringList>

#include <functional>

namespace mireltest {

namespace exit_status {
inline constexpr int ok = 0;
inline constexpr int bank_refused = 1;
inline constexpr int command_line_refused = 2;
inline constexpr int no_display = 3;
}  // namespace exit_status

int run_program(const QStringList& arguments, const std::function<program_services()>& make_services);

// The same where no window can be shown (only a QCoreApplication exists):
// help and version are printed, a bank file is checked and its faults
// printed, and a run that needs the screens is refused on standard error
// with `why` no display could be used, instead of Qt stopping the process.
int run_without_display(const QStringList& arguments, const QString& why);

}  // namespace mireltest
