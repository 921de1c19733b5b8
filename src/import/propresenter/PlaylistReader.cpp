/*
 * Reads the presentation items of a playlist, in order, and attaches to them the documents they
 * refer to. readPlaylistFile looks at the first bytes and chooses between a zip, whose entries
 * supply document bytes, and a bare manifest, whose documents are searched for on disk. Both
 * routes go through readPlaylist, which finds the root message and walks the playlist tree into
 * one flat entry list. While walking, names and messages are views into the document buffer, so
 * that buffer must stay alive until they have been turned into strings.
 */
#include "import/propresenter/PlaylistReader.h"

#include "import/propresenter/DocumentFile.h"
#include "import/propresenter/DocumentSearch.h"
#include "import/propresenter/ProtobufWire.h"
#include "import/propresenter/StoredZip.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>

#include <optional>


namespace ryx::propresenter {

namespace {

constexpr int kLibrarySearchFolders = 8;

QString unreadable()
{
    return QStringLiteral("Not a ProPresenter playlist (unreadable).");
}

PlaylistImport failed(const QString& error)
{
    PlaylistImport result;
    result.error = error;
    return result;
}

// What one walk over an item tells: its name, whether it has a header and a presentation.
struct ItemFields
{
    bool parses = false;
    QByteArrayView name; // the first non-empty one
    bool header = false;
    std::optional<QByteArrayView> presentation; // the first one
};

// Gathers everything in a single walk. When `parses` is false the other fields may hold what came
// before the damage, so callers must test it first.
ItemFields readItem(QByteArrayView item)
{
    ItemFields fields;
    fields.parses = walkMessage(item, [&](const WireFieldView& field) {
        if (field.kind != WireKind::Bytes)
            return;
        // An empty name doesn't settle the matter: a later non-empty field 2 still fills it. For
        // the presentation the first one counts, even if it is empty.
        if (field.number == 2 && fields.name.isEmpty())
            fields.name = field.bytes;
        else if (field.number == 3)
            fields.header = true;
        else if (field.number == 4 && !fields.presentation)
            fields.presentation = field.bytes;
    });
    return fields;
}

// The URL text and the library-relative path of a presentation message.
void readReference(QByteArrayView presentation, QString& relativePath, QString& url)
{
    const auto address = firstBytesView(presentation, 1);
    // Without an address, or with a malformed one, both outputs keep what the caller put in them.
    if (!address)
        return;
    QByteArrayView text;
    std::optional<QByteArrayView> local;
    if (!walkMessage(*address, [&](const WireFieldView& field) {
            if (field.kind != WireKind::Bytes)
                return;
            if (field.number == 1 && text.isEmpty())
                text = field.bytes;
            else if (field.number == 4 && !local)
                local = field.bytes;
        }))
        return;
    // Converted only after the whole address has parsed, so a damaged one yields no half-read
    // reference.
    url = QString::fromUtf8(text);
    if (local)
        relativePath = stringField(*local, 2);
}

// Appends the playlist's own items first and then descends into its children, whatever order the
// fields have on the wire. The root is depth 0 and kPlaylistDepth is the last level read; anything
// deeper is left out without an error. A malformed playlist is dropped together with its children,
// while its siblings are still read.
void walkPlaylist(QByteArrayView playlist, int depth, PlaylistImport& result)
{
    if (depth > kPlaylistDepth)
        return;
    BytesViews itemLists, childLists;
    if (!walkMessage(playlist, [&](const WireFieldView& field) {
            if (field.kind != WireKind::Bytes)
                return;
            if (field.number == 13)
                itemLists.append(field.bytes);
            else if (field.number == 12)
                childLists.append(field.bytes);
        }))
        return;

    // Local to this call, so a header never carries over into a child or sibling playlist.
    QString header;
    for (QByteArrayView list : itemLists) {
        for (QByteArrayView item : repeatedBytesViews(list, 1)) {
            const ItemFields fields = readItem(item);
            if (!fields.parses)
                continue; // neither a header nor a reference
            // An item with both a header and a presentation is treated as a presentation and
            // leaves the current header alone. A header without a name resets it to empty.
            if (fields.header && !fields.presentation) {
                header = QString::fromUtf8(fields.name);
                continue;
            }
            PlaylistEntry entry;
            if (fields.presentation)
                readReference(*fields.presentation, entry.relativePath, entry.url);
            // Nothing could be looked up for an item with neither path nor URL, so it makes no
            // entry.
            if (entry.relativePath.isEmpty() && entry.url.isEmpty())
                continue;
            entry.name = QString::fromUtf8(fields.name);
            entry.header = header;
            result.entries.append(std::move(entry));
        }
    }
    for (QByteArrayView list : childLists) {
        for (QByteArrayView child : repeatedBytesViews(list, 1)) {
            // Tested before descending, so the first named playlist below the root wins. If the
            // first child has no name, its own descendants are tried before the next sibling.
            if (result.name.isEmpty())
                result.name = stringField(child, 2);
            walkPlaylist(child, depth + 1, result);
        }
    }
}

// The playlist folder and up to seven of its ancestors, for a "Libraries" folder.
QString findLibraryRoot(const QString& playlistFolder)
{
    QDir folder(playlistFolder);
    for (int i = 0; i < kLibrarySearchFolders; ++i) {
        // From `/Show/Playlists` this tries `/Show/Playlists/Libraries` and then
        // `/Show/Libraries`.
        const QFileInfo candidate(folder.filePath(QStringLiteral("Libraries")));
        if (candidate.isDir())
            return candidate.absoluteFilePath();
        if (!folder.cdUp())
            break;
    }
    return {};
}

bool readSpan(QFile& file, const StoredEntrySpan& span, QByteArray& out)
{
    // The size is compared while still unsigned, before the casts below, so an oversized claim in
    // a header neither wraps nor leads to a huge allocation.
    if (span.size > std::uint64_t(kMaxDocumentBytes) || !file.seek(qint64(span.start)))
        return false;
    out = file.read(qint64(span.size));
    // A file that ends early gives fewer bytes than asked for, which counts as a failure.
    return out.size() == qsizetype(span.size);
}

PlaylistImport readArchive(QFile& file, const QFileInfo& info)
{
    std::optional<StoredEntrySpan> data;
    QHash<QString, StoredEntrySpan> documents;
    for (const StoredEntrySpan& span : scanStoredZipEntries(file)) {
        const QString last = archiveLastComponent(span.name);
        if (last.startsWith(QLatin1String("._"))) // resource forks
            continue;
        // Entries are known by their last name component alone, so `A/Song.pro` and `B/Song.pro`
        // share one key and the later one replaces the earlier. The same holds for several entries
        // named `data`.
        if (last == QLatin1String("data"))
            data = span;
        else
            documents.insert(last, span);
    }
    if (!data || data->size == 0)
        return failed(QStringLiteral("That .proPlaylist has no playlist data inside it."));
    QByteArray document;
    if (!readSpan(file, *data, document))
        return failed(unreadable());
    PlaylistImport result = readPlaylist(document);
    if (!result.ok)
        return result;
    // The archive's file name takes precedence over any name found in the manifest.
    result.name = info.completeBaseName();
    // Only the entries the items name are read, each once.
    QHash<QString, QByteArray> read;
    for (PlaylistEntry& entry : result.entries) {
        const QString key = documentKey(entry);
        const auto span = documents.constFind(key);
        if (key.isEmpty() || span == documents.constEnd())
            continue;
        auto cached = read.find(key);
        if (cached == read.end()) {
            QByteArray bytes;
            // A failed read is cached as empty bytes too, so further items naming the same
            // document don't try it again. Such an entry stays in the list without data.
            if (!readSpan(file, *span, bytes))
                bytes.clear(); // too large or cut short: not read
            cached = read.insert(key, bytes);
        }
        entry.data = *cached;
    }
    return result;
}

PlaylistImport readBare(QFile& file, const QFileInfo& info, const QString& playlistFolder, QString libraryRoot)
{
    if (file.size() > kMaxDocumentBytes || !file.seek(0))
        return failed(unreadable());
    const QByteArray document = file.read(file.size());
    PlaylistImport result = readPlaylist(document);
    if (!result.ok)
        return result;
    // `Sunday.proPlaylist/data` is named `Sunday` after its folder. Elsewhere the name from the
    // manifest stands, unless it is empty or one of the two generic ones, which give way to the
    // file name.
    if (info.fileName() == QLatin1String("data") && playlistFolder.endsWith(QLatin1String(".proPlaylist"), Qt::CaseInsensitive))
        result.name = QFileInfo(playlistFolder).completeBaseName();
    else if (result.name.isEmpty() || result.name == QLatin1String("PLAYLIST") || result.name == QLatin1String("Playlist"))
        result.name = info.completeBaseName();
    // A root given by the caller is used as it is; the search upwards runs only without one and
    // may leave it empty.
    if (libraryRoot.isEmpty())
        libraryRoot = findLibraryRoot(playlistFolder);
    // One search object serves all entries.
    DocumentSearch search(libraryRoot, playlistFolder);
    for (PlaylistEntry& entry : result.entries)
        entry.path = search.find(entry);
    return result;
}

} // namespace

bool itemDocumentReference(QByteArrayView item, QString* relativePath, QString* url)
{
    QString relative, text;
    if (const auto presentation = firstBytesView(item, 4))
        readReference(*presentation, relative, text);
    // Worked out before the strings are moved into the outputs. Either pointer may be null, and an
    // output that is given gets overwritten even when the result is false.
    const bool any = !relative.isEmpty() || !text.isEmpty();
    if (relativePath)
        *relativePath = std::move(relative);
    if (url)
        *url = std::move(text);
    return any;
}

// The whole document has to be well formed, not just the part up to the root, and the first field
// 3 holding bytes is the root. A playlist without usable items still succeeds, with an empty list.
PlaylistImport readPlaylist(QByteArrayView document)
{
    std::optional<QByteArrayView> root;
    if (!walkMessage(document, [&](const WireFieldView& field) {
            if (!root && field.number == 3 && field.kind == WireKind::Bytes)
                root = field.bytes;
        }))
        return failed(unreadable());
    if (!root)
        return failed(QStringLiteral("Not a ProPresenter playlist (no root)."));
    PlaylistImport result;
    walkPlaylist(*root, 0, result);
    // The root's own name is only a fallback for a tree in which no child has one.
    if (result.name.isEmpty())
        result.name = stringField(*root, 2);
    result.ok = true;
    return result;
}

PlaylistImport readPlaylistFile(const QString& path, const QString& libraryRoot)
{
    const QFileInfo info(path);
    QFile file;
    switch (openRegularFile(path, file)) {
    case RegularOpen::Missing: return failed(QStringLiteral("Could not open %1").arg(info.fileName()));
    case RegularOpen::NotRegular: return failed(unreadable());
    case RegularOpen::Opened: break;
    }
    const QString playlistFolder = info.absolutePath();
    // The content decides, not the suffix. Peeking leaves the position at the start for either
    // reader.
    if (file.peek(4) == QByteArrayView("PK\3\4"))
        return readArchive(file, info);
    return readBare(file, info, playlistFolder, libraryRoot);
}

} // namespace ryx::propresenter
