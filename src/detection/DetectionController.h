#pragma once

#include "detection/DetectionSuggestion.h"
#include "detection/PowerStatus.h"
#include "detection/WorshipMusicWatch.h"
#include "detection/lyrics/LyricIndex.h"
#include "detection/lyrics/SoundsLikeBuilder.h"
#include "detection/lyrics/SoundsLikeCorrector.h"
#include "detection/online/OnlineSongIdentifier.h"
#include "detection/scripture/VerseIndex.h"
#include "detection/scripture/VerseIndexBuilder.h"
#include "detection/songid/SongMatcher.h"
#include "detection/songid/SongProfileBuilder.h"
#include "scripture/bible/BibleService.h"
#include "scripture/bible/VerseHit.h"
#include "scripture/references/ScriptureReference.h"
#include "speech/TranscriberStats.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QTimer;

namespace ryx {

// How long the controller's destruction waits for the start-up model choice at quit; a
// choice still running then (a file test on a dead share) is left to end with the program.
inline constexpr int kModelChoiceQuitWaitMs = 1000;

class KelvaneEngine;
class SongRecognizer;
class Transcriber;

// What the operator asked detection to look for (stored as a plain int in `focus`).
enum DetectionFocus : int { FocusAuto = 0, FocusSong = 1, FocusBible = 2 };

// Where a transcript line came from.
enum TranscriptSource : int { SourceMixed = 0, SourceSpeech = 1, SourceSong = 2 };

// The kind of engine action given to the follow-mode gate.
enum DetectionAction : int { ActionCueTake = 0, ActionSlideMove = 1, ActionScripture = 2, ActionVerseStep = 3 };

// Follows the service by ear. It owns the main transcriber (and, beside the cloud backend,
// a local song ear), feeds their finished lines through the transcript pipeline, reads the
// engine's running order and library, and moves the engine live or leaves a suggestion,
// announcing each step through its signals and the detection log. Lives on the GUI thread;
// the transcribers may emit from their own threads, and everything they report is handled
// here on the GUI thread. The GUI thread never waits for a model: models load in the
// transcriber's background preload.
class DetectionController : public QObject {
    Q_OBJECT
    // Tests read the pipeline's memory through this (tests/detection).
    friend struct DetectionControllerProbe;

public:
    enum FollowMode : int { Follow = 0, Suggest = 1, Hold = 2 };

    // What the controller reaches the outside through; tests replace parts of it. An empty
    // function means the program's own (the backend factories, the power probe).
    struct Seams {
        std::function<std::unique_ptr<Transcriber>()> makeTranscriber;
        std::function<std::unique_ptr<Transcriber>()> makeSongEarTranscriber;
        std::function<PowerStatus()> probePower;
        // The online song identifier's two calls; an empty one is the controller's own.
        std::function<bool()> canIdentifySong;
        std::function<void(const QString&, OnlineSongIdentifier::Callback)> identifySong;
    };

    // The engine is not owned and must outlive the controller.
    explicit DetectionController(KelvaneEngine* engine, QObject* parent = nullptr);
    DetectionController(KelvaneEngine* engine, Seams seams, QObject* parent = nullptr);
    // Over a Bible service that is not owned and outlives the controller (the window's
    // shared one), in place of a service of its own.
    DetectionController(KelvaneEngine* engine, BibleService* bible, QObject* parent = nullptr);
    ~DetectionController() override;

private:
    DetectionController(KelvaneEngine* engine, Seams seams, BibleService* bible, QObject* parent);

public:

    // The seams the plain constructor takes, for tests of an owner that builds its own
    // controller (the main window); an empty factory restores the program's own.
    static void setDefaultSeamsForTest(std::function<Seams()> factory);

    // Replaceable time source for now(); nothing in the program sets it.
    std::function<QDateTime()> clock;

    bool isListening() const { return listening; }
    // The speech backend needs a model file and none is chosen: starting would hear nothing.
    bool lacksSpeechModel() const;
    // The acoustic song recogniser, null until acoustic identification was first set up.
    SongRecognizer* songRecognizer() const { return recognizer; }

    void setFollowMode(int mode);
    // From hold back to the last mode that was not hold; from any other mode to hold.
    void toggleHold();
    void takeSuggestion();
    void dismissSuggestion();
    // The main transcriber's statistics since the last call; zeros without one.
    TranscriberStats takeTranscriberStats();

    // The current time: clock() when set, else now in UTC.
    QDateTime now() const;

    // Runs the start-up choice of the model file (which may tidy an old download away) on a
    // worker of the controller's own; the start-up preload and a start read
    // "detection/modelPath" only once it has finished (a start meanwhile shows as listening
    // and is completed then). Called once, before the event loop turns.
    void chooseModelFirst(std::function<void()> choose);

    // Read by the shell; written directly by its tests.
    bool listening = false;
    bool micLost = false;
    // Written directly by the main window's AUTO/SONG/BIBLE control; never saved here.
    int focus = FocusAuto;
    int followMode = Follow;

public slots:
    void start();
    void stop(const QString& reason);
    void stop();
    void reloadBackend();
    void wireAudioToRecognizer();
    void songBankChanged();
    void ingest(const QString& line);
    void ingestSpeech(const QString& line);
    void ingestSong(const QString& line);

signals:
    void songIdentified(const QString& title, int cueIndex);
    void songLost();
    void micLostChanged(bool lost);
    void verseSuggestions(const QList<ryx::VerseHit>& hits);
    void listeningChanged(bool on);
    void confidenceChanged(double confidence);
    void jumped(int cueIndex, int slideIndex, double confidence);
    void transcriberUnavailable(const QString& reason);
    void transcriptPartial(const QString& text);
    void transcriptFinal(const QString& text);
    void bibleDetected(const QString& reference, const QString& verseText);
    void songHeardOnline(const QString& title, const QString& songSelectUrl);
    void modelTooSlow();
    void followModeChanged(int mode);
    void suggested(const QString& title, const QString& detail);
    void modelPreparing(bool busy);
    void decision(const QString& kind, int cueIndex, int fromSlide, int toSlide, double confidence);

private slots:
    // Listening lifecycle and transcriber wiring; slots so timers and queued reports reach
    // them by name.
    void setMicLost(bool lost, const QString& why);
    void setSongLocked(bool locked);
    void startSongEar();
    bool createSongEar(const QString& modelPath);
    void dropSongEar();
    void startupPreload();
    void onModelPreloaded(bool ok, double seconds);
    void onSongEarModelPreloaded(bool ok, double seconds);
    void checkPower();
    void watchSilence(float peak);
    void checkModelSpeed();

private:
    // Follow modes.
    QString followModeName(int mode) const;
    // Once, at construction: the mode saved within the last six hours, else follow.
    void restoreFollowMode();
    // The lyric-follow stage, the pipeline's last (its own source file).
    void followLyrics(const QString& text);

    // Stages of the transcript pipeline (its own source file) and of later stages.
    void ingestLine(const QString& line, TranscriptSource source);
    bool actOrSuggest(DetectionAction action, const DetectionSuggestion& suggestion);
    // Leaves the take for the operator, as suggest mode does.
    void offerSuggestion(const DetectionSuggestion& suggestion);
    // In follow, while a sermon, scripture or announcement cue is live and the room has not
    // sounded like worship music: a song known from words alone may be the preacher quoting it.
    bool songMayBeQuoted() const;
    bool followPermits(DetectionAction action);
    bool updateSongLock(const QString& text, const QDateTime& time);
    void applySpokenVerseNav(const QString& text);
    bool tryScriptureReference(const QString& text);
    bool tryBareVerse(const QString& text);

    // Acoustic and online identification.
    void setupAcoustic();
    void onSongBankLoaded(bool ok);
    void onAcousticIdentified(const QString& title, const QString& songId);
    void onAcousticOffset(const QString& title, double seconds);
    void onAcousticLost();
    // On the thread that captured the audio: hands the buffer to the recogniser and, until
    // the silence verdict is written, its peak to watchSilence on the GUI thread.
    void onAudioCaptured(const std::vector<float>& samples);
    void maybeIdentifyOnline();
    void onOnlineIdentified(const SongIdentification& result);
    // Made at the first online check, so the keychain is read only once identification is
    // wanted; the check that makes it may find the key not read yet, and the next one asks.
    OnlineSongIdentifier& onlineSongIdentifier();

    // The word index over the running order, rebuilt at once on every presentationChanged
    // so a cue just added is searched by the next line.
    LyricIndex lyricIndex;
    void rebuildLyricIndex();
    void rebuildSongModels();
    void buildVerseIndexIfStale();
    // Forgets the song matcher's window and the song-id lock (start and stop).
    void resetSongLock();
    // The body of start(); announced: the start was already logged and signalled while it
    // waited for the start-up model choice.
    void completeStart(bool announced);
    // The start-up model choice has reported: what waited for it runs now.
    void onModelChosen();
    // Starts the main transcriber once its model is settled (loaded, failed or not needed).
    void finishStart();
    void wireTranscriber();

    Seams m_seams;

    KelvaneEngine* engine = nullptr;
    std::unique_ptr<Transcriber> transcriber;
    QString previousLine;
    QString lastBook;
    // Spoken verse steps keep their cooldown on a monotonic clock in milliseconds, so a
    // change of the wall clock neither blocks nor doubles a step; tests replace the clock
    // (empty: the steady clock).
    std::function<qint64()> verseNavClock;
    std::optional<qint64> lastVerseNavTick;
    qint64 verseNavTick() const;
    int lastChapter = 0;
    int lastActiveMode = Follow;
    DetectionSuggestion pendingSuggestion;
    double minMatchConfidence = 0.55;
    int lastVoteCue = -1;
    int lastVoteSlide = -1;
    QDateTime lastVoteAt;
    QString loadedModelPath;
    QString currentLine;
    std::unique_ptr<BibleService> ownBible; // null over a shared service
    BibleService& bible;
    bool songLocked = false;
    // The corrector in force, and its builder: rebuilt on a worker from copies of the
    // running order and library, the newest result swapped in here on the GUI thread.
    SoundsLikeCorrector soundsLike;
    SoundsLikeBuilder soundsLikeBuilder;
    int lockedCue = -1;
    QDateTime songHeldAt;
    QStringList recentLines;
    int unmatchedLines = 0;
    bool onlineBusy = false;
    QString lastOnlineTitle;
    QDateTime lastOnlineAt;
    int speedChecks = 0;
    int slowChecks = 0;
    QTimer* powerTimer = nullptr;
    bool powerConstrained = false;
    std::unique_ptr<Transcriber> songEar;
    QString songEarModelPath;
    bool songEarReady = false;
    bool songEarStartPending = false;
    QHash<int, QString> lastTextBySource;
    QDateTime lastSpeechAt;
    bool audioWired = false;
    float silencePeak = 0.0f;
    std::atomic<bool> silenceChecked{false};
    QElapsedTimer silenceClock;
    // The cue the acoustic recogniser holds, by position and by id: the id decides after a
    // running-order change (followAcousticCue).
    int acousticCue = -1;
    QString acousticCueId;
    int acousticSlide = -1;
    void followAcousticCue();
    void dropAcousticCue();
    // What the room sounded like over the last seconds of captured audio.
    WorshipMusicWatch musicWatch;
    // Made by the first acoustic set-up with the setting on, then kept (a child).
    SongRecognizer* recognizer = nullptr;
    // Absent until first needed; never made when the seams answer both calls.
    std::unique_ptr<OnlineSongIdentifier> onlineIdentifier;

    // Song identification by words: the matcher in force and the builder of its profiles
    // (on a worker, from copies, swapped in here). Profile ids are positions of the order
    // the profiles were built from, so every id is checked against the cue or song id its
    // profile kept before it is acted on; the lock itself follows its cue by id.
    SongMatcher songMatcher;
    SongProfileBuilder songProfileBuilder;
    QString lockedCueId;
    // After a running-order change: lockedCue to its cue's new place, or no lock.
    void followLockedCue();
    // The profile id under which the matcher knows the locked cue, or -1.
    int matcherIdOfLockedCue() const;
    // Where a profile's song is now: a running-order position, -2 - j for library
    // position j, or -1 when what the profile was made from is gone.
    int currentSongId(int profileId) const;

    // Scripture references heard in speech (their own source file). The finder's references
    // of the line in the pipeline are found once, for the near-repeat test and the reference
    // stage alike; each source's last accepted line keeps those of its own pass.
    struct LineReferences {
        QString text;
        QList<ScriptureReference> found;
    };
    LineReferences lineReferences;
    QHash<int, QList<ScriptureReference>> lastReferencesBySource;
    // The finder's references of text, found anew only for a line other than the last asked.
    const QList<ScriptureReference>& referencesOf(const QString& text);
    // The text of a verse in the current translation of `bible`; empty when it has none.
    QString heldVerseText(const QString& book, int chapter, int verse);
    // A reference with a verse: live on the running-order cue that shows it, or on a new
    // cue, through the gate; every outcome written to the diagnostics after prefix.
    void takeScripture(const ScriptureReference& reference, const QString& label, const QString& verseText,
                       const QString& heard, const QString& prefix);

    // The model preload of the current main transcriber: the path asked for (empty: none
    // asked on this transcriber), whether it has reported and how, and whether a start is
    // waiting for it. Reports of a replaced transcriber are told apart by generation.
    QString preloadPath;
    bool preloadReported = false;
    bool preloadOk = false;
    bool startPendingOnModel = false;
    // The start-up model choice: what its worker shares with the controller (the worker is
    // never joined), whether it still runs, and what came due meanwhile.
    struct ModelChoice;
    std::shared_ptr<ModelChoice> modelChoice;
    bool modelChoicePending = false;
    bool startupPreloadDue = false;
    bool startAwaitsChoice = false;
    quint64 transcriberGeneration = 0;
    quint64 songEarGeneration = 0;

    // The verse index in force and its builder: built on a worker with a Bible service of
    // its own on the translation of `bible`, swapped in here with its log line. Until it
    // lands the verse search is skipped as for an empty index; start never waits for it.
    VerseIndex verseIndex;
    VerseIndexBuilder verseIndexBuilder;
    void takeVerseIndex(const VerseIndex& index);
    // The verse-search stage: the line's best verses, when there are any, as
    // verseSuggestions; it never ends the line.
    void searchVerses(const QString& text);
};

} // namespace ryx
