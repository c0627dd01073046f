#pragma once
// The options screen: which quiz, which answers to explain, shuffling, the
// time limit, live scoring and the BACK button; two presets; saving the
// options; and "Start the Quiz".

#include "bank/question_bank.h"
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

    void on_timed_test();
    void on_minutes_scrolled();
    void on_learning_mode();   // "Default (Learning) Mode"
    void on_simulator_mode();  // "Simulator Mode"
    void on_save_settings();
    void on_start_quiz();

    // The values a preset gives the options (the chosen quiz is not one of
    // them): the minutes and which boxes are ticked.
    struct preset {
        const char* minutes;
        bool timed_test;
        bool answer_when_wrong;
        bool answer_when_right;
        bool random_questions;
        bool random_answers;
        bool live_scoring;
        bool back_button;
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
        bounded_array<QRadioButton*, 1, question_bank::quizzes> which_quiz;
        QCheckBox* answer_when_wrong = nullptr;
        QCheckBox* answer_when_right = nullptr;
        QCheckBox* random_questions = nullptr;
        QCheckBox* random_answers = nullptr;
        QCheckBox* timed_test_box = nullptr;
        QLineEdit* minutes_box = nullptr;
        QLabel* minutes_label = nullptr;
        QScrollBar* minutes_scroller = nullptr;
        QCheckBox* live_scoring_box = nullptr;
        QCheckBox* back_button_box = nullptr;
        QPushButton* start_quiz_button = nullptr;
    };

    program_context& program_;
    controls ui_;
};

}  // namespace mireltest
