/*
 * Turns design sizes in twips into Qt window flags, sizes and palettes for the program's two kinds
 * of window, and builds the program icon from its drawn pictures. Sizes pass through
 * twips_to_pixels, so a design width of 9165 twips becomes 611 logical pixels.
 */
#include "kit/window_style.h"

#include "kit/drawn_picture.h"
#include "kit/twips.h"

#include <QIcon>
#include <QPixmap>

namespace mireltest {

void make_fixed_window(QWidget& window, double width_twips, double height_twips) {
    // CustomizeWindowHint with only the title and close hints leaves out the minimise and maximise
    // buttons. The flags are set before sizing because setting window flags re-creates the native
    // window.
    window.setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint);
    // A fixed size stops resizing on every platform, not only where the fixed-dialog hint is
    // honoured.
    window.setFixedSize(twips_to_pixels(width_twips), twips_to_pixels(height_twips));
}

void make_sizable_window(QWidget& window, double width_twips, double height_twips, double smallest_share) {
    window.setWindowFlags(Qt::Window);
    window.resize(twips_to_pixels(width_twips), twips_to_pixels(height_twips));
    // The share is applied in twips before rounding: 9435 × 0.75 = 7076.25 twips, which gives 472
    // pixels.
    window.setMinimumSize(twips_to_pixels(width_twips * smallest_share),
                          twips_to_pixels(height_twips * smallest_share));
}

void set_background(QWidget& window, const QColor& colour) {
    QPalette palette = window.palette();
    palette.setColor(QPalette::Window, colour);
    window.setPalette(palette);
    // Without auto-fill the widget would not paint its palette's Window colour.
    window.setAutoFillBackground(true);
}

void paint_in_window_colour(QWidget& widget) {
    // Auto-fill paints the role's colour, which comes from the palette, so it changes with the
    // theme.
    widget.setBackgroundRole(QPalette::Base);
    widget.setAutoFillBackground(true);
}

QIcon program_icon() {
    QIcon drawn;
    // One pixmap for each drawn size, so QIcon can pick the nearest one for each place the icon is
    // shown.
    for (const drawn_picture& size : drawn::window_icon) drawn.addPixmap(QPixmap::fromImage(image_of(size)));
    return drawn;
}

}  // namespace mireltest
