// The backup of the whole library into the documents folder, on a real store in the
// test's home, with writes failing through the file seam where a test asks.
#include "PackageFiles.h"
#include "SeamFiles.h"
#include "common/ProgramCatalogue.h"

#include "documentio/RyxDocumentIO.h"
#include "documents/packages/DocumentsFolder.h"
#include "documents/zip/ZipExtract.h"
#include "engine/EngineTestSupport.h"
#include "engine/KelvaneEngine.h"

#include <QTemporaryDir>

using namespace Qt::StringLiterals;
using namespace ryx;
using namespace packagetest;

namespace {

// Passes `budget` bytes on to a real save file, then fails; never commits.
class FailingSave : public SaveDevice {
public:
    // Opens only the wrapper itself. `inner` is never opened here, so it has to arrive ready for
    // writing.
    FailingSave(std::unique_ptr<SaveDevice> inner, qint64 budget) : m_inner(std::move(inner)), m_budget(budget)
    {
        open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    }
    // Never calls the inner commit, so the bytes already passed on stay an uncommitted save and
    // are dropped when `m_inner` is destroyed.
    bool commit() override
    {
        close();
        return false;
    }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    // Takes a block whole or not at all. With a budget of 100, a block of 60 passes and leaves 40;
    // a block of 50 then returns -1 and leaves the budget at 40.
    qint64 writeData(const char* data, qint64 length) override
    {
        if (length > m_budget)
            return -1;
        m_budget -= length;
        return m_inner->write(data, length);
    }

private:
    std::unique_ptr<SaveDevice> m_inner;
    qint64 m_budget;
};

// Every file of the backup with its content; packages by the files they hold.
QMap<QString, QByteArray> backupContents(const QString& root, const QString& scratch)
{
    // Packages are keyed per entry, such as "Playlists/Current Service.ryxPlaylist!data.json", so
    // two backups compare by what the packages hold and not by their archive bytes.
    QMap<QString, QByteArray> contents;
    const QMap<QString, QByteArray> files = filesBelow(root);
    for (auto it = files.cbegin(); it != files.cend(); ++it) {
        if (!it.key().endsWith(u".ryxTheme"_s) && !it.key().endsWith(u".ryxPlaylist"_s)) {
            contents.insert(it.key(), it.value());
            continue;
        }
        const QString folder = scratch + u'/' + it.key();
        // Entries left from an earlier extraction into the same scratch folder would otherwise be
        // listed as if this package held them.
        QDir(folder).removeRecursively();
        if (!unzipTo(root + u'/' + it.key(), folder))
            contents.insert(it.key(), "<not a zip>");
        // Also runs after a failed extraction, so whatever was unpacked is listed beside the
        // marker entry.
        const QMap<QString, QByteArray> inside = filesBelow(folder);
        for (auto in = inside.cbegin(); in != inside.cend(); ++in)
            contents.insert(it.key() + u'!' + in.key(), in.value());
    }
    return contents;
}

} // namespace

// Each test builds its own engine after init() has reset the library and removed the documents
// folder, so tests don't see each other's files.
class BackupTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void backupTwiceWritesTheSame();
    void runningOrderAndTemplates();
    void failedWritesAreCountedAndKeepEarlierFiles();

private:
    void fill(KelvaneEngine& engine);
    // Holds the "tmp" folder that TMPDIR points to and the scratch folders for unpacked packages.
    // It is deleted together with the test object.
    QTemporaryDir m_tmp;
};

void BackupTest::initTestCase()
{
    enginetest::useApplicationNames();
    // Qt takes its temporary folder from TMPDIR on Unix. Pointing it into `m_tmp` gives
    // stagingLeftIn() one private folder to search for leftovers.
    qputenv("TMPDIR", QFile::encodeName(m_tmp.filePath(u"tmp"_s)));
    QVERIFY(installEnglishCatalogue());
}

void BackupTest::init()
{
    enginetest::resetLibrary();
    // The environment variable only names the folder; it has to exist before a test runs.
    QDir().mkpath(m_tmp.filePath(u"tmp"_s));
    QDir(documentsRoot()).removeRecursively();
}

// The data the counts rest on: three songs, two of them with the same title and one with a
// character that its file name replaces, and one cue, which makes the running order count as one
// service.
void BackupTest::fill(KelvaneEngine& engine)
{
    engine.upsertSong(song(u"h1"_s, u"Hymn"_s, {u"first hymn"_s}));
    engine.upsertSong(song(u"h2"_s, u"Hymn"_s, {u"second hymn"_s}));
    engine.upsertSong(song(u"q"_s, u"What? Why"_s, {u"question"_s}));
    engine.addSongCue(u"h1"_s);
}

void BackupTest::backupTwiceWritesTheSame()
{
    KelvaneEngine engine;
    fill(engine);
    // The number of themes comes from the engine, so the expected summary holds for whatever
    // themes it starts with; only the singular wording needs its own case.
    const int themes = int(engine.themes.size());
    const QString expected = u"Backed up 3 songs · %1 · 1 service to Documents › Kelvane"_s.arg(
        themes == 1 ? u"1 theme"_s : u"%1 themes"_s.arg(themes));
    QCOMPARE(RyxDocumentIO::backupToDocuments(engine), expected);
    const QString root = documentsRoot();
    const QMap<QString, QByteArray> first = backupContents(root, m_tmp.filePath(u"first"_s));

    // Two songs of one title: two files, each holding its own song.
    const QString songs = u"Libraries/Default/"_s;
    QVERIFY(first.value(songs + u"Hymn.ryxsong"_s).contains("first hymn"));
    QVERIFY(first.value(songs + u"Hymn 2.ryxsong"_s).contains("second hymn"));
    QVERIFY(first.contains(songs + u"What- Why.ryxsong"_s));
    QVERIFY(first.contains(u"Playlists/Current Service.ryxPlaylist!data.json"_s));
    QVERIFY(first.contains(u"Playlists/Current Service.ryxPlaylist!Songs/Hymn.ryxsong"_s));
    QVERIFY(first.contains(u".kelvane"_s));

    // The second run meets the files of the first. Equal contents show that it reuses their names:
    // a new "Hymn 3.ryxsong" would be an extra key and fail the comparison.
    QCOMPARE(RyxDocumentIO::backupToDocuments(engine), expected);
    QCOMPARE(backupContents(root, m_tmp.filePath(u"second"_s)), first);
    QCOMPARE(stagingLeftIn(m_tmp.filePath(u"tmp"_s)), QStringList());
}

void BackupTest::runningOrderAndTemplates()
{
    KelvaneEngine engine;
    engine.upsertSong(song(u"s"_s, u"Song"_s, {u"x"_s}));
    ServiceTemplate plan;
    plan.id = u"st-1"_s;
    plan.name = u"Current Service"_s;
    // This id belongs to no cue in the engine. The template still counts as a service and gets its
    // package.
    plan.cueIDs = {u"gone"_s};
    engine.upsertServiceTemplate(plan);
    QVERIFY(RyxDocumentIO::backupToDocuments(engine).contains(u"· 1 service "_s));
    const QString playlists = documentsSubfolder(PlaylistsFolder, documentsRoot());
    // An empty running order writes no package of its own.
    QCOMPARE(QDir(playlists).entryList(QDir::Files), QStringList{u"Current Service.ryxPlaylist"_s});

    // With cues, the running order joins the template of the same name instead of
    // replacing it.
    engine.addSongCue(u"s"_s);
    QVERIFY(RyxDocumentIO::backupToDocuments(engine).contains(u"· 2 services "_s));
    // Sorted by name, the numbered file comes first, because the space before "2" sorts before the
    // dot of the extension.
    QCOMPARE(QDir(playlists).entryList(QDir::Files, QDir::Name),
             (QStringList{u"Current Service 2.ryxPlaylist"_s, u"Current Service.ryxPlaylist"_s}));
    const QMap<QString, QByteArray> contents = backupContents(documentsRoot(), m_tmp.filePath(u"x"_s));
    // The ids tell the two packages apart: the template keeps the plain name and the running order
    // takes the numbered one.
    QVERIFY(contents.value(u"Playlists/Current Service.ryxPlaylist!data.json"_s).contains("\"st-1\""));
    QVERIFY(contents.value(u"Playlists/Current Service 2.ryxPlaylist!data.json"_s).contains("\"current-service\""));
    QVERIFY(contents.value(u"Playlists/Current Service 2.ryxPlaylist!data.json"_s)
                .contains("The running order at backup time"));
}

void BackupTest::failedWritesAreCountedAndKeepEarlierFiles()
{
    KelvaneEngine engine;
    fill(engine);
    RyxDocumentIO::backupToDocuments(engine);
    const QString root = documentsRoot();
    // Raw bytes this time, not unpacked contents: a file whose write failed must be left exactly
    // as it was.
    const QMap<QString, QByteArray> before = filesBelow(root);

    SeamFiles seam;
    seam.saver = [&seam](const QString& path) -> std::unique_ptr<SaveDevice> {
        // The qualified call skips virtual dispatch and reaches the base class directly, so the
        // lambda gets a real save file to wrap or hand on.
        std::unique_ptr<SaveDevice> real = seam.LocalFileOps::openSave(path);
        if (path.endsWith(u"/Current Service.ryxPlaylist"_s))
            return std::make_unique<FailingSave>(std::move(real), 100); // fails partway
        if (path.endsWith(u"/What- Why.ryxsong"_s))
            return nullptr; // cannot be opened
        return real;
    };
    // Changes the song whose save is refused, so a file that had been rewritten after all would
    // differ from `before`.
    engine.upsertSong(song(u"q"_s, u"What? Why"_s, {u"changed"_s}));
    const QString summary = RyxDocumentIO::backupToDocuments(engine, &seam);
    QVERIFY2(summary.endsWith(u" — 2 couldn't be written"_s), qPrintable(summary));
    // One of three songs and the only service fail, which leaves 2 songs and 0 services written,
    // and 2 failures at the end of the summary.
    QVERIFY(summary.startsWith(u"Backed up 2 songs · "_s));
    QVERIFY(summary.contains(u"· 0 services "_s));
    const QMap<QString, QByteArray> after = filesBelow(root);
    for (const QString& name : {u"Playlists/Current Service.ryxPlaylist"_s, u"Libraries/Default/What- Why.ryxsong"_s})
        QVERIFY2(after.value(name) == before.value(name), qPrintable(name));
    // The same set of names also rules out a partial or renamed file left beside the earlier ones.
    QCOMPARE(after.keys(), before.keys());
    QCOMPARE(stagingLeftIn(m_tmp.filePath(u"tmp"_s)), QStringList());
}

QTEST_MAIN(BackupTest)
#include "tst_backup.moc"
