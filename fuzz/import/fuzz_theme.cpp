// Arbitrary bytes as a theme. A read succeeds only with a text size above 0; every element
// found has one, and every fallback size is a whole number from 8 to 800.
#include "import/propresenter/ThemeReader.h"

#include <cmath>
#include <cstdlib>

using namespace ryx::propresenter;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArrayView input(reinterpret_cast<const char*>(data), qsizetype(size));
    for (double candidate : fontSizeCandidates(input)) {
        if (!(candidate >= 8 && candidate <= 800) || std::abs(candidate - std::round(candidate)) >= 1e-6)
            std::abort();
    }
    QList<ThemeTextElement> elements;
    collectTextElements(input, elements, 0);
    for (const ThemeTextElement& element : elements) {
        if (!(element.fontSize > 0) || element.name.isEmpty() || element.alignment < 0 || element.alignment > 2)
            std::abort();
    }
    const ThemeImport result = readTheme(input, QStringLiteral("Fuzz"));
    if (result.ok != result.error.isEmpty() || result.ok == elements.isEmpty())
        std::abort();
    if (result.ok && !(result.theme.lineFontSize > 0 && result.theme.lineFontSize == result.theme.verseFontSize))
        std::abort();
    return 0;
}
