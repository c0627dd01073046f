#include "kit/font_faces.h"

#include <QFontDatabase>

#include <optional>

namespace mireltest {

namespace {

// "Family [Foundry]" is how the font database names a family that two
// foundries make, and how a user may write a substitute. A view, not a copy:
// every listed family is looked at for each font a window asks for.
QStringView without_foundry(QStringView name) {
    const qsizetype foundry = name.indexOf(u" [");
    return foundry < 0 ? name : name.first(foundry);
}

// The family as the font database spells it, if it lists the family at all:
// a name with its foundry as listed, else the family alone. Only the list:
// QFontDatabase::hasFamily() would also ask fontconfig to resolve the name
// as an alias, which costs more than the fallback search this is here to
// avoid.
std::optional<QString> listed_family(const QStringList& listed, const QString& family) {
    for (const QString& name : listed)
        if (name.compare(family, Qt::CaseInsensitive) == 0) return name;
    const QStringView wanted = without_foundry(family);
    for (const QString& name : listed) {
        const QStringView listed_family = without_foundry(name);
        if (listed_family.compare(wanted, Qt::CaseInsensitive) == 0) return listed_family.toString();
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
