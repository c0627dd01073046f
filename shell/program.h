#pragma once
// The program context: it owns the question bank with the content it is
// filled from (the compiled bank, or a bank file read at start-up), the quiz
// state, the platform services (clock, random numbers, settings store) and
// the seven screens, and holds the routines every screen shares
// (centre_form, close_all_screens). The screens see it as a
// program_context; here each screen is known by its own kind.
// run_program() builds one with the real services; tests build their own
// with a clock they set, scripted random numbers and a settings file of
// their own.

#include "bank/bank_file.h"
#include "context/program_context.h"
#include "results/finalscore.h"
#include "run/quest.h"
#include "run/the_answer.h"
#include "setup/pick_a_quiz.h"
#include "viewers/diagram.h"
#include "viewers/exhibit.h"
#include "welcome/welcome.h"

#include <QObject>

#include <functional>
#include <memory>
#include <optional>

namespace mireltest {

struct program_services {
    std::unique_ptr<clock_source> clock;
    std::unique_ptr<random_source> random;
    std::unique_ptr<settings_store> settings;
    std::function<void()> end_program;  // leaves the event loop
};

class program final : public program_context {
public:
    // Without a bank file the program asks the compiled bank's questions.
    explicit program(program_services services, std::optional<bank_file> own_bank = std::nullopt);
    ~program();
    program(const program&) = delete;
    program& operator=(const program&) = delete;

    // Program entry: the start-up screen is loaded (its load handler shows it)
    // and centred.
    void start();

    void close_all_screens() override;
    void exit_now() override;
    bool has_ended() const { return ended_; }

    void fill_bank() override;
    void centre_form(screen& target, float x_offset = 0, float y_offset = 0) override;

    clock_source& clock() override { return *services_.clock; }
    random_source& random() override { return *services_.random; }
    settings_store& settings() override { return *services_.settings; }

    welcome_screen& welcome() override { return *welcome_; }
    pick_a_quiz_screen& pick_a_quiz() override { return *pick_a_quiz_; }
    quest_screen& quest() override { return *quest_; }
    finalscore_screen& finalscore() override { return *finalscore_; }
    answer_screen& theanswer() override { return *theanswer_; }
    exhibit_screen& exhibit() override { return *exhibit_; }
    diagram_screen& diagram() override { return *diagram_; }

    void show_quest() override { quest_->show_quest(); }
    void focus_quiz_start() override { pick_a_quiz_->focus_start_button(); }
    void show_answer(verdict outcome) override { theanswer_->show_answer(outcome); }
    void open_exhibit(const QString& name, QWidget* asking) override { exhibit_->open_exhibit(name, asking); }
    void open_diagram(const QString& name, QWidget* asking) override { diagram_->open_diagram(name, asking); }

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
