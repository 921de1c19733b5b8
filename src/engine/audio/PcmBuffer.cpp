/*
 * Audio moves in offset order through up to three places: m_chunks, which readers copy from, a
 * parked stretch in a temporary file, and m_tail, which takes what is appended behind that
 * stretch. append() and readFrom() hold m_mutex briefly and ask for a pass when one is due. trim()
 * runs the pass: the slowest cursor decides what is dropped, the fastest what is parked or brought
 * back. Functions ending in Locked expect the caller to hold m_mutex, while requestService() takes
 * it itself and has to be called without it.
 */
#include "engine/audio/PcmBuffer.h"

#include <QDir>
#include <QTemporaryFile>

#include <algorithm>
#include <array>
#include <cstring>

using namespace Qt::StringLiterals;

namespace ryx {

namespace {

// Largest stretch brought back or written in one go, so the pass can trim in between.
constexpr qint64 kBlockBytes = qint64(1) << 20;

} // namespace

// Both are defined here because the header only declares QFile, and deleting m_file through its
// unique_ptr needs the complete type.
PcmBuffer::PcmBuffer() = default;
PcmBuffer::~PcmBuffer() = default;

void PcmBuffer::append(const char* data, qint64 size)
{
    // Empty chunks are kept out, so chunk offsets rise strictly and each chunk starts where the
    // one before it ends.
    if (!data || size <= 0)
        return;
    bool wanted = false;
    // Copied before the lock: readers wait only for the queue to take the chunk.
    QByteArray bytes(data, size);
    {
        std::lock_guard lock(m_mutex);
        Chunk chunk{m_end, std::move(bytes)};
        m_end += size;
        if (m_tailMode) {
            m_tail.push_back(std::move(chunk));
        } else {
            m_chunks.push_back(std::move(chunk));
        }
        m_memory += size;
        noteMemoryLocked();
        if (m_parkAhead > 0 && !m_fileFailed) {
            // A tenth of the parking distance as slack keeps the pass from running for
            // every decoded buffer.
            const qint64 slack = m_parkAhead / 10;
            // With a parking distance of 100 MB the slack is 10 MB. Outside tail mode a pass is
            // asked for once the end lies over 110 MB past the anchor; in tail mode, once m_tail
            // holds over 10 MB.
            if (m_tailMode) {
                qint64 tailBytes = m_end - (m_tail.empty() ? m_end : m_tail.front().offset);
                wanted = tailBytes > slack;
            } else {
                wanted = m_end - anchorLocked() > m_parkAhead + slack;
            }
        }
    }
    if (wanted)
        requestService();
}

qint64 PcmBuffer::read(qint64 position, char* destination, qint64 maxLength) const
{
    return readFrom(&position, destination, maxLength, false);
}

qint64 PcmBuffer::readFrom(qint64* position, char* destination, qint64 maxLength, bool raiseToFirst) const
{
    if (!destination || maxLength < 1)
        return 0;
    // Under the lock only the chunks are found and held (chunks never change once made);
    // the copy runs after, so the appender, the trim pass and the other readers wait for a
    // bisection, not for a memcpy.
    constexpr int kMaxPieces = 8;
    struct Piece {
        QByteArray bytes;
        qint64 from = 0;
        qint64 count = 0;
    };
    std::array<Piece, kMaxPieces> pieces;
    int used = 0;
    bool reachedParked = false;
    {
        std::lock_guard lock(m_mutex);
        if (raiseToFirst && *position < m_first)
            *position = m_first;
        const qint64 end = readableEndLocked();
        // While the first batch is being written nothing counts as parked yet, so a reader that
        // reaches m_tail gets 0 bytes without asking for a pass; one is already running.
        if (*position < m_first || *position >= end) {
            reachedParked = m_parked && *position >= m_parkedStart && *position < m_end;
        } else {
            // The search finds the first chunk starting after the position, and the one before it
            // holds the position: with chunks at 0, 100 and 200, position 150 finds 200 and steps
            // back to 100. The range check above guarantees that such a chunk exists.
            auto it = std::upper_bound(m_chunks.begin(), m_chunks.end(), *position,
                                       [](qint64 pos, const Chunk& c) { return pos < c.offset; });
            --it;
            qint64 at = *position;
            qint64 wanted = maxLength;
            // The piece limit means a read can return less than was asked for although more is in
            // memory; the caller goes on from its position plus the returned count.
            for (; it != m_chunks.end() && wanted > 0 && used < kMaxPieces; ++it) {
                const qint64 within = at - it->offset;
                const qint64 count = std::min<qint64>(it->bytes.size() - within, wanted);
                // Copying the QByteArray only adds a reference, which keeps the bytes alive for
                // the memcpy even if a pass drops the chunk meanwhile.
                pieces[used++] = Piece{it->bytes, within, count};
                at += count;
                wanted -= count;
            }
            reachedParked = wanted > 0 && m_parked && at >= m_parkedStart;
        }
    }
    if (reachedParked)
        requestService();
    qint64 copied = 0;
    for (int i = 0; i < used; ++i) {
        std::memcpy(destination + copied, pieces[i].bytes.constData() + pieces[i].from, size_t(pieces[i].count));
        copied += pieces[i].count;
    }
    return copied;
}

qint64 PcmBuffer::firstOffset() const
{
    std::lock_guard lock(m_mutex);
    return m_first;
}

qint64 PcmBuffer::endOffset() const
{
    std::lock_guard lock(m_mutex);
    return m_end;
}

qint64 PcmBuffer::readableEnd() const
{
    std::lock_guard lock(m_mutex);
    return readableEndLocked();
}

qint64 PcmBuffer::memoryBytes() const
{
    std::lock_guard lock(m_mutex);
    return m_memory;
}

qint64 PcmBuffer::peakMemoryBytes() const
{
    std::lock_guard lock(m_mutex);
    return m_peakMemory;
}

void PcmBuffer::attachCursor(const std::atomic<qint64>* cursor)
{
    std::lock_guard lock(m_mutex);
    m_cursors.push_back(cursor);
}

// The passes load cursors under this same mutex, so once this returns none of them touches the
// pointer again. A cursor has to be detached before it is destroyed.
void PcmBuffer::detachCursor(const std::atomic<qint64>* cursor)
{
    std::lock_guard lock(m_mutex);
    m_cursors.erase(std::remove(m_cursors.begin(), m_cursors.end(), cursor), m_cursors.end());
}

void PcmBuffer::enableParking(qint64 aheadBytes, int frameBytes)
{
    std::lock_guard lock(m_mutex);
    // A distance of 0 turns parking off, and a negative one counts as 0. The frame size is at
    // least 1 because restoreOnce() divides by it.
    m_parkAhead = std::max<qint64>(aheadBytes, 0);
    m_frameBytes = std::max(frameBytes, 1);
}

void PcmBuffer::setServiceRequest(std::function<void()> request)
{
    std::lock_guard lock(m_mutex);
    m_serviceRequest = std::move(request);
}

void PcmBuffer::requestService() const
{
    // The flag stays set until the next trim() clears it, so a burst of appends and reads leads to
    // one call.
    if (m_serviceRequested.exchange(true))
        return;
    std::function<void()> request;
    {
        std::lock_guard lock(m_mutex);
        request = m_serviceRequest;
    }
    if (request)
        request();
}

qint64 PcmBuffer::readableEndLocked() const
{
    if (m_parked)
        return m_parkedStart;
    return m_chunks.empty() ? m_first : m_chunks.back().offset + m_chunks.back().bytes.size();
}

// Measuring from the fastest reader keeps everything between the slowest and the fastest in memory
// too.
qint64 PcmBuffer::anchorLocked() const
{
    qint64 fastest = m_first;
    for (const std::atomic<qint64>* cursor : m_cursors)
        fastest = std::max(fastest, cursor->load());
    return fastest;
}

void PcmBuffer::noteMemoryLocked()
{
    m_peakMemory = std::max(m_peakMemory, m_memory);
}

// A chunk goes only as a whole: with the slowest reader at 500 and 100 bytes kept behind, the line
// is 400, so a chunk ending at 400 is dropped and one ending at 401 stays. The freed bytes are
// handed to the caller through dropped.
void PcmBuffer::dropBehindLocked(qint64 keepBehindBytes, std::vector<QByteArray>& dropped)
{
    if (m_cursors.empty())
        return;
    qint64 slowest = m_cursors.front()->load();
    for (const std::atomic<qint64>* cursor : m_cursors)
        slowest = std::min(slowest, cursor->load());
    const qint64 line = slowest - keepBehindBytes;
    while (!m_chunks.empty()) {
        const Chunk& front = m_chunks.front();
        const qint64 frontEnd = front.offset + front.bytes.size();
        if (frontEnd > line)
            break;
        m_first = frontEnd;
        m_memory -= front.bytes.size();
        dropped.push_back(std::move(m_chunks.front().bytes));
        m_chunks.pop_front();
    }
}

void PcmBuffer::trim(qint64 keepBehindBytes)
{
    std::lock_guard pass(m_passMutex);
    // Cleared before the work starts, so a request made during this pass can call for another one.
    m_serviceRequested = false;
    // Dropped chunks are freed after the lock is let go.
    std::vector<QByteArray> dropped;
    {
        std::lock_guard lock(m_mutex);
        dropBehindLocked(keepBehindBytes, dropped);
    }
    dropped.clear();
    // Each step moves one batch; in between, the readers' newest positions count.
    for (;;) {
        if (parkOnce())
            continue;
        if (!restoreOnce())
            break;
        {
            std::lock_guard lock(m_mutex);
            dropBehindLocked(keepBehindBytes, dropped);
        }
        dropped.clear();
    }
}

bool PcmBuffer::ensureFile()
{
    if (m_file)
        return true;
    // A failure is final for this buffer: the file is not tried again and later audio stays in
    // memory.
    if (m_fileFailed)
        return false;
    auto file = std::make_unique<QTemporaryFile>(QDir::tempPath() + u"/kelvane-pcm-XXXXXX"_s);
    if (!file->open()) {
        qWarning("audio: could not create a temporary file for decoded audio: %s",
                 qPrintable(file->errorString()));
        m_fileFailed = true;
        return false;
    }
    m_file = std::move(file);
    return true;
}

bool PcmBuffer::parkOnce()
{
    std::vector<Chunk> batch;
    bool first = false;
    {
        std::lock_guard lock(m_mutex);
        if (m_parkAhead <= 0 || m_fileFailed)
            return false;
        if (m_parked) {
            for (const Chunk& chunk : m_tail)
                batch.push_back(chunk);
        } else {
            // With the anchor at 0, a distance of 100 and 40-byte chunks at 0, 40, 80, 120 and
            // 160, the line is 100 and the walk back takes 160 and 120. The chunk at 80 straddles
            // the line and stays. Chunks before m_fileOrigin stay as well, since their place in
            // the file would be negative.
            const qint64 line = anchorLocked() + m_parkAhead;
            auto it = m_chunks.end();
            while (it != m_chunks.begin() && std::prev(it)->offset >= line
                   && (m_fileOrigin < 0 || std::prev(it)->offset >= m_fileOrigin))
                --it;
            batch.assign(it, m_chunks.end());
            first = !batch.empty();
            // From here on appends go to m_tail, so the batch remains the last part of m_chunks
            // while it is written without the lock, and the erase below removes exactly those
            // chunks.
            if (first)
                m_tailMode = true;
        }
    }
    if (batch.empty())
        return false;
    if (!ensureFile()) {
        std::lock_guard lock(m_mutex);
        if (first) {
            m_tailMode = false;
            for (Chunk& chunk : m_tail)
                m_chunks.push_back(std::move(chunk));
            m_tail.clear();
        }
        return false;
    }
    // Set once, by the first batch: every later write and read finds its place in the file as
    // audio offset minus this origin.
    if (m_fileOrigin < 0)
        m_fileOrigin = batch.front().offset;
    bool written = true;
    for (const Chunk& chunk : batch) {
        if (!m_file->seek(chunk.offset - m_fileOrigin)
            || m_file->write(chunk.bytes) != chunk.bytes.size()) {
            written = false;
            break;
        }
    }
    std::lock_guard lock(m_mutex);
    if (!written) {
        // Keep everything in memory from here on; what is parked already still comes back.
        qWarning("audio: could not park decoded audio: %s", qPrintable(m_file->errorString()));
        m_fileFailed = true;
        // Nothing has left memory yet, so joining m_tail to m_chunks again restores the order and
        // m_memory stays right.
        if (first) {
            m_tailMode = false;
            for (Chunk& chunk : m_tail)
                m_chunks.push_back(std::move(chunk));
            m_tail.clear();
        }
        return false;
    }
    qint64 bytes = 0;
    for (const Chunk& chunk : batch)
        bytes += chunk.bytes.size();
    if (first) {
        m_chunks.erase(m_chunks.end() - qsizetype(batch.size()), m_chunks.end());
        m_parked = true;
        m_parkedStart = batch.front().offset;
        m_parkedEnd = m_parkedStart + bytes;
    } else {
        m_tail.erase(m_tail.begin(), m_tail.begin() + qsizetype(batch.size()));
        m_parkedEnd += bytes;
    }
    m_memory -= bytes;
    return true;
}

bool PcmBuffer::restoreOnce()
{
    qint64 from = 0;
    qint64 length = 0;
    {
        std::lock_guard lock(m_mutex);
        if (!m_parked)
            return false;
        const qint64 line = anchorLocked() + m_parkAhead;
        if (m_parkedStart >= line)
            return false;
        from = m_parkedStart;
        // The block is cut to whole frames: 6-byte frames give 1048572 bytes instead of 1048576. A
        // frame larger than the block is taken whole.
        const qint64 block = std::max<qint64>(kBlockBytes - kBlockBytes % m_frameBytes, m_frameBytes);
        // With [120, 200) parked and the line at 150, 30 bytes come back. Stopping at the line
        // avoids fetching audio that parkOnce() would move out again.
        length = std::min({m_parkedEnd - m_parkedStart, block, line - m_parkedStart});
    }
    QByteArray bytes(length, Qt::Uninitialized);
    if (!m_file->seek(from - m_fileOrigin) || m_file->read(bytes.data(), length) != length) {
        qWarning("audio: could not read back parked audio: %s", qPrintable(m_file->errorString()));
        // The stretch stays parked and the offsets are unchanged, so the next pass tries the same
        // read again.
        return false;
    }
    std::lock_guard lock(m_mutex);
    m_chunks.push_back(Chunk{from, std::move(bytes)});
    m_memory += length;
    m_parkedStart += length;
    // m_tail begins where the parked stretch ended, so once that is used up its chunks can follow
    // in m_chunks without a gap.
    if (m_parkedStart == m_parkedEnd) {
        m_parked = false;
        m_tailMode = false;
        for (Chunk& chunk : m_tail)
            m_chunks.push_back(std::move(chunk));
        m_tail.clear();
    }
    noteMemoryLocked();
    return true;
}

} // namespace ryx
