#include "detection/acoustic/SongRecognizer.h"

#include <QMetaObject>
#include <QTimer>

#include <thread>

using namespace Qt::StringLiterals;

namespace ryx {

namespace {

constexpr double kRingSeconds = 8.0;
constexpr int kMinSeconds = 4;
constexpr int kAgreeingResults = 3;
constexpr qint64 kReleaseMs = 12000;
constexpr qint64 kPositionValidMs = 20000;

} // namespace

// The identification thread leaves its result here and posts a call while the recogniser
// lives; the destructor empties it under the lock, so no post can race the destruction.
// The result itself crosses under the lock rather than inside the posted call, so the
// hand-over is ordered whatever carries the wake-up.
struct SongRecognizer::Guard {
    std::mutex mutex;
    SongRecognizer* recognizer = nullptr;
    AcousticMatch match;
    IdentifyTrace trace;
    std::uint64_t generation = 0;
};

SongRecognizer::SongRecognizer(QObject* parent)
    : QObject(parent)
    , timer(new QTimer(this))
    , guard(std::make_shared<Guard>())
{
    qRegisterMetaType<ryx::IdentifyTrace>();
    guard->recognizer = this;
    monotonic.start();
    clock = [this] { return monotonic.elapsed(); };
    matchedAt = clock();
    timer->setInterval(1000);
    connect(timer, &QTimer::timeout, this, &SongRecognizer::tick);
}

SongRecognizer::~SongRecognizer()
{
    stop();
    const std::lock_guard lock(guard->mutex);
    guard->recognizer = nullptr;
}

void SongRecognizer::setClock(std::function<qint64()> replacement)
{
    const std::lock_guard lock(stateMutex);
    clock = std::move(replacement);
    matchedAt = clock();
}

qint64 SongRecognizer::sinceMatch() const
{
    return clock() - matchedAt;
}

bool SongRecognizer::loadBank()
{
    ++generation;
    return bank.load();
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
            ring[ringHead] = sample;
            ringHead = (ringHead + 1) % capacity;
        }
    }
}

void SongRecognizer::tick()
{
    if (!running.load())
        return;
    bool idle = false;
    if (!busy.compare_exchange_strong(idle, true))
        return;

    std::vector<float> window;
    int rate = 0;
    {
        const std::lock_guard lock(bufferMutex);
        rate = sampleRate;
        window.resize(ringFilled);
        for (std::uint64_t i = 0; i < ringFilled; ++i)
            window[i] = ring[(ringHead + i) % ring.size()];
    }
    if (qint64(window.size()) < qint64(kMinSeconds) * rate) {
        IdentifyTrace trace;
        const double seconds = rate > 0 ? double(window.size()) / rate : 0.0;
        trace.reason = u"only %1s of audio buffered (need 4s)"_s.arg(seconds, 0, 'f', 1);
        busy.store(false);
        emit attempted(trace);
        return;
    }

    // The thread works on its own copy of the bank (implicitly shared, so the copy is
    // cheap) and reaches the recogniser only through the guard.
    std::thread([bank = bank, window = std::move(window), rate, guard = guard, generation = generation] {
        IdentifyTrace trace;
        const AcousticMatch match = bank.identify(window, rate, &trace);
        const std::lock_guard lock(guard->mutex);
        if (SongRecognizer* recognizer = guard->recognizer) {
            // At most one identification runs, so one slot holds its result.
            guard->match = match;
            guard->trace = trace;
            guard->generation = generation;
            QMetaObject::invokeMethod(recognizer, "takeResult", Qt::QueuedConnection);
        }
    }).detach();
}

void SongRecognizer::takeResult()
{
    AcousticMatch match;
    IdentifyTrace trace;
    std::uint64_t started = 0;
    {
        const std::lock_guard lock(guard->mutex);
        match = std::move(guard->match);
        trace = std::move(guard->trace);
        started = guard->generation;
    }
    acceptResult(match, std::move(trace), started);
}

void SongRecognizer::acceptResult(const AcousticMatch& match, IdentifyTrace trace, std::uint64_t started)
{
    busy.store(false);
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
    if (newlyIdentified)
        emit identified(match.title, match.id);
    emit offset(match.title, match.positionSeconds);
}

void SongRecognizer::releaseCheck()
{
    {
        const std::lock_guard lock(stateMutex);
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
    if (lastPosition < 0.0 || elapsed > kPositionValidMs)
        return -1.0;
    return lastPosition + double(elapsed) / 1000.0;
}

} // namespace ryx
