/*
 * Recognises a library folder, gathers and loads its playlist documents, and turns file references
 * into local paths. A reference is split into ReferenceParts, pathCandidates lists the places it
 * may name in order of preference, and isTakenCandidate checks one of them on disk. Building
 * candidates is pure path text; the disk is read only in the check, so containment is tested
 * twice, first by joinUnder on the text and then link by link. resolveFile runs the whole chain
 * through a FileResolver of its own.
 */
#include "import/propresenter/LibraryLookup.h"

#include "import/propresenter/FileResolver.h"
#include "import/propresenter/FolderWalk.h"
#include "import/propresenter/PlaylistArchive.h"
#include "import/propresenter/WindowsPaths.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace ryx::propresenter {

namespace {

constexpr Qt::CaseSensitivity kPathCase =
#ifdef Q_OS_WIN
    Qt::CaseInsensitive;
#else
    Qt::CaseSensitive;
#endif

// A folder that is really there, not reached through a link.
bool isPlainFolder(const QString& path)
{
    // isDir follows links, so a link to a folder would pass without the second test.
    const QFileInfo info(path);
    return info.isDir() && !isLink(info);
}

bool liesIn(const QString& path, const QString& folder)
{
    if (path.isEmpty() || folder.isEmpty())
        return false;
    // The folder itself counts as lying in it, so a join with an empty relative path is accepted.
    if (path.compare(folder, kPathCase) == 0)
        return true;
    const QString prefix = folder.endsWith(u'/') ? folder : folder + u'/';
    return path.startsWith(prefix, kPathCase);
}

// A path this computer can open: Windows drive paths through the table, and nothing
// relative, which would resolve against the working folder.
QString localPath(const QString& path)
{
    const QString local = localDrivePath(path);
    return QDir::isAbsolutePath(local) ? local : QString();
}

QString belowHome(const PathContext& context, const QString& name)
{
    return context.homeFolder.isEmpty() ? QString() : QDir::cleanPath(context.homeFolder + u'/' + name);
}

} // namespace

bool isLibraryFolder(const QString& path)
{
    if (path.isEmpty() || !QFileInfo(path).isDir())
        return false;
    const QDir folder(path);
    int found = 0;
    for (const QString& name : {u"Libraries"_s, u"Playlists"_s, u"Themes"_s, u"Configuration"_s, u"Media"_s}) {
        // The counter moves only for a plain folder, and the search stops at the second one.
        if (isPlainFolder(folder.filePath(name)) && ++found == 2)
            return true;
    }
    return false;
}

QStringList findPlaylistSources(const QString& libraryRoot)
{
    if (libraryRoot.isEmpty())
        return {};
    const QString playlists = QDir(libraryRoot).filePath(u"Playlists"_s);
    if (!isPlainFolder(playlists))
        return {};
    QStringList found;
    walkEntries(playlists, [&](const QFileInfo& entry) {
        if (entry.fileName().startsWith(u'.'))
            return;
        // Goes by the suffix alone, for files and folders alike; the tests that look further at
        // the disk run only when it does not match.
        bool take = entry.suffix().compare(u"proplaylist"_s, Qt::CaseInsensitive) == 0;
        if (!take && entry.isDir()) {
            const QFileInfo data(QDir(entry.absoluteFilePath()).filePath(u"data"_s));
            take = data.exists() && !isLink(data);
        } else if (!take) {
            take = isPlaylistManifestFile(entry.absoluteFilePath());
        }
        if (take)
            found.append(entry.absoluteFilePath());
    });
    std::stable_sort(found.begin(), found.end(), [](const QString& a, const QString& b) {
        return a.compare(b, Qt::CaseInsensitive) < 0;
    });
    return found;
}

QList<PlaylistDocument> loadLibraryPlaylists(const QString& libraryRoot)
{
    QList<PlaylistDocument> documents;
    for (const QString& source : findPlaylistSources(libraryRoot)) {
        LoadedPlaylistDocument loaded = loadPlaylistDocument(source);
        if (!loaded.ok)
            continue;
        // The tree is whole in memory; the unpacked archive is not needed for it.
        loaded.releaseTemporaryFolder();
        // Copies only the PlaylistDocument part into the list; the rest of loaded goes away at the
        // end of this pass.
        documents.append(static_cast<const PlaylistDocument&>(loaded));
    }
    // Codes outside 0 to 3, negative ones included, share rank 4 and are then ordered by name
    // among themselves.
    const auto order = [](int type) { return type >= 0 && type <= 3 ? type : 4; };
    // Stable, so documents of equal rank and name keep the order findPlaylistSources gave them.
    std::stable_sort(documents.begin(), documents.end(), [&](const PlaylistDocument& a, const PlaylistDocument& b) {
        if (order(a.type) != order(b.type))
            return order(a.type) < order(b.type);
        return a.name.compare(b.name, Qt::CaseSensitive) < 0;
    });
    return documents;
}

QString rootFolder(const PathContext& context, int root)
{
    switch (root) {
    case 1:
        return QDir::rootPath();
    case 2:
        return context.homeFolder;
    case 3:
        return belowHome(context, u"Documents"_s);
    case 4:
        return belowHome(context, u"Downloads"_s);
    case 5:
        return belowHome(context, u"Music"_s);
    case 6:
        return belowHome(context, u"Pictures"_s);
    case 7:
        return belowHome(context, u"Videos"_s);
    case 8:
        return belowHome(context, u"AppData/Roaming"_s);
    case 9:
        return windowsPublicFolder();
    case 10:
    case 12:
        return context.libraryRoot;
    case 11:
        return belowHome(context, u"Desktop"_s);
    // With no folder for the code, pathCandidates skips the root and goes on with the search
    // folder.
    default:
        return {};
    }
}

QString joinUnder(const QString& base, const QString& relative)
{
    if (base.isEmpty())
        return {};
    QString tail = QString(relative).replace(u'\\', u'/');
    qsizetype leading = 0;
    while (leading < tail.size() && tail.at(leading) == u'/')
        ++leading;
    // Leading slashes are removed so that a path written as absolute still lands below base.
    tail.remove(0, leading);
    const QString cleanBase = QDir::cleanPath(base);
    const QString joined = QDir::cleanPath(base + u'/' + tail);
    // Tested after cleaning, when ".." has been worked out: "/lib" with "\a\..\..\x" becomes
    // "/lib/a/../../x", then "/x", and is refused. Links are not looked at here; isTakenCandidate
    // does that.
    return liesIn(joined, cleanBase) ? joined : QString();
}

QString rehomeUserPath(const PathContext& context, const QString& path)
{
    if (context.homeFolder.isEmpty())
        return {};
    // Cleaned before splitting, so ".." cannot shift which part is taken for the user name.
    QStringList parts = QDir::cleanPath(QString(path).replace(u'\\', u'/')).split(u'/', Qt::SkipEmptyParts);
    Qt::CaseSensitivity cs = Qt::CaseSensitive;
    if (!parts.isEmpty() && isDriveSpec(parts.first())) {
        parts.removeFirst();
        // A drive letter marks a Windows path, whose names ignore case: "c:/users/other/x" is
        // accepted, "/users/other/x" is not.
        cs = Qt::CaseInsensitive;
    }
    // Needs "Users", a user name and something below it; a user's folder by itself is not moved.
    if (parts.size() < 3 || parts.at(0).compare(u"Users"_s, cs) != 0)
        return {};
    const QString user = parts.at(1);
    const QString ownName = QFileInfo(context.homeFolder).fileName();
    if (user.compare(u"Shared"_s, cs) == 0 || user.compare(u"Public"_s, cs) == 0
        || (!ownName.isEmpty() && user.compare(ownName, cs) == 0))
        return {};
    // With the home folder "/home/me", "/Users/other/Media/a.mp4" drops its first two parts and
    // becomes "/home/me/Media/a.mp4".
    return joinUnder(context.homeFolder, parts.mid(2).join(u'/'));
}

bool isDriveSpec(const QString& text)
{
    if (text.size() != 2 || text.at(1) != u':')
        return false;
    const QChar letter = text.at(0);
    return (letter >= u'a' && letter <= u'z') || (letter >= u'A' && letter <= u'Z');
}

ReferenceParts referenceParts(const FileReference& reference)
{
    return {reference.url, reference.root, reference.relativePath, reference.fileName()};
}

QList<PathCandidate> pathCandidates(const PathContext& context, const ReferenceParts& reference)
{
    QList<PathCandidate> candidates;
    QSet<QString> seen;
    // The first appearance of a path keeps its place and its base. Duplicates are found on the
    // mapped path, so two spellings that map to the same text count once.
    const auto add = [&](const QString& path, const QString& base) {
        const QString local = localPath(path);
        if (local.isEmpty() || seen.contains(local))
            return;
        seen.insert(local);
        candidates.append({local, base});
    };
    // The base is mapped before joining, so that path and base have the same form when
    // isTakenCandidate compares them.
    const auto addUnder = [&](const QString& base, const QString& relative) {
        const QString local = localPath(base);
        if (!local.isEmpty())
            add(joinUnder(local, relative), local);
    };

    // The order is the preference, since callers take the first match: the root's folder, the
    // search folder with the relative path, the search folder with the bare name, the URL's path,
    // and last that path moved to this user's home.
    if (!reference.relativePath.isEmpty()) {
        if (const QString root = rootFolder(context, reference.root); !root.isEmpty())
            addUnder(root, reference.relativePath);
        if (!context.searchFolder.isEmpty())
            addUnder(context.searchFolder, reference.relativePath);
    }
    if (!context.searchFolder.isEmpty() && !reference.fileName.isEmpty())
        addUnder(context.searchFolder, reference.fileName);
    if (reference.url.isValid() && reference.url.isLocalFile()) {
        QString path = reference.url.toLocalFile();
        // file:///C:/x reads as /C:/x off Windows.
        if (path.size() > 3 && path.at(0) == u'/' && isDriveSpec(path.mid(1, 2)))
            path.remove(0, 1);
        if (!path.isEmpty()) {
            // Given whole, so it carries no base and isTakenCandidate skips the containment test;
            // the moved path below does get the home folder as its base.
            add(QDir::cleanPath(path), QString());
            if (const QString rehomed = rehomeUserPath(context, path); !rehomed.isEmpty())
                add(rehomed, QDir::cleanPath(context.homeFolder));
        }
    }
    return candidates;
}

QStringList candidatePaths(const PathContext& context, const ReferenceParts& reference)
{
    QStringList paths;
    for (const PathCandidate& candidate : pathCandidates(context, reference))
        paths.append(candidate.path);
    return paths;
}

QStringList candidatePaths(const PathContext& context, const FileReference& reference)
{
    return candidatePaths(context, referenceParts(reference));
}

bool isTakenCandidate(const PathCandidate& candidate)
{
    const QFileInfo info(candidate.path);
    if (isLink(info) || !(info.isFile() || info.isDir()))
        return false;
    if (candidate.base.isEmpty())
        return true;
    // Cleaned so that its length marks exactly where the rest of the candidate path begins.
    const QString base = QDir::cleanPath(candidate.base);
    if (!liesIn(candidate.path, base))
        return false;
    // No link on the way down from the base: one to the parent folder, or to a folder
    // elsewhere, would lead out even where the path comes back in.
    QString step = base;
    // For base "/lib" and path "/lib/a/b.mp4" the parts are "a" and "b.mp4", and the loop tests
    // "/lib/a", then "/lib/a/b.mp4". The base itself is not tested, so it may be a link.
    const QStringList parts = candidate.path.mid(base.size()).split(u'/', Qt::SkipEmptyParts);
    for (const QString& part : parts) {
        step += step.endsWith(u'/') ? part : u'/' + part;
        if (isLink(QFileInfo(step)))
            return false;
    }
    return true;
}

QString resolveFile(const PathContext& context, const ReferenceParts& reference)
{
    FileResolver resolver(context);
    return resolver.resolve(reference);
}

QString resolveFile(const PathContext& context, const FileReference& reference)
{
    return resolveFile(context, referenceParts(reference));
}

} // namespace ryx::propresenter
