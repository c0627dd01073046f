#include "shell/display_check.h"

#include <cstdlib>
#include <cstring>

namespace mireltest {

namespace {

bool set_and_not_empty(const char* variable) {
    const char* value = std::getenv(variable);
    return value && *value;
}

}  // namespace

bool windows_can_be_shown(int argc, const char* const* argv) {
    if (set_and_not_empty("QT_QPA_PLATFORM")) return true;
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "-platform") == 0 || std::strcmp(argv[i], "--platform") == 0) return true;
    return set_and_not_empty("DISPLAY") || set_and_not_empty("WAYLAND_DISPLAY");
}

}  // namespace mireltest
