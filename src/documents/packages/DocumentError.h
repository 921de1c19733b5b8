#pragma once

#include <QString>

namespace ryx {

// Why reading or writing an own document failed, and the message the user sees for it.
struct DocumentError {
    enum Kind { None = 0, NotADocument = 1, NewerVersion = 2, PackageFailed = 3 };

    int kind = None;
    QString detail; // NotADocument: the file's name; PackageFailed: the container's text
    int version = 0; // NewerVersion: the version found

    static DocumentError notADocument(const QString& displayName);
    static DocumentError packageFailed(const QString& containerError);

    QString text() const;
};

} // namespace ryx
