/*
 * Tests the options screen that "Start_Quiz" on the welcome screen opens. It checks the initial
 * values and their places in twips, the two preset buttons, the minutes spinner and the timer
 * option that shows it. It also checks saving to the settings store, loading back, and stored
 * values that are malformed or out of range. The helpers find controls by object name:
 * options_view reads boxes and the minutes on one screen, open_options starts the program and
 * opens the screen, and start_with_the_options presses "Command1" and returns the options the new
 * run holds. Each test builds its own test_program and writes its settings before or after opening
 * the screen.
 */
#include "kit/twips.h"
#include "setup/pick_a_quiz.h"
#include "setup/saved_options.h"
#include "support/run_driver.h"
#include "support/test_main.h"
#include "support/test_program.h"
#include "welcome/welcome.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSettings>
#include <QTest>

using namespace mireltest;
using namespace mireltest::testing;

namespace {

// Keeps a reference to one screen and looks each control up by object name on every call, holding
// no control pointers between calls.
struct options_view {
    screen& s;
    QCheckBox* box(const char* name) { return find<QCheckBox>(s, QString::fromLatin1(name)); }
    bool ticked(const char* name) { return box(name)->isChecked(); }
    QString minutes() { return find<QLineEdit>(s, QStringLiteral("timeamount"))->text(); }
    // "Shown" needs all three minutes controls visible and "hidden" needs all three hidden. A
    // mixed state fails both, so either check also catches controls that are out of step.
    bool minutes_shown() {
        return !find<QWidget>(s, QStringLiteral("timeamount"))->isHidden() &&
               !find<QWidget>(s, QStringLiteral("timeamountlabel"))->isHidden() &&
               !find<QWidget>(s, QStringLiteral("VScroll1"))->isHidden();
    }
    bool minutes_hidden() {
        return find<QWidget>(s, QStringLiteral("timeamount"))->isHidden() &&
               find<QWidget>(s, QStringLiteral("timeamountlabel"))->isHidden() &&
               find<QWidget>(s, QStringLiteral("VScroll1"))->isHidden();
    }
    void click(const char* name) { QTest::mouseClick(find<QPushButton>(s, QString::fromLatin1(name)), Qt::LeftButton); }
    // Presses one arrow of the minutes spinner as the user would.
    void arrow(QAbstractSlider::SliderAction action) {
        // triggerAction goes through the slider's action, as a click on an arrow does, while
        // setValue, used elsewhere, only sets the value.
        find<QScrollBar>(s, QStringLiteral("VScroll1"))->triggerAction(action);
    }
    // Returns the number of the first checked quiz button out of the four, or 0 if none is
    // checked.
    int selected_quiz() {
        for (int k = 1; k <= 4; ++k)
            if (find<QRadioButton>(s, QStringLiteral("which_quiz(%1)").arg(k))->isChecked()) return k;
        return 0;
    }
};

// The options screen as "I Agree" opens it.
void open_options(test_program& p) {
    p->start();
    QTest::mouseClick(find<QPushButton>(p->welcome(), QStringLiteral("Start_Quiz")), Qt::LeftButton);
}

// "Start the Quiz" on the options as they stand: the run takes them.
const quiz_options& start_with_the_options(test_program& p) {
    QTest::mouseClick(find<QPushButton>(p->pick_a_quiz(), QStringLiteral("Command1")), Qt::LeftButton);
    return p->run()->options;
}

}  // namespace

class tst_pick_a_quiz : public QObject {
    Q_OBJECT

private slots:
    void first_run_shows_initial_values();
    void controls_stand_at_their_places_data();
    void controls_stand_at_their_places();
    void presets_set_their_values();
    void spinner_writes_200_minus_its_value();
    void timer_option_shows_the_minutes_controls();
    void save_writes_nine_keys_in_sign_position_form();
    void saved_settings_come_back_after_restart();
    void stored_values_are_outside_input_data();
    void stored_values_are_outside_input();
    void minutes_without_a_number_save_as_initial_value();
    void load_reseeds_and_takes_no_answer_option_from_the_store_without_marker();
};

void tst_pick_a_quiz::first_run_shows_initial_values() {
    test_program p;
    open_options(p);
    options_view v{p->pick_a_quiz()};
    QCOMPARE(p->pick_a_quiz().window().windowTitle(), QStringLiteral("Start the QUIZ"));
    QCOMPARE(p->pick_a_quiz().window().size(), QSize(540, 268));
    QCOMPARE(v.selected_quiz(), 1);
    QVERIFY(v.ticked("answer_when_wrong"));
    QVERIFY(!v.ticked("answer_when_right"));
    QVERIFY(v.ticked("random_questions"));
    QVERIFY(v.ticked("random_answers"));
    QVERIFY(!v.ticked("timeron"));
    QVERIFY(v.minutes_hidden());
    QCOMPARE(v.minutes(), QStringLiteral("30"));
    QVERIFY(v.ticked("scoregraph"));
    QVERIFY(v.ticked("backb"));
    // The spinner's value and the minutes are tied as 200 − value, so 170 stands for the 30
    // minutes above.
    QCOMPARE(find<QScrollBar>(p->pick_a_quiz(), QStringLiteral("VScroll1"))->value(), 170);
}

// Each row gives an object name, its parent's object name (empty for the screen itself) and the
// expected geometry in twips, which twips_rect converts before the comparison.
void tst_pick_a_quiz::controls_stand_at_their_places_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("frame");
    QTest::addColumn<QRect>("twips");
    QTest::addRow("which quiz frame") << "Frame1"
                                      << "" << QRect(120, 120, 2295, 2655);
    QTest::addRow("quiz 3") << "which_quiz(3)"
                            << "Frame1" << QRect(120, 1560, 2055, 375);
    QTest::addRow("answers frame") << "Frame2"
                                   << "" << QRect(2520, 120, 2055, 1335);
    QTest::addRow("right box") << "answer_when_right"
                               << "Frame2" << QRect(120, 840, 1815, 255);
    QTest::addRow("randomize frame") << "Frame3"
                                     << "" << QRect(2520, 1560, 2055, 1095);
    QTest::addRow("timer frame") << "timed"
                                 << "" << QRect(2520, 2760, 2055, 1095);
    QTest::addRow("minutes box") << "timeamount"
                                 << "timed" << QRect(720, 600, 375, 240);
    QTest::addRow("spinner") << "VScroll1"
                             << "" << QRect(3000, 3360, 255, 255);
    QTest::addRow("other frame") << "Othe"
                                 << "" << QRect(120, 2880, 2295, 975);
    QTest::addRow("back button box") << "backb"
                                     << "Othe" << QRect(240, 600, 1935, 255);
    QTest::addRow("start") << "Command1"
                           << "" << QRect(5160, 720, 2655, 1095);
    QTest::addRow("simulator") << "Command2"
                               << "" << QRect(5280, 2520, 2055, 375);
    QTest::addRow("learning") << "restore_defaults"
                              << "" << QRect(5280, 3000, 2055, 375);
    QTest::addRow("save") << "savesettings"
                          << "" << QRect(5280, 3480, 2055, 375);
}

void tst_pick_a_quiz::controls_stand_at_their_places() {
    QFETCH(QString, name);
    QFETCH(QString, frame);
    QFETCH(QRect, twips);
    test_program p;
    QWidget* control = find<QWidget>(p->pick_a_quiz(), name);
    QVERIFY(control);
    // An empty frame means the control sits straight on the screen, whose object name is
    // "pick_a_quiz".
    QCOMPARE(control->parentWidget()->objectName(), frame.isEmpty() ? QStringLiteral("pick_a_quiz") : frame);
    QCOMPARE(control->geometry(), twips_rect(twips.x(), twips.y(), twips.width(), twips.height()));
    // heard_name must also give every listed control a non-empty name.
    QVERIFY(!heard_name(control).isEmpty());
}

void tst_pick_a_quiz::presets_set_their_values() {
    test_program p;
    open_options(p);
    options_view v{p->pick_a_quiz()};
    // Quiz 3 is chosen first, to show that neither preset changes the choice of quiz.
    find<QRadioButton>(p->pick_a_quiz(), QStringLiteral("which_quiz(3)"))->setChecked(true);
    v.click("restore_defaults");
    // Command2 sets a timed 60-minute run with no answer windows and no score graph, and keeps the
    // random and back button options ticked.
    v.click("Command2");
    QCOMPARE(v.minutes(), QStringLiteral("60"));
    QVERIFY(v.ticked("timeron"));
    QVERIFY(v.minutes_shown());
    QVERIFY(!v.ticked("answer_when_wrong"));
    QVERIFY(!v.ticked("answer_when_right"));
    QVERIFY(!v.ticked("scoregraph"));
    QVERIFY(v.ticked("random_questions") && v.ticked("random_answers") && v.ticked("backb"));
    QCOMPARE(v.selected_quiz(), 3);
    // restore_defaults goes back to the first run's values and hides the minutes controls again.
    v.click("restore_defaults");
    QCOMPARE(v.minutes(), QStringLiteral("30"));
    QVERIFY(!v.ticked("timeron"));
    QVERIFY(v.minutes_hidden());
    QVERIFY(v.ticked("answer_when_wrong") && v.ticked("scoregraph"));
    QVERIFY(!v.ticked("answer_when_right"));
    QCOMPARE(v.selected_quiz(), 3);
    QVERIFY(!QFile::exists(p.settings_file()));  // presets save nothing
}

// The minutes are 200 minus the spinner's value: 170 gives 30, one step down to 169 gives 31, 0
// gives 200 and 199 gives 1.
void tst_pick_a_quiz::spinner_writes_200_minus_its_value() {
    test_program up;
    open_options(up);
    options_view from_start{up->pick_a_quiz()};
    from_start.arrow(QAbstractSlider::SliderSingleStepSub);  // the up arrow adds a minute
    QCOMPARE(from_start.minutes(), QStringLiteral("31"));

    test_program down;
    open_options(down);
    options_view v{down->pick_a_quiz()};
    // The preset writes 60 into the box but leaves the spinner at 170, so one step from there
    // gives 200 − 171 = 29.
    v.click("Command2");
    QCOMPARE(v.minutes(), QStringLiteral("60"));
    v.arrow(QAbstractSlider::SliderSingleStepAdd);  // from the spinner's own value, not the box's
    QCOMPARE(v.minutes(), QStringLiteral("29"));
    find<QScrollBar>(down->pick_a_quiz(), QStringLiteral("VScroll1"))->setValue(0);
    QCOMPARE(v.minutes(), QStringLiteral("200"));
    find<QScrollBar>(down->pick_a_quiz(), QStringLiteral("VScroll1"))->setValue(199);
    QCOMPARE(v.minutes(), QStringLiteral("1"));
}

void tst_pick_a_quiz::timer_option_shows_the_minutes_controls() {
    test_program p;
    open_options(p);
    options_view v{p->pick_a_quiz()};
    // The click lands at (5, 8) inside the box. Each click toggles the option and the three
    // minutes controls together.
    QTest::mouseClick(v.box("timeron"), Qt::LeftButton, {}, QPoint(5, 8));
    QVERIFY(v.ticked("timeron"));
    QVERIFY(v.minutes_shown());
    QTest::mouseClick(v.box("timeron"), Qt::LeftButton, {}, QPoint(5, 8));
    QVERIFY(v.minutes_hidden());
}

// Saving writes nine keys to the "stuff" group: the "savesettings" marker, holding "saved", and
// eight options. Each number gets a blank where a minus sign would go, so ticked is " 1", unticked
// is " 0" and 45.5 minutes is " 45.5".
void tst_pick_a_quiz::save_writes_nine_keys_in_sign_position_form() {
    test_program p;
    open_options(p);
    options_view v{p->pick_a_quiz()};
    v.box("timeron")->setChecked(true);
    v.box("answer_when_wrong")->setChecked(false);
    find<QLineEdit>(p->pick_a_quiz(), QStringLiteral("timeamount"))->setText(QStringLiteral("45.5"));
    v.click("savesettings");
    // The file is read back through QSettings in INI form, apart from the program's own store.
    QSettings stored(p.settings_file(), QSettings::IniFormat);
    stored.beginGroup(QStringLiteral("stuff"));
    // Exactly nine keys, so nothing else is written to the group.
    QCOMPARE(stored.childKeys().size(), 9);
    QCOMPARE(stored.value("savesettings").toString(), QStringLiteral("saved"));
    QCOMPARE(stored.value("answerwhenwrong").toString(), QStringLiteral(" 0"));
    QCOMPARE(stored.value("answerwhenright").toString(), QStringLiteral(" 0"));
    QCOMPARE(stored.value("timedtest").toString(), QStringLiteral(" 1"));
    QCOMPARE(stored.value("timedminutes").toString(), QStringLiteral(" 45.5"));
    QCOMPARE(stored.value("randomanswers1").toString(), QStringLiteral(" 1"));
    QCOMPARE(stored.value("randomquestions1").toString(), QStringLiteral(" 1"));
    QCOMPARE(stored.value("scoregraph1").toString(), QStringLiteral(" 1"));
    QCOMPARE(stored.value("backb").toString(), QStringLiteral(" 1"));
}

void tst_pick_a_quiz::saved_settings_come_back_after_restart() {
    test_program p;
    open_options(p);
    options_view v{p->pick_a_quiz()};
    v.box("timeron")->setChecked(true);
    v.box("answer_when_right")->setChecked(true);
    v.box("backb")->setChecked(false);
    find<QLineEdit>(p->pick_a_quiz(), QStringLiteral("timeamount"))->setText(QStringLiteral("45"));
    v.click("savesettings");
    // Options changed after saving are lost with the screen.
    v.box("random_answers")->setChecked(false);
    // Unloading the screen and opening it again from the welcome screen makes it load its values
    // from the saved file.
    p->pick_a_quiz().unload();
    p->welcome().show();
    QTest::mouseClick(find<QPushButton>(p->welcome(), QStringLiteral("Start_Quiz")), Qt::LeftButton);
    options_view again{p->pick_a_quiz()};
    QVERIFY(again.ticked("timeron"));
    QVERIFY(again.minutes_shown());
    QCOMPARE(again.minutes(), QStringLiteral("45"));
    QVERIFY(again.ticked("answer_when_right"));
    QVERIFY(!again.ticked("backb"));
    QVERIFY(again.ticked("random_answers"));
    // The reloaded box also reaches the run started from it.
    QCOMPARE(start_with_the_options(p).answer_when_right, true);
}

// clang-format off
void tst_pick_a_quiz::stored_values_are_outside_input_data() {
    // Each row stores one marker, one value in all seven check-box keys and one minutes value,
    // then gives what the screen must show. Nothing stored is used unless the marker reads exactly
    // "saved". A flag changes the boxes only when it reads as 0 or 1 after rounding: letters and
    // empty text read as 0, while 2, −1, 70000 and values beyond a double leave every box at its
    // initial value.
    QTest::addColumn<QString>("marker");
    QTest::addColumn<QString>("flag");       // stored in every check-box key
    QTest::addColumn<QString>("minutes");    // stored minutes
    QTest::addColumn<int>("expected_flag");  // -1: every box keeps its initial value
    QTest::addColumn<QString>("expected_minutes");
    QTest::addRow("saved values apply") << "saved" << " 0" << " 45.5" << 0 << "45.5";
    QTest::addRow("missing marker ignores the rest") << "" << " 1" << " 45" << -1 << "30";
    QTest::addRow("marker with a trailing blank") << "saved " << " 0" << " 45" << -1 << "30";
    QTest::addRow("marker in capitals") << "Saved" << " 0" << " 45" << -1 << "30";
    QTest::addRow("empty values read as 0") << "saved" << "" << "" << 0 << "0";
    QTest::addRow("letters read as 0") << "saved" << "abc" << "abc" << 0 << "0";
    QTest::addRow("flag 2 keeps the boxes") << "saved" << " 2" << " 30" << -1 << "30";
    QTest::addRow("flag -1 keeps the boxes") << "saved" << "-1" << "-1" << -1 << "-1";
    // A half rounds to even, so " .5" reads as 0 and unticks every box.
    QTest::addRow("a half rounds to even 0") << "saved" << " .5" << " 10" << 0 << "10";
    QTest::addRow("beyond a double keeps the minutes") << "saved" << " 1e999" << " 1e999" << -1 << "30";
    // Minutes are shown as stored even when out of range, as 70000 and −1 are. A value beyond a
    // double, such as 1e999 or 5000 sevens, falls back to 30.
    QTest::addRow("beyond 16 bits shows the number") << "saved" << " 70000" << " 70000" << -1 << "70000";
    QTest::addRow("thousands of characters") << "saved" << QString(5000, u'7') << QString(5000, u'7') << -1 << "30";
    // 5000 letters still read as 0, like "abc", and leave every box unticked.
    QTest::addRow("thousands of letters") << "saved" << QString(5000, u'x') << QString(5000, u'x') << 0 << "0";
    QTest::addRow("ticked as stored") << "saved" << " 1" << " 30" << 1 << "30";
}
// clang-format on

void tst_pick_a_quiz::stored_values_are_outside_input() {
    QFETCH(QString, marker);
    QFETCH(QString, flag);
    QFETCH(QString, minutes);
    QFETCH(int, expected_flag);
    QFETCH(QString, expected_minutes);
    test_program p;
    using namespace saved_options;
    // An empty marker in a row means no marker key is written at all.
    if (!marker.isEmpty()) p.settings().write(section, marker_key, marker);
    for (const QString& key : {answer_when_wrong_key, answer_when_right_key, timed_test_key, random_answers_key,
                               random_questions_key, score_graph_key, back_button_key})
        p.settings().write(section, key, flag);
    // The minutes key gets the row's minutes value, not the flag the seven boxes get.
    p.settings().write(section, timed_minutes_key, minutes);
    open_options(p);
    options_view v{p->pick_a_quiz()};
    QVERIFY(p->pick_a_quiz().window().isVisible());
    QCOMPARE(v.minutes(), expected_minutes);
    const struct {
        const char* name;
        bool initial;
    } boxes[] = {
        {"answer_when_wrong", true}, {"answer_when_right", false}, {"timeron", false}, {"random_answers", true},
        {"random_questions", true},  {"scoregraph", true},         {"backb", true}};
    for (const auto& b : boxes) {
        const Qt::CheckState state = v.box(b.name)->checkState();
        // Whatever was stored, every box must end fully ticked or unticked, never partly checked.
        QVERIFY(state == Qt::Checked || state == Qt::Unchecked);
        QCOMPARE(v.ticked(b.name), expected_flag == -1 ? b.initial : expected_flag == 1);
    }
    // The minutes controls must follow the loaded timer box.
    QCOMPARE(v.minutes_shown(), v.ticked("timeron"));
    // The run takes the boxes as shown, never the stored values themselves.
    const bool wrong_box = v.ticked("answer_when_wrong");
    const bool right_box = v.ticked("answer_when_right");
    const quiz_options& run = start_with_the_options(p);
    QCOMPARE(run.answer_when_wrong, wrong_box);
    QCOMPARE(run.answer_when_right, right_box);
}

void tst_pick_a_quiz::minutes_without_a_number_save_as_initial_value() {
    test_program p;
    open_options(p);
    options_view v{p->pick_a_quiz()};
    find<QLineEdit>(p->pick_a_quiz(), QStringLiteral("timeamount"))->setText(QStringLiteral("soon"));
    v.click("savesettings");
    // Text with no number in it saves as " 30", the initial value. "0" is a number, so it saves as
    // " 0".
    QCOMPARE(p.settings().read(QStringLiteral("stuff"), QStringLiteral("timedminutes")), QStringLiteral(" 30"));
    find<QLineEdit>(p->pick_a_quiz(), QStringLiteral("timeamount"))->setText(QStringLiteral("0"));
    v.click("savesettings");
    QCOMPARE(p.settings().read(QStringLiteral("stuff"), QStringLiteral("timedminutes")), QStringLiteral(" 0"));
}

void tst_pick_a_quiz::load_reseeds_and_takes_no_answer_option_from_the_store_without_marker() {
    test_program p;
    using namespace saved_options;
    p.settings().write(section, answer_when_right_key, QStringLiteral(" 1"));
    p.settings().write(section, answer_when_wrong_key, QStringLiteral(" 0"));
    // Reseeds are counted before the screen opens, and opening it must reseed exactly once.
    const int reseeds = p.random().reseeds;
    open_options(p);
    QCOMPARE(p.random().reseeds, reseeds + 1);
    // Without the marker the stored values reach neither the boxes nor the
    // run started from them.
    QVERIFY(!options_view{p->pick_a_quiz()}.ticked("answer_when_right"));
    QVERIFY(options_view{p->pick_a_quiz()}.ticked("answer_when_wrong"));
    const quiz_options& run = start_with_the_options(p);
    QCOMPARE(run.answer_when_right, false);
    QCOMPARE(run.answer_when_wrong, true);
}

MIRELTEST_TEST_MAIN(tst_pick_a_quiz)
#include "tst_pick_a_quiz.moc"
