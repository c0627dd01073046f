// What the start-up path and the start of a quiz cost: the compiled bank
// made into its questions, the whole start-up screen load, and "Start the
// Quiz" through the first display.
// Run offscreen: make bench
#include "bank/question_bank.h"
#include "base/clock.h"
#include "base/random_source.h"
#include "base/settings_store.h"
#include "setup/pick_a_quiz.h"
#include "shell/application_setup.h"
#include "shell/program.h"
#include "welcome/welcome.h"

#include <QApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

using namespace mireltest;

std::unique_ptr<program> new_program(const QTemporaryDir& folder) {
    // Settings go to an INI file in the temporary folder, so a run never touches the user's own
    // store. The last member is an empty lambda.
    return std::make_unique<program>(
        program_services{std::make_unique<system_clock>(), std::make_unique<clock_seeded_random>(),
                         settings_store::in_file(folder.filePath(QStringLiteral("settings.ini"))), [] {}});
}

void compiled_bank(benchmark::State& state) {
    for (auto _ : state) {
        const auto bank = question_bank::compiled();
        // Reading one question's text gives DoNotOptimize a result that depends on the bank that
        // was built.
        benchmark::DoNotOptimize(bank->question_in_slot(224).question.size());
    }
}
BENCHMARK(compiled_bank);

void start_up_screen_load(benchmark::State& state) {
    QTemporaryDir folder;
    auto p = new_program(folder);
    for (auto _ : state) {
        p->start();
        // Unloading is left out of the timing. Posted deferred deletions are run by hand because
        // no event loop runs here, so each iteration's objects do not pile up.
        state.PauseTiming();
        p->welcome().unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
}
BENCHMARK(start_up_screen_load)->Unit(benchmark::kMillisecond);

void quiz_start_to_first_question(benchmark::State& state) {
    QTemporaryDir folder;
    auto p = new_program(folder);
    for (auto _ : state) {
        // Only on_start_quiz is timed; getting past the start-up screen beforehand and closing
        // every screen afterwards are paused.
        state.PauseTiming();
        p->start();
        p->welcome().on_i_agree();
        state.ResumeTiming();
        p->pick_a_quiz().on_start_quiz();
        state.PauseTiming();
        p->close_all_screens();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
}
BENCHMARK(quiz_start_to_first_question)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    // The platform is offscreen unless the caller chose one, so the benchmark needs no display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    set_up_application();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
