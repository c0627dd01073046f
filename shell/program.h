#pragma once
// The program context: it owns the question bank (the compiled bank, or a
// bank file read at start-up), the quiz run, the platform services (clock,
// random numbers, settings store) and the seven screens. The screens report
// what happened on them; here the program decides which screens load, show,
// hide and unload, and in what order. Here each screen is known by its own
// kind.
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

#include <array>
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
    // Unloads every screen, in the order of their names, each whatever the
    // others meet.
    void close_all_screens();
    bool has_ended() const { return ended_; }
    // Tests ask their own questions: the bank every later run asks from.
    void use_bank(std::shared_ptr<const question_bank> bank) { bank_ = std::move(bank); }

    const question_bank& bank() const override { return *bank_; }
    quiz_run* run() override { return run_ ? &*run_ : nullptr; }

    clock_source& clock() override { return *services_.clock; }
    random_source& random() override { return *services_.random; }
    settings_store& settings() override { return *services_.settings; }

    void agreed() override;
    void exit_asked() override;
    void start_asked(const quiz_options& options, int quiz_number, const std::vector<int>& order) override;
    void run_ended(run_end how) override;
    void menu_asked() override;
    void loading(screen_id which) override;
    void unloading(screen_id which) override;
    void terminating() override { close_all_screens(); }

    void show_answer(const run_position& position, outcome verdict) override {
        theanswer_->show_answer(position, verdict);
    }
    bool answer_is_open() override { return theanswer_->is_loaded(); }
    void close_answer() override { theanswer_->hide(); }
    void open_exhibit(const QString& name, QWidget* asking) override { exhibit_->open_exhibit(name, asking); }
    void open_diagram(const QString& name, QWidget* asking) override { diagram_->open_diagram(name, asking); }
    void close_viewers() override;
    void centre_form(screen& target) override;

    welcome_screen& welcome() { return *welcome_; }
    pick_a_quiz_screen& pick_a_quiz() { return *pick_a_quiz_; }
    quest_screen& quest() { return *quest_; }
    finalscore_screen& finalscore() { return *finalscore_; }
    answer_screen& theanswer() { return *theanswer_; }
    exhibit_screen& exhibit() { return *exhibit_; }
    diagram_screen& diagram() { return *diagram_; }

private:
    // Every screen, in the order of their names.
    std::array<screen*, 7> screens() const;
    void screen_unloaded();
    bool any_screen_loaded() const;
    void end();

    program_services services_;
    std::shared_ptr<const question_bank> bank_;
    std::optional<quiz_run> run_;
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
