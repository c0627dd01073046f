/*
 * Carries out the repeated quiz cycle. take_one_quiz drives quiz 1 with the answer window on for
 * wrong answers, answering every third position wrong. It then reopens the first entry of the
 * review list and returns to the start-up screen. The two counters measure what the cycles leave
 * behind: top-level windows still alive after pending deletions, and resident memory read from
 * /proc.
 */
#include "support/quiz_cycle.h"

#include "support/modal_answerer.h"
#include "support/run_driver.h"

#include <QApplication>
#include <QFile>
#include <QListWidget>

namespace mireltest::testing {

void open_start_up_screen(test_program& p) { p->start(); }

int take_one_quiz(test_program& p) {
    agree_and_start(p, {.quiz = 1, .answer_when_wrong = true});

    modal_answerer answers;
    screen& quest = p->quest();
    for (int n = 1; n <= p->bank().questions_per_quiz(); ++n) {
        const QString correct = correct_letters(p);
        tick(p, n % 3 == 0 ? wrong_letters(correct) : correct);
        click(quest, QStringLiteral("NextButton"));
    }

    screen& results = p->finalscore();
    auto* list = find<QListWidget>(results, QStringLiteral("List1"));
    list->setCurrentRow(0);
    click(results, QStringLiteral("cmdviewquest"));
    // Counted before Command1, so the total covers the answer windows for the wrong answers and
    // the reopened question's window.
    const int windows = answers.count();
    click(results, QStringLiteral("Command1"));
    test_program::flush_deletions();
    return windows;
}

int top_level_widgets_alive() {
    test_program::flush_deletions();
    return static_cast<int>(QApplication::topLevelWidgets().size());
}

long resident_kib() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:")) return line.mid(6).trimmed().split(' ').front().toLong();
    return -1;
}

}  // namespace mireltest::testing
