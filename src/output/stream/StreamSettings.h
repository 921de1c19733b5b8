#pragma once

#include <QString>

namespace ryx {

// What one live stream is opened with.
struct StreamSettings {
    // For RTMP: "rtmp://" or "rtmps://", host, application path and stream key.
    QString url;
    int width = 1920;
    int height = 1080;
    int fps = 30;              // below 1 counts as 30
    int videoKbps = 4500;
    int keyframeSeconds = 2;   // below 1 counts as 2
    int sampleRate = 48000;    // below 1 counts as 48000
    int channels = 2;          // below 1: no audio stream
    int audioKbps = 128;
};

} // namespace ryx
