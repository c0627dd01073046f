// Export packages read whole, from the command line's road (read_bank_file):
// one in the shape of each platform's export, their pictures and the faults
// of their references named by file and place, and the hostile packages,
// each answered with one message. The packages are made by
// make_packages.py before the test runs.
#include "bank/bank_file.h"

#include <QFile>
#include <QTest>

using namespace mireltest;

namespace {

// Joins a name to the directory the packages were made in; each fault begins with this same path,
// so expected messages rebuild it here rather than writing it out.
QString package(const QString& name) { return QStringLiteral(MIRELTEST_PACKAGES "/") + name; }

// Every test reads with skip_unsupported set, so questions of kinds the reader lacks are counted
// in left_out and named in a notice instead of stopping the read.
bank_file_reading read(const QString& name) { return read_bank_file(package(name), {.skip_unsupported = true}); }

}  // namespace

// Each slot pair is a Qt data-driven test: the _data slot fills rows, and the slot of the same
// name runs once per row, fetching its columns.
class tst_qti_packages : public QObject {
    Q_OBJECT

private slots:
    void reads_each_platforms_export_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("test_name");
        QTest::addColumn<int>("questions");
        QTest::addColumn<int>("left_out");
        // The pictures are flattened across questions in question order, so a row checks both
        // which pictures are kept and where they fall.
        QTest::addColumn<QStringList>("pictures");  // the diagrams of every question, in order

        QTest::newRow("Canvas quiz export, a picture in its web resources")
            << "canvas-quiz.zip"
            << "QTI 1.2 package (Canvas)"
            << "Week 3: Switching" << 4 << 2 << QStringList{QStringLiteral("switch.png")};
        QTest::newRow("Canvas question bank, in non_cc_assessments") << "canvas-bank.zip"
                                                                     << "QTI 1.2 package (Canvas)"
                                                                     << "Switching bank" << 4 << 2 << QStringList{};
        QTest::newRow("Blackboard pool") << "blackboard-pool.zip"
                                         << "QTI 1.2 package (Blackboard)"
                                         << "Routing pool" << 4 << 1 << QStringList{};
        QTest::newRow("D2L quiz: the quiz, not the library beside it")
            << "d2l-quiz.zip"
            << "QTI 1.2 package (D2L)"
            << "Quiz 2 - Addressing" << 4 << 1 << QStringList{};
        QTest::newRow("QTI 2.1 package in its test's order, the picture beside the items")
            << "qti21.zip"
            << "QTI 2.1 package"
            << "Services" << 4 << 1 << QStringList{QStringLiteral("dns.png")};
        QTest::newRow("a zip inside is never opened") << "qti21-nested-zip.zip"
                                                      << "QTI 2.1 package"
                                                      << "Services" << 4 << 1 << QStringList{QStringLiteral("dns.png")};
        // The package names four pictures on one question; only the first three are kept, and the
        // fourth shows up as a notice in the reference test below.
        QTest::newRow("a fourth picture left out")
            << "qti21-four-pictures.zip"
            << "QTI 2.1 package"
            << "Services" << 4 << 1
            << QStringList{QStringLiteral("dns.png"), QStringLiteral("dns-1.png"), QStringLiteral("dns-2.png")};
    }
    void reads_each_platforms_export() {
        QFETCH(QString, file);
        QFETCH(QStringList, pictures);
        const bank_file_reading reading = read(file);
        // A missing bank fails the row with every fault printed, one per line, so a broken package
        // explains itself.
        QVERIFY2(reading.bank, qPrintable(reading.faults.join(u'\n')));
        QTEST(reading.format_name, "format");
        QTEST(reading.bank->content.test_name.value_or(QString()), "test_name");
        QTEST(int(reading.bank->content.questions.size()), "questions");
        QTEST(reading.left_out, "left_out");
        QStringList shown;
        // Concatenating diagram_files in question order lets one QCompare catch a picture that is
        // missing, extra or on the wrong question.
        for (const bank_question& q : reading.bank->content.questions) shown << q.diagram_files;
        QCOMPARE(shown, pictures);
        // Being referenced is not enough: each picture must also be stored among the bank's
        // pictures.
        for (const QString& p : pictures) QVERIFY2(reading.bank->pictures->contains(p), qPrintable(p));
    }

    void test_order_is_followed() {
        const bank_file_reading reading = read(QStringLiteral("qti21.zip"));
        QVERIFY(reading.bank);
        std::vector<question_kind> kinds;
        // The whole sequence is compared, so a reader that kept document order instead of the
        // test's order fails even with the right kinds.
        for (const bank_question& q : reading.bank->content.questions) kinds.push_back(q.kind);
        // The test names text entry, true/false, multiple, choice (gap match left out).
        QVERIFY(kinds == (std::vector<question_kind>{question_kind::typed_answer, question_kind::true_false,
                                                     question_kind::multi_answer, question_kind::single_answer}));
    }

    void names_a_reference_by_its_file_and_place_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QStringList>("faults");
        QTest::addColumn<QStringList>("notices");
        // The item file and place shared by every row, so each expected message is the package
        // path, then this, then the words.
        const QString at = QStringLiteral(": items/choice.xml:10:3: ");
        // The reference is resolved from the item's folder: "../images/dns.png" seen from items/
        // becomes "images/dns.png", which the package lacks, so it is a fault.
        QTest::newRow("a picture the package lacks")
            << "qti21-missing-picture.zip"
            << QStringList{package(QStringLiteral("qti21-missing-picture.zip")) + at +
                           QStringLiteral("the picture \"../images/dns.png\" is not in the package (no file "
                                          "\"images/dns.png\")")}
            << QStringList{};
        // Three steps up from items/ climb above the package root, which is a fault rather than a
        // lookup.
        QTest::newRow("a picture outside the package")
            << "qti21-picture-outside.zip"
            << QStringList{package(QStringLiteral("qti21-picture-outside.zip")) + at +
                           QStringLiteral("the picture \"../../../etc/dns.png\" leads outside the package")}
            << QStringList{};
        // A web picture gives a notice and no fault, so the read goes on without it.
        QTest::newRow("a picture on the web: left out, never fetched")
            << "qti21-web-picture.zip" << QStringList{}
            << QStringList{package(QStringLiteral("qti21-web-picture.zip")) + at +
                           QStringLiteral("the picture \"https://example.org/dns.png\" is left out: a picture from "
                                          "outside the package is never fetched")};
        QTest::newRow("a fourth picture")
            << "qti21-four-pictures.zip" << QStringList{}
            << QStringList{
                   package(QStringLiteral("qti21-four-pictures.zip")) + at +
                   QStringLiteral("the picture \"../images/dns-3.png\" is left out: a question shows at most 3")};
    }
    void names_a_reference_by_its_file_and_place() {
        QFETCH(QString, file);
        const bank_file_reading reading = read(file);
        QTEST(reading.faults, "faults");
        QStringList notices = reading.notices;
        // Drops the notices about questions of left-out kinds, which come from skip_unsupported,
        // so only the picture notices are compared.
        notices.removeIf([](const QString& n) { return n.contains(QStringLiteral("left out, of kinds")); });
        QTEST(notices, "notices");
    }

    // Each hostile package is answered with status 0 (read, nothing trusted
    // that it claims) or 1 and one message, never a crash or a hang:
    // make_packages.py lists each with the status and the words expected.
    void answers_every_hostile_package_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("words");
        QFile table(package(QStringLiteral("hostile.tsv")));
        // A missing table aborts the run, so the hostile test can never pass with zero rows.
        if (!table.open(QIODevice::ReadOnly)) qFatal("make_packages.py has not made the packages");
        for (const QByteArray& line : table.readAll().split('\n')) {
            const QList<QByteArray> columns = line.split('\t');
            // Skips any line without exactly three tab-separated columns, such as the empty piece
            // after the table's last newline.
            if (columns.size() != 3) continue;
            // The file name also names the row, so a failing package is reported by name.
            QTest::newRow(columns[0].constData())
                << QString::fromUtf8(columns[0]) << columns[1].toInt() << QString::fromUtf8(columns[2]);
        }
    }
    void answers_every_hostile_package() {
        QFETCH(QString, file);
        QFETCH(int, status);
        QFETCH(QString, words);
        const bank_file_reading reading = read(file);
        // Status is 0 when a bank came back and 1 when it did not; status 0 needs nothing more.
        QCOMPARE(reading.bank ? 0 : 1, status);
        if (status == 0) return;
        QCOMPARE(reading.faults.size(), 1);
        // The one fault must start with the package path and a colon, naming the file as the
        // reference faults do.
        QVERIFY2(reading.faults[0].startsWith(package(file) + u':'), qPrintable(reading.faults[0]));
        QVERIFY2(reading.faults[0].contains(words), qPrintable(reading.faults[0]));
    }
};

// Runs the tests under a QCoreApplication, with no GUI; the moc include below is needed because
// Q_OBJECT sits in this .cpp.
QTEST_GUILESS_MAIN(tst_qti_packages)
#include "tst_qti_packages.moc"
