#include "shell/display_check.h"

#include <xcb/xcb.h>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <vector>

namespace mireltest {

namespace {

bool is_set(const char* variable) { return std::getenv(variable) != nullptr; }

std::string_view value_of(const char* variable) {
    const char* value = std::getenv(variable);
    return value ? std::string_view(value) : std::string_view();
}

// Qt reads "--platform" as "-platform", and the last of an option counts.
const char* qt_option(int argc, const char* const* argv, std::string_view option) {
    const char* value = nullptr;
    for (int i = 1; i < argc; ++i) {
        std::string_view argument(argv[i]);
        if (argument.starts_with("--")) argument.remove_prefix(1);
        if (argument == option && i + 1 < argc) value = argv[++i];
    }
    return value;
}

// The platforms Qt will try, in its order.
std::string platforms_to_try(int argc, const char* const* argv) {
    if (const char* asked = qt_option(argc, argv, "-platform")) return asked;
    if (!value_of("QT_QPA_PLATFORM").empty()) return std::string(value_of("QT_QPA_PLATFORM"));
    if (is_set("WAYLAND_DISPLAY") || value_of("XDG_SESSION_TYPE") == "wayland") return "wayland;xcb";
    return "xcb";
}

std::vector<std::string> plugin_names(const std::string& platforms) {
    std::vector<std::string> names;
    std::string_view rest(platforms);
    while (!rest.empty()) {
        const std::size_t end = std::min(rest.find(';'), rest.size());
        // "name:argument=value:..." names the plugin before its arguments.
        std::string name(rest.substr(0, std::min(rest.find(':'), end)));
        std::transform(name.begin(), name.end(), name.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        if (!name.empty()) names.push_back(std::move(name));
        rest.remove_prefix(std::min(end + 1, rest.size()));
    }
    return names;
}

std::optional<std::string> x11_problem(const char* display) {
    if (!display || !*display) return "no X display is named (DISPLAY is not set)";
    // The whole handshake, authorisation included, as Qt's X11 platform makes it.
    xcb_connection_t* connection = xcb_connect(display, nullptr);
    const bool refused = xcb_connection_has_error(connection) != 0;
    xcb_disconnect(connection);
    if (refused) return "the X display \"" + std::string(display) + "\" cannot be reached";
    return std::nullopt;
}

bool socket_accepts(const std::string& path) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (path.size() >= sizeof(address.sun_path)) return false;
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return false;
    const bool accepted = ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0;
    ::close(fd);
    return accepted;
}

// The socket the Wayland client library connects to.
std::optional<std::string> wayland_problem() {
    // A connection the compositor that started the program handed over.
    if (!value_of("WAYLAND_SOCKET").empty()) return std::nullopt;
    const std::string name = is_set("WAYLAND_DISPLAY") ? std::string(value_of("WAYLAND_DISPLAY")) : "wayland-0";
    std::string path = name;
    if (!name.starts_with('/')) {
        const std::string_view runtime = value_of("XDG_RUNTIME_DIR");
        if (!runtime.starts_with('/'))
            return "the Wayland display \"" + name + "\" cannot be found (XDG_RUNTIME_DIR is not set)";
        path = std::string(runtime) + '/' + name;
    }
    if (!socket_accepts(path)) return "the Wayland display \"" + path + "\" cannot be reached";
    return std::nullopt;
}

}  // namespace

std::optional<std::string> display_problem(int argc, const char* const* argv) {
    const bool asked = qt_option(argc, argv, "-platform") || !value_of("QT_QPA_PLATFORM").empty();
    std::string reasons;
    for (const std::string& name : plugin_names(platforms_to_try(argc, argv))) {
        std::optional<std::string> problem;
        if (name == "xcb") {
            const char* display = qt_option(argc, argv, "-display");
            problem = x11_problem(display ? display : std::getenv("DISPLAY"));
        } else if (name.starts_with("wayland")) {
            problem = wayland_problem();
        }
        if (!problem) return std::nullopt;
        reasons += (reasons.empty() ? "" : "; ") + *problem;
    }
    if (!asked && !is_set("DISPLAY") && !is_set("WAYLAND_DISPLAY") && value_of("XDG_SESSION_TYPE") != "wayland")
        return "neither DISPLAY nor WAYLAND_DISPLAY is set";
    if (reasons.empty()) return "no platform is named";
    return reasons;
}

}  // namespace mireltest
