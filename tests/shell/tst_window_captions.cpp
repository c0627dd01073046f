// The captions the desktop shows, read back from the display server: what
// the window manager or compositor gets, not only what windowTitle() says.
// Runs under Xvfb on the xcb platform, and under a headless Wayland
// compositor on the wayland platform (see tests/CMakeLists.txt).
#include "bank/question_bank.h"
#include "support/modal_answerer.h"
#include "support/run_driver.h"
#include "support/test_main.h"
#include "support/working_folder.h"

#include <QFile>
#include <QProcess>
#include <QTest>

using namespace mireltest;
using namespace mireltest::testing;

namespace {

// The window's _NET_WM_NAME as the X server holds it.
QString caption_on_the_desktop(QWidget& window) {
    QProcess xprop;
    xprop.start(QStringLiteral("xprop"), {QStringLiteral("-id"), QString::number(window.winId()),
                                          QStringLiteral("-notype"), QStringLiteral("_NET_WM_NAME")});
    if (!xprop.waitForFinished(5000)) return QStringLiteral("(xprop did not answer)");
    // _NET_WM_NAME = "caption"
    const QString line = QString::fromUtf8(xprop.readAllStandardOutput()).trimmed();
    const qsizetype quote = line.indexOf(u'"');
    return quote < 0 ? line : line.mid(quote + 1).chopped(1).replace(QStringLiteral("\\\""), QStringLiteral("\""));
}

// The caption the Wayland compositor was given last, from its log of the
// protocol (tests/support/under_weston.sh --log-protocol): a title goes to
// the compositor when a window is shown, so right after a window comes up
// the last one is its own.
QString last_caption_given_to_the_compositor() {
    QFile log(qEnvironmentVariable("MIRELTEST_WAYLAND_PROTOCOL_LOG"));
    if (!log.open(QIODevice::ReadOnly)) return QStringLiteral("(no protocol log)");
    // ... rq xdg_toplevel@14.set_title("caption")
    const QByteArray all = log.readAll();
    const QByteArray request = QByteArrayLiteral(".set_title(\"");
    const qsizetype at = all.lastIndexOf(request);
    if (at < 0) return QStringLiteral("(no title given)");
    const qsizetype start = at + request.size();
    return QString::fromUtf8(all.mid(start, all.indexOf("\")\n", start) - start));
}

QString caption_shown(QWidget& window) {
    if (QGuiApplication::platformName() == QStringLiteral("wayland")) {
        QCoreApplication::processEvents();  // the title reaches the compositor
        QTest::qWait(50);                   // and its log
        return last_caption_given_to_the_compositor();
    }
    return caption_on_the_desktop(window);
}

}  // namespace

class tst_window_captions : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void every_screen_shows_its_own_caption();
};

void tst_window_captions::initTestCase() {
    const QString platform = QGuiApplication::platformName();
    if (platform != QStringLiteral("xcb") && platform != QStringLiteral("wayland"))
        QSKIP("needs a display server: Xvfb with QT_QPA_PLATFORM=xcb, or tests/support/under_weston.sh");
}

void tst_window_captions::every_screen_shows_its_own_caption() {
    test_program p;
    p->start();
    QVERIFY(QTest::qWaitForWindowExposed(&p->welcome().window()));
    QCOMPARE(caption_shown(p->welcome().window()),
             p->bank().test_name() + QStringLiteral("    --  Mirel Test Engine 2.21"));

    working_folder folder;  // the first question's exhibit and diagram
    QVERIFY(folder.ready());
    write_file(QStringLiteral("exhibit.txt"), "show version\r\n");
    write_file(QStringLiteral("diagram.svg"), R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8"/>)");
    start_run(p, {.quiz = 1, .answer_when_wrong = true}, [](std::vector<bank_question>& questions) {
        bank_question& first = in_slot(questions, 1);
        first.clue = QStringLiteral("a clue");
        first.exhibit_files = QStringList{QStringLiteral("exhibit.txt")};
        first.diagram_files = QStringList{QStringLiteral("diagram.svg")};
    });
    QVERIFY(QTest::qWaitForWindowExposed(&p->quest().window()));
    QCOMPARE(caption_shown(p->quest().window()), quest_screen::caption);
    click(p->quest(), QStringLiteral("exhibitbutton(1)"));
    QVERIFY(QTest::qWaitForWindowExposed(&p->exhibit().window()));
    QCOMPARE(caption_shown(p->exhibit().window()), QStringLiteral("Exhibit"));
    click(p->quest(), QStringLiteral("diagrambutton(1)"));
    QVERIFY(QTest::qWaitForWindowExposed(&p->diagram().window()));
    QCOMPARE(caption_shown(p->diagram().window()), QStringLiteral("Diagram"));

    QStringList modal_captions;
    modal_answerer answers([&](QWidget& w) { modal_captions << caption_shown(w); });
    click(p->quest(), QStringLiteral("cluebutton"));
    click(p->quest(), QStringLiteral("NextButton"));  // wrong: the answer window
    click(p->quest(), QStringLiteral("quitquiz"));
    QVERIFY(QTest::qWaitForWindowExposed(&p->finalscore().window()));
    QCOMPARE(caption_shown(p->finalscore().window()), QStringLiteral("Test Results"));
    click(p->finalscore(), QStringLiteral("cmdviewquest"));  // nothing selected: a box without a title
    QCOMPARE(modal_captions,
             (QStringList{QStringLiteral("Clue"), QStringLiteral("The Answer"), QStringLiteral("mireltest")}));

    click(p->finalscore(), QStringLiteral("Command1"));
    click(p->welcome(), QStringLiteral("Start_Quiz"));
    QVERIFY(QTest::qWaitForWindowExposed(&p->pick_a_quiz().window()));
    QCOMPARE(caption_shown(p->pick_a_quiz().window()), QStringLiteral("Start the QUIZ"));
}

MIRELTEST_TEST_MAIN(tst_window_captions)
#include "tst_window_captions.moc"
