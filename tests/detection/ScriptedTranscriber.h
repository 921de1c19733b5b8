#pragma once

#include "speech/Transcriber.h"

#include <QString>
#include <QStringList>

#include <thread>
#include <utility>
#include <vector>

namespace ryx::test {

using namespace Qt::StringLiterals;

// A transcriber that does what the test says and remembers what it was asked. Its model
// preload never reports by itself: the test calls reportPreload (or sets autoReport), the
// way a background load finishes some time later.
class ScriptedTranscriber : public Transcriber {
    Q_OBJECT

public:
    using Transcriber::Transcriber;

    // The script.
    bool needs = true;
    bool loadSucceeds = true;
    // Report the preload at once from preloadModel, with this outcome.
    bool autoReport = false;
    bool autoReportOk = true;
    double rtf = 0.0;
    TranscriberStats stats;

    // When set, every load, preload, start and stop is also written here as
    // "<name>: <call>", so a test can check the order of calls across transcribers.
    QStringList* journal = nullptr;
    QString name;

    // What it was asked.
    QStringList loads;
    QStringList preloads;
    int starts = 0;
    int stops = 0;
    bool running = false;
    bool songLocked = false;
    bool powerConstrained = false;
    int powerCalls = 0;

    TranscriberStats takeStats() override { return std::exchange(stats, TranscriberStats{}); }
    double realtimeFactor() override { return rtf; }
    bool loadModel(const QString& path) override
    {
        loads << path;
        note(u"load "_s + path);
        return loadSucceeds;
    }
    void preloadModel(const QString& path) override
    {
        preloads << path;
        note(u"preload "_s + path);
        if (autoReport)
            emit modelPreloaded(autoReportOk, 0.25);
    }
    void setSongLocked(bool locked) override { songLocked = locked; }
    void setPowerConstrained(bool constrained) override
    {
        powerConstrained = constrained;
        ++powerCalls;
    }
    bool needsModel() override { return needs; }
    void start() override
    {
        ++starts;
        running = true;
        note(u"start"_s);
    }
    void stop() override
    {
        ++stops;
        running = false;
        note(u"stop"_s);
    }
    bool isRunning() override { return running; }

    void reportPreload(bool ok, double seconds = 1.25) { emit modelPreloaded(ok, seconds); }

    // Emits a finished line from a thread of its own, as engines that decode elsewhere do;
    // returns once the emission has happened (the receiver sees it when its loop runs).
    void emitFinalFromThread(const QString& text)
    {
        std::thread([this, text] { emit finalText(text); }).join();
    }
    // Captured audio, delivered from a thread of its own as the capture thread does.
    void emitAudioFromThread(const std::vector<float>& samples)
    {
        std::thread([this, samples] { emit audioCaptured(samples); }).join();
    }

private:
    void note(const QString& call)
    {
        if (journal)
            journal->append(name + u": "_s + call);
    }
};

} // namespace ryx::test
