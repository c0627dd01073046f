#pragma once
// Whether the program's windows can be shown here. Qt's GUI platforms for a
// desktop need an X or Wayland display, and without one Qt stops the
// process before main() could say anything; so a terminal without a
// display (over ssh, in a container, in a bank author's CI) is recognised
// first, and only what needs no window is done there.

namespace mireltest {

// A platform named with -platform or QT_QPA_PLATFORM is taken at its word
// (offscreen needs no display); otherwise DISPLAY or WAYLAND_DISPLAY must
// name one.
bool windows_can_be_shown(int argc, const char* const* argv);

}  // namespace mireltest
