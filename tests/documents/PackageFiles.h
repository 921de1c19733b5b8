#pragma once

// Files, peers and small libraries shared by the package, export and backup tests.
#include "documents/SongExchange.h"
#include "documents/ZipPeers.h"
#include "documents/packages/OwnDocuments.h"
#include "model/service/Song.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QProcess>
#include <QStringList>
#include <QTest>

namespace packagetest {

// The file helpers the zip peer tests use too.
using ryx::test::filesBelow;
using ryx::test::readFile;
using ryx::test::writeFile;

// Entries of the folder whose names start with "RYX-".
inline QStringList stagingLeftIn(const QString& folder)
{
    return QDir(folder).entryList({QStringLiteral("RYX-*")}, QDir::AllEntries | QDir::Hidden | QDir::System);
}

// Runs Debian's Python (never another install on the PATH) with a script; its exit code.
inline int python(const QString& script, const QStringList& arguments, QByteArray* output = nullptr)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral("/usr/bin/python3"), QStringList{QStringLiteral("-c"), script} + arguments);
    if (!process.waitForFinished(60000))
        return -1;
    if (output)
        *output = process.readAllStandardOutput();
    if (process.exitCode() != 0)
        qWarning("python3: %s", process.readAllStandardError().constData());
    return process.exitCode();
}

// Writes a zip of the given entries (name -> content), names taken exactly as given.
inline bool pythonZip(const QString& zipPath, const QMap<QString, QByteArray>& entries)
{
    QStringList arguments{zipPath};
    for (auto it = entries.cbegin(); it != entries.cend(); ++it)
        arguments << it.key() << QString::fromLatin1(it.value().toBase64());
    const char* script = R"(
import base64, sys, zipfile
args = sys.argv[1:]
with zipfile.ZipFile(args[0], 'w') as z:
    for name, data in zip(args[1::2], args[2::2]):
        z.writestr(zipfile.ZipInfo(name), base64.b64decode(data))
)";
    return python(QString::fromLatin1(script), arguments) == 0;
}

inline ryx::Song song(const QString& id, const QString& title, const QStringList& verse)
{
    ryx::Song result;
    result.id = id;
    result.title = title;
    ryx::SongSection section;
    section.id = QStringLiteral("v1");
    section.label = QStringLiteral("Verse 1");
    section.lines = verse;
    result.sections = {section};
    return result;
}

// A song document holding the song as its entry.
inline QByteArray songDocumentBytes(const ryx::Song& song)
{
    ryx::SongDocument document;
    document.generator = QStringLiteral("test");
    document.entry = ryx::songToExchangeJson(song, {});
    return ryx::writeSongDocument(document);
}

} // namespace packagetest
