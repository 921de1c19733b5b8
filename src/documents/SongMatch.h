#pragma once

#include "model/service/Slide.h"
#include "model/service/Song.h"

#include <QList>
#include <QString>
#include <QStringList>

// Recognising a song the library already holds, so an import can reuse it.
namespace ryx {

// Lower-cased, white-space runs collapsed to single spaces, trimmed. Punctuation stays.
QString normalizeForMatch(const QString& text);

// The folded, non-empty lines of the text slides, in order.
QStringList lyricSignature(const QList<Slide>& slides);

// The first song whose folded title equals the title's and whose play-order lyrics equal
// the slides' line for line; null when none does or the slides hold no lyric line. The
// pointer is into songs.
const Song* findMatchingSong(const QString& title, const QList<Slide>& slides, const QList<Song>& songs);

} // namespace ryx
