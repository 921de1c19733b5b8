#pragma once

#include <QObject>
#include <QString>
#include <QVariantList>

#include <functional>

namespace ryx {

// How well live detection follows a service, reported as telemetry. The main window feeds
// it from the detection controller and the engine and gives it a probe for the speech
// engine's statistics. Process-wide, GUI thread only. Nothing is recorded or sent yet.
class DetectionQuality : public QObject {
    Q_OBJECT

public:
    static DetectionQuality& instance();

    // Samples the speech engine and calls engineHealth; set by the owner.
    std::function<void()> healthProbe;

    void detectStart(const QString& engine, const QString& model, const QString& mode, const QString& language);
    void detectStop(const QString& reason);
    void detectMatch(int cueIndex, const QString& title, const QString& cueKind, double confidence);
    void cueChange(int cueIndex, const QString& cueKind);
    void noteFinalTranscript();
    void engineHealth(double rtf, int drops, int emptyRounds, int reconnects);

    // Tests see every call by name with its arguments; an empty recorder stops that.
    using Recorder = std::function<void(const QString& call, const QVariantList& args)>;
    void setRecorderForTest(Recorder recorder) { m_recorder = std::move(recorder); }

private:
    DetectionQuality() = default;
    void record(const QString& call, const QVariantList& args);

    Recorder m_recorder;
};

} // namespace ryx
