#pragma once

#include "import/propresenter/LibraryLookup.h"

#include <QHash>
#include <QString>

// Resolves the file references of one import pass. The search folder is walked once, at
// the first reference no candidate finds, into an index of the first entry of each name
// in walk order, so a thousand missing references cost one walk and the answer is the one
// a walk per reference would give. One instance serves one thread.
namespace ryx::propresenter {

class FileResolver
{
public:
    explicit FileResolver(PathContext context);

    // The first candidate that is taken; otherwise the first file or folder below the
    // search folder whose name equals the reference's file name exactly; otherwise empty.
    QString resolve(const ReferenceParts& reference);
    QString resolve(const FileReference& reference) { return resolve(referenceParts(reference)); }

    // The first entry below the search folder named exactly `name`, or empty.
    QString findByName(const QString& name);

    const PathContext& context() const { return m_context; }

private:
    PathContext m_context;
    bool m_indexed = false;
    QHash<QString, QString> m_firstByName; // exact name -> cleaned path
};

} // namespace ryx::propresenter
