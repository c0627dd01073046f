// The bank checker that the build-time generator and the program share: one
// fault per case and the words it is reported in, under the rules of a bank
// file and of the compiled bank; the files a bank file may name; and the bank
// files in the source tree (the example the documentation shows, the compiled
// bank's content) pass.
#include "bank/bank_file.h"
#include "bank/checker/bank_checker.h"
#include "bank/json/json_reader.h"
#include "support/sample_bank.h"
#include "support/test_main.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

using namespace mireltest;
using namespace mireltest::testing;

namespace {

QByteArray json_of(const QJsonObject& bank) { return QJsonDocument(bank).toJson(QJsonDocument::Compact); }

// A sample bank of four with one field of its first question changed.
QByteArray first_question_with(const char* key, const QJsonValue& value) {
    // Four is the fewest questions a bank may hold, so the changed field is the only thing wrong
    // and its fault comes first.
    QJsonObject bank = sample_bank(4);
    set_question_field(bank, 0, key, value);
    return json_of(bank);
}

// A `correct` value of QJsonValue::Undefined leaves the key out altogether. That builds the
// unflagged entries a typed answer uses, and the choice whose missing flag is the fault.
QJsonObject choice(const char* text, const QJsonValue& correct) {
    QJsonObject c{{QStringLiteral("text"), QString::fromUtf8(text)}};
    if (!correct.isUndefined()) c.insert(QStringLiteral("correct"), correct);
    return c;
}

// Only the first choice is marked correct, so the list always has a correct choice. The count is
// then the only fault: choices(7) gives seven choices, one of them correct.
QJsonArray choices(int count) {
    QJsonArray list;
    for (int k = 0; k < count; ++k) list.append(choice("an answer", k == 0));
    return list;
}

// A typed-answer first question with the accepted answers given.
QByteArray typed_answer_with(const QJsonArray& answers) {
    // A typed answer keeps its accepted answers in the same "choices" field that a choice question
    // uses. Only "question_type" set to "fill_in" tells the two kinds apart.
    QJsonObject bank = sample_bank(4);
    set_question_field(bank, 0, "question_type", QStringLiteral("fill_in"));
    set_question_field(bank, 0, "choices", answers);
    return json_of(bank);
}

}  // namespace

// QtTest runs each slot whose name ends in _data first, then runs its partner once for each row it
// added.
class tst_bank_checker : public QObject {
    Q_OBJECT

private slots:
    // Table of single faults, each with the exact words it is reported in.
    void first_fault_is_named_data();
    void first_fault_is_named();
    void faults_are_listed_up_to_one_cap_data();
    // Checks the cap on listed faults, shared between the JSON reader and the checker.
    void faults_are_listed_up_to_one_cap();
    void a_good_bank_gives_its_records();
    void example_bank_passes();
    void compiled_content_is_a_bank_file_too();
    // Checks named files against the bank's folder, following links.
    void named_files_lie_in_the_bank_folder_data();
    void named_files_lie_in_the_bank_folder();
};

// own_file picks the rules: true checks under a bank file's rules, false under the compiled bank's
// stricter ones.
void tst_bank_checker::first_fault_is_named_data() {
    QTest::addColumn<bool>("own_file");
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QString>("fault");  // the first fault as reported, or how it begins

    // The file as a whole.
    QTest::addRow("not JSON") << true << QByteArray("{\"test_name\": ") << "bank.json:1:15: is not JSON (";
    QTest::addRow("JSON of another form") << true << QByteArray("[1, 2, 3]")
                                          << "bank.json: is not a question bank: a JSON object with \"test_name\", "
                                             "\"author_name\" and \"questions\" is expected";
    QTest::addRow("no list of questions") << true << QByteArray(R"({"test_name": "T", "author_name": "A"})")
                                          << "bank.json: \"questions\" must be a list of questions";
    // An empty bank is reported as holding "no questions", not "0 questions", unlike the counts in
    // the next rows.
    QTest::addRow("empty bank") << true << json_of(sample_bank(0))
                                << "bank.json: holds no questions; a bank holds 4 to 300 questions";
    QTest::addRow("three questions") << true << json_of(sample_bank(3))
                                     << "bank.json: holds 3 questions; a bank holds 4 to 300 questions";
    QTest::addRow("301 questions") << true << json_of(sample_bank(301))
                                   << "bank.json: holds 301 questions; a bank holds 4 to 300 questions";
    // With 400 questions the reader stops counting after the 301st, so the message says "more than
    // 300" rather than the real count.
    QTest::addRow("questions read no further than one past 300")
        << true << json_of(sample_bank(400))
        << "bank.json: holds more than 300 questions; a bank holds 4 to 300 questions";
    {
        // Each row starts again from a fresh sample_bank(4), so faults from earlier rows never
        // pile up in the same object.
        QJsonObject bank = sample_bank(4);
        bank.remove(QStringLiteral("author_name"));
        QTest::addRow("no author") << true << json_of(bank) << "bank.json: test_name and author_name must be given";
        bank = sample_bank(4);
        bank.insert(QStringLiteral("test_name"), QStringLiteral("Sample\nBank"));
        QTest::addRow("test name on two lines")
            << true << json_of(bank) << "bank.json: \"test_name\" must be one line of text";
    }

    // Slots.
    {
        QJsonObject bank = sample_bank(4);
        QJsonArray list = bank.value(QStringLiteral("questions")).toArray();
        // Replaces question 2 with the number 7. It has no slot to be named by, so the fault names
        // it by its place in the list.
        list.replace(1, 7);
        bank.insert(QStringLiteral("questions"), list);
        QTest::addRow("question not an object") << true << json_of(bank) << "bank.json:1: question 2 is not an object";
        bank = sample_bank(4);
        // A slot that is not a whole number cannot name the question, so the fault names it as
        // "question 2".
        set_question_field(bank, 1, "slot", 2.5);
        QTest::addRow("slot not a whole number")
            << true << json_of(bank) << "bank.json:1: question 2: \"slot\" must be a whole number from 1";
        bank = sample_bank(4);
        set_question_field(bank, 3, "slot", 301);
        QTest::addRow("slot past the largest bank")
            << true << json_of(bank) << "bank.json:1: question 4: slot 301 is outside 1 to 300";
        bank = sample_bank(4);
        // The sample gives slots 1 to n in order; question 2 now repeats question 1's slot. The
        // fault names the slot only, not either question.
        set_question_field(bank, 1, "slot", 1);
        QTest::addRow("slot given twice") << true << json_of(bank) << "bank.json:1: slot 1 is given twice";
        bank = sample_bank(4);
        // Slot 0 and negative slots fail the same 1 to 300 range check as slot 301.
        set_question_field(bank, 0, "slot", 0);
        QTest::addRow("slot 0") << true << json_of(bank) << "bank.json:1: question 1: slot 0 is outside 1 to 300";
        bank = sample_bank(4);
        set_question_field(bank, 2, "slot", -3);
        QTest::addRow("slot below 1") << true << json_of(bank)
                                      << "bank.json:1: question 3: slot -3 is outside 1 to 300";
        bank = sample_bank(4);
        // Slots 1, 2, 3 and 5: no single question is wrong, so this whole-bank fault has no line
        // number.
        set_question_field(bank, 3, "slot", 5);
        QTest::addRow("gap in the slots")
            << true << json_of(bank)
            << "bank.json: slot 5 lies past slot 4: 4 questions fill slots 1 to 4 without gaps";
    }

    // One question's fields.
    QTest::addRow("question not a list") << true << first_question_with("question", QStringLiteral("Which layer?"))
                                         << "bank.json:1: slot 1: \"question\" must be a non-empty list of lines";
    // An empty list gets the same words as a value that is not a list at all.
    QTest::addRow("question of no lines") << true << first_question_with("question", QJsonArray{})
                                          << "bank.json:1: slot 1: \"question\" must be a non-empty list of lines";
    QTest::addRow("question line not a text")
        << true << first_question_with("question", QJsonArray{QStringLiteral("Which layer?"), 7})
        << "bank.json:1: slot 1: question line 2 is not a text";
    // Blank is whitespace of any kind here, not spaces alone.
    QTest::addRow("question line of a tab")
        << true << first_question_with("question", QJsonArray{QStringLiteral("Which layer?"), QStringLiteral("\t")})
        << "bank.json:1: slot 1: question line 2 is empty";
    // A line of one space counts as empty, just as the tab above does.
    QTest::addRow("empty question line") << true
                                         << first_question_with("question", QJsonArray{QStringLiteral("Which layer?"),
                                                                                       QStringLiteral(" ")})
                                         << "bank.json:1: slot 1: question line 2 is empty";
    // One explanation entry holding CR LF is refused; every line of text must be its own entry in
    // the list.
    QTest::addRow("line break inside a line")
        << true << first_question_with("explanation", QJsonArray{QStringLiteral("One.\r\nTwo.")})
        << "bank.json:1: slot 1: explanation line 1 holds a line break";
    // question_type given as a number rather than text.
    QTest::addRow("kind not a text") << true << first_question_with("question_type", 1)
                                     << "bank.json:1: slot 1: \"question_type\" must be a text";
    // The file lists must hold exactly three entries; two and four both fail. Empty strings count
    // as entries, since other rows pass them beside the faulty one.
    QTest::addRow("two diagram files") << true << first_question_with("diagram_files", QJsonArray{QString(), QString()})
                                       << "bank.json:1: slot 1: \"diagram_files\" must be a list of three texts";
    QTest::addRow("four exhibit files") << true
                                        << first_question_with("exhibit_files",
                                                               QJsonArray{QString(), QString(), QString(), QString()})
                                        << "bank.json:1: slot 1: \"exhibit_files\" must be a list of three texts";
    QTest::addRow("diagram files not a list") << true << first_question_with("diagram_files", QString())
                                              << "bank.json:1: slot 1: \"diagram_files\" must be a list of three texts";
    // The entry number is counted from 1, so the 2 in the middle is "diagram_files 2".
    QTest::addRow("a diagram file not a text")
        << true << first_question_with("diagram_files", QJsonArray{QString(), 2, QString()})
        << "bank.json:1: slot 1: diagram_files 2 is not a text";
    // The message gives the actual length, here 1000000, against the limit of 5000 characters.
    QTest::addRow("million-character clue")
        << true << first_question_with("clue", QString(1000000, u'x'))
        << "bank.json:1: slot 1: \"clue\" is 1000000 characters long; a text may have at most 5000";
    QTest::addRow("a NUL inside a clue") << true << first_question_with("clue", QStringLiteral("show ip\u0000 route"))
                                         << "bank.json:1: slot 1: \"clue\" holds a NUL character";
    {
        // The test name belongs to the whole file, so its NUL fault carries neither a line nor a
        // slot.
        QJsonObject bank = sample_bank(4);
        bank.insert(QStringLiteral("test_name"), QStringLiteral("Sample\u0000 Bank"));
        QTest::addRow("a NUL inside the test name, which would cut the caption")
            << true << json_of(bank) << "bank.json: \"test_name\" holds a NUL character";
    }
    // An absolute name is refused from the name alone, before any file is looked at.
    QTest::addRow("a diagram by an absolute name")
        << true
        << first_question_with("diagram_files", QJsonArray{QStringLiteral("/proc/self/environ"), QString(), QString()})
        << "bank.json:1: slot 1: diagram_files 1 \"/proc/self/environ\" is an absolute name; a bank may name only "
           "files "
           "in its own folder and below it";
    // A name that begins with ".." climbs out of the bank's folder.
    QTest::addRow("an exhibit up and out")
        << true << first_question_with("exhibit_files", QJsonArray{QString(), QStringLiteral("../keys.txt"), QString()})
        << "bank.json:1: slot 1: exhibit_files 2 \"../keys.txt\" leads out through "
           "\"..\"; a bank may name only files in its own folder and below it";
    // "exhibits" goes one level down and the two ".." go two up, ending above the bank's folder.
    // The check follows the whole name, not just its first part.
    QTest::addRow("an exhibit down, then up and out")
        << true
        << first_question_with("exhibit_files",
                               QJsonArray{QString(), QString(), QStringLiteral("exhibits/../../keys.txt")})
        << "bank.json:1: slot 1: exhibit_files 3 \"exhibits/../../keys.txt\" leads out through \"..\"; a bank may "
           "name only files in its own folder and below it";
    // Choices share the 5000-character limit and are named by their place, "choice 1".
    QTest::addRow("million-character choice")
        << true
        << first_question_with("choices", QJsonArray{QJsonObject{{QStringLiteral("text"), QString(1000000, u'x')},
                                                                 {QStringLiteral("correct"), true}}})
        << "bank.json:1: slot 1: choice 1 is 1000000 characters long; a text may have at most 5000";

    // Choices.
    QTest::addRow("seven choices") << true << first_question_with("choices", choices(7))
                                   << "bank.json:1: slot 1: has 7 choices; a question needs one to six";
    // Zero choices and seven both break the one-to-six rule; the message gives the count found.
    QTest::addRow("no choices") << true << first_question_with("choices", QJsonArray{})
                                << "bank.json:1: slot 1: has 0 choices; a question needs one to six";
    // A choice of one space is empty.
    QTest::addRow("empty choice") << true
                                  << first_question_with("choices",
                                                         QJsonArray{choice("Router", true), choice(" ", false)})
                                  << "bank.json:1: slot 1: choice 2 is empty";
    // A no-break space counts as blank as well, so whitespace beyond ASCII is covered.
    QTest::addRow("choice of a no-break space")
        << true << first_question_with("choices", QJsonArray{choice("Router", true), choice("\u00a0", false)})
        << "bank.json:1: slot 1: choice 2 is empty";
    // A choice question needs the flag on every choice. Typed answers may leave it out, as
    // a_good_bank_gives_its_records shows.
    QTest::addRow("choice without its flag")
        << true << first_question_with("choices", QJsonArray{choice("Router", QJsonValue::Undefined)})
        << "bank.json:1: slot 1: choice 1 needs \"correct\": true or false";
    // Both choices are flagged, but neither is true.
    QTest::addRow("no choice correct") << true
                                       << first_question_with("choices",
                                                              QJsonArray{choice("True", false), choice("False", false)})
                                       << "bank.json:1: slot 1: no choice is marked correct";
    // A typed answer's count is worded as "accepted answers", while a choice question's count is
    // worded as "choices".
    QTest::addRow("typed answer without an answer")
        << true << typed_answer_with(QJsonArray{})
        << "bank.json:1: slot 1: has 0 accepted answers; a typed-answer question needs one to six";
    // In a typed answer the flag may be left out, but if it is given it must be a boolean; the
    // text "yes" is refused.
    QTest::addRow("typed answer with a flag of another kind")
        << true << typed_answer_with(QJsonArray{choice("22", QStringLiteral("yes"))})
        << "bank.json:1: slot 1: choice 1: \"correct\" must be true or false";

    // The compiled bank keeps its own rules.
    QTest::addRow("compiled: four choices") << false << first_question_with("choices", choices(4))
                                            << "bank.json:1: slot 1: has 4 choices; a question needs five or six";
    // Five unflagged answers meet the compiled bank's five-or-six count, so the first fault
    // reported is the question's kind.
    QJsonArray unflagged;
    for (const char* answer : {"22", "TCP 22", "ssh", "port 22", "22/tcp"})
        unflagged.append(choice(answer, QJsonValue::Undefined));
    // false selects bank_rules::compiled(), whose own rules this and the neighbouring rows test.
    QTest::addRow("compiled: no typed answer")
        << false << typed_answer_with(unflagged)
        << "bank.json:1: slot 1: is a typed-answer question; this bank asks its questions by choices only";
    {
        // Under compiled rules the slots run only to 224. The range fault is listed first, ahead
        // of the gap that slot 225 also leaves among four questions.
        QJsonObject bank = sample_bank(4);
        set_question_field(bank, 0, "slot", 225);
        QTest::addRow("compiled: slot 225")
            << false << json_of(bank) << "bank.json:1: question 1: slot 225 is outside 1 to 224";
    }
}

void tst_bank_checker::first_fault_is_named() {
    QFETCH(bool, own_file);
    QFETCH(QByteArray, json);
    QFETCH(QString, fault);
    // The JSON is read into a model first; check_bank then applies the chosen rules and puts the
    // given name in front of each fault.
    const QStringList faults =
        check_bank(read_json_bank(json), own_file ? bank_rules::own_file_rules() : bank_rules::compiled(),
                   QStringLiteral("bank.json"));
    // Each row has a fault, so an empty list already fails the row.
    QVERIFY(!faults.isEmpty());
    const QString first = faults.constFirst();
    // An expected text ending in "(" is a prefix: the parser's own explanation follows it. Every
    // other row must match the first fault exactly. On a mismatch the actual fault is printed.
    QVERIFY2(first == fault || (fault.endsWith(u'(') && first.startsWith(fault)), qPrintable(first));
}

void tst_bank_checker::faults_are_listed_up_to_one_cap_data() {
    QTest::addColumn<int>("reader_faults");   // explanation lines of the last question that are no text
    QTest::addColumn<int>("checker_faults");  // empty question lines of the second
    // most_faults_listed comes from the checker's header, so the rows follow whatever cap the
    // checker keeps.
    const int cap = most_faults_listed;
    // Exactly at the cap nothing is cut; the rows with + 1 are one past it.
    QTest::addRow("the reader's, to the cap") << cap << 0;
    QTest::addRow("the reader's, past the cap") << cap + 1 << 0;
    QTest::addRow("the reader's, far past the cap") << cap + 500 << 0;
    QTest::addRow("the checker's, to the cap") << 0 << cap;
    QTest::addRow("the checker's, past the cap") << 0 << cap + 1;
    // 400 checker faults plus cap - 400 reader faults add up to the cap exactly; the next row is
    // one over.
    QTest::addRow("both, to the cap together") << cap - 400 << 400;
    QTest::addRow("both, past the cap together") << cap - 400 << 401;
}

// The reader and the checker keep one list between them: whatever finds
// them, at most most_faults_listed faults, the reader's first, then one line
// saying there were more.
void tst_bank_checker::faults_are_listed_up_to_one_cap() {
    QFETCH(int, reader_faults);
    QFETCH(int, checker_faults);
    QJsonObject bank = sample_bank(4);
    QJsonArray not_texts, empty_lines;
    // Each integer in the explanation is a line that is not text, giving one reader fault.
    for (int k = 0; k < reader_faults; ++k) not_texts.append(k);
    // Each " " is an empty question line, giving one checker fault.
    for (int k = 0; k < checker_faults; ++k) empty_lines.append(QStringLiteral(" "));
    // In the last question: a reader whose list is full reads no further question.
    if (reader_faults > 0) set_question_field(bank, 3, "explanation", not_texts);
    // The checker's faults go in the second question, ahead of the reader's in the list of
    // questions.
    if (checker_faults > 0) set_question_field(bank, 1, "question", empty_lines);
    const QStringList faults =
        check_bank(read_json_bank(json_of(bank)), bank_rules::own_file_rules(), QStringLiteral("bank.json"));

    // Expected size: the faults up to the cap, plus the closing line when cut. With cap + 500
    // reader faults there are cap + 1 entries.
    const int found = reader_faults + checker_faults;
    const bool cut = found > most_faults_listed;
    QCOMPARE(faults.size(), qsizetype{std::min(found, most_faults_listed) + (cut ? 1 : 0)});
    QCOMPARE(faults.constLast() == QStringLiteral("(and more faults, not listed)"), cut);
    // The reader's faults come first in the list even though they lie in slot 4, after the
    // checker's slot 2.
    const QString first = reader_faults > 0 ? QStringLiteral("bank.json:1: slot 4: explanation line 1 is not a text")
                                            : QStringLiteral("bank.json:1: slot 2: question line 1 is empty");
    QCOMPARE(faults.constFirst(), first);
}

void tst_bank_checker::a_good_bank_gives_its_records() {
    // True/false, a typed answer with two accepted answers and no flags, in slots given out of order.
    QJsonObject bank = sample_bank(5);
    // Questions 1 and 3 trade slots, to 3 and 1; the slots still fill 1 to 5 without a gap.
    set_question_field(bank, 0, "slot", 3);
    set_question_field(bank, 2, "slot", 1);
    // Two choices, True then False, are recognised as a true/false question, as the kind check
    // below confirms.
    set_question_field(bank, 1, "choices", QJsonArray{choice("True", false), choice("False", true)});
    set_question_field(bank, 4, "question_type", QStringLiteral("fill_in"));
    // Two accepted answers without flags, the form a typed answer allows.
    set_question_field(bank, 4, "choices",
                       QJsonArray{choice("22", QJsonValue::Undefined), choice("TCP 22", QJsonValue::Undefined)});
    set_question_field(bank, 4, "explanation",
                       QJsonArray{QStringLiteral("SSH listens on"), QStringLiteral("TCP port 22.")});
    // read_json_bank gives a model even before any check; here check_bank must find nothing.
    const bank_model data = read_json_bank(json_of(bank));
    QCOMPARE(check_bank(data, bank_rules::own_file_rules(), QStringLiteral("bank.json")), QStringList());
    // The test name the sample bank helper gives.
    QCOMPARE(data.test_name, QStringLiteral("Sample Bank 1.0"));
    QCOMPARE(data.questions.size(), std::size_t{5});
    const QList<int> given_slots{3, 2, 1, 4, 5};
    // The records keep the order of the file, each with the slot it was given: 3, 2, 1, 4, 5.
    for (std::size_t i = 0; i < data.questions.size(); ++i) QCOMPARE(data.questions[i].slot, given_slots[qsizetype(i)]);
    const bank_question& true_false = data.questions[1];
    QCOMPARE(true_false.choices.size(), std::size_t{2});
    // The true/false question's second choice keeps its text and its correct flag.
    QCOMPARE(true_false.choices[1], (bank_choice{QStringLiteral("False"), true}));
    QCOMPARE(true_false.kind, question_kind::true_false);
    const bank_question& typed = data.questions[4];
    QCOMPARE(typed.kind, question_kind::typed_answer);
    // A typed answer's accepted answers are the texts of its choices, in order.
    QCOMPARE(typed.accepted_answers, (QStringList{QStringLiteral("22"), QStringLiteral("TCP 22")}));
    QCOMPARE(typed.explanation, (QStringList{QStringLiteral("SSH listens on"), QStringLiteral("TCP port 22.")}));
}

void tst_bank_checker::example_bank_passes() {
    // Reads the example bank from the source tree through the same path as --bank, checks
    // included.
    const bank_file_reading reading =
        read_bank_file(QStringLiteral(MIRELTEST_SOURCE_DIR "/examples/networking-basics/bank.json"));
    QCOMPARE(reading.faults, QStringList());
    QVERIFY(reading.bank);
    const std::vector<bank_question>& questions = reading.bank->content.questions;
    // What the documentation says it shows: a true/false question and a typed answer.
    QVERIFY(std::any_of(questions.begin(), questions.end(), [](const bank_question& q) {
        // A true/false question is told by two choices, the second reading "False".
        return q.choices.size() == 2 && q.choices[1].text == QLatin1String("False");
    }));
    QVERIFY(std::any_of(questions.begin(), questions.end(),
                        [](const bank_question& q) { return q.kind == question_kind::typed_answer; }));
}

void tst_bank_checker::compiled_content_is_a_bank_file_too() {
    // One form: the compiled bank's own content is a bank a user could give.
    const bank_file_reading reading = read_bank_file(QStringLiteral(MIRELTEST_SOURCE_DIR "/bank/content/bank.json"));
    QCOMPARE(reading.faults, QStringList());
    // 224 questions, matching the compiled bank's top slot of 224.
    QCOMPARE(reading.bank->content.questions.size(), std::size_t{224});
}

void tst_bank_checker::named_files_lie_in_the_bank_folder_data() {
    QTest::addColumn<QString>("name");
    // Under this column's rule, an empty fault means the file must be read with no faults.
    QTest::addColumn<QString>("fault");  // after "slot 1: exhibit_files 1 "NAME" "; empty: none
    QTest::addRow("a file beside the bank") << "r1.txt"
                                            << "";
    QTest::addRow("a file in a folder below") << "exhibits/r2.txt"
                                              << "";
    // same.txt is a link to r1.txt in the same folder, so following it stays inside.
    QTest::addRow("a link to a file beside it") << "same.txt"
                                                << "";
    // A name for a file that does not exist is accepted when the bank is read.
    QTest::addRow("a file not there (yet)") << "later.txt"
                                            << "";
    QTest::addRow("a link to a file elsewhere") << "leak.txt"
                                                << "leads outside the bank's folder";
    // "shared" is a link to the other temporary folder, so the name leads out though it holds no
    // "..".
    QTest::addRow("a file in a folder that is a link elsewhere") << "shared/keys.txt"
                                                                 << "leads outside the bank's folder";
    QTest::addRow("a link to a file of the system") << "environ.txt"
                                                    << "leads outside the bank's folder";
}

// A bank file's names are checked against its folder when it is read, every
// link followed: a link in the folder must not reach the user's other files.
void tst_bank_checker::named_files_lie_in_the_bank_folder() {
    QFETCH(QString, name);
    QFETCH(QString, fault);
    // Two separate temporary folders, so "elsewhere" lies outside the bank's folder; both are
    // removed when the test returns.
    QTemporaryDir bank_folder, elsewhere;
    const QDir bank(bank_folder.path());
    QVERIFY(bank.mkdir(QStringLiteral("exhibits")));
    for (const QString& file :
         {bank.filePath(QStringLiteral("r1.txt")), bank.filePath(QStringLiteral("exhibits/r2.txt")),
          elsewhere.filePath(QStringLiteral("keys.txt"))}) {
        QFile text(file);
        QVERIFY(text.open(QIODevice::WriteOnly));
        // The content does not matter; the files only need to exist for the links to reach.
        text.write("interface e0\r\n");
    }
    // A relative link target is resolved from the link's own folder, so this one points at the
    // r1.txt beside it.
    QVERIFY(QFile::link(QStringLiteral("r1.txt"), bank.filePath(QStringLiteral("same.txt"))));
    QVERIFY(QFile::link(elsewhere.filePath(QStringLiteral("keys.txt")), bank.filePath(QStringLiteral("leak.txt"))));
    // Links a whole folder, so every name below "shared" resolves into "elsewhere".
    QVERIFY(QFile::link(elsewhere.path(), bank.filePath(QStringLiteral("shared"))));
    // The link is made whatever its target, so what counts is where it points.
    QVERIFY(QFile::link(QStringLiteral("/proc/self/environ"), bank.filePath(QStringLiteral("environ.txt"))));
    QJsonObject content = sample_bank(4);
    set_question_field(content, 0, "exhibit_files", QJsonArray{name, QString(), QString()});
    const QString path = bank.filePath(QStringLiteral("bank.json"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(json_of(content));
    file.close();

    // Read with the default options, the way a bank given on the command line is read.
    const bank_file_reading reading = read_bank_file(path);
    if (fault.isEmpty()) {
        QCOMPARE(reading.faults, QStringList());
        return;
    }
    QCOMPARE(reading.faults.value(0),
             path + QStringLiteral(":1: slot 1: exhibit_files 1 \"%1\" ").arg(name) + fault +
                 QStringLiteral("; a bank may name only files in its own folder and below it"));
    // A bank with a fault yields no bank.
    QVERIFY(!reading.bank);
}

MIRELTEST_TEST_MAIN(tst_bank_checker)
#include "tst_bank_checker.moc"
