/*
 * Swaps the media file names in a document's JSON for package references and back again, and turns
 * a package into a folder that can be read. Both directions pass a callback to rewriteJsonStrings,
 * and a string the callback does not recognise comes back unchanged. Packing copies a source file
 * into the package's Media folder and remembers the result, so later mentions share the copy.
 * Unpacking checks where a reference leads before the resolver is asked for the final path.
 */
#include "documents/packages/RyxPackage.h"

#include "documents/packages/DocumentJson.h"
#include "documents/packages/DocumentsFolder.h"
#include "documents/packages/FileNames.h"
#include "documents/zip/ZipExtract.h"
#include "model/store/LocalFileOps.h"
#include "model/media/MediaFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QUrl>

using namespace Qt::StringLiterals;

namespace ryx {

namespace {

FileOps& fileOps(FileOps* files)
{
    return files ? *files : *LocalFileOps::shared();
}

// Three characters are needed, so C:/a counts as a drive path while the drive-relative C:a does
// not: its third character is no slash.
bool startsWithDrive(const QString& text)
{
    return text.size() >= 3 && text.at(0).isLetter() && text.at(1) == u':'
        && (text.at(2) == u'\\' || text.at(2) == u'/');
}

bool isNetworkPath(const QString& path)
{
    return path.startsWith("\\\\"_L1) || path.startsWith("//"_L1);
}

// The local file a string names, or empty when it names none this export may carry.
QString localMediaFile(const QString& text, bool& isUrl, FileOps& files)
{
    isUrl = text.startsWith("file://"_L1, Qt::CaseInsensitive);
    // Ordinary document text leaves here, before any path or file work is done on it.
    if (!isUrl && !text.startsWith(u'/') && !text.startsWith("\\\\"_L1) && !startsWithDrive(text))
        return {};
    QString path = text;
    if (isUrl) {
        const QUrl url(text);
        if (!url.isValid() || !url.host().isEmpty())
            return {};
        path = url.toLocalFile();
    }
    // The network test stands before mediaKindForFile and isFile, so a network path reaches
    // neither of them.
    if (path.isEmpty() || isNetworkPath(path) || !QDir::isAbsolutePath(path) || !mediaKindForFile(path))
        return {};
    if (!files.isFile(path))
        return {};
    return path;
}

// Sizes are compared first, so files of different length are never opened. A file that has no size
// or cannot be opened counts as different; two empty files that open are equal.
bool sameContent(const QString& a, const QString& b, FileOps& files)
{
    const qint64 size = files.size(a);
    if (size < 0 || size != files.size(b))
        return false;
    const std::unique_ptr<QIODevice> left = files.openRead(a);
    const std::unique_ptr<QIODevice> right = files.openRead(b);
    if (!left || !right)
        return false;
    constexpr qint64 chunk = 1 << 20;
    for (qint64 done = 0; done < size;) {
        const QByteArray x = left->read(chunk);
        const QByteArray y = right->read(chunk);
        // An empty read before the stated size is reached must end the loop: `done` would stop
        // growing and the loop would never finish.
        if (x.isEmpty() || x != y)
            return false;
        done += x.size();
    }
    return true;
}

} // namespace

QByteArray RyxPackage::packMedia(const QByteArray& documentBytes, const QString& packageFolder, FileOps* fileSeam)
{
    const std::optional<QJsonValue> document = parseJsonBytes(documentBytes);
    if (!document)
        return {};
    FileOps& files = fileOps(fileSeam);
    const QString mediaFolder = packageFolder + u"/Media"_s;
    QHash<QString, QString> packed; // cleaned source path -> package-relative path

    const QJsonValue rewritten = rewriteJsonStrings(*document, [&](const QString& text) {
        bool isUrl = false;
        const QString path = localMediaFile(text, isUrl, files);
        if (path.isEmpty())
            return text;
        // Cleaning lets /a/../b.png and /b.png share one copy. Links are not followed here, so a
        // file reached through two links is packed twice.
        const QString key = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
        QString relative = packed.value(key);
        // Empty means not packed yet, since a stored value starts with "Media/".
        if (relative.isEmpty()) {
            if (!QFileInfo(mediaFolder).isDir())
                files.makeFolder(mediaFolder);
            const QString name = uniqueFileName(QFileInfo(key).fileName(), mediaFolder);
            // After a failed copy the document keeps the original path. Nothing is remembered, so
            // the next string naming this file tries again.
            if (!files.copy(key, mediaFolder + u'/' + name))
                return text;
            relative = u"Media/"_s + name;
            packed.insert(key, relative);
        }
        // The prefix records whether the string was a URL or a plain path, so that unpackMedia can
        // restore the same form; both forms share the copy.
        return QString::fromLatin1(isUrl ? packageUrlPrefix : packagePathPrefix) + relative;
    });
    return jsonToBytes(rewritten, false);
}

QByteArray RyxPackage::unpackMedia(const QByteArray& documentBytes, const QString& packageRoot,
                                   const Resolve& resolve)
{
    const std::optional<QJsonValue> document = parseJsonBytes(documentBytes);
    if (!document)
        return {};
    const QString root = QDir::cleanPath(QFileInfo(packageRoot).absoluteFilePath());
    // The root with its links resolved, for comparing with resolved entry paths; empty when the
    // root does not exist.
    const QString realRoot = QFileInfo(root).canonicalFilePath();
    QHash<QString, QString> resolved;
    const QString urlPrefix = QString::fromLatin1(packageUrlPrefix);
    const QString pathPrefix = QString::fromLatin1(packagePathPrefix);

    const QJsonValue rewritten = rewriteJsonStrings(*document, [&](const QString& text) {
        const bool isUrl = text.startsWith(urlPrefix);
        if (!isUrl && !text.startsWith(pathPrefix))
            return text;
        const QString relative = text.mid((isUrl ? urlPrefix : pathPrefix).size());
        auto it = resolved.constFind(relative);
        if (it == resolved.constEnd()) {
            const QString joined = QDir::cleanPath(root + u'/' + relative);
            // With root /t/p, the reference "../p2/x.png" is cleaned to /t/p2/x.png and refused.
            // Without the slash in the comparison, /t/p would match it as a prefix.
            if (!joined.startsWith(root + u'/') || relative.contains(QChar(0)))
                return text;
            // A link inside the package may lead anywhere: only what really lies inside
            // the package is handed on.
            if (QFileInfo(joined).exists() || QFileInfo(joined).isSymLink()) {
                // A dangling link has no canonical path, so its reference stays as it is.
                const QString real = QFileInfo(joined).canonicalFilePath();
                if (realRoot.isEmpty() || real.isEmpty() || !isInsideFolder(real, realRoot + u'/'))
                    return text;
            }
            // The answer is kept under the text after the prefix, so a URL and a path reference to
            // one entry share it. Without a resolver the extracted path itself is used.
            it = resolved.insert(relative, resolve ? resolve(joined) : joined);
        }
        return isUrl ? QUrl::fromLocalFile(*it).toString(QUrl::FullyEncoded) : *it;
    });
    return jsonToBytes(rewritten, true);
}

QString copyIntoDocumentsMedia(const QString& path, FileOps* fileSeam)
{
    FileOps& files = fileOps(fileSeam);
    const QString folder = documentsSubfolder(MediaAssetsFolder, documentsRoot());
    if (!QFileInfo(folder).isDir())
        files.makeFolder(folder);
    if (!files.isFile(path))
        return path;
    const QString name = QFileInfo(path).fileName();
    // Walks the numbered names until one holds equal content or is free. If number 1 is taken by
    // other content and number 2 is free, the copy becomes number 2; an equal file beyond the
    // first free number is not looked for.
    for (int n = 1;; ++n) {
        const QString candidate = folder + u'/' + numberedFileName(name, n);
        if (files.exists(candidate)) {
            if (sameContent(candidate, path, files))
                return QFileInfo(candidate).absoluteFilePath();
            continue;
        }
        return files.copy(path, candidate) ? QFileInfo(candidate).absoluteFilePath() : path;
    }
}

std::optional<QString> unpackToTemporaryFolder(const QString& packagePath, bool& madeTemporary, DocumentError* error,
                                               FileOps* files)
{
    // Set before the first return, so that no failure leaves the caller thinking there is a folder
    // to remove.
    madeTemporary = false;
    const QFileInfo info(packagePath);
    if (!info.exists()) {
        if (error)
            *error = DocumentError::notADocument(info.fileName());
        return std::nullopt;
    }
    if (info.isDir())
        return info.absoluteFilePath();
    const QString folder = makeStagingFolder(QString::fromLatin1(packageStagingPrefix));
    if (folder.isEmpty()) {
        if (error)
            *error = DocumentError::packageFailed(
                QCoreApplication::translate("ryx::RyxPackage", "couldn't create a temporary folder"));
        return std::nullopt;
    }
    QString unzipError;
    UnzipOptions options;
    options.files = files;
    if (!unzipTo(packagePath, folder, &unzipError, options)) {
        // The caller gets no path on failure, so a partly filled folder has to be removed here.
        QDir(folder).removeRecursively();
        if (error)
            *error = DocumentError::packageFailed(unzipError);
        return std::nullopt;
    }
    madeTemporary = true;
    return folder;
}

} // namespace ryx
