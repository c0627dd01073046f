#include "kit/screen_reader.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLabel>

namespace mireltest {

namespace {

// Only an exact QWidget: every other class keeps the interface Qt gives it.
QAccessibleInterface* window_as_frame(const QString& class_name, QObject* object) {
    if (class_name != QLatin1String("QWidget") || !object || !object->isWidgetType()) return nullptr;
    auto* widget = static_cast<QWidget*>(object);
    if (!widget->isWindow()) return nullptr;
    return new QAccessibleWidget(widget, QAccessible::Window);
}

}  // namespace

void give_windows_their_role() { QAccessible::installFactory(window_as_frame); }

void show_figure(QLabel& figure, const QString& caption, const QString& shown, const QString& spoken) {
    figure.setText(shown);
    const QString value = spoken.isEmpty() ? shown.trimmed() : spoken;
    const QString name = value.isEmpty() ? caption : caption + u' ' + value;
    figure.setAccessibleName(name);  // Qt tells a screen reader of the change
}

}  // namespace mireltest
