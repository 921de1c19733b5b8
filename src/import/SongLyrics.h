#pragma once

#include "model/service/Song.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>

// Lyrics typed with a blank line between sections, read into song sections and written
// back. The song dialog saves and edits through these.
namespace ryx {

// Takes a section header off the front of one block's lines: leading blank lines go, and a
// first line that reads as a header ("Chorus", "[Bridge]", "Verse 1:") goes with them.
// Returns the label as typed, without brackets or trailing ":" and "-"; empty, with only
// the blank lines gone, when the block starts with a lyric line.
QString detectSectionHeader(QStringList& lines);

// The lyrics' blocks, one per section: cut at every "\n\n", empty pieces left out.
inline auto lyricsBlocks(QStringView lyrics)
{
    return lyrics.tokenize(u"\n\n", Qt::SkipEmptyParts);
}

// detectSectionHeader with the label carried over: a block without a header takes
// `lastLabel`, the last one met above it; a block with one makes it the new lastLabel.
QString carriedLabel(QStringList& lines, QString& lastLabel);

// The standard colour of a section label, "#3B82F6" unless its first word has its own.
QString defaultSectionColor(const QString& label);

// Lyrics cut into sections the way the song dialog saves them: one section per block
// between blank lines, headed by its detected label or the last label above it, trailing
// blank lines dropped, in the label's standard colour. The ids are empty.
QList<SongSection> sectionsFromLyrics(const QString& lyrics);

// Lyric text from a file, read as sectionsFromLyrics reads typed lyrics, when a block of it
// starts with a section header; empty for text without one and for ChordPro text, which
// are read as ChordPro. Any line end ends a line and blank-looking lines are blank. A first
// block of one line that is no header is the title: it goes to `title`, not into a section.
std::optional<QList<SongSection>> headedLyricSections(const QString& text, QString& title);

// A song as the lyrics text the song dialog edits: every section once, in stored order,
// its label as the first line (in brackets when the bare label would not read back as it).
QString lyricsFromSong(const Song& song);

} // namespace ryx
