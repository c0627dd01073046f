#include "bank/question_bank.h"
#include "bank/reference_file.h"
#include "support/test_main.h"

#include <QProcess>
#include <QScopeGuard>
#include <QTest>

#include <stdexcept>

using namespace mireltest;

class tst_question_bank : public QObject {
    Q_OBJECT

private slots:
    void membership_rule_data();
    void membership_rule();
    void slot_access_is_checked_data();
    void slot_access_is_checked();
    void a_fault_stops_the_program_and_names_itself();
    void identifiers_run_to_300();
    void entering_a_run_marks_all_four_quizzes();
    void reset_clears_run_state_of_1_to_400();
    void record_copy_is_independent();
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
}

void tst_question_bank::slot_access_is_checked_data() {
    QTest::addColumn<int>("slot");
    QTest::addColumn<bool>("inside");
    QTest::addRow("slot 0 exists") << 0 << true;
    QTest::addRow("slot 1000 exists") << 1000 << true;
    QTest::addRow("slot 999 exists") << 999 << true;
    QTest::addRow("slot 1001 is caught") << 1001 << false;
    QTest::addRow("slot 1023 is caught, though stored beside 1000") << 1023 << false;
    QTest::addRow("slot -1 is caught") << -1 << false;
}

void tst_question_bank::slot_access_is_checked() {
    QFETCH(int, slot);
    QFETCH(bool, inside);
    // Here a fault throws, so the test sees it and goes on.
    const fault_reaction before = set_fault_reaction([](const char* what) { throw std::out_of_range(what); });
    const auto restore = qScopeGuard([before] { set_fault_reaction(before); });
    question_bank bank;
    const question_bank& read_only = bank;
    if (inside) {
        // Never written, a slot reads as an empty record; written, it keeps
        // what was written, for both kinds of access.
        QCOMPARE(read_only.slot(slot), question_record());
        QCOMPARE(bank.slot(slot).question_id, 0);
        bank.slot(slot).question_text = QStringLiteral("kept");
        QCOMPARE(read_only.slot(slot).question_text, QStringLiteral("kept"));
        QCOMPARE(bank.slot(slot).question_text, QStringLiteral("kept"));
    } else {
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, bank.slot(slot));
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, read_only.slot(slot));
        question_record record;
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, record.choice_text[7]);
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, record.exhibit_file[4]);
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
    QVERIFY2(said.contains("mireltest: internal fault, stopped: index 1001 outside 0..1000"), said.constData());
}

void tst_question_bank::identifiers_run_to_300() {
    question_bank bank;
    bank.assign_identifiers();
    QCOMPARE(bank.slot(1).question_id, 1);
    QCOMPARE(bank.slot(224).question_id, 224);
    QCOMPARE(bank.slot(300).question_id, 300);
    QCOMPARE(bank.slot(301).question_id, 0);
    QCOMPARE(bank.slot(0).question_id, 0);
}

void tst_question_bank::entering_a_run_marks_all_four_quizzes() {
    question_bank bank;
    bank.questions_per_quiz = 3;
    bank.enter_run();
    for (int s = 1; s <= 12; ++s) QCOMPARE(bank.slot(s).answer_status, answer_state::in_run);
    QCOMPARE(bank.slot(13).answer_status, answer_state::none);
    QCOMPARE(bank.slot(0).answer_status, answer_state::none);
}

void tst_question_bank::reset_clears_run_state_of_1_to_400() {
    question_bank bank;
    for (int s : {1, 400, 401}) {
        question_record& r = bank.slot(s);
        r.answer_status = answer_state::wrong;
        r.choice_marked[6] = 1;
        r.typed_answer = QStringLiteral("udp");
        r.choices_arranged = 1;
        r.question_text = QStringLiteral("content stays");
    }
    bank.reset_run_state();
    for (int s : {1, 400}) {
        const question_record& r = bank.slot(s);
        QCOMPARE(r.answer_status, answer_state::none);
        QCOMPARE(r.choice_marked[6], 0);
        QVERIFY(r.typed_answer.isEmpty());
        QCOMPARE(r.choices_arranged, 0);
        QCOMPARE(r.question_text, QStringLiteral("content stays"));
    }
    QCOMPARE(bank.slot(401).answer_status, answer_state::wrong);
}

void tst_question_bank::record_copy_is_independent() {
    question_bank bank;
    bank.slot(9).choice_text[2] = QStringLiteral("original");
    bank.slot(9).choice_correct[2] = 1;
    question_record copy = bank.slot(9);
    copy.choice_text[2] = QStringLiteral("changed");
    copy.choice_text[2][0] = u'C';
    copy.choice_correct[2] = 0;
    QCOMPARE(bank.slot(9).choice_text[2], QStringLiteral("original"));
    QCOMPARE(bank.slot(9).choice_correct[2], 1);
    bank.slot(9).question_text = QStringLiteral("slot changed");
    QVERIFY(copy.question_text.isEmpty());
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
    question_bank bank;
    bank.total_questions = 227;
    bank.compute_questions_per_quiz();
    QCOMPARE(bank.questions_per_quiz, 56);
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
    question_bank bank;
    bank.content_folder = content_folder;
    const reference_file file = reference_file_for(bank, name);
    QCOMPARE(file.path, path);
    QCOMPARE(file.outside, outside);
}

MIRELTEST_TEST_MAIN(tst_question_bank)
#include "tst_question_bank.moc"
