#include "shell/font_faces.h"

#include <QFontDatabase>
#include <QStringList>

#include <optional>

namespace mireltest {

namespace {

// The family as the font database spells it, if it lists the family at all.
// Only the list: QFontDatabase::hasFamily() would also ask fontconfig to
// resolve the name as an alias, which costs more than the fallback search
// this is here to avoid.
std::optional<QString> listed_family(const QStringList& listed, const QString& family) {
    for (const QString& name : listed) {
        // "Family [Foundry]" where two foundries make a family of one name.
        const QString without_foundry = name.section(QStringLiteral(" ["), 0, 0);
        if (without_foundry.compare(family, Qt::CaseInsensitive) == 0) return without_foundry;
    }
    return std::nullopt;
}

}  // namespace

QString installed_family(const QString& requested) {
    const QStringList listed = QFontDatabase::families();
    if (auto family = listed_family(listed, requested)) return *family;
    const QStringList substitutes = QFont::substitutes(requested);
    for (const QString& substitute : substitutes)
        if (auto family = listed_family(listed, substitute)) return *family;
    return requested;
}

QFont screen_font(const QString& family, double points, bool bold) {
    QFont font(installed_family(family));
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

}  // namespace mireltest
