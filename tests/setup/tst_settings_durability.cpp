// Saved options are never lost or lied about: a save cut short leaves a
// whole file, old or new; a store that cannot be written says so.
#include "setup/saved_options.h"
#include "support/modal_answerer.h"
#include "support/run_driver.h"
#include "support/test_main.h"

#include <QFile>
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

MIRELTEST_TEST_MAIN(tst_settings_durability)
#include "tst_settings_durability.moc"
