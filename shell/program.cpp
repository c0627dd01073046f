#include "shell/program.h"

#include "base/clock.h"
#include "base/random_source.h"
#include "base/settings_store.h"
#include "kit/screen.h"
#include "kit/twips.h"

#include <QGuiApplication>
#include <QScreen>

namespace mireltest {

program::program(program_services services, std::optional<bank_file> own_bank)
    : services_(std::move(services)),
      bank_(own_bank ? question_bank::of(*own_bank) : question_bank::compiled()),
      welcome_(std::make_unique<welcome_screen>(*this)),
      pick_a_quiz_(std::make_unique<pick_a_quiz_screen>(*this)),
      quest_(std::make_unique<quest_screen>(*this)),
      finalscore_(std::make_unique<finalscore_screen>(*this)),
      theanswer_(std::make_unique<answer_screen>(*this)),
      exhibit_(std::make_unique<exhibit_screen>(*this)),
      diagram_(std::make_unique<diagram_screen>(*this)) {
    for (screen* s : screens()) s->set_unloaded_listener([this] { screen_unloaded(); });
}

program::~program() = default;

std::array<screen*, 7> program::screens() const {
    return {diagram_.get(), exhibit_.get(),   finalscore_.get(), pick_a_quiz_.get(),
            quest_.get(),   theanswer_.get(), welcome_.get()};
}

void program::start() {
    welcome_->load();
    centre_form(*welcome_);
}

void program::agreed() {
    pick_a_quiz_->hide();
    pick_a_quiz_->load();
    // Nothing of the last run goes on into the next.
    run_.reset();
    centre_form(*pick_a_quiz_);
    pick_a_quiz_->show();
    pick_a_quiz_->focus_start_button();
    welcome_->hide();
}

void program::exit_asked() {
    close_all_screens();
    end();
}

void program::start_asked(const quiz_options& options, int quiz_number, const std::vector<int>& order) {
    run_ = make_run(bank_, options, quiz_number, order, clock().now());
    quest_->show();
    centre_form(*quest_);
    quest_->show_quest();
    pick_a_quiz_->hide();
}

void program::run_ended(run_end how) {
    // The results load afresh; their load unloads the question screen and,
    // through it, the options and start-up screens.
    finalscore_->unload();
    finalscore_->show();
    // The end of a run on the question screen hides it, which loads it again,
    // hidden; an expiry leaves it as the results' load left it.
    if (how == run_end::passed_last) quest_->hide();
}

void program::menu_asked() {
    // The start-up screen loads afresh (its load unloads the results), and
    // the results are loaded again, hidden.
    welcome_->show();
    finalscore_->hide();
}

void program::loading(screen_id which) {
    switch (which) {
        case screen_id::welcome:
            finalscore_->unload();
            quest_->unload();
            break;
        case screen_id::finalscore:
            quest_->unload();
            break;
        default:
            break;
    }
}

void program::unloading(screen_id which) {
    // The chain that ties the main screens together: results -> question ->
    // options -> start-up -> the rest. A link that reaches a screen in its
    // own load or unload handler leaves it alone.
    switch (which) {
        case screen_id::finalscore:
            quest_->unload();
            break;
        case screen_id::quest:
            pick_a_quiz_->unload();
            break;
        case screen_id::pick_a_quiz:
            welcome_->unload();
            break;
        case screen_id::welcome:
            quest_->unload();
            pick_a_quiz_->unload();
            finalscore_->unload();
            exhibit_->unload();
            diagram_->unload();
            break;
        default:
            break;
    }
}

void program::close_viewers() {
    diagram_->unload();
    exhibit_->unload();
}

void program::close_all_screens() {
    // An unload that meets a screen which is not loaded, or is loading or
    // unloading, does nothing and the list goes on.
    for (screen* s : screens()) s->unload();
}

void program::centre_form(screen& target) {
    QWidget& window = target.window();
    const QScreen* display = QGuiApplication::primaryScreen();
    if (!display) return;
    const QRect area = display->geometry();
    const QRect frame = window.frameGeometry();
    const float left =
        (static_cast<float>(pixels_to_twips(area.width())) - static_cast<float>(pixels_to_twips(frame.width()))) / 2.0f;
    const float top =
        (static_cast<float>(pixels_to_twips(area.height())) - static_cast<float>(pixels_to_twips(frame.height()))) /
        2.0f;
    window.move(area.left() + twips_to_pixels(left), area.top() + twips_to_pixels(top));
}

void program::screen_unloaded() {
    // A chain of unloads can end by showing a screen again: the end of a run
    // unloads the results screen, whose unload takes every other screen with
    // it, and then shows it afresh. So "no screen left" is decided once the
    // handler that started the chain has returned to the event loop, and only
    // then can it end the program.
    if (end_check_waiting_) return;
    end_check_waiting_ = true;
    QMetaObject::invokeMethod(
        &end_check_,
        [this] {
            end_check_waiting_ = false;
            if (!any_screen_loaded()) end();
        },
        Qt::QueuedConnection);
}

bool program::any_screen_loaded() const {
    for (const screen* s : screens())
        if (s->is_loaded()) return true;
    return false;
}

void program::end() {
    if (ended_) return;
    ended_ = true;
    for (screen* s : std::array<screen*, 4>{welcome_.get(), pick_a_quiz_.get(), quest_.get(), finalscore_.get()})
        s->terminate();
    if (services_.end_program) services_.end_program();
}

}  // namespace mireltest
