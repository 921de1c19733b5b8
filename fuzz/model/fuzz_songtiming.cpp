// Feeds arbitrary bytes to the reader of a stored slide timing: it never fails, and what
// it gives always pairs one slide with each start.
#include "model/service/SongTiming.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray stored(reinterpret_cast<const char*>(data), qsizetype(size));
    const ryx::SongTiming timing = ryx::songTimingFromStored(stored);
    if (timing.slides.size() != timing.starts.size())
        std::abort();
    return 0;
}
