// The screen setup the engine loads and stores: the default screens, outputs and stage
// layout of a new library (compared with golden files), the id and name rules of adding a
// screen, and what stored values of every shape load as.
#include "EngineTestSupport.h"
#include "common/TestJson.h"
#include "looks/GoldenJson.h"

#include "engine/KelvaneEngine.h"
#include "engine/screens/ScreenModelEdits.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace ryx;
using namespace enginetest;

namespace {

// Parses the stored text and writes it out again in compact form. If the bytes differ, the text
// itself is returned as a string, so the comparison in the calling test fails and shows what was
// stored. A value that is not an array comes back as an object, on which toArray() gives an empty
// array.
QJsonValue storedJson(KelvaneEngine& engine, const QString& key)
{
    const QByteArray text = engine.store.loadValue(key).toUtf8();
    const QJsonDocument document = QJsonDocument::fromJson(text);
    // Collections are stored as compact text.
    if (document.toJson(QJsonDocument::Compact) != text)
        return QJsonValue(u"not compact: "_s + QString::fromUtf8(text));
    return document.isArray() ? QJsonValue(document.array()) : QJsonValue(document.object());
}

// Keeps the order of the model, so comparisons with this list check positions as well as ids.
QStringList outputIds(const ScreenModel& model)
{
    QStringList ids;
    for (const Output& output : model.outputs)
        ids.append(output.id);
    return ids;
}

// Gives the outputs attached to one screen, in the order they were attached.
QStringList assignedIds(const Screen& screen)
{
    QStringList ids;
    for (const OutputAssignment& assignment : screen.outputAssignments)
        ids.append(assignment.outputID);
    return ids;
}

// Writes the values through a first engine, so the next one starts from them.
void storeValues(const QList<std::pair<QString, QString>>& values)
{
    // On a new library this engine has already written the default setup before the values are
    // put. A test that wants an empty collection must therefore store "[]" itself, since leaving
    // the key out keeps the defaults. The engine is destroyed on return, before the test builds
    // its own.
    KelvaneEngine engine;
    for (const auto& [key, text] : values)
        engine.store.putValue(key, text);
}

} // namespace

// The tests work at two levels. Those on naming and ids call the edit functions on a bare
// ScreenModel. The others store text through one engine and look at what a second engine makes of
// it, because loading happens when an engine is constructed.
class ScreensTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { useApplicationNames(); }
    void init() { resetLibrary(); }

    void newLibraryWritesTheDefaultSetup();
    void addScreenNamesAndAttaches();
    void idsSkipThoseInUse();
    void storedScreensLoadAsStored();
    void storedOutputsWithoutScreens();
    void screensThatAreNoArray();
    void persistedScreensSurviveARestart();
    void stageLayoutSeed_data();
    void stageLayoutSeed();
    void activeStageLayoutId();
    void liveStageLayout_data();
    void liveStageLayout();
    void storedLooks();
};

// Checks three things that must agree: the stored text against the golden files, the engine's
// memory against the same setup, and a second engine that reads the library while the first still
// exists.
void ScreensTest::newLibraryWritesTheDefaultSetup()
{
    KelvaneEngine engine;
    QVERIFY(engine.store.isOpen());
    KELVANE_COMPARE_GOLDEN(u"default-screens"_s, (QJsonObject{{"screens"_L1, storedJson(engine, u"screens"_s)},
                                                             {"outputs"_L1, storedJson(engine, u"outputs"_s)}}));
    KELVANE_COMPARE_GOLDEN(u"default-stage-layouts"_s,
                           (QJsonObject{{"stageLayouts"_L1, storedJson(engine, u"stageLayouts"_s)},
                                        {"activeStageLayoutId"_L1, engine.store.loadValue(u"activeStageLayoutId"_s)}}));

    // What is in memory is what was written.
    QCOMPARE(engine.screenModel.screens.size(), 2);
    QCOMPARE(engine.screenModel.screens.at(0).id, u"audience-main"_s);
    QCOMPARE(assignedIds(engine.screenModel.screens.at(1)), QStringList{u"stage"_s});
    QCOMPARE(outputIds(engine.screenModel), QStringList({u"audience"_s, u"stage"_s}));
    QCOMPARE(engine.screenModel.outputs.at(1).name, u"Stage Output"_s);
    QCOMPARE(engine.stageLayouts.size(), 1);
    QCOMPARE(engine.stageLayouts.first().objects.size(), 6);
    QCOMPARE(engine.activeStageLayoutId, u"default"_s);
    // Unlike screens and stage layouts, looks have no default: the list is empty and nothing is
    // written under its key.
    QVERIFY(engine.looks.isEmpty());
    QVERIFY(engine.activeLookId.isEmpty());
    QVERIFY(engine.store.loadValue(u"looks"_s).isEmpty());

    // The next start reads it back unchanged.
    const QString screens = engine.store.loadValue(u"screens"_s);
    KelvaneEngine restarted;
    QCOMPARE(outputIds(restarted.screenModel), outputIds(engine.screenModel));
    QCOMPARE(restarted.store.loadValue(u"screens"_s), screens);
}

// addScreen() returns the id of the new output, not of a screen. It attaches the output to an
// existing screen of that role and makes a new screen only when the role has none.
void ScreensTest::addScreenNamesAndAttaches()
{
    ScreenModel model;
    addDefaultScreens(model);

    // A second audience output joins the audience screen.
    QCOMPARE(addScreen(model, int(ScreenRole::Audience), QString()), u"audience-1"_s);
    QCOMPARE(model.screens.size(), 2);
    QCOMPARE(assignedIds(model.screens.at(0)), QStringList({u"audience"_s, u"audience-1"_s}));
    // A reference into the output list, valid only until the next output is appended, so its
    // checks must come before the next addScreen().
    const Output& added = model.outputs.last();
    // Ids and names count differently. The default output is "audience" and "Audience Output", and
    // the second one gets the id suffix 1 but the name suffix 2.
    QCOMPARE(added.name, u"Audience Output 2"_s);
    QCOMPARE(added.kind, OutputKind::Placeholder);
    QVERIFY(added.enabled);
    QCOMPARE(model.screens.at(0).outputAssignments.last().mode.kind, OutputAssignmentKind::Single);

    // A role without a screen gets one, named by the role.
    QCOMPARE(uniqueScreenId(model, int(ScreenRole::Stage)), u"stage-main-2"_s);
    // The given name is trimmed and goes to the output, which becomes "Wall". The screen made for
    // it takes its name from the role instead.
    QCOMPARE(addScreen(model, int(ScreenRole::Multiview), u"  Wall  "_s), u"multiview-1"_s);
    const Screen& wall = model.screens.last();
    QCOMPARE(wall.id, u"multiview-main"_s);
    QCOMPARE(wall.name, u"MultiView Main"_s);
    QCOMPARE(wall.role, ScreenRole::Multiview);
    QCOMPARE(wall.visibleLayers, kBaseLayerSet);
    // The source list is left unset, which is distinct from a list that is set but empty.
    QVERIFY(!wall.multiviewSourceScreenIDs);
    QCOMPARE(assignedIds(wall), QStringList{u"multiview-1"_s});
    QCOMPARE(model.outputs.last().name, u"Wall"_s);

    // A role outside the table is the audience role.
    QCOMPARE(addScreen(model, 9, QString()), u"audience-2"_s);
    // Role 9 adds an output but no screen: it joins the audience screen as the third audience
    // output.
    QCOMPARE(model.screens.size(), 3);
    QCOMPARE(model.outputs.last().name, u"Audience Output 3"_s);
}

// Uses a model with gaps to show that ids and names are each searched for the first free number,
// independently of each other and of how many entries exist.
void ScreensTest::idsSkipThoseInUse()
{
    ScreenModel model;
    for (const QString& id : {u"stage-1"_s, u"stage-3"_s}) {
        Output output;
        output.id = id;
        // The ids leave out 2 while the names leave out no number, so the two searches must end at
        // different results.
        output.name = id == "stage-1"_L1 ? u"Stage Output"_s : u"Stage Output 2"_s;
        model.outputs.append(output);
    }
    Screen screen;
    screen.id = u"confidence-main"_s;
    // Both entries start as copies of the same screen. The second is renamed below, so that
    // "confidence-main" and "confidence-main-2" are both taken.
    model.screens = {screen, screen};
    model.screens[1].id = u"confidence-main-2"_s;

    // The gap is filled: "stage-1" is in use and "stage-2" is free, so the search does not go on
    // past "stage-3".
    QCOMPARE(uniqueOutputId(model, int(ScreenRole::Stage)), u"stage-2"_s);
    // Here "Stage Output" and "Stage Output 2" are taken, so the next free name has the number 3,
    // although the id found above ends in 2.
    QCOMPARE(defaultOutputName(model, int(ScreenRole::Stage)), u"Stage Output 3"_s);
    QCOMPARE(defaultOutputName(model, int(ScreenRole::Confidence)), u"Confidence Output"_s);
    QCOMPARE(uniqueScreenId(model, int(ScreenRole::Confidence)), u"confidence-main-3"_s);
    // This function takes no model, so it gives the plain role name without looking for
    // duplicates.
    QCOMPARE(defaultScreenName(int(ScreenRole::Confidence)), u"Confidence Main"_s);
}

// A single stored screen is enough to keep the default setup away, even when there are no outputs.
// The empty output list is a valid choice and is not filled or rewritten.
void ScreensTest::storedScreensLoadAsStored()
{
    storeValues({{u"screens"_s, uR"([{"id":"s","name":"Only","role":"stage"}])"_s}, {u"outputs"_s, u"[]"_s}});
    KelvaneEngine engine;
    QCOMPARE(engine.screenModel.screens.size(), 1);
    QCOMPARE(engine.screenModel.screens.first().role, ScreenRole::Stage);
    QVERIFY(engine.screenModel.outputs.isEmpty());
    QCOMPARE(engine.store.loadValue(u"outputs"_s), u"[]"_s);
}

// Without screens the default ones are added beside the stored outputs, which keep their
// ids; the new outputs take "audience" and "stage" only where no stored output has them.
void ScreensTest::storedOutputsWithoutScreens()
{
    storeValues({{u"screens"_s, u"[]"_s},
                 {u"outputs"_s, uR"([{"id":"audience","name":"Lobby"},{"id":"stage-1","name":"Side"}])"_s}});
    KelvaneEngine engine;
    // "audience" belongs to the stored output, so the new audience output becomes "audience-1".
    // The other stored id is "stage-1", which leaves plain "stage" free for the new stage output.
    QCOMPARE(outputIds(engine.screenModel), QStringList({u"audience"_s, u"stage-1"_s, u"audience-1"_s, u"stage"_s}));
    QCOMPARE(engine.screenModel.outputs.at(0).name, u"Lobby"_s);
    // No number is added, because names are compared separately from ids and the stored outputs
    // are called "Lobby" and "Side".
    QCOMPARE(engine.screenModel.outputs.at(2).name, u"Audience Output"_s);
    QCOMPARE(engine.screenModel.screens.size(), 2);
    // The default screens are attached to the outputs made with them. The stored outputs stay in
    // the list without being assigned to either screen.
    QCOMPARE(assignedIds(engine.screenModel.screens.at(0)), QStringList{u"audience-1"_s});
    QCOMPARE(assignedIds(engine.screenModel.screens.at(1)), QStringList{u"stage"_s});
    QCOMPARE(storedJson(engine, u"outputs"_s).toArray().size(), 4);
}

// Valid JSON of the wrong shape counts as having no screens: the defaults are added and replace
// the stored object with an array.
void ScreensTest::screensThatAreNoArray()
{
    storeValues({{u"screens"_s, uR"({"id":"s"})"_s}});
    KelvaneEngine engine;
    QCOMPARE(engine.screenModel.screens.size(), 2);
    QCOMPARE(engine.screenModel.screens.at(1).id, u"stage-main"_s);
    QCOMPARE(storedJson(engine, u"screens"_s).toArray().size(), 2);
}

// persistScreens() must save screens and outputs together, because the new screen refers to its
// output by id. The inner scope ends the first engine, so the second can know the changes only
// from the library.
void ScreensTest::persistedScreensSurviveARestart()
{
    {
        KelvaneEngine engine;
        QSignalSpy changed(&engine, &KelvaneEngine::screensChanged);
        addScreen(engine.screenModel, int(ScreenRole::Confidence), u"Pulpit"_s);
        engine.screenModel.outputs.last().colorAdjustments = ColorAdjustments{0.1, 1, 1};
        engine.persistScreens();
        QCOMPARE(changed.size(), 0); // announcing is the caller's
    }
    KelvaneEngine restarted;
    QCOMPARE(restarted.screenModel.screens.size(), 3);
    QCOMPARE(restarted.screenModel.outputs.last().name, u"Pulpit"_s);
    QCOMPARE(restarted.screenModel.outputs.last().colorAdjustments->brightness, 0.1);
}

// A library without stage layouts starts from the stage editor's live layout, else the
// built-in one; either way it is stored at once and becomes the active layout.
void ScreensTest::stageLayoutSeed_data()
{
    QTest::addColumn<QByteArray>("setting");
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("elements");
    // An empty value means that the test writes no setting at all, which is the case that gives
    // the built-in layout with its 6 objects.
    QTest::newRow("no setting") << QByteArray() << u"default"_s << u"Default"_s << 6;
    QTest::newRow("the editor's layout") << QByteArray(R"({"id":"mine","name":"Mine","objects":[{"id":"x"}]})")
                                         << u"mine"_s << u"Mine"_s << 1;
    // A setting that exists but cannot be read as an object is still used, as a layout without
    // content: id and name fall back to the defaults, but there are 0 objects instead of the
    // built-in 6.
    QTest::newRow("setting that is no object") << QByteArray("not json") << u"default"_s << u"Default"_s << 0;
    QTest::newRow("setting that is an array") << QByteArray(R"([{"id":"mine"}])") << u"default"_s << u"Default"_s
                                              << 0;
}

void ScreensTest::stageLayoutSeed()
{
    QFETCH(QByteArray, setting);
    QFETCH(QString, id);
    QFETCH(QString, name);
    QFETCH(int, elements);
    // The engine inside storeValues() has already seeded a layout, so both keys must be emptied
    // again for the next engine to seed from the setting.
    storeValues({{u"stageLayouts"_s, u"[]"_s}, {u"activeStageLayoutId"_s, QString()}});
    if (!setting.isEmpty())
        QSettings().setValue(u"stage/layoutJSON"_s, setting);
    KelvaneEngine engine;
    QCOMPARE(engine.stageLayouts.size(), 1);
    QCOMPARE(engine.stageLayouts.first().id, id);
    QCOMPARE(engine.stageLayouts.first().name, name);
    QCOMPARE(engine.stageLayouts.first().objects.size(), elements);
    QCOMPARE(engine.activeStageLayoutId, id);
    QCOMPARE(engine.store.loadValue(u"activeStageLayoutId"_s), id);
    // Read from the store and not from memory, to show that the seeded layout was written during
    // construction.
    const QJsonArray stored = storedJson(engine, u"stageLayouts"_s).toArray();
    QCOMPARE(stored.size(), 1);
    QCOMPARE(stored.first().toObject().value("id"_L1).toString(), id);
}

// Only an empty active id is replaced, by the id of the first layout, and then stored. An id that
// matches no layout is kept as it is, in memory and in the store.
void ScreensTest::activeStageLayoutId()
{
    const QString layouts = uR"([{"id":"a","name":"A"},{"id":"b","name":"B"}])"_s;
    storeValues({{u"stageLayouts"_s, layouts}, {u"activeStageLayoutId"_s, QString()}});
    {
        KelvaneEngine engine;
        QCOMPARE(engine.stageLayouts.size(), 2);
        QCOMPARE(engine.activeStageLayoutId, u"a"_s);
        QCOMPARE(engine.store.loadValue(u"activeStageLayoutId"_s), u"a"_s);
        // The stored list is not rewritten.
        QCOMPARE(engine.store.loadValue(u"stageLayouts"_s), layouts);
        // Put after this engine has loaded, so only the engine constructed next sees it.
        engine.store.putValue(u"activeStageLayoutId"_s, u"gone"_s);
    }
    KelvaneEngine engine;
    QCOMPARE(engine.activeStageLayoutId, u"gone"_s);
    QCOMPARE(engine.store.loadValue(u"activeStageLayoutId"_s), u"gone"_s);
}

void ScreensTest::liveStageLayout_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QStringList>("ids");
    QTest::newRow("an id in the list is replaced in place") << u"a"_s << QStringList{u"a"_s, u"b"_s};
    QTest::newRow("a new id is appended") << u"layout-1"_s << QStringList{u"a"_s, u"b"_s, u"layout-1"_s};
}

// Making a layout live replaces the one with the same id or appends it, makes it active, stores
// both and announces the list once. The second engine then confirms order and content from the
// library.
void ScreensTest::liveStageLayout()
{
    QFETCH(QString, id);
    QFETCH(QStringList, ids);
    // "b" is active at the start, so in both rows the active id has to change for the test to
    // pass.
    storeValues({{u"stageLayouts"_s, uR"([{"id":"a","name":"A"},{"id":"b","name":"B"}])"_s},
                 {u"activeStageLayoutId"_s, u"b"_s}});
    StageLayout layout;
    layout.id = id;
    layout.name = u"Made live"_s;
    layout.objects.append(stageElementFromJson(QJsonObject{{u"id"_s, u"x"_s}}));
    {
        KelvaneEngine engine;
        QSignalSpy changed(&engine, &KelvaneEngine::stageLayoutsChanged);
        engine.setLiveStageLayout(layout);
        QCOMPARE(changed.size(), 1);
        QCOMPARE(engine.activeStageLayoutId, id);
        const QJsonArray stored = storedJson(engine, u"stageLayouts"_s).toArray();
        QCOMPARE(stored.size(), ids.size());
        QCOMPARE(engine.stageLayouts.size(), ids.size());
    }
    KelvaneEngine engine;
    QStringList loaded;
    for (const StageLayout& each : engine.stageLayouts)
        loaded.append(each.id);
    QCOMPARE(loaded, ids);
    QCOMPARE(engine.activeStageLayoutId, id);
    // The position comes from the expected ids: 0 for "a", which was replaced in place, and 2 for
    // "layout-1", which was appended.
    const StageLayout& live = engine.stageLayouts[ids.indexOf(id)];
    QCOMPARE(live.name, u"Made live"_s);
    QCOMPARE(live.objects.size(), 1);
}

// Entries in the looks array are not filtered: the number 7 loads as a look with an empty id, so
// the looks after it keep their positions.
void ScreensTest::storedLooks()
{
    storeValues({{u"looks"_s, uR"([{"id":"k1","name":"One"},7,{"id":"k2","screenAssignments":{"s":{}}}])"_s},
                 {u"activeLookId"_s, u"k2"_s}});
    {
        KelvaneEngine engine;
        QCOMPARE(engine.looks.size(), 3);
        QCOMPARE(engine.looks.at(1).id, QString());
        // An assignment stored without layers loads with none visible. It is not filled with a
        // default set.
        QVERIFY(engine.looks.at(2).screenAssignments.value(u"s"_s).visibleLayers.isEmpty());
        QCOMPARE(engine.activeLookId, u"k2"_s);
        engine.store.putValue(u"looks"_s, uR"({"id":"k1"})"_s);
    }
    KelvaneEngine engine;
    QVERIFY(engine.looks.isEmpty());
    // The stored object yields no looks, yet the active id is kept although nothing in the list
    // matches it.
    QCOMPARE(engine.activeLookId, u"k2"_s);
}

QTEST_GUILESS_MAIN(ScreensTest)
#include "tst_screens.moc"
