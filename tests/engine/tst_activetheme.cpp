// Making a theme active on a real library file: the theme editor's store-and-activate step,
// the order of its signals, what a second engine on the same file reads, and an unknown id.
#include "EngineTestSupport.h"

#include "engine/KelvaneEngine.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTest>

#include <algorithm>

using namespace Qt::StringLiterals;
using namespace ryx;
using namespace enginetest;

namespace {

// themesChanged, activeLookChanged and themeChanged in the order they came.
class ThemeSignals {
public:
    // The connections are made here, so only signals sent after construction are recorded. The
    // tests therefore create the log after the engine is set up and just before the call under
    // test.
    explicit ThemeSignals(KelvaneEngine& engine)
    {
        watch(engine, &KelvaneEngine::themesChanged, "themesChanged");
        watch(engine, &KelvaneEngine::activeLookChanged, "activeLookChanged");
        watch(engine, &KelvaneEngine::themeChanged, "themeChanged");
    }
    QStringList names;

private:
    template <typename Signal>
    void watch(KelvaneEngine& engine, Signal signal, const char* name)
    {
        // The lambda takes no arguments, so signals with different parameters fit the one
        // template. The connection ends with the engine, not with this log, yet it captures the
        // log: the engine must send none of these signals once the log is gone.
        QObject::connect(&engine, signal, &engine, [this, name] { names.append(QLatin1StringView(name)); });
    }
};

// Prepares the library for a test through an engine of its own, which is gone before the test
// opens the next one. The look is stored in either case; an empty id means that no look is active.
void storeActiveLook(const QString& id)
{
    KelvaneEngine engine;
    Look look;
    look.id = u"look-1"_s;
    look.name = u"Warm"_s;
    engine.store.putValue(u"looks"_s,
                          QString::fromUtf8(QJsonDocument(QJsonArray{lookToJson(look)}).toJson(QJsonDocument::Compact)));
    engine.store.putValue(u"activeLookId"_s, id);
}

} // namespace

class ActiveThemeTest : public QObject {
    Q_OBJECT

private slots:
    // The names come first because the data folder and the settings that resetLibrary() clears are
    // both located by them.
    void initTestCase() { useApplicationNames(); }
    // Runs before every data row too, so no row sees a theme or look left by another.
    void init() { resetLibrary(); }

    void storesThenActivates_data();
    void storesThenActivates();
    void unknownIdChangesNothing();
    void activatesAndStores_data();
    void activatesAndStores();
    void firstMatchInListOrder();
};

void ActiveThemeTest::storesThenActivates_data()
{
    QTest::addColumn<bool>("knownTheme");
    QTest::addColumn<QString>("activeLook");
    QTest::addColumn<QStringList>("heard");
    const QStringList withLook{u"themesChanged"_s, u"activeLookChanged"_s, u"themeChanged"_s};
    const QStringList withoutLook{u"themesChanged"_s, u"themeChanged"_s};
    // With a look active, activeLookChanged is expected between the other two signals; without one
    // it must not be sent at all.
    QTest::newRow("edited engine theme, a look active") << true << u"look-1"_s << withLook;
    QTest::newRow("edited engine theme, no look") << true << QString() << withoutLook;
    QTest::newRow("new theme, a look active") << false << u"look-1"_s << withLook;
    QTest::newRow("new theme, no look") << false << QString() << withoutLook;
}

void ActiveThemeTest::storesThenActivates()
{
    QFETCH(bool, knownTheme);
    QFETCH(QString, activeLook);
    QFETCH(QStringList, heard);
    storeActiveLook(activeLook);

    // Declared outside the block because the first engine must be destroyed before the result is
    // compared with what a second one loads.
    Theme built;
    qsizetype count = 0;
    {
        KelvaneEngine engine;
        QCOMPARE(engine.activeLookId, activeLook);
        QVERIFY(engine.themes.size() >= 2);
        // The last theme must not be the active one already, or activating it would prove nothing.
        QVERIFY(engine.themes.last().id != engine.activeTheme.id);
        // A default-constructed theme is not in the list yet, so saving it must add one entry; an
        // edited engine theme must be replaced in place and leave the count alone.
        built = knownTheme ? engine.themes.last() : Theme();
        built.name = u"Edited in the window"_s;
        built.background = QColor(10, 120, 30);
        count = engine.themes.size() + (knownTheme ? 0 : 1);

        ThemeSignals signalsHeard(engine);
        // The argument is the engine's own element in one row: the copy must be taken first.
        if (knownTheme) {
            engine.themes.last().name = built.name;
            engine.themes.last().background = built.background;
            engine.saveAndActivateTheme(engine.themes.last());
        } else {
            engine.saveAndActivateTheme(built);
        }
        QCOMPARE(signalsHeard.names, heard);
        QCOMPARE(engine.themes.size(), count);
        QCOMPARE(engine.activeTheme.id, built.id);
        QCOMPARE(engine.activeTheme.name, built.name);
        // Activating a theme drops the active look, whichever row runs.
        QCOMPARE(engine.activeLookId, QString());
    }
    // A second engine on the same file has the theme, active, with its edits, and no look.
    KelvaneEngine reopened;
    QCOMPARE(reopened.themes.size(), count);
    QCOMPARE(reopened.activeTheme.id, built.id);
    QCOMPARE(reopened.activeTheme.name, built.name);
    QCOMPARE(reopened.activeTheme.background, built.background);
    QCOMPARE(reopened.activeLookId, QString());
    // Reads the stored value itself, since an engine that merely ignored a stale id on loading
    // would pass the check above.
    QCOMPARE(reopened.store.loadValue(u"activeLookId"_s), QString());
}

// An id that matches no theme must leave everything as it was: no signal, the same theme, and the
// look still active both in memory and in the store.
void ActiveThemeTest::unknownIdChangesNothing()
{
    storeActiveLook(u"look-1"_s);
    KelvaneEngine engine;
    const QString before = engine.activeTheme.id;
    ThemeSignals signalsHeard(engine);
    engine.setActiveTheme(u"no-such-theme"_s);
    QCOMPARE(signalsHeard.names, QStringList());
    QCOMPARE(engine.activeTheme.id, before);
    QCOMPARE(engine.activeLookId, u"look-1"_s);
    KelvaneEngine reopened;
    QCOMPARE(reopened.activeTheme.id, before);
    QCOMPARE(reopened.activeLookId, u"look-1"_s);
}

void ActiveThemeTest::activatesAndStores_data()
{
    QTest::addColumn<bool>("alreadyActive");
    QTest::addColumn<QString>("activeLook");
    QTest::addColumn<QStringList>("heard");
    const QStringList withLook{u"activeLookChanged"_s, u"themeChanged"_s};
    const QStringList withoutLook{u"themeChanged"_s};
    QTest::newRow("another theme, a look active") << false << u"look-1"_s << withLook;
    QTest::newRow("another theme, no look") << false << QString() << withoutLook;
    // Choosing the active theme again still replaces the look and announces the theme.
    QTest::newRow("the active theme, a look active") << true << u"look-1"_s << withLook;
    QTest::newRow("the active theme, no look") << true << QString() << withoutLook;
}

void ActiveThemeTest::activatesAndStores()
{
    QFETCH(bool, alreadyActive);
    QFETCH(QString, activeLook);
    QFETCH(QStringList, heard);
    storeActiveLook(activeLook);

    QString chosen;
    {
        KelvaneEngine engine;
        QVERIFY(engine.themes.size() >= 2);
        // Picks either the theme that is active already or the last in the list, which the next
        // line makes sure is a different one.
        chosen = alreadyActive ? engine.activeTheme.id : engine.themes.last().id;
        QVERIFY(alreadyActive || chosen != engine.activeTheme.id);
        const qsizetype count = engine.themes.size();
        ThemeSignals signalsHeard(engine);
        engine.setActiveTheme(chosen);
        QCOMPARE(signalsHeard.names, heard);
        QCOMPARE(engine.activeTheme.id, chosen);
        // The active theme is a copy, so it is compared with the list entry of the same id.
        const auto listed = std::find_if(engine.themes.cbegin(), engine.themes.cend(),
                                         [&](const Theme& theme) { return theme.id == chosen; });
        QCOMPARE(engine.activeTheme.name, listed->name);
        QCOMPARE(engine.activeLookId, QString());
        QCOMPARE(engine.themes.size(), count);
    }
    KelvaneEngine reopened;
    // Both ids are read from the store as well as from the reopened engine, so the choice of theme
    // and the cleared look are each known to be written.
    QCOMPARE(reopened.store.loadValue(u"activeThemeId"_s), chosen);
    QCOMPARE(reopened.activeTheme.id, chosen);
    QCOMPARE(reopened.store.loadValue(u"activeLookId"_s), QString());
    QCOMPARE(reopened.activeLookId, QString());
}

void ActiveThemeTest::firstMatchInListOrder()
{
    KelvaneEngine engine;
    Theme first = engine.themes.first();
    // The copy keeps the id, so only the name and background tell the two apart.
    Theme twin = first;
    twin.name = u"Twin"_s;
    twin.background = QColor(1, 2, 3);
    first.name = u"First"_s;
    // Two entries with one id (as a hand-edited library might hold): the first one wins.
    engine.themes = {engine.themes.last(), first, twin};
    // The match is at index 1 and its twin at index 2; a search that kept the last match would
    // activate "Twin" with the background 1, 2, 3.
    engine.setActiveTheme(first.id);
    QCOMPARE(engine.activeTheme.name, u"First"_s);
    QCOMPARE(engine.activeTheme.background, first.background);
}

QTEST_GUILESS_MAIN(ActiveThemeTest)
#include "tst_activetheme.moc"
