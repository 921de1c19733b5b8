// The engine's edit batch: the song saves, the running order's save and the signals owed
// inside it, and their working off when the outermost batch ends.
#include "engine/KelvaneEngine.h"

namespace ryx {

void KelvaneEngine::beginEditBatch()
{
    m_editBatch.begin();
}

void KelvaneEngine::endEditBatch()
{
    if (!m_editBatch.end())
        return;
    const EditBatch::Owed owed = m_editBatch.take();
    if (!owed.songIds.isEmpty() && store.isOpen()) {
        QList<Song> rows;
        rows.reserve(owed.songIds.size());
        for (const QString& id : owed.songIds) {
            // A song deleted later in the batch is gone from the store already.
            if (const Song* song = songById(id))
                rows.append(*song);
        }
        store.saveSongs(rows);
    }
    if (owed.runningOrder)
        persistRunningOrder();
    if (owed.presentation)
        emit presentationChanged();
    if (owed.live)
        emit liveChanged();
    if (owed.library)
        emit libraryChanged();
    for (const QString& id : owed.changedSongs)
        emit songChanged(id);
}

void KelvaneEngine::saveSongRow(const Song& song)
{
    if (m_editBatch.active())
        m_editBatch.saveSong(song.id);
    else if (store.isOpen())
        store.saveSong(song);
}

void KelvaneEngine::announceLibrary()
{
    if (m_editBatch.active())
        m_editBatch.announceLibrary();
    else
        emit libraryChanged();
}

void KelvaneEngine::announceSongChanged(const QString& id)
{
    if (m_editBatch.active())
        m_editBatch.announceSong(id);
    else
        emit songChanged(id);
}

void KelvaneEngine::announcePresentation()
{
    if (m_editBatch.active())
        m_editBatch.announcePresentation();
    else
        emit presentationChanged();
}

void KelvaneEngine::announceLive()
{
    if (m_editBatch.active())
        m_editBatch.announceLive();
    else
        emit liveChanged();
}

} // namespace ryx
