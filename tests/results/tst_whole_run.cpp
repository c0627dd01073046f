// A whole quiz taken as a user takes it, through the real windows found by
// their names: start-up, "I Agree", the options, 56 questions with the
// answer windows they bring, a clue, an exhibit and a diagram, the results
// and the review, "Quit to MENU" and "I Agree" again. It runs offscreen and
// under a Wayland compositor (tests/CMakeLists.txt), where the compositor,
// not the program, places the windows and gives the focus.
#include "bank/question_bank.h"
#include "support/modal_answerer.h"
#include "support/run_driver.h"
#include "support/test_main.h"
#include "support/working_folder.h"

#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <array>
#include <map>
#include <memory>
#include <vector>

using namespace mireltest;
using namespace mireltest::testing;

namespace {

enum class plan { right, wrong, unanswered };

// What the user does at each position: every third question wrong (a wrong
// box ticked), every seventh left unanswered (NEXT with nothing ticked),
// the rest right.
plan planned(int n) {
    if (n % 7 == 0) return plan::unanswered;
    if (n % 3 == 0) return plan::wrong;
    return plan::right;
}

QCheckBox* box_named(screen& s, const char* name) { return find<QCheckBox>(s, QString::fromLatin1(name)); }

}  // namespace

class tst_whole_run : public QObject {
    Q_OBJECT

private slots:
    void a_quiz_from_start_up_to_results_and_back_to_the_menu();
};

void tst_whole_run::a_quiz_from_start_up_to_results_and_back_to_the_menu() {
    // The fifth question of the run names an exhibit and a diagram, read
    // from the folder the program runs in, and has a clue.
    working_folder folder;
    QVERIFY(folder.ready());
    const QString listing = QStringLiteral("R1# show ip route\r\nC    192.0.2.0/24 is directly connected\r\n");
    write_file(QStringLiteral("exhibit.txt"), listing.toUtf8());
    QImage picture(40, 20, QImage::Format_RGB32);
    picture.fill(Qt::darkBlue);
    QVERIFY(picture.save(QStringLiteral("diagram.png")));
    test_program p;
    p->start();
    QVERIFY(p->welcome().window().isVisible());
    click(p->welcome(), QStringLiteral("Start_Quiz"));

    // The options the user saves, then the ones taken for this run.
    screen& options = p->pick_a_quiz();
    box_named(options, "timeron")->setChecked(true);
    find<QLineEdit>(options, QStringLiteral("timeamount"))->setText(QStringLiteral("45"));
    box_named(options, "answer_when_right")->setChecked(true);
    click(options, QStringLiteral("savesettings"));
    find<QRadioButton>(options, QStringLiteral("which_quiz(2)"))->setChecked(true);
    for (const char* name : {"timeron", "answer_when_right", "random_questions", "random_answers"})
        box_named(options, name)->setChecked(false);
    QVERIFY(box_named(options, "answer_when_wrong")->isChecked());
    edit_bank(p, [](std::vector<bank_question>& questions) {
        bank_question& fifth = in_slot(questions, slot_of_question(2, 5));
        fifth.clue = QStringLiteral("Look at the routing table.");
        fifth.exhibit_files = QStringList{QStringLiteral("exhibit.txt")};
        fifth.diagram_files = QStringList{QStringLiteral("diagram.png")};
    });
    click(options, QStringLiteral("Command1"));

    screen& quest = p->quest();
    QVERIFY(quest.window().isVisible());
    std::map<int, plan> verdicts;  // position -> how it was last judged
    int windows_expected = 0;
    QString question_on_display;
    QStringList clues;
    auto answers = std::make_unique<modal_answerer>([&](QWidget& w) {
        if (w.objectName() == QStringLiteral("message")) {
            clues << w.windowTitle() + QStringLiteral(": ") + qobject_cast<QMessageBox*>(&w)->text();
            return;
        }
        // Every answer window speaks of the question just judged, as wrong.
        QCOMPARE(w.objectName(), QStringLiteral("theanswer"));
        const QString text = w.findChild<QPlainTextEdit*>(QStringLiteral("Text1"))->toPlainText();
        QVERIFY2(text.startsWith(QStringLiteral("Incorrect.\nThe correct answer(s): ")), qPrintable(text));
        QVERIFY(text.contains(question_on_display));
    });
    auto answer = [&](int n, plan how) {
        // The answer window shows each CR LF as one line break.
        question_on_display = joined_lines(p->run()->on_display().question->question).remove(u'\r');
        const QString correct = correct_letters(p);
        tick(p, how == plan::right ? correct : how == plan::wrong ? wrong_letters(correct) : QString());
        if (how != plan::right) ++windows_expected;
        verdicts[n] = how;
    };
    for (int n = 1; n <= 56; ++n) {
        QCOMPARE(text_of(quest, QStringLiteral("question_number")), QStringLiteral(" %1").arg(n));
        answer(n, planned(n));
        if (n == 5) {
            // The clue box, then the exhibit and the diagram beside the
            // question, each in a window of its own; NEXT closes them.
            click(quest, QStringLiteral("cluebutton"));
            QCOMPARE(clues, QStringList{QStringLiteral("Clue: Look at the routing table.")});
            click(quest, QStringLiteral("exhibitbutton(1)"));
            click(quest, QStringLiteral("diagrambutton(1)"));
            for (screen* viewer : {static_cast<screen*>(&p->exhibit()), static_cast<screen*>(&p->diagram())}) {
                QVERIFY(QTest::qWaitForWindowExposed(&viewer->window()));
                QCOMPARE(viewer->window().windowTitle(), viewer->name());
            }
            QCOMPARE(find<QPlainTextEdit>(p->exhibit(), QStringLiteral("Text1"))->toPlainText(),
                     QString(listing).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
            QVERIFY(quest.window().isVisible());
        }
        if (n == 20) {
            // Enter in an answer box acts as NEXT.
            QTest::keyClick(find<QPlainTextEdit>(quest, box(2)), Qt::Key_Return);
        } else {
            click(quest, QStringLiteral("NextButton"));
        }
        if (n == 10) {
            // Back two positions and answer both anew: 9 turns right, 10 wrong.
            click(quest, QStringLiteral("backbutton"));
            click(quest, QStringLiteral("backbutton"));
            QCOMPARE(p->run()->counter, 9);
            answer(9, plan::right);
            click(quest, QStringLiteral("NextButton"));
            answer(10, plan::wrong);
            click(quest, QStringLiteral("NextButton"));
            QCOMPARE(p->run()->counter, 11);
        }
        QCOMPARE(answers->count(), windows_expected + (n >= 5 ? 1 : 0));  // and the clue box
        if (n == 5) QVERIFY(!p->exhibit().is_loaded() && !p->diagram().is_loaded());
    }
    answers.reset();

    // The results.
    int right = 0;
    QStringList right_positions, wrong_positions;
    for (const auto& [n, how] : verdicts) {
        (how == plan::right ? right_positions : wrong_positions) << QStringLiteral(" %1").arg(n);
        if (how == plan::right) ++right;
    }
    screen& results = p->finalscore();
    QVERIFY(results.window().isVisible());
    QVERIFY(quest.window().isHidden());
    QCOMPARE(text_of(results, QStringLiteral("rig")), QStringLiteral(" %1").arg(right));
    QCOMPARE(text_of(results, QStringLiteral("tot")), QStringLiteral(" 56"));
    const int percent = right * 100 / 56;
    QCOMPARE(text_of(results, QStringLiteral("per")), QStringLiteral(" %1%").arg(percent));
    QCOMPARE(find<QWidget>(results, QStringLiteral("right_score"))->width(),
             qRound(find<QWidget>(results, QStringLiteral("total_score"))->width() * percent / 100.0));
    QCOMPARE(text_of(results, QStringLiteral("Label4")), QStringLiteral("Take this test until you get 100%"));
    auto* list = find<QListWidget>(results, QStringLiteral("List1"));
    auto listed = [&] {
        QStringList positions;
        for (int i = 0; i < list->count(); ++i) positions << list->item(i)->text().section(u'.', 0, 0);
        return positions;
    };
    QCOMPARE(list->count(), 56);
    click(results, QStringLiteral("whichq(0)"));
    QCOMPARE(listed(), wrong_positions);
    click(results, QStringLiteral("whichq(2)"));
    QCOMPARE(listed(), right_positions);

    // Reopen position 9, answered right after BACK.
    list->setCurrentRow(static_cast<int>(right_positions.indexOf(QStringLiteral(" 9"))));
    const QString ninth = joined_lines(p->bank().question(2, 9).question);
    modal_answerer review;
    click(results, QStringLiteral("cmdviewquest"));
    QCOMPARE(review.count(), 1);
    QVERIFY(review.last().text.startsWith(QStringLiteral("Great Job.")));
    QVERIFY(review.last().text.contains(ninth));

    // Back to the menu and "I Agree" again: the saved options, a fresh run state.
    click(results, QStringLiteral("Command1"));
    QVERIFY(p->welcome().window().isVisible());
    click(p->welcome(), QStringLiteral("Start_Quiz"));
    screen& again = p->pick_a_quiz();
    QVERIFY(again.window().isVisible());
    QVERIFY(box_named(again, "timeron")->isChecked());
    QCOMPARE(find<QLineEdit>(again, QStringLiteral("timeamount"))->text(), QStringLiteral("45"));
    QVERIFY(box_named(again, "answer_when_right")->isChecked());
    QVERIFY(box_named(again, "random_questions")->isChecked());
    QVERIFY(!p->run());  // nothing of the last run is kept
    // The next run of quiz 2: every position not judged, nothing ticked or
    // typed, none arranged before it is shown.
    find<QRadioButton>(again, QStringLiteral("which_quiz(2)"))->setChecked(true);
    click(again, QStringLiteral("Command1"));
    const quiz_run& next = *p->run();
    QCOMPARE(next.size(), 56);
    for (int n = 1; n <= 56; ++n) {
        const run_position& position = next.at(n);
        QCOMPARE(position.result, outcome::not_judged);
        QCOMPARE(position.arranged, n == 1);
        QVERIFY(position.ticked == (std::array<bool, 6>{}));
        QVERIFY(position.typed_answer.isEmpty());
    }
    QCOMPARE(p.end_calls(), 0);
}

MIRELTEST_TEST_MAIN(tst_whole_run)
#include "tst_whole_run.moc"
