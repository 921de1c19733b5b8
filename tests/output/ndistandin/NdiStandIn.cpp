// A stand-in for the NDI runtime library: the fourteen entry points the program resolves,
// behaving as the environment asks (NdiStandIn.h), recording what it is given.
#include "NdiStandIn.h"

#include "output/ndi/NdiTypes.h"

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <algorithm>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

using namespace ryx;

namespace {

// What a send handle points to. The record is the part tests copy out. The two block settings are
// read from the environment once, at creation, so later changes to the variables leave a live
// sender as it is.
struct Sender {
    NdiStandInSender record{};
    int blockMs = 0;
    // Sends still to be delayed: negative delays them without end, 0 stops delaying.
    int blockFrames = -1;
};

// Owns a copy of the pixels, so a test can read them after the caller has reused its buffer.
struct LastFrame {
    NdiStandInFrame record{};
    std::vector<unsigned char> bytes;
};

// When each sender's sends returned, on the steady clock, oldest first.
constexpr size_t kSendTimesKept = 16384;
// Keyed by sender name, so senders sharing a name share one history, and it outlasts the sender.
std::map<std::string, std::vector<int64_t>> sendTimes;

// Each entry of sources points into the strings of names, so names must not change once sources
// has been filled.
struct Finder {
    std::vector<std::string> names;
    std::vector<NdiSource> sources;
};

struct Receiver {
    std::string source;
};

// Guards the maps, the sender list and the counters here, sendTimes above, and each listed
// sender's framesSent.
std::mutex mutex;
std::map<std::string, int64_t> calls;
std::vector<Sender*> senders;
std::map<std::string, LastFrame> lastFrames;
std::string lastSender;
int outstanding = 0;

// Takes the mutex itself. The mutex is not recursive, so entry points call this before they lock.
void count(const char* entryPoint)
{
    const std::lock_guard lock(mutex);
    ++calls[entryPoint];
}

// Unset and empty both give the fallback; text that is not a number gives 0 through atoi.
int envInt(const char* name, int fallback)
{
    const char* value = std::getenv(name);
    return value && *value ? std::atoi(value) : fallback;
}

bool envOn(const char* name)
{
    const char* value = std::getenv(name);
    return value && std::strcmp(value, "1") == 0;
}

void sleepMs(int ms)
{
    if (ms > 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

} // namespace

extern "C" {

bool NDIlib_initialize()
{
    // The functions have C linkage, so __func__ is also the exported name that ndiStandInCalls
    // looks up.
    count(__func__);
    sleepMs(envInt("NDISTANDIN_INIT_WAIT_MS", 0));
    return !envOn("NDISTANDIN_INIT_FAIL");
}

void NDIlib_destroy()
{
    count(__func__);
}

NdiSendHandle NDIlib_send_create(const NdiSendCreate* create)
{
    count(__func__);
    // The call is already counted here, so refused attempts show up in the counts too.
    if (!create || envOn("NDISTANDIN_SEND_CREATE_FAIL"))
        return nullptr;
    auto* sender = new Sender;
    // The record starts zeroed and at most 255 of its 256 bytes are written, so a longer name is
    // cut off but still terminated.
    if (create->ndiName)
        std::strncpy(sender->record.name, create->ndiName, sizeof sender->record.name - 1);
    sender->record.hasGroups = create->groups != nullptr;
    sender->record.clockVideo = create->clockVideo;
    sender->record.clockAudio = create->clockAudio;
    sender->blockMs = envInt("NDISTANDIN_SEND_BLOCK_MS", 0);
    sender->blockFrames = envInt("NDISTANDIN_SEND_BLOCK_FRAMES", -1);
    const std::lock_guard lock(mutex);
    senders.push_back(sender);
    return sender;
}

void NDIlib_send_destroy(NdiSendHandle handle)
{
    count(__func__);
    auto* sender = static_cast<Sender*>(handle);
    {
        // Taken off the list before it is deleted, so a concurrent ndiStandInSender cannot copy
        // from a freed record.
        const std::lock_guard lock(mutex);
        std::erase(senders, sender);
    }
    delete sender;
}

void NDIlib_send_send_video_v2(NdiSendHandle handle, const NdiVideoFrame* frame)
{
    count(__func__);
    auto* sender = static_cast<Sender*>(handle);
    if (!sender || !frame)
        return;
    // Only this sender's pump touches blockFrames.
    if (sender->blockFrames != 0) {
        // Sleeps without the mutex, so other senders and the test's queries carry on meanwhile.
        // With blockFrames at 2, two sends are delayed and the third finds 0; at -1 the count
        // stays put and each send is delayed.
        sleepMs(sender->blockMs);
        if (sender->blockFrames > 0)
            --sender->blockFrames;
    }
    // Filled in before locking, so the pixel copy does not hold up other threads; under the lock
    // it is just moved.
    LastFrame last;
    last.record.width = frame->xres;
    last.record.height = frame->yres;
    last.record.stride = frame->lineStrideInBytes;
    last.record.fourCC = frame->fourCC;
    last.record.frameRateN = frame->frameRateN;
    last.record.frameRateD = frame->frameRateD;
    last.record.pictureAspectRatio = frame->pictureAspectRatio;
    last.record.frameFormatType = frame->frameFormatType;
    last.record.timecode = frame->timecode;
    last.record.timestamp = frame->timestamp;
    last.record.hasMetadata = frame->metadata != nullptr;
    // Without usable pixels the record is still kept with no bytes, and ndiStandInLastFrame then
    // returns 0 rather than -1.
    if (frame->data && frame->lineStrideInBytes > 0 && frame->yres > 0) {
        const size_t size = size_t(frame->lineStrideInBytes) * size_t(frame->yres);
        last.bytes.assign(frame->data, frame->data + size);
    }
    // Read after the delay and the copy, so it lies close to the moment the send returns.
    const int64_t now =
        std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
            .count();
    const std::lock_guard lock(mutex);
    ++sender->record.framesSent;
    lastSender = sender->record.name;
    lastFrames[lastSender] = std::move(last);
    std::vector<int64_t>& times = sendTimes[lastSender];
    // At the limit the oldest time makes room, which keeps the latest 16384 in order.
    if (times.size() == kSendTimesKept)
        times.erase(times.begin());
    times.push_back(now);
}

#if !defined(NDISTANDIN_NO_AUDIO_SEND)
void NDIlib_send_send_audio_v2(NdiSendHandle, const NdiAudioFrame*)
{
    count(__func__);
}
#endif

NdiFindHandle NDIlib_find_create_v2(const NdiFindCreate*)
{
    count(__func__);
    auto* finder = new Finder;
    if (const char* list = std::getenv("NDISTANDIN_SOURCES")) {
        std::string all = list;
        // Empty parts are skipped: "a;;b" gives a from 0 to 1, nothing at 2, then b from 3 to 4,
        // and start becomes 5, past the size of 4, which ends the loop.
        for (size_t start = 0; start <= all.size();) {
            const size_t end = std::min(all.find(';', start), all.size());
            if (end > start)
                finder->names.push_back(all.substr(start, end - start));
            start = end + 1;
        }
    }
    return finder;
}

void NDIlib_find_destroy(NdiFindHandle handle)
{
    count(__func__);
    delete static_cast<Finder*>(handle);
}

const NdiSource* NDIlib_find_get_current_sources(NdiFindHandle handle, uint32_t* countOut)
{
    count(__func__);
    auto* finder = static_cast<Finder*>(handle);
    // Rebuilt on each call, so the array returned earlier is valid until the next call or the
    // finder's destruction.
    finder->sources.clear();
    for (const std::string& name : finder->names)
        finder->sources.push_back(NdiSource{name.c_str(), nullptr});
    if (countOut)
        *countOut = uint32_t(finder->sources.size());
    return finder->sources.empty() ? nullptr : finder->sources.data();
}

// NDISTANDIN_FIND_WAIT_MS makes the finder slow, as on a network with no sources: each wait
// takes that long, up to the caller's time-out.
bool NDIlib_find_wait_for_sources(NdiFindHandle handle, uint32_t timeoutMs)
{
    count(__func__);
    sleepMs(std::min(envInt("NDISTANDIN_FIND_WAIT_MS", 0), int(timeoutMs)));
    // The answer depends on the names read at creation, not on how long the wait took.
    return handle && !static_cast<Finder*>(handle)->names.empty();
}

NdiRecvHandle NDIlib_recv_create_v3(const NdiRecvCreate* create)
{
    count(__func__);
    auto* receiver = new Receiver;
    if (create && create->sourceToConnectTo.ndiName)
        receiver->source = create->sourceToConnectTo.ndiName;
    return receiver;
}

void NDIlib_recv_destroy(NdiRecvHandle handle)
{
    count(__func__);
    delete static_cast<Receiver*>(handle);
}

int32_t NDIlib_recv_capture_v2(NdiRecvHandle, NdiVideoFrame* video, NdiAudioFrame*, NdiMetadataFrame*,
                               uint32_t timeoutMs)
{
    count(__func__);
    const int width = envInt("NDISTANDIN_RECV_WIDTH", 0);
    const int height = envInt("NDISTANDIN_RECV_HEIGHT", 0);
    // These stay in force for whatever the variable does not supply: "25" sets rateN and leaves
    // rateD at 1.
    int rateN = 30;
    int rateD = 1;
    if (const char* rate = std::getenv("NDISTANDIN_RECV_RATE"))
        std::sscanf(rate, "%d/%d", &rateN, &rateD);
    // Whole milliseconds, rounded down: 30000/1001 gives 1001000 / 30000 = 33. The 64-bit product
    // keeps a large rateD from overflowing.
    const int intervalMs = rateN > 0 ? int(int64_t(rateD) * 1000 / rateN) : 0;
    // With no frame to give, the full time-out passes before 0 is returned, so a polling caller
    // does not spin. A rate of 1/1 needs 1000 ms and yields nothing to a caller waiting 100 ms.
    if (!video || width <= 0 || height <= 0 || intervalMs > int(timeoutMs)) {
        sleepMs(int(timeoutMs));
        return 0;
    }
    sleepMs(intervalMs);
    const char* fourCC = std::getenv("NDISTANDIN_RECV_FOURCC");
    // Four characters are indexed below, so any other length falls back to the default.
    if (!fourCC || std::strlen(fourCC) != 4)
        fourCC = "BGRA";
    const int stride = envInt("NDISTANDIN_RECV_STRIDE", width * 4);
    video->xres = width;
    video->yres = height;
    video->fourCC = ndiFourCC(fourCC[0], fourCC[1], fourCC[2], fourCC[3]);
    video->frameRateN = rateN;
    video->frameRateD = rateD;
    video->pictureAspectRatio = float(width) / float(height);
    video->frameFormatType = kNdiFrameFormatProgressive;
    video->lineStrideInBytes = stride;
    video->data = nullptr;
    if (!envOn("NDISTANDIN_RECV_NULL_DATA")) {
        // Room for the rows however wrong the stride is, so a reader's fault shows in its
        // checks rather than here.
        const size_t row = size_t(std::max(std::abs(stride), width * 4));
        // Allocated with malloc because NDIlib_recv_free_video_v2 releases it with free.
        auto* data = static_cast<uint8_t*>(std::malloc(row * size_t(height)));
        std::memset(data, envInt("NDISTANDIN_RECV_FILL", 128), row * size_t(height));
        video->data = data;
    }
    // Counted even when data is null, so each captured frame needs its own free call to bring the
    // count back.
    const std::lock_guard lock(mutex);
    ++outstanding;
    return kNdiFrameTypeVideo;
}

void NDIlib_recv_free_video_v2(NdiRecvHandle, const NdiVideoFrame* video)
{
    count(__func__);
    if (!video)
        return;
    std::free(video->data);
    const std::lock_guard lock(mutex);
    --outstanding;
}

int64_t ndiStandInCalls(const char* entryPoint)
{
    const std::lock_guard lock(mutex);
    // Uses find rather than the index operator, so asking about an entry point adds no entry.
    const auto found = calls.find(entryPoint ? entryPoint : "");
    return found == calls.end() ? 0 : found->second;
}

void ndiStandInReset(void)
{
    // The outstanding count is left alone, so a frame captured before the reset and freed after it
    // still balances.
    const std::lock_guard lock(mutex);
    calls.clear();
    lastFrames.clear();
    sendTimes.clear();
    lastSender.clear();
}

int ndiStandInSenderCount(void)
{
    const std::lock_guard lock(mutex);
    return int(senders.size());
}

int ndiStandInSender(int index, NdiStandInSender* sender)
{
    const std::lock_guard lock(mutex);
    if (index < 0 || size_t(index) >= senders.size() || !sender)
        return 0;
    *sender = senders[size_t(index)]->record;
    return 1;
}

int64_t ndiStandInLastFrame(const char* senderName, NdiStandInFrame* frame, unsigned char* bytes, int64_t capacity)
{
    const std::lock_guard lock(mutex);
    const auto found = lastFrames.find(senderName ? std::string(senderName) : lastSender);
    if (found == lastFrames.end())
        return -1;
    if (frame)
        *frame = found->second.record;
    // The full size is returned whatever the capacity, so a caller can ask with a null buffer
    // first and then fetch the pixels.
    const int64_t size = int64_t(found->second.bytes.size());
    if (bytes && capacity > 0)
        std::memcpy(bytes, found->second.bytes.data(), size_t(std::min(size, capacity)));
    return size;
}

int ndiStandInSendTimes(const char* senderName, int64_t* nanoseconds, int capacity)
{
    const std::lock_guard lock(mutex);
    const auto found = sendTimes.find(senderName ? std::string(senderName) : lastSender);
    if (found == sendTimes.end())
        return 0;
    const std::vector<int64_t>& times = found->second;
    // A negative capacity counts as 0. With 5 times kept and a capacity of 3, the last three are
    // copied, still oldest first.
    const int n = int(std::min(times.size(), size_t(std::max(capacity, 0))));
    if (nanoseconds)
        std::copy(times.end() - n, times.end(), nanoseconds);
    return n;
}

int ndiStandInFramesOutstanding(void)
{
    const std::lock_guard lock(mutex);
    return outstanding;
}

} // extern "C"
