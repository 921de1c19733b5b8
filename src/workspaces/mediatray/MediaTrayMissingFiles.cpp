#include "workspaces/mediatray/MediaTray.h"

#include "engine/KelvaneEngine.h"
#include "model/media/MediaFiles.h"
#include "workspaces/mediatray/TilePictureCache.h"
#include "workspaces/mediatray/TrayFileTests.h"
#include "workspaces/mediatray/TrayTasks.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>

#include <atomic>

using namespace Qt::StringLiterals;

namespace ryx {

// Missing-file search. Every file test runs on the tray's tasks: a path on a share that
// went away can block a stat for minutes, and the window has to keep answering meanwhile.

namespace {

bool fileExists(const QString& path)
{
    beforeTrayFileTest(path);
    return QFileInfo::exists(path);
}

// The folder's own entry of that name; a link there is not followed.
bool candidateExists(const QString& path)
{
    beforeTrayFileTest(path);
    const QFileInfo info(path);
    return !info.isSymLink() && info.exists();
}

} // namespace

void MediaTray::setFileTestHook(void (*hook)(const QString& path))
{
    setTrayFileTestHook(hook);
}

QList<MediaTray::FiledAsset> MediaTray::filedAssets(const QString& exceptId) const
{
    QList<FiledAsset> filed;
    if (!engine)
        return filed;
    const QList<MediaAsset>& assets = engine->mediaLibrary.assets;
    filed.reserve(assets.size());
    for (const MediaAsset& asset : assets) {
        if (!asset.url.isEmpty() && asset.id != exceptId)
            filed.append({asset.id, asset.url, {}});
    }
    return filed;
}

void MediaTray::checkMediaFiles()
{
    // One check at a time: a tick while a slow one runs is skipped.
    if (!missingCheckRunning)
        startMissingCheck();
    startSmartRescan();
}

void MediaTray::startMissingCheck()
{
    missingCheckRunning = true;
    missingCheckStale = false;
    const QPointer<MediaTray> self(this);
    tasks->start([self, filed = filedAssets()](const std::atomic_bool& cancelled) {
        QSet<QString> found;
        bool done = true;
        for (const FiledAsset& entry : filed) {
            if (cancelled) {
                done = false;
                break;
            }
            if (!fileExists(localPathFromUrl(entry.url)))
                found.insert(entry.assetId);
        }
        // Cancelled means the tray is going or the program quits: nothing is left to tell.
        if (!done)
            return;
        QMetaObject::invokeMethod(
            qApp,
            [self, found = std::move(found)] {
                if (self)
                    self->missingCheckEnded(found);
            },
            Qt::QueuedConnection);
    });
}

void MediaTray::missingCheckEnded(const QSet<QString>& found)
{
    missingCheckRunning = false;
    if (std::exchange(missingCheckStale, false)) {
        startMissingCheck();
        return;
    }
    applyMissingSet(found);
}

void MediaTray::applyMissingSet(const QSet<QString>& found)
{
    if (found == missingIds)
        return;
    missingIds = found;
    // The tiles' marks come from their probes; forgetting them lets the shown tiles test
    // their files again now, so the MISSING mark follows the set.
    if (tilePictures)
        tilePictures->forgetFacts();
    refreshGrid();
}

void MediaTray::locateMissingFile(const QString& assetId)
{
    const MediaAsset* asset = engine ? engine->mediaAssetById(assetId) : nullptr;
    if (!asset)
        return;
    // Opens in the old folder when it is still there.
    const QFileInfo old(localPathFromUrl(asset->url));
    const QString preset = QDir(old.absolutePath()).filePath(old.fileName());
    const QString chosen =
        QFileDialog::getOpenFileName(this, tr("Locate Missing File"), preset, tr("All files (*)"));
    if (chosen.isEmpty() || !engine->mediaAssetById(assetId))
        return;
    engine->setMediaAssetSource(assetId, chosen);
    if (missingCheckRunning)
        missingCheckStale = true;

    const QString folder = QFileInfo(chosen).absolutePath();
    if (reconnectionCancel)
        reconnectionCancel->store(true);
    const quint64 serial = ++reconnectionSerial;
    const QPointer<MediaTray> self(this);
    reconnectionCancel = tasks->start([self, serial, folder, others = filedAssets(assetId)](
                                          const std::atomic_bool& cancelled) {
        // One name per missing asset in the chosen folder: no walk, no subfolder.
        QList<FiledAsset> pairs;
        const QDir searched(folder);
        for (const FiledAsset& entry : others) {
            if (cancelled)
                return;
            const QString path = localPathFromUrl(entry.url);
            const QString name = QFileInfo(path).fileName();
            if (name.isEmpty() || fileExists(path))
                continue;
            const QString candidate = searched.filePath(name);
            if (cancelled)
                return;
            if (candidateExists(candidate))
                pairs.append({entry.assetId, entry.url, candidate});
        }
        if (cancelled)
            return;
        QMetaObject::invokeMethod(
            qApp,
            [self, serial, folder, pairs = std::move(pairs)] {
                if (self)
                    self->applyReconnection(serial, folder, pairs);
            },
            Qt::QueuedConnection);
    });
}

void MediaTray::applyReconnection(quint64 serial, const QString& folder, const QList<FiledAsset>& pairs)
{
    // A newer reconnection took over; its own pairs follow.
    if (serial != reconnectionSerial)
        return;
    reconnectionCancel.reset();
    int applied = 0;
    for (const FiledAsset& pair : pairs) {
        // The asset may have gone or been given another file while the tests ran.
        const MediaAsset* asset = engine->mediaAssetById(pair.assetId);
        if (!asset || asset->url != pair.url)
            continue;
        engine->setMediaAssetSource(pair.assetId, pair.candidate);
        ++applied;
    }
    if (missingCheckRunning)
        missingCheckStale = true;
    checkMediaFiles();
    if (applied == 0)
        return;
    QMessageBox box(QMessageBox::Information, QString(), tr("Reconnected %1 files").arg(applied + 1),
                    QMessageBox::Ok, this);
    box.setTextFormat(Qt::PlainText);
    box.setInformativeText(tr("Other missing files were also found in %1.").arg(QDir(folder).dirName()));
    box.exec();
}

} // namespace ryx
