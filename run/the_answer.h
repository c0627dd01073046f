#pragma once
// The answer window: the verdict, the correct letters, the question with its
// choices and the explanation, shown modally.

#include "shell/screen.h"

namespace mireltest {

class program;

class answer_screen final : public screen {
public:
    explicit answer_screen(program& context);

private:
    std::unique_ptr<QWidget> create_window() override;
};

}  // namespace mireltest
