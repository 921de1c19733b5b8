#pragma once

// A decoder that says what the test scripts: its texts in turn, each round taking a set
// number of seconds on its own clock, and optionally held inside decode until released.
// It records every request and the capture fed before it, and counts decoders freed.

#include "speech/WhisperCppTranscriber.h"

#include <QAudioDevice>
#include <QStringList>

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>

namespace ryx::test {

struct DecodeScript {
    struct Seen {
        std::size_t samples = 0;
        std::string language;
        std::string prompt;
        int threads = 0;
        bool retryWarmer = false;
        long long fedBefore = 0; // samples the test had fed when the round began
    };

    std::mutex mutex;
    std::condition_variable changed;
    double clock = 1000.0;
    double roundSeconds = 0.5;
    QStringList texts; // one per round; rounds beyond the list say nothing
    bool multilingual = true;
    bool hold = false;
    std::atomic<int> inside{0};
    int finished = 0;
    std::vector<Seen> seen;
    std::atomic<long long> fed{0};
    std::atomic<int> freed{0};

    void release()
    {
        std::lock_guard lock(mutex);
        hold = false;
        changed.notify_all();
    }
};

class ScriptedDecoder final : public WhisperDecoder {
public:
    explicit ScriptedDecoder(std::shared_ptr<DecodeScript> script) : m_script(std::move(script)) {}
    ~ScriptedDecoder() override { ++m_script->freed; }

    bool isMultilingual() const override { return m_script->multilingual; }

    std::optional<std::string> decode(const Request& request) override
    {
        std::unique_lock lock(m_script->mutex);
        DecodeScript& s = *m_script;
        const std::size_t index = s.seen.size();
        s.seen.push_back({request.samples.size(), request.language, request.prompt, request.threads,
                          request.retryWarmer, s.fed.load()});
        ++s.inside;
        s.changed.notify_all();
        s.changed.wait(lock, [&s] { return !s.hold; });
        --s.inside;
        ++s.finished;
        s.clock += s.roundSeconds;
        s.changed.notify_all();
        return index < std::size_t(s.texts.size()) ? s.texts.at(qsizetype(index)).toStdString() : std::string();
    }

    double now() const override
    {
        std::lock_guard lock(m_script->mutex);
        return m_script->clock;
    }

private:
    std::shared_ptr<DecodeScript> m_script;
};

// A transcriber on scripted decoders, by default capturing from nothing: the test feeds its
// intake. Paths ending in ".bad" fail to open. Seams the test gives are kept.
inline std::unique_ptr<WhisperCppTranscriber> scriptedTranscriber(const std::shared_ptr<DecodeScript>& script,
                                                                  WhisperCppTranscriber::Options options,
                                                                  WhisperCppTranscriber::Seams seams = {})
{
    seams.openModel = [script](const QString& path, QString* problem) -> std::shared_ptr<WhisperDecoder> {
        if (path.endsWith(QLatin1String(".bad"))) {
            *problem = QStringLiteral("scripted failure");
            return nullptr;
        }
        return std::make_shared<ScriptedDecoder>(script);
    };
    if (!seams.chooseInput) {
        seams.chooseInput = [](bool* fellBack) {
            if (fellBack)
                *fellBack = false;
            return QAudioDevice();
        };
    }
    return std::make_unique<WhisperCppTranscriber>(options, std::move(seams));
}

} // namespace ryx::test
