#include "bank/question_bank.h"
#include "bank/reference_file.h"
#include "context/quiz_run.h"
#include "setup/quiz_start_rules.h"
#include "support/test_main.h"

#include <QProcess>
#include <QScopeGuard>
#include <QTest>

#include <numeric>
#include <set>
#include <stdexcept>

using namespace mireltest;

namespace {

// Questions of the given slots, each saying which it is.
std::vector<bank_question> questions_in_slots(const std::vector<int>& numbers) {
    std::vector<bank_question> questions;
    for (const int s : numbers) {
        bank_question q;
        q.slot = s;
        q.question = QStringList{QStringLiteral("Question %1").arg(s)};
        q.choices = {{QStringLiteral("Yes"), true}, {QStringLiteral("No"), false}};
        questions.push_back(q);
    }
    return questions;
}

}  // namespace

class tst_question_bank : public QObject {
    Q_OBJECT

private slots:
    void membership_rule_data();
    void membership_rule();
    void slot_access_is_checked_data();
    void slot_access_is_checked();
    void a_fault_stops_the_program_and_names_itself();
    void identifiers_are_the_slots();
    void a_run_asks_its_own_quiz();
    void a_new_run_starts_clean();
    void a_bank_with_other_questions_is_independent();
    void typed_answer_test_data();
    void typed_answer_test();
    void questions_per_quiz_drops_the_remainder();
    void reference_files_are_read_from_the_bank_folder_data();
    void reference_files_are_read_from_the_bank_folder();
};

void tst_question_bank::membership_rule_data() {
    QTest::addColumn<int>("quiz");
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("slot");
    QTest::addRow("quiz 1 first") << 1 << 1 << 1;
    QTest::addRow("quiz 1 last") << 1 << 56 << 221;
    QTest::addRow("quiz 2 first") << 2 << 1 << 2;
    QTest::addRow("quiz 2 last") << 2 << 56 << 222;
    QTest::addRow("quiz 3 first") << 3 << 1 << 3;
    QTest::addRow("quiz 3 last") << 3 << 56 << 223;
    QTest::addRow("quiz 4 first") << 4 << 1 << 4;
    QTest::addRow("quiz 4 last") << 4 << 56 << 224;
}

void tst_question_bank::membership_rule() {
    QFETCH(int, quiz);
    QFETCH(int, n);
    QFETCH(int, slot);
    QCOMPARE(slot_of_question(quiz, n), slot);
    QCOMPARE(question_bank::compiled()->question(quiz, n).slot, slot);
}

void tst_question_bank::slot_access_is_checked_data() {
    QTest::addColumn<int>("slot");
    QTest::addColumn<bool>("inside");
    QTest::addRow("slot 1, the first, exists") << 1 << true;
    QTest::addRow("slot 224, the last, exists") << 224 << true;
    QTest::addRow("slot 223 exists") << 223 << true;
    QTest::addRow("slot 225, one past the last, is caught") << 225 << false;
    QTest::addRow("slot 1001 is caught") << 1001 << false;
    QTest::addRow("slot 0 is caught") << 0 << false;
    QTest::addRow("slot -1 is caught") << -1 << false;
}

void tst_question_bank::slot_access_is_checked() {
    QFETCH(int, slot);
    QFETCH(bool, inside);
    // Here a fault throws, so the test sees it and goes on.
    const fault_reaction before = set_fault_reaction([](const char* what) { throw std::out_of_range(what); });
    const auto restore = qScopeGuard([before] { set_fault_reaction(before); });
    const auto bank = question_bank::compiled();
    if (inside) {
        // The question of a slot is the one the bank holds for it, whichever
        // way it is asked for.
        const bank_question& asked = bank->question_in_slot(slot);
        QCOMPARE(asked.slot, slot);
        QCOMPARE(&asked, &bank->questions().at(static_cast<std::size_t>(slot - 1)));
        QCOMPARE(&bank->question((slot - 1) % 4 + 1, (slot - 1) / 4 + 1), &asked);
    } else {
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, bank->question_in_slot(slot));
        // A question of a quiz past the quiz's share, and a quiz past the fourth.
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, bank->question(1, 57));
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, bank->question(5, 1));
        // A run's choice order keeps the choices 1 to 6 the boxes show.
        const choice_order order = identity_order();
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, order[7]);
    }
}

// The program's own reaction, in a process of its own: no exception through
// Qt's event loop, but a word on standard error and a stop.
void tst_question_bank::a_fault_stops_the_program_and_names_itself() {
    QProcess probe;
    probe.start(QStringLiteral(MIRELTEST_FAULT_PROBE));
    QVERIFY(probe.waitForFinished(30000));
    QCOMPARE(probe.exitStatus(), QProcess::CrashExit);
    QVERIFY(probe.readAllStandardOutput().isEmpty());
    const QByteArray said = probe.readAllStandardError();
    QVERIFY2(said.contains("mireltest: internal fault, stopped: slot 1001 outside the bank's 1..224"),
             said.constData());
}

// The number a question shows as its id is its own slot, for every question
// of the bank and no more.
void tst_question_bank::identifiers_are_the_slots() {
    const auto bank = question_bank::compiled();
    QCOMPARE(bank->total_questions(), 224);
    for (int s = 1; s <= 224; ++s) QCOMPARE(bank->question_in_slot(s).slot, s);
    QCOMPARE(bank->questions().front().slot, 1);
    QCOMPARE(bank->questions().back().slot, 224);
    // A bank made of questions in any order holds slot s at s - 1.
    const question_bank shuffled(QStringLiteral("Test"), QString(), questions_in_slots({3, 1, 2}));
    for (int s = 1; s <= 3; ++s) QCOMPARE(shuffled.questions().at(static_cast<std::size_t>(s - 1)).slot, s);
}

// A run asks the questions of its own quiz, each once, every position not
// judged; the slots past the four quizzes' shares belong to no run.
void tst_question_bank::a_run_asks_its_own_quiz() {
    const auto bank = std::make_shared<const question_bank>(
        QStringLiteral("Test"), QString(), questions_in_slots({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}));
    QCOMPARE(bank->questions_per_quiz(), 3);
    std::set<int> asked;
    for (int quiz = 1; quiz <= 4; ++quiz) {
        const quiz_run run = make_run(bank, quiz_options(), quiz, run_order(bank->questions_per_quiz()), QDateTime());
        QCOMPARE(run.size(), 3);
        for (int p = 1; p <= 3; ++p) {
            QCOMPARE(run.at(p).question->slot, slot_of_question(quiz, p));
            QCOMPARE(run.at(p).result, outcome::not_judged);
            asked.insert(run.at(p).question->slot);
        }
    }
    QCOMPARE(asked, (std::set<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
}

// What a run did stays with that run: the next run of the same bank starts
// with every position not judged, no box ticked, nothing typed and the
// choices not yet arranged, and the bank's content is what it was.
void tst_question_bank::a_new_run_starts_clean() {
    const auto bank = question_bank::compiled();
    const QStringList question = bank->question_in_slot(1).question;
    quiz_run first = make_run(bank, quiz_options(), 1, run_order(bank->questions_per_quiz()), QDateTime());
    for (int p : {1, 56}) {
        run_position& at = first.at(p);
        at.result = outcome::wrong;
        at.ticked[5] = true;
        at.typed_answer = QStringLiteral("udp");
        at.arranged = true;
        std::swap(at.order[1], at.order[2]);
    }
    const quiz_run next = make_run(bank, quiz_options(), 1, run_order(bank->questions_per_quiz()), QDateTime());
    for (int p : {1, 56}) {
        const run_position& at = next.at(p);
        QCOMPARE(at.result, outcome::not_judged);
        QCOMPARE(at.ticked, (std::array<bool, most_choices>{}));
        QVERIFY(at.typed_answer.isEmpty());
        QVERIFY(!at.arranged);
        QCOMPARE(at.order, identity_order());
    }
    QCOMPARE(bank->question_in_slot(1).question, question);
    QCOMPARE(first.at(56).result, outcome::wrong);
}

// A bank asking other questions is a bank of its own: the one it was made
// from keeps its questions, and the copy keeps the test-level values.
void tst_question_bank::a_bank_with_other_questions_is_independent() {
    const auto bank = question_bank::compiled();
    const bank_question original = bank->question_in_slot(9);
    std::vector<bank_question> questions = bank->questions();
    questions.at(8).choices.at(1).text = QStringLiteral("changed");
    questions.at(8).choices.at(1).text[0] = u'C';
    questions.at(8).choices.at(1).correct = !original.choices.at(1).correct.value_or(false);
    const auto other = bank->with_questions(questions);
    QCOMPARE(bank->question_in_slot(9).choices, original.choices);
    QCOMPARE(bank->question_in_slot(9).question, original.question);
    QCOMPARE(other->question_in_slot(9).choices.at(1).text, QStringLiteral("Changed"));
    QCOMPARE(other->test_name(), bank->test_name());
    QCOMPARE(other->author_name(), bank->author_name());
    questions.at(8).question = QStringList{QStringLiteral("slot changed")};
    QCOMPARE(other->question_in_slot(9).question, original.question);
}

void tst_question_bank::typed_answer_test_data() {
    QTest::addColumn<QString>("type");
    QTest::addColumn<bool>("typed");
    QTest::addRow("FILL") << "FILL" << true;
    QTest::addRow("mixed case") << "fIlL" << true;
    QTest::addRow("followed by more") << "fill_in" << true;
    QTest::addRow("single answer") << "single_answer" << false;
    QTest::addRow("multi answer") << "multi_answer" << false;
    QTest::addRow("fewer than four characters") << "FIL" << false;
    QTest::addRow("leading blank") << " FILL" << false;
    // Upper-cased before the cut: the ligature becomes two letters.
    QTest::addRow("ligature upper-cases to FI") << QStringLiteral("\ufb01ll_in") << true;  // "FILL_IN"
}

void tst_question_bank::typed_answer_test() {
    QFETCH(QString, type);
    QFETCH(bool, typed);
    QCOMPARE(is_typed_answer(type), typed);
}

void tst_question_bank::questions_per_quiz_drops_the_remainder() {
    std::vector<int> numbers(227);
    std::iota(numbers.begin(), numbers.end(), 1);
    const question_bank bank(QStringLiteral("Test"), QString(), questions_in_slots(numbers));
    QCOMPARE(bank.total_questions(), 227);
    QCOMPARE(bank.questions_per_quiz(), 56);
}

void tst_question_bank::reference_files_are_read_from_the_bank_folder_data() {
    QTest::addColumn<QString>("content_folder");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("path");  // empty: never read
    QTest::addColumn<bool>("outside");
    QTest::addRow("compiled bank: working directory") << ""
                                                      << "routing-table.txt"
                                                      << "routing-table.txt" << false;
    QTest::addRow("compiled bank: name as stored") << ""
                                                   << " exhibits/r1.txt"
                                                   << " exhibits/r1.txt" << false;
    QTest::addRow("bank file: its folder") << "/banks/ccna"
                                           << "routing-table.txt"
                                           << "/banks/ccna/routing-table.txt" << false;
    QTest::addRow("bank file: a folder inside it") << "/banks/ccna"
                                                   << "exhibits/r1.txt"
                                                   << "/banks/ccna/exhibits/r1.txt" << false;
    QTest::addRow("bank file: an absolute name leads outside") << "/banks/ccna"
                                                               << "/shared/r1.txt"
                                                               << "" << true;
    QTest::addRow("bank file: up and out") << "/banks/ccna"
                                           << "exhibits/../../r1.txt"
                                           << "" << true;
    // /proc/self/root is a link to "/".
    QTest::addRow("bank file: a link in its folder leading outside") << "/proc/self"
                                                                     << "root"
                                                                     << "" << true;
    QTest::addRow("bank file: no name") << "/banks/ccna"
                                        << ""
                                        << "" << false;
}

void tst_question_bank::reference_files_are_read_from_the_bank_folder() {
    QFETCH(QString, content_folder);
    QFETCH(QString, name);
    QFETCH(QString, path);
    QFETCH(bool, outside);
    const question_bank bank(QStringLiteral("Test"), QString(), {}, content_folder);
    const reference_file file = reference_file_for(bank, name);
    QCOMPARE(file.path, path);
    QCOMPARE(file.outside, outside);
}

MIRELTEST_TEST_MAIN(tst_question_bank)
#include "tst_question_bank.moc"
