/*
 * Builds the fixed-size welcome window from its control table, fills it from the question bank
 * when loaded, and passes both buttons' decisions to the program context. create_window keeps the
 * controls in ui_, fills the agreement from a resource and connects the buttons. on_load fills the
 * title, author and caption, then centres and shows the window. on_window_disposed clears ui_, so
 * those pointers are used only while the window exists.
 */
#include "welcome/welcome.h"

#include "context/program_context.h"
#include "kit/control_table.h"
#include "kit/drawn_picture.h"
#include "kit/picture_control.h"
#include "kit/text_layout.h"
#include "kit/window_style.h"

#include <QFile>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace mireltest {

namespace {

using namespace control_option;
using kind = control_kind;
// The text boxes' background, matching the white the window itself is given in create_window.
constexpr QRgb white = 0xffffffu;

// author_name2: author; test_description: the agreement; Start_Quiz: I Agree; Command1: Exit.
// clang-format off
const control_entry welcome_controls[] = {
    {.name = "Image1", .kind = kind::picture, .left = 240, .top = 120, .width = 9165, .height = 3150,
     .accessible_name = "Banner"},
    {.name = "test_name", .kind = kind::text_box, .text = "Please Wait........", .left = 240, .top = 3360,
     .width = 4695, .height = 435, .font = arial(18, true), .options = borderless | read_only,
     .accessible_name = "Test name", .background = white},
    {.name = "lblLabels(2)", .kind = kind::label, .text = "Written By", .left = 1920, .top = 3840, .width = 855,
     .height = 255},
    {.name = "author_name2", .kind = kind::text_box, .left = 2880, .top = 3840, .width = 2055, .height = 195,
     .options = borderless | read_only, .accessible_name = "Author", .background = white},
    {.name = "test_description", .kind = kind::multi_line_text_box, .left = 120, .top = 4080, .width = 4695,
     .height = 1845, .font = arial(8.25), .options = borderless | read_only,
     .accessible_name = "End-user agreement", .background = white},
    {.name = "Label1", .kind = kind::label, .text = "Do you agree to the license agreement to the left?",
     .left = 5040, .top = 4320, .width = 3735, .height = 255},
    {.name = "Start_Quiz", .kind = kind::button, .text = "I Agree", .left = 5040, .top = 4680, .width = 2175,
     .height = 615, .font = ms_sans_serif(12, true), .accessible_name = "I Agree"},
    {.name = "Command1", .kind = kind::button, .text = "Exit", .left = 7800, .top = 4680, .width = 1095,
     .height = 615, .font = ms_sans_serif(12, true), .accessible_name = "Exit"},
};
// clang-format on

QString agreement_text() {
    // Read from the program's resources; if it cannot be opened, the agreement box stays empty.
    QFile file(QStringLiteral(":/shell/agreement.txt"));
    if (!file.open(QIODevice::ReadOnly)) return {};
    // Trimming drops leading and trailing blanks and blank lines, so the text starts at the top of
    // the box.
    return QString::fromUtf8(file.readAll()).trimmed();
}

}  // namespace

welcome_screen::welcome_screen(program_context& context) : screen(QStringLiteral("Welcome")), program_(context) {}

std::unique_ptr<QWidget> welcome_screen::create_window() {
    auto window = std::make_unique<QWidget>();
    make_fixed_window(*window, 9195, 6045);
    set_background(*window, Qt::white);
    build_controls(*window, welcome_controls);
    auto* banner = control<picture_control>(*window, QStringLiteral("Image1"));
    // The banner as drawn at build time, unless the display is dense enough to
    // show more of the drawing than that holds.
    if (window->devicePixelRatio() > 1)
        banner->load_picture(QStringLiteral(":/shell/banner.svg"));
    else
        banner->set_picture(image_of(drawn::banner));
    ui_.test_name = control<QLineEdit>(*window, QStringLiteral("test_name"));
    ui_.author_name = control<QLineEdit>(*window, QStringLiteral("author_name2"));
    ui_.agreement = control<QPlainTextEdit>(*window, QStringLiteral("test_description"));
    ui_.i_agree_button = control<QPushButton>(*window, QStringLiteral("Start_Quiz"));
    ui_.exit_button = control<QPushButton>(*window, QStringLiteral("Command1"));
    // Set once when the window is built; the bank's texts are filled in on each load.
    ui_.agreement->setPlainText(agreement_text());
    ui_.i_agree_button->setDefault(true);
    QObject::connect(ui_.i_agree_button, &QPushButton::clicked, window.get(), [this] { on_i_agree(); });
    QObject::connect(ui_.exit_button, &QPushButton::clicked, window.get(), [this] { on_exit(); });
    return window;
}

void welcome_screen::on_load() {
    program_.loading(screen_id::welcome);
    // The window stays hidden, with a wait cursor, while the bank's texts go in, and appears only
    // once centred.
    window().hide();
    window().setCursor(Qt::WaitCursor);
    const question_bank& bank = program_.bank();
    ui_.test_name->setText(bank.test_name());
    // setText leaves the cursor at the end; putting it at 0 shows the start of a name longer than
    // its box.
    ui_.test_name->setCursorPosition(0);
    // The caption is the test name followed by engine_version, which begins with spaces and two
    // dashes.
    window().setWindowTitle(bank.test_name() + engine_version);
    ui_.author_name->setText(bank.author_name());
    ui_.author_name->setCursorPosition(0);
    window().unsetCursor();
    program_.centre_form(*this);
    window().show();
    lay_out_whole_text(*ui_.agreement);
    // The first key press goes to I Agree.
    ui_.i_agree_button->setFocus();
}

// The program context decides what agreeing leads to; the screen does nothing more itself.
void welcome_screen::on_i_agree() { program_.agreed(); }

void welcome_screen::on_exit() { program_.exit_asked(); }

void welcome_screen::on_unload() {
    // After reporting the unload, every override cursor still set is popped, since
    // restoreOverrideCursor undoes only one at a time.
    program_.unloading(screen_id::welcome);
    while (QGuiApplication::overrideCursor()) QGuiApplication::restoreOverrideCursor();
}

void welcome_screen::on_terminate() { program_.terminating(); }

}  // namespace mireltest
