/*
 * Builds the results window from a table of controls, fills in the score figures, the bar and the
 * verdict when the window loads, and keeps the review list in step with the filter buttons. The
 * load handler reads the run and the bank from the program context. calc_list turns the run's
 * positions into list rows, each tagged with its run position. A double-click, Enter or the Show
 * button reads that tag back and asks the context to show the answer window for that position.
 * Quitting, unloading and termination are handed straight to the context.
 */
#include "results/finalscore.h"

#include "base/conversions.h"
#include "base/percent.h"
#include "context/program_context.h"
#include "kit/control_table.h"
#include "kit/enter_key.h"
#include "kit/message_box.h"
#include "kit/screen_reader.h"
#include "kit/twips.h"
#include "kit/window_style.h"
#include "results/review_list.h"

#include <QButtonGroup>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

namespace mireltest {

namespace {

using namespace control_option;
using kind = control_kind;
// The bar's full width is red, and the dark blue part drawn over it gives the share answered
// right.
constexpr QRgb red = 0xff0000u;
constexpr QRgb dark_blue = 0x0000c0u;

// The captions are right-aligned and end at 2860 twips, just left of the figures, which start at
// 3000.
constexpr control_entry caption(const char* name, const char* text, double top) {
    return {.name = name,
            .kind = kind::label,
            .text = text,
            .left = 360,
            .top = top,
            .width = 2500,
            .height = 300,
            .font = ms_sans_serif(12, true),
            .options = right_aligned};
}

constexpr control_entry figure(const char* name, double top) {
    return {.name = name,
            .kind = kind::label,
            .left = 3000,
            .top = top,
            .width = 975,
            .height = 375,
            .font = ms_sans_serif(13.5, true)};
}

// The three filters share one row; their options decide which one starts checked.
constexpr control_entry filter(const char* name, const char* text, double left, unsigned options,
                               const char* accessible) {
    return {.name = name,
            .kind = kind::option_button,
            .text = text,
            .left = left,
            .top = 2760,
            .width = 1815,
            .height = 255,
            .options = options,
            .accessible_name = accessible};
}

// Label4: verdict line; rig/tot/per: right/questions/percent; whichq: review filters; Command1: Quit to MENU.
// clang-format off
const control_entry results_controls[] = {
    {.name = "Label4", .kind = kind::label, .left = 480, .top = 0, .width = 7815, .height = 375,
     .font = ms_sans_serif(13.5, true)},
    {.name = "total_score", .kind = kind::picture_box, .left = 120, .top = 480, .width = 9015, .height = 495,
     .accessible_name = "Score bar", .background = red},
    {.name = "right_score", .kind = kind::picture_box, .left = -120, .top = 0, .width = 0, .height = 495,
     .accessible_name = "Share right", .parent = "total_score", .background = dark_blue},
    caption("Label1", "Total Right:", 1080),
    figure("rig", 1080),
    caption("Label2", "Total Questions:", 1560),
    figure("tot", 1560),
    caption("Label3", "Your Score:", 2040),
    figure("per", 2040),
    filter("whichq(0)", "Wrong Questions", 360, 0, "Wrong Questions"),
    filter("whichq(1)", "All Questions", 3720, checked, "All Questions"),
    filter("whichq(2)", "Right Questions", 6960, 0, "Right Questions"),
    {.name = "List1", .kind = kind::list_box, .left = 120, .top = 3120, .width = 9015, .height = 2790,
     .accessible_name = "Questions of the run"},
    {.name = "Label5", .kind = kind::label, .text = "Double Click to view the question.", .left = 240, .top = 6000,
     .width = 3135, .height = 375},
    {.name = "cmdviewquest", .kind = kind::button, .text = "Show the Question", .left = 5400, .top = 6000,
     .width = 2055, .height = 375, .accessible_name = "Show the Question"},
    {.name = "Command1", .kind = kind::button, .text = "Quit to MENU", .left = 7680, .top = 6000, .width = 1335,
     .height = 375, .accessible_name = "Quit to MENU"},
};
// clang-format on

}  // namespace

// The window is not built here; the screen base calls create_window later.
finalscore_screen::finalscore_screen(program_context& context)
    : screen(QStringLiteral("finalscore")), program_(context) {}

std::unique_ptr<QWidget> finalscore_screen::create_window() {
    auto window = std::make_unique<QWidget>();
    // 9165 × 6480 twips gives a 611 × 432 pixel window that cannot be resized.
    make_fixed_window(*window, 9165, 6480);
    window->setWindowTitle(QStringLiteral("Test Results"));
    build_controls(*window, results_controls);
    // Every control is looked up by its table name, so each name here must match an entry in
    // results_controls.
    QWidget& w = *window;
    ui_.verdict_line = control<QLabel>(w, QStringLiteral("Label4"));
    ui_.score_bar = control<QWidget>(w, QStringLiteral("total_score"));
    ui_.right_share_bar = control<QWidget>(w, QStringLiteral("right_score"));
    ui_.right_figure = control<QLabel>(w, QStringLiteral("rig"));
    ui_.questions_figure = control<QLabel>(w, QStringLiteral("tot"));
    ui_.percent_figure = control<QLabel>(w, QStringLiteral("per"));
    // One group of the three filters, each known by its place in the
    // control array. A filter acts on the button that turns on, however it
    // was turned on: a click, the keyboard, or a screen reader's toggle
    // action, which clicks nothing.
    ui_.review_filters = new QButtonGroup(&w);
    for (const review_button filter :
         {review_button::wrong_questions, review_button::all_questions, review_button::right_questions}) {
        // Each button's id in the group is its review_button value, which is also its index in the
        // whichq name, so checkedId converts straight back to the filter.
        const int id = static_cast<int>(filter);
        ui_.review_filters->addButton(control<QRadioButton>(w, QStringLiteral("whichq(%1)").arg(id)), id);
    }
    // idToggled fires for the button turned off as well as the one turned on; acting only on "on"
    // rebuilds the list once per change. The window is the context object, so these connections
    // end when the window is destroyed.
    QObject::connect(ui_.review_filters, &QButtonGroup::idToggled, &w, [this](int, bool on) {
        if (on) on_review_filter();
    });
    ui_.review_list = control<QListWidget>(w, QStringLiteral("List1"));
    ui_.show_question_button = control<QPushButton>(w, QStringLiteral("cmdviewquest"));
    ui_.quit_to_menu_button = control<QPushButton>(w, QStringLiteral("Command1"));
    QObject::connect(ui_.review_list, &QListWidget::itemDoubleClicked, &w, [this] { on_show_question(); });
    // Enter opens the selected question, as a double-click does, so the
    // review works from the keyboard alone.
    on_enter_key(ui_.review_list, [this] { on_show_question(); });
    QObject::connect(ui_.show_question_button, &QPushButton::clicked, &w, [this] { on_show_question(); });
    QObject::connect(ui_.quit_to_menu_button, &QPushButton::clicked, &w, [this] { on_quit_to_menu(); });
    return window;
}

void finalscore_screen::on_load() {
    // The context is told before anything is read from the run or the bank.
    program_.loading(screen_id::finalscore);
    const quiz_run* run = program_.run();
    // With no run, the screen shows zero right, with the bank's question count as the total.
    const int right = run ? run->right_answers : 0;
    const int questions = program_.bank().questions_per_quiz();
    program_.centre_form(*this);
    // Each figure is heard with its caption, as it is seen beside it.
    show_figure(*ui_.right_figure, QStringLiteral("Total Right:"), number_to_text(right));
    show_figure(*ui_.questions_figure, QStringLiteral("Total Questions:"), number_to_text(questions));
    const int percent = whole_percent(right, questions);
    show_figure(*ui_.percent_figure, QStringLiteral("Your Score:"), percent_text(percent));
    // The blue bar takes the percentage of the red bar's width. For example, 601 pixels is 9015
    // twips, 40% of that is 3606 twips, and that comes back as 240 pixels. The height is left as
    // it is.
    const double bar_twips = pixels_to_twips(ui_.score_bar->width()) * (percent / 100.0);
    ui_.right_share_bar->resize(twips_to_pixels(bar_twips), ui_.right_share_bar->height());
    // Only exactly 100 gives the congratulation; any lower percentage asks for another try.
    ui_.verdict_line->setText(percent == 100 ? QStringLiteral("Congratulations, try a different test")
                                             : QStringLiteral("Take this test until you get 100%"));
    calc_list();
}

void finalscore_screen::calc_list() {
    // checkedId is -1 when no button is checked; that case lists every question, the same as "All
    // Questions".
    const int checked = ui_.review_filters->checkedId();
    const review_button selected = checked < 0 ? review_button::all_questions : static_cast<review_button>(checked);
    // The list is cleared before the run is checked, so with no run the list stays empty.
    ui_.review_list->clear();
    const quiz_run* run = program_.run();
    if (!run) return;
    for (const review_item& item : review_items(*run, review_filter(selected))) {
        auto* row = new QListWidgetItem(item.text, ui_.review_list);
        // The run position is stored in the row, so the row still leads to the right question
        // whatever the filter has left out.
        row->setData(Qt::UserRole, item.position);
    }
}

void finalscore_screen::on_review_filter() { calc_list(); }

void finalscore_screen::on_show_question() {
    // Only the first selected row counts; with no selection the user is told to choose one, and
    // nothing opens.
    const QList<QListWidgetItem*> selected = ui_.review_list->selectedItems();
    if (selected.isEmpty()) {
        show_message(&window(), QStringLiteral("You must select a question"));
        return;
    }
    // The stored position is 1-based and is passed back to the run's own lookup.
    const run_position& position = program_.run()->at(selected.first()->data(Qt::UserRole).toInt());
    // The verdict lines follow the reopened question's own outcome, not the
    // last answer judged in the run.
    program_.show_answer(position, position.result == outcome::right ? outcome::right : outcome::wrong);
}

void finalscore_screen::on_quit_to_menu() { program_.menu_asked(); }

void finalscore_screen::on_unload() { program_.unloading(screen_id::finalscore); }

void finalscore_screen::on_terminate() { program_.terminating(); }

}  // namespace mireltest
