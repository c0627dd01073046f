// One whole quiz driven in-process with no modal window: start-up, "I Agree",
// the options, "Start the Quiz", every question answered with NEXT, and after
// each one a resize of the question screen; then the results. Prints the
// median and worst time of a NEXT (judge, show the next question, paint) and
// of a resize (lay out, paint), and the time of the last NEXT, which ends the
// run and shows the results screen. Under callgrind, collect only drive_whole_run
// to count the run's instructions.
#include "median_and_worst.h"
#include "shell/application_setup.h"
#include "support/run_driver.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QStandardPaths>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace mireltest;
using namespace mireltest::testing;

namespace {

struct timings {
    std::vector<double> next_us;
    std::vector<double> resize_us;
    // The last NEXT ends the run and loads the results screen.
    double ending_next_us = 0;
};

// Until every paint the action asked for is done.
void settle() { QCoreApplication::processEvents(); }

double microseconds_of(const auto& action) {
    QElapsedTimer timer;
    timer.start();
    action();
    settle();
    return static_cast<double>(timer.nsecsElapsed()) / 1000.0;
}

__attribute__((noinline)) timings drive_whole_run() {
    timings t;
    test_program p;
    start_run(p, run_setup{});
    screen& quest = p->quest();
    settle();
    const QSize designed = quest.window().size();
    const QSize larger = designed * 5 / 4;
    for (int n = 1; p->run()->in_progress; ++n) {
        tick(p, n % 3 == 0 ? QString() : correct_letters(p));
        t.resize_us.push_back(microseconds_of([&] { quest.window().resize(n % 2 ? larger : designed); }));
        t.next_us.push_back(microseconds_of([&] { click(quest, QStringLiteral("NextButton")); }));
    }
    t.ending_next_us = t.next_us.back();
    t.next_us.pop_back();
    return t;
}

}  // namespace

using mireltest::bench::report;

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    set_up_application();
    const timings t = drive_whole_run();
    report("NEXT", t.next_us);
    report("resize", t.resize_us);
    report("NEXT that ends the run", {t.ending_next_us});
    return 0;
}
