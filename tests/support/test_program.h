#pragma once
// A program context for tests: a clock the test sets and advances, scripted
// random numbers, a settings file in a temporary folder, and the compiled
// bank or a bank file.

#include "base/clock.h"
#include "base/random_source.h"
#include "base/settings_store.h"
#include "kit/screen.h"
#include "shell/program.h"

#include <QTemporaryDir>

#include <memory>
#include <optional>
#include <vector>

namespace mireltest::testing {

class fake_clock final : public clock_source {
public:
    QDateTime time{QDate(2026, 3, 2), QTime(9, 30, 0)};
    QDateTime now() const override { return time; }
};

// Returns its values in order, from the start again when they run out
// (0 when it has none); reseeding is counted and changes nothing.
class scripted_random final : public random_source {
public:
    std::vector<float> values;
    std::size_t drawn = 0;
    int reseeds = 0;

    void reseed_from_clock() override { ++reseeds; }
    float next() override;
};

class test_program {
public:
    // Without a bank file the program asks the compiled bank's questions.
    explicit test_program(std::optional<bank_file> own_bank = std::nullopt);
    // A program whose settings live at `settings_path` (which a test may make unwritable).
    explicit test_program(const QString& settings_path, std::optional<bank_file> own_bank = std::nullopt);
    ~test_program();

    program& operator*() { return *program_; }
    program* operator->() { return program_.get(); }

    fake_clock& clock() { return *clock_; }
    scripted_random& random() { return *random_; }
    settings_store& settings() { return program_->settings(); }
    QString settings_file() const { return settings_path_; }
    int end_calls() const { return end_calls_; }
    // The program may end once from here on. Any end a test has not said it
    // expects fails that test (outside a test, it stops the process), and so
    // does a second end.
    void expect_end() { end_expected_ = true; }

    // What the event loop does once a handler has returned: the calls that
    // were queued for then (the program's end check among them).
    static void return_to_event_loop();
    // Runs the deletions that unloading posted (windows go with deleteLater).
    static void flush_deletions();

private:
    void program_ended();

    QTemporaryDir folder_;
    QString settings_path_;
    fake_clock* clock_ = nullptr;
    scripted_random* random_ = nullptr;
    int end_calls_ = 0;
    bool end_expected_ = false;
    std::unique_ptr<program> program_;
};

// The control of a screen by name; loads the screen like any other use.
template <typename T>
T* find(screen& s, const QString& name) {
    return s.window().findChild<T*>(name);
}

}  // namespace mireltest::testing
