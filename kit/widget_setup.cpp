#include "kit/widget_setup.h"

#include "kit/font_faces.h"
#include "kit/program_style.h"
#include "kit/screen_reader.h"
#include "kit/window_style.h"

#include <QApplication>
#include <QFont>

namespace mireltest {

void set_up_widgets() {
    // The program ends when its last screen unloads, not when its last window hides.
    QApplication::setQuitOnLastWindowClosed(false);
    // Metric-compatible faces first, then whatever sans or mono face the system has.
    QFont::insertSubstitutions(QStringLiteral("Arial"),
                               {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    QFont::insertSubstitutions(QStringLiteral("Courier New"),
                               {QStringLiteral("Liberation Mono"), QStringLiteral("DejaVu Sans Mono")});
    QFont::insertSubstitutions(
        QStringLiteral("MS Sans Serif"),
        {QStringLiteral("Microsoft Sans Serif"), QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    QApplication::setFont(screen_font(QStringLiteral("MS Sans Serif"), 8.25));
    QApplication::setStyle(new program_style);
    QApplication::setWindowIcon(program_icon());
    give_windows_their_role();
}

}  // namespace mireltest
