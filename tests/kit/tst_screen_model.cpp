/*
 * Tests the screen model. A screen loads its window on its first use of any kind, and only once.
 * Unload runs its handler once, and the next use builds a new window. Unload called from inside a
 * screen's own load or unload handler does nothing. probe_screen counts these events and can run a
 * step inside its handlers. The other tests drive the program through test_program: closing any of
 * four main windows ends it with all four unloaded, Command1 on the start-up screen ends it at
 * once, and a run's end keeps the results loaded. They also check that controls are named and
 * heard, and that a wrong name or kind in a control lookup is reported through the fault reaction.
 */
#include "base/cannot_happen.h"
#include "kit/control_table.h"
#include "kit/screen.h"
#include "results/finalscore.h"
#include "run/quest.h"
#include "setup/pick_a_quiz.h"
#include "support/run_driver.h"
#include "support/test_main.h"
#include "support/test_program.h"
#include "welcome/welcome.h"

#include <QAccessible>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QTest>

#include <functional>
#include <stdexcept>

using namespace mireltest;
using namespace mireltest::testing;

namespace {

// A screen that counts its handlers and can run a step inside them.
class probe_screen final : public screen {
public:
    probe_screen() : screen(QStringLiteral("probe")) {}
    int loads = 0;
    int unloads = 0;
    int windows_built = 0;
    // These run inside on_load and on_unload after the count, so a test can call back into the
    // screen while its handler is running.
    std::function<void()> inside_load;
    std::function<void()> inside_unload;

private:
    // Every load builds a new bare widget, and windows_built counts how many times one was built.
    std::unique_ptr<QWidget> create_window() override {
        ++windows_built;
        return std::make_unique<QWidget>();
    }
    void on_load() override {
        ++loads;
        if (inside_load) inside_load();
    }
    void on_unload() override {
        ++unloads;
        if (inside_unload) inside_unload();
    }
};

}  // namespace

class tst_screen_model : public QObject {
    Q_OBJECT

private slots:
    void any_use_loads_once();
    void hiding_an_unloaded_screen_loads_it_hidden();
    void unload_runs_handler_once_and_next_use_loads_afresh();
    void unload_inside_own_load_handler_is_ignored();
    void unload_inside_own_unload_handler_is_ignored();
    void close_box_unloads_the_screen();
    void close_box_of_any_main_window_ends_the_program_data();
    void close_box_of_any_main_window_ends_the_program();
    void exit_ends_the_program_with_a_hidden_screen_loaded();
    void end_of_run_keeps_results_and_unloads_the_rest();
    void centre_form_centres_on_the_display();
    void every_control_has_a_name_and_an_accessible_name();
    void a_control_asked_for_by_a_wrong_name_or_kind_is_reported();
};

void tst_screen_model::any_use_loads_once() {
    probe_screen s;
    QVERIFY(!s.is_loaded());
    // Resizing, showing and moving are each a use, but only the first loads, so both counts stay
    // at 1.
    s.window().resize(100, 100);
    s.show();
    s.window().move(5, 5);
    QCOMPARE(s.loads, 1);
    QCOMPARE(s.windows_built, 1);
    QCOMPARE(s.current_state(), screen::state::loaded);
}

void tst_screen_model::hiding_an_unloaded_screen_loads_it_hidden() {
    probe_screen s;
    // Hiding an unloaded screen still loads it; the window then exists but is not shown.
    s.hide();
    QCOMPARE(s.loads, 1);
    QVERIFY(s.is_loaded());
    QVERIFY(s.window().isHidden());
}

void tst_screen_model::unload_runs_handler_once_and_next_use_loads_afresh() {
    probe_screen s;
    s.show();
    QPointer<QWidget> first = &s.window();
    s.unload();
    s.unload();  // not loaded any more: nothing happens
    QCOMPARE(s.unloads, 1);
    QVERIFY(!s.is_loaded());
    // The old window is deleted later, so the pending deletions are flushed before the guarded
    // pointer is checked.
    test_program::flush_deletions();
    QVERIFY(first.isNull());
    s.show();
    QCOMPARE(s.loads, 2);
    QCOMPARE(s.windows_built, 2);
}

void tst_screen_model::unload_inside_own_load_handler_is_ignored() {
    probe_screen s;
    // The unload asked for during load is dropped: no unload handler runs, and the screen ends
    // loaded and visible.
    s.inside_load = [&] { s.unload(); };
    s.show();
    QCOMPARE(s.unloads, 0);
    QCOMPARE(s.current_state(), screen::state::loaded);
    QVERIFY(s.window().isVisible());
}

void tst_screen_model::unload_inside_own_unload_handler_is_ignored() {
    probe_screen s;
    // The nested unload is dropped, so the handler runs only for the outer call.
    s.inside_unload = [&] { s.unload(); };
    s.show();
    s.unload();
    QCOMPARE(s.unloads, 1);
    QVERIFY(!s.is_loaded());
}

void tst_screen_model::close_box_unloads_the_screen() {
    probe_screen s;
    s.show();
    // The close is accepted, and closing counts as an unload.
    QVERIFY(s.window().close());
    QCOMPARE(s.unloads, 1);
    QVERIFY(!s.is_loaded());
    test_program::flush_deletions();
}

void tst_screen_model::close_box_of_any_main_window_ends_the_program_data() {
    QTest::addColumn<QString>("closed");
    QTest::addRow("start-up screen") << "Welcome";
    QTest::addRow("options screen") << "pick_a_quiz";
    QTest::addRow("question screen") << "quest";
    QTest::addRow("results screen after a run") << "finalscore";
}

void tst_screen_model::close_box_of_any_main_window_ends_the_program() {
    QFETCH(QString, closed);
    test_program p;
    p->start();
    p->welcome().on_i_agree();
    // Each row walks only as far as its screen needs: agreeing reaches the options, starting
    // reaches the questions, and quitting reaches the results.
    if (closed == QLatin1String("quest") || closed == QLatin1String("finalscore")) p->pick_a_quiz().on_start_quiz();
    if (closed == QLatin1String("finalscore")) p->quest().on_quit_test();
    screen* target = closed == QLatin1String("Welcome")       ? static_cast<screen*>(&p->welcome())
                     : closed == QLatin1String("pick_a_quiz") ? static_cast<screen*>(&p->pick_a_quiz())
                     : closed == QLatin1String("quest")       ? static_cast<screen*>(&p->quest())
                                                              : static_cast<screen*>(&p->finalscore());
    p.expect_end();
    QVERIFY(target->window().close());
    // Unlike the exit button, closing a window finishes the ending only after control returns to
    // the event loop, so the checks follow it.
    test_program::return_to_event_loop();
    for (screen* s : {static_cast<screen*>(&p->welcome()), static_cast<screen*>(&p->pick_a_quiz()),
                      static_cast<screen*>(&p->quest()), static_cast<screen*>(&p->finalscore())})
        QVERIFY2(!s->is_loaded(), qPrintable(s->name()));
    QVERIFY(p->has_ended());
    QCOMPARE(p.end_calls(), 1);
}

void tst_screen_model::exit_ends_the_program_with_a_hidden_screen_loaded() {
    test_program p;
    p->start();
    // Hiding loads the results screen without showing it, so the exit must also unload a screen
    // that was never visible.
    p->finalscore().hide();
    QVERIFY(p->finalscore().is_loaded());
    p.expect_end();
    QTest::mouseClick(find<QPushButton>(p->welcome(), QStringLiteral("Command1")), Qt::LeftButton);
    // At once: nothing waits for the event loop.
    QVERIFY(p->has_ended());
    QCOMPARE(p.end_calls(), 1);
    QVERIFY(!p->finalscore().is_loaded());
    QVERIFY(!p->welcome().is_loaded());
}

void tst_screen_model::end_of_run_keeps_results_and_unloads_the_rest() {
    test_program p;
    p->start();
    p->welcome().on_i_agree();
    p->pick_a_quiz().on_start_quiz();
    QTest::mouseClick(find<QPushButton>(p->quest(), QStringLiteral("quitquiz")), Qt::LeftButton);
    QVERIFY(p->finalscore().is_loaded());
    QVERIFY(p->finalscore().window().isVisible());
    QVERIFY(!p->welcome().is_loaded());
    QVERIFY(!p->pick_a_quiz().is_loaded());
    // The ending hides the question screen after the results screen unloaded
    // it, which loads it again without showing it.
    QVERIFY(p->quest().is_loaded());
    QVERIFY(p->quest().window().isHidden());
    QVERIFY(!p->has_ended());
    QCOMPARE(p->run()->counter, p->bank().questions_per_quiz());
}

void tst_screen_model::centre_form_centres_on_the_display() {
    test_program p;
    p->start();
    QWidget& w = p->welcome().window();
    const QRect display = QGuiApplication::primaryScreen()->geometry();
    // A tolerance of one pixel leaves room for a centre that rounds on odd sizes.
    QVERIFY(qAbs(w.frameGeometry().center().x() - display.center().x()) <= 1);
    QVERIFY(qAbs(w.frameGeometry().center().y() - display.center().y()) <= 1);
}

void tst_screen_model::every_control_has_a_name_and_an_accessible_name() {
    test_program p;
    for (screen* s : {static_cast<screen*>(&p->welcome()), static_cast<screen*>(&p->pick_a_quiz()),
                      static_cast<screen*>(&p->quest())}) {
        QWidget& window = s->window();
        QCOMPARE(window.objectName(), s->name());
        // A screen reader announces a window as a frame, by its caption.
        QCOMPARE(QAccessible::queryAccessibleInterface(&window)->role(), QAccessible::Window);
        QCOMPARE(heard_name(&window), window.windowTitle());
        // The controls checked are the window's direct children plus those of its group boxes, one
        // level in.
        QList<QWidget*> controls = window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
        for (const QGroupBox* frame : window.findChildren<QGroupBox*>(Qt::FindDirectChildrenOnly))
            controls += frame->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
        for (const QWidget* control : controls) {
            QVERIFY2(!control->objectName().isEmpty(), qPrintable(s->name()));
            // A label is heard by its text; one with none yet has nothing to say.
            const auto* label = qobject_cast<const QLabel*>(control);
            if (label && label->text().isEmpty()) continue;
            QVERIFY2(!heard_name(const_cast<QWidget*>(control)).isEmpty(), qPrintable(control->objectName()));
        }
    }
}

// A screen asks for the controls of its table by name. A misspelt name, or a
// control of another kind, is a fault of the program that names the control,
// never a null pointer used later.
void tst_screen_model::a_control_asked_for_by_a_wrong_name_or_kind_is_reported() {
    // Here a fault throws, so the test sees it and goes on.
    const fault_reaction before = set_fault_reaction([](const char* what) { throw std::runtime_error(what); });
    // The earlier reaction is restored on leaving, even when a check returns early.
    const auto restore = qScopeGuard([before] { set_fault_reaction(before); });
    const control_entry table[] = {{.name = "NextButton", .kind = control_kind::button, .text = "&NEXT ->"}};
    QWidget window;
    window.setWindowTitle(QStringLiteral("Probe"));
    build_controls(window, table);
    QCOMPARE(control<QPushButton>(window, QStringLiteral("NextButton"))->text(), QStringLiteral("&NEXT ->"));
    // Runs a lookup and returns the text of the fault it throws, or an empty string when the
    // lookup finds its control.
    const auto reported = [](const std::function<void()>& look_up) {
        try {
            look_up();
        } catch (const std::runtime_error& fault) {
            return QString::fromUtf8(fault.what());
        }
        return QString();
    };
    // A misspelt name reports the window by its title, the name asked for and the kind wanted.
    QCOMPARE(reported([&] { control<QPushButton>(window, QStringLiteral("NextButon")); }),
             QStringLiteral(R"(in the window "Probe": no control "NextButon" (a QPushButton))"));
    // The right name with the wrong kind reports both the kind found and the kind asked for.
    QCOMPARE(reported([&] { control<QLabel>(window, QStringLiteral("NextButton")); }),
             QStringLiteral(R"(in the window "Probe": the control "NextButton" is a QPushButton, not a QLabel)"));
}

MIRELTEST_TEST_MAIN(tst_screen_model)
#include "tst_screen_model.moc"
