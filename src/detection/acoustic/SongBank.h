#pragma once

#include "detection/IdentifyTrace.h"
#include "detection/acoustic/AcousticMatch.h"
#include "detection/acoustic/SongBankEntry.h"

#include <QHash>
#include <QList>
#include <QString>

#include <vector>

namespace ryx {

// The operator's fingerprinted recordings and one inverted index from landmark hash to
// postings, (song index << 22) | anchor frame. A plain value: the settings dialog and
// the recogniser each hold one and meet only through the bank file.
class SongBank {
public:
    // A posting holds the song index in 10 bits.
    static constexpr int kMaxSongs = 1024;

    QList<SongBankEntry> songs;
    QHash<quint32, QList<quint32>> index;

    // The bank folder in the application data folder, created when missing.
    static QString folderPath();
    static QString defaultFilePath();

    // Replaces the whole bank with the file's (empty path: the default file). Every count
    // and length is checked against the bytes left, so damage gives an empty bank and false
    // without reading or reserving beyond the file; error (when given) then tells a missing
    // file from one that could not be read.
    bool load(const QString& path = {}, QString* error = nullptr);
    // Writes the bank through a temporary file that replaces the old one only when
    // everything was written.
    bool save(const QString& path = {}) const;

    // Decodes and fingerprints the file and adds it (replacing the same absolute path);
    // false with a user message in error (when given). Runs nested event loops, so the
    // caller's thread keeps handling events meanwhile.
    bool addRecording(const QString& path, QString* error = nullptr);
    // Adds decoded samples under id; false when they yield no landmarks or the bank is full.
    bool addSong(const QString& id, const QString& title, const QString& reserved, const QString& path,
                 const std::vector<float>& samples, int sampleRate);
    // Drops every entry with id and its postings; later songs move up one index each.
    void removeSong(const QString& id);

    // The song and the position in it at the end of a window of samples, voted for by the
    // window's landmarks; an empty id when nothing stands out. trace (when given) receives
    // the counts and the outcome in words.
    AcousticMatch identify(const std::vector<float>& samples, int sampleRate, IdentifyTrace* trace = nullptr) const;

private:
    enum class Added { ok, noLandmarks, full };
    Added insert(SongBankEntry entry, const QList<quint64>& landmarks);
    bool isFullFor(const QString& id) const;
};

} // namespace ryx
