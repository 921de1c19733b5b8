/*
 * Finds the NDI runtime library, binds its functions by name and forwards sending, source
 * discovery and receiving through the resulting pointers. The path builders yield an ordered
 * candidate list; load() walks it and fills m_library and m_api together only once a candidate has
 * passed every step, so the other methods can test those members instead of a separate state. A
 * process-wide count under ndiRuntimeMutex() is shared by the bindings, so the library is
 * initialised at the first and shut down at the last. load() must succeed before createSender(),
 * and createSender() before sendVideo().
 */
#include "output/ndi/NdiRuntime.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLoggingCategory>

using namespace Qt::StringLiterals;

Q_LOGGING_CATEGORY(lcNdiRuntime, "ryx.ndi")

namespace ryx {

namespace {

// Guarded by ndiRuntimeMutex().
int initialisationCount = 0;

const QString kWindowsLibrary = u"Processing.NDI.Lib.x64.dll"_s;
const QString kLinuxLibrary = u"libndi.so.6"_s;

#if defined(__aarch64__)
const QString kLinuxMultiarch = u"aarch64-linux-gnu"_s;
#else
const QString kLinuxMultiarch = u"x86_64-linux-gnu"_s;
#endif

// Judges the text alone, without touching the disk. For Windows "C:/x" and "\\host\share" pass,
// while "C:x" and "/x" fail; an empty string fails on both platforms.
bool isAbsoluteFor(NdiRuntimePlatform platform, const QString& path)
{
    if (platform == NdiRuntimePlatform::Linux)
        return path.startsWith(u'/');
    // A drive with its root, or a share.
    const bool drive = path.size() >= 3 && path.at(0).isLetter() && path.at(1) == u':'
        && (path.at(2) == u'/' || path.at(2) == u'\\');
    return drive || path.startsWith(u"\\\\"_s) || path.startsWith(u"//"_s);
}

QString folderFor(NdiRuntimePlatform platform, QString folder)
{
    // Only for Windows: on Linux a backslash is an ordinary character in a file name.
    if (platform == NdiRuntimePlatform::Windows)
        folder.replace(u'\\', u'/');
    // Callers append '/' and a file name, so "C:/NDI/" becomes "C:/NDI". The size test keeps a
    // lone "/" from shrinking to an empty string.
    while (folder.size() > 1 && folder.endsWith(u'/'))
        folder.chop(1);
    return folder;
}

// The value of an environment variable when it is an absolute path; empty otherwise.
QString absoluteVariable(NdiRuntimePlatform platform, const QProcessEnvironment& environment, const QString& name)
{
    const QString value = environment.value(name);
    return isAbsoluteFor(platform, value) ? value : QString();
}

} // namespace

QStringList ndiRuntimeCandidates(NdiRuntimePlatform platform, const QProcessEnvironment& environment,
                                 const QString& applicationFolder)
{
    const bool windows = platform == NdiRuntimePlatform::Windows;
    const QString library = windows ? kWindowsLibrary : kLinuxLibrary;
    QStringList candidates;
    // This variable names the library file itself, so it is added as it stands, ahead of the rest;
    // the later ones name folders.
    if (const QString file = absoluteVariable(platform, environment, u"RYX_NDI_DLL"_s); !file.isEmpty())
        candidates << file;
    if (isAbsoluteFor(platform, applicationFolder))
        candidates << folderFor(platform, applicationFolder) + u'/' + library;
    if (const QString dir = absoluteVariable(platform, environment, u"NDI_RUNTIME_DIR_V6"_s); !dir.isEmpty())
        candidates << folderFor(platform, dir) + u'/' + library;
    if (const QString dir = absoluteVariable(platform, environment, u"NDI_SDK_DIR"_s); !dir.isEmpty()) {
        // With "/opt/ndi" on x86_64 Linux this gives "/opt/ndi/lib/x86_64-linux-gnu/libndi.so.6".
        candidates << folderFor(platform, dir)
                + (windows ? u"/Bin/x64/"_s : u"/lib/"_s + kLinuxMultiarch + u'/') + library;
    }
    if (windows) {
        for (const QString& base : {u"C:/Program Files"_s, u"C:/Program Files (x86)"_s}) {
            // The version loop is the inner one, so version 5 under the first base folder is tried
            // before version 6 under the second.
            for (const QString& version : {u"6"_s, u"5"_s}) {
                candidates << u"%1/NDI/NDI %2 Runtime/v%2/%3"_s.arg(base, version, library)
                           << u"%1/NDI/NDI %2 Tools/Runtime/%3"_s.arg(base, version, library)
                           << u"%1/NDI/NDI %2 SDK/Bin/x64/%3"_s.arg(base, version, library);
            }
        }
    } else {
        for (const QString& folder : {u"/usr/local/lib"_s, u"/usr/lib/"_s + kLinuxMultiarch, u"/usr/lib"_s}) {
            for (const QString& version : {u"6"_s, u"5"_s})
                candidates << folder + u"/libndi.so."_s + version;
        }
    }
    return candidates;
}

QStringList ndiRuntimeCandidates()
{
#if defined(Q_OS_WIN)
    constexpr NdiRuntimePlatform platform = NdiRuntimePlatform::Windows;
#else
    constexpr NdiRuntimePlatform platform = NdiRuntimePlatform::Linux;
#endif
    // Without an application object the program's folder is unknown, and then not searched.
    const QString folder = QCoreApplication::instance() ? QCoreApplication::applicationDirPath() : QString();
    return ndiRuntimeCandidates(platform, QProcessEnvironment::systemEnvironment(), folder);
}

// Only looks at files and loads nothing, so load() may still pass over the path returned here, for
// instance when a required function is missing.
QString findNdiRuntimePath()
{
    for (const QString& candidate : ndiRuntimeCandidates()) {
        if (!candidate.isEmpty() && isTrustedLibraryFile(candidate))
            return candidate;
    }
    return {};
}

bool isNdiRuntimeInstalled()
{
    // A local static is initialised once even when threads race to the first call, so the disk is
    // searched a single time.
    static const bool installed = !findNdiRuntimePath().isEmpty();
    return installed;
}

std::mutex& ndiRuntimeMutex()
{
    static std::mutex mutex;
    return mutex;
}

NdiRuntime::EntryPoints NdiRuntime::resolve(SharedLibraryHandle library)
{
    // The cast takes its type from the slot, so the compiler cannot check that a name and its slot
    // belong together; a name that does not resolve is meant to leave its slot null for the
    // callers to test.
    const auto entry = [library](auto& slot, const char* name) {
        slot = reinterpret_cast<std::remove_reference_t<decltype(slot)>>(resolveSharedLibrarySymbol(library, name));
    };
    EntryPoints api;
    entry(api.initialize, "NDIlib_initialize");
    entry(api.destroy, "NDIlib_destroy");
    entry(api.sendCreate, "NDIlib_send_create");
    entry(api.sendDestroy, "NDIlib_send_destroy");
    entry(api.sendVideo, "NDIlib_send_send_video_v2");
    entry(api.sendAudio, "NDIlib_send_send_audio_v2");
    entry(api.findCreate, "NDIlib_find_create_v2");
    entry(api.findDestroy, "NDIlib_find_destroy");
    entry(api.findGetCurrentSources, "NDIlib_find_get_current_sources");
    entry(api.findWaitForSources, "NDIlib_find_wait_for_sources");
    entry(api.recvCreate, "NDIlib_recv_create_v3");
    entry(api.recvDestroy, "NDIlib_recv_destroy");
    entry(api.recvCapture, "NDIlib_recv_capture_v2");
    entry(api.recvFreeVideo, "NDIlib_recv_free_video_v2");
    return api;
}

bool NdiRuntime::load()
{
    if (m_library)
        return true;
    for (const QString& candidate : ndiRuntimeCandidates()) {
        if (candidate.isEmpty() || !QFileInfo::exists(candidate))
            continue;
        if (!isTrustedLibraryFile(candidate)) {
            qCWarning(lcNdiRuntime, "NDI runtime %s skipped: other users may change it or its folder",
                      qPrintable(candidate));
            continue;
        }
        SharedLibraryHandle library = loadSharedLibrary(candidate);
        if (!library)
            continue;
        const EntryPoints api = resolve(library);
        // Only the sending functions are required. A library without the receiving ones still
        // loads, and canReceive() then reports false.
        if (!api.initialize || !api.destroy || !api.sendCreate || !api.sendDestroy || !api.sendVideo
            || !api.sendAudio) {
            freeSharedLibrary(library);
            continue;
        }
        bool initialised = false;
        {
            const std::lock_guard lock(ndiRuntimeMutex());
            // With the count at 0 initialize() runs, and a failure leaves the count at 0; at 2 the
            // call is skipped and the count becomes 3.
            if (initialisationCount > 0 || api.initialize()) {
                ++initialisationCount;
                initialised = true;
            }
        }
        if (!initialised) {
            freeSharedLibrary(library);
            continue;
        }
        m_library = library;
        m_api = api;
        m_loadedPath = candidate;
        qCInfo(lcNdiRuntime, "NDI runtime loaded from %s", qPrintable(candidate));
        return true;
    }
    return false;
}

// The order matters: the sender is destroyed by code inside the library, and destroy() lives there
// too, so both must run before the library is released. Finders and receivers are not tracked
// here; their owners must hand them back earlier.
NdiRuntime::~NdiRuntime()
{
    destroySender();
    if (!m_library)
        return;
    {
        const std::lock_guard lock(ndiRuntimeMutex());
        if (initialisationCount > 0 && --initialisationCount == 0)
            m_api.destroy();
    }
    freeSharedLibrary(m_library);
    m_library = nullptr;
    m_api = {};
}

bool NdiRuntime::canReceive() const
{
    return m_library && m_api.findCreate && m_api.findDestroy && m_api.findGetCurrentSources
        && m_api.findWaitForSources && m_api.recvCreate && m_api.recvDestroy && m_api.recvCapture
        && m_api.recvFreeVideo;
}

bool NdiRuntime::createSender(const QString& name)
{
    if (m_sender)
        return true;
    if (!m_library)
        return false;
    // Kept in a member because ndiName points into these bytes, which thus stay in place as long
    // as the sender does.
    m_senderName = name.toUtf8();
    NdiSendCreate create;
    create.ndiName = m_senderName.constData();
    create.groups = nullptr;
    // With clocking on, NDI paces the send calls to the frame rate, so sendVideo() can block its
    // caller.
    create.clockVideo = true;
    create.clockAudio = true;
    m_sender = m_api.sendCreate(&create);
    if (!m_sender)
        m_senderName.clear();
    return m_sender != nullptr;
}

// Does nothing without a sender, which lets the destructor call it unconditionally. No lock is
// taken here, so a caller that sends from another thread must serialise the two, as NdiSender does
// with its sendLock.
void NdiRuntime::destroySender()
{
    if (!m_sender)
        return;
    m_api.sendDestroy(m_sender);
    m_sender = nullptr;
    m_senderName.clear();
}

void NdiRuntime::sendVideo(const uchar* data, int width, int height, int stride, int rateN, int rateD)
{
    if (!m_sender || !m_api.sendVideo || !data)
        return;
    NdiVideoFrame frame;
    frame.xres = width;
    frame.yres = height;
    frame.fourCC = kNdiFourCCBgra;
    // The rate is a fraction: 30 over 1 is 30 frames a second, 30000 over 1001 about 29.97.
    frame.frameRateN = rateN;
    frame.frameRateD = rateD;
    frame.pictureAspectRatio = height != 0 ? float(width) / float(height) : 0.0f;
    frame.frameFormatType = kNdiFrameFormatProgressive;
    frame.timecode = kNdiTimecodeSynthesize;
    // The library only reads the pixels of a frame it is sent.
    frame.data = const_cast<uint8_t*>(data);
    frame.lineStrideInBytes = stride;
    frame.metadata = nullptr;
    frame.timestamp = 0;
    m_api.sendVideo(m_sender, &frame);
}

NdiFindHandle NdiRuntime::createFinder()
{
    if (!canReceive())
        return nullptr;
    NdiFindCreate create;
    create.showLocalSources = true;
    return m_api.findCreate(&create);
}

void NdiRuntime::destroyFinder(NdiFindHandle finder)
{
    if (finder && m_api.findDestroy)
        m_api.findDestroy(finder);
}

QStringList NdiRuntime::sourceNames(NdiFindHandle finder, int timeoutMs)
{
    if (!finder || !canReceive())
        return {};
    // A negative timeout is raised to 0 first, since -1 cast to unsigned would wait about 49 days.
    // The result is ignored because sources already known are listed even if nothing changed.
    m_api.findWaitForSources(finder, uint32_t(qMax(0, timeoutMs)));
    uint32_t count = 0;
    const NdiSource* sources = m_api.findGetCurrentSources(finder, &count);
    QStringList names;
    for (uint32_t i = 0; sources && i < count; ++i) {
        if (sources[i].ndiName)
            names << QString::fromUtf8(sources[i].ndiName);
    }
    return names;
}

NdiRecvHandle NdiRuntime::createReceiver(const QString& sourceName)
{
    if (!canReceive())
        return nullptr;
    // A named local keeps the bytes alive through recvCreate(); a temporary would be gone after
    // its own statement.
    const QByteArray name = sourceName.toUtf8();
    NdiRecvCreate create;
    create.sourceToConnectTo.ndiName = name.constData();
    create.sourceToConnectTo.urlAddress = nullptr;
    create.colorFormat = kNdiRecvColorBgrxBgra;
    create.bandwidth = kNdiRecvBandwidthHighest;
    create.allowVideoFields = false;
    create.ndiRecvName = nullptr;
    return m_api.recvCreate(&create);
}

void NdiRuntime::destroyReceiver(NdiRecvHandle receiver)
{
    if (receiver && m_api.recvDestroy)
        m_api.recvDestroy(receiver);
}

bool NdiRuntime::captureVideo(NdiRecvHandle receiver, int timeoutMs, const uchar** data, int* width, int* height,
                              int* stride, uint32_t* fourCC, NdiVideoFrame* frame)
{
    if (!receiver || !frame || !canReceive())
        return false;
    *frame = NdiVideoFrame{};
    // The null arguments leave out audio and metadata. A timeout or another frame type also
    // returns false, so false does not mean that the source is gone.
    if (m_api.recvCapture(receiver, frame, nullptr, nullptr, uint32_t(qMax(0, timeoutMs))) != kNdiFrameTypeVideo)
        return false;
    // The caller frees only after true, so a video frame without pixels has to go back to the
    // library here.
    if (!frame->data) {
        m_api.recvFreeVideo(receiver, frame);
        return false;
    }
    // Each output pointer is optional. The pixels are not copied: the address belongs to the
    // library's frame and is valid only until freeVideo().
    if (data)
        *data = frame->data;
    if (width)
        *width = frame->xres;
    if (height)
        *height = frame->yres;
    if (stride)
        *stride = frame->lineStrideInBytes;
    if (fourCC)
        *fourCC = frame->fourCC;
    return true;
}

void NdiRuntime::freeVideo(NdiRecvHandle receiver, const NdiVideoFrame* frame)
{
    if (receiver && frame && m_api.recvFreeVideo)
        m_api.recvFreeVideo(receiver, frame);
}

} // namespace ryx
