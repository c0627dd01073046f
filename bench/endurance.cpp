// A thousand complete quizzes in one process, offscreen: resident memory and
// the windows alive are read after every cycle. Resident memory after the
// last cycle must be within 2 MiB of cycle 10 (by then every lazily made
// cache is in place), the windows alive the same after every cycle, and the
// program still running after every cycle.
// Exit status 1 when either does not hold. Usage: endurance [cycles]
#include "shell/application_setup.h"
#include "support/quiz_cycle.h"

#include <QApplication>
#include <QStandardPaths>

#include <cstdio>
#include <cstdlib>

using namespace mireltest::testing;

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    mireltest::set_up_application();
    const int cycles = argc > 1 ? std::atoi(argv[1]) : 1000;
    constexpr int settled_cycle = 10;
    constexpr long allowed_growth_kib = 2048;

    bool steady = true;
    long settled_kib = -1;
    long last_kib = -1;
    int windows_after_first = -1;
    {
        test_program p;
        open_start_up_screen(p);
        for (int cycle = 1; cycle <= cycles; ++cycle) {
            take_one_quiz(p);
            if (p->has_ended()) {
                std::printf("cycle %d: the program ended\n", cycle);
                steady = false;
                break;
            }
            const int windows = top_level_widgets_alive();
            last_kib = resident_kib();
            if (cycle == 1) windows_after_first = windows;
            if (cycle == settled_cycle) settled_kib = last_kib;
            if (windows != windows_after_first) {
                std::printf("cycle %d: %d top-level widgets alive, %d after cycle 1\n", cycle, windows,
                            windows_after_first);
                steady = false;
            }
            if (cycle == 1 || cycle % 100 == 0 || cycle == settled_cycle)
                std::printf("cycle %4d: resident %ld KiB, %d top-level widgets\n", cycle, last_kib, windows);
            std::fflush(stdout);
        }
    }
    if (cycles >= settled_cycle) {
        const long growth = last_kib - settled_kib;
        std::printf("resident growth from cycle %d to cycle %d: %ld KiB (allowed %ld)\n", settled_cycle, cycles, growth,
                    allowed_growth_kib);
        if (growth > allowed_growth_kib) steady = false;
    }
    std::printf("endurance: %s\n", steady ? "steady" : "NOT STEADY");
    return steady ? 0 : 1;
}
