// The exhibit viewer: a question's text files, opened from its exhibit
// buttons, read from the current folder, shown centred in a scaled window;
// and what happens with files that are missing, unreadable or too large.
#include "bank/question_bank.h"
#include "run/quest.h"
#include "support/modal_answerer.h"
#include "support/run_driver.h"
#include "support/test_main.h"
#include "support/working_folder.h"
#include "viewers/exhibit.h"
#include "viewers/exhibit_text.h"

#include <QDir>
#include <QFile>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

#include <unistd.h>

using namespace mireltest;
using namespace mireltest::testing;

namespace {

// Starts a run whose first question names the given exhibits; given a
// folder, the bank is read from there, as a bank file is.
void start_with_exhibits(test_program& p, const QStringList& names, const QString& content_folder = {}) {
    // The bank is replaced only when a folder is given. The new bank keeps the current test name,
    // author and questions, so the only thing that changes is where exhibits are read from. This
    // happens before start_run, so the run starts from the bank that names the folder.
    if (!content_folder.isEmpty()) {
        const question_bank& bank = p->bank();
        p->use_bank(std::make_shared<const question_bank>(bank.test_name(), bank.author_name(), bank.questions(),
                                                          content_folder));
    }
    // The lambda sets the exhibit names on the question in slot 1 before the run starts. The first
    // question therefore carries exactly these names, in this order, and the k-th name belongs to
    // exhibit button k.
    start_run(p, {.quiz = 1},
              [&](std::vector<bank_question>& questions) { in_slot(questions, 1).exhibit_files = names; });
}

// Exhibit buttons are numbered from 1 in their object names, so k = 2 clicks "exhibitbutton(2)",
// the second name given to start_with_exhibits.
void open_exhibit(test_program& p, int k) { click(p->quest(), QStringLiteral("exhibitbutton(%1)").arg(k)); }

// The box holds one LF for each CR LF that exhibit_box_text produced. That is why the expected
// texts below use "\n" while the pure-function rows use "\r\n".
QString shown_text(test_program& p) { return text_of(p->exhibit(), QStringLiteral("Text1")); }

// A difference of one pixel either way is allowed. QRect::center rounds down, so a frame of odd
// width and a screen of even width cannot share an exact middle.
bool centred(const QWidget& window) {
    const QPoint display = QGuiApplication::primaryScreen()->geometry().center();
    const QPoint middle = window.frameGeometry().center();
    return qAbs(middle.x() - display.x()) <= 1 && qAbs(middle.y() - display.y()) <= 1;
}

}  // namespace

// Each _data slot feeds rows to the slot of the same name without the suffix. The first three
// pairs call exhibit_box_text, read_exhibit and has_long_unbroken_run directly; every later test
// drives a whole test_program.
class tst_exhibit : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void box_text_ends_every_line_with_cr_lf_data();
    void box_text_ends_every_line_with_cr_lf();
    void reading_stops_at_the_size_limit_data();
    void reading_stops_at_the_size_limit();

    void long_unbroken_runs_are_found_data();
    void long_unbroken_runs_are_found();
    void exhibit_button_shows_the_file_data();
    void exhibit_button_shows_the_file();
    void second_button_replaces_the_text_and_centres_again();
    void after_close_the_next_click_reads_the_file_anew();
    void text_without_blanks_wraps_anywhere();
    void text_is_read_never_edited();
    void missing_exhibit_does_nothing();
    void a_bank_files_exhibits_come_from_its_folder();
    void a_bank_files_exhibit_outside_its_folder_is_not_read_data();
    void a_bank_files_exhibit_outside_its_folder_is_not_read();
    void unusable_exhibit_is_reported_data();
    void unusable_exhibit_is_reported();
    void window_scales_its_text_and_button();
    void columns_of_a_listing_line_up();
    void moving_on_closes_the_exhibit_data();
    void moving_on_closes_the_exhibit();

private:
    // Made anew by init for each test function and destroyed by cleanup, so no file written by one
    // test is seen by the next.
    std::unique_ptr<working_folder> folder_;
};

// Each test runs in a folder of its own, as the program runs in the folder
// its exhibits are in.
void tst_exhibit::init() {
    // Files are written by relative name, so the folder must be in place before any test body
    // runs. If it is not ready, the QVERIFY stops the test here.
    folder_ = std::make_unique<working_folder>();
    QVERIFY(folder_->ready());
}

// Qt Test calls cleanup after every test function, failed ones included, so the folder is
// destroyed even when a check fails.
void tst_exhibit::cleanup() { folder_.reset(); }

void tst_exhibit::box_text_ends_every_line_with_cr_lf_data() {
    // Each row pairs a file's text with the text the box must show. Every line ends in CR LF, the
    // last one included.
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("shown");
    // The first four rows use different line endings but must all give this one three-line text.
    const QString three = QStringLiteral("interface e0\r\n ip address 10.1.1.1\r\nend\r\n");
    QTest::addRow("CR LF") << "interface e0\r\n ip address 10.1.1.1\r\nend\r\n" << three;
    QTest::addRow("lone CR") << "interface e0\r ip address 10.1.1.1\rend\r" << three;
    QTest::addRow("lone LF") << "interface e0\n ip address 10.1.1.1\nend\n" << three;
    QTest::addRow("no final break") << "interface e0\r\n ip address 10.1.1.1\r\nend" << three;
    // An empty file gets no break added, so the box stays empty.
    QTest::addRow("empty") << ""
                           << "";
    // A single break stays a single break; no extra line is made for the empty text after it.
    QTest::addRow("one break") << "\r\n"
                               << "\r\n";
    QTest::addRow("blank lines kept") << "\r\n\r\nx"
                                      << "\r\n\r\nx\r\n";
    // Only CR followed by LF is a pair. LF then CR is two breaks, so "a\n\rb" becomes the lines
    // "a", "" and "b", each closed by CR LF.
    QTest::addRow("LF CR is two breaks") << "a\n\rb"
                                         << "a\r\n\r\nb\r\n";
}

void tst_exhibit::box_text_ends_every_line_with_cr_lf() {
    QFETCH(QString, file);
    QFETCH(QString, shown);
    QCOMPARE(exhibit_box_text(file), shown);
}

void tst_exhibit::reading_stops_at_the_size_limit_data() {
    // The limit used here is 10 bytes, passed at read_exhibit below. A file is refused as soon as
    // it is larger than the limit.
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("outcome");
    QTest::addColumn<QString>("text");
    QTest::addRow("just under the limit") << QByteArray("123456789") << int(exhibit_outcome::read) << "123456789\r\n";
    // The limit counts bytes in the file, before line breaks are changed: six digits, CR, LF and
    // two digits make exactly 10 bytes, which is still read.
    QTest::addRow("at the limit") << QByteArray("123456\r\n89") << int(exhibit_outcome::read) << "123456\r\n89\r\n";
    // Eleven bytes is over the limit. The file is refused with empty text, not cut down to its
    // first 10 bytes.
    QTest::addRow("one byte over") << QByteArray("12345678901") << int(exhibit_outcome::too_large) << "";
    // The two UTF-8 bytes for é bring the file to 6 bytes, under the limit. The line gets CR LF
    // like any other line.
    QTest::addRow("decoded in the system code page (UTF-8 here)")
        << QByteArray("caf\xc3\xa9\n") << int(exhibit_outcome::read) << QStringLiteral("caf\u00e9\r\n");
}

void tst_exhibit::reading_stops_at_the_size_limit() {
    QFETCH(QByteArray, bytes);
    QFETCH(int, outcome);
    QFETCH(QString, text);
    write_file(QStringLiteral("listing.txt"), bytes);
    // A small limit keeps the boundary rows short. The program's own limit, exhibit_size_limit, is
    // used by unusable_exhibit_is_reported.
    const exhibit_text read = read_exhibit(QStringLiteral("listing.txt"), 10);
    QCOMPARE(int(read.outcome), outcome);
    QCOMPARE(read.text, text);
}

void tst_exhibit::long_unbroken_runs_are_found_data() {
    // A run is a stretch with no space, tab or line break in it. It is long only when it is longer
    // than the limit of 5 passed below.
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("found");
    QTest::addRow("words") << "ip ospf area 0\r\n" << false;
    // Five x's equal the limit and are not long.
    QTest::addRow("run as long as allowed") << QString(5, u'x') << false;
    QTest::addRow("run one longer") << QString(6, u'x') << true;
    QTest::addRow("broken by a tab") << "xxxxx\txxxxx" << false;
    QTest::addRow("broken by a line break") << "xxxxx\r\nxxxxx" << false;
    // The search carries on past the short words "ab" and "cd" and finds the trailing run of 8,
    // which is over 5.
    QTest::addRow("long run after short ones") << "ab cd xxxxxxxx" << true;
}

void tst_exhibit::long_unbroken_runs_are_found() {
    QFETCH(QString, text);
    QFETCH(bool, found);
    QCOMPARE(has_long_unbroken_run(text, 5), found);
}

void tst_exhibit::exhibit_button_shows_the_file_data() {
    QTest::addColumn<QByteArray>("bytes");
    // The rows below expect the same shown text for all line-ending forms, and no break at all for
    // an empty file.
    QTest::addColumn<QString>("shown");  // a CR LF shows as one line break
    QTest::addRow("CR LF") << QByteArray("one\r\ntwo\r\nthree\r\n") << "one\ntwo\nthree\n";
    QTest::addRow("lone CR, the same text") << QByteArray("one\rtwo\rthree\r") << "one\ntwo\nthree\n";
    QTest::addRow("lone LF, the same text") << QByteArray("one\ntwo\nthree\n") << "one\ntwo\nthree\n";
    QTest::addRow("three lines without a final break") << QByteArray("one\r\ntwo\r\nthree") << "one\ntwo\nthree\n";
    QTest::addRow("empty file: empty box") << QByteArray() << "";
}

void tst_exhibit::exhibit_button_shows_the_file() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, shown);
    write_file(QStringLiteral("r1.txt"), bytes);
    test_program p;
    start_with_exhibits(p, {QStringLiteral("r1.txt")});
    // Nothing is loaded before the first click.
    QVERIFY(!p->exhibit().is_loaded());
    open_exhibit(p, 1);
    QWidget& window = p->exhibit().window();
    QVERIFY(window.isVisible());
    // With no parent widget, the window is a top-level window of its own.
    QVERIFY(!window.parentWidget());  // no owner: the question screen stays usable
    QCOMPARE(window.windowTitle(), QStringLiteral("Exhibit"));
    QVERIFY(centred(window));
    QCOMPARE(shown_text(p), shown);
    // The close button's caption is lower case.
    QCOMPARE(find<QPushButton>(p->exhibit(), QStringLiteral("Command1"))->text(), QStringLiteral("close"));
}

void tst_exhibit::second_button_replaces_the_text_and_centres_again() {
    // Two exhibits, so the second click lands on a window that is already open.
    write_file(QStringLiteral("show-run.txt"), "hostname R1\r\n");
    write_file(QStringLiteral("show-ip-route.txt"), "C 10.0.0.0/8 is directly connected\r\n");
    test_program p;
    start_with_exhibits(p, {QStringLiteral("show-run.txt"), QStringLiteral("show-ip-route.txt")});
    open_exhibit(p, 1);
    // A QPointer becomes null if the window is deleted. The comparison below therefore fails both
    // if the window was replaced and if it was destroyed.
    QPointer<QWidget> window = &p->exhibit().window();
    // After this move, centred() can only pass if opening the second exhibit centred the window
    // again.
    window->move(5, 7);  // the user moves it aside
    open_exhibit(p, 2);
    QCOMPARE(&p->exhibit().window(), window.data());
    QCOMPARE(shown_text(p), QStringLiteral("C 10.0.0.0/8 is directly connected\n"));
    QVERIFY(centred(*window));
}

// Close hides the window but keeps it loaded. The file is then rewritten, and seeing "after" shows
// that the next click reads the file again instead of reusing the earlier text.
void tst_exhibit::after_close_the_next_click_reads_the_file_anew() {
    write_file(QStringLiteral("r1.txt"), "before\r\n");
    test_program p;
    start_with_exhibits(p, {QStringLiteral("r1.txt")});
    open_exhibit(p, 1);
    QWidget& window = p->exhibit().window();
    click(p->exhibit(), QStringLiteral("Command1"));
    QVERIFY(p->exhibit().is_loaded());
    QVERIFY(window.isHidden());
    write_file(QStringLiteral("r1.txt"), "after\r\n");
    // Moved while hidden, so the check below proves that reopening centres the window.
    window.move(5, 7);
    open_exhibit(p, 1);
    QVERIFY(window.isVisible());
    QVERIFY(centred(window));
    QCOMPARE(shown_text(p), QStringLiteral("after\n"));
}

void tst_exhibit::text_without_blanks_wraps_anywhere() {
    write_file(QStringLiteral("words.txt"), "crypto key pubkey-chain rsa\r\n");
    // The blob is one character longer than the longest run that is still wrapped at words, so it
    // needs WrapAnywhere.
    write_file(QStringLiteral("blob.txt"), QByteArray(longest_run_wrapped_at_words + 1, 'A'));
    test_program p;
    start_with_exhibits(p, {QStringLiteral("blob.txt"), QStringLiteral("words.txt")});
    auto wrap = [&] { return find<QPlainTextEdit>(p->exhibit(), QStringLiteral("Text1"))->wordWrapMode(); };
    open_exhibit(p, 1);
    QCOMPARE(wrap(), QTextOption::WrapAnywhere);
    // The run has longest_run_wrapped_at_words + 1 characters, plus the single break added at its
    // end, so the size is longest_run_wrapped_at_words + 2.
    QCOMPARE(shown_text(p).size(), longest_run_wrapped_at_words + 2);
    // The words file is opened after the blob, which shows the wrap mode is set on every open
    // rather than kept from the last file.
    open_exhibit(p, 2);
    QCOMPARE(wrap(), QTextOption::WrapAtWordBoundaryOrAnywhere);
}

void tst_exhibit::text_is_read_never_edited() {
    write_file(QStringLiteral("r1.txt"), "router ospf 1\r\n");
    test_program p;
    start_with_exhibits(p, {QStringLiteral("r1.txt")});
    open_exhibit(p, 1);
    QWidget& window = p->exhibit().window();
    // The window must be active before the focus check, or focusWidget would not report a widget
    // in this window.
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    auto* text = find<QPlainTextEdit>(p->exhibit(), QStringLiteral("Text1"));
    // Clicking the text does not give it focus: focus stays on the close button, so the keys typed
    // next go to the button and the text is unchanged.
    QTest::mouseClick(text->viewport(), Qt::LeftButton);
    QCOMPARE(QApplication::focusWidget(), find<QWidget>(p->exhibit(), QStringLiteral("Command1")));
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("no"));
    QCOMPARE(shown_text(p), QStringLiteral("router ospf 1\n"));
}

void tst_exhibit::missing_exhibit_does_nothing() {
    test_program p;
    start_with_exhibits(p, {QStringLiteral("not-there.txt")});
    // The answerer is made before the click, so any modal box that appeared would be counted here
    // instead of blocking the test.
    modal_answerer answers;
    open_exhibit(p, 1);
    QCOMPARE(answers.count(), 0);
    QVERIFY(!p->exhibit().is_loaded());
}

void tst_exhibit::a_bank_files_exhibits_come_from_its_folder() {
    // The bank's folder holds the exhibit; the working directory holds another
    // file of the same name that must not be read.
    QTemporaryDir bank_folder;
    write_file(bank_folder.filePath(QStringLiteral("show-vlan.txt")), "VLAN 10 users\r\n");
    write_file(QStringLiteral("show-vlan.txt"), "the working directory's file\r\n");
    test_program p;
    // Passing the bank folder rebuilds the bank with it. The file in the working directory, which
    // has the same name, must then be ignored.
    start_with_exhibits(p, {QStringLiteral("show-vlan.txt")}, bank_folder.path());
    open_exhibit(p, 1);
    QCOMPARE(shown_text(p), QStringLiteral("VLAN 10 users\n"));
}

void tst_exhibit::a_bank_files_exhibit_outside_its_folder_is_not_read_data() {
    // Both rows name a path that looks as if it is inside the bank folder. In one the file is a
    // link; in the other a folder on the path is a link.
    QTest::addColumn<QString>("name");
    QTest::addRow("a link to a file elsewhere") << "show-vlan.txt";
    QTest::addRow("a file in a folder that is a link elsewhere") << "exhibits/show-vlan.txt";
}

// The bank's names were checked when it was read; a link put in its folder
// afterwards must not lead the exhibit window out of it either.
void tst_exhibit::a_bank_files_exhibit_outside_its_folder_is_not_read() {
    QFETCH(QString, name);
    QTemporaryDir bank_folder;
    test_program p;
    // The run starts first, and the links are made only afterwards, so they appear after the
    // bank's names were checked.
    start_with_exhibits(p, {name}, bank_folder.path());
    write_file(QStringLiteral("show-vlan.txt"), "a file of the user's own\r\n");
    // QFile::link takes the target first, so this makes show-vlan.txt in the bank folder point at
    // the user's file in the working directory.
    QVERIFY(QFile::link(QDir::current().filePath(QStringLiteral("show-vlan.txt")),
                        bank_folder.filePath(QStringLiteral("show-vlan.txt"))));
    // "exhibits" in the bank folder points at the working directory, so exhibits/show-vlan.txt
    // reaches the same user's file. Both links are made for every row, so only the name differs
    // between rows.
    QVERIFY(QFile::link(QDir::currentPath(), bank_folder.filePath(QStringLiteral("exhibits"))));
    modal_answerer answers;
    open_exhibit(p, 1);
    // There is exactly one message, and it quotes the name as the bank gives it.
    QCOMPARE(answers.count(), 1);
    QCOMPARE(answers.last().text,
             QStringLiteral("The exhibit file \"%1\" lies outside the bank's folder and is not shown.").arg(name));
    QVERIFY(!p->exhibit().is_loaded());
}

void tst_exhibit::unusable_exhibit_is_reported_data() {
    QTest::addColumn<QString>("name");
    // The last row expects no message: a folder named as an exhibit gets the same silence as a
    // missing file.
    QTest::addColumn<QString>("message");  // empty: nothing said
    QTest::addRow("larger than the limit") << "huge.txt"
                                           << "The exhibit file \"huge.txt\" is larger than 1 MiB and is not shown.";
    QTest::addRow("read fails") << "broken.txt"
                                << "The exhibit file \"broken.txt\" could not be read.";
    QTest::addRow("no permission") << "locked.txt"
                                   << "The exhibit file \"locked.txt\" could not be read.";
    QTest::addRow("a folder is no exhibit file") << "configs"
                                                 << "";
}

void tst_exhibit::unusable_exhibit_is_reported() {
    QFETCH(QString, name);
    QFETCH(QString, message);
    {
        // The inner block closes the file before the tests go on. The resize leaves it exactly one
        // byte over exhibit_size_limit.
        QFile huge(QStringLiteral("huge.txt"));  // sparse: nothing written
        QVERIFY(huge.open(QIODevice::WriteOnly));
        QVERIFY(huge.resize(exhibit_size_limit + 1));
    }
    // An ordinary file whose every read fails, whoever runs the test.
    QVERIFY(QFile::link(QStringLiteral("/proc/self/mem"), QStringLiteral("broken.txt")));
    // Every fixture is made for every row, so only the name chosen decides the outcome.
    write_file(QStringLiteral("locked.txt"), "secret\r\n");
    QVERIFY(QFile::setPermissions(QStringLiteral("locked.txt"), QFileDevice::Permissions()));
    QVERIFY(QDir().mkdir(QStringLiteral("configs")));
    // The root user can read a file with no permission bits set, so the locked row would not fail
    // to read.
    if (name == QStringLiteral("locked.txt") && geteuid() == 0) QSKIP("permissions do not stop root");

    test_program p;
    start_with_exhibits(p, {name});
    modal_answerer answers;
    open_exhibit(p, 1);
    // No message is expected when the row's message is empty, and exactly one otherwise; that one
    // must carry the program's title.
    QCOMPARE(answers.count(), message.isEmpty() ? 0 : 1);
    if (!message.isEmpty()) {
        QCOMPARE(answers.last().title, QStringLiteral("mireltest"));
        QCOMPARE(answers.last().text, message);
    }
    QVERIFY(!p->exhibit().is_loaded());
    // After any of these failures the question window stays open.
    QVERIFY(p->quest().window().isVisible());
}

void tst_exhibit::window_scales_its_text_and_button() {
    write_file(QStringLiteral("r1.txt"), "line\r\n");
    test_program p;
    start_with_exhibits(p, {QStringLiteral("r1.txt")});
    open_exhibit(p, 1);
    QWidget& window = p->exhibit().window();
    // Base layout: window 585 x 318, text box at 8,8 of size 569 x 273, button at 240,288 of size
    // 129 x 25.
    QCOMPARE(window.size(), QSize(585, 318));
    auto* text = find<QWidget>(p->exhibit(), QStringLiteral("Text1"));
    auto* close = find<QWidget>(p->exhibit(), QStringLiteral("Command1"));
    QCOMPARE(text->geometry(), QRect(8, 8, 569, 273));
    QCOMPARE(close->geometry(), QRect(240, 288, 129, 25));
    QCOMPARE(text->font().pointSizeF(), 8.0);  // the exhibit's 8.25 points, recorded as 8
    // Doubling the window doubles every figure: 8,8,569,273 becomes 16,16,1138,546, 240,288,129,25
    // becomes 480,576,258,50, and 8 points becomes 16 points for both the text and the button.
    window.resize(1170, 636);
    QCOMPARE(text->geometry(), QRect(16, 16, 1138, 546));
    QCOMPARE(close->geometry(), QRect(480, 576, 258, 50));
    QCOMPARE(text->font().pointSizeF(), 16.0);
    QCOMPARE(close->font().pointSizeF(), 16.0);
}

// Exhibits are listings and command output: a routing table's columns line
// up only in a fixed-pitch face, the one the answer window shows its answer
// lines in, at every size of the window.
void tst_exhibit::columns_of_a_listing_line_up() {
    write_file(QStringLiteral("show-ip-route.txt"),
               "C    10.1.1.0/24 is directly connected, FastEthernet0/0\r\n"
               "O    172.16.0.0/16 [110/65] via 10.1.1.2, 00:01:12, Serial0/0/0\r\n");
    test_program p;
    start_with_exhibits(p, {QStringLiteral("show-ip-route.txt")});
    open_exhibit(p, 1);
    QWidget& window = p->exhibit().window();
    auto* text = find<QPlainTextEdit>(p->exhibit(), QStringLiteral("Text1"));
    // answer_face is a copy of the QFont, so it stays usable after the answer window is unloaded
    // on the next line.
    const QFont answer_face = find<QPlainTextEdit>(p->theanswer(), QStringLiteral("Text1"))->font();
    p->theanswer().unload();
    // The check runs at the base size and at double size, so scaling the font must not change its
    // face.
    for (const QSize size : {QSize(585, 318), QSize(1170, 636)}) {
        window.resize(size);
        const QFontInfo shown(text->font());
        QVERIFY(shown.fixedPitch());
        QCOMPARE(shown.family(), QFontInfo(answer_face).family());
        const QFontMetricsF metrics(text->font());
        QCOMPARE(metrics.horizontalAdvance(QStringLiteral("C    10.1.1.0")),
                 metrics.horizontalAdvance(QStringLiteral("O    172.16.0")));
    }
    // The loop leaves the window at 1170 x 636, twice the base, so the font is 16 points.
    QCOMPARE(text->font().pointSizeF(), 16.0);  // scaled with the window
}

void tst_exhibit::moving_on_closes_the_exhibit_data() {
    // These are three ways away from the question, each named by the question window's own button.
    QTest::addColumn<QString>("button");
    QTest::addRow("NEXT") << "NextButton";
    QTest::addRow("BACK") << "backbutton";
    QTest::addRow("Quit Test: the results unload every main screen") << "quitquiz";
}

void tst_exhibit::moving_on_closes_the_exhibit() {
    QFETCH(QString, button);
    write_file(QStringLiteral("r1.txt"), "line\r\n");
    test_program p;
    start_with_exhibits(p, {QStringLiteral("r1.txt")});
    open_exhibit(p, 1);
    QVERIFY(p->exhibit().window().isVisible());
    click(p->quest(), button);
    // Each way away unloads the exhibit, not only hides it.
    QVERIFY(!p->exhibit().is_loaded());
}

MIRELTEST_TEST_MAIN(tst_exhibit)
#include "tst_exhibit.moc"
