#pragma once
// The results screen, opened afresh at the end of every run: the number
// right, the percentage, a two-colour bar, a verdict line, and the review
// list that reopens any question of the run. Its load handler starts the
// chain of unloads that closes the question, options and start-up screens.

#include "kit/screen.h"

class QButtonGroup;
class QLabel;
class QListWidget;
class QPushButton;

namespace mireltest {

class program_context;

class finalscore_screen final : public screen {
public:
    explicit finalscore_screen(program_context& context);

    // Rebuilds the review list for the selected filter.
    void calc_list();

    void on_review_filter();
    void on_show_question();  // also a double-click or Enter on the list
    void on_quit_to_menu();

private:
    std::unique_ptr<QWidget> create_window() override;
    void on_load() override;
    void on_unload() override;
    void on_terminate() override;
    void on_window_disposed() override { ui_ = {}; }

    struct controls {
        QLabel* verdict_line = nullptr;
        QWidget* score_bar = nullptr;
        QWidget* right_share_bar = nullptr;
        QLabel* right_figure = nullptr;
        QLabel* questions_figure = nullptr;
        QLabel* percent_figure = nullptr;
        QButtonGroup* review_filters = nullptr;  // the whichq buttons, each by its review_button
        QListWidget* review_list = nullptr;
        QPushButton* show_question_button = nullptr;
        QPushButton* quit_to_menu_button = nullptr;
    };

    program_context& program_;
    controls ui_;
};

}  // namespace mireltest
