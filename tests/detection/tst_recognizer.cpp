// The song recogniser: the bank's vote on excerpts of songs the test writes as files and
// adds through addRecording (cut, resampled, scaled and noisy) and on decoys; the lock-in
// stepped by tick and a test clock; the first ticks, a rate change and an empty bank; and
// the bank file read on a worker; and audio pushed from a thread while the bank is reloaded
// and the recogniser stopped, started and destroyed during an identification.
#include "detection/acoustic/AcousticFingerprint.h"
#include "detection/acoustic/SongBank.h"
#include "detection/acoustic/SongRecognizer.h"

#include "SongAudio.h"

#include <QCoreApplication>
#include <QFile>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSemaphore>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QtEndian>

#include <atomic>
#include <cmath>
#include <limits>
#include <numbers>
#include <thread>

using namespace Qt::StringLiterals;

namespace {

using songaudio::excerpt;
using songaudio::kSongRate;
using songaudio::melody;
using songaudio::pushInBuffers;
using songaudio::writeWav;

// Long enough for the latest excerpt: a start of 31.5 s plus 8 s ends at 39.5 s.
constexpr double kSongSeconds = 40.0;
constexpr int kSongs = 4;
// Passed to excerpt() as the signal-to-noise ratio of a window that should have no noise added.
constexpr double kClean = std::numeric_limits<double>::infinity();

// Uniform noise between about -0.3 and 0.3. The seed fixes it, so the same arguments give the same
// samples.
std::vector<float> noise(int rate, double seconds, quint32 seed)
{
    QRandomGenerator random(seed);
    std::vector<float> out(std::size_t(rate * seconds));
    for (float& v : out)
        v = float(0.3 * (2.0 * random.generateDouble() - 1.0));
    return out;
}

// Every signal of a recogniser in the order it came, as "attempted <reason>",
// "identified <title>", "offset <title>" and "lost".
struct SignalLog {
    QStringList events;
    // Holds one value for each "offset" event and none for other events, so its indexes do not
    // line up with events.
    QList<double> offsets;
    // The lambdas hold this log by address, so it must not be copied or moved once connected. The
    // recogniser is the context object, so they run on its thread.
    explicit SignalLog(ryx::SongRecognizer& recognizer)
    {
        QObject::connect(&recognizer, &ryx::SongRecognizer::attempted, &recognizer,
                         [this](const ryx::IdentifyTrace& trace) { events << u"attempted "_s + trace.reason; });
        QObject::connect(&recognizer, &ryx::SongRecognizer::identified, &recognizer,
                         [this](const QString& title, const QString&) { events << u"identified "_s + title; });
        QObject::connect(&recognizer, &ryx::SongRecognizer::offset, &recognizer, [this](const QString& title, double s) {
            events << u"offset "_s + title;
            offsets << s;
        });
        QObject::connect(&recognizer, &ryx::SongRecognizer::lost, &recognizer, [this] { events << u"lost"_s; });
    }
    // The events of one tick, once its identification (if any) has reported back.
    QStringList tick(ryx::SongRecognizer& recognizer)
    {
        // Remembers where this tick's events begin, so those of earlier ticks are neither waited
        // on nor returned.
        const qsizetype before = events.size();
        recognizer.tick();
        // An attempt may be reported inside tick(), as with too little audio, or later from a
        // worker. Searching the log covers both, since qWaitFor tries the condition before it
        // waits.
        const auto attempted = [this, before] {
            for (qsizetype i = before; i < events.size(); ++i) {
                if (events[i].startsWith(u"attempted"_s))
                    return true;
            }
            return false;
        };
        // On a timeout the caller gets a text that no expected list contains, so its comparison
        // fails with a readable message.
        if (!QTest::qWaitFor(attempted, 60000))
            return {u"no attempt"_s};
        // Lets anything still queued behind the attempt arrive, so identified, offset or lost
        // belong to this tick and not to the next.
        QCoreApplication::processEvents();
        return events.mid(before);
    }
};

} // namespace

class TstRecognizer : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();

    void recognition_data();
    void recognition();
    void windowAtSongStart();
    void duplicatedRecordingsSplitVotes();
    void cellNamingNoSong();
    void emptyBankAndShortWindow();

    void lockInAndRelease();
    void releaseAfterTwelveSeconds_data();
    void releaseAfterTwelveSeconds();
    void positionAfterStop();
    void resultAfterStopOnlyAttempts();
    void firstTicks();
    void rateChangeEmptiesRing();
    void emptyBankStartsNothing();
    void loadBankOnWorker();

    void threadedStress();

private:
    // The clock keeps a reference to now, so now must be declared before the recogniser and
    // outlive it.
    void startWithBank(ryx::SongRecognizer& recognizer, std::atomic<qint64>& now);
    QTemporaryDir m_dir;
    // Index s means the same song here, in m_titles and in m_bank.songs, because initTestCase()
    // fills all three in one order. The tests rely on that when they compare ids and titles.
    std::vector<std::vector<float>> m_songs;
    // Filled once and then only read or copied. A test that needs another bank builds a local one,
    // since a change here would reach every later test.
    ryx::SongBank m_bank;
    QString m_titles[kSongs];
};

// The songs are melodies from seeds 100 to 103, and the decoys use seeds from 900 up, so no decoy
// repeats a song. The file name matters: "Song 0.wav" is where the title "Song 0" comes from.
void TstRecognizer::initTestCase()
{
    QVERIFY(m_dir.isValid());
    for (int s = 0; s < kSongs; ++s) {
        m_songs.push_back(melody(quint32(100 + s), kSongRate, kSongSeconds));
        m_titles[s] = u"Song %1"_s.arg(s);
        const QString path = m_dir.filePath(m_titles[s] + u".wav"_s);
        writeWav(path, m_songs.back(), kSongRate);
        QString error;
        QVERIFY2(m_bank.addRecording(path, &error), qPrintable(error));
    }
    QCOMPARE(m_bank.songs.size(), kSongs);
}

// Four songs, four starts and six conditions give 96 rows, and six decoys follow. At 3 dB and -3
// dB a miss is allowed, but naming the wrong song is not.
void TstRecognizer::recognition_data()
{
    QTest::addColumn<int>("song"); // -1: a decoy
    QTest::addColumn<double>("start");
    QTest::addColumn<double>("gain");
    QTest::addColumn<double>("snrDb");
    QTest::addColumn<bool>("mustFind");
    QTest::addColumn<int>("decoy"); // 0 other melody (seeded by start), 1 noise, 2 silence

    const double starts[] = {0.0, 7.3, 18.9, 31.5};
    for (int s = 0; s < kSongs; ++s) {
        for (const double start : starts) {
            QTest::addRow("song %d at %.1fs clean", s, start) << s << start << 1.0 << kClean << true << 0;
            QTest::addRow("song %d at %.1fs gain 0.2", s, start) << s << start << 0.2 << kClean << true << 0;
            QTest::addRow("song %d at %.1fs 20 dB", s, start) << s << start << 1.5 << 20.0 << true << 0;
            QTest::addRow("song %d at %.1fs 10 dB", s, start) << s << start << 1.0 << 10.0 << true << 0;
            QTest::addRow("song %d at %.1fs 3 dB", s, start) << s << start << 1.0 << 3.0 << false << 0;
            QTest::addRow("song %d at %.1fs -3 dB", s, start) << s << start << 1.0 << -3.0 << false << 0;
        }
    }
    // For a decoy melody, start is not a time but part of the seed: 0, 1 and 2 give the melodies
    // 900, 901 and 902, and the noisy row uses 903.
    for (int d = 0; d < 3; ++d)
        QTest::addRow("other melody %d", d) << -1 << double(d) << 1.0 << kClean << false << 0;
    QTest::addRow("other melody noisy") << -1 << 3.0 << 1.0 << 10.0 << false << 0;
    QTest::addRow("white noise") << -1 << 0.0 << 1.0 << kClean << false << 1;
    QTest::addRow("silence") << -1 << 0.0 << 1.0 << kClean << false << 2;
}

void TstRecognizer::recognition()
{
    QFETCH(int, song);
    QFETCH(double, start);
    QFETCH(double, gain);
    QFETCH(double, snrDb);
    QFETCH(bool, mustFind);
    QFETCH(int, decoy);

    // Seeding from the row's name gives the same noise whether the row runs alone or after others,
    // and rows that differ only in level do not share it.
    const quint32 seed = quint32(qHash(QByteArray(QTest::currentDataTag())));
    std::vector<float> window;
    if (song >= 0)
        window = excerpt(m_songs[std::size_t(song)], start, 8.0, 16000, gain, snrDb, seed);
    else if (decoy == 0)
        window = excerpt(melody(900 + quint32(start), kSongRate, 8.0), 0.0, 8.0, 16000, gain, snrDb, seed);
    else if (decoy == 1)
        window = noise(16000, 8.0, seed);
    else
        window.assign(8 * 16000, 0.0f);

    ryx::IdentifyTrace trace;
    const ryx::AcousticMatch match = m_bank.identify(window, 16000, &trace);
    // The id is empty for a decoy, so any match at all becomes "wrong song". The outcome tests for
    // an empty match first, or else a decoy correctly left unnamed would count as found.
    const QString expectedId = song >= 0 ? m_bank.songs[song].id : QString();
    const QString outcome = match.id.isEmpty() ? u"nothing"_s : match.id == expectedId ? u"found"_s : u"wrong song"_s;
    // The position is that of the window's end, not its start: an excerpt from 7.3 s should report
    // 15.3 s.
    const double error = match.positionSeconds - (start + 8.0);
    qInfo("%-24s %-10s best=%-4d runnerUp=%-3d conc=%-7.2f position error=%s", QTest::currentDataTag(),
          qPrintable(outcome), trace.best, trace.runnerUp, trace.concentration,
          outcome == u"found"_s ? qPrintable(QString::number(error, 'f', 3) + u" s"_s) : "-");

    // Holds for every row, the noisiest included: the bank may give no answer, but never a wrong
    // one.
    QVERIFY2(outcome != u"wrong song"_s, qPrintable(trace.reason));
    if (mustFind)
        QCOMPARE(outcome, u"found"_s);
    if (outcome == u"found"_s) {
        // The trace and the match must tell the same story: the same title, the vote count as best
        // and the concentration as confidence.
        QCOMPARE(trace.reason, u"MATCH "_s + m_titles[song]);
        QCOMPARE(match.title, m_titles[song]);
        QCOMPARE(match.votes, trace.best);
        QCOMPARE(match.confidence, trace.concentration);
        QVERIFY2(std::abs(error) < 0.1, qPrintable(QString::number(error)));
    } else {
        // A miss must still say why, and in words that cannot be taken for a match.
        QVERIFY(!trace.reason.isEmpty());
        QVERIFY(!trace.reason.startsWith(u"MATCH"_s));
    }
}

void TstRecognizer::windowAtSongStart()
{
    // The song's own first 8 s at the fingerprint rate: offset 0, so the position is the
    // window's length exactly.
    std::vector<float> resampled = ryx::resampleTo8k(m_songs[1], kSongRate);
    // 8 * 8000 = 64000 samples, cut from sample 0. The audio is already at the rate passed to
    // identify(), so no second resampling can shift the position and it can be compared exactly.
    resampled.resize(8 * 8000);
    ryx::IdentifyTrace trace;
    const ryx::AcousticMatch match = m_bank.identify(resampled, 8000, &trace);
    QCOMPARE(match.id, m_bank.songs[1].id);
    QCOMPARE(match.positionSeconds, 8.0);
    // The confidence is expected to be the plain vote count exactly when the runner-up has no
    // votes; with a runner-up it is lower.
    QCOMPARE(trace.runnerUp == 0, match.confidence == double(trace.best));
}

// The same audio is added under two names, so both copies collect the same votes. The
// concentration is then 1.0, below the 1.6 needed, and the bank declines to choose even though the
// song is certain.
void TstRecognizer::duplicatedRecordingsSplitVotes()
{
    ryx::SongBank bank;
    for (const QString& name : {u"a.wav"_s, u"b.wav"_s}) {
        const QString path = m_dir.filePath(name);
        writeWav(path, m_songs[2], kSongRate);
        QVERIFY(bank.addRecording(path));
    }
    const std::vector<float> window = excerpt(m_songs[2], 12.0, 8.0, 16000, 1.0, kClean, 1);
    ryx::IdentifyTrace trace;
    QVERIFY(bank.identify(window, 16000, &trace).id.isEmpty());
    QCOMPARE(trace.reason, u"votes split across songs (need 1.6)"_s);
    // Shows that votes were there, so the refusal comes from the tie and not from a weak window.
    QVERIFY(trace.best >= 5);
    QCOMPARE(trace.runnerUp, trace.best);
    QCOMPARE(trace.concentration, 1.0);

    // Set after many calls to identify() in this process, so the variable has to be looked up at
    // the time of a rejection. ignoreMessage also makes the test fail if the expected warning
    // never comes.
    qputenv("RYX_FP_DEBUG", "1");
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"^rejected: best=%1 runnerUp=%1 conc=1\\.00$"_s.arg(trace.best)));
    ryx::IdentifyTrace again;
    QVERIFY(bank.identify(window, 16000, &again).id.isEmpty());
    // Removed again so that rejections in later tests print nothing.
    qunsetenv("RYX_FP_DEBUG");
}

void TstRecognizer::cellNamingNoSong()
{
    // A damaged bank: every posting names song 3 of a bank of one song.
    ryx::SongBank bank;
    bank.songs.append(m_bank.songs[0]);
    for (const quint64 packed : ryx::fingerprintAudio(m_songs[0], kSongRate)) {
        const ryx::Landmark landmark = ryx::unpackLandmark(packed);
        // A posting keeps the anchor frame in the low 22 bits and the song number above them.
        // Frame 100 of song 3 is 3 * 4194304 + 100 = 12583012.
        bank.index[landmark.hash].append(quint32(landmark.anchorFrame) | (3u << 22));
    }
    ryx::IdentifyTrace trace;
    const ryx::AcousticMatch match = bank.identify(excerpt(m_songs[0], 5.0, 8.0, 16000, 1.0, kClean, 1), 16000, &trace);
    QVERIFY(match.id.isEmpty());
    // The postings do gather votes, so the lookup really reaches the song number that does not
    // exist. It must then give an empty match and leave the reason empty, without indexing past
    // the list of songs.
    QVERIFY(trace.best >= 5);
    QVERIFY(trace.reason.isEmpty());
}

void TstRecognizer::emptyBankAndShortWindow()
{
    const std::vector<float> window = excerpt(m_songs[0], 5.0, 8.0, 16000, 1.0, kClean, 1);
    struct Row {
        const char* name;
        ryx::SongBank bank;
        std::vector<float> samples;
        int rate;
        QString reason;
        int landmarks; // -1: some
    };
    // Songs without postings can never match, so this bank counts as empty just like one with no
    // songs.
    ryx::SongBank noIndex;
    noIndex.songs = m_bank.songs;
    // 63997 samples at 16000 per second are 3.9998 s, just under the limit; the next window has
    // exactly 64000 and must be accepted.
    const std::vector<float> justShort(window.begin(), window.begin() + 4 * 16000 - 3);
    const std::vector<float> justLong(window.begin(), window.begin() + 4 * 16000);
    // The rows cover each way to stop before voting. A rate of 0 gives no usable length and is
    // reported as a short window, even though 8 s of samples are passed.
    const Row rows[] = {
        {"no songs", ryx::SongBank{}, window, 16000, u"bank empty"_s, 0},
        {"songs without index", noIndex, window, 16000, u"bank empty"_s, 0},
        {"3.9998 s", m_bank, justShort, 16000, u"window shorter than 4s"_s, 0},
        {"4 s", m_bank, justLong, 16000, u"MATCH Song 0"_s, -1},
        {"silence", m_bank, std::vector<float>(window.size()), 16000, u"no landmarks in the window"_s, 0},
        {"rate 0", m_bank, window, 0, u"window shorter than 4s"_s, 0},
    };
    for (const Row& row : rows) {
        ryx::IdentifyTrace trace;
        row.bank.identify(row.samples, row.rate, &trace);
        QVERIFY2(trace.reason == row.reason, row.name);
        // When identify() stops early, every count in the trace must still be zero, so a reader
        // cannot take leftovers for a result.
        if (row.landmarks == 0)
            QVERIFY2(trace.landmarks == 0 && trace.best == 0 && trace.runnerUp == 0 && trace.concentration == 0.0, row.name);
        else
            QVERIFY2(trace.landmarks > 0, row.name);
    }
}

// The bank is set before start(), because start() does nothing with an empty one. A check that
// fails here returns only from this helper: the test is marked as failed, but its caller carries
// on.
void TstRecognizer::startWithBank(ryx::SongRecognizer& recognizer, std::atomic<qint64>& now)
{
    recognizer.setSongBank(m_bank);
    recognizer.setClock([&now] { return now.load(); });
    recognizer.start();
    QVERIFY(recognizer.isRunning());
    // The shipped timer ticks every second; here the test ticks, so a loaded machine's late
    // timer cannot slip an identification in between.
    auto* timer = recognizer.findChild<QTimer*>();
    QVERIFY(timer && timer->isActive());
    QCOMPARE(timer->interval(), 1000);
    // Only the timer stops. The recogniser still counts as running, so calling tick() directly
    // still has an effect.
    timer->stop();
}

void TstRecognizer::lockInAndRelease()
{
    std::atomic<qint64> now{1000};
    ryx::SongRecognizer recognizer;
    startWithBank(recognizer, now);
    SignalLog log(recognizer);
    const QString match = u"MATCH Song 1"_s;
    // 8 s fill the whole ring, so each call replaces everything heard before. A window from start
    // 4.0 ends at 12 s in the song.
    const auto play = [&](double start) { pushInBuffers(recognizer, excerpt(m_songs[1], start, 8.0, 16000, 1.0, kClean, 1), 16000); };
    const auto silence = [&] { recognizer.pushAudio(std::vector<float>(8 * 16000), 16000); };

    play(4.0);
    QCOMPARE(log.tick(recognizer), QStringList{u"attempted "_s + match + u"  (holding 1/3 -- not live yet)"_s});
    // No new audio is needed between ticks: the same window matched again counts as another
    // agreeing result.
    QCOMPARE(log.tick(recognizer), QStringList{u"attempted "_s + match + u"  (holding 2/3 -- not live yet)"_s});
    // While a song is only held there is no position, which is reported as -1.
    QCOMPARE(recognizer.songPosition(), -1.0);
    // A miss between two matches starts the count again.
    silence();
    QCOMPARE(log.tick(recognizer), QStringList{u"attempted no landmarks in the window"_s});
    play(10.0);
    QCOMPARE(log.tick(recognizer), QStringList{u"attempted "_s + match + u"  (holding 1/3 -- not live yet)"_s});
    QCOMPARE(log.tick(recognizer), QStringList{u"attempted "_s + match + u"  (holding 2/3 -- not live yet)"_s});
    // The third agreeing result in a row locks the song. The note about holding disappears, and
    // identified comes before the first offset.
    QCOMPARE(log.tick(recognizer), (QStringList{u"attempted "_s + match, u"identified Song 1"_s, u"offset Song 1"_s}));
    // The window began at 10 s, so its end is at 18 s.
    QVERIFY(std::abs(log.offsets.last() - 18.0) < 0.1);
    QVERIFY(std::abs(recognizer.songPosition() - log.offsets.last()) < 1e-9);
    // Between results the position runs on with the clock: 2500 ms later it is 2.5 s further, with
    // no tick and no audio. The tolerance is tiny because this is plain arithmetic.
    now += 2500;
    QVERIFY(std::abs(recognizer.songPosition() - (log.offsets.last() + 2.5)) < 1e-9);

    // Locked: each result moves the position without identifying again, and another song
    // only becomes a candidate.
    play(20.0);
    QCOMPARE(log.tick(recognizer), (QStringList{u"attempted "_s + match, u"offset Song 1"_s}));
    QVERIFY(std::abs(log.offsets.last() - 28.0) < 0.1);
    pushInBuffers(recognizer, excerpt(m_songs[3], 2.0, 8.0, 16000, 1.0, kClean, 1), 16000);
    QCOMPARE(log.tick(recognizer), QStringList{u"attempted MATCH Song 3  (holding 1/3 -- not live yet)"_s});
    // The position still belongs to Song 1, ending at 20 + 8 = 28 s. A single result for Song 3
    // neither moves it nor releases the lock.
    QVERIFY(std::abs(recognizer.songPosition() - 28.0) < 0.1);
}

// The lock outlasts exactly 12000 ms without an accepted result and goes at 12001, so the limit
// itself is still inside.
void TstRecognizer::releaseAfterTwelveSeconds_data()
{
    QTest::addColumn<qint64>("waitMs");
    QTest::addColumn<bool>("releases");
    QTest::addRow("12000 ms") << qint64(12000) << false;
    QTest::addRow("12001 ms") << qint64(12001) << true;
}

void TstRecognizer::releaseAfterTwelveSeconds()
{
    QFETCH(qint64, waitMs);
    QFETCH(bool, releases);
    std::atomic<qint64> now{0};
    ryx::SongRecognizer recognizer;
    startWithBank(recognizer, now);
    SignalLog log(recognizer);
    pushInBuffers(recognizer, excerpt(m_songs[0], 20.0, 8.0, 16000, 1.0, kClean, 1), 16000);
    // Three ticks on one window lock the song. The time of the last accepted result is then 0 on
    // the test clock.
    for (int i = 0; i < 3; ++i)
        log.tick(recognizer);
    QCOMPARE(log.events.mid(log.events.size() - 2), (QStringList{u"identified Song 0"_s, u"offset Song 0"_s}));

    now += waitMs;
    // A held result of another song does not accept, so it too tests the release.
    pushInBuffers(recognizer, excerpt(m_songs[2], 2.0, 8.0, 16000, 1.0, kClean, 1), 16000);
    QStringList expected{u"attempted MATCH Song 2  (holding 1/3 -- not live yet)"_s};
    if (releases)
        expected << u"lost"_s;
    QCOMPARE(log.tick(recognizer), expected);
    // The position is negative exactly when the lock was released; otherwise it has simply run on
    // by 12 s.
    QCOMPARE(recognizer.songPosition() < 0.0, releases);

    // After the release the same song needs three results again; a miss releases nothing
    // twice.
    recognizer.pushAudio(std::vector<float>(8 * 16000), 16000);
    // Neither row reports lost here: one has already released, and the other is still exactly at
    // 12000 ms.
    QCOMPARE(log.tick(recognizer), QStringList{u"attempted no landmarks in the window"_s});
    pushInBuffers(recognizer, excerpt(m_songs[0], 20.0, 8.0, 16000, 1.0, kClean, 1), 16000);
    // A single match tells the two cases apart. After a release it is only 1 of 3, while a lock
    // still held accepts it at once and reports an offset, without identifying again.
    QCOMPARE(log.tick(recognizer),
             QStringList{releases ? u"attempted MATCH Song 0  (holding 1/3 -- not live yet)"_s : u"attempted MATCH Song 0"_s}
                 + (releases ? QStringList{} : QStringList{u"offset Song 0"_s}));
}

void TstRecognizer::positionAfterStop()
{
    std::atomic<qint64> now{0};
    ryx::SongRecognizer recognizer;
    startWithBank(recognizer, now);
    SignalLog log(recognizer);
    pushInBuffers(recognizer, excerpt(m_songs[3], 11.0, 8.0, 16000, 1.0, kClean, 1), 16000);
    for (int i = 0; i < 3; ++i)
        log.tick(recognizer);
    // The default of -1 makes the next check fail cleanly when no offset came, instead of reading
    // past an empty list.
    const double matched = log.offsets.value(0, -1.0);
    QVERIFY(std::abs(matched - 19.0) < 0.1);

    recognizer.stop();
    QVERIFY(!recognizer.isRunning());
    // A stopped recogniser keeps the position running for 20000 ms and gives -1 from 20001. It
    // runs past the 12 s release limit, because the release happens in ticks. At 20001 ms the
    // position would be about 39 s, still inside the 40 s song, so it is the time that ends it.
    const std::pair<qint64, double> steps[] = {{0, matched}, {12001, matched + 12.001}, {20000, matched + 20.0},
                                               {20001, -1.0}, {60000, -1.0}};
    for (const auto& [atMs, position] : steps) {
        now = atMs;
        QVERIFY2(std::abs(recognizer.songPosition() - position) < 1e-9, qPrintable(QString::number(atMs)));
    }
    // Stopped: ticks do nothing, so nothing released the lock.
    recognizer.tick();
    QTest::qWait(50);
    QVERIFY(!log.events.contains(u"lost"_s));
    // Three attempts, one identified and one offset: stopping and the extra tick have added
    // nothing.
    QCOMPARE(log.events.size(), 5);
}

void TstRecognizer::resultAfterStopOnlyAttempts()
{
    std::atomic<qint64> now{0};
    ryx::SongRecognizer recognizer;
    startWithBank(recognizer, now);
    SignalLog log(recognizer);
    pushInBuffers(recognizer, excerpt(m_songs[2], 3.0, 8.0, 16000, 1.0, kClean, 1), 16000);
    log.tick(recognizer);
    log.tick(recognizer);
    // The third identification is started and the recogniser stopped before the event loop runs,
    // so the result can only be handled in the stopped state.
    recognizer.tick();
    recognizer.stop();
    QVERIFY(QTest::qWaitFor([&log] { return log.events.size() == 3; }, 60000));
    // Time for a wrongly sent identified or offset to show up before the events are counted.
    QTest::qWait(20);
    // The third agreeing result arrived stopped: reported, not held, not accepted.
    QCOMPARE(log.events.last(), u"attempted MATCH Song 2"_s);
    QCOMPARE(log.events.size(), 3);
    QCOMPARE(recognizer.songPosition(), -1.0);
}

void TstRecognizer::firstTicks()
{
    std::atomic<qint64> now{0};
    ryx::SongRecognizer recognizer;
    startWithBank(recognizer, now);
    SignalLog log(recognizer);
    const std::vector<float> audio = excerpt(m_songs[0], 0.0, 8.0, 16000, 1.0, kClean, 1);
    // The first number is the total pushed so far, not the size of one push: 8000 of 16000 per
    // second is 0.5 s. At 63999 samples the text rounds to 4.0 s and yet no identification runs,
    // so the limit is checked on the samples and not on the rounded seconds.
    const std::pair<std::size_t, const char*> steps[] = {
        {0, "0.0"}, {8000, "0.5"}, {16000, "1.0"}, {40000, "2.5"}, {63999, "4.0"}};
    std::size_t pushed = 0;
    for (const auto& [total, seconds] : steps) {
        // Pushes only the samples added since the last step. The first step pushes an empty
        // buffer, which must be accepted and leave 0.0 s.
        recognizer.pushAudio(std::vector<float>(audio.begin() + qsizetype(pushed), audio.begin() + qsizetype(total)), 16000);
        pushed = total;
        QCOMPARE(log.tick(recognizer), QStringList{u"attempted only %1s of audio buffered (need 4s)"_s.arg(QLatin1StringView(seconds))});
    }
    // At 64000 samples an identification runs.
    recognizer.pushAudio({audio[pushed]}, 16000);
    const QStringList identified = log.tick(recognizer);
    QCOMPARE(identified.size(), 1);
    QVERIFY2(identified[0].startsWith(u"attempted MATCH Song 0"_s), qPrintable(identified[0]));
}

void TstRecognizer::rateChangeEmptiesRing()
{
    std::atomic<qint64> now{0};
    ryx::SongRecognizer recognizer;
    startWithBank(recognizer, now);
    SignalLog log(recognizer);
    recognizer.pushAudio(std::vector<float>(6 * 16000, 0.1f), 16000);
    // 4410 samples at 44100 are 0.1 s. Had the 6 s at the old rate been kept, there would have
    // been enough to identify, and on a mixture of two rates.
    recognizer.pushAudio(std::vector<float>(4410, 0.1f), 44100);
    QCOMPARE(log.tick(recognizer), QStringList{u"attempted only 0.1s of audio buffered (need 4s)"_s});
    // The ring at the new rate holds 8 s of it.
    recognizer.pushAudio(std::vector<float>(10 * 44100), 44100);
    QCOMPARE(log.tick(recognizer), QStringList{u"attempted no landmarks in the window"_s});
    // Going back to the first rate empties the ring again: only the new second is counted, not the
    // 6 s pushed at that rate earlier.
    recognizer.pushAudio(std::vector<float>(16000, 0.1f), 16000);
    QCOMPARE(log.tick(recognizer), QStringList{u"attempted only 1.0s of audio buffered (need 4s)"_s});
    // A rate with no ring takes nothing, and its empty window is too short to match.
    recognizer.pushAudio(std::vector<float>(100, 0.1f), 0);
    QCOMPARE(log.tick(recognizer), QStringList{u"attempted window shorter than 4s"_s});
}

void TstRecognizer::emptyBankStartsNothing()
{
    ryx::SongRecognizer recognizer;
    QSignalSpy attempted(&recognizer, &ryx::SongRecognizer::attempted);
    recognizer.start();
    QVERIFY(!recognizer.isRunning());
    QVERIFY(!recognizer.findChild<QTimer*>()->isActive());
    // A full 8 s is pushed, so the missing attempt is due to the empty bank and not to too little
    // audio.
    recognizer.pushAudio(std::vector<float>(8 * 16000, 0.1f), 16000);
    recognizer.tick();
    // Longer than the timer's interval of one second, so a timer started by mistake would have
    // ticked by now.
    QTest::qWait(1200);
    QCOMPARE(attempted.count(), 0);
    QCOMPARE(recognizer.songPosition(), -1.0);
}

// The bank file is read on a worker: loadBank returns while the worker is held, the bank in
// use changes only when bankLoaded reports, and a load asked for while one runs supersedes it.
void TstRecognizer::loadBankOnWorker()
{
    // Points the standard locations at test folders, so removing and saving the default bank file
    // does not touch the user's own.
    QStandardPaths::setTestModeEnabled(true);
    QFile::remove(ryx::SongBank::defaultFilePath());
    ryx::SongRecognizer recognizer;
    QSignalSpy loaded(&recognizer, &ryx::SongRecognizer::bankLoaded);
    recognizer.loadBank();
    QVERIFY(loaded.wait());
    // A missing file is still reported, with false, so a caller waiting for the load always hears
    // back. Taking the entry out leaves the spy empty for the next count.
    QCOMPARE(loaded.takeFirst(), QVariantList{false});
    QCOMPARE(recognizer.songCount(), 0);

    QVERIFY(m_bank.save());
    // entered tells the test that the worker has reached the hook, and release holds it there. The
    // checks in between therefore run while the load is surely unfinished, whatever the machine's
    // speed.
    QSemaphore entered;
    QSemaphore release;
    recognizer.onLoadWorker = [&] {
        entered.release();
        release.acquire();
    };
    recognizer.loadBank();
    QVERIFY(entered.tryAcquire(1, 10000));
    // The load has not reported yet, so start() still sees the old, empty bank and does nothing.
    recognizer.start();
    QVERIFY(!recognizer.isRunning());
    QCOMPARE(recognizer.songCount(), 0);
    recognizer.onLoadWorker = nullptr;
    release.release();
    QVERIFY(loaded.wait());
    QCOMPARE(loaded.takeFirst(), QVariantList{true});
    QCOMPARE(recognizer.songCount(), kSongs);
    recognizer.start();
    QVERIFY(recognizer.isRunning());

    // The second load starts only once the first is back, so it reads the file as it is
    // after the removal, and the first, whatever it read, is never reported.
    recognizer.loadBank();
    recognizer.loadBank();
    QFile::remove(ryx::SongBank::defaultFilePath());
    QVERIFY(loaded.wait());
    // Leaves time for a second report, which must not come: two requests end in one bankLoaded.
    QTest::qWait(200);
    QCOMPARE(loaded.size(), 1);
    QCOMPARE(loaded.first(), QVariantList{false});
    // A failed load replaces the bank as well: the four songs are gone rather than kept from the
    // earlier load.
    QCOMPARE(recognizer.songCount(), 0);

    // Destroyed while its worker reads: nothing is reported afterwards.
    QVERIFY(m_bank.save());
    QObject receiver;
    int reports = 0;
    // A raw pointer, so that the test picks the moment of destruction.
    auto* doomed = new ryx::SongRecognizer;
    QObject::connect(doomed, &ryx::SongRecognizer::bankLoaded, &receiver, [&reports] { ++reports; });
    // Keeps the worker busy for 100 ms, so the delete falls inside its run. The wait of 200 ms
    // afterwards outlasts it, and a late report would be counted.
    doomed->onLoadWorker = [] { std::this_thread::sleep_for(std::chrono::milliseconds(100)); };
    doomed->loadBank();
    delete doomed;
    QTest::qWait(200);
    QCOMPARE(reports, 0);
    QFile::remove(ryx::SongBank::defaultFilePath());
}

// Apart from the set-up checks nothing is compared: the test passes by getting through every round
// without a crash or a hang.
void TstRecognizer::threadedStress()
{
    // The default bank file holds one song, so each reload gives a bank of its own.
    QStandardPaths::setTestModeEnabled(true);
    ryx::SongBank small;
    small.songs.append(m_bank.songs[0]);
    for (auto it = m_bank.index.cbegin(); it != m_bank.index.cend(); ++it) {
        for (const quint32 posting : it.value()) {
            // Keeps only the postings of song 0. Their number needs no change, because that song
            // is also number 0 in the small bank.
            if ((posting >> 22) == 0)
                small.index[it.key()].append(posting);
        }
    }
    QVERIFY(small.save());
    const std::vector<float> audio = excerpt(m_songs[0], 0.0, 12.0, 16000, 1.0, kClean, 1);

    // The action depends on round % 4 and the later wait on round % 3, so 24 rounds run each of
    // the 12 pairs twice.
    for (int round = 0; round < 24; ++round) {
        auto* recognizer = new ryx::SongRecognizer;
        recognizer->setSongBank(small);
        recognizer->start();
        std::atomic<bool> stopPushing{false};
        std::atomic<std::size_t> pushed{0};
        // The thread uses the recogniser and the locals by reference, so it has to be joined
        // before any of them goes away.
        std::thread pusher([&] {
            // 160 samples are 10 ms of audio at 16000 per second.
            std::vector<float> buffer(160);
            std::size_t at = 0;
            while (!stopPushing.load()) {
                for (float& v : buffer)
                    v = audio[at++ % audio.size()];
                recognizer->pushAudio(buffer, 16000);
                pushed += buffer.size();
                // Runs flat out until more than 80000 samples, 5 s, are in, past the 4 s an
                // identification needs. After that a short pause keeps the pushes coming without
                // taking a whole core.
                if (pushed.load() > 5 * 16000)
                    std::this_thread::sleep_for(std::chrono::microseconds(200));
            }
        });
        QVERIFY(QTest::qWaitFor([&pushed] { return pushed.load() > 5 * 16000; }, 30000));
        // Starts an identification, so that the action chosen below can meet it while it is still
        // running.
        recognizer->tick();
        switch (round % 4) {
        // The load is asked for between stop and start, so a restart, a bank being read and an old
        // identification can all overlap.
        case 0:
            recognizer->stop();
            recognizer->loadBank();
            recognizer->start();
            break;
        case 1:
            recognizer->stop();
            recognizer->start();
            break;
        case 2:
            recognizer->loadBank();
            break;
        case 3:
            // Round 3 waits 15 ms and round 23 waits 115 ms, so the destruction falls at different
            // points of the identification.
            QTest::qWait(round * 5);
            break;
        }
        QTest::qWait(round % 3 * 10);
        recognizer->tick();
        // The pusher has to end before the delete, since it calls pushAudio() through the same
        // pointer.
        stopPushing = true;
        pusher.join();
        // Destroyed with an identification or a bank load running, or a result posted and not
        // yet handled.
        delete recognizer;
        // Runs whatever is still queued, so a result that wrongly outlived its recogniser would do
        // its harm in this round and not in a later one.
        QCoreApplication::processEvents();
    }
    QFile::remove(ryx::SongBank::defaultFilePath());
}

int main(int argc, char** argv)
{
    // The program's one media backend.
    qputenv("QT_MEDIA_BACKEND", "ffmpeg");
    // The application must exist before the tests run, because timers, queued signals and the
    // waits all need its event loop. It is a core application, so no display is needed.
    QCoreApplication app(argc, argv);
    TstRecognizer test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_recognizer.moc"
