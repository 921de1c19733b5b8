// Arbitrary bytes as a message tree holding RTF and as an RTF document. Every line is
// non-empty and trimmed and holds no line break or zero-width character.
#include "import/propresenter/RtfText.h"

#include <cstdlib>

using namespace ryx::propresenter;

namespace {

void checkLines(const QStringList& lines)
{
    for (const QString& line : lines) {
        if (line.isEmpty() || line != line.trimmed())
            std::abort();
        for (QChar c : line) {
            const char16_t u = c.unicode();
            if (u == u'\n' || u == u'\r' || u == 0x2028 || u == 0x2029 || u == 0x200B || u == 0x200C
                || u == 0x200D || u == 0xFEFF)
                std::abort();
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArrayView input(reinterpret_cast<const char*>(data), qsizetype(size));
    for (const QByteArray& document : collectRtf(input, kRtfSearchDepth)) {
        if (!document.startsWith("{\\rtf") || document.size() <= 5)
            std::abort();
        checkLines(rtfToLines(document));
    }
    checkLines(rtfToLines(input));
    double points = -1;
    QColor colour;
    int alignment = -1;
    const bool named = readRtfStyle(input, &points, &colour, &alignment);
    if (points < 0 || (!named && points != 0) || alignment < -1 || alignment > 2)
        std::abort();
    return 0;
}
