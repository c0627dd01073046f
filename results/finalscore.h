#pragma once
// The results screen, opened afresh at the end of every run. Its load
// handler starts the chain of unloads that closes the question, options and
// start-up screens.

#include "shell/screen.h"

namespace mireltest {

class program;

class finalscore_screen final : public screen {
public:
    explicit finalscore_screen(program& context);

private:
    std::unique_ptr<QWidget> create_window() override;
    void on_load() override;
    void on_unload() override;
    void on_terminate() override;

    program& program_;
};

}  // namespace mireltest
