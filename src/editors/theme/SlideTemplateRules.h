#pragma once

#include "model/theme/ContentTemplate.h"
#include "model/theme/Theme.h"

#include <QList>
#include <QString>

// The rules the theme editor applies to a theme's slide templates, kept apart from the
// window so that they read (and test) as plain functions of the data.
namespace ryx {

// Content lower thirds present and switched on; such a theme is listed and extended as a
// lower-third theme.
bool isLowerThirdTheme(const Theme& theme);

// Role "lowerThird" with exactly this lower-third content.
bool isLowerThirdTemplateFor(const ContentTemplate& slideTemplate, const QString& content);

// The template the theme uses for the content: the first lower third for it that shows no
// verse slots; -1 when there is none.
int templateUsedFor(const QList<ContentTemplate>& templates, const QString& content);

// What the Delete rule protects: in a lower-third theme a template with a lower-third
// content, otherwise one that is not a lower third.
bool isThemeContentTemplate(const Theme& theme, const ContentTemplate& slideTemplate);
// A template may go unless it is the theme's only content template.
bool canDeleteTemplate(const Theme& theme, int index);

// A copy under " copy" with a fresh id for it and every object; auto-place targets that
// named an object of the original name its copy.
ContentTemplate duplicateTemplate(const ContentTemplate& original);

// The default layout for a template name: the verse layout for "Bible", the compare layout
// for "Compare N" with N above 1 (both ignoring case), the section layout for any other
// name. Ids end in the given suffix.
ContentTemplate builtInLayoutFor(const Theme& theme, const QString& name, const QString& idSuffix);

// A new UUID as text without braces.
QString newUuidText();

} // namespace ryx
