#pragma once
// What a screen may ask of the program: the data every screen shares (the
// question bank and the quiz state), the platform services, the other
// screens as the screen model knows them (load, unload, show, hide), and
// the few routines one screen runs on another. The screens know each other
// only through this; the program itself, one layer up, builds them all and
// answers for them.

#include "bank/question_bank.h"
#include "context/quiz_state.h"
#include "context/verdict.h"

#include <QString>

#include <cstdint>

class QWidget;

namespace mireltest {

class clock_source;
class random_source;
class settings_store;
class screen;

class program_context {
public:
    program_context(const program_context&) = delete;
    program_context& operator=(const program_context&) = delete;

    question_bank bank;
    quiz_state quiz;

    virtual clock_source& clock() = 0;
    virtual random_source& random() = 0;
    virtual settings_store& settings() = 0;

    virtual screen& welcome() = 0;
    virtual screen& pick_a_quiz() = 0;
    virtual screen& quest() = 0;
    virtual screen& finalscore() = 0;
    virtual screen& theanswer() = 0;
    virtual screen& exhibit() = 0;
    virtual screen& diagram() = 0;

    // The question screen's show_quest: the next position of the run.
    virtual void show_quest() = 0;
    // The answer window for current_question, with the lines of `outcome`;
    // returns once the user has closed it.
    virtual void show_answer(verdict outcome) = 0;
    // The options screen's "Start the Quiz" takes the focus.
    virtual void focus_quiz_start() = 0;
    // The viewers, for a file a question names; faults are reported over
    // `asking`.
    virtual void open_exhibit(const QString& name, QWidget* asking) = 0;
    virtual void open_diagram(const QString& name, QWidget* asking) = 0;

    // Fills the bank from its content: the compiled bank or a bank file.
    virtual void fill_bank() = 0;
    // Unloads every screen, ignoring what each unload meets.
    virtual void close_all_screens() = 0;
    // "Exit": every screen unloaded, then the program ends at once.
    virtual void exit_now() = 0;
    // Centres a screen's window on the display, less the offsets (twips).
    virtual void centre_form(screen& target, float x_offset = 0, float y_offset = 0) = 0;

protected:
    program_context() = default;
    ~program_context() = default;
};

}  // namespace mireltest
