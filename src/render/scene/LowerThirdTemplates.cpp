/*
 * Chooses the template that a lower third is laid out with, through a chain of fallbacks that
 * always ends in a built-in one. Content lower thirds and plain ones draw from the same list but
 * never share a template: the first need a content kind set on it, the second need it empty.
 * Results are copies, so they stay valid when the list changes.
 */
#include "render/scene/LowerThirdTemplates.h"

#include "looks/BuiltInLooks.h"
#include "looks/CompareLooks.h"
#include "looks/LowerThirdPresets.h"
#include "model/Constants.h"

using namespace Qt::StringLiterals;

namespace ryx {

ContentTemplate resolveContentTemplate(const ThemeContent& content,
                                       const std::optional<ContentLowerThirdSettings>& settings,
                                       const QList<ContentTemplate>& templates)
{
    const qsizetype n = content.verses.size();
    if (n < 2) {
        QList<const ContentTemplate*> candidates;
        for (const ContentTemplate& t : templates) {
            if (t.isLowerThird() && t.lowerThirdContent == content.kind && t.verseSlotCount() == 0)
                candidates.append(&t);
        }
        QString wanted;
        // Every kind other than lyrics uses the scripture id.
        if (settings)
            wanted = content.kind == kLyricsKind ? settings->lyricsTemplateID : settings->scriptureTemplateID;
        if (!wanted.isEmpty()) {
            for (const ContentTemplate* t : std::as_const(candidates)) {
                if (t->id == wanted)
                    return *t;
            }
            // The id may name a look made for another content kind, which must not be used here.
            if (const std::optional<ContentTemplate> builtIn = findBuiltInLook(wanted);
                builtIn && builtIn->lowerThirdContent == content.kind)
                return *builtIn;
        }
        // A wanted id that matched nothing is not an error; the first fitting template is used.
        if (!candidates.isEmpty())
            return *candidates.first();
        return defaultBuiltInLook(content.kind);
    }

    const QString name = u"compare %1"_s.arg(n);
    const ContentTemplate* sameCount = nullptr;
    for (const ContentTemplate& t : templates) {
        if (!t.isLowerThird() || t.lowerThirdContent != kScriptureKind)
            continue;
        const int slotCount = t.verseSlotCount();
        if (slotCount == 0 || slotCount != n)
            continue;
        // A name match wins even after an earlier template with the right number of slots. For
        // three verses, "Compare 3" further down the list beats another three-slot template above
        // it.
        if (t.name.compare(name, Qt::CaseInsensitive) == 0)
            return t;
        if (!sameCount)
            sameCount = &t;
    }
    if (sameCount)
        return *sameCount;
    return makeComparePreset(std::size_t(n), false);
}

ContentTemplate resolveLowerThirdTheme(const LowerThird& lowerThird, const QList<ContentTemplate>& templates)
{
    const ContentTemplate* first = nullptr;
    for (const ContentTemplate& t : templates) {
        if (!t.isLowerThird() || !t.lowerThirdContent.isEmpty())
            continue;
        if (!lowerThird.templateID.isEmpty() && t.id == lowerThird.templateID)
            return t;
        if (!first)
            first = &t;
    }
    // Built-in presets are asked only after the whole list, so a theme's template with the same id
    // takes precedence.
    if (!lowerThird.templateID.isEmpty()) {
        if (std::optional<ContentTemplate> preset = findLowerThirdPreset(lowerThird.templateID))
            return *std::move(preset);
    }
    // Reached without an id, and also with an id that neither the list nor the presets know.
    if (first)
        return *first;
    return lowerThirdPresetForStyle(lowerThird.style);
}

} // namespace ryx
