// The song matcher on a 2,000-song library and a 12-cue running order: one decision over a
// full 16 s window (eight heard lines of one cue, every third long word misheard) as a
// fraction of a 3 ms transcript line's budget; and the profile rebuild for the library, on
// the caller's thread and through the builder's worker, as a multiple of tokenising the
// same lyric lines once.
#include "common/BenchMain.h"

#include "detection/songid/SongMatcher.h"
#include "detection/songid/SongProfileBuilder.h"
#include "model/service/SongSlides.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QTimeZone>

using namespace Qt::StringLiterals;

namespace {

constexpr double kLineBudgetMs = 3.0;
constexpr int kSongs = 2000;
constexpr int kCues = 12;

// Letter-only words of two to four syllables; low indexes are drawn far more often, as
// common words are in songs.
struct Words {
    QStringList vocabulary;
    quint32 seed = 2024;

    // Spells i + 16 in base 16, lowest digit first, one syllable per digit. Starting at 16 gives
    // at least two digits: i = 0 is 16, digits 0 and 1, "bake"; i = 3999 is 4015, digits 15, 10
    // and 15, "tredetre". The first 240 words have two syllables and the rest three.
    Words()
    {
        static const char* const syllables[] = {"ba", "ke", "li", "mo", "nu", "ra", "se", "ti", "vo", "za", "de", "gu", "pha", "lo", "mi", "tre"};
        for (int i = 0; i < 4000; ++i) {
            QString word;
            int n = i + 16;
            while (n > 0) {
                word += QLatin1StringView(syllables[n % 16]);
                n /= 16;
            }
            vocabulary << word;
        }
    }
    // A linear congruential step that relies on unsigned wrap-around at 32 bits. Dropping the low
    // 8 bits discards the least random ones and leaves a value below 2^24, which fits an int
    // without going negative.
    int next()
    {
        seed = seed * 1664525u + 1013904223u;
        return int(seed >> 8);
    }
    QString line()
    {
        QStringList words;
        for (int w = 0; w < 6; ++w) {
            const double r = double(next() % 10000) / 10000.0;
            // Cubing r pulls the draw towards the start of the vocabulary: r = 0.5 gives 0.125 *
            // 4000 = index 500, so about half the draws fall in the first 500 words. The largest
            // r, 0.9999, gives index 3998, still inside the list.
            words << vocabulary.at(int(r * r * r * double(vocabulary.size())));
        }
        return words.join(u' ');
    }
};

// Draws from the caller's generator and moves it on. Each benchmark starts with a new Words and
// its fixed seed, so both get the same songs on each run.
QList<ryx::Song> library(Words& words)
{
    QList<ryx::Song> songs;
    for (int i = 0; i < kSongs; ++i) {
        ryx::Song song(u"song-%1"_s.arg(i));
        song.title = u"Song %1"_s.arg(i);
        for (int s = 0; s < 4; ++s) {
            ryx::SongSection section;
            section.label = s == 0 ? u"Chorus"_s : u"Verse %1"_s.arg(s);
            for (int l = 0; l < 4; ++l)
                section.lines << words.line();
            song.sections << section;
        }
        songs << song;
    }
    return songs;
}

// Twelve library songs put in the running order as cues of their own.
QList<ryx::Cue> runningOrder(const QList<ryx::Song>& songs)
{
    QList<ryx::Cue> cues;
    for (int c = 0; c < kCues; ++c) {
        // The stride spreads the cues over the library; the last one takes song 11 * 150 + 7 =
        // 1657, so kSongs has to stay above that.
        const ryx::Song& song = songs.at(c * 150 + 7);
        ryx::Cue cue;
        cue.id = u"cue-%1"_s.arg(c);
        cue.title = song.title;
        cue.kind = ryx::CueKind::Song;
        cue.slides = ryx::slidesForSong(song);
        cues << cue;
    }
    return cues;
}

// The counter belongs to the caller and runs on from line to line, so the errors do not restart at
// the same word of each line.
QString misheard(const QString& line, int& counter)
{
    QStringList words = line.split(u' ');
    for (QString& word : words) {
        // The length test comes first so that short words do not advance the count. When a long
        // word is the third, its middle letter is replaced: "bakeli" becomes "bakxli", while
        // "bake" is passed over.
        if (word.size() >= 5 && ++counter % 3 == 0)
            word[word.size() / 2] = u'x';
    }
    return words.join(u' ');
}

void BM_DecideFullWindow(benchmark::State& state)
{
    Words words;
    const QList<ryx::Song> songs = library(words);
    const QList<ryx::Cue> cues = runningOrder(songs);
    ryx::SongMatcher matcher;
    matcher.rebuild(cues, songs);

    // A fixed start time makes the line ages the same on each run, whatever the machine's clock
    // says.
    const QDateTime start(QDate(2026, 3, 1), QTime(10, 0), QTimeZone::utc());
    const ryx::Cue& sung = cues.at(5);
    int counter = 0;
    // Slide and line both advance with i, so the lines come from different slides in turn. The
    // index i % 4 needs at least four lines on each slide used. Line i is stamped 2 * i seconds
    // after the start, so the last is at 14 s.
    for (int i = 0; i < 8; ++i)
        matcher.addTranscript(misheard(sung.slides.at(i % sung.slides.size()).lines.at(i % 4), counter), start.addSecs(2 * i));
    // At 15 s the oldest line is 15 s old, still inside the 16 s window. The time is the same for
    // each decision, so no line ages out while the loop runs.
    const QDateTime now = start.addSecs(15);

    ryx::SongMatchDecision decision;
    QElapsedTimer timer;
    timer.start();
    for (auto _ : state) {
        decision = matcher.decide(-1, now, 1.6);
        benchmark::DoNotOptimize(decision.score);
    }
    const double perDecisionMs = double(timer.nsecsElapsed()) / 1e6 / double(state.iterations());
    state.counters["profiles"] = double(matcher.profiles().size());
    // 5 is the index of the cue whose lines were fed in above, so a 0 here means the timing was
    // taken on a wrong match. Change the two together.
    state.counters["best_is_sung_cue"] = decision.bestId == 5 ? 1 : 0;
    state.counters["lead"] = decision.lead;
    state.counters["decide_ms"] = perDecisionMs;
    state.counters["budget_fraction"] = perDecisionMs / kLineBudgetMs;
}
// With no fixed iteration count, the benchmark library chooses one and may call the function
// several times, setup included; the hand timer starts after that setup.
BENCHMARK(BM_DecideFullWindow)->Unit(benchmark::kMicrosecond)->UseRealTime();

// The token total is handed to DoNotOptimize so the compiler cannot drop the work being timed.
double tokeniseMs(const QStringList& lines)
{
    QElapsedTimer timer;
    timer.start();
    qsizetype tokens = 0;
    for (const QString& line : lines)
        tokens += ryx::songMatchTokens(line).size();
    benchmark::DoNotOptimize(tokens);
    return double(timer.nsecsElapsed()) / 1e6;
}

void BM_ProfileRebuild(benchmark::State& state)
{
    Words words;
    const QList<ryx::Song> songs = library(words);
    const QList<ryx::Cue> cues = runningOrder(songs);
    // Gathers the slide lines of the same cues and songs that the rebuild is given, so the ratio
    // compares work on the same text. Splitting songs into slides happens here, outside the
    // tokenising time.
    QStringList lines;
    for (const ryx::Cue& cue : cues) {
        for (const ryx::Slide& slide : cue.slides)
            lines << slide.lines;
    }
    for (const ryx::Song& song : songs) {
        for (const ryx::Slide& slide : ryx::slidesForSong(song))
            lines << slide.lines;
    }
    double tokenise = 0;
    for (int i = 0; i < 5; ++i)
        tokenise += tokeniseMs(lines) / 5.0;

    // Fetched before the timer starts, so any cost of getting the table stays out of the rebuild
    // time.
    const ryx::WordFrequencyTable& table = ryx::worshipWordFrequency();
    QElapsedTimer timer;
    timer.start();
    qsizetype profiles = 0;
    for (auto _ : state) {
        const ryx::SongProfiles built = ryx::buildSongProfiles(cues, songs, table);
        profiles = built.profiles.size();
        benchmark::DoNotOptimize(profiles);
    }
    const double rebuildMs = double(timer.nsecsElapsed()) / 1e6 / double(state.iterations());

    // The same through the worker, from the request to the profiles on this thread.
    ryx::SongProfileBuilder builder;
    QEventLoop loop;
    // Connected before the first request so that no result is missed. The result has to arrive
    // while loop.exec() is running, because a quit() that comes before exec() has no effect and
    // the wait would not end.
    QObject::connect(&builder, &ryx::SongProfileBuilder::built, &loop, &QEventLoop::quit);
    QElapsedTimer wall;
    wall.start();
    for (int i = 0; i < 5; ++i) {
        builder.request(cues, songs);
        loop.exec();
    }
    // The divisor is the number of requests in the loop above and has to change with it.
    const double workerMs = double(wall.nsecsElapsed()) / 1e6 / 5.0;

    state.counters["lines"] = double(lines.size());
    state.counters["profiles"] = double(profiles);
    state.counters["tokenise_ms"] = tokenise;
    state.counters["rebuild_ms"] = rebuildMs;
    state.counters["rebuild_over_tokenise"] = rebuildMs / tokenise;
    state.counters["worker_round_trip_ms"] = workerMs;
}
BENCHMARK(BM_ProfileRebuild)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    // Declared before the application object, so the temporary folder is removed after the
    // application is destroyed.
    QTemporaryDir home;
    ryx::bench::useHome(home);
    QCoreApplication app(argc, argv);
    ryx::bench::nameApplication();
    return ryx::bench::runBenchmarks(argc, argv);
}
