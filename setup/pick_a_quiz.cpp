/*
 * Builds the window where a run is set up: which quiz, when to show correct answers, random order,
 * a time limit, live scoring and the BACK button. Each load starts from what the controls already
 * show and replaces it with the saved values when the saved marker is present. The learning and
 * simulator presets reset the controls, and Save Settings writes them back. Start the Quiz reads
 * the controls into quiz_options, builds the question order (shuffled when asked) and hands both,
 * with the quiz number, to the program context. The minutes box, its label and the scroller are
 * visible only while Timed Test is checked.
 */
#include "setup/pick_a_quiz.h"

#include "base/conversions.h"
#include "base/random_source.h"
#include "base/settings_store.h"
#include "context/program_context.h"
#include "kit/control_table.h"
#include "kit/message_box.h"
#include "kit/window_style.h"
#include "setup/quiz_start_rules.h"
#include "setup/saved_options.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

#include <cstdlib>

namespace mireltest {

namespace {

using namespace control_option;
using kind = control_kind;

// Command1: Start the Quiz; Command2: Simulator Mode; VScroll1: minutes up/down; backb: BACK button.
// clang-format off
const control_entry options_controls[] = {
    {.name = "Frame1", .kind = kind::frame, .text = "Which Quiz", .left = 120, .top = 120, .width = 2295,
     .height = 2655, .accessible_name = "Which Quiz"},
    {.name = "which_quiz(1)", .kind = kind::option_button, .text = "Quiz #1", .left = 120, .top = 360,
     .width = 2055, .height = 375, .font = ms_sans_serif(12, true), .options = checked, .accessible_name = "Quiz 1",
     .parent = "Frame1"},
    {.name = "which_quiz(2)", .kind = kind::option_button, .text = "Quiz #2", .left = 120, .top = 960,
     .width = 2055, .height = 375, .font = ms_sans_serif(12, true), .accessible_name = "Quiz 2", .parent = "Frame1"},
    {.name = "which_quiz(3)", .kind = kind::option_button, .text = "Quiz #3", .left = 120, .top = 1560,
     .width = 2055, .height = 375, .font = ms_sans_serif(12, true), .accessible_name = "Quiz 3", .parent = "Frame1"},
    {.name = "which_quiz(4)", .kind = kind::option_button, .text = "Quiz #4", .left = 120, .top = 2160,
     .width = 2055, .height = 375, .font = ms_sans_serif(12, true), .accessible_name = "Quiz 4", .parent = "Frame1"},
    {.name = "Frame2", .kind = kind::frame, .text = "Show correct answers", .left = 2520, .top = 120, .width = 2055,
     .height = 1335, .accessible_name = "Show correct answers"},
    {.name = "Label1", .kind = kind::label, .text = "when I answer:", .left = 120, .top = 240, .width = 1815,
     .height = 255, .parent = "Frame2"},
    {.name = "answer_when_wrong", .kind = kind::check_box, .text = "Wrong", .left = 120, .top = 480, .width = 1815,
     .height = 255, .options = checked, .accessible_name = "Show the answer when wrong", .parent = "Frame2"},
    {.name = "answer_when_right", .kind = kind::check_box, .text = "Right", .left = 120, .top = 840, .width = 1815,
     .height = 255, .accessible_name = "Show the answer when right", .parent = "Frame2"},
    {.name = "Frame3", .kind = kind::frame, .text = "Randomize", .left = 2520, .top = 1560, .width = 2055,
     .height = 1095, .accessible_name = "Randomize"},
    {.name = "random_questions", .kind = kind::check_box, .text = "Questions", .left = 120, .top = 240,
     .width = 1815, .height = 255, .options = checked, .accessible_name = "Random question order", .parent = "Frame3"},
    {.name = "random_answers", .kind = kind::check_box, .text = "Answers", .left = 120, .top = 600, .width = 1815,
     .height = 255, .options = checked, .accessible_name = "Random answer order", .parent = "Frame3"},
    {.name = "timed", .kind = kind::frame, .text = "Timer Options", .left = 2520, .top = 2760, .width = 2055,
     .height = 1095, .accessible_name = "Timer Options"},
    {.name = "timeron", .kind = kind::check_box, .text = "Timed Test", .left = 120, .top = 240, .width = 1815,
     .height = 255, .accessible_name = "Timed Test", .parent = "timed"},
    {.name = "timeamount", .kind = kind::text_box, .text = "30", .left = 720, .top = 600, .width = 375,
     .height = 240, .options = borderless | centred, .accessible_name = "Minutes", .parent = "timed"},
    {.name = "timeamountlabel", .kind = kind::label, .text = "min.", .left = 1200, .top = 600, .width = 495,
     .height = 255, .parent = "timed"},
    {.name = "VScroll1", .kind = kind::vertical_scroll_bar, .left = 3000, .top = 3360, .width = 255, .height = 255,
     .accessible_name = "Minutes up and down"},
    {.name = "Othe", .kind = kind::frame, .text = "Other Options", .left = 120, .top = 2880, .width = 2295,
     .height = 975, .accessible_name = "Other Options"},
    {.name = "scoregraph", .kind = kind::check_box, .text = "Live Scoring", .left = 240, .top = 240, .width = 1935,
     .height = 255, .options = checked, .accessible_name = "Live Scoring", .parent = "Othe"},
    {.name = "backb", .kind = kind::check_box, .text = "Back Button", .left = 240, .top = 600, .width = 1935,
     .height = 255, .options = checked, .accessible_name = "Back Button", .parent = "Othe"},
    {.name = "Command1", .kind = kind::button, .text = "Start the Quiz", .left = 5160, .top = 720, .width = 2655,
     .height = 1095, .font = ms_sans_serif(13.5, true), .accessible_name = "Start the Quiz"},
    {.name = "Command2", .kind = kind::button, .text = "Simulator Mode", .left = 5280, .top = 2520, .width = 2055,
     .height = 375, .accessible_name = "Simulator Mode"},
    {.name = "restore_defaults", .kind = kind::button, .text = "Default (Learning) Mode", .left = 5280, .top = 3000,
     .width = 2055, .height = 375, .accessible_name = "Default (Learning) Mode"},
    {.name = "savesettings", .kind = kind::button, .text = "Save Settings", .left = 5280, .top = 3480, .width = 2055,
     .height = 375, .accessible_name = "Save Settings"},
};
// clang-format on

int value_of(const QCheckBox* box) { return box->isChecked() ? 1 : 0; }

// The minutes scroller: its value v stands for 200 - v minutes, so moving it
// up adds a minute; it starts at the initial 30.
constexpr int scroller_top_minutes = 200;
// The scroller starts at 170, which on_minutes_scrolled turns into 200 - 170 = 30 minutes, the
// same figure as the minutes box's initial text in the table.
constexpr int scroller_start = scroller_top_minutes - 30;

using preset = pick_a_quiz_screen::preset;
// Neither preset touches the chosen quiz or saves anything.
constexpr preset learning{.minutes = "30",
                          .timed_test = false,
                          .answer_when_wrong = true,
                          .answer_when_right = false,
                          .random_questions = true,
                          .random_answers = true,
                          .live_scoring = true,
                          .back_button = true};
// Compared with the learning preset, the simulator runs timed for 60 minutes, never shows the
// correct answers and hides the live score; both keep random order and the BACK button.
constexpr preset simulator{.minutes = "60",
                           .timed_test = true,
                           .answer_when_wrong = false,
                           .answer_when_right = false,
                           .random_questions = true,
                           .random_answers = true,
                           .live_scoring = false,
                           .back_button = true};

}  // namespace

// Stores only the context; the controls exist only once create_window has built them.
pick_a_quiz_screen::pick_a_quiz_screen(program_context& context)
    : screen(QStringLiteral("pick_a_quiz")), program_(context) {}

// Builds the controls from the table and then finds them by their table names, so each name looked
// up here must match an entry of options_controls.
std::unique_ptr<QWidget> pick_a_quiz_screen::create_window() {
    auto window = std::make_unique<QWidget>();
    make_fixed_window(*window, 8100, 4020);
    window->setWindowTitle(QStringLiteral("Start the QUIZ"));
    build_controls(*window, options_controls);
    // The quiz buttons are kept at indexes 1 to question_bank::quizzes and matched to the table
    // names which_quiz(1) onward, so each number up to that count needs its own table entry.
    for (int k = 1; k <= question_bank::quizzes; ++k)
        ui_.which_quiz[k] = control<QRadioButton>(*window, QStringLiteral("which_quiz(%1)").arg(k));
    ui_.answer_when_wrong = control<QCheckBox>(*window, QStringLiteral("answer_when_wrong"));
    ui_.answer_when_right = control<QCheckBox>(*window, QStringLiteral("answer_when_right"));
    ui_.random_questions = control<QCheckBox>(*window, QStringLiteral("random_questions"));
    ui_.random_answers = control<QCheckBox>(*window, QStringLiteral("random_answers"));
    ui_.timed_test_box = control<QCheckBox>(*window, QStringLiteral("timeron"));
    ui_.minutes_box = control<QLineEdit>(*window, QStringLiteral("timeamount"));
    ui_.minutes_label = control<QLabel>(*window, QStringLiteral("timeamountlabel"));
    ui_.minutes_scroller = control<QScrollBar>(*window, QStringLiteral("VScroll1"));
    ui_.live_scoring_box = control<QCheckBox>(*window, QStringLiteral("scoregraph"));
    ui_.back_button_box = control<QCheckBox>(*window, QStringLiteral("backb"));
    ui_.start_quiz_button = control<QPushButton>(*window, QStringLiteral("Command1"));

    // A range of 0 to 199 stands for 200 down to 1 minutes; with both steps at 1, each arrow or
    // page click moves the limit by exactly one minute.
    ui_.minutes_scroller->setRange(0, scroller_top_minutes - 1);
    ui_.minutes_scroller->setSingleStep(1);
    ui_.minutes_scroller->setPageStep(1);
    // The value is set before valueChanged is connected below, so the box keeps its own text here.
    ui_.minutes_scroller->setValue(scroller_start);
    ui_.start_quiz_button->setDefault(true);

    // Each connection uses the window as its context, so Qt drops the connection when the window
    // is destroyed.
    QWidget* w = window.get();
    // toggled fires on every change of state, whether from a click or from setChecked in a preset
    // or a restore, so the timer controls follow the box in all three cases.
    QObject::connect(ui_.timed_test_box, &QCheckBox::toggled, w, [this] { on_timed_test(); });
    QObject::connect(ui_.minutes_scroller, &QScrollBar::valueChanged, w, [this] { on_minutes_scrolled(); });
    QObject::connect(control<QPushButton>(*w, QStringLiteral("restore_defaults")), &QPushButton::clicked, w,
                     [this] { on_learning_mode(); });
    QObject::connect(control<QPushButton>(*w, QStringLiteral("Command2")), &QPushButton::clicked, w,
                     [this] { on_simulator_mode(); });
    QObject::connect(control<QPushButton>(*w, QStringLiteral("savesettings")), &QPushButton::clicked, w,
                     [this] { on_save_settings(); });
    QObject::connect(ui_.start_quiz_button, &QPushButton::clicked, w, [this] { on_start_quiz(); });
    return window;
}

// Uses ui_, so it needs the window built by create_window.
void pick_a_quiz_screen::focus_start_button() { ui_.start_quiz_button->setFocus(); }

// Reseeds the random source from the clock each time the window loads, then restores the saved
// settings into the controls found by create_window.
void pick_a_quiz_screen::on_load() {
    program_.random().reseed_from_clock();
    restore_saved_settings();
}

// Reads every key first and applies them only when the marker key holds the marker; if the marker
// is absent, the controls keep what they show.
void pick_a_quiz_screen::restore_saved_settings() {
    using namespace saved_options;
    settings_store& store = program_.settings();
    auto read = [&](const QString& key) { return store.read(section, key); };
    const QString saved = read(marker_key);
    const QString wrong = read(answer_when_wrong_key);
    const QString right = read(answer_when_right_key);
    const QString timed = read(timed_test_key);
    const QString minutes = read(timed_minutes_key);
    const QString answers = read(random_answers_key);
    const QString questions = read(random_questions_key);
    const QString graph = read(score_graph_key);
    const QString back = read(back_button_key);

    if (saved == marker) {
        // An empty result from stored_minutes leaves the minutes box's current text in place.
        if (const std::optional<QString> shown = stored_minutes(minutes)) ui_.minutes_box->setText(*shown);
        // A flag that was read checks the box only when it equals 1; any other read value unchecks
        // it, and an absent flag leaves the box alone.
        auto apply = [](QCheckBox* box, const std::optional<std::int16_t>& value) {
            if (value) box->setChecked(*value == 1);
        };
        apply(ui_.timed_test_box, stored_flag(timed));
        apply(ui_.answer_when_wrong, stored_flag(wrong));
        apply(ui_.answer_when_right, stored_flag(right));
        apply(ui_.random_questions, stored_flag(questions));
        apply(ui_.random_answers, stored_flag(answers));
        apply(ui_.back_button_box, stored_flag(back));
        apply(ui_.live_scoring_box, stored_flag(graph));
    }
    // Runs outside the marker test as well, because toggled does not fire when the timed box keeps
    // its state, and the minutes controls must still match that box.
    apply_timer_visibility();
}

void pick_a_quiz_screen::apply_timer_visibility() {
    const bool timed = ui_.timed_test_box->isChecked();
    ui_.minutes_box->setVisible(timed);
    ui_.minutes_label->setVisible(timed);
    ui_.minutes_scroller->setVisible(timed);
}

void pick_a_quiz_screen::on_timed_test() { apply_timer_visibility(); }

// Turns the scroller value v into 200 - v minutes: 169 gives 31 and 140 gives 60. The box is
// rewritten on each change of value.
void pick_a_quiz_screen::on_minutes_scrolled() {
    ui_.minutes_box->setText(number_to_plain_text(std::abs(scroller_top_minutes - ui_.minutes_scroller->value())));
}

void pick_a_quiz_screen::on_learning_mode() { apply_preset(learning); }

void pick_a_quiz_screen::on_simulator_mode() { apply_preset(simulator); }

// Sets every control the presets cover and leaves the quiz choice as it is; a change to the timed
// box updates the timer controls' visibility through its toggled connection.
void pick_a_quiz_screen::apply_preset(const preset& values) {
    // The preset keeps its minutes as a Latin-1 literal, so the box gets exactly "30" or "60".
    ui_.minutes_box->setText(QString::fromLatin1(values.minutes));
    ui_.timed_test_box->setChecked(values.timed_test);
    ui_.answer_when_wrong->setChecked(values.answer_when_wrong);
    ui_.answer_when_right->setChecked(values.answer_when_right);
    ui_.random_questions->setChecked(values.random_questions);
    ui_.random_answers->setChecked(values.random_answers);
    ui_.live_scoring_box->setChecked(values.live_scoring);
    ui_.back_button_box->setChecked(values.back_button);
}

// Writes the marker together with every setting, since restore_saved_settings reads the settings
// back only when the marker matches.
void pick_a_quiz_screen::on_save_settings() {
    using namespace saved_options;
    settings_store& store = program_.settings();
    auto write = [&](const QString& key, const QString& value) { store.write(section, key, value); };
    write(marker_key, marker);
    // Each check box is stored through value_of as 1 when checked and 0 otherwise, which is the
    // value the restore tests against 1.
    write(answer_when_wrong_key, number_to_text(value_of(ui_.answer_when_wrong)));
    write(answer_when_right_key, number_to_text(value_of(ui_.answer_when_right)));
    write(timed_test_key, number_to_text(value_of(ui_.timed_test_box)));
    // The minutes go through minutes_to_store, not number_to_text, because the box holds text
    // rather than a flag.
    write(timed_minutes_key, minutes_to_store(ui_.minutes_box->text()));
    write(random_answers_key, number_to_text(value_of(ui_.random_answers)));
    write(random_questions_key, number_to_text(value_of(ui_.random_questions)));
    write(score_graph_key, number_to_text(value_of(ui_.live_scoring_box)));
    write(back_button_key, number_to_text(value_of(ui_.back_button_box)));
    // A store that cannot be written (a read-only or missing folder, a full
    // disk) must not pass for a saved one.
    if (!store.save())
        show_message(&window(),
                     QStringLiteral("Your settings were not saved: %1 cannot be written.").arg(store.location()));
}

// Reseeds from the clock just before the order may be shuffled, so the shuffle draws from a seed
// taken when the quiz starts.
void pick_a_quiz_screen::on_start_quiz() {
    program_.random().reseed_from_clock();
    // The wait cursor stays up until start_asked returns.
    window().setCursor(Qt::WaitCursor);
    quiz_options options{.answer_when_wrong = ui_.answer_when_wrong->isChecked(),
                         .answer_when_right = ui_.answer_when_right->isChecked(),
                         .random_questions = ui_.random_questions->isChecked(),
                         .random_answers = ui_.random_answers->isChecked(),
                         .score_graph = ui_.live_scoring_box->isChecked(),
                         .back_button = ui_.back_button_box->isChecked()};
    // The time limit is set only for a timed run; otherwise options.time_limit_minutes keeps the
    // default that quiz_options gives it.
    if (ui_.timed_test_box->isChecked()) options.time_limit_minutes = time_limit_from_text(ui_.minutes_box->text());
    // Starts at 1 and takes the last checked quiz; the quiz buttons share one frame and are
    // auto-exclusive, so at most one is checked, and with none checked the run uses quiz 1.
    int quiz_number = 1;
    for (int k = 1; k <= question_bank::quizzes; ++k)
        if (ui_.which_quiz[k]->isChecked()) quiz_number = k;
    // The order has one entry per question of a quiz; run_order builds it, and it is shuffled in
    // place with the program's random source only when random questions is on.
    const int questions = program_.bank().questions_per_quiz();
    std::vector<int> order = run_order(questions);
    if (options.random_questions) shuffle_question_order(order, program_.random());
    // Hands the options, the quiz number and the order to the program context.
    program_.start_asked(options, quiz_number, order);
    window().unsetCursor();
}

// Tells the context that this window is unloading, by its screen id.
void pick_a_quiz_screen::on_unload() { program_.unloading(screen_id::pick_a_quiz); }

// Passes the termination on to the context.
void pick_a_quiz_screen::on_terminate() { program_.terminating(); }

}  // namespace mireltest
