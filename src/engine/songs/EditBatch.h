#pragma once

#include <QSet>
#include <QString>
#include <QStringList>

namespace ryx {

// What the library and running-order edits inside a batch left to do: the songs to save,
// whether the running order needs saving, and the signals owed. The engine fills it while
// the depth is above zero and works it off when the outermost batch ends.
class EditBatch {
public:
    bool active() const { return m_depth > 0; }
    void begin() { ++m_depth; }
    // True when this ended the outermost batch; an unbalanced end does nothing.
    bool end();

    void saveSong(const QString& id);
    void saveRunningOrder() { m_owed.runningOrder = true; }
    void announceLibrary() { m_owed.library = true; }
    void announceSong(const QString& id);
    void announcePresentation() { m_owed.presentation = true; }
    void announceLive() { m_owed.live = true; }

    // What is owed, taken whole so that edits made by the announcements' receivers
    // start afresh.
    struct Owed {
        QStringList songIds;       // to save, in the order first edited
        QStringList changedSongs;  // songChanged, once each, in that order
        bool runningOrder = false;
        bool library = false;
        bool presentation = false;
        bool live = false;
    };
    Owed take();

private:
    int m_depth = 0;
    Owed m_owed;
    QSet<QString> m_songIds;
    QSet<QString> m_changedSongs;
};

} // namespace ryx
