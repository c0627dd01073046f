#include "viewers/exhibit.h"

#include "bank/reference_file.h"
#include "context/program_context.h"
#include "kit/control_table.h"
#include "kit/focus_passer.h"
#include "kit/message_box.h"
#include "kit/window_style.h"
#include "viewers/exhibit_text.h"

#include <QPlainTextEdit>
#include <QPushButton>

namespace mireltest {

namespace {

using namespace control_option;
using kind = control_kind;

// clang-format off
const control_entry exhibit_controls[] = {
    // Listings and command output line up in columns: the answer window's
    // fixed-pitch face, at the window's size.
    {.name = "Text1", .kind = kind::multi_line_text_box, .text = "Text1", .left = 120, .top = 120, .width = 8535,
     .height = 4095, .font = courier_new(8.25), .options = read_only, .accessible_name = "Exhibit text"},
    {.name = "Command1", .kind = kind::button, .text = "close", .left = 3600, .top = 4320, .width = 1935,
     .height = 375, .accessible_name = "Close"},
};
// clang-format on

}  // namespace

exhibit_screen::exhibit_screen(program_context& context) : screen(QStringLiteral("Exhibit")), program_(context) {}

std::unique_ptr<QWidget> exhibit_screen::create_window() {
    auto window = std::make_unique<QWidget>();
    make_sizable_window(*window, 8775, 4770);
    window->setWindowTitle(QStringLiteral("Exhibit"));
    layout_.attach(*window, build_controls(*window, exhibit_controls));
    ui_.Text1 = control<QPlainTextEdit>(*window, QStringLiteral("Text1"));
    ui_.Command1 = control<QPushButton>(*window, QStringLiteral("Command1"));
    // The listing is read and scrolled, never typed into: the focus goes on to "close".
    pass_focus_on(ui_.Text1, ui_.Command1);
    QObject::connect(ui_.Command1, &QPushButton::clicked, window.get(), [this] { on_Command1_clicked(); });
    return window;
}

void exhibit_screen::on_load() { layout_.record(window()); }

void exhibit_screen::on_window_disposed() {
    ui_ = {};
    layout_ = {};
}

void exhibit_screen::open_exhibit(const QString& name, QWidget* asking) {
    // The whole file is read before the window opens, so a file that cannot
    // be shown leaves the screen as it was.
    const reference_file found = reference_file_for(program_.bank, name);
    const exhibit_text file = found.outside ? exhibit_text{exhibit_outcome::outside, {}} : read_exhibit(found.path);
    if (file.outcome == exhibit_outcome::missing) return;
    if (file.outcome != exhibit_outcome::read) {
        show_message(asking, exhibit_problem_text(file.outcome, name));
        return;
    }
    show();
    program_.centre_form(*this);
    ui_.Text1->setWordWrapMode(has_long_unbroken_run(file.text) ? QTextOption::WrapAnywhere
                                                                : QTextOption::WrapAtWordBoundaryOrAnywhere);
    ui_.Text1->setPlainText(file.text);
}

void exhibit_screen::on_Command1_clicked() { hide(); }

}  // namespace mireltest
