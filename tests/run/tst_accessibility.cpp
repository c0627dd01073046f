// The question screen as a screen reader sees it, through Qt's own
// accessibility interfaces: names, roles, states and descriptions of its
// controls.
#include "bank/question_bank.h"
#include "support/run_driver.h"
#include "support/test_main.h"

#include <QAccessible>
#include <QCheckBox>
#include <QTest>

using namespace mireltest;
using namespace mireltest::testing;

class tst_accessibility : public QObject {
    Q_OBJECT

private slots:
    void question_screen_as_a_screen_reader_sees_it();
};

void tst_accessibility::question_screen_as_a_screen_reader_sees_it() {
    test_program p;
    start_run(p, {.quiz = 1});
    screen& quest = p->quest();
    tick(p, correct_letters(p));
    click(quest, QStringLiteral("NextButton"));
    click(quest, QStringLiteral("NextButton"));  // 1 of 2 right

    auto node = [&](const QString& name) { return QAccessible::queryAccessibleInterface(find<QWidget>(quest, name)); };
    QCOMPARE(node(QStringLiteral("NextButton"))->role(), QAccessible::Button);
    QCOMPARE(node(QStringLiteral("NextButton"))->text(QAccessible::Name), QStringLiteral("Next"));
    QAccessibleInterface* mark_a = node(mark(1));
    QCOMPARE(mark_a->role(), QAccessible::CheckBox);
    QCOMPARE(mark_a->text(QAccessible::Name), QStringLiteral("Answer A"));
    QCOMPARE(mark_a->text(QAccessible::Description), p->quiz.current_question.choice_text[1]);
    QVERIFY(!mark_a->state().checked);
    find<QCheckBox>(quest, mark(1))->setChecked(true);
    QVERIFY(mark_a->state().checked);
    QCOMPARE(node(QStringLiteral("Q1"))->role(), QAccessible::EditableText);
    QVERIFY(node(QStringLiteral("Q1"))->state().readOnly);
    QCOMPARE(node(QStringLiteral("score"))->text(QAccessible::Description), QStringLiteral("1 of 2 right"));
    QCOMPARE(node(QStringLiteral("Gauge1"))->text(QAccessible::Description), QStringLiteral("Score: 1 of 2 right"));
    QCOMPARE(node(QStringLiteral("question_number"))->text(QAccessible::Description), QStringLiteral("3"));
    // Every visible control has a name; hidden ones say so.
    for (QWidget* w : quest.window().findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        QAccessibleInterface* n = QAccessible::queryAccessibleInterface(w);
        QVERIFY2(!n->text(QAccessible::Name).isEmpty(), qPrintable(w->objectName()));
        QCOMPARE(n->state().invisible, w->isHidden());
    }
}

MIRELTEST_TEST_MAIN(tst_accessibility)
#include "tst_accessibility.moc"
