#pragma once

#include "panels/IdSelection.h"
#include "panels/library/SongSearchCache.h"

#include <QPoint>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>

class QLabel;

namespace ryx {

class KelvaneEngine;
class LibrarySongModel;
class LibrarySongView;

using SongEditorOpener = std::function<void(QWidget* parent, const QString& songId)>; // "" = new song

// The LIBRARY song list of the cue-plan sidebar: the engine's songs filtered by the search
// text, each row previewing its song on a click, adding it with its plus button and
// offering the song actions in its context menu. The selection lives here by id and
// outlives the rebuilds, which follow the engine's library and preview changes. The list
// sizes itself to its rows; its owner scrolls it. GUI thread only.
class LibrarySongList : public QWidget {
    Q_OBJECT

public:
    LibrarySongList(KelvaneEngine* engine, QWidget* parent = nullptr);
    ~LibrarySongList() override;

    void setQuery(const QString& text);           // the search field's text; rebuilds the list
    void rebuildLibrary();                        // from the engine's current state
    void deleteSelectedSongs();                   // the handler of delete context 1
    void setSongEditorOpener(SongEditorOpener opener); // null disables "Edit Song…"
    const IdSelection& librarySelection() const;
    QStringList visibleSongIds() const;

    QString query() const { return m_query; }

signals:
    void learnTimingRequested(const QString& songId);

private:
    // Holds every rebuild asked for while it lives and runs one at its end, so an action
    // whose engine calls announce changes and which then rebuilds itself rebuilds once.
    class RebuildHold {
    public:
        explicit RebuildHold(LibrarySongList& list);
        ~RebuildHold();
        RebuildHold(const RebuildHold&) = delete;
        RebuildHold& operator=(const RebuildHold&) = delete;

    private:
        LibrarySongList& m_list;
    };

    void buildRows();
    void clickRow(int row, Qt::KeyboardModifiers modifiers);
    void addRow(int row);
    void runRowMenu(int row, const QPoint& globalPos);
    void removeSongs(const QString& songId, const QString& title, int count, const QStringList& rowTimeIds);

    KelvaneEngine* m_engine;
    SongEditorOpener m_opener;
    SongSearchCache m_cache;
    QString m_query;
    IdSelection m_selection;
    QStringList m_visibleIds;
    LibrarySongModel* m_model;
    LibrarySongView* m_view;
    QLabel* m_emptyLabel;
    int m_holdDepth = 0;
    bool m_rebuildPending = false;
};

} // namespace ryx
