#pragma once
// The Diagram window, which shows the pictures a question names, stretched
// over the whole picture area, and a "Close" button. It keeps its controls in
// proportion when resized, and stays where the user put it.

#include "kit/screen.h"
#include "kit/window_layout.h"

class QPushButton;

namespace mireltest {

class program_context;
class picture_control;

class diagram_screen final : public screen {
public:
    explicit diagram_screen(program_context& context);

    // A diagram button of the question screen: shows the picture file `name`
    // in this window in place of any earlier one; the window is not moved. A
    // missing file does nothing; one that is no picture, cannot be read, is
    // too large, or lies (or names a file) outside the bank's folder is
    // reported in a message box over `asking`, the window whose button was
    // pressed.
    void open_diagram(const QString& name, QWidget* asking);

    void on_Command1_clicked();

    // The controls in creation order: the collection the layout walks.
    const std::vector<QObject*>& controls_in_order() const { return layout_.controls(); }

private:
    std::unique_ptr<QWidget> create_window() override;
    void on_load() override;
    void on_window_disposed() override;

    struct controls {
        picture_control* Image1 = nullptr;
        QPushButton* Command1 = nullptr;
    };

    program_context& program_;
    controls ui_;
    window_layout layout_;
};

}  // namespace mireltest
