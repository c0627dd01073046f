#pragma once
// The program's screens name the faces they were drawn with ("Arial",
// "MS Sans Serif", "Courier New"); few systems have those under those names,
// so application_setup registers metric-compatible substitutes for them.

#include <QFont>
#include <QString>

namespace mireltest {

// `requested` when the system has that family, else the first of its
// registered substitutes that it has (spelt as the font database spells
// them), else `requested` itself. A font asked
// for by the face it will show skips the search for fallback fonts that a
// missing family sets off (a fair share of the start-up's font set-up), and
// shows the same face.
QString installed_family(const QString& requested);

// A font of the face a screen names, at `points`, resolved as above.
QFont screen_font(const QString& family, double points, bool bold = false);

}  // namespace mireltest
