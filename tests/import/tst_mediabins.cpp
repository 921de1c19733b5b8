// Media bins through a recording receiver: what the walk creates, finds and adds, in which
// order and under which parent, what it counts and what it lists as left behind, for bins
// built as trees over files made in a temporary folder.
#include "import/propresenter/MediaBins.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QUrl>

using namespace Qt::StringLiterals;
using namespace ryx::propresenter;

namespace {

// Keeps a tree of what was created and a log of every call that changes it. Names match
// exactly, as the walk hands them over; creation fails for the names in `refuse`, adding
// fails for found or missing files as the flags say.
class RecordingTarget final : public MediaBinTarget
{
public:
    // One entry of the flat list that stands for the tree: parentId holds the id of another node
    // and is empty at the top level. createPlaylist fills the members by position, so their order
    // here must match the braces there.
    struct Node {
        QString id;
        QString parentId;
        QString name;
        int type = 0;
        QString directory;
        QStringList assetNames;
    };

    QList<Node> nodes;
    // One line for each attempted change, in call order. Lookups leave no line, so a test can
    // compare the whole log and prove that nothing else was tried.
    QStringList log;
    QStringList refuse;
    bool refuseFound = false;
    bool refuseMissing = false;

    QString findChildPlaylist(const QString& parentId, const QString& name, int type) override
    {
        // A match needs parent, name and type together, so a playlist and a folder may share a
        // name, and so may playlists under different parents. An empty id is the answer for no
        // match.
        for (const Node& node : std::as_const(nodes)) {
            if (node.parentId == parentId && node.name == name && node.type == type)
                return node.id;
        }
        return {};
    }

    QString createPlaylist(const QString& parentId, const QString& name, int type, const QString& directory) override
    {
        // Logged before the refusal below, so a creation that fails still leaves its line. The
        // four values go into a single arg() call, which fills all markers in one pass; a percent
        // sign in a path is then not taken for another marker.
        log.append(u"create %1 %2 in %3%4"_s.arg(typeName(type), name, pathOf(parentId),
                                                 directory.isEmpty() ? QString() : u" at "_s + directory));
        if (refuse.contains(name))
            return {};
        // Ids run n1, n2, n3 from the size of the list. They stay unique because nodes are only
        // ever appended, never removed.
        nodes.append({u"n%1"_s.arg(nodes.size() + 1), parentId, name, type, directory, {}});
        return nodes.last().id;
    }

    void setSmartDirectory(const QString& playlistId, const QString& directory) override
    {
        // pathOf turns the id into a readable path, so the expected lines do not depend on the
        // order in which ids were handed out.
        log.append(u"watch %1 at %2"_s.arg(pathOf(playlistId), directory));
        if (Node* node = find(playlistId))
            node->directory = directory;
    }

    QStringList playlistAssetNames(const QString& playlistId) override
    {
        const Node* node = find(playlistId);
        return node ? node->assetNames : QStringList();
    }

    bool addFileToPlaylist(const QString& playlistId, const QString& path, const QString& name, bool fileExists) override
    {
        // The attempt is logged whether or not it is then refused, which is how failures() and
        // audioBins() can expect to see it.
        log.append(u"add %1 %2 as %3 to %4"_s.arg(fileExists ? u"found"_s : u"missing"_s, path, name, pathOf(playlistId)));
        // Each flag covers one kind of file, so a test can refuse missing files while found ones
        // still go in, or the other way round.
        if (fileExists ? refuseFound : refuseMissing)
            return false;
        // The name is appended without a look for duplicates; namesReadOnce() counts on seeing the
        // same name twice. The id has to be one that createPlaylist returned.
        find(playlistId)->assetNames.append(name);
        return true;
    }

    // "Folder/Playlist" from the top; "top" for the top level.
    QString pathOf(const QString& id) const
    {
        // Climbs from the node to the top and puts each name in front: for Walk-in inside Sunday
        // the list is first Walk-in, then Sunday, Walk-in, joined as Sunday/Walk-in. The climb
        // ends because no node has the empty id that top-level nodes carry as their parent. An
        // unknown id also reads as top.
        QStringList names;
        for (const Node* node = find(id); node; node = find(node->parentId))
            names.prepend(node->name);
        return names.isEmpty() ? u"top"_s : names.join(u'/');
    }

    static QString typeName(int type)
    {
        // Anything other than 0 and 1 reads as smart, so a wrong type number would show up under
        // that word in a log comparison.
        return type == 0 ? u"folder"_s : type == 1 ? u"playlist"_s : u"smart"_s;
    }

private:
    // The pointer leads into the list itself, so it holds only until the next append to nodes.
    // Callers use it at once and do not keep it.
    Node* find(const QString& id)
    {
        for (Node& node : nodes) {
            if (node.id == id)
                return &node;
        }
        return nullptr;
    }
    // Borrows the search of the other overload. The cast does not let anything change, since the
    // result is handed out as a pointer to const.
    const Node* find(const QString& id) const { return const_cast<RecordingTarget*>(this)->find(id); }
};

// Sets the URL alone and leaves the other members at their defaults, so the path has to come from
// the URL. Nothing is checked: the same helper names files that exist and files that do not.
FileReference at(const QString& path)
{
    FileReference reference;
    reference.url = QUrl::fromLocalFile(path);
    return reference;
}

// Leaving the name empty makes the import derive one from the file; std::nullopt gives an entry
// without a reference.
PlaylistItem media(const QString& name, const std::optional<FileReference>& file)
{
    PlaylistItem item;
    item.name = name;
    item.kind = PlaylistItem::Media;
    item.file = file;
    return item;
}

// Starts from a media entry and changes nothing but the kind, so a row that expects such an entry
// to be ignored can only owe that to its kind.
PlaylistItem entry(int kind, const QString& name, const std::optional<FileReference>& file = {})
{
    PlaylistItem item = media(name, file);
    item.kind = kind;
    return item;
}

PlaylistNode playlist(const QString& name, const QList<PlaylistItem>& entries = {})
{
    PlaylistNode node;
    node.name = name;
    node.kind = PlaylistNode::Playlist;
    node.entries = entries;
    return node;
}

PlaylistNode folder(const QString& name, const QList<PlaylistNode>& children)
{
    PlaylistNode node;
    node.name = name;
    node.kind = PlaylistNode::Folder;
    node.children = children;
    return node;
}

// The reference is optional here so that a smart playlist without a folder can be built. Entries
// can be given too, which lets smartDirectories() show that they are not walked.
PlaylistNode smart(const QString& name, const std::optional<FileReference>& reference,
                   const QList<PlaylistItem>& entries = {})
{
    PlaylistNode node;
    node.name = name;
    node.kind = PlaylistNode::SmartPlaylist;
    node.folderReference = reference;
    node.entries = entries;
    return node;
}

// Types 1 and 2 are the ones the tests expect to be imported, 2 below a folder called Audio Bin.
// The name does not reach the target: audioBins() passes Audio and More audio, and neither turns
// up in the log.
PlaylistDocument bin(int type, const QList<PlaylistNode>& nodes, const QString& name = u"Bin"_s)
{
    PlaylistDocument document;
    document.name = name;
    document.type = type;
    document.playlists = nodes;
    return document;
}

// Makes the parent folders first, since opening a file does not create them. The file holds a
// single byte, so a jpg made here is no real image and still has to be accepted as found media.
// The file closes when the function returns.
bool touch(const QString& path)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write("x") == 1;
}

// Folders come first here, unlike in the rows of summary_data(). Joining the five numbers in one
// string makes a failed comparison show all of them at once.
QString counts(const MediaBinStats& stats)
{
    return u"folders %1 playlists %2 smart %3 added %4 missing %5"_s.arg(stats.foldersCreated)
        .arg(stats.playlistsCreated)
        .arg(stats.smartPlaylistsCreated)
        .arg(stats.filesAdded)
        .arg(stats.missingMarked);
}

} // namespace

// The files are made once in initTestCase() and the tests only read them, while each test builds
// its own target. No test therefore depends on what another one imported, and the data functions
// can use paths in the folder because they run after initTestCase().
class MediaBinsTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    PathContext m_context;

    QString file(const QString& name) const { return m_dir.filePath(name); }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        // The temporary folder goes in first. The row "relative to the library" in entries_data()
        // needs that: its reference has no URL and must still lead to Walk/b.png in this folder.
        m_context = {m_dir.path(), {}, QDir::homePath()};
        // Only files that must be found are made. Paths such as Away/lost.mov, lost.mp4 and
        // pad.mp3 have to stay absent, or the tests for missing files would see found ones.
        for (const QString& name : {u"Walk/a.jpg"_s, u"Walk/b.png"_s, u"Walk/c.mp4"_s, u"clip.final.mov"_s,
                                    u"song.mp3"_s, u"private/notes.txt"_s, u"private/key"_s})
            QVERIFY(touch(file(name)));
        QVERIFY(QDir().mkpath(file(u"Loops"_s)));
        QVERIFY(QFile::link(file(u"Walk/a.jpg"_s), file(u"linked.jpg"_s)));
        // On Unix a symbolic link can be made although its target does not exist. gone.jpg must
        // never be created, or this link would stop dangling.
        QVERIFY(QFile::link(file(u"gone.jpg"_s), file(u"dangling.jpg"_s)));
    }

    void summary_data()
    {
        // summary() picks the numbers out by position, so this order and the indexes there have to
        // change together.
        QTest::addColumn<QList<int>>("numbers"); // playlists, folders, smart, added, missing
        QTest::addColumn<QStringList>("problems");
        QTest::addColumn<QString>("text");

        // With nothing to report the text is empty, not a row of zeros; the second import in
        // secondImportCreatesNothing() relies on the same rule.
        QTest::newRow("nothing") << QList<int>{0, 0, 0, 0, 0} << QStringList() << QString();
        QTest::newRow("the example") << QList<int>{2, 1, 0, 13, 1} << QStringList()
                                     << u"2 media playlists · 1 folder · 13 media files — 1 missing, marked for Relink"_s;
        // The number 1 takes the singular in every part, and the parts keep the order playlists,
        // folders, smart playlists, files.
        QTest::newRow("ones, in order") << QList<int>{1, 1, 1, 1, 0} << QStringList()
                                        << u"1 media playlist · 1 folder · 1 smart playlist · 1 media file"_s;
        QTest::newRow("zeros left out") << QList<int>{0, 3, 2, 0, 0} << QStringList()
                                        << u"3 folders · 2 smart playlists"_s;
        // The missing part brings its own leading separator, so with no counts before it the text
        // begins with a space and a dash.
        QTest::newRow("missing only") << QList<int>{0, 0, 0, 0, 2} << QStringList()
                                      << u" — 2 missing, marked for Relink"_s;
        // The problems come last and are joined with commas in the order they were listed. The
        // missing count stands on its own and is not worked out from them.
        QTest::newRow("problems") << QList<int>{0, 0, 0, 4, 1}
                                  << QStringList{u"Hymns (folder)"_s, u"Hymns / Intro (missing file)"_s}
                                  << u"4 media files — 1 missing, marked for Relink — not brought across yet: "
                                     "Hymns (folder), Hymns / Intro (missing file)"_s;
    }

    void summary()
    {
        QFETCH(QList<int>, numbers);
        QFETCH(QStringList, problems);
        QFETCH(QString, text);
        // The fields are set by hand and nothing is imported, so a failure here lies in the
        // wording alone.
        MediaBinStats stats;
        stats.playlistsCreated = numbers[0];
        stats.foldersCreated = numbers[1];
        stats.smartPlaylistsCreated = numbers[2];
        stats.filesAdded = numbers[3];
        stats.missingMarked = numbers[4];
        stats.problems = problems;
        QCOMPARE(stats.summary(), text);
    }

    // Two new playlists in one new folder with fourteen files, one of them missing.
    void exampleBin()
    {
        QList<PlaylistItem> walkIn;
        QList<PlaylistItem> sermon;
        // All seven entries point at one file but have names of their own, W0 to W6. With the six
        // of the sermon that makes 13 files added, while stats.files, a set of paths, ends up with
        // two.
        for (int i = 0; i < 7; ++i)
            walkIn.append(media(u"W%1"_s.arg(i), at(file(u"Walk/a.jpg"_s))));
        for (int i = 0; i < 6; ++i)
            sermon.append(media(u"S%1"_s.arg(i), at(file(u"Walk/c.mp4"_s))));
        sermon.append(media(u"Lost"_s, at(file(u"Away/lost.mov"_s))));
        RecordingTarget target;
        const MediaBinStats stats = importMediaBins(
            {bin(1, {folder(u"Sunday"_s, {playlist(u"Walk-in"_s, walkIn), playlist(u"Sermon"_s, sermon)})})},
            m_context, target);
        QCOMPARE(stats.summary(), u"2 media playlists · 1 folder · 13 media files — 1 missing, marked for Relink"_s);
        QCOMPARE(stats.files, (QSet<QString>{file(u"Walk/a.jpg"_s), file(u"Walk/c.mp4"_s)}));
        // A parent has to exist before its children are created in it, and a playlist before its
        // entries are added, so the folder, the playlist and the first entry must come in this
        // order.
        QCOMPARE(target.log.first(3), (QStringList{u"create folder Sunday in top"_s,
                                                   u"create playlist Walk-in in Sunday"_s,
                                                   u"add found %1 as W0 to Sunday/Walk-in"_s.arg(file(u"Walk/a.jpg"_s))}));
        QCOMPARE(target.log.last(), u"add missing %1 as Lost to Sunday/Sermon"_s.arg(file(u"Away/lost.mov"_s)));
    }

    // A bin of nothing but one empty "Playlist" is what an unused bin holds.
    void emptyBinSkipped_data()
    {
        QTest::addColumn<QList<PlaylistNode>>("nodes");
        QTest::addColumn<QStringList>("log");

        QTest::newRow("no node") << QList<PlaylistNode>() << QStringList();
        QTest::newRow("one empty Playlist") << QList<PlaylistNode>{playlist(u"Playlist"_s)} << QStringList();
        // Two such playlists are skipped as well, so the number of nodes does not decide it; what
        // counts is that each one is empty and has that name.
        QTest::newRow("two empty Playlists")
            << QList<PlaylistNode>{playlist(u"Playlist"_s), playlist(u"Playlist"_s)} << QStringList();
        // The check for an unused bin looks at the name as it stands in the bin, which is empty
        // here. Only then does the fallback name Playlist come in, so this one is created.
        QTest::newRow("unnamed empty playlist")
            << QList<PlaylistNode>{playlist(QString())} << QStringList{u"create playlist Playlist in top"_s};
        QTest::newRow("empty playlist of another name")
            << QList<PlaylistNode>{playlist(u"Hymns"_s)} << QStringList{u"create playlist Hymns in top"_s};
        QTest::newRow("Playlist with an entry")
            << QList<PlaylistNode>{playlist(u"Playlist"_s, {media(u"A"_s, at(m_dir.filePath(u"Walk/a.jpg"_s)))})}
            << QStringList{u"create playlist Playlist in top"_s,
                           u"add found %1 as A to Playlist"_s.arg(m_dir.filePath(u"Walk/a.jpg"_s))};
        // The kind matters too: a folder of the same name, though just as empty, is no sign of an
        // unused bin.
        QTest::newRow("empty folder Playlist")
            << QList<PlaylistNode>{folder(u"Playlist"_s, {})} << QStringList{u"create folder Playlist in top"_s};
    }

    void emptyBinSkipped()
    {
        QFETCH(QList<PlaylistNode>, nodes);
        QFETCH(QStringList, log);
        RecordingTarget target;
        importMediaBins({bin(1, nodes)}, m_context, target);
        QCOMPARE(target.log, log);
    }

    void documentTypes()
    {
        // The name has to be something other than Playlist, or the bin of type 1 would be skipped
        // as unused and the test would expect no creation at all.
        const QList<PlaylistNode> nodes{playlist(u"Hymns"_s)};
        RecordingTarget target;
        const MediaBinStats stats =
            importMediaBins({bin(0, nodes, u"Songs"_s), bin(3, nodes), bin(7, nodes), bin(1, nodes)}, m_context, target);
        QCOMPARE(target.log, QStringList{u"create playlist Hymns in top"_s});
        QCOMPARE(counts(stats), u"folders 0 playlists 1 smart 0 added 0 missing 0"_s);
    }

    void secondImportCreatesNothing()
    {
        // The second entry has no name and is added as b, after b.png. On the next import it can
        // be recognised only if the derived name is compared, not the empty one.
        const QList<PlaylistDocument> bins{
            bin(1, {folder(u"Sunday"_s, {playlist(u"Walk-in"_s, {media(u"A"_s, at(file(u"Walk/a.jpg"_s))),
                                                                media({}, at(file(u"Walk/b.png"_s))),
                                                                media(u"Lost"_s, at(file(u"lost.mp4"_s)))}),
                                         smart(u"Loops"_s, at(file(u"Loops"_s)))})}),
            bin(2, {playlist(u"Hymns"_s, {media(u"Song"_s, at(file(u"song.mp3"_s)))})})};
        RecordingTarget target;
        const MediaBinStats first = importMediaBins(bins, m_context, target);
        // Two folders are Sunday and the Audio Bin that the second bin brings in; the playlists
        // are Walk-in and Hymns; the three added files are A, b and Song, and Lost is the missing
        // one.
        QCOMPARE(counts(first), u"folders 2 playlists 2 smart 1 added 3 missing 1"_s);
        const qsizetype nodeCount = target.nodes.size();
        // Only the log is emptied. The nodes and their entry names stay, as they are what the
        // second import has to recognise.
        target.log.clear();

        const MediaBinStats second = importMediaBins(bins, m_context, target);
        // Lost is still missing on disk, yet it is not counted again: an entry whose name is
        // already in the playlist counts neither as added nor as missing.
        QCOMPARE(counts(second), u"folders 0 playlists 0 smart 0 added 0 missing 0"_s);
        QCOMPARE(second.summary(), QString());
        QCOMPARE(target.nodes.size(), nodeCount);
        // Only the smart folder's directory is set again; every entry is already there.
        QCOMPARE(target.log, QStringList{u"watch Sunday/Loops at %1"_s.arg(file(u"Loops"_s))});
        QVERIFY(second.files.isEmpty());
    }

    void audioBins()
    {
        RecordingTarget target;
        // Turns the absent pad.mp3 into a problem, so that the path shown for an entry two levels
        // below Audio Bin can be checked.
        target.refuseMissing = true;
        const MediaBinStats stats = importMediaBins(
            {bin(2, {playlist(u"Hymns"_s, {media(u"Song"_s, at(file(u"song.mp3"_s)))})}, u"Audio"_s),
             bin(1, {playlist(u"Hymns"_s)}),
             bin(2, {folder(u"Extra"_s, {playlist(u"Pads"_s, {media(u"Pad"_s, at(file(u"pad.mp3"_s)))})})},
                 u"More audio"_s)},
            m_context, target);
        // Audio Bin is created for the first audio bin and found again for the second. Hymns
        // appears twice because the one in Audio Bin has a different parent from the one at the
        // top.
        QCOMPARE(target.log, (QStringList{u"create folder Audio Bin in top"_s, u"create playlist Hymns in Audio Bin"_s,
                                          u"add found %1 as Song to Audio Bin/Hymns"_s.arg(file(u"song.mp3"_s)),
                                          u"create playlist Hymns in top"_s, u"create folder Extra in Audio Bin"_s,
                                          u"create playlist Pads in Audio Bin/Extra"_s,
                                          u"add missing %1 as Pad to Audio Bin/Extra/Pads"_s.arg(file(u"pad.mp3"_s))}));
        QCOMPARE(stats.foldersCreated, 2);
        QCOMPARE(stats.problems, QStringList{u"Audio Bin / Extra / Pads / Pad (missing file)"_s});
    }

    // What a failed creation costs: a folder's children come one level up, a playlist's
    // entries are lost, an "Audio Bin" that cannot be made leaves its bin at the top.
    void failures()
    {
        RecordingTarget target;
        // Refusal goes by name alone, under any parent and for any type. Walk-in and Pads are not
        // listed, so they can show where they land once their parent could not be made.
        target.refuse = {u"Sunday"_s, u"Sermon"_s, u"Loops"_s, u"Audio Bin"_s};
        target.refuseFound = true;
        const MediaBinStats stats = importMediaBins(
            {bin(1, {folder(u"Sunday"_s, {playlist(u"Walk-in"_s, {media(u"A"_s, at(file(u"Walk/a.jpg"_s))),
                                                                  media(u"Gone"_s, at(file(u"gone.png"_s)))}),
                                          playlist(u"Sermon"_s, {media(u"B"_s, at(file(u"Walk/b.png"_s)))}),
                                          smart(u"Loops"_s, at(file(u"Loops"_s)))})}),
             bin(2, {playlist(u"Pads"_s)})},
            m_context, target);
        // The lookup searches the top level only. Were Walk-in anywhere else, the id would be
        // empty, pathOf would answer top and the comparison would fail.
        QCOMPARE(target.pathOf(target.findChildPlaylist({}, u"Walk-in"_s, 1)), u"Walk-in"_s);
        QCOMPARE(target.pathOf(target.findChildPlaylist({}, u"Pads"_s, 1)), u"Pads"_s);
        // The problem paths keep Sunday in front although that folder was never made: they follow
        // the bin, not the tree in the target.
        QCOMPARE(stats.problems, (QStringList{u"Sunday (folder)"_s, u"Sunday / Sermon (playlist)"_s,
                                              u"Sunday / Loops (smart playlist)"_s, u"Audio Bin (folder)"_s}));
        // A refused found file is tried, not counted, and not a problem; a missing one the
        // target takes is counted as missing.
        QCOMPARE(counts(stats), u"folders 0 playlists 2 smart 0 added 0 missing 1"_s);
        // a.jpg is listed even though the target refused it, while b.png is absent because its
        // playlist could not be created and its entries were never tried.
        QCOMPARE(stats.files, QSet<QString>{file(u"Walk/a.jpg"_s)});
        QVERIFY(!target.log.join(u'\n').contains(u"watch"_s));
        QVERIFY(!target.log.join(u'\n').contains(u"as B"_s));
    }

    void smartDirectories_data()
    {
        QTest::addColumn<std::optional<FileReference>>("reference");
        QTest::addColumn<QString>("directory"); // relative to the folder; "-" none

        QTest::newRow("found folder") << std::optional(at(m_dir.filePath(u"Loops"_s))) << u"Loops"_s;
        // Nothing exists at this path, and it is taken all the same, so the smart playlist watches
        // a folder that may appear later. Something that exists but is no folder, as in the next
        // rows, gives no directory.
        QTest::newRow("nowhere, with a candidate") << std::optional(at(m_dir.filePath(u"Later/Loops"_s)))
                                                   << u"Later/Loops"_s;
        QTest::newRow("a file is no folder") << std::optional(at(m_dir.filePath(u"Walk/a.jpg"_s))) << u"-"_s;
        QTest::newRow("a link is no folder") << std::optional(at(m_dir.filePath(u"linked.jpg"_s))) << u"-"_s;
        QTest::newRow("no reference") << std::optional<FileReference>() << u"-"_s;
        // A reference without any path must end like no reference at all: the smart playlist is
        // created, only without a directory.
        QTest::newRow("unusable reference") << std::optional(FileReference()) << u"-"_s;
    }

    void smartDirectories()
    {
        QFETCH(std::optional<FileReference>, reference);
        QFETCH(QString, directory);
        const QString expected = directory == u"-"_s ? QString() : file(directory);
        RecordingTarget target;
        // Its entries are never imported: the smart folder fills itself.
        importMediaBins({bin(1, {smart(u"Loops"_s, reference, {media(u"A"_s, at(file(u"Walk/a.jpg"_s)))})})},
                        m_context, target);
        // The directory is expected twice, with the creation and again as a watch line. The second
        // call is the one that also happens when the playlist already exists, as
        // secondImportCreatesNothing() shows.
        QStringList log{u"create smart Loops in top"_s + (expected.isEmpty() ? QString() : u" at "_s + expected)};
        if (!expected.isEmpty())
            log.append(u"watch Loops at %1"_s.arg(expected));
        QCOMPARE(target.log, log);
    }

    // Which entries of a playlist become files, at which path and under which name: only
    // media entries, only regular files of a media kind when found, only a media path
    // where nothing is when missing. A planted reference to a private file adds nothing.
    void entries_data()
    {
        QTest::addColumn<PlaylistItem>("item");
        QTest::addColumn<QString>("added"); // "found|missing <path relative to the folder> as <name>", or ""

        const auto path = [this](const QString& name) { return m_dir.filePath(name); };
        QTest::newRow("found") << media(u"A"_s, at(path(u"Walk/a.jpg"_s))) << u"found Walk/a.jpg as A"_s;
        // Only the last suffix is cut off, so clip.final.mov becomes clip.final and not clip.
        QTest::newRow("name from the file") << media({}, at(path(u"clip.final.mov"_s))) << u"found clip.final.mov as clip.final"_s;
        QTest::newRow("audio") << media(u"S"_s, at(path(u"song.mp3"_s))) << u"found song.mp3 as S"_s;
        QTest::newRow("relative to the library") << media(u"B"_s, FileReference{{}, 10, u"Walk/b.png"_s})
                                                 << u"found Walk/b.png as B"_s;
        QTest::newRow("missing") << media(u"L"_s, at(path(u"Away/lost.mov"_s))) << u"missing Away/lost.mov as L"_s;
        QTest::newRow("missing, named from the path") << media({}, at(path(u"Away/lost.mov"_s)))
                                                      << u"missing Away/lost.mov as lost"_s;
        // This row and the next two point at a jpg that exists, so nothing but the kind of the
        // entry can keep it out.
        QTest::newRow("header") << entry(PlaylistItem::Header, u"H"_s, at(path(u"Walk/a.jpg"_s))) << QString();
        QTest::newRow("presentation") << entry(PlaylistItem::Presentation, u"P"_s, at(path(u"Walk/a.jpg"_s))) << QString();
        QTest::newRow("other") << entry(PlaylistItem::Other, u"O"_s, at(path(u"Walk/a.jpg"_s))) << QString();
        QTest::newRow("no reference") << media(u"N"_s, std::nullopt) << QString();
        QTest::newRow("no candidate") << media(u"N"_s, FileReference{{}, 0, u"x.jpg"_s}) << QString();
        QTest::newRow("system file") << media(u"P"_s, at(u"/etc/passwd"_s)) << QString();
        QTest::newRow("private file") << media(u"K"_s, at(path(u"private/key"_s))) << QString();
        QTest::newRow("private text") << media(u"K"_s, at(path(u"private/notes.txt"_s))) << QString();
        // An absent file can be judged by its path alone, and txt is no media suffix, so it is not
        // marked as missing either.
        QTest::newRow("missing without a media kind") << media(u"M"_s, at(path(u"Away/lost.txt"_s))) << QString();
        // Loops exists but is a folder, so it is not a regular file to be found and, as something
        // is there, not missing either.
        QTest::newRow("a folder named as media") << media(u"F"_s, at(path(u"Loops"_s))) << QString();
        // The link leads to a real jpg and is still refused, so the path itself must be a regular
        // file.
        QTest::newRow("through a link") << media(u"L"_s, at(path(u"linked.jpg"_s))) << QString();
        // The target of the link is gone, but the link itself is there. The path therefore does
        // not count as empty, and the entry is not marked as missing.
        QTest::newRow("dangling link") << media(u"D"_s, at(path(u"dangling.jpg"_s))) << QString();
    }

    void entries()
    {
        QFETCH(PlaylistItem, item);
        QFETCH(QString, added);
        RecordingTarget target;
        const MediaBinStats stats = importMediaBins({bin(1, {playlist(u"P"_s, {item})})}, m_context, target);
        QStringList log{u"create playlist P in top"_s};
        if (!added.isEmpty()) {
            // "found Walk/a.jpg as A" splits into the state, the path, the word as and the name.
            // The name may contain spaces since everything from the fourth word on is joined
            // again; the path may not.
            const QStringList words = added.split(u' ');
            log.append(u"add %1 %2 as %3 to P"_s.arg(words[0], file(words[1]), words.mid(3).join(u' ')));
        }
        QCOMPARE(target.log, log);
        // A missing file is added to the playlist but not listed in stats.files, so only rows that
        // begin with found expect one path.
        QCOMPARE(stats.files.size(), added.startsWith(u"found"_s) ? 1 : 0);
    }

    // Names already in the playlist are skipped, also within one bin: the names are read
    // once, before the entries.
    void namesReadOnce()
    {
        RecordingTarget target;
        const MediaBinStats stats = importMediaBins(
            {bin(1, {playlist(u"P"_s, {media(u"A"_s, at(file(u"Walk/a.jpg"_s))), media(u"A"_s, at(file(u"Walk/b.png"_s)))})})},
            m_context, target);
        // Both entries called A go in. The names were taken from the playlist while it was still
        // empty, so the second A is not seen as already there.
        QCOMPARE(stats.filesAdded, 2);
        QCOMPARE(target.nodes.first().assetNames, (QStringList{u"A"_s, u"A"_s}));
    }

    // The read half on a worker and the apply half here do what importMediaBins does.
    void halves()
    {
        // a.jpg is used by A and A2, and Lost has no file, so the list of found files below shows
        // both that a path appears once and that missing ones are left out.
        const QList<PlaylistDocument> bins{
            bin(1, {folder(u"Sunday"_s, {playlist(u"Walk-in"_s, {media(u"A"_s, at(file(u"Walk/a.jpg"_s))),
                                                                media(u"C"_s, at(file(u"Walk/c.mp4"_s))),
                                                                media(u"A2"_s, at(file(u"Walk/a.jpg"_s))),
                                                                media(u"Lost"_s, at(file(u"lost.mp4"_s)))}),
                                         smart(u"Loops"_s, at(file(u"Loops"_s)))})}),
            bin(2, {playlist(u"Hymns"_s, {media(u"Song"_s, at(file(u"song.mp3"_s)))})})};
        RecordingTarget whole;
        const MediaBinStats expected = importMediaBins(bins, m_context, whole);

        QList<ResolvedMediaBin> resolved;
        // The worker writes to resolved through a reference, so nothing here may read it before
        // wait() has returned. The target is not passed to this half at all; only applyMediaBins,
        // on the test's own thread, touches it.
        QThread* worker = QThread::create([&] { resolved = resolveMediaBins(bins, m_context); });
        worker->start();
        QVERIFY(worker->wait(30000));
        delete worker;
        // The paths come in the order of first use, across both bins, with a.jpg listed once.
        QCOMPARE(foundBinFiles(resolved),
                 (QStringList{file(u"Walk/a.jpg"_s), file(u"Walk/c.mp4"_s), file(u"song.mp3"_s)}));
        RecordingTarget split;
        const MediaBinStats stats = applyMediaBins(resolved, split);
        QCOMPARE(split.log, whole.log);
        QCOMPARE(counts(stats), counts(expected));
        QCOMPARE(stats.files, expected.files);
        QCOMPARE(stats.summary(), expected.summary());
    }

    // One level at a time, under a given parent and display prefix.
    void binNodes()
    {
        RecordingTarget target;
        target.refuseMissing = true;
        // The parent is made directly on the target, outside the import. The log is cleared
        // afterwards, and the summary below names no folder because nothing counted this one.
        const QString parent = target.createPlaylist({}, u"Imported"_s, 0, {});
        target.log.clear();
        MediaBinStats stats;
        // The caller owns the stats and passes them in, so several calls can add to the same ones.
        // The prefix is used only for the problem texts; where the nodes go is decided by the
        // parent id.
        importBinNodes(m_context, target, stats, {playlist(u"Hymns"_s, {media(u"Intro"_s, at(file(u"intro.mp4"_s)))})},
                       parent, u"Imported"_s);
        QCOMPARE(target.log, (QStringList{u"create playlist Hymns in Imported"_s,
                                          u"add missing %1 as Intro to Imported/Hymns"_s.arg(file(u"intro.mp4"_s))}));
        QCOMPARE(stats.problems, QStringList{u"Imported / Hymns / Intro (missing file)"_s});
        // A missing file that the target refuses is a problem and not a marked one, so the part
        // about Relink does not appear.
        QCOMPARE(stats.summary(), u"1 media playlist — not brought across yet: Imported / Hymns / Intro (missing file)"_s);
    }
};

QTEST_GUILESS_MAIN(MediaBinsTest)
#include "tst_mediabins.moc"
