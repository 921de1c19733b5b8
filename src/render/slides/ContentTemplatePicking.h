#pragma once

#include "model/theme/ContentTemplate.h"
#include "model/service/Slide.h"
#include "model/theme/Theme.h"
#include "model/theme/ThemeObject.h"

#include <QList>
#include <QString>
#include <QStringList>

// Which objects of a theme draw a slide: a content template chosen by name or by the
// tokens it shows, or the theme's own object scene. Lower-third templates never draw
// slides.
namespace ryx {

// The objects that draw the slide; an empty list means the classic layout.
QList<ThemeObject> contentTemplateObjects(const Theme& theme, const Slide& slide);

// "Compare N" (when it shows "{{verse:1}}"), "Bible" or "Lyrics" by name, else the first
// template showing the slide's tokens; none for other kinds. Points into theme.slides.
const ContentTemplate* pickContentTemplate(const Theme& theme, const Slide& slide);

// The first content template whose name equals `name` ignoring case.
const ContentTemplate* findContentTemplateByName(const Theme& theme, const QString& name);
// The first content template with a text object holding one of the tokens.
const ContentTemplate* findContentTemplateByToken(const Theme& theme, const QStringList& tokens);

} // namespace ryx
