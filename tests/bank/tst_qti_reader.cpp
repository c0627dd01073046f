// The QTI readers: what each kind of question of each platform's export
// becomes in the bank model, the kinds left out and where, the format each
// file is named as, feedback and HTML, and the faults of a file's form with
// their places.
#include "bank/formats/qti_reader.h"
#include "bank/model/bank_limits.h"

#include <QFile>
#include <QTest>

using namespace mireltest;

namespace {

QByteArray fixture(const QString& name) {
    // Fixtures are read from the qti folder under MIRELTEST_FIXTURES, so a name such as
    // "v2/choice.xml" reaches a subfolder of it.
    QFile file(QStringLiteral(MIRELTEST_FIXTURES "/qti/") + name);
    // A missing fixture stops the whole test run through qFatal instead of failing one row,
    // because no row can say anything without its file.
    if (!file.open(QIODevice::ReadOnly)) qFatal("cannot open the fixture %s", qPrintable(name));
    return file.readAll();
}

QString place_of(const source_place& place) {
    return (place.file.isEmpty() ? QString() : place.file + u':') +
           QStringLiteral("%1:%2").arg(place.line).arg(place.column);
}

// Puts each fault on a line of its own, its place, a space and its message, and joins them with
// newlines; a bank with no faults gives an empty string, so the faults rows can compare the whole
// text at once.
QString faults_of(const bank_model& bank) {
    QStringList out;
    for (const bank_fault& f : bank.faults) out << place_of(f.place) + u' ' + f.what;
    return out.join(u'\n');
}

// The choices, a right one (or an accepted typed answer) marked with a leading "*".
QStringList marked_choices(const bank_question& question) {
    QStringList out;
    // A choice whose correct flag is unset counts as right through value_or(true), so it gets the
    // "*" as well; typed answers follow all the choices, each with a "*".
    for (const bank_choice& c : question.choices) out << (c.correct.value_or(true) ? u'*' + c.text : c.text);
    for (const QString& answer : question.accepted_answers) out << u'*' + answer;
    return out;
}

// Writes each left-out question as "kind@line", for example "essay@213", which is the form the
// names_what_it_leaves_out rows list them in.
QStringList unasked_of(const bank_model& bank) {
    QStringList out;
    for (const unasked_question& q : bank.unasked) out << QStringLiteral("%1@%2").arg(q.kind).arg(q.place.line);
    return out;
}

QByteArray item_file(const QByteArray& items) {
    return "<?xml version=\"1.0\"?>\n<questestinterop>\n" + items + "</questestinterop>\n";
}

}  // namespace

// Each data function fills the rows that its test of the same name, without "_data", fetches
// through QFETCH and QTEST.
class tst_qti_reader : public QObject {
    Q_OBJECT

private slots:
    // A row names a fixture and the index of a question in it, then gives the kind, the question
    // lines, the marked choices and the explanation lines that question must have.
    void maps_each_kind_data() {
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<int>("index");
        QTest::addColumn<question_kind>("kind");
        QTest::addColumn<QStringList>("question");
        QTest::addColumn<QStringList>("choices");
        QTest::addColumn<QStringList>("explanation");

        // Short names for the question kinds, so the rows fit on a few lines.
        const question_kind single = question_kind::single_answer;
        const question_kind multi = question_kind::multi_answer;
        const question_kind typed = question_kind::typed_answer;
        const question_kind true_false = question_kind::true_false;

        const QString canvas = QStringLiteral("canvas_quiz.xml");
        // The explanation holds the general feedback first, then each choice's own feedback
        // prefixed with that choice's text and a colon.
        QTest::newRow("Canvas: one answer, escaped HTML, general and per-choice feedback")
            << canvas << 0 << single << QStringList{QStringLiteral("What does a switch read to forward a frame?")}
            << QStringList{QStringLiteral("*The destination MAC address"), QStringLiteral("The destination IP address"),
                           QStringLiteral("The source port")}
            << QStringList{QStringLiteral("Switches forward frames by MAC address."),
                           QStringLiteral("The destination IP address: Routers read that one.")};
        QTest::newRow("Canvas: several answers from <and> with <not>")
            << canvas << 1 << multi
            << QStringList{QStringLiteral("Which of these ranges are private IPv4 addresses? Choose two.")}
            << QStringList{QStringLiteral("*10.0.0.0/8"), QStringLiteral("8.8.8.0/24"),
                           QStringLiteral("*192.168.0.0/16")}
            << QStringList{};
        QTest::newRow("Canvas: true/false")
            << canvas << 2 << true_false << QStringList{QStringLiteral("A router forwards broadcasts by default.")}
            << QStringList{QStringLiteral("True"), QStringLiteral("*False")} << QStringList{};
        // Every response value that scores is kept as an accepted answer, so both "22" and "TCP
        // 22" carry a "*".
        QTest::newRow("Canvas: short answer, every scoring value accepted")
            << canvas << 3 << typed << QStringList{QStringLiteral("Which TCP port does SSH listen on?")}
            << QStringList{QStringLiteral("*22"), QStringLiteral("*TCP 22")} << QStringList{};

        const QString blackboard = QStringLiteral("blackboard_pool.xml");
        QTest::newRow("Blackboard: one answer scored SCORE.max, correct feedback, a choice's solution")
            << blackboard << 0 << single << QStringList{QStringLiteral("Which route matches every destination?")}
            << QStringList{QStringLiteral("*0.0.0.0/0"), QStringLiteral("255.255.255.255/32")}
            << QStringList{QStringLiteral("The default route has a prefix length of zero."),
                           QStringLiteral("255.255.255.255/32: That is the limited broadcast.")};
        QTest::newRow("Blackboard: multiple answer")
            << blackboard << 1 << multi << QStringList{QStringLiteral("Which are link-state protocols? Choose two.")}
            << QStringList{QStringLiteral("*OSPF"), QStringLiteral("RIP"), QStringLiteral("*IS-IS")} << QStringList{};
        QTest::newRow("Blackboard: true/false written in lower case")
            << blackboard << 2 << true_false << QStringList{QStringLiteral("RIP counts hops.")}
            << QStringList{QStringLiteral("*True"), QStringLiteral("False")} << QStringList{};
        QTest::newRow("Blackboard: fill in the blank")
            << blackboard << 3 << typed << QStringList{QStringLiteral("The IPv4 loopback address is ____.")}
            << QStringList{QStringLiteral("*127.0.0.1")} << QStringList{};

        const QString d2l = QStringLiteral("d2l_quiz.xml");
        // Only the full-marks choice is marked right, yet the feedback of the part-marks choice
        // still appears in the explanation, behind the feedback of the right one.
        QTest::newRow("D2L: one answer, the full-marks one right, a part-marks one not")
            << d2l << 0 << single
            << QStringList{QStringLiteral("A host cannot reach other subnets. What is most likely wrong?")}
            << QStringList{QStringLiteral("*Its default gateway"), QStringLiteral("Its subnet mask"),
                           QStringLiteral("Its cable")}
            << QStringList{QStringLiteral("Its default gateway: Right: off-subnet traffic goes to the gateway."),
                           QStringLiteral("Its subnet mask: A wrong mask can do it too, but less often.")};
        QTest::newRow("D2L: multi-select, each adding marks right")
            << d2l << 1 << multi << QStringList{QStringLiteral("Which addresses are multicast? Choose two.")}
            << QStringList{QStringLiteral("*224.0.0.5"), QStringLiteral("10.1.1.1"), QStringLiteral("*ff02::1")}
            << QStringList{};
        QTest::newRow("D2L: true/false in capitals")
            << d2l << 2 << true_false << QStringList{QStringLiteral("169.254.0.0/16 is used when DHCP fails.")}
            << QStringList{QStringLiteral("*True"), QStringLiteral("False")} << QStringList{};
        QTest::newRow("D2L: short answer")
            << d2l << 3 << typed << QStringList{QStringLiteral("Write the mask of a /24 in dotted decimal.")}
            << QStringList{QStringLiteral("*255.255.255.0")} << QStringList{};

        const QString bare = QStringLiteral("bare_items.xml");
        // With no platform metadata, the kind comes from the response cardinality; a list item in
        // the HTML comes out as its own question line starting with a bullet.
        QTest::newRow("no metadata: one answer by cardinality, HTML written as markup")
            << bare << 0 << single
            << QStringList{QStringLiteral("At which layer does a switch work?"),
                           QStringLiteral("\u2022 Think of frames")}
            << QStringList{QStringLiteral("Physical"), QStringLiteral("*Data link")} << QStringList{};
        QTest::newRow("no metadata: several answers by cardinality")
            << bare << 1 << multi << QStringList{QStringLiteral("Which two are transport protocols?")}
            << QStringList{QStringLiteral("*TCP"), QStringLiteral("IP"), QStringLiteral("*UDP")} << QStringList{};
        QTest::newRow("QTI 2: one answer by correctResponse, prompt kept, inline and modal feedback")
            << QStringLiteral("v2/choice.xml") << 0 << single
            << QStringList{QStringLiteral("Which port does DNS use for ordinary queries?"), QStringLiteral("Pick one.")}
            << QStringList{QStringLiteral("TCP 25"), QStringLiteral("*UDP 53"), QStringLiteral("UDP 67")}
            << QStringList{QStringLiteral("DNS answers on port 53."), QStringLiteral("TCP 25: That is SMTP."),
                           QStringLiteral("UDP 67: That is DHCP.")};
        // A maxChoices of 0 still gives a multiple-answer question, with the right choices taken
        // from the response mapping.
        QTest::newRow("QTI 2: several answers by mapping, maxChoices 0")
            << QStringLiteral("v2/multiple.xml") << 0 << multi
            << QStringList{QStringLiteral("Which protocols encrypt what they carry? Choose two.")}
            << QStringList{QStringLiteral("*SSH"), QStringLiteral("Telnet"), QStringLiteral("*HTTPS")} << QStringList{};
        QTest::newRow("QTI 2: true/false")
            << QStringLiteral("v2/true_false.xml") << 0 << true_false
            << QStringList{QStringLiteral("ARP maps IPv4 addresses to MAC addresses.")}
            << QStringList{QStringLiteral("*True"), QStringLiteral("False")} << QStringList{};
        // Both the correct response and each mapped value that scores end up as accepted answers.
        QTest::newRow("QTI 2: text entry, the correct response and each mapped value that scores")
            << QStringLiteral("v2/text_entry.xml") << 0 << typed
            << QStringList{QStringLiteral("The IPv6 loopback address is _____ .")}
            << QStringList{QStringLiteral("*::1"), QStringLiteral("*0:0:0:0:0:0:0:1")} << QStringList{};
        QTest::newRow("no metadata: a blank with a scoring value")
            << bare << 2 << typed << QStringList{QStringLiteral("Name the protocol that resolves names to addresses.")}
            << QStringList{QStringLiteral("*DNS")} << QStringList{};
    }
    // Checks that the file has no faults before it looks at any question, and checks the index
    // against the question count before it indexes, so a bad row fails with a message and not by
    // reading past the vector.
    void maps_each_kind() {
        QFETCH(QString, fixture);
        QFETCH(int, index);
        // The leading :: reaches the fixture function in the anonymous namespace, which the QFETCH
        // variable named fixture hides inside this test.
        const qti_reading reading = read_qti_xml(::fixture(fixture));
        QVERIFY2(reading.bank.faults.empty(), qPrintable(faults_of(reading.bank)));
        QVERIFY(index < std::ssize(reading.bank.questions));
        const bank_question& q = reading.bank.questions[static_cast<std::size_t>(index)];
        QTEST(q.kind, "kind");
        QTEST(q.question, "question");
        QTEST(marked_choices(q), "choices");
        QTEST(q.explanation, "explanation");
    }

    // A row gives what the reader leaves out as "kind@line", the format name it reports and the
    // test's title, which is empty where the file has none.
    void names_what_it_leaves_out_data() {
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<QStringList>("unasked");
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("test_name");

        // The lines point at each left-out item in the fixture, so moving an item inside a fixture
        // changes the row.
        QTest::newRow("Canvas") << QStringLiteral("canvas_quiz.xml")
                                << QStringList{QStringLiteral("essay@213"), QStringLiteral("matching@233")}
                                << QStringLiteral("QTI 1.2 (Canvas)") << QStringLiteral("Week 3: Switching");
        QTest::newRow("Blackboard") << QStringLiteral("blackboard_pool.xml")
                                    << QStringList{QStringLiteral("ordering@250")}
                                    << QStringLiteral("QTI 1.2 (Blackboard)") << QStringLiteral("Routing pool");
        QTest::newRow("D2L") << QStringLiteral("d2l_quiz.xml") << QStringList{QStringLiteral("long answer@134")}
                             << QStringLiteral("QTI 1.2 (D2L)") << QStringLiteral("Quiz 2 - Addressing");
        QTest::newRow("QTI 2: another interaction")
            << QStringLiteral("v2/gap_match.xml") << QStringList{QStringLiteral("gap match@2")}
            << QStringLiteral("QTI 2.1") << QString();
        // An item with more than one interaction is left out whole, and its kind names each
        // interaction it found.
        QTest::newRow("QTI 2: several interactions")
            << QStringLiteral("v2/two_interactions.xml")
            << QStringList{QStringLiteral("several interactions (choice, text entry)@2")} << QStringLiteral("QTI 2.1")
            << QString();
        QTest::newRow("QTI 2: no correct response")
            << QStringLiteral("v2/survey.xml") << QStringList{QStringLiteral("choice with no correct response@2")}
            << QStringLiteral("QTI 2.1") << QString();
        QTest::newRow("QTI 2.2: extended text")
            << QStringLiteral("v2/essay_2p2.xml") << QStringList{QStringLiteral("extended text@2")}
            << QStringLiteral("QTI 2.2") << QString();
        QTest::newRow("no metadata: numeric, and choices none of which scores")
            << QStringLiteral("bare_items.xml")
            << QStringList{QStringLiteral("numeric@38"), QStringLiteral("survey@44")} << QStringLiteral("QTI 1.2")
            << QString();
    }
    void names_what_it_leaves_out() {
        QFETCH(QString, fixture);
        const qti_reading reading = read_qti_xml(::fixture(fixture));
        QTEST(unasked_of(reading.bank), "unasked");
        QTEST(reading.format, "format");
        // A bank with no test name is compared as an empty string, which is what the QTI 2 rows
        // expect.
        QTEST(reading.bank.test_name.value_or(QString()), "test_name");
    }

    // Each row is a file's bytes and the exact fault text faults_of must give for them, places
    // included.
    void faults_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("faults");

        QTest::newRow("entity declarations")
            << QByteArray("<?xml version=\"1.0\"?>\n<!DOCTYPE q [<!ENTITY a \"aaaa\">]>\n<questestinterop/>\n")
            << QStringLiteral("2:0 declares entities in a document type; QTI files carry none");
        QTest::newRow("not well-formed") << item_file("<item ident=\"a\"><presentation></item>\n")
                                         << QStringLiteral(
                                                "3:37 the XML is not well-formed: Opening and ending tag mismatch.");
        // The two spaces, "<item", a space and title=" fill columns 1 to 15, so the byte that is
        // not UTF-8 is at column 16.
        QTest::newRow("a byte that is not UTF-8, at its place")
            << QByteArray("<questestinterop>\n  <item title=\"\xff\"/>\n</questestinterop>\n")
            << QStringLiteral("2:16 is not UTF-8 text");
        QTest::newRow("nested past the limit")
            << item_file(QByteArray("<a>").repeated(deepest_qti_nesting) +
                         QByteArray("</a>").repeated(deepest_qti_nesting))
            << QStringLiteral("3:190 elements nested more than 64 deep; a QTI file nests a dozen at most");
        // Metadata names the item a short answer, but its response is a response_lid with
        // render_choice; the reader gives a fault for this instead of choosing one kind or the
        // other.
        QTest::newRow("a choice item the metadata names as typed")
            << item_file(
                   "<item><itemmetadata><qtimetadata><qtimetadatafield><fieldlabel>question_type</fieldlabel>"
                   "<fieldentry>short_answer_question</fieldentry></qtimetadatafield></qtimetadata></itemmetadata>"
                   "<presentation><response_lid ident=\"r\"><render_choice/></response_lid></presentation></item>\n")
            << QStringLiteral(
                   "3:198 a question the file names as a typed answer whose response is response_lid with "
                   "render_choice");
    }
    void faults() {
        QFETCH(QByteArray, file);
        QTEST(faults_of(read_qti_xml(file).bank), "faults");
    }

    // An assessmentTest only points at its items by href, so a lone file cannot reach them; the
    // bank is marked unreadable, with a single fault telling the user to read the package.
    void refuses_a_test_read_on_its_own() {
        const qti_reading reading = read_qti_xml(
            "<assessmentTest xmlns=\"http://www.imsglobal.org/xsd/imsqti_v2p1\" identifier=\"t\" title=\"T\">\n"
            "<testPart identifier=\"p\"><assessmentSection identifier=\"s\"><assessmentItemRef identifier=\"i\" "
            "href=\"i.xml\"/></assessmentSection></testPart></assessmentTest>\n");
        QVERIFY(reading.bank.unreadable);
        QCOMPARE(reading.bank.faults.size(), std::size_t{1});
        QVERIFY2(reading.bank.faults[0].what.contains(QStringLiteral("read the package")),
                 qPrintable(faults_of(reading.bank)));
    }

    // The image source starts with $IMS-CC-FILEBASE$, which names a file inside an export package;
    // read as a lone file, the question is still kept but gets no diagram files, and one notice
    // speaks of the export package instead.
    void leaves_pictures_of_a_lone_file_out() {
        const qti_reading reading = read_qti_xml(item_file(
            "<item><presentation><material><mattext texttype=\"text/html\">&lt;p&gt;See &lt;img "
            "src=\"$IMS-CC-FILEBASE$/net.png\"&gt;&lt;/p&gt;</mattext></material><response_lid ident=\"r\">"
            "<render_choice><response_label ident=\"a\"><material><mattext>A</mattext></material></response_label>"
            "<response_label ident=\"b\"><material><mattext>B</mattext></material></response_label></render_choice>"
            "</response_lid></presentation><resprocessing><respcondition><conditionvar><varequal respident=\"r\">a"
            "</varequal></conditionvar><setvar>1</setvar></respcondition></resprocessing></item>\n"));
        QCOMPARE(reading.bank.questions.size(), std::size_t{1});
        QVERIFY(reading.bank.questions[0].diagram_files.isEmpty());
        QCOMPARE(reading.bank.notices.size(), std::size_t{1});
        QVERIFY(reading.bank.notices[0].what.contains(QStringLiteral("export package")));
    }
};

// QTEST_GUILESS_MAIN runs the tests under a QCoreApplication, so no display is needed.
QTEST_GUILESS_MAIN(tst_qti_reader)
#include "tst_qti_reader.moc"
