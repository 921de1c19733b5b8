#include "import/ImportKinds.h"

#include "documents/packages/DocumentEnvelope.h"
#include "documents/packages/DocumentsFolder.h"
#include "import/SongSelectTextParser.h"
#include "import/decks/OfficeDecks.h"
#include "import/propresenter/DocumentFile.h"
#include "import/propresenter/LibraryLookup.h"
#include "import/propresenter/PlaylistArchive.h"
#include "import/propresenter/Presentation.h"
#include "import/propresenter/Pro6Document.h"
#include "model/NaturalOrder.h"

#include <QDir>
#include <QSet>

using namespace Qt::StringLiterals;

namespace ryx::ImportKinds {

namespace {

// Lyric text is a few kilobytes; a larger .txt is no song.
constexpr qint64 kMaxTextBytes = 16 * 1024 * 1024;

const QSet<QString>& imageSuffixes()
{
    static const QSet<QString> suffixes{u"jpg"_s,  u"jpeg"_s, u"png"_s, u"heic"_s, u"heif"_s,
                                        u"gif"_s,  u"tiff"_s, u"tif"_s, u"bmp"_s,  u"webp"_s};
    return suffixes;
}

const QSet<QString>& videoSuffixes()
{
    static const QSet<QString> suffixes{u"mp4"_s, u"mov"_s, u"m4v"_s, u"avi"_s, u"mkv"_s, u"webm"_s, u"wmv"_s};
    return suffixes;
}

const QSet<QString>& audioSuffixes()
{
    static const QSet<QString> suffixes{u"mp3"_s, u"wav"_s, u"aac"_s, u"m4a"_s, u"flac"_s, u"aiff"_s};
    return suffixes;
}

// The wizard's own, shorter lists: what its per-file imports take.
const QSet<QString>& labelImageSuffixes()
{
    static const QSet<QString> suffixes{u"jpg"_s, u"jpeg"_s, u"png"_s,  u"heic"_s, u"heif"_s,
                                        u"gif"_s, u"tiff"_s, u"bmp"_s, u"webp"_s};
    return suffixes;
}

const QSet<QString>& labelVideoSuffixes()
{
    static const QSet<QString> suffixes{u"mp4"_s, u"mov"_s, u"m4v"_s, u"avi"_s, u"mkv"_s};
    return suffixes;
}

// Empty when the file cannot be read within the bound, which the callers treat alike.
QByteArray readBounded(const QString& path, qint64 maxBytes)
{
    QByteArray bytes;
    if (!propresenter::readDocumentFile(path, &bytes, nullptr, maxBytes))
        return {};
    return bytes;
}

// The program's own documents and folders come first in both classifications.
int ownKind(const QString& path, const QFileInfo& info)
{
    if (isSongFile(path))
        return OwnSong;
    if (isPlaylistPackageFile(path))
        return OwnPlaylist;
    if (isThemePackageFile(path))
        return OwnTheme;
    if (info.isDir() && ryx::isLibraryFolder(path))
        return OwnLibraryFolder;
    return -1;
}

int kindOfInfo(const QString& path, const QFileInfo& info)
{
    if (const int own = ownKind(path, info); own >= 0)
        return own;
    const QString suffix = info.suffix().toLower();
    if (info.isDir()) {
        if (suffix == u"proplaylist" && QFileInfo::exists(QDir(path).filePath(u"data"_s)))
            return ProPresenterPlaylist;
        return Other;
    }
    if (suffix == u"pro")
        return propresenter::isPresentation(readBounded(path, propresenter::kMaxDocumentBytes)) ? ProPresenter7
                                                                                               : ChordPro;
    if (suffix == u"pro7")
        return ProPresenter7;
    if (suffix == u"pro4" || suffix == u"pro5" || suffix == u"pro6")
        return ProPresenterLegacy;
    if (suffix == u"proplaylist")
        return ProPresenterPlaylist;
    if (suffix == u"chordpro" || suffix == u"cho")
        return ChordPro;
    if (suffix == u"txt")
        return PlainText;
    if (suffix == u"pptx" || suffix == u"ppt")
        return SlideDeck;
    if (suffix == u"pdf")
        return Pdf;
    if (suffix == u"key")
        return Keynote;
    if (imageSuffixes().contains(suffix))
        return Image;
    if (videoSuffixes().contains(suffix))
        return Video;
    if (audioSuffixes().contains(suffix))
        return Audio;
    return Other;
}

QString fileLabel(const QString& path, const QFileInfo& info, const QString& suffix)
{
    if ((suffix.isEmpty() || info.fileName() == u"data") && info.isFile() && propresenter::isPlaylistManifestFile(path))
        return u"proplaylist"_s;
    if (suffix == u"pro7")
        return u"propresenter7"_s;
    if (suffix == u"pro") {
        const QByteArray bytes = readBounded(path, propresenter::kMaxDocumentBytes);
        if (propresenter::isPresentation(bytes))
            return u"propresenter7"_s;
        return propresenter::isPro6Document(bytes) ? u"propresenter"_s : u"chordpro"_s;
    }
    if (suffix == u"cho" || suffix == u"chordpro")
        return u"chordpro"_s;
    if (suffix == u"txt") {
        const QByteArray bytes = readBounded(path, kMaxTextBytes);
        return SongSelectTextParser::looksLikeSongSelect(QString::fromUtf8(bytes)) ? u"songselect"_s
                                                                                   : u"plain text"_s;
    }
    if (suffix == u"pro4" || suffix == u"pro5" || suffix == u"pro6" || suffix == u"pro6x")
        return u"propresenter"_s;
    if (suffix == u"pptx" || suffix == u"ppt")
        return u"pptx"_s;
    if (suffix == u"pdf")
        return u"pdf"_s;
    if (suffix == u"key")
        return u"keynote"_s;
    if (isDeckSuffix(suffix))
        return u"pptx"_s;
    if (suffix == u"xml")
        return u"bible xml"_s;
    if (suffix == u"json")
        return u"presentation"_s;
    if (labelImageSuffixes().contains(suffix))
        return u"image"_s;
    if (labelVideoSuffixes().contains(suffix))
        return u"video"_s;
    return u"unknown"_s;
}

QString labelOfInfo(const QString& path, const QFileInfo& info)
{
    switch (ownKind(path, info)) {
    case OwnSong:
        return u"ryxsong"_s;
    case OwnPlaylist:
        return u"ryxplaylist"_s;
    case OwnTheme:
        return u"ryxtheme"_s;
    case OwnLibraryFolder:
        return u"ryxhome"_s;
    default:
        break;
    }
    const QString suffix = info.suffix().toLower();
    const bool folder = info.isDir();
    if (folder || suffix.isEmpty() || suffix == u"proplaylist") {
        if (folder && propresenter::isLibraryFolder(path))
            return u"propresenter home"_s;
        if (folder && looksLikeProPresenterTheme(info))
            return u"propresenter theme"_s;
        if (suffix == u"proplaylist")
            return u"proplaylist"_s;
        if (folder)
            return propresenter::isPlaylistPath(path) ? u"proplaylist"_s : u"unknown"_s;
        if (info.fileName() == u"Theme")
            return u"propresenter theme"_s;
    }
    return fileLabel(path, info, suffix);
}

// One walk of dropped or watched paths; the two walkers differ in what they leave to the
// walk, how they recognise a path met twice and what they hand back.
class FolderExpansion
{
public:
    enum Judge { ByKind, ByFormat };

    FolderExpansion(Judge judge, int maxDepth)
        : m_judge(judge)
        , m_maxDepth(maxDepth)
    {
    }

    void walk(const QString& path, int depth)
    {
        const QFileInfo info(path);
        if (!info.exists())
            return;
        if (!unrecognised(path, info)) {
            add(path, info);
            return;
        }
        if (!info.isDir()) {
            // Given directly it was asked for; found in a folder it is dropped.
            if (depth == 0)
                add(path, info);
            return;
        }
        // A linked folder inside the walk is not entered: a few links to a parent would
        // multiply the walk at every level below.
        if (depth >= m_maxDepth || (depth > 0 && info.isSymLink()))
            return;
        const QDir folder(path);
        QStringList names = folder.entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDir::Unsorted);
        sortNaturally(names);
        for (const QString& name : std::as_const(names)) {
            if (!name.startsWith(u'.'))
                walk(folder.filePath(name), depth + 1);
        }
    }

    QStringList result() const { return m_result; }

private:
    bool unrecognised(const QString& path, const QFileInfo& info) const
    {
        if (m_judge == ByKind)
            return kindOfInfo(path, info) == Other;
        return labelOfInfo(path, info) == u"unknown";
    }

    void add(const QString& path, const QFileInfo& info)
    {
        QString key;
        if (m_judge == ByFormat)
            key = info.canonicalFilePath();
        if (key.isEmpty())
            key = QDir::cleanPath(info.absoluteFilePath());
        if (m_seen.contains(key))
            return;
        m_seen.insert(key);
        m_result.append(m_judge == ByFormat ? info.absoluteFilePath() : path);
    }

    Judge m_judge;
    int m_maxDepth;
    QSet<QString> m_seen;
    QStringList m_result;
};

QStringList expand(FolderExpansion::Judge judge, const QStringList& paths, int maxDepth)
{
    FolderExpansion expansion(judge, maxDepth);
    for (const QString& path : paths)
        expansion.walk(path, 0);
    return expansion.result();
}

} // namespace

int kindOf(const QString& path)
{
    return kindOfInfo(path, QFileInfo(path));
}

QString formatLabel(const QString& path)
{
    return labelOfInfo(path, QFileInfo(path));
}

QString fileDialogFilter()
{
    return u"Importable (*.ryxsong *.ryx *.ryxPlaylist *.ryxTheme *.pro *.pro7 *.proPlaylist *.cho *.chordpro "
           u"*.pro4 *.pro5 *.pro6 *.txt *.pptx *.ppt *.pdf *.xml *.json);;"
           u"Kelvane files (*.ryxsong *.ryx *.ryxPlaylist *.ryxTheme);;All files (*)"_s;
}

QStringList expandingFolders(const QStringList& paths, int maxDepth)
{
    return expand(FolderExpansion::ByKind, paths, maxDepth);
}

QStringList expandingFoldersByFormat(const QStringList& paths, int maxDepth)
{
    return expand(FolderExpansion::ByFormat, paths, maxDepth);
}

bool looksLikeProPresenterTheme(const QFileInfo& info)
{
    if (info.isDir())
        return QFileInfo(QDir(info.filePath()).filePath(u"Theme"_s)).isFile();
    return info.fileName() == u"Theme";
}

} // namespace ryx::ImportKinds
