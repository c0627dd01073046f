#pragma once
// The face a user sees in a control, and the one the system shows for a face
// a screen names ("Arial" stands for Liberation Sans where Arial is missing).

#include <QFont>
#include <QFontInfo>
#include <QString>

namespace mireltest {

inline QString shown_face(const QFont& font) { return QFontInfo(font).family(); }
inline QString shown_face(const QString& named) { return QFontInfo(QFont(named)).family(); }

}  // namespace mireltest
