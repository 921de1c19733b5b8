/*
 * Works out where the user's documents folder and its subfolders lie, creates them on request, and
 * recognises such a folder again later. The path functions only build text; ensureDocumentsFolder
 * alone touches the disk to write. The marker it leaves is the first thing isLibraryFolder looks
 * for.
 */
#include "documents/packages/DocumentsFolder.h"

#include "documents/packages/DocumentEnvelope.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

using namespace Qt::StringLiterals;

namespace ryx {

QString documentsRoot()
{
    QString location = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (location.isEmpty())
        location = QDir::homePath() + u"/Documents"_s;
    return location + u"/Kelvane"_s;
}

QString documentsSubfolderName(int index)
{
    switch (index) {
    case LibrarySongsFolder: return u"Libraries/Default"_s;
    case PlaylistsFolder: return u"Playlists"_s;
    case ThemesFolder: return u"Themes"_s;
    case MediaAssetsFolder: return u"Media/Assets"_s;
    case StageFolder: return u"Stage"_s;
    case ConfigurationFolder: return u"Configuration"_s;
    case InboxFolder: return u"Inbox"_s;
    default: return {};
    }
}

QString documentsSubfolder(int index, const QString& root)
{
    const QString name = documentsSubfolderName(index);
    // An index without a name gives the root itself, not an error.
    return name.isEmpty() ? root : root + u'/' + name;
}

QString ensureDocumentsFolder()
{
    const QString root = documentsRoot();
    // The loop relies on the enum running without gaps from 0 up to the count, so a new folder
    // needs both a value below the count and a name in the switch.
    for (int index = 0; index < DocumentsSubfolderCount; ++index)
        QDir().mkpath(documentsSubfolder(index, root));
    const QString marker = root + u'/' + QLatin1String(documentsMarkerName);
    // A link whose target is gone counts as not existing, so the second test keeps the marker from
    // being written through it. NewOnly makes the open fail if the name exists by then.
    if (!QFileInfo::exists(marker) && !QFileInfo(marker).isSymLink()) {
        QFile file(marker);
        if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
            file.write("Kelvane documents folder\n");
    }
    return root;
}

bool isLibraryFolder(const QString& path)
{
    const QFileInfo info(path);
    if (!info.isDir())
        return false;
    if (QFileInfo::exists(path + u'/' + QLatin1String(documentsMarkerName)))
        return true;
    const QDir songs(documentsSubfolder(LibrarySongsFolder, path));
    const QStringList names = songs.entryList(QDir::Files | QDir::Hidden, QDir::NoSort);
    for (const QString& name : names) {
        if (isSongFile(name))
            return true;
    }
    return false;
}

} // namespace ryx
