#pragma once

#include <cstdint>

// The records and entry points of the NDI runtime library that the program uses, declared
// here from the library's documented layout: the program does not build against its SDK.
// Field order and types are the library's binary interface; do not reorder.
namespace ryx {

// Four bytes in memory order, as the library packs a FourCC.
constexpr uint32_t ndiFourCC(char a, char b, char c, char d)
{
    return uint32_t(uint8_t(a)) | uint32_t(uint8_t(b)) << 8 | uint32_t(uint8_t(c)) << 16
        | uint32_t(uint8_t(d)) << 24;
}

inline constexpr uint32_t kNdiFourCCBgra = ndiFourCC('B', 'G', 'R', 'A');
inline constexpr int32_t kNdiFrameFormatProgressive = 1;
// The timecode value that asks the library to synthesise one.
inline constexpr int64_t kNdiTimecodeSynthesize = INT64_MAX;
inline constexpr int32_t kNdiFrameTypeVideo = 1;
// Receive colour format: BGRX, or BGRA for sources with alpha.
inline constexpr int32_t kNdiRecvColorBgrxBgra = 0;
inline constexpr int32_t kNdiRecvBandwidthHighest = 100;

struct NdiSource {
    const char* ndiName = nullptr;
    const char* urlAddress = nullptr;
};

struct NdiVideoFrame {
    int32_t xres = 0;
    int32_t yres = 0;
    uint32_t fourCC = 0;
    int32_t frameRateN = 0;
    int32_t frameRateD = 0;
    float pictureAspectRatio = 0;
    int32_t frameFormatType = 0;
    int64_t timecode = 0;
    uint8_t* data = nullptr;
    int32_t lineStrideInBytes = 0;
    const char* metadata = nullptr;
    int64_t timestamp = 0;
};

// Never filled by the program: the audio entry point only has to exist.
struct NdiAudioFrame;
struct NdiMetadataFrame;

struct NdiSendCreate {
    const char* ndiName = nullptr;
    const char* groups = nullptr;
    bool clockVideo = true;
    bool clockAudio = true;
};

struct NdiFindCreate {
    bool showLocalSources = true;
    const char* groups = nullptr;
    const char* extraIps = nullptr;
};

struct NdiRecvCreate {
    NdiSource sourceToConnectTo;
    int32_t colorFormat = kNdiRecvColorBgrxBgra;
    int32_t bandwidth = kNdiRecvBandwidthHighest;
    bool allowVideoFields = false;
    const char* ndiRecvName = nullptr;
};

using NdiSendHandle = void*;
using NdiFindHandle = void*;
using NdiRecvHandle = void*;

extern "C" {
using NdiInitializeFn = bool (*)();
using NdiDestroyFn = void (*)();
using NdiSendCreateFn = NdiSendHandle (*)(const NdiSendCreate*);
using NdiSendDestroyFn = void (*)(NdiSendHandle);
using NdiSendVideoFn = void (*)(NdiSendHandle, const NdiVideoFrame*);
using NdiSendAudioFn = void (*)(NdiSendHandle, const NdiAudioFrame*);
using NdiFindCreateFn = NdiFindHandle (*)(const NdiFindCreate*);
using NdiFindDestroyFn = void (*)(NdiFindHandle);
using NdiFindGetCurrentSourcesFn = const NdiSource* (*)(NdiFindHandle, uint32_t*);
using NdiFindWaitForSourcesFn = bool (*)(NdiFindHandle, uint32_t);
using NdiRecvCreateFn = NdiRecvHandle (*)(const NdiRecvCreate*);
using NdiRecvDestroyFn = void (*)(NdiRecvHandle);
using NdiRecvCaptureFn = int32_t (*)(NdiRecvHandle, NdiVideoFrame*, NdiAudioFrame*, NdiMetadataFrame*, uint32_t);
using NdiRecvFreeVideoFn = void (*)(NdiRecvHandle, const NdiVideoFrame*);
}

} // namespace ryx
