/*
 * Turns a playlist path into a folder plus a manifest path, unpacking zip archives on the way, and
 * parses that manifest into a playlist document. loadPlaylistDocument goes through
 * openPlaylistArchive, which tries a folder first, then a bare manifest, then a zip. Extraction
 * scans the local headers in order, filters the names and writes what is kept through FileOps
 * below a fresh temporary folder. That folder is removed here when opening or parsing fails; after
 * a success it belongs to whoever holds the result.
 */
#include "import/propresenter/PlaylistArchive.h"

#include "documents/packages/FileNames.h"
#include "documents/zip/ZipExtract.h"
#include "import/propresenter/DocumentFile.h"
#include "import/propresenter/ProtobufWire.h"
#include "import/propresenter/StoredZip.h"
#include "model/store/LocalFileOps.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace ryx::propresenter {

namespace {

constexpr qsizetype kCopyChunkBytes = 1024 * 1024;

QString noManifest()
{
    return u"No playlist manifest found — expected a `data` file inside the .proPlaylist."_s;
}

QString cannotOpen(const QString& reason)
{
    return u"Couldn't open the .proPlaylist archive: %1"_s.arg(reason);
}

// Leaves `ok` false and `folder` empty, so a caller has nothing to remove after a failure.
PlaylistArchive failed(const QString& error)
{
    PlaylistArchive result;
    result.error = error;
    return result;
}

// Entries the extractor never writes: resource forks, folder entries, compressed data and
// names that are absolute or climb.
bool passedOver(const QString& name, std::uint16_t method)
{
    // The `..` test is a plain substring match, so `a..b.mov` is passed over just as `../b.mov`
    // is.
    if (method != 0 || name.isEmpty() || name.startsWith(u"__MACOSX/"_s) || name.startsWith(u'/')
        || name.startsWith(u'\\') || name.contains(u".."_s) || name.contains(u':') || name.endsWith(u'/'))
        return true;
    return archiveLastComponent(name).startsWith(u"._"_s);
}

// Keeps references to the image and the file operations, so both must outlive it. `m_root` is the
// destination with its links resolved, taken once at construction; resolved paths are compared
// with it rather than with `m_destination`. It is empty when the destination doesn't exist, which
// is why ready() has to be asked before the first write.
class Extractor
{
public:
    Extractor(const ZipImage& image, const QString& destination, FileOps& files)
        : m_image(image), m_destination(destination), m_root(QFileInfo(destination).canonicalFilePath()), m_files(files)
    {
    }

    bool ready() const { return !m_root.isEmpty() && QFileInfo(m_root).isDir(); }

    // True only when every byte reached the file and it was committed.
    bool write(const QString& name, std::uint64_t start, std::uint64_t size)
    {
        const QString target = packageEntryPath(m_destination, name);
        if (target.isEmpty())
            return false;
        const QString parent = QFileInfo(target).path();
        // Checked before makeFolder, because making folders below a link that leads out would
        // already create something outside.
        if (!insideRoot(parent))
            return false;
        if (!QFileInfo(parent).isDir() && !m_files.makeFolder(parent))
            return false;
        // The parent exists by now, so this resolves the parent itself, where the first check may
        // have resolved only an ancestor of it.
        if (!insideRoot(parent))
            return false;
        const QFileInfo existing(target);
        if (existing.isSymLink() || (existing.exists() && !existing.isFile()))
            return false; // never written through a link, never over a folder
        // Remembered before the copy, so that a failed one removes only a file it brought into
        // being, never one that was there already.
        const bool existed = existing.exists();
        if (copy(target, start, size))
            return true;
        if (!existed && m_files.exists(target))
            m_files.remove(target);
        return false;
    }

private:
    bool copy(const QString& target, std::uint64_t start, std::uint64_t size)
    {
        const std::unique_ptr<SaveDevice> out = m_files.openSave(target);
        if (!out)
            return false;
        QByteArray chunk;
        // An entry of 2,500,000 bytes goes out as 1,048,576, 1,048,576 and 402,848 bytes. With
        // size 0 the loop doesn't run, and an empty file is committed and counted as written.
        for (std::uint64_t done = 0; done < size;) {
            const auto length = qsizetype(std::min<std::uint64_t>(kCopyChunkBytes, size - done));
            if (!m_image.read(start + done, length, chunk) || out->write(chunk) != length)
                return false; // dropped uncommitted: the target stays as it was
            done += std::uint64_t(length);
        }
        return out->commit();
    }

    // The nearest existing folder on the way, resolved through any links, lies in the
    // destination, so nothing is created or written through a link that leads out.
    bool insideRoot(const QString& path) const
    {
        QString existing = path;
        // With only the destination present, `a/b` climbs from `b` over `a` to the destination. A
        // dangling link doesn't count as existing, so the link test is what stops the climb there;
        // its canonical path is empty and the check fails.
        while (!QFileInfo::exists(existing) && !QFileInfo(existing).isSymLink()) {
            const QString up = QFileInfo(existing).path();
            if (up == existing)
                return false;
            existing = up;
        }
        const QString canonical = QFileInfo(existing).canonicalFilePath();
        return !canonical.isEmpty() && isInsideFolder(canonical, m_root);
    }

    const ZipImage& m_image;
    QString m_destination;
    QString m_root;
    FileOps& m_files;
};

int extract(const ZipImage& image, const QString& destination, FileOps& files)
{
    Extractor extractor(image, destination, files);
    if (!extractor.ready())
        return 0;
    int written = 0;
    int headers = 0;
    // Damage (a size past the end) stops the walk and keeps what was written.
    scanLocalHeaders(image, [&](const LocalHeaderEntry& entry) {
        if (++headers > kMaxArchiveHeaders || !entry.fits)
            return false;
        // An entry that is passed over or fails isn't counted, but the walk goes on, so it costs
        // only its own file.
        if (!passedOver(entry.name, entry.method) && extractor.write(entry.name, entry.start, entry.size))
            ++written;
        return true;
    });
    return written;
}

} // namespace

int extractStoredZipEntries(const QByteArray& archive, const QString& destination)
{
    // Held in a named pointer so that the reference passed on stays valid for the whole
    // extraction.
    const std::shared_ptr<FileOps> local = LocalFileOps::shared();
    return extract(ZipImage(archive), destination, *local);
}

int extractStoredZipEntries(QIODevice& archive, const QString& destination, FileOps* files)
{
    const std::shared_ptr<FileOps> local = LocalFileOps::shared();
    return extract(ZipImage(archive), destination, files ? *files : *local);
}

PlaylistArchive openPlaylistArchive(const QString& path, FileOps* files)
{
    const QFileInfo info(path);
    if (path.isEmpty() || !info.exists())
        return failed(noManifest());
    // An unpacked folder is used in place and so is not temporary. Its `data` only has to exist
    // here; whether it parses shows later, in loadPlaylistDocument.
    if (info.isDir()) {
        const QString data = QDir(info.absoluteFilePath()).filePath(u"data"_s);
        if (!QFileInfo::exists(data))
            return failed(noManifest());
        return PlaylistArchive{true, {}, info.absoluteFilePath(), data, false};
    }
    if (isPlaylistManifestFile(path)) {
        // A manifest kept in a `Playlists` folder has its relative files one level up:
        // `/Show/Playlists/Main` gives `/Show`, while `/Show/Main` gives `/Show` directly.
        QString folder = info.absolutePath();
        if (QFileInfo(folder).fileName() == u"Playlists"_s)
            folder = QFileInfo(folder).absolutePath();
        return PlaylistArchive{true, {}, folder, info.absoluteFilePath(), false};
    }

    QFile file;
    QString reason;
    if (openRegularFile(path, file, &reason) != RegularOpen::Opened)
        return failed(cannotOpen(reason));
    // Peeking consumes nothing, so the extraction below still finds the file at its start.
    if (file.peek(4) != QByteArrayView("PK\3\4"))
        return failed(cannotOpen(u"it isn't a zip file."_s));
    const QString folder = makeStagingFolder(QString::fromLatin1(kPlaylistFolderPrefix), StagingDigits::Upper);
    if (folder.isEmpty())
        return failed(cannotOpen(u"no temporary folder could be made."_s));
    const int written = extractStoredZipEntries(file, folder, files);
    const QString data = QDir(folder).filePath(u"data"_s);
    // The failed result carries no folder, so the staging folder has to be removed here or nobody
    // could find it again.
    if (written == 0 || !QFileInfo::exists(data)) {
        QDir(folder).removeRecursively();
        return failed(written == 0 ? cannotOpen(u"nothing readable inside it."_s) : noManifest());
    }
    return PlaylistArchive{true, {}, folder, data, true};
}

bool isPlaylistManifestFile(const QString& path)
{
    QByteArray bytes;
    if (!readDocumentFile(path, &bytes, nullptr) || bytes.isEmpty())
        return false;
    bool root = false;
    return walkMessage(bytes, [&](const WireFieldView& field) { root = root || field.number == 3; }) && root;
}

bool isPlaylistPath(const QString& path)
{
    const QFileInfo info(path);
    if (info.suffix().compare(u"proplaylist"_s, Qt::CaseInsensitive) == 0)
        return true;
    if (!info.exists())
        return false;
    if (info.isDir())
        return QFileInfo::exists(QDir(path).filePath(u"data"_s));
    return isPlaylistManifestFile(path);
}

QString playlistDisplayName(const QString& path)
{
    // Cleaning drops a trailing slash, which would otherwise leave the file name empty.
    // `/x/Week.1.proPlaylist/` then gives `Week.1`, and so does `/x/Week.1.proPlaylist/data`.
    const QFileInfo info(QDir::cleanPath(path));
    const auto isArchiveName = [](const QFileInfo& candidate) {
        return candidate.suffix().compare(u"proplaylist"_s, Qt::CaseInsensitive) == 0;
    };
    if (isArchiveName(info))
        return info.completeBaseName();
    if (info.fileName() == u"data"_s) {
        const QFileInfo parent(info.absolutePath());
        if (isArchiveName(parent))
            return parent.completeBaseName();
    }
    return info.fileName();
}

LoadedPlaylistDocument loadPlaylistDocument(const QString& path, FileOps* files)
{
    LoadedPlaylistDocument loaded;
    const PlaylistArchive archive = openPlaylistArchive(path, files);
    if (!archive.ok) {
        loaded.error = archive.error;
        return loaded;
    }
    // Taken over before parsing, because releaseTemporaryFolder needs both values if the manifest
    // turns out unusable.
    loaded.folder = archive.folder;
    loaded.temporary = archive.temporary;
    QByteArray bytes;
    std::optional<PlaylistDocument> document;
    // Name and source path come from the caller's path, not from the manifest's, so an archive
    // isn't named after its staging folder.
    if (readDocumentFile(archive.manifestPath, &bytes, nullptr))
        document = parsePlaylistDocument(bytes, playlistDisplayName(path), QFileInfo(path).absoluteFilePath());
    if (!document) {
        loaded.releaseTemporaryFolder();
        loaded.folder.clear();
        loaded.error = u"“%1” isn't a ProPresenter playlist file."_s.arg(QFileInfo(QDir::cleanPath(path)).fileName());
        return loaded;
    }
    // Assigns only the base part, so the `folder` and `temporary` set above survive.
    static_cast<PlaylistDocument&>(loaded) = std::move(*document);
    loaded.ok = true;
    return loaded;
}

void LoadedPlaylistDocument::releaseTemporaryFolder()
{
    if (temporary && !folder.isEmpty())
        QDir(folder).removeRecursively();
    // Makes a second call do nothing; `folder` keeps its text even though the folder is gone.
    temporary = false;
}

} // namespace ryx::propresenter
