#pragma once

#include "model/theme/ContentTemplate.h"
#include "model/theme/Theme.h"
#include "model/theme/ThemeObject.h"

#include <QList>
#include <QString>

#include <optional>

// The default content layouts of a theme, built from its classic styles. Ids are formed
// with a suffix: Theme::buildContentTemplates passes "fill", so its layouts and objects
// have the same fixed ids in every theme; the theme editor passes a fresh one.
namespace ryx {

// Indexed scripture tokens exist for 1..8 translations; larger counts are laid out as 8.
inline constexpr int kMaxCompareTranslations = 8;

// "Lyrics"-style layout: a section label over the lyric lines. Id: lower-case name + "-" + suffix.
ContentTemplate makeSectionTemplate(const Theme& theme, const QString& name, const QString& idSuffix);
// "Bible"-style layout: verse, reference and translation name.
ContentTemplate makeVerseTemplate(const Theme& theme, const QString& name, const QString& idSuffix);
// "Compare <count>": count translations side by side; no objects for a count below 1.
ContentTemplate makeCompareTemplate(const Theme& theme, int count, const QString& idSuffix);
// The translation-name object, under the reference object when one is given.
ThemeObject makeTranslationObject(const Theme& theme, const QString& idSuffix,
                                  const std::optional<ThemeObject>& reference, int z);
// True when a text object's text contains "{{translation}}".
bool hasTranslationObject(const QList<ThemeObject>& objects);

} // namespace ryx
