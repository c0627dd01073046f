#pragma once
// What a screen may ask of the program: the bank and the quiz run every
// screen shares, the platform services, and the program's answers to what a
// screen reports. A screen says what happened on it ("I Agree", a quiz
// asked for, a run ended, back to the menu, its own unload); the program,
// one layer up, decides which screens load, show, hide and unload. The
// screens know each other only through this.

#include "bank/question_bank.h"
#include "context/quiz_run.h"

#include <QString>

#include <vector>

class QWidget;

namespace mireltest {

class clock_source;
class random_source;
class settings_store;
class screen;

// How a run ended.
enum class run_end : std::uint8_t {
    passed_last,  // NEXT on the last position, or "Quit Test"
    time_expired,
};

// The screens, as a screen names the one it reports on.
enum class screen_id : std::uint8_t { welcome, pick_a_quiz, quest, finalscore, theanswer, exhibit, diagram };

class program_context {
public:
    program_context(const program_context&) = delete;
    program_context& operator=(const program_context&) = delete;

    // The bank every run asks from; read once at start-up.
    virtual const question_bank& bank() const = 0;
    // The run in progress, or the last one (its review); none before the
    // first "Start the Quiz".
    virtual quiz_run* run() = 0;

    virtual clock_source& clock() = 0;
    virtual random_source& random() = 0;
    virtual settings_store& settings() = 0;

    // What the start-up screen reports: its own load, then the user's answer.
    virtual void agreed() = 0;      // "I Agree"
    virtual void exit_asked() = 0;  // "Exit"
    // "Start the Quiz": a run of quiz `quiz_number` with these options, its
    // positions asking the quiz's questions in `order`.
    virtual void start_asked(const quiz_options& options, int quiz_number, const std::vector<int>& order) = 0;
    // The question screen: the run is over.
    virtual void run_ended(run_end how) = 0;
    // The results screen: "Quit to MENU".
    virtual void menu_asked() = 0;
    // A screen's load or unload handler runs: the program unloads what goes
    // with it (the chain that ties the main screens together).
    virtual void loading(screen_id which) = 0;
    virtual void unloading(screen_id which) = 0;
    // The screen object itself goes away with the program.
    virtual void terminating() = 0;

    // The answer window for a position of the run, with the lines of
    // `verdict`; returns once the user has closed it.
    virtual void show_answer(const run_position& position, outcome verdict) = 0;
    // Whether the answer window is open, and closing it from under its own loop.
    virtual bool answer_is_open() = 0;
    virtual void close_answer() = 0;
    // The viewers, for a file a question names; faults are reported over
    // `asking`. Closing them: on every move of the run.
    virtual void open_exhibit(const QString& name, QWidget* asking) = 0;
    virtual void open_diagram(const QString& name, QWidget* asking) = 0;
    virtual void close_viewers() = 0;
    // Centres a screen's window on the display.
    virtual void centre_form(screen& target) = 0;

protected:
    program_context() = default;
    ~program_context() = default;
};

}  // namespace mireltest
