#include "viewers/diagram.h"

#include "bank/reference_file.h"
#include "context/program_context.h"
#include "kit/control_table.h"
#include "kit/message_box.h"
#include "kit/picture_control.h"
#include "kit/twips.h"
#include "kit/window_style.h"
#include "viewers/diagram_picture.h"

#include <QPushButton>

namespace mireltest {

namespace {

using kind = control_kind;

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

diagram_screen::diagram_screen(program_context& context) : screen(QStringLiteral("Diagram")), program_(context) {}

std::unique_ptr<QWidget> diagram_screen::create_window() {
    auto window = std::make_unique<QWidget>();
    make_sizable_window(*window, 8730, 5595);
    window->setWindowTitle(QStringLiteral("Diagram"));
    layout_.attach(*window, build_controls(*window, diagram_controls));
    ui_.Image1 = control<picture_control>(*window, QStringLiteral("Image1"));
    ui_.Command1 = control<QPushButton>(*window, QStringLiteral("Command1"));
    QObject::connect(ui_.Command1, &QPushButton::clicked, window.get(), [this] { on_Command1_clicked(); });
    return window;
}

void diagram_screen::on_load() { layout_.record(window()); }

void diagram_screen::on_window_disposed() {
    ui_ = {};
    layout_ = {};
}

void diagram_screen::open_diagram(const QString& name, QWidget* asking) {
    // Vector pictures are drawn at twice the area they are stretched over, so
    // they stay sharp when the window grows or the screen is HiDPI (smaller
    // in a window so large that the drawing would pass the memory limit).
    const QSize area =
        is_loaded() ? ui_.Image1->size() : twips_rect(0, 0, picture_area.width, picture_area.height).size();
    // The picture is loaded before the window opens, so a file that cannot
    // be shown leaves the screen as it was.
    const reference_file file = reference_picture_for(program_.bank, name);
    const QString root = reference_root(program_.bank);
    const diagram_picture picture = file.outside
                                        ? diagram_picture{diagram_outcome::outside, {}, {}, diagram_limit::pixels, {}}
                                    : file.held ? load_held_diagram(*file.held, root, area * 2)
                                                : load_diagram(file.path, root, area * 2);
    if (picture.outcome == diagram_outcome::missing) return;
    if (picture.outcome != diagram_outcome::loaded) {
        show_message(asking, diagram_problem_text(picture, name));
        return;
    }
    // Not centred: a new window goes where the desktop puts it, an open one stays.
    show();
    ui_.Image1->set_picture(picture.image);
    window().update();
}

void diagram_screen::on_Command1_clicked() { hide(); }

}  // namespace mireltest
