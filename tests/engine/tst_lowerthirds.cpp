// Lower thirds: the record's two JSON forms, the one-time move out of the legacy setting,
// the cues linked to each lower third with the one-time backfill, and the reset of a
// cleared props layer when something goes on air.
#include "EngineTestSupport.h"

#include "engine/KelvaneEngine.h"
#include "engine/onair/LowerThirdCue.h"
#include "engine/onair/PropsOverrides.h"
#include "engine/screens/ScreenLayerOverrides.h"
#include "model/service/LowerThird.h"

#include <QJsonDocument>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace ryx;
using namespace enginetest;

namespace {

// Compares ids exactly, so an empty id would also count ordinary cues whose reference is empty.
// The tests pass a real id and read 1 as "linked once" and 2 or more as twins.
int cuesReferring(const KelvaneEngine& engine, const QString& id)
{
    return int(std::count_if(engine.runningOrder.cbegin(), engine.runningOrder.cend(),
                             [&](const Cue& cue) { return cue.lowerThirdRef == id; }));
}

// Sets only the id and the title, so everything else keeps the record's defaults. An empty id is
// allowed and is how a test hands over a record that has no identity yet.
LowerThird named(const QString& id, const QString& title)
{
    LowerThird lt;
    lt.id = id;
    lt.title = title;
    return lt;
}

} // namespace

class LowerThirdsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { useApplicationNames(); }
    // The overrides are reached through a free function and outlive each test's engine. An entry
    // left by one test would make the next one announce resets it did not cause.
    void init()
    {
        resetLibrary();
        screenLayerOverrides().clear();
    }

    void readForms_data();
    void readForms();
    void writerLeavesOutDefaults();
    void roundTrip();
    void legacySettingMovesIntoTheStore();
    void backfillRunsOnce();
    void lowerThirdCueShape();
    void upsertLinksAndRenamesCues();
    void deleteRemovesLinkedCues();
    void emptyIdsNeverTouchOrdinaryCues();
    void propsOverridesReset();
    void overrideReceiverRebuildsTheRunningOrder();
    void overrideReceiverDeletesTheLowerThird();
};

void LowerThirdsTest::readForms_data()
{
    // Style and alignment travel as plain numbers and are compared with the cast enum values. The
    // rows cover 0 to 3 for the style and 0 to 2 for the alignment.
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<int>("style");
    QTest::addColumn<int>("alignment");
    QTest::addColumn<double>("opacity");
    QTest::addColumn<double>("bottom");
    QTest::addColumn<double>("titleSize"); // -1: not set
    QTest::addColumn<double>("subtitleSize");

    // A numeric style marks the legacy form, and missing keys then take the legacy look: opacity
    // 0.85, bottom 0.08, sizes 36 and 16. The current form has other defaults, so picking the
    // wrong form would change how an old record looks.
    QTest::newRow("legacy, numeric style") << QByteArray(R"([{"title":"A","style":2}])") << 2 << 0 << 0.85 << 0.08
                                           << 36.0 << 16.0;
    // Legacy numbers are clamped into range rather than reset: style -1 becomes 0, and align 5
    // becomes 2, the highest alignment.
    QTest::newRow("legacy, low style") << QByteArray(R"([{"style":-1,"align":5}])") << 0 << 2 << 0.85 << 0.08 << 36.0
                                       << 16.0;
    // Style 7 is clamped down to 3. The short keys op, bm, ts and ss each replace their legacy
    // default, and the unrelated color key does no harm.
    QTest::newRow("legacy, high style, values")
        << QByteArray(R"([{"style":7,"align":1,"op":0.5,"bm":0.2,"ts":40,"ss":20,"color":"#fff"}])") << 3 << 1 << 0.5
        << 0.2 << 40.0 << 20.0;
    // A record with no style at all is read as legacy too, which shows in the 0.85 and 0.08 it
    // gets.
    QTest::newRow("legacy, no style") << QByteArray(R"([{"title":"A"}])") << 0 << 0 << 0.85 << 0.08 << 36.0 << 16.0;
    // Any text in style selects the current form, even a word it does not know. The style falls
    // back to 0, while the other values come from the current defaults: 0.8, 0.055 and no font
    // sizes.
    QTest::newRow("unknown style word") << QByteArray(R"([{"style":"NameBug"}])") << 0 << 0 << 0.8 << 0.055 << -1.0
                                        << -1.0;
    // A font size of the wrong type is not the same as a missing one: "x" reads as 0, whereas an
    // absent key stays unset and would show here as -1.
    QTest::newRow("current form")
        << QByteArray(
               R"([{"style":"centeredCard","horizontalAlignment":"trailing","backgroundOpacity":0.3,"bottomOffsetFraction":0.1,"titleFontSize":50,"subtitleFontSize":"x"}])")
        << 3 << 2 << 0.3 << 0.1 << 50.0 << 0.0;
    // Words are matched with their case: "nameBug" gives 2, but "Center" is unknown and falls back
    // to 0, not to the centre value 1.
    QTest::newRow("alignment in other case") << QByteArray(R"([{"style":"nameBug","horizontalAlignment":"Center"}])")
                                             << 2 << 0 << 0.8 << 0.055 << -1.0 << -1.0;
}

void LowerThirdsTest::readForms()
{
    QFETCH(QByteArray, json);
    QFETCH(int, style);
    QFETCH(int, alignment);
    QFETCH(double, opacity);
    QFETCH(double, bottom);
    QFETCH(double, titleSize);
    QFETCH(double, subtitleSize);

    const QList<LowerThird> list = lowerThirdsFromJsonText(json);
    QCOMPARE(list.size(), 1);
    const LowerThird& lt = list.first();
    QCOMPARE(lt.id.size(), 36); // a new id for a record without one
    QCOMPARE(int(lt.style), style);
    QCOMPARE(int(lt.horizontalAlignment), alignment);
    QCOMPARE(lt.backgroundOpacity, opacity);
    QCOMPARE(lt.bottomOffsetFraction, bottom);
    // An unset size is turned into -1 so that it can share a column with real sizes and stay
    // distinct from a stored 0.
    QCOMPARE(lt.titleFontSize.value_or(-1), titleSize);
    QCOMPARE(lt.subtitleFontSize.value_or(-1), subtitleSize);
}

void LowerThirdsTest::writerLeavesOutDefaults()
{
    LowerThird lt;
    lt.id = u"x"_s;
    lt.title = u"Jo"_s;
    // Numbers outside both enums go in on purpose. The writer falls back to the first word, so 9
    // is written as "leading"; it does not clamp to the last one as the legacy reader does.
    lt.horizontalAlignment = HorizontalAlignment(9);
    lt.style = LowerThirdStyle(-3);
    const QJsonObject object = lowerThirdToJson(lt);
    // QJsonObject returns its keys sorted, so the expected list is alphabetical. Opacity and
    // bottom offset are written even at their defaults, while the empty subtitle and the unset
    // sizes leave no key.
    QStringList keys = object.keys();
    QCOMPARE(keys, QStringList({u"backgroundOpacity"_s, u"bottomOffsetFraction"_s, u"horizontalAlignment"_s,
                                u"id"_s, u"style"_s, u"title"_s}));
    QCOMPARE(object.value("horizontalAlignment"_L1).toString(), u"leading"_s);
    QCOMPARE(object.value("style"_L1).toString(), u"classicBar"_s);

    // Bad input lists are empty, never a failure.
    QVERIFY(lowerThirdsFromJsonText("{\"a\":1}").isEmpty());
    QVERIFY(lowerThirdsFromJsonText("not json").isEmpty());
    // Elements that are not objects still yield a record each, so the size of the result follows
    // the array and not the number of usable entries.
    QCOMPARE(lowerThirdsFromJsonText("[1, null]").size(), 2);
}

void LowerThirdsTest::roundTrip()
{
    LowerThird lt;
    lt.id = u"id-1"_s;
    lt.title = u"Jo"_s;
    lt.subtitle = u"Pastor"_s;
    lt.accentHex = u"#C8102e"_s;
    lt.textColorHex = u"white"_s;
    lt.style = LowerThirdStyle::FullWidthBand;
    lt.horizontalAlignment = HorizontalAlignment::Center;
    lt.backgroundOpacity = 0.4;
    lt.bottomOffsetFraction = 0.2;
    lt.titleFontSize = 44;
    lt.subtitleFontSize = 22.5;
    lt.templateID = u"tpl"_s;
    lt.autoHideSeconds = 8;
    const LowerThird back = lowerThirdFromJson(lowerThirdToJson(lt));
    // Comparing the JSON of both records covers each field the writer emits. A field missing from
    // both objects would go unnoticed, which is why two fields are also checked directly below.
    QCOMPARE(lowerThirdToJson(back), lowerThirdToJson(lt));
    QCOMPARE(back.accentHex, u"#C8102e"_s); // colour texts stay as typed
    QCOMPARE(back.autoHideSeconds, std::optional<double>(8));
}

void LowerThirdsTest::legacySettingMovesIntoTheStore()
{
    // The setting has to be in place before the engine is built, because the move happens during
    // construction.
    QSettings().setValue(u"lowerThirds"_s,
                         QByteArray(R"([{"title":"Jo","subtitle":"Pastor","style":1},{"title":"Sam","align":2}])"));
    QStringList ids;
    {
        KelvaneEngine engine;
        QCOMPARE(engine.lowerThirds.size(), 2);
        const LowerThird& jo = engine.lowerThirds[0];
        const LowerThird& sam = engine.lowerThirds[1];
        QCOMPARE(jo.title, u"Jo"_s);
        QCOMPARE(jo.subtitle, u"Pastor"_s);
        QCOMPARE(jo.style, LowerThirdStyle::FullWidthBand);
        QCOMPARE(jo.backgroundOpacity, 0.85);
        QCOMPARE(jo.bottomOffsetFraction, 0.08);
        QCOMPARE(jo.titleFontSize, std::optional<double>(36));
        QCOMPARE(jo.subtitleFontSize, std::optional<double>(16));
        QCOMPARE(sam.horizontalAlignment, HorizontalAlignment::Trailing);
        QCOMPARE(jo.id.size(), 36);
        QVERIFY(jo.id != sam.id);
        // jo and sam refer into the engine's list and die with it at the end of this block, so the
        // ids are copied out for the second start.
        ids = {jo.id, sam.id};

        // The ids were made up while reading the setting, so they must reach the store at once. If
        // they lived only in memory, each start would invent new ones and the cues linked to the
        // old ids would lose their lower third.
        const QList<LowerThird> stored = lowerThirdsFromJsonText(engine.store.loadValue(u"lowerThirds"_s).toUtf8());
        QCOMPARE(stored.size(), 2);
        QCOMPARE(stored[0].id, ids[0]);
        QCOMPARE(stored[1].id, ids[1]);
        // The backfill gave each its cue.
        QCOMPARE(cuesReferring(engine, ids[0]), 1);
        QCOMPARE(cuesReferring(engine, ids[1]), 1);
    }
    QVERIFY(QSettings().contains(u"lowerThirds"_s)); // the setting itself stays

    // The next start reads the store, not the setting.
    QSettings().setValue(u"lowerThirds"_s, QByteArray(R"([{"title":"Other"}])"));
    KelvaneEngine engine;
    QCOMPARE(engine.lowerThirds.size(), 2);
    QCOMPARE(engine.lowerThirds[0].id, ids[0]);
    QCOMPARE(engine.lowerThirds[1].id, ids[1]);
    // Still one cue per lower third: the second start neither adds twins nor brings in "Other"
    // from the changed setting.
    QCOMPARE(engine.runningOrder.size(), 2);
}

void LowerThirdsTest::backfillRunsOnce()
{
    {
        KelvaneEngine engine;
        // Building an engine already runs the backfill, so the mark is overwritten here. Only the
        // text "true" is expected to stop a run; "no" lets the call below do its work.
        engine.store.putValue(u"lowerThirdCuesBackfilled"_s, u"no"_s);
        engine.lowerThirds = {named(u"a"_s, u"A"_s), named(u"b"_s, u"B"_s)};
        engine.runningOrder = {namedCue(0, 1)};
        engine.runningOrder[0].lowerThirdRef = u"b"_s; // b already has its cue
        QSignalSpy presentation(&engine, &KelvaneEngine::presentationChanged);

        engine.backfillLowerThirdCues();
        // One cue was there and b is linked to it, so only a gets a new cue: 1 + 1 = 2. It goes to
        // the end and leaves existing positions alone.
        QCOMPARE(engine.runningOrder.size(), 2);
        QCOMPARE(engine.runningOrder[1].lowerThirdRef, u"a"_s);
        QCOMPARE(engine.runningOrder[1].title, u"A"_s);
        QCOMPARE(engine.store.loadValue(u"lowerThirdCuesBackfilled"_s), u"true"_s);
        QCOMPARE(presentation.count(), 1);

        // c has no cue, but the mark now reads "true", so the second call adds nothing and
        // announces nothing. A cue the user removed on purpose would otherwise come back at the
        // next start.
        engine.lowerThirds.append(named(u"c"_s, u"C"_s));
        engine.backfillLowerThirdCues();
        QCOMPARE(engine.runningOrder.size(), 2);
        QCOMPARE(presentation.count(), 1);
    }

    // A closed store runs nothing.
    KelvaneEngine engine;
    // Without a store the mark can be neither read nor written, so the backfill must not touch the
    // running order, even though z has no cue. The count is taken beforehand because this engine
    // loads whatever the first one saved.
    engine.store.close();
    engine.lowerThirds = {named(u"z"_s, u"Z"_s)};
    const int before = int(engine.runningOrder.size());
    engine.backfillLowerThirdCues();
    QCOMPARE(int(engine.runningOrder.size()), before);
}

void LowerThirdsTest::lowerThirdCueShape()
{
    const Cue cue = lowerThirdCue(named(u"ref"_s, u"Jo"_s));
    QVERIFY(cue.id.startsWith(u"lt-"_s));
    // The prefix "lt-" takes 3 characters and leaves 8 for the part that tells cues apart.
    QCOMPARE(cue.id.size(), 11);
    QCOMPARE(cue.title, u"Jo"_s);
    QCOMPARE(cue.kind, CueKind::LowerThird);
    QCOMPARE(cue.slides.size(), 1);
    QCOMPARE(cue.slides[0].kind, SlideKind::Blank);
    QCOMPARE(cue.lowerThirdRef, u"ref"_s);
}

void LowerThirdsTest::upsertLinksAndRenamesCues()
{
    KelvaneEngine engine;
    QSignalSpy presentation(&engine, &KelvaneEngine::presentationChanged);
    QSignalSpy listChanged(&engine, &KelvaneEngine::lowerThirdsChanged);
    QSignalSpy state(&engine, &KelvaneEngine::lowerThirdStateChanged);

    engine.upsertLowerThird(named(u"a"_s, u"Jo"_s));
    QCOMPARE(engine.lowerThirds.size(), 1);
    QCOMPARE(cuesReferring(engine, u"a"_s), 1);
    QCOMPARE(listChanged.count(), 1);
    QCOMPARE(presentation.count(), 1);

    // A cue that already refers to a new lower third gets no twin.
    Cue existing = namedCue(5, 1);
    existing.lowerThirdRef = u"b"_s;
    engine.appendCue(existing);
    engine.upsertLowerThird(named(u"b"_s, u"Sam"_s));
    QCOMPARE(cuesReferring(engine, u"b"_s), 1);

    // A second cue for a, added by hand, shows that the rename below reaches each linked cue and
    // not just the first.
    engine.appendCue(lowerThirdCue(named(u"a"_s, u"Jo"_s)));
    QCOMPARE(cuesReferring(engine, u"a"_s), 2);
    engine.fireLowerThird(u"a"_s);
    // Both spies are emptied after firing, so the counts that follow come from the rename alone.
    // Two cues change their title, yet the running order is announced once.
    presentation.clear();
    state.clear();
    engine.upsertLowerThird(named(u"a"_s, u"Jo Smith"_s));
    QCOMPARE(presentation.count(), 1);
    QCOMPARE(state.count(), 1); // it is on air: the outputs redraw it
    // as_const keeps the loop from detaching the implicitly shared list, which would copy the
    // whole running order.
    for (const Cue& cue : std::as_const(engine.runningOrder)) {
        if (cue.lowerThirdRef == u"a"_s)
            QCOMPARE(cue.title, u"Jo Smith"_s);
    }
    QCOMPARE(engine.lowerThirdById(u"a"_s)->title, u"Jo Smith"_s);

    // Same title: no running-order save.
    presentation.clear();
    engine.upsertLowerThird(named(u"a"_s, u"Jo Smith"_s));
    QCOMPARE(presentation.count(), 0);

    // Stored: a restart reads the list and the renamed cues.
    KelvaneEngine again;
    // The first engine is still alive here, so the data read must have been stored as each change
    // was made, not when the engine closed.
    QCOMPARE(again.lowerThirds.size(), 2);
    QCOMPARE(cuesReferring(again, u"a"_s), 2);
    QCOMPARE(again.lowerThirdById(QString()), nullptr);
}

void LowerThirdsTest::deleteRemovesLinkedCues()
{
    KelvaneEngine engine;
    engine.appendCue(namedCue(0, 1));
    engine.upsertLowerThird(named(u"a"_s, u"Jo"_s));
    engine.upsertLowerThird(named(u"b"_s, u"Sam"_s));
    engine.fireLowerThird(u"a"_s);
    QSignalSpy listChanged(&engine, &KelvaneEngine::lowerThirdsChanged);

    // There are three cues at this point: the ordinary one and one each for a and b. Deleting a,
    // which is on air, also takes it off air, and lowerThirdLeaving still carries its id after the
    // list has dropped it.
    engine.deleteLowerThird(u"a"_s);
    QVERIFY(engine.onAirLowerThirdId.isEmpty());
    QCOMPARE(engine.lowerThirdLeaving->id, u"a"_s);
    QCOMPARE(cuesReferring(engine, u"a"_s), 0);
    QCOMPARE(engine.lowerThirds.size(), 1);
    QCOMPARE(engine.runningOrder.size(), 2);
    QCOMPARE(listChanged.count(), 1);

    // An unknown id still removes the cues that name it.
    Cue orphan = lowerThirdCue(named(u"gone"_s, u"Gone"_s));
    engine.appendCue(orphan);
    // The list has no such entry and keeps its size, but its change is announced all the same,
    // hence the second signal. The orphan cue goes, so the order is back from 3 to 2.
    engine.deleteLowerThird(u"gone"_s);
    QCOMPARE(engine.runningOrder.size(), 2);
    QCOMPARE(listChanged.count(), 2);
}

void LowerThirdsTest::emptyIdsNeverTouchOrdinaryCues()
{
    KelvaneEngine engine;
    engine.appendCue(namedCue(0, 1));
    engine.appendCue(namedCue(1, 1));

    // Ordinary cues have an empty reference, so a plain comparison with an empty id would match
    // both of them and empty the running order.
    engine.deleteLowerThird(QString());
    QCOMPARE(engine.runningOrder.size(), 2);

    // The record must get its new id before cues are matched. Matching on the empty id first would
    // rename "Cue 0" and "Cue 1" to "Jo".
    engine.upsertLowerThird(named(QString(), u"Jo"_s));
    QCOMPARE(engine.lowerThirds.size(), 1);
    const QString id = engine.lowerThirds.first().id;
    QCOMPARE(id.size(), 36);
    QCOMPARE(cuesReferring(engine, id), 1);
    QCOMPARE(engine.runningOrder[0].title, u"Cue 0"_s);
}

void LowerThirdsTest::propsOverridesReset()
{
    KelvaneEngine engine;
    engine.upsertLowerThird(named(u"a"_s, u"Jo"_s));
    QSignalSpy announced(&engine, &KelvaneEngine::layerOverridesChanged);

    // Three cases at once: a screen with another layer cleared as well, one with only props, and
    // one that the reset does not cover.
    screenLayerOverrides()[u"audience"_s] = {u"props"_s, u"slide"_s};
    screenLayerOverrides()[u"stage"_s] = {u"props"_s};
    screenLayerOverrides()[u"side"_s] = {u"props"_s};
    engine.fireLowerThird(u"a"_s);
    // Only the props entry is taken out, so the slide layer stays cleared on audience. The side
    // screen keeps its entry, and each screen that changed is announced once by name, audience
    // before stage.
    QCOMPARE(screenLayerOverrides().value(u"audience"_s), QSet<QString>({u"slide"_s}));
    QVERIFY(screenLayerOverrides().value(u"stage"_s).isEmpty());
    QCOMPARE(screenLayerOverrides().value(u"side"_s), QSet<QString>({u"props"_s}));
    QCOMPARE(announced.count(), 2);
    QCOMPARE(announced[0][0].toString(), u"audience"_s);
    QCOMPARE(announced[1][0].toString(), u"stage"_s);

    // Firing the one on air still resets; going live on its cue too.
    screenLayerOverrides()[u"stage"_s] = {u"props"_s};
    engine.fireLowerThird(u"a"_s);
    QVERIFY(screenLayerOverrides().value(u"stage"_s).isEmpty());
    engine.hideLowerThird();
    screenLayerOverrides()[u"audience"_s] = {u"props"_s};
    // The linked cue is the last in the order. Hiding first matters, because otherwise a would
    // already be on air and its id would prove nothing about going live.
    engine.goLive(int(engine.runningOrder.size()) - 1);
    QCOMPARE(engine.onAirLowerThirdId, u"a"_s);
    QVERIFY(screenLayerOverrides().value(u"audience"_s).isEmpty());
    // The function returns the screens it changed. The side screen still has props in its set, so
    // the empty list also confirms that it is left out.
    QCOMPARE(clearPropsOverrides(), QStringList());
}

void LowerThirdsTest::overrideReceiverRebuildsTheRunningOrder()
{
    KelvaneEngine engine;
    engine.appendCue(namedCue(0, 1));
    engine.upsertLowerThird(named(u"a"_s, u"Jo"_s));
    const int linked = int(engine.runningOrder.size()) - 1;
    // A receiver that puts a fresh copy of the running order in place frees the list the
    // cue going live lives in (under ASan a read of it afterwards is reported).
    int rebuilt = 0;
    // The receiver lives in the same thread, so it runs inside goLive, between the reset of the
    // overrides and the rest of the work. With two screens to reset it runs twice.
    connect(&engine, &KelvaneEngine::layerOverridesChanged, this, [&] {
        // Building from iterators gives the new list its own storage. A plain copy would share the
        // old one and free nothing.
        engine.runningOrder = QList<Cue>(engine.runningOrder.cbegin(), engine.runningOrder.cend());
        ++rebuilt;
    });
    screenLayerOverrides()[u"audience"_s] = {u"props"_s};
    screenLayerOverrides()[u"stage"_s] = {u"props"_s};

    engine.goLive(linked);
    QCOMPARE(rebuilt, 2);
    QCOMPARE(engine.onAirLowerThirdId, u"a"_s);
    // The rebuilt list has the same order, so an index stays valid where a reference to the cue
    // would not. Code that runs after the announcement has to look the cue up again.
    QCOMPARE(engine.liveCueIndex, linked);
    QCOMPARE(engine.runningOrder.at(linked).lowerThirdRef, u"a"_s);
}

void LowerThirdsTest::overrideReceiverDeletesTheLowerThird()
{
    KelvaneEngine engine;
    engine.upsertLowerThird(named(u"a"_s, u"Jo"_s));
    // The deletion happens in the middle of fireLowerThird, while the props reset is being
    // announced. Firing must therefore check that the record still exists after the reset, not
    // only before it.
    connect(&engine, &KelvaneEngine::layerOverridesChanged, this, [&] { engine.deleteLowerThird(u"a"_s); });
    QSignalSpy state(&engine, &KelvaneEngine::lowerThirdStateChanged);
    screenLayerOverrides()[u"audience"_s] = {u"props"_s};

    // What is gone by the time it would go on air stays off air.
    engine.fireLowerThird(u"a"_s);
    QVERIFY(engine.onAirLowerThirdId.isEmpty());
    QVERIFY(engine.lowerThirds.isEmpty());
    QVERIFY(state.isEmpty());
}

// Runs on a QCoreApplication, so no display is needed. The moc include below it is required
// because the Q_OBJECT class is declared in a .cpp file.
QTEST_GUILESS_MAIN(LowerThirdsTest)
#include "tst_lowerthirds.moc"
