// The sizable windows keep their controls in proportion: places and sizes
// follow the window's width and height, fonts the smaller of the two, always
// from the values recorded at load; and Qt's ways of delivering a resize
// (first show, hidden, minimised) all end in the same layout.
#include "kit/layout_factors.h"
#include "kit/line_control.h"
#include "kit/picture_control.h"
#include "kit/proportional_layout.h"
#include "kit/resize_events.h"
#include "run/quest.h"
#include "support/test_main.h"
#include "support/test_program.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineF>
#include <QPlainTextEdit>
#include <QTest>
#include <QTimer>

using namespace mireltest;
using namespace mireltest::testing;

namespace {

// How the question screen reaches the size of a row.
enum class route {
    first_show,  // shown at its design size
    resized,     // resized while shown
    minimised,   // minimised, resized while minimised, restored
    hidden,      // hidden, resized while hidden, shown again
};

// Where the live score would have put its red bar at run time: the next
// layout puts it back to its design place times the factors.
const QRect moved_at_run_time(3, 5, 7, 11);

// The line's two end points, in twips, are gathered into one QLineF so they compare as a single
// value.
QLineF end_points(const line_control& line) { return {line.x1(), line.y1(), line.x2(), line.y2()}; }

}  // namespace

// The metatype declaration lets route be a QTest data column.
Q_DECLARE_METATYPE(route)

class tst_proportional_layout : public QObject {
    Q_OBJECT

private slots:
    void factors_follow_the_window_data();
    void factors_follow_the_window();
    void question_screen_follows_its_window_data();
    void question_screen_follows_its_window();
    void resizing_back_to_design_size_leaves_no_drift();
    void controls_after_the_fiftieth_keep_their_geometry();
};

// Factors are the window size over the design size for each side, and the font factor is the
// smaller of the two. For example, the narrower row gives 4717.5 / 9435 = 0.5 wide and 6495 / 6495
// = 1 high, so fonts get 0.5. The wide and short row gives 17550 / 8775 = 2 and 2385 / 4770 = 0.5,
// so the font factor is 0.5.
void tst_proportional_layout::factors_follow_the_window_data() {
    QTest::addColumn<double>("design_width");
    QTest::addColumn<int>("design_height");
    QTest::addColumn<double>("width");
    QTest::addColumn<double>("height");
    QTest::addColumn<double>("width_factor");
    QTest::addColumn<double>("height_factor");
    QTest::addColumn<double>("font_factor");
    QTest::addRow("design size") << 9435.0 << 6495 << 9435.0 << 6495.0 << 1.0 << 1.0 << 1.0;
    QTest::addRow("wider only: fonts stay") << 9435.0 << 6495 << 18870.0 << 6495.0 << 2.0 << 1.0 << 1.0;
    QTest::addRow("narrower only: fonts shrink") << 9435.0 << 6495 << 4717.5 << 6495.0 << 0.5 << 1.0 << 0.5;
    QTest::addRow("taller only: fonts stay") << 9435.0 << 6495 << 9435.0 << 12990.0 << 1.0 << 2.0 << 1.0;
    QTest::addRow("shorter only: fonts shrink") << 9435.0 << 6495 << 9435.0 << 3247.5 << 1.0 << 0.5 << 0.5;
    QTest::addRow("doubled") << 9435.0 << 6495 << 18870.0 << 12990.0 << 2.0 << 2.0 << 2.0;
    QTest::addRow("wide and short: the smaller wins") << 8775.0 << 4770 << 17550.0 << 2385.0 << 2.0 << 0.5 << 0.5;
    // A zero design width gives a width factor of 0, not a division by zero, and the font factor,
    // the smaller one, is 0 too.
    QTest::addRow("no design width") << 0.0 << 4770 << 900.0 << 4770.0 << 0.0 << 1.0 << 0.0;
}

void tst_proportional_layout::factors_follow_the_window() {
    QFETCH(double, design_width);
    QFETCH(int, design_height);
    QFETCH(double, width);
    QFETCH(double, height);
    QFETCH(double, width_factor);
    QFETCH(double, height_factor);
    QFETCH(double, font_factor);
    // The design height goes through std::int16_t, the type scale_factors takes for it; each row's
    // value fits that range.
    const layout_factors factors = scale_factors(design_width, static_cast<std::int16_t>(design_height), width, height);
    QCOMPARE(factors.width, width_factor);
    QCOMPARE(factors.height, height_factor);
    QCOMPARE(factors.font, font_factor);
}

// Each row gives the window size and the expected places and point sizes. Pixel rectangles are
// rounded from the scaled design values, while divider end points are exact twips.
void tst_proportional_layout::question_screen_follows_its_window_data() {
    QTest::addColumn<route>("how");
    QTest::addColumn<QSize>("size");  // pixels; the design size is 629 x 433
    QTest::addColumn<QRect>("question");
    QTest::addColumn<QRect>("strip");
    QTest::addColumn<QRect>("red_bar");
    QTest::addColumn<QLineF>("divider");  // twips
    // Designed at 12, 9.75, 13.5 and 8.25 points, recorded as 12, 10, 14 and 8.
    QTest::addColumn<double>("question_points");
    QTest::addColumn<double>("mark_points");
    QTest::addColumn<double>("position_points");
    QTest::addColumn<double>("caption_points");

    const QLineF designed_divider(8640, 1080, 8640, 5280);
    QTest::addRow("first show at design size")
        << route::first_show << QSize(629, 433) << QRect(48, 8, 521, 89) << QRect(0, 0, 41, 433)
        << QRect(584, 72, 33, 1) << designed_divider << 12.0 << 10.0 << 14.0 << 8.0;
    // Width factor 1258 / 629 = 2 and height factor 1. The question box, strip and bar double in
    // width only, and fonts stay at the recorded points.
    QTest::addRow("wider only") << route::resized << QSize(1258, 433) << QRect(96, 8, 1042, 89) << QRect(0, 0, 82, 433)
                                << QRect(1168, 72, 66, 1) << QLineF(17280, 1080, 17280, 5280) << 12.0 << 10.0 << 14.0
                                << 8.0;
    // Width factor 481/629 = 13/17, near the smallest the window allows.
    QTest::addRow("narrower only") << route::resized << QSize(481, 433) << QRect(37, 8, 398, 89) << QRect(0, 0, 31, 433)
                                   << QRect(447, 72, 25, 1) << QLineF(6607.058823529412, 1080, 6607.058823529412, 5280)
                                   << 9.176470588235293 << 7.647058823529411 << 10.705882352941176 << 6.117647058823529;
    // Height factor 330/433.
    QTest::addRow("shorter only") << route::resized << QSize(629, 330) << QRect(48, 6, 521, 68) << QRect(0, 0, 41, 330)
                                  << QRect(584, 55, 33, 1) << QLineF(8640, 823.094688221709, 8640, 4024.0184757505776)
                                  << 9.145496535796767 << 7.621247113163973 << 10.669745958429562 << 6.096997690531178;
    // Doubling both sides doubles everything, fonts included, and these values are shared by the
    // three routes that end at 1258 × 866.
    const QRect doubled_question(96, 16, 1042, 178);
    const QRect doubled_strip(0, 0, 82, 866);
    const QRect doubled_bar(1168, 144, 66, 2);
    const QLineF doubled_divider(17280, 2160, 17280, 10560);
    QTest::addRow("doubled") << route::resized << QSize(1258, 866) << doubled_question << doubled_strip << doubled_bar
                             << doubled_divider << 24.0 << 20.0 << 28.0 << 16.0;
    QTest::addRow("minimised, resized, restored")
        << route::minimised << QSize(1258, 866) << doubled_question << doubled_strip << doubled_bar << doubled_divider
        << 24.0 << 20.0 << 28.0 << 16.0;
    QTest::addRow("resized while hidden, shown again")
        << route::hidden << QSize(1258, 866) << doubled_question << doubled_strip << doubled_bar << doubled_divider
        << 24.0 << 20.0 << 28.0 << 16.0;
}

void tst_proportional_layout::question_screen_follows_its_window() {
    QFETCH(route, how);
    QFETCH(QSize, size);
    QFETCH(QRect, question);
    QFETCH(QRect, strip);
    QFETCH(QRect, red_bar);
    QFETCH(QLineF, divider);
    QFETCH(double, question_points);
    QFETCH(double, mark_points);
    QFETCH(double, position_points);
    QFETCH(double, caption_points);

    test_program p;
    screen& quest = p->quest();
    QWidget& window = quest.window();  // loaded, not shown yet: the program's state between runs
    auto* bar = find<QWidget>(quest, QStringLiteral("the_gauge"));
    // Moving the bar before the first show means even the first layout must put it back from the
    // recorded design place.
    bar->setGeometry(moved_at_run_time);
    window.show();
    switch (how) {
        case route::first_show:
            break;
        case route::resized:
            // The bar is moved again just before the resize, so the resize itself must restore it.
            bar->setGeometry(moved_at_run_time);
            window.resize(size);
            break;
        case route::minimised:
            window.showMinimized();
            window.resize(size);
            // The bar is moved after the resize while minimised, so only a layout run when the
            // window is restored can put it back.
            bar->setGeometry(moved_at_run_time);
            window.showNormal();
            break;
        case route::hidden:
            window.hide();
            window.resize(size);
            // The same holds for hiding: the layout delivered on showing again must undo the move.
            bar->setGeometry(moved_at_run_time);
            window.show();
            break;
    }
    // Whatever the route, the window must have reached the row's size before the geometry checks
    // compare against it.
    QCOMPARE(window.size(), size);

    auto* q1 = find<QPlainTextEdit>(quest, QStringLiteral("Q1"));
    QCOMPARE(q1->geometry(), question);
    QCOMPARE(q1->font().pointSizeF(), question_points);
    QCOMPARE(find<QWidget>(quest, QStringLiteral("Image1"))->geometry(), strip);
    QCOMPARE(bar->geometry(), red_bar);
    // Lines keep their end points in twips, so they are checked as points rather than as a pixel
    // rectangle.
    const QLineF line = end_points(*find<line_control>(quest, QStringLiteral("Line3")));
    QCOMPARE(line.p1(), divider.p1());
    QCOMPARE(line.p2(), divider.p2());
    QCOMPARE(find<QCheckBox>(quest, QStringLiteral("Qchoice(1)"))->font().pointSizeF(), mark_points);
    QCOMPARE(find<QLabel>(quest, QStringLiteral("question_number"))->font().pointSizeF(), position_points);
    QCOMPARE(find<QLabel>(quest, QStringLiteral("Label3"))->font().pointSizeF(), caption_points);
}

// Resizing through sizes whose factors do not come out even and then back to 629 × 433 must return
// each control to exactly its first geometry and point size. Rounding would pile up if a layout
// started from the previous one's results.
void tst_proportional_layout::resizing_back_to_design_size_leaves_no_drift() {
    test_program p;
    QWidget& window = p->quest().window();
    window.show();
    std::vector<std::pair<QRect, double>> at_design;
    // controls_in_order gives the same order on both passes, and non-widgets are skipped in both,
    // so index i pairs each widget with its own record.
    for (const QObject* c : p->quest().controls_in_order())
        if (const auto* w = qobject_cast<const QWidget*>(c))
            at_design.emplace_back(w->geometry(), w->font().pointSizeF());

    // The last size in the list is the design size.
    for (const QSize odd : {QSize(481, 331), QSize(1001, 337), QSize(477, 777), QSize(631, 435), QSize(629, 433)})
        window.resize(odd);

    std::size_t i = 0;
    for (const QObject* c : p->quest().controls_in_order()) {
        const auto* w = qobject_cast<const QWidget*>(c);
        if (!w) continue;
        QCOMPARE(w->geometry(), at_design[i].first);
        QCOMPARE(w->font().pointSizeF(), at_design[i].second);
        ++i;
    }
}

// One timer, one line, one image and 49 labels make 52 controls. The layout scales up to the
// fiftieth control and leaves the rest as they are.
void tst_proportional_layout::controls_after_the_fiftieth_keep_their_geometry() {
    // A window of 52 controls: a timer, a line and an image first (each with
    // only some of the properties), then labels.
    QWidget window;
    window.resize(300, 200);
    std::vector<QObject*> controls;
    controls.push_back(new QTimer(&window));
    auto* line = new line_control(&window);
    line->set_end_points(150, 300, 1500, 300);
    controls.push_back(line);
    auto* image = new picture_control(&window);
    // The expected record reads each pixel as 15 twips: 1, 2, 30 and 40 become Left 15, Top 30,
    // Width 450 and Height 600.
    image->setGeometry(1, 2, 30, 40);
    controls.push_back(image);
    std::vector<QLabel*> labels;
    for (int i = 0; i < 49; ++i) {
        auto* label = new QLabel(QStringLiteral("label"), &window);
        label->setGeometry(1, 1, 10, 10);
        QFont font = label->font();
        font.setPointSizeF(10);
        label->setFont(font);
        labels.push_back(label);
        controls.push_back(label);
    }
    proportional_layout layout;
    // The design values are recorded at 300 × 200, before any resize is hooked.
    layout.record_layout(window, controls);
    on_resize(window, [&] { layout.scale_layout(window, controls); });

    // design_layout is indexed from 1 here: [1] is the timer, whose record stays default, [2] the
    // line and [3] the image.
    QCOMPARE(layout.design_layout()[1], control_layout{});  // the timer has nothing to record
    QCOMPARE(layout.design_layout()[2], (control_layout{.x1 = 150, .x2 = 1500, .y1 = 300, .y2 = 300}));
    QCOMPARE(layout.design_layout()[3], (control_layout{.Left = 15, .Top = 30, .Width = 450, .Height = 600}));

    window.show();
    // Going from 300 × 200 to 600 × 400 makes both factors 2, and so the font factor is 2 as well.
    // The line becomes 300, 600, 3000, 600 twips and the image doubles.
    window.resize(600, 400);
    QCOMPARE(end_points(*line), QLineF(300, 600, 3000, 600));
    QCOMPARE(image->geometry(), QRect(2, 4, 60, 80));
    QVERIFY(!image->testAttribute(Qt::WA_SetFont));  // an image has no font to scale
    // Controls 1 to 3 are the timer, line and image, so labels[i] is control i + 4 and labels[46]
    // is the fiftieth.
    QLabel* fiftieth = labels[46];
    QCOMPARE(fiftieth->geometry(), QRect(2, 2, 20, 20));
    QCOMPARE(fiftieth->font().pointSizeF(), 20.0);
    // labels[47] and labels[48] are the 51st and 52nd controls, past the fiftieth, and they keep
    // their geometry and 10 points.
    for (QLabel* past : {labels[47], labels[48]}) {
        QCOMPARE(past->geometry(), QRect(1, 1, 10, 10));
        QCOMPARE(past->font().pointSizeF(), 10.0);
    }
}

MIRELTEST_TEST_MAIN(tst_proportional_layout)
#include "tst_proportional_layout.moc"
