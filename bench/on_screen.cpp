// What a user waits for on a real display, on whatever platform Qt runs on
// (offscreen, xcb under Xvfb, wayland under weston): from the click on NEXT
// until the next question has been painted, and, for a wrong answer, until
// the answer window has been painted. A paint on X11 or Wayland waits for
// the window to be exposed and for the display server's go-ahead for a new
// frame, so these times include the round trips a desktop adds; the answer
// window also waits for its surface to be configured. "Painted" is when the
// first paint pass after the click is over, its frame handed to the display
// server. Prints one line for each, as quiz_run does.
#include "first_paint.h"
#include "median_and_worst.h"
#include "shell/application_setup.h"
#include "support/run_driver.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QPushButton>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

using namespace mireltest;
using namespace mireltest::testing;

namespace {

using mireltest::bench::first_paint;

auto named(const QString& name) {
    return [name](const QWidget& window) { return window.objectName() == name; };
}

double elapsed_us(const QElapsedTimer& timer) { return static_cast<double>(timer.nsecsElapsed()) / 1000.0; }

struct timings {
    std::vector<double> next_us;
    std::vector<double> answer_window_us;
};

timings drive() {
    timings t;
    test_program p;
    start_run(p, {.answer_when_wrong = true});
    screen& quest = p->quest();
    if (!QTest::qWaitForWindowExposed(&quest.window())) std::fprintf(stderr, "the question screen never came up\n");
    for (int n = 1; p->run()->in_progress; ++n) {
        const bool wrong = n % 3 == 0;
        tick(p, wrong ? wrong_letters(correct_letters(p)) : correct_letters(p));
        if (n == p->bank().questions_per_quiz()) break;  // the last NEXT ends the run
        QElapsedTimer clock;
        double answer_window = 0;
        // The answer window: timed to its first paint, then closed as a user would.
        first_paint answer(named(QStringLiteral("theanswer")), [&] {
            answer_window = elapsed_us(clock);
            QWidget* shown = QApplication::activeModalWidget();
            if (auto* close = shown ? shown->findChild<QPushButton*>(QStringLiteral("Closeb")) : nullptr)
                close->click();
        });
        double next = 0;
        first_paint question(named(QStringLiteral("quest")), [&] { next = elapsed_us(clock); });
        clock.start();
        click(quest, QStringLiteral("NextButton"));
        QElapsedTimer limit;
        limit.start();
        while (!question.done() && limit.elapsed() < 2000)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
        if (wrong) {
            t.answer_window_us.push_back(answer_window);
        } else if (question.done()) {
            t.next_us.push_back(next);
        }
    }
    return t;
}

}  // namespace

using mireltest::bench::report;

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    set_up_application();
    const timings t = drive();
    report("NEXT until painted", t.next_us);
    report("answer window until painted", t.answer_window_us);
    return 0;
}
