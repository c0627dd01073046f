/*
 * Checks how a question's choices are put in order for a run. choice_draw turns a random value r
 * in [0, 1) into a position from 1 to count. arrange_choice_order, when shuffling is on, swaps
 * each position with a drawn one. arranged_count says how many entries get arranged. A
 * scripted_random hands out its listed values in order and counts its draws, so a test can trace
 * each swap and check how many values were used.
 */
#include "run/choice_arrangement.h"
#include "support/test_main.h"
#include "support/test_program.h"

#include <QTest>

using namespace mireltest;
using namespace mireltest::testing;

class tst_choice_arrangement : public QObject {
    Q_OBJECT

private slots:
    void draw_stays_within_1_to_count_data();
    void draw_stays_within_1_to_count();
    void shuffle_follows_the_swap_rule();
    void unshuffled_order_is_bank_order();
    void counts_the_choices_a_question_has();
};

void tst_choice_arrangement::draw_stays_within_1_to_count_data() {
    QTest::addColumn<int>("count");
    QTest::addColumn<float>("r");
    QTest::addColumn<int>("drawn");
    QTest::addRow("zero draws the first") << 4 << 0.0f << 1;
    // The rows fit count × r rounded down, plus one: 6 × 0.5 gives 3, plus one gives 4.
    QTest::addRow("a half of six") << 6 << 0.5f << 4;
    // 0.99999994 is the largest float below 1, and these rows demand that it still draws count
    // itself, never count + 1.
    QTest::addRow("largest value of one choice") << 1 << 0.99999994f << 1;
    QTest::addRow("largest value of six choices") << 6 << 0.99999994f << 6;
    QTest::addRow("largest value of five choices") << 5 << 0.99999994f << 5;
}

void tst_choice_arrangement::draw_stays_within_1_to_count() {
    QFETCH(int, count);
    QFETCH(float, r);
    QFETCH(int, drawn);
    QCOMPARE(int(choice_draw(std::int16_t(count), r)), drawn);
}

void tst_choice_arrangement::shuffle_follows_the_swap_rule() {
    // count 4, draws 0.75, 0.0, 0.99, 0.5 give r = 4, 1, 4, 3:
    // [1 2 3 4] -> [4 2 3 1] -> [2 4 3 1] -> [2 4 1 3] -> [2 4 3 1]; 5 and 6 stay
    scripted_random random;
    // Values are consumed front to back, one per draw.
    random.values = {0.75f, 0.0f, 0.99f, 0.5f};
    const choice_order order = arrange_choice_order(4, true, random);
    // The order holds six entries read by 1-based index; positions past the count keep their bank
    // number.
    QCOMPARE((std::vector<int>{order[1], order[2], order[3], order[4], order[5], order[6]}),
             (std::vector<int>{2, 4, 3, 1, 5, 6}));
    // One draw per arranged choice: four choices use exactly four values.
    QCOMPARE(random.drawn, std::size_t(4));
}

void tst_choice_arrangement::unshuffled_order_is_bank_order() {
    scripted_random random;
    random.values = {0.5f};
    const choice_order order = arrange_choice_order(6, false, random);
    for (int k = 1; k <= 6; ++k) QCOMPARE(int(order[k]), k);
    // With shuffling off no value is drawn, so the scripted 0.5 stays unused.
    QCOMPARE(random.drawn, std::size_t(0));
}

// A blank choice never reaches a run (the checker refuses it), so the
// choices arranged are those the question has; a typed question's accepted
// answers are arranged as choices are.
void tst_choice_arrangement::counts_the_choices_a_question_has() {
    bank_question choices;
    choices.kind = question_kind::single_answer;
    // A choice led by a tab is not blank, so it still counts as one of the two.
    choices.choices = {{QStringLiteral("A"), true}, {QStringLiteral("\tC"), false}};
    QCOMPARE(arranged_count(choices), 2);
    bank_question typed;
    typed.kind = question_kind::typed_answer;
    // A typed question counts its accepted answers, here three.
    typed.accepted_answers = QStringList{QStringLiteral("22"), QStringLiteral("TCP 22"), QStringLiteral("ssh")};
    QCOMPARE(arranged_count(typed), 3);
}

MIRELTEST_TEST_MAIN(tst_choice_arrangement)
#include "tst_choice_arrangement.moc"
