#include "viewers/exhibit.h"

#include "bank/reference_file.h"
#include "context/program_context.h"
#include "kit/focus_passer.h"
#include "viewers/exhibit_text.h"

#include <QPlainTextEdit>
#include <QPushButton>

namespace mireltest {

namespace {

using namespace control_option;
using kind = control_kind;

// Text1: the listing; Command1: close.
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

exhibit_screen::exhibit_screen(program_context& context)
    : reference_viewer(QStringLiteral("Exhibit"), context,
                       {.caption = "Exhibit",
                        .width = 8775,
                        .height = 4770,
                        .controls = exhibit_controls,
                        .close_button = "Command1",
                        .smallest_share = 0.5}) {}

void exhibit_screen::find_controls(QWidget& window) {
    listing_ = control<QPlainTextEdit>(window, QStringLiteral("Text1"));
    // The listing is read and scrolled, never typed into: the focus goes on to "close".
    pass_focus_on(listing_, close_button());
}

void exhibit_screen::open_exhibit(const QString& name, QWidget* asking) {
    const reference_file found = reference_file_for(program_.bank(), name);
    const exhibit_text file = found.outside ? exhibit_text{exhibit_outcome::outside, {}} : read_exhibit(found.path);
    if (!to_be_shown(file.outcome, exhibit_outcome::read, asking,
                     [&] { return exhibit_problem_text(file.outcome, name); }))
        return;
    show();
    program_.centre_form(*this);
    listing_->setWordWrapMode(has_long_unbroken_run(file.text) ? QTextOption::WrapAnywhere
                                                               : QTextOption::WrapAtWordBoundaryOrAnywhere);
    listing_->setPlainText(file.text);
}

}  // namespace mireltest
