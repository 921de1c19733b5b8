#pragma once

#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ryx {

// One loaded speech model as the local recogniser uses it: it decodes a window of mono
// 16 kHz audio to text. The recogniser's rounds each hold the decoder they started with, so
// a model is freed only after the last round using it has finished.
class WhisperDecoder {
public:
    struct Request {
        std::vector<float> samples;
        std::string language;   // "en", "auto" or a two- or three-letter code
        std::string prompt;     // UTF-8, empty for none
        int threads = 1;
        bool retryWarmer = true; // re-decode at higher temperatures when a result is poor
    };

    virtual ~WhisperDecoder() = default;
    virtual bool isMultilingual() const = 0;
    // The window's text, nothing when decoding failed.
    virtual std::optional<std::string> decode(const Request& request) = 0;
    // Seconds on the clock that rounds are timed with.
    virtual double now() const;
};

// Opens the model file at path, or gives null and says why in problem.
using WhisperDecoderOpener = std::function<std::shared_ptr<WhisperDecoder>(const QString& path, QString* problem)>;

} // namespace ryx
