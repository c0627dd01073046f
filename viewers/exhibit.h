#pragma once
// The Exhibit window, which shows the text files a question names.

#include "shell/screen.h"

namespace mireltest {

class program;

class exhibit_screen final : public screen {
public:
    explicit exhibit_screen(program& context);

private:
    std::unique_ptr<QWidget> create_window() override;
};

}  // namespace mireltest
