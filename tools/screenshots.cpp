// Renders every screen of the program offscreen into PNG files for the
// README: screenshot_tool OUTPUT_FOLDER
#include "bank/question_bank.h"
#include "base/clock.h"
#include "base/random_source.h"
#include "base/settings_store.h"
#include "results/finalscore.h"
#include "run/quest.h"
#include "run/the_answer.h"
#include "setup/pick_a_quiz.h"
#include "shell/application_setup.h"
#include "shell/program.h"
#include "viewers/diagram.h"
#include "viewers/exhibit.h"
#include "welcome/welcome.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>

namespace {

using namespace mireltest;

// A fixed "random" source, so the pictures are the same on every run.
class steady_random final : public random_source {
public:
    // Every draw gives 0.0f and a reseed from the clock does nothing, so any shuffle the program
    // makes sees the same sequence each time.
    void reseed_from_clock() override {}
    float next() override { return 0.0f; }
};

// Showing the window and then processing events lets it lay out and paint before the grab. The
// file is folder/name.png. A failure is reported and returned as false, so callers fold it into
// their overall result with &=.
bool save(screen& s, const QDir& folder, const QString& name) {
    QWidget& window = s.window();
    window.show();
    QCoreApplication::processEvents();
    const bool ok = window.grab().save(folder.filePath(name + QStringLiteral(".png")));
    if (!ok) std::fprintf(stderr, "screenshot_tool: cannot write %s\n", qPrintable(name));
    return ok;
}

// Looks up a child of the screen's window by object name and type, giving null if none matches.
// The callers dereference the result at once, so every name passed here must exist on that screen.
template <typename T>
T* find(screen& s, const char* name) {
    return s.window().findChild<T*>(QString::fromLatin1(name));
}

// Starts a run of `quiz` in bank order from a fresh program.
void start_quiz(program& p, int quiz) {
    // Calls the handlers directly rather than clicking, so no event loop is needed. The run itself
    // is not started here: callers set any further options and then call on_start_quiz.
    p.start();
    p.welcome().on_i_agree();
    // Any quiz number other than 1, 2 or 3 picks which_quiz(4), so 0 or 7 would also choose the
    // fourth.
    find<QRadioButton>(p.pick_a_quiz(), quiz == 1   ? "which_quiz(1)"
                                        : quiz == 2 ? "which_quiz(2)"
                                        : quiz == 3 ? "which_quiz(3)"
                                                    : "which_quiz(4)")
        ->setChecked(true);
    // With both boxes off, the run keeps bank order for questions and choices. The pictures then
    // depend only on the bank, not on the random source.
    find<QCheckBox>(p.pick_a_quiz(), "random_questions")->setChecked(false);
    find<QCheckBox>(p.pick_a_quiz(), "random_answers")->setChecked(false);
}

// Ticks the correct choices of the question on display (or none) and presses NEXT.
void answer(program& p, bool right) {
    // Goes through boxes Qchoice(1) to Qchoice(6). Box k is ticked only when right is set, k is
    // within the shown choices and choice k-1 is correct. With five choices shown, box 6 always
    // stays unticked.
    for (int k = 1; k <= 6; ++k) {
        auto* box = p.quest().window().findChild<QCheckBox*>(QStringLiteral("Qchoice(%1)").arg(k));
        const std::vector<bank_choice> shown = shown_choices(p.run()->on_display());
        box->setChecked(right && k <= std::ssize(shown) && shown[static_cast<std::size_t>(k - 1)].correct == true);
    }
    // on_next judges the ticks and moves on. If the run's options ask for an answer window on a
    // wrong answer, that modal opens here, so save_next_modal must be armed first.
    p.quest().on_next();
}

// The window with a plain title bar drawn above it, so the picture shows the
// caption the desktop would (an offscreen window has no frame of its own).
bool save_with_caption(screen& s, const QDir& folder, const QString& name) {
    QWidget& window = s.window();
    window.show();
    QCoreApplication::processEvents();
    const QPixmap body = window.grab();
    // The image is 26 pixels taller than the grab, so a 600 by 400 window gives a 600 by 426
    // picture.
    const int bar = 26;
    QImage picture(body.width(), body.height() + bar, QImage::Format_RGB32);
    // The whole image is filled first. The window drawn at y = bar then covers everything below
    // the bar, so only the top strip keeps this colour.
    picture.fill(QColor(0x2b, 0x3a, 0x55));
    QPainter painter(&picture);
    painter.drawPixmap(0, bar, body);
    // The title uses the window's own font family at 9 points, bold and white. It is left-aligned
    // and vertically centred in the bar, inset 8 pixels on each side.
    QFont font = window.font();
    font.setPointSizeF(9);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(QRect(8, 0, body.width() - 16, bar), Qt::AlignVCenter | Qt::AlignLeft, window.windowTitle());
    // Painting must end before the image is saved.
    painter.end();
    const bool ok = picture.save(folder.filePath(name + QStringLiteral(".png")));
    if (!ok) std::fprintf(stderr, "screenshot_tool: cannot write %s\n", qPrintable(name));
    return ok;
}

// Saves the modal window that the next step opens, then closes it.
void save_next_modal(const QDir& folder, const QString& name, bool& ok) {
    // The step that opens a modal window blocks in that window's own event loop. The grab
    // therefore has to run from a timer that fires inside that loop, 50 ms later. ok is captured
    // by reference and &= keeps earlier failures. If no modal is active by then, ok becomes false.
    // The modal is hidden once its picture is taken.
    QTimer::singleShot(50, [folder, name, &ok] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal) {
            std::fprintf(stderr, "screenshot_tool: no window for %s\n", qPrintable(name));
            ok = false;
            return;
        }
        ok &= modal->grab().save(folder.filePath(name + QStringLiteral(".png")));
        modal->hide();
    });
}

// A router's interfaces and routing table, as an exhibit would list them:
// command output in columns.
const char router_listing[] =
    "R1# show ip interface brief\r\n"
    "Interface              IP-Address      OK? Method Status                Protocol\r\n"
    "FastEthernet0/0        192.168.10.1    YES manual up                    up\r\n"
    "FastEthernet0/1        unassigned      YES unset  administratively down down\r\n"
    "Serial0/0/0            10.0.12.1       YES manual up                    up\r\n"
    "Serial0/0/1            10.0.13.1       YES manual up                    up\r\n"
    "\r\n"
    "R1# show ip route\r\n"
    "Codes: C - connected, S - static, O - OSPF, * - candidate default\r\n"
    "\r\n"
    "Gateway of last resort is 10.0.12.2 to network 0.0.0.0\r\n"
    "\r\n"
    "     10.0.0.0/30 is subnetted, 2 subnets\r\n"
    "C       10.0.12.0 is directly connected, Serial0/0/0\r\n"
    "C       10.0.13.0 is directly connected, Serial0/0/1\r\n"
    "C    192.168.10.0/24 is directly connected, FastEthernet0/0\r\n"
    "O    192.168.20.0/24 [110/65] via 10.0.12.2, 00:04:31, Serial0/0/0\r\n"
    "O    192.168.30.0/24 [110/65] via 10.0.13.2, 00:04:29, Serial0/0/1\r\n"
    "S*   0.0.0.0/0 [1/0] via 10.0.12.2\r\n";

// A small network, as a diagram would draw it: two routers on a serial
// link, a switch and two hosts behind the first.
const char network_drawing[] = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 560 330">
  <rect width="560" height="330" fill="#ffffff"/>
  <g stroke="#333333" stroke-width="3">
    <line x1="150" y1="90" x2="410" y2="90" stroke-dasharray="10 6"/>
    <line x1="150" y1="90" x2="150" y2="200"/>
    <line x1="150" y1="200" x2="70" y2="280"/>
    <line x1="150" y1="200" x2="230" y2="280"/>
    <line x1="410" y1="90" x2="410" y2="210"/>
  </g>
  <g font-family="Arial" font-size="15" text-anchor="middle" fill="#000000">
    <circle cx="150" cy="90" r="34" fill="#3a6ea5" stroke="#1d3d5f" stroke-width="3"/>
    <text x="150" y="96" fill="#ffffff" font-weight="bold">R1</text>
    <circle cx="410" cy="90" r="34" fill="#3a6ea5" stroke="#1d3d5f" stroke-width="3"/>
    <text x="410" y="96" fill="#ffffff" font-weight="bold">R2</text>
    <rect x="110" y="182" width="80" height="36" rx="4" fill="#5a9e5a" stroke="#2f5f2f" stroke-width="3"/>
    <text x="150" y="205" fill="#ffffff" font-weight="bold">SW1</text>
    <rect x="40" y="265" width="60" height="40" fill="#dddddd" stroke="#555555" stroke-width="2"/>
    <text x="70" y="290">PC-A</text>
    <rect x="200" y="265" width="60" height="40" fill="#dddddd" stroke="#555555" stroke-width="2"/>
    <text x="230" y="290">PC-B</text>
    <ellipse cx="410" cy="240" rx="70" ry="30" fill="#eeeeee" stroke="#777777" stroke-width="2"/>
    <text x="410" y="245">Internet</text>
    <text x="280" y="78">10.0.12.0/30</text>
    <text x="280" y="114" font-size="13">serial link</text>
    <text x="140" y="150" text-anchor="end">192.168.10.0/24</text>
  </g>
</svg>
)";

// Gives true only when the file opens and every byte is written. qstrlen leaves out the
// terminating NUL, so the NUL is not written to the file. If open fails, the write is skipped.
bool write_sample(const QDir& folder, const QString& name, const char* content) {
    QFile file(folder.filePath(name));
    return file.open(QIODevice::WriteOnly) && file.write(content) == static_cast<qint64>(qstrlen(content));
}

// Each program gets the system clock, the steady random source and a no-op callback. Its settings
// file is settings.ini in the shared temporary folder, so whatever one program stores there, the
// next program built here finds.
std::unique_ptr<program> new_program(const QTemporaryDir& settings) {
    return std::make_unique<program>(
        program_services{std::make_unique<system_clock>(), std::make_unique<steady_random>(),
                         settings_store::in_file(settings.filePath(QStringLiteral("settings.ini"))), [] {}});
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    set_up_application();
    const QStringList args = QApplication::arguments();
    // arguments() includes the program's own name, so one or two user arguments give sizes 2 or 3.
    if (args.size() != 2 && args.size() != 3) {
        std::fputs("usage: screenshot_tool OUTPUT_FOLDER [SCALE_NAME]\n", stderr);
        return 2;
    }
    QDir folder(args.at(1));
    folder.mkpath(QStringLiteral("."));
    QTemporaryDir settings;
    bool ok = true;

    // With a scale name, only one picture is made, question-scale-<name>, and main returns early.
    if (args.size() == 3) {
        // Run with QT_SCALE_FACTOR set: the question screen as a HiDPI display shows it.
        auto p = new_program(settings);
        start_quiz(*p, 4);
        p->pick_a_quiz().on_start_quiz();
        ok &= save(p->quest(), folder, QStringLiteral("question-scale-") + args.at(2));
        p->close_all_screens();
        // No event loop runs here. Windows that close_all_screens scheduled for deletion are
        // deleted only by this explicit delivery.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return ok ? 0 : 1;
    }
    {
        // A timed run, 125 seconds in: the caption counts down.
        auto p = new_program(settings);
        start_quiz(*p, 3);
        find<QCheckBox>(p->pick_a_quiz(), "timeron")->setChecked(true);
        p->pick_a_quiz().on_start_quiz();
        // Moving the start time back 125 seconds and calling on_tick by hand updates the countdown
        // caption without waiting. save_with_caption is used because the title carries the
        // countdown.
        p->run()->start_time = p->run()->start_time.addSecs(-125);
        p->quest().on_tick();
        ok &= save_with_caption(p->quest(), folder, QStringLiteral("question-timed"));
        p->close_all_screens();
        // The closed windows go before their program does: a window's timer
        // must not tick into a screen already gone.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    {
        auto p = new_program(settings);
        p->start();
        ok &= save(p->welcome(), folder, QStringLiteral("welcome"));
        p->welcome().on_i_agree();
        ok &= save(p->pick_a_quiz(), folder, QStringLiteral("options"));
        // The same options screen is saved a second time, after switching to simulator mode.
        p->pick_a_quiz().on_simulator_mode();
        ok &= save(p->pick_a_quiz(), folder, QStringLiteral("options-simulator"));
        p->close_all_screens();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    {
        auto p = new_program(settings);
        start_quiz(*p, 1);  // question 1 of quiz 1 has five choices
        p->pick_a_quiz().on_start_quiz();
        ok &= save(p->quest(), folder, QStringLiteral("question-five-choices"));
        p->close_all_screens();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    {
        auto p = new_program(settings);
        start_quiz(*p, 4);  // question 1 of quiz 4 has six choices
        p->pick_a_quiz().on_start_quiz();
        ok &= save(p->quest(), folder, QStringLiteral("question-six-choices"));
        p->close_all_screens();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    {
        auto p = new_program(settings);
        start_quiz(*p, 2);
        // The bank holds no typed-answer question: show one made for the picture.
        std::vector<bank_question> questions = p->bank().questions();
        bank_question& typed = questions.at(1);
        typed.kind = question_kind::typed_answer;
        typed.question = {QStringLiteral(
            "Which transport-layer protocol gives a byte stream with acknowledgements and retransmission?")};
        typed.choices.clear();
        typed.accepted_answers = {QStringLiteral("TCP"), QStringLiteral("Transmission Control Protocol")};
        p->use_bank(p->bank().with_questions(std::move(questions)));
        p->pick_a_quiz().on_start_quiz();
        // The answer is only typed into abox(1), not judged, so the picture shows the box filled
        // in.
        p->quest().window().findChild<QPlainTextEdit*>(QStringLiteral("abox(1)"))->setPlainText(QStringLiteral("TCP"));
        ok &= save(p->quest(), folder, QStringLiteral("question-typed-answer"));
        p->close_all_screens();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    {
        // A run in progress: seven questions judged, five of them right, and
        // the answer window of the eighth, answered wrong.
        auto p = new_program(settings);
        start_quiz(*p, 1);
        // Off, so wrong answers in the loop below open no blocking answer window.
        find<QCheckBox>(p->pick_a_quiz(), "answer_when_wrong")->setChecked(false);
        p->pick_a_quiz().on_start_quiz();
        // n % 3 != 0 answers 1, 2, 4, 5 and 7 right, and 3 and 6 wrong: five right of seven.
        for (int n = 1; n <= 7; ++n) answer(*p, n % 3 != 0);
        ok &= save(p->quest(), folder, QStringLiteral("question-mid-run"));
        // Turned on only for the eighth answer, which is given wrong after the modal capture is
        // armed, then turned off again.
        p->run()->options.answer_when_wrong = true;
        save_next_modal(folder, QStringLiteral("answer-window"), ok);
        answer(*p, false);
        p->run()->options.answer_when_wrong = false;
        // The end of the run: 40 of 56 right, the review list on "Wrong Questions".
        for (int n = 9; n <= 56; ++n) answer(*p, n % 4 != 0 && n != 11);
        // click() emits the button's clicked and toggled signals, as a user's click would.
        p->finalscore().window().findChild<QRadioButton*>(QStringLiteral("whichq(0)"))->click();
        ok &= save(p->finalscore(), folder, QStringLiteral("results"));
        p->close_all_screens();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    {
        // Question 1 names an exhibit and a diagram, read from the current
        // folder like any others.
        QTemporaryDir samples;
        // A failed write clears ok, but the pictures are still taken.
        ok &= write_sample(QDir(samples.path()), QStringLiteral("r1-show.txt"), router_listing);
        ok &= write_sample(QDir(samples.path()), QStringLiteral("network.svg"), network_drawing);
        const QString previous_folder = QDir::currentPath();
        // The previous folder is restored at the end of the block. That happens before samples
        // goes out of scope and removes its folder, so the process is not left in a deleted
        // directory.
        QDir::setCurrent(samples.path());
        auto p = new_program(settings);
        start_quiz(*p, 1);
        std::vector<bank_question> questions = p->bank().questions();
        // Only the first question gets one exhibit file and one diagram file, which on_exhibit(1)
        // and on_diagram(1) then open.
        questions.at(0).exhibit_files = {QStringLiteral("r1-show.txt")};
        questions.at(0).diagram_files = {QStringLiteral("network.svg")};
        p->use_bank(p->bank().with_questions(std::move(questions)));
        p->pick_a_quiz().on_start_quiz();
        QWidget& question = p->quest().window();
        // The window is shown before the resize, and its size doubles in both directions: 600 by
        // 400 becomes 1200 by 800. The show inside save then changes nothing.
        question.show();
        question.resize(question.size() * 2);
        ok &= save(p->quest(), folder, QStringLiteral("question-double-size"));
        p->quest().on_exhibit(1);
        ok &= save(p->exhibit(), folder, QStringLiteral("exhibit"));
        p->quest().on_diagram(1);
        ok &= save(p->diagram(), folder, QStringLiteral("diagram"));
        p->close_all_screens();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QDir::setCurrent(previous_folder);
    }
    // Delivers any deletions still pending. The exit code is 1 if any picture or sample file
    // failed.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return ok ? 0 : 1;
}
