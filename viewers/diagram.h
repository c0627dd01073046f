#pragma once
// The Diagram window, which shows the pictures a question names.

#include "shell/screen.h"

namespace mireltest {

class program;

class diagram_screen final : public screen {
public:
    explicit diagram_screen(program& context);

private:
    std::unique_ptr<QWidget> create_window() override;
};

}  // namespace mireltest
