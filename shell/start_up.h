#pragma once
// Program entry once the application object exists: does what the command
// line asks and returns the exit status. A bank file is read and checked
// before anything else happens; one that cannot be used is refused with a
// message box naming the file and its first fault (the faults go to standard
// error as well), and the program ends without making its services, so not
// even the saved options are opened.

#include "bank/bank_file.h"
#include "shell/platform_failure.h"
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

// A bank file read and checked before the application object was made, for
// run_program to take instead of reading the file again.
struct bank_read_early {
    QString path;
    bool skip_unsupported = false;
    bank_file_reading reading;
};

int run_program(const QStringList& arguments, const std::function<program_services()>& make_services,
                std::optional<bank_read_early> read_early = {});

// What a start with windows settles before Qt starts its platform, from the
// raw arguments (Qt's -platform and -display left out): how to leave if the
// platform cannot start (the command line refused, status 2; a faulty bank
// file's faults, status 1; else no display, status 3), and the bank file
// read on the way.
struct settled_before_platform {
    platform_failure_exit if_platform_fails;
    std::optional<bank_read_early> bank;
};
settled_before_platform settle_before_platform(const QStringList& arguments);

// The same where the command line asks for nothing that needs a window (only
// a QCoreApplication exists): help and version are printed, a bank file is
// checked or converted.
int run_without_display(const QStringList& arguments);

}  // namespace mireltest
