#pragma once
// The start-up screen: the test's title and author, the end-user agreement,
// and the buttons "I Agree" and "Exit".

#include "kit/screen.h"

class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace mireltest {

class program_context;

class welcome_screen final : public screen {
public:
    // Follows the test name in the window's caption.
    static inline const QString engine_version = QStringLiteral("    --  Mirel Test Engine 2.21");

    explicit welcome_screen(program_context& context);

    void on_i_agree();
    void on_exit();

private:
    std::unique_ptr<QWidget> create_window() override;
    void on_load() override;
    void on_unload() override;
    void on_terminate() override;
    void on_window_disposed() override { ui_ = {}; }

    struct controls {
        QLineEdit* test_name = nullptr;
        QLineEdit* author_name = nullptr;
        QPlainTextEdit* agreement = nullptr;
        QPushButton* i_agree_button = nullptr;
        QPushButton* exit_button = nullptr;
    };

    program_context& program_;
    controls ui_;
};

}  // namespace mireltest
