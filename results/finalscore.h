#pragma once
// The results screen, opened afresh at the end of every run: the number
// right, the percentage, a two-colour bar, a verdict line, and the review
// list that reopens any question of the run. Its load handler starts the
// chain of unloads that closes the question, options and start-up screens.

#include "base/bounded_array.h"
#include "kit/screen.h"

class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace mireltest {

class program_context;

class finalscore_screen final : public screen {
public:
    explicit finalscore_screen(program_context& context);

    // Rebuilds the review list for the selected filter.
    void calc_list();

    void on_whichq_clicked();
    void on_cmdviewquest_clicked();  // "Show the Question"
    void on_Command1_clicked();      // "Quit to MENU"

private:
    std::unique_ptr<QWidget> create_window() override;
    void on_load() override;
    void on_unload() override;
    void on_terminate() override;
    void on_window_disposed() override { ui_ = {}; }

    struct controls {
        QLabel* Label4 = nullptr;
        QWidget* total_score = nullptr;
        QWidget* right_score = nullptr;
        QLabel* rig = nullptr;
        QLabel* tot = nullptr;
        QLabel* per = nullptr;
        bounded_array<QRadioButton*, 0, 2> whichq;
        QListWidget* List1 = nullptr;
        QPushButton* cmdviewquest = nullptr;
        QPushButton* Command1 = nullptr;
    };

    program_context& program_;
    controls ui_;
};

}  // namespace mireltest
