#pragma once

#include <QString>

namespace ryx {

// One fingerprinted recording of the song bank; its position in the bank's list is the
// song index its postings carry.
struct SongBankEntry {
    QString id; // first 16 hex digits of the SHA-1 of the UTF-8 absolute path
    QString title; // the file's complete base name
    QString reserved; // always null
    QString path; // absolute path of the recording
    double durationSeconds = 0.0;
    qint32 landmarkCount = 0;

    bool operator==(const SongBankEntry&) const = default;
};

} // namespace ryx
