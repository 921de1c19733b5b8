/*
 * Prepares wording and slides for export, working on copies. Redaction changes only slides that
 * are both scripture and licensed.
 */
#include "documents/packages/ExportText.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

namespace ryx {

QString countedNoun(int count, const QString& noun)
{
    // The two-string arg fills both places in one pass, so a percent sign in the noun is not taken
    // for a place marker.
    return u"%1 %2%3"_s.arg(count).arg(noun, count == 1 ? QString() : u"s"_s);
}

QList<Slide> redactLicensedScripture(const QList<Slide>& slides)
{
    QList<Slide> result = slides;
    for (Slide& slide : result) {
        if (slide.kind != SlideKind::Scripture || !slide.isLicensed)
            continue;
        const QString translation = slide.translation.isEmpty()
            ? QCoreApplication::translate("ryx::ExportText", "a licensed translation")
            : slide.translation;
        // The whole list is replaced by this single notice, however many verses there were.
        slide.verses = {QCoreApplication::translate(
                            "ryx::ExportText",
                            "[The text of %1 is licensed and was not exported. Open this document in Kelvane to "
                            "display it.]")
                            .arg(translation)};
    }
    return result;
}

} // namespace ryx
