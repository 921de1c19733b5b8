#pragma once

#include "documents/packages/DocumentError.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>

namespace ryx {

class FileOps;

// Moving a document's media into a package and back out again.
class RyxPackage {
public:
    static constexpr char packagePathPrefix[] = "ryx-package-path:";
    static constexpr char packageUrlPrefix[] = "ryx-package-url:";

    // Maps a file inside the package root to the path the document shall name instead.
    using Resolve = std::function<QString(const QString& extractedPath)>;

    // The document with every string naming a local media file (a regular file with a
    // media kind, by absolute path or file URL) replaced by a package reference, the file
    // copied once into the package folder's "Media". Network paths are never looked at.
    // Empty bytes for text that is not a JSON object or array.
    static QByteArray packMedia(const QByteArray& documentBytes, const QString& packageFolder,
                                FileOps* files = nullptr);

    // The document with package references replaced by what `resolve` answers for the
    // entry, called once per entry. References leaving the package root, or reaching a
    // link that leads outside its real folder, stay as they are. Empty bytes for text
    // that is not a JSON object or array.
    static QByteArray unpackMedia(const QByteArray& documentBytes, const QString& packageRoot,
                                  const Resolve& resolve);
};

// The import resolve function: the file's copy in the documents folder's "Media/Assets",
// reusing a copy there whose content is equal, else under the first free numbered name.
// The given path when the file cannot be copied.
QString copyIntoDocumentsMedia(const QString& path, FileOps* files = nullptr);

// The package as a folder: a folder package where it lies (`madeTemporary` false), a
// zip extracted into a new "RYX-package-" folder (`madeTemporary` true; the caller
// removes it). Nothing on failure, with `error` set.
std::optional<QString> unpackToTemporaryFolder(const QString& packagePath, bool& madeTemporary,
                                               DocumentError* error = nullptr, FileOps* files = nullptr);

} // namespace ryx
