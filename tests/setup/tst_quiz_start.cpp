/*
 * Tests how a run starts: the minutes text turned into a limit, the draw that picks a position
 * from a random value, the swap shuffle of the question order, and the press of "Command1" on the
 * options screen. Small helpers open the options screen, choose a quiz and whether its questions
 * are shuffled, and press start. The tests that start runs set the drawn values through
 * p.random(). They compare the run's options and order with what the screen held when start was
 * pressed.
 */
#include "bank/question_bank.h"
#include "run/quest.h"
#include "setup/pick_a_quiz.h"
#include "setup/quiz_start_rules.h"
#include "support/modal_answerer.h"
#include "support/test_main.h"
#include "support/test_program.h"
#include "welcome/welcome.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <cmath>
#include <vector>

using namespace mireltest;
using namespace mireltest::testing;

namespace {

// The largest float below 1, the highest value a draw can get, used to test the top end of each
// range.
constexpr float largest_below_one = 0.99999994f;

void open_options(test_program& p) {
    p->start();
    QTest::mouseClick(find<QPushButton>(p->welcome(), QStringLiteral("Start_Quiz")), Qt::LeftButton);
}

void choose(test_program& p, int quiz, bool random_questions) {
    find<QRadioButton>(p->pick_a_quiz(), QStringLiteral("which_quiz(%1)").arg(quiz))->setChecked(true);
    find<QCheckBox>(p->pick_a_quiz(), QStringLiteral("random_questions"))->setChecked(random_questions);
}

void start(test_program& p) {
    QTest::mouseClick(find<QPushButton>(p->pick_a_quiz(), QStringLiteral("Command1")), Qt::LeftButton);
}

}  // namespace

class tst_quiz_start : public QObject {
    Q_OBJECT

private slots:
    void time_limit_from_minutes_text_data();
    void time_limit_from_minutes_text();
    void draw_stays_within_1_to_n_data();
    void draw_stays_within_1_to_n();
    void draw_is_bounded_for_every_n_at_the_largest_value();
    void shuffle_follows_the_swap_rule();
    void start_copies_options_and_marks_the_run();
    void unshuffled_quiz_2_asks_every_fourth_slot();
    void shuffled_start_draws_n_values_by_the_swap_rule();
    void options_changed_later_leave_the_run_alone();
};

// The text is read as a number, rounded half to even and held between 1 and 32767. So 3.5 gives 4
// and 45.5 gives 46, and text with no number, zero or a negative value gives 1.
void tst_quiz_start::time_limit_from_minutes_text_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("minutes");
    QTest::addRow("2.5 goes to even 2") << "2.5" << 2;
    QTest::addRow("3.5 goes to even 4") << "3.5" << 4;
    QTest::addRow("plain minutes") << "30" << 30;
    QTest::addRow("45.5 goes to 46") << "45.5" << 46;
    QTest::addRow("zero gives the floor of 1") << "0" << 1;
    QTest::addRow("negative gives 1") << "-5" << 1;
    QTest::addRow("letters give 1") << "abc" << 1;
    QTest::addRow("empty gives 1") << "" << 1;
    QTest::addRow("546 minutes") << "546" << 546;
    QTest::addRow("600 minutes as typed") << "600" << 600;
    QTest::addRow("the largest 16-bit limit") << "32767" << 32767;
    QTest::addRow("beyond 16 bits gives the largest") << "70000" << 32767;
    QTest::addRow("beyond a double gives the largest") << "1e999" << 32767;
    QTest::addRow("hugely negative gives 1") << "-70000" << 1;
    QTest::addRow("negative beyond a double gives 1") << "-1e999" << 1;
    // Blanks before the sign and between the sign and the digits are passed over, and the value is
    // still held at 1.
    QTest::addRow("negative beyond a double, blanks first") << " \t- 1e999" << 1;
}

void tst_quiz_start::time_limit_from_minutes_text() {
    QFETCH(QString, text);
    QFETCH(int, minutes);
    QCOMPARE(int(time_limit_from_text(text)), minutes);
}

// A draw gives r × n + 1 cut to a whole number and held at n, so 0.5 × 56 + 1 = 29. With n = 1 and
// the largest value the sum can round up to n + 1 = 2, and the draw is held at 1.
void tst_quiz_start::draw_stays_within_1_to_n_data() {
    QTest::addColumn<int>("n");
    QTest::addColumn<float>("r");
    QTest::addColumn<int>("drawn");
    QTest::addRow("zero draws the first") << 56 << 0.0f << 1;
    QTest::addRow("a half of 56") << 56 << 0.5f << 29;
    QTest::addRow("largest value draws the last") << 56 << largest_below_one << 56;
    QTest::addRow("rounding up to n + 1 is held at n") << 1 << largest_below_one << 1;
    QTest::addRow("200 questions") << 200 << largest_below_one << 200;
}

void tst_quiz_start::draw_stays_within_1_to_n() {
    QFETCH(int, n);
    QFETCH(float, r);
    QFETCH(int, drawn);
    QCOMPARE(int(question_draw(std::int16_t(n), r)), drawn);
}

// Each n from 1 to 200 is tried at the largest value, where rounding up could push the draw past
// n.
void tst_quiz_start::draw_is_bounded_for_every_n_at_the_largest_value() {
    for (std::int16_t n = 1; n <= 200; ++n) {
        const std::int16_t r = question_draw(n, largest_below_one);
        QVERIFY2(r >= 1 && r <= n, qPrintable(QString::number(n)));
    }
}

void tst_quiz_start::shuffle_follows_the_swap_rule() {
    // n = 4, draws 0.9, 0.0, 0.5, 0.3 give r = 4, 1, 3, 2:
    // [1 2 3 4] -> swap 1,4 [4 2 3 1] -> swap 2,1 [2 4 3 1] -> swap 3,3 -> swap 4,2 [2 1 3 4]
    std::vector<int> order = run_order(4);
    QCOMPARE(order, (std::vector<int>{1, 2, 3, 4}));
    scripted_random random;
    random.values = {0.9f, 0.0f, 0.5f, 0.3f};
    shuffle_question_order(order, random);
    // Exactly one draw is taken for each of the four positions.
    QCOMPARE(random.drawn, std::size_t(4));
    QCOMPARE(order, (std::vector<int>{2, 1, 3, 4}));  // the same four questions, nothing past them
}

void tst_quiz_start::start_copies_options_and_marks_the_run() {
    test_program p;
    open_options(p);
    choose(p, 4, false);
    find<QCheckBox>(p->pick_a_quiz(), QStringLiteral("timeron"))->setChecked(true);
    find<QLineEdit>(p->pick_a_quiz(), QStringLiteral("timeamount"))->setText(QStringLiteral("3.5"));
    find<QCheckBox>(p->pick_a_quiz(), QStringLiteral("answer_when_right"))->setChecked(true);
    find<QCheckBox>(p->pick_a_quiz(), QStringLiteral("scoregraph"))->setChecked(false);
    QVERIFY(!p->run());  // none before the first start
    const int reseeds = p.random().reseeds;
    start(p);
    QVERIFY(p->run());
    const quiz_run& q = *p->run();
    QVERIFY(q.options.time_limit_minutes.has_value());  // timed
    // The typed 3.5 is rounded to even 4.
    QCOMPARE(int(*q.options.time_limit_minutes), 4);
    // The run's start time is the test clock's time at the press.
    QCOMPARE(q.start_time, p.clock().time);
    QVERIFY(q.in_progress);
    QCOMPARE(q.quiz_number, 4);
    QCOMPARE(q.options.answer_when_right, true);
    QCOMPARE(q.options.answer_when_wrong, true);
    QCOMPARE(q.options.random_questions, false);
    QCOMPARE(q.options.random_answers, true);
    QCOMPARE(q.options.back_button, true);
    QCOMPARE(q.options.score_graph, false);
    QCOMPARE(q.right_answers, 0);
    QCOMPARE(q.last_outcome, outcome::not_judged);  // nothing judged yet in this run
    QCOMPARE(q.counter, 1);
    // Unshuffled, quiz 4's first question sits at slot 4.
    QCOMPARE(q.on_display().question->slot, 4);
    QVERIFY(p.random().reseeds >= reseeds + 2);  // the start, then the display
    // Every question of quiz 4 is in the run, not judged; no other question is.
    QCOMPARE(q.size(), 56);
    for (int n = 1; n <= q.size(); ++n) {
        QCOMPARE(q.at(n).question->slot, slot_of_question(4, n));
        QCOMPARE(q.at(n).result, outcome::not_judged);
    }
    QVERIFY(p->pick_a_quiz().window().isHidden());
    QVERIFY(p->quest().window().isVisible());
    // The options screen's cursor is back to the arrow once the run has started.
    QCOMPARE(p->pick_a_quiz().window().cursor().shape(), Qt::ArrowCursor);
}

void tst_quiz_start::unshuffled_quiz_2_asks_every_fourth_slot() {
    test_program p;
    open_options(p);
    choose(p, 2, false);
    start(p);
    modal_answerer answers;
    QPushButton* next = find<QPushButton>(p->quest(), QStringLiteral("NextButton"));
    for (int n = 1; n <= 56; ++n) {
        // Question n of quiz 2 sits at slot (n − 1) × 4 + 2, so question 1 is at slot 2 and
        // question 56 at slot 222.
        QCOMPARE(p->run()->on_display().question->slot, (n - 1) * 4 + 2);
        QCOMPARE(find<QLabel>(p->quest(), QStringLiteral("qid"))->text(), QStringLiteral(" %1").arg((n - 1) * 4 + 2));
        // Next is pressed only between questions, 55 times in all.
        if (n < 56) QTest::mouseClick(next, Qt::LeftButton);
    }
    QCOMPARE(find<QLabel>(p->quest(), QStringLiteral("question_number"))->text(), QStringLiteral(" 56"));
}

void tst_quiz_start::shuffled_start_draws_n_values_by_the_swap_rule() {
    // Every draw 0: position p is swapped with position 1 in turn, so
    // position 1 ends with question 56 and position p (p >= 2) with p - 1.
    test_program p;
    open_options(p);
    choose(p, 1, true);
    p.random().values = {0.0f};
    start(p);
    QCOMPARE(p->run()->at(1).question, &p->bank().question(1, 56));
    for (int pos = 2; pos <= 56; ++pos) QCOMPARE(p->run()->at(pos).question, &p->bank().question(1, pos - 1));
    // Position 1 holds question 56 of quiz 1, at slot 55 × 4 + 1 = 221.
    QCOMPARE(p->run()->on_display().question->slot, 221);
}

void tst_quiz_start::options_changed_later_leave_the_run_alone() {
    test_program p;
    open_options(p);
    start(p);
    // Boxes changed after the start are not read by the run, which keeps the options it took at
    // the start.
    find<QCheckBox>(p->pick_a_quiz(), QStringLiteral("answer_when_wrong"))->setChecked(false);
    find<QCheckBox>(p->pick_a_quiz(), QStringLiteral("backb"))->setChecked(false);
    QCOMPARE(p->run()->options.answer_when_wrong, true);
    QCOMPARE(p->run()->options.back_button, true);
    modal_answerer answers;
    QTest::mouseClick(find<QPushButton>(p->quest(), QStringLiteral("NextButton")), Qt::LeftButton);
    QCOMPARE(answers.count(), 1);  // the wrong answer is still explained
    QCOMPARE(answers.last().window, QStringLiteral("theanswer"));
    QVERIFY(!find<QPushButton>(p->quest(), QStringLiteral("backbutton"))->isHidden());
}

MIRELTEST_TEST_MAIN(tst_quiz_start)
#include "tst_quiz_start.moc"
