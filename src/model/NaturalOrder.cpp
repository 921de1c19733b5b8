#include "model/NaturalOrder.h"

#include <QCollator>
#include <QLocale>

#include <algorithm>

namespace ryx {

void sortNaturally(QStringList& texts)
{
    // Qt ignores numeric mode under the C locale, so natural order needs a real one there.
    QLocale locale;
    if (locale.language() == QLocale::C)
        locale = QLocale(QLocale::English, QLocale::UnitedStates);
    QCollator collator(locale);
    collator.setNumericMode(true);
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::sort(texts.begin(), texts.end(), collator);
}

} // namespace ryx
