#pragma once

#include "detection/IdentifyTrace.h"
#include "detection/lyrics/LyricMatch.h"

#include <QList>
#include <QPair>
#include <QString>

// Detection explains itself in two append-only text files in the application data
// folder: the detection log (every decision and state change, always) and the
// diagnostics log (what each heard line was matched to, only while the trace is on).
// Nothing here is ever read back, and a write that fails loses its line without
// stopping the caller.
namespace ryx {

// Appends one line: the local date-time with milliseconds, two spaces, text. Line breaks
// inside text become spaces, so one call is always one line.
void appendDetectionLog(const QString& text);

// Appends one entry (a "heard:" line, then block unchanged) while "detection/diagnostics"
// is on; the setting is read again for every entry.
void appendDetectionDiagnostics(const QString& heard, const QString& block);

void logMatchDiagnostics(const QString& heard, const LyricMatch& match, double threshold, bool jumped);
void logReferenceDiagnostics(const QString& heard, const QString& label, const QString& outcome);
void logAcousticAttempt(const IdentifyTrace& trace);

// The text of one log call: a line break (CR LF as one) becomes a space.
QString oneLogLine(const QString& text);

// The detail blocks of the diagnostics entries, each ending in its own line feed.
QString matchDiagnosticsBlock(const LyricMatch& match, double threshold, bool jumped);
QString referenceDiagnosticsBlock(const QString& label, const QString& outcome);
QString acousticAttemptBlock(const IdentifyTrace& trace);

// The fixed lines the controller writes to the detection log, one function per line, so
// the wording lives in one place: appendDetectionLog(detectionlog::stopped(reason)).
namespace detectionlog {

// Listening lifecycle and transcriber wiring.
QString started();
QString stopped(const QString& reason);
// transcriber: the class name of the new transcriber, empty when the factory gave none.
QString backend(const QString& setting, const QString& transcriber);
QString verseIndex(int verses, const QString& translationId);
// Seconds are written with one decimal, the real-time factor with two.
QString modelPreloading(const QString& modelPath);
QString modelPreloaded(double seconds);
QString modelPreloadFailed(double seconds);
QString modelTooSlow(double realtimeFactor);
QString audioState(const QString& description);
QString captureLost(const QString& why);
QString captureRecovered();
// description: the probe's text; effect: what the constraint does to the transcribers.
QString power(const QString& description, const QString& effect);
// The peak in fixed notation with 5 decimals, the floor in up to 6 significant digits.
QString inputSilent(double peak, double floor);
QString inputLive(double peak, double floor);
QString songEarNoModelSet();
QString songEarNotInBuild();
QString songEarStillLoading();
QString songEarStarted(const QString& modelPath);
QString songEarModelLoaded(double seconds);
QString songEarModelLoadFailed(double seconds);
QString songEarNoModel(const QString& modelPath);
QString songEarCaptureLost(const QString& why);
QString songEarCaptureRecovered();

// Follow modes and suggestions.
// The mode's name, written in upper case.
QString followMode(const QString& modeName);
QString suggestionTaken(const QString& title);
QString suggestionOffered(const QString& title, const QString& detail);
// Lyric follow's jump into a repeating section on one strong match; the score as a
// truncated percentage, back when the target lies before the live slide.
QString lyricRepeatJump(int slide, const QString& cueTitle, double score, bool back, int fromSlide);

// Song-id lock. kind: "confirm", "hold" or "none"; lead as a truncated percentage, scores
// with one decimal, top as "id score" pairs joined with ", ".
QString songIdDecision(const QString& kind, double lead, double score, double runnerUp,
                       const QList<QPair<int, double>>& top);
QString songIdAddedFromLibrary(const QString& cueTitle);
// heard: the line, made one line.
QString songIdTookLive(const QString& cueTitle, int slide, const QString& heard);
QString songIdLockReleased(int seconds);
QString songIdQuoted(const QString& title);

// Spoken verse navigation. direction: "next" or "previous"; heard: the line.
QString verseNavCooldown();
QString verseNavAtEnd();
QString verseNavStep(const QString& direction, const QString& heard);

// Acoustic and online identification.
QString acousticBankLoaded(int songs);
QString acousticBankEmpty();
QString acousticAudioWired();
QString acousticNoTranscriber();
QString acousticNotInRunningOrder(const QString& title);
QString acousticToCue(const QString& heardTitle, const QString& cueTitle);
QString acousticTiming(const QString& cueTitle, int slide, double seconds);
QString acousticLockReleased();
// The confidence as a percentage, truncated.
QString onlineIdHeard(const QString& title, const QString& artist, double confidence);
QString onlineIdHeld();

} // namespace detectionlog

} // namespace ryx
