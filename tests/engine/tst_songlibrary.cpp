// The song library: revisions, the revision checks of deleting and editing, and the song
// cues that follow their songs.
#include "EngineTestSupport.h"

#include "engine/KelvaneEngine.h"
#include "model/service/Song.h"
#include "model/service/TextSlide.h"

#include <QTest>

using namespace Qt::StringLiterals;
using namespace ryx;
using namespace enginetest;

namespace {

// The id is what a song's arrangement refers to, while the label is the text that ends up on the
// slides; the two are kept apart so a test can change one without the other.
SongSection section(const QString& id, const QString& label, const QStringList& lines)
{
    SongSection result;
    result.id = id;
    result.label = label;
    result.lines = lines;
    return result;
}

// Verse, chorus, verse 2, chorus in play order.
Song hymn()
{
    // Three sections but four play-order entries, so a cue made from this song has slides 0 to 3
    // with the chorus at both 1 and 3. The id is fixed, so creating the hymn twice in one library
    // makes the ids collide. The revision is left alone here; tests that need a certain one set it
    // themselves.
    Song song;
    song.id = u"song-1"_s;
    song.title = u"Amazing Grace"_s;
    song.artist = u"John Newton"_s;
    song.ccli = u"22025"_s;
    song.copyright = u"Public Domain"_s;
    song.sections = {section(u"v1"_s, u"Verse 1"_s, {u"Amazing grace"_s}),
                     section(u"c"_s, u"Chorus"_s, {u"My chains are gone"_s}),
                     section(u"v2"_s, u"Verse 2"_s, {u"Twas grace"_s})};
    song.arrangement = {u"v1"_s, u"c"_s, u"v2"_s, u"c"_s};
    return song;
}

// The library signals join the engine's log.
void watchLibrary(KelvaneEngine& engine, SignalLog& log)
{
    // The engine is also the context object, so the connections end with it. The lambdas hold the
    // log by reference, so it must still exist whenever one of these signals is emitted.
    QObject::connect(&engine, &KelvaneEngine::libraryChanged, &engine,
                     [&log] { log.names.append(u"libraryChanged"_s); });
    QObject::connect(&engine, &KelvaneEngine::songChanged, &engine,
                     [&log](const QString& id) { log.names.append(u"songChanged:"_s + id); });
    QObject::connect(&engine, &KelvaneEngine::previewedSongChanged, &engine,
                     [&log] { log.names.append(u"previewedSongChanged"_s); });
}

// "label: line|line" per section, and per slide.
QStringList drawn(const QList<SongSection>& sections)
{
    // Both overloads give the same text form, so a data row can state the expected song and the
    // expected cue in one notation. A chorus of two lines reads "Chorus: Edited|chorus".
    QStringList out;
    for (const SongSection& section : sections)
        out.append(section.label + u": "_s + section.lines.join(u'|'));
    return out;
}
QStringList drawn(const QList<Slide>& slides)
{
    QStringList out;
    for (const Slide& slide : slides)
        out.append(slide.sectionLabel + u": "_s + slide.lines.join(u'|'));
    return out;
}

// Test data columns hold these as int, which a scoped enum does not convert to by itself, hence
// the casts in the data rows and in the test.
enum class CueEdit { EditAndAdd, Delete, EditOneOfTwo, AfterDrift };

QStringList firstLines(const Cue& cue)
{
    // value(0) gives an empty string for a slide without lines, where at(0) would assert, so such
    // a slide shows up as a failed comparison and not as a crash.
    QStringList lines;
    for (const Slide& slide : cue.slides)
        lines.append(slide.lines.value(0));
    return lines;
}

} // namespace

// Qt Test calls init() before each test function, and before each row of a data-driven one, so
// every test starts from an empty library. Within one test the library stays, which is why a
// second engine can check what the first one stored.
class SongLibraryTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { useApplicationNames(); }
    void init() { resetLibrary(); }

    void createAndUpsertSetTheRevision();
    void createWithATakenIdKeepsBothSongs();
    void deleteSongChecksTheRevision();
    void updateSongInfoOnTheLiveSongCue();
    void updateSongInfoPatch();
    void updateSongSection();
    void updateSongSectionSkipsUnknownPlayOrderEntries();
    void updateSongCue_data();
    void updateSongCue();
    void addingSongCues();
    void previewedSong();
};

void SongLibraryTest::createAndUpsertSetTheRevision()
{
    {
        // The inner scope destroys this engine before the next one starts, so the checks after it
        // read what was stored and not what was still in memory.
        KelvaneEngine engine;
        SignalLog log(engine);
        watchLibrary(engine, log);
        Song song = hymn();
        // A revision brought in by the caller does not count: createSong starts the song at 1, not
        // at 7 or 8.
        song.rev = 7;
        const Song created = engine.createSong(song);
        QCOMPARE(created.rev, 1);
        QCOMPARE(created.id, u"song-1"_s);
        // A song without an id must be given one on creation. Both creations together log
        // libraryChanged twice and songChanged not at all.
        Song unnamed;
        unnamed.id.clear();
        QVERIFY(!engine.createSong(unnamed).id.isEmpty());
        QCOMPARE(log.names, (QStringList{u"libraryChanged"_s, u"libraryChanged"_s}));

        // Raises the library's revision in memory only, while the edited copy below still says 1.
        // The result then shows which of the two is counted on: 3 + 1 = 4 from the library's,
        // where the copy's would give 2.
        engine.songs[0].rev = 3;
        Song edited = hymn();
        edited.title = u"Amazing Grace (My Chains)"_s;
        edited.rev = 1;
        log.names.clear();
        engine.upsertSong(edited);
        QCOMPARE(engine.songById(u"song-1"_s)->rev, 4);
        QCOMPARE(log.names, (QStringList{u"libraryChanged"_s, u"songChanged:song-1"_s}));

        // A song not in the library is created: no songChanged.
        log.names.clear();
        // An upsert under an unknown id follows the rule of createSong, so the 9 set here is
        // dropped and the song starts at revision 1.
        Song fresh = hymn();
        fresh.id = u"song-2"_s;
        fresh.rev = 9;
        engine.upsertSong(fresh);
        QCOMPARE(engine.songById(u"song-2"_s)->rev, 1);
        QCOMPARE(log.names, QStringList{u"libraryChanged"_s});
        QCOMPARE(engine.songById(u"missing"_s), nullptr);
    }
    KelvaneEngine restarted;
    // The three are song-1, the one with the generated id, and song-2.
    QCOMPARE(restarted.songs.size(), 3);
    QCOMPARE(restarted.songById(u"song-1"_s)->rev, 4);
    QCOMPARE(restarted.songById(u"song-1"_s)->title, u"Amazing Grace (My Chains)"_s);
}

void SongLibraryTest::createWithATakenIdKeepsBothSongs()
{
    {
        KelvaneEngine engine;
        engine.createSong(hymn());
        Song other = hymn();
        other.title = u"Another Song"_s;
        const Song created = engine.createSong(other);
        // The song created later gives way and gets another id, so a caller must go on with the id
        // of the returned song, not with the one it passed in.
        QVERIFY(created.id != u"song-1"_s);
        QCOMPARE(engine.songById(u"song-1"_s)->title, u"Amazing Grace"_s);
        QCOMPARE(engine.songById(created.id)->title, u"Another Song"_s);
    }
    KelvaneEngine restarted;
    // Counted after a restart because two songs stored under one id could still look like two in
    // the first engine's memory.
    QCOMPARE(restarted.songs.size(), 2);
    QCOMPARE(restarted.songById(u"song-1"_s)->title, u"Amazing Grace"_s);
}

void SongLibraryTest::deleteSongChecksTheRevision()
{
    {
        KelvaneEngine engine;
        engine.createSong(hymn());
        // With the library at revision 3, a caller that last saw 2 is out of date and one that saw
        // 3 is current. The cue and the preview are set up before the log exists, so their signals
        // stay out of it.
        engine.songs[0].rev = 3;
        engine.addSongCue(u"song-1"_s);
        engine.setPreviewedSong(u"song-1"_s);
        SignalLog log(engine);
        watchLibrary(engine, log);

        // A stale revision and an unknown id are refused in the same way: the call returns false,
        // nothing is removed and no signal goes out.
        QVERIFY(!engine.deleteSong(u"song-1"_s, 2));
        QVERIFY(!engine.deleteSong(u"missing"_s, 1));
        QVERIFY(engine.songById(u"song-1"_s));
        QVERIFY(log.names.isEmpty());

        // Deleting the previewed song also clears the preview, and that signal comes before
        // libraryChanged.
        QVERIFY(engine.deleteSong(u"song-1"_s, 3));
        QVERIFY(engine.songs.isEmpty());
        QVERIFY(engine.previewedSongId.isEmpty());
        QCOMPARE(log.names, (QStringList{u"previewedSongChanged"_s, u"libraryChanged"_s}));
        // Its cue stays in the service.
        QCOMPARE(engine.runningOrder.size(), 1);
        // The cue keeps the deleted song's id, so code that looks up a cue's song has to expect a
        // null result.
        QCOMPARE(engine.runningOrder.first().id, u"song-1"_s);
    }
    // The cue carries its own slides and is stored with the service, so it comes back after a
    // restart although its song does not.
    KelvaneEngine restarted;
    QVERIFY(restarted.songs.isEmpty());
    QCOMPARE(restarted.runningOrder.size(), 1);
}

void SongLibraryTest::updateSongInfoOnTheLiveSongCue()
{
    KelvaneEngine engine;
    engine.createSong(hymn());
    engine.addSongCue(u"song-1"_s);
    // Goes live on the last of the four slides, the second chorus. The patch below leaves only two
    // slides, so the live index will point past the end.
    engine.goLive(0, 3);
    const QString liveSlideBefore = engine.rawLiveSlide().id;
    SignalLog log(engine);
    watchLibrary(engine, log);

    // Only the fields to change are filled in. The revision the caller last saw is passed as a
    // separate argument; it is 1 here, straight after createSong.
    Song patch;
    patch.title = u"Grace"_s;
    patch.sections = {section(u"v1"_s, u"Verse"_s, {u"New verse"_s}), section(u"c"_s, u"Chorus"_s, {u"New chorus"_s})};
    patch.arrangement = {u"v1"_s, u"c"_s};
    Song result;
    QVERIFY(engine.updateSongInfo(u"song-1"_s, 1, patch, result));
    // The engine's own handler updates the content lower third before any other receiver.
    QCOMPARE(log.names, (QStringList{u"lowerThirdStateChanged"_s, u"presentationChanged"_s, u"liveChanged"_s,
                                     u"libraryChanged"_s, u"songChanged:song-1"_s}));
    // The result parameter receives the song as stored, with its new revision, ready for the
    // caller's next edit.
    QCOMPARE(result.rev, 2);
    QCOMPARE(result.title, u"Grace"_s);
    const Cue& cue = engine.runningOrder.first();
    QCOMPARE(cue.title, u"Grace"_s);
    QCOMPARE(firstLines(cue), (QStringList{u"New verse"_s, u"New chorus"_s}));
    // The live index stays and reads clamped to the shorter song.
    QCOMPARE(engine.liveSlideIndex, 3);
    // Index 3 is past the last of two slides, so it reads as slide 1, the new chorus. The slide
    // ids differ as well, because the cue's slides were built anew from the song.
    QCOMPARE(engine.rawLiveSlide().lines, QStringList{u"New chorus"_s});
    QVERIFY(engine.rawLiveSlide().id != liveSlideBefore);

    // The revision the caller saw is stale now: refused, and the current song handed back.
    log.names.clear();
    Song stale;
    stale.title = u"Old edit"_s;
    Song current;
    // Revision 1 no longer matches the stored 2. The call changes nothing and emits nothing, but
    // fills in the current song so the caller can redo the edit on top of it.
    QVERIFY(!engine.updateSongInfo(u"song-1"_s, 1, stale, current));
    QCOMPARE(current.rev, 2);
    QCOMPARE(current.title, u"Grace"_s);
    QCOMPARE(engine.songById(u"song-1"_s)->title, u"Grace"_s);
    QVERIFY(log.names.isEmpty());

    // For an unknown id there is no song to hand back, so the result stays as the caller left it.
    // Both refusals return false; only the result parameter tells them apart.
    Song untouched;
    untouched.title = u"sentinel"_s;
    QVERIFY(!engine.updateSongInfo(u"missing"_s, 1, stale, untouched));
    QCOMPARE(untouched.title, u"sentinel"_s);
}

void SongLibraryTest::updateSongInfoPatch()
{
    KelvaneEngine engine;
    engine.createSong(hymn());
    Song patch; // empty title, artist, ccli, copyright, sections and arrangement
    Song result;
    QVERIFY(engine.updateSongInfo(u"song-1"_s, 1, patch, result));
    QCOMPARE(result.title, u"Amazing Grace"_s);
    QVERIFY(result.artist.isEmpty());
    QCOMPARE(result.ccli, u"22025"_s);
    QCOMPARE(result.copyright, u"Public Domain"_s);
    QCOMPARE(result.sections.size(), 3);
    QVERIFY(result.arrangement.isEmpty());
    QCOMPARE(result.id, u"song-1"_s);

    // The id and revision inside the patch are ignored. The song stays song-1, its revision goes
    // from 2 to 3 and not to 41, and no second song appears under the other id.
    patch.id = u"elsewhere"_s;
    patch.rev = 40;
    patch.ccli = u"1"_s;
    patch.copyright = u"© 2024"_s;
    patch.artist = u"Chris"_s;
    QVERIFY(engine.updateSongInfo(u"song-1"_s, 2, patch, result));
    QCOMPARE(result.id, u"song-1"_s);
    QCOMPARE(result.rev, 3);
    QCOMPARE(result.ccli, u"1"_s);
    QCOMPARE(result.copyright, u"© 2024"_s);
    QCOMPARE(result.artist, u"Chris"_s);
    QCOMPARE(engine.songs.size(), 1);
}

void SongLibraryTest::updateSongSection()
{
    KelvaneEngine engine;
    engine.createSong(hymn());
    engine.addSongCue(u"song-1"_s);
    // Appended straight to the list, so the service also holds a cue whose id belongs to no
    // library song.
    engine.runningOrder.append(namedCue(1, 2));
    engine.goLive(0, 1);
    SignalLog log(engine);
    watchLibrary(engine, log);

    // Slide 1 shows the chorus, which slide 3 repeats.
    engine.updateSongSection(u"song-1"_s, 1, {u"Edited chorus"_s}, QString());
    // Unlike updateSongInfo, this announces the library before the live output and sends no
    // songChanged. The live signals are here because slide 1, the edited one, is live.
    QCOMPARE(log.names, (QStringList{u"libraryChanged"_s, u"lowerThirdStateChanged"_s, u"presentationChanged"_s,
                                     u"liveChanged"_s}));
    const Song* song = engine.songById(u"song-1"_s);
    QCOMPARE(song->rev, 2);
    QCOMPARE(song->sections.at(1).lines, QStringList{u"Edited chorus"_s});
    QCOMPARE(song->sections.at(1).label, u"Chorus"_s); // an empty label keeps the section's
    // Slides 1 and 3 come from the same section, but only the slide named by the index is
    // rewritten in the cue, so slide 3 keeps the old words. The slide also takes the empty label
    // as given, while the library section keeps its own.
    QCOMPARE(firstLines(engine.runningOrder.first()),
             (QStringList{u"Amazing grace"_s, u"Edited chorus"_s, u"Twas grace"_s, u"My chains are gone"_s}));
    QVERIFY(engine.runningOrder.first().slides.at(1).sectionLabel.isEmpty());

    // A cue that is not a song cue: only its slide changes.
    log.names.clear();
    const QString otherId = engine.runningOrder.at(1).id;
    // No song has this id, so neither a revision nor libraryChanged is involved, and as the other
    // cue is live, liveChanged stays out too.
    engine.updateSongSection(otherId, 0, {u"x"_s}, u"Tag"_s);
    QCOMPARE(log.names, QStringList{u"presentationChanged"_s});
    QCOMPARE(engine.runningOrder.at(1).slides.first().sectionLabel, u"Tag"_s);
    QCOMPARE(engine.songById(u"song-1"_s)->rev, 2);

    log.names.clear();
    // The cue has slides 0 and 1, so index 2 lies just past the end. That and an unknown cue id
    // are both ignored without a signal.
    engine.updateSongSection(otherId, 2, {u"x"_s}, u"Tag"_s);
    engine.updateSongSection(u"missing"_s, 0, {u"x"_s}, u"Tag"_s);
    QVERIFY(log.names.isEmpty());
}

void SongLibraryTest::updateSongSectionSkipsUnknownPlayOrderEntries()
{
    // A play-order entry that names no section gives no slide, so slide 0 is verse 1.
    KelvaneEngine engine;
    // Slide numbers and play-order positions drift apart here: slide 0 is entry 1 and slide 1 is
    // entry 2. Taking the slide number as a position would look up "gone" for slide 0 and verse 1
    // for slide 1.
    Song song = hymn();
    song.arrangement = {u"gone"_s, u"v1"_s, u"c"_s};
    engine.createSong(song);
    engine.addSongCue(song.id);
    QCOMPARE(engine.runningOrder.first().slides.size(), 2);

    engine.updateSongSection(song.id, 0, {u"Verse edited"_s}, u"V1"_s);
    const Song* stored = engine.songById(song.id);
    QCOMPARE(stored->sections.at(0).lines, QStringList{u"Verse edited"_s});
    QCOMPARE(stored->sections.at(0).label, u"V1"_s);
    QCOMPARE(stored->sections.at(1).lines, QStringList{u"My chains are gone"_s});
}

// A song cue's slides edited in place (as Reflow saves them) reach the library song, so cue
// and song agree; a cue already changed apart from its song leaves the song alone.
void SongLibraryTest::updateSongCue_data()
{
    QTest::addColumn<bool>("playOrder"); // the hymn's verse, chorus, verse 2, chorus
    QTest::addColumn<int>("edit");
    QTest::addColumn<QStringList>("song");
    QTest::addColumn<QStringList>("cue");
    // The added slide becomes a new section of the song, named after the slide's label.
    QTest::newRow("edited and added")
        << false << int(CueEdit::EditAndAdd)
        << QStringList{u"Verse 1: Amazing grace"_s, u"Chorus: Edited|chorus"_s, u"Verse 2: Twas grace"_s, u"Bridge: Oh"_s}
        << QStringList{u"Verse 1: Amazing grace"_s, u"Chorus: Edited|chorus"_s, u"Verse 2: Twas grace"_s, u"Bridge: Oh"_s};
    QTest::newRow("deleted") << false << int(CueEdit::Delete)
                             << QStringList{u"Verse 1: Amazing grace"_s, u"Chorus: My chains are gone"_s}
                             << QStringList{u"Verse 1: Amazing grace"_s, u"Chorus: My chains are gone"_s};
    // The play order names the chorus twice but the song holds it once, so the expected song has
    // three sections and the cue four slides. An edit to one chorus slide reaches the section and
    // from there the other chorus slide.
    QTest::newRow("one of two chorus slides edited")
        << true << int(CueEdit::EditOneOfTwo)
        << QStringList{u"Verse 1: Amazing grace"_s, u"Chorus: Edited|chorus"_s, u"Verse 2: Twas grace"_s}
        << QStringList{u"Verse 1: Amazing grace"_s, u"Chorus: Edited|chorus"_s, u"Verse 2: Twas grace"_s,
                       u"Chorus: Edited|chorus"_s};
    QTest::newRow("cue changed apart before")
        << false << int(CueEdit::AfterDrift)
        << QStringList{u"Verse 1: Amazing grace"_s, u"Chorus: My chains are gone"_s, u"Verse 2: Twas grace"_s}
        << QStringList{u"Verse 1: Apart"_s, u"Chorus: Edited|chorus"_s, u"Verse 2: Twas grace"_s};
}

void SongLibraryTest::updateSongCue()
{
    QFETCH(bool, playOrder);
    QFETCH(int, edit);
    QFETCH(QStringList, song);
    QFETCH(QStringList, cue);
    KelvaneEngine engine;
    Song hymnSong = hymn();
    // Without a play order the sections are shown once each in their own order, so slide and
    // section numbers agree.
    if (!playOrder)
        hymnSong.arrangement.clear();
    engine.createSong(hymnSong);
    engine.addSongCue(u"song-1"_s);
    // updateCue changes the cue alone, so verse 1 no longer matches the song by the time
    // updateSongCue runs.
    if (CueEdit(edit) == CueEdit::AfterDrift) {
        Cue apart = *engine.cueById(u"song-1"_s);
        apart.slides[0].lines = {u"Apart"_s};
        engine.updateCue(apart);
    }
    Cue edited = *engine.cueById(u"song-1"_s);
    const QString chorusId = edited.slides.at(1).id;
    // One entry for each slide of the edited cue: its position before the edit, or -1 for a new
    // slide. An added bridge gives {0, 1, 2, -1}; deleting the last slide gives {0, 1}. The list
    // must stay as long as the slides.
    QList<int> origin;
    for (int i = 0; i < int(edited.slides.size()); ++i)
        origin.append(i);
    edited.slides[1].lines = {u"Edited"_s, u"chorus"_s};
    if (CueEdit(edit) == CueEdit::EditAndAdd) {
        edited.slides.append(makeTextSlide({u"Oh"_s}, u"Bridge"_s));
        origin.append(-1);
    } else if (CueEdit(edit) == CueEdit::Delete) {
        edited.slides = edited.slides.mid(0, 2);
        // Puts the chorus back to its old words, so the deletion is the only difference in this
        // row.
        edited.slides[1].lines = {u"My chains are gone"_s};
        origin = {0, 1};
    }
    // Read after the drift step, so the difference checked below comes from updateSongCue alone.
    const int revBefore = engine.songById(u"song-1"_s)->rev;
    engine.updateSongCue(edited, origin);

    const Song* stored = engine.songById(u"song-1"_s);
    QCOMPARE(drawn(stored->sections), song);
    QCOMPARE(drawn(engine.cueById(u"song-1"_s)->slides), cue);
    QCOMPARE(stored->rev, CueEdit(edit) == CueEdit::AfterDrift ? revBefore : revBefore + 1);
    // Unless a section shown twice had to be drawn again, the cue keeps its slides' ids.
    QCOMPARE(engine.cueById(u"song-1"_s)->slides.at(1).id == chorusId, CueEdit(edit) != CueEdit::EditOneOfTwo);
    // Opened while the first engine is still alive, so the edit must already be stored when
    // updateSongCue returns and not only at shutdown.
    KelvaneEngine reopened;
    QCOMPARE(drawn(reopened.songById(u"song-1"_s)->sections), song);
}

void SongLibraryTest::addingSongCues()
{
    KelvaneEngine engine;
    engine.createSong(hymn());
    SignalLog log(engine);
    // With one song in the library only index 0 is valid; -1 and 1 test both edges, and an unknown
    // id is ignored in the same way.
    engine.addSongToService(-1);
    engine.addSongToService(1);
    engine.addSongCue(u"missing"_s);
    QVERIFY(log.names.isEmpty());

    // Three attempts, one signal: the first adds the cue, and the others find the song in the
    // service already, whether it is named by index or by id.
    engine.addSongToService(0);
    engine.addSongCue(u"song-1"_s);
    engine.addSongToService(0);
    QCOMPARE(log.names, QStringList{u"presentationChanged"_s});
    const Cue& cue = engine.runningOrder.first();
    QCOMPARE(cue.id, u"song-1"_s);
    QCOMPARE(cue.kind, CueKind::Song);
    QCOMPARE(cue.slides.size(), 4);
}

void SongLibraryTest::previewedSong()
{
    KelvaneEngine engine;
    SignalLog log(engine);
    watchLibrary(engine, log);
    // The preview accepts an id that is not in the library. Setting the same id again is silent,
    // so the three calls give two signals: one for setting it and one for clearing it.
    engine.setPreviewedSong(u"song-1"_s);
    engine.setPreviewedSong(u"song-1"_s);
    engine.setPreviewedSong(QString());
    QCOMPARE(log.names, QStringList(2, u"previewedSongChanged"_s));
}

// Runs with a QCoreApplication only, so these tests need no display. The moc file is included
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(SongLibraryTest)
#include "tst_songlibrary.moc"
