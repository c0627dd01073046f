#pragma once
// What every window of the program shares, set once a QApplication exists:
// the faces that stand in for those the screens name, the default font, the
// style, the window icon, the roles a screen reader hears windows by, and
// that hiding the last window does not end the program.

namespace mireltest {

void set_up_widgets();

}  // namespace mireltest
