// Arbitrary bytes as a slide part, a relationships part and (split at the first NUL) a
// presentation part with its relationships. Lines are trimmed and non-empty; every slide
// part the order yields is a clean package path that stays inside the package.
#include "import/decks/PptxParts.h"

#include <QDir>

#include <cstdlib>

using namespace ryx;

namespace {

void checkPart(const QString& part)
{
    if (part.isEmpty() || part.startsWith(QLatin1Char('/')) || part.startsWith(QLatin1String("../"))
        || part == QLatin1String("..") || part.contains(QLatin1Char('\\')) || part.contains(QLatin1Char(':'))
        || QDir::cleanPath(part) != part)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray input(reinterpret_cast<const char*>(data), qsizetype(size));
    for (const QString& line : pptxSlideParagraphs(input))
        if (line.isEmpty() || line != line.trimmed())
            std::abort();

    for (const auto& [id, target] : readPptxRelationships(input)) {
        for (const QString& source : {QStringLiteral("ppt/slides/slide1.xml"), QStringLiteral("ppt/presentation.xml")}) {
            const QString part = pptxResolveTarget(source, target);
            if (!part.isEmpty())
                checkPart(part);
        }
    }

    const qsizetype split = input.indexOf('\0');
    const QByteArray presentation = split < 0 ? input : input.left(split);
    const QByteArray relationships = split < 0 ? input : input.mid(split + 1);
    for (const QString& part : pptxListedSlideParts(presentation, relationships))
        checkPart(part);

    if (pptxSlideNumber(QString::fromUtf8(input)) < 0)
        std::abort();
    return 0;
}
