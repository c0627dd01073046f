// The captions the desktop shows, read back from the X server under Xvfb:
// what the window manager gets, not only what windowTitle() says. Runs on
// the xcb platform (see tests/CMakeLists.txt).
#include "bank/question_bank.h"
#include "support/modal_answerer.h"
#include "support/run_driver.h"
#include "support/test_main.h"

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

}  // namespace

class tst_window_captions : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void every_screen_shows_its_own_caption();
};

void tst_window_captions::initTestCase() {
    if (QGuiApplication::platformName() != QStringLiteral("xcb"))
        QSKIP("needs an X server: run under xvfb-run with QT_QPA_PLATFORM=xcb");
}

void tst_window_captions::every_screen_shows_its_own_caption() {
    test_program p;
    p->start();
    QVERIFY(QTest::qWaitForWindowExposed(&p->welcome().window()));
    QCOMPARE(caption_on_the_desktop(p->welcome().window()),
             p->bank.test_name + QStringLiteral("    --  Mirel Test Engine 2.21"));

    start_run(p, {.quiz = 1, .answer_when_wrong = true}, [&] { p->bank.slot(1).clue = QStringLiteral("a clue"); });
    QVERIFY(QTest::qWaitForWindowExposed(&p->quest().window()));
    QCOMPARE(caption_on_the_desktop(p->quest().window()), quest_screen::caption);

    QStringList modal_captions;
    modal_answerer answers([&](QWidget& w) { modal_captions << caption_on_the_desktop(w); });
    click(p->quest(), QStringLiteral("cluebutton"));
    click(p->quest(), QStringLiteral("NextButton"));  // wrong: the answer window
    click(p->quest(), QStringLiteral("quitquiz"));
    QVERIFY(QTest::qWaitForWindowExposed(&p->finalscore().window()));
    QCOMPARE(caption_on_the_desktop(p->finalscore().window()), QStringLiteral("Test Results"));
    click(p->finalscore(), QStringLiteral("cmdviewquest"));  // nothing selected: a box without a title
    QCOMPARE(modal_captions, (QStringList{"Clue", "The Answer", "mireltest"}));

    click(p->finalscore(), QStringLiteral("Command1"));
    click(p->welcome(), QStringLiteral("Start_Quiz"));
    QVERIFY(QTest::qWaitForWindowExposed(&p->pick_a_quiz().window()));
    QCOMPARE(caption_on_the_desktop(p->pick_a_quiz().window()), QStringLiteral("Start the QUIZ"));
}

MIRELTEST_TEST_MAIN(tst_window_captions)
#include "tst_window_captions.moc"
