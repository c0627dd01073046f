#pragma once
// The Diagram window, which shows the pictures a question names, stretched
// over the whole picture area, and a "Close" button. It keeps its controls in
// proportion when resized, and stays where the user put it.

#include "viewers/reference_viewer.h"

namespace mireltest {

class picture_control;

class diagram_screen final : public reference_viewer {
public:
    explicit diagram_screen(program_context& context);

    // A diagram button of the question screen: shows the picture file `name`
    // in this window in place of any earlier one; the window is not moved. A
    // missing file does nothing; one that is no picture, cannot be read, is
    // too large, or lies (or names a file) outside the bank's folder is
    // reported in a message box over `asking`, the window whose button was
    // pressed.
    void open_diagram(const QString& name, QWidget* asking);

private:
    void find_controls(QWidget& window) override;
    void forget_controls() override { picture_ = nullptr; }

    picture_control* picture_ = nullptr;
};

}  // namespace mireltest
