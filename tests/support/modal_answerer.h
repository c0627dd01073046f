#pragma once
// Answers the modal windows a test sets off, as a user would: while it lives,
// every modal window that comes up (the answer window, a message box) is
// noted, handed to an optional check, and closed with its own button
// ("Close" or OK). Runs from a timer, inside the modal window's event loop.

#include <QObject>
#include <QString>
#include <QTimer>

#include <functional>
#include <vector>

class QWidget;

namespace mireltest::testing {

struct modal_seen {
    QString window;  // objectName: "theanswer", "message"
    QString title;
    QString text;  // the answer text as shown (a CR LF shows as one line break), or the message
};

class modal_answerer final : public QObject {
public:
    explicit modal_answerer(std::function<void(QWidget&)> check = {});

    const std::vector<modal_seen>& seen() const { return seen_; }
    int count() const { return static_cast<int>(seen_.size()); }
    const modal_seen& last() const { return seen_.back(); }

private:
    void answer();

    std::function<void(QWidget&)> check_;
    std::vector<modal_seen> seen_;
    QTimer timer_;
};

}  // namespace mireltest::testing
