#pragma once

#include "model/theme/ContentTemplate.h"

#include <QList>
#include <QString>

#include <optional>

// The built-in lyrics, scripture and compare looks: lower-third content templates with ids
// "preset." + key. The two lists are built once (thread-safe) and never changed; every
// result is a copy. Only the kind "lyrics" (exact) counts as lyrics, every other kind as
// scripture.
namespace ryx {

const QList<ContentTemplate>& builtInLyricsLooks();
const QList<ContentTemplate>& builtInScriptureLooks();
QList<ContentTemplate> builtInLooksForKind(const QString& kind);
// Clean Text for "lyrics", else Reference Tab.
ContentTemplate defaultBuiltInLook(const QString& kind);

// The lyrics or scripture look with exactly this id, else the compare look of that id
// (two to four columns, static or animated), else none.
std::optional<ContentTemplate> findBuiltInLook(const QString& id);

// True for the four static looks of each list, which the theme editor lists under
// "Static"; false for the animated ones and every compare look.
bool isGalleryPresetId(const QString& id);

// The operator's own copy of a look: a new "lt-" id, the given name unless it is empty,
// role "lowerThird", the look's content kind kept.
ContentTemplate makeLowerThirdThemeFromPreset(const ContentTemplate& preset, const QString& name);

} // namespace ryx
