#pragma once

// Runs the zip tools users have (Info-ZIP, Python's zipfile) and reads what they leave.
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

namespace ryx::test {

inline bool writeFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

inline QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// Relative path of every file below a folder (hidden ones too), with its content.
inline QMap<QString, QByteArray> filesBelow(const QString& folder)
{
    QMap<QString, QByteArray> files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        files.insert(QDir(folder).relativeFilePath(path), readFile(path));
    }
    return files;
}

// Runs a peer; its standard output goes to `output` when given. A peer that is not
// installed fails the run (-1) with a warning naming it.
inline int runPeer(const QString& program, const QStringList& arguments, const QString& workingDirectory = {},
                   const QString& output = {})
{
    if (QStandardPaths::findExecutable(program).isEmpty()) {
        qWarning("%s is not installed (scripts/setup.sh installs it)", qPrintable(program));
        return -1;
    }
    QProcess process;
    process.setWorkingDirectory(workingDirectory);
    // Peers decode UTF-8 names only in a UTF-8 locale.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    process.setProcessEnvironment(environment);
    if (!output.isEmpty())
        process.setStandardOutputFile(output);
    process.start(program, arguments);
    if (!process.waitForFinished(60000)) {
        qWarning("%s did not finish: %s", qPrintable(program), qPrintable(process.errorString()));
        return -1;
    }
    if (process.exitCode() != 0)
        qWarning("%s: %s", qPrintable(program), process.readAllStandardError().constData());
    return process.exitCode();
}

} // namespace ryx::test
