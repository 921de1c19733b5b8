#pragma once

#include <QByteArray>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QList>
#include <QPair>
#include <QProcess>
#include <QString>

namespace ryx::test {

// One zip entry: its bytes, or with `zeros` set that many zero bytes, streamed.
struct ZipPart {
    QString name;
    QByteArray data;
    qint64 zeros = -1;
    bool stored = false;
};

// Writes `parts` as a zip at `path` with Python's zipfile (Debian's interpreter), so the
// fixtures come from an independent writer. `piped` writes as to a pipe, which cannot seek:
// every entry then carries a data descriptor. False when Python failed.
inline bool writePythonZip(const QString& path, const QList<ZipPart>& parts, bool piped = false)
{
    QJsonArray entries;
    for (const ZipPart& part : parts) {
        QJsonObject entry{{QStringLiteral("name"), part.name}};
        if (part.zeros >= 0)
            entry.insert(QStringLiteral("zeros"), double(part.zeros));
        else
            entry.insert(QStringLiteral("data"), QString::fromLatin1(part.data.toBase64()));
        entry.insert(QStringLiteral("stored"), part.stored);
        entries.append(entry);
    }
    const QJsonObject request{{QStringLiteral("path"), path}, {QStringLiteral("entries"), entries},
                              {QStringLiteral("piped"), piped}};
    QProcess python;
    python.start(QStringLiteral("/usr/bin/python3"),
                 {qEnvironmentVariable("KELVANE_TEST_DATA") + QStringLiteral("/write_zip.py")});
    if (!python.waitForStarted())
        return false;
    python.write(QJsonDocument(request).toJson(QJsonDocument::Compact));
    python.closeWriteChannel();
    if (!python.waitForFinished(300000) || python.exitStatus() != QProcess::NormalExit || python.exitCode() != 0) {
        qWarning("write_zip.py: %s", python.readAllStandardError().constData());
        return false;
    }
    return QFile::exists(path);
}

} // namespace ryx::test
