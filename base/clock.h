#pragma once
// The program's clock: the local date and time to the second. Tests give the
// program a clock they set and advance.

#include <QDateTime>

namespace mireltest {

class clock_source {
public:
    virtual ~clock_source() = default;
    virtual QDateTime now() const = 0;
};

class system_clock final : public clock_source {
public:
    QDateTime now() const override {
        QDateTime t = QDateTime::currentDateTime();
        t.setTime(QTime(t.time().hour(), t.time().minute(), t.time().second()));
        return t;
    }
};

}  // namespace mireltest
