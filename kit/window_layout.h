#pragma once
// What each sizable screen holds to keep its controls in proportion: the
// window's controls in creation order and their recorded design layout. The
// screen hands over its controls when it builds its window, records the
// layout in its load handler, and from then on every resize lays the
// controls out again.

#include "kit/proportional_layout.h"

#include <QObject>

#include <vector>

class QWidget;

namespace mireltest {

class window_layout {
public:
    // Takes the controls of a newly built window; its resizes scale them.
    void attach(QWidget& window, std::vector<QObject*> controls);
    // From the window's load handler, while it has its design size.
    void record(const QWidget& window) { layout_.record_layout(window, controls_); }

    // The controls in creation order: the collection the layout walks.
    const std::vector<QObject*>& controls() const { return controls_; }

private:
    std::vector<QObject*> controls_;
    proportional_layout layout_;
};

}  // namespace mireltest
