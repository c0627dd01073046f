/*
 * Maps byte offsets in a bank file's raw UTF-8 text to lines and columns. It also finds where each
 * entry of the JSON "questions" list begins, by a light scan of strings and brackets rather than a
 * parse. Finally it turns a place into the prefix of a fault message.
 */
#include "bank/checker/source_places.h"

namespace mireltest {

source_place place_of_offset(QByteArrayView text, qsizetype offset) {
    source_place place{1, 1};
    const qsizetype end = std::min(offset, text.size());
    for (qsizetype i = 0; i < end; ++i) {
        const char c = text[i];
        if (c == '\n') {
            ++place.line;
            place.column = 1;
        } else if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) {
            // Only lead bytes advance the column: after "aé" (bytes a, C3, A9) the next byte is
            // column 3, since A9 is a continuation.
            ++place.column;  // not a continuation byte of a UTF-8 sequence
        }
    }
    return place;
}

std::vector<source_place> json_question_places(QByteArrayView json) {
    std::vector<source_place> places;
    int depth = 0;           // of objects and lists around the current byte
    bool in_string = false;  // inside a string, which may hold any bracket
    qsizetype string_start = 0;
    QByteArrayView last_key;  // the last string read at depth 1
    bool in_questions = false;
    bool expect_entry = false;  // the next value at depth 2 begins an entry
    int line = 1;
    for (qsizetype i = 0; i < json.size(); ++i) {
        const char c = json[i];
        if (in_string) {
            // The byte after a backslash is skipped, so an escaped quote does not end the string.
            if (c == '\\')
                ++i;
            else if (c == '"') {
                in_string = false;
                if (depth == 1) last_key = json.sliced(string_start, i - string_start);
            }
            continue;
        }
        if (c == '\n') {
            ++line;
            continue;
        }
        if (c == ' ' || c == '\t' || c == '\r') continue;
        // The first non-blank byte after the list's '[' or a comma at depth 2 starts an entry; a
        // ']' there, as in an empty list, starts none.
        if (in_questions && depth == 2 && expect_entry && c != ']') {
            places.push_back({line, 0});  // a question is named by its line
            expect_entry = false;
        }
        switch (c) {
            case '"':
                in_string = true;
                string_start = i + 1;
                break;
            case '{':
            case '[':
                ++depth;
                if (depth == 2 && c == '[' && last_key == "questions") {
                    in_questions = true;
                    expect_entry = true;
                }
                break;
            case '}':
            case ']':
                // An entry's own closers arrive at depth 3 or more, so a closer seen at depth 2
                // ends the questions list and the scan.
                if (depth == 2 && in_questions) return places;
                --depth;
                break;
            case ',':
                if (depth == 2 && in_questions) expect_entry = true;
                break;
            default:
                break;
        }
    }
    return places;
}

QString located(const QString& name, source_place place) {
    if (place.line <= 0) return name;
    // A place of {57, 0} gives "name:57", a line with no column.
    if (place.column <= 0) return QStringLiteral("%1:%2").arg(name).arg(place.line);
    return QStringLiteral("%1:%2:%3").arg(name).arg(place.line).arg(place.column);
}

}  // namespace mireltest
