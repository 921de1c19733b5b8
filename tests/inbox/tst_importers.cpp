// The inbox importers on a real engine with a fresh library in the test's home: every read
// half runs on a worker thread from copies, every apply half here on the GUI thread, and
// the results are recorded into a real mapping store the way the inbox records them.
#include "documentio/RyxDocumentIO.h"
#include "documents/CueExchange.h"
#include "documents/Fingerprint.h"
#include "documents/packages/DocumentEnvelope.h"
#include "documents/packages/DocumentsFolder.h"
#include "engine/EngineTestSupport.h"
#include "engine/KelvaneEngine.h"
#include "import/ImportFixtures.h"
#include "import/LocalHeaderZip.h"
#include "import/PlaylistWriter.h"
#include "import/PresentationWriter.h"
#include "import/Pro6Fixtures.h"
#include "import/propresenter/Presentation.h"
#include "inbox/ExternalImporter.h"
#include "inbox/ImporterFunctions.h"
#include "inbox/MediaFileImporter.h"
#include "inbox/ProPresenterAdapter.h"
#include "inbox/RyxFileImporter.h"
#include "inbox/SourceMappingStore.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>
#include <QTest>
#include <QThread>

#include <atomic>
#include <memory>

using namespace Qt::StringLiterals;
using ryx::ImportContext;
using ryx::ImportLookups;
using ryx::ImportRead;
using ryx::ImportResult;
using ryx::ProPresenterAdapter;
using ryx::SourceMapping;
using ryx::SourceMappingStore;
using ryx::test::PlaylistWriter;
using ryx::test::PresentationWriter;
using ryx::test::playlistHeaderItem;
using ryx::test::playlistItem;
using ryx::test::presentation;
using ryx::test::writeFile;

namespace {

// AppDataLocation is built from the application's names, so the path is right only once
// initTestCase has run. It is worked out anew at each call for that reason.
QString appData()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

// init() makes this folder after the library is reset. The tests put their files in subfolders of
// it or straight into it, and the path has no trailing slash, so callers add one.
QString inbox()
{
    return appData() + u"/inbox"_s;
}

// Runs the read half on a worker of its own, from copies taken here.
ImportRead readOnWorker(const std::function<ImportRead(const ImportLookups&)>& read, const ImportContext& context)
{
    // Taken on the calling thread before the worker starts. The worker lambda hands on these
    // lookups alone, so the read half gets no engine or store pointer from here.
    const ImportLookups lookups = ImportLookups::of(context);
    ImportRead result;
    // A plain bool is enough although two threads touch it: the worker writes it before it ends,
    // and it is read only after wait() has returned.
    bool onWorker = false;
    QThread* gui = QThread::currentThread();
    // QThread::create gives a thread that has not started yet, and the unique_ptr owns it. The
    // lambda may capture locals by reference because wait() below keeps this function from
    // returning while the worker still uses them.
    std::unique_ptr<QThread> worker(QThread::create([&] {
        onWorker = QThread::currentThread() != gui;
        result = read(lookups);
    }));
    worker->start();
    worker->wait();
    // qFatal and not QVERIFY: the QtTest macros leave a failed test with a bare return, which a
    // function returning a value can't have. The same holds for the other helpers here.
    if (!onWorker)
        qFatal("the read half ran on the GUI thread");
    return result;
}

// One import the inbox's way: the read on a worker, the apply here, the targets recorded.
ImportResult importVia(const ryx::ExternalImporter& importer, const QString& path, const ImportContext& context,
                       const QString& fingerprint)
{
    // The lambda borrows the importer, the path and the fingerprint by reference. That works
    // because readOnWorker joins its thread before it returns.
    const ImportRead read = readOnWorker(
        [&](const ImportLookups& lookups) { return importer.read(path, fingerprint, lookups); }, context);
    // apply gives back an empty optional when the state the read relied on has changed since.
    // Nothing runs between the two halves here, so an empty one means a broken test or importer;
    // staleCopiesAreReadAgain brings that case about on purpose.
    std::optional<ImportResult> result = importer.apply(read, context);
    if (!result)
        qFatal("a fresh read went stale");
    // Only a successful import leaves mappings behind. The next import in the same test takes its
    // lookups from this store, so the tests that import twice depend on this step to find their
    // song, template or asset again.
    if (result->ok)
        context.store->recordAll(result->targets);
    return *result;
}

// Chooses the fingerprint by what lies at the path: a playlist that is a folder gets the folder's
// fingerprint, anything else the file's. Tests that need to compare the exact value pass their own
// to the overload above.
ImportResult importVia(const ryx::ExternalImporter& importer, const QString& path, const ImportContext& context)
{
    return importVia(importer, path, context,
                     QFileInfo(path).isDir() ? ryx::folderFingerprint(path) : ryx::fileFingerprint(path));
}

// "kind|id" of each target, in order.
QStringList targetsOf(const ImportResult& result)
{
    QStringList out;
    // The kind is written as its integer. Comparing two such lists therefore checks kind, id and
    // order, but neither source nor fingerprint, which are free to differ between two imports.
    for (const SourceMapping& mapping : result.targets)
        out << u"%1|%2"_s.arg(mapping.target.kind).arg(mapping.target.id);
    return out;
}

// Counts the presentation reads and fingerprints of a playlist's read half.
struct CountingReaders {
    // Shared and atomic because the counting lambdas are copied into the readers and run on the
    // worker, while the test reads the totals on its own thread. Each copy adds to the same
    // number, also when this struct is const.
    std::shared_ptr<std::atomic<int>> fromBytes = std::make_shared<std::atomic<int>>(0);
    std::shared_ptr<std::atomic<int>> fromFile = std::make_shared<std::atomic<int>>(0);
    std::shared_ptr<std::atomic<int>> fingerprints = std::make_shared<std::atomic<int>>(0);

    ProPresenterAdapter::Readers readers() const
    {
        // Each reader counts first and then passes the call on to the standard one, so a read that
        // fails is counted too. The lambdas hold the standard readers and the counter by value and
        // don't depend on this struct's lifetime.
        const ProPresenterAdapter::Readers standard = ProPresenterAdapter::Readers::standard();
        // The three lambdas fill Readers by position: bytes, file, fingerprint. Their order has to
        // follow the order of the members.
        return {[standard, count = fromBytes](QByteArrayView bytes, const QString& title, int lines) {
                    ++*count;
                    return standard.fromBytes(bytes, title, lines);
                },
                [standard, count = fromFile](const QString& path, int lines) {
                    ++*count;
                    return standard.fromFile(path, lines);
                },
                [standard, count = fingerprints](const QString& path) {
                    ++*count;
                    return standard.fileFingerprint(path);
                }};
    }
};

// Follows the same steps as importVia, but calls the adapter's read that takes readers, which the
// common importer interface has no parameter for. Recording on success matters here too, as later
// imports with the same counters rely on the mappings.
ImportResult importPlaylistCounting(const QString& path, const ImportContext& context, const CountingReaders& counting)
{
    // The playlist's own fingerprint is taken outside the counting readers. The fingerprints
    // counter thus shows only those the read half asks for, which is why a playlist with one
    // document is expected to end at 1.
    const QString fingerprint = ryx::fileFingerprint(path);
    const ProPresenterAdapter::Readers readers = counting.readers();
    const ImportRead read = readOnWorker(
        [&](const ImportLookups& lookups) { return ProPresenterAdapter::read(path, fingerprint, lookups, readers); },
        context);
    std::optional<ImportResult> result = ProPresenterAdapter().apply(read, context);
    if (!result)
        qFatal("a fresh read went stale");
    if (result->ok)
        context.store->recordAll(result->targets);
    return *result;
}

// Searches by id and gives null when there is no match. The pointer leads into the engine's own
// list, so use it at once and don't keep it across an import.
const ryx::ServiceTemplate* templateById(const ryx::KelvaneEngine& engine, const QString& id)
{
    for (const ryx::ServiceTemplate& plan : engine.serviceTemplates) {
        if (plan.id == id)
            return &plan;
    }
    return nullptr;
}

// A library folder (a ProPresenter-style tree the playlist reader finds above itself) and
// a playlist beside it naming its documents.
struct PlaylistTree {
    // For the name "tree", document("Grace.pro") is <inbox>/tree/Libraries/Default/Grace.pro and
    // playlist("Sunday") is <inbox>/tree/Playlists/Sunday.proplaylist. Playlist items name their
    // documents from Libraries down, as in "Default/Grace.pro". No folder is made here; the paths
    // are only put together.
    QString root;

    explicit PlaylistTree(const QString& name) : root(inbox() + u'/' + name) {}
    QString document(const QString& name) const { return root + u"/Libraries/Default/"_s + name; }
    QString playlist(const QString& name) const { return root + u"/Playlists/"_s + name + u".proplaylist"_s; }
};

} // namespace

// QtTest calls init() and cleanup() around each test function and around each row of a data-driven
// one. Every row therefore starts with an empty library and store, and no test may count on what
// another one left behind.
class ImportersTest : public QObject {
    Q_OBJECT

    std::unique_ptr<ryx::KelvaneEngine> m_engine;
    // Mappings recorded by the import helpers go here and are seen by the next import of the same
    // test. Tests also write to it directly to set up a mapping whose song is missing.
    std::unique_ptr<SourceMappingStore> m_store;

    // The context borrows raw pointers to the engine and store, so it must not outlive the test
    // that asked for it. Calls are cheap, and each import asks for a new one. The playlist id
    // matters to the media test alone and is otherwise empty.
    ImportContext context(const QString& playlistId = {}) const
    {
        return {m_engine.get(), m_store.get(), playlistId};
    }

private slots:
    // Runs once before the first init(), which already needs the final data folder for the store
    // and the inbox.
    void initTestCase() { enginetest::useApplicationNames(); }

    // A fresh library, store and inbox for every test.
    void init()
    {
        // Both objects go before the library is reset, so neither is alive while the files under
        // it are replaced. The new engine is made only afterwards and starts from the reset
        // library.
        m_store.reset();
        m_engine.reset();
        enginetest::resetLibrary();
        m_engine = std::make_unique<ryx::KelvaneEngine>();
        m_store = std::make_unique<SourceMappingStore>(appData() + u"/source-mappings.json"_s);
        QVERIFY(QDir().mkpath(inbox()));
    }

    void cleanup()
    {
        // QtTest calls this after a failed test as well, so an early return from a check still
        // releases the store and the engine before the next row.
        m_store.reset();
        m_engine.reset();
    }

    void fingerprintsBytes_data()
    {
        // A fingerprint is the byte count, a dash and 32 hex digits: the three bytes of "abc" give
        // "3-" and then the digits. An empty expected value marks the row that is checked by
        // comparison instead.
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("expected");
        QTest::newRow("empty") << QByteArray() << u"0-e3b0c44298fc1c149afbf4c8996fb924"_s;
        QTest::newRow("abc") << QByteArray("abc") << u"3-ba7816bf8f01cfea414140de5dae2223"_s;
        // All the bytes count, not a window at each end as for files.
        QTest::newRow("3 MiB") << QByteArray(3 * 1048576, 'x') << QString();
    }

    void fingerprintsBytes()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, expected);
        if (!expected.isEmpty()) {
            QCOMPARE(ryx::dataFingerprint(bytes), expected);
            return;
        }
        // A copy with one byte changed at 3145728 / 2 = 1572864, as far from both ends as
        // possible. A fingerprint that sampled only the ends would come out equal for both and
        // fail the last check. Writing to the copy leaves the original bytes as they were.
        QByteArray middle = bytes;
        middle[bytes.size() / 2] = 'y';
        QVERIFY(ryx::dataFingerprint(bytes).startsWith(u"3145728-"_s));
        QVERIFY(ryx::dataFingerprint(middle) != ryx::dataFingerprint(bytes));
    }

    void findsTheImporterByKind_data()
    {
        // A name ending in a slash stands for a folder, any other for a file with the given bytes.
        // The own formats are listed in mixed case, such as .ryxsong and .ryxPlaylist.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("importer"); // empty: none
        const QByteArray song = presentation(u"Amazing grace"_s);
        QTest::newRow("own song") << u"a.ryxsong"_s << QByteArray("{}") << u"own"_s;
        QTest::newRow("own playlist") << u"a.ryxPlaylist"_s << QByteArray("PK") << u"own"_s;
        QTest::newRow("own theme") << u"a.ryxTheme"_s << QByteArray("PK") << u"own"_s;
        QTest::newRow("ProPresenter 6") << u"a.pro6"_s << QByteArray("<xml/>") << u"propresenter"_s;
        QTest::newRow("ProPresenter 7") << u"a.pro7"_s << song << u"propresenter"_s;
        // The extension .pro alone doesn't decide. The same name ending is used twice: with the
        // bytes of a presentation the adapter takes it, with ChordPro text in it no importer does.
        QTest::newRow(".pro holding a presentation") << u"b.pro"_s << song << u"propresenter"_s;
        QTest::newRow("ProPresenter playlist") << u"a.proplaylist"_s << QByteArray("x") << u"propresenter"_s;
        QTest::newRow("deck") << u"a.pptx"_s << QByteArray("PK") << u"media"_s;
        QTest::newRow("pdf") << u"a.pdf"_s << QByteArray("%PDF") << u"media"_s;
        QTest::newRow("keynote") << u"a.key"_s << QByteArray("PK") << u"media"_s;
        QTest::newRow("image") << u"a.png"_s << QByteArray("png") << u"media"_s;
        QTest::newRow("video") << u"a.mp4"_s << QByteArray("mp4") << u"media"_s;
        QTest::newRow("audio") << u"a.mp3"_s << QByteArray("mp3") << u"media"_s;
        QTest::newRow("own library folder (6)") << u"Library/"_s << QByteArray() << QString();
        QTest::newRow("ChordPro .pro (7)") << u"c.pro"_s << QByteArray("{title: Grace}") << QString();
        QTest::newRow("ChordPro (7)") << u"a.cho"_s << QByteArray("{title: Grace}") << QString();
        QTest::newRow("plain text (8)") << u"a.txt"_s << QByteArray("Grace") << QString();
        QTest::newRow("other (15)") << u"a.docx"_s << QByteArray("PK") << QString();
        QTest::newRow("plain folder (15)") << u"Folder/"_s << QByteArray() << QString();
    }

    void findsTheImporterByKind()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, importer);
        QString path = inbox() + u"/kinds/"_s + name;
        // The slash is only a mark in the test data. It is cut off before the folder is made, so
        // findImporter gets the path in its usual form.
        if (path.endsWith(u'/')) {
            path.chop(1);
            QVERIFY(QDir().mkpath(path));
            // The marker file is what sets a library folder apart from the plain one in the last
            // row. Both are expected to find no importer.
            if (name.startsWith(u"Library"_s))
                QVERIFY(writeFile(path + u'/' + QLatin1String(ryx::documentsMarkerName), {}));
        } else {
            QVERIFY(writeFile(path, bytes));
        }
        const ryx::ExternalImporter* found = ryx::findImporter(path);
        QString kind;
        // A dynamic_cast of a null pointer is null again, so when nothing was found all three
        // branches are passed by and kind stays empty, which equals the empty expected value.
        if (dynamic_cast<const ryx::RyxFileImporter*>(found))
            kind = u"own"_s;
        else if (dynamic_cast<const ProPresenterAdapter*>(found))
            kind = u"propresenter"_s;
        else if (dynamic_cast<const ryx::MediaFileImporter*>(found))
            kind = u"media"_s;
        QCOMPARE(kind, importer);
        if (found) {
            // Of the three importers only the one for media asks for a media playlist to add to.
            QCOMPARE(found->wantsMediaPlaylist(), importer == u"media"_s);
            QCOMPARE(ryx::findImporter(path), found); // one object each, kept
        }
    }

    // What each own document becomes, and what mapping it reports.
    void importsOwnDocuments_data()
    {
        QTest::addColumn<QString>("document");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<int>("mappedKind"); // -1: no mapping
        QTest::addColumn<QString>("message");
        QTest::newRow("song into the library") << u"song"_s << true << int(SourceMapping::Target::libraryEntry)
                                               << u"“Amazing Grace” in the Library"_s;
        // A cue goes to the running order and makes no library song, so there is nothing to map
        // although the import succeeds. A result that is ok with no targets is valid, here and in
        // the next row.
        QTest::newRow("cue into the running order only")
            << u"cue"_s << true << -1 << u"“Cue 7” in the running order"_s;
        QTest::newRow("playlist package without songs") << u"empty playlist"_s << true << -1 << QString();
        QTest::newRow("playlist package") << u"playlist"_s << true << int(SourceMapping::Target::serviceTemplate)
                                          << QString();
        QTest::newRow("theme package") << u"theme"_s << true << int(SourceMapping::Target::theme) << QString();
        QTest::newRow("broken song document") << u"broken"_s << false << -1 << QString();
    }

    void importsOwnDocuments()
    {
        QFETCH(QString, document);
        QFETCH(bool, ok);
        QFETCH(int, mappedKind);
        QFETCH(QString, message);
        const QString folder = inbox() + u"/own"_s;
        QDir().mkpath(folder);
        QString path;
        QString expectedId;
        if (document == u"song"_s) {
            ryx::Song song;
            song.title = u"Amazing Grace"_s;
            ryx::SongSection verse;
            verse.label = u"Verse 1"_s;
            verse.lines = {u"Amazing grace"_s};
            song.sections = {verse};
            // The exporter picks the file name and returns the path. An empty one would mean that
            // the export failed, which the check after the branches catches.
            path = ryx::RyxDocumentIO::exportSongDocument(song, folder);
        } else if (document == u"cue"_s) {
            // The document is put together by hand: the same envelope and format as a song, but
            // with a "cue" key. The file is called Notice while the cue is Cue 7, so the expected
            // message can only come from the content.
            const QJsonObject root{{u"format"_s, QString::fromLatin1(ryx::songFormat)},
                                   {u"version"_s, ryx::DocumentEnvelope::currentVersion},
                                   {u"generator"_s, u"test"_s},
                                   {u"cue"_s, ryx::cueToExchangeJson(enginetest::namedCue(7, 2), {})}};
            path = folder + u"/Notice.ryxsong"_s;
            QVERIFY(writeFile(path, QJsonDocument(root).toJson()));
        } else if (document == u"empty playlist"_s || document == u"playlist"_s) {
            // Stays empty for the "empty playlist" row. A song's cue carries the id of the song,
            // so the stored song's id serves for both.
            QStringList cueIds;
            if (document == u"playlist"_s) {
                ryx::Song song;
                song.title = u"Be Thou My Vision"_s;
                ryx::SongSection verse;
                verse.lines = {u"Be Thou my vision"_s};
                song.sections = {verse};
                const ryx::Song stored = m_engine->createSong(song);
                m_engine->addSongCue(stored.id);
                cueIds = {stored.id};
            }
            path = folder + u"/Sunday.ryxPlaylist"_s;
            QVERIFY(ryx::RyxDocumentIO::exportPlaylistPackage(u"Sunday"_s, u"st-sunday"_s, QString(), cueIds,
                                                              *m_engine, path));
            // The package carries the id of its template, and the import is expected to keep it.
            // Without songs no template is made, so no id is expected.
            expectedId = cueIds.isEmpty() ? QString() : u"st-sunday"_s;
        } else if (document == u"theme"_s) {
            ryx::Theme theme;
            theme.name = u"Dark"_s;
            path = folder + u"/Dark.ryxTheme"_s;
            QVERIFY(ryx::RyxDocumentIO::exportThemePackage(theme, path));
            expectedId = theme.id;
        } else {
            // The extension is right, so the importer is still chosen; it is the content that
            // fails. The import must then report ok as false with some message and no target.
            path = folder + u"/Broken.ryxsong"_s;
            QVERIFY(writeFile(path, "{ not json"));
        }
        QVERIFY(!path.isEmpty());
        QVERIFY(dynamic_cast<const ryx::RyxFileImporter*>(ryx::findImporter(path)));

        // Taken once and passed on, so that the mapping's fingerprint can be compared with the
        // very value the import was given.
        const QString fingerprint = ryx::fileFingerprint(path);
        const ImportResult result = importVia(ryx::RyxFileImporter(), path, context(), fingerprint);
        QCOMPARE(result.ok, ok);
        QVERIFY(!result.message.isEmpty());
        if (!message.isEmpty())
            QCOMPARE(result.message, message);
        // The playlist row has a song in it and yet reports a single target, the service template.
        // A mapped kind of -1 stands for none, whether the import succeeded or not.
        QCOMPARE(result.targets.size(), mappedKind < 0 ? 0 : 1);
        if (mappedKind < 0)
            return;
        const SourceMapping& mapping = result.targets.first();
        QCOMPARE(mapping.source, ryx::sourceKey(path));
        QCOMPARE(mapping.fingerprint, fingerprint);
        QCOMPARE(mapping.target.kind, mappedKind);
        // The time has to be in UTC, not merely the same moment in local time. The check allows a
        // minute either way, so a slow machine doesn't fail it.
        QCOMPARE(mapping.updatedAt.timeSpec(), Qt::UTC);
        QVERIFY(qAbs(mapping.updatedAt.secsTo(QDateTime::currentDateTimeUtc())) < 60);
        // The song's id isn't known beforehand, so it is enough that the library holds a song
        // under it. Templates and themes keep the id they were exported with.
        if (mappedKind == SourceMapping::Target::libraryEntry)
            QVERIFY(m_engine->songById(mapping.target.id));
        else
            QCOMPARE(mapping.target.id, expectedId);
    }

    // The library song of a presentation across imports: updated in place through its
    // mapping, linked to an equal song, new when its song went.
    void importsPresentations_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<bool>("sameSong"); // the song the first import made or found
        QTest::addColumn<int>("revision");
        QTest::addColumn<int>("songs");
        // The first import makes the song at revision 1 and the second updates it in place to 2,
        // still one song. In the next rows the song is only linked or made new, so its revision
        // stays at 1.
        QTest::newRow("the same file again") << u"imported"_s << true << 2 << 1;
        QTest::newRow("an equal song, no mapping") << u"equal"_s << true << 1 << 1;
        QTest::newRow("its song deleted") << u"deleted"_s << false << 1 << 1;
        QTest::newRow("its song deleted, an equal one there") << u"deleted, equal"_s << true << 1 << 1;
    }

    void importsPresentations()
    {
        QFETCH(QString, before);
        QFETCH(bool, sameSong);
        QFETCH(int, revision);
        QFETCH(int, songs);
        const QString path = inbox() + u"/Grace.pro7"_s;
        QVERIFY(writeFile(path, presentation(u"Amazing grace"_s)));
        const ProPresenterAdapter importer;

        QString first;
        // This read runs straight on the test's thread with empty lookups. It only serves to get
        // the song exactly as the import would parse it, so that the one made by hand is equal in
        // title and lines.
        if (before == u"equal"_s || before == u"deleted, equal"_s) {
            // The same title and lines, made by hand, with credits the import lacks.
            const ryx::ImportRead read = importer.read(path, {}, {});
            QVERIFY(read.song);
            ryx::Song hand = *read.song;
            // An id without the "lib-" form tells the existing song from one the import makes, and
            // the artist shows later that linking left the song alone.
            hand.id = u"by-hand"_s;
            hand.artist = u"Newton"_s;
            first = m_engine->createSong(hand).id;
        }
        // Every row but "equal" imports once beforehand and so leaves a mapping. For "deleted,
        // equal" the first id is already the handmade song's, and this import has to link to it.
        if (before != u"equal"_s) {
            const ImportResult result = importVia(importer, path, context());
            QVERIFY(result.ok);
            if (first.isEmpty())
                first = result.targets.value(0).target.id;
            QCOMPARE(result.targets.value(0).target.id, first);
        }
        if (before.startsWith(u"deleted"_s)) {
            // The mapping's song goes: a new "lib-" song, or the equal one still there.
            if (before == u"deleted"_s) {
                // deleteSong wants the song's revision along with its id, so the current one is
                // looked up right here.
                QVERIFY(m_engine->deleteSong(first, m_engine->songById(first)->rev));
            } else {
                // Recorded under the same source, this replaces the mapping from the first import
                // with one to an id that no song has. The import must then give up the mapping and
                // find the equal song by its content.
                m_store->recordAll({ryx::importedMapping(ryx::sourceKey(path), {}, SourceMapping::Target::libraryEntry,
                                                         u"gone"_s)});
            }
        }

        const ImportResult result = importVia(importer, path, context());
        QVERIFY2(result.ok, qPrintable(result.message));
        QCOMPARE(result.message, u"“Grace” in the Library"_s);
        QCOMPARE(targetsOf(result).size(), 1);
        const QString id = result.targets.first().target.id;
        QCOMPARE(id == first, sameSong);
        // A new song gets "lib-" and eight lower-case hex digits, drawn at random, so only the
        // form can be checked.
        if (!sameSong)
            QVERIFY2(QRegularExpression(u"^lib-[0-9a-f]{8}$"_s).match(id).hasMatch(), qPrintable(id));
        QCOMPARE(m_engine->songs.size(), songs);
        const ryx::Song* song = m_engine->songById(id);
        QVERIFY(song);
        QCOMPARE(song->rev, revision);
        QCOMPARE(song->title, u"Grace"_s);
        // A link must not write the imported song over the existing one, or the artist would be
        // lost. Revision 1 above shows the same thing from the other side.
        if (before == u"equal"_s)
            QCOMPARE(song->artist, u"Newton"_s);
    }

    // An update keeps the library song's credits where the import has none.
    void updateKeepsCredits()
    {
        const QString path = inbox() + u"/Grace.pro7"_s;
        QVERIFY(writeFile(path, presentation(u"Amazing grace"_s)));
        const ImportResult first = importVia(ProPresenterAdapter(), path, context());
        const QString id = first.targets.value(0).target.id;
        // The edit is made on a copy and goes through upsertSong, so the engine handles it like
        // any other change to the song.
        ryx::Song edited = *m_engine->songById(id);
        edited.artist = u"John Newton"_s;
        edited.ccli = u"22025"_s;
        edited.copyright = u"Public domain"_s;
        m_engine->upsertSong(edited);

        // With another line the file no longer equals the library song, so only the mapping can
        // lead back to it. The lyrics must be replaced while the three credits, which the file
        // lacks, stay.
        QVERIFY(writeFile(path, presentation(u"Amazing grace, how sweet"_s)));
        const ImportResult second = importVia(ProPresenterAdapter(), path, context());
        QCOMPARE(second.targets.value(0).target.id, id);
        const ryx::Song* song = m_engine->songById(id);
        QCOMPARE(song->artist, u"John Newton"_s);
        QCOMPARE(song->ccli, u"22025"_s);
        QCOMPARE(song->copyright, u"Public domain"_s);
        QCOMPARE(song->sections.first().lines.first(), u"Amazing grace, how sweet"_s);
        QCOMPARE(m_engine->songs.size(), 1);
    }

    void failsWithoutASong_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("message");
        QTest::newRow("unreadable presentation")
            << u"a.pro7"_s << QByteArray("\xff\xff\xff\xff") << u"no lyrics in it"_s;
        // This one has a group and a cue but no text in it. It ends in the same message as the
        // unreadable one above, so the two can't be told apart by their messages.
        QTest::newRow("presentation without lyrics")
            << u"b.pro7"_s << PresentationWriter().group(u"V"_s, {u"a"_s}).cue(u"a"_s, {}).bytes()
            << u"no lyrics in it"_s;
        // The byte E9 followed by a quotation mark isn't valid UTF-8, so the document fails before
        // its XML is looked at.
        QTest::newRow("ProPresenter 6 in Latin-1")
            << u"c.pro6"_s << QByteArray("<RVPresentationDocument CCLISongTitle=\"Caf\xe9\"/>")
            << u"Couldn't read c.pro6 as text."_s;
        QTest::newRow("unreadable playlist") << u"d.proplaylist"_s << QByteArray("\xff\xff\xff")
                                             << u"Not a ProPresenter playlist (unreadable)."_s;
    }

    // An older document becomes a library song through its mapping: imported again, the
    // same song with its revision raised.
    void importsPro6Documents()
    {
        using namespace ryx::test;
        const QString path = inbox() + u"/T.pro6"_s;
        // The older format keeps a slide's text as base64 of RTF inside the XML. Both lines go
        // into one text, and the import has to split them again into the section's two lines.
        const QString rtf = QString::fromLatin1(pro6Rtf({u"Amazing grace"_s, u"how sweet"_s}).toBase64());
        QVERIFY(writeFile(path, pro6Document(pro6Group(u"Verse 1"_s, {pro6TextAttribute(rtf)}),
                                             u"CCLISongTitle=\"T\""_s)
                                    .toUtf8()));
        const ImportResult first = importVia(ProPresenterAdapter(), path, context());
        QVERIFY2(first.ok, qPrintable(first.message));
        QCOMPARE(first.message, u"“T” in the Library"_s);
        QCOMPARE(first.targets.size(), 1);
        const QString id = first.targets.first().target.id;
        QCOMPARE(first.targets.first().target.kind, int(SourceMapping::Target::libraryEntry));
        QVERIFY2(QRegularExpression(u"^lib-[0-9a-f]{8}$"_s).match(id).hasMatch(), qPrintable(id));
        const ryx::Song* song = m_engine->songById(id);
        QVERIFY(song);
        QCOMPARE(song->title, u"T"_s);
        QCOMPARE(song->sections.size(), 1);
        QCOMPARE(song->sections.first().label, u"Verse 1"_s);
        QCOMPARE(song->sections.first().lines, (QStringList{u"Amazing grace"_s, u"how sweet"_s}));
        QCOMPARE(song->rev, 1);

        // The file and its fingerprint are unchanged, and still the song is updated and its
        // revision goes from 1 to 2. A document imported on its own is always applied again; only
        // inside a playlist are unchanged songs reused.
        const ImportResult second = importVia(ProPresenterAdapter(), path, context());
        QVERIFY(second.ok);
        QCOMPARE(second.message, u"“T” in the Library"_s);
        QCOMPARE(targetsOf(second), targetsOf(first));
        QCOMPARE(m_engine->songs.size(), 1);
        QCOMPARE(m_engine->songById(id)->rev, 2);
    }

    void failsWithoutASong()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, message);
        const QString path = inbox() + u'/' + name;
        QVERIFY(writeFile(path, bytes));
        const ImportResult result = importVia(ProPresenterAdapter(), path, context());
        QVERIFY(!result.ok);
        QCOMPARE(result.message, message);
        QVERIFY(result.targets.isEmpty());
        // A failed import must leave the engine as it was, with no song or cue half added.
        QVERIFY(m_engine->songs.isEmpty());
        QVERIFY(m_engine->runningOrder.isEmpty());
    }

    // Items under headers become cues with the header as operator note; a song twice is
    // one cue; passed-over items leave the rest; a re-import keeps the template.
    void importsPlaylists()
    {
        const PlaylistTree tree(u"tree"_s);
        QVERIFY(writeFile(tree.document(u"Grace.pro"_s), presentation(u"Amazing grace"_s)));
        QVERIFY(writeFile(tree.document(u"Vision.pro"_s), presentation(u"Be Thou my vision"_s)));
        // The content is as readable as that of Grace, and still the item ends up in no cue. What
        // sets it apart is the underscore at the start of its file name.
        QVERIFY(writeFile(tree.document(u"_Hidden.pro"_s), presentation(u"Kept for itself"_s)));
        QVERIFY(writeFile(tree.document(u"Empty.pro"_s), PresentationWriter().cue(u"a"_s, {}).bytes()));
        PlaylistWriter playlist(u"Sunday"_s);
        // Of the six items Hidden, Missing and Empty are passed over, each for another reason, and
        // the import still succeeds. Grace comes first under Worship and once more under Response,
        // after Vision.
        playlist.item(playlistHeaderItem(u"Worship"_s))
            .item(playlistItem(u"Grace"_s, u"Default/Grace.pro"_s))
            .item(playlistItem(u"Hidden"_s, u"Default/_Hidden.pro"_s))
            .item(playlistItem(u"Missing"_s, u"Default/Missing.pro"_s))
            .item(playlistItem(u"Empty"_s, u"Default/Empty.pro"_s))
            .item(playlistHeaderItem(u"Response"_s))
            .item(playlistItem(u"Vision"_s, u"Default/Vision.pro"_s))
            .item(playlistItem(u"Grace again"_s, u"Default/Grace.pro"_s));
        const QString path = tree.playlist(u"Sunday"_s);
        QVERIFY(writeFile(path, playlist.document()));

        const ImportResult first = importVia(ProPresenterAdapter(), path, context());
        QVERIFY2(first.ok, qPrintable(first.message));
        QCOMPARE(first.message, u"service “Sunday”"_s);
        QCOMPARE(first.targets.size(), 3); // two songs and the template
        // The template comes last among the targets, after the songs it refers to. It is copied
        // because it is compared with the results of later imports.
        const SourceMapping plan = first.targets.last();
        // The key joins the path with the playlist's name. The songs' keys below are their own
        // document paths with the documents' own fingerprints, so another playlist naming the same
        // document can find the same song.
        QCOMPARE(plan.source, ryx::sourceKey(path, u"playlist:Sunday"_s));
        QCOMPARE(plan.target.kind, int(SourceMapping::Target::serviceTemplate));
        QVERIFY2(QRegularExpression(u"^st-[0-9a-f]{8}$"_s).match(plan.target.id).hasMatch(),
                 qPrintable(plan.target.id));
        QCOMPARE(first.targets.at(0).source, ryx::sourceKey(tree.document(u"Grace.pro"_s)));
        QCOMPARE(first.targets.at(0).fingerprint, ryx::fileFingerprint(tree.document(u"Grace.pro"_s)));
        const QString grace = first.targets.at(0).target.id;
        const QString vision = first.targets.at(1).target.id;

        // A cue keeps the place where its song first appeared, so Grace stays ahead of Vision
        // although its last item comes after it. Only the note is taken from the later item.
        QStringList order;
        for (const ryx::Cue& cue : m_engine->runningOrder)
            order << cue.id + u'|' + cue.operatorNote;
        // Grace stands last under Response: its one note is that header.
        QCOMPARE(order, (QStringList{grace + u"|Response"_s, vision + u"|Response"_s}));
        QCOMPARE(templateById(*m_engine, plan.target.id)->cueIDs, (QStringList{grace, vision}));
        QCOMPARE(templateById(*m_engine, plan.target.id)->name, u"Sunday"_s);

        // Again: the template and songs are reused, nothing is read or reported but the template.
        const ImportResult second = importVia(ProPresenterAdapter(), path, context());
        // The songs are known by their mappings and unchanged fingerprints, so they aren't
        // reported again. The running order still has two cues, as existing ones aren't added
        // twice.
        QCOMPARE(targetsOf(second), QStringList{targetsOf(first).last()});
        QCOMPARE(m_engine->serviceTemplates.size(), 1);
        QCOMPARE(m_engine->runningOrder.size(), 2);

        // Another playlist name is another source and another template.
        PlaylistWriter renamed(u"Evening"_s);
        // Path and playlist name both differ from Sunday's, and both are part of the source key,
        // so no earlier mapping applies to the template.
        renamed.item(playlistItem(u"Grace"_s, u"Default/Grace.pro"_s));
        const QString evening = tree.playlist(u"Evening"_s);
        QVERIFY(writeFile(evening, renamed.document()));
        const ImportResult third = importVia(ProPresenterAdapter(), evening, context());
        QCOMPARE(third.message, u"service “Evening”"_s);
        QVERIFY(third.targets.last().target.id != plan.target.id);
        QCOMPARE(m_engine->serviceTemplates.size(), 2);
    }

    // A playlist folder is read through the "data" inside it, and its own path is the source.
    void readsPlaylistFolders()
    {
        const PlaylistTree tree(u"folder"_s);
        QVERIFY(writeFile(tree.document(u"Grace.pro"_s), presentation(u"Amazing grace"_s)));
        const QString path = tree.playlist(u"Folder"_s);
        PlaylistWriter playlist(u"Folder"_s);
        playlist.item(playlistItem(u"Grace"_s, u"Default/Grace.pro"_s));
        // This makes the path a folder that has a playlist's extension. findImporter must accept
        // it like a file, and importVia gives it a folder fingerprint.
        QVERIFY(writeFile(path + u"/data"_s, playlist.document()));
        QVERIFY(dynamic_cast<const ProPresenterAdapter*>(ryx::findImporter(path)));
        const ImportResult result = importVia(ProPresenterAdapter(), path, context());
        QVERIFY2(result.ok, qPrintable(result.message));
        QCOMPARE(result.message, u"service “Folder”"_s);
        QCOMPARE(result.targets.size(), 2);
        QCOMPARE(result.targets.last().source, ryx::sourceKey(path, u"playlist:Folder"_s));
        QCOMPARE(result.targets.last().fingerprint, ryx::folderFingerprint(path));
    }

    void playlistWithoutSongs_data()
    {
        QTest::addColumn<QByteArray>("document");
        QTest::newRow("no items") << PlaylistWriter(u"Quiet"_s).document();
        // The named document is never written, so every item here is passed over and the playlist
        // ends up like the empty one.
        QTest::newRow("only headers and missing documents")
            << PlaylistWriter(u"Quiet"_s)
                   .item(playlistHeaderItem(u"Worship"_s))
                   .item(playlistItem(u"Missing"_s, u"Default/Missing.pro"_s))
                   .document();
    }

    void playlistWithoutSongs()
    {
        QFETCH(QByteArray, document);
        const QString path = PlaylistTree(u"quiet"_s).playlist(u"Quiet"_s);
        QVERIFY(writeFile(path, document));
        const ImportResult result = importVia(ProPresenterAdapter(), path, context());
        // Finding no songs isn't a failure: the result is ok with a message, and neither a
        // template nor a mapping is made.
        QVERIFY(result.ok);
        QCOMPARE(result.message, u"no songs found"_s);
        QVERIFY(result.targets.isEmpty());
        QVERIFY(m_engine->serviceTemplates.isEmpty());
    }

    // An archive's embedded presentation, unchanged and its song still there, is neither
    // parsed again nor reported; changed, it is read and updates the same song.
    void embeddedItemsReadOnlyWhenChanged()
    {
        const QString path = inbox() + u"/Easter.proPlaylist"_s;
        // The archive is two stored entries one after the other: the playlist as "data" and the
        // presentation. The item says Songs/Grace.pro while the entry is called Grace.pro, so the
        // two are matched by file name.
        const auto writeArchive = [&](const QString& verse) {
            PlaylistWriter playlist(u"Easter"_s);
            playlist.item(playlistHeaderItem(u"Worship"_s)).item(playlistItem(u"Grace"_s, u"Songs/Grace.pro"_s));
            return writeFile(path, ryx::test::storedEntry("data", playlist.document())
                                       + ryx::test::storedEntry("Grace.pro", presentation(verse)));
        };
        QVERIFY(writeArchive(u"Amazing grace"_s));
        // One set of counters serves all three imports, so the numbers add up: 1 after the first,
        // still 1 after the unchanged one, 2 after the changed one.
        const CountingReaders counting;
        const ImportResult first = importPlaylistCounting(path, context(), counting);
        QVERIFY2(first.ok, qPrintable(first.message));
        QCOMPARE(counting.fromBytes->load(), 1);
        QCOMPARE(first.targets.size(), 2);
        const SourceMapping item = first.targets.first();
        // An embedded item has no path of its own, so its key is the archive's path with the
        // item's name. Its fingerprint covers the embedded bytes alone, so a change elsewhere in
        // the archive doesn't make it count as changed.
        QCOMPARE(item.source, ryx::sourceKey(path, u"Grace"_s));
        QCOMPARE(item.fingerprint, ryx::dataFingerprint(presentation(u"Amazing grace"_s)));

        const ImportResult unchanged = importPlaylistCounting(path, context(), counting);
        QCOMPARE(counting.fromBytes->load(), 1);
        QCOMPARE(targetsOf(unchanged), QStringList{targetsOf(first).last()});
        QCOMPARE(m_engine->runningOrder.first().id, item.target.id);

        QVERIFY(writeArchive(u"Amazing grace, how sweet"_s));
        const ImportResult changed = importPlaylistCounting(path, context(), counting);
        QCOMPARE(counting.fromBytes->load(), 2);
        // The key is the same as before, so the changed text reaches the same song and raises its
        // revision to 2 instead of adding a second one.
        QCOMPARE(targetsOf(changed), targetsOf(first));
        QCOMPARE(m_engine->songById(item.target.id)->rev, 2);
        QCOMPARE(m_engine->songs.size(), 1);
        // An embedded presentation is taken from the archive's bytes and is never read as a file
        // on disk.
        QCOMPARE(counting.fromFile->load(), 0);
    }

    // A thousand items naming one presentation: one fingerprint, one read, one mapping,
    // one cue whose note is the header of the last item.
    void oneDocumentReadOncePerJob()
    {
        const PlaylistTree tree(u"many"_s);
        QVERIFY(writeFile(tree.document(u"Grace.pro"_s), presentation(u"Amazing grace"_s)));
        PlaylistWriter playlist(u"Long"_s);
        // A header comes before every hundredth item, from "Set 0" at 0 to "Set 9" at 900, so item
        // 999 stands under "Set 9". The item names all differ while the document is the same, so
        // the sharing has to go by document.
        for (int i = 0; i < 1000; ++i) {
            if (i % 100 == 0)
                playlist.item(playlistHeaderItem(u"Set %1"_s.arg(i / 100)));
            playlist.item(playlistItem(u"Grace %1"_s.arg(i), u"Default/Grace.pro"_s));
        }
        const QString path = tree.playlist(u"Long"_s);
        QVERIFY(writeFile(path, playlist.document()));

        const CountingReaders counting;
        const ImportResult result = importPlaylistCounting(path, context(), counting);
        QVERIFY2(result.ok, qPrintable(result.message));
        QCOMPARE(counting.fromFile->load(), 1);
        QCOMPARE(counting.fingerprints->load(), 1);
        QCOMPARE(result.targets.size(), 2);
        QCOMPARE(m_engine->runningOrder.size(), 1);
        QCOMPARE(m_engine->runningOrder.first().operatorNote, u"Set 9"_s);
        QCOMPARE(m_engine->serviceTemplates.first().cueIDs, QStringList{result.targets.first().target.id});
    }

    // A read that reused a song from its copies, whose song was deleted before the apply,
    // changes nothing and asks to be read again; the next read makes the song anew.
    void staleCopiesAreReadAgain()
    {
        const QString path = inbox() + u"/Easter.proPlaylist"_s;
        PlaylistWriter playlist(u"Easter"_s);
        playlist.item(playlistItem(u"Grace"_s, u"Grace.pro"_s));
        QVERIFY(writeFile(path, ryx::test::storedEntry("data", playlist.document())
                                    + ryx::test::storedEntry("Grace.pro", presentation(u"Amazing grace"_s))));
        const ImportResult first = importVia(ProPresenterAdapter(), path, context());
        const QString songId = first.targets.value(0).target.id;
        QVERIFY(m_engine->songById(songId));

        const ProPresenterAdapter importer;
        // The lookups now hold the mapping from the first import, so this read skips parsing and
        // only notes which song it means to reuse. The read is kept back so that the library can
        // change before it is applied.
        const ImportRead read = readOnWorker(
            [&](const ImportLookups& lookups) { return importer.read(path, ryx::fileFingerprint(path), lookups); },
            context());
        QCOMPARE(read.documents.value(0).reusedSongId, songId);
        // The cue has the song's id. It is taken out first, so that the empty running order below
        // shows that the refused apply added nothing.
        m_engine->removeCue(songId);
        QVERIFY(m_engine->deleteSong(songId, m_engine->songById(songId)->rev));
        // The first import left a template, so its count is compared with the one before the apply
        // and not with zero.
        const qsizetype templates = m_engine->serviceTemplates.size();
        QVERIFY(!importer.apply(read, context()));
        QVERIFY(m_engine->runningOrder.isEmpty());
        QCOMPARE(m_engine->serviceTemplates.size(), templates);

        // importFile runs both halves, reading again as needed.
        const ImportResult again = importer.importFile(path, ryx::fileFingerprint(path), context());
        QVERIFY(again.ok);
        const QString remade = again.targets.value(0).target.id;
        QVERIFY(remade != songId);
        QVERIFY(m_engine->songById(remade));
        QCOMPARE(m_engine->runningOrder.size(), 1);
    }

    void drawsTakenIdsAgain()
    {
        int draws = 0;
        QStringList seen;
        // The callback answers whether an id is taken. Calls 1 to 3 say yes and the fourth says
        // no, so the fourth draw is the one returned. The set of size 4 shows that each retry drew
        // a new id and didn't offer the same one again.
        const QString id = ryx::drawnId(u"lib-"_s, [&](const QString& drawn) {
            seen << drawn;
            return ++draws < 4;
        });
        QCOMPARE(draws, 4);
        QCOMPARE(id, seen.last());
        QCOMPARE(QSet<QString>(seen.cbegin(), seen.cend()).size(), 4);
        QVERIFY2(QRegularExpression(u"^lib-[0-9a-f]{8}$"_s).match(id).hasMatch(), qPrintable(id));
    }

    // A media file is added where it lies and to the playlist named; imported again while
    // its asset is there, it is relinked with its thumbnail cleared instead of added again.
    void importsAndRelinksMedia()
    {
        const QString path = inbox() + u"/media/loop.png"_s;
        // Six bytes are no complete image, and the import must succeed all the same: it doesn't
        // depend on the picture being decodable.
        QVERIFY(writeFile(path, "\x89PNG\r\n"));
        const QString playlistId = m_engine->createPlaylist(u"Inbox"_s, ryx::PlaylistKind::Playlist, {}, {});
        const ryx::MediaFileImporter importer;

        const ImportResult first = importVia(importer, path, context(playlistId));
        QVERIFY(first.ok);
        QCOMPARE(first.message, u"loop.png"_s);
        QCOMPARE(first.targets.size(), 1);
        const QString assetId = first.targets.first().target.id;
        QCOMPARE(first.targets.first().target.kind, int(SourceMapping::Target::mediaAsset));
        const ryx::MediaAsset* asset = m_engine->mediaAssetById(assetId);
        QVERIFY(asset);
        QCOMPARE(asset->url, path); // no managed copy
        const int playlist = m_engine->indexOfPlaylist(playlistId);
        QVERIFY(playlist >= 0);
        QVERIFY(m_engine->mediaLibrary.playlists.at(playlist).assetIds.contains(assetId));

        // A thumbnail is set first so that its clearing can be seen; without it the last check
        // would pass even if the relink did nothing.
        m_engine->setMediaAssetThumbnail(assetId, appData() + u"/thumb.png"_s, 0);
        const qsizetype assets = m_engine->mediaLibrary.assets.size();
        // No playlist is named this time. The asset is found through the mapping from the first
        // import, so the number of assets must not grow.
        const ImportResult second = importVia(importer, path, context());
        QCOMPARE(targetsOf(second), targetsOf(first));
        QCOMPARE(m_engine->mediaLibrary.assets.size(), assets);
        // The asset is looked up again instead of using the earlier pointer, which the import may
        // have made invalid.
        QVERIFY(m_engine->mediaAssetById(assetId)->thumbnailPath.isEmpty());
    }
};

// Runs on a QCoreApplication, so no display is needed. The main thread stands in for the GUI
// thread that the apply halves run on.
QTEST_GUILESS_MAIN(ImportersTest)
#include "tst_importers.moc"
