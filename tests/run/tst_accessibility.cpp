// The screens as a screen reader sees them, through Qt's own accessibility
// interfaces: names, roles, states and descriptions of the windows and their
// controls. (tests/shell/screen_reader_quiz.py takes a quiz through AT-SPI,
// as the screen reader itself does.)
#include "bank/question_bank.h"
#include "support/modal_answerer.h"
#include "support/run_driver.h"
#include "support/test_main.h"

#include <QAccessible>
#include <QCheckBox>
#include <QTest>

#include <vector>

using namespace mireltest;
using namespace mireltest::testing;

namespace {

// Looks a control up by name and returns the accessible interface Qt gives it, which is what a
// screen reader queries.
QAccessibleInterface* node(screen& s, const QString& name) {
    return QAccessible::queryAccessibleInterface(find<QWidget>(s, name));
}

// The same lookup for a whole window.
QAccessibleInterface* node(QWidget& window) { return QAccessible::queryAccessibleInterface(&window); }

}  // namespace

class tst_accessibility : public QObject {
    Q_OBJECT

private slots:
    void question_screen_as_a_screen_reader_sees_it();
    void every_window_is_announced_by_its_role_and_caption();
    void the_answer_window_tells_the_verdict_first();
    void results_figures_are_heard_with_their_captions();
    void the_time_left_changes_the_caption_but_not_the_name();
};

void tst_accessibility::question_screen_as_a_screen_reader_sees_it() {
    test_program p;
    start_run(p, {.quiz = 1});
    screen& quest = p->quest();
    tick(p, correct_letters(p));
    click(quest, QStringLiteral("NextButton"));
    // Position 1 is right and position 2 is left with nothing ticked, so 1 of 2 is right and
    // position 3 is on display.
    click(quest, QStringLiteral("NextButton"));  // 1 of 2 right

    QCOMPARE(node(quest, QStringLiteral("NextButton"))->role(), QAccessible::Button);
    QCOMPARE(node(quest, QStringLiteral("NextButton"))->text(QAccessible::Name), QStringLiteral("Next"));
    QAccessibleInterface* mark_a = node(quest, mark(1));
    QCOMPARE(mark_a->role(), QAccessible::CheckBox);
    // A mark box is named by its letter, and its description below carries the choice text.
    QCOMPARE(mark_a->text(QAccessible::Name), QStringLiteral("Answer A"));
    const run_position& on_display = p->run()->on_display();
    const QString choice_a = shown_choices(on_display).at(0).text;
    QCOMPARE(mark_a->text(QAccessible::Description), choice_a);
    QVERIFY(!mark_a->state().checked);
    // The interface fetched before the tick reports the new state, so the state is read live, not
    // copied when the interface was fetched.
    find<QCheckBox>(quest, mark(1))->setChecked(true);
    QVERIFY(mark_a->state().checked);
    QCOMPARE(node(quest, QStringLiteral("Q1"))->role(), QAccessible::EditableText);
    QVERIFY(node(quest, QStringLiteral("Q1"))->state().readOnly);
    // The question and each answer are read as text, as shown.
    QAccessibleTextInterface* question = node(quest, QStringLiteral("Q1"))->textInterface();
    QVERIFY(question);
    // The question is read with each CR LF as a single line feed.
    QCOMPARE(question->text(0, question->characterCount()),
             joined_lines(on_display.question->question).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    QAccessibleTextInterface* answer_a = node(quest, box(1))->textInterface();
    QCOMPARE(answer_a->text(0, answer_a->characterCount()), choice_a);
    // Each figure is heard as its caption and its value; a label by its text.
    QCOMPARE(node(quest, QStringLiteral("score"))->text(QAccessible::Name), QStringLiteral("Score: 1 of 2 right"));
    QCOMPARE(node(quest, QStringLiteral("Percent_Right"))->text(QAccessible::Name),
             QStringLiteral("Percent right: 50%"));
    QCOMPARE(node(quest, QStringLiteral("question_number"))->text(QAccessible::Name),
             QStringLiteral("Question number: 3"));
    QCOMPARE(node(quest, QStringLiteral("qid"))->text(QAccessible::Name),
             QStringLiteral("QID: ") + text_of(quest, QStringLiteral("qid")).trimmed());
    // A plain label is heard as its text, leading space kept.
    QCOMPARE(node(quest, QStringLiteral("Directions"))->text(QAccessible::Name),
             QStringLiteral(" Please Select the correct answer(s)"));
    QCOMPARE(node(quest, QStringLiteral("Label4"))->text(QAccessible::Name), QStringLiteral("QID:"));
    // The gauge carries the score in its description, in the same words as the score figure's
    // name.
    QCOMPARE(node(quest, QStringLiteral("Gauge1"))->text(QAccessible::Description),
             QStringLiteral("Score: 1 of 2 right"));
    // Every visible control has a name; hidden ones say so.
    for (QWidget* w : quest.window().findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        QAccessibleInterface* n = QAccessible::queryAccessibleInterface(w);
        QVERIFY2(!n->text(QAccessible::Name).isEmpty(), qPrintable(w->objectName()));
        QCOMPARE(n->state().invisible, w->isHidden());
    }
}

void tst_accessibility::every_window_is_announced_by_its_role_and_caption() {
    test_program p;
    start_run(p, {.quiz = 1, .answer_when_wrong = true},
              [](std::vector<bank_question>& questions) { in_slot(questions, 1).clue = QStringLiteral("a clue"); });
    struct seen {
        QString name;
        QAccessible::Role role;
    };
    auto heard = [](QWidget& w) { return seen{node(w)->text(QAccessible::Name), node(w)->role()}; };
    // The exhibit and diagram windows are read here without being opened.
    QList<seen> windows{heard(p->welcome().window()), heard(p->pick_a_quiz().window()), heard(p->quest().window()),
                        heard(p->exhibit().window()), heard(p->diagram().window())};
    QList<seen> modal;
    // Every modal window that appears is recorded, in order, by name and role.
    modal_answerer answers([&](QWidget& w) { modal << heard(w); });
    click(p->quest(), QStringLiteral("cluebutton"));
    // With answer_when_wrong set, a position with nothing ticked brings up the answer window.
    click(p->quest(), QStringLiteral("NextButton"));  // nothing ticked: wrong, the answer window
    click(p->quest(), QStringLiteral("quitquiz"));
    windows << heard(p->finalscore().window());

    // The captions stand in the same order as the windows were heard.
    const QList<QString> captions{
        p->welcome().window().windowTitle(), QStringLiteral("Start the QUIZ"), quest_screen::caption,
        QStringLiteral("Exhibit"),           QStringLiteral("Diagram"),        QStringLiteral("Test Results")};
    QCOMPARE(windows.size(), captions.size());
    for (qsizetype i = 0; i < windows.size(); ++i) {
        QCOMPARE(windows[i].name, captions[i]);
        QCOMPARE(windows[i].role, QAccessible::Window);  // a frame to AT-SPI
    }
    // Exactly two modal windows are expected: the clue message first, then the answer window. Only
    // the answer window's role is checked.
    QCOMPARE(modal.size(), 2);
    QCOMPARE(modal[0].name, QStringLiteral("Clue"));
    QCOMPARE(modal[1].name, QStringLiteral("The Answer"));
    QCOMPARE(modal[1].role, QAccessible::Dialog);
}

void tst_accessibility::the_answer_window_tells_the_verdict_first() {
    test_program p;
    start_run(p, {.quiz = 1, .answer_when_wrong = true, .answer_when_right = true});
    const QString correct = correct_letters(p);
    QString spaced;  // "A C" for "AC"
    // Each letter after the first gets one space in front of it.
    for (QChar letter : correct) spaced += (spaced.isEmpty() ? QString() : QStringLiteral(" ")) + letter;
    QStringList described, focused_describes;
    // In each answer window, the focus must be on Closeb, whose description repeats the window's,
    // so the verdict is the first thing heard.
    modal_answerer answers([&](QWidget& w) {
        described << node(w)->text(QAccessible::Description);
        QWidget* focus = w.focusWidget();
        QVERIFY(focus);
        QCOMPARE(focus->objectName(), QStringLiteral("Closeb"));
        focused_describes << node(*focus)->text(QAccessible::Description);
    });
    // The wrong letters come first and the right ones next, so the two verdicts arrive in a known
    // order.
    tick(p, wrong_letters(correct));
    click(p->quest(), QStringLiteral("NextButton"));
    tick(p, correct_letters(p));
    click(p->quest(), QStringLiteral("NextButton"));
    QCOMPARE(described.size(), 2);
    QCOMPARE(described[0], QStringLiteral("Incorrect. The correct answer(s): ") + spaced);
    // The right verdict is checked only by its start.
    QVERIFY2(described[1].startsWith(QStringLiteral("Great Job. The answer(s): ")), qPrintable(described[1]));
    QCOMPARE(focused_describes, described);
}

void tst_accessibility::results_figures_are_heard_with_their_captions() {
    test_program p;
    start_run(p, {.quiz = 1});
    screen& quest = p->quest();
    for (int n = 1; n <= 3; ++n) {
        // Positions 1 and 3 are right and position 2 is left unticked, which makes 2 right.
        tick(p, n == 2 ? QString() : correct_letters(p));
        click(quest, QStringLiteral("NextButton"));
    }
    click(quest, QStringLiteral("quitquiz"));
    screen& results = p->finalscore();
    const int questions = p->bank().questions_per_quiz();
    struct figure {
        const char* control;
        QString heard;
    };
    const figure figures[] = {
        {"rig", QStringLiteral("Total Right: 2")},
        {"tot", QStringLiteral("Total Questions: %1").arg(questions)},
        {"per", QStringLiteral("Your Score: %1%").arg(2 * 100 / questions)},
        {"Label4", QStringLiteral("Take this test until you get 100%")},
        {"Label3", QStringLiteral("Your Score:")},
    };
    // Every figure is heard as static text, named by its caption and its value; Label3 and Label4
    // are heard by their text alone.
    for (const figure& f : figures) {
        QCOMPARE(node(results, QString::fromLatin1(f.control))->text(QAccessible::Name), f.heard);
        QCOMPARE(node(results, QString::fromLatin1(f.control))->role(), QAccessible::StaticText);
    }
}

void tst_accessibility::the_time_left_changes_the_caption_but_not_the_name() {
    test_program p;
    start_run(p, {.quiz = 1, .timed = true, .minutes = QStringLiteral("30")});
    QWidget& window = p->quest().window();
    QStringList names, titles, descriptions;
    for (int seconds : {2, 4, 6, 8, 12}) {
        // The test clock is moved to the run's start plus the given seconds, and the tick is
        // called by hand, so no real time passes.
        p.clock().time = p->run()->start_time.addSecs(seconds);
        p->quest().on_tick();
        names << node(window)->text(QAccessible::Name);
        titles << window.windowTitle();
        descriptions << node(window)->text(QAccessible::Description);
    }
    // After 12 seconds, 0.2 of the 30 minutes are gone, leaving 29.8.
    QCOMPARE(titles.last(), quest_screen::caption + QStringLiteral("       Time Left: 29.8 min."));
    // The accessible name stays the plain caption while the title gains the time.
    QCOMPARE(names, QStringList(5, quest_screen::caption));
    // The description carries the time part of the title; at 2 and 4 seconds it still reads 30
    // minutes.
    QCOMPARE(descriptions, (QStringList{QStringLiteral("Time Left: 30 min."), QStringLiteral("Time Left: 30 min."),
                                        QStringLiteral("Time Left: 29.9 min."), QStringLiteral("Time Left: 29.9 min."),
                                        QStringLiteral("Time Left: 29.8 min.")}));
}

MIRELTEST_TEST_MAIN(tst_accessibility)
#include "tst_accessibility.moc"
