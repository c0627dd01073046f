// The floor of on_screen's two actions, in plain Qt Widgets on the same
// platform: none of the program's code runs. A window of the question
// screen's size (9435 x 6495 twips) holds a question box, six check boxes
// with six answer boxes, the figures' labels and a NEXT button. A click on
// NEXT replaces the question, the six answers and the figures and clears the
// check boxes, which are repainted; every third click first opens a plain
// modal dialog of the answer window's size (8700 x 5880 twips) with a text box
// and a Close button, new each time, as the program's answer window is. The
// times are taken as on_screen takes them: from the click until the first
// paint pass of that window after it is over, its frame handed to the display
// server. Prints one line for each, as on_screen does.
#include "first_paint.h"
#include "median_and_worst.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QElapsedTimer>
#include <QEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <array>
#include <cmath>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

using mireltest::bench::first_paint;

// The loop clicks NEXT on questions 1 to 55, since it stops at n < 56. Every third click, 18 in
// all, is a wrong answer that opens the answer window.
constexpr int questions = 56;

// Twips at 15 to a pixel, rounded: the window's 9435 x 6495 twips become 629 x 433 pixels.
int px(double twips) { return static_cast<int>(std::lround(twips / 15.0)); }
// All four values are converted alike, so place(720, 120, 7815, 1335) puts the question box at
// (48, 8), 521 x 89.
QRect place(double left, double top, double width, double height) { return {px(left), px(top), px(width), px(height)}; }

QFont face(const char* family, double points, bool bold) {
    QFont font(QString::fromLatin1(family));
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

QString question_text(int n) {
    return QStringLiteral(
               "Question %1. Which layer of the OSI model is responsible for logical addressing and for "
               "choosing a path through routers to a distant destination?")
        .arg(n);
}

// Rotates the six names by question: answer k of question n is entry (n + k) mod 6, so question 1
// begins with "Network layer (1)". The number makes each question's text differ from the one
// before.
QString answer_text(int n, int k) {
    static const std::array<const char*, 6> answers = {"Data link layer", "Network layer",  "Transport layer",
                                                       "Session layer",   "Physical layer", "Application layer"};
    return QStringLiteral("%1 (%2)").arg(QString::fromLatin1(answers[static_cast<std::size_t>((n + k) % 6)])).arg(n);
}

// Carries the question number, so each new answer window shows text of its own.
QString verdict_text(int n) {
    return QStringLiteral(
               "Incorrect.\r\n\r\nThe correct answer(s): B\r\n\r\nQuestion %1. The network layer routes packets "
               "between networks by their logical addresses; the data link layer moves frames within one network, "
               "the transport layer carries segments from end to end.")
        .arg(n);
}

// The window is built once and kept for the whole run. Each NEXT rewrites the same controls in
// place, and a ticked A first opens a new modal answer dialog, whose loop must end before the next
// question is shown.
class question_window {
public:
    question_window() {
        window_.resize(px(9435), px(6495));
        window_.move(px(60), px(345));
        window_.setWindowTitle(QStringLiteral("Question"));
        question_ = new QPlainTextEdit(&window_);
        question_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        question_->setReadOnly(true);
        question_->setGeometry(place(720, 120, 7815, 1335));
        question_->setFont(face("Liberation Sans", 12, true));
        // Six rows 600 twips (40 pixels) apart, each a check box lettered A to F beside its answer
        // box.
        for (int k = 0; k < 6; ++k) {
            auto* mark = new QCheckBox(QString(QChar(u'A' + k)) + u'.', &window_);
            mark->setGeometry(place(960, 1560 + 600 * k, 615, 300));
            mark->setFont(face("Liberation Sans", 9.75, true));
            marks_[static_cast<std::size_t>(k)] = mark;
            auto* answer = new QPlainTextEdit(&window_);
            answer->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
            answer->setReadOnly(true);
            answer->setFrameShape(QFrame::NoFrame);
            answer->setGeometry(place(1680, 1560 + 600 * k, 6900, 495));
            answer->setFont(face("Liberation Sans", 9.75, true));
            answers_[static_cast<std::size_t>(k)] = answer;
        }
        // The question number, the percentage and the score: word-wrapped labels that
        // show_question rewrites on each NEXT.
        number_ = figure(QStringLiteral("0"), place(8640, 480, 615, 375), 13.5);
        percent_ = figure(QStringLiteral("0%"), place(8880, 3000, 495, 255), 8.25);
        score_ = figure(QStringLiteral("0/0"), place(8760, 3840, 615, 255), 8.25);
        next_ = new QPushButton(QStringLiteral("&NEXT ->"), &window_);
        next_->setGeometry(place(8040, 5640, 1335, 375));
        next_->setFont(face("Liberation Sans", 8.25, true));
        // window_ is the connection's context, so the slot is disconnected once the window is
        // destroyed.
        QObject::connect(next_, &QPushButton::clicked, &window_, [this] { on_next(); });
        // Filled in before show, so the first frame already holds question 1.
        show_question(1);
        window_.show();
    }

    QWidget& window() { return window_; }
    int shown() const { return shown_; }
    // A stands for a wrong answer and B for the right one, matching the verdict text; on_next
    // looks only at A.
    void tick(bool wrong) { marks_[wrong ? 0 : 1]->setChecked(true); }
    // Posted events the click leaves behind are delivered here, before the caller starts its wait.
    void click_next() {
        QTest::mouseClick(next_, Qt::LeftButton);
        QCoreApplication::sendPostedEvents();
    }
    // Called with each answer window as it is made, before it opens.
    std::function<void(QDialog&)> on_answer_window;

private:
    QLabel* figure(const QString& text, QRect where, double points) {
        auto* label = new QLabel(text, &window_);
        label->setWordWrap(true);
        label->setGeometry(where);
        label->setFont(face("Liberation Sans", points, true));
        return label;
    }

    // exec blocks until the dialog is closed, so the next question is filled in only afterwards,
    // and show_question clears both ticks.
    void on_next() {
        if (marks_[0]->isChecked()) show_answer_window();
        show_question(shown_ + 1);
    }

    // A new dialog on the stack each time, destroyed when this returns. on_answer_window sees it
    // before exec, so a paint watcher can tell its first paint apart. The driver finds Close by
    // its object name.
    void show_answer_window() {
        QDialog dialog(&window_);
        dialog.setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
        dialog.resize(px(8700), px(5880));
        dialog.move(px(60), px(345));
        dialog.setWindowTitle(QStringLiteral("The Answer"));
        auto* text = new QPlainTextEdit(&dialog);
        text->setReadOnly(true);
        text->setGeometry(place(240, 0, 8175, 5055));
        text->setFont(face("Liberation Mono", 9, false));
        text->setPlainText(verdict_text(shown_));
        auto* close = new QPushButton(QStringLiteral("Close"), &dialog);
        close->setObjectName(QStringLiteral("Close"));
        close->setGeometry(place(6240, 5400, 1935, 375));
        close->setDefault(true);
        QObject::connect(close, &QPushButton::clicked, &dialog, &QDialog::accept);
        close->setFocus();
        if (on_answer_window) on_answer_window(dialog);
        // Runs the dialog's own event loop until Close accepts it.
        dialog.exec();
    }

    // The score assumes every third answer before question n was wrong. For n = 7: 6 answered, 6 /
    // 3 = 2 wrong, so "4/6" and 100 * 4 / 6 = 66%. For n = 1 the percentage is 0, with no division
    // by zero.
    void show_question(int n) {
        shown_ = n;
        question_->setPlainText(question_text(n));
        for (int k = 0; k < 6; ++k) {
            marks_[static_cast<std::size_t>(k)]->setChecked(false);
            answers_[static_cast<std::size_t>(k)]->setPlainText(answer_text(n, k));
        }
        number_->setText(QString::number(n));
        score_->setText(QStringLiteral("%1/%2").arg(n - 1 - (n - 1) / 3).arg(n - 1));
        percent_->setText(QStringLiteral("%1%").arg(n > 1 ? 100 * (n - 1 - (n - 1) / 3) / (n - 1) : 0));
    }

    QWidget window_;
    QPlainTextEdit* question_ = nullptr;
    std::array<QCheckBox*, 6> marks_{};
    std::array<QPlainTextEdit*, 6> answers_{};
    QLabel* number_ = nullptr;
    QLabel* percent_ = nullptr;
    QLabel* score_ = nullptr;
    QPushButton* next_ = nullptr;
    // Number of the question on screen; it is 1 once the constructor has run.
    int shown_ = 0;
};

double elapsed_us(const QElapsedTimer& timer) { return static_cast<double>(timer.nsecsElapsed()) / 1000.0; }

}  // namespace

int main(int argc, char** argv) {
    // Offscreen unless a platform is already chosen, so runs under Xvfb or weston keep theirs.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // The default face for every control that sets none of its own.
    QApplication::setFont(face("Liberation Sans", 8.25, false));
    question_window quest;
    // Only a warning: the timing goes on even if the window never came up.
    if (!QTest::qWaitForWindowExposed(&quest.window())) std::fprintf(stderr, "the question window never came up\n");
    std::vector<double> next_us, answer_window_us;
    for (int n = 1; n < questions; ++n) {
        const bool wrong = n % 3 == 0;
        quest.tick(wrong);
        QElapsedTimer clock;
        double answer_window = 0;
        const QWidget* answer_window_shown = nullptr;
        // Both watchers are made afresh on each pass and removed when they go out of scope. The
        // answer watcher's callback runs inside the dialog's loop and clicks Close, which lets
        // exec return.
        first_paint answer(
            [&](const QWidget& window) { return &window == answer_window_shown; },
            [&] {
                answer_window = elapsed_us(clock);
                QWidget* shown = QApplication::activeModalWidget();
                if (auto* close = shown ? shown->findChild<QPushButton*>(QStringLiteral("Close")) : nullptr)
                    close->click();
            });
        // Stores the new dialog's address before exec; the answer watcher compares against it at
        // each paint.
        quest.on_answer_window = [&](QDialog& dialog) { answer_window_shown = &dialog; };
        double next = 0;
        first_paint question([&](const QWidget& window) { return &window == &quest.window(); },
                             [&] { next = elapsed_us(clock); });
        // Both times are measured from just before the click.
        clock.start();
        quest.click_next();
        QElapsedTimer limit;
        limit.start();
        // Waits up to 2 seconds, in slices of at most 50 ms, for the first paint of the question
        // window after the click.
        while (!question.done() && limit.elapsed() < 2000)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
        // For a wrong click the question time also covers the whole answer window, so only right
        // clicks feed the NEXT figures.
        if (wrong) {
            answer_window_us.push_back(answer_window);
        } else if (question.done()) {
            next_us.push_back(next);
        }
    }
    // The same two lines on_screen prints, so the two outputs can be set side by side.
    mireltest::bench::report("NEXT until painted", next_us);
    mireltest::bench::report("answer window until painted", answer_window_us);
    return 0;
}
