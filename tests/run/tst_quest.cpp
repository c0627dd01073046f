/*
 * Exercises the quiz question screen through a whole test program. Each test builds a fresh
 * test_program and usually starts a run with start_run, passing options (quiz number, live
 * scoring, BACK, shuffled answers) and sometimes a callback that edits the bank's questions before
 * the run's first display. It then finds controls by object name and reads their geometry, fonts,
 * texts and visibility. The cases cover the controls' creation order and twip placement, and what
 * a reload at the end of a run clears. They also cover how choice and typed-answer questions are
 * presented, how NEXT, BACK and Enter move the run's counter, and that a shuffled arrangement
 * lives on the run position while the bank keeps its own order.
 */
#include "bank/question_bank.h"
#include "kit/line_control.h"
#include "kit/twips.h"
#include "run/quest.h"
#include "setup/pick_a_quiz.h"
#include "support/run_driver.h"
#include "support/shown_face.h"
#include "support/test_main.h"
#include "support/test_program.h"
#include "welcome/welcome.h"

#include <QCheckBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <vector>

using namespace mireltest;
using namespace mireltest::testing;

// Each private slot is one Qt Test case; a slot ending in _data supplies rows that the same-named
// case reads with QFETCH.
class tst_quest : public QObject {
    Q_OBJECT

private slots:
    void controls_are_created_in_listing_order();
    void controls_stand_at_their_places_data();
    void controls_stand_at_their_places();
    void load_clears_the_boxes_and_hides_the_gauge();
    void answer_marks_paint_the_window_colour();
    void first_display_shows_position_and_choices();
    void five_choice_question_hides_choice_six();
    void unshuffled_choices_are_arranged_in_bank_order();
    void shuffled_arrangement_is_kept_on_a_second_display();
    void typed_answer_question_has_its_presentation();
    void enter_in_an_answer_box_acts_as_next();
    void question_box_passes_focus_to_next();
    void live_scoring_and_back_button_follow_the_options();
    void clue_button_follows_the_clue_data();
    void clue_button_follows_the_clue();
    void last_question_of_quiz_3_shows_id_223();
    void back_at_position_one_stays_there();
};

void tst_quest::controls_are_created_in_listing_order() {
    test_program p;
    QStringList names;
    p->quest().window();
    // controls_in_order yields the controls in the order they were created, so the list below
    // fixes that order, labels and lines included.
    for (const QObject* c : p->quest().controls_in_order()) names << c->objectName();
    const QStringList expected{QStringLiteral("Q1"),
                               QStringLiteral("Qchoice(1)"),
                               QStringLiteral("Qchoice(2)"),
                               QStringLiteral("Qchoice(3)"),
                               QStringLiteral("Qchoice(4)"),
                               QStringLiteral("Qchoice(5)"),
                               QStringLiteral("Qchoice(6)"),
                               QStringLiteral("abox(1)"),
                               QStringLiteral("abox(2)"),
                               QStringLiteral("abox(3)"),
                               QStringLiteral("abox(4)"),
                               QStringLiteral("abox(5)"),
                               QStringLiteral("abox(6)"),
                               QStringLiteral("typestuff"),
                               QStringLiteral("Directions"),
                               QStringLiteral("Label3"),
                               QStringLiteral("question_number"),
                               QStringLiteral("Percent_Right"),
                               QStringLiteral("Label2"),
                               QStringLiteral("score"),
                               QStringLiteral("Label4"),
                               QStringLiteral("qid"),
                               QStringLiteral("Gauge1"),
                               QStringLiteral("the_gauge"),
                               QStringLiteral("Line3"),
                               QStringLiteral("Line2"),
                               QStringLiteral("Line1"),
                               QStringLiteral("diagrambutton(1)"),
                               QStringLiteral("diagrambutton(2)"),
                               QStringLiteral("diagrambutton(3)"),
                               QStringLiteral("exhibitbutton(1)"),
                               QStringLiteral("exhibitbutton(2)"),
                               QStringLiteral("exhibitbutton(3)"),
                               QStringLiteral("cluebutton"),
                               QStringLiteral("quitquiz"),
                               QStringLiteral("backbutton"),
                               QStringLiteral("NextButton"),
                               QStringLiteral("Image1"),
                               QStringLiteral("Timer1")};
    // QStringList comparison is order-sensitive, so a control created out of place fails here even
    // when every name is present.
    QCOMPARE(names, expected);
    QCOMPARE(p->quest().window().windowTitle(), quest_screen::caption);
    QCOMPARE(p->quest().window().size(), QSize(629, 433));
}

void tst_quest::controls_stand_at_their_places_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("twips");
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("points");
    // Rectangles are in twips and are converted with twips_rect before comparing. A points value
    // of 0 marks a row whose font is not checked, and an empty text marks a row whose text is not
    // checked.
    QTest::addRow("question") << "Q1" << QRect(720, 120, 7815, 1335) << "" << 12.0;
    QTest::addRow("mark F") << "Qchoice(6)" << QRect(960, 4560, 615, 300) << "F." << 9.75;
    QTest::addRow("answer F") << "abox(6)" << QRect(1680, 4560, 6900, 495) << "" << 9.75;
    QTest::addRow("typing hint") << "typestuff" << QRect(2760, 2160, 4575, 375) << "Please Type Answer in Box Above"
                                 << 12.0;
    QTest::addRow("position caption") << "Label3" << QRect(8640, 120, 795, 255) << "Question#" << 8.25;
    QTest::addRow("position") << "question_number" << QRect(8640, 480, 615, 375) << "" << 13.5;
    QTest::addRow("score caption") << "Label2" << QRect(8760, 3480, 735, 255) << "Score:" << 8.25;
    QTest::addRow("id caption") << "Label4" << QRect(8760, 4440, 1095, 255) << "QID:" << 8.25;
    QTest::addRow("bar") << "Gauge1" << QRect(8760, 1080, 495, 1815) << "" << 0.0;
    QTest::addRow("diagram 3") << "diagrambutton(3)" << QRect(3840, 5160, 1095, 315) << "Diagram #3" << 8.25;
    QTest::addRow("exhibit 1") << "exhibitbutton(1)" << QRect(5040, 5160, 1095, 315) << "Exhibit #1" << 8.25;
    QTest::addRow("clue") << "cluebutton" << QRect(720, 5160, 615, 375) << "CLUE" << 8.25;
    QTest::addRow("quit") << "quitquiz" << QRect(720, 5640, 855, 495) << "Quit Test" << 8.25;
    QTest::addRow("back") << "backbutton" << QRect(6960, 5640, 975, 375) << "<- BACK" << 8.25;
    QTest::addRow("next") << "NextButton" << QRect(8040, 5640, 1335, 375) << "&NEXT ->" << 8.25;
    QTest::addRow("strip") << "Image1" << QRect(0, 0, 615, 6495) << "" << 0.0;
}

void tst_quest::controls_stand_at_their_places() {
    QFETCH(QString, name);
    QFETCH(QRect, twips);
    QFETCH(QString, text);
    QFETCH(double, points);
    test_program p;
    QWidget* control = find<QWidget>(p->quest(), name);
    QVERIFY(control);
    // The expected rectangle goes through the same twips_rect conversion as the screen, so the
    // check holds at any pixel scale.
    QCOMPARE(control->geometry(), twips_rect(twips.x(), twips.y(), twips.width(), twips.height()));
    // Every control in the table must carry a non-empty heard_name.
    QVERIFY(!heard_name(control).isEmpty());
    // Only rows with a positive point size check the font: size, face (compared through shown_face
    // on both sides) and bold.
    if (points > 0) {
        QCOMPARE(control->font().pointSizeF(), points);
        QCOMPARE(shown_face(control->font()), shown_face(QStringLiteral("Arial")));
        QVERIFY(control->font().bold());
    }
    // Buttons and labels each check their text, but only for rows that give one.
    if (auto* button = qobject_cast<QAbstractButton*>(control); button && !text.isEmpty())
        QCOMPARE(button->text(), text);
    if (auto* label = qobject_cast<QLabel*>(control); label && !text.isEmpty()) QCOMPARE(label->text(), text);
}

void tst_quest::load_clears_the_boxes_and_hides_the_gauge() {
    test_program p;
    // The screen loads again, hidden, at the end of a run: it takes that
    // run's options, here live scoring without BACK.
    start_run(p, {.quiz = 1, .live_scoring = true, .back_button = false});
    click(p->quest(), QStringLiteral("quitquiz"));
    screen& q = p->quest();
    QVERIFY(q.is_loaded());
    QVERIFY(q.window().isHidden());
    // After the reload the red bar is hidden but its frame Gauge1 is shown, because live scoring
    // was on for this run. BACK stays hidden because the run turned it off.
    QVERIFY(find<QWidget>(q, QStringLiteral("the_gauge"))->isHidden());
    QVERIFY(shown(q, QStringLiteral("Gauge1")));
    QVERIFY(!shown(q, QStringLiteral("backbutton")));
    // QVERIFY2 passes the control's name as the failure message, so a failing loop pass names the
    // control that still has text.
    for (const char* name : {"Directions", "qid", "score", "question_number", "Percent_Right"})
        QVERIFY2(text_of(q, QString::fromLatin1(name)).isEmpty(), name);
    QVERIFY(text_of(q, box(3)).isEmpty());
    // Gauge1 and the red bar each get their own fixed Window colour from the reload.
    QCOMPARE(find<QWidget>(q, QStringLiteral("Gauge1"))->palette().color(QPalette::Window), QColor(0, 0, 128));
    QCOMPARE(find<QWidget>(q, QStringLiteral("the_gauge"))->palette().color(QPalette::Window), QColor(255, 0, 0));
    auto* divider = find<line_control>(q, QStringLiteral("Line3"));
    // Both endpoints of Line3 are packed into one QRectF so that a single comparison checks the
    // whole divider. Its x1 and x2 are equal, so it runs vertically at 8640 from 1080 to 5280.
    QCOMPARE(QRectF(QPointF(divider->x1(), divider->y1()), QPointF(divider->x2(), divider->y2())),
             QRectF(QPointF(8640, 1080), QPointF(8640, 5280)));
}

void tst_quest::answer_marks_paint_the_window_colour() {
    test_program p;
    start_run(p, {.quiz = 1});
    QWidget& window = p->quest().window();
    const QImage picture = window.grab().toImage();
    const QColor window_colour = window.palette().color(QPalette::Base);
    auto painted = [&](const QString& name, QPoint at) {
        // The grabbed image is in device pixels. A point mapped into window coordinates is scaled
        // by devicePixelRatio, so on a high-DPI screen it lands on the intended pixel.
        return picture.pixelColor(find<QWidget>(p->quest(), name)->mapTo(&window, at) * picture.devicePixelRatio());
    };
    const QWidget* mark_a = find<QWidget>(p->quest(), mark(1));
    // Beside the letter, inside the check box; the answer box's own text area; the window between rows.
    QCOMPARE(painted(mark(1), QPoint(mark_a->width() - 2, 2)), window_colour);
    QCOMPARE(painted(box(1), QPoint(2, 2)), window_colour);
    // Five pixels below the check box is a point in the window itself, between two choice rows.
    QCOMPARE(painted(mark(1), QPoint(2, mark_a->height() + 5)), window_colour);
}

void tst_quest::first_display_shows_position_and_choices() {
    test_program p;
    start_run(p, {.quiz = 3});
    screen& q = p->quest();
    const bank_question& slot = p->bank().question_in_slot(3);
    // The screen writes its numbers and directions with one leading blank, hence " 1" and " 3".
    QCOMPARE(text_of(q, QStringLiteral("question_number")), QStringLiteral(" 1"));
    QCOMPARE(text_of(q, QStringLiteral("qid")), QStringLiteral(" 3"));
    QCOMPARE(text_of(q, QStringLiteral("Directions")), QStringLiteral(" Please Select the correct answer(s)"));
    QCOMPARE(text_of(q, QStringLiteral("Q1")), joined_lines(slot.question));
    QCOMPARE(text_of(q, box(1)), slot.choices.at(0).text);
    QVERIFY(!find<QCheckBox>(q, mark(1))->isChecked());
    QVERIFY(!shown(q, QStringLiteral("typestuff")));
    for (int k = 1; k <= 3; ++k) {
        QVERIFY(!shown(q, QStringLiteral("diagrambutton(%1)").arg(k)));
        QVERIFY(!shown(q, QStringLiteral("exhibitbutton(%1)").arg(k)));
    }
    // After the first display the focus rests on NEXT, not on a choice or answer box.
    QCOMPARE(q.window().focusWidget(), find<QWidget>(q, QStringLiteral("NextButton")));
    QVERIFY(find<QPlainTextEdit>(q, box(1))->isReadOnly());
    // The position on display asks slot 3, its choices as the bank gives them.
    const run_position& position = p->run()->on_display();
    // Pointer comparison: the position refers to the bank's own question object for slot 3.
    QCOMPARE(position.question, &slot);
    QVERIFY(shown_choices(position) == slot.choices);
}

void tst_quest::five_choice_question_hides_choice_six() {
    test_program p;
    // A question of four choices (a blank choice never gets past the checker).
    start_run(p, {.quiz = 1}, [](std::vector<bank_question>& questions) { in_slot(questions, 1).choices.resize(4); });
    screen& q = p->quest();
    // Visibility follows the question's choice count: with four choices, rows 1–4 show both their
    // box and mark, and rows 5 and 6 hide both.
    for (int k = 1; k <= 4; ++k) QVERIFY(shown(q, box(k)) && shown(q, mark(k)));
    for (int k = 5; k <= 6; ++k) QVERIFY(!shown(q, box(k)) && !shown(q, mark(k)));
    QCOMPARE(shown_choices(p->run()->on_display()).size(), std::size_t(4));
}

void tst_quest::unshuffled_choices_are_arranged_in_bank_order() {
    test_program p;
    std::vector<bank_choice> before;
    // The callback copies slot 2's choices before the run starts, so the comparisons below are
    // against the bank as the run received it.
    start_run(p, {.quiz = 2}, [&](std::vector<bank_question>& questions) { before = in_slot(questions, 2).choices; });
    const run_position& position = at_slot(p, 2);
    // Even without shuffling, the position is marked arranged, and its order maps each screen
    // place k to bank choice k. order is indexed from 1 to 6.
    QVERIFY(position.arranged);
    for (int k = 1; k <= 6; ++k) {
        const auto i = static_cast<std::size_t>(k - 1);
        // A place past the bank's choice count must show an empty box.
        QCOMPARE(text_of(p->quest(), box(k)), i < before.size() ? before[i].text : QString());
        QCOMPARE(position.order[k], k);
    }
    QVERIFY(shown_choices(position) == before);  // texts and flags as in the bank
    // Arranging never writes back into the bank.
    QVERIFY(p->bank().question_in_slot(2).choices == before);
}

void tst_quest::shuffled_arrangement_is_kept_on_a_second_display() {
    test_program p;
    QStringList bank_order;
    QList<bool> bank_flags;
    start_run(p, {.quiz = 1, .random_answers = true}, [&](std::vector<bank_question>& questions) {
        bank_question& r = in_slot(questions, 1);
        r.choices.clear();
        for (int k = 1; k <= 6; ++k) {
            // Six distinct texts with only choice 2 correct. bank_order and bank_flags record the
            // bank order so the shuffled screen can be traced back to it.
            r.choices.push_back({QStringLiteral("choice %1").arg(k), k == 2});
            bank_order << r.choices.back().text;
            bank_flags << (k == 2);
        }
        // The draws are queued inside the callback, so they are in place before the run arranges
        // position 1.
        p.random().values = {0.99f, 0.0f, 0.5f, 0.2f, 0.7f, 0.4f};
    });
    // Draws 0.99, 0, .5, .2, .7, .4 of six give r = 6, 1, 4, 2, 5, 3:
    // [1..6] -> [6 2 3 4 5 1] -> [2 6 3 4 5 1] -> [2 6 4 3 5 1] -> [2 3 4 6 5 1]
    //        -> [2 3 4 6 5 1] -> [2 3 1 6 5 4]
    const std::vector<int> order{2, 3, 1, 6, 5, 4};
    screen& q = p->quest();
    const std::vector<bank_choice> arranged = shown_choices(at_slot(p, 1));
    QCOMPARE(arranged.size(), std::size_t(6));
    for (int k = 1; k <= 6; ++k) {
        const auto i = static_cast<std::size_t>(k - 1);
        const int from = order[i];
        // Place k shows bank choice order[k-1]. For example, place 3 shows bank choice 1, "choice
        // 1".
        QCOMPARE(text_of(q, box(k)), bank_order[from - 1]);
        QCOMPARE(at_slot(p, 1).order[k], from);
        QCOMPARE(arranged[i].text, bank_order[from - 1]);
        QVERIFY(arranged[i].correct == bank_flags[from - 1]);  // flags move with their texts
    }
    // The bank keeps its own order: only the position is arranged.
    for (int k = 1; k <= 6; ++k)
        QCOMPARE(p->bank().question_in_slot(1).choices.at(static_cast<std::size_t>(k - 1)).text, bank_order[k - 1]);
    // Mark letters follow the screen place, not the bank choice, so place 1 is "A." whatever it
    // holds.
    QCOMPARE(find<QCheckBox>(q, mark(1))->text(), QStringLiteral("A."));
    // Position 1 is judged with B ticked; the tick made on position 2 is
    // thrown away by BACK, and position 1 comes back with its stored mark.
    find<QCheckBox>(q, mark(2))->setChecked(true);
    // A known draw is queued so that anything NEXT draws while moving on stays deterministic.
    p.random().values = {0.0f};
    QTest::mouseClick(find<QPushButton>(q, QStringLiteral("NextButton")), Qt::LeftButton);
    find<QCheckBox>(q, mark(3))->setChecked(true);
    QTest::mouseClick(find<QPushButton>(q, QStringLiteral("backbutton")), Qt::LeftButton);
    // NEXT then BACK returns the counter to position 1.
    QCOMPARE(p->run()->counter, 1);
    for (int k = 1; k <= 6; ++k) QCOMPARE(text_of(q, box(k)), bank_order[order[static_cast<std::size_t>(k - 1)] - 1]);
    // Mark 2, ticked before NEXT judged position 1, is restored from the stored ticks. Mark 3,
    // ticked on position 2, is not.
    QVERIFY(find<QCheckBox>(q, mark(2))->isChecked());
    QVERIFY(!find<QCheckBox>(q, mark(3))->isChecked());
    // ticked is indexed from 0, so index 2 is mark 3, the box ticked on position 2 before BACK.
    QVERIFY(!at_slot(p, 5).ticked.at(2));  // position 2 (slot 5) was never judged
    QCOMPARE(at_slot(p, 5).result, outcome::not_judged);
}

void tst_quest::typed_answer_question_has_its_presentation() {
    test_program p;
    start_run(p, {.quiz = 1}, [](std::vector<bank_question>& questions) {
        bank_question& r = in_slot(questions, 1);
        r.kind = question_kind::typed_answer;
        r.question = {QStringLiteral("Which transport protocol does a web server use for HTTP/1.1?")};
        r.choices.clear();
        r.accepted_answers = {QStringLiteral("TCP"), QStringLiteral("Transmission Control Protocol")};
    });
    screen& q = p->quest();
    // For a typed question, answer box 1 doubles as the typing field. The same widget is reused
    // for choice questions, which the end of the test checks.
    auto* answer = find<QPlainTextEdit>(q, box(1));
    auto presented_for_typing = [&] {
        QVERIFY(shown(q, box(1)));
        QVERIFY(!answer->isReadOnly());
        QCOMPARE(answer->frameShape(), QFrame::StyledPanel);
        for (int k = 1; k <= 6; ++k) QVERIFY(!shown(q, mark(k)));
        for (int k = 2; k <= 6; ++k) QVERIFY(!shown(q, box(k)));
        QVERIFY(shown(q, QStringLiteral("typestuff")));
        QCOMPARE(text_of(q, QStringLiteral("Directions")), QStringLiteral(" Please Type in the Correct Answer"));
        QCOMPARE(q.window().focusWidget(), find<QWidget>(q, QStringLiteral("NextButton")));
    };
    presented_for_typing();
    // A QVERIFY failing inside the lambda returns only from the lambda, so the test checks
    // currentTestFailed and stops itself.
    if (QTest::currentTestFailed()) return;
    // The box starts empty for a run's first display of this position, even though the same widget
    // is reused.
    QVERIFY(answer->toPlainText().isEmpty());  // nothing typed yet in this run
    // The answer as last judged comes back with its position.
    QTest::keyClicks(answer, QStringLiteral("tcp"));
    QTest::mouseClick(find<QPushButton>(q, QStringLiteral("NextButton")), Qt::LeftButton);
    QTest::mouseClick(find<QPushButton>(q, QStringLiteral("backbutton")), Qt::LeftButton);
    QCOMPARE(p->run()->counter, 1);
    presented_for_typing();
    if (QTest::currentTestFailed()) return;
    // BACK restores the typed text exactly as it was judged, lower case included.
    QCOMPARE(answer->toPlainText(), QStringLiteral("tcp"));
    // The next choice question puts the box back into its normal presentation.
    QTest::mouseClick(find<QPushButton>(q, QStringLiteral("NextButton")), Qt::LeftButton);
    // Moving on to a choice question restores read-only mode and removes the frame. Without this,
    // a choice text would look editable.
    QVERIFY(answer->isReadOnly());
    QCOMPARE(answer->frameShape(), QFrame::NoFrame);
    QVERIFY(!shown(q, QStringLiteral("typestuff")));
    QVERIFY(shown(q, mark(1)));
}

void tst_quest::enter_in_an_answer_box_acts_as_next() {
    test_program p;
    start_run(p, {.quiz = 1}, [](std::vector<bank_question>& questions) {
        bank_question& r = in_slot(questions, 1);
        r.kind = question_kind::typed_answer;
        // The former choice texts become slot 1's accepted answers before the choices are cleared,
        // turning the slot into a typed question.
        for (const bank_choice& c : r.choices) r.accepted_answers << c.text;
        r.choices.clear();
    });
    screen& q = p->quest();
    auto* answer = find<QPlainTextEdit>(q, box(1));
    QTest::keyClicks(answer, QStringLiteral("udp"));
    QTest::keyClick(answer, Qt::Key_Return);
    // Return in the answer box judges and advances as NEXT does, so the counter goes from 1 to 2.
    QCOMPARE(p->run()->counter, 2);
    QCOMPARE(at_slot(p, 1).typed_answer, QStringLiteral("udp"));  // judged as typed, no line break added
    // The keypad Enter key has the same effect, here in box 3 of position 2, a read-only choice
    // box.
    QTest::keyClick(find<QPlainTextEdit>(q, box(3)), Qt::Key_Enter);
    QCOMPARE(p->run()->counter, 3);
    // Position 2 (slot 5) is judged wrong because nothing was ticked when Enter moved on.
    QCOMPARE(at_slot(p, 5).result, outcome::wrong);  // position 2 judged (nothing ticked)
    // The key press must not leave a line break in the box.
    QVERIFY(!text_of(q, box(3)).contains(u'\n'));
}

void tst_quest::question_box_passes_focus_to_next() {
    test_program p;
    start_run(p, {.quiz = 1});
    screen& q = p->quest();
    q.window().activateWindow();
    // Focus only moves inside an active window, so the test waits for activation before clicking.
    QVERIFY(QTest::qWaitForWindowActive(&q.window()));
    auto* question = find<QPlainTextEdit>(q, QStringLiteral("Q1"));
    // Clicking inside the question text's viewport hands focus straight to NEXT.
    QTest::mouseClick(question->viewport(), Qt::LeftButton, {}, QPoint(30, 10));
    QCOMPARE(QApplication::focusWidget(), find<QWidget>(q, QStringLiteral("NextButton")));
    // Return in the question box is not treated as NEXT, so the counter stays at 1.
    QTest::keyClick(question, Qt::Key_Return);  // nothing special: no move
    QCOMPARE(p->run()->counter, 1);
}

void tst_quest::live_scoring_and_back_button_follow_the_options() {
    test_program p;
    start_run(p, {.quiz = 1, .live_scoring = false, .back_button = false});
    screen& q = p->quest();
    for (const char* name : {"Gauge1", "the_gauge", "Percent_Right", "score", "Label2", "backbutton"})
        QVERIFY2(!shown(q, QString::fromLatin1(name)), name);
    // A second program uses the default options, under which the score display and BACK are all
    // shown.
    test_program on;
    start_run(on, {.quiz = 1});
    for (const char* name : {"Gauge1", "the_gauge", "Percent_Right", "score", "Label2", "backbutton"})
        QVERIFY2(shown(on->quest(), QString::fromLatin1(name)), name);
}

void tst_quest::clue_button_follows_the_clue_data() {
    QTest::addColumn<QString>("clue");
    QTest::addColumn<bool>("visible");
    QTest::addRow("no clue") << "" << false;
    // A clue of blanks alone counts as no clue and keeps the button hidden.
    QTest::addRow("blanks only") << "   " << false;
    QTest::addRow("a clue") << "Count the host bits." << true;
}

void tst_quest::clue_button_follows_the_clue() {
    QFETCH(QString, clue);
    QFETCH(bool, visible);
    test_program p;
    start_run(p, {.quiz = 1}, [&](std::vector<bank_question>& questions) { in_slot(questions, 1).clue = clue; });
    QCOMPARE(shown(p->quest(), QStringLiteral("cluebutton")), visible);
}

void tst_quest::last_question_of_quiz_3_shows_id_223() {
    test_program p;
    start_run(p, {.quiz = 3});
    QPushButton* next = find<QPushButton>(p->quest(), QStringLiteral("NextButton"));
    // 55 clicks move from position 1 to position 56. Slot 223 is 3 + 4 × 55, the same step of four
    // that puts quiz 1's position 2 in slot 5.
    for (int n = 1; n < 56; ++n) QTest::mouseClick(next, Qt::LeftButton);
    QCOMPARE(text_of(p->quest(), QStringLiteral("qid")), QStringLiteral(" 223"));
    QCOMPARE(text_of(p->quest(), QStringLiteral("question_number")), QStringLiteral(" 56"));
}

void tst_quest::back_at_position_one_stays_there() {
    test_program p;
    start_run(p, {.quiz = 4});
    // BACK on the first position does nothing: the counter stays 1, and slot 4 (quiz 4's first
    // question) is still shown.
    QTest::mouseClick(find<QPushButton>(p->quest(), QStringLiteral("backbutton")), Qt::LeftButton);
    QCOMPARE(p->run()->counter, 1);
    QCOMPARE(p->run()->on_display().question->slot, 4);
}

MIRELTEST_TEST_MAIN(tst_quest)
#include "tst_quest.moc"
