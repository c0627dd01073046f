#pragma once
// The program's screens name the faces they were drawn with ("Arial",
// "MS Sans Serif", "Courier New"); few systems have those under those names,
// so widget_setup registers metric-compatible substitutes for them. A
// font asked for by the face it will show skips the search for fallback fonts
// that a missing family sets off (a fair share of the start-up's font
// set-up), and shows the same face.

#include <QFont>
#include <QString>
#include <QStringList>

namespace mireltest {

// The families the system lists, read once for a batch of fonts (a window's
// controls).
class installed_faces {
public:
    installed_faces();

    // `requested` when the system has that family, else the first of its
    // registered substitutes that it has (spelt as the font database spells
    // them), else `requested` itself.
    QString family(const QString& requested) const;

    // A font of the face a screen names, at `points`, resolved as above.
    QFont font(const QString& family, double points, bool bold = false) const;

private:
    QStringList listed_;
};

// The same for a single font.
QString installed_family(const QString& requested);
QFont screen_font(const QString& family, double points, bool bold = false);

}  // namespace mireltest
