// A whole session as a user has it: quiz after quiz in one process, each
// ended its own way, each ending on its own results with the program still
// running, and a session closed from any main window ending once. The
// program's end is a stand-in that fails the test whenever it comes where a
// user would not expect it.
#include "bank/question_bank.h"
#include "base/percent.h"
#include "support/modal_answerer.h"
#include "support/run_driver.h"
#include "support/test_main.h"
#include "support/working_folder.h"

#include <QTest>

using namespace mireltest;
using namespace mireltest::testing;

namespace {

// The last two endings need a timed run. The last one also has the answer window open for a wrong
// answer when the limit passes.
enum class ending { next_past_last, quit_test, time_limit, time_limit_behind_answer_window };

// Gives the text used in the data rows' names, such as "NEXT past the last, then Quit Test".
const char* name_of(ending how) {
    switch (how) {
        case ending::next_past_last:
            return "NEXT past the last";
        case ending::quit_test:
            return "Quit Test";
        case ending::time_limit:
            return "time limit";
        case ending::time_limit_behind_answer_window:
            return "time limit behind the answer window";
    }
    // Reached only for a value outside the four enumerators.
    return "";
}

// From the start-up screen on display: a run of quiz `quiz` whose first
// `right` positions are answered right, ended as asked.
void take_run(test_program& p, int quiz, int right, ending how) {
    // Both time-limit endings turn the timer on with a one-minute limit, so tick_at(p, 61) is past
    // it.
    const bool timed = how == ending::time_limit || how == ending::time_limit_behind_answer_window;
    // The answer window opens for wrong answers only in the last ending, so the unticked positions
    // clicked past in the other endings raise no modal window.
    agree_and_start(p, {.quiz = quiz,
                        .answer_when_wrong = how == ending::time_limit_behind_answer_window,
                        .timed = timed,
                        .minutes = QStringLiteral("1")});
    screen& quest = p->quest();
    // The first `right` positions get exactly their correct letters and the rest stay unticked, so
    // the results should count `right` correct out of 56.
    for (int n = 1; n <= right; ++n) {
        tick(p, correct_letters(p));
        click(quest, QStringLiteral("NextButton"));
    }
    switch (how) {
        // NEXT is clicked with nothing ticked until the question window hides, which marks that
        // the last position has been passed.
        case ending::next_past_last:
            while (p->quest().window().isVisible()) click(quest, QStringLiteral("NextButton"));
            break;
        case ending::quit_test:
            click(quest, QStringLiteral("quitquiz"));
            break;
        // Braces scope this answerer to the case. It must catch exactly one box, "Time has
        // expired", raised by the tick at 61 seconds.
        case ending::time_limit: {
            modal_answerer expired;
            tick_at(p, 61);
            QCOMPARE(expired.count(), 1);
            QCOMPARE(expired.last().text, QStringLiteral("Time has expired"));
            break;
        }
        case ending::time_limit_behind_answer_window:
            // A wrong answer opens the answer window; the limit passes while
            // it is open, and its message comes up over it.
            QCOMPARE(next_while_the_limit_passes(p),
                     (QStringList{QStringLiteral("The Answer"), QStringLiteral("Time has expired")}));
            break;
    }
    // Runs whatever the ending queued on the event loop before the caller looks at the results.
    test_program::return_to_event_loop();
}

// Checks that the results screen is loaded and visible and shows `right`, 56 and
// whole_percent(right, 56), each with a leading space. For right = 3 that is " 3" and " 56". The
// start-up and options screens must be unloaded and the program still running.
void expect_results(test_program& p, int right) {
    screen& results = p->finalscore();
    QVERIFY(results.is_loaded());
    QVERIFY(results.window().isVisible());
    QCOMPARE(text_of(results, QStringLiteral("rig")), QStringLiteral(" %1").arg(right));
    QCOMPARE(text_of(results, QStringLiteral("tot")), QStringLiteral(" 56"));
    QCOMPARE(text_of(results, QStringLiteral("per")), QStringLiteral(" %1%").arg(whole_percent(right, 56)));
    QVERIFY(!p->welcome().is_loaded());
    QVERIFY(!p->pick_a_quiz().is_loaded());
    QVERIFY(!p->has_ended());
}

// Command1 on the results screen goes back to the start-up screen. Pending deletions are flushed
// first, so the check sees the screens as they are once the old windows are gone.
void quit_to_menu(test_program& p) {
    click(p->finalscore(), QStringLiteral("Command1"));
    test_program::flush_deletions();
    QVERIFY(p->welcome().window().isVisible());
    QVERIFY(!p->has_ended());
}

}  // namespace

// A step that failed leaves the session where nothing after it makes sense.
#define STEP(call)                              \
    do {                                        \
        call;                                   \
        if (QTest::currentTestFailed()) return; \
    } while (false)

// Lets QTest::addColumn<ending> and QFETCH carry the enum in test data.
Q_DECLARE_METATYPE(ending)

class tst_whole_session : public QObject {
    Q_OBJECT

private slots:
    void every_run_ends_on_its_own_results_data();
    void every_run_ends_on_its_own_results();
    void ten_runs_in_one_session();
    void an_untimed_run_after_a_timed_one_keeps_its_caption();
    void time_limit_passing_behind_the_clue_box();
    void closing_a_main_window_in_a_second_session_ends_once_data();
    void closing_a_main_window_in_a_second_session_ends_once();
};

// Builds 4 × 4 = 16 rows, covering every ordered pair of endings, including the same ending twice.
void tst_whole_session::every_run_ends_on_its_own_results_data() {
    QTest::addColumn<ending>("first");
    QTest::addColumn<ending>("second");
    const ending endings[] = {ending::next_past_last, ending::quit_test, ending::time_limit,
                              ending::time_limit_behind_answer_window};
    for (ending first : endings)
        for (ending second : endings) QTest::addRow("%s, then %s", name_of(first), name_of(second)) << first << second;
}

// Runs three quizzes in one process with 3, 5 and 1 right. The counts differ, so a results screen
// still showing an earlier run's figures fails. The final check confirms that the program never
// ended.
void tst_whole_session::every_run_ends_on_its_own_results() {
    QFETCH(ending, first);
    QFETCH(ending, second);
    test_program p;
    p->start();
    STEP(take_run(p, 1, 3, first));
    STEP(expect_results(p, 3));
    STEP(quit_to_menu(p));
    STEP(take_run(p, 2, 5, second));
    STEP(expect_results(p, 5));
    STEP(quit_to_menu(p));
    STEP(take_run(p, 3, 1, ending::quit_test));
    STEP(expect_results(p, 1));
    QCOMPARE(p.end_calls(), 0);
}

// The quiz cycles through 1 + run % 4. Run 1 takes quiz 2 and ends by Quit Test; run 3 takes quiz
// 4 and ends NEXT past the last; run 10 takes quiz 3 with 10 right. The answer-window ending is
// not among these three.
void tst_whole_session::ten_runs_in_one_session() {
    test_program p;
    p->start();
    const ending endings[] = {ending::next_past_last, ending::quit_test, ending::time_limit};
    for (int run = 1; run <= 10; ++run) {
        STEP(take_run(p, 1 + run % 4, run, endings[run % 3]));
        STEP(expect_results(p, run));
        STEP(quit_to_menu(p));
    }
    QCOMPARE(p.end_calls(), 0);
}

// The first run ends by its time limit. The untimed run after it is ticked at 2, 61, 62 and 3600
// seconds. Its caption must stay the plain question caption each time, with no modal window and no
// results screen.
void tst_whole_session::an_untimed_run_after_a_timed_one_keeps_its_caption() {
    test_program p;
    p->start();
    STEP(take_run(p, 1, 2, ending::time_limit));
    STEP(quit_to_menu(p));
    agree_and_start(p, {.quiz = 2, .timed = false});
    modal_answerer answers;
    for (int seconds : {2, 61, 62, 3600}) {
        tick_at(p, seconds);
        QCOMPARE(p->quest().window().windowTitle(), quest_screen::caption);
    }
    QCOMPARE(answers.count(), 0);
    QVERIFY(p->quest().window().isVisible());
    QVERIFY(!p->finalscore().window().isVisible());
}

void tst_whole_session::time_limit_passing_behind_the_clue_box() {
    test_program p;
    start_run(p, {.quiz = 1, .timed = true, .minutes = QStringLiteral("1")}, [](std::vector<bank_question>& questions) {
        in_slot(questions, 5).clue = QStringLiteral("Think of the layer that routers work at.");
    });
    tick(p, correct_letters(p));
    click(p->quest(), QStringLiteral("NextButton"));
    QStringList seen;
    // Only the first window this answerer meets, the clue box, sets off the tick past the minute.
    // A nested answerer catches the expiry box that comes up over the clue box.
    modal_answerer boxes([&](QWidget&) {
        if (!seen.isEmpty()) return;
        modal_answerer over_it;
        tick_at(p, 61);
        if (over_it.count() == 1) seen << over_it.last().text;
    });
    click(p->quest(), QStringLiteral("cluebutton"));
    // The expiry box was noted by the nested answerer, so the last window this one saw is the clue
    // box.
    QCOMPARE(boxes.last().title, QStringLiteral("Clue"));
    QCOMPARE(seen, QStringList{QStringLiteral("Time has expired")});
    // The first position was answered right before the limit passed. After that, a further run in
    // the same session must still end on its own results.
    STEP(expect_results(p, 1));
    STEP(quit_to_menu(p));
    STEP(take_run(p, 2, 4, ending::quit_test));
    STEP(expect_results(p, 4));
}

// One row for each main window the user might close: the start-up, options and question screens.
void tst_whole_session::closing_a_main_window_in_a_second_session_ends_once_data() {
    QTest::addColumn<QString>("closed");
    QTest::addRow("start-up screen") << "Welcome";
    QTest::addRow("options screen") << "pick_a_quiz";
    QTest::addRow("question screen, an exhibit beside it") << "quest";
}

void tst_whole_session::closing_a_main_window_in_a_second_session_ends_once() {
    QFETCH(QString, closed);
    working_folder folder;
    QVERIFY(folder.ready());
    // Written into the working folder as the exhibit file for slot 1's question.
    write_file(QStringLiteral("topology.txt"), "R1 Gi0/0 -- Gi0/1 R2\n");
    test_program p;
    p->start();
    // A whole first session first, so the close happens in a second one.
    STEP(take_run(p, 1, 2, ending::quit_test));
    STEP(quit_to_menu(p));

    // The second session, as far as the screen to close; on the question
    // screen an exhibit is open beside it.
    if (closed == QLatin1String("pick_a_quiz")) click(p->welcome(), QStringLiteral("Start_Quiz"));
    if (closed == QLatin1String("quest")) {
        agree_and_start(p, {.quiz = 1}, [](std::vector<bank_question>& questions) {
            in_slot(questions, 1).exhibit_files = QStringList{QStringLiteral("topology.txt")};
        });
        click(p->quest(), QStringLiteral("exhibitbutton(1)"));
        QVERIFY(p->exhibit().window().isVisible());
    }
    // Maps the row's name onto its screen; any name other than the first two falls through to the
    // question screen.
    screen* target = closed == QLatin1String("Welcome")       ? static_cast<screen*>(&p->welcome())
                     : closed == QLatin1String("pick_a_quiz") ? static_cast<screen*>(&p->pick_a_quiz())
                                                              : static_cast<screen*>(&p->quest());
    QVERIFY(target->window().isVisible());
    // Marks the coming end as expected; end_calls must then be exactly 1, not 0 and not 2.
    p.expect_end();
    // close() is true only when the window accepted the close.
    QVERIFY(target->window().close());
    test_program::return_to_event_loop();
    QCOMPARE(p.end_calls(), 1);
    // After the end, every screen, the exhibit and diagram viewers included, must be unloaded. A
    // failure names the screen that is still loaded.
    for (screen* s : {static_cast<screen*>(&p->welcome()), static_cast<screen*>(&p->pick_a_quiz()),
                      static_cast<screen*>(&p->quest()), static_cast<screen*>(&p->finalscore()),
                      static_cast<screen*>(&p->exhibit()), static_cast<screen*>(&p->diagram())})
        QVERIFY2(!s->is_loaded(), qPrintable(s->name()));
}

MIRELTEST_TEST_MAIN(tst_whole_session)
#include "tst_whole_session.moc"
