// The main window's layout presets as the operator meets them (the pill, its menu, the
// panels, the stream button and the STAGE tab), switching workspaces, ending the service,
// adding hymns to the library, and the live-cue report names.
#include "ShellTestSupport.h"

#include "app/shell/CueKindReport.h"
#include "app/shell/LayoutPresets.h"
#include "engine/KelvaneEngine.h"
#include "panels/cueplan/CuePlanSidebar.h"
#include "panels/output/OutputPanel.h"
#include "render/widgets/TintedSvg.h"
#include "workspaces/mediatray/MediaTray.h"

#include "../common/PulseSinks.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QSettings>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTimer>

using namespace Qt::StringLiterals;
using ryx::ShellWindow;

namespace {

const QString kPresetKey = u"layout/preset"_s;

QToolButton* layoutPill(ShellWindow& window)
{
    const QList<QToolButton*> pills = window.findChildren<QToolButton*>(u"MenuPill"_s);
    for (QToolButton* pill : pills) {
        const QList<QAction*> actions = pill->menu()->actions();
        for (QAction* action : actions) {
            if (action->data().toString() == u"Stream"_s)
                return pill;
        }
    }
    return nullptr;
}

QString pillTitle(ShellWindow& window)
{
    return layoutPill(window)->findChild<QLabel*>(u"MenuPillText"_s)->text();
}

bool pillShowsIcon(ShellWindow& window, const QString& icon)
{
    const QImage shown = layoutPill(window)->findChild<QLabel*>(u"MenuPillIcon"_s)->pixmap().toImage();
    return shown == ryx::tintedSvgPixmap(icon, QColor(255, 255, 255, 217), 11).toImage();
}

// Opens the pill's menu with a click and clicks the entry of that preset in it.
void chooseFromMenu(ShellWindow& window, const QString& name)
{
    QToolButton* pill = layoutPill(window);
    bool chosen = false;
    QTimer::singleShot(0, pill, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QVERIFY(menu);
        const QList<QAction*> actions = menu->actions();
        for (QAction* action : actions) {
            if (action->data().toString() == name) {
                QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
                chosen = true;
            }
        }
    });
    QTest::mouseClick(pill, Qt::LeftButton);
    QTRY_VERIFY(chosen);
    QTRY_VERIFY(!QApplication::activePopupWidget());
}

QToolButton* tab(ShellWindow& window, const QString& caption)
{
    return shelltest::buttonNamed(&window, u"WorkspaceTab"_s, caption);
}

QToolButton* streamButton(ShellWindow& window)
{
    return shelltest::buttonNamed(&window, QString(), u"STREAM"_s);
}

QWidget* scenesStrip(ShellWindow& window)
{
    return window.findChild<QWidget*>(u"ScenesStrip"_s);
}

QWidget* sidebar(ShellWindow& window)
{
    return window.findChild<ryx::CuePlanSidebar*>();
}

QStackedWidget* centerStage(ShellWindow& window)
{
    return window.findChild<QStackedWidget*>(u"CenterStage"_s);
}

// Whether the output panel shows its MACROS page, as the Stream layout leaves it.
bool outputPanelOnMacros(ShellWindow& window)
{
    auto* pages = window.outputPanel()->findChild<QStackedWidget*>();
    return pages && pages->isVisible() && pages->currentIndex() == 2;
}

ryx::Song songTitled(const QString& title)
{
    ryx::Song song;
    song.title = title;
    return song;
}

QStringList songTitles(const ryx::KelvaneEngine& engine)
{
    QStringList titles;
    for (const ryx::Song& song : engine.songs)
        titles << song.title;
    return titles;
}

} // namespace

class PresetsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { shelltest::prepareApplication(); }

    void presetTable_data();
    void presetTable();
    void streamWhileStageCurrent();
    void streamKeepsOtherWorkspace();
    void customLeavesPanels_data();
    void customLeavesPanels();
    void storedPresetAtStart();
    void switchWorkspace();
    void endService();
    void addHymns();
    void hymnPackAskedForTwice();
    void hymnTitleFold_data();
    void hymnTitleFold();
    void cueKindReportNames();
};

void PresetsTest::presetTable_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("icon");
    QTest::addColumn<QString>("title");
    QTest::addColumn<bool>("mediaTray");
    QTest::addColumn<bool>("scenes");
    QTest::addColumn<bool>("stream");
    const QString general = u"rectangle.3.group"_s;
    QTest::newRow("General") << u"General"_s << general << u"GENERAL"_s << true << false << false;
    QTest::newRow("Sermon") << u"Sermon"_s << u"text.bubble"_s << u"SERMON"_s << false << false << false;
    QTest::newRow("Conference") << u"Conference"_s << u"person.2.wave.2"_s << u"CONFERENCE"_s << true << true << false;
    QTest::newRow("Stream") << u"Stream"_s << u"dot.radiowaves.left.and.right"_s << u"STREAM"_s << true << true << true;
    // Icon and title ignore case; the panels and the stream changes take the exact name only.
    QTest::newRow("stream") << u"stream"_s << u"dot.radiowaves.left.and.right"_s << u"STREAM"_s << true << false
                            << false;
    QTest::newRow("SERMON") << u"SERMON"_s << u"text.bubble"_s << u"SERMON"_s << true << false << false;
    QTest::newRow("unknown") << u"Weekday"_s << general << u"WEEKDAY"_s << true << false << false;
}

void PresetsTest::presetTable()
{
    QFETCH(QString, name);
    QFETCH(QString, icon);
    QFETCH(QString, title);
    QFETCH(bool, mediaTray);
    QFETCH(bool, scenes);
    QFETCH(bool, stream);

    QCOMPARE(ryx::layoutPresetIcon(name), icon);
    const std::optional<ryx::LayoutPanels> panels = ryx::layoutPresetPanels(name);
    QVERIFY(panels);
    QVERIFY(panels->sidebar);
    QVERIFY(panels->outputPanel);
    QCOMPARE(panels->mediaTray, mediaTray);
    QCOMPARE(panels->scenesStrip, scenes);

    auto window = shelltest::openWindow();
    // Every panel starts opposite to the row, so the preset has to set each one.
    sidebar(*window)->hide();
    window->outputPanel()->hide();
    scenesStrip(*window)->setVisible(!scenes);
    auto* tray = window->findChild<ryx::MediaTray*>();
    QVERIFY(tray);
    tray->setVisible(!mediaTray);
    tab(*window, u"EDIT"_s)->click();

    window->applyLayoutPreset(name, true);
    QCOMPARE(pillTitle(*window), title);
    QVERIFY(pillShowsIcon(*window, icon));
    QCOMPARE(QSettings().value(kPresetKey).toString(), name);
    QVERIFY(sidebar(*window)->isVisible());
    QVERIFY(window->outputPanel()->isVisible());
    QCOMPARE(scenesStrip(*window)->isVisible(), scenes);
    QCOMPARE(tray->isVisible(), mediaTray);
    QCOMPARE(streamButton(*window)->isVisible(), stream);
    QCOMPARE(tab(*window, u"STAGE"_s)->isVisible(), !stream);
    QCOMPARE(outputPanelOnMacros(*window), stream);
    QVERIFY(tab(*window, u"EDIT"_s)->isChecked());
}

void PresetsTest::streamWhileStageCurrent()
{
    auto window = shelltest::openWindow();
    QToolButton* stage = tab(*window, u"STAGE"_s);
    QToolButton* song = tab(*window, u"SONG"_s);
    QVERIFY(stage->isChecked());
    QVERIFY(!streamButton(*window)->isVisible());
    QVERIFY(!outputPanelOnMacros(*window));

    chooseFromMenu(*window, u"Stream"_s);
    QCOMPARE(QSettings().value(kPresetKey).toString(), u"Stream"_s);
    QCOMPARE(pillTitle(*window), u"STREAM"_s);
    QVERIFY(song->isChecked());
    QCOMPARE(centerStage(*window)->currentIndex(), 1);
    QVERIFY(!stage->isVisible());
    QVERIFY(streamButton(*window)->isVisible());
    QVERIFY(outputPanelOnMacros(*window));
    QVERIFY(scenesStrip(*window)->isVisible());

    chooseFromMenu(*window, u"General"_s);
    QCOMPARE(QSettings().value(kPresetKey).toString(), u"General"_s);
    QCOMPARE(pillTitle(*window), u"GENERAL"_s);
    QVERIFY(stage->isVisible());
    QVERIFY(!stage->isChecked());
    QVERIFY(song->isChecked());
    QCOMPARE(centerStage(*window)->currentIndex(), 1);
    QVERIFY(!streamButton(*window)->isVisible());
    QVERIFY(!scenesStrip(*window)->isVisible());
}

void PresetsTest::streamKeepsOtherWorkspace()
{
    auto window = shelltest::openWindow();
    QTest::mouseClick(tab(*window, u"BIBLE"_s), Qt::LeftButton);
    window->applyLayoutPreset(u"Stream"_s, true);
    QVERIFY(tab(*window, u"BIBLE"_s)->isChecked());
    QCOMPARE(centerStage(*window)->currentIndex(), 3);
    QVERIFY(!tab(*window, u"STAGE"_s)->isVisible());
}

void PresetsTest::customLeavesPanels_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    QTest::addColumn<bool>("scenes");
    QTest::addColumn<bool>("sidebarShown");

    // The sidebar is hidden by hand between the two presets.
    QTest::newRow("Custom after Sermon") << u"Sermon"_s << u"Custom"_s << false << false;
    QTest::newRow("Custom after Conference") << u"Conference"_s << u"Custom"_s << true << false;
    QTest::newRow("Custom after Stream") << u"Stream"_s << u"Custom"_s << true << false;
    QTest::newRow("custom is not Custom") << u"Conference"_s << u"custom"_s << false << true;
}

void PresetsTest::customLeavesPanels()
{
    QFETCH(QString, before);
    QFETCH(QString, after);
    QFETCH(bool, scenes);
    QFETCH(bool, sidebarShown);

    auto window = shelltest::openWindow();
    window->applyLayoutPreset(before, true);
    sidebar(*window)->hide();
    window->applyLayoutPreset(after, true);
    QCOMPARE(QSettings().value(kPresetKey).toString(), after);
    QCOMPARE(pillTitle(*window), after.toUpper());
    QVERIFY(pillShowsIcon(*window, ryx::layoutPresetIcon(after)));
    QCOMPARE(scenesStrip(*window)->isVisible(), scenes);
    QCOMPARE(sidebar(*window)->isVisible(), sidebarShown);
    QVERIFY(window->outputPanel()->isVisible());
    // The stream changes are undone even by "Custom".
    QVERIFY(!streamButton(*window)->isVisible());
    QVERIFY(tab(*window, u"STAGE"_s)->isVisible());
    QCOMPARE(ryx::layoutPresetIcon(u"Custom"_s), u"rectangle"_s);
    QVERIFY(!ryx::layoutPresetPanels(u"Custom"_s));
}

void PresetsTest::storedPresetAtStart()
{
    {
        auto window = shelltest::openWindow([] { QSettings().setValue(kPresetKey, u"Conference"_s); });
        QCOMPARE(pillTitle(*window), u"CONFERENCE"_s);
        QVERIFY(pillShowsIcon(*window, u"person.2.wave.2"_s));
        QVERIFY(scenesStrip(*window)->isVisible());
    }
    {
        auto window = shelltest::openWindow([] { QSettings().setValue(kPresetKey, u"Stream"_s); });
        QVERIFY(streamButton(*window)->isVisible());
        QVERIFY(!tab(*window, u"STAGE"_s)->isVisible());
        QVERIFY(tab(*window, u"SONG"_s)->isChecked());
        QVERIFY(outputPanelOnMacros(*window));
    }
    // With nothing stored, General applies and nothing is written back.
    auto window = shelltest::openWindow();
    QCOMPARE(pillTitle(*window), u"GENERAL"_s);
    QVERIFY(pillShowsIcon(*window, u"rectangle.3.group"_s));
    QVERIFY(!scenesStrip(*window)->isVisible());
    QVERIFY(!QSettings().contains(kPresetKey));
}

void PresetsTest::switchWorkspace()
{
    auto window = shelltest::openWindow();
    const QStringList captions{u"STAGE"_s, u"SONG"_s, u"EDIT"_s, u"BIBLE"_s, u"LOOKS"_s, u"CUE PLAN"_s};
    for (int index : {3, 1, 5, 0}) {
        window->switchWorkspace(index);
        for (int other = 0; other < captions.size(); ++other)
            QCOMPARE(tab(*window, captions.at(other))->isChecked(), other == index);
        QCOMPARE(centerStage(*window)->currentIndex(), index);
    }
}

void PresetsTest::endService()
{
    auto window = shelltest::openWindow();
    ryx::KelvaneEngine* engine = window->engine();
    ryx::Cue cue = enginetest::namedCue(0, 3);
    cue.autoAdvanceSeconds = 30;
    engine->appendCue(cue);
    engine->goLiveAt(0, 1);
    engine->serviceState = 1;
    emit engine->serviceStateChanged();
    QVERIFY(engine->autoAdvanceTimer.isActive());

    QSignalSpy state(engine, &ryx::KelvaneEngine::serviceStateChanged);
    QSignalSpy live(engine, &ryx::KelvaneEngine::liveChanged);
    QAction* end = window->findChild<QAction*>(u"endServiceAction"_s);
    QVERIFY(end);
    end->trigger();
    QCOMPARE(state.count(), 1);
    QCOMPARE(engine->serviceState, 0);
    QCOMPARE(engine->liveCueIndex, -1);
    QVERIFY(engine->blank);
    QVERIFY(live.count() >= 1);
    QVERIFY(!engine->autoAdvanceTimer.isActive());
    QVERIFY(!engine->autoAdvanceDeadline.isValid());
}

void PresetsTest::addHymns()
{
    auto window = shelltest::openWindow();
    ryx::KelvaneEngine* engine = window->engine();

    engine->createSong(songTitled(u"Amazing Grace"_s));
    engine->createSong(songTitled(u"Holy, Holy, Holy!"_s));
    const QList<ryx::Song> pack{songTitled(u"AMAZING  grace"_s), songTitled(u"Crown Him with Many Crowns"_s),
                                songTitled(u"Hóly Holy Holy"_s), songTitled(u"It Is Well"_s)};
    QSignalSpy library(engine, &ryx::KelvaneEngine::libraryChanged);
    window->addHymns(pack);
    QCOMPARE(shelltest::statusText(*window), u"Added 2 public-domain hymns to your Library."_s);
    QCOMPARE(shelltest::statusTimeout(*window), 8000);
    QCOMPARE(songTitles(*engine), (QStringList{u"Amazing Grace"_s, u"Holy, Holy, Holy!"_s,
                                               u"Crown Him with Many Crowns"_s, u"It Is Well"_s}));
    QCOMPARE(library.count(), 1);

    // The added songs are in the library, so the same pack again adds nothing.
    window->addHymns(pack);
    QCOMPARE(shelltest::statusText(*window), u"Your Library already has every hymn in the pack."_s);
    QCOMPARE(shelltest::statusTimeout(*window), 8000);
    QCOMPARE(engine->songs.size(), 4);
}

// The whole pack from its menu entry, asked for again while it is still going in: every
// hymn once, in the library and in its file.
void PresetsTest::hymnPackAskedForTwice()
{
    auto window = shelltest::openWindow();
    ryx::KelvaneEngine* engine = window->engine();
    auto* add = window->findChild<QAction*>(u"publicDomainHymnsAction"_s);
    QVERIFY(add);
    add->trigger();
    add->trigger();
    QTRY_COMPARE(shelltest::statusText(*window), u"Added 83 public-domain hymns to your Library."_s);
    QCOMPARE(engine->songs.size(), 83);
    QCOMPARE(engine->store.loadSongs().size(), 83);
    // The second request left nothing behind to come later.
    QTest::qWait(100);
    QCOMPARE(engine->songs.size(), 83);
    QCOMPARE(shelltest::statusText(*window), u"Added 83 public-domain hymns to your Library."_s);
}

void PresetsTest::hymnTitleFold_data()
{
    QTest::addColumn<QString>("hymn");
    QTest::addColumn<bool>("added");
    QTest::newRow("case") << u"BE THOU my vision"_s << false;
    QTest::newRow("accents") << u"Bé Thòu My Vísion"_s << false;
    QTest::newRow("punctuation") << u"Be Thou, My Vision!"_s << false;
    QTest::newRow("spacing") << u"  Be   Thou My\tVision "_s << false;
    QTest::newRow("all at once") << u"bé-thou… my VISION"_s << false;
    QTest::newRow("another word") << u"Be Thou My Visions"_s << true;
    QTest::newRow("words joined") << u"BeThou My Vision"_s << true;
}

void PresetsTest::hymnTitleFold()
{
    QFETCH(QString, hymn);
    QFETCH(bool, added);
    auto window = shelltest::openWindow();
    window->engine()->createSong(songTitled(u"Be Thou My Vision"_s));
    window->addHymns({songTitled(hymn)});
    QCOMPARE(window->engine()->songs.size(), added ? 2 : 1);
    QCOMPARE(shelltest::statusText(*window), added ? u"Added 1 public-domain hymns to your Library."_s
                                                   : u"Your Library already has every hymn in the pack."_s);
}

void PresetsTest::cueKindReportNames()
{
    using ryx::CueKind;
    const QList<std::pair<CueKind, QString>> table{
        {CueKind::Song, u"song"_s},
        {CueKind::Scripture, u"scripture"_s},
        {CueKind::Media, u"media"_s},
        {CueKind::Announcement, u"announcement"_s},
        {CueKind::Sermon, u"sermon"_s},
        {CueKind::Custom, u"generic"_s},
        {CueKind::Presentation, u"presentation"_s},
        {CueKind::LowerThird, u"lowerThird"_s},
        {CueKind::Prayer, u"prayer"_s},
        {CueKind::Offering, u"offering"_s},
        {CueKind::Timer, u"timer"_s},
        {static_cast<CueKind>(11), u"generic"_s},
        {static_cast<CueKind>(-1), u"generic"_s},
    };
    for (const auto& [kind, name] : table)
        QCOMPARE(ryx::cueKindReportName(kind), name);
    // The numbers the report is keyed to.
    QCOMPARE(int(CueKind::Custom), 5);
    QCOMPARE(int(CueKind::Presentation), 6);
    QCOMPARE(int(CueKind::Timer), 10);
}

KELVANE_PULSE_TEST_MAIN_WITH(QApplication, PresetsTest)
#include "tst_presets.moc"
