#pragma once

#include "detection/IdentifyTrace.h"
#include "detection/LatestBuild.h"
#include "detection/acoustic/AcousticMatch.h"
#include "detection/acoustic/SongBank.h"

#include <QElapsedTimer>
#include <QObject>
#include <QString>

#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>
#include <vector>

class QTimer;

namespace ryx {

// Recognises which of the song bank's recordings the room is playing or singing, and where
// in it, from the last 8 s of captured audio matched once a second on a thread of its own.
// A song is reported after three agreeing results and released after 12 s without one.
// The bank file is read on a worker too: the GUI thread never waits on the disk.
class SongRecognizer : public QObject {
    Q_OBJECT
public:
    explicit SongRecognizer(QObject* parent = nullptr);
    ~SongRecognizer() override;

    // Reads the default bank file on a worker; bankLoaded follows on this thread once the
    // file's bank (an empty one when the file is missing or damaged) is in use. A load asked
    // for while another runs supersedes it, and only the newest is reported. An
    // identification already running keeps the bank it started with.
    void loadBank();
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

    // Tests: runs on the worker before each bank file is read.
    std::function<void()> onLoadWorker;

signals:
    void identified(const QString& title, const QString& id);
    void offset(const QString& title, double seconds);
    void lost();
    void attempted(const ryx::IdentifyTrace& trace);
    // ok is false when the file was missing or could not be read.
    void bankLoaded(bool ok);

private:
    struct LoadedBank {
        SongBank bank;
        bool ok = false;
    };
    // What one identification takes to the worker and brings back; generation is the one
    // it began under.
    struct Window {
        SongBank bank;
        std::vector<float> samples;
        int rate = 0;
        std::uint64_t generation = 0;
    };
    struct Identified {
        AcousticMatch match;
        IdentifyTrace trace;
        std::uint64_t generation = 0;
    };

    void takeBank(const LoadedBank& loaded);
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

    // Bumped by start and by a loaded bank taking over: a result of an identification begun
    // before is dropped.
    std::uint64_t generation = 0;

    // Last: each waits for its worker before anything it delivers to is gone. At most one
    // identification runs, since a tick while one does asks for none.
    LatestBuild<QString, LoadedBank> bankLoad;
    LatestBuild<Window, Identified> identification;
};

} // namespace ryx
