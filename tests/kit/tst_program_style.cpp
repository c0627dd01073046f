/*
 * Tests program_style, the style the program installs. A tall scroll bar must be painted without
 * starting Qt's painting threads. Every bar must come out pixel for pixel as the desktop style it
 * wraps paints it: short or tall, across band edges, pressed, wide or horizontal. The thread test
 * reruns this executable with MIRELTEST_FRESH_PROCESS set and only that test function named, so
 * the threads are counted in a process that has painted nothing. The parent passes only when the
 * child both exits cleanly and reports that function's PASS.
 */
#include "kit/program_style.h"
#include "support/test_main.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QProcess>
#include <QScrollBar>
#include <QStyleFactory>
#include <QTest>

#include <memory>

using namespace mireltest;

class tst_program_style : public QObject {
    Q_OBJECT

private slots:
    void tall_bars_are_painted_without_starting_threads();
    void scroll_bars_look_as_the_desktop_style_draws_them_data();
    void scroll_bars_look_as_the_desktop_style_draws_them();
    void the_program_paints_with_it();
};

namespace {

// Each entry under /proc/self/task is a directory for one thread of this process, so the count of
// entries is the thread count.
int threads_in_this_process() {
    return int(QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size());
}

void paint_tall_bar(QStyle* style) {
    QScrollBar bar(Qt::Vertical);
    bar.setStyle(style);
    // This is the same 401-row height as the tall case of the look test.
    bar.resize(16, 401);
    // The image is left unfilled, because only whether painting starts threads matters here, not
    // the pixels it leaves.
    QImage painted(bar.size(), QImage::Format_ARGB32_Premultiplied);
    bar.render(&painted);
}

}  // namespace

// Qt's painting threads, once started, live as long as their pool, so a
// count of threads means something only in a process that has painted
// nothing yet: the check runs in a fresh run of this test program, whatever
// ran before it here. There, the desktop style painting the same bar
// afterwards shows that the threads would have been started.
void tst_program_style::tall_bars_are_painted_without_starting_threads() {
    // Without the variable this is the parent run: it starts the child and judges only by what the
    // child says.
    if (!qEnvironmentVariableIsSet("MIRELTEST_FRESH_PROCESS")) {
        QProcess fresh;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("MIRELTEST_FRESH_PROCESS"), QStringLiteral("1"));
        fresh.setProcessEnvironment(environment);
        fresh.setProcessChannelMode(QProcess::MergedChannels);
        // The current function's name as the only argument makes the child run just this test.
        fresh.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(QTest::currentTestFunction())});
        QVERIFY(fresh.waitForFinished(60000));
        const QByteArray said = fresh.readAll();
        // The child's merged output is the failure message, so its own failure text shows here.
        QVERIFY2(fresh.exitStatus() == QProcess::NormalExit && fresh.exitCode() == 0, said.constData());
        // A zero exit also comes from a skipped test, so the PASS line is what proves the check
        // ran and held.
        QVERIFY2(said.contains("PASS   : tst_program_style::tall_bars_are_painted_without_starting_threads()"),
                 said.constData());
        return;
    }
    // In the child this is the count before anything has been painted.
    const int before = threads_in_this_process();
    program_style banded;
    paint_tall_bar(&banded);
    QCOMPARE(threads_in_this_process(), before);
    // A separate instance of the wrapped style, made by its name, paints the same bar. Its
    // starting threads shows this bar is one that would have started them.
    std::unique_ptr<QStyle> whole(QStyleFactory::create(banded.baseStyle()->name()));
    paint_tall_bar(whole.get());
    QVERIFY(threads_in_this_process() > before);
}

void tst_program_style::scroll_bars_look_as_the_desktop_style_draws_them_data() {
    QTest::addColumn<Qt::Orientation>("orientation");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("value");
    QTest::addColumn<bool>("pressed");
    QTest::addRow("short, painted whole") << Qt::Vertical << QSize(16, 60) << 0 << false;
    // Heights of exactly band_rows and one row more test the edge where painting in bands begins.
    QTest::addRow("exactly one band") << Qt::Vertical << QSize(16, program_style::band_rows) << 10 << false;
    QTest::addRow("one row over a band") << Qt::Vertical << QSize(16, program_style::band_rows + 1) << 10 << false;
    QTest::addRow("the agreement box's") << Qt::Vertical << QSize(16, 123) << 0 << false;
    QTest::addRow("tall, slider across band edges") << Qt::Vertical << QSize(16, 401) << 37 << false;
    QTest::addRow("tall, slider at the end, pressed") << Qt::Vertical << QSize(16, 300) << 100 << true;
    QTest::addRow("wide") << Qt::Vertical << QSize(40, 200) << 50 << false;
    QTest::addRow("horizontal") << Qt::Horizontal << QSize(300, 16) << 30 << false;
}

// Painted in bands, a bar is the very pixels the desktop's style paints.
void tst_program_style::scroll_bars_look_as_the_desktop_style_draws_them() {
    QFETCH(Qt::Orientation, orientation);
    QFETCH(QSize, size);
    QFETCH(int, value);
    QFETCH(bool, pressed);
    // Both styles get the same bar state: range 0 to 100, page step 20, the row's value and press.
    // The white fill makes every pixel count in the comparison.
    const auto paint_with = [&](QStyle* style) {
        QScrollBar bar(orientation);
        bar.setStyle(style);
        bar.setRange(0, 100);
        bar.setPageStep(20);
        bar.setValue(value);
        bar.setSliderDown(pressed);
        bar.resize(size);
        QImage painted(size, QImage::Format_ARGB32_Premultiplied);
        painted.fill(Qt::white);
        bar.render(&painted, QPoint(), QRegion(), QWidget::DrawChildren);
        return painted;
    };
    program_style banded;
    // A null here means the style factory knows no style by the base style's name.
    std::unique_ptr<QStyle> whole(QStyleFactory::create(banded.baseStyle()->name()));
    QVERIFY(whole);
    QCOMPARE(paint_with(&banded), paint_with(whole.get()));
}

// The application this test program runs under must be painting with a program_style.
void tst_program_style::the_program_paints_with_it() { QVERIFY(dynamic_cast<program_style*>(QApplication::style())); }

MIRELTEST_TEST_MAIN(tst_program_style)
#include "tst_program_style.moc"
