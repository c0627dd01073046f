#pragma once
// The question screen: one question at a time with its choices (check boxes
// beside read-only answer boxes) or a box to type the answer in, the position
// and identifier, the live score, and the buttons that lead on.

#include "bank/model/bank_limits.h"
#include "base/bounded_array.h"
#include "kit/screen.h"
#include "kit/window_layout.h"

#include <vector>

class QCheckBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTimer;

namespace mireltest {

class program_context;

class quest_screen final : public screen {
public:
    // The program's web address, shown in the window's caption.
    static inline const QString caption = QStringLiteral("Mirel Tests - mireltest.example.org");

    explicit quest_screen(program_context& context);

    // Shows the question at the next position of the run, or ends the run
    // when there is none.
    void show_quest();
    void clear_the_boxes();
    void end_the_test();
    // Judges the question on display, keeps the marks and the verdict with
    // its position of the run, opens the answer window when the options ask for it, and
    // recounts the score.
    void check_answer();
    void calculate_score();

    void on_next();
    void on_back();
    void on_quit_test();
    void on_clue();
    void on_exhibit(int k);  // "Exhibit #k"
    void on_diagram(int k);  // "Diagram #k"
    // Every 2 s: the minutes left in the caption of a timed run, and the end
    // of the run once its limit has passed.
    void on_tick();

    // The controls in creation order: the collection the layout walks.
    const std::vector<QObject*>& controls_in_order() const { return layout_.controls(); }

private:
    std::unique_ptr<QWidget> create_window() override;
    void on_load() override;
    void on_unload() override;
    void on_terminate() override;
    void on_window_disposed() override;

    // The first answer box looks like the other answer boxes, or like a
    // field to type in.
    void set_typing(bool typing);
    // The end of a run whose time limit has passed: the message, then the results.
    void time_has_expired();
    // Called while the window is being built, once its controls are found.
    void set_keyboard_order();

    struct controls {
        QPlainTextEdit* question_text = nullptr;
        bounded_array<QCheckBox*, 1, most_choices> answer_marks;
        bounded_array<QPlainTextEdit*, 1, most_choices> answer_boxes;  // the first also takes a typed answer
        QLabel* typing_hint = nullptr;
        QLabel* directions = nullptr;
        QLabel* question_number = nullptr;
        QLabel* percent_right = nullptr;
        QLabel* score_label = nullptr;
        QLabel* score = nullptr;
        QLabel* qid = nullptr;
        QWidget* score_bar = nullptr;
        QWidget* wrong_share_bar = nullptr;
        bounded_array<QPushButton*, 1, pictures_shown> diagram_buttons;
        bounded_array<QPushButton*, 1, pictures_shown> exhibit_buttons;
        QPushButton* clue_button = nullptr;
        QPushButton* quit_test_button = nullptr;
        QPushButton* back_button = nullptr;
        QPushButton* next_button = nullptr;
        QTimer* tick_timer = nullptr;
    };

    program_context& program_;
    controls ui_;
    window_layout layout_;
    // The limit passed while NEXT had the answer window open: NEXT ends the
    // run once the verdict is stored.
    bool time_ran_out_over_the_answer_ = false;
};

}  // namespace mireltest
