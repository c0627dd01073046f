/*
 * Drives the program's screens through their named controls. agree_and_start fills the options
 * screen from a run_setup and may swap in an edited bank just before starting. click and tick_at
 * both return to the event loop after acting, so later checks see what the action queued. tick and
 * correct_letters name choices as letters A to F by their position on screen.
 */
#include "support/run_driver.h"

#include "support/modal_answerer.h"

#include <QAccessible>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <stdexcept>

namespace mireltest::testing {

void start_run(test_program& p, const run_setup& setup, const bank_edit& adjust_bank) {
    p->start();
    agree_and_start(p, setup, adjust_bank);
}

void agree_and_start(test_program& p, const run_setup& setup, const bank_edit& adjust_bank) {
    click(p->welcome(), QStringLiteral("Start_Quiz"));
    screen& options = p->pick_a_quiz();
    find<QRadioButton>(options, QStringLiteral("which_quiz(%1)").arg(setup.quiz))->setChecked(true);
    auto set = [&](const char* name, bool ticked) {
        find<QCheckBox>(options, QString::fromLatin1(name))->setChecked(ticked);
    };
    set("random_questions", setup.random_questions);
    set("random_answers", setup.random_answers);
    set("scoregraph", setup.live_scoring);
    set("backb", setup.back_button);
    set("answer_when_wrong", setup.answer_when_wrong);
    set("answer_when_right", setup.answer_when_right);
    set("timeron", setup.timed);
    find<QLineEdit>(options, QStringLiteral("timeamount"))->setText(setup.minutes);
    // The bank is swapped while the options screen is still up, so the run that Command1 starts
    // uses the edited questions.
    if (adjust_bank) edit_bank(p, adjust_bank);
    click(options, QStringLiteral("Command1"));
}

void edit_bank(test_program& p, const bank_edit& edit) {
    std::vector<bank_question> questions = p->bank().questions();
    edit(questions);
    p->use_bank(p->bank().with_questions(std::move(questions)));
}

// Slot 1 is index 0; a slot outside the bank makes at() throw std::out_of_range.
bank_question& in_slot(std::vector<bank_question>& questions, int slot) {
    return questions.at(static_cast<std::size_t>(slot - 1));
}

run_position& at_slot(test_program& p, int slot) {
    for (run_position& position : p->run()->positions)
        if (position.question->slot == slot) return position;
    // qFail only records the failure, and the function must still return a reference, so it throws
    // instead.
    QTest::qFail("no position asks that slot", __FILE__, __LINE__);
    throw std::out_of_range("slot");
}

void click(screen& s, const QString& name) {
    QTest::mouseClick(find<QAbstractButton>(s, name), Qt::LeftButton);
    test_program::return_to_event_loop();
}

void tick_at(test_program& p, int seconds) {
    // The clock is set rather than waited for: the run's start_time plus `seconds`, so 61 is one
    // second past a one-minute limit. on_tick is then called directly, as one timer tick.
    p.clock().time = p->run()->start_time.addSecs(seconds);
    p->quest().on_tick();
    test_program::return_to_event_loop();
}

QStringList next_while_the_limit_passes(test_program& p) {
    QStringList seen;
    std::function<void(QWidget&)> note = [&](QWidget& w) {
        // Looked at only while loaded: any other use of a screen loads it.
        QWidget* answer = p->theanswer().is_loaded() ? &p->theanswer().window() : nullptr;
        const bool over_the_answer = answer && answer != &w && answer->isVisible();
        const auto* message = qobject_cast<QMessageBox*>(&w);
        seen << (message ? message->text() : w.windowTitle()) +
                    (over_the_answer ? QStringLiteral(" over The Answer") : QString());
        // Only the answer window sets off the tick past the limit; message boxes are just noted.
        if (answer != &w) return;
        // A window that comes up during the tick, while this one's answerer
        // is busy, is answered by another.
        modal_answerer over_it(note);
        tick_at(p, 61);
    };
    modal_answerer answers(note);
    click(p->quest(), QStringLiteral("NextButton"));
    return seen;
}

QString text_of(screen& s, const QString& name) {
    // The label is used when one has that name; otherwise the control must be a text box.
    if (auto* label = find<QLabel>(s, name)) return label->text();
    return find<QPlainTextEdit>(s, name)->toPlainText();
}

bool shown(screen& s, const QString& name) { return !find<QWidget>(s, name)->isHidden(); }

void tick(test_program& p, const QString& letters) {
    for (int k = 1; k <= 6; ++k) {
        auto* box = find<QCheckBox>(p->quest(), mark(k));
        // Hidden boxes belong to questions with fewer than six choices and are left alone. Box k
        // takes letter 'A' + k - 1, so "BD" ticks boxes 2 and 4 and clears the rest.
        if (!box->isHidden()) box->setChecked(letters.contains(QChar(u'A' + k - 1)));
    }
}

QString wrong_letters(const QString& correct) {
    // Only A to E are tried; when all five are correct the result is empty.
    for (QChar c : QStringLiteral("ABCDE"))
        if (!correct.contains(c)) return correct + c;
    return QString();
}

QString correct_letters(test_program& p) {
    QString letters;
    const std::vector<bank_choice> shown = shown_choices(p->run()->on_display());
    for (std::size_t k = 0; k < shown.size(); ++k)
        if (shown[k].correct == true) letters += QChar(static_cast<char16_t>(u'A' + k));
    return letters;
}

QString heard_name(QWidget* widget) {
    QAccessibleInterface* node = QAccessible::queryAccessibleInterface(widget);
    return node ? node->text(QAccessible::Name) : QString();
}

}  // namespace mireltest::testing
