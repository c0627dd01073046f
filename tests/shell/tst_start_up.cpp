// Start-up from the command line: what it asks for, a bank file of the
// user's own taken through a whole quiz, and faulty bank files (among them
// FIFOs and devices, which hung the program) refused with one message box
// naming the file and the first fault, a non-zero exit and nothing else
// touched.
#include "bank/bank_file.h"
#include "shell/command_line.h"
#include "shell/start_up.h"
#include "support/child_process.h"
#include "support/modal_answerer.h"
#include "support/run_driver.h"
#include "support/sample_bank.h"
#include "support/test_main.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>

using namespace mireltest;
using namespace mireltest::testing;

namespace {

// Nine questions: two to a quiz, the ninth never asked. Quiz 3 asks slot 3,
// true or false ("True" correct), and slot 7, a typed answer ("22" or "TCP 22").
const QString small_bank = QStringLiteral(MIRELTEST_SOURCE_DIR "/tests/shell/fixtures/own_bank/bank.json");

program_services services_in(const QTemporaryDir& folder) {
    return {std::make_unique<fake_clock>(), std::make_unique<scripted_random>(),
            settings_store::in_file(folder.filePath(QStringLiteral("settings.ini"))),
            [] { QCoreApplication::exit(exit_status::ok); }};
}

QByteArray json_of(const QJsonObject& bank) { return QJsonDocument(bank).toJson(); }

// The variables by which Qt picks its platform and finds a display.
const char* const display_variables[] = {"QT_QPA_PLATFORM", "DISPLAY",          "WAYLAND_DISPLAY",
                                         "WAYLAND_SOCKET",  "XDG_SESSION_TYPE", "XDG_RUNTIME_DIR"};

// A Unix socket at `path` left behind, bound and closed, by a Wayland
// compositor that has gone.
class compositor_socket {
public:
    explicit compositor_socket(const QString& path) {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const QByteArray name = QFile::encodeName(path);
        if (name.size() >= qsizetype(sizeof(address.sun_path))) return;
        std::memcpy(address.sun_path, name.constData(), name.size() + 1);
        fd_ = ::socket(AF_UNIX, SOCK_STREAM, 0);
        ready_ = fd_ >= 0 && ::bind(fd_, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0;
        close();
    }
    ~compositor_socket() { close(); }
    compositor_socket(const compositor_socket&) = delete;
    compositor_socket& operator=(const compositor_socket&) = delete;
    bool ready() const { return ready_; }

private:
    void close() {
        if (fd_ >= 0) ::close(fd_);
        fd_ = -1;
    }
    int fd_ = -1;
    bool ready_ = false;
};

}  // namespace

class tst_start_up : public QObject {
    Q_OBJECT

private slots:
    void command_line_is_read_data();
    void command_line_is_read();
    void a_faulty_bank_file_is_refused_data();
    void a_faulty_bank_file_is_refused();
    void a_bank_that_is_no_ordinary_file_is_refused_at_once_data();
    void a_bank_that_is_no_ordinary_file_is_refused_at_once();
    void a_bank_file_names_the_test_on_the_start_up_screen();
    void a_whole_quiz_on_a_bank_file();
    void an_unreachable_display_never_stops_the_program_data();
    void an_unreachable_display_never_stops_the_program();
};

void tst_start_up::command_line_is_read_data() {
    using request = command_line::request;
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("what");
    QTest::addColumn<QString>("detail");  // run: the bank file; print: part of the text; refuse: the reason
    QTest::addRow("nothing: the compiled bank") << QStringList{QStringLiteral("mireltest")} << int(request::run) << "";
    QTest::addRow("a bank file") << QStringList{QStringLiteral("mireltest"), QStringLiteral("--bank"),
                                                QStringLiteral("my questions.json")}
                                 << int(request::run) << "my questions.json";
    QTest::addRow("a bank file after =") << QStringList{QStringLiteral("mireltest"), QStringLiteral("--bank=my.json")}
                                         << int(request::run) << "my.json";
    QTest::addRow("version") << QStringList{QStringLiteral("mireltest"), QStringLiteral("--version")}
                             << int(request::print) << "mireltest " MIRELTEST_VERSION "\n";
    QTest::addRow("help, short") << QStringList{QStringLiteral("mireltest"), QStringLiteral("-h")}
                                 << int(request::print) << "--bank <FILE>";
    QTest::addRow("unknown option, dashes as typed")
        << QStringList{QStringLiteral("mireltest"), QStringLiteral("--frobnicate")} << int(request::refuse)
        << "Unknown option '--frobnicate'.";
    QTest::addRow("unknown option with a value")
        << QStringList{QStringLiteral("mireltest"), QStringLiteral("--frobnicate=yes")} << int(request::refuse)
        << "Unknown option '--frobnicate'.";
    QTest::addRow("unknown short options") << QStringList{QStringLiteral("mireltest"), QStringLiteral("-xy")}
                                           << int(request::refuse) << "Unknown options '-x', '-y'.";
    QTest::addRow("help names the column") << QStringList{QStringLiteral("mireltest"), QStringLiteral("--help")}
                                           << int(request::print) << "FILE:LINE:COLUMN:";
    QTest::addRow("a file without --bank")
        << QStringList{QStringLiteral("mireltest"), QStringLiteral("my.json")} << int(request::refuse)
        << "Unexpected argument 'my.json'; a bank file is given with --bank FILE.";
    QTest::addRow("--bank without a file") << QStringList{QStringLiteral("mireltest"), QStringLiteral("--bank")}
                                           << int(request::refuse) << "Missing value after '--bank'.";
    QTest::addRow("--bank with an empty name")
        << QStringList{QStringLiteral("mireltest"), QStringLiteral("--bank"), QString()} << int(request::refuse)
        << "--bank needs the name of a bank file.";
    QTest::addRow("--bank twice") << QStringList{QStringLiteral("mireltest"), QStringLiteral("--bank"),
                                                 QStringLiteral("a.json"), QStringLiteral("--bank"),
                                                 QStringLiteral("b.json")}
                                  << int(request::refuse) << "--bank may be given only once.";
    QTest::addRow("check") << QStringList{QStringLiteral("mireltest"), QStringLiteral("--check"),
                                          QStringLiteral("week 1.gift")}
                           << int(request::check) << "week 1.gift";
    QTest::addRow("convert, leaving out what cannot be asked")
        << QStringList{QStringLiteral("mireltest"), QStringLiteral("--skip-unsupported"),
                       QStringLiteral("--convert=export.xml")}
        << int(request::convert) << "export.xml";
    QTest::addRow("a bank file, leaving out what cannot be asked")
        << QStringList{QStringLiteral("mireltest"), QStringLiteral("--bank"), QStringLiteral("export.xml"),
                       QStringLiteral("--skip-unsupported")}
        << int(request::run) << "export.xml";
    QTest::addRow("leaving out, written between the option and its file")
        << QStringList{QStringLiteral("mireltest"), QStringLiteral("--check"), QStringLiteral("--skip-unsupported"),
                       QStringLiteral("week 3.gift")}
        << int(request::check) << "week 3.gift";
    QTest::addRow("check and run at once")
        << QStringList{QStringLiteral("mireltest"), QStringLiteral("--bank"), QStringLiteral("a.json"),
                       QStringLiteral("--check"), QStringLiteral("a.json")}
        << int(request::refuse) << "--bank and --check cannot be given together.";
    QTest::addRow("check twice") << QStringList{QStringLiteral("mireltest"), QStringLiteral("--check"),
                                                QStringLiteral("a.txt"), QStringLiteral("--check"),
                                                QStringLiteral("b.txt")}
                                 << int(request::refuse) << "--check may be given only once.";
    QTest::addRow("leaving out, but from no file")
        << QStringList{QStringLiteral("mireltest"), QStringLiteral("--skip-unsupported")} << int(request::refuse)
        << "--skip-unsupported goes with --bank, --check or --convert and a bank file.";
}

void tst_start_up::command_line_is_read() {
    QFETCH(QStringList, arguments);
    QFETCH(int, what);
    QFETCH(QString, detail);
    const command_line asked = read_command_line(arguments);
    QCOMPARE(int(asked.what), what);
    switch (asked.what) {
        case command_line::request::run:
        case command_line::request::check:
        case command_line::request::convert:
            QCOMPARE(asked.bank_file, detail);
            QCOMPARE(asked.skip_unsupported, arguments.contains(QStringLiteral("--skip-unsupported")));
            break;
        case command_line::request::print:
            QVERIFY2(asked.text.contains(detail), qPrintable(asked.text));
            break;
        case command_line::request::refuse:
            QCOMPARE(asked.text, detail);
            break;
    }
}

void tst_start_up::a_faulty_bank_file_is_refused_data() {
    QTest::addColumn<QString>("kind");        // "missing", "folder" or "file"
    QTest::addColumn<QByteArray>("content");  // of a file
    QTest::addColumn<qint64>("grown_to");     // a file made this large, 0 = as written
    QTest::addColumn<QString>("fault");       // after the file's name; a "(" ends where the system's words begin
    QTest::addRow("missing") << "missing" << QByteArray() << qint64(0) << "does not exist";
    QTest::addRow("unreadable: a folder") << "folder" << QByteArray() << qint64(0) << "cannot be read (";
    QTest::addRow("not JSON") << "file" << QByteArray("test_name: My questions\n") << qint64(0) << "is not JSON (";
    QTest::addRow("JSON of another form") << "file" << QByteArray(R"({"title": "My questions", "items": []})")
                                          << qint64(0) << "\"questions\" must be a list of questions";
    QTest::addRow("200 MB") << "file" << QByteArray("{") << qint64(200) * 1024 * 1024
                            << "is 200 MiB; a bank file may have at most 4 MiB";
    QJsonObject bank = sample_bank(4);
    set_question_field(bank, 1, "question", QJsonArray{QString(1000000, u'x')});
    QTest::addRow("a text of a million characters")
        << "file" << json_of(bank) << qint64(0)
        << "slot 2: \"question\" is 1000000 characters long; a text may have at most 5000";
    bank = sample_bank(4);
    QJsonArray seven;
    for (int k = 1; k <= 7; ++k)
        seven.append(
            QJsonObject{{QStringLiteral("text"), QString::number(k * 8)}, {QStringLiteral("correct"), k == 4}});
    set_question_field(bank, 0, "choices", seven);
    QTest::addRow("seven choices") << "file" << json_of(bank) << qint64(0)
                                   << "slot 1: has 7 choices; a question needs one to six";
    bank = sample_bank(4);
    set_question_field(bank, 3, "slot", 301);
    QTest::addRow("a slot past the largest bank")
        << "file" << json_of(bank) << qint64(0) << "question 4: slot 301 is outside 1 to 300";
    QTest::addRow("empty bank") << "file" << json_of(sample_bank(0)) << qint64(0)
                                << "holds no questions; a bank holds 4 to 300 questions";
    bank = sample_bank(4);
    set_question_field(bank, 2, "exhibit_files",
                       QJsonArray{QStringLiteral("/proc/self/environ"), QString(), QString()});
    QTest::addRow("an exhibit anywhere on the system")
        << "file" << json_of(bank) << qint64(0)
        << "slot 3: exhibit_files 1 \"/proc/self/environ\" is an absolute name; a bank may name only files in its "
           "own folder and below it";
    bank = sample_bank(4);
    set_question_field(bank, 3, "diagram_files",
                       QJsonArray{QString(), QStringLiteral("../../home/user/.ssh/id_rsa"), QString()});
    QTest::addRow("a diagram up and out of the bank's folder")
        << "file" << json_of(bank) << qint64(0)
        << "slot 4: diagram_files 2 \"../../home/user/.ssh/id_rsa\" leads out through \"..\"; a bank may name only "
           "files in its own folder and below it";
}

void tst_start_up::a_faulty_bank_file_is_refused() {
    QFETCH(QString, kind);
    QFETCH(QByteArray, content);
    QFETCH(qint64, grown_to);
    QFETCH(QString, fault);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("my questions.json"));
    if (kind == QLatin1String("folder")) QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("my questions.json")));
    if (kind == QLatin1String("file")) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QVERIFY(file.write(content) == content.size());
        if (grown_to > 0) QVERIFY(file.resize(grown_to));  // sparse: no 200 MB written
    }

    int services_made = 0;
    modal_answerer answers;
    const int status = run_program({QStringLiteral("mireltest"), QStringLiteral("--bank"), path}, [&] {
        ++services_made;
        // A bank taken by mistake starts the program: end it, so the test
        // fails at once rather than waits for a user.
        QTimer::singleShot(0, [] { QCoreApplication::exit(99); });
        return services_in(folder);
    });
    QCOMPARE(status, exit_status::bank_refused);
    QCOMPARE(answers.count(), 1);
    QCOMPARE(answers.last().window, QStringLiteral("message"));
    QCOMPARE(answers.last().title, QStringLiteral("mireltest"));
    // The line the fault lies on, when it lies in one place, is not this table's concern.
    const QString expected =
        QStringLiteral("This question bank cannot be used.\n") + path + QStringLiteral(": ") + fault;
    QString shown = answers.last().text;
    shown.replace(QRegularExpression(QStringLiteral("(?<=\\.json):\\d+(:\\d+)?: ")), QStringLiteral(": "));
    QVERIFY2(shown == expected || (fault.endsWith(u'(') && shown.startsWith(expected)), qPrintable(shown));
    // No program was made: no screen, no settings store, no settings file.
    QCOMPARE(services_made, 0);
    for (const QWidget* w : QApplication::topLevelWidgets()) QVERIFY(!w->isVisible());
    QVERIFY(!QFileInfo::exists(folder.filePath(QStringLiteral("settings.ini"))));
}

void tst_start_up::a_bank_that_is_no_ordinary_file_is_refused_at_once_data() {
    QTest::addColumn<QString>("bank");  // "fifo": a FIFO made for the test
    QTest::addRow("a FIFO nobody writes to") << "fifo";
    QTest::addRow("standard input, a pipe nobody writes to") << "/dev/stdin";
    QTest::addRow("a device without end") << "/dev/zero";
}

// Opening a FIFO waits for a writer, reading a pipe for its end: the program
// hung before any window or message. Run in a child process, so a hang is
// reported and the runner goes on.
void tst_start_up::a_bank_that_is_no_ordinary_file_is_refused_at_once() {
    QFETCH(QString, bank);
    QTemporaryDir folder;
    if (bank == QLatin1String("fifo")) {
        bank = folder.filePath(QStringLiteral("bank.json"));
        QCOMPARE(::mkfifo(QFile::encodeName(bank).constData(), 0600), 0);
    }
    const child_run run = run_child(QStringLiteral(MIRELTEST_START_UP_CHILD), {QStringLiteral("--bank"), bank}, 60000);
    QVERIFY2(run.ended && !run.crashed, qPrintable(run.account()));
    QCOMPARE(run.exit_code, exit_status::bank_refused);
    QCOMPARE(run.output, QStringLiteral("message: This question bank cannot be used.\n") + bank +
                             QStringLiteral(": cannot be read (not an ordinary file)\n"));
}

void tst_start_up::a_bank_file_names_the_test_on_the_start_up_screen() {
    QTemporaryDir folder;
    QString caption, author;
    // Once the program runs: read the start-up screen, then "Exit".
    QTimer::singleShot(0, [&] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (w->objectName() != QLatin1String("Welcome") || !w->isVisible()) continue;
            caption = w->windowTitle();
            author = w->findChild<QLineEdit*>(QStringLiteral("author_name2"))->text();
            QTest::mouseClick(w->findChild<QPushButton*>(QStringLiteral("Command1")), Qt::LeftButton);
            return;
        }
        QCoreApplication::exit(99);  // no start-up screen: end the run, failed
    });
    const int status = run_program({QStringLiteral("mireltest"), QStringLiteral("--bank"), small_bank},
                                   [&] { return services_in(folder); });
    QCOMPARE(status, exit_status::ok);
    QCOMPARE(caption, QStringLiteral("Study Group Bank 2.0") + welcome_screen::engine_version);
    QCOMPARE(author, QStringLiteral("group@example.org"));
}

void tst_start_up::a_whole_quiz_on_a_bank_file() {
    bank_file_reading reading = read_bank_file(small_bank);
    QCOMPARE(reading.faults, QStringList());
    test_program p(std::move(reading.bank));
    p.random().values = {0.9f};  // each shuffle of two choices swaps them
    run_setup setup;
    setup.quiz = 3;
    setup.random_answers = true;
    setup.answer_when_right = true;
    modal_answerer answers;
    start_run(p, setup);
    QCOMPARE(p->bank().total_questions(), 9);
    QCOMPARE(p->bank().questions_per_quiz(), 2);
    QCOMPARE(p->bank().content_folder(), QFileInfo(small_bank).absolutePath());

    // Quiz 3, position 1: slot 3, true or false, its two choices swapped.
    screen& quest = p->quest();
    QCOMPARE(text_of(quest, QStringLiteral("qid")), QStringLiteral(" 3"));
    QCOMPARE(find<QPlainTextEdit>(quest, box(1))->toPlainText(), QStringLiteral("False"));
    QCOMPARE(find<QPlainTextEdit>(quest, box(2))->toPlainText(), QStringLiteral("True"));
    QVERIFY(!shown(quest, mark(3)));
    tick(p, QStringLiteral("B"));
    click(quest, QStringLiteral("NextButton"));

    // Position 2: slot 7, a typed answer, matched without regard to case or outer blanks.
    QCOMPARE(text_of(quest, QStringLiteral("qid")), QStringLiteral(" 7"));
    QVERIFY(shown(quest, QStringLiteral("typestuff")));
    QTest::keyClicks(find<QPlainTextEdit>(quest, box(1)), QStringLiteral(" tcp 22 "));
    click(quest, QStringLiteral("NextButton"));

    QCOMPARE(answers.count(), 2);
    for (const modal_seen& seen : answers.seen()) QVERIFY(seen.text.startsWith(QStringLiteral("Great Job.")));
    screen& results = p->finalscore();
    QVERIFY(results.window().isVisible());
    QCOMPARE(text_of(results, QStringLiteral("rig")), QStringLiteral(" 2"));
    QCOMPARE(text_of(results, QStringLiteral("tot")), QStringLiteral(" 2"));
    QCOMPARE(text_of(results, QStringLiteral("per")), QStringLiteral(" 100%"));
    QCOMPARE(find<QListWidget>(results, QStringLiteral("List1"))->count(), 2);

    // The run showed slot 3 swapped; the bank keeps the file's order, before
    // and after "Quit to MENU".
    QCOMPARE(shown_choices(at_slot(p, 3)).front().text, QStringLiteral("False"));
    QCOMPARE(p->bank().question_in_slot(3).choices.front(), (bank_choice{QStringLiteral("True"), true}));
    click(results, QStringLiteral("Command1"));
    QVERIFY(p->welcome().window().isVisible());
    QCOMPARE(p->welcome().window().windowTitle(),
             QStringLiteral("Study Group Bank 2.0") + welcome_screen::engine_version);
    QCOMPARE(p->bank().question_in_slot(3).choices.front(), (bank_choice{QStringLiteral("True"), true}));
    QCOMPARE(at_slot(p, 3).result, outcome::right);  // run state stays until "I Agree"

    // The next run starts clean: nothing judged, nothing ticked or typed, and
    // unshuffled choices in the file's order.
    setup.random_answers = false;
    agree_and_start(p, setup);
    for (const run_position& position : p->run()->positions) {
        QCOMPARE(position.result, outcome::not_judged);
        QCOMPARE(position.ticked, (std::array<bool, most_choices>{}));
        QVERIFY(position.typed_answer.isEmpty());
    }
    QCOMPARE(find<QPlainTextEdit>(quest, box(1))->toPlainText(), QStringLiteral("True"));
    QVERIFY(!find<QCheckBox>(quest, mark(1))->isChecked());
    QVERIFY(!find<QCheckBox>(quest, mark(2))->isChecked());
}

void tst_start_up::an_unreachable_display_never_stops_the_program_data() {
    QTest::addColumn<QStringList>("qt_options");
    QTest::addColumn<QString>("platform");  // QT_QPA_PLATFORM; empty: not set, as with DISPLAY and the rest
    QTest::addColumn<QString>("display");
    QTest::addColumn<QString>("wayland");  // a name in the runtime folder; "stale" is a socket nobody listens on
    QTest::addColumn<QString>("session");  // XDG_SESSION_TYPE
    QTest::addRow("DISPLAY names no X server") << QStringList() << ""
                                               << ":93"
                                               << ""
                                               << "";
    QTest::addRow("nothing named at all") << QStringList() << ""
                                          << ""
                                          << ""
                                          << "";
    QTest::addRow("xcb asked for without DISPLAY") << QStringList() << "xcb"
                                                   << ""
                                                   << ""
                                                   << "";
    QTest::addRow("-platform xcb over QT_QPA_PLATFORM=offscreen")
        << QStringList{QStringLiteral("-platform"), QStringLiteral("xcb")} << "offscreen"
        << ":93"
        << ""
        << "";
    QTest::addRow("-display naming no X server")
        << QStringList{QStringLiteral("-display"), QStringLiteral(":94")} << "xcb"
        << ":0"
        << ""
        << "";
    QTest::addRow("a Wayland socket left by a session that ended") << QStringList() << ""
                                                                   << ""
                                                                   << "stale"
                                                                   << "";
    QTest::addRow("wayland asked for, its socket gone") << QStringList() << "wayland"
                                                        << ""
                                                        << "gone"
                                                        << "";
    QTest::addRow("a Wayland session where neither display answers") << QStringList() << ""
                                                                     << ":93"
                                                                     << ""
                                                                     << "wayland";
    QTest::addRow("eglfs without a screen device") << QStringList() << "eglfs"
                                                   << ""
                                                   << ""
                                                   << "";
    QTest::addRow("linuxfb without a frame buffer") << QStringList() << "linuxfb:fb=/dev/null/fb"
                                                    << ""
                                                    << ""
                                                    << "";
    QTest::addRow("a platform that does not exist") << QStringList() << "nonsense"
                                                    << ""
                                                    << ""
                                                    << "";
    QTest::addRow("-platform naming one that does not exist")
        << QStringList{QStringLiteral("-platform"), QStringLiteral("nonsense")} << ""
        << ":93"
        << ""
        << "";
    QTest::addRow("neither of two platforms asked for") << QStringList() << "nonsense;xcb"
                                                        << ":93"
                                                        << ""
                                                        << "";
}

// Qt ends the process (SIGABRT) when its platform cannot start: whatever
// the environment asks for, a plain start and --bank must say there is no
// display, a faulty bank must still be refused with its faults and a faulty
// command line with its fault. The program itself, in a child process.
void tst_start_up::an_unreachable_display_never_stops_the_program() {
    QFETCH(QStringList, qt_options);
    QFETCH(QString, platform);
    QFETCH(QString, display);
    QFETCH(QString, wayland);
    QFETCH(QString, session);
    QTemporaryDir runtime;
    if (wayland == QLatin1String("stale")) QVERIFY(compositor_socket(runtime.filePath(wayland)).ready());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : display_variables) environment.remove(QString::fromLatin1(name));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    const auto set = [&](const char* name, const QString& value) {
        if (!value.isEmpty()) environment.insert(QString::fromLatin1(name), value);
    };
    set("QT_QPA_PLATFORM", platform);
    set("DISPLAY", display);
    set("WAYLAND_DISPLAY", wayland);
    set("XDG_SESSION_TYPE", session);

    const QString no_display = QStringLiteral("mireltest: no display to show the quiz on: ");
    const QString sound = QStringLiteral(MIRELTEST_SOURCE_DIR "/examples/networking-basics/bank.json");
    const QString faulty = QStringLiteral(MIRELTEST_SOURCE_DIR "/tests/bank/fixtures/gift/faults.gift");
    const struct {
        QStringList arguments;
        int status;
        QString said;
    } starts[] = {
        {{}, exit_status::no_display, no_display},
        {{QStringLiteral("--bank"), sound}, exit_status::no_display, no_display},
        {{QStringLiteral("--bank"), faulty}, exit_status::bank_refused, QStringLiteral("mireltest: ") + faulty + u':'},
        {{QStringLiteral("--frobnicate")},
         exit_status::command_line_refused,
         QStringLiteral("mireltest: Unknown option")},
    };
    for (const auto& start : starts) {
        const child_run run =
            run_child(QStringLiteral(MIRELTEST_PROGRAM), qt_options + start.arguments, 60000, environment);
        QVERIFY2(run.ended && !run.crashed, qPrintable(run.account()));
        QCOMPARE(run.exit_code, start.status);
        QVERIFY2(run.errors.contains(start.said), qPrintable(run.account()));
        // One outcome: a refused bank or command line says nothing of a display.
        QCOMPARE(run.errors.contains(no_display), start.status == exit_status::no_display);
    }
}

MIRELTEST_TEST_MAIN(tst_start_up)
#include "tst_start_up.moc"
