#pragma once

// Read access for tests to the detection controller's private memory (the controller
// befriends this struct).
#include "detection/DetectionController.h"
#include "detection/acoustic/SongRecognizer.h"
#include "engine/KelvaneEngine.h"

namespace ryx {

struct DetectionControllerProbe {
    // Hands the controller an acoustic song recogniser (it takes it as a child) without
    // setting up acoustic identification.
    static void setRecognizer(DetectionController& controller, SongRecognizer* recognizer)
    {
        recognizer->setParent(&controller);
        controller.recognizer = recognizer;
    }
    // What the pipeline keeps between lines, in one comparable value.
    struct Memory {
        QHash<int, QString> lastTextBySource;
        QDateTime lastSpeechAt;
        QStringList recentLines;
        QString currentLine;
        QString previousLine;

        bool operator==(const Memory&) const = default;
    };

    static Memory memory(const DetectionController& controller)
    {
        return {controller.lastTextBySource, controller.lastSpeechAt, controller.recentLines,
                controller.currentLine, controller.previousLine};
    }
    static int speedChecks(const DetectionController& controller) { return controller.speedChecks; }
    static const LyricIndex& lyricIndex(const DetectionController& controller) { return controller.lyricIndex; }

    // Follow modes, the gate and lyric follow.
    static int lastActiveMode(const DetectionController& controller) { return controller.lastActiveMode; }
    static const DetectionSuggestion& pending(const DetectionController& controller)
    {
        return controller.pendingSuggestion;
    }
    static bool actOrSuggest(DetectionController& controller, DetectionAction action, const DetectionSuggestion& s)
    {
        return controller.actOrSuggest(action, s);
    }
    static bool followPermits(DetectionController& controller, DetectionAction action)
    {
        return controller.followPermits(action);
    }
    // The lock as a confirm leaves it: the position and the id it follows.
    static void setLockedCue(DetectionController& controller, int cue)
    {
        controller.lockedCue = cue;
        const bool inOrder = controller.engine && cue >= 0 && cue < int(controller.engine->runningOrder.size());
        controller.lockedCueId = inOrder ? controller.engine->runningOrder.at(cue).id : QString();
    }
    static void followLyrics(DetectionController& controller, const QString& text) { controller.followLyrics(text); }
    struct Vote {
        int cue = -1;
        int slide = -1;
        QDateTime at;
        bool operator==(const Vote&) const = default;
    };
    static Vote vote(const DetectionController& controller)
    {
        return {controller.lastVoteCue, controller.lastVoteSlide, controller.lastVoteAt};
    }

    // The sounds-like corrector in force and the builder that replaces it.
    static const SoundsLikeCorrector& soundsLike(const DetectionController& controller) { return controller.soundsLike; }
    static SoundsLikeBuilder& soundsLikeBuilder(DetectionController& controller) { return controller.soundsLikeBuilder; }

    // The song-id lock and the matcher it asks.
    struct Lock {
        int cue = -1;
        bool locked = false;
        int unmatched = 0;
        QDateTime heldAt;
        bool operator==(const Lock&) const = default;
    };
    static Lock lock(const DetectionController& controller)
    {
        return {controller.lockedCue, controller.songLocked, controller.unmatchedLines, controller.songHeldAt};
    }
    static const SongMatcher& songMatcher(const DetectionController& controller) { return controller.songMatcher; }
    static SongProfileBuilder& songProfileBuilder(DetectionController& controller)
    {
        return controller.songProfileBuilder;
    }
    // The acoustic lock as an identification leaves it: the position and the id it holds.
    static void setAcousticCue(DetectionController& controller, int cue)
    {
        controller.acousticCue = cue;
        const bool inOrder = controller.engine && cue >= 0 && cue < int(controller.engine->runningOrder.size());
        controller.acousticCueId = inOrder ? controller.engine->runningOrder.at(cue).id : QString();
    }
    static int acousticCue(const DetectionController& controller) { return controller.acousticCue; }

    // Online identification: what the next check reads, and whether a request is out.
    static void primeOnline(DetectionController& controller, int unmatched, const QStringList& recent)
    {
        controller.unmatchedLines = unmatched;
        controller.recentLines = recent;
    }
    static void maybeIdentifyOnline(DetectionController& controller) { controller.maybeIdentifyOnline(); }
    static bool onlineBusy(const DetectionController& controller) { return controller.onlineBusy; }

    // Scripture references: the book and chapter a bare verse is read against.
    static QString lastBook(const DetectionController& controller) { return controller.lastBook; }
    static int lastChapter(const DetectionController& controller) { return controller.lastChapter; }

    // Spoken verse navigation's monotonic clock, in milliseconds.
    static void setVerseNavClock(DetectionController& controller, std::function<qint64()> clock)
    {
        controller.verseNavClock = std::move(clock);
    }

    // The verse index in force, its builder, and the book a reference left behind.
    static const VerseIndex& verseIndex(const DetectionController& controller) { return controller.verseIndex; }
    static VerseIndexBuilder& verseIndexBuilder(DetectionController& controller) { return controller.verseIndexBuilder; }
    static void setLastBook(DetectionController& controller, const QString& book) { controller.lastBook = book; }
};

} // namespace ryx
