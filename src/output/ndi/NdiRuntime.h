#pragma once

#include "output/ndi/NdiTypes.h"
#include "output/ndi/SharedLibrary.h"

#include <QByteArray>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <mutex>

namespace ryx {

enum class NdiRuntimePlatform { Windows, Linux };

// Where the runtime library may be, in search order: absolute paths only, built from the
// given environment and application folder alone so both platforms' lists can be checked
// anywhere. Environment variables that are not absolute paths are ignored.
QStringList ndiRuntimeCandidates(NdiRuntimePlatform platform, const QProcessEnvironment& environment,
                                 const QString& applicationFolder);
// The list for this system, this process's environment and the program's folder.
QStringList ndiRuntimeCandidates();
// The first candidate that exists and is safe to load; empty when none.
QString findNdiRuntimePath();
// Whether a runtime was found at the first call; the answer holds until the program restarts.
bool isNdiRuntimeInstalled();
// Guards the process-wide initialisation count of the runtime library.
std::mutex& ndiRuntimeMutex();

// One owner's binding to the NDI runtime library. The library is initialised once while any
// binding holds it and shut down when the last one goes. Calls whose entry points are
// missing, or whose binding is not loaded, do nothing and return false, null or empty.
class NdiRuntime {
public:
    NdiRuntime() = default;
    ~NdiRuntime();
    NdiRuntime(const NdiRuntime&) = delete;
    NdiRuntime& operator=(const NdiRuntime&) = delete;

    // Searches afresh on every call while unloaded.
    bool load();
    bool isLoaded() const { return m_library != nullptr; }
    QString loadedPath() const { return m_loadedPath; }
    bool canReceive() const;

    // One sender per binding: a second call keeps the first.
    bool createSender(const QString& name);
    void destroySender();
    bool hasSender() const { return m_sender != nullptr; }
    // Synchronous; the pixels are handed over in place.
    void sendVideo(const uchar* data, int width, int height, int stride, int rateN, int rateD);

    NdiFindHandle createFinder();
    void destroyFinder(NdiFindHandle finder);
    QStringList sourceNames(NdiFindHandle finder, int timeoutMs);

    NdiRecvHandle createReceiver(const QString& sourceName);
    void destroyReceiver(NdiRecvHandle receiver);
    // True with a frame that must go back through freeVideo.
    bool captureVideo(NdiRecvHandle receiver, int timeoutMs, const uchar** data, int* width, int* height,
                      int* stride, uint32_t* fourCC, NdiVideoFrame* frame);
    void freeVideo(NdiRecvHandle receiver, const NdiVideoFrame* frame);

private:
    struct EntryPoints {
        NdiInitializeFn initialize = nullptr;
        NdiDestroyFn destroy = nullptr;
        NdiSendCreateFn sendCreate = nullptr;
        NdiSendDestroyFn sendDestroy = nullptr;
        NdiSendVideoFn sendVideo = nullptr;
        NdiSendAudioFn sendAudio = nullptr;
        NdiFindCreateFn findCreate = nullptr;
        NdiFindDestroyFn findDestroy = nullptr;
        NdiFindGetCurrentSourcesFn findGetCurrentSources = nullptr;
        NdiFindWaitForSourcesFn findWaitForSources = nullptr;
        NdiRecvCreateFn recvCreate = nullptr;
        NdiRecvDestroyFn recvDestroy = nullptr;
        NdiRecvCaptureFn recvCapture = nullptr;
        NdiRecvFreeVideoFn recvFreeVideo = nullptr;
    };

    static EntryPoints resolve(SharedLibraryHandle library);

    SharedLibraryHandle m_library = nullptr;
    NdiSendHandle m_sender = nullptr;
    QString m_loadedPath;
    QByteArray m_senderName;
    EntryPoints m_api;
};

} // namespace ryx
