#pragma once
// The program context: it owns the question bank with the content it is
// filled from (the compiled bank, or a bank file read at start-up), the quiz
// state, the platform services (clock, random numbers, settings store) and
// the seven screens, and holds the routines every screen shares
// (centre_form, close_all_screens). run_program() builds one with the real
// services; tests build their own with a clock they set, scripted random
// numbers and a settings file of their own.

#include "bank/bank_file.h"
#include "bank/question_bank.h"
#include "run/quiz_state.h"

#include <QObject>

#include <functional>
#include <memory>
#include <optional>

namespace mireltest {

class clock_source;
class random_source;
class settings_store;
class screen;
class welcome_screen;
class pick_a_quiz_screen;
class quest_screen;
class finalscore_screen;
class answer_screen;
class exhibit_screen;
class diagram_screen;

struct program_services {
    std::unique_ptr<clock_source> clock;
    std::unique_ptr<random_source> random;
    std::unique_ptr<settings_store> settings;
    std::function<void()> end_program;  // leaves the event loop
};

class program {
public:
    // Without a bank file the program asks the compiled bank's questions.
    explicit program(program_services services, std::optional<bank_file> own_bank = std::nullopt);
    ~program();
    program(const program&) = delete;
    program& operator=(const program&) = delete;

    // Program entry: the start-up screen is loaded (its load handler shows it)
    // and centred.
    void start();

    // Unloads every screen, ignoring what each unload meets.
    void close_all_screens();
    // "Exit": every screen unloaded, then the program ends at once.
    void exit_now();
    bool has_ended() const { return ended_; }

    // Fills the bank from its content: the compiled bank or the bank file.
    void fill_bank();

    // Centres a screen's window on the display, less the offsets (twips).
    void centre_form(screen& target, float x_offset = 0, float y_offset = 0);

    question_bank bank;
    quiz_state quiz;

    clock_source& clock() { return *services_.clock; }
    random_source& random() { return *services_.random; }
    settings_store& settings() { return *services_.settings; }

    welcome_screen& welcome() { return *welcome_; }
    pick_a_quiz_screen& pick_a_quiz() { return *pick_a_quiz_; }
    quest_screen& quest() { return *quest_; }
    finalscore_screen& finalscore() { return *finalscore_; }
    answer_screen& theanswer() { return *theanswer_; }
    exhibit_screen& exhibit() { return *exhibit_; }
    diagram_screen& diagram() { return *diagram_; }

private:
    void screen_unloaded();
    bool any_screen_loaded() const;
    void end();

    program_services services_;
    std::optional<bank_file> own_bank_;
    bool ended_ = false;
    // Receives the deferred "is any screen left?" check; going away with the
    // program drops a check still waiting.
    QObject end_check_;
    bool end_check_waiting_ = false;
    std::unique_ptr<welcome_screen> welcome_;
    std::unique_ptr<pick_a_quiz_screen> pick_a_quiz_;
    std::unique_ptr<quest_screen> quest_;
    std::unique_ptr<finalscore_screen> finalscore_;
    std::unique_ptr<answer_screen> theanswer_;
    std::unique_ptr<exhibit_screen> exhibit_;
    std::unique_ptr<diagram_screen> diagram_;
};

}  // namespace mireltest
