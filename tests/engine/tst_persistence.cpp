// Every collection edit is written through the store at once and survives a restart;
// with the store closed the edit stays in memory and is still announced.
#include "EngineTestSupport.h"

#include "engine/KelvaneEngine.h"
#include "model/service/ServiceTemplate.h"
#include "model/store/Store.h"

#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace ryx;
using namespace enginetest;

// Each test runs one KelvaneEngine inside inner braces, lets it be destroyed, then builds another
// and compares what that one loads. No value can cross in memory, so whatever the second engine
// holds came through the store. QtTest calls init() before every test, which resets the library,
// so a count of one cue refers to the test's own edit.
class PersistenceTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { useApplicationNames(); }
    void init() { resetLibrary(); }

    void addedCueSurvivesARestart();
    void closedStoreKeepsEditsInMemory();
    void activeThemeSurvivesARestart();
    void liveStateStartsFresh();
};

void PersistenceTest::addedCueSurvivesARestart()
{
    // Declared outside the block so it outlives the first engine; an equal id shows that the cue
    // was loaded and not made anew.
    QString cueId;
    {
        KelvaneEngine engine;
        ServiceTemplate plan;
        plan.name = u"Morning"_s;
        // Set on the field without a save call, so the template reaches the second engine only if
        // the write for the new cue takes it along.
        engine.serviceTemplates = {plan};
        QSignalSpy presentation(&engine, &KelvaneEngine::presentationChanged);
        engine.presentScripture(u"Psalm 23:1"_s, u"KJV"_s, {u"The Lord is my shepherd"_s});
        QCOMPARE(presentation.size(), 1);
        cueId = engine.runningOrder.first().id;
    }
    KelvaneEngine restarted;
    QCOMPARE(restarted.runningOrder.size(), 1);
    QCOMPARE(restarted.runningOrder.first().id, cueId);
    QCOMPARE(restarted.runningOrder.first().title, u"Psalm 23:1"_s);
    QCOMPARE(restarted.runningOrder.first().slides.first().verses, QStringList{u"The Lord is my shepherd"_s});
    // The running order is always written with the service templates.
    QCOMPARE(restarted.serviceTemplates.size(), 1);
    QCOMPARE(restarted.serviceTemplates.first().name, u"Morning"_s);
}

void PersistenceTest::closedStoreKeepsEditsInMemory()
{
    {
        KelvaneEngine engine;
        // Closed before the edit, so the cue below has nowhere to be written, yet it must still be
        // announced once and go live at index 0.
        engine.store.close();
        QSignalSpy presentation(&engine, &KelvaneEngine::presentationChanged);
        engine.presentScripture(u"Psalm 23:1"_s, u"KJV"_s, {u"The Lord is my shepherd"_s});
        QCOMPARE(presentation.size(), 1);
        QCOMPARE(engine.runningOrder.size(), 1);
        QCOMPARE(engine.liveCueIndex, 0);
    }
    KelvaneEngine restarted;
    QVERIFY(restarted.runningOrder.isEmpty());
}

void PersistenceTest::activeThemeSurvivesARestart()
{
    {
        KelvaneEngine engine;
        // As the looks workspace makes a theme active.
        engine.activeTheme = engine.themes.at(2);
        // Only the id is saved; the restarted engine has to find the theme by it. The test expects
        // minimal-white at index 2, so reordering the themes breaks it.
        engine.store.saveActiveThemeId(engine.activeTheme.id);
        emit engine.themeChanged();
    }
    {
        KelvaneEngine restarted;
        QCOMPARE(restarted.activeTheme.id, u"minimal-white"_s);
        // A copy with the same id, so the upsert replaces the active theme's content and the third
        // engine must show the new name.
        Theme edited = restarted.activeTheme;
        edited.name = u"Edited White"_s;
        restarted.upsertTheme(edited);
    }
    KelvaneEngine again;
    QCOMPARE(again.activeTheme.id, u"minimal-white"_s);
    QCOMPARE(again.activeTheme.name, u"Edited White"_s);
}

void PersistenceTest::liveStateStartsFresh()
{
    {
        KelvaneEngine engine;
        // This puts the cue on air, so cue, blank and scroll speed all differ from their starting
        // values before the restart. Only the cue's place in the running order may come back.
        engine.presentScripture(u"Psalm 23:1"_s, u"KJV"_s, {u"The Lord is my shepherd"_s});
        engine.setBlank(true);
        engine.setScrollSpeed(3);
    }
    KelvaneEngine restarted;
    QCOMPARE(restarted.runningOrder.size(), 1);
    QCOMPARE(restarted.liveCue(), nullptr);
    QVERIFY(!restarted.blank);
    QCOMPARE(restarted.scrollSpeed, 0.0);
    QCOMPARE(restarted.latestLiveChange.kind, int(LiveChange::None));
}

QTEST_GUILESS_MAIN(PersistenceTest)
#include "tst_persistence.moc"
