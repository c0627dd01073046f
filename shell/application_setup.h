#pragma once
// Application-wide settings shared by the program and its tests: names and
// version, and what every window shares (kit/widget_setup.h: the default font
// and the font substitutions that let layouts designed for Arial, Courier New
// and MS Sans Serif fit on any system, the style, the icon).

namespace mireltest {

// The names and version alone: all a run without windows needs.
void set_up_core_application();
// Everything, once a QApplication exists.
void set_up_application();

}  // namespace mireltest
