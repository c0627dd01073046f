#pragma once
// What the program does when Qt cannot start the platform it was asked for,
// or any it tried: Qt says why in a fatal message and then aborts the
// process (over ssh without forwarding, in a container, after a desktop
// session ended, with an embedded platform and no screen device). Rather than
// predict Qt's choice of platform, the program lets Qt try and catches that
// one message: it then says what it settled before Qt started (the command
// line's fault, a bank file's faults, or that there is no display, with Qt's
// reason) and leaves with the status settled with it.

#include <QString>

#include <string>

namespace mireltest {

struct platform_failure_exit {
    int status = 0;
    // Printed on standard error first, whole lines.
    std::string said;
    // Whether a line saying there is no display, and Qt's reason, follows.
    bool says_no_display = true;
};

// Until platform_started(), a fatal message ends the process this way
// instead of Qt's abort; every other message goes where it went before.
void exit_if_platform_fails(platform_failure_exit how);
void platform_started();

// The same way out for a platform that started but cannot show a window
// (one without a screen): says there is no display, `reason` why.
[[noreturn]] void platform_failed(const QString& reason);

}  // namespace mireltest
