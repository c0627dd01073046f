#pragma once
// What the options screen reads from and writes to the settings store. The
// store is outside input: whatever a key holds, these rules give a value the
// screen can show, or say that the screen keeps its own.

#include <QString>

#include <cstdint>
#include <optional>

namespace mireltest::saved_options {

inline const QString section = QStringLiteral("stuff");
inline const QString marker_key = QStringLiteral("savesettings");
inline const QString marker = QStringLiteral("saved");
inline const QString answer_when_wrong_key = QStringLiteral("answerwhenwrong");
inline const QString answer_when_right_key = QStringLiteral("answerwhenright");
inline const QString timed_test_key = QStringLiteral("timedtest");
inline const QString timed_minutes_key = QStringLiteral("timedminutes");
inline const QString random_answers_key = QStringLiteral("randomanswers1");
inline const QString random_questions_key = QStringLiteral("randomquestions1");
inline const QString score_graph_key = QStringLiteral("scoregraph1");
inline const QString back_button_key = QStringLiteral("backb");

// The minutes the screen starts with, and stores when its box holds no number.
inline const QString initial_minutes = QStringLiteral("30");

// A stored check-box value as a whole number (nearest, half to even), when
// that is 0 or 1; any other value leaves the box as it is.
std::optional<std::int16_t> stored_flag(const QString& stored);

// The minutes box text for a stored minutes value: the number written
// plainly (" 30" shows as "30", letters as "0"). A number too large for a
// double keeps the box as it is.
std::optional<QString> stored_minutes(const QString& stored);

// The value "Save Settings" stores for the minutes box: the number it holds
// with a sign position (" 45.5"), or the initial " 30" when it holds no usable
// number (empty, letters, or a number too large for a double).
QString minutes_to_store(const QString& box_text);

}  // namespace mireltest::saved_options
