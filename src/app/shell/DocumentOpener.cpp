#include "app/shell/DocumentOpener.h"

#include "documents/packages/DocumentEnvelope.h"
#include "documents/packages/DocumentsFolder.h"
#include "model/NaturalOrder.h"

#include <QDir>
#include <QFileInfo>
#include <QMetaObject>

using namespace Qt::StringLiterals;

namespace ryx {

namespace {

bool staysWhole(const QFileInfo& info)
{
    return isPlaylistPackageFile(info.fileName()) || isThemePackageFile(info.fileName())
        || isLibraryFolder(info.filePath());
}

void expandInto(const QString& path, int depth, QStringList& out)
{
    const QFileInfo info(path);
    if (!info.isDir() || staysWhole(info)) {
        out.append(info.filePath());
        return;
    }
    if (depth <= 0)
        return;
    QStringList names = QDir(path).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden);
    sortNaturally(names);
    for (const QString& name : std::as_const(names))
        expandInto(QDir(path).filePath(name), depth - 1, out);
}

} // namespace

QStringList expandOpenedPaths(const QStringList& paths, int depth)
{
    QStringList files;
    for (const QString& path : paths)
        expandInto(path, depth + 1, files);
    return files;
}

DocumentOpener::DocumentOpener(QObject* parent)
    : QObject(parent)
{
    m_pool.setMaxThreadCount(1);
    m_pool.setObjectName(u"ryx-open-files"_s);
}

DocumentOpener::~DocumentOpener()
{
    // Closing the program waits only for the file being read, not for the rest of a batch.
    m_pool.clear();
    m_stopping.store(true);
    m_pool.waitForDone();
}

void DocumentOpener::open(const QStringList& paths)
{
    // The pool's one thread takes the batches in the order they came.
    m_pool.start([this, paths, files = m_files] {
        const auto deliver = [this](auto call) { QMetaObject::invokeMethod(this, std::move(call), Qt::QueuedConnection); };
        QStringList others;
        for (const QString& path : expandOpenedPaths(paths, 8)) {
            if (m_stopping.load())
                return;
            const QFileInfo info(path);
            std::optional<OpenedDocument> opened;
            if (info.isDir() && isLibraryFolder(path))
                opened = RyxDocumentIO::readHome(path, files.get());
            else if (isSongFile(path) && !info.isDir())
                opened = RyxDocumentIO::readSongFile(path, files.get());
            else if (isPlaylistPackageFile(path))
                opened = RyxDocumentIO::readPlaylistFile(path, files.get());
            else if (isThemePackageFile(path))
                opened = RyxDocumentIO::readThemeFile(path, files.get());
            if (opened)
                deliver([this, document = std::move(*opened)] { emit documentRead(document); });
            else
                others.append(path);
        }
        deliver([this, others] {
            if (!others.isEmpty())
                emit otherFiles(others);
            emit batchFinished();
        });
    });
}

} // namespace ryx
