#pragma once
// The resize event the sizable windows lay out their controls on.
//
// The program expects one when a window is first shown, on every change of
// its size, and when it is restored from minimised. Qt differs in two ways:
// a window resized while hidden hears of it only when it is shown again, and
// minimising and restoring change no size, so they send no resize. The
// handler given to `on_resize` runs on every resize Qt delivers (a new
// window gets one as it is first shown, and one made while hidden comes as
// the window is shown again) and on restoring from minimised. A resize Qt
// reports while the window is minimised is passed over, since nothing of the
// window can be seen; the restore lays it out again.
//
// Since the layout starts from its design values every time, a window laid
// out twice for one change (a restore that also brings a resize) ends the
// same.

#include <functional>

class QWidget;

namespace mireltest {

void on_resize(QWidget& window, std::function<void()> handler);

}  // namespace mireltest
