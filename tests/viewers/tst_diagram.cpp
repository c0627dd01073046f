// The diagram viewer: a question's picture files, opened from its diagram
// buttons, read from the current folder (where the compiled bank's names
// lead), stretched over the picture area of a window that stays where the
// user put it; and what happens with files that are missing, damaged or
// enormous, and with SVGs that name other files, hold other pictures or
// unpack to more than they seem.
#include "bank/question_bank.h"
#include "kit/picture_control.h"
#include "run/quest.h"
#include "support/child_process.h"
#include "support/gzipped.h"
#include "support/modal_answerer.h"
#include "support/run_driver.h"
#include "support/test_main.h"
#include "support/working_folder.h"
#include "viewers/diagram.h"
#include "viewers/diagram_picture.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace mireltest;
using namespace mireltest::testing;

namespace {

const QColor red(255, 0, 0);
const QColor blue(0, 0, 255);

// A picture in two colours: red on the left and blue on the right of a wide
// one, red above and blue below in a tall one.
QImage two_colours(QSize size) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(blue);
    QPainter painter(&image);
    const bool wide = size.width() > size.height();
    painter.fillRect(wide ? QRect(0, 0, size.width() / 2, size.height()) : QRect(0, 0, size.width(), size.height() / 2),
                     red);
    return image;
}

QByteArray encoded(const QImage& image, const char* format) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

// An icon file holding a small red picture first and a larger blue one after it.
QByteArray two_size_icon() {
    QImage small(16, 16, QImage::Format_ARGB32);
    small.fill(red);
    QImage large(48, 48, QImage::Format_ARGB32);
    large.fill(blue);
    const QByteArray pictures[] = {encoded(small, "PNG"), encoded(large, "PNG")};
    QByteArray icon;
    QDataStream out(&icon, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out << quint16(0) << quint16(1) << quint16(2);  // reserved, icon, two pictures
    quint32 offset = 6 + 2 * 16;
    for (int i = 0; i < 2; ++i) {
        const quint8 side = i == 0 ? 16 : 48;
        out << side << side << quint8(0) << quint8(0) << quint16(1) << quint16(32) << quint32(pictures[i].size())
            << offset;
        offset += static_cast<quint32>(pictures[i].size());
    }
    for (const QByteArray& p : pictures) out.writeRawData(p.constData(), static_cast<int>(p.size()));
    return icon;
}

// A network drawing: two routers, red on the left and blue on the right.
const QByteArray drawing =
    "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 200 40'>"
    "<rect x='0' y='0' width='100' height='40' fill='#ff0000'/>"
    "<rect x='100' y='0' width='100' height='40' fill='#0000ff'/></svg>";

// Starts a run whose first question names the given diagrams; given a
// folder, the bank is read from there, as a bank file is, and holds the
// pictures given.
void start_with_diagrams(test_program& p, const QStringList& names, const QString& content_folder = {},
                         std::shared_ptr<const held_pictures> pictures = nullptr) {
    if (!content_folder.isEmpty()) {
        const question_bank& bank = p->bank();
        p->use_bank(std::make_shared<const question_bank>(bank.test_name(), bank.author_name(), bank.questions(),
                                                          content_folder, std::move(pictures)));
    }
    start_run(p, {.quiz = 1},
              [&](std::vector<bank_question>& questions) { in_slot(questions, 1).diagram_files = names; });
}

void open_diagram(test_program& p, int k) { click(p->quest(), QStringLiteral("diagrambutton(%1)").arg(k)); }

picture_control* picture_area(test_program& p) { return find<picture_control>(p->diagram(), QStringLiteral("Image1")); }

// The colours at the four corners of the picture area as the user sees it:
// top left, top right, bottom left, bottom right.
QList<QColor> corners(QWidget& area) {
    const QImage shown = area.grab().toImage();
    const int right = shown.width() - 3, bottom = shown.height() - 3;
    return {shown.pixelColor(2, 2), shown.pixelColor(right, 2), shown.pixelColor(2, bottom),
            shown.pixelColor(right, bottom)};
}

// An SVG of 200 x 100 holding `body`.
QByteArray svg_of(const QByteArray& body) {
    return "<svg xmlns='http://www.w3.org/2000/svg' xmlns:xlink='http://www.w3.org/1999/xlink' "
           "width='200' height='100' viewBox='0 0 200 100'>" +
           body + "</svg>";
}

// An <image> over the whole drawing.
QByteArray image_of(const QByteArray& href) {
    return "<image x='0' y='0' width='200' height='100' xlink:href='" + href + "'/>";
}

QByteArray data_uri(const QByteArray& bytes, const char* type) {
    return QByteArray("data:") + type + ";base64," + bytes.toBase64();
}

// A picture of one colour, as a PNG.
QByteArray plain_png(QSize size, const QColor& colour) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    return encoded(image, "PNG");
}

// What the user is told about a diagram that cannot be shown.
QString refused(const QString& name) {
    return QStringLiteral("The diagram file \"%1\" is not a picture this program can show.").arg(name);
}
QString too_much_text(const QString& name) {
    return QStringLiteral(
               "The diagram file \"%1\" is too large to show (more than 8 MiB of SVG text, unpacked and "
               "with the pictures it names).")
        .arg(name);
}
QString too_much_content(const QString& name) {
    return QStringLiteral(
               "The diagram file \"%1\" is too large to show (its elements and pictures would take more than 96 MiB).")
        .arg(name);
}
QString outside(const QString& name, const QString& reference) {
    return QStringLiteral("The diagram file \"%1\" names a file outside the bank's folder (\"%2\") and is not shown.")
        .arg(name, reference);
}

}  // namespace

class tst_diagram : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void best_picture_is_the_largest_in_most_colours_data();
    void best_picture_is_the_largest_in_most_colours();

    void picture_is_stretched_over_the_whole_area_data();
    void picture_is_stretched_over_the_whole_area();
    void icon_shows_its_largest_picture();
    void second_diagram_replaces_the_picture_without_moving();
    void missing_diagram_does_nothing();
    void a_bank_files_diagram_outside_its_folder_is_not_read();
    void a_picture_the_bank_file_holds_is_shown_from_memory_data();
    void a_picture_the_bank_file_holds_is_shown_from_memory();
    void unusable_diagram_is_reported_data();
    void unusable_diagram_is_reported();
    void window_scales_its_picture_and_button();
    void moving_on_closes_the_diagram_data();
    void moving_on_closes_the_diagram();

    void svg_naming_an_svg_is_refused_data();
    void svg_naming_an_svg_is_refused();
    void svg_stays_within_the_memory_limit_data();
    void svg_stays_within_the_memory_limit();
    void svg_reaches_only_files_in_its_folder_data();
    void svg_reaches_only_files_in_its_folder();
    void svg_in_a_large_window_is_drawn_smaller_data();
    void svg_in_a_large_window_is_drawn_smaller();

private:
    std::unique_ptr<working_folder> folder_;
};

// Each test runs in a folder of its own, as the program runs in the folder
// its diagrams are in.
void tst_diagram::init() {
    folder_ = std::make_unique<working_folder>();
    QVERIFY(folder_->ready());
}

void tst_diagram::cleanup() { folder_.reset(); }

void tst_diagram::best_picture_is_the_largest_in_most_colours_data() {
    QTest::addColumn<QList<QSize>>("sizes");
    QTest::addColumn<QList<int>>("bits");
    QTest::addColumn<int>("best");
    QTest::addRow("none") << QList<QSize>{} << QList<int>{} << -1;
    QTest::addRow("one") << QList<QSize>{{16, 16}} << QList<int>{8} << 0;
    QTest::addRow("largest last") << QList<QSize>{{16, 16}, {32, 32}, {48, 48}} << QList<int>{32, 32, 32} << 2;
    QTest::addRow("largest first") << QList<QSize>{{256, 256}, {32, 32}} << QList<int>{32, 32} << 0;
    QTest::addRow("same size: more colours")
        << QList<QSize>{{32, 32}, {32, 32}, {16, 16}} << QList<int>{4, 32, 32} << 1;
    QTest::addRow("size before colours") << QList<QSize>{{48, 48}, {32, 32}} << QList<int>{4, 32} << 0;
    QTest::addRow("equals: the first") << QList<QSize>{{32, 32}, {32, 32}} << QList<int>{32, 32} << 0;
    QTest::addRow("unknown size loses") << QList<QSize>{QSize(), {16, 16}} << QList<int>{32, 1} << 1;
}

void tst_diagram::best_picture_is_the_largest_in_most_colours() {
    QFETCH(QList<QSize>, sizes);
    QFETCH(QList<int>, bits);
    QFETCH(int, best);
    std::vector<picture_choice> choices;
    for (qsizetype i = 0; i < sizes.size(); ++i) choices.push_back({sizes[i], bits[i]});
    QCOMPARE(best_picture(choices), best);
}

void tst_diagram::picture_is_stretched_over_the_whole_area_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QList<QColor>>("corners");
    const QList<QColor> left_right{red, blue, red, blue};
    const QList<QColor> top_bottom{red, red, blue, blue};
    QTest::addRow("much wider than tall (PNG)") << "wide.png" << encoded(two_colours({80, 8}), "PNG") << left_right;
    QTest::addRow("much taller than wide (BMP)") << "tall.bmp" << encoded(two_colours({8, 80}), "BMP") << top_bottom;
    QTest::addRow("wide drawing (SVG)") << "drawing.svg" << drawing << left_right;
    QTest::addRow("tall picture (TIFF)") << "tall.tif" << encoded(two_colours({10, 60}), "TIFF") << top_bottom;
}

void tst_diagram::picture_is_stretched_over_the_whole_area() {
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(QList<QColor>, corners);
    QVERIFY(!bytes.isEmpty());
    write_file(name, bytes);
    test_program p;
    start_with_diagrams(p, {name});
    QVERIFY(!p->diagram().is_loaded());
    open_diagram(p, 1);
    QWidget& window = p->diagram().window();
    QVERIFY(window.isVisible());
    QVERIFY(!window.parentWidget());  // no owner: the question screen stays usable
    QCOMPARE(window.windowTitle(), QStringLiteral("Diagram"));
    QCOMPARE(find<QPushButton>(p->diagram(), QStringLiteral("Command1"))->text(), QStringLiteral("Close"));
    // Letterboxing would leave the window's own colour at two of the corners.
    QCOMPARE(::corners(*picture_area(p)), corners);
}

void tst_diagram::icon_shows_its_largest_picture() {
    write_file(QStringLiteral("router.ico"), two_size_icon());
    test_program p;
    start_with_diagrams(p, {QStringLiteral("router.ico")});
    open_diagram(p, 1);
    QCOMPARE(picture_area(p)->picture().size(), QSize(48, 48));
    QCOMPARE(picture_area(p)->picture().pixelColor(0, 0), blue);
}

void tst_diagram::second_diagram_replaces_the_picture_without_moving() {
    write_file(QStringLiteral("wide.png"), encoded(two_colours({80, 8}), "PNG"));
    write_file(QStringLiteral("tall.png"), encoded(two_colours({8, 80}), "PNG"));
    test_program p;
    start_with_diagrams(p, {QStringLiteral("wide.png"), QStringLiteral("tall.png")});
    open_diagram(p, 1);
    QPointer<QWidget> window = &p->diagram().window();
    window->move(123, 77);  // the user puts it beside the question
    open_diagram(p, 2);
    QCOMPARE(&p->diagram().window(), window.data());
    QCOMPARE(window->pos(), QPoint(123, 77));
    QCOMPARE(picture_area(p)->picture().size(), QSize(8, 80));

    click(p->diagram(), QStringLiteral("Command1"));
    QVERIFY(p->diagram().is_loaded());
    QVERIFY(window->isHidden());
    open_diagram(p, 1);
    QVERIFY(window->isVisible());
    QCOMPARE(window->pos(), QPoint(123, 77));
    QCOMPARE(picture_area(p)->picture().size(), QSize(80, 8));
}

void tst_diagram::missing_diagram_does_nothing() {
    test_program p;
    start_with_diagrams(p, {QStringLiteral("not-there.png")});
    modal_answerer answers;
    open_diagram(p, 1);
    QCOMPARE(answers.count(), 0);
    QVERIFY(!p->diagram().is_loaded());
}

// The bank's names were checked when it was read; a link put in its folder
// afterwards must not lead the diagram window out of it either.
void tst_diagram::a_picture_the_bank_file_holds_is_shown_from_memory_data() {
    QTest::addColumn<QByteArray>("held");
    QTest::addColumn<QList<QColor>>("corners");  // none: refused as no picture
    QTest::addRow("PNG") << encoded(two_colours({80, 8}), "PNG") << QList<QColor>{red, blue, red, blue};
    QTest::addRow("SVG") << drawing << QList<QColor>{red, blue, red, blue};
    QTest::addRow("compressed SVG") << gzipped(drawing) << QList<QColor>{red, blue, red, blue};
    QTest::addRow("no picture") << QByteArray("R1 -- R2") << QList<QColor>{};
}

// A Moodle XML bank holds its pictures: they are shown from what was read,
// and a file of the same name in the bank's folder is not read instead.
void tst_diagram::a_picture_the_bank_file_holds_is_shown_from_memory() {
    QFETCH(QByteArray, held);
    QFETCH(QList<QColor>, corners);
    QTemporaryDir bank_folder;
    QFile beside(bank_folder.filePath(QStringLiteral("net.png")));
    QVERIFY(beside.open(QIODevice::WriteOnly));
    beside.write(plain_png({20, 20}, Qt::green));
    beside.close();
    test_program p;
    start_with_diagrams(p, {QStringLiteral("net.png")}, bank_folder.path(),
                        std::make_shared<const held_pictures>(held_pictures{{QStringLiteral("net.png"), held}}));
    modal_answerer answers;
    open_diagram(p, 1);
    if (corners.isEmpty()) {
        QCOMPARE(answers.count(), 1);
        QCOMPARE(answers.last().text, refused(QStringLiteral("net.png")));
        QVERIFY(!p->diagram().is_loaded());
        return;
    }
    QCOMPARE(answers.count(), 0);
    QVERIFY(p->diagram().window().isVisible());
    QCOMPARE(::corners(*picture_area(p)), corners);
}

void tst_diagram::a_bank_files_diagram_outside_its_folder_is_not_read() {
    QTemporaryDir bank_folder;
    write_file(QStringLiteral("wide.png"), encoded(two_colours({80, 8}), "PNG"));
    QVERIFY(QFile::link(QDir::current().filePath(QStringLiteral("wide.png")),
                        bank_folder.filePath(QStringLiteral("router.png"))));
    test_program p;
    start_with_diagrams(p, {QStringLiteral("router.png")}, bank_folder.path());
    modal_answerer answers;
    open_diagram(p, 1);
    QCOMPARE(answers.count(), 1);
    QCOMPARE(answers.last().text,
             QStringLiteral("The diagram file \"router.png\" lies outside the bank's folder and is not shown."));
    QVERIFY(!p->diagram().is_loaded());
}

void tst_diagram::unusable_diagram_is_reported_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("message");  // empty: nothing said
    QTest::addRow("text, not a picture") << "notes.png"
                                         << "The diagram file \"notes.png\" is not a picture this program can show.";
    QTest::addRow("empty file") << "empty.gif"
                                << "The diagram file \"empty.gif\" is not a picture this program can show.";
    QTest::addRow("cut short") << "truncated.png"
                               << "The diagram file \"truncated.png\" is not a picture this program can show.";
    QTest::addRow("declares enormous dimensions")
        << "enormous.png"
        << "The diagram file \"enormous.png\" is too large to show (50000 x 50000 pixels).";
    QTest::addRow("read fails") << "broken.png"
                                << "The diagram file \"broken.png\" could not be read.";
    QTest::addRow("a folder is no diagram file") << "drawings"
                                                 << "";
}

void tst_diagram::unusable_diagram_is_reported() {
    QFETCH(QString, name);
    QFETCH(QString, message);
    write_file(QStringLiteral("notes.png"), "hostname R1\r\ninterface e0\r\n");
    write_file(QStringLiteral("empty.gif"), QByteArray());
    const QByteArray whole = encoded(two_colours({64, 64}), "PNG");
    write_file(QStringLiteral("truncated.png"), whole.left(whole.size() / 2));
    // A picture of a few bytes whose header claims 50000 x 50000 pixels (10 GB decoded).
    QVERIFY(QFile::copy(QFINDTESTDATA("fixtures/enormous.png"), QStringLiteral("enormous.png")));
    // An ordinary file whose every read fails, whoever runs the test.
    QVERIFY(QFile::link(QStringLiteral("/proc/self/mem"), QStringLiteral("broken.png")));
    QVERIFY(QDir().mkdir(QStringLiteral("drawings")));

    test_program p;
    start_with_diagrams(p, {name});
    modal_answerer answers;
    open_diagram(p, 1);
    QCOMPARE(answers.count(), message.isEmpty() ? 0 : 1);
    if (!message.isEmpty()) {
        QCOMPARE(answers.last().title, QStringLiteral("mireltest"));
        QCOMPARE(answers.last().text, message);
    }
    QVERIFY(!p->diagram().is_loaded());
    QVERIFY(p->quest().window().isVisible());
}

void tst_diagram::window_scales_its_picture_and_button() {
    write_file(QStringLiteral("wide.png"), encoded(two_colours({80, 8}), "PNG"));
    test_program p;
    start_with_diagrams(p, {QStringLiteral("wide.png")});
    open_diagram(p, 1);
    QWidget& window = p->diagram().window();
    QCOMPARE(window.size(), QSize(582, 373));
    auto* close = find<QWidget>(p->diagram(), QStringLiteral("Command1"));
    QCOMPARE(picture_area(p)->geometry(), QRect(8, 8, 561, 329));
    QCOMPARE(close->geometry(), QRect(224, 344, 137, 25));
    window.resize(1164, 746);
    QCOMPARE(picture_area(p)->geometry(), QRect(16, 16, 1122, 658));
    QCOMPARE(close->geometry(), QRect(448, 688, 274, 50));
    QCOMPARE(close->font().pointSizeF(), 16.0);  // the window font, 8.25 points, recorded as 8
    QCOMPARE(corners(*picture_area(p)), (QList<QColor>{red, blue, red, blue}));
}

void tst_diagram::moving_on_closes_the_diagram_data() {
    QTest::addColumn<QString>("button");
    QTest::addRow("NEXT") << "NextButton";
    QTest::addRow("BACK") << "backbutton";
    QTest::addRow("Quit Test: the results unload every main screen") << "quitquiz";
}

void tst_diagram::moving_on_closes_the_diagram() {
    QFETCH(QString, button);
    write_file(QStringLiteral("wide.png"), encoded(two_colours({80, 8}), "PNG"));
    test_program p;
    start_with_diagrams(p, {QStringLiteral("wide.png")});
    open_diagram(p, 1);
    QVERIFY(p->diagram().window().isVisible());
    click(p->quest(), button);
    QVERIFY(!p->diagram().is_loaded());
}

void tst_diagram::svg_naming_an_svg_is_refused_data() {
    QTest::addColumn<QString>("name");  // opened; every file below is in the folder
    QTest::addRow("an SVG naming itself") << "loop.svg";
    QTest::addRow("two SVGs naming each other") << "ping.svg";
    QTest::addRow("a compressed SVG naming itself") << "loop.svgz";
    QTest::addRow("an SVG holding, as data, an SVG that names it") << "nested.svg";
}

// Qt's SVG reader drew these by reading the SVG named, which named the first
// again, until the stack overflowed: run in a child process, so a crash is
// reported and the runner goes on.
void tst_diagram::svg_naming_an_svg_is_refused() {
    QFETCH(QString, name);
    write_file(QStringLiteral("loop.svg"), svg_of(image_of("loop.svg")));
    write_file(QStringLiteral("ping.svg"), svg_of(image_of("pong.svg")));
    write_file(QStringLiteral("pong.svg"), svg_of(image_of("ping.svg")));
    write_file(QStringLiteral("loop.svgz"), gzipped(svg_of(image_of("loop.svgz"))));
    write_file(QStringLiteral("nested.svg"),
               svg_of(image_of(data_uri(svg_of(image_of("nested.svg")), "image/svg+xml"))));

    const child_run run = run_child(QStringLiteral(MIRELTEST_DIAGRAM_CHILD), {folder_->path(), name}, 120000);
    QVERIFY2(run.ended && !run.crashed && run.exit_code == 0, qPrintable(run.account()));
    QCOMPARE(run.output, QStringLiteral("message: ") + refused(name) + u'\n');
}

void tst_diagram::svg_stays_within_the_memory_limit_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("message");  // empty: shown
    // 9 MB of comment: nothing to draw, but all of it read and unpacked.
    const QByteArray long_comment = svg_of("<!--" + QByteArray(9 * 1024 * 1024, 'x') + "-->");
    QTest::addRow("an SVGZ unpacking to more than 8 MiB")
        << "bomb.svgz" << gzipped(long_comment) << too_much_text(QStringLiteral("bomb.svgz"));
    QTest::addRow("an SVG of more than 8 MiB")
        << "long.svg" << long_comment << too_much_text(QStringLiteral("long.svg"));
    // A 3000 x 3000 picture decodes to 34.3 MB: three are 103 MB of the 96 an SVG may build.
    const QByteArray square = data_uri(plain_png({3000, 3000}, red), "image/png");
    QTest::addRow("pictures decoding to more than 96 MiB")
        << "three.svg" << svg_of(image_of(square) + image_of(square) + image_of(square))
        << too_much_content(QStringLiteral("three.svg"));
    QTest::addRow("pictures decoding to less: shown")
        << "two.svg" << svg_of(image_of(square) + image_of(square)) << QString();
    QTest::addRow("a picture named, decoding to more than 96 MiB")
        << "photo.svg" << svg_of(image_of("photo.png")) << too_much_content(QStringLiteral("photo.svg"));
    QByteArray many;
    for (int i = 0; i < 13000; ++i) many += "<rect x='1' y='1' width='1' height='1'/>";
    QTest::addRow("13,000 elements") << "many.svg" << svg_of(many) << too_much_content(QStringLiteral("many.svg"));
}

void tst_diagram::svg_stays_within_the_memory_limit() {
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, message);
    QVERIFY(!bytes.isEmpty());
    write_file(name, bytes);
    // 6000 x 5000: 114 MB decoded, within the limit of a picture of its own.
    if (name == QLatin1String("photo.svg")) write_file(QStringLiteral("photo.png"), plain_png({6000, 5000}, blue));
    test_program p;
    start_with_diagrams(p, {name});
    modal_answerer answers;
    open_diagram(p, 1);
    if (message.isEmpty()) {
        QCOMPARE(answers.count(), 0);
        QVERIFY(p->diagram().window().isVisible());
        QCOMPARE(::corners(*picture_area(p)), (QList<QColor>{red, red, red, red}));
    } else {
        QCOMPARE(answers.count(), 1);
        QCOMPARE(answers.last().text, message);
        QVERIFY(!p->diagram().is_loaded());
    }
}

void tst_diagram::svg_reaches_only_files_in_its_folder_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("message");        // empty: shown
    QTest::addColumn<QList<QColor>>("corners");  // when shown
    const QList<QColor> left_right{red, blue, red, blue};
    const QList<QColor> all_white{Qt::white, Qt::white, Qt::white, Qt::white};
    QTest::addRow("a picture beside it") << "beside.svg" << svg_of(image_of("wide.png")) << QString() << left_right;
    QTest::addRow("a picture in a folder below")
        << "below.svg" << svg_of(image_of("pictures/wide.png")) << QString() << left_right;
    QTest::addRow("a picture that is missing is left out")
        << "gone.svg" << svg_of("<rect width='200' height='100' fill='white'/>" + image_of("gone.png")) << QString()
        << all_white;
    QTest::addRow("up and out") << "up.svg" << svg_of(image_of("../outside.png"))
                                << outside(QStringLiteral("up.svg"), QStringLiteral("../outside.png"))
                                << QList<QColor>();
    QTest::addRow("an absolute name") << "environ.svg" << svg_of(image_of("/proc/self/environ"))
                                      << outside(QStringLiteral("environ.svg"), QStringLiteral("/proc/self/environ"))
                                      << QList<QColor>();
    QTest::addRow("a link leading out") << "link.svg" << svg_of(image_of("pictures/elsewhere.png"))
                                        << outside(QStringLiteral("link.svg"), QStringLiteral("pictures/elsewhere.png"))
                                        << QList<QColor>();
    // Qt read a style sheet of any name from the working folder; unstyled,
    // the drawing is black.
    QTest::addRow("a style sheet instruction is not followed")
        << "styled.svg"
        << "<?xml-stylesheet type=\"text/css\" href=\"green.css\"?>" + svg_of("<rect width='200' height='100'/>")
        << QString() << QList<QColor>{Qt::black, Qt::black, Qt::black, Qt::black};
}

void tst_diagram::svg_reaches_only_files_in_its_folder() {
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, message);
    QFETCH(QList<QColor>, corners);
    // The working folder holds the diagrams; "outside.png" lies beside it.
    QTemporaryDir elsewhere;
    const QByteArray wide = encoded(two_colours({80, 8}), "PNG");
    write_file(elsewhere.filePath(QStringLiteral("outside.png")), wide);
    QVERIFY(QDir().mkdir(QStringLiteral("drawings")));
    QVERIFY(QDir::setCurrent(QStringLiteral("drawings")));
    write_file(QStringLiteral("../outside.png"), wide);
    write_file(QStringLiteral("wide.png"), wide);
    QVERIFY(QDir().mkdir(QStringLiteral("pictures")));
    write_file(QStringLiteral("pictures/wide.png"), wide);
    QVERIFY(QFile::link(elsewhere.filePath(QStringLiteral("outside.png")), QStringLiteral("pictures/elsewhere.png")));
    write_file(QStringLiteral("green.css"), "rect { fill: #00ff00; }\n");
    write_file(name, bytes);

    test_program p;
    start_with_diagrams(p, {name});
    modal_answerer answers;
    open_diagram(p, 1);
    if (message.isEmpty()) {
        QCOMPARE(answers.count(), 0);
        QCOMPARE(::corners(*picture_area(p)), corners);
    } else {
        QCOMPARE(answers.count(), 1);
        QCOMPARE(answers.last().text, message);
        QVERIFY(!p->diagram().is_loaded());
    }
}

void tst_diagram::svg_in_a_large_window_is_drawn_smaller_data() {
    QTest::addColumn<QSize>("window");
    QTest::addRow("as designed") << QSize(582, 373);
    QTest::addRow("4200 x 2400") << QSize(4200, 2400);
    QTest::addRow("6000 x 4000") << QSize(6000, 4000);
}

// Drawn at twice the picture area to stay sharp, a small SVG in a large
// window was refused for the size of the drawing. It is drawn smaller
// instead, within the limit, in the proportions of the area.
void tst_diagram::svg_in_a_large_window_is_drawn_smaller() {
    QFETCH(QSize, window);
    write_file(QStringLiteral("small.svg"), drawing);
    write_file(QStringLiteral("wide.png"), encoded(two_colours({80, 8}), "PNG"));
    test_program p;
    start_with_diagrams(p, {QStringLiteral("wide.png"), QStringLiteral("small.svg")});
    open_diagram(p, 1);
    p->diagram().window().resize(window);
    modal_answerer answers;
    open_diagram(p, 2);
    QCOMPARE(answers.count(), 0);
    const QSize area = picture_area(p)->size();
    const QSize drawn = picture_area(p)->picture().size();
    QVERIFY2(qint64{drawn.width()} * drawn.height() * 4 <= qint64{128} * 1024 * 1024,
             qPrintable(QStringLiteral("%1 x %2").arg(drawn.width()).arg(drawn.height())));
    QVERIFY(drawn.width() >= area.width() && drawn.height() >= area.height());  // still as sharp as the screen
    QVERIFY(qAbs(double(drawn.width()) / drawn.height() - double(area.width()) / area.height()) < 0.01);
    QCOMPARE(::corners(*picture_area(p)), (QList<QColor>{red, blue, red, blue}));
}

MIRELTEST_TEST_MAIN(tst_diagram)
#include "tst_diagram.moc"
