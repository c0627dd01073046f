#pragma once
// What every reader's bank must be, whatever bytes it was given, as the
// fuzz targets of the XML formats check it; each aborts where it is not.

#include "bank/model/bank_model.h"
#include "bank/model/text_rules.h"

#include <QGuiApplication>
#include <QSet>
#include <QString>

#include <cstdlib>

namespace mireltest::fuzzing {

// A line of a question or an explanation: not blank, no line break.
inline bool plain_line(const QString& line) {
    return !is_whitespace_blank(line) && !line.contains(u'\n') && !line.contains(u'\r');
}

// A held picture's name: a plain file name, no folder.
inline bool plain_name(const QString& name) {
    return !name.isEmpty() && name != u"." && name != u".." && !name.contains(u'/') && !name.contains(u'\\');
}

// The pictures a bank holds: plain names, none twice in any case. Gives
// their folded names, which the questions' diagrams must be among.
inline QSet<QString> checked_pictures(const bank_model& bank) {
    QSet<QString> held;
    for (const held_picture& p : bank.pictures) {
        if (!plain_name(p.name) || held.contains(p.name.toCaseFolded())) std::abort();
        held.insert(p.name.toCaseFolded());
    }
    return held;
}

// The readers of HTML texts need a GUI application, offscreen.
inline void start_offscreen_application(int* argc, char*** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int arguments = *argc;
    static QGuiApplication application(arguments, *argv);
}

}  // namespace mireltest::fuzzing
