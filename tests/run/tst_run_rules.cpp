// The rules of a quiz run without any window: judging, the live score, the
// answer window's text.
#include "bank/question_bank.h"
#include "base/percent.h"
#include "context/quiz_state.h"
#include "run/answer_text.h"
#include "run/judging.h"
#include "run/scoring.h"
#include "support/test_main.h"

#include <QTest>

using namespace mireltest;

namespace {

const QString crlf = QStringLiteral("\r\n");

// A six-choice question whose correct letters are given ("BD").
question_record choice_question(const QString& correct_letters) {
    question_record r;
    r.question_type = QStringLiteral("multi_answer");
    r.question_text = QStringLiteral("Which two?");
    for (int k = 1; k <= 6; ++k) {
        r.choice_text[k] = QStringLiteral("choice %1").arg(k);
        r.choice_correct[k] = correct_letters.contains(QChar(u'A' + k - 1)) ? 1 : 0;
    }
    return r;
}

question_record typed_question(const QStringList& accepted) {
    question_record r;
    r.question_type = QStringLiteral("FILL");
    r.question_text = QStringLiteral("Which protocol?");
    for (int k = 1; k <= 6; ++k) r.choice_text[k] = k <= accepted.size() ? accepted[k - 1] : QString();
    return r;
}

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

void tst_run_rules::choice_verdict_data() {
    QTest::addColumn<QString>("correct");  // correct letters of six choices
    QTest::addColumn<QString>("ticked");   // letters ticked
    QTest::addColumn<QString>("hidden");   // letters whose box is not on the screen
    QTest::addColumn<int>("verdict");
    QTest::addRow("B and D ticked") << "BD"
                                    << "BD"
                                    << "" << 1;
    QTest::addRow("B alone") << "BD"
                             << "B"
                             << "" << 99;
    QTest::addRow("B, C and D") << "BD"
                                << "BCD"
                                << "" << 99;
    QTest::addRow("nothing ticked") << "BD"
                                    << ""
                                    << "" << 99;
    QTest::addRow("single answer, nothing ticked") << "C"
                                                   << ""
                                                   << "" << 99;
    QTest::addRow("single answer and a wrong one") << "C"
                                                   << "AC"
                                                   << "" << 99;
    QTest::addRow("hidden boxes are not judged") << "A"
                                                 << "AF"
                                                 << "EF" << 1;
    QTest::addRow("no visible box is right") << "A"
                                             << ""
                                             << "ABCDEF" << 1;
}

void tst_run_rules::choice_verdict() {
    QFETCH(QString, correct);
    QFETCH(QString, ticked);
    QFETCH(QString, hidden);
    QFETCH(int, verdict);
    choice_marks marks;
    for (int k = 1; k <= 6; ++k) {
        const QChar letter(u'A' + k - 1);
        marks.value[k] = ticked.contains(letter) ? 1 : 0;
        marks.visible[k] = !hidden.contains(letter);
    }
    QCOMPARE(int(judge_choices(choice_question(correct), marks)), verdict);
}

void tst_run_rules::typed_verdict_data() {
    QTest::addColumn<QStringList>("accepted");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("verdict");
    QTest::addRow("outer blanks and case ignored") << QStringList{QStringLiteral("TCP")} << "  tcp " << 1;
    QTest::addRow("inner blanks count") << QStringList{QStringLiteral("TCP")} << "T C P" << 99;
    QTest::addRow("accepted answer stripped too") << QStringList{QStringLiteral(" Tcp ")} << "tcp" << 1;
    QTest::addRow("second accepted answer")
        << QStringList{QStringLiteral("TCP"), QStringLiteral("Transmission Control Protocol")}
        << "transmission control protocol" << 1;
    QTest::addRow("blank answer") << QStringList{QStringLiteral("TCP")} << "   " << 99;
    QTest::addRow("all accepted answers empty") << QStringList{QString(), QStringLiteral(" ")} << "" << 99;
    QTest::addRow("tabs are not blanks") << QStringList{QStringLiteral("TCP")} << "\ttcp" << 99;
    QTest::addRow("upper-casing alike on both sides") << QStringList{QStringLiteral("stra\u00dfe")} << "STRASSE" << 1;
}

void tst_run_rules::typed_verdict() {
    QFETCH(QStringList, accepted);
    QFETCH(QString, typed);
    QFETCH(int, verdict);
    QCOMPARE(int(judge_typed_answer(typed_question(accepted), typed)), verdict);
}

void tst_run_rules::score_texts_data() {
    QTest::addColumn<int>("right");
    QTest::addColumn<int>("wrong");
    QTest::addColumn<QString>("score");
    QTest::addColumn<QString>("percent");
    QTest::addRow("3 of 4") << 3 << 1 << " 3/ 4"
                            << " 75%";
    QTest::addRow("2 of 3 is cut, not rounded") << 2 << 1 << " 2/ 3"
                                                << " 66%";
    QTest::addRow("29 of 50 divides first") << 29 << 21 << " 29/ 50"
                                            << " 57%";
    QTest::addRow("none right") << 0 << 1 << " 0/ 1"
                                << " 0%";
    QTest::addRow("all right") << 56 << 0 << " 56/ 56"
                               << " 100%";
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
    QCOMPARE(wrong_share_height(1815, run_tally{right, wrong}), height);
}

void tst_run_rules::recount_covers_the_whole_run() {
    question_bank bank;
    bank.questions_per_quiz = 3;
    quiz_state quiz;
    quiz.quiz_number = 2;
    quiz.question_order[1] = 3;  // slot 10
    quiz.question_order[2] = 1;  // slot 2
    quiz.question_order[3] = 2;  // slot 6
    bank.slot(10).answer_status = outcome::right;
    bank.slot(2).answer_status = outcome::wrong;
    bank.slot(6).answer_status = outcome::not_judged;
    bank.slot(14).answer_status = outcome::right;  // not in this run
    const run_tally tally = tally_run(bank, quiz);
    QCOMPARE(tally.right, 1);
    QCOMPARE(tally.wrong, 1);
}

void tst_run_rules::answer_text_of_a_choice_question() {
    question_record r = choice_question(QStringLiteral("AC"));
    r.choice_text[2] = QStringLiteral("  kept blanks");
    r.explanation = QStringLiteral("Reference: Chapter 1") + crlf + QStringLiteral("Because.");
    const QString expected = QStringLiteral("Great Job.") + crlf + QStringLiteral("The answer(s):  A C") + crlf + crlf +
                             QStringLiteral("Which two?") + crlf + QStringLiteral("A.)  choice 1") + crlf +
                             QStringLiteral("B.)    kept blanks") + crlf + QStringLiteral("C.)  choice 3") + crlf +
                             QStringLiteral("D.)  choice 4") + crlf + QStringLiteral("E.)  choice 5") + crlf +
                             QStringLiteral("F.)  choice 6") + crlf + crlf + r.explanation + crlf;
    QCOMPARE(compose_answer_text(r, outcome::right), expected);
    QVERIFY(
        compose_answer_text(r, outcome::wrong)
            .startsWith(QStringLiteral("Incorrect.") + crlf + QStringLiteral("The correct answer(s):  A C") + crlf));
    QVERIFY(compose_answer_text(r, verdict::none).startsWith(QStringLiteral("Incorrect.")));  // before any judging
}

void tst_run_rules::answer_text_of_a_typed_question() {
    question_record r = typed_question({QStringLiteral("TCP"), QStringLiteral("Transmission Control Protocol")});
    r.explanation = QStringLiteral("TCP acknowledges.");
    const QString expected = QStringLiteral("Incorrect.") + crlf + QStringLiteral("The correct answer(s): TCP") + crlf +
                             crlf + QStringLiteral("Which protocol?") + crlf + crlf +
                             QStringLiteral("TCP acknowledges.") + crlf;
    QCOMPARE(compose_answer_text(r, outcome::wrong), expected);
}

void tst_run_rules::answer_text_of_a_five_choice_question_with_a_note() {
    question_record r = choice_question(QStringLiteral("E"));
    r.choice_text[6] = QString();
    r.explanation = QStringLiteral("Why.");
    r.answer_note = QStringLiteral("See also the exhibit.");
    const QString text = compose_answer_text(r, outcome::right);
    QVERIFY(text.contains(crlf + QStringLiteral("E.)  choice 5") + crlf + crlf + QStringLiteral("Why.")));
    QVERIFY(!text.contains(QStringLiteral("F.)")));
    QVERIFY(text.endsWith(QStringLiteral("Why.") + crlf + QStringLiteral("See also the exhibit.")));
}

MIRELTEST_TEST_MAIN(tst_run_rules)
#include "tst_run_rules.moc"
