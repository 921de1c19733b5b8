/*
 * Builds the errors met when reading or writing documents and turns them into translated text,
 * where the kind picks the sentence and whether detail or version fills it.
 */
#include "documents/packages/DocumentError.h"

#include <QCoreApplication>

namespace ryx {

DocumentError DocumentError::notADocument(const QString& displayName)
{
    return {NotADocument, displayName, 0};
}

DocumentError DocumentError::packageFailed(const QString& containerError)
{
    return {PackageFailed, containerError, 0};
}

QString DocumentError::text() const
{
    switch (kind) {
    case NotADocument:
        return QCoreApplication::translate("ryx::DocumentError", "“%1” isn't a Kelvane file.").arg(detail);
    case NewerVersion:
        return QCoreApplication::translate("ryx::DocumentError",
                                           "This file was made by a newer Kelvane (format %1). Update Kelvane to open it.")
            .arg(version);
    case PackageFailed:
        return QCoreApplication::translate("ryx::DocumentError", "Couldn't read or write the package: %1").arg(detail);
    // The kind is a plain int, so None and numbers outside the enum both end here and give an
    // empty string.
    default:
        return {};
    }
}

} // namespace ryx
