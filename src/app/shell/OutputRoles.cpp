#include "app/shell/OutputRoles.h"

#include <QSettings>

using namespace Qt::StringLiterals;

namespace ryx {

QString audienceRoleName()
{
    return u"audience"_s;
}

QString stageRoleName()
{
    return u"stage"_s;
}

QStringList mirrorDisplayNames(const QString& role)
{
    const QSettings settings;
    QStringList names = settings.value(u"screen/%1Mirrors"_s.arg(role)).toStringList();
    names.removeAll(settings.value(u"screen/%1Display"_s.arg(role)).toString());
    names.removeDuplicates();
    return names;
}

} // namespace ryx
