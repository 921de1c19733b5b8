/*
 * Answers questions about a theme's layouts and converts them to and from JSON. The token checks
 * search the raw text of the objects and expand nothing. Lookup by name passes over lower thirds,
 * so one of them may share its name with a content layout without being found in its place.
 */
#include "model/theme/ContentTemplate.h"

#include "model/theme/DefaultContentTemplates.h"
#include "model/JsonRead.h"

#include <QJsonArray>

using namespace Qt::StringLiterals;

namespace ryx {

ContentTemplate::ContentTemplate()
    : id(newId())
{
}

bool ContentTemplate::isLowerThird() const
{
    return role == "lowerThird"_L1;
}

bool ContentTemplate::usesAnyToken(const QStringList& tokens) const
{
    for (const ThemeObject& object : objects) {
        if (object.kind != ThemeObjectKind::Text)
            continue;
        for (const QString& token : tokens) {
            if (object.text.contains(token))
                return true;
        }
    }
    return false;
}

int ContentTemplate::verseSlotCount() const
{
    int count = 0;
    for (const ThemeObject& object : objects) {
        if (object.kind != ThemeObjectKind::Text || !object.text.contains("{{verse:"_L1))
            continue;
        // Slots are tried from the top down and only above the best so far, so the first hit is
        // the highest of this object. With "{{verse:1}}" in one object and "{{verse:3}}
        // {{verse:2}}" in the next, count goes to 1 and then to 3. The closing braces keep slot 1
        // from matching "{{verse:10}}".
        for (int slot = kMaxCompareTranslations; slot > count; --slot) {
            if (object.text.contains(u"{{verse:%1}}"_s.arg(slot))) {
                count = slot;
                break;
            }
        }
    }
    return count;
}

int findContentTemplate(const QList<ContentTemplate>& templates, const QString& name)
{
    for (qsizetype i = 0; i < templates.size(); ++i) {
        const ContentTemplate& candidate = templates.at(i);
        // The result is a position, so it goes stale when a layout is inserted before it; search
        // again after such a change.
        if (!candidate.isLowerThird() && candidate.name.compare(name, Qt::CaseInsensitive) == 0)
            return int(i);
    }
    return -1;
}

ContentTemplate contentTemplateFromJson(const QJsonObject& object)
{
    ContentTemplate result;
    result.id = readId(object);
    result.name = readText(object, "name"_L1);
    result.role = readText(object, "role"_L1);
    result.lowerThirdContent = readText(object, "lowerThirdContent"_L1);
    result.autoPlace = readBool(object, "autoPlace"_L1, false);
    // A missing key or a value that is no array gives an empty array, and so a layout without
    // objects. An element that is no JSON object is read as an empty one and still adds a
    // ThemeObject.
    const QJsonArray objects = object.value("objects"_L1).toArray();
    result.objects.reserve(objects.size());
    for (const QJsonValue& element : objects)
        result.objects.append(themeObjectFromJson(element.toObject()));
    return result;
}

QJsonObject contentTemplateToJson(const ContentTemplate& contentTemplate)
{
    QJsonArray objects;
    for (const ThemeObject& object : contentTemplate.objects)
        objects.append(themeObjectToJson(object));
    QJsonObject json{
        {"id"_L1, contentTemplate.id},
        {"name"_L1, contentTemplate.name},
        {"objects"_L1, objects},
    };
    // The fields from here on are left out at their defaults, so a plain content layout is stored
    // with just id, name and objects.
    if (!contentTemplate.role.isEmpty())
        json.insert("role"_L1, contentTemplate.role);
    if (contentTemplate.autoPlace)
        json.insert("autoPlace"_L1, true);
    if (!contentTemplate.lowerThirdContent.isEmpty())
        json.insert("lowerThirdContent"_L1, contentTemplate.lowerThirdContent);
    return json;
}

} // namespace ryx
