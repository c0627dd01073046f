// The sample banks of every format a bank file may be written in, each taken
// through all four of its quizzes in one session as a user takes them: every
// question answered right (choices ticked, typed answers typed), the results
// at 100%, "Quit to MENU", the next quiz; and a picture the Moodle XML bank
// holds opened from its diagram button.
#include "bank/bank_file.h"
#include "support/modal_answerer.h"
#include "support/run_driver.h"
#include "support/test_main.h"

#include <QListWidget>
#include <QPlainTextEdit>
#include <QTest>

using namespace mireltest;
using namespace mireltest::testing;

class tst_own_banks : public QObject {
    Q_OBJECT

private slots:
    void every_quiz_of_a_sample_bank_is_taken_data();
    void every_quiz_of_a_sample_bank_is_taken();
    void a_picture_the_bank_holds_is_its_diagram();
};

// Each row names a sample file, the bank_format that read_bank_file must detect (as an int), the
// bank's test name and question count. "typed" is the number of typed-answer questions met across
// all four quizzes. Both QTI rows expect the same format, one as a Canvas-style QTI 1.2 XML file
// and one as a QTI 2.1 zip.
void tst_own_banks::every_quiz_of_a_sample_bank_is_taken_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("format");
    QTest::addColumn<QString>("test_name");
    QTest::addColumn<int>("questions");
    QTest::addColumn<int>("typed");  // typed-answer questions among them
    QTest::addRow("JSON") << "networking-basics/bank.json" << int(bank_format::native_json)
                          << "Networking Basics Sample 1.0" << 12 << 2;
    QTest::addRow("Aiken") << "aiken/ip-addressing.txt" << int(bank_format::aiken) << "ip-addressing" << 8 << 0;
    QTest::addRow("GIFT") << "gift/network-services.gift" << int(bank_format::gift) << "Network services" << 8 << 2;
    QTest::addRow("Moodle XML") << "moodle-xml/switching.xml" << int(bank_format::moodle_xml) << "Switching" << 8 << 2;
    QTest::addRow("QTI 1.2 as Canvas writes it")
        << "qti/routing-canvas.xml" << int(bank_format::qti) << "Routing" << 8 << 2;
    QTest::addRow("QTI 2.1 package") << "qti/network-services-qti21.zip" << int(bank_format::qti)
                                     << "Network services (QTI 2.1)" << 8 << 2;
}

// The reading must report no faults before the program is started with the bank it read.
void tst_own_banks::every_quiz_of_a_sample_bank_is_taken() {
    QFETCH(QString, file);
    QFETCH(int, format);
    QFETCH(QString, test_name);
    QFETCH(int, questions);
    QFETCH(int, typed);
    bank_file_reading reading = read_bank_file(QStringLiteral(MIRELTEST_SOURCE_DIR "/examples/") + file);
    QCOMPARE(reading.faults, QStringList());
    QCOMPARE(int(reading.format), format);
    test_program p(std::move(reading.bank));
    p->start();
    QCOMPARE(p->bank().test_name(), test_name);
    QCOMPARE(p->bank().total_questions(), questions);

    modal_answerer answers;
    int typed_seen = 0;
    // One modal_answerer lives through all four quizzes, so its count adds up. With
    // answer_when_right set, each right answer brings one message. For example, with 3 questions
    // per quiz, the count after quiz 2 must be 6.
    for (int quiz = 1; quiz <= 4; ++quiz) {
        agree_and_start(p, {.quiz = quiz, .random_answers = true, .answer_when_right = true});
        screen& quest = p->quest();
        for (int n = 1; n <= p->bank().questions_per_quiz(); ++n) {
            // Because random_answers is on, the order of answers is known only from the run on
            // display. A typed question therefore gets the first accepted answer as that run
            // arranged them, and a choice question gets the letters correct_letters finds.
            if (shown(quest, QStringLiteral("typestuff"))) {
                ++typed_seen;
                // The first accepted answer as the run arranged them.
                QTest::keyClicks(find<QPlainTextEdit>(quest, box(1)), shown_answers(p->run()->on_display()).value(0));
            } else {
                tick(p, correct_letters(p));
            }
            click(quest, QStringLiteral("NextButton"));
        }
        QCOMPARE(answers.count(), quiz * p->bank().questions_per_quiz());
        QVERIFY2(answers.last().text.startsWith(QStringLiteral("Great Job.")), qPrintable(answers.last().text));
        screen& results = p->finalscore();
        QVERIFY(results.window().isVisible());
        QCOMPARE(text_of(results, QStringLiteral("per")), QStringLiteral(" 100%"));
        // The results list holds one row per question of the quiz just taken.
        QCOMPARE(find<QListWidget>(results, QStringLiteral("List1"))->count(), p->bank().questions_per_quiz());
        // The welcome window must be visible again before the next quiz starts from it.
        click(results, QStringLiteral("Command1"));
        QVERIFY(p->welcome().window().isVisible());
    }
    // Every message seen over all four quizzes must be praise; any other message fails the row.
    for (const modal_seen& seen : answers.seen())
        QVERIFY2(seen.text.startsWith(QStringLiteral("Great Job.")), qPrintable(seen.text));
    // The typed questions met, summed over all quizzes, must equal the row's count; for Aiken that
    // is 0.
    QCOMPARE(typed_seen, typed);
}

// In the Moodle XML sample, only question 1 of quiz 1 shows its first diagram button, and the
// second button stays hidden. Clicking it must open the diagram window with no message box.
void tst_own_banks::a_picture_the_bank_holds_is_its_diagram() {
    bank_file_reading reading =
        read_bank_file(QStringLiteral(MIRELTEST_SOURCE_DIR "/examples/moodle-xml/switching.xml"));
    QVERIFY(reading.bank);
    test_program p(std::move(reading.bank));
    start_run(p, {.quiz = 1});
    screen& quest = p->quest();
    QCOMPARE(text_of(quest, QStringLiteral("qid")), QStringLiteral(" 1"));
    QVERIFY(shown(quest, QStringLiteral("diagrambutton(1)")));
    QVERIFY(!shown(quest, QStringLiteral("diagrambutton(2)")));
    modal_answerer answers;
    click(quest, QStringLiteral("diagrambutton(1)"));
    QCOMPARE(answers.count(), 0);
    QVERIFY(p->diagram().window().isVisible());
    // The question as a person reads it: the HTML's paragraphs, no tags, no picture mark.
    QCOMPARE(joined_lines(p->run()->on_display().question->question),
             QStringLiteral("The link between SW1 and SW2 in the diagram carries several VLANs.\r\n"
                            "Which standard tags the frames on it?"));
}

MIRELTEST_TEST_MAIN(tst_own_banks)
#include "tst_own_banks.moc"
