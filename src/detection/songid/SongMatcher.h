#pragma once

#include "model/service/Cue.h"
#include "model/service/Song.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QStringView>

namespace ryx {

// How often words occur across a reference corpus of worship songs: read once per process
// and only read afterwards. An empty table (songs 0) leaves the weights to the library alone.
struct WordFrequencyTable {
    int songs = 0;
    double averageWords = 0.0; // distinct words per corpus song
    QHash<QString, int> df;    // corpus songs containing the word
};

// The table in `resourcePath`; empty when it cannot be opened or is not a JSON object.
WordFrequencyTable loadWordFrequencyTable(const QString& resourcePath);
// The embedded table, loaded on first use (thread-safe) and kept until exit.
const WordFrequencyTable& worshipWordFrequency();

// Lower-cased letter words without accents, bracketed asides, digits or a plural "s"; the
// same for heard text and lyric lines so that both meet in one form.
QStringList songMatchTokens(const QString& text);
// Sung sounds and crowd calls that say nothing about which song it is.
const QSet<QString>& songMatchFillerWords();
// Distinct lower-cased letter-or-digit runs longer than 2 characters, unstemmed.
QSet<QString> significantWords(const QString& text);
// At most one substitution, insertion or deletion apart, on UTF-16 units.
bool withinOneEdit(QStringView a, QStringView b);
// How far the best song must lead the runner-up at the operator's match confidence.
double leadRatioForConfidence(double confidence);
// Whether a heard line that scored `lineScore` against play-order slide `slideIndex` of
// `cue` shares a non-filler word with it.
bool sharesWordWithSlide(const QString& text, int slideIndex, double lineScore, const Cue& cue);

// The words of one song the operator could be singing. `id` is the cue's running-order
// position (0 or more) or -2 - i for the library song at library position i; cueId or songId
// names where it came from, so a decision is acted on only while that still holds.
struct SongProfile {
    int id = -1;
    QString cueId;  // running-order songs
    QString songId; // library songs
    QSet<QString> words;
    QSet<QString> bigrams; // "first second", neighbours within one lyric line
    double lengthWeight = 1.0;
};

// Everything a rebuild replaces; made from copies, so it can be built on any thread.
struct SongProfiles {
    QList<SongProfile> profiles;
    QHash<QString, int> libraryDf;          // profiles containing the word
    QHash<int, QStringList> wordsByLength;  // libraryDf words by UTF-16 length
    // Inverted table: the indexes of the profiles holding each word.
    QHash<QString, QList<int>> profilesByWord;
};

SongProfiles buildSongProfiles(const QList<Cue>& runningOrder, const QList<Song>& librarySongs,
                               const WordFrequencyTable& table);

struct SongScore {
    int id = -1; // a profile index from rank, a profile id in a decision's top
    double score = 0.0;
    friend bool operator==(const SongScore&, const SongScore&) = default;
};

struct SongMatchDecision {
    enum Kind : int { None = 0, Hold = 1, Confirm = 2 };
    Kind kind = None;
    int songId = -1; // profile id to hold or to switch to
    int bestId = -1;
    double score = 0.0;
    double runnerUp = 0.0;
    double lead = 0.0; // best / (best + runner-up), 0..1
    QList<SongScore> top;
};

// Recognises the song being sung from the words of the last 16 s of transcript. Plain
// value class; every method runs on the GUI thread.
class SongMatcher {
public:
    SongMatcher();

    void rebuild(const QList<Cue>& runningOrder, const QList<Song>& librarySongs);
    // Takes profiles built elsewhere (off the GUI thread); resets the candidate state.
    void setProfiles(SongProfiles built);
    void addTranscript(const QString& text, const QDateTime& time);
    void reset();
    SongMatchDecision decide(int currentId, const QDateTime& now, double leadRatio);

    bool hasSongs() const { return !m_built.profiles.isEmpty(); }
    double minScore() const { return m_minScore; }
    const QList<SongProfile>& profiles() const { return m_built.profiles; }
    // The profile with this id, or null.
    const SongProfile* profileForId(int id) const;

    static constexpr double windowSeconds = 16.0;
    static constexpr int newSongStreak = 2;
    static constexpr int switchSongStreak = 3;
    static constexpr double defaultLeadRatio = 1.6;
    static constexpr double heldLeadRatio = 2.5;
    static constexpr double runningOrderBoost = 2.0;
    static constexpr double weightOffset = 1.5;

private:
    friend struct SongMatcherProbe;

    QList<SongScore> rank(const QStringList& tokens) const;
    double wordWeight(const QString& word) const;
    bool sameSong(int a, int b) const; // profile indexes
    static bool isRunningOrderSong(const SongProfile& profile) { return profile.id >= 0; }

    struct Entry {
        QDateTime time;
        QStringList tokens;
    };

    static constexpr double m_minScore = 10.0;
    const WordFrequencyTable* m_table = nullptr;
    SongProfiles m_built;
    QList<Entry> m_window;
    int m_lastCandidate = -1;
    int m_streak = 0;
};

} // namespace ryx
