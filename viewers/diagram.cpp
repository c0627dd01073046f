#include "viewers/diagram.h"

#include "bank/reference_file.h"
#include "context/program_context.h"
#include "kit/picture_control.h"
#include "kit/twips.h"
#include "viewers/diagram_picture.h"

namespace mireltest {

namespace {

using kind = control_kind;

// Image1: the picture; Command1: Close.
// clang-format off
const control_entry diagram_controls[] = {
    {.name = "Image1", .kind = kind::picture, .left = 120, .top = 120, .width = 8415, .height = 4935,
     .accessible_name = "Diagram"},
    {.name = "Command1", .kind = kind::button, .text = "Close", .left = 3360, .top = 5160, .width = 2055,
     .height = 375, .accessible_name = "Close"},
};
// clang-format on

const control_entry& picture_area = diagram_controls[0];

}  // namespace

diagram_screen::diagram_screen(program_context& context)
    : reference_viewer(QStringLiteral("Diagram"), context,
                       {.caption = "Diagram",
                        .width = 8730,
                        .height = 5595,
                        .controls = diagram_controls,
                        .close_button = "Command1",
                        .smallest_share = 0.5}) {}

void diagram_screen::find_controls(QWidget& window) {
    picture_ = control<picture_control>(window, QStringLiteral("Image1"));
}

void diagram_screen::open_diagram(const QString& name, QWidget* asking) {
    // Vector pictures are drawn at twice the area they are stretched over, so
    // they stay sharp when the window grows or the screen is HiDPI (smaller
    // in a window so large that the drawing would pass the memory limit).
    const QSize area =
        is_loaded() ? picture_->size() : twips_rect(0, 0, picture_area.width, picture_area.height).size();
    const reference_file file = reference_picture_for(program_.bank(), name);
    const QString root = reference_root(program_.bank());
    const diagram_picture picture = file.outside
                                        ? diagram_picture{diagram_outcome::outside, {}, {}, diagram_limit::pixels, {}}
                                    : file.held ? load_held_diagram(*file.held, root, area * 2)
                                                : load_diagram(file.path, root, area * 2);
    if (!to_be_shown(picture.outcome, diagram_outcome::loaded, asking,
                     [&] { return diagram_problem_text(picture, name); }))
        return;
    // Not centred: a new window goes where the desktop puts it, an open one stays.
    show();
    picture_->set_picture(picture.image);
    window().update();
}

}  // namespace mireltest
