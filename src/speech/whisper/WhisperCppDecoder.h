#pragma once

#include "speech/whisper/WhisperDecoder.h"

struct whisper_context;

namespace ryx {

// The decoder over a whisper.cpp context, freed with the decoder.
class WhisperCppDecoder final : public WhisperDecoder {
public:
    // Checks the file's structure, probes it in a child process, then loads it here. Null
    // with the reason in problem when any step fails; whisper.cpp's errors are logged as
    // warnings along the way.
    static std::shared_ptr<WhisperDecoder> open(const QString& path, QString* problem);

    explicit WhisperCppDecoder(whisper_context* context);
    ~WhisperCppDecoder() override;
    WhisperCppDecoder(const WhisperCppDecoder&) = delete;
    WhisperCppDecoder& operator=(const WhisperCppDecoder&) = delete;

    bool isMultilingual() const override;
    std::optional<std::string> decode(const Request& request) override;

private:
    whisper_context* const m_context;
};

} // namespace ryx
