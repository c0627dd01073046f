// The results screen and the review list, opened as the end of a run opens
// them.
#include "bank/question_bank.h"
#include "kit/twips.h"
#include "results/finalscore.h"
#include "run/quest.h"
#include "support/modal_answerer.h"
#include "support/run_driver.h"
#include "support/shown_face.h"
#include "support/test_main.h"
#include "welcome/welcome.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <array>
#include <vector>

using namespace mireltest;
using namespace mireltest::testing;

namespace {

// A run of quiz 1 in bank order whose positions were judged as given
// ('r' right, 'w' wrong, anything else never judged), ended by "Quit Test".
void end_run_with(test_program& p, const QString& verdicts, const bank_edit& adjust_bank = {}) {
    start_run(p, {.quiz = 1}, adjust_bank);
    int right = 0;
    for (int n = 1; n <= 56; ++n) {
        const QChar v = n <= verdicts.size() ? verdicts[n - 1] : QChar(u'-');
        at_slot(p, slot_of_question(1, n)).result = v == u'r'   ? outcome::right
                                                    : v == u'w' ? outcome::wrong
                                                                : outcome::not_judged;
        if (v == u'r') ++right;
    }
    p->run()->right_answers = right;
    click(p->quest(), QStringLiteral("quitquiz"));
}

// The list is looked up by name on every call rather than kept, so each call reads whichever list
// the results screen holds at that moment.
QListWidget* list(test_program& p) { return find<QListWidget>(p->finalscore(), QStringLiteral("List1")); }

// Returns the position part of each row in list order, so a test can compare filters without the
// question text.
QStringList positions_listed(test_program& p) {
    QStringList positions;
    // The position is the text before the first '.', leading space kept: the row " 7.)   Which…"
    // gives " 7".
    for (int i = 0; i < list(p)->count(); ++i) positions << list(p)->item(i)->text().section(u'.', 0, 0);
    return positions;
}

// Chooses a review filter by its radio button: k is 0 for wrong questions, 1 for all and 2 for
// right ones, as the place rows name them.
void choose_filter(test_program& p, int k) { click(p->finalscore(), QStringLiteral("whichq(%1)").arg(k)); }

// The colour the window paints at a point of a control, in its own pixels.
QColor painted(test_program& p, const QString& name, QPoint at) {
    // The whole window is grabbed, not the control alone, so the colour read includes whatever the
    // window paints over the control, such as the blue bar inside the red one.
    QWidget& window = p->finalscore().window();
    const QWidget* control = find<QWidget>(p->finalscore(), name);
    const QImage picture = window.grab().toImage();  // in device pixels: a HiDPI picture is larger
    // The point is mapped from the control into window coordinates, then scaled to device pixels:
    // at ratio 2, the point (2,10) of a control at (8,40) is read at pixel (20,100).
    return picture.pixelColor(control->mapTo(&window, at) * picture.devicePixelRatio());
}

}  // namespace

// Each slot builds its own test_program, so no run, window or setting carries from one test to the
// next.
class tst_finalscore : public QObject {
    Q_OBJECT

private slots:
    void controls_stand_at_their_places_data();
    void controls_stand_at_their_places();
    void figures_bar_and_verdict_data();
    void figures_bar_and_verdict();
    void review_filters_list_positions_of_the_run();
    void show_the_question_needs_a_selection_data();
    void show_the_question_needs_a_selection();
    void reopened_question_shows_its_own_verdict_and_order();
    void quit_to_menu_loads_the_start_up_screen_afresh();
};

// One row per control, with its rectangle in twips, relative to its parent. An empty text is not
// checked for labels, and 0 points skips the font checks.
void tst_finalscore::controls_stand_at_their_places_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("twips");
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("points");  // 0: the window's font; MS Sans Serif bold otherwise
    QTest::addRow("verdict") << "Label4" << QRect(480, 0, 7815, 375) << "" << 13.5;
    QTest::addRow("red bar") << "total_score" << QRect(120, 480, 9015, 495) << "" << 0.0;
    QTest::addRow("right caption") << "Label1" << QRect(360, 1080, 2500, 300) << "Total Right:" << 12.0;
    QTest::addRow("right count") << "rig" << QRect(3000, 1080, 975, 375) << "" << 13.5;
    QTest::addRow("questions caption") << "Label2" << QRect(360, 1560, 2500, 300) << "Total Questions:" << 12.0;
    QTest::addRow("questions") << "tot" << QRect(3000, 1560, 975, 375) << "" << 13.5;
    QTest::addRow("score caption") << "Label3" << QRect(360, 2040, 2500, 300) << "Your Score:" << 12.0;
    QTest::addRow("percent") << "per" << QRect(3000, 2040, 975, 375) << "" << 13.5;
    QTest::addRow("wrong filter") << "whichq(0)" << QRect(360, 2760, 1815, 255) << "Wrong Questions" << 0.0;
    QTest::addRow("all filter") << "whichq(1)" << QRect(3720, 2760, 1815, 255) << "All Questions" << 0.0;
    QTest::addRow("right filter") << "whichq(2)" << QRect(6960, 2760, 1815, 255) << "Right Questions" << 0.0;
    QTest::addRow("list") << "List1" << QRect(120, 3120, 9015, 2790) << "" << 0.0;
    QTest::addRow("hint") << "Label5" << QRect(240, 6000, 3135, 375) << "Double Click to view the question." << 0.0;
    QTest::addRow("show") << "cmdviewquest" << QRect(5400, 6000, 2055, 375) << "Show the Question" << 0.0;
    QTest::addRow("menu") << "Command1" << QRect(7680, 6000, 1335, 375) << "Quit to MENU" << 0.0;
}

void tst_finalscore::controls_stand_at_their_places() {
    QFETCH(QString, name);
    QFETCH(QRect, twips);
    QFETCH(QString, text);
    QFETCH(double, points);
    test_program p;
    // An empty verdict string leaves all 56 positions not judged; only the layout matters here.
    end_run_with(p, QString());
    auto* control = find<QWidget>(p->finalscore(), name);
    // twips_rect turns the twip rectangle into pixels the same way the screen does, so the
    // comparison is exact and needs no tolerance.
    QCOMPARE(control->geometry(), twips_rect(twips.x(), twips.y(), twips.width(), twips.height()));
    QVERIFY(control->isVisible());
    // Only the figures and captions carry their own bold face; rows with 0 points keep the
    // window's font and are not checked.
    if (points > 0) {
        QCOMPARE(shown_face(control->font()), shown_face(QStringLiteral("MS Sans Serif")));
        QCOMPARE(control->font().pointSizeF(), points);
        QVERIFY(control->font().bold());
    }
    // Label4 and the other rows with empty text skip this block. Of the rest, captions Label1 to
    // Label3 must be right-aligned, next to their figures, while the hint Label5 is not held to
    // that.
    if (auto* label = qobject_cast<QLabel*>(control); label && !text.isEmpty()) {
        QCOMPARE(label->text(), text);
        if (name.startsWith(QStringLiteral("Label")) && name != QStringLiteral("Label5"))
            QVERIFY(label->alignment() & Qt::AlignRight);
    }
    // Buttons, radio buttons included, always compare their text; every button row has one.
    if (auto* button = qobject_cast<QAbstractButton*>(control)) QCOMPARE(button->text(), text);
    // The window checks run again for every row: the title, a size of 9165 by 6480 twips, and no
    // minimise or maximise buttons.
    QWidget& window = p->finalscore().window();
    QCOMPARE(window.windowTitle(), QStringLiteral("Test Results"));
    QCOMPARE(window.size(), QSize(twips_to_pixels(9165), twips_to_pixels(6480)));
    QVERIFY(!(window.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
}

// Each row gives how many of the first positions are right, the shown percent with its leading
// space, and the verdict line.
void tst_finalscore::figures_bar_and_verdict_data() {
    QTest::addColumn<int>("right");
    QTest::addColumn<QString>("per");
    QTest::addColumn<QString>("verdict");
    const QString again = QStringLiteral("Take this test until you get 100%");
    QTest::addRow("all 56 right") << 56 << " 100%"
                                  << "Congratulations, try a different test";
    // 55 × 100 / 56 is 98.2; the screen drops the fraction rather than rounding, so it shows 98.
    QTest::addRow("55 of 56 is cut to 98") << 55 << " 98%" << again;
    QTest::addRow("28 of 56 is half") << 28 << " 50%" << again;
    QTest::addRow("none right") << 0 << " 0%" << again;
}

void tst_finalscore::figures_bar_and_verdict() {
    QFETCH(int, right);
    QFETCH(QString, per);
    QFETCH(QString, verdict);
    test_program p;
    // QString(right, 'r') marks positions 1 to right as right and leaves the rest not judged, so
    // right_answers equals right.
    end_run_with(p, QString(right, u'r'));
    screen& results = p->finalscore();
    // Each figure is shown with one leading space, as in " 56".
    QCOMPARE(text_of(results, QStringLiteral("rig")), QStringLiteral(" %1").arg(right));
    QCOMPARE(text_of(results, QStringLiteral("tot")), QStringLiteral(" 56"));
    QCOMPARE(text_of(results, QStringLiteral("per")), per);
    QCOMPARE(text_of(results, QStringLiteral("Label4")), verdict);
    // The dark-blue bar starts 120 twips left of the red bar's edge.
    auto* blue = find<QWidget>(results, QStringLiteral("right_score"));
    auto* red = find<QWidget>(results, QStringLiteral("total_score"));
    QCOMPARE(blue->parentWidget(), red);
    // The offset of −120 twips puts the blue bar's left end outside the red bar, where the parent
    // clips it.
    QCOMPARE(blue->pos(), QPoint(twips_to_pixels(-120), 0));
    // " 98%" becomes "98%" when trimmed, then "98" when its last character is chopped, then 98.
    const int percent = per.trimmed().chopped(1).toInt();
    // The blue width is the red bar's 9015 twips scaled by the percent: 50% gives 4507.5 twips
    // before conversion to pixels.
    QCOMPARE(blue->width(), twips_to_pixels(9015 * (percent / 100.0)));
    // What the user sees: blue on the left once anything is right, red at the right end always.
    const QColor dark_blue(0, 0, 192), full_red(255, 0, 0);
    // With nothing right, the blue bar has zero width, so red shows at the left too.
    QCOMPARE(painted(p, QStringLiteral("total_score"), QPoint(2, 10)), right > 0 ? dark_blue : full_red);
    // Even at 100% the blue bar ends 120 twips short, at 9015 − 120 = 8895, so the right end stays
    // red.
    QCOMPARE(painted(p, QStringLiteral("total_score"), QPoint(red->width() - 2, 10)), full_red);
}

void tst_finalscore::review_filters_list_positions_of_the_run() {
    test_program p;
    // Position 2 holds command output over several lines: it must be listed
    // whole, in one row, so no line of it looks like an entry of its own.
    end_run_with(p, QStringLiteral("rw-rw---w"), [](std::vector<bank_question>& questions) {
        // The second line ends in two spaces and the third is empty; the expected row shows both
        // gone, with every line joined by a single space.
        in_slot(questions, 5).question = {QStringLiteral("Given this output:"),
                                          QStringLiteral("64 bytes from 10.0.0.1  "), QString(),
                                          QStringLiteral("64 bytes from 10.0.0.2"), QStringLiteral("which is lost?")};
    });
    // The results open with "All Questions" chosen, so every position is listed, judged or not.
    QVERIFY(find<QRadioButton>(p->finalscore(), QStringLiteral("whichq(1)"))->isChecked());
    QCOMPARE(list(p)->count(), 56);
    // Row 6 is position 7; a row is the position, ".)" and three spaces, then the question's lines
    // joined.
    QCOMPARE(list(p)->item(6)->text(),
             QStringLiteral(" 7.)   ") + joined_lines(p->bank().question_in_slot(slot_of_question(1, 7)).question));
    QCOMPARE(list(p)->item(1)->text(),
             QStringLiteral(" 2.)   Given this output: 64 bytes from 10.0.0.1 64 bytes from 10.0.0.2 which is lost?"));
    // One row a question: each as tall as a single line.
    QCOMPARE(list(p)->visualItemRect(list(p)->item(1)).height(), list(p)->visualItemRect(list(p)->item(0)).height());
    // With "rw-rw---w", positions 2, 5 and 9 are wrong and 1 and 4 right; unjudged positions 3, 6,
    // 7, 8 and 10 to 56 appear under neither filter.
    choose_filter(p, 0);
    QCOMPARE(positions_listed(p), (QStringList{QStringLiteral(" 2"), QStringLiteral(" 5"), QStringLiteral(" 9")}));
    choose_filter(p, 2);
    QCOMPARE(positions_listed(p), (QStringList{QStringLiteral(" 1"), QStringLiteral(" 4")}));
    // A row picked before switching filters must not stay selected once the list is refilled.
    list(p)->setCurrentRow(1);
    choose_filter(p, 1);
    QCOMPARE(list(p)->count(), 56);
    QVERIFY(list(p)->selectedItems().isEmpty());
}

// Both rows leave nothing selected: one by having no rows at all, the other by clearing the
// current row.
void tst_finalscore::show_the_question_needs_a_selection_data() {
    QTest::addColumn<int>("filter");
    QTest::addColumn<int>("listed");
    QTest::addRow("an empty list: every answer right, wrong ones asked for") << 0 << 0;
    QTest::addRow("every question listed, none selected") << 1 << 56;
}

void tst_finalscore::show_the_question_needs_a_selection() {
    QFETCH(int, filter);
    QFETCH(int, listed);
    test_program p;
    end_run_with(p, QString(56, u'r'));
    choose_filter(p, filter);
    QCOMPARE(list(p)->count(), listed);
    // Row −1 clears the current row; on the empty list it changes nothing.
    list(p)->setCurrentRow(-1);
    QVERIFY(list(p)->selectedItems().isEmpty());
    // The answerer counts and records the modal windows that the click below brings up.
    modal_answerer answers;
    click(p->finalscore(), QStringLiteral("cmdviewquest"));
    QCOMPARE(answers.count(), 1);
    QCOMPARE(answers.last().text, QStringLiteral("You must select a question"));
    QCOMPARE(answers.last().title, QStringLiteral("mireltest"));
    // Without a selection, no answer window is built at all.
    QVERIFY(!p->theanswer().is_loaded());
}

void tst_finalscore::reopened_question_shows_its_own_verdict_and_order() {
    test_program p;
    // Random questions and answers, from draws that shuffle both orders.
    start_run(p, {.quiz = 2, .random_questions = true, .random_answers = true}, [&](std::vector<bank_question>&) {
        // The draws are set inside the bank-edit step, so they are in place before the run orders
        // its questions and their answers.
        p.random().values = {0.7f, 0.2f, 0.9f, 0.4f};
    });
    QString question_5th;     // as the question screen showed it
    QStringList choices_5th;  // in the order shown
    for (int n = 1; n <= 7; ++n) {
        if (n == 5) {
            // The question and its choices are read from the screen as they were shown. Boxes
            // hidden for a question with fewer than six choices are skipped.
            question_5th = text_of(p->quest(), QStringLiteral("Q1"));
            for (int k = 1; k <= 6; ++k)
                if (shown(p->quest(), box(k))) choices_5th << text_of(p->quest(), box(k));
            tick(p, correct_letters(p));
        }
        click(p->quest(), QStringLiteral("NextButton"));  // all others wrong, the last judged included
    }
    // Position 7 was the last one judged, and it was wrong.
    QCOMPARE(p->run()->last_outcome, outcome::wrong);
    // The shuffles moved something: position 5 is not question 5, and its
    // choices stand in another order than the bank's.
    const bank_question& asked_5th = *p->run()->at(5).question;
    QVERIFY(asked_5th.slot != slot_of_question(2, 5));
    QCOMPARE(asked_5th.slot % 4, 2);  // a question of quiz 2
    QCOMPARE(joined_lines(asked_5th.question), question_5th);
    QStringList in_bank_order;
    for (const bank_choice& c : asked_5th.choices) in_bank_order << c.text;
    QCOMPARE(choices_5th.size(), in_bank_order.size());
    QVERIFY(in_bank_order != choices_5th);
    // Quitting after seven positions leaves positions 8 to 56 never judged.
    click(p->quest(), QStringLiteral("quitquiz"));
    choose_filter(p, 2);
    QCOMPARE(positions_listed(p), QStringList{QStringLiteral(" 5")});
    modal_answerer answers;
    QListWidgetItem* item = list(p)->item(0);
    const QRect place = list(p)->visualItemRect(item);
    // The single click selects the row first; the double click then opens its answer window.
    QTest::mouseClick(list(p)->viewport(), Qt::LeftButton, {}, place.center());
    QTest::mouseDClick(list(p)->viewport(), Qt::LeftButton, {}, place.center());
    QCOMPARE(answers.count(), 1);
    const QString text = answers.last().text;
    QVERIFY(text.startsWith(QStringLiteral("Great Job.\nThe answer(s): ")));
    // The shown question may hold carriage returns, and the answer window's text is matched
    // without them.
    QVERIFY(text.contains(QString(question_5th).replace(u'\r', QString())));
    for (qsizetype k = 0; k < choices_5th.size(); ++k)
        QVERIFY(text.contains(QChar(static_cast<char16_t>(u'A' + k)) + QStringLiteral(".)  ") + choices_5th[k]));
    QVERIFY(p->finalscore().window().isVisible());
    QCOMPARE(list(p)->selectedItems().size(), 1);  // the list and selection stay
    // A never-judged position reopens as not right.
    choose_filter(p, 1);
    list(p)->setCurrentRow(9);
    click(p->finalscore(), QStringLiteral("cmdviewquest"));
    QCOMPARE(answers.count(), 2);
    QVERIFY(answers.last().text.startsWith(QStringLiteral("Incorrect.\nThe correct answer(s): ")));
}

void tst_finalscore::quit_to_menu_loads_the_start_up_screen_afresh() {
    test_program p;
    // start() shows the start-up screen, which the first capture below reads.
    p->start();
    // The start-up screen as first shown: the bank's test name and author.
    auto start_up_texts = [&] {
        return QStringList{p->welcome().window().windowTitle(),
                           find<QLineEdit>(p->welcome(), QStringLiteral("test_name"))->text(),
                           find<QLineEdit>(p->welcome(), QStringLiteral("author_name2"))->text()};
    };
    // These three texts are the window title, the test name and the author, read before any run.
    const QStringList first_shown = start_up_texts();
    QCOMPARE(first_shown[1], p->bank().test_name());
    // A copy of the bank's choices for slot 1, taken before the run shuffles anything.
    const std::vector<bank_choice> content = p->bank().question_in_slot(1).choices;
    // A single draw of 0.9 with random answers moves the choices of the first position.
    agree_and_start(p, {.quiz = 1, .random_answers = true},
                    [&](std::vector<bank_question>&) { p.random().values = {0.9f}; });
    QVERIFY(shown_choices(at_slot(p, 1)) != content);           // shuffled for the position
    QVERIFY(p->bank().question_in_slot(1).choices == content);  // the bank keeps its order
    // Position 1 is answered right before moving on and quitting, so the run has something judged
    // to throw away.
    tick(p, correct_letters(p));
    click(p->quest(), QStringLiteral("NextButton"));
    click(p->quest(), QStringLiteral("quitquiz"));
    // Command1 is "Quit to MENU".
    click(p->finalscore(), QStringLiteral("Command1"));
    QVERIFY(p->welcome().window().isVisible());
    QCOMPARE(start_up_texts(), first_shown);  // shown afresh from the same bank
    QVERIFY(p->bank().question_in_slot(1).choices == content);
    // The question screen is unloaded, while the results screen stays loaded but hidden.
    QVERIFY(!p->quest().is_loaded());
    QVERIFY(p->finalscore().is_loaded());
    QVERIFY(p->finalscore().window().isHidden());
    // Going back to the menu does not end the program.
    QCOMPARE(p.end_calls(), 0);
    // Start_Quiz is the "I Agree" button, which clears the last run before the options screen
    // opens.
    click(p->welcome(), QStringLiteral("Start_Quiz"));
    QVERIFY(!p->run());  // "I Agree" leaves nothing of the last run
    QVERIFY(p->pick_a_quiz().window().isVisible());
    // The next run starts clean: nothing judged, ticked or typed, no
    // position arranged before it is shown.
    click(p->pick_a_quiz(), QStringLiteral("Command1"));
    const quiz_run& next = *p->run();
    QCOMPARE(next.right_answers, 0);
    QCOMPARE(next.last_outcome, outcome::not_judged);
    for (int n = 1; n <= next.size(); ++n) {
        const run_position& position = next.at(n);
        QCOMPARE(position.result, outcome::not_judged);
        QVERIFY(position.ticked == (std::array<bool, 6>{}));
        QVERIFY(position.typed_answer.isEmpty());
        // The only position already arranged is the one on display.
        QCOMPARE(position.arranged, n == next.counter);
    }
    // The six mark boxes on the question screen must start unticked as well.
    for (int k = 1; k <= 6; ++k) QVERIFY(!find<QCheckBox>(p->quest(), mark(k))->isChecked());
}

MIRELTEST_TEST_MAIN(tst_finalscore)
#include "tst_finalscore.moc"
