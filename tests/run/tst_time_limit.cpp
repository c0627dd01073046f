// A timed run: the minutes left in the question screen's caption, read from a
// clock the test sets, and the end of the run when the limit has passed.
#include "bank/question_bank.h"
#include "run/time_limit.h"
#include "support/modal_answerer.h"
#include "support/run_driver.h"
#include "support/test_main.h"

#include <QListWidget>
#include <QTest>
#include <QTimer>

#include <cstdint>

using namespace mireltest;
using namespace mireltest::testing;

namespace {

// Builds the caption a timed run should show: the plain caption, seven blanks, "Time Left:", the
// minutes and " min.". The minutes arrive already formatted, with the leading blank the rows below
// write.
QString caption_with(const QString& minutes) {
    return quest_screen::caption + QStringLiteral("       Time Left:") + minutes + QStringLiteral(" min.");
}

}  // namespace

class tst_time_limit : public QObject {
    Q_OBJECT

private slots:
    void minutes_left_in_the_caption_data();
    void minutes_left_in_the_caption();
    void limit_passes_after_its_last_second_data();
    void limit_passes_after_its_last_second();
    void timed_run_counts_down_and_ends_on_time();
    void untimed_run_keeps_its_caption();
    void run_ended_early_is_not_ended_again();
    void limit_of_600_minutes_is_kept();
    void time_running_out_behind_the_answer_window_data();
    void time_running_out_behind_the_answer_window();
    void expiry_message_leaves_room_for_its_title();
};

// Each row gives a limit in minutes, the seconds gone and the minutes the caption shows. The time
// gone is counted in whole tenths of a minute, six seconds each, and the rest is cut. For example,
// 125 s is 20 tenths, so 30 − 2.0 = 28, and 1746 s is 291 tenths, so 0.9 is left and shown as ".9"
// with no leading zero.
void tst_time_limit::minutes_left_in_the_caption_data() {
    QTest::addColumn<int>("limit");
    QTest::addColumn<int>("elapsed");
    QTest::addColumn<QString>("shown");
    // The seconds a 2-second tick reaches in a 30-minute run.
    QTest::addRow("at the start") << 30 << 0 << " 30";
    QTest::addRow("first tick") << 30 << 2 << " 30";
    QTest::addRow("second tick: no tenth counted yet") << 30 << 4 << " 30";
    QTest::addRow("6 s: a whole tenth") << 30 << 6 << " 29.9";
    QTest::addRow("125 s: 20 whole tenths, the rest cut") << 30 << 125 << " 28";
    // The row expects exactly ".9", with no trailing digits left over from taking 29.1 from 30.
    QTest::addRow("1746 s: no binary noise") << 30 << 1746 << " .9";
    QTest::addRow("1794 s: the last tenth") << 30 << 1794 << " .1";
    QTest::addRow("1799 s: still the last tenth") << 30 << 1799 << " .1";
    // At 1800 s all 300 tenths are gone and the caption shows " 0", not a negative value.
    QTest::addRow("exactly the limit") << 30 << 1800 << " 0";
    QTest::addRow("under a minute left") << 1 << 54 << " .1";
    QTest::addRow("the largest limit") << 32767 << 0 << " 32767";
}

void tst_time_limit::minutes_left_in_the_caption() {
    QFETCH(int, limit);
    QFETCH(int, elapsed);
    QFETCH(QString, shown);
    // minutes_left gives the value and time_left_caption adds it to the plain caption, so both are
    // checked together.
    QCOMPARE(time_left_caption(quest_screen::caption, minutes_left(std::int16_t(limit), elapsed)), caption_with(shown));
}

// The limit passes only when the seconds gone exceed limit × 60. For a 30-minute limit that is
// 1800 s, so 1800 is still in time and 1801 is past it.
void tst_time_limit::limit_passes_after_its_last_second_data() {
    QTest::addColumn<int>("limit");
    QTest::addColumn<qint64>("elapsed");
    QTest::addColumn<bool>("passed");
    QTest::addRow("30 min at the limit") << 30 << qint64(1800) << false;
    QTest::addRow("30 min one second past") << 30 << qint64(1801) << true;
    // 546 × 60 = 32760, so 32761 is past that limit. 547 × 60 = 32820 lies above the 16-bit range,
    // and the next row expects it not passed, so the product must not be taken in 16 bits.
    QTest::addRow("546 min, the old 16-bit edge") << 546 << qint64(32761) << true;
    QTest::addRow("547 min: no 16-bit overflow") << 547 << qint64(32761) << false;
    // 32767 × 60 = 1966020 is the last second within the largest limit.
    QTest::addRow("32767 min at the limit") << 32767 << qint64(1966020) << false;
    QTest::addRow("32767 min past it") << 32767 << qint64(1966021) << true;
}

void tst_time_limit::limit_passes_after_its_last_second() {
    QFETCH(int, limit);
    QFETCH(qint64, elapsed);
    QFETCH(bool, passed);
    QCOMPARE(limit_passed(std::int16_t(limit), elapsed), passed);
}

void tst_time_limit::timed_run_counts_down_and_ends_on_time() {
    test_program p;
    start_run(p, {.quiz = 1, .timed = true, .minutes = QStringLiteral("30")});
    QWidget& window = p->quest().window();
    auto* timer = find<QTimer>(p->quest(), QStringLiteral("Timer1"));
    QVERIFY(timer->isActive());
    QCOMPARE(timer->interval(), 2000);
    // The timer is already running, but no tick has come yet, so the caption has no time left in
    // it.
    QCOMPARE(window.windowTitle(), quest_screen::caption);
    const struct {
        int seconds;
        const char* shown;
    } ticks[] = {{0, " 30"}, {2, " 30"}, {4, " 30"}, {6, " 29.9"}, {125, " 28"}, {1746, " .9"}, {1800, " 0"}};
    // These seconds repeat caption rows from the table above, now through the running program's
    // timer and the test clock.
    for (const auto& t : ticks) {
        tick_at(p, t.seconds);
        QCOMPARE(window.windowTitle(), caption_with(QString::fromLatin1(t.shown)));
    }
    // One right answer is given before the limit, so the results count one.
    tick(p, correct_letters(p));
    click(p->quest(), QStringLiteral("NextButton"));
    modal_answerer answers;
    // 1802 s is past the 1800 s limit. It brings one message box with the program's name as its
    // title, then the results.
    tick_at(p, 1802);
    QCOMPARE(answers.count(), 1);
    QCOMPARE(answers.last().text, QStringLiteral("Time has expired"));
    QCOMPARE(answers.last().title, QStringLiteral("mireltest"));
    QVERIFY(p->finalscore().window().isVisible());
    QCOMPARE(text_of(p->finalscore(), QStringLiteral("rig")), QStringLiteral(" 1"));
    QVERIFY(!p->quest().is_loaded());  // the results unloaded it: no more ticks
    // The end of the run does not bring the welcome screen back either.
    QVERIFY(!p->welcome().is_loaded());
}

void tst_time_limit::untimed_run_keeps_its_caption() {
    test_program p;
    start_run(p, {.quiz = 1, .timed = false});
    modal_answerer answers;
    // None of these seconds, even far past any limit, changes the caption, shows a message or
    // opens the results, because the run has no limit.
    for (int seconds : {0, 6, 125, 1801, 99999}) tick_at(p, seconds);
    QCOMPARE(p->quest().window().windowTitle(), quest_screen::caption);
    QCOMPARE(answers.count(), 0);
    QVERIFY(!p->finalscore().is_loaded());
}

void tst_time_limit::run_ended_early_is_not_ended_again() {
    test_program p;
    start_run(p, {.quiz = 1, .timed = true, .minutes = QStringLiteral("1")});
    // Quitting ends the run early, before its 60-second limit.
    click(p->quest(), QStringLiteral("quitquiz"));
    // The end of the run leaves the question screen loaded and hidden; its
    // timer still ticks past the old limit while the results are shown.
    QVERIFY(p->quest().is_loaded());
    QVERIFY(find<QTimer>(p->quest(), QStringLiteral("Timer1"))->isActive());
    QWidget* results = &p->finalscore().window();
    modal_answerer answers;
    // 61 s and 3600 s are both past the limit. The run has already ended, so no message appears.
    tick_at(p, 61);
    tick_at(p, 3600);
    QCOMPARE(answers.count(), 0);
    QCOMPARE(&p->finalscore().window(), results);  // not opened afresh
    // The hidden question screen also keeps its plain caption after the run has ended.
    QCOMPARE(p->quest().window().windowTitle(), quest_screen::caption);
}

void tst_time_limit::limit_of_600_minutes_is_kept() {
    test_program p;
    start_run(p, {.quiz = 1, .timed = true, .minutes = QStringLiteral("600")});
    // 600 minutes is kept in the run's options as typed.
    QVERIFY(p->run()->options.time_limit_minutes == std::int16_t{600});
    tick_at(p, 0);
    QCOMPARE(p->quest().window().windowTitle(), caption_with(QStringLiteral(" 600")));
    modal_answerer answers;
    // 600 × 60 = 36000 s is the last second in time, and 36001 s ends the run with one message.
    tick_at(p, 36000);
    QCOMPARE(answers.count(), 0);
    tick_at(p, 36001);
    QCOMPARE(answers.count(), 1);
}

void tst_time_limit::time_running_out_behind_the_answer_window_data() {
    QTest::addColumn<bool>("right");
    QTest::addRow("a right answer, its window open") << true;
    QTest::addRow("a wrong answer, its window open") << false;
}

// This runs once with the answer window set to open on right answers and once on wrong ones. Each
// time it ticks the matching letters, so the window opens after Next.
void tst_time_limit::time_running_out_behind_the_answer_window() {
    QFETCH(bool, right);
    test_program p;
    start_run(p, {.quiz = 1,
                  .answer_when_wrong = !right,
                  .answer_when_right = right,
                  .timed = true,
                  .minutes = QStringLiteral("1")});
    tick(p, right ? correct_letters(p) : wrong_letters(correct_letters(p)));
    // The answer was given in time and its window is open when the limit
    // passes: the window closes, and the message comes after it, not over it.
    QCOMPARE(next_while_the_limit_passes(p),
             (QStringList{QStringLiteral("The Answer"), QStringLiteral("Time has expired")}));
    // Deletions queued by the closing windows are carried out first, so the unloaded answer window
    // shows in the checks.
    test_program::flush_deletions();
    QVERIFY(!p->theanswer().is_loaded());
    QVERIFY(!QApplication::activeModalWidget());
    QVERIFY(p->finalscore().window().isVisible());
    QVERIFY(!p->quest().is_loaded());
    // Its verdict counts, in the score and under its filter.
    QCOMPARE(at_slot(p, 1).result, right ? outcome::right : outcome::wrong);
    QCOMPARE(text_of(p->finalscore(), QStringLiteral("rig")), right ? QStringLiteral(" 1") : QStringLiteral(" 0"));
    // whichq(2) is paired with the right case and whichq(0) with the wrong one; in each case the
    // list must hold only question 1.
    click(p->finalscore(), right ? QStringLiteral("whichq(2)") : QStringLiteral("whichq(0)"));
    auto* list = find<QListWidget>(p->finalscore(), QStringLiteral("List1"));
    QCOMPARE(list->count(), 1);
    QVERIFY(list->item(0)->text().startsWith(QStringLiteral(" 1.)")));
}

// A window manager writes the title in the title bar, beside the bar's icon
// and buttons: a box as narrow as its short message had its title shown as
// "...".
void tst_time_limit::expiry_message_leaves_room_for_its_title() {
    test_program p;
    start_run(p, {.quiz = 1, .timed = true, .minutes = QStringLiteral("1")});
    int width = 0;
    int needed = 0;
    // The lambda measures the box it is given: the title in a bold form of the box's font, plus 24
    // px each for the icon and three title bar buttons.
    modal_answerer answers([&](QWidget& box) {
        QFont title_face = box.font();
        title_face.setBold(true);
        const int icon_and_three_buttons = 4 * 24;
        needed = QFontMetrics(title_face).horizontalAdvance(box.windowTitle()) + icon_and_three_buttons;
        width = box.width();
    });
    // 61 s is past the 1-minute limit of 60 s.
    tick_at(p, 61);
    QCOMPARE(answers.count(), 1);
    QCOMPARE(answers.last().text, QStringLiteral("Time has expired"));
    QVERIFY2(width >= needed, qPrintable(QStringLiteral("%1 px wide, %2 needed").arg(width).arg(needed)));
}

MIRELTEST_TEST_MAIN(tst_time_limit)
#include "tst_time_limit.moc"
