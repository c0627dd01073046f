#include "bank/question_bank.h"
#include "kit/twips.h"
#include "setup/pick_a_quiz.h"
#include "support/modal_answerer.h"
#include "support/run_driver.h"
#include "support/shown_face.h"
#include "support/test_main.h"
#include "support/test_program.h"
#include "welcome/welcome.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

using namespace mireltest;
using namespace mireltest::testing;

namespace {

// Records the test name box's text each time the start-up window becomes
// visible (installed on the application, so it sees the window from its birth).
class show_watcher final : public QObject {
public:
    QStringList texts_when_shown;

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show && watched->objectName() == QLatin1String("Welcome")) {
            if (auto* box = watched->findChild<QLineEdit*>(QStringLiteral("test_name")))
                texts_when_shown << box->text();
        }
        return false;
    }
};

}  // namespace

class tst_welcome : public QObject {
    Q_OBJECT

private slots:
    void load_shows_the_bank_on_the_screen();
    void controls_stand_at_their_places_data();
    void controls_stand_at_their_places();
    void fonts_are_as_designed();
    void never_shows_please_wait();
    void i_agree_resets_run_state_and_shows_options();
    void start_up_screen_after_a_run_shows_the_same_and_the_next_run_starts_clean();
    void agreement_is_painted_once();
    void shown_agreement_keeps_its_glyphs();
};

namespace {

// Counts the paints a widget gets.
class paint_counter final : public QObject {
public:
    explicit paint_counter(QWidget* watched) { watched->installEventFilter(this); }
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++paints;
        return false;
    }
};

}  // namespace

// The agreement is laid out whole before the screen's first paint, so that
// paint does not change its scroll range and ask for a second one (on X11 the
// second paint waited for the first frame to reach the server).
void tst_welcome::agreement_is_painted_once() {
    test_program p;
    p->start();
    auto* agreement = find<QPlainTextEdit>(p->welcome(), QStringLiteral("test_description"));
    paint_counter viewport(agreement->viewport());
    paint_counter bar(agreement->verticalScrollBar());
    QVERIFY(QTest::qWaitForWindowExposed(&p->welcome().window()));
    QTRY_VERIFY(viewport.paints >= 1 && bar.paints >= 1);
    // A second paint would come from an update the first one posted: deliver
    // every posted event (an update request may post another) and count.
    for (int pass = 0; pass < 3; ++pass) QCoreApplication::sendPostedEvents();
    QCOMPARE(viewport.paints, 1);
    QCOMPARE(bar.paints, 1);
    QVERIFY(agreement->verticalScrollBar()->maximum() > 0);  // the text is longer than the box
}

// The paragraphs in view keep the glyphs their layout shaped, so the first
// paint does not shape them again; the rest drop theirs, as a layout does.
void tst_welcome::shown_agreement_keeps_its_glyphs() {
    test_program p;
    p->start();
    const QTextDocument* text = find<QPlainTextEdit>(p->welcome(), QStringLiteral("test_description"))->document();
    QVERIFY(text->firstBlock().layout()->cacheEnabled());
    QVERIFY(!text->lastBlock().layout()->cacheEnabled());
}

void tst_welcome::load_shows_the_bank_on_the_screen() {
    test_program p;
    p->start();
    QWidget& w = p->welcome().window();
    QCOMPARE(w.windowTitle(), p->bank().test_name() + QStringLiteral("    --  Mirel Test Engine 2.21"));
    QCOMPARE(find<QLineEdit>(p->welcome(), QStringLiteral("test_name"))->text(), p->bank().test_name());
    QCOMPARE(find<QLineEdit>(p->welcome(), QStringLiteral("author_name2"))->text(), p->bank().author_name());
    QVERIFY(find<QPlainTextEdit>(p->welcome(), QStringLiteral("test_description"))->toPlainText().size() > 3000);
    QCOMPARE(find<QLabel>(p->welcome(), QStringLiteral("Label1"))->text(),
             QStringLiteral("Do you agree to the license agreement to the left?"));
    QVERIFY(w.isVisible());
    QCOMPARE(w.focusWidget(), find<QPushButton>(p->welcome(), QStringLiteral("Start_Quiz")));
    QCOMPARE(w.cursor().shape(), Qt::ArrowCursor);
    // Each question's id is its slot, 1 to 224.
    QCOMPARE(p->bank().question_in_slot(1).slot, 1);
    QCOMPARE(p->bank().question_in_slot(224).slot, 224);
    QCOMPARE(p->bank().total_questions(), 224);
    QCOMPARE(p->bank().questions_per_quiz(), 56);
    QCOMPARE(w.size(), QSize(613, 403));
}

void tst_welcome::controls_stand_at_their_places_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("twips");
    QTest::addColumn<QString>("text");
    QTest::addRow("banner") << "Image1" << QRect(240, 120, 9165, 3150) << "";
    QTest::addRow("test name") << "test_name" << QRect(240, 3360, 4695, 435) << "";
    QTest::addRow("written by") << "lblLabels(2)" << QRect(1920, 3840, 855, 255) << "Written By";
    QTest::addRow("author") << "author_name2" << QRect(2880, 3840, 2055, 195) << "";
    QTest::addRow("agreement") << "test_description" << QRect(120, 4080, 4695, 1845) << "";
    QTest::addRow("question") << "Label1" << QRect(5040, 4320, 3735, 255) << "";
    QTest::addRow("I Agree") << "Start_Quiz" << QRect(5040, 4680, 2175, 615) << "I Agree";
    QTest::addRow("Exit") << "Command1" << QRect(7800, 4680, 1095, 615) << "Exit";
}

void tst_welcome::controls_stand_at_their_places() {
    QFETCH(QString, name);
    QFETCH(QRect, twips);
    QFETCH(QString, text);
    test_program p;
    p->start();
    QWidget* control = find<QWidget>(p->welcome(), name);
    QVERIFY(control);
    QCOMPARE(control->geometry(), twips_rect(twips.x(), twips.y(), twips.width(), twips.height()));
    QVERIFY(!heard_name(control).isEmpty());
    if (!text.isEmpty()) {
        const QString shown = qobject_cast<QPushButton*>(control) ? qobject_cast<QPushButton*>(control)->text()
                                                                  : qobject_cast<QLabel*>(control)->text();
        QCOMPARE(shown, text);
    }
}

void tst_welcome::fonts_are_as_designed() {
    test_program p;
    p->start();
    const QFont title = find<QLineEdit>(p->welcome(), QStringLiteral("test_name"))->font();
    QCOMPARE(shown_face(title), shown_face(QStringLiteral("Arial")));
    QCOMPARE(title.pointSizeF(), 18.0);
    QVERIFY(title.bold());
    QCOMPARE(find<QPlainTextEdit>(p->welcome(), QStringLiteral("test_description"))->font().pointSizeF(), 8.25);
    const QFont button = find<QPushButton>(p->welcome(), QStringLiteral("Start_Quiz"))->font();
    QCOMPARE(shown_face(button), shown_face(QStringLiteral("MS Sans Serif")));
    QCOMPARE(button.pointSizeF(), 12.0);
    QVERIFY(button.bold());
    QCOMPARE(find<QLineEdit>(p->welcome(), QStringLiteral("test_name"))->palette().color(QPalette::Base),
             QColor(Qt::white));
}

void tst_welcome::never_shows_please_wait() {
    test_program p;
    show_watcher watcher;
    qApp->installEventFilter(&watcher);
    p->start();
    qApp->removeEventFilter(&watcher);
    QVERIFY(!watcher.texts_when_shown.isEmpty());
    for (const QString& text : watcher.texts_when_shown) QCOMPARE(text, p->bank().test_name());
}

namespace {

// A run of quiz 1 whose first question asks for a typed answer ("TCP"):
// "udp" typed there, a wrong choice ticked on the second (slot 5), then
// "Quit Test" and "Quit to MENU" back to the start-up screen.
void take_a_run_and_quit(test_program& p) {
    agree_and_start(p, {.random_answers = true}, [](std::vector<bank_question>& questions) {
        bank_question& typed = in_slot(questions, 1);
        typed.kind = question_kind::typed_answer;
        typed.choices.clear();
        typed.accepted_answers = QStringList{QStringLiteral("TCP")};
    });
    find<QPlainTextEdit>(p->quest(), box(1))->setPlainText(QStringLiteral("udp"));
    click(p->quest(), QStringLiteral("NextButton"));
    tick(p, wrong_letters(correct_letters(p)));
    click(p->quest(), QStringLiteral("NextButton"));
    click(p->quest(), QStringLiteral("quitquiz"));
    click(p->finalscore(), QStringLiteral("Command1"));
}

// Every position of the run on display not judged, no box ticked, nothing
// typed; none but the one on display arranged yet; and the screen shows
// the first question so.
void verify_clean_run(test_program& p) {
    const quiz_run* run = p->run();
    QVERIFY(run);
    QCOMPARE(run->counter, 1);
    for (const run_position& position : run->positions) {
        QCOMPARE(position.result, outcome::not_judged);
        QCOMPARE(position.ticked, (std::array<bool, most_choices>{}));
        QVERIFY(position.typed_answer.isEmpty());
        if (&position != &run->at(1)) QVERIFY(!position.arranged);
    }
    QCOMPARE(run->last_outcome, outcome::not_judged);
    QCOMPARE(run->right_answers, 0);
    for (int k = 1; k <= most_choices; ++k) QVERIFY(!find<QCheckBox>(p->quest(), mark(k))->isChecked());
    if (!asks_choices(run->on_display().question->kind)) QVERIFY(text_of(p->quest(), box(1)).isEmpty());
}

}  // namespace

// "I Agree" drops the last run: nothing of it goes on into the next, which
// starts with every position not judged, no ticks and no typed text.
void tst_welcome::i_agree_resets_run_state_and_shows_options() {
    test_program p;
    p->start();
    take_a_run_and_quit(p);
    QVERIFY(p->run());
    QCOMPARE(at_slot(p, 1).result, outcome::wrong);
    QCOMPARE(at_slot(p, 1).typed_answer, QStringLiteral("udp"));
    QCOMPARE(at_slot(p, 5).result, outcome::wrong);
    QVERIFY(at_slot(p, 5).arranged);
    QTest::mouseClick(find<QPushButton>(p->welcome(), QStringLiteral("Start_Quiz")), Qt::LeftButton);
    QCOMPARE(p->run(), nullptr);
    QVERIFY(p->pick_a_quiz().window().isVisible());
    QCOMPARE(p->pick_a_quiz().window().focusWidget(), find<QPushButton>(p->pick_a_quiz(), QStringLiteral("Command1")));
    QVERIFY(p->welcome().is_loaded());
    QVERIFY(p->welcome().window().isHidden());
    test_program::return_to_event_loop();
    click(p->pick_a_quiz(), QStringLiteral("Command1"));
    // The options as the screen loaded them; the typed question is asked again.
    QCOMPARE(at_slot(p, 1).question->kind, question_kind::typed_answer);
    verify_clean_run(p);
    // On to the typed question (any answer window closed on the way): its box is empty.
    modal_answerer answers;
    for (int moves = 0; moves < p->run()->size() && p->run()->on_display().question->slot != 1; ++moves)
        click(p->quest(), QStringLiteral("NextButton"));
    QCOMPARE(p->run()->on_display().question->slot, 1);
    QVERIFY(text_of(p->quest(), box(1)).isEmpty());
}

// The bank is read once: a run changes nothing in it, and the start-up
// screen that "Quit to MENU" brings back shows what it showed at first.
void tst_welcome::start_up_screen_after_a_run_shows_the_same_and_the_next_run_starts_clean() {
    test_program p;
    p->start();
    screen& w = p->welcome();
    const QString caption = w.window().windowTitle();
    const QString test_name = find<QLineEdit>(w, QStringLiteral("test_name"))->text();
    const QString author = find<QLineEdit>(w, QStringLiteral("author_name2"))->text();
    const QString agreement = text_of(w, QStringLiteral("test_description"));
    const std::vector<bank_choice> fifth = p->bank().question_in_slot(5).choices;
    take_a_run_and_quit(p);
    QVERIFY(shown_choices(at_slot(p, 5)) != fifth);
    QVERIFY(w.window().isVisible());
    QCOMPARE(w.window().windowTitle(), caption);
    QCOMPARE(w.window().windowTitle(), p->bank().test_name() + welcome_screen::engine_version);
    QCOMPARE(find<QLineEdit>(w, QStringLiteral("test_name"))->text(), test_name);
    QCOMPARE(find<QLineEdit>(w, QStringLiteral("author_name2"))->text(), author);
    QCOMPARE(text_of(w, QStringLiteral("test_description")), agreement);
    // The run showed slot 5's choices shuffled; the bank keeps their order.
    QCOMPARE(p->bank().question_in_slot(5).choices, fifth);
    agree_and_start(p, {});
    verify_clean_run(p);
    if (QTest::currentTestFailed()) return;
    click(p->quest(), QStringLiteral("NextButton"));  // slot 1: nothing typed
    QCOMPARE(shown_choices(p->run()->on_display()), fifth);
    for (int k = 1; k <= most_choices; ++k) QVERIFY(!find<QCheckBox>(p->quest(), mark(k))->isChecked());
}

MIRELTEST_TEST_MAIN(tst_welcome)
#include "tst_welcome.moc"
