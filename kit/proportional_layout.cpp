/*
 * Records each control's design geometry and font as 16-bit whole numbers in a table indexed by
 * the control's position, then rescales every control from those stored values whenever asked.
 * Both passes walk the same field list and the same control order, so a control's slot and each
 * field's factor line up. record_layout has to run first: before it, the table holds zeros and the
 * design size is 0, so every value set comes out 0.
 */
#include "kit/proportional_layout.h"

#include "base/conversions.h"
#include "kit/control_properties.h"
#include "kit/layout_factors.h"
#include "kit/twips.h"

#include <QWidget>

namespace mireltest {

namespace {

// Pairs a property with the member of control_layout that stores it, so one loop covers every
// field for both recording and scaling.
struct field {
    control_property property;
    std::int16_t control_layout::*slot;
};

// The order in which each control's values are recorded and set again.
constexpr field fields[] = {
    {control_property::FontSize, &control_layout::FontSize},
    {control_property::Height, &control_layout::Height},
    {control_property::Left, &control_layout::Left},
    {control_property::Top, &control_layout::Top},
    {control_property::Width, &control_layout::Width},
    {control_property::x1, &control_layout::x1},
    {control_property::x2, &control_layout::x2},
    {control_property::y1, &control_layout::y1},
    {control_property::y2, &control_layout::y2},
};

double factor_for(control_property property, const layout_factors& factors) {
    switch (property) {
        case control_property::FontSize:
            return factors.font;
        case control_property::Left:
        case control_property::Width:
        case control_property::x1:
        case control_property::x2:
            return factors.width;
        case control_property::Height:
        case control_property::Top:
        case control_property::y1:
        case control_property::y2:
            return factors.height;
    }
    return 0;
}

}  // namespace

void proportional_layout::record_layout(const QWidget& window, std::span<QObject* const> controls) {
    design_width_ = pixels_to_twips(window.width());
    // A window loads at its design size, which always fits; one that did not
    // would leave the height at 0 and its controls unscaled vertically.
    design_height_ = to_int16_half_even(pixels_to_twips(window.height())).value_or(0);
    int n = 0;
    for (QObject* control : controls) {
        ++n;
        // Numbering starts at 1, the table's first used slot, and the loop stops at the first
        // control whose number the table does not contain.
        if (!table::contains(n)) break;
        control_layout& slot = design_layout_[n];
        for (const field& f : fields) {
            const std::optional<double> value = property_value(*control, f.property);
            if (!value) continue;
            // A value beyond 16 bits is not recorded, like a property the control lacks.
            if (const std::optional<std::int16_t> whole = to_int16_half_even(*value)) slot.*f.slot = *whole;
        }
    }
}

void proportional_layout::scale_layout(const QWidget& window, std::span<QObject* const> controls) const {
    const layout_factors factors =
        scale_factors(design_width_, design_height_, pixels_to_twips(window.width()), pixels_to_twips(window.height()));
    int n = 0;
    for (QObject* control : controls) {
        ++n;
        if (!table::contains(n)) break;
        const control_layout& slot = design_layout_[n];
        // Each field is written back from its stored design value times its axis's factor: a Left
        // recorded as 1200 twips, in a window now 1.5 times its design width, is set to 1800.
        for (const field& f : fields)
            set_property_value(*control, f.property, slot.*f.slot * factor_for(f.property, factors));
    }
}

}  // namespace mireltest
