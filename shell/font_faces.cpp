#include "shell/font_faces.h"

#include <QFontDatabase>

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

installed_faces::installed_faces() : listed_(QFontDatabase::families()) {}

QString installed_faces::family(const QString& requested) const {
    if (auto family = listed_family(listed_, requested)) return *family;
    const QStringList substitutes = QFont::substitutes(requested);
    for (const QString& substitute : substitutes)
        if (auto family = listed_family(listed_, substitute)) return *family;
    return requested;
}

QFont installed_faces::font(const QString& family, double points, bool bold) const {
    QFont font(this->family(family));
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

QString installed_family(const QString& requested) { return installed_faces().family(requested); }

QFont screen_font(const QString& family, double points, bool bold) {
    return installed_faces().font(family, points, bold);
}

}  // namespace mireltest
