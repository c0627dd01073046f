#pragma once
// The resize event the sizable windows lay out their controls on.
//
// The program expects one when a window is first shown, on every change of
// its size, and when it is restored from minimised. Qt differs: a window
// resized while hidden hears of it only when it is shown again, a window
// shown at the size it was built with may hear of no resize at all, and
// minimising and restoring change no size. `on_resize` makes up the
// difference: the handler runs on the first show after the window was
// built, on every resize Qt delivers (a resize made while hidden is
// delivered as the window is shown), and on restoring from minimised. A
// resize Qt reports while the window is minimised is passed over, since
// nothing of the window can be seen; the restore lays it out again.
//
// The handler may run twice for one change (a first show delivers a resize
// as well); a layout that starts from its design values every time gives
// the same result either way.

#include <functional>

class QWidget;

namespace mireltest {

void on_resize(QWidget& window, std::function<void()> handler);

}  // namespace mireltest
