#pragma once

#include "panels/IdSelection.h"

#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>

namespace ryx {

class KelvaneEngine;

using SongEditorOpener = std::function<void(QWidget* parent, const QString& songId)>; // "" = new song

// Stand-in: an empty list with the song list's interface.
class LibrarySongList : public QWidget {
    Q_OBJECT
public:
    LibrarySongList(KelvaneEngine* engine, QWidget* parent = nullptr);
    void setQuery(const QString& text);
    void rebuildLibrary();
    void deleteSelectedSongs();
    void setSongEditorOpener(SongEditorOpener opener);
    const IdSelection& librarySelection() const;
    QStringList visibleSongIds() const;
signals:
    void learnTimingRequested(const QString& songId);

private:
    KelvaneEngine* m_engine = nullptr;
    SongEditorOpener m_opener;
    IdSelection m_selection;
};

} // namespace ryx
