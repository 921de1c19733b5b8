#include "scripture/bible/VerseLocation.h"

using namespace Qt::StringLiterals;

namespace ryx {

QString VerseLocation::label() const
{
    return u"%1 %2:%3"_s.arg(book).arg(chapter).arg(verse);
}

} // namespace ryx
