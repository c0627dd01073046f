#include "shell/control_table.h"

#include "shell/line_control.h"
#include "shell/picture_control.h"
#include "shell/twips.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTimer>

namespace mireltest {

namespace {

QWidget* create_widget(const control_spec& spec, QWidget* parent) {
    using namespace control_option;
    const QString text = QString::fromUtf8(spec.text);
    const Qt::Alignment horizontal =
        (spec.options & centred) ? Qt::AlignHCenter : (spec.options & right_aligned) ? Qt::AlignRight : Qt::AlignLeft;
    switch (spec.kind) {
    case control_kind::label: {
        auto* label = new QLabel(text, parent);
        label->setWordWrap(true);
        label->setAlignment(horizontal | Qt::AlignTop);
        return label;
    }
    case control_kind::text_box: {
        auto* box = new QLineEdit(text, parent);
        box->setFrame(!(spec.options & borderless));
        box->setReadOnly(spec.options & read_only);
        box->setAlignment(horizontal | Qt::AlignVCenter);
        return box;
    }
    case control_kind::multi_line_text_box: {
        auto* box = new QPlainTextEdit(text, parent);
        box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        box->setReadOnly(spec.options & read_only);
        box->setTabChangesFocus(true);
        if (spec.options & borderless) box->setFrameShape(QFrame::NoFrame);
        return box;
    }
    case control_kind::button:
        return new QPushButton(text, parent);
    case control_kind::check_box: {
        auto* box = new QCheckBox(text, parent);
        box->setChecked(spec.options & checked);
        return box;
    }
    case control_kind::option_button: {
        auto* button = new QRadioButton(text, parent);
        button->setChecked(spec.options & checked);
        return button;
    }
    case control_kind::frame:
        return new QGroupBox(text, parent);
    case control_kind::picture:
        return new picture_control(parent);
    case control_kind::picture_box:
        return new QWidget(parent);
    case control_kind::line: {
        auto* line = new line_control(parent);
        line->set_end_points(spec.x1, spec.y1, spec.x2, spec.y2);
        return line;
    }
    case control_kind::list_box:
        return new QListWidget(parent);
    case control_kind::vertical_scroll_bar:
        return new QScrollBar(Qt::Vertical, parent);
    case control_kind::timer:
        return nullptr;
    }
    return nullptr;
}

}  // namespace

std::vector<QObject*> build_controls(QWidget& window, std::span<const control_spec> table) {
    std::vector<QObject*> controls;
    controls.reserve(table.size());
    for (const control_spec& spec : table) {
        const QString name = QString::fromUtf8(spec.name);
        if (spec.kind == control_kind::timer) {
            auto* timer = new QTimer(&window);
            timer->setObjectName(name);
            controls.push_back(timer);
            continue;
        }
        QWidget* parent = &window;
        if (spec.parent) {
            if (auto* frame = window.findChild<QGroupBox*>(QString::fromUtf8(spec.parent))) parent = frame;
        }
        QWidget* widget = create_widget(spec, parent);
        widget->setObjectName(name);
        widget->setAccessibleName(QString::fromUtf8(spec.accessible_name));
        if (spec.kind != control_kind::line)
            widget->setGeometry(twips_rect(spec.left, spec.top, spec.width, spec.height));
        if (spec.font.family) {
            QFont font(QString::fromLatin1(spec.font.family));
            font.setPointSizeF(spec.font.points);
            font.setBold(spec.font.bold);
            widget->setFont(font);
        }
        if (spec.background) {
            QPalette palette = widget->palette();
            palette.setColor(QPalette::Window, QColor::fromRgb(*spec.background));
            palette.setColor(QPalette::Base, QColor::fromRgb(*spec.background));
            widget->setPalette(palette);
            widget->setAutoFillBackground(true);
        }
        if (spec.options & control_option::hidden) widget->setVisible(false);
        controls.push_back(widget);
    }
    return controls;
}

}  // namespace mireltest
