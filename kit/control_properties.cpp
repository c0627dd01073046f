/*
 * Reads and writes a control's geometry, font size or line end points through one pair of
 * functions that route by property. End points go only to a line_control, FontSize only to a
 * widget that is neither a line nor a picture, and Left, Top, Width and Height to a placed
 * widget's geometry, converted between pixels and twips. A control of the wrong kind gets
 * std::nullopt from the reader and false from the setter, and is left as it was.
 */
#include "kit/control_properties.h"

#include "kit/line_control.h"
#include "kit/picture_control.h"
#include "kit/twips.h"

#include <QWidget>

#include <cmath>

namespace mireltest {

namespace {

bool is_end_point(control_property property) {
    return property == control_property::x1 || property == control_property::x2 || property == control_property::y1 ||
           property == control_property::y2;
}

// A widget with a place and a size of its own (a line has only its end points).
QWidget* placed_widget(const QObject& control) {
    // The const_cast lets the reader and the setter share this lookup; property_value only reads
    // through the pointer it gets back.
    auto* widget = qobject_cast<QWidget*>(const_cast<QObject*>(&control));
    // A line is a widget too, but it is left out here, so asking a line for Left or Width gives no
    // value.
    if (!widget || qobject_cast<line_control*>(widget)) return nullptr;
    return widget;
}

// Images draw a picture, never text: they have no font.
QWidget* widget_with_font(const QObject& control) {
    QWidget* widget = placed_widget(control);
    if (!widget || qobject_cast<picture_control*>(widget)) return nullptr;
    return widget;
}

// The furthest a place or size can go, in twips: Qt's largest widget size.
constexpr double largest_twips = QWIDGETSIZE_MAX * twips_per_pixel;

std::optional<double> end_point(const line_control& line, control_property property) {
    switch (property) {
        case control_property::x1:
            return line.x1();
        case control_property::x2:
            return line.x2();
        case control_property::y1:
            return line.y1();
        case control_property::y2:
            return line.y2();
        default:
            return std::nullopt;
    }
}

// All four end points are read first because set_end_points takes them together; only the one
// named is replaced. Any other property returns false before the line is touched.
bool set_end_point(line_control& line, control_property property, double value) {
    double x1 = line.x1(), y1 = line.y1(), x2 = line.x2(), y2 = line.y2();
    switch (property) {
        case control_property::x1:
            x1 = value;
            break;
        case control_property::x2:
            x2 = value;
            break;
        case control_property::y1:
            y1 = value;
            break;
        case control_property::y2:
            y2 = value;
            break;
        default:
            return false;
    }
    line.set_end_points(x1, y1, x2, y2);
    return true;
}

}  // namespace

std::optional<double> property_value(const QObject& control, control_property property) {
    if (is_end_point(property)) {
        const auto* line = qobject_cast<const line_control*>(&control);
        return line ? end_point(*line, property) : std::nullopt;
    }
    if (property == control_property::FontSize) {
        const QWidget* widget = widget_with_font(control);
        if (!widget || widget->font().pointSizeF() <= 0) return std::nullopt;  // a font set in pixels has no points
        return widget->font().pointSizeF();
    }
    const QWidget* widget = placed_widget(control);
    if (!widget) return std::nullopt;
    // geometry() is relative to the parent widget, so Left and Top are measured within a frame or
    // picture box, not the window.
    const QRect place = widget->geometry();
    switch (property) {
        case control_property::Left:
            return pixels_to_twips(place.x());
        case control_property::Top:
            return pixels_to_twips(place.y());
        case control_property::Width:
            return pixels_to_twips(place.width());
        case control_property::Height:
            return pixels_to_twips(place.height());
        default:
            return std::nullopt;
    }
}

bool set_property_value(QObject& control, control_property property, double value) {
    // This check runs before the kind is looked at, so NaN, infinities or anything beyond
    // largest_twips are refused for end points and font sizes as well.
    if (!std::isfinite(value) || std::fabs(value) > largest_twips) return false;
    if (is_end_point(property)) {
        auto* line = qobject_cast<line_control*>(&control);
        return line && set_end_point(*line, property, value);
    }
    if (property == control_property::FontSize) {
        QWidget* widget = widget_with_font(control);
        // A point size of zero or less is refused, matching the reader, which reports no value for
        // such a font.
        if (!widget || value <= 0) return false;
        QFont font = widget->font();
        font.setPointSizeF(value);
        widget->setFont(font);
        return true;
    }
    QWidget* widget = placed_widget(control);
    if (!widget) return false;
    QRect place = widget->geometry();
    // The twips are converted once, before the switch, because every geometry case uses the same
    // pixel count.
    const int pixels = twips_to_pixels(value);
    switch (property) {
        case control_property::Left:
            place.moveLeft(pixels);
            break;
        case control_property::Top:
            place.moveTop(pixels);
            break;
        case control_property::Width:
            // Only sizes must be non-negative; a negative Left or Top is taken and puts the
            // control past the parent's edge.
            if (value < 0) return false;
            place.setWidth(pixels);
            break;
        case control_property::Height:
            if (value < 0) return false;
            place.setHeight(pixels);
            break;
        default:
            return false;
    }
    // The geometry is written only after the switch has accepted the value, so a refused value
    // leaves the control unchanged.
    widget->setGeometry(place);
    return true;
}

}  // namespace mireltest
