#pragma once
// The Exhibit window, which shows the text files a question names: a
// scrolling text that is read, never edited, and a "close" button. It keeps
// its controls in proportion when resized.

#include "kit/screen.h"
#include "kit/window_layout.h"

class QPlainTextEdit;
class QPushButton;

namespace mireltest {

class program_context;

class exhibit_screen final : public screen {
public:
    explicit exhibit_screen(program_context& context);

    // An exhibit button of the question screen: shows the file `name` in this
    // window, centred, in place of any earlier text. A missing file does
    // nothing; one that cannot be read, is too large or lies outside the
    // bank's folder is reported in a message box over `asking`, the window
    // whose button was pressed.
    void open_exhibit(const QString& name, QWidget* asking);

    void on_Command1_clicked();

    // The controls in creation order: the collection the layout walks.
    const std::vector<QObject*>& controls_in_order() const { return layout_.controls(); }

private:
    std::unique_ptr<QWidget> create_window() override;
    void on_load() override;
    void on_window_disposed() override;

    struct controls {
        QPlainTextEdit* Text1 = nullptr;
        QPushButton* Command1 = nullptr;
    };

    program_context& program_;
    controls ui_;
    window_layout layout_;
};

}  // namespace mireltest
