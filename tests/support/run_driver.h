#pragma once
// Drives a program as a user would from the start-up screen to a quiz run:
// "I Agree", the options, "Start the Quiz"; and small look-ups of the
// screens' controls by name.

#include "results/finalscore.h"
#include "run/quest.h"
#include "run/the_answer.h"
#include "setup/pick_a_quiz.h"
#include "support/test_program.h"
#include "viewers/diagram.h"
#include "viewers/exhibit.h"
#include "welcome/welcome.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

namespace mireltest::testing {

// The options a test run starts with; shuffling and the answer window are off
// unless asked for.
struct run_setup {
    int quiz = 1;
    bool random_questions = false;
    bool random_answers = false;
    bool live_scoring = true;
    bool back_button = true;
    bool answer_when_wrong = false;
    bool answer_when_right = false;
    bool timed = false;
    QString minutes = QStringLiteral("30");
};

// A change to the questions of the program's bank, slot s at s - 1.
using bank_edit = std::function<void(std::vector<bank_question>&)>;
// The program asks a bank of its questions changed so from now on.
void edit_bank(test_program& p, const bank_edit& edit);
// The question of a slot.
bank_question& in_slot(std::vector<bank_question>& questions, int slot);

// The position of the run that asks the question of a slot.
run_position& at_slot(test_program& p, int slot);

// Starts the program, agrees, sets the options and starts the quiz;
// `adjust_bank` changes the questions just before "Start the Quiz".
void start_run(test_program& p, const run_setup& setup, const bank_edit& adjust_bank = {});
// The same from the start-up screen already on display.
void agree_and_start(test_program& p, const run_setup& setup, const bank_edit& adjust_bank = {});

// Clicks a button of a screen with the mouse; then the event loop runs what
// the click queued for after its handler.
void click(screen& s, const QString& name);

// The text of a label or a text box.
QString text_of(screen& s, const QString& name);
// Whether a control is not hidden (its window may be).
bool shown(screen& s, const QString& name);

// The name a screen reader hears for a control or a window: Qt's accessible
// name, which for a label is its text and for a window its caption unless
// something else was set.
QString heard_name(QWidget* widget);

inline QString box(int k) { return QStringLiteral("abox(%1)").arg(k); }
inline QString mark(int k) { return QStringLiteral("Qchoice(%1)").arg(k); }

// The clock moves to `seconds` after the run's start and Timer1 ticks once;
// then the event loop runs what the tick queued.
void tick_at(test_program& p, int seconds);

// NEXT on the question on display, in a timed run of one minute whose
// answer window opens for that answer: while the answer window is open the
// limit passes. Answers the modal windows in the order they came up, the
// answer window by its title and a message by its text ("The Answer",
// "Time has expired"); one that came up while the answer window was still
// on the screen is said to be "over The Answer".
QStringList next_while_the_limit_passes(test_program& p);

// Ticks exactly the letters given ("BD") on the question screen.
void tick(test_program& p, const QString& letters);

// Letters of the correct choices of the question on display, as arranged.
QString correct_letters(test_program& p);

// A wrong answer to a question whose correct letters are given: those and
// the first letter that is not correct.
QString wrong_letters(const QString& correct);

}  // namespace mireltest::testing
