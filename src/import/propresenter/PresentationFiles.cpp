/*
 * Finds presentation files below a folder by name alone, handing filesBelow a filter; nothing is
 * opened.
 */
#include "import/propresenter/PresentationFiles.h"

#include "import/propresenter/FolderWalk.h"

#include <QFileInfo>

namespace ryx::propresenter {

QStringList findPresentationFiles(const QString& folder)
{
    return filesBelow(folder, [](const QString& name) {
        const bool presentation = name.endsWith(QLatin1String(".pro"), Qt::CaseInsensitive)
                                  || name.endsWith(QLatin1String(".pro7"), Qt::CaseInsensitive);
        return presentation && !hasUnderscorePrefix(name);
    });
}

bool hasUnderscorePrefix(const QString& path)
{
    // Only the last path component counts: "_old/Song.pro" has no prefix, "old/_Song.pro" does.
    return QFileInfo(path).completeBaseName().startsWith(u'_');
}

} // namespace ryx::propresenter
