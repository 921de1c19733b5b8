#pragma once

#include <QByteArray>
#include <QtGlobal>

#include <atomic>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

class QFile;

namespace ryx {

// The decoded audio of one track, shared by its decode job and every reader of it. One
// appender adds chunks at the end; readers copy out of memory only; trim() is the one
// pass that frees what every reader has passed and, once parking is set up, keeps the
// part far ahead of the readers in a temporary file (decoding runs far ahead of playback,
// and an hour of float stereo would not fit), bringing it back before they get there.
// The mutex guards the chunks and offsets; the pass never holds it during file I/O.
class PcmBuffer {
public:
    struct Chunk {
        qint64 offset = 0;
        QByteArray bytes;
    };

    PcmBuffer();
    ~PcmBuffer();
    PcmBuffer(const PcmBuffer&) = delete;
    PcmBuffer& operator=(const PcmBuffer&) = delete;

    void append(const char* data, qint64 size);
    // Copies from `position` on, 0 for a null destination, a length below 1 or a position
    // outside [firstOffset, readableEnd). Fills as far as the chunks in memory reach.
    qint64 read(qint64 position, char* destination, qint64 maxLength) const;
    // The same, first moving a position below the first offset up to it, in one locking.
    qint64 readFrom(qint64* position, char* destination, qint64 maxLength, bool raiseToFirst) const;

    qint64 firstOffset() const;
    qint64 endOffset() const;
    // Where the in-memory part ends: the end offset unless a stretch is parked.
    qint64 readableEnd() const;
    qint64 memoryBytes() const;
    qint64 peakMemoryBytes() const;

    // Readers register their position so the trim pass can see where they stand.
    void attachCursor(const std::atomic<qint64>* cursor);
    void detachCursor(const std::atomic<qint64>* cursor);

    // Audio more than aheadBytes past the fastest reader (or past the first offset while
    // there is none) is parked; blocks brought back are whole frames.
    void enableParking(qint64 aheadBytes, int frameBytes);
    // Called, outside the mutex and at most once per pass, when an append runs far past
    // the parking line or a reader reaches the parked stretch: the owner should run
    // trim() soon instead of at its next tick.
    void setServiceRequest(std::function<void()> request);

    // Drops the chunks that end at or before the slowest reader minus keepBehindBytes
    // (none without readers), then parks and brings back. One pass at a time.
    void trim(qint64 keepBehindBytes);

private:
    qint64 readableEndLocked() const;
    void dropBehindLocked(qint64 keepBehindBytes, std::vector<QByteArray>& dropped);
    qint64 anchorLocked() const;
    void requestService() const;
    bool parkOnce();
    bool restoreOnce();
    bool ensureFile();
    void noteMemoryLocked();

    mutable std::mutex m_mutex;
    std::deque<Chunk> m_chunks;
    qint64 m_first = 0;
    qint64 m_end = 0;
    qint64 m_memory = 0;
    qint64 m_peakMemory = 0;
    std::vector<const std::atomic<qint64>*> m_cursors;

    // Parking. m_chunks hold [m_first, m_parkedStart), the file [m_parkedStart,
    // m_parkedEnd), m_tail the chunks appended after it. While m_tailMode is on, appends
    // go to m_tail (also during the first write, before the parked stretch exists).
    qint64 m_parkAhead = 0;
    int m_frameBytes = 1;
    bool m_tailMode = false;
    bool m_parked = false;
    qint64 m_parkedStart = 0;
    qint64 m_parkedEnd = 0;
    std::deque<Chunk> m_tail;
    std::function<void()> m_serviceRequest;
    mutable std::atomic<bool> m_serviceRequested{false};

    // Owned by the pass: file, its origin and the parking switch after a file error.
    std::mutex m_passMutex;
    std::unique_ptr<QFile> m_file;
    qint64 m_fileOrigin = -1;
    bool m_fileFailed = false;
};

} // namespace ryx
