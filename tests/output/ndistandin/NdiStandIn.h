#pragma once

// What the tests read of the stand-in NDI runtime (NdiStandIn.cpp) besides the runtime's
// own entry points, and a helper that opens the stand-in by its absolute path and points the
// program's runtime search at it.
//
// The stand-in's behaviour is chosen by environment variables, read when the entry point
// named runs:
//   NDISTANDIN_INIT_FAIL=1          NDIlib_initialize returns false
//   NDISTANDIN_INIT_WAIT_MS=n       NDIlib_initialize takes n ms, as a first load of the runtime may
//   NDISTANDIN_SEND_CREATE_FAIL=1   NDIlib_send_create returns null
//   NDISTANDIN_SEND_BLOCK_MS=n      every video send of a sender created meanwhile takes n ms
//   NDISTANDIN_SEND_BLOCK_FRAMES=k  ... only its first k sends do
//   NDISTANDIN_SOURCES=a;b          the sources a finder reports, in this order
//   NDISTANDIN_RECV_WIDTH=w, NDISTANDIN_RECV_HEIGHT=h
//                                   a receiver captures w x h frames (none while unset)
//   NDISTANDIN_RECV_FOURCC=BGRA     their FourCC, four characters (default BGRA)
//   NDISTANDIN_RECV_STRIDE=n        their line stride in bytes, any value (default w * 4)
//   NDISTANDIN_RECV_RATE=n/d        their frame rate (default 30/1): a capture takes a frame
//                                   interval, or returns no frame after a shorter time-out
//   NDISTANDIN_RECV_FILL=n          the value of every byte (default 128)
//   NDISTANDIN_RECV_NULL_DATA=1     frames come with a null data pointer
// The variant built with NDISTANDIN_NO_AUDIO_SEND lacks NDIlib_send_send_audio_v2.

#include <cstdint>

extern "C" {

struct NdiStandInFrame {
    int width;
    int height;
    int stride;
    uint32_t fourCC;
    int frameRateN;
    int frameRateD;
    float pictureAspectRatio;
    int frameFormatType;
    int64_t timecode;
    int64_t timestamp;
    int hasMetadata;
};

struct NdiStandInSender {
    char name[256];
    int hasGroups;
    int clockVideo;
    int clockAudio;
    int64_t framesSent;
};

// Calls of an entry point (by its exported name) since load or the last reset.
int64_t ndiStandInCalls(const char* entryPoint);
// Forgets call counts and the last frames; live senders stay.
void ndiStandInReset(void);
int ndiStandInSenderCount(void);
// 1 and the record of the index-th live sender in creation order; 0 when there is none.
int ndiStandInSender(int index, NdiStandInSender* sender);
// The last frame sent by the named sender (any sender when null): its record and up to
// capacity bytes of its pixels (stride x height). Returns the pixel byte count, -1 when none.
int64_t ndiStandInLastFrame(const char* senderName, NdiStandInFrame* frame, unsigned char* bytes, int64_t capacity);
// When the named sender's (any sender's when null) last sends returned, in steady-clock
// nanoseconds, oldest first: up to capacity of the latest 16384. Returns how many were written.
int ndiStandInSendTimes(const char* senderName, int64_t* nanoseconds, int capacity);
// Receive frames captured and not yet freed.
int ndiStandInFramesOutstanding(void);
}

#if defined(KELVANE_NDI_STANDIN)

#include <QByteArray>
#include <QImage>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <dlfcn.h>

namespace ryx::test {

// Opens the stand-in for reading what it saw, and sets RYX_NDI_DLL so the program loads it.
// Both use one loaded copy: the program's binding coming and going leaves its counts.
class NdiStandIn {
public:
    explicit NdiStandIn(const char* path = KELVANE_NDI_STANDIN)
        : m_library(::dlopen(path, RTLD_NOW | RTLD_LOCAL))
    {
        if (!m_library)
            qFatal("cannot open the NDI stand-in %s: %s", path, ::dlerror());
        resolve(m_calls, "ndiStandInCalls");
        resolve(m_reset, "ndiStandInReset");
        resolve(m_senderCount, "ndiStandInSenderCount");
        resolve(m_sender, "ndiStandInSender");
        resolve(m_lastFrame, "ndiStandInLastFrame");
        resolve(m_outstanding, "ndiStandInFramesOutstanding");
        resolve(m_sendTimes, "ndiStandInSendTimes");
        qputenv("RYX_NDI_DLL", path);
    }
    ~NdiStandIn() { ::dlclose(m_library); }
    NdiStandIn(const NdiStandIn&) = delete;
    NdiStandIn& operator=(const NdiStandIn&) = delete;

    int64_t calls(const char* entryPoint) const { return m_calls(entryPoint); }
    void reset() const { m_reset(); }
    int framesOutstanding() const { return m_outstanding(); }

    QList<NdiStandInSender> senders() const
    {
        QList<NdiStandInSender> list;
        for (int i = 0, n = m_senderCount(); i < n; ++i) {
            NdiStandInSender sender{};
            if (m_sender(i, &sender))
                list << sender;
        }
        return list;
    }
    QStringList senderNames() const
    {
        QStringList names;
        for (const NdiStandInSender& sender : senders())
            names << QString::fromUtf8(sender.name);
        return names;
    }

    struct Frame {
        NdiStandInFrame record{};
        QByteArray bytes;
        bool valid = false;
        // The pixels as the program sent them, read as BGRA bytes (QImage::Format_ARGB32).
        QImage image() const
        {
            if (!valid || record.stride < record.width * 4)
                return {};
            return QImage(reinterpret_cast<const uchar*>(bytes.constData()), record.width, record.height,
                          record.stride, QImage::Format_ARGB32)
                .copy();
        }
    };
    // Steady-clock nanoseconds at which the sender's sends returned, oldest first.
    QList<int64_t> sendTimes(const QString& senderName = {}) const
    {
        const QByteArray name = senderName.toUtf8();
        const char* key = senderName.isNull() ? nullptr : name.constData();
        QList<int64_t> times(16384);
        times.resize(m_sendTimes(key, times.data(), int(times.size())));
        return times;
    }

    Frame lastFrame(const QString& senderName = {}) const
    {
        const QByteArray name = senderName.toUtf8();
        const char* key = senderName.isNull() ? nullptr : name.constData();
        Frame frame;
        const int64_t size = m_lastFrame(key, &frame.record, nullptr, 0);
        if (size < 0)
            return frame;
        frame.bytes.resize(qsizetype(size));
        m_lastFrame(key, &frame.record, reinterpret_cast<unsigned char*>(frame.bytes.data()), size);
        frame.valid = true;
        return frame;
    }

private:
    template<typename Fn>
    void resolve(Fn& slot, const char* name)
    {
        slot = reinterpret_cast<Fn>(::dlsym(m_library, name));
        if (!slot)
            qFatal("the NDI stand-in lacks %s", name);
    }

    void* m_library = nullptr;
    int64_t (*m_calls)(const char*) = nullptr;
    void (*m_reset)() = nullptr;
    int (*m_senderCount)() = nullptr;
    int (*m_sender)(int, NdiStandInSender*) = nullptr;
    int64_t (*m_lastFrame)(const char*, NdiStandInFrame*, unsigned char*, int64_t) = nullptr;
    int (*m_outstanding)() = nullptr;
    int (*m_sendTimes)(const char*, int64_t*, int) = nullptr;
};

} // namespace ryx::test

#endif
