#pragma once

// A whole service heard by the detection controller, shared by the replay test and the
// per-line benchmark: a generated 2,000-song library, a 12-cue running order of nine of its
// songs, a welcome, a Psalm passage and the notices, the whole King James text as the
// current translation, and a script of a few hundred sung, spoken and read lines with their
// times on the controller's clock. Everything is drawn from fixed seeds, so every run hears
// the same service; workers the controller starts are let land before the next line, so
// every run also takes the same decisions.
#include "detection/DetectionController.h"
#include "detection/DetectionControllerProbe.h"
#include "detection/PowerStatus.h"
#include "detection/ModelFreeSeams.h"
#include "detection/ScriptedTranscriber.h"
#include "engine/KelvaneEngine.h"
#include "model/service/SongSlides.h"
#include "scripture/bible/BibleService.h"
#include "scripture/bible/ExecutableFolder.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QObject>
#include <QSettings>
#include <QStringList>
#include <QThread>
#include <QTimeZone>

#include <cmath>
#include <functional>
#include <memory>
#include <numbers>
#include <vector>

namespace ryx::replay {

using namespace Qt::StringLiterals;

constexpr int kSongs = 2000;
constexpr int kCues = 12;

// Where the service's nine songs come from in the library, in running-order sequence.
constexpr int kOrderSongs[] = {17, 240, 391, 555, 808, 1010, 1234, 1500, 1777};
// A library song the band plays although it is not in the running order.
constexpr int kUnplannedSong = 1999;

// Letter-only words of two to four syllables; low indexes are drawn far more often, as
// common words are in songs.
class Words {
public:
    explicit Words(quint32 seed) : m_seed(seed)
    {
        static const char* const syllables[] = {"ba", "ke", "li", "mo", "nu", "ra", "se", "ti",
                                                "vo", "za", "de", "gu", "pha", "lo", "mi", "tre"};
        for (int i = 0; i < 4000; ++i) {
            QString word;
            for (int n = i + 16; n > 0; n /= 16)
                word += QLatin1StringView(syllables[n % 16]);
            m_vocabulary << word;
        }
    }
    int next()
    {
        m_seed = m_seed * 1664525u + 1013904223u;
        return int(m_seed >> 8);
    }
    QString line()
    {
        QStringList words;
        for (int w = 0; w < 6; ++w) {
            const double r = double(next() % 10000) / 10000.0;
            words << m_vocabulary.at(int(r * r * r * double(m_vocabulary.size())));
        }
        return words.join(u' ');
    }

private:
    QStringList m_vocabulary;
    quint32 m_seed;
};

inline QList<Song> library()
{
    Words words(2024);
    QList<Song> songs;
    for (int i = 0; i < kSongs; ++i) {
        Song song(u"song-%1"_s.arg(i));
        song.title = u"Song %1"_s.arg(i);
        for (int s = 0; s < 4; ++s) {
            SongSection section;
            section.label = s == 0 ? u"Chorus"_s : u"Verse %1"_s.arg(s);
            for (int l = 0; l < 4; ++l)
                section.lines << words.line();
            song.sections << section;
        }
        songs << song;
    }
    return songs;
}

inline Cue songCue(const Song& song, int position)
{
    Cue cue;
    cue.id = u"cue-%1"_s.arg(position);
    cue.title = song.title;
    cue.kind = CueKind::Song;
    cue.slides = slidesForSong(song);
    return cue;
}

inline Cue textCue(const QString& id, const QString& title, const QList<QStringList>& slides)
{
    Cue cue;
    cue.id = id;
    cue.title = title;
    for (const QStringList& lines : slides) {
        Slide slide;
        slide.lines = lines;
        cue.slides << slide;
    }
    return cue;
}

// One slide a verse, as the scripture workspace sends a passage.
inline Cue passageCue(const QString& id, const QString& book, int chapter, const QStringList& verses)
{
    Cue cue;
    cue.id = id;
    cue.title = u"%1 %2:1-%3"_s.arg(book).arg(chapter).arg(verses.size());
    cue.kind = CueKind::Scripture;
    for (qsizetype v = 0; v < verses.size(); ++v) {
        Slide slide;
        slide.kind = SlideKind::Scripture;
        slide.reference = u"%1 %2:%3"_s.arg(book).arg(chapter).arg(v + 1);
        slide.translation = u"KJV"_s;
        slide.verses = {verses.at(v)};
        cue.slides << slide;
    }
    return cue;
}

// The Psalm the running order carries, as the translation has it.
inline QStringList psalm23()
{
    return {u"The LORD is my shepherd; I shall not want."_s,
            u"He maketh me to lie down in green pastures: he leadeth me beside the still waters."_s,
            u"He restoreth my soul: he leadeth me in the paths of righteousness for his name's sake."_s,
            u"Yea, though I walk through the valley of the shadow of death, I will fear no evil: for thou art with me; thy rod and thy staff they comfort me."_s,
            u"Thou preparest a table before me in the presence of mine enemies: thou anointest my head with oil; my cup runneth over."_s,
            u"Surely goodness and mercy shall follow me all the days of my life: and I will dwell in the house of the LORD for ever."_s};
}

// Welcome, three songs, the Psalm, three songs, the notices, three songs.
inline QList<Cue> runningOrder(const QList<Song>& songs)
{
    QList<Cue> order;
    order << textCue(u"cue-welcome"_s, u"Welcome"_s, {{u"Welcome to morning worship"_s}, {u"Please silence your phones"_s}});
    for (int i = 0; i < 3; ++i)
        order << songCue(songs.at(kOrderSongs[i]), int(order.size()));
    order << passageCue(u"cue-psalm"_s, u"Psalms"_s, 23, psalm23());
    for (int i = 3; i < 6; ++i)
        order << songCue(songs.at(kOrderSongs[i]), int(order.size()));
    order << textCue(u"cue-notices"_s, u"Notices"_s, {{u"Youth group meets on Friday"_s}, {u"Tea and coffee after the service"_s}});
    for (int i = 6; i < 9; ++i)
        order << songCue(songs.at(kOrderSongs[i]), int(order.size()));
    Q_ASSERT(order.size() == kCues);
    return order;
}

// One heard line: its text, its source, when it was heard, in ms from the first line, and
// whether the room played music while it was heard (else someone spoke).
struct Line {
    QString text;
    TranscriptSource source = SourceMixed;
    qint64 atMs = 0;
    bool music = false;
};

// Verse texts of the current translation, as the reader reads them.
class Verses {
public:
    QString text(const QString& book, int chapter, int verse) const { return m_bible.verseText(book, chapter, verse); }
    bool isWhole() const { return m_bible.verseCount(u"Revelation"_s, 22) == 21 && !text(u"Isaiah"_s, 40, 31).isEmpty(); }

private:
    BibleService m_bible;
};

class Script {
public:
    QList<Line> lines;

    void say(const QString& text, TranscriptSource source = SourceMixed, qint64 gapMs = 3000, bool music = false)
    {
        m_at += gapMs;
        lines << Line{text, source, m_at, music};
    }
    // A verse read aloud as a reader breathes: no more than eight words a line.
    void read(const QString& verse)
    {
        const QStringList words = verse.split(u' ', Qt::SkipEmptyParts);
        for (qsizetype w = 0; w < words.size(); w += 8)
            say(words.mid(w, 8).join(u' '), SourceMixed, 2500);
    }
    // Every line of the song in play order, every fifth long word misheard, one line in
    // seven sung twice as a chorus is.
    void sing(const Cue& cue, int& counter, TranscriptSource source = SourceMixed)
    {
        for (const Slide& slide : cue.slides) {
            for (const QString& line : slide.lines) {
                QStringList words = line.split(u' ');
                for (QString& word : words) {
                    if (word.size() >= 6 && ++counter % 5 == 0)
                        word[word.size() / 2] = u'o';
                }
                say(words.join(u' '), source, 2200, true);
                if (++counter % 7 == 0)
                    say(words.join(u' '), source, 2200, true);
            }
        }
    }

private:
    qint64 m_at = 0;
};

inline const QStringList& chatter()
{
    static const QStringList lines = {
        u"good morning everyone and welcome"_s,
        u"it is lovely to see so many of you here today"_s,
        u"a special welcome to our visitors"_s,
        u"please stand as we begin to worship"_s,
        u"you may be seated"_s,
        u"we have a few notices this week"_s,
        u"the youth group meets on friday evening"_s,
        u"thank you to everyone who helped with the lunch"_s,
        u"let us pray together"_s,
        u"amen"_s,
        u"please remain standing for the blessing"_s,
        u"go in peace to love and serve"_s,
    };
    return lines;
}

// The service as heard. `verses` is the whole translation.
inline QList<Line> serviceScript(const QList<Cue>& order, const QList<Song>& songs, const Verses& verses)
{
    const QString kJohn = u"John"_s, kRomans = u"Romans"_s, kPsalms = u"Psalms"_s, kIsaiah = u"Isaiah"_s;
    Script script;
    int counter = 0;
    const QStringList& talk = chatter();
    for (int i = 0; i < 5; ++i)
        script.say(talk.at(i), SourceMixed, 4000);
    for (int c = 1; c <= 3; ++c)
        script.sing(order.at(c), counter);

    // The Psalm of the running order named, read, then stepped through by the reader.
    script.say(u"our reading this morning is from Psalm 23"_s);
    script.say(u"Psalm 23 verse 1"_s);
    for (int v = 1; v <= 3; ++v)
        script.read(verses.text(kPsalms, 23, v));
    script.say(u"next verse"_s);
    script.read(verses.text(kPsalms, 23, 4));
    script.say(u"next verse please"_s, SourceMixed, 4500);
    script.read(verses.text(kPsalms, 23, 5));
    script.say(u"go back a verse"_s, SourceMixed, 4500);
    script.say(u"thank you"_s);

    for (int c = 5; c <= 6; ++c)
        script.sing(order.at(c), counter);
    // The band plays a song of the library that the running order lacks.
    script.sing(songCue(songs.at(kUnplannedSong), -1), counter);
    script.sing(order.at(7), counter);

    // The sermon: a passage outside the running order named, read and stepped through; a
    // passing mention; a verse quoted without its reference; a chapter, then a bare verse.
    script.say(talk.at(5));
    script.say(u"turn with me to John 3:16"_s);
    script.read(verses.text(kJohn, 3, 16));
    script.say(u"next verse"_s, SourceMixed, 4500);
    script.read(verses.text(kJohn, 3, 17));
    script.say(u"as we saw in Romans 8:28 last week"_s);
    script.read(verses.text(kRomans, 8, 28));
    script.say(u"now Isaiah chapter 40"_s);
    script.say(u"verse 31"_s);
    script.read(verses.text(kIsaiah, 40, 31));
    script.say(u"they shall mount up with wings as eagles"_s);
    script.say(u"previous verse"_s, SourceMixed, 4500);
    script.say(u"and John 3:16 again"_s);
    // Love is patient: read without its reference, the verse search alone can place it.
    for (int v = 4; v <= 7; ++v)
        script.read(verses.text(u"1 Corinthians"_s, 13, v));

    // From here the cloud backend hears the preacher and the song ear the band: the
    // notices as speech, the last songs as song lines, the first of them right after a
    // notice so that only the song-id lock hears it.
    for (int i = 6; i < 9; ++i)
        script.say(talk.at(i), SourceSpeech);
    for (int c = 9; c <= 11; ++c) {
        script.sing(order.at(c), counter, SourceSong);
        script.say(talk.at(9), SourceSpeech);
    }
    for (int i = 9; i < talk.size(); ++i)
        script.say(talk.at(i));
    // The opening songs again as the people leave, heard by the main transcriber alone.
    for (int c = 1; c <= 2; ++c)
        script.sing(order.at(c), counter);
    return script.lines;
}

// The program's own converted King James text, found as the current translation "kjv" in the
// Bible folder beside the program.
inline void useWholeTranslation(const QString& programFolder)
{
    overrideExecutableFolder(programFolder);
}

// The controller's workers: any that is running or waiting.
inline bool workersBusy(DetectionController& controller)
{
    using Probe = DetectionControllerProbe;
    return Probe::soundsLikeBuilder(controller).isBusy() || Probe::songProfileBuilder(controller).isBusy() ||
           Probe::verseIndexBuilder(controller).isBusy();
}

// Lets every worker the controller started land; false when one is still busy after 30 s.
inline bool settle(DetectionController& controller)
{
    const QDeadlineTimer deadline(30000);
    QCoreApplication::processEvents();
    while (workersBusy(controller)) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QThread::msleep(1);
    }
    QCoreApplication::processEvents();
    return true;
}

// Every decision signal of the controller and every live change of the engine, one
// line a signal, prefixed by the number of the heard line that caused it.
class Recorder : public QObject {
public:
    Recorder(DetectionController& controller, KelvaneEngine& engine)
    {
        using C = DetectionController;
        const auto add = [this](const QString& what) { records << u"%1 %2"_s.arg(lineNumber).arg(what); };
        connect(&controller, &C::decision, this, [add](const QString& kind, int cue, int from, int to, double c) {
            add(u"decision %1 %2 %3->%4 %5"_s.arg(kind).arg(cue).arg(from).arg(to).arg(c, 0, 'f', 4));
        });
        connect(&controller, &C::jumped, this, [add](int cue, int slide, double c) {
            add(u"jumped %1/%2 %3"_s.arg(cue).arg(slide).arg(c, 0, 'f', 4));
        });
        connect(&controller, &C::confidenceChanged, this,
                [add](double c) { add(u"confidence %1"_s.arg(c, 0, 'f', 4)); });
        connect(&controller, &C::suggested, this,
                [add](const QString& title, const QString& detail) { add(u"suggested %1 | %2"_s.arg(title, detail)); });
        connect(&controller, &C::bibleDetected, this, [add](const QString& reference, const QString& text) {
            add(u"bible %1 | %2"_s.arg(reference, text));
        });
        connect(&controller, &C::verseSuggestions, this, [add](const QList<VerseHit>& hits) {
            QStringList parts;
            for (const VerseHit& hit : hits)
                parts << u"%1 %2:%3 %4"_s.arg(hit.book).arg(hit.chapter).arg(hit.verse).arg(hit.score, 0, 'f', 4);
            add(u"verses "_s + parts.join(u", "_s));
        });
        connect(&controller, &C::songIdentified, this,
                [add](const QString& title, int cue) { add(u"song %1 at %2"_s.arg(title).arg(cue)); });
        connect(&controller, &C::songLost, this, [add] { add(u"songLost"_s); });
        connect(&engine, &KelvaneEngine::liveChanged, this, [add, &engine] {
            const Cue* live = engine.liveCue();
            add(u"live %1 %2/%3 of %4"_s.arg(live ? live->title : u"-"_s)
                    .arg(engine.liveCueIndex)
                    .arg(engine.liveSlideIndex)
                    .arg(engine.runningOrder.size()));
        });
    }

    int lineNumber = -1;
    QStringList records;
};

// One service: a fresh engine with the library and running order, a controller on the
// script's clock with a transcriber that never speaks, started, its indexes built.
class Service {
public:
    static inline const QDateTime kBase = QDateTime(QDate(2026, 3, 1), QTime(10, 30), QTimeZone::utc());

    // adjust may change the seams before the controller is made (a song ear, say).
    Service(const QList<Song>& songs, const QList<Cue>& order,
            const std::function<void(DetectionController::Seams&)>& adjust = {})
    {
        engine.songs = songs;
        engine.runningOrder = order;
        DetectionController::Seams seams = test::modelFreeSeams();
        seams.makeTranscriber = [this]() -> std::unique_ptr<Transcriber> {
            auto made = std::make_unique<test::ScriptedTranscriber>();
            made->needs = false;
            transcriber = made.get();
            return made;
        };
        if (adjust)
            adjust(seams);
        controller = std::make_unique<DetectionController>(&engine, seams);
        controller->clock = [this] { return kBase.addMSecs(clockMs); };
        DetectionControllerProbe::setVerseNavClock(*controller, [this] { return clockMs; });
        controller->setFollowMode(DetectionController::Follow);
        recorder = std::make_unique<Recorder>(*controller, engine);
        controller->start();
    }
    ~Service()
    {
        recorder.reset();
        controller.reset();
    }

    void hear(const Line& line)
    {
        // The room as the main transcriber captured it since the last line.
        if (transcriber && line.atMs > clockMs)
            emit transcriber->audioCaptured(roomAudio(line.music, line.atMs - clockMs));
        clockMs = line.atMs;
        switch (line.source) {
        case SourceSpeech:
            controller->ingestSpeech(line.text);
            break;
        case SourceSong:
            controller->ingestSong(line.text);
            break;
        default:
            controller->ingest(line.text);
            break;
        }
    }

    // 16 kHz mono: a held tone for music, a level that rises and falls five times a second
    // for speech.
    static std::vector<float> roomAudio(bool music, qint64 ms)
    {
        std::vector<float> samples(size_t(ms * 16));
        for (size_t i = 0; i < samples.size(); ++i) {
            const double t = double(i) / 16000.0;
            const double level = music ? 0.2 : ((i / 1600) % 2 == 0 ? 0.2 : 0.01);
            samples[i] = float(level * std::sin(2.0 * std::numbers::pi * 220.0 * t));
        }
        return samples;
    }

    KelvaneEngine engine;
    test::ScriptedTranscriber* transcriber = nullptr; // owned by the controller
    std::unique_ptr<DetectionController> controller;
    std::unique_ptr<Recorder> recorder;
    qint64 clockMs = 0;
};

// The settings every run starts from: verse suggestions and spoken navigation on, nothing
// that would reach the network or a microphone, the diagnostics log as shipped.
inline void useReplaySettings()
{
    QSettings settings;
    settings.setValue(u"detection/verseSuggestions"_s, true);
    settings.setValue(u"detection/spokenVerseNav"_s, true);
    settings.setValue(u"detection/acousticId"_s, false);
    settings.setValue(u"detection/onlineSongID"_s, false);
}

} // namespace ryx::replay
