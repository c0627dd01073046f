// The Moodle XML reader: what each kind of question in a small file becomes
// in the bank model, the kinds left out, where each question begins, the test
// name, the text forms and HTML, the faults of the file's form with their
// places, the names the pictures get, and the limits.
#include "bank/formats/html_text.h"
#include "bank/formats/moodle_xml_reader.h"
#include "bank/model/bank_limits.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

using namespace mireltest;

namespace {

// Reads a fixture from the moodle folder under MIRELTEST_FIXTURES and returns what read_moodle_xml
// makes of its bytes; a missing file calls qFatal and ends the whole run.
bank_model read_fixture(const QString& name) {
    QFile file(QStringLiteral(MIRELTEST_FIXTURES "/moodle/") + name);
    if (!file.open(QIODevice::ReadOnly)) qFatal("cannot open the fixture %s", qPrintable(name));
    return read_moodle_xml(file.readAll());
}

// Writes a place as "line:column", e.g. "4:66", as the expected places are written.
QString place_of(source_place place) { return QStringLiteral("%1:%2").arg(place.line).arg(place.column); }

// All faults, one "line:column what" per line; the QVERIFY2 checks print it, so a failing check
// shows every fault at once.
QString faults_of(const bank_model& draft) {
    QStringList out;
    for (const bank_fault& f : draft.faults) out << place_of(f.place) + u' ' + f.what;
    return out.join(u'\n');
}

// The choices, a right one (or an accepted typed answer) marked with a leading "*".
QStringList marked_choices(const bank_question& question) {
    QStringList out;
    // An unset correct counts as right through value_or(true), so such a choice is starred.
    for (const bank_choice& c : question.choices) out << (c.correct.value_or(true) ? u'*' + c.text : c.text);
    // Accepted typed answers follow the choices, each starred, since each is right.
    for (const QString& answer : question.accepted_answers) out << u'*' + answer;
    return out;
}

QByteArray quiz(const QByteArray& questions) { return "<?xml version=\"1.0\"?>\n<quiz>\n" + questions + "</quiz>\n"; }

// A true/false question of plain text; text goes into the XML as given, so an entity or tag in it
// is read as XML, not text. The 67 columns before it put text's first sign at column 68.
QByteArray question_with_text(const QByteArray& text) {
    return "<question type=\"truefalse\"><questiontext format=\"plain_text\"><text>" + text +
           "</text></questiontext></question>\n";
}

// The text sits in CDATA, so its markup reaches the reader as characters; format defaults to
// "html", and "<text>" begins at column 52 plus the format's length.
QByteArray question_with_html(const QByteArray& html, const QByteArray& format = "html") {
    return "<question type=\"truefalse\"><questiontext format=\"" + format + "\"><text><![CDATA[" + html +
           "]]></text></questiontext></question>\n";
}

// A start tag with `count` attributes of names of their own.
QByteArray element_with_attributes(int count, const QByteArray& first = {}) {
    // The type is the first attribute and the loop adds count - 1 more, so count in all besides
    // whatever first holds; e.g. count 3 gives type, a1 and a2.
    QByteArray tag = "<question type=\"truefalse\"" + first;
    for (int k = 1; k < count; ++k) tag += " a" + QByteArray::number(k) + "=\"\"";
    return tag + "><questiontext><text>Hi</text></questiontext></question>\n";
}

QByteArray question_with_file(const QByteArray& name, const QByteArray& base64) {
    return "<question type=\"truefalse\"><questiontext><text>A question.</text><file name=\"" + name +
           "\" encoding=\"base64\">" + base64 + "</file></questiontext></question>\n";
}

}  // namespace

// QTest runs each slot here as a test, passing the rows of a slot ending in _data to its namesake
// without it.
class tst_moodle_xml_reader : public QObject {
    Q_OBJECT

private slots:
    // Each row takes one question by index from a fixture and gives its kind, text lines, choices
    // as marked_choices writes them, and feedback.
    void maps_each_kind_data() {
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<int>("index");
        QTest::addColumn<question_kind>("kind");
        QTest::addColumn<QStringList>("question");
        QTest::addColumn<QStringList>("choices");
        QTest::addColumn<QStringList>("explanation");  // the general feedback, then each choice's

        const question_kind single = question_kind::single_answer;
        const question_kind multi = question_kind::multi_answer;
        const question_kind typed = question_kind::typed_answer;
        const QString mc = QStringLiteral("multichoice.xml");
        // Only the full-marks choice is starred: a part-marks one is not counted right.
        QTest::newRow("one answer: the full-marks one is right, a part-marks one is not")
            << mc << 0 << single
            << QStringList{QStringLiteral("At which OSI layer does an ordinary switch forward frames?")}
            << QStringList{QStringLiteral("Physical"), QStringLiteral("*Data link"), QStringLiteral("Network"),
                           QStringLiteral("Transport")}
            << QStringList{QStringLiteral("A switch forwards by destination MAC address, a data link layer address."),
                           QStringLiteral("Physical: That is where a hub repeats bits."),
                           QStringLiteral("Data link: Yes: frames and MAC addresses.")};
        // Every choice that earns marks is starred when several answers may be given.
        QTest::newRow("several answers: each earning marks is right")
            << mc << 1 << multi << QStringList{QStringLiteral("Which two of these ranges are private IPv4 addresses?")}
            << QStringList{QStringLiteral("*10.0.0.0/8"), QStringLiteral("*172.16.0.0/12"),
                           QStringLiteral("8.8.8.0/24"), QStringLiteral("100.64.0.0/10")}
            << QStringList{};
        // A question allowing several answers stays multi even with one choice earning marks.
        QTest::newRow("several answers with one earning marks")
            << mc << 2 << multi
            << QStringList{QStringLiteral("Which protocol hands out IPv4 addresses to hosts? Choose one.")}
            << QStringList{QStringLiteral("*DHCP"), QStringLiteral("DNS")} << QStringList{};
        // With no <single> element the question reads as one answer, and all seven choices are
        // kept.
        QTest::newRow("no <single>: one answer; seven answers stay seven")
            << mc << 3 << single << QStringList{QStringLiteral("Which of these is a link-state routing protocol?")}
            << QStringList{QStringLiteral("RIP"),   QStringLiteral("*OSPF"), QStringLiteral("BGP"),
                           QStringLiteral("EIGRP"), QStringLiteral("HSRP"),  QStringLiteral("VRRP"),
                           QStringLiteral("STP")}
            << QStringList{};

        const QString tf = QStringLiteral("truefalse.xml");
        // The general feedback comes first, then each choice's as "choice: text".
        QTest::newRow("true/false, false right, feedback kept")
            << tf << 0 << question_kind::true_false
            << QStringList{QStringLiteral("A router forwards broadcasts to its other interfaces by default.")}
            << QStringList{QStringLiteral("True"), QStringLiteral("*False")}
            << QStringList{QStringLiteral("Routers bound broadcast domains."),
                           QStringLiteral("True: No: a broadcast stops at the router."),
                           QStringLiteral("False: Right.")};
        QTest::newRow("true/false, true right")
            << tf << 1 << question_kind::true_false << QStringList{QStringLiteral("An IPv6 address is 128 bits long.")}
            << QStringList{QStringLiteral("*True"), QStringLiteral("False")} << QStringList{};

        // Only full-marks answers are starred, each an accepted typed answer.
        QTest::newRow("short answer: only the full-marks answers are accepted")
            << QStringLiteral("shortanswer.xml") << 0 << typed
            << QStringList{QStringLiteral("Which TCP port does SSH listen on by default?")}
            << QStringList{QStringLiteral("*22"), QStringLiteral("*TCP 22")}
            << QStringList{QStringLiteral("SSH listens on port 22; Telnet, its unencrypted forerunner, on 23."),
                           QStringLiteral("22: Right.")};

        // Entities become signs ("&"), escaped angle brackets stay as text ("<Gi0/0>"), a bulleted
        // item starts with "•", a numbered one with its number, and the fixture's picture adds no
        // line.
        QTest::newRow("HTML read as a person reads it")
            << QStringLiteral("html_text.xml") << 0 << single
            << QStringList{QStringLiteral("Look at the network below."),
                           QStringLiteral("Host A pings host B & gets no reply."),
                           QStringLiteral("The cable is fine."),
                           QStringLiteral("\u2022 Router R1 <Gi0/0>"),
                           QStringLiteral("\u2022 Switch S1"),
                           QStringLiteral("1. Check the gateway"),
                           QStringLiteral("2. Check the mask"),
                           QStringLiteral("What is wrong?")}
            << QStringList{QStringLiteral("*The default gateway"), QStringLiteral("The cable between them"),
                           QStringLiteral("The switch's VLAN")}
            << QStringList{QStringLiteral("Host A's default gateway is wrong."), QStringLiteral("Its mask is fine.")};

        const QString ex = QStringLiteral("platform_export.xml");
        QTest::newRow("export: one answer")
            << ex << 0 << single << QStringList{QStringLiteral("Which IPv4 address does a host use to reach itself?")}
            << QStringList{QStringLiteral("*127.0.0.1"), QStringLiteral("169.254.0.1"), QStringLiteral("0.0.0.0")}
            << QStringList{QStringLiteral("The whole of 127.0.0.0/8 is loopback; 127.0.0.1 is the usual one."),
                           QStringLiteral("169.254.0.1: That is a link-local address.")};
        // The text already asks for two, and the expected text holds that request once, with
        // nothing added.
        QTest::newRow("export: several answers, the count already asked")
            << ex << 1 << multi
            << QStringList{QStringLiteral("Which two kinds of address does IPv6 have? (Choose two.)")}
            << QStringList{QStringLiteral("*Anycast"), QStringLiteral("Broadcast"), QStringLiteral("*Multicast")}
            << QStringList{QStringLiteral("Broadcast: IPv6 has no broadcast; multicast does its work.")};
        QTest::newRow("export: true/false")
            << ex << 2 << question_kind::true_false
            << QStringList{QStringLiteral(
                   "A Windows host that finds no DHCP server gives itself an address from 169.254.0.0/16.")}
            << QStringList{QStringLiteral("*True"), QStringLiteral("False")}
            << QStringList{QStringLiteral("False: It does: that is APIPA.")};
        // A short answer with one accepted answer and no feedback gives an empty explanation.
        QTest::newRow("export: short answer")
            << ex << 3 << typed << QStringList{QStringLiteral("Write the dotted-decimal mask of a /26 prefix.")}
            << QStringList{QStringLiteral("*255.255.255.192")} << QStringList{};
    }
    void maps_each_kind() {
        QFETCH(QString, fixture);
        QFETCH(int, index);
        const bank_model draft = read_fixture(fixture);
        // The fixtures are well formed; any fault fails the row with every fault printed.
        QVERIFY2(draft.faults.empty(), qPrintable(faults_of(draft)));
        // The index is checked first, so a bank with too few questions fails here instead of being
        // read past its end.
        QVERIFY(static_cast<std::size_t>(index) < draft.questions.size());
        const bank_question& q = draft.questions[static_cast<std::size_t>(index)];
        // QTEST compares with the row's column of the same name.
        QTEST(q.kind, "kind");
        QTEST(q.question, "question");
        QTEST(marked_choices(q), "choices");
        QTEST(q.explanation, "explanation");
    }

    // Where each question begins, and the kinds the program cannot ask,
    // which are listed instead of read.
    void places_in_fixtures_data() {
        // For each fixture, "questions" gives each question's place and "unsupported" each unasked
        // kind's place and name.
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<QStringList>("questions");
        QTest::addColumn<QStringList>("unsupported");
        // Each question starts at column 3, after the fixture's two blanks of indent.
        QTest::newRow("multiple choice") << QStringLiteral("multichoice.xml")
                                         << QStringList{QStringLiteral("3:3"), QStringLiteral("13:3"),
                                                        QStringLiteral("21:3"), QStringLiteral("27:3")}
                                         << QStringList{};
        QTest::newRow("export") << QStringLiteral("platform_export.xml")
                                << QStringList{QStringLiteral("15:3"), QStringLiteral("68:3"), QStringLiteral("117:3"),
                                               QStringLiteral("146:3")}
                                << QStringList{QStringLiteral("170:3 numeric"), QStringLiteral("198:3 essay")};
        // Several XML types share a name in the list: two read as cloze, three as calculated, four
        // as drag-and-drop.
        QTest::newRow("kinds left out")
            << QStringLiteral("other_kinds.xml") << QStringList{}
            << QStringList{QStringLiteral("3:3 numeric"),        QStringLiteral("4:3 matching"),
                           QStringLiteral("5:3 essay"),          QStringLiteral("6:3 cloze"),
                           QStringLiteral("7:3 cloze"),          QStringLiteral("8:3 calculated"),
                           QStringLiteral("9:3 calculated"),     QStringLiteral("10:3 calculated"),
                           QStringLiteral("11:3 drag-and-drop"), QStringLiteral("12:3 drag-and-drop"),
                           QStringLiteral("13:3 drag-and-drop"), QStringLiteral("14:3 drag-and-drop"),
                           QStringLiteral("15:3 description"),   QStringLiteral("16:3 random matching"),
                           QStringLiteral("17:3 ordering")};
    }
    // Places only; the text of each question is checked elsewhere.
    void places_in_fixtures() {
        QFETCH(QString, fixture);
        const bank_model draft = read_fixture(fixture);
        QVERIFY2(draft.faults.empty(), qPrintable(faults_of(draft)));
        QStringList questions;
        for (const bank_question& q : draft.questions) questions << place_of(q.place);
        QStringList unsupported;
        for (const unasked_question& u : draft.unasked) unsupported << place_of(u.place) + u' ' + u.kind;
        QTEST(questions, "questions");
        QTEST(unsupported, "unsupported");
    }

    // The column of the "<", whatever stands before it.
    void place_is_where_the_start_tag_begins_data() {
        // Each row's questions are essays, which are unasked, so their places are the ones
        // checked.
        QTest::addColumn<QByteArray>("xml");
        QTest::addColumn<QStringList>("places");
        const QByteArray essay = "<question type=\"essay\"/>";
        // "<quiz>" takes six columns, so the first essay starts at 7; the essay tag takes 24, so
        // the second starts at 31.
        QTest::newRow("right after a tag")
            << "<quiz>" + essay + essay + "</quiz>" << QStringList{QStringLiteral("1:7"), QStringLiteral("1:31")};
        // Four blanks after the newline put the "<" at column 5.
        QTest::newRow("after blanks") << "<quiz>\n    " + essay + "</quiz>" << QStringList{QStringLiteral("2:5")};
        // Column 10 counts "é" as one column after "<quiz>ab", whatever number of bytes encodes
        // it.
        QTest::newRow("after text") << "<quiz>ab\u00e9" + essay + "</quiz>" << QStringList{QStringLiteral("1:10")};
        QTest::newRow("after a comment") << "<quiz><!-- a\nb -->" + essay + "</quiz>"
                                         << QStringList{QStringLiteral("2:6")};
        // "<![CDATA[x]]>" takes 13 columns after "<quiz>", so the "<" is at 20.
        QTest::newRow("after CDATA") << "<quiz><![CDATA[x]]>" + essay + "</quiz>"
                                     << QStringList{QStringLiteral("1:20")};
        QTest::newRow("tag over two lines")
            << QByteArray("<quiz>\n  <question\n    type=\"essay\"/></quiz>") << QStringList{QStringLiteral("2:3")};
    }
    // Places are taken from unasked questions only, which essays are.
    void place_is_where_the_start_tag_begins() {
        QFETCH(QByteArray, xml);
        const bank_model draft = read_moodle_xml(xml);
        QVERIFY2(draft.faults.empty(), qPrintable(faults_of(draft)));
        QStringList places;
        for (const unasked_question& u : draft.unasked) places << place_of(u.place);
        QTEST(places, "places");
    }

    // Each row is questions placed in a quiz and the name it must get, an empty QString for none.
    void names_the_test_data() {
        QTest::addColumn<QByteArray>("questions");
        QTest::addColumn<QString>("name");
        // A category pseudo-question whose text is the category's path.
        const auto category = [](const QByteArray& path) -> QByteArray {
            return "<question type=\"category\"><category><text>" + path + "</text></category></question>\n";
        };
        // The name is the path's last part.
        QTest::newRow("the last category") << category("$course$/top/Networking/Week 1") << QStringLiteral("Week 1");
        // "//" stands for a slash within one part, so "TCP//IP" is the single part "TCP/IP".
        QTest::newRow("a slash within a name") << category("$module$/top/Net 101/TCP//IP") << QStringLiteral("TCP/IP");
        // A path without "top" gives its last part too.
        QTest::newRow("an older path without top")
            << category("$course$/Default for Net 101") << QStringLiteral("Default for Net 101");
        // A path of only "top" gives no name.
        QTest::newRow("only the top category") << category("$course$/top") << QString();
        // The first category names the test; a later one does not replace it.
        QTest::newRow("the first category only")
            << category("$course$/top/Routing") + category("$course$/top/Switching") << QStringLiteral("Routing");
        QTest::newRow("no category") << question_with_text("Is ARP a layer 2 protocol?") << QString();
    }
    void names_the_test() {
        QFETCH(QByteArray, questions);
        const bank_model draft = read_moodle_xml(quiz(questions));
        QVERIFY2(draft.faults.empty(), qPrintable(faults_of(draft)));
        // A missing name becomes an empty QString, so it matches the rows that expect none.
        QTEST(draft.test_name.value_or(QString()), "name");
    }

    void names_the_test_of_an_export() {
        // The export's name keeps its colon and all after it.
        QCOMPARE(read_fixture(QStringLiteral("platform_export.xml")).test_name, QStringLiteral("Week 3: Addressing"));
    }

    // Each row puts text in a question text of the given format and gives the lines read; XML has
    // undone one level of entities before the format applies.
    void reads_each_text_form_data() {
        QTest::addColumn<QByteArray>("format");
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QStringList>("lines");
        // Blank lines are dropped, trailing blanks and the "\r" of "\r\n" go, leading blanks stay.
        QTest::newRow("plain text: its own lines, blank ones dropped")
            << QByteArray("plain_text") << QByteArray("Ping uses ICMP.  \n\n  Does it?\r\n")
            << QStringList{QStringLiteral("Ping uses ICMP."), QStringLiteral("  Does it?")};
        // Markdown is not rendered: its signs stay as written.
        QTest::newRow("markdown: as written")
            << QByteArray("markdown") << QByteArray("Is **ARP** routed?\n* no")
            << QStringList{QStringLiteral("Is **ARP** routed?"), QStringLiteral("* no")};
        // XML turns "&lt;b&gt;" into a tag and "&amp;amp;" into "&amp;"; HTML then drops the tags
        // and turns "&amp;" into "&", while each line end breaks the line.
        QTest::newRow("auto format: its line ends break, its tags are HTML")
            << QByteArray("moodle_auto_format") << QByteArray("One line\nand &lt;b&gt;another&lt;/b&gt; &amp;amp; more")
            << QStringList{QStringLiteral("One line"), QStringLiteral("and another & more")};
        // A line end is a blank as in HTML, and only the "<br>" breaks.
        QTest::newRow("HTML: line ends are blanks")
            << QByteArray("html") << QByteArray("One line\nthe same &lt;br&gt;a second")
            << QStringList{QStringLiteral("One line the same"), QStringLiteral("a second")};
        // A text with no format attribute is read as HTML.
        QTest::newRow("no format: HTML") << QByteArray() << QByteArray("a &lt;i&gt;b&lt;/i&gt;")
                                         << QStringList{QStringLiteral("a b")};
    }
    void reads_each_text_form() {
        QFETCH(QByteArray, format);
        QFETCH(QByteArray, text);
        // With no format the attribute is left out rather than written empty.
        const QByteArray form = format.isEmpty() ? QByteArray() : " format=\"" + format + '"';
        const bank_model draft = read_moodle_xml(quiz("<question type=\"truefalse\"><questiontext" + form + "><text>" +
                                                      text + "</text></questiontext></question>"));
        QVERIFY2(draft.faults.empty(), qPrintable(faults_of(draft)));
        QCOMPARE(draft.questions.size(), std::size_t{1});
        QTEST(draft.questions[0].question, "lines");
    }

    void reads_the_declared_encoding_data() {
        QTest::addColumn<QByteArray>("xml");
        // The text's é is the single byte \xE9, which is not UTF-8.
        const QByteArray body =
            "<quiz><question type=\"truefalse\"><questiontext format=\"plain_text\"><text>R\xE9seau"
            "</text></questiontext></question></quiz>";
        // Read as declared Latin-1, \xE9 is é.
        QTest::newRow("Latin-1, as declared") << "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>" + body;
        // With a byte order mark and no encoding declared the file is UTF-8, so the byte is
        // replaced by its two-byte UTF-8 form.
        QTest::newRow("UTF-8 after a byte order mark")
            << "\xEF\xBB\xBF<?xml version=\"1.0\"?>" + QByteArray(body).replace("\xE9", "\xC3\xA9");
    }
    void reads_the_declared_encoding() {
        QFETCH(QByteArray, xml);
        const bank_model draft = read_moodle_xml(xml);
        QVERIFY2(draft.faults.empty(), qPrintable(faults_of(draft)));
        QCOMPARE(draft.questions.size(), std::size_t{1});
        // Both encodings give the same text.
        QCOMPARE(draft.questions[0].question, QStringList{QStringLiteral("R\u00e9seau")});
    }

    // html_lines is called on HTML directly, with no file around it.
    void html_lines_data() {
        QTest::addColumn<QString>("html");
        QTest::addColumn<QStringList>("lines");
        // Each table cell gives its own line.
        QTest::newRow("table cells") << QStringLiteral("<table><tr><td>VLAN 10</td><td>Sales</td></tr></table>")
                                     << QStringList{QStringLiteral("VLAN 10"), QStringLiteral("Sales")};
        // An item holding only a picture gives no line, not a lone bullet.
        QTest::newRow("a list item holding only a picture")
            << QStringLiteral("<ul><li><img src=\"a.png\"></li><li>S1</li></ul>")
            << QStringList{QStringLiteral("\u2022 S1")};
        // Non-breaking spaces at a line's end are trimmed, an empty paragraph drops, and the div's
        // leading blanks go, unlike plain text's.
        QTest::newRow("trailing blanks, blank paragraphs")
            << QStringLiteral("<p>R1&nbsp;&nbsp;</p><p>&nbsp;</p><div>  R2</div>")
            << QStringList{QStringLiteral("R1"), QStringLiteral("R2")};
    }
    void html_lines() {
        QFETCH(QString, html);
        QTEST(mireltest::html_lines(html), "lines");
    }

    // A style sheet would turn the bullets into numbers; a bank's HTML may
    // link any file, which is never read.
    void leaves_linked_style_sheets_unread_data() {
        // %1 is replaced by the URL of a sheet the test writes.
        QTest::addColumn<QString>("html");
        QTest::newRow("a linked sheet") << QStringLiteral(
            "<html><head><link rel=\"stylesheet\" type=\"text/css\" href=\"%1\"></head>"
            "<body><ul><li>S1</li></ul></body></html>");
        QTest::newRow("an imported sheet") << QStringLiteral("<style>@import url(%1);</style><ul><li>S1</li></ul>");
    }
    void leaves_linked_style_sheets_unread() {
        QFETCH(QString, html);
        QTemporaryDir folder;
        QFile sheet(folder.filePath(QStringLiteral("numbers.css")));
        QVERIFY(sheet.open(QIODevice::WriteOnly));
        sheet.write("ul { list-style-type: decimal; }");
        sheet.close();
        // An inline sheet does number the list, so the bullet that follows shows the linked sheet
        // was not read, not that style is ignored altogether.
        QCOMPARE(mireltest::html_lines(
                     QStringLiteral("<style>ul { list-style-type: decimal; }</style><ul><li>S1</li></ul>")),
                 QStringList{QStringLiteral("1. S1")});
        // toString gives the file URL put in place of %1.
        const QString url = QUrl::fromLocalFile(sheet.fileName()).toString();
        QCOMPARE(mireltest::html_lines(html.arg(url)), QStringList{QStringLiteral("\u2022 S1")});
    }

    // Each row is a file, the place of its one fault and words its message must hold.
    void faults_data() {
        QTest::addColumn<QByteArray>("xml");
        QTest::addColumn<QString>("place");
        QTest::addColumn<QString>("what");
        QTest::newRow("tags that do not match") << QByteArray("<quiz>\n<question type=\"essay\">\n</quiz>\n")
                                                << QStringLiteral("3:7") << QStringLiteral("not well-formed");
        // "nbsp" is an HTML entity XML does not define; column 77 is the ";" ending "&nbsp;",
        // after 67 columns of tags and "Host".
        QTest::newRow("an HTML entity outside CDATA")
            << quiz(question_with_text("Host&nbsp;A")) << QStringLiteral("3:77") << QStringLiteral("nbsp");
        // An empty file has its fault at 1:1.
        QTest::newRow("an empty file") << QByteArray() << QStringLiteral("1:1") << QStringLiteral("not well-formed");
        // The fault is at column 27, the end of "<question type=\"truefalse\">", where the file
        // ends.
        QTest::newRow("a file cut short") << QByteArray("<quiz>\n<question type=\"truefalse\">")
                                          << QStringLiteral("2:27") << QStringLiteral("not well-formed");
        QTest::newRow("a second root") << QByteArray("<quiz/>\n<quiz/>") << QStringLiteral("2:7")
                                       << QStringLiteral("not well-formed");
        // The root's name is reported, at column 0 of its line.
        QTest::newRow("not a quiz") << QByteArray("<?xml version=\"1.0\"?>\n\n<questions>\n</questions>")
                                    << QStringLiteral("3:0") << QStringLiteral("<questions>");
        // Two blanks put the question's "<" at column 3.
        QTest::newRow("a question without a type")
            << quiz("  <question><questiontext><text>Hi</text></questiontext></question>\n") << QStringLiteral("3:3")
            << QStringLiteral("without a type");
        QTest::newRow("an answer without a fraction")
            << quiz("<question type=\"shortanswer\">\n  <answer><text>22</text></answer></question>")
            << QStringLiteral("4:3") << QStringLiteral("without a fraction");
        // A fraction must be a number.
        QTest::newRow("a fraction that is no number")
            << quiz("<question type=\"shortanswer\">\n  <answer fraction=\"full\"><text>22</text></answer></question>")
            << QStringLiteral("4:3") << QStringLiteral("\"full\" is not a number");
        // "inf" is refused as well, though a float reader could take it as infinity.
        QTest::newRow("a fraction that is no finite number")
            << quiz("<question type=\"shortanswer\">\n  <answer fraction=\"inf\"><text>22</text></answer></question>")
            << QStringLiteral("4:3") << QStringLiteral("\"inf\" is not a number");
        QTest::newRow("invalid base64") << quiz("\n" + question_with_file("net.png", "iVBO#w0K"))
                                        << QStringLiteral("4:66") << QStringLiteral("\"net.png\" is not valid base64");
        QTest::newRow("an encoding other than base64")
            << quiz(
                   "<question type=\"truefalse\"><questiontext><file name=\"a.png\" encoding=\"hex\">00</file>"
                   "</questiontext></question>")
            << QStringLiteral("3:42") << QStringLiteral("encoding \"hex\"");
        // A true/false answer must read true or false; one blank puts "<answer" at column 2.
        QTest::newRow("a true/false answer neither true nor false")
            << quiz("<question type=\"truefalse\">\n <answer fraction=\"100\"><text>yes</text></answer></question>")
            << QStringLiteral("4:2") << QStringLiteral("reads \"yes\"");
        // <single> must read true or false.
        QTest::newRow("<single> neither true nor false")
            << quiz("<question type=\"multichoice\">\n<single>maybe</single></question>") << QStringLiteral("4:1")
            << QStringLiteral("<single> reads \"maybe\"");
        // Outside CDATA "<p>" is an XML element within <text>; the text starts with a newline, so
        // it stands at 4:1.
        QTest::newRow("HTML as markup in a text")
            << quiz("<question type=\"truefalse\"><questiontext><text>\n<p>Hi</p></text></questiontext></question>")
            << QStringLiteral("4:1") << QStringLiteral("<p> within a text");
    }
    void faults() {
        QFETCH(QByteArray, xml);
        QFETCH(QString, what);
        const bank_model draft = read_moodle_xml(xml);
        // Exactly one fault, and only the given words need be in its message, so the rest of the
        // wording may change.
        QCOMPARE(draft.faults.size(), std::size_t{1});
        QTEST(place_of(draft.faults[0].place), "place");
        QVERIFY2(draft.faults[0].what.contains(what), qPrintable(draft.faults[0].what));
    }

    // The rest of a file past XML that is not well-formed cannot be read;
    // what came before it is kept, and the question it broke is not.
    void stops_at_xml_that_is_not_well_formed() {
        const bank_model draft = read_moodle_xml(
            quiz(question_with_text("First") + question_with_text("Second &bad;") + question_with_text("Third")));
        QCOMPARE(draft.questions.size(), std::size_t{1});
        QCOMPARE(draft.questions[0].question, QStringList{QStringLiteral("First")});
        QCOMPARE(draft.faults.size(), std::size_t{1});
        QCOMPARE(draft.faults[0].place.line, 4);
    }

    // Qt's XML reader expands an entity wherever it is named, and compares
    // each attribute of an element with every one before it: 4 MiB of either
    // ran for minutes or took gigabytes. A document type that declares
    // entities, and an element crowded with attributes, refuse the file at
    // their place before more of it is read; the entities XML defines itself
    // and character references are read, and an entity of an outside
    // document type, which is never read, is a fault of its own.
    void refuses_what_xml_would_read_at_length_data() {
        // Each row is a file, the start of its one fault, empty for none, and the count of
        // questions read.
        QTest::addColumn<QByteArray>("xml");
        QTest::addColumn<QString>("fault");  // "line:column what", or none
        QTest::addColumn<int>("questions");

        const QByteArray head = "<?xml version=\"1.0\"?>\n";
        const QString declares = QStringLiteral("declares entities in a document type");
        // Lines: the declaration 1, the document type 2, "<quiz>" 3 and the question 4; a document
        // type spread over lines moves them down.
        const auto typed = [&](const QByteArray& doctype, const QByteArray& text) -> QByteArray {
            return head + doctype + "\n<quiz>\n" + question_with_text(text) + "</quiz>\n";
        };
        // Declared entities refuse the file at the document type's line, column 0, and no question
        // is read.
        QTest::newRow("an entity") << typed("<!DOCTYPE quiz [<!ENTITY big \"xxxxxxxx\">]>", "&big;&big;")
                                   << QStringLiteral("2:0 ") + declares << 0;
        QTest::newRow("a parameter entity") << typed("<!DOCTYPE quiz [<!ENTITY % p \"<!ENTITY e 'x'>\"> %p;]>", "&e;")
                                            << QStringLiteral("2:0 ") + declares << 0;
        QTest::newRow("an external entity")
            << typed("<!DOCTYPE quiz [\n<!ENTITY pw SYSTEM \"/etc/passwd\">]>", "a&pw;b")
            << QStringLiteral("3:0 ") + declares << 0;
        // The question is read though "&ext;" cannot be; column 73 is the ";" ending it.
        QTest::newRow("an entity of an outside document type")
            << typed("<!DOCTYPE quiz SYSTEM \"quiz.dtd\">", "a&ext;b")
            << QStringLiteral("4:73 the entity reference \"&ext;\" names an entity declared outside the file") << 1;
        // A document type without declarations is allowed, and XML's own entities and character
        // references are read.
        QTest::newRow("XML's own entities and character references")
            << typed("<!DOCTYPE quiz>", "a &amp; &#233; &lt;") << QString() << 1;

        const QString crowded = QStringLiteral("an element with more than 32 attributes");
        // Exactly most_xml_attributes is allowed.
        QTest::newRow("32 attributes") << quiz(element_with_attributes(most_xml_attributes)) << QString() << 1;
        QTest::newRow("33 attributes") << quiz("\n" + element_with_attributes(most_xml_attributes + 1))
                                       << QStringLiteral("4:1 ") + crowded << 0;
        // A ">" inside a quoted value does not end the start tag, so the attributes after it still
        // count.
        QTest::newRow("33 after a \">\" in a value")
            << quiz(element_with_attributes(most_xml_attributes + 1, " v=\"a>b\"")) << QStringLiteral("3:1 ") + crowded
            << 0;
        // Signs "=" inside a value are not counted as attributes.
        QTest::newRow("\"=\" within values")
            << quiz(element_with_attributes(2, " v=\"" + QByteArray(99, '=') + "\"")) << QString() << 1;
        const QByteArray hidden = element_with_attributes(most_xml_attributes + 1).replace('"', '\'');
        // Within CDATA the crowded tag is text, so its attributes are not counted.
        QTest::newRow("33 in CDATA") << quiz("<question type=\"truefalse\"><questiontext><text><![CDATA[" + hidden +
                                             "]]></text></questiontext></question>\n")
                                     << QString() << 1;
        // levels elements "<a>" inside a question, followed by close.
        const auto nested = [](int levels, const QByteArray& close) {
            return quiz("<question type=\"truefalse\"><questiontext><text>Hi</text></questiontext>" +
                        QByteArray("<a>").repeated(levels) + close + "</question>\n");
        };
        // <quiz> and <question> are two levels.
        QTest::newRow("elements nested as deep as may be")
            << nested(deepest_xml_nesting - 2, QByteArray("</a>").repeated(deepest_xml_nesting - 2)) << QString() << 1;
        // With a limit of 32, as the message says, there are 31 "<a>"; with <quiz> and <question>
        // the last is the 33rd level, and column 162 is its "<": 71 columns of the question's
        // start and text, then 30 "<a>" of three.
        QTest::newRow("a level deeper, left open")
            << nested(deepest_xml_nesting - 1, {})
            << QStringLiteral("3:162 elements nested deeper than 32; a Moodle XML file nests a few") << 0;
        // A comment's content is not counted either.
        QTest::newRow("33 in a comment") << quiz("<!-- " + hidden + " -->" + question_with_text("Hi")) << QString()
                                         << 1;
    }
    void refuses_what_xml_would_read_at_length() {
        QFETCH(QByteArray, xml);
        QFETCH(QString, fault);
        QFETCH(int, questions);
        const bank_model draft = read_moodle_xml(xml);
        if (fault.isEmpty()) {
            QVERIFY2(draft.faults.empty(), qPrintable(faults_of(draft)));
        } else {
            QCOMPARE(draft.faults.size(), std::size_t{1});
            QVERIFY2(faults_of(draft).startsWith(fault), qPrintable(faults_of(draft)));
            // A file refused here is unreadable exactly when no question of it was read.
            QCOMPARE(draft.unreadable, questions == 0);
        }
        QCOMPARE(draft.questions.size(), static_cast<std::size_t>(questions));
        // A question read with no fault has text.
        if (questions > 0 && fault.isEmpty()) QVERIFY(!draft.questions[0].question.isEmpty());
    }

    // Qt's HTML reader takes time growing faster than the text with its
    // pictures, list items, nesting and table cells: 10,000 pictures in one
    // text took seconds. A text past a limit is refused at its place before
    // a document is made of it; one within them is read.
    void refuses_html_past_its_limits_data() {
        // Each row is one question's HTML, its format, and words its one fault holds, empty for
        // none.
        QTest::addColumn<QByteArray>("html");
        QTest::addColumn<QByteArray>("format");
        QTest::addColumn<QString>("fault");  // what the one fault says, or none

        const QByteArray html = "html";
        // n copies of part, joined.
        const auto times = [](const char* part, int n) { return QByteArray(part).repeated(n); };
        // most_html_tags / 2 pairs hold most_html_tags tags when it is even, and are read.
        QTest::newRow("as many tags as a text may hold") << times("<b></b>", most_html_tags / 2) << html << QString();
        // One "<br>" more passes the limit.
        QTest::newRow("a tag more") << times("<b></b>", most_html_tags / 2) + "<br>" << html
                                    << QStringLiteral("HTML of more than 2000 tags is not read");
        // The "<" of "a < b" counts as a tag after most_html_tags "<br>".
        QTest::newRow("a stray \"<\" is a tag")
            << times("<br>", most_html_tags) + "a < b" << html << QStringLiteral("more than 2000 tags");
        // In the auto format each line end counts as a break tag, so most_html_tags + 1 lines pass
        // the limit with no tag written.
        QTest::newRow("line ends of the auto format are breaks")
            << times("x\n", most_html_tags + 1) << QByteArray("moodle_auto_format")
            << QStringLiteral("more than 2000 tags");
        // deepest_html_nesting open divs are read.
        QTest::newRow("nested as deep as may be") << times("<div>", deepest_html_nesting) + "x" << html << QString();
        // Each "< span />" opens a level for the limit, blank and "/>" notwithstanding; one more
        // than allowed is refused.
        QTest::newRow("a level deeper, written as closed")
            << times("< span />", deepest_html_nesting + 1) + "x" << html
            << QStringLiteral("HTML nested more than 32 deep is not read");
        // Paragraphs and cells left open do not pile up as nesting: 100 paragraphs and 99 rows of
        // two cells are read.
        QTest::newRow("paragraphs and cells left open")
            << "<p>a" + times("<p>b", 99) + "<table>" + times("<tr><td>x<td>y", 99) + "</table>" << html << QString();
        QTest::newRow("pictures") << times("<img src=\"a.png\">", most_html_pictures) << html << QString();
        // Upper case "<IMG>" counts as a picture.
        QTest::newRow("a picture more") << times("<IMG>", most_html_pictures + 1) << html
                                        << QStringLiteral("HTML of more than 20 pictures is not read");
        // The open quote does not hide the pictures from the count.
        QTest::newRow("a quote left open hides no picture")
            << "<b title=\"" + times("<img>", most_html_pictures + 1) << html << QStringLiteral("20 pictures");
        // Items without end tags count once each; as many as allowed are read.
        QTest::newRow("list items") << "<ol>" + times("<li>x", most_html_list_items) << html << QString();
        QTest::newRow("a list item more") << "<ul>" + times("<li>x</li>", most_html_list_items + 1) << html
                                          << QStringLiteral("HTML of more than 200 list items is not read");
        // Each row is one cell plus one spanning nine columns, ten cells, so 100 rows make exactly
        // 1000.
        QTest::newRow("a table of 1000 cells")
            << "<table>" + times("<tr><td>a</td><td colspan=\"9\">b</td></tr>", 100) + "</table>" << html << QString();
        // One cell spanning 1001 columns counts as 1001 cells.
        QTest::newRow("columns spanned") << QByteArray("<table><tr><td colspan=1001>x</table>") << html
                                         << QStringLiteral("HTML of tables of more than 1000 cells is not read");
        // ROWSPAN in capitals and ' +600' with a blank and a plus are still read as a span.
        QTest::newRow("rows spanned") << QByteArray("<table><tr><td ROWSPAN=' +600'>x<td>y</table>") << html
                                      << QStringLiteral("more than 1000 cells");
        // A span too large for any integer still counts as past the limit.
        QTest::newRow("a span past every figure")
            << QByteArray("<table><tr><td colspan=\"99999999999999999999999\">x</table>") << html
            << QStringLiteral("more than 1000 cells");
        // Five inner tables of one 200-column cell make 1000, and the outer cell makes 1001.
        QTest::newRow("the cells of nested tables add up")
            << "<table><tr><td>" + times("<table><tr><td colspan=\"200\">x</td></tr></table>", 5) + "</td></tr></table>"
            << html << QStringLiteral("more than 1000 cells");
        // Plain text is not HTML, so its "<img>" count for nothing.
        QTest::newRow("plain text is no HTML")
            << times("<img>", most_html_pictures + 1) + "Hi" << QByteArray("plain_text") << QString();
    }
    void refuses_html_past_its_limits() {
        QFETCH(QByteArray, html);
        QFETCH(QByteArray, format);
        QFETCH(QString, fault);
        const bank_model draft = read_moodle_xml(quiz("\n" + question_with_html(html, format)));
        QCOMPARE(draft.questions.size(), std::size_t{1});
        if (fault.isEmpty()) {
            QVERIFY2(draft.faults.empty(), qPrintable(faults_of(draft)));
            return;
        }
        QCOMPARE(draft.faults.size(), std::size_t{1});
        // 27 columns of "<question type=\"truefalse\">", 22 of "<questiontext format=\"", the
        // format and "\">" put "<text>" at 52 plus the format's length, e.g. 56 for "html", where
        // the fault stands.
        QCOMPARE(place_of(draft.faults[0].place), QStringLiteral("4:%1").arg(52 + format.size()));
        QVERIFY2(draft.faults[0].what.contains(fault), qPrintable(draft.faults[0].what));
        // The refused text is left empty, but the question is kept.
        QVERIFY(draft.questions[0].question.isEmpty());
        // One text past a limit does not end the reading of the file.
        QVERIFY(!draft.unreadable);
    }

    // Texts each within the limits add up: once a file's HTML passes what a
    // file may hold, the file is refused there and no more of it is read.
    void stops_where_the_files_html_passes_its_limit() {
        const QByteArray text = QByteArray("<b></b>").repeated(most_html_tags / 2);
        // One text costs html_parts_per_text and its most_html_tags tags.
        const int parts = html_parts_per_text + most_html_tags;  // the text, its tags
        // passing numbers the first question whose text carries the file past its limit: the floor
        // of limit over parts fit, and one more passes.
        const int passing = most_html_parts_in_a_file / parts + 1;
        QByteArray questions;
        // Three questions after it show that nothing past it is read.
        for (int k = 0; k < passing + 3; ++k) questions += question_with_html(text);
        const bank_model draft = read_moodle_xml(quiz(questions));
        QCOMPARE(draft.faults.size(), std::size_t{1});
        // quiz puts question k, from 1, on line k + 2.
        QCOMPARE(draft.faults[0].place.line, 2 + passing);
        QVERIFY2(draft.faults[0].what.contains(QStringLiteral("the rest of the file is not read")),
                 qPrintable(faults_of(draft)));
        QVERIFY(draft.unreadable);
        // The question that passed is not kept: passing - 1 are read.
        QCOMPARE(draft.questions.size(), static_cast<std::size_t>(passing - 1));
    }

    void names_pictures_data() {
        QTest::addColumn<QByteArray>("questions");
        QTest::addColumn<QStringList>("pictures");  // name=bytes, in the bank's order
        QTest::addColumn<QStringList>("names");     // each question's, joined by commas
        // Pictures as far as their first bytes tell: GIF8 and a few more, in base64.
        QTest::newRow("the folder dropped")
            << question_with_file("diagrams/lan/net.png", "R0lGOEFCQw==") +
                   question_with_file("C:\\pics\\wan.png", "R0lGOERFRg==")
            << QStringList{QStringLiteral("net.png=GIF8ABC"), QStringLiteral("wan.png=GIF8DEF")}
            << QStringList{QStringLiteral("net.png"), QStringLiteral("wan.png")};
        // A name taken by other bytes gets "-2", "-3" before its extension.
        QTest::newRow("a second picture under a name taken")
            << question_with_file("net.png", "R0lGOEFCQw==") + question_with_file("net.png", "R0lGOERFRg==") +
                   question_with_file("net.png", "R0lGOEdISQ==")
            << QStringList{QStringLiteral("net.png=GIF8ABC"), QStringLiteral("net-2.png=GIF8DEF"),
                           QStringLiteral("net-3.png=GIF8GHI")}
            << QStringList{QStringLiteral("net.png"), QStringLiteral("net-2.png"), QStringLiteral("net-3.png")};
        // Blanks and line ends in base64 are skipped.
        QTest::newRow("base64 broken into lines")
            << question_with_file("net.png", "R0lGOEFC\n  Q0RFRg==\r\n")
            << QStringList{QStringLiteral("net.png=GIF8ABCDEF")} << QStringList{QStringLiteral("net.png")};
        // Names differing only in case clash; the later keeps its own case, with "-2".
        QTest::newRow("names differing in case only")
            << question_with_file("Net.png", "R0lGOEFCQw==") + question_with_file("net.PNG", "R0lGOERFRg==")
            << QStringList{QStringLiteral("Net.png=GIF8ABC"), QStringLiteral("net-2.PNG=GIF8DEF")}
            << QStringList{QStringLiteral("Net.png"), QStringLiteral("net-2.PNG")};
        // The same bytes under the same name are held once, and each question names the copy held.
        QTest::newRow("the same picture under the same name, held once")
            << question_with_file("net.png", "R0lGOEFCQw==") + question_with_file("net.png", "R0lGOERFRg==") +
                   question_with_file("net.png", "R0lGOEFCQw==") + question_with_file("net.png", "R0lGOERFRg==")
            << QStringList{QStringLiteral("net.png=GIF8ABC"), QStringLiteral("net-2.png=GIF8DEF")}
            << QStringList{QStringLiteral("net.png"), QStringLiteral("net-2.png"), QStringLiteral("net.png"),
                           QStringLiteral("net-2.png")};
        // An empty name, "..", a name ending in "/." and one with ":" are not used; each picture
        // gets "picture-" and a number from 1, its extension taken from its first bytes.
        QTest::newRow("no usable name: a made-up one")
            << question_with_file("", "R0lGOEFCQw==") + question_with_file("..", "R0lGOERFRg==") +
                   question_with_file("pics/.", "R0lGOEdISQ==") + question_with_file("a:b.png", "R0lGOEpLTA==")
            << QStringList{QStringLiteral("picture-1.gif=GIF8ABC"), QStringLiteral("picture-2.gif=GIF8DEF"),
                           QStringLiteral("picture-3.gif=GIF8GHI"), QStringLiteral("picture-4.gif=GIF8JKL")}
            << QStringList{QStringLiteral("picture-1.gif"), QStringLiteral("picture-2.gif"),
                           QStringLiteral("picture-3.gif"), QStringLiteral("picture-4.gif")};
        // The extension follows the bytes: these give ".jpg".
        QTest::newRow("a made-up name says the kind")
            << question_with_file("", "/9j/4AAQ")
            << QStringList{QStringLiteral("picture-1.jpg=\xFF\xD8\xFF\xE0\x00\x10")}
            << QStringList{QStringLiteral("picture-1.jpg")};
        // Only a file within the question text is held; those of the general feedback, an answer
        // or its feedback are not.
        QTest::newRow("only the question's own text shows pictures")
            << QByteArray(
                   "<question type=\"shortanswer\"><questiontext><text>Q</text>"
                   "<file name=\"a.png\">R0lGOEFCQw==</file></questiontext>"
                   "<generalfeedback><text>F</text><file name=\"a.png\">R0lGOEFCQw==</file>"
                   "<file name=\"b.png\">R0lGOERFRg==</file></generalfeedback>"
                   "<answer fraction=\"100\"><text>x</text><file name=\"c.png\">R0lGOEdISQ==</file>"
                   "<feedback><text>y</text><file name=\"d.png\">R0lGOEpLTA==</file></feedback></answer>"
                   "</question>")
            << QStringList{QStringLiteral("a.png=GIF8ABC")} << QStringList{QStringLiteral("a.png")};
    }
    void names_pictures() {
        QFETCH(QByteArray, questions);
        const bank_model draft = read_moodle_xml(quiz(questions));
        QVERIFY2(draft.faults.empty(), qPrintable(faults_of(draft)));
        QStringList pictures;
        // fromLatin1 makes one character of each byte, so the expected strings hold the bytes as
        // written.
        for (const held_picture& p : draft.pictures) pictures << p.name + u'=' + QString::fromLatin1(p.bytes);
        QStringList names;
        // Each question's picture names, joined by commas.
        for (const bank_question& q : draft.questions) names << q.diagram_files.join(u',');
        QTEST(pictures, "pictures");
        QTEST(names, "names");
    }

    void holds_the_picture_of_the_html_fixture() {
        const bank_model draft = read_fixture(QStringLiteral("html_text.xml"));
        QCOMPARE(draft.pictures.size(), std::size_t{1});
        QCOMPARE(draft.pictures[0].name, QStringLiteral("net.png"));
        // QImage decodes the fixture's picture as 2 by 2 pixels, so the bytes held are the whole
        // picture.
        QCOMPARE(QImage::fromData(draft.pictures[0].bytes).size(), QSize(2, 2));
        QCOMPARE(draft.questions[0].diagram_files, QStringList{QStringLiteral("net.png")});
    }

    // One question past the most a bank holds, so the checker says the bank is too large.
    void stops_one_question_past_the_largest_bank() {
        QByteArray questions;
        for (int k = 0; k < largest_own_bank + 5; ++k) questions += question_with_text("Is a hub a layer 1 device?");
        const bank_model draft = read_moodle_xml(quiz(questions));
        QVERIFY2(draft.faults.empty(), qPrintable(faults_of(draft)));
        // largest_own_bank + 5 written, largest_own_bank + 1 read, with no fault.
        QCOMPARE(draft.questions.size(), static_cast<std::size_t>(largest_own_bank + 1));
    }

    void refuses_a_text_too_long_to_read_data() {
        QTest::addColumn<int>("length");
        QTest::addColumn<bool>("read");
        // Exactly 10 * longest_bank_text bytes are read.
        QTest::newRow("at the limit") << static_cast<int>(10 * longest_bank_text) << true;
        QTest::newRow("past it") << static_cast<int>(10 * longest_bank_text + 1) << false;
    }
    void refuses_a_text_too_long_to_read() {
        QFETCH(int, length);
        QFETCH(bool, read);
        const bank_model draft = read_moodle_xml(quiz("\n" + question_with_text(QByteArray(length, 'x'))));
        QCOMPARE(draft.questions.size(), std::size_t{1});
        QCOMPARE(draft.questions[0].question.isEmpty(), !read);
        QCOMPARE(draft.faults.empty(), read);
        // Its fault is the question's one message: the empty text is not judged again.
        QCOMPARE(draft.questions[0].form_faulty, !read);
        if (!read) QCOMPARE(place_of(draft.faults[0].place), QStringLiteral("4:62"));
    }

    void refuses_a_picture_over_4_mib_data() {
        QTest::addColumn<int>("size");
        QTest::addColumn<bool>("held");
        // Exactly 4 MiB is held.
        QTest::newRow("4 MiB") << 4 * 1024 * 1024 << true;
        QTest::newRow("a byte more") << 4 * 1024 * 1024 + 1 << false;
    }
    void refuses_a_picture_over_4_mib() {
        QFETCH(int, size);
        QFETCH(bool, held);
        // "GIF8" first makes the bytes a picture; the whole is size bytes.
        const QByteArray picture = "GIF8" + QByteArray(size - 4, '\x5a');
        const bank_model draft = read_moodle_xml(quiz(question_with_file("big.png", picture.toBase64())));
        // A picture too large is not held and is reported as a fault instead.
        QCOMPARE(draft.pictures.size(), std::size_t{held ? 1u : 0u});
        QCOMPARE(draft.faults.empty(), held);
        if (!held)
            QVERIFY2(draft.faults[0].what.contains(QStringLiteral("larger than 4 MiB")), qPrintable(faults_of(draft)));
    }
};

// Runs the tests under a QCoreApplication, with no GUI application made.
QTEST_GUILESS_MAIN(tst_moodle_xml_reader)
#include "tst_moodle_xml_reader.moc"
