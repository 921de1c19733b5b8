#pragma once

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

namespace ryx {

// One indexed slide. slideIndex is the slide's position in the cue's play order (its
// active arrangement, disabled slides left out), so a chorus that plays twice has an
// entry at each place; every number detection compares or passes to goLive is then the
// engine's own. The word set is built once with the entry: searches run on every heard line.
struct LyricEntry {
    int cueIndex = -1;
    int slideIndex = -1;
    QStringList words;              // the slide's words in text order, duplicates kept
    bool isSong = false;
    QList<QStringList> lineWords;   // text slides: the words of each line; empty for scripture
    QSet<QString> wordSet;          // the distinct words of `words`
};

} // namespace ryx
