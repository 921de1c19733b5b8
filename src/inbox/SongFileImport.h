#pragma once

#include "model/service/Cue.h"
#include "model/service/Slide.h"
#include "model/service/Song.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <atomic>
#include <optional>

namespace ryx {

class KelvaneEngine;

// One file into a library song and its cue, or into a presentation cue, with one line of
// outcome for the wizard's summary. Every entry point is a read half (files, decoding,
// deck reading and conversion; no engine, safe on a worker) and an apply half (engine
// only, GUI thread); the entry points run both in a row, the wizard runs them apart. The
// messages are translated in the context "SongFileImport".
namespace SongFileImport {

enum Status { Imported = 0, Skipped = 1, Failed = 2 };

struct Result {
    Status status = Imported;
    QString message;
    QString songId; // the library song made; empty when none
    QString cueId;  // the running-order cue made or found; empty when none
};

// A lyric file larger than this is no lyric file, and is not read.
inline constexpr qint64 kMaxLyricFileBytes = 16 * 1024 * 1024;

// What a read half found. A failure or a skip is final in `result`; otherwise `result`
// holds the success text and exactly one of `song`, `cue` or `pages` what to commit.
struct Read {
    Result result;
    std::optional<Song> song; // stored as a new "lib-" song with its cue
    std::optional<Cue> cue;   // a native pptx cue, appended as it is
    QString deckTitle;        // with `pages`: a presentation cue of image slides
    QStringList pages;
};

Read readLyricsFile(const QString& path);
// `cancel`, when given and set, stops a LibreOffice conversion as its time-out does.
Read readPptxFile(const QString& path, const std::atomic_bool* cancel = nullptr);
Read readProPresenterFile(const QString& path);
Read readProPresenter6File(const QString& path, const QString& fallbackMessage);
Read readDeckFile(const QString& path, const std::atomic_bool* cancel = nullptr);

// Commits what a read half found; a failure or skip changes nothing. GUI thread.
Result applyRead(KelvaneEngine& engine, const Read& read);

// ChordPro, plain text or SongSelect text into a library song and its song cue.
Result importLyricsFile(KelvaneEngine& engine, const QString& path);
// A pptx read natively; a .ppt, or a pptx the native reader refuses, as importDeckFile.
Result importPptxFile(KelvaneEngine& engine, const QString& path);
// A ProPresenter 4 to 6 document, else a ProPresenter 7 presentation.
Result importProPresenterFile(KelvaneEngine& engine, const QString& path);
// A ProPresenter 4 to 6 document; `fallbackMessage` is every failure's text.
Result importProPresenter6File(KelvaneEngine& engine, const QString& path, const QString& fallbackMessage);
// Any deck LibreOffice opens, or a PDF, into a presentation cue of page images.
Result importDeckFile(KelvaneEngine& engine, const QString& path);

// A library song of the slides: one section per label and lines, the arrangement in slide
// order; slides without an id get one. Any thread.
Song songFromSlides(const QString& title, QList<Slide> slides);

// A regular file of at most kMaxLyricFileBytes in strict UTF-8 (a leading byte-order mark
// dropped); false for anything else, which is never guessed at. Any thread.
bool readUtf8File(const QString& path, QString& text);

// "ImportedDecks/" and 8 hex digits in the application data folder, drawn again while
// such a folder or file exists: two decks sharing one would overwrite each other's pages.
// Not created here. Any thread.
QString newImportedDeckFolder();

} // namespace SongFileImport

// Stores the song under a new "lib-" id and adds its song cue; fills the ids of `result`,
// whose status and message the caller set. GUI thread.
void addImportedSong(KelvaneEngine& engine, const Song& song, SongFileImport::Result& result);

SongFileImport::Result failedImport(const QString& message);
SongFileImport::Result skippedImport(const QString& message);

} // namespace ryx
