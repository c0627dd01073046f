#pragma once
// Window kinds of the program: fixed windows with a single border and only a
// close box, and sizable windows.

#include <QWidget>

namespace mireltest {

// A top-level window of the given design size (twips) whose border cannot be
// dragged and which has no minimise or maximise button.
void make_fixed_window(QWidget& window, double width_twips, double height_twips);

// A top-level window of the given design size (twips) that the user may
// resize, down to `smallest_share` of that size along each axis: the
// controls follow the window in proportion, but a check box's mark and a
// button's frame do not shrink, so below some size text is cut.
void make_sizable_window(QWidget& window, double width_twips, double height_twips, double smallest_share);

// Paints the window's background in the colour given.
void set_background(QWidget& window, const QColor& colour);

// Paints a window or control in the desktop's window colour (the background
// of text boxes), taken from the palette so it follows the theme.
void paint_in_window_colour(QWidget& widget);

// The program's icon in each size it was drawn in. The application holds it
// (set_up_widgets), and every window shows the application's icon: a
// copy kept anywhere else would outlive the application object.
QIcon program_icon();

}  // namespace mireltest
