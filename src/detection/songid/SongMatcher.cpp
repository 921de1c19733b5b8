/*
 * Recognises which song is being sung from the words heard in the last stretch of time. Songs
 * become profiles, sets of words and neighbouring pairs, and transcript lines are cut into tokens
 * by the same rules. A decision pools the lines still inside the window, ranks the profiles by
 * rare words in common, and confirms a song once it has led clearly several decisions in a row.
 * Inside the matcher a profile is known by its position in the list, which changes with a rebuild;
 * callers see its id.
 */
#include "detection/songid/SongMatcher.h"

#include "detection/lyrics/SoundsLikeCorrector.h"
#include "engine/navigation/ArrangedSlides.h"
#include "model/service/SongSlides.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace ryx {

namespace {

constexpr char16_t kApostrophe = u'\'';

// Sets units to how far the caller must advance, 2 for a surrogate pair. A lone surrogate comes
// back as itself with 1 unit and is not a letter, so it ends a word.
char32_t codePointAt(QStringView text, qsizetype i, qsizetype* units)
{
    const QChar c = text.at(i);
    if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
        *units = 2;
        return QChar::surrogateToUcs4(c, text.at(i + 1));
    }
    *units = 1;
    return c.unicode();
}

// The order of the cuts matters: outer apostrophes hide a possessive ending, so they go first.
// "'lord's'" becomes "lord", "blessings" becomes "blessing", while "bless" and "his" stay whole.
// "jesus" turns into "jesu", which still matches because songs and transcripts are cut alike. A
// word of nothing but apostrophes yields no token.
void appendToken(QStringView word, QStringList& tokens)
{
    while (!word.isEmpty() && word.front() == kApostrophe)
        word = word.mid(1);
    while (!word.isEmpty() && word.back() == kApostrophe)
        word.chop(1);
    if (word.endsWith(u"'s"))
        word.chop(2);
    if (word.size() > 3 && word.endsWith(u's') && !word.endsWith(u"ss"))
        word.chop(1);
    if (!word.isEmpty())
        tokens.append(word.toString());
}

// The words of one text and its neighbouring pairs, added to a profile.
void addLine(const QString& line, SongProfile& profile)
{
    // Pairs form within one slide line; the last word of a line and the first of the next make no
    // pair in the profile.
    const QStringList tokens = songMatchTokens(line);
    for (qsizetype i = 0; i < tokens.size(); ++i) {
        profile.words.insert(tokens.at(i));
        if (i > 0)
            profile.bigrams.insert(tokens.at(i - 1) + u' ' + tokens.at(i));
    }
}

SongProfile profileFromSlides(int id, const QList<Slide>& slides)
{
    SongProfile profile;
    profile.id = id;
    for (const Slide& slide : slides) {
        if (slide.kind != SlideKind::Text || slide.disabled)
            continue;
        for (const QString& line : slide.lines)
            addLine(line, profile);
    }
    return profile;
}

} // namespace

WordFrequencyTable loadWordFrequencyTable(const QString& resourcePath)
{
    WordFrequencyTable table;
    QFile file(resourcePath);
    // A file that cannot be opened, or that holds no JSON object, gives a table without word
    // counts instead of an error. Matching then rests on the word counts of the loaded songs.
    if (!file.open(QIODevice::ReadOnly))
        return table;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll());
    if (!document.isObject())
        return table;
    const QJsonObject object = document.object();
    table.songs = object.value(u"songs"_s).toInt();
    table.averageWords = object.value(u"averageWords"_s).toDouble();
    const QJsonObject df = object.value(u"df"_s).toObject();
    table.df.reserve(df.size());
    for (auto it = df.begin(); it != df.end(); ++it)
        table.df.insert(it.key(), it.value().toInt());
    return table;
}

const WordFrequencyTable& worshipWordFrequency()
{
    static const WordFrequencyTable table = loadWordFrequencyTable(u":/detection/worship-word-frequency.json"_s);
    return table;
}

// "[Chorus] 10,000 Reasons (x2)" gives the single token "reason": bracketed asides go first,
// digits separate words, and the plural ending is cut.
QStringList songMatchTokens(const QString& text)
{
    static const QRegularExpression asides(uR"(\[[^\]]*\]|\([^)]*\)|\*[^*]*\*)"_s);
    static const QRegularExpression marks(u"[\u266A\u266B#]"_s);
    QString plain = text;
    // The cheap character tests spare ordinary lines the regular expressions.
    if (plain.contains(u'[') || plain.contains(u'(') || plain.contains(u'*'))
        plain.replace(asides, u" "_s);
    if (plain.contains(u'#') || plain.contains(u'\u266A') || plain.contains(u'\u266B'))
        plain.replace(marks, u" "_s);
    // Curly apostrophes straightened, accents dropped, lower case.
    plain = foldWord(plain);

    QStringList tokens;
    qsizetype start = -1;
    qsizetype i = 0;
    while (i < plain.size()) {
        qsizetype units = 1;
        // Positions count UTF-16 units, so a letter outside the basic plane moves the index by two
        // and stays inside its word.
        const char32_t c = codePointAt(plain, i, &units);
        const bool inWord = c == kApostrophe || QChar::isLetter(c);
        if (inWord && start < 0)
            start = i;
        else if (!inWord && start >= 0) {
            appendToken(QStringView(plain).mid(start, i - start), tokens);
            start = -1;
        }
        i += units;
    }
    if (start >= 0)
        appendToken(QStringView(plain).mid(start), tokens);
    return tokens;
}

const QSet<QString>& songMatchFillerWords()
{
    // Looked up with finished tokens, so an entry must have the form appendToken leaves; a plural
    // such as "yeahs" would not be found.
    static const QSet<QString> words = {
        u"yeah"_s, u"yea"_s,   u"yeh"_s,       u"oh"_s,       u"ooh"_s,   u"oo"_s,    u"ohh"_s,   u"hey"_s,
        u"ah"_s,   u"aah"_s,   u"eh"_s,        u"hmm"_s,      u"mm"_s,    u"la"_s,    u"na"_s,    u"whoa"_s,
        u"wo"_s,   u"uh"_s,    u"huh"_s,       u"c'mon"_s,    u"come"_s,  u"on"_s,    u"everybody"_s,
        u"somebody"_s, u"say"_s, u"gonna"_s,   u"wanna"_s,    u"gotta"_s, u"okay"_s,
    };
    return words;
}

// Looser than songMatchTokens: digits count, plurals and accents stay, and parts of one or two
// characters are dropped.
QSet<QString> significantWords(const QString& text)
{
    static const QRegularExpression separators(uR"([^\p{L}\p{N}]+)"_s);
    QSet<QString> words;
    for (const QString& part : text.toLower().split(separators, Qt::SkipEmptyParts)) {
        if (part.size() > 2)
            words.insert(part);
    }
    return words;
}

// One edit is a letter replaced, added or left out. "grace" is within one edit of "grave" and of
// "graces"; two neighbouring letters swapped, as in "form" and "from", are two replacements and
// fail.
bool withinOneEdit(QStringView a, QStringView b)
{
    const qsizetype la = a.size();
    const qsizetype lb = b.size();
    if (std::abs(la - lb) > 1)
        return false;
    if (la == lb) {
        int differences = 0;
        for (qsizetype i = 0; i < la; ++i) {
            if (a.at(i) != b.at(i) && ++differences > 1)
                return false;
        }
        return true;
    }
    const QStringView longer = la > lb ? a : b;
    const QStringView shorter = la > lb ? b : a;
    qsizetype j = 0;
    bool mismatched = false;
    for (qsizetype i = 0; i < longer.size(); ++i) {
        if (j < shorter.size() && longer.at(i) == shorter.at(j)) {
            ++j;
            continue;
        }
        // On the first mismatch the extra letter of the longer word is skipped while j stays put,
        // so the remaining letters must line up. A second mismatch means more than one edit.
        if (mismatched)
            return false;
        mismatched = true;
    }
    return true;
}

// Turns a confidence into how many times the runner-up's score the best song must reach: 0.5 gives
// 1.6 and 0.9 gives 14.4. Below about 0.45 the floor of 1.3 takes over. The upper clamp keeps the
// divisor away from zero.
double leadRatioForConfidence(double confidence)
{
    const double k = std::clamp(confidence, 0.2, 0.9);
    return std::max(k * 1.6 / (1.0 - k), 1.3);
}

bool sharesWordWithSlide(const QString& text, int slideIndex, double lineScore, const Cue& cue)
{
    if (lineScore < 0.6)
        return false;
    // Play-order position, as the lyric index and the live slide number it.
    const QList<int> order = arrangedSlideIndices(cue);
    if (slideIndex < 0 || slideIndex >= int(order.size()))
        return false;
    // The play-order position has to go through the arrangement first; used directly on cue.slides
    // it could name another slide.
    const Slide& slide = cue.slides.at(order.at(slideIndex));
    if (slide.kind != SlideKind::Text)
        return false;
    const QSet<QString> slideWords = significantWords(slide.lines.join(u' '));
    const QSet<QString>& fillers = songMatchFillerWords();
    for (const QString& word : significantWords(text)) {
        // A filler in common proves nothing, since words such as "yeah" turn up in many songs.
        if (!fillers.contains(word) && slideWords.contains(word))
            return true;
    }
    return false;
}

SongProfiles buildSongProfiles(const QList<Cue>& runningOrder, const QList<Song>& librarySongs,
                               const WordFrequencyTable& table)
{
    SongProfiles built;
    QSet<QString> orderIds;
    orderIds.reserve(runningOrder.size());
    for (const Cue& cue : runningOrder)
        orderIds.insert(cue.id);

    for (int i = 0; i < int(runningOrder.size()); ++i) {
        const Cue& cue = runningOrder.at(i);
        if (cue.kind != CueKind::Song)
            continue;
        // Running-order songs use their position as id, zero or above, and library songs count
        // down from -2. The sign tells the two kinds apart, and -1 belongs to no profile.
        SongProfile profile = profileFromSlides(i, cue.slides);
        profile.cueId = cue.id;
        if (!profile.words.isEmpty())
            built.profiles.append(std::move(profile));
    }
    for (int i = 0; i < int(librarySongs.size()); ++i) {
        const Song& song = librarySongs.at(i);
        // A song already in the running order is not profiled again from the library, so it does
        // not compete with itself.
        if (orderIds.contains(song.id))
            continue;
        SongProfile profile = profileFromSlides(-2 - i, slidesForSong(song));
        profile.songId = song.id;
        if (!profile.words.isEmpty())
            built.profiles.append(std::move(profile));
    }

    double wordTotal = 0;
    for (int p = 0; p < int(built.profiles.size()); ++p) {
        const SongProfile& profile = built.profiles.at(p);
        wordTotal += double(profile.words.size());
        // The words are a set, so a chorus sung five times still counts its song once per word.
        for (const QString& word : profile.words) {
            ++built.libraryDf[word];
            built.profilesByWord[word].append(p);
        }
    }
    // The table's average comes first; without one the average of these profiles is used, and 1.0
    // when there are none, which avoids a division by zero.
    const double average = table.averageWords > 0 ? table.averageWords
        : built.profiles.isEmpty()                  ? 1.0
                                                    : wordTotal / double(built.profiles.size());
    for (SongProfile& profile : built.profiles) {
        const double n = double(profile.words.size());
        // The length part of the BM25 formula, with a word counted once per song. A profile of
        // average length gets 1.0, one twice as long 2.2 / 3.1 = 0.71, so long songs don't win
        // merely by holding more words.
        profile.lengthWeight = 2.2 / ((n / average * 0.75 + 0.25) * 1.2 + 1.0);
    }
    for (auto it = built.libraryDf.cbegin(); it != built.libraryDf.cend(); ++it)
        built.wordsByLength[int(it.key().size())].append(it.key());
    return built;
}

SongMatcher::SongMatcher()
    : m_table(&worshipWordFrequency())
{
}

void SongMatcher::rebuild(const QList<Cue>& runningOrder, const QList<Song>& librarySongs)
{
    setProfiles(buildSongProfiles(runningOrder, librarySongs, *m_table));
}

// The candidate is a position in the old list and would point at another song in the new one, so
// the streak starts over. The heard lines stay and are scored against the new profiles.
void SongMatcher::setProfiles(SongProfiles built)
{
    m_built = std::move(built);
    m_lastCandidate = -1;
    m_streak = 0;
}

// The pointer leads into the current profile list and must not be kept across a rebuild.
const SongProfile* SongMatcher::profileForId(int id) const
{
    for (const SongProfile& profile : m_built.profiles) {
        if (profile.id == id)
            return &profile;
    }
    return nullptr;
}

// A line without tokens changes nothing, and does not push old lines out either. A line exactly
// windowSeconds old is kept.
void SongMatcher::addTranscript(const QString& text, const QDateTime& time)
{
    QStringList tokens = songMatchTokens(text);
    if (tokens.isEmpty())
        return;
    m_window.append({time, std::move(tokens)});
    const qint64 span = qint64(windowSeconds * 1000);
    m_window.removeIf([&time, span](const Entry& entry) { return entry.time.msecsTo(time) > span; });
}

// Forgets what was heard but keeps the profiles, so matching can go on without a rebuild.
void SongMatcher::reset()
{
    m_window.clear();
    m_lastCandidate = -1;
    m_streak = 0;
}

// Rarity is measured over the table's songs and the loaded profiles together. With 950 and 50 of
// them, a word counted 9 times weighs ln(1000 / 10) = 4.6 less weightOffset. The clamp at zero
// stops common words from lowering a score.
double SongMatcher::wordWeight(const QString& word) const
{
    if (songMatchFillerWords().contains(word))
        return 0.0;
    const double profiles = double(m_built.profiles.size());
    const double corpus = double(m_table->songs);
    const double df = double(m_table->df.value(word, 0));
    const double library = double(m_built.libraryDf.value(word, 0));
    return std::max(0.0, std::log((profiles + corpus) / (df + library + 1.0)) - weightOffset);
}

// Takes positions in the profile list, not ids. Two versions count as one song when at least half
// of their combined words are shared: 40 and 50 words with 30 in common give 30 / 60 = 0.5, just
// enough.
bool SongMatcher::sameSong(int a, int b) const
{
    const SongProfile& first = m_built.profiles.at(a);
    const SongProfile& second = m_built.profiles.at(b);
    if (first.id == second.id)
        return true;
    const QSet<QString>& small = first.words.size() <= second.words.size() ? first.words : second.words;
    // Compares addresses to learn which set was chosen as the small one; the loop then walks the
    // shorter set.
    const QSet<QString>& large = &small == &first.words ? second.words : first.words;
    qsizetype common = 0;
    for (const QString& word : small)
        common += large.contains(word) ? 1 : 0;
    const double jaccard = double(common) / double(std::max<qsizetype>(first.words.size() + second.words.size() - common, 1));
    return jaccard >= 0.5;
}

// Scores all profiles against the tokens and returns them best first. The id field of these
// results holds the position in the profile list, which the caller must turn into a real id.
QList<SongScore> SongMatcher::rank(const QStringList& tokens) const
{
    // Distinct tokens and pairs in first-heard order: every profile adds its terms in the
    // same order, whole words first, then near misses, then pairs.
    QStringList distinct;
    QSet<QString> seen;
    for (const QString& token : tokens) {
        if (!seen.contains(token)) {
            seen.insert(token);
            distinct.append(token);
        }
    }
    QStringList pairs;
    QSet<QString> seenPairs;
    // The tokens of several heard lines follow one another here, so a pair can bridge two
    // transcript lines when recognition cut a lyric line in the middle.
    for (qsizetype i = 1; i < tokens.size(); ++i) {
        QString pair = tokens.at(i - 1) + u' ' + tokens.at(i);
        if (!seenPairs.contains(pair)) {
            seenPairs.insert(pair);
            pairs.append(std::move(pair));
        }
    }

    const int count = int(m_built.profiles.size());
    QList<double> scores(count, 0.0);
    QHash<QString, double> weights;
    weights.reserve(distinct.size());
    for (const QString& token : distinct)
        weights.insert(token, wordWeight(token));

    // The inverted table visits only the profiles holding a word; the sums per profile are
    // those of a scan over every profile.
    for (const QString& token : distinct) {
        const auto found = m_built.profilesByWord.constFind(token);
        if (found == m_built.profilesByWord.cend())
            continue;
        const double weight = weights.value(token);
        for (int p : *found)
            scores[p] += weight;
    }
    // A misheard long word one edit from a library word: the songs with that word, but not
    // the heard one, get part of the heard word's weight, once per heard word.
    QList<int> credited(count, -1);
    // The heard "saviar" is in no profile, but "savior" is one edit away, so songs with "savior"
    // get 0.6 of the weight of "saviar". Words of up to four letters are left out, as too many
    // others lie one edit from them.
    for (int t = 0; t < int(distinct.size()); ++t) {
        const QString& token = distinct.at(t);
        if (token.size() <= 4 || m_built.libraryDf.contains(token))
            continue;
        const double part = 0.6 * weights.value(token);
        // One edit changes the length by at most one, so three length buckets cover the
        // candidates.
        for (qsizetype length = token.size() - 1; length <= token.size() + 1; ++length) {
            const auto bucket = m_built.wordsByLength.constFind(int(length));
            if (bucket == m_built.wordsByLength.cend())
                continue;
            for (const QString& word : *bucket) {
                if (!withinOneEdit(token, word))
                    continue;
                for (int p : m_built.profilesByWord.value(word)) {
                    // Holds the number of the last heard word credited to this profile, so two
                    // similar words in one song pay once, and the list needs no clearing between
                    // heard words.
                    if (credited[p] == t)
                        continue;
                    credited[p] = t;
                    scores[p] += part;
                }
            }
        }
    }
    // A profile holds a pair only when it holds both words: the shorter of the two word
    // lists names every profile that can.
    for (const QString& pair : pairs) {
        const qsizetype space = pair.indexOf(u' ');
        const auto first = m_built.profilesByWord.constFind(pair.left(space));
        const auto second = m_built.profilesByWord.constFind(pair.mid(space + 1));
        if (first == m_built.profilesByWord.cend() || second == m_built.profilesByWord.cend())
            continue;
        const QList<int>& holders = first->size() <= second->size() ? *first : *second;
        // A pair adds the mean of its two word weights on top of what the words earned alone:
        // weights 4 and 2 give 6, and 3 more when they stand side by side in the song.
        const double weight = 0.5 * (wordWeight(pair.left(space)) + wordWeight(pair.mid(space + 1)));
        for (int p : holders) {
            if (m_built.profiles.at(p).bigrams.contains(pair))
                scores[p] += weight;
        }
    }

    QList<SongScore> ranked;
    ranked.reserve(count);
    for (int p = 0; p < count; ++p) {
        const SongProfile& profile = m_built.profiles.at(p);
        double score = scores.at(p) * profile.lengthWeight;
        if (isRunningOrderSong(profile))
            score *= runningOrderBoost;
        ranked.append({p, score});
    }
    // A stable sort leaves equal scores in profile order, which buildSongProfiles begins with the
    // running order. Songs scoring zero stay in the list, so it is empty only without profiles.
    std::stable_sort(ranked.begin(), ranked.end(), [](const SongScore& a, const SongScore& b) { return a.score > b.score; });
    return ranked;
}

// Not a plain query: a call with a clear winner advances the streak even if no new line was heard,
// so the number of calls affects when a song is confirmed. The result is Hold for the current
// song, Confirm for a new one, or the default kind while undecided.
SongMatchDecision SongMatcher::decide(int currentId, const QDateTime& now, double leadRatio)
{
    SongMatchDecision decision;
    const qint64 span = qint64(windowSeconds * 1000);
    QStringList tokens;
    for (const Entry& entry : std::as_const(m_window)) {
        // The window is trimmed only when a line arrives, so after a silence old lines must be
        // left out here.
        if (entry.time.msecsTo(now) <= span)
            tokens.append(entry.tokens);
    }
    if (tokens.isEmpty() || m_built.profiles.isEmpty()) {
        m_lastCandidate = -1;
        m_streak = 0;
        return decision;
    }

    const QList<SongScore> ranked = rank(tokens);
    const int best = ranked.constFirst().id;
    const double s = ranked.constFirst().score;
    double r = 0.0;
    for (qsizetype i = 1; i < ranked.size(); ++i) {
        // Another version of the best song is no rival. Counted as runner-up, it would keep the
        // lead small and block a confirmation.
        if (!sameSong(ranked.at(i).id, best)) {
            r = ranked.at(i).score;
            break;
        }
    }
    int current = -1;
    for (int p = 0; p < int(m_built.profiles.size()); ++p) {
        if (m_built.profiles.at(p).id == currentId) {
            current = p;
            break;
        }
    }
    double ratio = leadRatio > 0 ? leadRatio : defaultLeadRatio;
    // While a song is held, the required lead is at least heldLeadRatio, even if the caller asks
    // for less.
    if (current >= 0)
        ratio = std::max(ratio, heldLeadRatio);
    // With a ratio of 1.6 and a runner-up of 5, a best score of 8 is just enough. The tiny lower
    // bound stands in when there is no rival score, leaving the minimum score to decide.
    const bool clear = s >= m_minScore && s >= ratio * std::max(r, 1e-9);

    decision.bestId = m_built.profiles.at(best).id;
    decision.score = s;
    decision.runnerUp = r;
    // The best score's share of the top two: 8 against 4 gives 0.67, a tie 0.5, and no rival 1.
    decision.lead = s > 0 ? s / (std::max(r, 0.0) + s) : 0.0;
    for (qsizetype i = 0; i < std::min<qsizetype>(3, ranked.size()); ++i)
        decision.top.append({m_built.profiles.at(ranked.at(i).id).id, ranked.at(i).score});

    // Staying on the current song takes the minimum score but no clear lead. The id returned is
    // the current one even when another version ranks first, so the display does not jump between
    // copies.
    if (current >= 0 && (current == best || sameSong(current, best)) && s >= m_minScore) {
        m_lastCandidate = -1;
        m_streak = 0;
        decision.kind = SongMatchDecision::Hold;
        decision.songId = m_built.profiles.at(current).id;
        return decision;
    }
    // One unclear decision ends the streak; the wins needed for a confirmation must follow each
    // other directly.
    if (!clear) {
        m_lastCandidate = -1;
        m_streak = 0;
        return decision;
    }
    // Two versions of one song taking turns at the top continue the same streak, while a different
    // song starts again at 1.
    if (m_lastCandidate < 0 || (m_lastCandidate != best && !sameSong(m_lastCandidate, best)))
        m_streak = 1;
    else
        ++m_streak;
    m_lastCandidate = best;
    if (m_streak < (current >= 0 ? switchSongStreak : newSongStreak))
        return decision;

    // Cleared after a confirmation, so the next one has to build a full streak of its own.
    m_lastCandidate = -1;
    m_streak = 0;
    decision.kind = SongMatchDecision::Confirm;
    decision.songId = decision.bestId;
    // A negative id means a library song won. If no cue in the running order matches it, songId
    // keeps that negative id.
    if (decision.bestId < 0) {
        // A library copy of a song the running order holds switches to that cue.
        for (int p = 0; p < int(m_built.profiles.size()); ++p) {
            if (isRunningOrderSong(m_built.profiles.at(p)) && sameSong(p, best)) {
                decision.songId = m_built.profiles.at(p).id;
                break;
            }
        }
    }
    return decision;
}

} // namespace ryx
