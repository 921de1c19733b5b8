#include "detection/DetectionController.h"

#include "detection/DetectionFunctions.h"
#include "detection/DetectionLog.h"
#include "detection/TranscriptText.h"

// The transcript pipeline: every finished line of a transcriber passes through here, one
// line at a time on the GUI thread, and meets the stages in one fixed order; any stage may
// end the line.

using namespace Qt::StringLiterals;

namespace ryx {

namespace {

// The pipeline's fixed figures: the junk check's speaking time, the near-repeat share, how
// many accepted lines the song and online matchers look back on, and how long after speech
// a song line is only offered to the song-id lock.
constexpr double kJunkSeconds = 4.0;
constexpr double kNearRepeatThreshold = 0.75;
constexpr qsizetype kRecentLines = 8;
constexpr qint64 kSpeechShadowMs = 6000;

} // namespace

void DetectionController::ingest(const QString& line)
{
    ingestLine(line, SourceMixed);
}

void DetectionController::ingestSpeech(const QString& line)
{
    ingestLine(line, SourceSpeech);
}

void DetectionController::ingestSong(const QString& line)
{
    ingestLine(line, SourceSong);
}

void DetectionController::ingestLine(const QString& line, TranscriptSource source)
{
    // The model-speed watch counts every line, whatever becomes of it.
    checkModelSpeed();

    if (isJunkTranscript(line, kJunkSeconds, songLocked))
        return;

    const QString cleaned = cleanTranscript(line);
    const QString text = soundsLike.apply(cleaned);
    if (text != cleaned)
        appendDetectionLog(u"sounds-like: \"%1\" -> \"%2\""_s.arg(cleaned, text));
    if (text.isEmpty())
        return;

    // A near repeat leaves everything as it was, so the next line is still compared with
    // the last one that passed; a newly named reference always passes. The last line's
    // references were kept when it passed, this line's serve the reference stage too.
    const QList<ScriptureReference>& references = referencesOf(text);
    const QString last = lastTextBySource.value(source);
    if (!last.isEmpty() && isNearRepeat(last, text, kNearRepeatThreshold)
        && !namesNewReference(lastReferencesBySource.value(source), references))
        return;
    lastTextBySource.insert(source, text);
    lastReferencesBySource.insert(source, references);
    const QDateTime t = now();

    if (source == SourceSpeech) {
        lastSpeechAt = t;
    } else {
        songMatcher.addTranscript(text, t);
        recentLines.append(text);
        while (recentLines.size() > kRecentLines)
            recentLines.removeFirst();
    }

    // Singing heard right after speech may be the congregation answering the preacher:
    // only the song-id lock sees it.
    if (source == SourceSong && lastSpeechAt.isValid() && lastSpeechAt.msecsTo(t) < kSpeechShadowMs) {
        updateSongLock(text, t);
        return;
    }

    if (source != SourceSong) {
        previousLine = currentLine;
        currentLine = text;
    }

    emit transcriptFinal(text);

    if (source != SourceSong) {
        if (tryScriptureReference(text))
            return;
        searchVerses(text);
        applySpokenVerseNav(text);
    }

    if (updateSongLock(text, t))
        return;

    followLyrics(text);
}

} // namespace ryx
