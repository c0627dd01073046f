/*
 * Both QTI readers pass question content through these bank-wide checks. html_lines_of charges
 * each HTML text to the shared budget, gathers its picture references and splits it into lines.
 * add resolves each picture through find_picture, stores the found ones on the shelf, and then
 * hands the question to add_imported.
 */
#include "bank/formats/qti_bank.h"

#include "bank/formats/qti_xml.h"
#include "bank/model/bank_limits.h"
#include "bank/model/text_rules.h"

#include <QRegularExpression>

namespace mireltest {

QStringList qti_bank::html_lines_of(qti_xml& xml, const source_place& place, const QString& html,
                                    std::vector<picture_reference>* pictures) {
    // When the budget refuses a text, the reason refuses the whole file once the budget is spent,
    // and is otherwise a fault at this place only. Either way the text yields no lines.
    if (const std::optional<QString> refused = this->html.take(html)) {
        if (this->html.spent())
            xml.refuse(place, *refused);
        else
            xml.fault(place, *refused);
        return {};
    }
    if (pictures) {
        // The budget has counted at most most_html_pictures of them.
        static const QRegularExpression shown(
            QStringLiteral("<\\s*(?:img|object)\\b[^>]*?\\b(?:src|data)\\s*=\\s*(?:\"([^\"]*)\"|'([^']*)')"),
            QRegularExpression::CaseInsensitiveOption);
        // Either quote style is accepted: <img alt="x" src='a.png'> captures a.png in the second
        // group. Blank references are dropped.
        for (auto match = shown.globalMatch(html); match.hasNext();) {
            const QRegularExpressionMatch m = match.next();
            const QString reference = m.captured(1).isNull() ? m.captured(2) : m.captured(1);
            if (!is_whitespace_blank(reference)) pictures->push_back({reference.trimmed(), place});
        }
    }
    return mireltest::html_lines(html);
}

void qti_bank::add(imported_question question, const std::vector<picture_reference>& pictures) {
    for (const picture_reference& p : pictures) {
        // Once the question holds pictures_shown pictures, each further one gets a notice without
        // being looked up.
        if (question.pictures.size() >= pictures_shown) {
            // Not even read: a package's fourth picture costs nothing.
            bank.notices.push_back({p.place, QStringLiteral("the picture %1 is left out: a question shows at most %2")
                                                 .arg(quoted_value(p.reference))
                                                 .arg(pictures_shown)});
            continue;
        }
        if (!find_picture) {
            bank.notices.push_back({p.place, QStringLiteral("the picture %1 is left out: a QTI file read on its own "
                                                            "holds no pictures; its export package does")
                                                 .arg(quoted_value(p.reference))});
            continue;
        }
        // A notice, then a fault, then missing bytes (left out silently), then a file that is not
        // a picture each end the handling of this reference.
        const picture_found found = find_picture(p.place.file, p.reference);
        if (found.notice) {
            bank.notices.push_back({p.place, *found.notice});
            continue;
        }
        if (found.fault) {
            bank.add_fault(p.place, *found.fault);
            question.form_faulty = true;
            continue;
        }
        if (!found.bytes) continue;
        if (!is_picture(*found.bytes, found.file)) {
            bank.notices.push_back(
                {p.place, QStringLiteral("the file %1 is no picture and is left out").arg(quoted_value(found.file))});
            continue;
        }
        const QString held = shelf.put(found.file, *found.bytes);
        // The same picture referenced twice is stored on the question once.
        if (!question.pictures.contains(held)) question.pictures << held;
    }
    add_imported(bank, question);
}

}  // namespace mireltest
