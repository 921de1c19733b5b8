// Arbitrary bytes as an older presentation document, decoded and scanned as a file's bytes
// are. A failure carries one of the two messages and nothing else; a success has a title,
// only text slides with ids, non-empty trimmed lines, and bytes holding the root marker.
#include "import/propresenter/Pro6Document.h"

#include <cstdlib>

using namespace Qt::StringLiterals;
using namespace ryx::propresenter;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArrayView input(reinterpret_cast<const char*>(data), qsizetype(size));
    const Pro6Document document = readPro6Bytes(input, u"fuzz.pro6"_s);
    if (!document.ok) {
        if (document.error != u"Couldn't read fuzz.pro6 as text."
            && document.error != u"Couldn't find <RVPresentationDocument> root element.")
            std::abort();
        if (!document.title.isEmpty() || !document.slides.isEmpty())
            std::abort();
        return 0;
    }
    if (!document.error.isEmpty() || document.title.isEmpty() || document.slides.isEmpty() || !isPro6Document(input))
        std::abort();
    for (const ryx::Slide& slide : document.slides) {
        if (slide.id.isEmpty() || slide.kind != ryx::SlideKind::Text || slide.lines.isEmpty())
            std::abort();
        for (const QString& line : slide.lines) {
            if (line.isEmpty() || line != line.trimmed())
                std::abort();
        }
    }
    return 0;
}
