#include "kit/font_faces.h"
#include "support/test_main.h"

#include <QFontDatabase>
#include <QTest>

using namespace mireltest;

class tst_font_faces : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void resolves_to_a_face_the_system_has_data();
    void resolves_to_a_face_the_system_has();
    void screen_font_shows_the_face_named();
};

namespace {

// A family the system has, as the font database names it without a foundry
// (whatever fonts the machine has: where two foundries make one family, the
// database lists it as "Family [Foundry]").
QString installed() { return QFontDatabase::families().constFirst().section(QStringLiteral(" ["), 0, 0); }

// A family the database lists with its foundry, if the machine has one.
QString listed_with_foundry() {
    for (const QString& name : QFontDatabase::families())
        if (name.contains(QStringLiteral(" ["))) return name;
    return QString();
}

}  // namespace

void tst_font_faces::initTestCase() {
    QVERIFY(!QFontDatabase::families().isEmpty());
    QFont::insertSubstitutions(QStringLiteral("Missing Face A"),
                               {QStringLiteral("Missing Face B"), installed(), QStringLiteral("Missing Face C")});
    QFont::insertSubstitutions(QStringLiteral("Missing Face D"), {QStringLiteral("Missing Face E")});
    QFont::insertSubstitutions(QStringLiteral("Missing Face F"),
                               {installed().toLower() + QStringLiteral(" [unknown]")});
}

void tst_font_faces::resolves_to_a_face_the_system_has_data() {
    QTest::addColumn<QString>("requested");
    QTest::addColumn<QString>("resolved");
    QTest::addRow("an installed family is itself") << installed() << installed();
    QTest::addRow("asked in another case, spelt as installed") << installed().toUpper() << installed();
    QTest::addRow("a missing family becomes its first installed substitute")
        << QStringLiteral("Missing Face A") << installed();
    QTest::addRow("a missing family without one stays as asked")
        << QStringLiteral("Missing Face D") << QStringLiteral("Missing Face D");
    QTest::addRow("a family nobody knows stays as asked")
        << QStringLiteral("No Such Face") << QStringLiteral("No Such Face");
    QTest::addRow("a foundry the system does not list: the family")
        << installed() + QStringLiteral(" [No Such Foundry]") << installed();
    QTest::addRow("a missing family whose substitute names a foundry")
        << QStringLiteral("Missing Face F") << installed();
    if (const QString listed = listed_with_foundry(); !listed.isEmpty())
        QTest::addRow("a family listed with its foundry is itself") << listed << listed;
}

void tst_font_faces::resolves_to_a_face_the_system_has() {
    QFETCH(QString, requested);
    QFETCH(QString, resolved);
    QCOMPARE(installed_family(requested), resolved);
}

// The program's own faces: what the control asks for is a face the system
// has, and it shows what the system shows for the name the screen gives.
void tst_font_faces::screen_font_shows_the_face_named() {
    for (const QString& named :
         {QStringLiteral("Arial"), QStringLiteral("MS Sans Serif"), QStringLiteral("Courier New")}) {
        const QFont font = screen_font(named, 12, true);
        QVERIFY2(QFontDatabase::hasFamily(font.family()), qPrintable(font.family()));
        QCOMPARE(QFontInfo(font).family(), QFontInfo(QFont(named)).family());
        QCOMPARE(font.pointSizeF(), 12.0);
        QVERIFY(font.bold());
    }
}

MIRELTEST_TEST_MAIN(tst_font_faces)
#include "tst_font_faces.moc"
