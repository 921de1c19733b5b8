#pragma once

#include "engine/media/MediaCopies.h"
#include "import/propresenter/MediaBins.h"

#include <QHash>
#include <QString>
#include <QStringList>

namespace ryx {
class KelvaneEngine;
}

// The media-bin receiver over the engine's media library. One target serves one import
// pass: it opens a media batch when made and closes it when destroyed, so the pass saves
// and announces its media edits once. Its index of the library's urls is built at the
// first lookup and kept by its own additions, so nothing else adds or removes assets while
// a target lives (a pass applies within one turn). GUI thread only, like the engine.
namespace ryx::propresenter {

// The trimmed name, or "Playlist" when that is empty.
QString playlistNameOrDefault(const QString& name);

// The first asset of the library, in library order, whose url is `path` or the same path
// once both are normalised; empty when none.
QString findAssetByPath(const KelvaneEngine& engine, const QString& path);

class EngineMediaBinTarget final : public MediaBinTarget
{
public:
    // Manages media when forced, otherwise as "prefs/manageMedia" (default true) says now;
    // new files are then copied into the show's media folder here, on the calling thread.
    EngineMediaBinTarget(KelvaneEngine& engine, bool forceManageMedia);
    // The apply half's target: whether media is managed, and the copies already made for
    // the found files, both come from the read half. A found file without a kept copy is
    // still copied here when media is managed.
    EngineMediaBinTarget(KelvaneEngine& engine, MediaCopies copies);
    ~EngineMediaBinTarget() override;

    EngineMediaBinTarget(const EngineMediaBinTarget&) = delete;
    EngineMediaBinTarget& operator=(const EngineMediaBinTarget&) = delete;

    // What the first constructor decides for managing media. Any thread.
    static bool manageMediaFor(bool forceManageMedia);

    QString findChildPlaylist(const QString& parentId, const QString& name, int type) override;
    QString createPlaylist(const QString& parentId, const QString& name, int type,
                           const QString& directory) override;
    void setSmartDirectory(const QString& playlistId, const QString& directory) override;
    QStringList playlistAssetNames(const QString& playlistId) override;
    bool addFileToPlaylist(const QString& playlistId, const QString& path, const QString& name,
                           bool fileExists) override;

    // The asset for a file: one made earlier in this pass, one already in the library at
    // an equivalent path, else a new one (a found deck through the engine's deck import).
    // A missing file is never copied: its asset points at the normalised given path.
    QString assetForFile(const QString& path, const QString& name, bool fileExists);

    bool manageMedia() const { return m_copies.managed; }

private:
    QString indexedAsset(const QString& path);
    void indexAsset(const QString& url, const QString& id);

    KelvaneEngine& m_engine;
    MediaCopies m_copies;
    QHash<QString, QString> m_fileCache; // path as given to addFileToPlaylist -> asset id
    // Normalised url -> the first asset with it, built at the first lookup and kept in
    // step with the assets this target adds.
    QHash<QString, QString> m_assetByUrl;
    bool m_indexed = false;
};

} // namespace ryx::propresenter
