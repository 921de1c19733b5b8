// What a screen shows over its slide (content lower third and lower third, in the screen's
// theme), which screen is the program, and which layers an output hides from its saved
// record and from the run-time overrides.
#include "engine/KelvaneEngine.h"
#include "engine/screens/ScreenLayerOverrides.h"
#include "output/LayerOverrides.h"
#include "output/OutputBus.h"
#include "output/OutputSettings.h"
#include "output/ScreenScene.h"

#include <QDir>
#include <QGuiApplication>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace ryx;

namespace {

// Fills a KelvaneEngine by hand, asks the scene, program-screen and layer functions about it, and
// compares their answers with table rows. Scene rows compare the ids buildScreenScene returns, and
// those ids carry the fixed start times set in putOnAir. Layer rows go through two stores, the
// output record in QSettings and the process-wide screenLayerOverrides() map, before isLayerHidden
// is asked. Both stores outlive a test, so init() empties them before every row. The bus tests
// count signals on the shared OutputBus with a spy made after their connections or overrides are
// set up.
enum class ContentSettings { None, Off, On };

// Writes the same value to the theme's entry in the list and to engine.activeTheme, so that a
// lookup by id and the active theme agree. An id that matches neither changes nothing.
void setContentLowerThirds(KelvaneEngine& engine, const QString& themeId, ContentSettings settings)
{
    // None leaves the optional empty, while Off stores settings with enabled false. The scene rows
    // test the two separately.
    std::optional<ContentLowerThirdSettings> value;
    if (settings != ContentSettings::None) {
        value.emplace();
        value->enabled = settings == ContentSettings::On;
    }
    for (Theme& theme : engine.themes) {
        if (theme.id == themeId)
            theme.contentLowerThirds = value;
    }
    if (engine.activeTheme.id == themeId)
        engine.activeTheme.contentLowerThirds = value;
}

// A lower third "lt" on air since 1000 and lyrics as content lower third since 2000.
void putOnAir(KelvaneEngine& engine, const QString& lowerThirdId)
{
    LowerThird lowerThird;
    lowerThird.id = u"lt"_s;
    lowerThird.title = u"Anna Berg"_s;
    lowerThird.subtitle = u"Worship leader"_s;
    engine.lowerThirds = {lowerThird};
    // The on-air id is stored apart from the list, so a test can name a lower third that is not in
    // it, or none at all.
    engine.onAirLowerThirdId = lowerThirdId;
    engine.lowerThirdShownAtMs = 1000;
    ThemeContent content;
    content.kind = u"lyrics"_s;
    content.lyrics = u"Amazing grace, how sweet the sound"_s;
    engine.contentLowerThird = content;
    // Start times become part of the item ids: 1000 gives in-lt-1000 and 2000 gives
    // content-lyrics-2000.
    engine.contentLowerThirdSinceMs = 2000;
}

// Keeps the scene's order, so a comparison checks which item comes first as well as which are
// there.
QStringList ids(const Scene& scene)
{
    QStringList result;
    for (const SceneItem& item : scene)
        result.append(item.id);
    return result;
}

Screen screen(const QString& id, ScreenRole role, const QString& outputId)
{
    Screen s;
    s.id = id;
    s.role = role;
    // One assignment, with its second member left at its default; the program rows depend on the
    // output id alone.
    s.outputAssignments = {{outputId, {}}};
    return s;
}

} // namespace

// Qt Test runs a function's _data slot first and then the function once per row, with init()
// before each row.
class ScreenScenesTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // These names decide where QSettings() and AppDataLocation point, so they have to be set
        // before init() first uses either.
        QCoreApplication::setOrganizationName(u"Morvath"_s);
        QCoreApplication::setApplicationName(u"Kelvane"_s);
    }
    void init()
    {
        QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)).removeRecursively();
        QSettings().clear();
        // The overrides live in memory, not in the settings, so clearing QSettings does not reach
        // them.
        screenLayerOverrides().clear();
    }

    void screenScene_data();
    void screenScene();
    void programScreen_data();
    void programScreen();
    void screensWithRole();
    void layerHidden_data();
    void layerHidden();
    void layerHiddenFollowsEveryWrite();
    void overridesReachTheBus();
    void resetOverrides_data();
    void resetOverrides();
};

void ScreenScenesTest::screenScene_data()
{
    QTest::addColumn<QString>("screenId");
    QTest::addColumn<bool>("withLowerThird");
    QTest::addColumn<bool>("withContent");
    QTest::addColumn<int>("settings");      // ContentSettings of the theme the screen shows
    QTest::addColumn<bool>("themeFromLook"); // that theme comes from the active look
    QTest::addColumn<QString>("onAirId");
    QTest::addColumn<QStringList>("expected");
    // A count of 0 or more also says that the lower third is in the scene.
    QTest::addColumn<int>("obstacles"); // of the lower third, -1 when it is absent

    // The enum travels through the table as an int and is cast back in screenScene().
    const auto on = int(ContentSettings::On);
    const QString content = u"content-lyrics-2000"_s;
    const QString lower = u"in-lt-1000"_s;
    const QString screen = u"audience-main"_s;
    // Content is wanted and its settings are on, yet an empty screen id gives no content item.
    QTest::newRow("no screen, no lower third") << QString() << false << true << on << false << u"lt"_s
                                               << QStringList() << -1;
    QTest::newRow("no screen: lower third only") << QString() << true << true << on << false << u"lt"_s
                                                 << QStringList{lower} << 0;
    QTest::newRow("theme without content settings")
        << screen << false << true << int(ContentSettings::None) << false << u"lt"_s << QStringList() << -1;
    QTest::newRow("content settings switched off")
        << screen << true << true << int(ContentSettings::Off) << false << u"lt"_s << QStringList{lower} << 0;
    QTest::newRow("content only") << screen << false << true << on << false << u"lt"_s << QStringList{content} << -1;
    // The content item becomes the one obstacle of the lower third, which is what lifts it.
    QTest::newRow("both: content first, lower third lifted")
        << screen << true << true << on << false << u"lt"_s << QStringList{content, lower} << 1;
    // Leaving out the content also takes away the obstacle, so the lower third is back at 0.
    QTest::newRow("slide layer hidden") << screen << true << false << on << false << u"lt"_s << QStringList{lower}
                                        << 0;
    // "gone" matches no entry in engine.lowerThirds, so the lower third drops out and the content
    // stays.
    QTest::newRow("unknown lower third on air")
        << screen << true << true << on << false << u"gone"_s << QStringList{content} << -1;
    // Same result as the row for both items, but here the active theme has no settings, so they
    // can only come from the look.
    QTest::newRow("screen's theme from its look")
        << screen << true << true << on << true << u"lt"_s << QStringList{content, lower} << 1;
    // The look assigns a theme to audience-main alone; stage-main falls back to the active theme,
    // which has no content settings.
    QTest::newRow("other screen keeps the active theme")
        << u"stage-main"_s << true << true << on << true << u"lt"_s << QStringList{lower} << 0;
}

void ScreenScenesTest::screenScene()
{
    QFETCH(QString, screenId);
    QFETCH(bool, withLowerThird);
    QFETCH(bool, withContent);
    QFETCH(int, settings);
    QFETCH(bool, themeFromLook);
    QFETCH(QString, onAirId);
    QFETCH(QStringList, expected);
    QFETCH(int, obstacles);

    KelvaneEngine engine;
    putOnAir(engine, onAirId);
    // The look rows take the last theme as one that differs from the active theme, so a single
    // theme would not do.
    QVERIFY(engine.themes.size() > 1);
    if (themeFromLook) {
        // The audience screen's look names another theme; only that theme has the settings.
        const QString lookTheme = engine.themes.last().id;
        // If both ids were the same, the None written below would wipe the settings just made for
        // the look's theme.
        QVERIFY(lookTheme != engine.activeTheme.id);
        setContentLowerThirds(engine, lookTheme, ContentSettings(settings));
        setContentLowerThirds(engine, engine.activeTheme.id, ContentSettings::None);
        Look look;
        look.id = u"look"_s;
        LookScreenAssignment assignment;
        assignment.themeID = lookTheme;
        look.screenAssignments.insert(u"audience-main"_s, assignment);
        engine.looks = {look};
        engine.activeLookId = look.id;
    } else {
        setContentLowerThirds(engine, engine.activeTheme.id, ContentSettings(settings));
    }

    const Scene scene = buildScreenScene(engine, screenId, withLowerThird, withContent);
    QCOMPARE(ids(scene), expected);
    const qsizetype at = ids(scene).indexOf(u"in-lt-1000"_s);
    // The check for a negative index comes first because a missing lower third would otherwise
    // index the scene at -1.
    QCOMPARE(at < 0 ? -1 : int(scene[at].obstacles.size()), obstacles);
    // Rows with -1 or 0 have no first obstacle to look at. The obstacle starts when the content
    // went on air, at 2000.
    if (obstacles > 0)
        QCOMPARE(scene[at].obstacles.first().startMs, 2000);
}

void ScreenScenesTest::programScreen_data()
{
    // Split at the colons in programScreen(): "s1:1:audience" is screen s1 with role 1 on output
    // audience. Role 0 is an audience screen, 1 a stage screen.
    QTest::addColumn<QStringList>("screens"); // "<id>:<role>:<output id>"
    QTest::addColumn<QString>("setting");     // "program/screenID"; "-" for absent
    QTest::addColumn<QString>("defaultId");
    QTest::addColumn<QString>("programId");

    // The stage screen on output "audience" stands between two audience screens, so neither role
    // nor position would pick it.
    const QStringList wins{u"a1:0:x"_s, u"s1:1:audience"_s, u"a2:0:y"_s};
    QTest::newRow("assignment beats role") << wins << u"-"_s << u"s1"_s << u"s1"_s;
    // No screen has the output "audience", so the role decides, and a1 wins although s1 comes
    // earlier.
    QTest::newRow("first audience screen") << QStringList{u"s1:1:s"_s, u"a1:0:x"_s, u"a2:0:y"_s} << u"-"_s << u"a1"_s
                                           << u"a1"_s;
    QTest::newRow("no audience screen") << QStringList{u"s1:1:s"_s} << u"-"_s << QString() << QString();
    QTest::newRow("no screens") << QStringList() << u"a1"_s << QString() << QString();
    // The setting moves the program to a2 and leaves the default at s1.
    QTest::newRow("setting names an audience screen") << wins << u"a2"_s << u"s1"_s << u"a2"_s;
    // Setting and default agree on s1 here; in the next row they differ, and the stage screen
    // named by the setting is passed over for a1.
    QTest::newRow("setting names a stage screen") << wins << u"s1"_s << u"s1"_s << u"s1"_s;
    QTest::newRow("setting names a stage screen, fallback")
        << QStringList{u"a1:0:audience"_s, u"s1:1:s"_s} << u"s1"_s << u"a1"_s << u"a1"_s;
    QTest::newRow("setting names no screen") << wins << u"gone"_s << u"s1"_s << u"s1"_s;
    QTest::newRow("setting empty") << wins << QString() << u"s1"_s << u"s1"_s;
}

void ScreenScenesTest::programScreen()
{
    QFETCH(QStringList, screens);
    QFETCH(QString, setting);
    QFETCH(QString, defaultId);
    QFETCH(QString, programId);

    KelvaneEngine engine;
    // Only the row's screens may take part in the choice.
    engine.screenModel.screens.clear();
    for (const QString& row : screens) {
        const QStringList parts = row.split(u':');
        engine.screenModel.screens.append(screen(parts[0], ScreenRole(parts[1].toInt()), parts[2]));
    }
    // An empty setting is written as an empty string, which is a different case from a key that is
    // absent.
    if (setting != "-"_L1)
        QSettings().setValue(u"program/screenID"_s, setting);

    QCOMPARE(defaultProgramScreenId(engine), defaultId);
    QCOMPARE(programScreenId(engine), programId);
}

void ScreenScenesTest::screensWithRole()
{
    ScreenModel model;
    // The audience screen in the middle shows that the filter skips it and keeps the order of the
    // others.
    model.screens = {screen(u"s1"_s, ScreenRole::Stage, u"a"_s), screen(u"a1"_s, ScreenRole::Audience, u"b"_s),
                     screen(u"s2"_s, ScreenRole::Stage, u"c"_s)};
    QList<Screen> stage = model.screensWithRole(int(ScreenRole::Stage));
    QCOMPARE(stage.size(), 2);
    QCOMPARE(stage[0].id, u"s1"_s);
    QCOMPARE(stage[1].id, u"s2"_s);
    stage[0].name = u"changed"_s;
    QCOMPARE(model.screens[0].name, QString()); // copies
    QVERIFY(model.screensWithRole(int(ScreenRole::Confidence)).isEmpty());
    // A number that no screen's role has gives an empty list, not a failure.
    QVERIFY(model.screensWithRole(9).isEmpty());
}

void ScreenScenesTest::layerHidden_data()
{
    QTest::addColumn<QString>("saved"); // hidden layers joined by ","; "-" for no list
    QTest::addColumn<QString>("overrideId");
    QTest::addColumn<QString>("overridden");
    QTest::addColumn<QString>("layer");
    QTest::addColumn<bool>("hidden");

    QTest::newRow("in the saved list") << u"media,props"_s << QString() << QString() << u"props"_s << true;
    QTest::newRow("names are case-sensitive") << u"Media"_s << QString() << QString() << u"media"_s << false;
    // The two sources add up: slide is saved, media is overridden, and media counts as hidden.
    QTest::newRow("saved list lacks it, override has it")
        << u"slide"_s << u"audience-1"_s << u"media"_s << u"media"_s << true;
    QTest::newRow("no saved list: overrides alone") << u"-"_s << u"audience-1"_s << u"props"_s << u"props"_s << true;
    QTest::newRow("no saved list, other layer overridden")
        << u"-"_s << u"audience-1"_s << u"props"_s << u"slide"_s << false;
    QTest::newRow("empty saved list") << QString() << QString() << QString() << u"slide"_s << false;
    // The record asked about is audience-1, so an override kept under stage has no effect on it.
    QTest::newRow("override of another id") << u"-"_s << u"stage"_s << u"slide"_s << u"slide"_s << false;
}

void ScreenScenesTest::layerHidden()
{
    QFETCH(QString, saved);
    QFETCH(QString, overrideId);
    QFETCH(QString, overridden);
    QFETCH(QString, layer);
    QFETCH(bool, hidden);

    Output record;
    record.id = u"audience-1"_s;
    // Splitting an empty string would give a list holding one empty name, so the empty list is
    // made explicitly.
    if (saved != "-"_L1)
        record.hiddenLayers = saved.isEmpty() ? QStringList() : saved.split(u',');
    writeOutputSettings(record.id, record);
    if (!overrideId.isEmpty())
        screenLayerOverrides()[overrideId].insert(overridden);

    QCOMPARE(isLayerHidden(u"audience-1"_s, layer), hidden);
}

void ScreenScenesTest::layerHiddenFollowsEveryWrite()
{
    // Asked before anything was written, then after each kind of write.
    QVERIFY(!isLayerHidden(u"stage"_s, u"media"_s));
    editOutputSettings(u"stage"_s, [](Output& o) { o.hiddenLayers = QStringList{u"media"_s}; });
    QVERIFY(isLayerHidden(u"stage"_s, u"media"_s));
    Output shown = readOutputSettings(u"stage"_s);
    // Resetting removes the list altogether, which differs from saving an empty one. The rest of
    // the record is written back as it was read.
    shown.hiddenLayers.reset();
    writeOutputSettings(u"stage"_s, shown);
    QVERIFY(!isLayerHidden(u"stage"_s, u"media"_s));

    // A record written before the first question is read from the settings.
    QSettings().setValue(u"screen/output/audience"_s, QByteArray(R"({"hiddenLayers":["bible"]})"));
    // The record went straight into QSettings, past writeOutputSettings, and this test has not
    // asked about "audience" before.
    QVERIFY(isLayerHidden(u"audience"_s, u"bible"_s));
}

void ScreenScenesTest::overridesReachTheBus()
{
    KelvaneEngine engine;
    // The empty id leaves "lt" in the list but off air, so firing it below is a real change.
    putOnAir(engine, QString());
    // The engine emits its own signal; this connection passes it on to the bus that the spy
    // listens to.
    connect(&engine, &KelvaneEngine::layerOverridesChanged, OutputBus::instance(), &OutputBus::changed);
    QSignalSpy bus(OutputBus::instance(), &OutputBus::changed);

    // The operator cleared the props layer of the audience window at run time.
    screenLayerOverrides()[u"audience"_s].insert(u"props"_s);
    QVERIFY(isLayerHidden(u"audience"_s, u"props"_s));

    // A lower third going on air brings it back, and the window hears of it.
    engine.fireLowerThird(u"lt"_s);
    QCOMPARE(bus.count(), 1);
    QCOMPARE(bus.first().first().toString(), u"audience"_s);
    QVERIFY(!isLayerHidden(u"audience"_s, u"props"_s));
}

void ScreenScenesTest::resetOverrides_data()
{
    QTest::addColumn<QStringList>("cleared"); // layers cleared from "audience"; "-" for no set
    QTest::addColumn<int>("announced");

    QTest::newRow("no set") << QStringList{u"-"_s} << 0;
    // A set that exists but is empty counts as nothing to reset, so no signal is expected.
    QTest::newRow("empty set") << QStringList{} << 0;
    QTest::newRow("one layer") << QStringList{u"props"_s} << 1;
    // Three layers brought back make one announcement for the output, not one per layer.
    QTest::newRow("several layers") << QStringList{u"slide"_s, u"media"_s, u"messages"_s} << 1;
}

void ScreenScenesTest::resetOverrides()
{
    QFETCH(QStringList, cleared);
    QFETCH(int, announced);

    QHash<QString, QSet<QString>>& overrides = screenLayerOverrides();
    if (cleared != QStringList{u"-"_s})
        overrides[u"audience"_s] = QSet<QString>(cleared.cbegin(), cleared.cend());
    overrides[u"stage"_s].insert(u"props"_s);
    // Made after the overrides are filled in, so the count covers the resets alone.
    QSignalSpy bus(OutputBus::instance(), &OutputBus::changed);

    resetScreenLayerOverrides(u"audience"_s);
    QCOMPARE(bus.count(), announced);
    if (announced)
        QCOMPARE(bus.first().first().toString(), u"audience"_s);
    for (const QString& layer : {u"slide"_s, u"media"_s, u"props"_s, u"messages"_s})
        QVERIFY(!isLayerHidden(u"audience"_s, layer));
    // Other outputs keep theirs, and a second reset has nothing left to announce.
    QVERIFY(isLayerHidden(u"stage"_s, u"props"_s));
    resetScreenLayerOverrides(u"audience"_s);
    // The spy is not cleared in between, so an unchanged total means the second reset was silent.
    QCOMPARE(bus.count(), announced);
}

QTEST_MAIN(ScreenScenesTest)
#include "tst_screenscenes.moc"
