// The program without a mouse: a short run taken by keys alone, and the
// letter keys of the question screen.
#include "bank/question_bank.h"
#include "run/answer_keys.h"
#include "support/modal_answerer.h"
#include "support/run_driver.h"
#include "support/test_main.h"

#include <QCheckBox>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include <vector>

using namespace mireltest;
using namespace mireltest::testing;

namespace {

// Brings a screen's window to the front and returns the widget with the
// keyboard focus.
QWidget* focused_in(screen& s) {
    QWidget& window = s.window();
    window.activateWindow();
    if (!QTest::qWaitForWindowActive(&window)) return nullptr;
    return QApplication::focusWidget();
}

void press(screen& s, Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
    QWidget* target = focused_in(s);
    if (!target) qFatal("no control of %s has the keyboard focus", qPrintable(s.name()));
    QTest::keyClick(target, key, modifiers);
}

// Presses Tab until the control named has the focus; false after 40 presses.
bool tab_to(screen& s, const QString& name) {
    for (int i = 0; i < 40; ++i) {
        if (QWidget* w = focused_in(s); w && w->objectName() == name) return true;
        press(s, Qt::Key_Tab);
    }
    return false;
}

Qt::Key letter_key(QChar letter) { return Qt::Key(Qt::Key_A + (letter.unicode() - u'A')); }

}  // namespace

class tst_keyboard : public QObject {
    Q_OBJECT

private slots:
    void answer_keys_name_positions_data();
    void answer_keys_name_positions();
    void a_short_run_by_keys_alone();
    void letter_keys_never_reach_a_typing_box();
    void enter_on_an_answer_mark_is_next_and_space_ticks_it();
    void letter_keys_after_a_click_on_an_answers_text_data();
    void letter_keys_after_a_click_on_an_answers_text();
    void review_list_by_arrow_keys_and_enter_data();
    void review_list_by_arrow_keys_and_enter();
    void enter_on_a_focused_button_presses_it_data();
    void enter_on_a_focused_button_presses_it();
    void the_answer_window_scrolls_by_keys_while_close_has_the_focus();
};

void tst_keyboard::answer_keys_name_positions_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("position");  // 0: not an answer key
    QTest::addRow("A") << int(Qt::Key_A) << 1;
    QTest::addRow("F") << int(Qt::Key_F) << 6;
    QTest::addRow("G") << int(Qt::Key_G) << 0;
    QTest::addRow("1") << int(Qt::Key_1) << 1;
    QTest::addRow("6") << int(Qt::Key_6) << 6;
    QTest::addRow("7") << int(Qt::Key_7) << 0;
    QTest::addRow("0") << int(Qt::Key_0) << 0;
}

void tst_keyboard::answer_keys_name_positions() {
    QFETCH(int, key);
    QFETCH(int, position);
    QCOMPARE(answer_position_of_key(key).value_or(0), position);
}

void tst_keyboard::a_short_run_by_keys_alone() {
    test_program p;
    p->start();
    QVERIFY(focused_in(p->welcome()));
    QCOMPARE(focused_in(p->welcome())->objectName(), QStringLiteral("Start_Quiz"));
    press(p->welcome(), Qt::Key_Space);  // "I Agree"
    QCOMPARE(focused_in(p->pick_a_quiz())->objectName(), QStringLiteral("Command1"));
    // Random answers off, by keys: Tab to the box and clear it with the space bar.
    QVERIFY(tab_to(p->pick_a_quiz(), QStringLiteral("random_answers")));
    press(p->pick_a_quiz(), Qt::Key_Space);
    QVERIFY(!find<QCheckBox>(p->pick_a_quiz(), QStringLiteral("random_answers"))->isChecked());
    QVERIFY(tab_to(p->pick_a_quiz(), QStringLiteral("Command1")));
    press(p->pick_a_quiz(), Qt::Key_Return);  // "Start the Quiz"
    screen& quest = p->quest();
    QVERIFY(quest.window().isVisible());
    QCOMPARE(focused_in(quest)->objectName(), QStringLiteral("NextButton"));

    // 1: right, by letters; 2: wrong, the answer window closed with Enter; 3: right, by digits.
    for (QChar c : correct_letters(p)) press(quest, letter_key(c));
    press(quest, Qt::Key_Return);
    {
        modal_answerer answers([](QWidget& w) {
            QCOMPARE(w.focusWidget()->objectName(), QStringLiteral("Closeb"));
            QTest::keyClick(w.focusWidget(), Qt::Key_Return);
        });
        const QString right = correct_letters(p);
        const QChar wrong = right.contains(u'A') ? u'B' : u'A';
        press(quest, letter_key(wrong));
        press(quest, Qt::Key_Return);
        QCOMPARE(answers.count(), 1);
    }
    for (QChar c : correct_letters(p)) press(quest, Qt::Key(Qt::Key_1 + (c.unicode() - u'A')));
    press(quest, Qt::Key_Space);
    QCOMPARE(p->run()->counter, 4);
    // "Quit Test" is two steps back from NEXT.
    press(quest, Qt::Key_Backtab, Qt::ShiftModifier);
    press(quest, Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(focused_in(quest)->objectName(), QStringLiteral("quitquiz"));
    press(quest, Qt::Key_Space);

    screen& results = p->finalscore();
    QVERIFY(results.window().isVisible());
    QCOMPARE(text_of(results, QStringLiteral("rig")), QStringLiteral(" 2"));
    QVERIFY(tab_to(results, QStringLiteral("List1")));
    press(results, Qt::Key_Down);  // the focus put the first item in hand; Down moves on to the second
    QCOMPARE(find<QListWidget>(results, QStringLiteral("List1"))->currentRow(), 1);
    {
        modal_answerer answers([](QWidget& w) { QTest::keyClick(w.focusWidget(), Qt::Key_Space); });
        press(results, Qt::Key_Return);  // opens position 2, answered wrong
        QCOMPARE(answers.count(), 1);
        QVERIFY(answers.last().text.startsWith(QStringLiteral("Incorrect.")));
    }
    QVERIFY(tab_to(results, QStringLiteral("Command1")));
    press(results, Qt::Key_Space);  // "Quit to MENU"
    QVERIFY(p->welcome().window().isVisible());
}

void tst_keyboard::letter_keys_never_reach_a_typing_box() {
    test_program p;
    start_run(p, {.quiz = 1}, [](std::vector<bank_question>& questions) {
        bank_question& r = in_slot(questions, 5);
        r.kind = question_kind::typed_answer;
        for (const bank_choice& c : r.choices) r.accepted_answers << c.text;
        r.choices.clear();
    });
    screen& quest = p->quest();
    press(quest, Qt::Key_B);  // on NEXT: ticks B
    QVERIFY(find<QCheckBox>(quest, mark(2))->isChecked());
    press(quest, Qt::Key_B);
    QVERIFY(!find<QCheckBox>(quest, mark(2))->isChecked());
    press(quest, Qt::Key_F);  // a five-choice question: F is not on the screen
    QVERIFY(!find<QCheckBox>(quest, mark(6))->isChecked());
    press(quest, Qt::Key_Return);
    QCOMPARE(p->run()->counter, 2);
    auto* typing = find<QPlainTextEdit>(quest, box(1));
    QVERIFY(tab_to(quest, box(1)));
    QTest::keyClicks(typing, QStringLiteral("abc 123"));
    QCOMPARE(typing->toPlainText(), QStringLiteral("abc 123"));
    for (int k = 1; k <= 6; ++k) QVERIFY(!find<QCheckBox>(quest, mark(k))->isChecked());
}

void tst_keyboard::enter_on_an_answer_mark_is_next_and_space_ticks_it() {
    test_program p;
    start_run(p, {.quiz = 1});
    screen& quest = p->quest();
    QVERIFY(tab_to(quest, mark(2)));
    press(quest, Qt::Key_Space);
    QVERIFY(find<QCheckBox>(quest, mark(2))->isChecked());
    press(quest, Qt::Key_Return);  // NEXT: the question is judged with B ticked
    QCOMPARE(p->run()->counter, 2);
    QVERIFY(at_slot(p, 1).ticked.at(1));
    QVERIFY(tab_to(quest, mark(1)));
    press(quest, Qt::Key_Enter);  // the keypad's Enter alike
    QCOMPARE(p->run()->counter, 3);
    QVERIFY(!at_slot(p, 5).ticked.at(0));
    QCOMPARE(at_slot(p, 5).result, outcome::wrong);
}

void tst_keyboard::letter_keys_after_a_click_on_an_answers_text_data() {
    QTest::addColumn<int>("clicked");
    QTest::addRow("answer B's text") << 2;
    QTest::addRow("answer A's text (a typing box on typed-answer questions)") << 1;
}

// A click on an answer's text leaves the focus there; the letters still answer.
void tst_keyboard::letter_keys_after_a_click_on_an_answers_text() {
    QFETCH(int, clicked);
    test_program p;
    start_run(p, {.quiz = 1});
    screen& quest = p->quest();
    auto* text = find<QPlainTextEdit>(quest, box(clicked));
    QVERIFY(focused_in(quest));
    QTest::mouseClick(text->viewport(), Qt::LeftButton);
    QCOMPARE(focused_in(quest), text);
    press(quest, Qt::Key_C);
    QVERIFY(find<QCheckBox>(quest, mark(3))->isChecked());
    press(quest, Qt::Key_3);
    QVERIFY(!find<QCheckBox>(quest, mark(3))->isChecked());
    QCOMPARE(text->toPlainText(), shown_choices(p->run()->on_display()).at(static_cast<std::size_t>(clicked - 1)).text);
}

void tst_keyboard::review_list_by_arrow_keys_and_enter_data() {
    QTest::addColumn<QString>("filter");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("position");  // that the key selects and Enter opens
    QTest::addRow("all questions, Down: the second") << "whichq(1)" << int(Qt::Key_Down) << 2;
    QTest::addRow("all questions, Up: the first") << "whichq(1)" << int(Qt::Key_Up) << 1;
    QTest::addRow("a list of one, Down") << "whichq(2)" << int(Qt::Key_Down) << 2;
    QTest::addRow("a list of one, Up") << "whichq(2)" << int(Qt::Key_Up) << 2;
}

// Tab to the list, an arrow key, Enter: the question opens, though the list
// had no selection when the focus came to it.
void tst_keyboard::review_list_by_arrow_keys_and_enter() {
    QFETCH(QString, filter);
    QFETCH(int, key);
    QFETCH(int, position);
    test_program p;
    start_run(p, {.quiz = 1});
    screen& quest = p->quest();
    press(quest, Qt::Key_Return);  // position 1: nothing ticked, wrong
    for (QChar c : correct_letters(p)) press(quest, letter_key(c));
    press(quest, Qt::Key_Return);  // position 2: right
    click(quest, QStringLiteral("quitquiz"));
    screen& results = p->finalscore();
    click(results, filter);
    auto* list = find<QListWidget>(results, QStringLiteral("List1"));
    QVERIFY(tab_to(results, QStringLiteral("List1")));
    QVERIFY(list->selectedItems().isEmpty());
    press(results, Qt::Key(key));
    QCOMPARE(list->selectedItems().size(), 1);
    modal_answerer answers;
    press(results, Qt::Key_Return);
    QCOMPARE(answers.count(), 1);
    QCOMPARE(answers.last().window, QStringLiteral("theanswer"));
    // The window speaks of the question at that position.
    QVERIFY(answers.last().text.contains(joined_lines(p->run()->at(position).question->question).remove(u'\r')));
    QVERIFY(!answers.last().text.contains(joined_lines(p->run()->at(3 - position).question->question).remove(u'\r')));
}

void tst_keyboard::enter_on_a_focused_button_presses_it_data() {
    QTest::addColumn<QString>("where");    // "start-up", or "results" after a run quit at once
    QTest::addColumn<QString>("button");   // reached by Tab
    QTest::addColumn<QString>("shown");    // the screen now on display
    QTest::addColumn<QString>("message");  // the message box it opened, if any
    QTest::addRow("start-up: I Agree") << "start-up"
                                       << "Start_Quiz"
                                       << "pick_a_quiz"
                                       << "";
    QTest::addRow("results: Quit to MENU") << "results"
                                           << "Command1"
                                           << "Welcome"
                                           << "";
    QTest::addRow("results: Show the Question, none selected") << "results"
                                                               << "cmdviewquest"
                                                               << "finalscore"
                                                               << "You must select a question";
}

void tst_keyboard::enter_on_a_focused_button_presses_it() {
    QFETCH(QString, where);
    QFETCH(QString, button);
    QFETCH(QString, shown);
    QFETCH(QString, message);
    test_program p;
    screen* s = &p->welcome();
    if (where == QLatin1String("results")) {
        start_run(p, {.quiz = 1});
        click(p->quest(), QStringLiteral("quitquiz"));
        s = &p->finalscore();
    } else {
        p->start();
    }
    QVERIFY(tab_to(*s, button));
    modal_answerer answers;
    press(*s, Qt::Key_Return);
    QCOMPARE(answers.count(), message.isEmpty() ? 0 : 1);
    if (!message.isEmpty()) QCOMPARE(answers.last().text, message);
    screen* const screens[] = {&p->welcome(), &p->pick_a_quiz(), &p->finalscore()};
    for (screen* each : screens) QCOMPARE(each->is_loaded() && each->window().isVisible(), each->name() == shown);
}

// The focus stays on Close, yet the keys that scroll a text scroll the
// answer, and Enter still closes the window.
void tst_keyboard::the_answer_window_scrolls_by_keys_while_close_has_the_focus() {
    test_program p;
    start_run(p, {.quiz = 1, .answer_when_wrong = true}, [](std::vector<bank_question>& questions) {
        QStringList lines;
        for (int i = 1; i <= 80; ++i) lines << QStringLiteral("Line %1 of a long explanation.").arg(i);
        in_slot(questions, slot_of_question(1, 1)).explanation = lines;
    });
    modal_answerer answers([](QWidget& w) {
        QWidget* close = w.focusWidget();
        QCOMPARE(close->objectName(), QStringLiteral("Closeb"));
        const QScrollBar* bar = w.findChild<QPlainTextEdit*>(QStringLiteral("Text1"))->verticalScrollBar();
        QVERIFY(bar->maximum() > 2 * bar->pageStep());
        const struct {
            Qt::Key key;
            Qt::KeyboardModifiers modifiers;
            int value;
        } steps[] = {
            {Qt::Key_Down, {}, 1},
            {Qt::Key_PageDown, {}, 1 + bar->pageStep()},
            {Qt::Key_Up, {}, bar->pageStep()},
            {Qt::Key_End, {}, bar->maximum()},
            {Qt::Key_PageUp, {}, bar->maximum() - bar->pageStep()},
            {Qt::Key_Home, {}, 0},
            {Qt::Key_End, Qt::ControlModifier, bar->maximum()},
            {Qt::Key_Home, Qt::ControlModifier, 0},
        };
        for (const auto& step : steps) {
            QTest::keyClick(close, step.key, step.modifiers);
            QCOMPARE(bar->value(), step.value);
            QCOMPARE(w.focusWidget(), close);
        }
        QTest::keyClick(close, Qt::Key_Return);
    });
    press(p->quest(), Qt::Key_Return);  // nothing ticked: wrong, and the answer window opens
    QCOMPARE(answers.count(), 1);
    QVERIFY(!p->theanswer().is_loaded());
}

MIRELTEST_TEST_MAIN(tst_keyboard)
#include "tst_keyboard.moc"
