#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QHash>
#include <QJsonObject>
#include <QString>

namespace ryx {

// What one imported source (a file, or a named part of one) became in the program, and
// the content identity it had then: a changed file updates what it made before, an
// unchanged one is not imported again.
struct SourceMapping {
    struct Target {
        enum Kind { libraryEntry = 0, mediaAsset = 1, theme = 2, serviceTemplate = 3 };

        int kind = libraryEntry;
        QString id;

        bool operator==(const Target&) const = default;
    };

    QString source;
    QString fingerprint; // may be empty
    Target target;
    QDateTime updatedAt; // UTC

    bool operator==(const SourceMapping&) const = default;
};

// "file:" and the cleaned absolute path with forward slashes, then "#" and the fragment
// when there is one.
QString sourceKey(const QString& path, const QString& fragment = QString());

// The mapping file, both ways. Reading its root object drops members without a known target
// kind and keys each mapping by its source. The text is compact JSON with every object's
// members sorted by name, exactly as a QJsonObject of them prints; reading it gives the
// same mappings back.
// Hands the mappings of source `from` and of its fragments ("#" and more) to `to`, fragments
// kept; the old keys go. The count moved.
qsizetype moveSourceMappings(QHash<QString, SourceMapping>& mappings, const QString& from, const QString& to);

QHash<QString, SourceMapping> sourceMappingsFromJson(const QJsonObject& root);
QByteArray sourceMappingsText(const QHash<QString, SourceMapping>& mappings);

} // namespace ryx
