// Build-time tool: draws a vector picture into a picture control of the
// given size (in twips, as in a screen's control table) and saves what the
// control paints as a PNG file. A screen that shows the PNG on a standard
// density display shows the same pixels without drawing the SVG at every
// start. Usage: render_picture IN.svg OUT.png WIDTH_TWIPS HEIGHT_TWIPS
#include "shell/picture_control.h"
#include "shell/twips.h"

#include <QApplication>
#include <QImage>

#include <cstdio>

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc != 5) {
        std::fprintf(stderr, "usage: render_picture IN.svg OUT.png WIDTH_TWIPS HEIGHT_TWIPS\n");
        return 2;
    }
    mireltest::picture_control control;
    control.resize(mireltest::twips_to_pixels(std::atof(argv[3])), mireltest::twips_to_pixels(std::atof(argv[4])));
    if (!control.load_picture(QString::fromLocal8Bit(argv[1]))) {
        std::fprintf(stderr, "render_picture: cannot read %s\n", argv[1]);
        return 1;
    }
    QImage painted(control.size(), QImage::Format_ARGB32_Premultiplied);
    painted.fill(Qt::transparent);
    control.render(&painted);
    if (!painted.save(QString::fromLocal8Bit(argv[2]), nullptr)) {
        std::fprintf(stderr, "render_picture: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
