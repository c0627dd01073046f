#include "shell/program.h"

#include "bank/populate_bank.h"
#include "base/clock.h"
#include "base/random_source.h"
#include "base/settings_store.h"
#include "kit/screen.h"
#include "kit/twips.h"

#include <QGuiApplication>
#include <QScreen>

#include <array>

namespace mireltest {

program::program(program_services services, std::optional<bank_file> own_bank)
    : services_(std::move(services)),
      own_bank_(std::move(own_bank)),
      welcome_(std::make_unique<welcome_screen>(*this)),
      pick_a_quiz_(std::make_unique<pick_a_quiz_screen>(*this)),
      quest_(std::make_unique<quest_screen>(*this)),
      finalscore_(std::make_unique<finalscore_screen>(*this)),
      theanswer_(std::make_unique<answer_screen>(*this)),
      exhibit_(std::make_unique<exhibit_screen>(*this)),
      diagram_(std::make_unique<diagram_screen>(*this)) {
    for (screen* s : std::array<screen*, 7>{welcome_.get(), pick_a_quiz_.get(), quest_.get(), finalscore_.get(),
                                            theanswer_.get(), exhibit_.get(), diagram_.get()})
        s->set_unloaded_listener([this] { screen_unloaded(); });
}

program::~program() = default;

void program::start() {
    welcome_->load();
    centre_form(*welcome_);
}

void program::fill_bank() {
    if (own_bank_)
        populate_bank(bank, *own_bank_);
    else
        populate_bank(bank);
}

void program::close_all_screens() {
    // Alphabetical order of the screen names; an unload that meets a screen
    // which is not loaded, or is loading or unloading, does nothing and the
    // list goes on.
    diagram_->unload();
    exhibit_->unload();
    finalscore_->unload();
    pick_a_quiz_->unload();
    quest_->unload();
    theanswer_->unload();
    welcome_->unload();
}

void program::exit_now() {
    close_all_screens();
    end();
}

void program::centre_form(screen& target, float x_offset, float y_offset) {
    QWidget& window = target.window();
    const QScreen* display = QGuiApplication::primaryScreen();
    if (!display) return;
    const QRect area = display->geometry();
    const QRect frame = window.frameGeometry();
    const float left =
        (static_cast<float>(pixels_to_twips(area.width())) - static_cast<float>(pixels_to_twips(frame.width()))) /
            2.0f -
        x_offset;
    const float top =
        (static_cast<float>(pixels_to_twips(area.height())) - static_cast<float>(pixels_to_twips(frame.height()))) /
            2.0f -
        y_offset;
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
    for (const screen* s :
         std::array<const screen*, 7>{welcome_.get(), pick_a_quiz_.get(), quest_.get(), finalscore_.get(),
                                      theanswer_.get(), exhibit_.get(), diagram_.get()})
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
