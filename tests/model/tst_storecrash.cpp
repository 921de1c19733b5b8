/*
 * Kills a separate writer process in the middle of its work and then opens the same database
 * through Store to see what survived. Both tests wait for an agreed line on the child's output
 * before the kill, so the child is known to have reached its writing stage. A listener on the
 * shared StoreHealth instance counts quarantine reports, and a count of zero shows that the store
 * rolled back instead of setting the file aside. Each test has its own temporary folder.
 */
#include "StoreTestSupport.h"

#include "model/service/Cue.h"
#include "model/service/Song.h"
#include "model/store/Store.h"
#include "model/store/StoreHealth.h"

#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <memory>

using namespace Qt::StringLiterals;
using namespace ryx;

namespace {

const QString kWriter = QString::fromUtf8(STORE_CRASH_WRITER);

// Starts the writer and waits for its first line.
bool startWriter(QProcess& child, const QString& mode, const QString& path, const QByteArray& line,
                 QByteArray& out)
{
    child.start(kWriter, {mode, path});
    if (!child.waitForStarted(10000))
        return false;
    // Output is gathered in the caller's buffer because a line may arrive split over several
    // reads, and because text that came in after the awaited line is still needed by the caller.
    while (!out.contains(line)) {
        if (!child.waitForReadyRead(20000))
            return false;
        out += child.readAllStandardOutput();
    }
    return true;
}

} // namespace

class StoreCrashTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_db;
    int m_quarantines = 0;

private slots:
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
        m_db = m_dir->path() + u"/ryx.db"_s;
        m_quarantines = 0;
        // The listener captures this while StoreHealth outlives the test, so cleanup has to remove
        // it again.
        StoreHealth::instance().listener = [this](StoreHealth::Kind kind, const QString&) {
            m_quarantines += kind == StoreHealth::Kind::Quarantined;
        };
    }

    void cleanup()
    {
        StoreHealth::instance().listener = nullptr;
    }

    // Killed at random moments, the writer leaves the last value it committed: a song,
    // the running order, a large value, then the counter, so each may be one step ahead
    // of the next.
    void killedWriterLeavesLastCommit()
    {
        const quint32 seed = QRandomGenerator::global()->generate();
        qInfo("seed %u", seed);
        QRandomGenerator random(seed);
        int committed = 0;
        int journals = 0;
        for (int round = 0; round < 100; ++round) {
            QProcess child;
            QByteArray out;
            QVERIFY2(startWriter(child, u"loop"_s, m_db, "ready\n", out), qPrintable(u"round %1"_s.arg(round)));
            // The upper bound is exclusive, so the pause is 5 to 40 ms.
            QThread::msleep(random.bounded(5, 41));
            child.kill();
            QVERIFY(child.waitForFinished(10000));
            QCOMPARE(child.exitStatus(), QProcess::CrashExit);
            out += child.readAllStandardOutput();
            // Cutting at the last newline drops a number that was only half printed:
            // "ready\n12\n13\n1" yields ready, 12 and 13, so 13 was committed. With "ready" alone
            // the value from the round before stands.
            const QList<QByteArray> lines = out.left(out.lastIndexOf('\n')).split('\n');
            if (lines.size() > 1)
                committed = lines.last().toInt();
            // This has to be looked at before the store opens, since the open removes the journal.
            journals += QFileInfo::exists(m_db + u"-journal"_s);

            Store store(m_db, engineSafety(m_db));
            QVERIFY2(store.open(), qPrintable(u"round %1"_s.arg(round)));
            QVERIFY(!store.safety().hasPendingQuarantine());
            QCOMPARE(m_quarantines, 0);
            const int counter = store.loadValue(u"crashCounter"_s).toInt();
            // One more than the printed number is allowed because the kill can fall between the
            // commit and the print.
            QVERIFY2(counter == committed || counter == committed + 1,
                     qPrintable(u"round %1: stored %2, last committed %3"_s.arg(round).arg(counter).arg(committed)));
            const QList<Song> songs = store.loadSongs();
            const QList<Cue> cues = store.loadRunningOrder();
            const int rev = songs.isEmpty() ? 0 : songs.first().rev;
            const int order = cues.isEmpty() ? 0 : cues.first().title.toInt();
            const QString blob = store.loadValue(u"crashBlob"_s);
            const int large = blob.left(blob.indexOf(u':')).toInt();
            // The shift binds tighter than the comparison, so a stored blob must exceed 262144
            // characters; a shortened one fails.
            QVERIFY(blob.isEmpty() || blob.size() > 1 << 18);
            QVERIFY(songs.size() <= 1);
            // A kill after the running order was saved may leave song 8, order 8, large 7 and
            // counter 7, which passes; song 9 beside counter 7 would not.
            QVERIFY2(rev >= order && order >= large && large >= counter && rev - counter <= 1,
                     qPrintable(u"round %1: song %2, order %3, large %4, counter %5"_s.arg(round).arg(rev).arg(order).arg(large).arg(counter)));
            committed = counter;
        }
        qInfo("%d of 100 kills left a journal behind; last counter %d", journals, committed);
        // If no kill had left a journal, no write would have been interrupted and the rounds would
        // prove little.
        QVERIFY(journals > 0);
    }

    // A write cut off with its changes already in the file leaves a hot journal: the open
    // rolls it back instead of calling the file damaged.
    void hotJournalIsRolledBack()
    {
        {
            Store store(m_db, engineSafety(m_db));
            QVERIFY(store.open());
            store.saveActiveThemeId(u"before"_s);
            Cue cue;
            cue.title = u"kept"_s;
            store.saveRunningOrder({cue});
        }
        const qint64 sizeBefore = QFileInfo(m_db).size();
        QProcess child;
        QByteArray out;
        QVERIFY(startWriter(child, u"hold"_s, m_db, "held\n", out));
        child.kill();
        QVERIFY(child.waitForFinished(10000));
        QVERIFY(QFileInfo(m_db + u"-journal"_s).size() > 0);
        // The growth shows that uncommitted pages had reached the database file itself, so the
        // rollback has something to undo.
        QVERIFY(QFileInfo(m_db).size() > sizeBefore);
        // A read-only look cannot roll the journal back, so it alone would call the file bad.
        QVERIFY(!checkDatabase(m_db));

        Store store(m_db, engineSafety(m_db));
        QVERIFY(store.open());
        QCOMPARE(m_quarantines, 0);
        QVERIFY(!store.safety().hasPendingQuarantine());
        QVERIFY(!QFileInfo::exists(m_db + u"-journal"_s));
        QCOMPARE(store.loadActiveThemeId(), u"before"_s);
        QCOMPARE(store.loadRunningOrder().value(0).title, u"kept"_s);
        QVERIFY(checkDatabase(m_db));
    }
};

QTEST_GUILESS_MAIN(StoreCrashTest)
#include "tst_storecrash.moc"
