/*
 * Puts a finished document at its target, as plain bytes or as a zip of a staging folder, and
 * reports failure through the result and an optional error.
 */
#include "documents/packages/DocumentWrite.h"

#include "documents/zip/ZipWrite.h"
#include "model/store/LocalFileOps.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace ryx {

bool writeFileAtomically(const QString& path, const QByteArray& bytes, QString* error, FileOps* fileSeam)
{
    FileOps& files = fileSeam ? *fileSeam : *LocalFileOps::shared();
    const std::unique_ptr<SaveDevice> out = files.openSave(path);
    // The order matters: a missing device is never written to, and a short write never reaches
    // commit, the step that puts the new content in place.
    if (out && out->write(bytes) == bytes.size() && out->commit())
        return true;
    if (error)
        *error = QCoreApplication::translate("ryx::DocumentWrite", "Couldn't write %1").arg(QFileInfo(path).fileName());
    return false;
}

bool zipStagingFolder(const QString& stagingFolder, const QString& targetPath, DocumentError* error, FileOps* files)
{
    QString zipError;
    if (zipFolder(stagingFolder, targetPath, &zipError, files))
        return true;
    if (error)
        *error = DocumentError::packageFailed(zipError);
    return false;
}

} // namespace ryx
