/*
 * Checks the compiled pictures against their sources and their use. The banner's compiled pixels
 * must equal what a picture_control renders from the SVG at the size it is shown. The start-up
 * screen must show those very pixels in place. The window icon must be square, see-through at its
 * corner and solid in the middle in each compiled size. Each of six screens' windows must offer
 * the icon at 16, 32, 48, 64 and 128 pixels square.
 */
#include "kit/drawn_picture.h"
#include "kit/picture_control.h"
#include "kit/twips.h"
#include "support/test_main.h"
#include "support/test_program.h"
#include "welcome/welcome.h"

#include <QIcon>
#include <QTest>

using namespace mireltest;
using mireltest::testing::test_program;

class tst_drawn_pictures : public QObject {
    Q_OBJECT

private slots:
    void banner_is_the_drawing_the_control_makes();
    void start_up_screen_shows_the_banner_as_compiled();
    void window_icon_keeps_its_rounded_corners();
    void every_window_has_the_icon_in_each_size();
};

namespace {

// Both sides of the pixel comparison are brought to the format the control is painted in, so only
// pixels can differ.
QImage as_argb(const QImage& image) { return image.convertToFormat(QImage::Format_ARGB32_Premultiplied); }

}  // namespace

// The build draws the banner's SVG through the picture control it is shown
// in; drawn here again at the same size, it must be the same pixels.
void tst_drawn_pictures::banner_is_the_drawing_the_control_makes() {
    picture_control control;
    control.resize(twips_to_pixels(9165), twips_to_pixels(3150));
    QVERIFY(control.load_picture(QStringLiteral(":/shell/banner.svg")));
    QImage painted(control.size(), QImage::Format_ARGB32_Premultiplied);
    painted.fill(Qt::transparent);
    // Without DrawWindowBackground only the control's own painting lands on the transparent fill,
    // which is what the compiled banner holds.
    control.render(&painted, QPoint(), QRegion(), QWidget::DrawChildren);

    const QImage compiled = image_of(drawn::banner);
    QCOMPARE(compiled.size(), control.size());
    QVERIFY(drawn::banner.opaque);
    QCOMPARE(as_argb(compiled), painted);
}

// Shown as it lies in the program, not decoded or copied first.
void tst_drawn_pictures::start_up_screen_shows_the_banner_as_compiled() {
    // On a dense display the control draws the SVG itself, so the pointer comparison below cannot
    // hold and the test is skipped.
    if (qApp->devicePixelRatio() > 1) QSKIP("a dense display draws the SVG itself");
    test_program p;
    p->start();
    auto* banner = p->welcome().window().findChild<picture_control*>(QStringLiteral("Image1"));
    QVERIFY(banner);
    // Equal addresses show the control's image points into the program's compiled array rather
    // than at a decoded copy.
    QCOMPARE(banner->picture().constBits(), reinterpret_cast<const uchar*>(drawn::banner.pixels));
    QCOMPARE(banner->picture().size(), banner->size());
}

void tst_drawn_pictures::window_icon_keeps_its_rounded_corners() {
    for (const drawn_picture& size : drawn::window_icon) {
        const QImage icon = image_of(size);
        QCOMPARE(icon.width(), icon.height());
        QVERIFY(!size.opaque);
        QVERIFY(qAlpha(icon.pixel(0, 0)) < 32);  // the corner's edge is smoothed, not filled
        // A fully opaque centre keeps an all-transparent icon from passing the corner check.
        QCOMPARE(qAlpha(icon.pixel(icon.width() / 2, icon.height() / 2)), 255);
    }
}

void tst_drawn_pictures::every_window_has_the_icon_in_each_size() {
    test_program p;
    p->start();
    for (screen* s : std::initializer_list<screen*>{&p->welcome(), &p->pick_a_quiz(), &p->quest(), &p->finalscore(),
                                                    &p->exhibit(), &p->diagram()}) {
        // The failure message names the screen and the missing side.
        const QList<QSize> sizes = s->window().windowIcon().availableSizes();
        for (int side : {16, 32, 48, 64, 128})
            QVERIFY2(sizes.contains(QSize(side, side)), qPrintable(s->name() + u' ' + QString::number(side)));
    }
}

MIRELTEST_TEST_MAIN(tst_drawn_pictures)
#include "tst_drawn_pictures.moc"
