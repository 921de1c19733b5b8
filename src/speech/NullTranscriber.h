#pragma once

#include "speech/Transcriber.h"

namespace ryx {

// The backend for an unknown "detection/backend": hears nothing and cannot load a model.
class NullTranscriber final : public Transcriber {
    Q_OBJECT

public:
    using Transcriber::Transcriber;

    TranscriberStats takeStats() override { return {}; }
    double realtimeFactor() override { return 0.0; }
    bool loadModel(const QString&) override { return false; }
    void preloadModel(const QString&) override {}
    void setSongLocked(bool) override {}
    void setPowerConstrained(bool) override {}
    bool needsModel() override { return false; }
    void start() override {}
    void stop() override {}
    bool isRunning() override { return false; }
};

} // namespace ryx
