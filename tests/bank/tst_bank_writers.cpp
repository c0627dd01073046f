// Writing a bank in every format: whatever is written reads back as the bank
// the format holds (held_bank.h) — the same questions, kinds, texts, choices,
// keys, explanations and pictures, less only what the notices name — for
// every example bank, the readers' fixtures and a bank of awkward texts; and
// what a format cannot hold is refused by slot, or left out when asked.
#include "bank/bank_file.h"
#include "bank/formats/aiken_reader.h"
#include "bank/formats/gift_reader.h"
#include "bank/formats/moodle_xml_reader.h"
#include "bank/formats/qti_reader.h"
#include "bank/json/json_reader.h"
#include "bank/writers/bank_writer.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

using namespace mireltest;

// Registers the enum as a metatype, which QTest::addColumn<written_format> and QFETCH need before
// the data rows can carry a format.
Q_DECLARE_METATYPE(mireltest::written_format)

namespace {

// The fixture and source folders come from build-time macros, so each path below resolves against
// the tree the test was built from.
const QString fixtures = QStringLiteral(MIRELTEST_FIXTURES);
const QString examples = QStringLiteral(MIRELTEST_SOURCE_DIR "/examples");
// Texts each format gives a meaning to, and kinds Aiken cannot hold.
const QString awkward = fixtures + QStringLiteral("/awkward/bank.json");

// Each source in the data table is paired with each of these five formats, so adding a format here
// adds a row per source.
constexpr written_format every_format[] = {written_format::json, written_format::gift, written_format::moodle_xml,
                                           written_format::aiken, written_format::qti};

// The files a read bank names, as the program shows them.
named_file_reader files_of(const bank_file& bank) {
    // The lambda captures the bank by reference, so the reader it returns must not outlive that
    // bank_file. Pictures the bank already holds win over files of the same name in its folder. An
    // empty name yields nullopt instead of opening the folder path itself.
    return [&bank](const QString& name) -> std::optional<QByteArray> {
        if (const auto held = bank.pictures->find(name); held != bank.pictures->end()) return held->second;
        QFile file(QDir(bank.folder).filePath(name));
        if (name.isEmpty() || !file.open(QIODevice::ReadOnly)) return std::nullopt;
        return file.readAll();
    };
}

// Keeps the first 12 hex digits of the SHA-1, so equal bytes compare equal whatever a format names
// them. An absent file shows as "(none)", so a lost picture shows up as a difference in the
// compared lines.
QString fingerprint(const std::optional<QByteArray>& bytes) {
    if (!bytes) return QStringLiteral("(none)");
    return QString::fromLatin1(QCryptographicHash::hash(*bytes, QCryptographicHash::Sha1).toHex().left(12));
}

// single_answer breaks out of the switch to share the fall-back return, so any value the switch
// does not name also reads as "single".
QString kind_name(question_kind kind) {
    switch (kind) {
        case question_kind::multi_answer:
            return QStringLiteral("multi");
        case question_kind::true_false:
            return QStringLiteral("true/false");
        case question_kind::typed_answer:
            return QStringLiteral("typed");
        case question_kind::single_answer:
            break;
    }
    return QStringLiteral("single");
}

// A bank as lines to compare: everything a question holds but its place in
// its file; pictures and exhibits by what they hold, not by the names a
// format gives them.
QStringList described(const bank_model& bank, const named_file_reader& files, bool with_test_name) {
    // One line per fact, in bank order, so QCOMPARE on two lists shows exactly which question or
    // choice differs.
    QStringList out;
    // The test name is optional in the comparison because the Aiken case passes false.
    if (with_test_name) out << QStringLiteral("test ") + bank.test_name.value_or(QStringLiteral("(none)"));
    out << QStringLiteral("author ") + bank.author_name.value_or(QStringLiteral("(none)"));
    for (const bank_question& q : bank.questions) {
        out << QStringLiteral("%1 %2").arg(q.slot).arg(kind_name(q.kind));
        for (const QString& line : q.question) out << QStringLiteral("  | ") + line;
        for (const bank_choice& c : q.choices)
            out << QStringLiteral("  %1 %2").arg(QChar(c.correct.value_or(false) ? u'=' : u'~')).arg(c.text);
        for (const QString& answer : q.accepted_answers) out << QStringLiteral("  > ") + answer;
        for (const QString& line : q.explanation) out << QStringLiteral("  ! ") + line;
        // Clue and answer note share one line joined by '|', so a clue moved into the note still
        // shows as a difference.
        if (!q.clue.isEmpty() || !q.answer_note.isEmpty())
            out << QStringLiteral("  ? ") + q.clue + u'|' + q.answer_note;
        // Empty names are skipped on both sides. Pictures are compared by content only, while
        // exhibits also keep their name.
        for (const QString& name : q.diagram_files)
            if (!name.isEmpty()) out << QStringLiteral("  picture ") + fingerprint(files(name));
        for (const QString& name : q.exhibit_files)
            if (!name.isEmpty()) out << QStringLiteral("  exhibit ") + name + u' ' + fingerprint(files(name));
    }
    return out;
}

// The written file read back by its format's own reader, as the bank it
// holds: the program takes a bank of 4 to 300 questions, but a format may
// hold fewer of a bank's questions than that.
bank_model read_written(written_format format, const QByteArray& bytes) {
    // JSON and any unlisted value leave the switch and are read as a JSON bank.
    switch (format) {
        case written_format::gift:
            return read_gift(bytes);
        case written_format::moodle_xml:
            return read_moodle_xml(bytes);
        case written_format::aiken:
            return read_aiken(bytes);
        case written_format::qti:
            // The QTI reader returns a whole package; only its bank is compared.
            return read_qti_package(bytes).bank;
        case written_format::json:
            break;
    }
    return read_json_bank(bytes);
}

// Parent folders are made first, so beside-file names with subfolders can be written. An empty
// return means the open failed or the write came up short, and the caller checks for it.
QString write_into(const QTemporaryDir& folder, const QString& name, const QByteArray& bytes) {
    const QString path = folder.filePath(name);
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) return {};
    return path;
}

}  // namespace

class tst_bank_writers : public QObject {
    Q_OBJECT

private slots:
    void a_written_bank_reads_back_as_the_format_holds_it_data();
    void a_written_bank_reads_back_as_the_format_holds_it();
    void what_a_format_cannot_hold_is_refused_or_left_out();
    void what_a_format_leaves_behind_is_said_once();
    void the_files_a_bank_carries_stay_within_their_budget();
};

// Fourteen sources times five formats gives seventy rows, each named "<source> to <format title>".
void tst_bank_writers::a_written_bank_reads_back_as_the_format_holds_it_data() {
    QTest::addColumn<QString>("source");  // a bank file
    QTest::addColumn<written_format>("format");
    const std::pair<const char*, QString> sources[] = {
        {"JSON example", examples + QStringLiteral("/networking-basics/bank.json")},
        {"GIFT example", examples + QStringLiteral("/gift/network-services.gift")},
        {"Moodle XML example", examples + QStringLiteral("/moodle-xml/switching.xml")},
        {"Aiken example", examples + QStringLiteral("/aiken/ip-addressing.txt")},
        {"QTI 1.2 example (Canvas)", examples + QStringLiteral("/qti/routing-canvas.xml")},
        {"QTI 2.1 package example", examples + QStringLiteral("/qti/network-services-qti21.zip")},
        {"GIFT export", fixtures + QStringLiteral("/gift/platform_export.gift")},
        {"GIFT escapes", fixtures + QStringLiteral("/gift/escapes.gift")},
        {"Moodle export", fixtures + QStringLiteral("/moodle/platform_export.xml")},
        {"Aiken four questions", fixtures + QStringLiteral("/aiken/four-questions.txt")},
        {"same bank, JSON", fixtures + QStringLiteral("/same_bank/bank.json")},
        {"same bank, Moodle XML", fixtures + QStringLiteral("/same_bank/bank.xml")},
        {"compiled bank's content", QStringLiteral(MIRELTEST_SOURCE_DIR "/bank/content/bank.json")},
        {"awkward texts", awkward},
    };
    for (const auto& [name, path] : sources)
        for (const written_format format : every_format)
            QTest::addRow("%s to %s", name, qPrintable(written_format_title(format))) << path << format;
}

void tst_bank_writers::a_written_bank_reads_back_as_the_format_holds_it() {
    QFETCH(QString, source);
    QFETCH(written_format, format);
    const bank_file_reading read = read_bank_file(source, {.skip_unsupported = true});
    QVERIFY2(read.bank, qPrintable(read.faults.join(u'\n')));
    const named_file_reader source_files = files_of(*read.bank);

    // hold_in predicts the bank the format keeps and the notices it gives. With the last argument
    // true, write_bank must give the same notices and refuse nothing.
    const held_bank held = hold_in(format, read.bank->content, source_files, true);
    const written_bank written = write_bank(format, read.bank->content, source_files, true);
    QCOMPARE(written.notices, held.notices);
    QVERIFY2(written.refusals.isEmpty(), qPrintable(written.refusals.join(u'\n')));

    QTemporaryDir folder;
    // The files written beside the bank go into the temporary folder, so written_files can find
    // them by name.
    for (const auto& [name, bytes] : written.beside) QVERIFY(!write_into(folder, name, bytes).isEmpty());
    bank_model again = read_written(format, written.file);
    // This sets an empty string rather than nullopt, so described prints "author " with nothing
    // after it, not "author (none)". The held bank must match that for every format but JSON.
    if (format != written_format::json) again.author_name = QString();  // as a bank file of the format reads
    QStringList faults;
    for (const bank_fault& f : again.faults) faults << located(QStringLiteral("written"), f.place) + u' ' + f.what;
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
    // A clean read-back must also raise no notices and leave no question unasked.
    QVERIFY(again.notices.empty() && again.unasked.empty());
    // Pictures the reader itself took from the written file come first. Anything else is looked
    // for among the beside files in the temporary folder.
    const named_file_reader written_files = [&](const QString& name) -> std::optional<QByteArray> {
        for (const held_picture& p : again.pictures)
            if (p.name == name) return p.bytes;
        QFile file(folder.filePath(name));
        if (name.isEmpty() || !file.open(QIODevice::ReadOnly)) return std::nullopt;
        return file.readAll();
    };

    // Files that hold_in produced are preferred, and everything else falls back to the source
    // bank's own files.
    const named_file_reader held_files = [&](const QString& name) -> std::optional<QByteArray> {
        if (const auto file = held.files.find(name); file != held.files.end()) return file->second;
        return source_files(name);
    };
    // The test-name line is dropped from both sides for Aiken only.
    const bool named = format != written_format::aiken;
    QCOMPARE(described(again, written_files, named), described(held.bank, held_files, named));
}

void tst_bank_writers::what_a_format_cannot_hold_is_refused_or_left_out() {
    // Read here without skip_unsupported, unlike the data-driven test.
    const bank_file_reading read = read_bank_file(awkward);
    QVERIFY2(read.bank, qPrintable(read.faults.join(u'\n')));
    // With the last argument false, Aiken refuses four slots, each with its own reason, and writes
    // no file at all.
    const written_bank refused = write_bank(written_format::aiken, read.bank->content, files_of(*read.bank), false);
    QCOMPARE(refused.refusals,
             (QStringList{QStringLiteral("slot 2: Aiken holds one right choice a question, and this one has 2"),
                          QStringLiteral("slot 3: Aiken holds one right choice a question, and this one has 2"),
                          QStringLiteral("slot 5: Aiken holds no typed-answer question"),
                          QStringLiteral("slot 6: Aiken holds a question of 2 choices at least, and this one has 1")}));
    QVERIFY(refused.file.isEmpty());
    // GIFT takes the multi-answer and typed questions and refuses only the one-choice slot 6.
    const written_bank gift = write_bank(written_format::gift, read.bank->content, files_of(*read.bank), false);
    QCOMPARE(gift.refusals,
             QStringList{QStringLiteral("slot 6: GIFT holds a question of 2 choices at least, and this one has 1")});

    // With the last argument true, the same bank writes without refusals. Slots 2, 3, 5 and 6 are
    // dropped, so only two questions remain, each with one ANSWER: line.
    const written_bank left_out = write_bank(written_format::aiken, read.bank->content, files_of(*read.bank), true);
    QVERIFY(left_out.refusals.isEmpty());
    QVERIFY(left_out.notices.contains(QStringLiteral("slot 5 is left out: Aiken holds no typed-answer question")));
    QCOMPARE(left_out.file.count("ANSWER:"), 2);
}

void tst_bank_writers::what_a_format_leaves_behind_is_said_once() {
    const bank_file_reading read = read_bank_file(examples + QStringLiteral("/networking-basics/bank.json"));
    QVERIFY2(read.bank, qPrintable(read.faults.join(u'\n')));
    const written_bank gift = write_bank(written_format::gift, read.bank->content, files_of(*read.bank), true);
    // Each leftover is named once, in the order listed, however many questions it touches.
    QCOMPARE(gift.notices,
             (QStringList{QStringLiteral("GIFT holds no author: \"teacher@example.org\" is not written"),
                          QStringLiteral("GIFT holds no exhibits: the exhibits of slot 8 are not written"),
                          QStringLiteral("GIFT holds no clues: the clues of slot 12 are not written")}));
    // GIFT carries no files beside itself. The JSON form carries exactly one, the exhibit it
    // names.
    QVERIFY(gift.beside.empty());
    // The JSON form carries the files it names.
    const written_bank json = write_bank(written_format::json, read.bank->content, files_of(*read.bank), true);
    QCOMPARE(json.notices, QStringList());
    QCOMPARE(json.beside.size(), std::size_t{1});
    QVERIFY(json.beside.count(QStringLiteral("routing-table.txt")));
}

// Thirty pictures of 4 MiB named by ten questions: a Moodle XML file
// carries 16 MiB of them at most, the rest left out and said so.
void tst_bank_writers::the_files_a_bank_carries_stay_within_their_budget() {
    const bank_file_reading read = read_bank_file(awkward);
    QVERIFY2(read.bank, qPrintable(read.faults.join(u'\n')));
    bank_model bank = read.bank->content;
    // Copies of the first question take slots 7 to 10, so more questions name pictures than the
    // budget can carry.
    for (int slot = 7; slot <= 10; ++slot) {
        bank.questions.push_back(bank.questions.front());
        bank.questions.back().slot = slot;
    }
    // The 8-byte PNG signature plus filler makes a picture of exactly largest_held_picture_bytes.
    const QByteArray picture = QByteArray("\x89PNG\r\n\x1a\n") + QByteArray(largest_held_picture_bytes - 8, 'x');
    int named = 0;
    for (bank_question& q : bank.questions) {
        q.diagram_files.clear();
        // Every name is new (p1.png, p2.png, …), so no two questions share a file, and named
        // counts them all.
        for (int k = 0; k < pictures_shown; ++k) q.diagram_files << QStringLiteral("p%1.png").arg(++named);
    }
    int reads = 0;
    // The reader ignores the name, hands back the same picture each time and counts its calls.
    const named_file_reader files = [&](const QString&) -> std::optional<QByteArray> {
        ++reads;
        return picture;
    };
    const held_bank held = hold_in(written_format::moodle_xml, bank, files, true);
    qint64 carried = 0;
    // The carried bytes are the names kept times one picture's size.
    for (const bank_question& q : held.bank.questions) carried += q.diagram_files.size() * picture.size();
    // The total must not pass the budget and must fall short of it by less than one picture. For
    // example, with 4 MiB pictures and 16 MiB, four pictures give 16 MiB, which is at most 16 and
    // more than 12.
    QVERIFY(carried <= most_carried_file_bytes);
    QVERIFY(carried > most_carried_file_bytes - picture.size());
    QVERIFY(held.notices.contains(
        QStringLiteral("the files the bank carries would pass 16 MiB; those past it are not written")));
    // Even past the budget, no file is read twice.
    QVERIFY(reads <= named);  // each file read once at most
}

// Runs the test with a core application, with no GUI. The moc include that follows is needed
// because the Q_OBJECT class is declared in this .cpp file.
QTEST_GUILESS_MAIN(tst_bank_writers)
#include "tst_bank_writers.moc"
