#include "test_program.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTest>

namespace mireltest::testing {

float scripted_random::next() {
    if (values.empty()) return 0.0f;
    const float value = values[drawn % values.size()];
    ++drawn;
    return value;
}

test_program::test_program(std::optional<bank_file> own_bank) : test_program(QString(), std::move(own_bank)) {}

test_program::test_program(const QString& settings_path, std::optional<bank_file> own_bank)
    : settings_path_(settings_path.isEmpty() ? folder_.filePath(QStringLiteral("settings.ini")) : settings_path) {
    auto clock = std::make_unique<fake_clock>();
    auto random = std::make_unique<scripted_random>();
    clock_ = clock.get();
    random_ = random.get();
    program_ = std::make_unique<program>(
        program_services{std::move(clock), std::move(random), settings_store::in_file(settings_path_),
                         [this] { program_ended(); }},
        std::move(own_bank));
}

test_program::~test_program() {
    program_.reset();
    flush_deletions();
}

void test_program::program_ended() {
    ++end_calls_;
    const char* fault = !end_expected_   ? "the program ended where it should go on"
                        : end_calls_ > 1 ? "the program ended a second time"
                                         : nullptr;
    if (!fault) return;
    if (QTest::currentTestFunction()) {
        QTest::qFail(fault, __FILE__, __LINE__);
    } else {
        qFatal("%s", fault);
    }
}

void test_program::return_to_event_loop() { QCoreApplication::sendPostedEvents(); }

void test_program::flush_deletions() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

}  // namespace mireltest::testing
