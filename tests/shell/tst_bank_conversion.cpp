// --convert from the command line, as a bank author uses it: the options it
// takes, a bank written into a file in another format and taken back by the
// program, the pictures a bank holds written beside the JSON form, and what
// is never done: a file written over that holds something else, the bank
// read written over, half a file left behind.
#include "shell/command_line.h"
#include "support/child_process.h"
#include "support/test_main.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace mireltest;
using namespace mireltest::testing;

namespace {

// Every conversion test reads its sample banks from this folder under the source tree, so these
// tests depend on those sample files being present.
const QString examples = QStringLiteral(MIRELTEST_SOURCE_DIR "/examples");

// Runs the built program as a child process, passing run_child a 60000 ms limit. The environment
// is the system's own with QT_QPA_PLATFORM forced to offscreen, so a run needs no display.
child_run program(const QStringList& arguments) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    return run_child(QStringLiteral(MIRELTEST_PROGRAM), arguments, 60000, environment);
}

// Gives an empty QByteArray when the file cannot be opened, so a missing file compares the same as
// an empty one. The callers compare only against contents they know are not empty.
QByteArray contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// True only if the file opened and every byte went in; a short write counts as a failure. Opening
// with WriteOnly empties any file already at the path first.
bool put(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

}  // namespace

class tst_bank_conversion : public QObject {
    Q_OBJECT

private slots:
    void options_are_read_data();
    void options_are_read();
    void a_bank_written_in_each_format_is_taken_back_data();
    void a_bank_written_in_each_format_is_taken_back();
    void held_pictures_go_beside_the_json_form();
    void nothing_is_written_over();
    void a_question_the_format_cannot_hold_writes_nothing();
};

// In each row, "to" holds a written_format as an int, or -1 when the line must be refused.
// "detail" is the output path the parser must report (empty means standard output) or, for a
// refusal, the exact message.
void tst_bank_conversion::options_are_read_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("to");          // written_format, or -1 when refused
    QTest::addColumn<QString>("detail");  // the output file, or the refusal
    QTest::addRow("JSON on standard output, as before")
        << QStringList{QStringLiteral("--convert"), QStringLiteral("a.gift")} << int(written_format::json) << QString();
    QTest::addRow("GIFT into a file") << QStringList{QStringLiteral("--convert"), QStringLiteral("a.json"),
                                                     QStringLiteral("--to"),      QStringLiteral("gift"),
                                                     QStringLiteral("--output"),  QStringLiteral("out.gift")}
                                      << int(written_format::gift) << "out.gift";
    // Both options use the "=" form, and --to comes before --convert, so neither the order nor the
    // spelling of an option may matter.
    QTest::addRow("Moodle XML, written with =")
        << QStringList{QStringLiteral("--to=moodle-xml"), QStringLiteral("--convert=a.txt")}
        << int(written_format::moodle_xml) << QString();
    QTest::addRow("an unknown format, named with the list")
        << QStringList{QStringLiteral("--convert"), QStringLiteral("a.json"), QStringLiteral("--to"),
                       QStringLiteral("docx")}
        << -1 << "--to \"docx\" is no format this program writes; it writes json, gift, moodle-xml, aiken, qti.";
    QTest::addRow("a format without a conversion") << QStringList{QStringLiteral("--check"), QStringLiteral("a.json"),
                                                                  QStringLiteral("--to"), QStringLiteral("gift")}
                                                   << -1 << "--to goes with --convert and a bank file.";
    QTest::addRow("a package, which standard output cannot take")
        << QStringList{QStringLiteral("--convert"), QStringLiteral("a.json"), QStringLiteral("--to"),
                       QStringLiteral("qti")}
        << -1 << "--to qti writes a package: --output names its file.";
    QTest::addRow("a QTI package into a file")
        << QStringList{QStringLiteral("--convert"), QStringLiteral("a.json"),   QStringLiteral("--to"),
                       QStringLiteral("qti"),       QStringLiteral("--output"), QStringLiteral("a.zip")}
        << int(written_format::qti) << "a.zip";
    // A repeated --output is refused outright rather than the later one winning.
    QTest::addRow("an output twice") << QStringList{QStringLiteral("--convert"), QStringLiteral("a.json"),
                                                    QStringLiteral("--output"),  QStringLiteral("x"),
                                                    QStringLiteral("--output"),  QStringLiteral("y")}
                                     << -1 << "--output may be given only once.";
}

// Parses in this process through read_command_line, with no child. "mireltest" is put in front so
// the list is shaped like the arguments a program receives, whose first entry is the program
// itself. Enums are compared as ints so that a failing QCOMPARE can print them.
void tst_bank_conversion::options_are_read() {
    QFETCH(QStringList, arguments);
    QFETCH(int, to);
    QFETCH(QString, detail);
    const command_line asked = read_command_line(QStringList{QStringLiteral("mireltest")} + arguments);
    // A negative "to" marks a refusal row: only the request kind and its text are checked, since
    // no format or output applies.
    if (to < 0) {
        QCOMPARE(int(asked.what), int(command_line::request::refuse));
        QCOMPARE(asked.text, detail);
        return;
    }
    QCOMPARE(int(asked.what), int(command_line::request::convert));
    QCOMPARE(int(asked.to), to);
    QCOMPARE(asked.output, detail);
}

// Each row converts one sample bank and then runs --check on the result. "checked" is a substring
// the check output must contain; the rows ending in "JSON, " or "Aiken, " pin only the format, not
// a question count.
void tst_bank_conversion::a_bank_written_in_each_format_is_taken_back_data() {
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("output");
    QTest::addColumn<QString>("checked");  // what --check says of the written file
    const QString json = examples + QStringLiteral("/networking-basics/bank.json");
    const QString moodle = examples + QStringLiteral("/moodle-xml/switching.xml");
    QTest::addRow("JSON to GIFT") << json << "gift"
                                  << "bank.gift"
                                  << "GIFT, 12 questions";
    QTest::addRow("JSON to Moodle XML") << json << "moodle-xml"
                                        << "bank.xml"
                                        << "Moodle XML, 12 questions";
    QTest::addRow("Moodle XML to JSON, its picture beside") << moodle << "json"
                                                            << "bank.json"
                                                            << "JSON, ";
    QTest::addRow("Moodle XML to a QTI package, its picture inside") << moodle << "qti"
                                                                     << "bank.zip"
                                                                     << "QTI 2.1 package, 8 questions";
    QTest::addRow("GIFT to Aiken, what Aiken cannot hold left out")
        << examples + QStringLiteral("/gift/network-services.gift") << "aiken"
        << "bank.txt"
        << "Aiken, ";
}

// --skip-unsupported lets a question the target format cannot hold be dropped instead of stopping
// the conversion, so every row can succeed. The written file is then read back by a second,
// separate run of the program.
void tst_bank_conversion::a_bank_written_in_each_format_is_taken_back() {
    QFETCH(QString, source);
    QFETCH(QString, format);
    QFETCH(QString, output);
    QFETCH(QString, checked);
    QTemporaryDir folder;
    const QString written = folder.filePath(output);
    const child_run convert = program({QStringLiteral("--convert"), source, QStringLiteral("--to"), format,
                                       QStringLiteral("--output"), written, QStringLiteral("--skip-unsupported")});
    QVERIFY2(convert.ended && convert.exit_code == 0, qPrintable(convert.account()));
    // With --output given, nothing may go to standard output.
    QCOMPARE(convert.output, QString());
    const child_run check = program({QStringLiteral("--check"), written});
    QVERIFY2(check.ended && check.exit_code == 0, qPrintable(check.account()));
    QVERIFY2(check.output.contains(checked), qPrintable(check.account()));
    // Nothing but the bank and what it names is left in the folder.
    QStringList left = QDir(folder.path()).entryList(QDir::Files | QDir::Hidden);
    left.removeAll(output);
    QVERIFY2(left.size() <= 1, qPrintable(left.join(u' ')));
}

// A Moodle XML bank converted to JSON must put its picture, trunk.png, beside the output; only the
// PNG signature at its start is checked.
void tst_bank_conversion::held_pictures_go_beside_the_json_form() {
    QTemporaryDir folder;
    const QString written = folder.filePath(QStringLiteral("switching.json"));
    const QStringList arguments{QStringLiteral("--convert"), examples + QStringLiteral("/moodle-xml/switching.xml"),
                                QStringLiteral("--output"), written};
    const child_run first = program(arguments);
    QVERIFY2(first.ended && first.exit_code == 0, qPrintable(first.account()));
    const QString picture = folder.filePath(QStringLiteral("trunk.png"));
    QVERIFY(contents(picture).startsWith("\x89PNG"));
    // Again into the same folder: the same picture is there, nothing is refused.
    const child_run again = program(arguments);
    QVERIFY2(again.ended && again.exit_code == 0, qPrintable(again.account()));
    // On standard output the picture has nowhere to go, and that is said.
    const child_run printed = program(arguments.first(2));
    QVERIFY2(printed.ended && printed.exit_code == 0, qPrintable(printed.account()));
    QVERIFY2(printed.errors.contains(QStringLiteral("--output FILE writes them beside FILE: trunk.png")),
             qPrintable(printed.account()));
    QVERIFY(printed.output.contains(QStringLiteral("\"trunk.png\"")));
}

// Both the output file and a trunk.png with other bytes exist before the run. The run must exit 1
// and leave both files byte for byte as they were.
void tst_bank_conversion::nothing_is_written_over() {
    QTemporaryDir folder;
    const QString written = folder.filePath(QStringLiteral("switching.json"));
    QVERIFY(put(written, "what was there\n"));
    QVERIFY(put(folder.filePath(QStringLiteral("trunk.png")), "someone else's picture"));
    const child_run clash =
        program({QStringLiteral("--convert"), examples + QStringLiteral("/moodle-xml/switching.xml"),
                 QStringLiteral("--output"), written});
    QVERIFY2(clash.ended && clash.exit_code == 1, qPrintable(clash.account()));
    QVERIFY2(clash.errors.contains(QStringLiteral("holds something else; it is not written over")),
             qPrintable(clash.account()));
    QCOMPARE(contents(folder.filePath(QStringLiteral("trunk.png"))), QByteArray("someone else's picture"));
    QCOMPARE(contents(written), QByteArray("what was there\n"));

    // The bank read is never the bank written.
    const QString bank = folder.filePath(QStringLiteral("bank.json"));
    QVERIFY(put(bank, contents(examples + QStringLiteral("/networking-basics/bank.json"))));
    QVERIFY(QFile::copy(examples + QStringLiteral("/networking-basics/routing-table.txt"),
                        folder.filePath(QStringLiteral("routing-table.txt"))));
    const QByteArray before = contents(bank);
    const child_run over = program({QStringLiteral("--convert"), bank, QStringLiteral("--to"), QStringLiteral("gift"),
                                    QStringLiteral("--output"), bank});
    QVERIFY2(over.ended && over.exit_code == 1, qPrintable(over.account()));
    QCOMPARE(contents(bank), before);

    // A file that cannot be written leaves nothing behind.
    const QString nowhere = folder.filePath(QStringLiteral("no-such-folder/bank.gift"));
    const child_run failed = program({QStringLiteral("--convert"), bank, QStringLiteral("--to"), QStringLiteral("gift"),
                                      QStringLiteral("--output"), nowhere});
    QVERIFY2(failed.ended && failed.exit_code == 1, qPrintable(failed.account()));
    QVERIFY(!QFile::exists(nowhere));
}

// Slot 3 of the JSON sample is a typed-answer question, which Aiken cannot hold. Without
// --skip-unsupported, the run exits 1 and writes no file at all. With the option, the run exits 0,
// names the slot as left out, and the file is written.
void tst_bank_conversion::a_question_the_format_cannot_hold_writes_nothing() {
    QTemporaryDir folder;
    const QString written = folder.filePath(QStringLiteral("bank.txt"));
    const QStringList arguments{QStringLiteral("--convert"), examples + QStringLiteral("/networking-basics/bank.json"),
                                QStringLiteral("--to"),      QStringLiteral("aiken"),
                                QStringLiteral("--output"),  written};
    const child_run refused = program(arguments);
    QVERIFY2(refused.ended && refused.exit_code == 1, qPrintable(refused.account()));
    QVERIFY2(refused.errors.contains(QStringLiteral("slot 3: Aiken holds no typed-answer question")),
             qPrintable(refused.account()));
    QVERIFY(!QFile::exists(written));
    const child_run left_out = program(arguments + QStringList{QStringLiteral("--skip-unsupported")});
    QVERIFY2(left_out.ended && left_out.exit_code == 0, qPrintable(left_out.account()));
    QVERIFY2(left_out.errors.contains(QStringLiteral("slot 3 is left out: Aiken holds no typed-answer question")),
             qPrintable(left_out.account()));
    QVERIFY(QFile::exists(written));
}

MIRELTEST_TEST_MAIN(tst_bank_conversion)
#include "tst_bank_conversion.moc"
