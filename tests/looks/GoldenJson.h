#pragma once

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <QTest>

#include <optional>

// Golden JSON files of the built-in looks under tests/looks/data/. A built look is compared
// with its file exactly, so any drift of a transcribed constant fails. With
// KELVANE_REGENERATE_GOLDENS=1 the test writes the files instead (scripts/regenerate-goldens.sh).
namespace ryx::test {

inline bool regeneratingGoldens()
{
    return qEnvironmentVariable("KELVANE_REGENERATE_GOLDENS") == QLatin1String("1");
}

// The test launcher names the data folder; a binary run by hand finds it beside this file.
inline QString goldenPath(const QString& name)
{
    QString folder = qEnvironmentVariable("KELVANE_TEST_DATA");
    if (folder.isEmpty())
        folder = QFINDTESTDATA("data");
    return folder + QLatin1Char('/') + name + QLatin1String(".json");
}

// The first place where two values differ, as a path such as "objects[2].motion.in"; empty
// when they are equal.
inline QString firstDifference(const QJsonValue& expected, const QJsonValue& actual, const QString& path)
{
    if (expected.type() != actual.type())
        return path + QLatin1String(" (type)");
    if (expected.isObject()) {
        const QJsonObject e = expected.toObject();
        const QJsonObject a = actual.toObject();
        for (auto it = e.begin(); it != e.end(); ++it) {
            const QString here = path.isEmpty() ? it.key() : path + QLatin1Char('.') + it.key();
            if (!a.contains(it.key()))
                return here + QLatin1String(" (missing)");
            const QString difference = firstDifference(it.value(), a.value(it.key()), here);
            if (!difference.isEmpty())
                return difference;
        }
        for (auto it = a.begin(); it != a.end(); ++it) {
            if (!e.contains(it.key()))
                return (path.isEmpty() ? it.key() : path + QLatin1Char('.') + it.key()) + QLatin1String(" (extra)");
        }
        return {};
    }
    if (expected.isArray()) {
        const QJsonArray e = expected.toArray();
        const QJsonArray a = actual.toArray();
        if (e.size() != a.size())
            return path + QLatin1String(" (length)");
        for (qsizetype i = 0; i < e.size(); ++i) {
            const QString here = path + QLatin1Char('[') + QString::number(i) + QLatin1Char(']');
            const QString difference = firstDifference(e.at(i), a.at(i), here);
            if (!difference.isEmpty())
                return difference;
        }
        return {};
    }
    if (expected != actual) {
        const auto text = [](const QJsonValue& value) {
            return QString::fromUtf8(QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact));
        };
        return path + QLatin1String(": expected ") + text(expected) + QLatin1String(", got ") + text(actual);
    }
    return {};
}

// Writes the golden file when regenerating; otherwise the first difference from it, or an
// empty text when the value matches.
inline QString checkGolden(const QString& name, const QJsonObject& actual)
{
    const QString path = goldenPath(name);
    if (regeneratingGoldens()) {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return QLatin1String("cannot write ") + path;
        file.write(QJsonDocument(actual).toJson(QJsonDocument::Indented));
        return {};
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QLatin1String("missing golden file ") + path + QLatin1String(" (run scripts/regenerate-goldens.sh)");
    QJsonParseError error;
    const QJsonDocument golden = QJsonDocument::fromJson(file.readAll(), &error);
    if (error.error != QJsonParseError::NoError || !golden.isObject())
        return QLatin1String("unreadable golden file ") + path;
    return firstDifference(golden.object(), actual, QString());
}

} // namespace ryx::test

// Fails the test with the first difference from the golden file.
#define KELVANE_COMPARE_GOLDEN(name, json)                                                                             \
    do {                                                                                                               \
        const QString difference_ = ryx::test::checkGolden((name), (json));                                            \
        if (!difference_.isEmpty())                                                                                    \
            QFAIL(qPrintable(QString(name) + QLatin1String(": ") + difference_));                                      \
    } while (false)
