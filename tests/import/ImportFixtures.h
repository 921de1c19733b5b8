#pragma once

// Files for the inbox tests: a presentation of one verse and one chorus from the wire
// writer, and a write that makes the folders on the way.
#include "import/PresentationWriter.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>

namespace ryx::test {

inline bool writeFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

// A presentation of one verse (its two lines) and one chorus.
inline QByteArray presentation(const QString& verse, const QString& chorus = QStringLiteral("Praise Him"))
{
    return PresentationWriter()
        .group(QStringLiteral("Verse 1"), {QStringLiteral("a")})
        .group(QStringLiteral("Chorus"), {QStringLiteral("b")})
        .cue(QStringLiteral("a"), {verse, verse + QStringLiteral(" again")})
        .cue(QStringLiteral("b"), {chorus})
        .bytes();
}

} // namespace ryx::test
