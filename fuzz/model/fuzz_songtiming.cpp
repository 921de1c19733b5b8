// Feeds arbitrary bytes to the reader of a stored slide timing: it never fails, and what
// it gives always pairs one slide with each start, and writing that back and reading it
// again gives the same lists.
#include "model/service/SongTiming.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray stored(reinterpret_cast<const char*>(data), qsizetype(size));
    const ryx::SongTiming timing = ryx::songTimingFromStored(stored);
    if (timing.slides.size() != timing.starts.size())
        std::abort();
    const ryx::SongTiming again = ryx::songTimingFromStored(ryx::songTimingToStored(timing));
    if (again.starts != timing.starts || again.slides != timing.slides)
        std::abort();
    return 0;
}
