#pragma once
// The geometry and font of any control of a window, reached the same way for
// every kind: Left, Top, Width, Height (twips), FontSize (points) and a line's
// end points (twips). A control that lacks a property (a timer has none, an
// image no font, a line only its end points) reports no value and ignores a
// new one, so code walking a whole window needs no case per kind.

#include <optional>

class QObject;

namespace mireltest {

enum class control_property { FontSize, Height, Left, Top, Width, x1, x2, y1, y2 };

// The property's current value; std::nullopt when the control has no such property.
std::optional<double> property_value(const QObject& control, control_property property);

// Gives the control a new value of the property. Answers false, with the
// control unchanged, when it lacks the property or cannot take the value (not
// a finite number, a negative size, a font size of zero or less, a place
// beyond what a window can hold).
bool set_property_value(QObject& control, control_property property, double value);

}  // namespace mireltest
