// Feeds arbitrary bytes to the speech model check: it never crashes, never reads beyond the
// bytes and every refusal says why.
#include "speech/whisper/WhisperModelCheck.h"

#include <QBuffer>

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    QBuffer buffer;
    buffer.setData(reinterpret_cast<const char*>(data), qsizetype(size));
    buffer.open(QIODevice::ReadOnly);
    const ryx::WhisperModelCheck check = ryx::checkWhisperModel(buffer);
    // A model is far larger than anything the fuzzer makes, so nothing it gives may pass.
    if (check.ok() || check.problem.isEmpty())
        std::abort();
    return 0;
}
