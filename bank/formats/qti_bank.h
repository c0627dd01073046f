#pragma once
// What the readers of a QTI bank's files share while they fill one bank: the
// bank, the pictures it holds, the HTML budget of the whole bank, the
// package the files come from (none for a file read alone), and the marks
// of the platform that wrote them. Both QTI readers (1.2 and 2.x) put their
// questions in through here, so a picture or an HTML text of either is
// judged alike.

#include "bank/formats/html_text.h"
#include "bank/formats/imported_question.h"
#include "bank/formats/picture_shelf.h"
#include "bank/model/bank_model.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

namespace mireltest {

class qti_xml;

// A picture a question shows, as its file writes the reference.
struct picture_reference {
    QString reference;
    source_place place;
};

// What a picture reference leads to in a package.
struct picture_found {
    std::optional<QByteArray> bytes;  // present when found
    QString file;                     // its name in the package
    std::optional<QString> fault;     // why it cannot be shown, when the package is at fault
    std::optional<QString> notice;    // why it is left out, when it is
};

struct qti_bank {
    bank_model bank;
    picture_shelf shelf;
    html_budget html;
    // Looks up a picture `reference` of the file `from`; none for a file read alone.
    std::function<picture_found(const QString& from, const QString& reference)> find_picture;
    // The platforms whose marks the files carry, as a person names them, first seen first.
    QStringList platforms;
    QString version;  // "1.2", "2.1", "2.2"

    void seen_platform(const QString& platform) {
        if (!platforms.contains(platform)) platforms << platform;
    }
    // The HTML's lines, within the bank's budget; its pictures (<img>,
    // <object>) are added to `pictures`.
    QStringList html_lines_of(qti_xml& xml, const source_place& place, const QString& html,
                              std::vector<picture_reference>* pictures);
    // Adds the question with the pictures its text shows, at most
    // pictures_shown of them, the rest left out with a notice.
    void add(imported_question question, const std::vector<picture_reference>& pictures);
};

// Reads one XML file of the bank (`file`: its name in a package, empty for
// a file read alone), whichever QTI it is.
void read_qti_file(qti_bank& bank, QByteArrayView bytes, const QString& file);

// As --check names the bank's format: "QTI 1.2 (Canvas)", "QTI 2.1 package".
QString qti_format_name(const qti_bank& bank, bool package);

}  // namespace mireltest
