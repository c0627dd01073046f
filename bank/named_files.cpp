/*
 * Walks every question of a checked bank and, for each diagram and exhibit name, asks place_of
 * whether the file stands in the bank's folder. Empty names are skipped, and so are diagram names
 * the file holds itself. Each name found missing adds one notice, in question order.
 */
#include "bank/named_files.h"

#include "bank/model/source_place.h"
#include "bank/model/text_rules.h"
#include "base/file_names.h"

#include <QDir>

namespace mireltest {

QStringList missing_named_files(const QString& path, const bank_file& bank) {
    QStringList notices;
    const QDir folder(bank.folder);
    for (const bank_question& q : bank.content.questions) {
        // The prefix of this question's notices, named by its line only: "bank.json:57: slot 7: ".
        const QString at = located(path, q.place.line_only()) + QStringLiteral(": slot %1: ").arg(q.slot);
        const auto look_for = [&](const QStringList& names, const QString& kind, bool may_be_held) {
            for (const QString& name : names) {
                // Only diagrams may be held pictures, so an exhibit is looked for on disk even
                // when a held picture shares its name.
                if (name.isEmpty() || (may_be_held && bank.pictures->count(name))) continue;
                if (place_of(folder.filePath(name), bank.folder) != file_place::missing) continue;
                notices << at + QStringLiteral("the %1 %2 is not in the bank's folder").arg(kind, quoted_value(name));
            }
        };
        look_for(q.diagram_files, QStringLiteral("diagram"), true);
        look_for(q.exhibit_files, QStringLiteral("exhibit"), false);
    }
    return notices;
}

}  // namespace mireltest
