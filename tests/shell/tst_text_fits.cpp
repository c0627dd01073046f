// No caption is cut off: every label and button of every screen is wide
// enough for its text in the fonts the program uses, at the scale factor the
// test runs at (CTest runs it at 1, 1.25, 1.5 and 2).
#include "bank/question_bank.h"
#include "support/run_driver.h"
#include "support/test_main.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>
#include <QTest>

using namespace mireltest;
using namespace mireltest::testing;

namespace {

// The text a control shows on one line, and the room it has for it.
QStringList cut_off_captions(screen& s) {
    QStringList cut;
    QWidget& window = s.window();
    window.show();
    QCoreApplication::processEvents();
    for (QWidget* w : window.findChildren<QWidget*>()) {
        QString text;
        int room = w->contentsRect().width();
        if (auto* label = qobject_cast<QLabel*>(w)) {
            text = label->text();
            if (label->wordWrap() && text.contains(u' ')) continue;  // wraps onto further lines
        } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
            text = button->text().remove(u'&');
            // Room left beside a check box's or option button's indicator, or inside a button's frame.
            room -= qobject_cast<QCheckBox*>(w) || qobject_cast<QRadioButton*>(w) ? 20 : 8;
        }
        if (text.isEmpty() || w->isHidden()) continue;
        const int needed = w->fontMetrics().horizontalAdvance(text);
        if (needed > room)
            cut << QStringLiteral("%1: \"%2\" needs %3 px, has %4").arg(w->objectName(), text).arg(needed).arg(room);
    }
    return cut;
}

}  // namespace

class tst_text_fits : public QObject {
    Q_OBJECT

private slots:
    void no_caption_is_cut_off();
};

void tst_text_fits::no_caption_is_cut_off() {
    test_program options;
    options->start();
    click(options->welcome(), QStringLiteral("Start_Quiz"));
    test_program welcome;
    welcome->start();
    test_program run;
    start_run(run, {.quiz = 1});
    QStringList cut = cut_off_captions(run->quest());
    click(run->quest(), QStringLiteral("quitquiz"));
    for (screen* s : std::initializer_list<screen*>{&welcome->welcome(), &options->pick_a_quiz(), &run->finalscore(),
                                                    &run->theanswer(), &run->exhibit(), &run->diagram()})
        cut << cut_off_captions(*s);
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral("; "))));
}

MIRELTEST_TEST_MAIN(tst_text_fits)
#include "tst_text_fits.moc"
