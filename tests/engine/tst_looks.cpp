// The engine's look operations on a real library file: the signals each sends and in what
// order, what is stored and reloaded, looks sharing an id, and a store that refuses
// writes.
#include "EngineTestSupport.h"

#include "engine/KelvaneEngine.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace ryx;
using namespace enginetest;

namespace {

// The theme id goes to both the global theme and the one screen assignment, and both stay empty
// when it is left out. Only audience-main is assigned, so a lookup for another screen finds
// nothing.
Look look(const QString& id, const QString& name, const QString& themeId = {})
{
    Look result;
    result.id = id;
    result.name = name;
    result.globalThemeID = themeId;
    LookScreenAssignment assignment;
    assignment.themeID = themeId;
    assignment.visibleLayers = {Layer::Slide, Layer::Announcements};
    assignment.layerTransition.insert(Layer::Slide, LayerTransition::Crossfade);
    result.screenAssignments.insert(u"audience-main"_s, assignment);
    return result;
}

// Compact text, compared byte for byte with what the store holds, so the order of the looks and
// every written field count.
QByteArray asJson(const QList<Look>& looks)
{
    QJsonArray array;
    for (const Look& l : looks)
        array.append(lookToJson(l));
    return QJsonDocument(array).toJson(QJsonDocument::Compact);
}

// Gives entries such as "k1=Warm", which show the order of the list and keep looks with equal ids
// apart.
QStringList names(const QList<Look>& looks)
{
    QStringList result;
    for (const Look& l : looks)
        result.append(l.id + u'=' + l.name);
    return result;
}

// The look signals, and themeChanged, in the order they came.
class LookSignals {
public:
    // The connections hold this object's address, so it must not be copied or moved. They end with
    // the engine and not with this object, so no look operation may run after it is gone.
    explicit LookSignals(KelvaneEngine& engine)
    {
        watch(engine, &KelvaneEngine::looksChanged, "looksChanged");
        watch(engine, &KelvaneEngine::activeLookChanged, "activeLookChanged");
        watch(engine, &KelvaneEngine::themeChanged, "themeChanged");
    }

    // Empties the log as it returns it, so each check sees only the signals since the one before.
    QStringList take() { return std::exchange(names_, {}); }

private:
    // The name is kept as a bare pointer and read when the signal comes, so it must outlive the
    // connection, as string literals do.
    template <typename Signal>
    void watch(KelvaneEngine& engine, Signal signal, const char* name)
    {
        QObject::connect(&engine, signal, &engine, [this, name] { names_.append(QLatin1StringView(name)); });
    }

    QStringList names_;
};

// Writes the values through a first engine, so the next one starts from them.
void storeValues(const QList<std::pair<QString, QString>>& values)
{
    // The values go straight to the store and not into this engine's loaded fields. It is
    // destroyed on return, so the caller's next engine loads them fresh.
    KelvaneEngine engine;
    for (const auto& [key, text] : values)
        engine.store.putValue(key, text);
}

} // namespace

class LooksTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { useApplicationNames(); }
    void init() { resetLibrary(); }

    void operationsSignalAndStore();
    void equalIdsAllLoad();
    void refusedWritesChangeMemoryAndSignals_data();
    void refusedWritesChangeMemoryAndSignals();
    void setActiveThemeClearsTheLook_data();
    void setActiveThemeClearsTheLook();
};

void LooksTest::operationsSignalAndStore()
{
    KelvaneEngine engine;
    LookSignals heard(engine);

    engine.upsertLook(look(u"k1"_s, u"Warm"_s, u"theme-a"_s));
    engine.upsertLook(look(u"k2"_s, u"Cool"_s));
    QCOMPARE(heard.take(), (QStringList{u"looksChanged"_s, u"looksChanged"_s}));
    // An id already in the list is replaced at its own position: k1 stays ahead of k2 under its
    // new name.
    engine.upsertLook(look(u"k1"_s, u"Warmer"_s));
    QCOMPARE(heard.take(), QStringList{u"looksChanged"_s});
    QCOMPARE(names(engine.looks), (QStringList{u"k1=Warmer"_s, u"k2=Cool"_s}));
    // Replaced whole: the global theme of the first version is gone.
    QCOMPARE(engine.looks.first().globalThemeID, QString());
    QCOMPARE(engine.looks.first().assignmentFor(u"audience-main"_s)->visibleLayers,
             (LayerSet{Layer::Slide, Layer::Announcements}));
    QVERIFY(!engine.looks.first().assignmentFor(u"stage-main"_s));
    QCOMPARE(engine.store.loadValue(u"looks"_s).toUtf8(), asJson(engine.looks));

    engine.setActiveLook(u"k2"_s);
    QCOMPARE(heard.take(), (QStringList{u"activeLookChanged"_s, u"themeChanged"_s}));
    // Only the id is stored as active, separately from the list of looks.
    QCOMPARE(engine.store.loadValue(u"activeLookId"_s), u"k2"_s);

    // Removing another look leaves the active one.
    engine.removeLook(u"k1"_s);
    QCOMPARE(heard.take(), (QStringList{u"looksChanged"_s, u"themeChanged"_s}));
    QCOMPARE(engine.activeLookId, u"k2"_s);

    // Removing the active look clears it without activeLookChanged.
    engine.removeLook(u"k2"_s);
    QCOMPARE(heard.take(), (QStringList{u"looksChanged"_s, u"themeChanged"_s}));
    QCOMPARE(engine.activeLookId, QString());
    QVERIFY(engine.looks.isEmpty());
    QCOMPARE(engine.store.loadValue(u"activeLookId"_s), QString());
    // Removing the last look stores an empty array, not an empty value.
    QCOMPARE(engine.store.loadValue(u"looks"_s), u"[]"_s);

    // An id that names no look is still made active and stored as given.
    engine.setActiveLook(u"nowhere"_s);
    QCOMPARE(heard.take(), (QStringList{u"activeLookChanged"_s, u"themeChanged"_s}));
    QCOMPARE(engine.store.loadValue(u"activeLookId"_s), u"nowhere"_s);
}

void LooksTest::equalIdsAllLoad()
{
    // Two looks share the id "d" with another between them, which shows whether an operation
    // touches the first match or all of them.
    const QList<Look> stored{look(u"d"_s, u"First"_s), look(u"e"_s, u"Other"_s), look(u"d"_s, u"Second"_s)};
    storeValues({{u"looks"_s, QString::fromUtf8(asJson(stored))}, {u"activeLookId"_s, u"d"_s}});

    QByteArray afterUpsert;
    {
        KelvaneEngine engine;
        QCOMPARE(names(engine.looks), (QStringList{u"d=First"_s, u"e=Other"_s, u"d=Second"_s}));
        // Loading keeps the duplicates and does not rewrite the stored text.
        QCOMPARE(engine.store.loadValue(u"looks"_s).toUtf8(), asJson(stored));
        // Only the first look with the id is replaced; "d=Second" stays where it was.
        engine.upsertLook(look(u"d"_s, u"Changed"_s));
        QCOMPARE(names(engine.looks), (QStringList{u"d=Changed"_s, u"e=Other"_s, u"d=Second"_s}));
        afterUpsert = asJson(engine.looks);
    }
    {
        // Reopening gives the list exactly as it was left.
        KelvaneEngine engine;
        QCOMPARE(asJson(engine.looks), afterUpsert);
        QCOMPARE(engine.activeLookId, u"d"_s);
        // Removal, unlike the upsert, takes every look with the id. Both "d" entries go, and since
        // "d" was active the active id is cleared as well, which the next engine confirms.
        engine.removeLook(u"d"_s);
        QCOMPARE(names(engine.looks), QStringList{u"e=Other"_s});
    }
    KelvaneEngine engine;
    QCOMPARE(names(engine.looks), QStringList{u"e=Other"_s});
    QCOMPARE(engine.activeLookId, QString());
}

void LooksTest::refusedWritesChangeMemoryAndSignals_data()
{
    QTest::addColumn<bool>("restore");
    // Two ways to reach a store that refuses writes: a stored value that cannot be read, or a
    // restore made during the run. In the second row the running order is valid, so only the
    // restore can be the cause.
    QTest::newRow("unreadable value pending") << false;
    QTest::newRow("restored from a backup") << true;
}

void LooksTest::refusedWritesChangeMemoryAndSignals()
{
    QFETCH(bool, restore);
    const QList<Look> stored{look(u"k1"_s, u"Kept"_s)};
    // The unreadable running order pauses every write of this run.
    storeValues({{u"looks"_s, QString::fromUtf8(asJson(stored))},
                 {u"activeLookId"_s, u"k1"_s},
                 {u"runningOrder"_s, restore ? u"[]"_s : u"[{broken"_s}});
    {
        KelvaneEngine engine;
        if (restore) {
            // Empty when the newest backup already holds this content.
            engine.store.backupNow();
            // Without a backup actually restored, the rest of this row would run against a store
            // that still writes.
            QVERIFY(!engine.store.restoreLatestBackup().isEmpty());
        }
        LookSignals heard(engine);
        engine.upsertLook(look(u"k2"_s, u"New"_s));
        engine.setActiveLook(u"k2"_s);
        engine.removeLook(u"k1"_s);
        // The same signals as with a working store: one from the upsert, two from activating k2,
        // two from removing k1. A refused write does not show here.
        QCOMPARE(heard.take(), (QStringList{u"looksChanged"_s, u"activeLookChanged"_s, u"themeChanged"_s,
                                            u"looksChanged"_s, u"themeChanged"_s}));
        QCOMPARE(names(engine.looks), QStringList{u"k2=New"_s});
        QCOMPARE(engine.activeLookId, u"k2"_s);
    }
    KelvaneEngine engine;
    // The next run finds the look and active id stored at the start, so none of the three edits
    // reached the file.
    QCOMPARE(names(engine.looks), QStringList{u"k1=Kept"_s});
    QCOMPARE(engine.activeLookId, u"k1"_s);
}

void LooksTest::setActiveThemeClearsTheLook_data()
{
    QTest::addColumn<QString>("activeLook");
    QTest::addColumn<bool>("known");
    QTest::addColumn<QStringList>("signalsHeard");
    // The look is cleared before the theme is announced. Without an active look the first signal
    // is left out, and an unknown theme id sends nothing at all.
    QTest::newRow("with an active look")
        << u"k1"_s << true << QStringList{u"activeLookChanged"_s, u"themeChanged"_s};
    QTest::newRow("without a look") << QString() << true << QStringList{u"themeChanged"_s};
    QTest::newRow("no theme with the id") << u"k1"_s << false << QStringList();
}

void LooksTest::setActiveThemeClearsTheLook()
{
    QFETCH(QString, activeLook);
    QFETCH(bool, known);
    QFETCH(QStringList, signalsHeard);
    storeValues({{u"looks"_s, QString::fromUtf8(asJson({look(u"k1"_s, u"Warm"_s)}))}, {u"activeLookId"_s, activeLook}});

    QString chosen;
    QString before;
    {
        KelvaneEngine engine;
        // Two themes are needed so that the last one can differ from the active one.
        QVERIFY(engine.themes.size() >= 2);
        before = engine.activeTheme.id;
        // Another theme than the active one, so a copy that did not happen shows.
        chosen = known ? engine.themes.last().id : u"no-such-theme"_s;
        QVERIFY(chosen != before);
        LookSignals heard(engine);
        engine.setActiveTheme(chosen);
        QCOMPARE(heard.take(), signalsHeard);
        QCOMPARE(engine.activeTheme.id, known ? chosen : before);
        // The name is checked as well as the id, to show that the whole theme was copied from the
        // list.
        if (known)
            QCOMPARE(engine.activeTheme.name, engine.themes.last().name);
        // With an unknown theme the call changes nothing, so the look stored at the start stays
        // active.
        QCOMPARE(engine.activeLookId, known ? QString() : activeLook);
    }
    // Both stay so in the next run.
    KelvaneEngine engine;
    // The engine above is already destroyed, so these values come from the store.
    QCOMPARE(engine.activeTheme.id, known ? chosen : before);
    QCOMPARE(engine.activeLookId, known ? QString() : activeLook);
}

QTEST_GUILESS_MAIN(LooksTest)
#include "tst_looks.moc"
