/*
 * Serves the built-in looks by kind or by id. The lyrics and scripture lists are built on first
 * request and kept until the program ends, while compare looks are kept nowhere: the id search
 * makes them anew once both lists have missed.
 */
#include "looks/BuiltInLooks.h"

#include "looks/CompareLooks.h"
#include "looks/LowerThirdPresets.h"
#include "looks/LyricsLooks.h"
#include "looks/ScriptureLooks.h"
#include "model/Constants.h"

#include <QSet>

using namespace Qt::StringLiterals;

namespace ryx {

const QList<ContentTemplate>& builtInLyricsLooks()
{
    static const QList<ContentTemplate> looks = buildLyricsPresets();
    return looks;
}

const QList<ContentTemplate>& builtInScriptureLooks()
{
    static const QList<ContentTemplate> looks = buildScripturePresets();
    return looks;
}

QList<ContentTemplate> builtInLooksForKind(const QString& kind)
{
    return kind == kLyricsKind ? builtInLyricsLooks() : builtInScriptureLooks();
}

ContentTemplate defaultBuiltInLook(const QString& kind)
{
    // constFirst needs a non-empty list. Whatever a builder puts first is the default, so
    // reordering its looks changes it.
    return builtInLooksForKind(kind).constFirst();
}

std::optional<ContentTemplate> findBuiltInLook(const QString& id)
{
    // A copy: append detaches it and leaves the kept list alone.
    QList<ContentTemplate> looks = builtInLyricsLooks();
    looks.append(builtInScriptureLooks());
    for (const ContentTemplate& look : std::as_const(looks)) {
        if (look.id == id)
            return look;
    }
    // At most six looks are made here, static before animated for 2, 3 and 4 columns.
    for (std::size_t columns = 2; columns <= 4; ++columns) {
        for (const bool animated : {false, true}) {
            ContentTemplate look = makeComparePreset(columns, animated);
            if (look.id == id)
                return look;
        }
    }
    return std::nullopt;
}

bool isGalleryPresetId(const QString& id)
{
    // Written out by hand, so a renamed static look needs its new id here.
    static const QSet<QString> staticLooks = {
        u"preset.lyrics.cleanText"_s,        u"preset.lyrics.solidBand"_s,
        u"preset.lyrics.gradientFade"_s,     u"preset.lyrics.parallelLines"_s,
        u"preset.scripture.referenceTab"_s,  u"preset.scripture.quoteCard"_s,
        u"preset.scripture.wideBand"_s,      u"preset.scripture.minimal"_s,
    };
    return staticLooks.contains(id);
}

ContentTemplate makeLowerThirdThemeFromPreset(const ContentTemplate& preset, const QString& name)
{
    return makeLowerThirdTheme(preset, name);
}

} // namespace ryx
