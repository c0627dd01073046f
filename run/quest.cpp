#include "run/quest.h"

#include "bank/model/bank_limits.h"
#include "bank/model/text_rules.h"
#include "base/clock.h"
#include "base/conversions.h"
#include "base/percent.h"
#include "base/random_source.h"
#include "context/program_context.h"
#include "kit/control_table.h"
#include "kit/enter_key.h"
#include "kit/focus_passer.h"
#include "kit/message_box.h"
#include "kit/picture_control.h"
#include "kit/screen_reader.h"
#include "kit/twips.h"
#include "kit/window_style.h"
#include "run/answer_keys.h"
#include "run/choice_arrangement.h"
#include "run/judging.h"
#include "run/scoring.h"
#include "run/the_answer.h"
#include "run/time_limit.h"

#include <QCheckBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

namespace mireltest {

namespace {

using namespace control_option;
using kind = control_kind;
constexpr QRgb navy = 0x000080u;
constexpr QRgb red = 0xff0000u;

constexpr control_entry choice_mark(const char* name, const char* caption, int k, const char* accessible) {
    return {.name = name,
            .kind = kind::check_box,
            .text = caption,
            .left = 960,
            .top = 1560.0 + 600 * (k - 1),
            .width = 615,
            .height = 300,
            .font = arial(9.75, true),
            .options = window_colour,
            .accessible_name = accessible};
}

// Answer box k: borderless, several lines; all but the first are read-only
// (the first takes typed answers).
constexpr control_entry answer_box(const char* name, int k, const char* accessible) {
    return {.name = name,
            .kind = kind::multi_line_text_box,
            .text = "Choice",
            .left = 1680,
            .top = 1560.0 + 600 * (k - 1),
            .width = 6900,
            .height = 495,
            .font = arial(9.75, true),
            .options = borderless | (k == 1 ? 0u : read_only),
            .accessible_name = accessible};
}

// Buttons and labels of the screen are all in bold Arial.
constexpr control_entry bold_arial(const char* name, control_kind kind, const char* caption, double left, double top,
                                   double width, double height, double points, const char* accessible) {
    return {.name = name,
            .kind = kind,
            .text = caption,
            .left = left,
            .top = top,
            .width = width,
            .height = height,
            .font = arial(points, true),
            .accessible_name = accessible};
}

constexpr control_entry button(const char* name, const char* caption, double left, double top, double width,
                               double height, const char* accessible) {
    return bold_arial(name, kind::button, caption, left, top, width, height, 8.25, accessible);
}

constexpr control_entry label(const char* name, const char* caption, double left, double top, double width,
                              double height, double points) {
    return bold_arial(name, kind::label, caption, left, top, width, height, points, "");
}

// Q1: question; Qchoice/abox: answer marks/texts; typestuff: typing hint; Label2: "Score:"; Gauge1: score bar.
// clang-format off
const control_entry question_controls[] = {
    {.name = "Q1", .kind = kind::multi_line_text_box, .text = "Question", .left = 720, .top = 120, .width = 7815,
     .height = 1335, .font = arial(12, true), .options = read_only, .accessible_name = "Question"},
    choice_mark("Qchoice(1)", "A.", 1, "Answer A"),
    choice_mark("Qchoice(2)", "B.", 2, "Answer B"),
    choice_mark("Qchoice(3)", "C.", 3, "Answer C"),
    choice_mark("Qchoice(4)", "D.", 4, "Answer D"),
    choice_mark("Qchoice(5)", "E.", 5, "Answer E"),
    choice_mark("Qchoice(6)", "F.", 6, "Answer F"),
    answer_box("abox(1)", 1, "Answer A text"),
    answer_box("abox(2)", 2, "Answer B text"),
    answer_box("abox(3)", 3, "Answer C text"),
    answer_box("abox(4)", 4, "Answer D text"),
    answer_box("abox(5)", 5, "Answer E text"),
    answer_box("abox(6)", 6, "Answer F text"),
    {.name = "typestuff", .kind = kind::label, .text = "Please Type Answer in Box Above", .left = 2760,
     .top = 2160, .width = 4575, .height = 375, .font = arial(12, true), .options = hidden},
    label("Directions", "Directions", 1920, 5640, 4575, 375, 9.75),
    // 735 twips cut the "#" off in every Arial-metric bold face; the caption
    // runs on to the window's edge, a little tighter (see create_window), and
    // its last glyph stays clear of that edge.
    label("Label3", "Question#", 8640, 120, 795, 255, 8.25),
    label("question_number", "0", 8640, 480, 615, 375, 13.5),
    label("Percent_Right", "0%", 8880, 3000, 495, 255, 8.25),
    label("Label2", "Score:", 8760, 3480, 735, 255, 8.25),
    label("score", "0/0", 8760, 3840, 615, 255, 8.25),
    label("Label4", "QID:", 8760, 4440, 1095, 255, 8.25),
    // 60 twips left of its place in the first design, whose right end lay
    // past the window's: a three-digit identifier, its blank before it, ends
    // clear of the window's edge.
    label("qid", "0", 9060, 4680, 375, 255, 8.25),
    {.name = "Gauge1", .kind = kind::picture_box, .left = 8760, .top = 1080, .width = 495, .height = 1815,
     .accessible_name = "Score bar", .background = navy},
    {.name = "the_gauge", .kind = kind::picture_box, .left = 8760, .top = 1080, .width = 495, .height = 15,
     .accessible_name = "Share wrong", .background = red},
    {.name = "Line3", .kind = kind::line, .accessible_name = "Divider", .x1 = 8640, .y1 = 1080, .x2 = 8640, .y2 = 5280},
    {.name = "Line2", .kind = kind::line, .accessible_name = "Separator", .x1 = 8760, .y1 = 3360, .x2 = 9360, .y2 = 3360},
    {.name = "Line1", .kind = kind::line, .accessible_name = "Separator", .x1 = 8760, .y1 = 4200, .x2 = 9360, .y2 = 4200},
    button("diagrambutton(1)", "Diagram #1", 1440, 5160, 1095, 315, "Diagram 1"),
    button("diagrambutton(2)", "Diagram #2", 2640, 5160, 1095, 315, "Diagram 2"),
    button("diagrambutton(3)", "Diagram #3", 3840, 5160, 1095, 315, "Diagram 3"),
    button("exhibitbutton(1)", "Exhibit #1", 5040, 5160, 1095, 315, "Exhibit 1"),
    button("exhibitbutton(2)", "Exhibit #2", 6240, 5160, 1095, 315, "Exhibit 2"),
    button("exhibitbutton(3)", "Exhibit #3", 7440, 5160, 1095, 315, "Exhibit 3"),
    button("cluebutton", "CLUE", 720, 5160, 615, 375, "Clue"),
    button("quitquiz", "Quit Test", 720, 5640, 855, 495, "Quit Test"),
    button("backbutton", "<- BACK", 6960, 5640, 975, 375, "Back"),
    button("NextButton", "&NEXT ->", 8040, 5640, 1335, 375, "Next"),
    {.name = "Image1", .kind = kind::picture, .left = 0, .top = 0, .width = 615, .height = 6495,
     .accessible_name = "Decoration"},
    {.name = "Timer1", .kind = kind::timer},
};
// clang-format on

// The figures' captions as a screen reader says them, before each value.
const QString question_number_caption = QStringLiteral("Question number:");
const QString percent_right_caption = QStringLiteral("Percent right:");
const QString score_caption = QStringLiteral("Score:");
const QString qid_caption = QStringLiteral("QID:");

}  // namespace

quest_screen::quest_screen(program_context& context) : screen(QStringLiteral("quest")), program_(context) {}

std::unique_ptr<QWidget> quest_screen::create_window() {
    auto window = std::make_unique<QWidget>();
    // Below about three quarters, an answer's letter no longer fits beside
    // its check box's mark, which keeps its size.
    make_sizable_window(*window, 9435, 6495, 0.75);
    window->move(twips_to_pixels(60), twips_to_pixels(345));
    window->setWindowTitle(caption);
    // A screen reader hears the window by this name. A timed run's caption
    // changes every six seconds, and a screen reader may speak each new title
    // of the active window; the time left is in the window's description
    // instead, read on request and never announced.
    window->setAccessibleName(caption);
    paint_in_window_colour(*window);
    layout_.attach(*window, build_controls(*window, question_controls));

    QWidget& w = *window;
    ui_.question_text = control<QPlainTextEdit>(w, QStringLiteral("Q1"));
    for (int k = 1; k <= most_choices; ++k) {
        ui_.answer_marks[k] = control<QCheckBox>(w, QStringLiteral("Qchoice(%1)").arg(k));
        ui_.answer_boxes[k] = control<QPlainTextEdit>(w, QStringLiteral("abox(%1)").arg(k));
    }
    for (int k = 1; k <= pictures_shown; ++k) {
        ui_.diagram_buttons[k] = control<QPushButton>(w, QStringLiteral("diagrambutton(%1)").arg(k));
        ui_.exhibit_buttons[k] = control<QPushButton>(w, QStringLiteral("exhibitbutton(%1)").arg(k));
    }
    ui_.typing_hint = control<QLabel>(w, QStringLiteral("typestuff"));
    ui_.directions = control<QLabel>(w, QStringLiteral("Directions"));
    ui_.question_number = control<QLabel>(w, QStringLiteral("question_number"));
    ui_.percent_right = control<QLabel>(w, QStringLiteral("Percent_Right"));
    ui_.score_label = control<QLabel>(w, QStringLiteral("Label2"));
    ui_.score = control<QLabel>(w, QStringLiteral("score"));
    ui_.qid = control<QLabel>(w, QStringLiteral("qid"));
    ui_.score_bar = control<QWidget>(w, QStringLiteral("Gauge1"));
    ui_.wrong_share_bar = control<QWidget>(w, QStringLiteral("the_gauge"));
    ui_.clue_button = control<QPushButton>(w, QStringLiteral("cluebutton"));
    ui_.back_button = control<QPushButton>(w, QStringLiteral("backbutton"));
    ui_.quit_test_button = control<QPushButton>(w, QStringLiteral("quitquiz"));
    ui_.next_button = control<QPushButton>(w, QStringLiteral("NextButton"));
    ui_.tick_timer = control<QTimer>(w, QStringLiteral("Timer1"));
    ui_.tick_timer->setInterval(2000);
    QObject::connect(ui_.tick_timer, &QTimer::timeout, &w, [this] { on_tick(); });

    control<picture_control>(w, QStringLiteral("Image1"))->load_picture(QStringLiteral(":/run/strip.svg"));
    auto* caption_label = control<QLabel>(w, QStringLiteral("Label3"));
    QFont tighter = caption_label->font();
    tighter.setLetterSpacing(QFont::AbsoluteSpacing, -0.5);
    caption_label->setFont(tighter);
    ui_.question_text->setFocusPolicy(Qt::ClickFocus);
    ui_.question_text->setAccessibleDescription(QStringLiteral("The question on display; the answers follow"));

    // The question box hands the focus on to NEXT, its cursor back at the start.
    pass_focus_on(ui_.question_text, ui_.next_button, [question = ui_.question_text] {
        QTextCursor cursor = question->textCursor();
        cursor.setPosition(0);
        question->setTextCursor(cursor);
    });
    // Enter in an answer box types nothing and acts as NEXT.
    for (int k = 1; k <= most_choices; ++k)
        on_enter_key(ui_.answer_boxes[k], [next = ui_.next_button] { next->click(); });
    set_keyboard_order();

    QObject::connect(ui_.next_button, &QPushButton::clicked, &w, [this] { on_next(); });
    QObject::connect(ui_.back_button, &QPushButton::clicked, &w, [this] { on_back(); });
    QObject::connect(ui_.quit_test_button, &QPushButton::clicked, &w, [this] { on_quit_test(); });
    QObject::connect(ui_.clue_button, &QPushButton::clicked, &w, [this] { on_clue(); });
    for (int k = 1; k <= pictures_shown; ++k) {
        QObject::connect(ui_.exhibit_buttons[k], &QPushButton::clicked, &w, [this, k] { on_exhibit(k); });
        QObject::connect(ui_.diagram_buttons[k], &QPushButton::clicked, &w, [this, k] { on_diagram(k); });
    }
    return window;
}

void quest_screen::set_keyboard_order() {
    // Tab follows the reading order: the marks A to F (the typing box in its
    // place when a question takes a typed answer), then the buttons row by
    // row. The answer texts are read, not visited: a click still reaches them.
    QList<QWidget*> order;
    // The answer keys work wherever the focus can be but in a typing box:
    // on the buttons, and on an answer's text, where a click leaves it.
    QList<QWidget*> answering;
    QList<QCheckBox*> marks;
    for (int k = 1; k <= most_choices; ++k) {
        order << ui_.answer_marks[k];
        if (k == 1) order << ui_.answer_boxes[1];
        if (k > 1) ui_.answer_boxes[k]->setFocusPolicy(Qt::ClickFocus);
        marks << ui_.answer_marks[k];
        answering << ui_.answer_marks[k] << ui_.answer_boxes[k];
    }
    order << ui_.clue_button;
    for (int k = 1; k <= pictures_shown; ++k) order << ui_.diagram_buttons[k];
    for (int k = 1; k <= pictures_shown; ++k) order << ui_.exhibit_buttons[k];
    order << ui_.quit_test_button << ui_.back_button << ui_.next_button;
    for (qsizetype i = 1; i < order.size(); ++i) QWidget::setTabOrder(order[i - 1], order[i]);
    for (QWidget* control : order)
        if (qobject_cast<QPushButton*>(control)) answering << control;
    install_answer_keys(answering, marks, [next = ui_.next_button] { next->click(); });
}

void quest_screen::on_window_disposed() {
    ui_ = {};
    layout_ = {};
}

void quest_screen::on_load() {
    layout_.record(window());
    clear_the_boxes();
    ui_.wrong_share_bar->setVisible(false);
    ui_.tick_timer->start();
}

void quest_screen::clear_the_boxes() {
    // The options of the run being started, or of the last run when the
    // screen is loaded again after it.
    const quiz_run* run = program_.run();
    const quiz_options options = run ? run->options : quiz_options{};
    for (int k = 1; k <= most_choices; ++k) ui_.answer_boxes[k]->clear();
    ui_.score_bar->setVisible(options.score_graph);
    ui_.wrong_share_bar->setVisible(options.score_graph);
    ui_.back_button->setVisible(options.back_button);
    ui_.directions->clear();
    show_figure(*ui_.qid, qid_caption, {});
    show_figure(*ui_.score, score_caption, {});
    show_figure(*ui_.question_number, question_number_caption, {});
    show_figure(*ui_.percent_right, percent_right_caption, {});
}

void quest_screen::set_typing(bool typing) {
    QPlainTextEdit* box = ui_.answer_boxes[1];
    box->setReadOnly(!typing);
    box->setFrameShape(typing ? QFrame::StyledPanel : QFrame::NoFrame);
    box->setFocusPolicy(typing ? Qt::StrongFocus : Qt::ClickFocus);
}

void quest_screen::show_quest() {
    quiz_run& run = *program_.run();
    program_.random().reseed_from_clock();
    ++run.counter;
    const bool live_scoring = run.options.score_graph;
    for (QWidget* w : {ui_.score_bar, ui_.wrong_share_bar, static_cast<QWidget*>(ui_.percent_right),
                       static_cast<QWidget*>(ui_.score), static_cast<QWidget*>(ui_.score_label)})
        w->setVisible(live_scoring);
    ui_.back_button->setVisible(run.options.back_button);
    if (run.counter > run.size()) {
        end_the_test();
        return;
    }
    run_position& position = run.on_display();
    const bank_question& question = *position.question;
    show_figure(*ui_.qid, qid_caption, number_to_text(question.slot));
    show_figure(*ui_.question_number, question_number_caption, number_to_text(run.counter));

    // The shuffle draws at every showing; the order it gives is kept the
    // first time only, so BACK and the review show the choices as first seen.
    const choice_order order =
        arrange_choice_order(arranged_count(question), run.options.random_answers, program_.random());
    if (!position.arranged) {
        position.order = order;
        position.arranged = true;
    }
    ui_.question_text->setPlainText(joined_lines(question.question));
    ui_.clue_button->setVisible(!is_space_blank(question.clue));
    set_typing(false);
    ui_.typing_hint->setVisible(false);

    if (asks_choices(question.kind)) {
        ui_.directions->setText(QStringLiteral(" Please Select the correct answer(s)"));
        const std::vector<bank_choice> choices = shown_choices(position);
        for (int k = 1; k <= most_choices; ++k) {
            const auto i = static_cast<std::size_t>(k - 1);
            const bool exists = i < choices.size();
            const QString text = exists ? choices[i].text : QString();
            QCheckBox* mark = ui_.answer_marks[k];
            QPlainTextEdit* box = ui_.answer_boxes[k];
            mark->setChecked(position.ticked.at(i));
            box->setPlainText(text);
            mark->setAccessibleDescription(text);
            box->setVisible(exists);
            mark->setVisible(exists);
        }
    } else {
        for (int k = 1; k <= most_choices; ++k) {
            ui_.answer_boxes[k]->setVisible(false);
            ui_.answer_marks[k]->setVisible(false);
        }
        set_typing(true);
        ui_.typing_hint->setVisible(true);
        ui_.answer_boxes[1]->setVisible(true);
        ui_.answer_boxes[1]->setPlainText(position.typed_answer);
        ui_.directions->setText(QStringLiteral(" Please Type in the Correct Answer"));
    }
    for (int k = 1; k <= pictures_shown; ++k) {
        ui_.diagram_buttons[k]->setVisible(!is_space_blank(question.diagram_files.value(k - 1)));
        ui_.exhibit_buttons[k]->setVisible(!is_space_blank(question.exhibit_files.value(k - 1)));
    }
    ui_.next_button->setFocus();
}

void quest_screen::on_next() {
    program_.close_viewers();
    ui_.next_button->setFocus();
    check_answer();
    if (time_ran_out_over_the_answer_) {
        time_ran_out_over_the_answer_ = false;
        time_has_expired();
        return;
    }
    show_quest();
}

void quest_screen::check_answer() {
    quiz_run& run = *program_.run();
    run_position& position = run.on_display();
    const bank_question& question = *position.question;
    if (asks_choices(question.kind)) {
        for (int k = 1; k <= most_choices; ++k)
            if (!ui_.answer_marks[k]->isHidden()) position.ticked.at(k - 1) = ui_.answer_marks[k]->isChecked();
        run.last_outcome = judge_choices(shown_choices(position), position.ticked);
    } else {
        position.typed_answer = ui_.answer_boxes[1]->toPlainText();
        ui_.answer_boxes[1]->setFocus();
        run.last_outcome = judge_typed_answer(question.accepted_answers, position.typed_answer);
    }
    // The time limit may pass while the answer window is open; the answer
    // was given in time, so its verdict is stored all the same (the results
    // follow once NEXT is done).
    const bool right = run.last_outcome == outcome::right;
    if (right ? run.options.answer_when_right : run.options.answer_when_wrong)
        program_.show_answer(position, run.last_outcome);
    position.result = run.last_outcome;
    calculate_score();
}

void quest_screen::calculate_score() {
    quiz_run& run = *program_.run();
    const run_tally tally = tally_run(run);
    const QString spoken = QStringLiteral("%1 of %2 right").arg(tally.right).arg(tally.judged());
    show_figure(*ui_.score, score_caption, score_text(tally), spoken);
    show_figure(*ui_.percent_right, percent_right_caption, percent_text(whole_percent(tally.right, tally.judged())));
    ui_.score_bar->setAccessibleDescription(QStringLiteral("Score: ") + spoken);
    const float height = wrong_share_height(pixels_to_twips(ui_.score_bar->height()), tally);
    QRect bar = ui_.wrong_share_bar->geometry();
    bar.setHeight(twips_to_pixels(height));
    ui_.wrong_share_bar->setGeometry(bar);
    ui_.wrong_share_bar->setVisible(height >= smallest_visible_bar_twips);
    run.right_answers = tally.right;
}

void quest_screen::on_back() {
    quiz_run& run = *program_.run();
    run.counter = std::max(run.counter - 2, 0);
    program_.close_viewers();
    ui_.next_button->setFocus();
    show_quest();
}

void quest_screen::on_quit_test() {
    quiz_run& run = *program_.run();
    run.counter = run.size() + 1;
    end_the_test();
}

void quest_screen::on_clue() {
    show_message(&window(), program_.run()->on_display().question->clue, QStringLiteral("Clue"));
}

void quest_screen::on_tick() {
    quiz_run* run = program_.run();
    if (!run || !run->in_progress || !run->options.time_limit_minutes) return;
    const std::int16_t limit = *run->options.time_limit_minutes;
    const std::int64_t elapsed = run->start_time.secsTo(program_.clock().now());
    if (limit_passed(limit, elapsed)) {
        run->in_progress = false;  // ticks go on while the message is open: it comes once
        // The answer window is open over an answer given in time. It is
        // closed, NEXT stores that verdict, and only then does the run end:
        // the message and the results never come up under it.
        if (program_.answer_is_open()) {
            time_ran_out_over_the_answer_ = true;
            program_.close_answer();
            return;
        }
        time_has_expired();
        return;
    }
    const QString title = time_left_caption(caption, minutes_left(limit, elapsed));
    window().setWindowTitle(title);
    window().setAccessibleDescription(title.mid(caption.size()).trimmed());
}

void quest_screen::time_has_expired() {
    show_message(&window(), QStringLiteral("Time has expired"));
    program_.run_ended(run_end::time_expired);
}

void quest_screen::on_exhibit(int k) {
    program_.open_exhibit(program_.run()->on_display().question->exhibit_files.value(k - 1), &window());
}

void quest_screen::on_diagram(int k) {
    program_.open_diagram(program_.run()->on_display().question->diagram_files.value(k - 1), &window());
}

void quest_screen::end_the_test() {
    quiz_run& run = *program_.run();
    run.in_progress = false;
    --run.counter;
    program_.run_ended(run_end::passed_last);
}

void quest_screen::on_unload() { program_.unloading(screen_id::quest); }

void quest_screen::on_terminate() { program_.terminating(); }

}  // namespace mireltest
