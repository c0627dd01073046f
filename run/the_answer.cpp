#include "run/the_answer.h"

#include "context/program_context.h"
#include "kit/control_table.h"
#include "kit/focus_passer.h"
#include "kit/font_faces.h"
#include "kit/scroll_keys.h"
#include "kit/twips.h"
#include "kit/window_style.h"
#include "run/answer_text.h"

#include <QDialog>
#include <QPlainTextEdit>
#include <QPushButton>

namespace mireltest {

namespace {

using namespace control_option;
using kind = control_kind;

// Text1: the answer text; Closeb: Close.
// clang-format off
const control_entry answer_controls[] = {
    {.name = "Text1", .kind = kind::multi_line_text_box, .text = "Answer", .left = 240, .top = 0, .width = 8175,
     .height = 5055, .font = courier_new(9), .options = read_only, .accessible_name = "Answer text"},
    {.name = "Closeb", .kind = kind::button, .text = "Close", .left = 6240, .top = 5400, .width = 1935,
     .height = 375, .font = ms_sans_serif(8.25), .accessible_name = "Close"},
};
// clang-format on

}  // namespace

answer_screen::answer_screen(program_context& context) : screen(QStringLiteral("theanswer")), program_(context) {}

std::unique_ptr<QWidget> answer_screen::create_window() {
    auto window = std::make_unique<QDialog>();
    // Its controls keep their places: smaller, Close would be cut off.
    make_sizable_window(*window, 8700, 5880, 1.0);
    window->setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    window->move(twips_to_pixels(60), twips_to_pixels(345));
    window->setWindowTitle(QStringLiteral("The Answer"));
    window->setFont(screen_font(QStringLiteral("Courier New"), 8.25));
    build_controls(*window, answer_controls);
    ui_.dialog = window.get();
    ui_.answer_text = control<QPlainTextEdit>(*window, QStringLiteral("Text1"));
    ui_.close_button = control<QPushButton>(*window, QStringLiteral("Closeb"));
    ui_.answer_text->setAccessibleDescription(QStringLiteral("The verdict, the correct answer and the explanation"));
    // The text can be read and scrolled, never typed into: the focus goes on
    // to "Close", where Enter or the space bar closes the window and the
    // arrow, page, Home and End keys scroll the text.
    pass_focus_on(ui_.answer_text, ui_.close_button);
    scroll_by_keys_on(ui_.close_button, ui_.answer_text);
    ui_.close_button->setDefault(true);
    QObject::connect(ui_.close_button, &QPushButton::clicked, window.get(), [this] { on_close(); });
    return window;
}

void answer_screen::show_answer(const run_position& position, outcome verdict) {
    const QString text = compose_answer_text(position, verdict);
    load();
    ui_.answer_text->setPlainText(text);
    // The window opens with the focus on Close: a screen reader speaks the
    // focused button and the window, each with its description, so both
    // carry the verdict lines ("Incorrect. The correct answer(s): E"), which
    // the listener would otherwise have to go looking for in the text.
    const QString verdict_lines = text.section(QStringLiteral("\r\n\r\n"), 0, 0).simplified();
    ui_.dialog->setAccessibleDescription(verdict_lines);
    ui_.close_button->setAccessibleDescription(verdict_lines);
    program_.centre_form(*this);
    ui_.close_button->setFocus();
    ui_.dialog->exec();
    unload();
}

void answer_screen::on_close() { window().hide(); }

}  // namespace mireltest
