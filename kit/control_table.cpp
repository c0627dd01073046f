#include "kit/control_table.h"

#include "base/cannot_happen.h"
#include "kit/font_faces.h"
#include "kit/line_control.h"
#include "kit/picture_control.h"
#include "kit/twips.h"
#include "kit/window_style.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTimer>

#include <algorithm>

namespace mireltest {

namespace {

// Up and Down in a list box with no item selected select one, as desktop
// list boxes do: the item after the current one, or before it, or the
// current one itself at either end (in a list of one, that one). Qt's list
// moves only its current item there, and at an end not even that, so Enter
// would find nothing selected. With an item selected, Qt's own moves apply.
class list_box_keys final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) return false;
        const auto* press = static_cast<QKeyEvent*>(event);
        if (press->key() != Qt::Key_Up && press->key() != Qt::Key_Down) return false;
        if ((press->modifiers() & ~Qt::KeyboardModifiers(Qt::KeypadModifier)) != Qt::NoModifier) return false;
        auto* list = static_cast<QListWidget*>(watched);
        if (list->count() == 0 || !list->selectedItems().isEmpty()) return false;
        const int step = press->key() == Qt::Key_Down ? 1 : -1;
        const int current = list->currentRow();
        list->setCurrentRow(current < 0 ? 0 : std::clamp(current + step, 0, list->count() - 1));
        return true;
    }
};

// Text boxes are made empty: give_text gives them their text once their font
// is set.
QWidget* create_widget(const control_entry& entry, const QString& text, QWidget* parent) {
    using namespace control_option;
    const Qt::Alignment horizontal = (entry.options & centred)         ? Qt::AlignHCenter
                                     : (entry.options & right_aligned) ? Qt::AlignRight
                                                                       : Qt::AlignLeft;
    switch (entry.kind) {
        case control_kind::label: {
            auto* label = new QLabel(text, parent);
            label->setWordWrap(true);
            label->setAlignment(horizontal | Qt::AlignTop);
            return label;
        }
        case control_kind::text_box: {
            auto* box = new QLineEdit(parent);
            box->setFrame(!(entry.options & borderless));
            box->setReadOnly(entry.options & read_only);
            box->setAlignment(horizontal | Qt::AlignVCenter);
            return box;
        }
        case control_kind::multi_line_text_box: {
            auto* box = new QPlainTextEdit(parent);
            box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
            box->setReadOnly(entry.options & read_only);
            box->setTabChangesFocus(true);
            if (entry.options & borderless) box->setFrameShape(QFrame::NoFrame);
            return box;
        }
        case control_kind::button: {
            // Enter on a focused button presses it, in every window as in a
            // dialog (Qt does so by itself only for a dialog's buttons).
            auto* button = new QPushButton(text, parent);
            button->setAutoDefault(true);
            return button;
        }
        case control_kind::check_box: {
            auto* box = new QCheckBox(text, parent);
            box->setChecked(entry.options & checked);
            return box;
        }
        case control_kind::option_button: {
            auto* button = new QRadioButton(text, parent);
            button->setChecked(entry.options & checked);
            return button;
        }
        case control_kind::frame: {
            // A classic frame: its caption sits on the border line, so controls
            // placed near its top stay inside the frame.
            auto* frame = new QGroupBox(text, parent);
            frame->setStyleSheet(
                QStringLiteral("QGroupBox { border: 1px solid palette(mid); border-radius: 2px; margin-top: 7px; }"
                               "QGroupBox::title { subcontrol-origin: margin; subcontrol-position: top left; left: "
                               "6px; padding: 0 2px; }"));
            return frame;
        }
        case control_kind::picture:
            return new picture_control(parent);
        case control_kind::picture_box:
            return new QWidget(parent);
        case control_kind::line: {
            auto* line = new line_control(parent);
            line->set_end_points(entry.x1, entry.y1, entry.x2, entry.y2);
            return line;
        }
        case control_kind::vertical_scroll_bar:
            return new QScrollBar(Qt::Vertical, parent);
        case control_kind::list_box: {
            auto* list = new QListWidget(parent);
            list->setSelectionMode(QAbstractItemView::SingleSelection);
            list->setSortingEnabled(false);
            list->installEventFilter(new list_box_keys(list));
            return list;
        }
        case control_kind::timer:
            return nullptr;
    }
    return nullptr;
}

// A text box lays its text out as soon as it has some: given only once its
// font is set, it is laid out once, in that font.
void give_text(QWidget& widget, control_kind kind, const QString& text) {
    if (kind == control_kind::text_box) static_cast<QLineEdit&>(widget).setText(text);
    if (kind == control_kind::multi_line_text_box) static_cast<QPlainTextEdit&>(widget).setPlainText(text);
}

}  // namespace

std::vector<QObject*> build_controls(QWidget& window, std::span<const control_entry> table) {
    std::vector<QObject*> controls;
    controls.reserve(table.size());
    const installed_faces faces;
    for (const control_entry& entry : table) {
        const QString name = QString::fromUtf8(entry.name);
        if (entry.kind == control_kind::timer) {
            auto* timer = new QTimer(&window);
            timer->setObjectName(name);
            controls.push_back(timer);
            continue;
        }
        QWidget* parent = &window;
        if (entry.parent) {
            if (auto* container = window.findChild<QWidget*>(QString::fromUtf8(entry.parent))) parent = container;
        }
        const QString text = QString::fromUtf8(entry.text);
        QWidget* widget = create_widget(entry, text, parent);
        widget->setObjectName(name);
        // A label is heard by its text: a name would be read in its place.
        if (entry.kind != control_kind::label) widget->setAccessibleName(QString::fromUtf8(entry.accessible_name));
        if (entry.kind != control_kind::line)
            widget->setGeometry(twips_rect(entry.left, entry.top, entry.width, entry.height));
        if (entry.font.family)
            widget->setFont(faces.font(QString::fromLatin1(entry.font.family), entry.font.points, entry.font.bold));
        give_text(*widget, entry.kind, text);
        if (entry.background) {
            QPalette palette = widget->palette();
            palette.setColor(QPalette::Window, QColor::fromRgb(*entry.background));
            palette.setColor(QPalette::Base, QColor::fromRgb(*entry.background));
            widget->setPalette(palette);
            widget->setAutoFillBackground(true);
        }
        if (entry.options & control_option::window_colour) paint_in_window_colour(*widget);
        if (entry.options & control_option::hidden) widget->setVisible(false);
        controls.push_back(widget);
    }
    return controls;
}

void control_not_found(const QWidget& window, const QString& name, const char* kind) {
    const QObject* other = window.findChild<QObject*>(name);
    QString what = other ? QStringLiteral("the control \"%1\" is a %2, not a %3")
                               .arg(name, QLatin1String(other->metaObject()->className()), QLatin1String(kind))
                         : QStringLiteral("no control \"%1\" (a %2)").arg(name, QLatin1String(kind));
    // A window being built has no name yet (its screen names it once built),
    // but most have their caption by then.
    const QString window_name = window.objectName().isEmpty() ? window.windowTitle() : window.objectName();
    if (!window_name.isEmpty()) what.prepend(QStringLiteral("in the window \"%1\": ").arg(window_name));
    cannot_happen(what.toUtf8().constData());
}

}  // namespace mireltest
