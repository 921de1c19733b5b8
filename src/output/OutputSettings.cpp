/*
 * Reads and writes one JSON record per output id around two shared statics: a cache of hidden
 * layers and an optional long-lived QSettings. Reads and writes go through the held object when
 * there is one, and both refresh the cache. editOutputSettings chains the read, the change, the
 * write and the announcement.
 */
#include "output/OutputSettings.h"

#include "output/OutputBus.h"

#include <QHash>
#include <QJsonDocument>
#include <QSettings>

#include <memory>

using namespace Qt::StringLiterals;

namespace ryx {

namespace {

QString settingsKey(const QString& outputId)
{
    return "screen/output/"_L1 + outputId;
}

// An entry holding nullopt means the record is known to have no list. That differs from an id not
// in the hash, which has not been read yet.
QHash<QString, std::optional<QStringList>>& hiddenLayersCopies()
{
    static QHash<QString, std::optional<QStringList>> copies;
    return copies;
}

std::unique_ptr<QSettings>& heldSettings()
{
    static std::unique_ptr<QSettings> held;
    return held;
}

} // namespace

Output readOutputSettings(const QString& outputId)
{
    const QByteArray bytes = outputSettingsValue(settingsKey(outputId)).toByteArray();
    Output output;
    if (bytes.isEmpty()) {
        output.id = outputId;
        output.name = outputId;
    } else {
        output = outputFromJson(QJsonDocument::fromJson(bytes).object());
    }
    // Defaults are cached too, so an id without a record costs storedHiddenLayers one settings
    // lookup and not one per call.
    hiddenLayersCopies().insert(outputId, output.hiddenLayers);
    return output;
}

void writeOutputSettings(const QString& outputId, const Output& output)
{
    const QByteArray json = QJsonDocument(outputToJson(output)).toJson(QJsonDocument::Compact);
    if (QSettings* held = heldSettings().get())
        held->setValue(settingsKey(outputId), json);
    else
        QSettings().setValue(settingsKey(outputId), json);
    hiddenLayersCopies().insert(outputId, output.hiddenLayers);
}

void holdOutputSettingsSync()
{
    // Holds are not counted: a second hold keeps the same object, and a single end releases it.
    if (!heldSettings())
        heldSettings() = std::make_unique<QSettings>();
}

void endOutputSettingsSync()
{
    heldSettings().reset(); // its destructor writes the file
}

QVariant outputSettingsValue(const QString& key)
{
    // A settings object made while a hold is on writes the file as it opens.
    if (QSettings* held = heldSettings().get())
        return held->value(key);
    return QSettings().value(key);
}

std::optional<QStringList> storedHiddenLayers(const QString& outputId)
{
    const QHash<QString, std::optional<QStringList>>& copies = hiddenLayersCopies();
    const auto found = copies.constFind(outputId);
    if (found != copies.constEnd())
        return *found;
    return readOutputSettings(outputId).hiddenLayers;
}

QString outputIdForSelection(const QString& selectedOutputId, const QString& roleKey, int mirrorIndex)
{
    if (!selectedOutputId.isEmpty())
        return selectedOutputId;
    if (mirrorIndex < 0)
        return roleKey;
    // For role "stage", index 0 gives "stage-mirror-0", while -1 has already returned plain
    // "stage".
    return u"%1-mirror-%2"_s.arg(roleKey).arg(mirrorIndex);
}

void editOutputSettings(const QString& outputId, const std::function<void(Output&)>& edit)
{
    Output record = readOutputSettings(outputId);
    if (edit)
        edit(record);
    // Written before the signal, because listeners re-read the record when it arrives. An empty
    // edit still stores and announces the record.
    writeOutputSettings(outputId, record);
    emit OutputBus::instance()->changed(outputId);
}

} // namespace ryx
