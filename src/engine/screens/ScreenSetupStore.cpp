/*
 * Moves the screen setup between the store's text values and typed lists, with two templates doing
 * the JSON work and a converter per record type passed in. Reading fills gaps with defaults and
 * saves them at once, so the next read finds the same records and ids. Each save replaces the
 * whole value under its key. Nothing here checks that the store is open; that is up to the caller.
 */
#include "engine/screens/ScreenSetupStore.h"

#include "engine/screens/DefaultStageLayout.h"
#include "engine/screens/ScreenModelEdits.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QSettings>

using namespace Qt::StringLiterals;

namespace ryx {

namespace {

// These keys are part of the stored data: after a change, existing libraries would read as having
// no value there.
const QString kLooksKey = u"looks"_s;
const QString kActiveLookKey = u"activeLookId"_s;
const QString kStageLayoutsKey = u"stageLayouts"_s;
const QString kActiveStageLayoutKey = u"activeStageLayoutId"_s;
const QString kScreensKey = u"screens"_s;
const QString kOutputsKey = u"outputs"_s;
// Unlike the keys above, this one belongs to QSettings and not to the library store.
const QString kStageLayoutSetting = u"stage/layoutJSON"_s;

// Stored text that does not parse, or is no array, reads as an empty list.
template <typename Record, typename Read>
QList<Record> readList(const QString& text, Read read)
{
    QList<Record> records;
    if (text.isEmpty())
        return records;
    const QJsonArray array = QJsonDocument::fromJson(text.toUtf8()).array();
    records.reserve(array.size());
    // An element that is no object is read as an empty object, so it still produces a record
    // instead of being skipped.
    for (const QJsonValue& element : array)
        records.append(read(element.toObject()));
    return records;
}

template <typename Record, typename Write>
QString compactArray(const QList<Record>& records, Write write)
{
    QJsonArray array;
    for (const Record& record : records)
        array.append(write(record));
    // An empty list is written as "[]", which readList turns back into an empty list.
    return QString::fromUtf8(QJsonDocument(array).toJson(QJsonDocument::Compact));
}

// The stage editor's live layout seeds a library without layouts; text that is no JSON
// object still seeds one, read from an empty object.
StageLayout seedStageLayout()
{
    const QByteArray saved = QSettings().value(kStageLayoutSetting).toByteArray();
    if (saved.isEmpty())
        return defaultStageLayout();
    return stageLayoutFromJson(QJsonDocument::fromJson(saved).object());
}

} // namespace

ScreenSetup readScreenSetup(Store& store)
{
    ScreenSetup setup;
    setup.looks = readList<Look>(store.loadValue(kLooksKey), lookFromJson);
    setup.activeLookId = store.loadValue(kActiveLookKey);

    setup.stageLayouts = readList<StageLayout>(store.loadValue(kStageLayoutsKey), stageLayoutFromJson);
    setup.activeStageLayoutId = store.loadValue(kActiveStageLayoutKey);
    if (setup.stageLayouts.isEmpty()) {
        setup.stageLayouts.append(seedStageLayout());
        saveStageLayouts(store, setup.stageLayouts);
    }
    // The seeding above guarantees at least one layout, so first() is valid here; the two steps
    // must keep this order. Only an empty id is replaced, and an id that matches no layout stays
    // as stored.
    if (setup.activeStageLayoutId.isEmpty()) {
        setup.activeStageLayoutId = setup.stageLayouts.first().id;
        store.putValue(kActiveStageLayoutKey, setup.activeStageLayoutId);
    }

    setup.screenModel.screens = readList<Screen>(store.loadValue(kScreensKey), screenFromJson);
    setup.screenModel.outputs = readList<Output>(store.loadValue(kOutputsKey), outputFromJson);
    // The screens alone decide this. Outputs that were loaded stay in the model and are saved
    // again together with the new ones.
    if (setup.screenModel.screens.isEmpty()) {
        addDefaultScreens(setup.screenModel);
        saveScreenModel(store, setup.screenModel);
    }
    return setup;
}

void saveStageLayouts(Store& store, const QList<StageLayout>& layouts)
{
    store.putValue(kStageLayoutsKey, compactArray(layouts, stageLayoutToJson));
}

void storeActiveStageLayoutId(Store& store, const QString& id)
{
    store.putValue(kActiveStageLayoutKey, id);
}

void storeLooks(Store& store, const QList<Look>& looks)
{
    store.putValue(kLooksKey, compactArray(looks, lookToJson));
}

void storeActiveLookId(Store& store, const QString& id)
{
    store.putValue(kActiveLookKey, id);
}

void saveScreenModel(Store& store, const ScreenModel& model)
{
    // Screens name outputs by id, so both lists are written from the same model.
    store.putValue(kScreensKey, compactArray(model.screens, screenToJson));
    store.putValue(kOutputsKey, compactArray(model.outputs, outputToJson));
}

} // namespace ryx
