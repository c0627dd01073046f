#pragma once
// What the Exhibit and Diagram windows share: a sizable window of its own,
// built from a table, that keeps its controls in proportion when resized and
// whose close button hides it; and the answer to a file a question names,
// read before the window opens so that a file that cannot be shown leaves the
// window as it was. A missing file does nothing; one that cannot be shown is
// reported in a message box over the window whose button was pressed.

#include "kit/control_table.h"
#include "kit/screen.h"
#include "kit/window_layout.h"

#include <span>
#include <vector>

class QPushButton;

namespace mireltest {

class program_context;

class reference_viewer : public screen {
public:
    // The close button.
    void on_close();

    // The controls in creation order: the collection the layout walks.
    const std::vector<QObject*>& controls_in_order() const { return layout_.controls(); }

protected:
    // The window: its caption, its size in twips, its control table and the
    // listed name of the close button in that table.
    struct window_plan {
        const char* caption;
        double width;
        double height;
        std::span<const control_entry> controls;
        const char* close_button;
        double smallest_share;  // of the design size, along each axis (make_sizable_window)
    };

    reference_viewer(QString name, program_context& context, window_plan plan);

    // Finds the viewer's own controls on its newly built window.
    virtual void find_controls(QWidget& window) = 0;
    // Drops them once the window is gone.
    virtual void forget_controls() = 0;

    QPushButton* close_button() const { return close_button_; }

    // Whether a file a question names, read as `outcome`, is to be shown:
    // `shown` is the outcome of a file that can be; a missing file is passed
    // over in silence; any other outcome is reported over `asking` in the
    // words `problem` gives.
    template <typename Outcome, typename Problem>
    static bool to_be_shown(Outcome outcome, Outcome shown, QWidget* asking, Problem problem) {
        if (outcome == Outcome::missing) return false;
        if (outcome == shown) return true;
        report(asking, problem());
        return false;
    }

    program_context& program_;

private:
    std::unique_ptr<QWidget> create_window() final;
    void on_load() final;
    void on_window_disposed() final;

    static void report(QWidget* asking, const QString& problem);

    window_plan plan_;
    QPushButton* close_button_ = nullptr;
    window_layout layout_;
};

}  // namespace mireltest
