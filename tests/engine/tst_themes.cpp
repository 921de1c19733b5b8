// The theme collection: the built-in themes, the seeded lower-third themes of a first
// start, the stored themes merged over them, and the upsert, remove and lookup rules.
#include "EngineTestSupport.h"

#include "engine/KelvaneEngine.h"
#include "model/theme/BuiltInThemes.h"
#include "model/store/Store.h"

#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace ryx;
using namespace enginetest;

namespace {

// Keeps the list's order, so comparing ids also checks where each theme stands.
QStringList themeIds(const QList<Theme>& themes)
{
    QStringList ids;
    for (const Theme& theme : themes)
        ids.append(theme.id);
    return ids;
}

// Writes themes and an active id into the library before an engine opens it.
void storeThemes(const QList<Theme>& themes, const QString& activeId)
{
    // Uses the path the engine opens by default. The store is local and therefore gone before the
    // caller starts an engine. A failed QVERIFY only leaves this helper: the test is marked as
    // failed, but the calling function runs on.
    const QString path = Store::defaultDatabasePath();
    Store store(path, StoreSafety(path, 10, 14, 524288000));
    QVERIFY(store.open());
    store.saveThemes(themes);
    store.saveActiveThemeId(activeId);
}

// Everything but the id and name keeps its default, so tests can tell such a theme from a built-in
// one by its name.
Theme themeNamed(const QString& id, const QString& name)
{
    Theme theme;
    theme.id = id;
    theme.name = name;
    return theme;
}

// Listed in the order the engine keeps them, as the tests compare whole lists and rely on
// positions: default-dark is 0, bold-red 1 and minimal-white 2.
const QStringList kBuiltInIds = {u"default-dark"_s, u"bold-red"_s, u"minimal-white"_s};
const QStringList kSeededIds = {u"lower-third-static"_s, u"lower-third-animated"_s};

} // namespace

// init() resets the library before each test, so the first engine in a test sees a first start
// unless storeThemes has run before it.
class ThemesTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { useApplicationNames(); }
    void init() { resetLibrary(); }

    void builtInThemes();
    void firstStartListsTheBuiltInThemesFirst();
    void firstStartSeedsTheLowerThirdThemesOnce();
    void storedThemesMergeOverTheBuiltIns();
    void upsertTheme();
    void removeTheme();
    void themeOrActive();
    void closedStoreKeepsThemesInMemory();
};

void ThemesTest::builtInThemes()
{
    // The namespace is needed: inside this member function the plain name would find the test slot
    // itself, which returns nothing.
    const QList<Theme> themes = ryx::builtInThemes();
    QCOMPARE(themeIds(themes), kBuiltInIds);
    QCOMPARE(themes.at(0).name, u"Default Dark"_s);
    QCOMPARE(themes.at(1).name, u"Bold Red"_s);
    QCOMPARE(themes.at(2).name, u"Minimal White"_s);
    // One distinctive value per style group.
    QCOMPARE(themes.at(1).background, QColor(200, 16, 46));
    QCOMPARE(themes.at(1).textAlign, HorizontalAlignment::Leading);
    QCOMPARE(themes.at(1).scriptureAlign, HorizontalAlignment::Leading);
    QCOMPARE(themes.at(2).textColor, QColor(10, 10, 10));
    QCOMPARE(themes.at(2).translationColor, QColor(102, 102, 102));
    QCOMPARE(themes.at(0).lineFontSize, 96.0);
    QCOMPARE(themes.at(0).lineSpacing, 24.0);
    QCOMPARE(themes.at(2).referenceFontSize, 56.0);
    for (const Theme& theme : themes) {
        QCOMPARE(theme.backgroundMode, BackgroundMode::Solid);
        QVERIFY(theme.objects.isEmpty());
        QVERIFY(theme.slides.isEmpty());
        QVERIFY(!theme.contentLowerThirds);
    }
}

void ThemesTest::firstStartListsTheBuiltInThemesFirst()
{
    KelvaneEngine engine;
    QVERIFY(engine.store.isOpen());
    // Only the first three are compared, because the seeded lower-third themes follow them in the
    // list.
    QCOMPARE(themeIds(engine.themes.mid(0, 3)), kBuiltInIds);
    QCOMPARE(engine.activeTheme.id, u"default-dark"_s);
    QVERIFY(engine.runningOrder.isEmpty());
    QCOMPARE(engine.liveCue(), nullptr);
    QVERIFY(!engine.blank);
    QCOMPARE(engine.serviceState, 0);
    QCOMPARE(engine.serviceName, u"Untitled Service"_s);
    // A UUID written without braces has 36 characters: 32 hex digits and 4 hyphens.
    QCOMPARE(engine.serviceId.size(), 36);
}

void ThemesTest::firstStartSeedsTheLowerThirdThemesOnce()
{
    {
        KelvaneEngine engine;
        QCOMPARE(engine.themes.size(), 5);
        QCOMPARE(themeIds(engine.themes.mid(3)), kSeededIds);
        QCOMPARE(engine.themes.at(3).name, u"Lower Third \u2014 Static"_s);
        QCOMPARE(engine.themes.at(4).name, u"Lower Third \u2014 Animated"_s);
        // The seeding is remembered as a value of its own, apart from the themes. Without it, a
        // start could not tell a deleted theme from one that was never seeded.
        QCOMPARE(engine.store.loadValue(u"lowerThirdThemesSeeded"_s), u"true"_s);
        QCOMPARE(themeIds(engine.store.loadThemes()), kBuiltInIds + kSeededIds);
        // Removed while the store is open, so the restart below finds the flag set and one of the
        // two themes gone.
        engine.removeTheme(u"lower-third-static"_s);
    }
    // Not seeded again, so the one the operator deleted stays deleted.
    KelvaneEngine restarted;
    QCOMPARE(themeIds(restarted.themes), kBuiltInIds + QStringList{u"lower-third-animated"_s});
}

void ThemesTest::storedThemesMergeOverTheBuiltIns()
{
    storeThemes({themeNamed(u"custom"_s, u"Custom"_s), themeNamed(u"bold-red"_s, u"My Red"_s)}, u"missing"_s);
    {
        KelvaneEngine engine;
        // A stored theme with a built-in's id takes that built-in's place, so bold-red stays at 1
        // although it was stored after custom. Stored themes with other ids follow the built-ins.
        // storeThemes does not set the seeding flag, so the lower-third themes are still added, at
        // the end.
        QCOMPARE(themeIds(engine.themes),
                 (QStringList{u"default-dark"_s, u"bold-red"_s, u"minimal-white"_s, u"custom"_s} + kSeededIds));
        QCOMPARE(engine.themes.at(1).name, u"My Red"_s);
        // An active id that names no theme leaves the first built-in active.
        QCOMPARE(engine.activeTheme.id, u"default-dark"_s);
    }
    storeThemes({themeNamed(u"minimal-white"_s, u"Plain"_s)}, u"minimal-white"_s);
    KelvaneEngine engine;
    // The active theme is looked up in the merged list, so it is the stored version named Plain
    // and not the built-in with the same id.
    QCOMPARE(engine.activeTheme.id, u"minimal-white"_s);
    QCOMPARE(engine.activeTheme.name, u"Plain"_s);
}

void ThemesTest::upsertTheme()
{
    {
        KelvaneEngine engine;
        // One spy counts changes to the list, the other changes to the active theme, so each step
        // shows which of the two it touched.
        QSignalSpy list(&engine, &KelvaneEngine::themesChanged);
        QSignalSpy active(&engine, &KelvaneEngine::themeChanged);

        engine.upsertTheme(themeNamed(u"bold-red"_s, u"Redder"_s));
        QCOMPARE(engine.themes.at(1).name, u"Redder"_s);
        QCOMPARE(list.size(), 1);
        QVERIFY(active.isEmpty());

        engine.upsertTheme(themeNamed(u"fresh"_s, u"Fresh"_s));
        QCOMPARE(engine.themes.last().id, u"fresh"_s);
        QCOMPARE(list.size(), 2);
        QVERIFY(active.isEmpty());

        // default-dark is first in the list and also active. The active theme is held apart from
        // the list, so replacing its entry must renew that copy too, and both signals go out.
        Theme darker = engine.themes.first();
        darker.background = QColor(1, 2, 3);
        engine.upsertTheme(darker);
        QCOMPARE(list.size(), 3);
        QCOMPARE(active.size(), 1);
        QCOMPARE(engine.activeTheme.background, QColor(1, 2, 3));

        // Handing in the list's own element is safe.
        engine.upsertTheme(engine.themes.at(1));
        QCOMPARE(engine.themes.at(1).name, u"Redder"_s);
    }
    // A replaced built-in keeps its place after a restart.
    KelvaneEngine restarted;
    QCOMPARE(restarted.themes.at(1).id, u"bold-red"_s);
    QCOMPARE(restarted.themes.at(1).name, u"Redder"_s);
    QCOMPARE(restarted.activeTheme.background, QColor(1, 2, 3));
    // The new theme was added after the seeded ones, and the stored order keeps it last.
    QCOMPARE(restarted.themes.last().id, u"fresh"_s);
}

void ThemesTest::removeTheme()
{
    {
        KelvaneEngine engine;
        QSignalSpy list(&engine, &KelvaneEngine::themesChanged);
        QSignalSpy active(&engine, &KelvaneEngine::themeChanged);

        engine.removeTheme(u"nothing"_s);
        QVERIFY(list.isEmpty());

        // This theme is not active, so only the list changes.
        engine.removeTheme(u"minimal-white"_s);
        QCOMPARE(list.size(), 1);
        QVERIFY(active.isEmpty());
        QCOMPARE(engine.activeTheme.id, u"default-dark"_s);

        // The argument is the active theme's own id, which changes during the call. With
        // minimal-white already gone, bold-red is the first theme left and becomes active.
        engine.removeTheme(engine.activeTheme.id); // the id of the theme that goes
        QCOMPARE(list.size(), 2);
        QCOMPARE(active.size(), 1);
        QCOMPARE(engine.activeTheme.id, u"bold-red"_s);
        QCOMPARE(engine.themes.first().id, u"bold-red"_s);

        // Cuts the list down to one theme directly, without a signal. The last theme cannot be
        // removed: the list keeps its one entry and the count stays at 2.
        engine.themes = {engine.activeTheme};
        engine.removeTheme(u"bold-red"_s);
        QCOMPARE(engine.themes.size(), 1);
        QCOMPARE(list.size(), 2);
    }
    // The active theme survives a restart; removed built-ins come back from the code.
    KelvaneEngine restarted;
    QCOMPARE(restarted.activeTheme.id, u"bold-red"_s);
    // Built-ins are merged in on every start, so removing one lasts only until the next. A seeded
    // theme, in contrast, stays removed.
    QCOMPARE(themeIds(restarted.themes.mid(0, 3)), kBuiltInIds);
}

void ThemesTest::themeOrActive()
{
    KelvaneEngine engine;
    // Makes a theme active that is not first in the list, so falling back to the active theme
    // cannot be mistaken for falling back to the first.
    engine.activeTheme = engine.themes.at(2);
    QCOMPARE(engine.themeOrActive(QString()).id, u"minimal-white"_s);
    QCOMPARE(engine.themeOrActive(u"nobody"_s).id, u"minimal-white"_s);
    // Ids are compared with case, so this one is unknown and gives the active theme.
    QCOMPARE(engine.themeOrActive(u"BOLD-RED"_s).id, u"minimal-white"_s);
    // Compares addresses: the result refers to the list's own element and is not a copy, so it
    // must not be kept across a change to the list.
    QCOMPARE(&engine.themeOrActive(u"bold-red"_s), &engine.themes.at(1));
}

void ThemesTest::closedStoreKeepsThemesInMemory()
{
    {
        KelvaneEngine engine;
        // From here on nothing can be written, yet the upsert still changes the list and sends its
        // signal. The theme lasts only as long as this engine, so the restarted one does not know
        // it.
        engine.store.close();
        QSignalSpy list(&engine, &KelvaneEngine::themesChanged);
        engine.upsertTheme(themeNamed(u"memory"_s, u"Memory"_s));
        QCOMPARE(list.size(), 1);
        QCOMPARE(engine.themes.last().id, u"memory"_s);
    }
    KelvaneEngine restarted;
    QVERIFY(!themeIds(restarted.themes).contains(u"memory"_s));
}

// No GUI application is created: the themes use QColor, which is a plain value type and works
// without one.
QTEST_GUILESS_MAIN(ThemesTest)
#include "tst_themes.moc"
