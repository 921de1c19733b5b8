#pragma once

#include "scripture/bible/ExecutableFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

// The folders a Bible service or the cross-reference store looks in, laid out under a
// throw-away root: the application data folder of the test-mode paths, and an executable
// folder deep enough for its "../Resources" and "../../resources" neighbours.
namespace ryx::test {

inline void useKelvanePaths()
{
    QCoreApplication::setOrganizationName(QStringLiteral("Morvath"));
    QCoreApplication::setApplicationName(QStringLiteral("Kelvane"));
    QStandardPaths::setTestModeEnabled(true);
}

class BibleFolders {
public:
    BibleFolders()
    {
        QDir(appData()).removeRecursively();
        executable = root.path() + QStringLiteral("/a/b/bin");
        QDir().mkpath(executable);
        overrideExecutableFolder(executable);
    }
    ~BibleFolders() { overrideExecutableFolder({}); }

    static QString appData()
    {
        return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    }
    QString appBibles() const { return appData() + QStringLiteral("/Bibles"); }
    QString exeBible() const { return executable + QStringLiteral("/Bible"); }
    QString resources() const { return root.path() + QStringLiteral("/a/b/Resources/Bible"); }
    QString upResources() const { return root.path() + QStringLiteral("/a/resources/Bible"); }

    static void write(const QString& folder, const QString& name, const QByteArray& bytes)
    {
        QVERIFY(QDir().mkpath(folder));
        QFile file(folder + u'/' + name);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(bytes), bytes.size());
    }

    QTemporaryDir root;
    QString executable;
};

inline QByteArray json(const QJsonValue& value)
{
    if (value.isArray())
        return QJsonDocument(value.toArray()).toJson(QJsonDocument::Compact);
    return QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact);
}

// Every file below a folder, as paths relative to it.
inline QStringList filesBelow(const QString& folder)
{
    QStringList files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext())
        files.append(QDir(folder).relativeFilePath(it.next()));
    files.sort();
    return files;
}

} // namespace ryx::test
