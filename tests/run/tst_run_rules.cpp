// The rules of a quiz run without any window: judging, the live score, the
// answer window's text.
#include "bank/question_bank.h"
#include "base/percent.h"
#include "context/quiz_run.h"
#include "run/answer_text.h"
#include "run/judging.h"
#include "run/scoring.h"
#include "support/test_main.h"

#include <QTest>

using namespace mireltest;

// QTest::addColumn and QFETCH need outcome to be a registered metatype, so it can be used as a
// column type in the data tables.
Q_DECLARE_METATYPE(mireltest::outcome)

namespace {

// Answer texts separate their lines with CR LF, so expected texts are built with this string.
const QString crlf = QStringLiteral("\r\n");

// Maps a 1-based choice number to its letter: 1 gives 'A' and 6 gives 'F'.
QChar letter(int k) { return QChar(static_cast<char16_t>(u'A' + k - 1)); }

// A six-choice question whose correct letters are given ("BD").
bank_question choice_question(const QString& correct_letters) {
    bank_question q;
    q.slot = 1;
    q.kind = question_kind::multi_answer;
    q.question = QStringList{QStringLiteral("Which two?")};
    for (int k = 1; k <= 6; ++k)
        q.choices.push_back({QStringLiteral("choice %1").arg(k), correct_letters.contains(letter(k))});
    return q;
}

// A typed question has no choices; only its accepted answers decide the verdict.
bank_question typed_question(const QStringList& accepted) {
    bank_question q;
    q.slot = 1;
    q.kind = question_kind::typed_answer;
    q.question = QStringList{QStringLiteral("Which protocol?")};
    q.accepted_answers = accepted;
    return q;
}

// A position showing the question's choices in their own order.
run_position shown_in_order(const bank_question& question) { return run_position{.question = &question}; }

}  // namespace

class tst_run_rules : public QObject {
    Q_OBJECT

private slots:
    void choice_verdict_data();
    void choice_verdict();
    void typed_verdict_data();
    void typed_verdict();
    void score_texts_data();
    void score_texts();
    void red_bar_covers_the_wrong_share_data();
    void red_bar_covers_the_wrong_share();
    void recount_covers_the_whole_run();
    void answer_text_of_a_choice_question();
    void answer_text_of_a_typed_question();
    void answer_text_of_a_five_choice_question_with_a_note();
};

// Each row gives the correct letters of a six-choice question, the letters ticked, and how many
// trailing letters are cut off the shown choices.
void tst_run_rules::choice_verdict_data() {
    QTest::addColumn<QString>("correct");  // correct letters of six choices
    QTest::addColumn<QString>("ticked");   // letters ticked
    // Letters past the question's choices: their boxes are not on the screen.
    QTest::addColumn<QString>("hidden");
    QTest::addColumn<outcome>("verdict");
    QTest::addRow("B and D ticked") << "BD"
                                    << "BD"
                                    << "" << outcome::right;
    QTest::addRow("B alone") << "BD"
                             << "B"
                             << "" << outcome::wrong;
    QTest::addRow("B, C and D") << "BD"
                                << "BCD"
                                << "" << outcome::wrong;
    QTest::addRow("nothing ticked") << "BD"
                                    << ""
                                    << "" << outcome::wrong;
    QTest::addRow("single answer, nothing ticked") << "C"
                                                   << ""
                                                   << "" << outcome::wrong;
    QTest::addRow("single answer and a wrong one") << "C"
                                                   << "AC"
                                                   << "" << outcome::wrong;
    QTest::addRow("hidden boxes are not judged") << "A"
                                                 << "AF"
                                                 << "EF" << outcome::right;
    QTest::addRow("no visible box is right") << "A"
                                             << ""
                                             << "ABCDEF" << outcome::right;
}

void tst_run_rules::choice_verdict() {
    QFETCH(QString, correct);
    QFETCH(QString, ticked);
    QFETCH(QString, hidden);
    QFETCH(outcome, verdict);
    std::vector<bank_choice> shown = choice_question(correct).choices;
    // Only the count of the hidden letters matters: "EF" removes the last two choices and leaves
    // A–D.
    shown.resize(shown.size() - static_cast<std::size_t>(hidden.size()));
    // Guards the table itself: every hidden letter must lie past the choices that remain.
    for (const QChar past : hidden) QVERIFY(past.unicode() - u'A' >= static_cast<int>(shown.size()));
    // boxes always holds most_choices entries, and ticks on hidden letters stay set. judge_choices
    // therefore has to ignore boxes past shown.size().
    std::array<bool, most_choices> boxes{};
    for (int k = 1; k <= 6; ++k) boxes.at(static_cast<std::size_t>(k - 1)) = ticked.contains(letter(k));
    QCOMPARE(judge_choices(shown, boxes), verdict);
}

void tst_run_rules::typed_verdict_data() {
    QTest::addColumn<QStringList>("accepted");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<outcome>("verdict");
    // Only blanks at either end are dropped, and case is ignored. Inner blanks and tabs still
    // count.
    QTest::addRow("outer blanks and case ignored") << QStringList{QStringLiteral("TCP")} << "  tcp " << outcome::right;
    QTest::addRow("inner blanks count") << QStringList{QStringLiteral("TCP")} << "T C P" << outcome::wrong;
    QTest::addRow("accepted answer stripped too") << QStringList{QStringLiteral(" Tcp ")} << "tcp" << outcome::right;
    QTest::addRow("second accepted answer")
        << QStringList{QStringLiteral("TCP"), QStringLiteral("Transmission Control Protocol")}
        << "transmission control protocol" << outcome::right;
    QTest::addRow("blank answer") << QStringList{QStringLiteral("TCP")} << "   " << outcome::wrong;
    // An empty answer never matches, even when every accepted answer is also empty after
    // stripping.
    QTest::addRow("all accepted answers empty") << QStringList{QString(), QStringLiteral(" ")} << "" << outcome::wrong;
    QTest::addRow("tabs are not blanks") << QStringList{QStringLiteral("TCP")} << "\ttcp" << outcome::wrong;
    QTest::addRow("upper-casing alike on both sides")
        << QStringList{QStringLiteral("stra\u00dfe")} << "STRASSE" << outcome::right;
}

void tst_run_rules::typed_verdict() {
    QFETCH(QStringList, accepted);
    QFETCH(QString, typed);
    QFETCH(outcome, verdict);
    QCOMPARE(judge_typed_answer(typed_question(accepted).accepted_answers, typed), verdict);
}

void tst_run_rules::score_texts_data() {
    QTest::addColumn<int>("right");
    QTest::addColumn<int>("wrong");
    QTest::addColumn<QString>("score");
    QTest::addColumn<QString>("percent");
    // The score shows right over judged, each number with a leading blank. The percent is cut, not
    // rounded: 2 of 3 is 66.67, shown as 66.
    QTest::addRow("3 of 4") << 3 << 1 << " 3/ 4"
                            << " 75%";
    QTest::addRow("2 of 3 is cut, not rounded") << 2 << 1 << " 2/ 3"
                                                << " 66%";
    // 29/50 taken first in binary floating point is just under 0.58. Scaled by 100 and cut, it
    // gives 57, whereas 29 × 100 / 50 would give exactly 58.
    QTest::addRow("29 of 50 divides first") << 29 << 21 << " 29/ 50"
                                            << " 57%";
    QTest::addRow("none right") << 0 << 1 << " 0/ 1"
                                << " 0%";
    QTest::addRow("all right") << 56 << 0 << " 56/ 56"
                               << " 100%";
    // With nothing judged, the score reads " 0/ 0" and the percent falls back to 0 rather than
    // dividing by zero.
    QTest::addRow("nothing judged yet") << 0 << 0 << " 0/ 0"
                                        << " 0%";
}

void tst_run_rules::score_texts() {
    QFETCH(int, right);
    QFETCH(int, wrong);
    QFETCH(QString, score);
    QFETCH(QString, percent);
    const run_tally tally{right, wrong};
    QCOMPARE(score_text(tally), score);
    QCOMPARE(percent_text(whole_percent(tally.right, tally.judged())), percent);
}

void tst_run_rules::red_bar_covers_the_wrong_share_data() {
    QTest::addColumn<int>("right");
    QTest::addColumn<int>("wrong");
    QTest::addColumn<float>("height");
    // The red height is 1815 × wrong / judged. For example, 1 of 2 gives 907.5, and 55 right with
    // 1 wrong gives 1815 / 56 ≈ 32.41071.
    QTest::addRow("all right: no red") << 5 << 0 << 0.0f;
    QTest::addRow("1 of 2: upper half") << 1 << 1 << 907.5f;
    QTest::addRow("0 of 1: all red") << 0 << 1 << 1815.0f;
    QTest::addRow("55 of 56: just above the visible floor") << 55 << 1 << 32.41071f;
    QTest::addRow("nothing judged: no red") << 0 << 0 << 0.0f;
}

void tst_run_rules::red_bar_covers_the_wrong_share() {
    QFETCH(int, right);
    QFETCH(int, wrong);
    QFETCH(float, height);
    // 1815 is the same height as Gauge1's twip rectangle in the screen test. QCOMPARE on float
    // allows for rounding in the last digits.
    QCOMPARE(wrong_share_height(1815, run_tally{right, wrong}), height);
}

void tst_run_rules::recount_covers_the_whole_run() {
    std::vector<bank_question> questions;
    for (int s = 1; s <= 14; ++s) {
        bank_question q = choice_question(QStringLiteral("A"));
        q.slot = s;
        questions.push_back(q);
    }
    const auto bank = std::make_shared<const question_bank>(QStringLiteral("Test"), QString(), questions);
    // With fourteen questions, each quiz has three. Quiz 2's questions are in slots 2, 6 and 10,
    // as the order checks below show.
    QCOMPARE(bank->questions_per_quiz(), 3);
    // The last run of the same quiz, every answer right: not this run.
    quiz_run before = make_run(bank, quiz_options(), 2, {1, 2, 3}, QDateTime());
    for (run_position& position : before.positions) position.result = outcome::right;
    // The order {3, 1, 2} puts the quiz's third question (slot 10) at position 1, its first (slot
    // 2) at position 2 and its second (slot 6) at position 3.
    quiz_run run = make_run(bank, quiz_options(), 2, {3, 1, 2}, QDateTime());
    QCOMPARE(run.at(1).question->slot, 10);
    QCOMPARE(run.at(2).question->slot, 2);
    QCOMPARE(run.at(3).question->slot, 6);
    run.at(1).result = outcome::right;
    run.at(2).result = outcome::wrong;
    run.at(3).result = outcome::not_judged;
    // tally_run counts this run's positions only, and a not_judged position counts neither way, so
    // the tally is one right and one wrong.
    const run_tally tally = tally_run(run);
    QCOMPARE(tally.right, 1);
    QCOMPARE(tally.wrong, 1);
}

void tst_run_rules::answer_text_of_a_choice_question() {
    bank_question q = choice_question(QStringLiteral("AC"));
    // Leading blanks in a choice text are kept: "B.)" is followed by the usual two blanks and then
    // the text's own two.
    q.choices[1].text = QStringLiteral("  kept blanks");
    q.explanation = QStringList{QStringLiteral("Reference: Chapter 1"), QStringLiteral("Because.")};
    const run_position r = shown_in_order(q);
    // The text is a verdict line, the answer letters, a blank line, the question, one line per
    // choice, a blank line, and the explanation lines, each line ending in CR LF.
    const QString expected = QStringLiteral("Great Job.") + crlf + QStringLiteral("The answer(s):  A C") + crlf + crlf +
                             QStringLiteral("Which two?") + crlf + QStringLiteral("A.)  choice 1") + crlf +
                             QStringLiteral("B.)    kept blanks") + crlf + QStringLiteral("C.)  choice 3") + crlf +
                             QStringLiteral("D.)  choice 4") + crlf + QStringLiteral("E.)  choice 5") + crlf +
                             QStringLiteral("F.)  choice 6") + crlf + crlf + QStringLiteral("Reference: Chapter 1") +
                             crlf + QStringLiteral("Because.") + crlf;
    QCOMPARE(compose_answer_text(r, outcome::right), expected);
    QVERIFY(
        compose_answer_text(r, outcome::wrong)
            .startsWith(QStringLiteral("Incorrect.") + crlf + QStringLiteral("The correct answer(s):  A C") + crlf));
    // A position not yet judged is written up the same way as a wrong one.
    QVERIFY(
        compose_answer_text(r, outcome::not_judged).startsWith(QStringLiteral("Incorrect.")));  // before any judging
}

void tst_run_rules::answer_text_of_a_typed_question() {
    bank_question q = typed_question({QStringLiteral("TCP"), QStringLiteral("Transmission Control Protocol")});
    q.explanation = QStringList{QStringLiteral("TCP acknowledges.")};
    // A typed question lists only its first accepted answer, after a single blank, has no choice
    // lines, and puts a blank line between the question and the explanation.
    const QString expected = QStringLiteral("Incorrect.") + crlf + QStringLiteral("The correct answer(s): TCP") + crlf +
                             crlf + QStringLiteral("Which protocol?") + crlf + crlf +
                             QStringLiteral("TCP acknowledges.") + crlf;
    QCOMPARE(compose_answer_text(shown_in_order(q), outcome::wrong), expected);
}

void tst_run_rules::answer_text_of_a_five_choice_question_with_a_note() {
    bank_question q = choice_question(QStringLiteral("E"));
    // Removing the last choice leaves five, so the text stops at E and has no F line.
    q.choices.pop_back();
    q.explanation = QStringList{QStringLiteral("Why.")};
    q.answer_note = QStringLiteral("See also the exhibit.");
    const QString text = compose_answer_text(shown_in_order(q), outcome::right);
    QVERIFY(text.contains(crlf + QStringLiteral("E.)  choice 5") + crlf + crlf + QStringLiteral("Why.")));
    QVERIFY(!text.contains(QStringLiteral("F.)")));
    // The answer note follows the explanation directly and ends the text without a trailing CR LF.
    QVERIFY(text.endsWith(QStringLiteral("Why.") + crlf + QStringLiteral("See also the exhibit.")));
}

MIRELTEST_TEST_MAIN(tst_run_rules)
#include "tst_run_rules.moc"
