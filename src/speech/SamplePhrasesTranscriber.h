#pragma once

#include "speech/Transcriber.h"

#include <QStringList>

#include <cstdint>

class QTimer;

namespace ryx {

// A demonstration backend: while running it says one of seven canned phrases every
// interval (4 s), first as a partial and then as the final text, cycling from the first
// phrase at every start.
class SamplePhrasesTranscriber final : public Transcriber {
    Q_OBJECT

public:
    explicit SamplePhrasesTranscriber(QObject* parent = nullptr);
    ~SamplePhrasesTranscriber() override;

    // Takes effect at the next start; tests shorten it.
    void setPhraseInterval(int ms) { m_intervalMs = ms; }
    int phraseInterval() const { return m_intervalMs; }

    TranscriberStats takeStats() override { return {}; }
    double realtimeFactor() override { return 0.0; }
    bool loadModel(const QString&) override { return true; }
    void preloadModel(const QString&) override {}
    void setSongLocked(bool) override {}
    void setPowerConstrained(bool) override {}
    bool needsModel() override { return false; }
    void start() override;
    void stop() override;
    bool isRunning() override { return m_timer != nullptr; }

private:
    void tick();

    QTimer* m_timer = nullptr;
    std::int64_t m_index = 0;
    const QStringList m_phrases;
    int m_intervalMs = 4000;
};

} // namespace ryx
