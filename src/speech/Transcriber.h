#pragma once

#include "speech/TranscriberStats.h"

#include <QObject>
#include <QString>

#include <vector>

namespace ryx {

// The one speech-to-text interface. Clients get an implementation from a factory, load a
// model when needsModel() says so, start and stop it, and listen to its signals. Objects
// live on the GUI thread; some engines emit from worker threads, so connect with the
// automatic connection type.
class Transcriber : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    // Statistics since the previous call; reading resets them.
    virtual TranscriberStats takeStats() = 0;
    // Recent decoding speed relative to real time; 0 while unmeasured.
    virtual double realtimeFactor() = 0;
    // True when the engine is ready to run with the model at path.
    virtual bool loadModel(const QString& path) = 0;
    // Loads in the background; completion is reported by modelPreloaded.
    virtual void preloadModel(const QString& path) = 0;
    virtual void setSongLocked(bool locked) = 0;
    virtual void setPowerConstrained(bool constrained) = 0;
    virtual bool needsModel() = 0;
    virtual void start() = 0;
    virtual void stop() = 0;
    virtual bool isRunning() = 0;

signals:
    void audioCaptured(std::vector<float> mono16k);
    void partial(const QString& text);
    void finalText(const QString& text);
    void captureLost(const QString& why);
    void captureRecovered();
    void audioStateChanged(const QString& description);
    void modelPreparing(bool busy);
    void modelPreloaded(bool ok, double seconds);
};

} // namespace ryx
