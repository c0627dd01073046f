#pragma once
// Windows build their controls from a table that reads like the screen's
// control listing: name, kind, text, place and size in twips, font. The
// controls are created in table order, and that order is the window's
// control collection (which the proportional layout walks).

#include <QColor>
#include <QObject>
#include <QString>

#include <optional>
#include <span>
#include <vector>

#include <QWidget>

namespace mireltest {

enum class control_kind {
    label,
    text_box,             // one line
    multi_line_text_box,  // several lines with a vertical scroll bar
    button,
    check_box,
    option_button,
    frame,
    picture,      // an image stretched over its frame
    picture_box,  // a plain coloured area
    line,         // from (x1, y1) to (x2, y2)
    vertical_scroll_bar,
    list_box,  // unsorted, one item selected at a time; Up or Down selects when none is
    timer,
};

struct font_style {
    const char* family = nullptr;  // nullptr: the window's font
    double points = 0;
    bool bold = false;
};

inline constexpr font_style arial(double points, bool bold = false) { return {"Arial", points, bold}; }
inline constexpr font_style ms_sans_serif(double points, bool bold = false) { return {"MS Sans Serif", points, bold}; }
// The fixed-pitch face, for text in columns: answer lines, listings, command output.
inline constexpr font_style courier_new(double points, bool bold = false) { return {"Courier New", points, bold}; }

namespace control_option {
inline constexpr unsigned borderless = 1u << 0;
inline constexpr unsigned read_only = 1u << 1;
inline constexpr unsigned centred = 1u << 2;
inline constexpr unsigned right_aligned = 1u << 3;
inline constexpr unsigned hidden = 1u << 4;
inline constexpr unsigned checked = 1u << 5;  // check box ticked / option button selected
// Painted in the desktop's window colour: the background of text boxes,
// the same in every theme (QPalette::Base).
inline constexpr unsigned window_colour = 1u << 6;
}  // namespace control_option

struct control_entry {
    const char* name;  // the objectName: "NextButton", "Qchoice(1)"
    control_kind kind;
    const char* text = "";
    double left = 0, top = 0, width = 0, height = 0;  // twips
    font_style font = {};
    unsigned options = 0;
    const char* accessible_name = "";  // what a screen reader calls the control; labels go by their text
    const char* parent = nullptr;      // an earlier control of the same table (a frame, a picture box), or the window
    std::optional<QRgb> background = std::nullopt;
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // line end points, twips
};

// Creates the controls of `table` on `window`, in order, and returns them in
// that order (timers included).
std::vector<QObject*> build_controls(QWidget& window, std::span<const control_entry> table);

// Reports that `window` has no control `name` of the kind `kind` (none of
// that name, or one of another kind) as a fault of the program: a screen
// asks only for controls its own table creates.
[[noreturn]] void control_not_found(const QWidget& window, const QString& name, const char* kind);

// The control of a window by its name. A name the window does not have, or a
// control of another kind, is a fault of the program (cannot_happen) that
// names the control; never a null pointer.
template <typename T>
T* control(const QWidget& window, const QString& name) {
    T* found = window.findChild<T*>(name);
    if (!found) control_not_found(window, name, T::staticMetaObject.className());
    return found;
}

}  // namespace mireltest
