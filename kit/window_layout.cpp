/*
 * Keeps a window's controls and, on every resize of that window, lays them out again by the
 * proportional layout recorded from them.
 */
#include "kit/window_layout.h"

#include "kit/resize_events.h"

#include <QWidget>

namespace mireltest {

void window_layout::attach(QWidget& window, std::vector<QObject*> controls) {
    controls_ = std::move(controls);
    on_resize(window, [this, &window] { layout_.scale_layout(window, controls_); });
}

}  // namespace mireltest
