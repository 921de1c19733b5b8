// Arbitrary bytes through the font file check. A file that passes still passes with bytes
// appended (every table lies inside it), and the check never reads outside the buffer.
#include "import/fonts/FontFileCheck.h"

#include <QByteArray>

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArrayView input(reinterpret_cast<const char*>(data), qsizetype(size));
    if (ryx::isStructurallyValidFont(input)) {
        const QByteArray longer = input.toByteArray() + QByteArray(16, '\0');
        if (!ryx::isStructurallyValidFont(longer))
            std::abort();
    }
    return 0;
}
