#include "StoreTestSupport.h"

#include "model/service/Song.h"
#include "model/store/Store.h"
#include "model/store/StoreHealth.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <vector>

using namespace Qt::StringLiterals;
using namespace ryx;

using Kind = StoreHealth::Kind;
using Step = StoreSafety::Step;

namespace {

const QString kWriter = QString::fromUtf8(STORE_CRASH_WRITER);

enum class Mode { Quarantine, Restore, RestoreAfterQuarantine };
// What the start after the kill finds.
enum class Outcome { Before, Restored, Quarantined };

// The damage an integrity check refuses: the header is gone.
void damageHeader(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite) || file.write(QByteArray(100, '\x5a')) != 100)
        qFatal("cannot damage %s", qPrintable(path));
}

Song hymn()
{
    Song song;
    song.id = u"hymn"_s;
    song.title = u"Amazing Grace"_s;
    SongSection verse;
    verse.label = u"Verse 1"_s;
    verse.lines = {u"Amazing grace"_s, u"How sweet the sound"_s};
    song.sections.append(verse);
    return song;
}

} // namespace

Q_DECLARE_METATYPE(Mode)
Q_DECLARE_METATYPE(Outcome)
Q_DECLARE_METATYPE(Step)

// A child process is killed at each step of a quarantine and of a restore; the next start
// must find the library as it was, the restored one, or the quarantine with the damaged
// file intact in it. Never an empty library without a word.
class StoreCrashPointsTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_db;
    std::vector<QString> m_quarantineReports;
    std::vector<QString> m_restoreReports;

private slots:
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
        m_db = m_dir->path() + u"/ryx.db"_s;
        m_quarantineReports.clear();
        m_restoreReports.clear();
        StoreHealth::instance().listener = [this](Kind kind, const QString& text) {
            if (kind == Kind::Quarantined)
                m_quarantineReports.push_back(text);
            if (kind == Kind::RestoreFinished)
                m_restoreReports.push_back(text);
        };
    }

    void cleanup()
    {
        StoreHealth::instance().listener = nullptr;
    }

    void killedAtStep_data()
    {
        QTest::addColumn<Mode>("mode");
        QTest::addColumn<Step>("step");
        QTest::addColumn<Outcome>("outcome");
        QTest::addColumn<bool>("reported");

        QTest::newRow("quarantine: record written") << Mode::Quarantine << Step::QuarantineRecorded << Outcome::Quarantined << true;
        QTest::newRow("quarantine: database moved") << Mode::Quarantine << Step::QuarantineMoved << Outcome::Quarantined << true;
        QTest::newRow("quarantine: side file moved") << Mode::Quarantine << Step::QuarantineSideFileMoved << Outcome::Quarantined << true;

        QTest::newRow("restore: copied") << Mode::Restore << Step::RestoreCopied << Outcome::Before << false;
        QTest::newRow("restore: side files moved") << Mode::Restore << Step::RestoreSideFilesMoved << Outcome::Before << false;
        QTest::newRow("restore: library moved") << Mode::Restore << Step::RestoreLibraryMoved << Outcome::Restored << false;
        QTest::newRow("restore: renamed") << Mode::Restore << Step::RestoreRenamed << Outcome::Restored << false;

        // The copy is complete before anything moves, so the next start finishes the restore
        // and clears the record; killed after the rename, the restore's own record tells the
        // next start that it finished, so the old reason is not shown again.
        QTest::newRow("restore after quarantine: copied") << Mode::RestoreAfterQuarantine << Step::RestoreCopied << Outcome::Restored << false;
        QTest::newRow("restore after quarantine: library moved") << Mode::RestoreAfterQuarantine << Step::RestoreLibraryMoved << Outcome::Restored << false;
        QTest::newRow("restore after quarantine: renamed") << Mode::RestoreAfterQuarantine << Step::RestoreRenamed << Outcome::Restored << false;
    }

    void killedAtStep()
    {
        QFETCH(Mode, mode);
        QFETCH(Step, step);
        QFETCH(Outcome, outcome);
        QFETCH(bool, reported);

        // The library says "current"; its newest backup says "backed up". Both hold the song.
        {
            Store store(m_db, engineSafety(m_db));
            QVERIFY(store.open());
            store.saveSong(hymn());
            store.saveActiveThemeId(u"backed up"_s);
            QVERIFY(!store.backupNow().isEmpty());
            store.saveActiveThemeId(u"current"_s);
        }
        const QString backup = engineSafety(m_db).listBackups().first();
        const QByteArray backupBytes = readFile(backup);
        // A side file, so that the side-file steps are reached; all zeros, it is no journal
        // SQLite would play back.
        const QByteArray side(512, '\0');
        QByteArray damaged;
        if (mode != Mode::Restore) {
            damageHeader(m_db);
            damaged = readFile(m_db);
        }
        if (mode != Mode::RestoreAfterQuarantine)
            writeFile(m_db + u"-journal"_s, side);
        if (mode == Mode::RestoreAfterQuarantine) {
            Store store(m_db, engineSafety(m_db));
            QVERIFY(!store.open());
            QVERIFY(!QFileInfo::exists(m_db));
        }
        m_quarantineReports.clear();

        QProcess child;
        child.start(kWriter, {mode == Mode::Quarantine ? u"quarantine"_s : u"restore"_s, m_db,
                              QString::number(static_cast<int>(step))});
        QVERIFY(child.waitForFinished(30000));
        QCOMPARE(child.exitStatus(), QProcess::CrashExit);
        QVERIFY(m_quarantineReports.empty());

        Store next(m_db, engineSafety(m_db));
        const bool opened = next.open();
        QCOMPARE(opened, outcome != Outcome::Quarantined);
        QCOMPARE(!m_quarantineReports.empty(), reported);
        QVERIFY(!QFileInfo::exists(m_db + u".restoring"_s));
        // A restore the kill cut short and the start completed says so, naming its backup.
        const bool finished = outcome == Outcome::Restored;
        QCOMPARE(next.finishedRestore(), finished ? backup : QString());
        QCOMPARE(m_restoreReports, finished ? std::vector<QString>{backup} : std::vector<QString>{});
        const QList<Song> songs = next.loadSongs();
        if (opened) {
            QCOMPARE(songs.size(), 1);
            QCOMPARE(songs[0].title, hymn().title);
            QCOMPARE(songs[0].sections.value(0).lines, hymn().sections[0].lines);
            QCOMPARE(next.loadActiveThemeId(), outcome == Outcome::Before ? u"current"_s : u"backed up"_s);
            QCOMPARE(next.safety().hasPendingQuarantine(), reported);
        } else {
            const StoreSafety::Quarantine pending = next.safety().pendingQuarantine();
            QVERIFY(m_quarantineReports.back().startsWith(u"The library database is damaged ("_s));
            QCOMPARE(m_quarantineReports.back(), pending.reason);
            QCOMPARE(pending.originalPath, m_db);
            QVERIFY(!QFileInfo::exists(m_db));
            QCOMPARE(readFile(pending.quarantinedPath), damaged);
            QCOMPARE(readFile(pending.quarantinedPath + u"-journal"_s), side);
            QVERIFY(!QFileInfo::exists(m_db + u"-journal"_s));
        }

        // The backup that was newest is untouched and still the newest with content.
        QCOMPARE(readFile(backup), backupBytes);
        const QString newest = next.safety().listBackups().first();
        QVERIFY2(!activeThemeIn(newest).isEmpty(), qPrintable(newest));

        if (outcome == Outcome::Quarantined) {
            // And the banner's restore brings the library back.
            QCOMPARE(next.restoreLatestBackup(), backup);
            Store restarted(m_db, engineSafety(m_db));
            QVERIFY(restarted.open());
            QCOMPARE(restarted.loadActiveThemeId(), u"backed up"_s);
            QCOMPARE(restarted.loadSongs().size(), 1);
        }
    }
};

QTEST_GUILESS_MAIN(StoreCrashPointsTest)
#include "tst_storecrashpoints.moc"
