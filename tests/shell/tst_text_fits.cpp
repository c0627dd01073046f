// No caption is cut off: every label and button of every screen is wide
// enough for its text in the fonts the program uses, and the text ends clear
// of the window's edge, at the scale factor the test runs at (CTest runs it
// at 1, 1.25, 1.5 and 2).
#include "bank/question_bank.h"
#include "support/run_driver.h"
#include "support/test_main.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>
#include <QStyle>
#include <QTest>

#include <algorithm>

using namespace mireltest;
using namespace mireltest::testing;

namespace {

// Antialiasing shades a pixel or so past a glyph's ink (a "#", a "4" in a
// substitute face): a text that ends this close to the window's edge loses it.
constexpr int edge_margin = 2;

// The text a control shows on one line, and the room it has for it: in the
// control, and before the window's edge.
QStringList cut_off_captions(screen& s) {
    QStringList cut;
    QWidget& window = s.window();
    window.show();
    QCoreApplication::processEvents();
    for (QWidget* w : window.findChildren<QWidget*>()) {
        QString text;
        int room = w->contentsRect().width();
        int before_text = 0;
        if (auto* label = qobject_cast<QLabel*>(w)) {
            text = label->text();
            // Wraps onto further lines (a figure's leading blank is no break).
            if (label->wordWrap() && text.trimmed().contains(u' ')) continue;
        } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
            text = button->text().remove(u'&');
            // Room left beside a check box's or option button's indicator, or inside a button's frame.
            before_text = qobject_cast<QCheckBox*>(w) || qobject_cast<QRadioButton*>(w) ? 20 : 4;
            room -= before_text == 20 ? 20 : 8;
        }
        if (text.isEmpty() || w->isHidden()) continue;
        const int text_left = w->mapTo(&window, w->contentsRect().topLeft()).x() + before_text;
        room = std::min(room, window.width() - edge_margin - text_left);
        // The pen's advance, or the ink where a glyph reaches past it.
        const int needed =
            std::max(w->fontMetrics().horizontalAdvance(text), w->fontMetrics().boundingRect(text).right() + 1);
        if (needed > room)
            cut << QStringLiteral("%1: \"%2\" needs %3 px, has %4").arg(w->objectName(), text).arg(needed).arg(room);
    }
    return cut;
}

// Starts a run whose first question shows the widest identifier: three
// digits, the most a bank gives. The bank is filled out to its largest, 300
// questions (the compiled ones again past slot 224), and quiz 4 drawn so
// that its 75th question, slot 300, comes first.
void start_with_the_widest_identifier(test_program& run) {
    run.random().values = {0.99f};
    start_run(run, {.quiz = 4, .random_questions = true}, [](std::vector<bank_question>& questions) {
        for (int slot = 225; slot <= 300; ++slot) {
            bank_question again = in_slot(questions, slot - 224);
            again.slot = slot;
            questions.push_back(again);
        }
    });
}

}  // namespace

class tst_text_fits : public QObject {
    Q_OBJECT

private slots:
    void no_caption_is_cut_off();
    void nothing_is_cut_at_a_windows_smallest_size();
};

void tst_text_fits::no_caption_is_cut_off() {
    test_program options;
    options->start();
    click(options->welcome(), QStringLiteral("Start_Quiz"));
    test_program welcome;
    welcome->start();
    test_program run;
    start_with_the_widest_identifier(run);
    QCOMPARE(text_of(run->quest(), QStringLiteral("qid")), QStringLiteral(" 300"));
    QStringList cut = cut_off_captions(run->quest());
    click(run->quest(), QStringLiteral("quitquiz"));
    for (screen* s : std::initializer_list<screen*>{&welcome->welcome(), &options->pick_a_quiz(), &run->finalscore(),
                                                    &run->theanswer(), &run->exhibit(), &run->diagram()})
        cut << cut_off_captions(*s);
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral("; "))));
}

// A sizable window dragged as small as it goes stops at a smallest size
// where every caption still fits and every check box still shows its mark
// whole; the question window at 400 x 275 cut both.
void tst_text_fits::nothing_is_cut_at_a_windows_smallest_size() {
    test_program run;
    start_with_the_widest_identifier(run);
    QCOMPARE(text_of(run->quest(), QStringLiteral("qid")), QStringLiteral(" 300"));
    QStringList cut;
    for (screen* s :
         std::initializer_list<screen*>{&run->quest(), &run->theanswer(), &run->exhibit(), &run->diagram()}) {
        QWidget& window = s->window();
        const QSize design = window.size();
        window.show();
        window.resize(1, 1);
        QCoreApplication::processEvents();
        QVERIFY2(!window.minimumSize().isEmpty(), qPrintable(s->name()));
        QCOMPARE(window.size(), window.minimumSize());
        QVERIFY(window.width() <= design.width() && window.height() <= design.height());
        cut << cut_off_captions(*s);
        const int mark = window.style()->pixelMetric(QStyle::PM_IndicatorHeight);
        for (const QCheckBox* box : window.findChildren<QCheckBox*>())
            if (box->isVisible() && box->height() < mark)
                cut << QStringLiteral("%1: %2 px tall, its mark %3")
                           .arg(box->objectName())
                           .arg(box->height())
                           .arg(mark);
        window.hide();
    }
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral("; "))));
}

MIRELTEST_TEST_MAIN(tst_text_fits)
#include "tst_text_fits.moc"
