// Saved options are never lost or lied about: a save cut short leaves a
// whole file, old or new; a save writes every option or none; a store that
// cannot be written says so, and one that was saved is never said not to be,
// whatever was wrong with the file before.
#include "base/settings_store.h"
#include "setup/saved_options.h"
#include "support/modal_answerer.h"
#include "support/run_driver.h"
#include "support/test_main.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

using namespace mireltest;
using namespace mireltest::testing;

class tst_settings_durability : public QObject {
    Q_OBJECT

private slots:
    void save_killed_midway_leaves_a_whole_file();
    void save_tells_when_the_store_cannot_be_written_data();
    void save_tells_when_the_store_cannot_be_written();
    void save_over_a_damaged_file_is_saved_data();
    void save_over_a_damaged_file_is_saved();
    void nothing_is_written_before_the_save();
};

void tst_settings_durability::save_killed_midway_leaves_a_whole_file() {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("settings.ini"));
    using namespace saved_options;
    const QString keys[] = {answer_when_wrong_key, answer_when_right_key, timed_test_key,  random_answers_key,
                            random_questions_key,  score_graph_key,       back_button_key, timed_minutes_key};
    for (int round = 0; round < 40; ++round) {
        QProcess saver;
        saver.start(QStringLiteral(MIRELTEST_SETTINGS_SAVER), {path});
        QVERIFY2(saver.waitForReadyRead(30000), qPrintable(QStringLiteral("round %1").arg(round)));  // first save done
        // Where in its saves the kill lands cannot be chosen from outside
        // (the writes are QSettings' own), and need not be: whatever instant
        // it lands at, the file must hold one whole set. The pause only
        // spreads the kills over the saves; no timing can change a verdict.
        QTest::qWait((round * 7) % 23);
        saver.kill();
        saver.waitForFinished();
        // A saver killed while it wrote the store's lock file leaves a lock
        // that Qt takes for stale only after 30 s; the next round would wait
        // that long. The lock is not the settings: clear it.
        QFile::remove(path + QStringLiteral(".lock"));
        QSettings stored(path, QSettings::IniFormat);
        QCOMPARE(stored.status(), QSettings::NoError);
        QCOMPARE(stored.value(section + u'/' + marker_key).toString(), marker);
        const QString first = stored.value(section + u'/' + keys[0]).toString();
        QVERIFY2(first == QStringLiteral(" 0") || first == QStringLiteral(" 1"), qPrintable(first));
        for (const QString& key : keys) QCOMPARE(stored.value(section + u'/' + key).toString(), first);
    }
}

void tst_settings_durability::save_tells_when_the_store_cannot_be_written_data() {
    QTest::addColumn<bool>("blocked");
    QTest::addRow("a writable folder") << false;
    QTest::addRow("a file where the folder should be") << true;
}

void tst_settings_durability::save_tells_when_the_store_cannot_be_written() {
    QFETCH(bool, blocked);
    QTemporaryDir folder;
    const QString config = folder.filePath(QStringLiteral("config"));
    if (blocked) {
        QFile file(config);
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    const QString path = config + QStringLiteral("/settings.ini");
    test_program p(path);
    p->start();
    click(p->welcome(), QStringLiteral("Start_Quiz"));
    modal_answerer answers;
    click(p->pick_a_quiz(), QStringLiteral("savesettings"));
    if (blocked) {
        QCOMPARE(answers.count(), 1);
        QCOMPARE(answers.last().title, QStringLiteral("mireltest"));
        QCOMPARE(answers.last().text, QStringLiteral("Your settings were not saved: %1 cannot be written.").arg(path));
        QVERIFY(QFileInfo(config).isFile());  // nothing of ours replaced what stood there
    } else {
        QCOMPARE(answers.count(), 0);
        QCOMPARE(QSettings(path, QSettings::IniFormat).value(QStringLiteral("stuff/savesettings")).toString(),
                 QStringLiteral("saved"));
    }
}

void tst_settings_durability::save_over_a_damaged_file_is_saved_data() {
    QTest::addColumn<QByteArray>("content");  // of the file before the first save
    QTest::addColumn<QString>("link_to");     // the settings file is a link to this file, when given
    QTest::addColumn<bool>("saved");
    QTest::addRow("a line without \"=\"")
        << QByteArray("[stuff]\nsavesettings=saved\nthis line has none\nbackb=1\n") << QString() << true;
    QTest::addRow("garbage") << QByteArray("\x01\x02\xff\xfe[[[\n=\n[stuff\nx\n") << QString() << true;
    QTest::addRow("a link to a file that is not INI")
        << QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR") << QStringLiteral("picture.png") << true;
    // Read-only, whoever runs the test: this save really fails.
    QTest::addRow("a link to a system file that is not INI")
        << QByteArray() << QStringLiteral("/proc/version") << false;
}

// Reading a damaged file leaves QSettings with a format fault it keeps; the
// save then wrote the file and was reported as not saved, every time.
void tst_settings_durability::save_over_a_damaged_file_is_saved() {
    QFETCH(QByteArray, content);
    QFETCH(QString, link_to);
    QFETCH(bool, saved);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("settings.ini"));
    const QString file = link_to.isEmpty() ? path : QDir(folder.path()).filePath(link_to);
    if (!content.isEmpty()) {
        QFile damaged(file);
        QVERIFY(damaged.open(QIODevice::WriteOnly));
        QCOMPARE(damaged.write(content), content.size());
    }
    if (!link_to.isEmpty()) QVERIFY(QFile::link(file, path));

    test_program p(path);
    p->start();
    click(p->welcome(), QStringLiteral("Start_Quiz"));
    for (int save = 1; save <= 2; ++save) {
        modal_answerer answers;
        click(p->pick_a_quiz(), QStringLiteral("savesettings"));
        if (saved) {
            QCOMPARE(answers.count(), 0);
        } else {
            QCOMPARE(answers.count(), 1);
            QCOMPARE(answers.last().text,
                     QStringLiteral("Your settings were not saved: %1 cannot be written.").arg(path));
        }
    }
    if (!saved) return;
    // The file left is clean: a copy (QSettings keeps what it read of a file
    // by its name) reads without a fault and holds the options.
    const QString copy = folder.filePath(QStringLiteral("copy.ini"));
    QVERIFY(QFile::copy(path, copy));
    QSettings stored(copy, QSettings::IniFormat);
    using namespace saved_options;
    QCOMPARE(stored.value(section + u'/' + marker_key).toString(), marker);
    for (const QString& key : {answer_when_wrong_key, answer_when_right_key, timed_test_key, timed_minutes_key,
                               random_answers_key, random_questions_key, score_graph_key, back_button_key})
        QVERIFY2(stored.contains(section + u'/' + key), qPrintable(key));
    QCOMPARE(stored.status(), QSettings::NoError);
    if (!link_to.isEmpty()) QVERIFY(QFileInfo(path).isSymLink());  // the file linked to was saved into
}

// QSettings writes its file from the event loop soon after a change, and from
// its destructor: given options one at a time, it could write some without
// the others. Nothing reaches the file before save(), and then all of it.
void tst_settings_durability::nothing_is_written_before_the_save() {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("settings.ini"));
    using namespace saved_options;
    {
        auto store = settings_store::in_file(path);
        store->write(section, marker_key, marker);
        store->write(section, back_button_key, QStringLiteral(" 1"));
        QCOMPARE(store->read(section, back_button_key), QStringLiteral(" 1"));
        QCoreApplication::processEvents();
        QTest::qWait(50);
        QVERIFY(!QFile::exists(path));
    }
    QVERIFY(!QFile::exists(path));  // nor when the store goes
    auto store = settings_store::in_file(path);
    store->write(section, marker_key, marker);
    store->write(section, back_button_key, QStringLiteral(" 1"));
    QVERIFY(store->save());
    QSettings stored(path, QSettings::IniFormat);
    QCOMPARE(stored.value(section + u'/' + marker_key).toString(), marker);
    QCOMPARE(stored.value(section + u'/' + back_button_key).toString(), QStringLiteral(" 1"));
}

MIRELTEST_TEST_MAIN(tst_settings_durability)
#include "tst_settings_durability.moc"
