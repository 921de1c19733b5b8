/*
 * Decides which slide templates count as a theme's content, which may be deleted, and how new ones
 * are made by copying or from a built-in layout. The delete rule counts through
 * isThemeContentTemplate, which in turn picks its criterion by isLowerThirdTheme. Results are
 * returned as values and the theme passed in is not changed, so storing them is up to the caller.
 */
#include "editors/theme/SlideTemplateRules.h"

#include "model/theme/DefaultContentTemplates.h"

#include <QHash>
#include <QUuid>

using namespace Qt::StringLiterals;

namespace ryx {

bool isLowerThirdTheme(const Theme& theme)
{
    return theme.contentLowerThirds && theme.contentLowerThirds->enabled;
}

bool isLowerThirdTemplateFor(const ContentTemplate& slideTemplate, const QString& content)
{
    return slideTemplate.isLowerThird() && slideTemplate.lowerThirdContent == content;
}

int templateUsedFor(const QList<ContentTemplate>& templates, const QString& content)
{
    for (qsizetype i = 0; i < templates.size(); ++i) {
        if (isLowerThirdTemplateFor(templates.at(i), content) && templates.at(i).verseSlotCount() == 0)
            return int(i);
    }
    return -1;
}

bool isThemeContentTemplate(const Theme& theme, const ContentTemplate& slideTemplate)
{
    if (isLowerThirdTheme(theme))
        return !slideTemplate.lowerThirdContent.isEmpty();
    return !slideTemplate.isLowerThird();
}

bool canDeleteTemplate(const Theme& theme, int index)
{
    if (index < 0 || index >= theme.slides.size())
        return false;
    if (!isThemeContentTemplate(theme, theme.slides.at(index)))
        return true;
    // With two content templates the count is 2 and either may go; with one it is 1 and that one
    // stays.
    const auto count = std::count_if(theme.slides.cbegin(), theme.slides.cend(),
                                     [&](const ContentTemplate& t) { return isThemeContentTemplate(theme, t); });
    return count > 1;
}

ContentTemplate duplicateTemplate(const ContentTemplate& original)
{
    ContentTemplate copy = original;
    copy.id = newUuidText();
    copy.name = original.name + u" copy"_s;
    QHash<QString, QString> renamed;
    for (ThemeObject& object : copy.objects) {
        const QString fresh = newUuidText();
        // Two objects sharing an id: targets follow the first, as a lookup by id would.
        if (!renamed.contains(object.id))
            renamed.insert(object.id, fresh);
        object.id = fresh;
    }
    // A second pass, because a target may name an object further down the list, whose new id the
    // first pass has not made yet. A target that names no object here keeps its text.
    for (ThemeObject& object : copy.objects) {
        if (!object.fit)
            continue;
        for (QString& target : object.fit->targets)
            target = renamed.value(target, target);
    }
    return copy;
}

ContentTemplate builtInLayoutFor(const Theme& theme, const QString& name, const QString& idSuffix)
{
    if (name.compare(u"Bible"_s, Qt::CaseInsensitive) == 0)
        return makeVerseTemplate(theme, name, idSuffix);
    const QString prefix = u"Compare "_s;
    if (name.startsWith(prefix, Qt::CaseInsensitive)) {
        bool ok = false;
        // "Compare 3" leaves "3" and gives 3 columns; "Compare 1" and "Compare x" fall through to
        // the section layout.
        const int count = name.mid(prefix.size()).toInt(&ok);
        if (ok && count > 1)
            return makeCompareTemplate(theme, count, idSuffix);
    }
    return makeSectionTemplate(theme, name, idSuffix);
}

QString newUuidText()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces);
}

} // namespace ryx
