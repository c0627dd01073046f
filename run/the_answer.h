#pragma once
// The answer window: the verdict, the correct letters, the question with its
// choices and the explanation in a fixed-pitch font, shown modally. It exists
// only while it is on the screen: every showing loads it and unloads it.

#include "context/quiz_run.h"
#include "kit/screen.h"

class QDialog;
class QPlainTextEdit;
class QPushButton;

namespace mireltest {

class program_context;

class answer_screen final : public screen {
public:
    explicit answer_screen(program_context& context);

    // Shows the answer text of a position of the run with the lines of
    // `verdict` (right, or anything else as wrong) and waits until the user
    // has closed the window.
    void show_answer(const run_position& position, outcome verdict);

    void on_close();

private:
    std::unique_ptr<QWidget> create_window() override;
    void on_window_disposed() override { ui_ = {}; }

    struct controls {
        QDialog* dialog = nullptr;  // the window itself, shown modally
        QPlainTextEdit* answer_text = nullptr;
        QPushButton* close_button = nullptr;
    };

    program_context& program_;
    controls ui_;
};

}  // namespace mireltest
