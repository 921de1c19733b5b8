// The edit batch of the song library and the running order: inside it every edit is read
// back at once while the saves and signals wait for the outermost end; the library file
// then holds everything, and a row the file refuses is reported as without a batch.
#include "EngineTestSupport.h"

#include "engine/KelvaneEngine.h"
#include "model/service/Song.h"
#include "model/store/StoreHealth.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace ryx;
using namespace enginetest;

namespace {

// The only line of the verse is the title plus " line", so a test can work out the slide text from
// the title: "Song 7" shows "Song 7 line". The id stays unset here; callers take it from what
// createSong returns or set it themselves.
Song songNamed(const QString& title)
{
    Song song;
    song.title = title;
    SongSection verse;
    verse.id = u"v1"_s;
    verse.label = u"Verse 1"_s;
    verse.lines = {title + u" line"_s};
    song.sections = {verse};
    // Refers to the verse by its id, so the two strings must stay the same.
    song.arrangement = {u"v1"_s};
    return song;
}

// Triggers in the library file itself, seen by the engine's own connection: every write
// of a kv key or a song row leaves a line, and a song titled "Refused" is refused.
class WriteProbe {
public:
    // Opens a second connection to the engine's file. Triggers live in the file's schema, so they
    // also fire for writes made through other connections. The kv and songs tables must already
    // exist, which is why each test builds its engine first.
    explicit WriteProbe(const QString& path)
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(u"QSQLITE"_s, kConnection);
        db.setDatabaseName(path);
        QVERIFY2(db.open(), qPrintable(db.lastError().text()));
        // Insert and update each have a trigger, so a save is counted whether its row is new or
        // already there. RAISE(ABORT) undoes just the failing statement, so rows saved before it
        // stay.
        for (const QString& statement :
             {u"CREATE TABLE probe_writes(what TEXT)"_s,
              u"CREATE TRIGGER probe_kv_in AFTER INSERT ON kv BEGIN INSERT INTO probe_writes VALUES(new.key); END"_s,
              u"CREATE TRIGGER probe_kv_up AFTER UPDATE ON kv BEGIN INSERT INTO probe_writes VALUES(new.key); END"_s,
              u"CREATE TRIGGER probe_song_in AFTER INSERT ON songs BEGIN INSERT INTO probe_writes VALUES('song'); END"_s,
              u"CREATE TRIGGER probe_song_up AFTER UPDATE ON songs BEGIN INSERT INTO probe_writes VALUES('song'); END"_s,
              u"CREATE TRIGGER probe_refuse BEFORE INSERT ON songs WHEN json_extract(new.json, '$.title') = 'Refused' "
              "BEGIN SELECT RAISE(ABORT, 'refused by the probe'); END"_s}) {
            QSqlQuery query(db);
            QVERIFY2(query.exec(statement), qPrintable(query.lastError().text()));
        }
    }

    // Drops the triggers before the table they write to; a trigger left behind without its table
    // would make later writes to kv or songs fail.
    ~WriteProbe()
    {
        {
            // These handles live in an inner block because Qt wants no QSqlDatabase or QSqlQuery
            // in use on a connection when removeDatabase is called.
            QSqlDatabase db = QSqlDatabase::database(kConnection, false);
            QSqlQuery query(db);
            for (const char* name : {"probe_kv_in", "probe_kv_up", "probe_song_in", "probe_song_up", "probe_refuse"})
                query.exec(u"DROP TRIGGER IF EXISTS "_s + QLatin1StringView(name));
            query.exec(u"DROP TABLE IF EXISTS probe_writes"_s);
            db.close();
        }
        QSqlDatabase::removeDatabase(kConnection);
    }

    // Counts from the probe's construction on; the argument is "song" for song rows or a kv key
    // such as "runningOrder". A failed query gives -1, which no expected count can match, not even
    // 0.
    int writes(const QString& what) const
    {
        QSqlQuery query(QSqlDatabase::database(kConnection, false));
        query.prepare(u"SELECT count(*) FROM probe_writes WHERE what = ?"_s);
        query.addBindValue(what);
        if (!query.exec() || !query.next())
            return -1;
        return query.value(0).toInt();
    }

private:
    // One fixed connection name, so only one probe can exist at a time.
    static constexpr QLatin1StringView kConnection{"edit-batch-probe"};
};

// Appends to the same list as the log's own entries, so a test can compare the order across
// different signals, not just their counts.
void watchLibrary(KelvaneEngine& engine, SignalLog& log)
{
    QObject::connect(&engine, &KelvaneEngine::libraryChanged, &engine,
                     [&log] { log.names.append(u"libraryChanged"_s); });
    QObject::connect(&engine, &KelvaneEngine::songChanged, &engine,
                     [&log](const QString& id) { log.names.append(u"songChanged:"_s + id); });
}

} // namespace

class EditBatchTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { useApplicationNames(); }
    void init()
    {
        // Runs before each data row too, so every row starts from a fresh library. The health
        // object is a singleton that outlives the engines, hence its last failure is cleared
        // separately.
        resetLibrary();
        StoreHealth::instance().lastFailure.clear();
    }

    void songsAndCuesSaveOnceAtTheOutermostEnd_data();
    void songsAndCuesSaveOnceAtTheOutermostEnd();
    void editsOfKnownSongsAnnounceEachSongOnce();
    void aRefusedRowIsReportedAsWithoutABatch_data();
    void aRefusedRowIsReportedAsWithoutABatch();
};

void EditBatchTest::songsAndCuesSaveOnceAtTheOutermostEnd_data()
{
    QTest::addColumn<int>("depth");
    QTest::addColumn<int>("orderWrites");
    QTest::addColumn<int>("announcements");

    // Must equal the count in the test itself. With 30 songs the unbatched row expects 2 * 30 = 60
    // order saves and 60 announcements, the batched rows one of each.
    constexpr int songs = 30;
    // Without a batch: each cue saves the order twice (adding it, its note).
    QTest::newRow("no batch") << 0 << 2 * songs << 2 * songs;
    QTest::newRow("one batch") << 1 << 1 << 1;
    QTest::newRow("three nested") << 3 << 1 << 1;
}

void EditBatchTest::songsAndCuesSaveOnceAtTheOutermostEnd()
{
    QFETCH(int, depth);
    QFETCH(int, orderWrites);
    QFETCH(int, announcements);
    constexpr int count = 30;

    QStringList ids;
    {
        // The engine lives in an inner block so that it is gone before the library is opened again
        // below; what is read there comes from the file.
        KelvaneEngine engine;
        QVERIFY(engine.store.isOpen());
        WriteProbe probe(engine.store.databasePath());
        SignalLog log(engine);
        watchLibrary(engine, log);

        for (int level = 0; level < depth; ++level)
            engine.beginEditBatch();
        for (int i = 0; i < count; ++i) {
            const Song created = engine.createSong(songNamed(u"Song %1"_s.arg(i)));
            ids.append(created.id);
            engine.addSongCue(created.id);
            // The cue added for a song carries the song's id, so that id addresses the cue as
            // well.
            engine.setCueOperatorNote(created.id, u"Note %1"_s.arg(i));
            // Reads see the edits while their saves wait.
            QCOMPARE(engine.songById(created.id)->title, u"Song %1"_s.arg(i));
            QCOMPARE(engine.cueById(created.id)->operatorNote, u"Note %1"_s.arg(i));
        }
        QCOMPARE(engine.runningOrder.size(), count);
        QCOMPARE(engine.songs.size(), count);

        // Ends all levels but the outermost: at depth 3 it runs twice, and neither end may write
        // or signal. At depth 0 or 1 it does not run.
        for (int level = 1; level < depth; ++level) {
            engine.endEditBatch();
            QCOMPARE(probe.writes(u"song"_s), 0);
            QCOMPARE(probe.writes(u"runningOrder"_s), 0);
            QVERIFY(log.names.isEmpty());
        }
        engine.endEditBatch();
        engine.endEditBatch(); // unbalanced, and without a batch: nothing

        // A batch does not lower this number, since each new song is a row of its own; what it
        // merges is the repeated saving of the order.
        QCOMPARE(probe.writes(u"song"_s), count);
        QCOMPARE(probe.writes(u"runningOrder"_s), orderWrites);
        QCOMPARE(log.names.count(u"presentationChanged"_s), announcements);
        QCOMPARE(log.names.count(u"libraryChanged"_s), depth == 0 ? count : 1);
        // The exact list also proves that newly created songs send no songChanged of their own.
        if (depth > 0)
            QCOMPARE(log.names, (QStringList{u"presentationChanged"_s, u"libraryChanged"_s}));
    }

    KelvaneEngine reopened;
    QCOMPARE(reopened.songs.size(), count);
    QCOMPARE(reopened.runningOrder.size(), count);
    for (int i = 0; i < count; ++i) {
        QVERIFY(reopened.songById(ids.at(i)));
        QCOMPARE(reopened.runningOrder.at(i).id, ids.at(i));
        QCOMPARE(reopened.runningOrder.at(i).operatorNote, u"Note %1"_s.arg(i));
        QCOMPARE(reopened.runningOrder.at(i).slides.value(0).lines, QStringList{u"Song %1 line"_s.arg(i)});
    }
}

void EditBatchTest::editsOfKnownSongsAnnounceEachSongOnce()
{
    KelvaneEngine engine;
    const Song first = engine.createSong(songNamed(u"First"_s));
    const Song second = engine.createSong(songNamed(u"Second"_s));
    engine.addSongCue(first.id);
    engine.goLive(0, 0);
    // Created after the setup, so the first saves of both songs, the cue and going live are not
    // counted.
    WriteProbe probe(engine.store.databasePath());
    SignalLog log(engine);
    watchLibrary(engine, log);

    engine.beginEditBatch();
    for (int round = 1; round <= 3; ++round) {
        Song edited = songNamed(u"First %1"_s.arg(round));
        // Reusing the id turns the freshly built song into an edit of the existing one.
        edited.id = first.id;
        engine.upsertSong(edited);
    }
    Song renamed = *engine.songById(second.id);
    renamed.title = u"Second again"_s;
    engine.upsertSong(renamed);
    // Made and deleted inside the batch: never written.
    const Song passing = engine.createSong(songNamed(u"Passing"_s));
    QVERIFY(engine.deleteSong(passing.id, passing.rev));
    // The cue and the live slide already follow the third edit although nothing has been saved or
    // announced.
    QCOMPARE(engine.cueById(first.id)->title, u"First 3"_s);
    QCOMPARE(engine.rawLiveSlide().lines, QStringList{u"First 3 line"_s});
    QVERIFY(log.names.isEmpty());
    engine.endEditBatch();

    // One row for the three edits of the first song and one for the second; a write of the passing
    // song would make it three.
    QCOMPARE(probe.writes(u"song"_s), 2);
    QCOMPARE(probe.writes(u"runningOrder"_s), 1);
    // The engine's own content lower third follows the order; not a signal of the edits.
    log.names.removeAll(u"lowerThirdStateChanged"_s);
    QCOMPARE(log.names, (QStringList{u"presentationChanged"_s, u"liveChanged"_s, u"libraryChanged"_s,
                                     u"songChanged:"_s + first.id, u"songChanged:"_s + second.id}));
    QCOMPARE(engine.store.loadSongs().size(), 2);
    // Revisions still count every edit inside a batch: 1 from creation plus three upserts gives 4.
    QCOMPARE(engine.songById(first.id)->rev, 4);
}

void EditBatchTest::aRefusedRowIsReportedAsWithoutABatch_data()
{
    QTest::addColumn<bool>("batched");
    QTest::newRow("no batch") << false;
    QTest::newRow("batch") << true;
}

void EditBatchTest::aRefusedRowIsReportedAsWithoutABatch()
{
    QFETCH(bool, batched);
    QList<std::pair<StoreHealth::Kind, QString>> reports;
    auto previous = StoreHealth::instance().exchangeListener(
        [&reports](StoreHealth::Kind kind, const QString& text) { reports.append({kind, text}); });
    {
        KelvaneEngine engine;
        WriteProbe probe(engine.store.databasePath());
        if (batched)
            engine.beginEditBatch();
        // The refused song sits in the middle, so the test shows that neither the row before it
        // nor the one after it is lost.
        for (const QString& title : {u"Before"_s, u"Refused"_s, u"After"_s})
            engine.addSongCue(engine.createSong(songNamed(title)).id);
        if (batched)
            engine.endEditBatch();
        QCOMPARE(engine.songs.size(), 3); // kept in memory
        QVERIFY(!reports.isEmpty());
        QCOMPARE(reports.first().first, StoreHealth::Kind::WriteFailed);
        QVERIFY2(reports.first().second.contains(u"refused by the probe"_s), qPrintable(reports.first().second));
        // The refusal comes before the insert, so the counting trigger does not fire for that row.
        QCOMPARE(probe.writes(u"song"_s), 2);
    }
    // The listener writes to the local reports list, so it is swapped out before that list goes
    // away.
    StoreHealth::instance().exchangeListener(previous);

    KelvaneEngine reopened;
    QStringList titles;
    for (const Song& song : std::as_const(reopened.songs))
        titles.append(song.title);
    // Sorted so that the check does not depend on the order in which songs are loaded.
    titles.sort();
    QCOMPARE(titles, (QStringList{u"After"_s, u"Before"_s}));
    // The order is saved under a kv key, which the refusing trigger does not touch, so the refused
    // song's cue survives without its song.
    QCOMPARE(reopened.runningOrder.size(), 3);
}

QTEST_GUILESS_MAIN(EditBatchTest)
#include "tst_editbatch.moc"
