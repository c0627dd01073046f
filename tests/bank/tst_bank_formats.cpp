// Reading bank files of every format into the one bank model: where each
// format's questions begin, which format a file is in, the Aiken reader, the
// same bank in four formats read as the same questions, the JSON form a read
// file is written in, and the line every fault of a read file is named by.
#include "bank/bank_file.h"
#include "bank/bank_summary.h"
#include "bank/formats/aiken_reader.h"
#include "bank/formats/imported_question.h"
#include "bank/json/json_reader.h"
#include "bank/json/json_writer.h"

#include "bank/model/text_rules.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace mireltest;

namespace {

// Fixture folder path, fixed when the tests are built.
const QString fixtures = QStringLiteral(MIRELTEST_FIXTURES);

// "line:column" per place, joined by spaces; an empty list gives an empty text, which the rows
// with no questions expect.
QString places_text(const std::vector<source_place>& places) {
    QStringList out;
    for (const source_place& p : places) out << QStringLiteral("%1:%2").arg(p.line).arg(p.column);
    return out.join(u' ');
}

// Where each read question begins, in bank order.
QString question_places(const bank_model& bank) {
    std::vector<source_place> places;
    for (const bank_question& q : bank.questions) places.push_back(q.place);
    return places_text(places);
}

// Each fault is written as located("f", place), a space and its message, joined by "|", so
// expected texts read like "f:1:1 the question has no ANSWER line".
QString faults_text(const bank_model& bank) {
    QStringList out;
    for (const bank_fault& f : bank.faults) out << located(QStringLiteral("f"), f.place) + u' ' + f.what;
    return out.join(u'|');
}

// single_answer breaks out to the shared return, so it and any value not listed read as
// "single_answer".
QString kind_name(question_kind kind) {
    switch (kind) {
        case question_kind::multi_answer:
            return QStringLiteral("multi_answer");
        case question_kind::true_false:
            return QStringLiteral("true_false");
        case question_kind::typed_answer:
            return QStringLiteral("typed_answer");
        case question_kind::single_answer:
            break;
    }
    return QStringLiteral("single_answer");
}

// The questions of a bank as lines to compare, whatever format they came
// from: slot and kind, the question's lines, each choice marked right (=)
// or wrong (~), each answer accepted as typed (>), the explanation, the files
// named.
QStringList questions_text(const bank_model& bank) {
    QStringList out;
    for (const bank_question& q : bank.questions) {
        out << QStringLiteral("%1 %2").arg(q.slot).arg(kind_name(q.kind));
        for (const QString& line : q.question) out << QStringLiteral("  ") + line;
        for (const bank_choice& c : q.choices)
            out << QStringLiteral("  %1 %2").arg(QChar(c.correct.value_or(false) ? u'=' : u'~')).arg(c.text);
        for (const QString& answer : q.accepted_answers) out << QStringLiteral("  > ") + answer;
        for (const QString& line : q.explanation) out << QStringLiteral("  ! ") + line;
        // Empty names are skipped, so a bank naming three empty diagrams and exhibits reads the
        // same as one naming none.
        for (const QString& name : q.diagram_files + q.exhibit_files)
            if (!name.isEmpty()) out << QStringLiteral("  file ") + name;
        // One line only when a clue or an answer note is present, the two joined by "|".
        if (!q.clue.isEmpty() || !q.answer_note.isEmpty())
            out << QStringLiteral("  clue ") + q.clue + u'|' + q.answer_note;
    }
    return out;
}

// Returns an empty path if the file cannot be opened or is written short; a caller can test
// isEmpty.
QString write_file(const QTemporaryDir& folder, const QString& name, const QByteArray& bytes) {
    const QString path = folder.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) return {};
    return path;
}

}  // namespace

class tst_bank_formats : public QObject {
    Q_OBJECT

private slots:
    void questions_of_a_json_bank_are_found_by_line_data();
    void questions_of_a_json_bank_are_found_by_line();
    void an_offset_is_a_line_and_a_column();
    void the_format_is_known_by_name_or_content_data();
    void the_format_is_known_by_name_or_content();
    void aiken_questions_are_read();
    void aiken_faults_are_named_by_line_data();
    void aiken_faults_are_named_by_line();
    void a_multiple_answer_question_says_how_many_to_choose_data();
    void a_multiple_answer_question_says_how_many_to_choose();
    void the_same_bank_reads_alike_in_every_format_data();
    void the_same_bank_reads_alike_in_every_format();
    void a_read_file_is_judged_by_the_one_checker_at_its_lines();
    void a_converted_bank_reads_back_as_the_same_bank_data();
    void a_converted_bank_reads_back_as_the_same_bank();
    void aiken_questions_need_no_explanation();
    void many_questions_left_out_make_one_line();
    void a_file_reads_as_its_platform_reads_it_data();
    void a_file_reads_as_its_platform_reads_it();
    void kinds_that_cannot_be_asked_refuse_the_file_or_are_counted_data();
    void kinds_that_cannot_be_asked_refuse_the_file_or_are_counted();
    void a_bank_is_summed_up_data();
    void a_bank_is_summed_up();
    void blank_texts_are_told_by_their_rule_data();
    void blank_texts_are_told_by_their_rule();
};

// Expected places are the 1-based line and column of each question object's opening brace: in the
// one-line row the questions list opens at column 15, so the first "{" is at 16 and the second,
// after "{"slot": 1}, ", at 29.
void tst_bank_formats::questions_of_a_json_bank_are_found_by_line_data() {
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QString>("places");
    QTest::addRow("one line") << QByteArray(R"({"questions": [{"slot": 1}, {"slot": 2}]})") << "1:16 1:29";
    QTest::addRow("indented") << QByteArray(
                                     "{\n \"test_name\": \"T\",\n \"questions\": [\n  {\n   \"slot\": 1\n  },\n"
                                     "  {\"slot\": 2}\n ]\n}\n")
                              << "4:3 7:3";
    // Brackets and the key's name inside strings are text, not structure.
    QTest::addRow("brackets in texts") << QByteArray(
                                              "{\"test_name\": \"questions [{\",\n\"questions\":\n[\n"
                                              "{\"question\": [\"a \\\"]\\\" b\", \"}\"]},\n\n{}]}")
                                       << "4:1 6:1";
    // Only the direct members of the questions list count; the choices list inside the first
    // question adds no place.
    QTest::addRow("a list inside a question is not a question")
        << QByteArray("{\"questions\": [{\"choices\": [{}, {}]},\n{}]}") << "1:16 2:1";
    // "questions" as a value and a list under another key give no place.
    QTest::addRow("no questions list") << QByteArray(R"({"test_name": "questions", "items": [{}]})") << "";
    QTest::addRow("not JSON at all") << QByteArray("questions: [1, 2]") << "";
}

// Reads JSON bytes directly, with no file or format detection.
void tst_bank_formats::questions_of_a_json_bank_are_found_by_line() {
    QFETCH(QByteArray, json);
    QFETCH(QString, places);
    QCOMPARE(question_places(read_json_bank(json)), places);
}

// Offsets count bytes, columns count characters: offset 6 is "d", after "c" at column 1 and the
// two-byte "é" at column 2, so column 3. An offset past the end gives the line after the last line
// break.
void tst_bank_formats::an_offset_is_a_line_and_a_column() {
    // "é" is two bytes and one character.
    const QByteArray text =
        "ab\nc\xC3\xA9"
        "d\n";
    QCOMPARE(places_text({place_of_offset(text, 0)}), QStringLiteral("1:1"));
    QCOMPARE(places_text({place_of_offset(text, 3)}), QStringLiteral("2:1"));
    QCOMPARE(places_text({place_of_offset(text, 6)}), QStringLiteral("2:3"));
    QCOMPARE(places_text({place_of_offset(text, 99)}), QStringLiteral("3:1"));
    // An empty place leaves the name alone; a column of 0 drops the column, so only the line
    // follows the name.
    QCOMPARE(located(QStringLiteral("b.gift"), {}), QStringLiteral("b.gift"));
    QCOMPARE(located(QStringLiteral("b.gift"), {7, 0}), QStringLiteral("b.gift:7"));
    QCOMPARE(located(QStringLiteral("b.gift"), {7, 3}), QStringLiteral("b.gift:7:3"));
}

// The extension decides first, whatever the content; it is matched without case (".GIFT", ".ZIP").
// A .txt file or one without extension is told by its content.
void tst_bank_formats::the_format_is_known_by_name_or_content_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<int>("format");
    const QByteArray aiken = "Which layer?\nA. 2\nB. 3\nANSWER: B\n";
    const QByteArray gift = "::Q1:: Which layer? {=3 ~2}\n";
    QTest::addRow("json by name") << "b.json" << gift << int(bank_format::native_json);
    QTest::addRow("xml by name") << "b.xml" << aiken << int(bank_format::moodle_xml);
    QTest::addRow("gift by name") << "b.GIFT" << aiken << int(bank_format::gift);
    QTest::addRow("txt holding Aiken") << "b.txt" << aiken << int(bank_format::aiken);
    QTest::addRow("txt holding GIFT") << "b.txt" << gift << int(bank_format::gift);
    // A .txt file is never taken as JSON, even when it starts with a brace.
    QTest::addRow("txt starting like JSON is still text") << "b.txt" << QByteArray("{=a}") << int(bank_format::gift);
    // Leading bytes and whitespace before the brace still let the content read as JSON.
    QTest::addRow("no extension, JSON") << "bank" << QByteArray("\xEF\xBB\xBF \n{\"questions\": []}")
                                        << int(bank_format::native_json);
    QTest::addRow("no extension, XML") << "export" << QByteArray("<?xml version=\"1.0\"?><quiz/>")
                                       << int(bank_format::moodle_xml);
    QTest::addRow("no extension, Aiken") << "questions" << aiken << int(bank_format::aiken);
    // An .xml file is told apart by its root element, after the declaration and a comment.
    QTest::addRow("xml by name, QTI by its root")
        << "b.xml" << QByteArray("<?xml version=\"1.0\"?>\n<!-- a -->\n<questestinterop/>") << int(bank_format::qti);
    // The root is matched by its local name, whatever its prefix.
    QTest::addRow("no extension, a QTI 2 item with a prefix")
        << "export" << QByteArray("<imsqti:assessmentItem xmlns:imsqti=\"x\"/>") << int(bank_format::qti);
    QTest::addRow("zip by name") << "export.ZIP" << gift << int(bank_format::qti);
    // An archive is known by its leading bytes when there is no extension.
    QTest::addRow("no extension, a zip archive") << "export" << QByteArray("PK\x03\x04rest") << int(bank_format::qti);
    // A line holding "ANSWER:" does not outweigh the braces of a GIFT question.
    QTest::addRow("an ANSWER line inside a GIFT text")
        << "b.txt" << QByteArray("Say ANSWER: yes {=yes}\n") << int(bank_format::gift);
}

void tst_bank_formats::the_format_is_known_by_name_or_content() {
    QFETCH(QString, name);
    QFETCH(QByteArray, content);
    QFETCH(int, format);
    // Compared as int so a mismatch prints as a number.
    QCOMPARE(int(format_of_bank(name, content)), format);
}

void tst_bank_formats::aiken_questions_are_read() {
    QFile file(fixtures + QStringLiteral("/aiken/four-questions.txt"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const bank_model bank = read_aiken(file.readAll());
    QCOMPARE(faults_text(bank), QString());
    QCOMPARE(bank.questions.size(), std::size_t{4});
    // The byte order mark is not text; CR LF ends a line; "A)" is "A.".
    const bank_question& first = bank.questions[0];
    QCOMPARE(first.question,
             QStringList{QStringLiteral("Which protocol answers \"who has 192.0.2.7?\" on an IPv4 LAN?")});
    QCOMPARE(first.choices.size(), std::size_t{4});
    // The second choice, "ARP", is the keyed one.
    QCOMPARE(first.choices[1], (bank_choice{QStringLiteral("ARP"), true}));
    // An unkeyed Aiken choice reads as false, not as an empty optional.
    QCOMPARE(first.choices[0].correct, std::optional<bool>(false));
    const bank_question& second = bank.questions[1];
    // Line of the question's first text line; this question spans two lines.
    QCOMPARE(second.place.line, 8);
    QCOMPARE(second.question.size(), 2);
    QCOMPARE(second.choices.back().text, QStringLiteral("Layer 4"));
    // A question may follow the ANSWER line directly; "ANSWER:D" needs no blank.
    QCOMPARE(bank.questions[2].place.line, 14);
    QCOMPARE(bank.questions[2].choices[2].correct, std::optional<bool>(true));
    QCOMPARE(bank.questions[3].choices[3].correct, std::optional<bool>(true));
    for (const bank_question& q : bank.questions) QCOMPARE(q.kind, question_kind::single_answer);
}

// The third column counts the questions read in spite of the faults.
void tst_bank_formats::aiken_faults_are_named_by_line_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("faults");
    QTest::addColumn<int>("questions");  // read in spite of the faults
    // The first question, lacking ANSWER, is faulted at its first line and dropped; the second is
    // read.
    QTest::addRow("no ANSWER line") << QByteArray("Which layer?\nA. 2\nB. 3\n\nWhich port?\nA. 22\nANSWER: A\n")
                                    << "f:1:1 the question has no ANSWER line" << 1;
    // Text straight after the choices, with no blank line, starts the next question, so the first
    // still has no ANSWER line.
    QTest::addRow("text after the choices begins the next question")
        << QByteArray("Which layer?\nA. 2\nB. 3\nWhich port?\nA. 22\nANSWER: A\n")
        << "f:1:1 the question has no ANSWER line" << 1;
    // The last question is faulted at its first line, 5, and only the first question is read.
    QTest::addRow("no ANSWER line at the end") << QByteArray("Which port?\nA. 22\nANSWER: A\n\nWhich layer?\nA. 2\n")
                                               << "f:5:1 the question has no ANSWER line" << 1;
    // Column 9 is the first character after "ANSWER: ", eight characters; the question with an
    // unknown answer is not read.
    QTest::addRow("an answer that is no choice")
        << QByteArray("Which layer?\nA. 2\nB. 3\nANSWER: C\n")
        << "f:4:9 ANSWER \"C\" names none of the question's choices (A to B)" << 0;
    // Two letters are not one choice; the range "(A)" names the question's only letter.
    QTest::addRow("an answer of two letters") << QByteArray("Which layer?\nA. 2\nANSWER: AB\n")
                                              << "f:3:9 ANSWER \"AB\" names none of the question's choices (A)" << 0;
    // A skipped letter is faulted at its line, yet the question is still counted as read.
    QTest::addRow("letters out of order") << QByteArray("Which layer?\nA. 2\nC. 3\nANSWER: A\n")
                                          << "f:3:1 choice \"C\" where choice \"B\" was expected" << 1;
    QTest::addRow("an ANSWER line alone")
        << QByteArray("\n\nANSWER: A\n") << "f:3:1 an ANSWER line with no choices before it" << 0;
    // Two lines of 30000 characters make a question over the 50000 limit; it is faulted at its
    // first line, 5, while the questions before and after it are still read, 2 in all.
    QTest::addRow("a question too long to read")
        << QByteArray("Which port?\nA. 22\nANSWER: A\n\nWhich layer?\n" + QByteArray(30000, 'x') + "\n" +
                      QByteArray(30000, 'y') + "\nA. 2\nANSWER: A\nWhich port?\nA. 23\nANSWER: A\n")
        << "f:5:1 a question of more than 50000 characters is not read" << 2;
    // The stray byte follows "A. 2", four characters, so column 5; the question is still read.
    QTest::addRow("not UTF-8") << QByteArray("Which layer?\nA. 2\xff\nB. 3\nANSWER: A\n") << "f:2:5 is not UTF-8 text"
                               << 1;
}

void tst_bank_formats::aiken_faults_are_named_by_line() {
    QFETCH(QByteArray, text);
    QFETCH(QString, faults);
    QFETCH(int, questions);
    const bank_model bank = read_aiken(text);
    QCOMPARE(faults_text(bank), faults);
    QCOMPARE(int(bank.questions.size()), questions);
}

// with_choose_count adds " Choose N." to the last line unless the text already says that number:
// in words or figures, in any case, in brackets, or as "Which two". A different number said still
// gets the right one added.
void tst_bank_formats::a_multiple_answer_question_says_how_many_to_choose_data() {
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<int>("correct");
    QTest::addColumn<QStringList>("said");
    QTest::addRow("two") << QStringList{QStringLiteral("Which are"), QStringLiteral("routing protocols?")} << 2
                         << QStringList{QStringLiteral("Which are"), QStringLiteral("routing protocols? Choose two.")};
    QTest::addRow("already said in words")
        << QStringList{QStringLiteral("Which are routing protocols? (Choose three)")} << 3
        << QStringList{QStringLiteral("Which are routing protocols? (Choose three)")};
    QTest::addRow("already said in figures")
        << QStringList{QStringLiteral("Which are routing protocols? CHOOSE 2.")} << 2
        << QStringList{QStringLiteral("Which are routing protocols? CHOOSE 2.")};
    QTest::addRow("another number said") << QStringList{QStringLiteral("Choose two of these, or more.")} << 3
                                         << QStringList{QStringLiteral("Choose two of these, or more. Choose three.")};
    QTest::addRow("one") << QStringList{QStringLiteral("Which is a routing protocol?")} << 1
                         << QStringList{QStringLiteral("Which is a routing protocol? Choose one.")};
    QTest::addRow("asked as which two") << QStringList{QStringLiteral("Which two of these protocols run over UDP?")}
                                        << 2
                                        << QStringList{QStringLiteral("Which two of these protocols run over UDP?")};
    QTest::addRow("which two, but three are right")
        << QStringList{QStringLiteral("Which two run over UDP?")} << 3
        << QStringList{QStringLiteral("Which two run over UDP? Choose three.")};
}

void tst_bank_formats::a_multiple_answer_question_says_how_many_to_choose() {
    QFETCH(QStringList, lines);
    QFETCH(int, correct);
    QFETCH(QStringList, said);
    QCOMPARE(with_choose_count(lines, correct), said);
}

// Each row reads one format of the same four questions.
void tst_bank_formats::the_same_bank_reads_alike_in_every_format_data() {
    QTest::addColumn<QString>("file");
    QTest::addRow("JSON") << "bank.json";
    QTest::addRow("Aiken") << "bank.txt";
    QTest::addRow("GIFT") << "bank.gift";
    QTest::addRow("Moodle XML") << "bank.xml";
}

// Four questions written in each format as its authors write them (GIFT's
// weights, Moodle's HTML and its text formats, Aiken's "A)") are one bank.
void tst_bank_formats::the_same_bank_reads_alike_in_every_format() {
    QFETCH(QString, file);
    const QString folder = fixtures + QStringLiteral("/same_bank/");
    // The JSON reading is the reference, so the JSON row compares the file with itself.
    const bank_file_reading json = read_bank_file(folder + QStringLiteral("bank.json"));
    const bank_file_reading reading = read_bank_file(folder + file);
    // Both readings must give a bank; the message joins the faults of both.
    QVERIFY2(json.bank && reading.bank, qPrintable((json.faults + reading.faults).join(u'\n')));
    QCOMPARE(questions_text(reading.bank->content), questions_text(json.bank->content));
}

// The Aiken reader takes seven choices, and the shared check refuses them at the question's line,
// 8, with no column.
void tst_bank_formats::a_read_file_is_judged_by_the_one_checker_at_its_lines() {
    const QString path = fixtures + QStringLiteral("/aiken/seven-choices.txt");
    const bank_file_reading reading = read_bank_file(path);
    QVERIFY(!reading.bank);
    QCOMPARE(int(reading.format), int(bank_format::aiken));
    QCOMPARE(reading.faults,
             QStringList{path + QStringLiteral(":8: slot 2: has 7 choices; a question needs two to six")});

    // The same fault in the program's JSON form reads the same, at its own
    // line; that form takes a question of one choice, the others two at least.
    QTemporaryDir folder;
    QByteArray seven = "Q?\nA. a\nB. b\nC. c\nD. d\nE. e\nF. f\nG. g\nANSWER: A\n";
    // Three one-choice questions bring the bank to four, the fewest a bank holds, so the
    // seven-choice fault is what the JSON check finds first.
    for (int k = 0; k < 3; ++k) seven += "\nR?\nA. a\nANSWER: A\n";
    bank_model bank = read_aiken(seven);
    // Both names set before writing, so the written JSON carries them.
    bank.test_name = bank.author_name = QStringLiteral("t");
    const QString json = write_file(folder, QStringLiteral("b.json"), write_json_bank(bank));
    const bank_file_reading as_json = read_bank_file(json);
    // value(0) reads as empty when there is no fault, so the compare fails instead of indexing
    // past the end.
    QCOMPARE(as_json.faults.value(0), json + QStringLiteral(":5: slot 1: has 7 choices; a question needs one to six"));
}

void tst_bank_formats::a_converted_bank_reads_back_as_the_same_bank_data() {
    QTest::addColumn<QString>("path");
    QTest::addRow("Aiken") << fixtures + QStringLiteral("/aiken/four-questions.txt");
    const QString examples = QStringLiteral(MIRELTEST_SOURCE_DIR "/examples/");
    QTest::addRow("GIFT sample") << examples + QStringLiteral("gift/network-services.gift");
    QTest::addRow("Moodle XML sample, a picture held") << examples + QStringLiteral("moodle-xml/switching.xml");
    QTest::addRow("GIFT export") << fixtures + QStringLiteral("/gift/platform_export.gift");
}

// What --convert prints is a JSON bank the program takes, holding the same
// questions (the pictures a file holds are named, and saved beside it by hand).
void tst_bank_formats::a_converted_bank_reads_back_as_the_same_bank() {
    QFETCH(QString, path);
    // Unaskable kinds are left out so the platform exports still read.
    const bank_file_reading reading = read_bank_file(path, {.skip_unsupported = true});
    QVERIFY2(reading.bank, qPrintable(reading.faults.join(u'\n')));
    QTemporaryDir folder;
    // The read content written as JSON and read back must give the native format and the same
    // questions.
    const QString json = write_file(folder, QStringLiteral("converted.json"), write_json_bank(reading.bank->content));
    const bank_file_reading again = read_bank_file(json);
    QVERIFY2(again.bank, qPrintable(again.faults.join(u'\n')));
    QCOMPARE(int(again.format), int(bank_format::native_json));
    QCOMPARE(again.bank->content.test_name, reading.bank->content.test_name);
    // The JSON form always names three diagrams and three exhibits, empty or not.
    QCOMPARE(questions_text(again.bank->content), questions_text(reading.bank->content));
}

void tst_bank_formats::aiken_questions_need_no_explanation() {
    const bank_file_reading reading = read_bank_file(fixtures + QStringLiteral("/aiken/four-questions.txt"));
    QVERIFY2(reading.bank, qPrintable(reading.faults.join(u'\n')));
    // With no name in the file, the test is named after the file's base name.
    QCOMPARE(reading.bank->content.test_name, QStringLiteral("four-questions"));
    QCOMPARE(reading.bank->content.questions[1].question,
             (QStringList{QStringLiteral("On which OSI layer does a router choose the path of a packet?"),
                          QStringLiteral("Name it by its number in the model.")}));
    // No explanation reads as an empty list, not as a fault.
    QCOMPARE(reading.bank->content.questions[1].explanation, QStringList());
}

void tst_bank_formats::kinds_that_cannot_be_asked_refuse_the_file_or_are_counted_data() {
    QTest::addColumn<QString>("file");
    // Each entry is "kind line" of a question that cannot be asked.
    QTest::addColumn<QStringList>("left_out");  // "kind line"
    QTest::addColumn<int>("kept");
    QTest::addRow("GIFT") << "gift/platform_export.gift"
                          << QStringList{QStringLiteral("numeric 44"), QStringLiteral("essay 50")} << 5;
    QTest::addRow("Moodle XML") << "moodle/platform_export.xml"
                                << QStringList{QStringLiteral("numeric 170"), QStringLiteral("essay 198")} << 4;
}

// An export from a learning platform as it is: refused, every question of a
// kind the program cannot ask named at its line; or, asked to, read without
// those, and the count said. Never a silent drop.
void tst_bank_formats::kinds_that_cannot_be_asked_refuse_the_file_or_are_counted() {
    QFETCH(QString, file);
    QFETCH(QStringList, left_out);
    QFETCH(int, kept);
    const QString path = fixtures + u'/' + file;
    const bank_file_reading refused = read_bank_file(path);
    QVERIFY(!refused.bank);
    QStringList expected;
    for (const QString& q : left_out) {
        // section(' ', 1) takes the line and section(0, 0) the kind, giving one fault per left-out
        // question in file order.
        expected << QStringLiteral(
                        "%1:%2: a question of the kind \"%3\", which this program cannot ask "
                        "(--skip-unsupported leaves such questions out)")
                        .arg(path, q.section(u' ', 1), q.section(u' ', 0, 0));
    }
    QCOMPARE(refused.faults, expected);
    // A refused file counts nothing as left out.
    QCOMPARE(refused.left_out, 0);

    const bank_file_reading skipped = read_bank_file(path, {.skip_unsupported = true});
    QVERIFY2(skipped.bank, qPrintable(skipped.faults.join(u'\n')));
    QCOMPARE(int(skipped.bank->content.questions.size()), kept);
    QCOMPARE(skipped.left_out, int(left_out.size()));
    QStringList which;
    for (const QString& q : left_out)
        which << QStringLiteral("%1 (line %2)").arg(q.section(u' ', 0, 0), q.section(u' ', 1));
    // One notice for the whole file; its fixed "2 questions" matches the two left out in each row.
    QCOMPARE(skipped.notices, QStringList{path +
                                          QStringLiteral(": 2 questions left out, of kinds this program "
                                                         "cannot ask: ") +
                                          which.join(QStringLiteral(", "))});
}

// Four askable questions, then 25 with empty braces, which the notice names as essays.
void tst_bank_formats::many_questions_left_out_make_one_line() {
    QByteArray gift;
    for (int k = 1; k <= 4; ++k) gift += "Which port does SSH use? {=22 ~23 ~25}\n\n";
    for (int k = 1; k <= 25; ++k) gift += "Describe OSPF area " + QByteArray::number(k) + ". {}\n\n";
    QTemporaryDir folder;
    const QString path = write_file(folder, QStringLiteral("export.gift"), gift);
    const bank_file_reading reading = read_bank_file(path, {.skip_unsupported = true});
    QVERIFY2(reading.bank, qPrintable(reading.faults.join(u'\n')));
    // All 25 are counted though only 20 are named, the rest said as "and 5 more".
    QCOMPARE(reading.left_out, 25);
    QCOMPARE(reading.notices.size(), 1);
    QVERIFY2(reading.notices[0].startsWith(path + QStringLiteral(": 25 questions left out, of kinds this program "
                                                                 "cannot ask: essay (line 9), essay (line 11)")),
             qPrintable(reading.notices[0]));
    QVERIFY2(reading.notices[0].endsWith(QStringLiteral("essay (line 47), and 5 more")),
             qPrintable(reading.notices[0]));
}

void tst_bank_formats::a_file_reads_as_its_platform_reads_it_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("content");
    // Expected lines: the faults; or else the notices, then the first question as questions_text
    // writes it; "name ..." first where the test name is checked.
    QTest::addColumn<QStringList>("said");  // faults, else notices then the first question; FILE for the file's name
    // Three more good questions bring each file to four, the fewest a bank holds, so only the
    // first question decides the row.
    const QByteArray three_more_gift = "\n\nQ2? {=a ~b}\n\nQ3? {=a ~b}\n\nQ4? {=a ~b}\n";
    const QByteArray three_more_aiken =
        "\nQ2?\nA. a\nB. b\nANSWER: A\n\nQ3?\nA. a\nB. b\nANSWER: A\n"
        "\nQ4?\nA. a\nB. b\nANSWER: A\n";
    // Wraps one question with three true/false questions in a Moodle quiz document.
    const auto moodle = [](const QByteArray& question) -> QByteArray {
        QByteArray xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<quiz>\n" + question;
        for (int k = 0; k < 3; ++k)
            xml +=
                "\n<question type=\"truefalse\"><questiontext><text>Q</text></questiontext>"
                "<answer fraction=\"100\"><text>true</text></answer></question>";
        return xml + "\n</quiz>\n";
    };

    // With no "=" choice, the positive weight marks the right choice: the question reads as
    // multiple-answer with one right, so "Choose one." is added.
    QTest::addRow("GIFT weights and no = answer: several right, one of them")
        << "a.gift"
        << "Which is yellow? {~%100%yellow ~%-50%red ~%-50%blue}" + three_more_gift
        << QStringList{QStringLiteral("1 multi_answer"), QStringLiteral("  Which is yellow? Choose one."),
                       QStringLiteral("  = yellow"), QStringLiteral("  ~ red"), QStringLiteral("  ~ blue")};
    // Lower-case true in braces is taken as a typed answer accepting "true", not as a true/false
    // question.
    QTest::addRow("GIFT {true} in lower case: a typed answer")
        << "a.gift"
        << "Is TCP reliable? {true}" + three_more_gift
        << QStringList{QStringLiteral("1 typed_answer"), QStringLiteral("  Is TCP reliable?"),
                       QStringLiteral("  > true")};
    // Two weighted right choices, and "Which two" already says the number, so nothing is added.
    QTest::addRow("GIFT: which two, asked already")
        << "a.gift"
        << "Which two run over UDP? {~%50%DNS ~%50%TFTP ~%-100%SSH}" + three_more_gift
        << QStringList{QStringLiteral("1 multi_answer"), QStringLiteral("  Which two run over UDP?"),
                       QStringLiteral("  = DNS"), QStringLiteral("  = TFTP"), QStringLiteral("  ~ SSH")};
    // A choice of markup alone is refused at its column, 28, where the second choice begins.
    QTest::addRow("GIFT [html] choice of markup alone")
        << "a.gift"
        << "[html]Which? {=<b>yes</b> ~<link rel=\"x\" href=\"y\">}" + three_more_gift
        << QStringList{QStringLiteral("FILE:1:28: choice 2 is markup that leaves no text to show")};
    QTest::addRow("Aiken: a question of one choice")
        << "a.txt"
        << "Only one?\nA) Only answer\nANSWER: A\n" + three_more_aiken
        << QStringList{QStringLiteral("FILE:1: slot 1: has 1 choice; a question needs two to six")};
    // A one-question file is faulted for its size and also for its question, both said.
    QTest::addRow("Aiken: a file's faults, all of them, its size not hiding a question's")
        << "a.txt" << QByteArray("Only one?\nA) Only answer\nANSWER: A\n")
        << QStringList{QStringLiteral("FILE: holds 1 question; a bank holds 4 to 300 questions"),
                       QStringLiteral("FILE:1: slot 1: has 1 choice; a question needs two to six")};
    QTest::addRow("Moodle: a file's faults, all of them, its size not hiding a question's")
        << "a.xml"
        << QByteArray(
               "<?xml version=\"1.0\"?>\n<quiz>\n<question type=\"multichoice\"><questiontext><text>Q</text>"
               "</questiontext><answer fraction=\"100\"><text>A</text></answer></question>\n</quiz>\n")
        << QStringList{QStringLiteral("FILE: holds 1 question; a bank holds 4 to 300 questions"),
                       QStringLiteral("FILE:3: slot 1: has 1 choice; a question needs two to six")};
    QTest::addRow("Aiken: no blank after the letter")
        << "a.txt"
        << "Which is right?\nA)Correct\nB)Wrong\nANSWER: A\n" + three_more_aiken
        << QStringList{QStringLiteral("1 single_answer"), QStringLiteral("  Which is right?"),
                       QStringLiteral("  = Correct"), QStringLiteral("  ~ Wrong")};
    // Every LF is turned into CR, so the extra questions end their lines with CR too.
    QTest::addRow("Aiken with CR alone ending its lines")
        << "a.txt" << QByteArray("Which?\rA. a\rB. b\rANSWER: B\r" + three_more_aiken).replace('\n', '\r')
        << QStringList{QStringLiteral("1 single_answer"), QStringLiteral("  Which?"), QStringLiteral("  ~ a"),
                       QStringLiteral("  = b")};
    // An attachment that is no picture is a notice at its column, not a fault; the question still
    // reads, its answers as True and False.
    QTest::addRow("Moodle: an attachment that is no picture")
        << "a.xml"
        << moodle(
               "<question type=\"truefalse\"><questiontext><text>Q1</text><file name=\"hum.mp3\" "
               "encoding=\"base64\">SUQzBA==</file></questiontext><answer fraction=\"100\"><text>true</text>"
               "</answer></question>")
        << QStringList{QStringLiteral("FILE:3:57: the file \"hum.mp3\" is no picture and is left out"),
                       QStringLiteral("1 true_false"), QStringLiteral("  Q1"), QStringLiteral("  = True"),
                       QStringLiteral("  ~ False")};
    // A picture in feedback is left out with a notice, and the right answer's feedback becomes the
    // explanation, "True: Yes".
    QTest::addRow("Moodle: a picture in feedback")
        << "a.xml"
        << moodle(
               "<question type=\"truefalse\"><questiontext><text>Q1</text></questiontext><answer fraction=\"100\">"
               "<text>true</text><feedback><text>Yes</text><file name=\"a.gif\">R0lGOA==</file></feedback>"
               "</answer></question>")
        << QStringList{QStringLiteral(
                           "FILE:3:138: the file \"a.gif\" of an answer or feedback is left out; only a question's own "
                           "text shows pictures"),
                       QStringLiteral("1 true_false"),
                       QStringLiteral("  Q1"),
                       QStringLiteral("  = True"),
                       QStringLiteral("  ~ False"),
                       QStringLiteral("  ! True: Yes")};
    QTest::addRow("Moodle: a byte that is not UTF-8, named where it is")
        << "a.xml" << moodle("<question type=\"truefalse\"><questiontext><text>Q\xff</text></questiontext></question>")
        << QStringList{QStringLiteral("FILE:3:49: is not UTF-8 text")};
    QTest::addRow("Moodle: malformed XML is one fault")
        << "a.xml" << QByteArray("<?xml version=\"1.0\"?>\n<quiz>\n<question type=\"truefalse\">\n</quiz>\n")
        << QStringList{QStringLiteral("FILE:4:7: the XML is not well-formed: Opening and ending tag mismatch.")};
    // The kind is quoted with its line break escaped and cut short with an ellipsis; the three
    // true/false questions alone are too few, so a size fault follows.
    QTest::addRow("a type from the file, quoted short and on one line")
        << "a.xml"
        << moodle("<question type=\"x&#10;a.xml: Moodle XML, 300 questions: all sound" + QByteArray(100, 'y') + "\"/>")
        << QStringList{QStringLiteral(
                           "FILE:3: a question of the kind \"x\\na.xml: Moodle XML, 300 questions: all \u2026\", which "
                           "this program cannot ask (--skip-unsupported leaves such questions out)"),
                       QStringLiteral("FILE: holds 3 questions; a bank holds 4 to 300 questions")};
    // A line break in the file's name becomes a space in the test name.
    QTest::addRow("a file's name on two lines names the test on one")
        << "two\nlines.gift"
        << "Which? {=a ~b}" + three_more_gift
        << QStringList{QStringLiteral("name two lines"), QStringLiteral("1 single_answer"), QStringLiteral("  Which?"),
                       QStringLiteral("  = a"), QStringLiteral("  ~ b")};
}

// Each row a small file as a learning platform exports it, read as that
// platform reads it; or a fault, said once, where it is and on one line.
void tst_bank_formats::a_file_reads_as_its_platform_reads_it() {
    QFETCH(QString, name);
    QFETCH(QByteArray, content);
    QFETCH(QStringList, said);
    QTemporaryDir folder;
    const QString path = write_file(folder, name, content);
    QVERIFY(!path.isEmpty());
    const bank_file_reading reading = read_bank_file(path);
    QStringList found = reading.faults;
    if (reading.bank) {
        found << reading.notices;
        // The test name is added only for rows whose first expected line asks for it.
        if (said.constFirst().startsWith(QStringLiteral("name ")))
            found << QStringLiteral("name ") + reading.bank->content.test_name.value_or(QString());
        QStringList questions = questions_text(reading.bank->content);
        // The lines before the second question's header; if there is none, indexOf gives -1 and
        // mid takes every line.
        const qsizetype second = questions.indexOf(QRegularExpression(QStringLiteral("2 .*")));
        found << questions.mid(0, second);
    }
    // The path as messages write it, control characters escaped, becomes FILE, so rows stay short
    // and the name with a line break still matches.
    const QString shown = escaped_controls(path);
    for (QString& line : found) line.replace(shown, QStringLiteral("FILE"));
    QCOMPARE(found, said);
}

void tst_bank_formats::a_bank_is_summed_up_data() {
    // One letter per question: o(ne), m(ultiple), t(rue/false), y(typed).
    QTest::addColumn<QStringList>("kinds");  // one letter a question: o(ne), m(ultiple), t(rue/false), y(typed)
    QTest::addColumn<QString>("summary");
    QTest::addRow("four of one kind") << QStringList{QStringLiteral("o"), QStringLiteral("o"), QStringLiteral("o"),
                                                     QStringLiteral("o")}
                                      << "4 questions: 4 one-answer; four quizzes of 1 question";
    // Five questions over four quizzes give 1 each and one left over; seven give 1 each and three
    // left over.
    QTest::addRow("every kind, one left over")
        << QStringList{QStringLiteral("o"), QStringLiteral("m"), QStringLiteral("t"), QStringLiteral("y"),
                       QStringLiteral("o")}
        << "5 questions: 2 one-answer, 1 multiple-answer, 1 true/false, 1 typed-answer; four quizzes of 1 question "
           "(the last question is never asked)";
    QTest::addRow("three left over") << QStringList{QStringLiteral("o"), QStringLiteral("o"), QStringLiteral("o"),
                                                    QStringLiteral("o"), QStringLiteral("o"), QStringLiteral("o"),
                                                    QStringLiteral("o")}
                                     << "7 questions: 7 one-answer; four quizzes of 1 question (the last 3 questions "
                                        "are never asked)";
}

void tst_bank_formats::a_bank_is_summed_up() {
    QFETCH(QStringList, kinds);
    QFETCH(QString, summary);
    bank_model bank;
    for (const QString& k : kinds) {
        bank_question q;
        q.kind = k == u'y'   ? question_kind::typed_answer
                 : k == u't' ? question_kind::true_false
                 : k == u'm' ? question_kind::multi_answer
                             : question_kind::single_answer;
        // For 'm' the second choice is right too, two right in all; 't' gets True and False; 'y'
        // has no choices and two accepted answers.
        q.choices = {{QStringLiteral("a"), true}, {QStringLiteral("b"), k == u'm'}, {QStringLiteral("c"), false}};
        if (k == u't') q.choices = {{QStringLiteral("True"), true}, {QStringLiteral("False"), false}};
        if (k == u'y') q.choices.clear();
        if (k == u'y') q.accepted_answers = QStringList{QStringLiteral("a"), QStringLiteral("b")};
        bank.questions.push_back(q);
    }
    QCOMPARE(bank_summary(bank), summary);
}

void tst_bank_formats::blank_texts_are_told_by_their_rule_data() {
    QTest::addColumn<QString>("text");
    // What space_trimmed leaves: only spaces are cut, so tabs, line breaks and no-break spaces
    // stay.
    QTest::addColumn<QString>("space_trimmed");  // what space_trimmed leaves
    QTest::addColumn<bool>("space_blank");
    QTest::addColumn<bool>("whitespace_blank");
    QTest::addRow("empty") << ""
                           << "" << true << true;
    QTest::addRow("spaces") << "   "
                            << "" << true << true;
    QTest::addRow("words between spaces") << "  show ip  route "
                                          << "show ip  route" << false << false;
    QTest::addRow("a tab") << "\t"
                           << "\t" << false << true;
    QTest::addRow("a tab between spaces") << " \t "
                                          << "\t" << false << true;
    QTest::addRow("a word between tabs") << " \tR1\t "
                                         << "\tR1\t" << false << false;
    // Not a space, so neither trimmed nor space-blank, yet it is whitespace.
    QTest::addRow("a no-break space") << "\u00a0"
                                      << "\u00a0" << false << true;
    QTest::addRow("a line break") << " \r\n"
                                  << "\r\n"
                                  << false << true;
}

// A slot's text trims spaces alone; what a reader or the checker takes for
// nothing is whitespace of any kind.
void tst_bank_formats::blank_texts_are_told_by_their_rule() {
    QFETCH(QString, text);
    QFETCH(QString, space_trimmed);
    QFETCH(bool, space_blank);
    QFETCH(bool, whitespace_blank);
    // space_trimmed returns a view, turned into a QString to compare.
    QCOMPARE(mireltest::space_trimmed(text).toString(), space_trimmed);
    QCOMPARE(is_space_blank(text), space_blank);
    QCOMPARE(is_whitespace_blank(text), whitespace_blank);
}

QTEST_GUILESS_MAIN(tst_bank_formats)
#include "tst_bank_formats.moc"
