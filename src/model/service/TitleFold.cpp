#include "model/service/TitleFold.h"

namespace ryx {

QString normalizeTitle(const QString& title)
{
    const QString decomposed = title.normalized(QString::NormalizationForm_D);
    QString folded;
    folded.reserve(decomposed.size());
    bool pendingSpace = false;
    // Code unit by code unit: a surrogate half is neither letter nor digit and separates.
    for (const QChar c : decomposed) {
        if (c.combiningClass() != 0)
            continue;
        if (!c.isLetterOrNumber()) {
            pendingSpace = !folded.isEmpty();
            continue;
        }
        if (pendingSpace) {
            folded.append(QLatin1Char(' '));
            pendingSpace = false;
        }
        folded.append(c.toLower());
    }
    return folded;
}

} // namespace ryx
