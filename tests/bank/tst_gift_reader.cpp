// The GIFT reader: what each small file of the fixtures becomes in the
// bank model, the faults of the GIFT form with the places they are reported at,
// and the limits that keep a huge file from being read at length. Run
// without a display: the reader must not need one.
#include "bank/formats/gift_reader.h"
#include "bank/model/bank_limits.h"
#include "bank/model/question_kind.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

using namespace mireltest;

namespace {

// Gives the word described() prints for a question's kind. single_answer only breaks out of the
// switch, so it and any value the switch does not name reach the final return and print "single".
QString kind_name(const bank_question& q) {
    switch (q.kind) {
        case question_kind::typed_answer:
            return QStringLiteral("typed");
        case question_kind::multi_answer:
            return QStringLiteral("multi");
        case question_kind::true_false:
            return QStringLiteral("true/false");
        case question_kind::single_answer:
            break;
    }
    return QStringLiteral("single");
}

QString at(source_place place) { return QStringLiteral("%1:%2").arg(place.line).arg(place.column); }

// The bank as lines to compare: "name ...", then each question as
// "line:column kind", its text indented, its choices as "= right" or
// "~ wrong" (a typed answer's accepted answers as "= answer"), its
// explanation as "! line" (what the file says to one who picks a choice
// among them); then the kinds left out and the faults.
QStringList described(const bank_model& bank) {
    QStringList out;
    // test_name is optional: a bank read without a name adds no "name" line, so such rows begin
    // with their first question.
    if (bank.test_name) out << QStringLiteral("name ") + *bank.test_name;
    for (const bank_question& q : bank.questions) {
        out << at(q.place) + u' ' + kind_name(q);
        for (const QString& line : q.question) out << QStringLiteral("  ") + line;
        // A choice whose correct is unset prints as "=", since value_or(true) counts it right;
        // only an explicit false prints "~".
        for (const bank_choice& c : q.choices)
            out << QStringLiteral("  %1 %2").arg(QChar(c.correct.value_or(true) ? u'=' : u'~')).arg(c.text);
        for (const QString& answer : q.accepted_answers) out << QStringLiteral("  = ") + answer;
        for (const QString& line : q.explanation) out << QStringLiteral("  ! ") + line;
        // Diagram files share one line, joined by single spaces, and the line is left out when
        // there are none.
        if (!q.diagram_files.isEmpty()) out << QStringLiteral("  pictures ") + q.diagram_files.join(u' ');
    }
    // Unasked kinds and faults come after every question, whatever their place in the file, so in
    // the unsupported row the question at 18:1 is listed before the kind at 1:1.
    for (const unasked_question& u : bank.unasked) out << at(u.place) + QStringLiteral(" cannot ask ") + u.kind;
    for (const bank_fault& f : bank.faults) out << at(f.place) + QStringLiteral(" fault ") + f.what;
    return out;
}

// Reads a fixture from the gift folder under MIRELTEST_FIXTURES; a missing file calls qFatal,
// which ends the whole run rather than failing one row.
QByteArray fixture(const QString& name) {
    QFile file(QStringLiteral(MIRELTEST_FIXTURES "/gift/") + name);
    if (!file.open(QIODevice::ReadOnly)) qFatal("no fixture %s", qPrintable(name));
    return file.readAll();
}

// A question of nearly as many tags as a text may hold, and one of as many
// answers, each a text of the HTML's own.
QByteArray tags_question() { return "[html]" + QByteArray("<b></b>").repeated(most_html_tags / 2 - 1) + "{T}\n\n"; }
// The HTML parts one tags_question adds: its text's html_parts_per_text plus its tags, as its
// most_html_tags / 2 - 1 pairs of "<b></b>" hold most_html_tags - 2 tags when most_html_tags is
// even.
constexpr int tags_question_parts = html_parts_per_text + most_html_tags - 2;
// One right and tags_question_parts wrong answers under [html]: with each answer a text of its
// own, its answers alone outnumber a tags_question's parts, so it carries the file past its limit
// through its texts with no tag written.
QByteArray answers_question() { return "[html]Which? {=a" + QByteArray(" ~b").repeated(tags_question_parts) + "}\n\n"; }

// Splits an expected block at line ends and drops empty pieces, so the raw string's first and last
// newlines add nothing; leading blanks stay, so each indented row must use described()'s two-space
// indent exactly.
QStringList lines(const char* text) { return QString::fromUtf8(text).split(u'\n', Qt::SkipEmptyParts); }

}  // namespace

// Each private slot is one test; QTest feeds the rows of a slot ending in _data to the slot of the
// same name without it, once per row.
class tst_gift_reader : public QObject {
    Q_OBJECT

private slots:
    void fixture_reads_as_data();
    void fixture_reads_as();
    void fault_is_placed_data();
    void fault_is_placed();
    void reading_stops_one_question_past_the_largest_bank();
    void an_overlong_question_is_a_fault_and_the_next_is_read();
    void a_file_of_faults_is_read_to_its_thousandth();
    void html_text_leaves_linked_style_sheets_unread();
    void html_past_the_files_limit_ends_the_reading_data();
    void html_past_the_files_limit_ends_the_reading();
};

// Each row names a fixture under the gift folder and the lines described() must give for the whole
// bank, questions first, then unasked kinds and faults.
void tst_gift_reader::fixture_reads_as_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QStringList>("draft");

    // A choice's feedback reads "choice: text", after the question's general feedback, and the
    // general feedback's second line keeps its own indent after "! ".
    QTest::newRow("single answer") << "single_answer.gift" << lines(R"(
2:1 single
  Which protocol finds the MAC address that goes with a known IPv4 address
  on the local segment?
  = ARP
  ~ DNS
  ~ DHCP
  ~ ICMP
  ! ARP requests are broadcast;
  !   the reply comes back as unicast.
  ! ARP: It asks the whole segment who holds the address.
  ! DNS: DNS turns names into addresses, not addresses into MAC addresses.
14:1 single
  Which of these IPv4 addresses is private?
  = 10.1.2.3
  ~ 8.8.8.8
  ~ 1.1.1.1
  ~ 172.32.0.1
  ~ 192.169.0.1
  ~ 100.64.0.1
  ~ 169.254.1.1
)");
    // The fixture's choices carry weights; the expected marks show each weighted question read as
    // multi, even the last, where only one choice is right.
    QTest::newRow("weights") << "multi_answer.gift" << lines(R"(
2:1 multi
  Which two of these protocols normally run over UDP?
  = DNS queries of ordinary size
  = TFTP
  ~ SSH
  ~ SMTP
  ! SSH: SSH needs the ordered bytes TCP gives.
10:1 multi
  Which addresses lie in 192.168.10.0/26? Choose three.
  = 192.168.10.1
  = 192.168.10.30
  = 192.168.10.62
  ~ 192.168.10.64
15:1 multi
  Which mask goes with a /24 prefix? Choose one.
  = 255.255.255.0
  ~ 255.255.0.0
  ~ 255.0.0.0
)");
    // The first feedback is for one who answers wrong: the wrong choice's.
    QTest::newRow("true or false") << "true_false.gift" << lines(R"(
1:1 true/false
  A hub sends a frame only out of the port where its destination lives.
  ~ True
  = False
  ! True: A hub repeats every frame out of all its ports.
  ! False: Right: only a switch that has learned the address does that.
4:1 true/false
  TCP sets up a connection with a three-way handshake.
  = True
  ~ False
6:1 true/false
  UDP numbers its segments so the receiver can put them back in order.
  ~ True
  = False
  ! UDP has no sequence numbers; an application that needs the order keeps it itself.
)");
    // A block of right answers only reads as typed, and feedback given to an accepted answer shows
    // as "answer: text", as "dynamic: Any case is fine." does.
    QTest::newRow("typed answer") << "typed_answer.gift" << lines(R"(
1:1 typed
  Which TCP port does SSH listen on by default?
  = 22
3:1 typed
  What does the D in DHCP stand for?
  = Dynamic
  = dynamic
  ! dynamic: Any case is fine.
6:1 typed
  Name the protocol IPv6 uses in place of ARP.
  = NDP
  = Neighbor Discovery
)");
    // An answer block inside a sentence becomes "_____" where it stood, and a block of only right
    // answers there is read as typed, as the question at 3:1 is.
    QTest::newRow("missing word") << "missing_word.gift" << lines(R"(
1:1 single
  The command _____ sends ICMP echo requests to a host.
  = ping
  ~ tracert
  ~ netstat
3:1 typed
  A /30 network has _____ usable host addresses.
  = 2
  = two
6:1 single
  The field of an IPv4 header that
  _____
  counts down at each router drops the packet at zero.
  = TTL
  ~ MTU
  ~ MSS
)");
    // Escaped signs come out as plain text, braces and all, while a backslash before any other
    // sign stays as written, as in \\server\files and \d.
    QTest::newRow("escapes") << "escapes.gift" << lines(R"(
1:1 single
  In 2^n - 2 = hosts, what does n count?
  = host bits
  ~ network bits
3:1 single
  What separates the groups of an IPv6 address?
  = a colon : as in fe80::1
  ~ a dot
5:1 single
  A route { 10.0.0.0/8 } with a tilde ~ and a hash # in its name.
  Which is the default route?
  = 0.0.0.0/0
  ~ 127.0.0.0/8
  ! 0.0.0.0/0: The route of all zeros {0/0}.
7:1 true/false
  A share at \\server\files and a lone \d stay as written.
  = True
  ~ False
)");
    // The first category names the test; a question begins at its title.
    QTest::newRow("comments, categories, CR LF, BOM") << "comments_crlf_bom.gift" << lines(R"(
name Week 1
5:1 single
  Where does a host send a packet meant for another subnet?
  = To its default gateway
  ~ Straight to the destination
  ~ To its DNS server
13:1 single
  Which device splits broadcast domains?
  = A router
  ~ A hub
  ~ A repeater
)");
    // A whole platform export: the category gives the name, an HTML entity becomes its sign ("&"),
    // and the numeric and essay questions are listed as kinds that cannot be asked, after the five
    // questions read.
    QTest::newRow("exported by a learning platform") << "platform_export.gift" << lines(R"(
name Addressing
6:1 single
  Which of these addresses is private?
  Choose one.
  = 10.20.30.40
  ~ 11.0.0.1
  ~ 172.32.0.1
  ~ fe80::1 & 169.254.0.1
  ! The private ranges are 10/8, 172.16/12 and 192.168/16.
  ! 10.20.30.40: It lies inside 10.0.0.0/8.
  ! 172.32.0.1: Just past 172.16.0.0/12.
16:1 multi
  Which two run over UDP?
  = DNS
  = TFTP
  ~ SSH
  ~ SMTP
25:1 true/false
  A switch floods a frame whose destination it has not learned.
  = True
  ~ False
  ! True: Yes, out of every port in the VLAN but the one it came in on.
  ! False: It has no port to send it to yet.
29:1 typed
  Type the dotted mask of a /24.
  = 255.255.255.0
36:1 single
  The IPv4 loopback address is _____ on almost every host.
  = 127.0.0.1
  ~ 127.0.0.0
  ~ 0.0.0.0
44:1 cannot ask numeric
50:1 cannot ask essay
)");
    // Only the question at 18:1 is read; described() lists it before the unasked kinds, though
    // they stand earlier in the file.
    QTest::newRow("kinds the program cannot ask") << "unsupported.gift" << lines(R"(
18:1 single
  A TTL of 1 lets a packet cross how many routers?
  = 0
  ~ 1
1:1 cannot ask numeric
3:1 cannot ask matching
10:1 cannot ask essay
14:1 cannot ask description
16:1 cannot ask cloze
)");
    // Each fault is reported, and the good questions between them are read.
    QTest::newRow("faults") << "faults.gift" << lines(R"(
3:1 single
  Which protocol is connectionless?
  = UDP
  ~ TCP
12:1 typed
  Which port does HTTPS use?
  = 443
1:36 fault an answer block that is never closed with }
5:9 fault a } that closes no answer block (a } of the text is written \})
7:11 fault an answer marked neither = (right) nor ~ (wrong)
10:27 fault unknown weight "%half%": a weight is a percentage from -100 to 100 between two %, as in ~%50%
10:55 fault unknown weight "%150%": a weight is a percentage from -100 to 100 between two %, as in ~%50%
)");
}

// Compares the whole described bank at once; QCOMPARE on string lists reports where the two first
// differ.
void tst_gift_reader::fixture_reads_as() {
    QFETCH(QString, file);
    QFETCH(QStringList, draft);
    QCOMPARE(described(read_gift(fixture(file))), draft);
}

// Each row is a short GIFT text and its faults, in the order the reader reports them; the
// questions read are not checked here.
void tst_gift_reader::fault_is_placed_data() {
    QTest::addColumn<QByteArray>("gift");
    QTest::addColumn<QStringList>("faults");  // "line:column what"

    // Column 13 is the byte \xff itself: "Which cable " takes twelve columns before it.
    QTest::newRow("not UTF-8") << QByteArray("Which cable \xff joins two switches? {=crossover ~rollover}")
                               << QStringList{QStringLiteral("1:13 is not UTF-8 text")};
    QTest::newRow("block never closed, on a later line")
        << QByteArray("\n// a comment\nWhich of these\nis right?\n  {=a ~b\n\nNext {T}")
        << QStringList{QStringLiteral("5:3 an answer block that is never closed with }")};
    // Column 10 is the inner "{": "Pick {=a " fills nine columns before it.
    QTest::newRow("a { inside a block") << QByteArray("Pick {=a {b} ~c}")
                                        << QStringList{QStringLiteral(
                                               "1:10 a { inside an answer block (a { of the text is written \\{)")};
    QTest::newRow("HTML past a limit of a text")
        << "\nWhich? [html]" + QByteArray("<img>").repeated(most_html_pictures + 1) + " {T}\n\nNext {T}"
        << QStringList{QStringLiteral("2:1 HTML of more than 20 pictures is not read")};
    // Without [html] the tags are text, so no picture limit applies and no fault is reported.
    QTest::newRow("markup in a question not written [html] is no HTML")
        << "Which? " + QByteArray("<img>").repeated(most_html_pictures + 1) + " {T}" << QStringList{};
    // The second "{" is at column 20: "Choose {=a ~b} and " holds nineteen columns.
    QTest::newRow("a second block") << QByteArray("Choose {=a ~b} and {=c ~d}")
                                    << QStringList{QStringLiteral("1:20 a second answer block: a question has one")};
    QTest::newRow("title never closed") << QByteArray("::Subnet mask {=255.255.255.0}")
                                        << QStringList{
                                               QStringLiteral("1:1 a title begun with :: is never closed with ::")};
    // Column 9 is "m", the first letter of the unmarked answer, one past the "{" at column 8.
    QTest::newRow("unmarked answer") << QByteArray("Is it? {maybe ~no}")
                                     << QStringList{
                                            QStringLiteral("1:9 an answer marked neither = (right) nor ~ (wrong)")};
    // The fault is placed at the "%" in column 10, after "Which? {~", and the quoted weight runs
    // on to the next answer's mark, so it takes in "half".
    QTest::newRow("weight without its closing %")
        << QByteArray("Which? {~%50 half ~b =c}")
        << QStringList{QStringLiteral(
               "1:10 unknown weight \"%50 half\": a weight is a percentage from -100 to 100 between two %, as "
               "in ~%50%")};
    // 1e2 is refused though its value, 100, lies in the range: the weight's written form is
    // judged, not only its value.
    QTest::newRow("weight in another notation")
        << QByteArray("Which? {~%1e2%a =b}")
        << QStringList{QStringLiteral(
               "1:10 unknown weight \"%1e2%\": a weight is a percentage from -100 to 100 between two %, as "
               "in ~%50%")};
    // Escaped braces are text, so only the bad ones count.
    QTest::newRow("every fault, in order")
        << QByteArray("\\{ fine \\} } {=a\n\n} {T}\n\n{=x ~y")
        << QStringList{QStringLiteral("1:12 a } that closes no answer block (a } of the text is written \\})"),
                       QStringLiteral("1:14 an answer block that is never closed with }"),
                       QStringLiteral("3:1 a } that closes no answer block (a } of the text is written \\})"),
                       QStringLiteral("5:1 an answer block that is never closed with }")};
}

// Only the faults are compared, each as "line:column what", in the order reported.
void tst_gift_reader::fault_is_placed() {
    QFETCH(QByteArray, gift);
    QFETCH(QStringList, faults);
    const bank_model draft = read_gift(gift);
    QStringList found;
    for (const bank_fault& f : draft.faults) found << at(f.place) + u' ' + f.what;
    QCOMPARE(found, faults);
}

// The file holds largest_own_bank + 5 questions, then an unclosed block; reading stops after
// largest_own_bank + 1, so the faulty block is never reached and no fault is reported.
void tst_gift_reader::reading_stops_one_question_past_the_largest_bank() {
    QByteArray gift;
    for (int k = 0; k < largest_own_bank + 5; ++k) gift += "Is a hub a layer 1 device? {T}\n\n";
    gift += "A fault past the end {=a\n";
    const bank_model draft = read_gift(gift);
    QCOMPARE(draft.questions.size(), std::size_t{largest_own_bank + 1});
    QVERIFY(draft.faults.empty());
}

void tst_gift_reader::an_overlong_question_is_a_fault_and_the_next_is_read() {
    // "padding " is eight bytes, repeated 10 * longest_bank_text / 8 + 1 times: the floored
    // division plus one puts the text past 10 * longest_bank_text bytes, e.g. 1251 * 8 = 10008
    // when longest_bank_text is 1000.
    const QByteArray words = QByteArray("padding ").repeated(10 * longest_bank_text / 8 + 1);
    const bank_model draft = read_gift(QByteArray("Short? {T}\n\n" + words + "{T}\n\nShort again? {F}\n"));
    QCOMPARE(draft.questions.size(), std::size_t{2});
    QCOMPARE(draft.questions.back().place.line, 5);
    QCOMPARE(draft.faults.size(), std::size_t{1});
    QCOMPARE(draft.faults.front().place.line, 3);
    QVERIFY(!draft.faults.front().what.isEmpty());
}

void tst_gift_reader::a_file_of_faults_is_read_to_its_thousandth() {
    const bank_model draft = read_gift(QByteArray("Stray } brace\n\n").repeated(1500));
    QCOMPARE(draft.faults.size(), std::size_t{1000});
    QCOMPARE(draft.faults.back().place.line, 1999);
}

// An [html] text may link a style sheet anywhere (a FIFO there hung the
// reader): none is read. This one would number the list's items.
void tst_gift_reader::html_text_leaves_linked_style_sheets_unread() {
    // The folder and the sheet written in it are removed when folder goes out of scope.
    QTemporaryDir folder;
    QFile sheet(folder.filePath(QStringLiteral("numbers.css")));
    QVERIFY(sheet.open(QIODevice::WriteOnly));
    sheet.write("ol, ul { list-style-type: decimal; }");
    sheet.close();
    // An encoded file URL, so both the href and the @import point at the real sheet.
    const QByteArray url = QUrl::fromLocalFile(sheet.fileName()).toEncoded();
    const QByteArray link = "<head><link rel=\"stylesheet\" type=\"text/css\" href=\"" + url + "\"></head>";
    const QByteArray import = "<style>@import url(" + url + ");</style>";
    // The sheet is linked once by <link> in a head and once by @import in a <style>; both must
    // leave the list bulleted.
    for (const QByteArray& linked : {link, import}) {
        const bank_model draft =
            read_gift(QByteArray("[html]" + linked +
                                 "<p>Which are link-state protocols?</p><ul><li>OSPF</li><li>IS-IS</li></ul>"
                                 "{=both ~neither}\n"));
        QCOMPARE(draft.questions.size(), std::size_t{1});
        // Bullets, not "1." numbers: the sheet's decimal style did not reach the text.
        QCOMPARE(draft.questions[0].question,
                 (QStringList{QStringLiteral("Which are link-state protocols?"), QStringLiteral("\u2022 OSPF"),
                              QStringLiteral("\u2022 IS-IS")}));
    }
}

// The HTML of a file's questions adds up, each answer and feedback a text
// of its own: once it passes what a file may hold, the file is refused there
// and no more of it is read.
void tst_gift_reader::html_past_the_files_limit_ends_the_reading_data() {
    // last is the question placed after the tags questions that fit; passes says whether it
    // carries the file past its limit.
    QTest::addColumn<QByteArray>("last");  // after as many questions of tags as fit
    QTest::addColumn<bool>("passes");

    // One more tags_question than fit carries the file past its limit, by the floored division in
    // the test slot.
    QTest::newRow("a question of tags more") << tags_question() << true;
    QTest::newRow("a question of answers, each a text") << answers_question() << true;
    // Without [html] none of its texts count as HTML, so the file is read to its end with no
    // fault.
    QTest::newRow("the same written plain") << answers_question().replace("[html]", "") << false;
}

void tst_gift_reader::html_past_the_files_limit_ends_the_reading() {
    QFETCH(QByteArray, last);
    QFETCH(bool, passes);
    // fitting is the floor of the file's limit over one tags_question's parts, so fitting of them
    // fit and one more passes; e.g. a limit of 10000 and 2100 parts give 4, 8400 parts, and a
    // fifth would make 10500.
    const int fitting = most_html_parts_in_a_file / tags_question_parts;
    const bank_model draft = read_gift(QByteArray(tags_question().repeated(fitting) + last + "After? {T}\n"));
    if (!passes) {
        QVERIFY(draft.faults.empty());
        // Every tags_question, the plain question and "After?" are read: fitting + 2.
        QCOMPARE(draft.questions.size(), static_cast<std::size_t>(fitting + 2));
        return;
    }
    // last is not kept and "After?" is never reached; the one fault stands at last's first line.
    QCOMPARE(draft.questions.size(), static_cast<std::size_t>(fitting));
    QCOMPARE(draft.faults.size(), std::size_t{1});
    QCOMPARE(draft.faults[0].place.line, 2 * fitting + 1);
    QVERIFY2(draft.faults[0].what.contains(QStringLiteral("the rest of the file is not read")),
             qPrintable(draft.faults[0].what));
}

QTEST_GUILESS_MAIN(tst_gift_reader)
#include "tst_gift_reader.moc"
