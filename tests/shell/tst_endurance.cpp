// Quiz after quiz in one process, as a user who keeps practising: every
// cycle must leave the same windows behind, and (under LeakSanitizer) the
// process must end with nothing leaked. The thousand-cycle version is a
// benchmark (make bench).
#include "support/quiz_cycle.h"
#include "support/test_main.h"

#include "welcome/welcome.h"

using namespace mireltest;
using namespace mireltest::testing;

class tst_endurance : public QObject {
    Q_OBJECT

private slots:
    void ten_quizzes_leave_the_same_windows_alive();
};

void tst_endurance::ten_quizzes_leave_the_same_windows_alive() {
    test_program p;
    open_start_up_screen(p);
    const int windows_at_start_up = top_level_widgets_alive();
    const int answer_windows = take_one_quiz(p);
    QVERIFY(answer_windows > 0);
    const int windows_after_first = top_level_widgets_alive();
    QVERIFY(!p->has_ended());
    for (int cycle = 2; cycle <= 10; ++cycle) {
        QCOMPARE(take_one_quiz(p), answer_windows);
        QCOMPARE(top_level_widgets_alive(), windows_after_first);
        QVERIFY2(!p->has_ended(), qPrintable(QStringLiteral("cycle %1").arg(cycle)));
    }
    QVERIFY(p->welcome().window().isVisible());
    qInfo("top-level widgets: %d at start-up, %d after every cycle", windows_at_start_up, windows_after_first);
}

MIRELTEST_TEST_MAIN(tst_endurance)
#include "tst_endurance.moc"
