#pragma once

#include "model/service/Cue.h"

#include <QByteArray>
#include <QList>
#include <QString>

namespace ryx {

// When each slide of a song's recording starts, learned once and kept as a machine
// setting (not in the library). An empty `starts` means nothing is learned; a loaded
// timing always has one slide per start.
struct SongTiming {
    QList<double> starts; // seconds from the start of the recording
    QList<int> slides;    // position in the cue's arranged enabled slides, from 0

    // The slide to show at a playback position in seconds, -1 before the first start. A
    // position within 50 ms of a start already counts as past it; the walk stops at the
    // first start beyond that, so it assumes ascending starts.
    int slideAt(double seconds) const;
};

// "t:" and the folded title, so every cue of the same song shares one timing; the cue's
// id when the title has no letters or digits.
QString songTimingKey(const Cue& cue);

// Where a timing is stored: "songTimings/" and the Base64 text of the key's UTF-8 bytes.
QString songTimingSettingsKey(const QString& key);

// Reads a stored value (compact JSON {"slides":[..],"starts":[..]}). Anything unreadable
// gives no timing; slides that do not pair up with the starts become 0, 1, 2, ...
SongTiming songTimingFromStored(const QByteArray& stored);
// The stored form of a timing: compact JSON, "slides" before "starts", the lists exactly
// as given (not sorted, not checked), fractions kept.
QByteArray songTimingToStored(const SongTiming& timing);

// Each call opens the settings store of its own: nothing is cached between calls.
SongTiming loadSongTiming(const QString& key);
// Replaces any earlier timing under the key with songTimingToStored of this one.
void saveSongTiming(const QString& key, const SongTiming& timing);
void clearSongTiming(const QString& key);

} // namespace ryx
