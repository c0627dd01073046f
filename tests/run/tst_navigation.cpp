// Moving through a run on the question screen: NEXT judges and scores, BACK
// never judges, "Quit Test" ends at once; the answer window and the clue.
#include "bank/question_bank.h"
#include "kit/twips.h"
#include "results/finalscore.h"
#include "run/quest.h"
#include "run/the_answer.h"
#include "support/modal_answerer.h"
#include "support/run_driver.h"
#include "support/shown_face.h"
#include "support/test_main.h"
#include "viewers/exhibit.h"

#include <QCheckBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include <optional>
#include <vector>

using namespace mireltest;
using namespace mireltest::testing;

namespace {

// Both helpers click by object name, so the screen's own handlers run just as for a user's click.
void next(test_program& p) { click(p->quest(), QStringLiteral("NextButton")); }
void back(test_program& p) { click(p->quest(), QStringLiteral("backbutton")); }

// Slot of run position n (random questions off): quiz q, question n.
int slot_at(int quiz, int n) { return slot_of_question(quiz, n); }

// Whether shown choice k (1 to 6) of a position is correct; a box past the
// choices is no correct one.
bool correct_at(const run_position& position, int k) {
    // The choices in the order the user sees them, so k counts screen positions rather than bank
    // order.
    const std::vector<bank_choice> shown = shown_choices(position);
    // k is 1-based; a k past the list, such as 6 on a five-choice question, gives false without
    // indexing.
    return k <= std::ssize(shown) && shown[static_cast<std::size_t>(k - 1)].correct == true;
}

}  // namespace

// Each test builds its own test_program and run, so no state carries over from one test to the
// next.
class tst_navigation : public QObject {
    Q_OBJECT

private slots:
    void next_judges_stores_and_scores();
    void typed_right_answer_is_judged_right();
    void hidden_marks_are_neither_stored_nor_judged();
    void answer_window_opens_as_the_options_say_data();
    void answer_window_opens_as_the_options_say();
    void answer_window_is_modal_centred_and_closes_from_the_keyboard();
    void rejudging_after_back_counts_once();
    void back_from_position_3_throws_its_ticks_away();
    void back_at_position_1_restores_stored_marks();
    void gauge_follows_the_wrong_share();
    void gauge_lower_than_20_twips_is_hidden();
    void alt_n_acts_as_next();
    void next_and_back_close_an_open_exhibit();
    void quit_at_position_1_scores_nothing();
    void next_on_the_last_position_ends_the_run();
    void clue_box_shows_the_clue_as_written();
};

void tst_navigation::next_judges_stores_and_scores() {
    test_program p;
    start_run(p, {.quiz = 1});
    tick(p, correct_letters(p));
    next(p);
    QCOMPARE(at_slot(p, 1).result, outcome::right);
    QCOMPARE(p->run()->last_outcome, outcome::right);
    // ticked is 0-based, so box k sits at k - 1; after ticking exactly the correct letters, each
    // stored tick matches whether that choice is correct.
    for (int k = 1; k <= 6; ++k) QCOMPARE(at_slot(p, 1).ticked.at(k - 1), correct_at(at_slot(p, 1), k));
    // The score reads right/judged with a space before each number, and the percentage is right
    // over judged.
    QCOMPARE(text_of(p->quest(), QStringLiteral("score")), QStringLiteral(" 1/ 1"));
    QCOMPARE(text_of(p->quest(), QStringLiteral("Percent_Right")), QStringLiteral(" 100%"));
    next(p);  // nothing ticked: wrong, never demanded
    // Slot 5 holds the question shown at position 2 of this run.
    QCOMPARE(at_slot(p, 5).result, outcome::wrong);
    QCOMPARE(p->run()->last_outcome, outcome::wrong);
    QCOMPARE(p->run()->right_answers, 1);
    QCOMPARE(text_of(p->quest(), QStringLiteral("score")), QStringLiteral(" 1/ 2"));
    // 1 of 2 right gives 50%.
    QCOMPARE(text_of(p->quest(), QStringLiteral("Percent_Right")), QStringLiteral(" 50%"));
}

void tst_navigation::typed_right_answer_is_judged_right() {
    test_program p;
    start_run(p, {.quiz = 1}, [](std::vector<bank_question>& questions) {
        bank_question& q = in_slot(questions, 1);
        q.kind = question_kind::typed_answer;
        q.choices.clear();
        q.accepted_answers = {QStringLiteral("TCP"), QStringLiteral("Transmission Control Protocol")};
    });
    // The typed text differs from an accepted answer only in letter case and outer spaces.
    QTest::keyClicks(find<QPlainTextEdit>(p->quest(), box(1)), QStringLiteral(" transmission control protocol "));
    next(p);
    QCOMPARE(at_slot(p, 1).result, outcome::right);
    // The verdict forgives those differences, yet the stored answer keeps the text exactly as
    // typed.
    QCOMPARE(at_slot(p, 1).typed_answer, QStringLiteral(" transmission control protocol "));
    QCOMPARE(text_of(p->quest(), QStringLiteral("score")), QStringLiteral(" 1/ 1"));
    QCOMPARE(text_of(p->quest(), QStringLiteral("Percent_Right")), QStringLiteral(" 100%"));
}

void tst_navigation::hidden_marks_are_neither_stored_nor_judged() {
    test_program p;
    // Five choices: the sixth box has no choice to judge.
    start_run(p, {.quiz = 1}, [](std::vector<bank_question>& questions) { in_slot(questions, 1).choices.resize(5); });
    auto* sixth = find<QCheckBox>(p->quest(), mark(6));
    // With five choices left, the sixth box is hidden.
    QVERIFY(sixth->isHidden());
    QString correct = correct_letters(p);
    // F would name the hidden sixth box, so it is dropped from the letters to tick.
    correct.remove(u'F');
    tick(p, correct);
    sixth->setChecked(true);  // a tick on the hidden box: neither kept nor counted
    next(p);
    QCOMPARE(at_slot(p, 1).result, outcome::right);
    // Index 5 is the sixth box.
    QVERIFY(!at_slot(p, 1).ticked.at(5));
    QCOMPARE(text_of(p->quest(), QStringLiteral("score")), QStringLiteral(" 1/ 1"));
}

void tst_navigation::answer_window_opens_as_the_options_say_data() {
    QTest::addColumn<bool>("when_right");
    QTest::addColumn<bool>("when_wrong");
    QTest::addColumn<bool>("answer_right");
    QTest::addColumn<QString>("opens_with");  // empty: no answer window
    // when_right and when_wrong are the two options; the window opens only when the verdict meets
    // an option that is on, and its text starts with the verdict's words.
    QTest::addRow("wrong only, answered right") << false << true << true << "";
    QTest::addRow("wrong only, answered wrong") << false << true << false << "Incorrect.";
    QTest::addRow("right only, answered right") << true << false << true << "Great Job.";
    QTest::addRow("right only, answered wrong") << true << false << false << "";
}

void tst_navigation::answer_window_opens_as_the_options_say() {
    QFETCH(bool, when_right);
    QFETCH(bool, when_wrong);
    QFETCH(bool, answer_right);
    QFETCH(QString, opens_with);
    test_program p;
    start_run(p, {.quiz = 2, .answer_when_wrong = when_wrong, .answer_when_right = when_right});
    if (answer_right) tick(p, correct_letters(p));
    // While the window is open the verdict is not stored yet and the score
    // is not recounted: both come after it closes.
    std::optional<outcome> status_while_open;  // none unless the window came up
    QString score_while_open;
    modal_answerer answers([&](QWidget&) {
        // Read from inside the open window, before NEXT has finished its work.
        status_while_open = at_slot(p, 2).result;
        score_while_open = text_of(p->quest(), QStringLiteral("score"));
    });
    next(p);
    QCOMPARE(answers.count(), opens_with.isEmpty() ? 0 : 1);
    if (!opens_with.isEmpty()) {
        QCOMPARE(answers.last().title, QStringLiteral("The Answer"));
        QVERIFY(answers.last().text.startsWith(opens_with));
        // While the window is up, the position is still unjudged.
        QVERIFY(status_while_open == outcome::not_judged);
        // Before any position is judged the score label is empty, so an empty text shows that no
        // recount happened yet.
        QVERIFY(score_while_open.isEmpty());
    }
    // Closing the window unloads it.
    QVERIFY(!p->theanswer().is_loaded());
    QCOMPARE(p->run()->counter, 2);
    // Once closed, the verdict is stored just as in a run that shows no window.
    QCOMPARE(at_slot(p, 2).result, answer_right ? outcome::right : outcome::wrong);
}

void tst_navigation::answer_window_is_modal_centred_and_closes_from_the_keyboard() {
    test_program p;
    start_run(p, {.quiz = 1, .random_answers = true, .answer_when_wrong = true}, [&](std::vector<bank_question>&) {
        // The three scripted values drive the shuffle of the shown choices, so the letters no
        // longer follow bank order.
        p.random().values = {0.9f, 0.1f, 0.5f};
    });
    const std::vector<bank_choice> shown = shown_choices(p->run()->on_display());  // as the user sees them
    // The same checks run twice, closing once with Return and once with Space; each pass reopens
    // the window at position 1.
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Space}) {
        modal_answerer answers([&](QWidget& window) {
            QCOMPARE(window.objectName(), QStringLiteral("theanswer"));
            QVERIFY(qobject_cast<QDialog*>(&window)->isModal());
            const QRect display = QGuiApplication::primaryScreen()->geometry();
            // Centred before it is shown, when the frame's width is not known yet.
            QVERIFY(qAbs(window.frameGeometry().center().x() - display.center().x()) <= 3);
            QVERIFY(qAbs(window.frameGeometry().center().y() - display.center().y()) <= 3);
            auto* answer = window.findChild<QPlainTextEdit*>(QStringLiteral("Text1"));
            // shown_face compares the faces the two fonts resolve to on this system, not the names
            // asked for.
            QCOMPARE(shown_face(answer->font()), shown_face(QStringLiteral("Courier New")));
            QCOMPARE(answer->font().pointSizeF(), 9.0);
            answer->setFocus();  // clicking into the text hands the focus on to "Close"
            QCOMPARE(window.focusWidget(), window.findChild<QWidget*>(QStringLiteral("Closeb")));
            QTest::keyClick(window.focusWidget(), key);
            QVERIFY(window.isHidden());
        });
        back(p);  // position 1 again, then judged (nothing ticked) by NEXT
        next(p);
        QCOMPARE(answers.count(), 1);
        // The answer names choice A by its shuffled text, so the letters in the window follow the
        // shown order.
        QVERIFY(answers.last().text.contains(QStringLiteral("A.)  ") + shown.at(0).text));
        QVERIFY(!p->theanswer().is_loaded());
    }
}

void tst_navigation::rejudging_after_back_counts_once() {
    test_program p;
    start_run(p, {.quiz = 1});
    tick(p, correct_letters(p));
    next(p);
    QCOMPARE(text_of(p->quest(), QStringLiteral("score")), QStringLiteral(" 1/ 1"));
    // BACK from position 2 returns to position 1 without judging anything.
    back(p);
    QCOMPARE(p->run()->counter, 1);
    // With no letters ticked, the rejudged answer is wrong.
    tick(p, QString());
    next(p);
    // Judging position 1 again replaces its verdict: the score stays at one judged, 0/ 1 rather
    // than 0/ 2.
    QCOMPARE(text_of(p->quest(), QStringLiteral("score")), QStringLiteral(" 0/ 1"));
    QCOMPARE(p->run()->right_answers, 0);
}

void tst_navigation::back_from_position_3_throws_its_ticks_away() {
    test_program p;
    start_run(p, {.quiz = 3});
    tick(p, QStringLiteral("A"));
    next(p);
    tick(p, QStringLiteral("BC"));
    next(p);
    tick(p, QStringLiteral("D"));  // never judged
    // BACK from position 3 drops its D unjudged and shows position 2 with the marks stored when it
    // was judged, B and C.
    back(p);
    QCOMPARE(p->run()->counter, 2);
    QCOMPARE(p->run()->on_display().question->slot, slot_at(3, 2));
    QVERIFY(find<QCheckBox>(p->quest(), mark(2))->isChecked());
    QVERIFY(find<QCheckBox>(p->quest(), mark(3))->isChecked());
    QVERIFY(!find<QCheckBox>(p->quest(), mark(1))->isChecked());
    next(p);  // position 2 judged again with its stored marks, position 3 shown unticked
    QCOMPARE(p->run()->counter, 3);
    // Position 3 is still unjudged, and its D tick is gone from the fresh screen.
    QCOMPARE(at_slot(p, slot_at(3, 3)).result, outcome::not_judged);
    for (int k = 1; k <= 6; ++k) QVERIFY(!find<QCheckBox>(p->quest(), mark(k))->isChecked());
    // right(2) reads the judged count, which BACK and a second NEXT leave at 2.
    QCOMPARE(text_of(p->quest(), QStringLiteral("score")).right(2), QStringLiteral(" 2"));  // 2 judged
}

void tst_navigation::back_at_position_1_restores_stored_marks() {
    test_program p;
    start_run(p, {.quiz = 4});
    tick(p, QStringLiteral("AB"));
    // BACK at position 1 has nowhere to go: the screen is redrawn from its stored marks, none yet,
    // so the unjudged A and B ticks are lost.
    back(p);
    QCOMPARE(p->run()->counter, 1);
    // Here the first position of quiz 4 is slot 4.
    QCOMPARE(p->run()->on_display().question->slot, 4);
    QVERIFY(!find<QCheckBox>(p->quest(), mark(1))->isChecked());
    QCOMPARE(at_slot(p, 4).result, outcome::not_judged);
}

void tst_navigation::gauge_follows_the_wrong_share() {
    test_program p;
    start_run(p, {.quiz = 1});
    // the_gauge is the red bar drawn inside the Gauge1 box, from its top down.
    QWidget* gauge = find<QWidget>(p->quest(), QStringLiteral("the_gauge"));
    QWidget* box = find<QWidget>(p->quest(), QStringLiteral("Gauge1"));
    tick(p, correct_letters(p));
    next(p);
    QCOMPARE(gauge->height(), 0);  // all right: no red at all
    next(p);                       // 1 of 2 right: the upper half is red
    QVERIFY(!gauge->isHidden());
    QCOMPARE(gauge->geometry().top(), box->geometry().top());
    // The red height is the wrong share of 1815 twips, converted to pixels: 1 of 2 wrong gives
    // 907.5 twips, and 4 of 5 wrong gives 1452.
    QCOMPARE(gauge->height(), twips_to_pixels(1815 / 2.0));
    QCOMPARE(gauge->palette().color(QPalette::Window), QColor(255, 0, 0));
    for (int n = 3; n <= 5; ++n) next(p);  // 1 of 5 right
    QCOMPARE(gauge->height(), twips_to_pixels(1815 * 4 / 5.0));
}

void tst_navigation::gauge_lower_than_20_twips_is_hidden() {
    test_program p;
    start_run(p, {.quiz = 1});
    // At half the window's height one wrong answer of 56 leaves less than
    // 20 twips of red; two leave more.
    QWidget& window = p->quest().window();
    // Below the smallest size a user may drag the window to: the rule holds
    // at any height, and 56 questions reach it only here.
    window.setMinimumSize(0, 0);
    // Halving the height shrinks the gauge box, so a single wrong answer in 56 falls under the
    // limit.
    window.resize(window.width(), window.height() / 2);
    const double box_twips = pixels_to_twips(find<QWidget>(p->quest(), QStringLiteral("Gauge1"))->height());
    // With a box B twips high, B/56 must be under 20 and 2B/56 at least 20; otherwise the two
    // cases below would prove nothing.
    QVERIFY(box_twips / 56 < 20 && 2 * box_twips / 56 >= 20);
    QWidget* gauge = find<QWidget>(p->quest(), QStringLiteral("the_gauge"));
    // Verdicts are set directly, without NEXT, and calculate_score recounts them; only position 1
    // is wrong.
    for (int n = 1; n <= 56; ++n) at_slot(p, slot_at(1, n)).result = n == 1 ? outcome::wrong : outcome::right;
    p->quest().calculate_score();
    // A red share of 1/56 of the box is under 20 twips, so the bar is hidden rather than drawn
    // that thin.
    QVERIFY(gauge->isHidden());
    QCOMPARE(text_of(p->quest(), QStringLiteral("score")), QStringLiteral(" 55/ 56"));
    at_slot(p, slot_at(1, 2)).result = outcome::wrong;
    p->quest().calculate_score();
    QVERIFY(!gauge->isHidden());
    // With 2 of 56 wrong, the red is 1 - 54/56 of the box, passed through float before the
    // conversion to pixels.
    QCOMPARE(gauge->height(), twips_to_pixels(float(box_twips * (1.0 - 54.0 / 56.0))));
}

void tst_navigation::alt_n_acts_as_next() {
    test_program p;
    start_run(p, {.quiz = 1});
    p->quest().window().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&p->quest().window()));
    // The key goes to the window, not to the button, so only the Alt+N shortcut can carry it to
    // NEXT.
    QTest::keyClick(&p->quest().window(), Qt::Key_N, Qt::AltModifier);
    QTRY_COMPARE(p->run()->counter, 2);  // a shortcut clicks the button after a short press animation
    // Nothing was ticked, so the shortcut's NEXT judges position 1 wrong.
    QCOMPARE(at_slot(p, 1).result, outcome::wrong);
}

void tst_navigation::next_and_back_close_an_open_exhibit() {
    test_program p;
    start_run(p, {.quiz = 1});
    p->exhibit().show();
    next(p);
    // NEXT unloads an exhibit left open.
    QVERIFY(!p->exhibit().is_loaded());
    p->exhibit().show();
    back(p);
    // BACK unloads it as well.
    QVERIFY(!p->exhibit().is_loaded());
}

void tst_navigation::quit_at_position_1_scores_nothing() {
    test_program p;
    start_run(p, {.quiz = 2});
    tick(p, correct_letters(p));  // not judged: quitting judges nothing
    click(p->quest(), QStringLiteral("quitquiz"));
    // Quitting moves the counter straight to the last position, 56, judging none on the way.
    QCOMPARE(p->run()->counter, 56);
    QCOMPARE(at_slot(p, 2).result, outcome::not_judged);
    QVERIFY(p->finalscore().window().isVisible());
    QCOMPARE(text_of(p->finalscore(), QStringLiteral("rig")), QStringLiteral(" 0"));
    // The total counts every position of the quiz, judged or not.
    QCOMPARE(text_of(p->finalscore(), QStringLiteral("tot")), QStringLiteral(" 56"));
    // The end of the run leaves the question screen loaded again, hidden;
    // the options and start-up screens went with the chain.
    QVERIFY(p->quest().is_loaded());
    QVERIFY(p->quest().window().isHidden());
    QVERIFY(!p->pick_a_quiz().is_loaded());
    QVERIFY(!p->welcome().is_loaded());
}

void tst_navigation::next_on_the_last_position_ends_the_run() {
    test_program p;
    start_run(p, {.quiz = 1});
    // 55 NEXTs with nothing ticked reach position 56 without ending the run.
    for (int n = 1; n < 56; ++n) next(p);
    QVERIFY(!p->finalscore().is_loaded());
    tick(p, correct_letters(p));
    next(p);
    QCOMPARE(p->run()->counter, 56);
    QCOMPARE(at_slot(p, slot_at(1, 56)).result, outcome::right);
    // Only the last position was right, so right_answers is 1 in 56.
    QCOMPARE(p->run()->right_answers, 1);
    QVERIFY(p->finalscore().window().isVisible());
    QVERIFY(p->quest().window().isHidden());
    QCOMPARE(p.end_calls(), 0);
}

void tst_navigation::clue_box_shows_the_clue_as_written() {
    test_program p;
    // The clue holds angle brackets and an ampersand, which rich text would read as markup.
    const QString clue = QStringLiteral("Try show <interface> & compare <b>both</b> ends");
    start_run(p, {.quiz = 1}, [&](std::vector<bank_question>& questions) { in_slot(questions, 1).clue = clue; });
    QMessageBox* box = nullptr;
    int buttons = 0;
    QMessageBox::Icon icon = QMessageBox::Question;
    Qt::TextFormat format = Qt::AutoText;
    modal_answerer answers([&](QWidget& w) {
        box = qobject_cast<QMessageBox*>(&w);
        QVERIFY(box);
        buttons = static_cast<int>(box->findChild<QDialogButtonBox*>()->buttons().size());
        icon = box->icon();
        format = box->textFormat();
    });
    // A tick made before the clue opens must still be there after it closes.
    find<QCheckBox>(p->quest(), mark(2))->setChecked(true);
    click(p->quest(), QStringLiteral("cluebutton"));
    QCOMPARE(answers.count(), 1);
    QCOMPARE(answers.last().title, QStringLiteral("Clue"));
    QCOMPARE(answers.last().text, clue);
    // Plain text shows the clue word for word, with one button and no icon.
    QCOMPARE(format, Qt::PlainText);
    QCOMPARE(buttons, 1);
    QCOMPARE(icon, QMessageBox::NoIcon);
    QVERIFY(find<QCheckBox>(p->quest(), mark(2))->isChecked());  // the screen keeps its ticks
    // The clue neither judges the position nor moves on.
    QCOMPARE(p->run()->counter, 1);
}

MIRELTEST_TEST_MAIN(tst_navigation)
#include "tst_navigation.moc"
