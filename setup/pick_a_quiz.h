#pragma once
// The options screen: which quiz, which answers to explain, shuffling, the
// time limit, live scoring and the BACK button; two presets; saving the
// options; and "Start the Quiz".

#include "base/bounded_array.h"
#include "kit/screen.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QScrollBar;

namespace mireltest {

class program_context;

class pick_a_quiz_screen final : public screen {
public:
    explicit pick_a_quiz_screen(program_context& context);

    void focus_start_button();

    void on_timeron_clicked();
    void on_VScroll1_change();
    void learning_preset();   // "Default (Learning) Mode"
    void simulator_preset();  // "Simulator Mode"
    void on_savesettings_clicked();
    void on_Command1_clicked();  // "Start the Quiz"

    // The values a preset gives the options (the chosen quiz is not one of them).
    struct preset {
        const char* minutes;
        int timeron, answer_when_wrong, answer_when_right, random_questions, random_answers, scoregraph, backb;
    };

private:
    std::unique_ptr<QWidget> create_window() override;
    void on_load() override;
    void on_unload() override;
    void on_terminate() override;
    void on_window_disposed() override { ui_ = {}; }

    void restore_saved_settings();
    void apply_timer_visibility();
    void apply_preset(const preset& values);

    struct controls {
        bounded_array<QRadioButton*, 1, 4> which_quiz;
        QCheckBox* answer_when_wrong = nullptr;
        QCheckBox* answer_when_right = nullptr;
        QCheckBox* random_questions = nullptr;
        QCheckBox* random_answers = nullptr;
        QCheckBox* timeron = nullptr;
        QLineEdit* timeamount = nullptr;
        QLabel* timeamountlabel = nullptr;
        QScrollBar* VScroll1 = nullptr;
        QCheckBox* scoregraph = nullptr;
        QCheckBox* backb = nullptr;
        QPushButton* Command1 = nullptr;
    };

    program_context& program_;
    controls ui_;
};

}  // namespace mireltest
