// Arbitrary bytes as a presentation. A read succeeds only for what the recogniser takes,
// gives text slides of lines holding a letter or digit, and a song of the same lines;
// colour texts are empty or #RRGGBB.
#include "import/propresenter/Presentation.h"

#include <QRegularExpression>

#include <cstdlib>

using namespace ryx::propresenter;

namespace {

bool hasLetterOrDigit(const QString& line)
{
    for (char32_t c : line.toUcs4()) {
        if (QChar::isLetterOrNumber(c))
            return true;
    }
    return false;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArrayView input(reinterpret_cast<const char*>(data), qsizetype(size));
    static const QRegularExpression hex(QStringLiteral("^(#[0-9A-F]{6})?$"));
    const QString colour = colorText(input);
    if (!hex.match(colour).hasMatch() || colour == QLatin1String("#000000"))
        std::abort();

    const int maxLines = size > 0 ? int(data[0] % 4) : 2;
    const PresentationImport result = readPresentation(input, QString(), maxLines);
    if (result.ok != result.error.isEmpty() || (result.ok && !isPresentation(input)))
        std::abort();
    if (!result.ok) {
        if (!result.cue.slides.isEmpty() || !result.title.isEmpty())
            std::abort();
        return 0;
    }
    qsizetype slideLines = 0;
    for (const ryx::Slide& slide : result.cue.slides) {
        if (slide.lines.isEmpty() || !hex.match(slide.labelColor).hasMatch())
            std::abort();
        for (const QString& line : slide.lines) {
            if (!hasLetterOrDigit(line))
                std::abort();
        }
        slideLines += slide.lines.size();
    }
    qsizetype songLines = 0;
    for (const ryx::SongSection& section : songFromPresentation(result).sections)
        songLines += section.lines.size();
    if (songLines != slideLines || result.title.isEmpty() || result.cue.title != result.title)
        std::abort();
    return 0;
}
