#pragma once
// The Exhibit window, which shows the text files a question names: a
// scrolling text that is read, never edited, and a "close" button. It keeps
// its controls in proportion when resized.

#include "viewers/reference_viewer.h"

class QPlainTextEdit;

namespace mireltest {

class exhibit_screen final : public reference_viewer {
public:
    explicit exhibit_screen(program_context& context);

    // An exhibit button of the question screen: shows the file `name` in this
    // window, centred, in place of any earlier text. A missing file does
    // nothing; one that cannot be read, is too large or lies outside the
    // bank's folder is reported in a message box over `asking`, the window
    // whose button was pressed.
    void open_exhibit(const QString& name, QWidget* asking);

private:
    void find_controls(QWidget& window) override;
    void forget_controls() override { listing_ = nullptr; }

    QPlainTextEdit* listing_ = nullptr;
};

}  // namespace mireltest
