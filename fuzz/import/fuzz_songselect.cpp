// Arbitrary bytes as SongSelect text: ok exactly when sections were read, each under a
// canonical heading with trimmed non-empty lines, the copyright the join of its lines and
// the number digits only.
#include "common/FuzzCheck.h"
#include "import/LyricChecks.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    ryx::SongSelectTextParser::looksLikeSongSelect(text);
    ryx::fuzz::check(ryx::test::songSelectBroken(ryx::SongSelectTextParser::parse(text)).isEmpty());
    return 0;
}
