// Arbitrary bytes as lyric text: at least one slide, a blank one only alone, text lines
// non-empty, trimmed and free of chord brackets, line ends and doubled blanks; without a
// directive brace the title is the fallback one.
#include "common/FuzzCheck.h"
#include "import/LyricChecks.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    ryx::fuzz::check(ryx::test::chordProBroken(text, ryx::parseChordPro(text)).isEmpty());
    return 0;
}
