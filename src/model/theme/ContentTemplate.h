#pragma once

#include "model/theme/ThemeObject.h"

#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>

namespace ryx {

// A named object layout of a theme ("Lyrics", "Bible", "Compare %1"), or, with the role
// "lowerThird", a layout that draws lower thirds and is never picked for a slide.
struct ContentTemplate {
    QString id;
    QString name;
    QList<ThemeObject> objects;
    QString role;
    bool autoPlace = false; // move the objects as a group to the lower third's placement
    QString lowerThirdContent; // "lyrics", "scripture", or empty for title and subtitle

    ContentTemplate();

    // Only the exact role "lowerThird" counts; any other role is a content layout.
    bool isLowerThird() const;
    // True when the text of a text object contains one of the tokens (case-sensitive);
    // shapes and images are not looked at.
    bool usesAnyToken(const QStringList& tokens) const;
    // How many translations a compare layout shows: the highest N of 1..8 for which a
    // text object (visible or not) holds "{{verse:N}}"; 0 when none does. Gaps do not
    // matter.
    int verseSlotCount() const;
};

// Position of the first content layout (not a lower third) whose name equals the given
// one ignoring case; -1 when there is none.
int findContentTemplate(const QList<ContentTemplate>& templates, const QString& name);

ContentTemplate contentTemplateFromJson(const QJsonObject& object);
QJsonObject contentTemplateToJson(const ContentTemplate& contentTemplate);

} // namespace ryx
