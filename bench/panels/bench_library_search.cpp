// The LIBRARY search on 5,000 songs of 8 sections of 5 lines: a word typed letter by letter
// and erased again, the list rebuilt and the window painted after every keystroke, as a
// fraction of a 16.7 ms frame (mean and worst keystroke), with the time the event loop then
// spends laying out the remaining rows in batches and the plain rule's search alone on the
// same songs; and the cache fill for those songs, which adds to start-up.
#include "common/BenchMain.h"

#include "engine/KelvaneEngine.h"
#include "model/service/Song.h"
#include "panels/library/LibrarySearch.h"
#include "panels/library/LibrarySongList.h"
#include "panels/library/SongSearchCache.h"
#include "render/widgets/Fonts.h"

#include <QApplication>
#include <QListView>
#include <QRandomGenerator>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QVBoxLayout>

#include <algorithm>
#include <chrono>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

using Clock = std::chrono::steady_clock;
constexpr double kFrameNs = 16.7e6;
constexpr int kSongs = 5000;

const QStringList kWords = {
    u"light"_s, u"grace"_s, u"river"_s, u"mercy"_s, u"holy"_s, u"rise"_s, u"sing"_s, u"heart"_s,
    u"glory"_s, u"praise"_s, u"night"_s, u"king"_s, u"forever"_s, u"hope"_s, u"joy"_s, u"peace"_s,
    u"mountain"_s, u"fire"_s, u"élevé"_s, u"Noël"_s, u"gloria"_s, u"water"_s, u"shine"_s, u"word"_s,
};

QList<ryx::Song> makeLibrary()
{
    QRandomGenerator random(37);
    const auto words = [&](int count) {
        QStringList picked;
        for (int i = 0; i < count; ++i)
            picked.append(kWords.at(random.bounded(int(kWords.size()))));
        return picked.join(u' ');
    };
    QList<ryx::Song> songs;
    songs.reserve(kSongs);
    for (int n = 0; n < kSongs; ++n) {
        ryx::Song song(u"song-%1"_s.arg(n));
        song.title = u"Song %1 %2"_s.arg(n).arg(words(2));
        song.artist = n % 3 ? u"Band %1"_s.arg(n % 97) : QString();
        for (int s = 0; s < 8; ++s) {
            ryx::SongSection section(u"sec-%1-%2"_s.arg(n).arg(s));
            section.label = u"Verse %1"_s.arg(s + 1);
            for (int l = 0; l < 5; ++l)
                section.lines.append(u"  "_s + words(6) + u" "_s);
            song.sections.append(section);
        }
        songs.append(song);
    }
    return songs;
}

const QList<ryx::Song>& library()
{
    static const QList<ryx::Song> songs = makeLibrary();
    return songs;
}

// Typed letter by letter, then erased: every text the field holds on the way.
QStringList keystrokes(const QString& word)
{
    QStringList texts;
    for (qsizetype i = 1; i <= word.size(); ++i)
        texts.append(word.left(i));
    for (qsizetype i = word.size() - 1; i >= 0; --i)
        texts.append(word.left(i));
    return texts;
}

void BM_SearchPerKeystroke(benchmark::State& state)
{
    // "mercy" is sung in many songs; "zqvx" in none, so every line of every song is read.
    const QString word = state.range(0) == 0 ? u"mercy"_s : u"zqvx"_s;
    ryx::KelvaneEngine engine;
    engine.songs = library();
    QWidget host;
    auto* layout = new QVBoxLayout(&host);
    auto* scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setMaximumHeight(280);
    auto* list = new ryx::LibrarySongList(&engine);
    scroll->setWidget(list);
    layout->addWidget(scroll);
    host.resize(300, 400);
    host.show();
    QCoreApplication::processEvents();

    const QStringList texts = keystrokes(word);
    ryx::SongSearchCache cache;
    cache.sync(engine.songs);
    double totalNs = 0, worstNs = 0, plainNs = 0, cachedNs = 0, paintNs = 0, tailNs = 0;
    auto* view = list->findChild<QListView*>();
    qsizetype keys = 0;
    for (auto _ : state) {
        // Every round starts cold: one song edited empties the kept results.
        engine.songs[0].rev += 1;
        cache.sync(engine.songs);
        list->rebuildLibrary();
        for (const QString& text : texts) {
            const auto start = Clock::now();
            list->setQuery(text);
            const auto painted = Clock::now();
            host.repaint();
            paintNs += std::chrono::duration<double, std::nano>(Clock::now() - painted).count();
            const double ns = std::chrono::duration<double, std::nano>(Clock::now() - start).count();
            totalNs += ns;
            worstNs = std::max(worstNs, ns);
            ++keys;
            // The rest of the rows are laid out in batches by the event loop afterwards.
            const auto tail = Clock::now();
            const QModelIndex last = view->model()->index(view->model()->rowCount() - 1, 0);
            while (last.isValid() && !view->visualRect(last).isValid())
                QCoreApplication::processEvents();
            tailNs += std::chrono::duration<double, std::nano>(Clock::now() - tail).count();
        }
        for (const QString& text : texts) {
            const auto start = Clock::now();
            auto matches = ryx::searchSongs(engine.songs, text);
            benchmark::DoNotOptimize(matches);
            plainNs += std::chrono::duration<double, std::nano>(Clock::now() - start).count();
        }
        for (const QString& text : texts) {
            const auto start = Clock::now();
            auto matches = cache.search(text);
            benchmark::DoNotOptimize(matches);
            cachedNs += std::chrono::duration<double, std::nano>(Clock::now() - start).count();
        }
    }
    state.counters["keystroke_ms"] = totalNs / double(keys) / 1e6;
    state.counters["frame_fraction"] = totalNs / double(keys) / kFrameNs;
    state.counters["worst_frame_fraction"] = worstNs / kFrameNs;
    state.counters["paint_ms"] = paintNs / double(keys) / 1e6;
    state.counters["batched_layout_ms"] = tailNs / double(keys) / 1e6;
    // The cache's search alone, without rows or paint.
    state.counters["cached_search_ms"] = cachedNs / double(keys) / 1e6;
    // The plain rule's search alone (no cache, no rows), per keystroke, over the cached one.
    state.counters["plain_to_cached_search"] = plainNs / cachedNs;
}
BENCHMARK(BM_SearchPerKeystroke)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_CacheFill(benchmark::State& state)
{
    const QList<ryx::Song>& songs = library();
    double ns = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        auto cache = std::make_unique<ryx::SongSearchCache>();
        cache->sync(songs);
        ns += std::chrono::duration<double, std::nano>(Clock::now() - start).count();
        benchmark::DoNotOptimize(cache);
        state.PauseTiming();
        cache.reset();
        state.ResumeTiming();
    }
    state.counters["fill_ms"] = ns / double(state.iterations()) / 1e6;
    state.counters["frame_fraction"] = ns / double(state.iterations()) / kFrameNs;
}
BENCHMARK(BM_CacheFill)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

int main(int argc, char** argv)
{
    QTemporaryDir home;
    ryx::bench::useHome(home);
    QApplication app(argc, argv);
    ryx::bench::nameApplication();
    ryx::registerBundledFonts();
    return ryx::bench::runBenchmarks(argc, argv);
}
