/*
 * Recognises which banked song is playing from a running stream of audio and keeps an estimate of
 * the position in it. pushAudio fills a ring buffer; once a second tick copies it out and requests
 * an identification against the bank, and acceptResult turns the answers into signals. A new title
 * must be matched repeatedly before it is announced, and a song is given up only after a spell
 * without an accepted match. bufferMutex guards the ring and stateMutex the match state. A bank
 * has to be loaded before start has any effect.
 */
#include "detection/acoustic/SongRecognizer.h"

#include <QTimer>

using namespace Qt::StringLiterals;

namespace ryx {

namespace {

constexpr double kRingSeconds = 8.0;
constexpr int kMinSeconds = 4;
constexpr int kAgreeingResults = 3;
constexpr qint64 kReleaseMs = 12000;
constexpr qint64 kPositionValidMs = 20000;

} // namespace

SongRecognizer::SongRecognizer(QObject* parent)
    : QObject(parent)
    , timer(new QTimer(this))
    , bankLoad(
          this, LatestBuild<QString, LoadedBank>::Start::AtOnce,
          [](QString& path) {
              LoadedBank loaded;
              loaded.ok = loaded.bank.load(path);
              return loaded;
          },
          [this](const LoadedBank& loaded) { takeBank(loaded); }, &onLoadWorker)
    , identification(
          this, LatestBuild<Window, Identified>::Start::AtOnce,
          // The worker has its own copy of the bank (implicitly shared, so the copy is cheap)
          // and never reaches the recogniser.
          [](Window& window) {
              Identified done;
              done.match = window.bank.identify(window.samples, window.rate, &done.trace);
              done.generation = window.generation;
              return done;
          },
          [this](const Identified& done) { acceptResult(done.match, done.trace, done.generation); }, nullptr)
{
    qRegisterMetaType<ryx::IdentifyTrace>();
    monotonic.start();
    clock = [this] { return monotonic.elapsed(); };
    matchedAt = clock();
    timer->setInterval(1000);
    connect(timer, &QTimer::timeout, this, &SongRecognizer::tick);
}

SongRecognizer::~SongRecognizer()
{
    stop();
}

void SongRecognizer::setClock(std::function<qint64()> replacement)
{
    const std::lock_guard lock(stateMutex);
    clock = std::move(replacement);
    // A reading from the old clock means nothing on the new one's scale, so the elapsed time
    // restarts at zero.
    matchedAt = clock();
}

qint64 SongRecognizer::sinceMatch() const
{
    // Takes no lock itself: releaseCheck and songPosition call it with stateMutex held, because
    // setClock can replace both values.
    return clock() - matchedAt;
}

void SongRecognizer::loadBank()
{
    // The empty path makes SongBank::load choose the default bank file.
    bankLoad.request(QString());
}

void SongRecognizer::takeBank(const LoadedBank& loaded)
{
    // Outdates an identification still under way, whose result came from the previous bank. After
    // a failed load the bank taken over here is empty, since SongBank::load clears it.
    ++generation;
    bank = loaded.bank;
    emit bankLoaded(loaded.ok);
}

void SongRecognizer::start()
{
    if (running.load() || bank.songs.isEmpty())
        return;
    ++generation;
    running.store(true);
    {
        const std::lock_guard lock(bufferMutex);
        ringHead = 0;
        ringFilled = 0;
    }
    {
        const std::lock_guard lock(stateMutex);
        lastTitle.clear();
        lastId.clear();
        lockedTitle.clear();
        lastPosition = -1.0;
        // Starting as lost keeps releaseCheck from emitting lost before a match has been accepted.
        isLost = true;
    }
    timer->start();
}

void SongRecognizer::stop()
{
    if (!running.load())
        return;
    running.store(false);
    timer->stop();
}

void SongRecognizer::pushAudio(const std::vector<float>& samples, int rate)
{
    if (!running.load() || samples.empty())
        return;
    const std::lock_guard lock(bufferMutex);
    // At 48000 Hz this gives 384000 samples. A change of rate empties the ring, so one window
    // never mixes two rates.
    const auto capacity = std::uint64_t(std::max(0.0, double(rate) * kRingSeconds));
    if (rate != sampleRate || capacity != ring.size()) {
        ring.assign(capacity, 0.0f);
        ringHead = 0;
        ringFilled = 0;
    }
    sampleRate = rate;
    if (capacity == 0)
        return;
    for (const float sample : samples) {
        if (ringFilled < capacity) {
            ring[(ringHead + ringFilled) % capacity] = sample;
            ++ringFilled;
        } else {
            // When the ring is full, ringHead is the oldest sample: it is overwritten and the head
            // moves on to the next oldest.
            ring[ringHead] = sample;
            ringHead = (ringHead + 1) % capacity;
        }
    }
}

void SongRecognizer::tick()
{
    // One identification at a time; a tick that finds one under way is skipped, and the next takes
    // fresher audio.
    if (!running.load() || identification.isBusy())
        return;

    std::vector<float> window;
    int rate = 0;
    {
        const std::lock_guard lock(bufferMutex);
        rate = sampleRate;
        window.resize(ringFilled);
        // Unrolled from oldest to newest, because identify reports the position at the window's
        // end.
        for (std::uint64_t i = 0; i < ringFilled; ++i)
            window[i] = ring[(ringHead + i) % ring.size()];
    }
    if (qint64(window.size()) < qint64(kMinSeconds) * rate) {
        IdentifyTrace trace;
        const double seconds = rate > 0 ? double(window.size()) / rate : 0.0;
        trace.reason = u"only %1s of audio buffered (need 4s)"_s.arg(seconds, 0, 'f', 1);
        emit attempted(trace);
        return;
    }

    identification.request(Window{bank, std::move(window), rate, generation});
}

void SongRecognizer::acceptResult(const AcousticMatch& match, IdentifyTrace trace, std::uint64_t started)
{
    // Begun before a restart or a bank reload: it speaks of another session or bank.
    if (started != generation)
        return;
    if (!running.load()) {
        emit attempted(trace);
        return;
    }
    if (match.id.isEmpty()) {
        {
            const std::lock_guard lock(stateMutex);
            pendingTitle.clear();
            pendingCount = 0;
        }
        emit attempted(trace);
        releaseCheck();
        return;
    }

    bool accept = false;
    bool newlyIdentified = false;
    {
        const std::lock_guard lock(stateMutex);
        // The locked title is accepted at once. Another title counts 1, 2, 3 and is accepted on
        // the third match; an empty result in between resets the count.
        if (match.title == lockedTitle) {
            accept = true;
        } else if (match.title == pendingTitle) {
            accept = ++pendingCount >= kAgreeingResults;
        } else {
            pendingTitle = match.title;
            pendingCount = 1;
        }
        if (accept) {
            lastTitle = match.title;
            lastId = match.id;
            lastPosition = match.positionSeconds;
            matchedAt = clock();
            isLost = false;
            if (match.title != lockedTitle) {
                lockedTitle = match.title;
                newlyIdentified = true;
            }
        } else {
            trace.reason = u"%1  (holding %2/%3 -- not live yet)"_s.arg(trace.reason).arg(pendingCount).arg(kAgreeingResults);
        }
    }
    emit attempted(trace);
    if (!accept) {
        releaseCheck();
        return;
    }
    // Signals go out after stateMutex is released, so a directly connected slot can call
    // songPosition, which takes the same lock.
    if (newlyIdentified)
        emit identified(match.title, match.id);
    emit offset(match.title, match.positionSeconds);
}

void SongRecognizer::releaseCheck()
{
    {
        const std::lock_guard lock(stateMutex);
        // isLost makes lost fire once per loss. A gap of exactly 12000 ms still holds the song.
        if (isLost || sinceMatch() <= kReleaseMs)
            return;
        isLost = true;
        lockedTitle.clear();
        lastPosition = -1.0;
    }
    emit lost();
}

double SongRecognizer::songPosition() const
{
    const std::lock_guard lock(stateMutex);
    const qint64 elapsed = sinceMatch();
    // Matters after stop, which leaves lastPosition set while no further result can release it.
    if (lastPosition < 0.0 || elapsed > kPositionValidMs)
        return -1.0;
    // A match at 42.0 s accepted 3000 ms ago gives 45.0 s.
    return lastPosition + double(elapsed) / 1000.0;
}

} // namespace ryx
