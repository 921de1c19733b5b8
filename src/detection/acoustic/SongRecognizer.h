#pragma once

#include "detection/IdentifyTrace.h"
#include "detection/acoustic/AcousticMatch.h"
#include "detection/acoustic/SongBank.h"

#include <QElapsedTimer>
#include <QObject>
#include <QString>

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

class QTimer;

namespace ryx {

// Recognises which of the song bank's recordings the room is playing or singing, and where
// in it, from the last 8 s of captured audio matched once a second on a thread of its own.
// A song is reported after three agreeing results and released after 12 s without one.
class SongRecognizer : public QObject {
    Q_OBJECT
public:
    explicit SongRecognizer(QObject* parent = nullptr);
    ~SongRecognizer() override;

    // Replaces the bank with the default bank file's; an identification already running
    // keeps the bank it started with.
    bool loadBank();
    qsizetype songCount() const { return bank.songs.size(); }
    // The bank in use from the next identification on (tests and tools fill it directly).
    void setSongBank(const SongBank& replacement) { bank = replacement; }

    void start();
    void stop();
    bool isRunning() const { return running.load(); }

    // Any thread: appends mono samples at sampleRate to the ring.
    void pushAudio(const std::vector<float>& samples, int sampleRate);
    // Any thread: seconds into the locked song now, or -1.
    double songPosition() const;

    // The timer calls it every second; tests call it directly.
    void tick();
    // Milliseconds of a monotonic clock; tests replace it (before starting) to step through
    // the 12 s and 20 s rules. It is read from any thread that asks for the position.
    void setClock(std::function<qint64()> clock);

signals:
    void identified(const QString& title, const QString& id);
    void offset(const QString& title, double seconds);
    void lost();
    void attempted(const ryx::IdentifyTrace& trace);

private:
    struct Guard;
    // Posted by the identification thread; takes its result from the guard.
    Q_INVOKABLE void takeResult();
    void acceptResult(const AcousticMatch& match, IdentifyTrace trace, std::uint64_t generation);
    void releaseCheck();
    qint64 sinceMatch() const;

    SongBank bank;
    std::atomic<bool> running{false};

    std::mutex bufferMutex;
    std::vector<float> ring;
    std::uint64_t ringHead = 0;
    std::uint64_t ringFilled = 0;
    int sampleRate = 16000;

    QTimer* timer = nullptr;
    std::atomic<bool> busy{false};

    mutable std::mutex stateMutex;
    QString lastTitle;
    QString lastId;
    double lastPosition = -1.0;
    QElapsedTimer monotonic;
    std::function<qint64()> clock;
    qint64 matchedAt = 0;
    QString lockedTitle;
    QString pendingTitle;
    int pendingCount = 0;
    bool isLost = true;

    // Bumped by start and loadBank: a result of an identification begun before is dropped.
    std::uint64_t generation = 0;
    // Shared with every identification thread; emptied when the recogniser goes, so a late
    // result finds nothing to post to.
    std::shared_ptr<Guard> guard;
};

} // namespace ryx
