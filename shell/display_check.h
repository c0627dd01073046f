#pragma once
// Whether the program's windows can be shown here. Qt's GUI platforms for a
// desktop need an X or Wayland display, and when none of those it tries can
// be reached Qt stops the process (SIGABRT) before main() could say
// anything: over ssh without forwarding, in a container, after a desktop
// session ended. So the display is looked for first, the way Qt will look
// for it, and where none answers only what needs no window is done.

#include <optional>
#include <string>

namespace mireltest {

// Nothing when one of the platforms Qt will try can show windows; otherwise
// why not, one reason for each platform tried. Qt tries, in order: the
// platforms -platform names, else those QT_QPA_PLATFORM names (several are
// separated by ';'), else Wayland (when WAYLAND_DISPLAY is set or the
// session is a Wayland one) and then X11. An X display (-display, else
// DISPLAY) must accept a connection, a Wayland socket likewise; a platform
// that needs no display (offscreen, minimal, ...) is taken at its word.
std::optional<std::string> display_problem(int argc, const char* const* argv);

}  // namespace mireltest
