/*
 * Words the detection log lines and appends them to two files in the application data folder. The
 * functions in detectionlog and the block functions just return text. The two append functions put
 * the time in front and hand the result to one shared writer, which opens, appends and closes at
 * every call. The diagnostics path checks its setting before it writes. Each file has its own
 * warning flag, kept between calls so that a lasting failure is not reported again and again.
 */
#include "detection/DetectionLog.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>
#include <QStringList>

#include <atomic>

using namespace Qt::StringLiterals;

namespace ryx {

namespace {

// Local time without a UTC offset, so stamps can repeat or skip an hour when the clocks change.
QString timeStamp()
{
    return QDateTime::currentDateTime().toString(Qt::ISODateWithMs);
}

// A folder or file that cannot be written is reported once, not at every line: detection
// writes a few lines per heard line and would otherwise bury everything else. A write
// that succeeds again re-arms the warning.
void noteWrite(std::atomic_bool& warned, bool ok, const QString& what, const QString& why)
{
    if (ok) {
        // Relaxed order is enough, because the flag guards no other data.
        warned.store(false, std::memory_order_relaxed);
        return;
    }
    // exchange hands back the old value, so when several calls fail at once just one of them sees
    // false and prints.
    if (!warned.exchange(true, std::memory_order_relaxed))
        qWarning("detection: cannot write %s (%s); its lines are lost until it can be written",
                 qPrintable(what), qPrintable(why));
}

// Appends the bytes of one call to <AppData>/name. Text mode gives the platform's line
// ends; each call opens and closes the file, so a deleted file is simply made again.
void appendToDataFile(const QString& name, const QString& text, std::atomic_bool& warned)
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    if (folder.isEmpty()) {
        noteWrite(warned, false, name, u"no application data folder"_s);
        return;
    }
    // mkpath also succeeds when the folder already exists, so it can run before every write.
    if (!QDir().mkpath(folder)) {
        noteWrite(warned, false, folder + u'/' + name, u"the folder cannot be created"_s);
        return;
    }
    QFile file(folder + u'/' + name);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text)) {
        noteWrite(warned, false, file.fileName(), file.errorString());
        return;
    }
    const QByteArray bytes = text.toUtf8();
    const bool written = file.write(bytes) == bytes.size();
    // QFile buffers its output: write can accept all bytes and the disk still refuse them when
    // close flushes. The result is therefore judged after closing.
    file.close();
    noteWrite(warned, written && file.error() == QFileDevice::NoError, file.fileName(), file.errorString());
}

// One flag per file, so a failing diagnostics file does not use up the warning of the detection
// log. They are atomic so that calls from different threads can share them.
std::atomic_bool logWarned{false};
std::atomic_bool diagnosticsWarned{false};

} // namespace

// The pattern is built on the first call and reused. CR LF stands first in it, so the pair becomes
// one space, while two line feeds in a row become two.
QString oneLogLine(const QString& text)
{
    // Every line break of Unicode, CR LF counted once.
    static const QRegularExpression breaks(u"\r\n|[\n\r\v\f\u0085\u2028\u2029]"_s);
    QString line = text;
    return line.replace(breaks, u" "_s);
}

void appendDetectionLog(const QString& text)
{
    // The line feed is added after the folding, which would otherwise turn it into a space.
    appendToDataFile(u"detection.log"_s, timeStamp() + u"  "_s + oneLogLine(text) + u'\n', logWarned);
}

void appendDetectionDiagnostics(const QString& heard, const QString& block)
{
    // Off unless the key is set; then neither the stamp is made nor the file touched.
    if (!QSettings().value(u"detection/diagnostics"_s, false).toBool())
        return;
    // heard is folded but block goes in as it is. It must end in a line feed, or the next entry
    // would start on its last line.
    appendToDataFile(u"detection-diag.log"_s, timeStamp() + u"  heard: "_s + oneLogLine(heard) + u'\n' + block,
                     diagnosticsWarned);
}

QString matchDiagnosticsBlock(const LyricMatch& match, double threshold, bool jumped)
{
    // A negative cue index is written as no match, without score or threshold.
    if (match.cueIndex < 0)
        return u"    match: none\n"_s;
    // Each piece fills its own markers before the pieces are joined, so numbering starts again at
    // %1. A score of 0.72 reads 0.720.
    return u"    match: cue %1 slide %2"_s.arg(match.cueIndex).arg(match.slideIndex)
           + u"  confidence %1 (threshold %2) -> %3"_s.arg(match.score, 0, 'f', 3)
                 .arg(threshold, 0, 'f', 3)
                 .arg(jumped ? u"JUMPED"_s : u"no jump"_s)
           + u'\n';
}

QString referenceDiagnosticsBlock(const QString& label, const QString& outcome)
{
    // Both texts go into a single arg call, so a label that holds "%2" is not filled with the
    // outcome.
    return u"    reference: %1 -> %2\n"_s.arg(oneLogLine(label), oneLogLine(outcome));
}

QString acousticAttemptBlock(const IdentifyTrace& trace)
{
    // An empty reason is written as "no match", so the line does not stop at the arrow.
    const QString outcome = trace.reason.isEmpty() ? u"no match"_s : oneLogLine(trace.reason);
    // The numbers cannot contain a marker, and outcome, the one free text, goes in last, so the
    // chained arg calls cannot replace anything inside it.
    return u"    acoustic: landmarks %1  best %2  runnerUp %3  concentration %4  -> %5\n"_s.arg(trace.landmarks)
        .arg(trace.best)
        .arg(trace.runnerUp)
        .arg(trace.concentration, 0, 'f', 2)
        .arg(outcome);
}

void logMatchDiagnostics(const QString& heard, const LyricMatch& match, double threshold, bool jumped)
{
    // The block is built even when diagnostics are off, since the setting is checked inside the
    // append.
    appendDetectionDiagnostics(heard, matchDiagnosticsBlock(match, threshold, jumped));
}

void logReferenceDiagnostics(const QString& heard, const QString& label, const QString& outcome)
{
    appendDetectionDiagnostics(heard, referenceDiagnosticsBlock(label, outcome));
}

void logAcousticAttempt(const IdentifyTrace& trace)
{
    // An audio window has no heard line, so a fixed label takes its place in the entry.
    appendDetectionDiagnostics(u"(acoustic window)"_s, acousticAttemptBlock(trace));
}

namespace detectionlog {

namespace {
QString seconds(double s)
{
    return QString::number(s, 'f', 1);
}
QString peakLevel(double v)
{
    // Fixed notation never switches to an exponent: 0.00001 stays 0.00001, where floorLevel would
    // write 1e-05.
    return QString::number(v, 'f', 5);
}
QString floorLevel(double v)
{
    return QString::number(v, 'g', 6);
}
} // namespace

QString started() { return u"started"_s; }
QString stopped(const QString& reason) { return u"stopped (%1)"_s.arg(reason); }
QString backend(const QString& setting, const QString& transcriber)
{
    // The placeholder shows that no transcriber was made, where an empty name would leave the line
    // looking cut off.
    return u"backend: setting=%1  transcriber=%2"_s.arg(setting, transcriber.isEmpty() ? u"<none>"_s : transcriber);
}
QString verseIndex(int verses, const QString& translationId)
{
    return u"verse index: %1 verses of %2"_s.arg(QString::number(verses), translationId);
}
QString modelPreloading(const QString& modelPath)
{
    return u"model: preloading %1 in the background"_s.arg(modelPath);
}
QString modelPreloaded(double s) { return u"model: preloaded in %1s"_s.arg(seconds(s)); }
QString modelPreloadFailed(double s) { return u"model: preload FAILED after %1s"_s.arg(seconds(s)); }
QString modelTooSlow(double realtimeFactor)
{
    // The factor becomes a string first because the result is inserted as finished text. This
    // reports the change of model and does not carry it out.
    return u"model: Turbo ran at %1x — moving this PC to the faster model"_s.arg(
        QString::number(realtimeFactor, 'f', 2));
}
QString audioState(const QString& description) { return u"audio-state: %1"_s.arg(description); }
QString captureLost(const QString& why)
{
    return u"capture lost: %1 -- listening stopped until the microphone returns"_s.arg(why);
}
QString captureRecovered() { return u"capture recovered, listening again"_s; }
QString power(const QString& description, const QString& effect)
{
    return u"power: %1 -> %2"_s.arg(description, effect);
}
QString inputSilent(double peak, double floor)
{
    // The 3s is fixed text and not a parameter, so it has to match the span the caller measured
    // the peak over.
    return u"input: SILENT -- peak %1 over 3s is below the silence floor %2. The microphone is connected and "
           u"delivering samples; there is no sound in them."_s.arg(peakLevel(peak), floorLevel(floor));
}
QString inputLive(double peak, double floor)
{
    return u"input: live -- peak %1 over 3s (floor %2)"_s.arg(peakLevel(peak), floorLevel(floor));
}
QString songEarNoModelSet() { return u"song-ear: no Whisper model set; songs rely on Deepgram"_s; }
QString songEarNotInBuild() { return u"song-ear: no local Whisper in this build; songs rely on Deepgram"_s; }
QString songEarStillLoading() { return u"song-ear: model still loading; it starts listening when ready"_s; }
QString songEarStarted(const QString& modelPath)
{
    return u"song-ear: local Whisper beside Deepgram (%1)"_s.arg(modelPath);
}
QString songEarModelLoaded(double s) { return u"song-ear: model loaded in %1s"_s.arg(seconds(s)); }
QString songEarModelLoadFailed(double s) { return u"song-ear: model load FAILED after %1s"_s.arg(seconds(s)); }
QString songEarNoModel(const QString& modelPath)
{
    return u"song-ear: no Whisper model (%1); songs rely on Deepgram"_s.arg(modelPath);
}
QString songEarCaptureLost(const QString& why) { return u"song-ear: capture lost: %1"_s.arg(why); }
QString songEarCaptureRecovered() { return u"song-ear: capture recovered"_s; }

// The name comes from followModeName, so "hold" is logged as "follow mode -> HOLD".
QString followMode(const QString& modeName) { return u"follow mode -> %1"_s.arg(modeName.toUpper()); }
QString suggestionTaken(const QString& title) { return u"SUGGEST taken by the operator: %1"_s.arg(title); }
QString suggestionOffered(const QString& title, const QString& detail)
{
    // Title and detail share one arg call, so a title with "%2" in it stays as it is.
    return u"SUGGEST (not taken live): %1 — %2"_s.arg(title, detail);
}
QString lyricRepeatJump(int slide, const QString& cueTitle, double score, bool back, int fromSlide)
{
    // One arg call: a title holding "%3" stays as it is.
    return u"lyric-follow: nav slide %1 in %2 (%3%, %4) from %5 (repeating section, one strong match)"_s.arg(
        QString::number(slide), cueTitle, QString::number(static_cast<int>(score * 100.0)),
        back ? u"back"_s : u"far"_s, QString::number(fromSlide));
}

// The cast drops the fraction of the percentage: a lead of 0.29 can read 28, since 0.29 * 100
// falls just below 29 in floating point. An empty top gives "top=[]".
QString songIdDecision(const QString& kind, double lead, double score, double runnerUp,
                       const QList<QPair<int, double>>& top)
{
    QStringList entries;
    // Pairs (12, 8.5) and (7, 3) become "12 8.5, 7 3.0", in the order the caller gave them.
    for (const auto& [id, s] : top)
        entries << u"%1 %2"_s.arg(id).arg(s, 0, 'f', 1);
    return u"song-id: %1 lead=%2% score=%3 runnerUp=%4 top=[%5]"_s.arg(
        kind, QString::number(static_cast<int>(lead * 100.0)), QString::number(score, 'f', 1),
        QString::number(runnerUp, 'f', 1), entries.join(u", "_s));
}
QString songIdAddedFromLibrary(const QString& cueTitle)
{
    return u"song-id: added '%1' from the library"_s.arg(cueTitle);
}
QString songIdTookLive(const QString& cueTitle, int slide, const QString& heard)
{
    // heard is folded here as well, so the returned text is one line before appendDetectionLog
    // sees it. The slide number is written as passed, with nothing added.
    return u"song-id: took '%1' live at slide %2 (heard: %3)"_s.arg(cueTitle, QString::number(slide),
                                                                    oneLogLine(heard));
}
QString songIdLockReleased(int seconds) { return u"song-id: lock released after %1s without the song"_s.arg(seconds); }
QString songIdQuoted(const QString& title)
{
    return u"song-id: '%1' heard while the spoken part is live and no music plays — offered, not taken"_s.arg(title);
}

QString verseNavCooldown() { return u"verse-nav: suppressed — within cooldown"_s; }
QString verseNavAtEnd() { return u"verse-nav: at the end of the passage — not moving"_s; }
QString verseNavStep(const QString& direction, const QString& heard)
{
    // heard is inserted unfolded; its line breaks become spaces when appendDetectionLog writes the
    // line.
    return u"verse-nav: %1 from \"%2\""_s.arg(direction, heard);
}

QString acousticBankLoaded(int songs) { return u"acoustic: song bank loaded (%1 songs)"_s.arg(songs); }
QString acousticBankEmpty() { return u"acoustic: off — the Song Bank is empty"_s; }
QString acousticAudioWired() { return u"acoustic: audio wired to the recogniser"_s; }
QString acousticNoTranscriber() { return u"acoustic: NO TRANSCRIBER -- the recogniser will receive no audio"_s; }
QString acousticNotInRunningOrder(const QString& title)
{
    return u"acoustic: heard '%1', not in the running order"_s.arg(title);
}
QString acousticToCue(const QString& heardTitle, const QString& cueTitle)
{
    return u"acoustic: '%1' -> cue %2"_s.arg(heardTitle, cueTitle);
}
QString acousticTiming(const QString& cueTitle, int slide, double s)
{
    // Slide 3 at 12.34 seconds reads "slide 3 @ 12.3s".
    return u"acoustic-timing: %1 -> slide %2 @ %3s"_s.arg(cueTitle, QString::number(slide), seconds(s));
}
QString acousticLockReleased() { return u"acoustic: lock released"_s; }
QString onlineIdHeard(const QString& title, const QString& artist, double confidence)
{
    // Truncated, not rounded: 0.557 is written as 55%. An empty artist leaves the bracket starting
    // with a comma.
    const int percent = static_cast<int>(confidence * 100.0);
    return u"online-id: heard '%1' (%2, %3%)"_s.arg(title, artist, QString::number(percent));
}
// Follows the onlineIdHeard line when a song is named in hold mode, so the log shows both what was
// heard and why nothing came of it.
QString onlineIdHeld() { return u"online-id: held (HOLD) -- not added, not offered"_s; }

} // namespace detectionlog

} // namespace ryx
