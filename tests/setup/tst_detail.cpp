// The screen setup's detail pane over a real engine and the legacy per-role list, on named
// offscreen displays changed at run time: destinations, the wall split, the monitor card,
// the Hardware and Layers pages and the mirror pane.
#include "../common/DialogDriver.h"
#include "../common/OffscreenDisplay.h"
#include "../common/SliderHandle.h"
#include "../engine/EngineTestSupport.h"

#include "engine/screens/ScreenModelEdits.h"
#include "output/OutputBus.h"
#include "output/OutputSettings.h"
#include "output/ndi/NdiRuntime.h"
#include "render/widgets/RyxSwitch.h"
#include "setup/ScreenSetupDialog.h"

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QStackedWidget>
#include <QMouseEvent>
#include <QTest>
#include <QToolButton>

#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;
using ryx::ScreenSetupDialog;
using ryx::test::FakeDisplay;

namespace {

// The three rectangles meet without overlapping: OFF-A covers x from 0 up to 1920, OFF-B starts
// there and ends at 1920 + 1280 = 3200, where OFF-C begins. OFF-A sits at the origin and is the
// one the destination menu marks as primary, so a change of order or position here shows up in the
// expected menu texts.
bool plugThree()
{
    return ryx::test::setDisplays({FakeDisplay{u"OFF-A"_s, QRect(0, 0, 1920, 1080)},
                                   FakeDisplay{u"OFF-B"_s, QRect(1920, 0, 1280, 720)},
                                   FakeDisplay{u"OFF-C"_s, QRect(3200, 0, 2560, 1080)}});
}

// The id doubles as the name, so a test that needs a different title has to overwrite the name
// afterwards. The remaining fields keep their defaults, which the tests rely on for an unset
// transparency and unset hidden layers.
ryx::Output output(const QString& id, ryx::OutputKind kind)
{
    ryx::Output o;
    o.id = o.name = id;
    o.kind = kind;
    return o;
}

// The screen points to its output by id alone, so the output with that id must also be put into
// the model. The second member of the assignment stays at its default.
ryx::Screen screen(const QString& id, ryx::ScreenRole role, const QString& outputId)
{
    ryx::Screen s;
    s.id = s.name = id;
    s.role = role;
    s.outputAssignments << ryx::OutputAssignment{outputId, {}};
    return s;
}

// The visible widgets of a type and name in the detail column.
template <class W>
QList<W*> shown(ScreenSetupDialog& dialog, const QString& name = {})
{
    QCoreApplication::processEvents(); // the old pane leaves on the next turn
    // isVisibleTo() asks whether a widget would be visible if the dialog were. Widgets on a
    // stacked page that is not the current one are therefore left out, and a test must switch to
    // the Layers page before this can find anything on it.
    QList<W*> result;
    for (W* widget : dialog.m_detailPane->findChildren<W*>(name))
        if (widget->isVisibleTo(&dialog))
            result << widget;
    return result;
}

// value(0) on an empty list gives a null pointer, so the same call serves to assert that a widget
// is absent. With several matches the first one found wins.
template <class W>
W* one(ScreenSetupDialog& dialog, const QString& name)
{
    return shown<W>(dialog, name).value(0);
}

// The mode, axis, display mode and page buttons share one object name, so the caption is what
// tells them apart. A pointer from here belongs to the pane of that moment; after a choice that
// rebuilds the pane the button has to be looked up again.
QToolButton* segment(ScreenSetupDialog& dialog, const QString& text)
{
    for (QToolButton* button : shown<QToolButton>(dialog, u"SegBtn"_s))
        if (button->text() == text)
            return button;
    return nullptr;
}

// Hidden labels are included, unlike with shown(), so a check that a text is absent also covers
// pages that are not in front.
QStringList labelTexts(QWidget* root)
{
    QStringList texts;
    for (QLabel* label : root->findChildren<QLabel*>())
        texts << label->text();
    return texts;
}

// The caption is part of the label's object name, for example InfoSIZE. The marker text keeps an
// absent label apart from an empty one in a failed comparison. The page itself must not be null.
QString info(QWidget* page, const QString& caption)
{
    auto* label = page->findChild<QLabel*>(u"Info"_s + caption);
    return label ? label->text() : u"<none>"_s;
}

// A shown dialog over an engine whose model holds the outputs, each on a screen of its own.
struct Fixture {
    // The engine is declared before the dialog because the dialog receives its address. Members
    // are destroyed in reverse order, so the engine also outlives the dialog.
    ryx::KelvaneEngine engine;
    ScreenSetupDialog dialog{nullptr, &engine};

    // The dialog member is constructed before this body runs, thus over a model without these
    // outputs. That is why the model is filled and persisted first, the selection set next, and
    // both columns rebuilt last.
    explicit Fixture(const QList<ryx::Output>& outputs, const QString& selected = u"audience"_s)
    {
        engine.screenModel.screens.clear();
        // The id prefix decides the role: "stage" and "stage-2" give a stage screen, while other
        // ids give an audience screen.
        for (const ryx::Output& o : outputs)
            engine.screenModel.screens << screen(o.id + u"-screen"_s,
                                                 o.id.startsWith(u"stage"_s) ? ryx::ScreenRole::Stage
                                                                               : ryx::ScreenRole::Audience,
                                                 o.id);
        engine.screenModel.outputs = outputs;
        engine.persistScreens();
        dialog.m_selectedOutputId = selected;
        // The role follows the same prefix rule as the screens above. Id and role are separate
        // fields of the dialog, so a test that changes the selection by hand has to keep both in
        // step.
        dialog.m_selectedRole = selected.startsWith(u"stage"_s) ? u"stage"_s : u"audience"_s;
        dialog.rebuildList();
        dialog.rebuildDetail();
        dialog.show();
        QCoreApplication::processEvents();
    }
    // The index is dereferenced unchecked, so the id must be in the model. The result refers into
    // the engine's list, which a pick in the pane may change; the tests therefore call this again
    // after each action instead of keeping the reference.
    const ryx::Output& model(const QString& id)
    {
        return engine.screenModel.outputs.at(*ryx::findOutputIndex(engine.screenModel, id));
    }
};

// A shown dialog without an engine, a role and mirror selected.
struct Legacy {
    ScreenSetupDialog dialog;
    // The mirror is a zero-based index into the role's stored mirror list, and -1 stands for the
    // primary display. Settings have to be written before construction, because the pane is built
    // here; later changes show after another rebuildDetail().
    explicit Legacy(const QString& role = u"audience"_s, int mirror = -1)
    {
        dialog.m_selectedRole = role;
        dialog.m_selectedMirror = mirror;
        dialog.rebuildList();
        dialog.rebuildDetail();
        dialog.show();
        QCoreApplication::processEvents();
    }
};

// A move with the left button held, as a person drags.
void dragTo(QWidget* widget, QPoint to)
{
    // In a move event no button has changed state, so the button argument is NoButton and the held
    // one goes into the buttons argument. sendEvent() delivers the event before it returns, which
    // lets a test check the slider's value on the next line.
    QMouseEvent move(QEvent::MouseMove, QPointF(to), QPointF(widget->mapToGlobal(to)), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(widget, &move);
}

// The menu belongs to the current kind button, and a pick that rebuilds the pane replaces both.
// Tests therefore fetch it anew for each step instead of holding on to it. The result is null when
// the pane has no kind button.
QMenu* destinationMenu(ScreenSetupDialog& dialog)
{
    QCoreApplication::processEvents();
    return dialog.m_kindButton ? dialog.m_kindButton->menu() : nullptr;
}

// Matching by prefix lets a test name a display without its size and primary mark: "OFF-A" finds
// the entry that goes on with "1920×1080 · primary". Null means there is no such entry, which is
// how the NDI test checks for its absence.
QAction* entry(QMenu* menu, const QString& startsWith)
{
    for (QAction* action : menu->actions())
        if (!action->isSeparator() && action->text().startsWith(startsWith))
            return action;
    return nullptr;
}

} // namespace

class SetupDetailTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // A default-constructed QSettings takes its location from the application's names, so this
        // has to come before the first test touches a setting.
        enginetest::useApplicationNames();
#ifdef KELVANE_DETAIL_WITH_NDI
        // This build must find an NDI runtime and the other must not. The variable is set before
        // the first query, and the check stops the run early if the library at that path does not
        // count as installed.
        qputenv("RYX_NDI_DLL", KELVANE_NDI_STANDIN);
        QVERIFY(ryx::isNdiRuntimeInstalled());
#else
        // A value inherited from the shell would otherwise make the result depend on the machine
        // the test runs on.
        qunsetenv("RYX_NDI_DLL");
        QVERIFY(!ryx::isNdiRuntimeInstalled());
#endif
    }
    // QtTest calls this before each test function and each data row. Several tests unplug or
    // resize displays, so the three are set up again here and no test depends on the one before
    // it.
    void init()
    {
        enginetest::resetLibrary();
        QVERIFY(plugThree());
    }

    void destinationMenuListsAndPicks();
    void ndiEntryAndTransparency();
    void displayUnpluggedWhileMenuOpen();
    // QtTest pairs a slot ending in _data with the slot of the bare name and runs the latter once
    // per row, so the two names have to stay in step.
    void hardwareAspect_data();
    void hardwareAspect();
    void longOrMarkupNameShowsPlainAndElided();
    void thumbnailFollowsLive();
    void thumbnailOfAnUnmatchedThemeShowsTheDefault();
    void cardBorderAndPlainTitle();
    void mirrorModes_data();
    void mirrorModes();
    void modeChoicesThroughThePane();
    void secondDisplayPickedFromTheMode();
    void wallSliders();
    void storedSliderValuesOutOfRange_data();
    void storedSliderValuesOutOfRange();
    void axisButtons();
    void displayMode();
    void stageLayoutAndStageTabs();
    void removeRowOnlyForModelOutputs();
    void swatchWritesAndAnnouncesItsId();
    void layerSwitches_data();
    void layerSwitches();
    void backdropAlwaysWritesStage();
    void mirrorPane();
    void mirrorPaneRemoveAndStale();
};

// One output is taken from placeholder to a display, then to windowed, then out of use. After each
// pick the test looks at what was written, since a destination lives in two places: the display
// name in the settings, and the kind and display in the engine's model.
void SetupDetailTest::destinationMenuListsAndPicks()
{
    Fixture f({output(u"audience"_s, ryx::OutputKind::Placeholder)});
    QVERIFY(f.dialog.m_kindButton->icon().isNull()); // a placeholder shows no thumbnail
    QCOMPARE(f.dialog.m_kindButton->text(), u"Click to choose where this screen goes"_s);
    QMenu* menu = destinationMenu(f.dialog);
    QVERIFY(menu);
    QStringList texts;
    int separators = 0;
    for (QAction* action : menu->actions()) {
        // The bool adds 0 or 1, so this counts the separators.
        separators += action->isSeparator();
        if (!action->isSeparator())
            texts << action->text();
    }
    const QStringList displays{u"OFF-A — 1920×1080 · primary"_s, u"OFF-B — 1280×720"_s, u"OFF-C — 2560×1080"_s};
    // The displays are compared from the end of the list, so the check holds whether or not an NDI
    // entry stands before them.
    QCOMPARE(texts.mid(texts.size() - 3), displays);
    QCOMPARE(texts.mid(0, 2),
             (QStringList{u"Not in use — nothing opens"_s, u"Windowed — a window on this PC"_s}));
    // An installed NDI runtime brings one entry and one separator more. Without it there are two
    // fixed entries and three displays, 2 + 3 = 5; with it there are 6.
    QCOMPARE(separators, ryx::isNdiRuntimeInstalled() ? 2 : 1);
    QCOMPARE(texts.size(), ryx::isNdiRuntimeInstalled() ? 6 : 5);

    QSignalSpy screens(&f.engine, &ryx::KelvaneEngine::screensChanged);
    // Kept for comparison alone. The pick replaces the pane, so this pointer must not be used to
    // reach the button afterwards.
    QToolButton* before = f.dialog.m_kindButton;
    entry(menu, u"OFF-B"_s)->trigger();
    // Name and kind both change with this pick, yet the engine announces it once.
    QCOMPARE(screens.count(), 1);
    QCOMPARE(QSettings().value(u"screen/audienceDisplay"_s).toString(), u"OFF-B"_s);
    QCOMPARE(f.model(u"audience"_s).kind, ryx::OutputKind::Hdmi);
    QCOMPARE(f.model(u"audience"_s).displayUUID, u"OFF-B"_s);
    // Both columns rebuilt: the card is LIVE on the display, the pane shows its size and
    // the thumbnail of an output in use.
    QCoreApplication::processEvents();
    // Cards of the list's earlier build may still be children of the column, so hidden ones are
    // skipped. With one output in the model, the visible label left over is its card.
    QLabel* status = nullptr;
    for (auto* label : f.dialog.m_listPane->findChildren<QLabel*>(u"CardStatus"_s))
        if (label->isVisibleTo(&f.dialog))
            status = label;
    QVERIFY(status);
    QCOMPARE(status->text(), u"LIVE  1280×720"_s);
    QVERIFY(f.dialog.m_kindButton != before);
    QCOMPARE(one<QLabel>(f.dialog, u"DetailSize"_s)->text(), u"1280 × 720"_s);
    QVERIFY(!f.dialog.m_kindButton->icon().isNull());
    QVERIFY(entry(destinationMenu(f.dialog), u"OFF-B"_s)->isChecked());
    QVERIFY(!entry(destinationMenu(f.dialog), u"OFF-A"_s)->isChecked());

    // Windowed keeps the kind a display gives and clears both names.
    entry(destinationMenu(f.dialog), u"Windowed"_s)->trigger();
    // An absent key and a stored empty text both read as an empty string here, so this pins that
    // no display name is left, not how it was cleared.
    QCOMPARE(QSettings().value(u"screen/audienceDisplay"_s).toString(), QString());
    QCOMPARE(f.model(u"audience"_s).displayUUID, QString());
    QCOMPARE(f.model(u"audience"_s).kind, ryx::OutputKind::Hdmi);
    QCOMPARE(one<QLabel>(f.dialog, u"DetailSize"_s)->text(), u"Windowed — no display assigned"_s);
    entry(destinationMenu(f.dialog), u"Not in use"_s)->trigger();
    QCOMPARE(f.model(u"audience"_s).kind, ryx::OutputKind::Placeholder);
}

void SetupDetailTest::ndiEntryAndTransparency()
{
    Fixture f({output(u"audience"_s, ryx::OutputKind::Ndi)});
    QAction* ndi = entry(destinationMenu(f.dialog), u"NDI"_s);
    auto* alpha = one<QComboBox>(f.dialog, u"TransparencyBox"_s);
    // Without a runtime the menu offers no NDI entry, but the section hangs on the output's kind
    // and so is still there. The rest of the test needs the entry and stops here.
    if (!ryx::isNdiRuntimeInstalled()) {
        QVERIFY(!ndi);
        QVERIFY(alpha); // an NDI output made elsewhere still shows its transparency
        return;
    }
    QVERIFY(ndi && ndi->isCheckable() && ndi->isChecked());
    QVERIFY(alpha);
    auto* hint = one<QLabel>(f.dialog, u"PremultipliedHint"_s);
    QVERIFY(!hint);
    QCOMPARE(alpha->currentText(), u"Off — draw on black"_s);

    QSignalSpy screens(&f.engine, &ryx::KelvaneEngine::screensChanged);
    // The choices are found by their item data, so their order and wording may change: -1 leaves
    // the mode unset, 0 is straight and 1 is premultiplied.
    alpha->setCurrentIndex(alpha->findData(1));
    QCOMPARE(f.model(u"audience"_s).alphaMode, std::optional(ryx::AlphaMode::Premultiplied));
    QVERIFY(one<QLabel>(f.dialog, u"PremultipliedHint"_s)); // at once, no rebuild
    // The same box is still in place after the change. The hint has to appear and go within the
    // existing pane, because a rebuild would replace the box whose signal is being handled.
    QCOMPARE(one<QComboBox>(f.dialog, u"TransparencyBox"_s), alpha);
    alpha->setCurrentIndex(alpha->findData(0));
    QCOMPARE(f.model(u"audience"_s).alphaMode, std::optional(ryx::AlphaMode::Straight));
    QVERIFY(!one<QLabel>(f.dialog, u"PremultipliedHint"_s));
    alpha->setCurrentIndex(alpha->findData(-1));
    // "Off" is stored as no value at all, not as a third mode, so code that reads the model must
    // test for presence first.
    QVERIFY(!f.model(u"audience"_s).alphaMode.has_value());
    // Three changes of the box, to 1, 0 and -1, give three announcements.
    QCOMPARE(screens.count(), 3);

    // A rebuilt pane opens on the stored choice, with its hint.
    alpha->setCurrentIndex(alpha->findData(1));
    f.dialog.rebuildDetail();
    QCOMPARE(one<QComboBox>(f.dialog, u"TransparencyBox"_s)->currentText(), u"Premultiplied"_s);
    QVERIFY(one<QLabel>(f.dialog, u"PremultipliedHint"_s));

    // Any other destination takes the NDI kind away, and the section with it.
    entry(destinationMenu(f.dialog), u"OFF-A"_s)->trigger();
    QVERIFY(!one<QComboBox>(f.dialog, u"TransparencyBox"_s));
}

// The entry is taken and the menu opened while OFF-C is connected, then the display goes away
// before the click. The choice must still go through with the name the entry carries.
void SetupDetailTest::displayUnpluggedWhileMenuOpen()
{
    Fixture f({output(u"audience"_s, ryx::OutputKind::Placeholder)});
    QMenu* menu = destinationMenu(f.dialog);
    menu->popup(f.dialog.m_kindButton->mapToGlobal(QPoint(0, 0)));
    QTRY_VERIFY(menu->isVisible());
    QAction* offC = entry(menu, u"OFF-C"_s);
    QVERIFY(ryx::test::setDisplays({FakeDisplay{u"OFF-A"_s, QRect(0, 0, 1920, 1080)},
                                    FakeDisplay{u"OFF-B"_s, QRect(1920, 0, 1280, 720)}}));
    // The click uses the geometry of an action fetched before the change of displays. This works
    // as long as the open menu is not rebuilt underneath the operator; a handler that cleared it
    // would leave the action dangling.
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(offC).center());
    QCOMPARE(QSettings().value(u"screen/audienceDisplay"_s).toString(), u"OFF-C"_s);
    QCOMPARE(f.model(u"audience"_s).displayUUID, u"OFF-C"_s);
    // The name is stored, but no connected display has it, so the pane describes the output as
    // windowed. Storing a name and resolving it to a display are separate steps.
    QCOMPARE(one<QLabel>(f.dialog, u"DetailSize"_s)->text(), u"Windowed — no display assigned"_s);
    QCOMPARE(info(one<QWidget>(f.dialog, u"HardwarePage"_s), u"OUTPUT"_s), u"Windowed"_s);
}

void SetupDetailTest::hardwareAspect_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QString>("aspect");
    QTest::newRow("1920x1080") << QSize(1920, 1080) << u"16:9"_s;
    QTest::newRow("1920x1200") << QSize(1920, 1200) << u"16:10"_s;
    QTest::newRow("1024x768") << QSize(1024, 768) << u"4:3"_s;
    // The two ultrawide rows are 2560 / 1080 = 2.37 and 3440 / 1440 = 2.39, while 21 / 9 is 2.33.
    // The common names are therefore matched with some tolerance, not by reducing the fraction.
    QTest::newRow("2560x1080") << QSize(2560, 1080) << u"21:9"_s;
    QTest::newRow("3440x1440") << QSize(3440, 1440) << u"21:9"_s;
    // A ratio near none of the named ones is written as a number to one: 1280 / 1024 = 1.25, and
    // 5120 / 1440 = 3.555… rounds to 3.56.
    QTest::newRow("1280x1024") << QSize(1280, 1024) << u"1.25:1"_s;
    QTest::newRow("5120x1440") << QSize(5120, 1440) << u"3.56:1"_s;
}

void SetupDetailTest::hardwareAspect()
{
    QFETCH(QSize, size);
    QFETCH(QString, aspect);
    QSettings().setValue(u"screen/audienceDisplay"_s, u"OFF-B"_s);
    Legacy l;
    QWidget* page = one<QWidget>(l.dialog, u"HardwarePage"_s);
    // First the size from init() is read, so that the later check proves a change and not just a
    // first reading.
    QCOMPARE(info(page, u"SIZE"_s), u"1280 × 720"_s);

    // The same display resized at run time reads anew on the next build.
    QVERIFY(ryx::test::setDisplays({FakeDisplay{u"OFF-A"_s, QRect(0, 0, 1920, 1080)},
                                    FakeDisplay{u"OFF-B"_s, QRect(QPoint(1920, 0), size)}}));
    l.dialog.rebuildDetail();
    page = one<QWidget>(l.dialog, u"HardwarePage"_s);
    QCOMPARE(info(page, u"OUTPUT"_s), u"OFF-B"_s);
    QCOMPARE(info(page, u"SIZE"_s), u"%1 × %2"_s.arg(size.width()).arg(size.height()));
    QCOMPARE(info(page, u"ASPECTRATIO"_s), aspect);

    // A name that no connected display has reads as none.
    QSettings().setValue(u"screen/audienceDisplay"_s, u"off-b"_s);
    l.dialog.rebuildDetail();
    page = one<QWidget>(l.dialog, u"HardwarePage"_s);
    // Display names are compared with case: "off-b" does not find OFF-B, although that display is
    // connected. The size and ratio then show a dash instead of an old or zero value.
    QCOMPARE(info(page, u"OUTPUT"_s), u"Windowed"_s);
    QCOMPARE(info(page, u"SIZE"_s), u"—"_s);
    QCOMPARE(info(page, u"ASPECTRATIO"_s), u"—"_s);
}

void SetupDetailTest::longOrMarkupNameShowsPlainAndElided()
{
    // The name is 8 characters of markup and entity followed by 10000 letters. It has to be both
    // the name of a connected display and the stored one, or the pane would read it as no display.
    const QString name = u"<b>&amp;"_s + QString(10000, u'x');
    QVERIFY(ryx::test::setDisplays({FakeDisplay{u"OFF-A"_s, QRect(0, 0, 1920, 1080)},
                                    FakeDisplay{name, QRect(1920, 0, 1280, 720)}}));
    QSettings().setValue(u"screen/audienceDisplay"_s, name);
    Legacy l;
    auto* label = one<QWidget>(l.dialog, u"HardwarePage"_s)->findChild<QLabel*>(u"InfoOUTPUT"_s);
    // A QLabel guesses its format by default and would take <b> for a tag. Plain text has to be
    // set for the name to appear as it is.
    QCOMPARE(label->textFormat(), Qt::PlainText);
    QVERIFY(label->text().startsWith(u"<b>&amp;x"_s));
    QVERIFY(label->text().size() < 200);
    // The width is checked besides the length because a label's size hint feeds the layout, and a
    // wide one would stretch the whole pane.
    QVERIFY(label->sizeHint().width() < 500);
    QVERIFY(l.dialog.m_kindButton->text().startsWith(u"<b>&&amp;x"_s)); // "&" shown, not a mnemonic
    QVERIFY(l.dialog.m_kindButton->sizeHint().width() < 600);
    // The prefix stops before the ampersand, so the lookup does not depend on how the menu escapes
    // it.
    QAction* action = entry(destinationMenu(l.dialog), u"<b>"_s);
    QVERIFY(action && action->text().size() < 200);
    // Chosen, the whole name is stored.
    action->trigger();
    // The stored text has 10008 characters while the entry shows fewer than 200, so the entry has
    // to carry the full name apart from its caption.
    QCOMPARE(QSettings().value(u"screen/audienceDisplay"_s).toString(), name);
}

void SetupDetailTest::thumbnailFollowsLive()
{
    Fixture f({output(u"audience"_s, ryx::OutputKind::Hdmi)});
    QToolButton* thumbnail = f.dialog.m_kindButton;
    QVERIFY(!thumbnail->icon().isNull());
    QVERIFY(thumbnail->text().isEmpty());
    QCOMPARE(thumbnail->iconSize(), QSize(236, 96));
    // The counter covers the dialog's whole life, so the checks below compare against a baseline
    // instead of a fixed number.
    const int drawn = f.dialog.previewRenders();
    emit f.engine.liveChanged();
    emit f.engine.themeChanged();
    // Two signals sent in the same turn lead to one drawing, which comes later from the event
    // loop; hence the waiting form of the check. Drawing directly in each handler would count two.
    QTRY_COMPARE(f.dialog.previewRenders(), drawn + 1);
    emit f.engine.looksChanged();
    QTRY_COMPARE(f.dialog.previewRenders(), drawn + 2);
    // The thrown-away pane's button no longer listens, and nothing of it stays on the dialog.
    const qsizetype groups = f.dialog.findChildren<QButtonGroup*>().size();
    // Several rebuilds in a row make a leak add up: a button group parented to the dialog instead
    // of the pane would be left behind three times.
    for (int i = 0; i < 3; ++i)
        f.dialog.rebuildDetail();
    // Deferred deletions are delivered by hand here, so the old panes are gone before the groups
    // are counted.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(f.dialog.findChildren<QButtonGroup*>().size(), groups);
    f.dialog.rebuildDetail();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const int after = f.dialog.previewRenders();
    emit f.engine.activeLookChanged();
    // One signal after a rebuild must add one drawing. A connection left over from the replaced
    // pane would add another.
    QTRY_COMPARE(f.dialog.previewRenders(), after + 1);
}

void SetupDetailTest::thumbnailOfAnUnmatchedThemeShowsTheDefault()
{
    Fixture f({output(u"audience"_s, ryx::OutputKind::Hdmi)});
    // The colours tell the candidates apart: each listed theme is blue, while the active theme is
    // green and has an id that is not in the list. A cue whose theme id matches nothing must come
    // out green, so neither a listed theme nor a blank is used in its place.
    for (ryx::Theme& theme : f.engine.themes)
        theme.background = QColor(0, 0, 200);
    f.engine.activeTheme.id = u"not-listed"_s;
    f.engine.activeTheme.background = QColor(0, 200, 0);
    ryx::Cue cue = enginetest::namedCue(0, 1);
    cue.themeID = u"deleted-theme"_s;
    f.engine.appendCue(cue);
    // The cue has to be appended before it can go live.
    f.engine.goLive(0, 0);
    QTRY_VERIFY(!f.dialog.m_kindButton->icon().isNull());
    QCoreApplication::processEvents();
    const QImage thumbnail = f.dialog.m_kindButton->icon().pixmap(QSize(236, 96)).toImage();
    // The sample lies two pixels in from the left edge at half height, where the background shows
    // rather than centred text.
    const QColor corner = thumbnail.pixelColor(2, thumbnail.height() / 2);
    // The limits leave room for scaling and blending: the expected green of 200 is above 150 and
    // its blue of 0 is below 60, while a listed theme with green 0 and blue 200 fails both.
    QVERIFY2(corner.green() > 150 && corner.blue() < 60, qPrintable(corner.name()));
}

void SetupDetailTest::cardBorderAndPlainTitle()
{
    ryx::Output named = output(u"audience"_s, ryx::OutputKind::Placeholder);
    named.name = u"<i>Front</i> "_s + QString(5000, u'w');
    Fixture f({named});
    auto* card = one<QWidget>(f.dialog, u"MonitorCard"_s);
    // The border comes last in the style sheet, so the end of the text is enough to tell the
    // neutral grey of an unassigned output from the accent colour checked further down.
    QVERIFY(card->styleSheet().endsWith(u"border:1px solid rgba(42,42,42,1);}"_s));
    // White text on the dialog's dark ground, not on the platform's light one.
    const QImage pane = f.dialog.grab().toImage();
    // The grabbed image counts device pixels, while widget positions are logical. At a ratio of 2
    // the logical point (10, 6) is image pixel (20, 12), so without the factor the sample would
    // land elsewhere on a scaled display.
    const QColor ground = pane.pixelColor(f.dialog.m_detailPane->mapTo(&f.dialog, QPoint(6, 6)) * pane.devicePixelRatio());
    // Lightness runs from 0 to 255, so a limit of 40 admits nothing but a very dark ground.
    QVERIFY2(ground.lightness() < 40, qPrintable(ground.name()));
    auto* title = one<QLabel>(f.dialog, u"DetailTitle"_s);
    QCOMPARE(title->textFormat(), Qt::PlainText);
    QVERIFY(title->text().startsWith(u"<i>Front</i> ww"_s));
    QVERIFY(title->text().size() < 200);

    QSettings().setValue(u"screen/audienceDisplay"_s, u"OFF-C"_s);
    f.dialog.rebuildDetail();
    card = one<QWidget>(f.dialog, u"MonitorCard"_s);
    // Only the stored display name has changed; the output was put into the model as a
    // placeholder. The border and the button text follow the setting that names a connected
    // display.
    QVERIFY(card->styleSheet().endsWith(u"border:1px solid rgba(200,16,46,0.5);}"_s));
    QCOMPARE(f.dialog.m_kindButton->text(), u"OFF-C — 2560×1080"_s);
}

void SetupDetailTest::mirrorModes_data()
{
    QTest::addColumn<QString>("role");
    QTest::addColumn<QStringList>("mirrors");
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("checked");
    QTest::addColumn<QString>("sliceText");

    // An empty list outranks the stored mode: "wall" with no second display has nothing to split,
    // so the choice shown is Single.
    QTest::newRow("no mirrors") << u"audience"_s << QStringList{} << u"wall"_s << u"Single"_s << QString();
    QTest::newRow("stage, no mirrors") << u"stage"_s << QStringList{} << QString() << u"Single"_s << QString();
    QTest::newRow("one mirror") << u"audience"_s << QStringList{u"OFF-B"_s} << u"mirror"_s << u"Mirror"_s
                                << QString();
    // With a mirror listed but no mode written, the pane falls back to Mirror, not to Grouped.
    QTest::newRow("no mode stored") << u"audience"_s << QStringList{u"OFF-B"_s} << QString() << u"Mirror"_s
                                    << QString();
    // The primary counts as a slice, so two mirrors make three. The button says Grouped while the
    // stored word is "wall".
    QTest::newRow("wall of three")
        << u"audience"_s << QStringList{u"OFF-B"_s, u"OFF-C"_s} << u"wall"_s << u"Grouped"_s
        << u"3 slices — this display is slice 1 of 3. Order follows the screen list."_s;
}

void SetupDetailTest::mirrorModes()
{
    QFETCH(QString, role);
    QFETCH(QStringList, mirrors);
    QFETCH(QString, mode);
    QFETCH(QString, checked);
    QFETCH(QString, sliceText);
    QSettings settings;
    settings.setValue(u"screen/%1Mirrors"_s.arg(role), mirrors);
    // An empty mode stands for a key that was not written at all, which is a case of its own in
    // the rows.
    if (!mode.isEmpty())
        settings.setValue(u"screen/%1Mode"_s.arg(role), mode);
    Legacy l(role);
    const QString before = settings.value(u"screen/%1Mode"_s.arg(role)).toString();
    for (const QString& text : {u"Single"_s, u"Mirror"_s, u"Grouped"_s}) {
        QToolButton* button = segment(l.dialog, text);
        QVERIFY(button);
        QCOMPARE(button->isChecked(), text == checked);
        QVERIFY(button->isEnabled());
        // The reason is shown on the two choices that need a second display, and it goes away as
        // soon as one is listed. The buttons stay enabled all the while, because a click on them
        // is the way to pick that display.
        if (text != u"Single"_s)
            QCOMPARE(button->toolTip(), mirrors.isEmpty() ? u"Pick a second %1 display."_s.arg(role) : QString());
    }
    QCOMPARE(labelTexts(l.dialog.m_detailPane).contains(sliceText), !sliceText.isEmpty());
    QCOMPARE(labelTexts(l.dialog.m_detailPane).contains(u"SPLIT SLICE"_s), !sliceText.isEmpty());
    // The wall section has three sliders, for the horizontal pan, the vertical pan and the blend.
    // Outside wall mode none of them is there.
    QCOMPARE(shown<QSlider>(l.dialog).size(), sliceText.isEmpty() ? 0 : 3);
    QCOMPARE(settings.value(u"screen/%1Mode"_s.arg(role)).toString(), before); // building writes nothing
}

void SetupDetailTest::modeChoicesThroughThePane()
{
    QSettings settings;
    // Wall to "Mirror" keeps the list and writes the mode.
    settings.setValue(u"screen/audienceMirrors"_s, QStringList{u"OFF-B"_s});
    settings.setValue(u"screen/audienceMode"_s, u"wall"_s);
    Legacy l;
    // The caption and the stored word differ: Mirror writes "mirror", Grouped writes "wall". With
    // a mirror already listed the mode changes at once, without a menu.
    QTest::mouseClick(segment(l.dialog, u"Mirror"_s), Qt::LeftButton);
    QCOMPARE(settings.value(u"screen/audienceMode"_s).toString(), u"mirror"_s);
    QCOMPARE(settings.value(u"screen/audienceMirrors"_s).toStringList(), QStringList{u"OFF-B"_s});
    QVERIFY(segment(l.dialog, u"Mirror"_s)->isChecked());
    QTest::mouseClick(segment(l.dialog, u"Grouped"_s), Qt::LeftButton);
    QCOMPARE(settings.value(u"screen/audienceMode"_s).toString(), u"wall"_s);
    QVERIFY(segment(l.dialog, u"Grouped"_s)->isChecked());
    QCOMPARE(shown<QSlider>(l.dialog).size(), 3);

    // No second display: the button says so and nothing is stored.
    settings.clear();
    // Just the primary is left and it is also the chosen display, so there is no candidate for a
    // second one.
    QVERIFY(ryx::test::setDisplays({FakeDisplay{u"OFF-A"_s, QRect(0, 0, 1920, 1080)}}));
    settings.setValue(u"screen/audienceDisplay"_s, u"OFF-A"_s);
    l.dialog.rebuildDetail();
    QToolButton* mirror = segment(l.dialog, u"Mirror"_s);
    QTest::mouseClick(mirror, Qt::LeftButton);
    // The click would check the button by itself, so the handler has to undo that. The check uses
    // the same pointer as before the click, which holds because a refused choice does not rebuild
    // the pane.
    QVERIFY(!mirror->isChecked());
    QCOMPARE(mirror->toolTip(), u"No other display is connected."_s);
    // Comparing the full list of keys shows that neither a mode nor an empty mirror list was
    // written.
    QCOMPARE(settings.allKeys(), QStringList{u"screen/audienceDisplay"_s});
}

void SetupDetailTest::secondDisplayPickedFromTheMode()
{
    QSettings settings;
    settings.setValue(u"screen/audienceDisplay"_s, u"OFF-A"_s);
    Legacy l;
    ryx::test::DialogDriver driver;
    // The pick is queued before the click that opens the menu, because the checks right after that
    // click already expect the display to be stored.
    driver.chooseMenu({u"OFF-C"_s});
    QTest::mouseClick(segment(l.dialog, u"Grouped"_s), Qt::LeftButton);
    QCOMPARE(settings.value(u"screen/audienceMirrors"_s).toStringList(), QStringList{u"OFF-C"_s});
    QCOMPARE(settings.value(u"screen/audienceMode"_s).toString(), u"wall"_s);
    QVERIFY(segment(l.dialog, u"Grouped"_s)->isChecked());
    QVERIFY(labelTexts(l.dialog.m_detailPane)
                .contains(u"2 slices — this display is slice 1 of 2. Order follows the screen list."_s));

    // A display already listed is not added twice, but the mode is written.
    l.dialog.addMirrorForMode(u"screen/audienceMirrors"_s, u"screen/audienceMode"_s, u"Mirror"_s, u"OFF-C"_s);
    QCOMPARE(settings.value(u"screen/audienceMirrors"_s).toStringList(), QStringList{u"OFF-C"_s});
    // The function is given the caption of the choice and stores the matching word, here "mirror"
    // for "Mirror".
    QCOMPARE(settings.value(u"screen/audienceMode"_s).toString(), u"mirror"_s);
    QVERIFY(segment(l.dialog, u"Mirror"_s)->isChecked());
}

void SetupDetailTest::wallSliders()
{
    QSettings settings;
    settings.setValue(u"screen/audienceMirrors"_s, QStringList{u"OFF-B"_s});
    settings.setValue(u"screen/audienceMode"_s, u"wall"_s);
    settings.setValue(u"screen/audiencePanX"_s, 0.5); // not this pane's key: read nowhere
    settings.setValue(u"screen/audienceWallPanX"_s, 0.29);
    Legacy l;
    // Each slider carries its settings key as object name, so a renamed key must be changed here
    // as well.
    QSlider* panX = one<QSlider>(l.dialog, u"screen/audienceWallPanX"_s);
    QSlider* blend = one<QSlider>(l.dialog, u"screen/audienceWallBlend"_s);
    QVERIFY(panX && blend);
    // Sliders hold whole hundredths. In doubles 0.29 × 100 is 28.999999999999996, so cutting off
    // the fraction would show 28 and move the wall a little with each save; the value has to be
    // rounded.
    QCOMPARE(panX->value(), 29);
    QCOMPARE(panX->minimum(), -50);
    QCOMPARE(blend->maximum(), 30);
    // This relies on the number being the last label in the row that the slider shares with its
    // caption.
    const auto valueText = [](QSlider* slider) {
        return slider->parentWidget()->findChildren<QLabel*>().last()->text();
    };
    QCOMPARE(valueText(panX), u"0.29"_s);
    QCOMPARE(valueText(blend), u"0.00"_s);

    // Keys move the label only; the next build shows the stored value again.
    panX->setFocus();
    QTest::keyClick(panX, Qt::Key_Right);
    QTest::keyClick(panX, Qt::Key_Right);
    // Each key press is one step of a hundredth, so 29 becomes 31 and the label 0.31, while the
    // setting below still holds 0.29.
    QCOMPARE(valueText(panX), u"0.31"_s);
    QCOMPARE(settings.value(u"screen/audienceWallPanX"_s).toDouble(), 0.29);
    l.dialog.rebuildDetail();
    // The rebuild replaced the slider, so it is looked up again before it is read.
    panX = one<QSlider>(l.dialog, u"screen/audienceWallPanX"_s);
    QCOMPARE(panX->value(), 29);

    // The handle dragged to the far left and released: stored and the pane rebuilt.
    const QPoint handle = ryx::test::sliderHandleRect(panX).center();
    // The press must hit the handle itself. Elsewhere in the groove it would not take hold of the
    // handle, and the drag would move nothing.
    QTest::mousePress(panX, Qt::LeftButton, {}, handle);
    QVERIFY(panX->isSliderDown());
    // The target lies left of the widget, so the value stops at the minimum of -50 and the test
    // does not depend on the slider's width in pixels.
    dragTo(panX, QPoint(-40, handle.y()));
    QCOMPARE(panX->value(), -50);
    QCOMPARE(valueText(panX), u"-0.50"_s);
    // While the handle is held, the label follows but nothing is stored. Writing during the drag
    // would rebuild the pane and delete the slider under the pointer.
    QCOMPARE(settings.value(u"screen/audienceWallPanX"_s).toDouble(), 0.29);
    QTest::mouseRelease(panX, Qt::LeftButton, {}, QPoint(-40, handle.y()));
    // The release writes the position divided by 100: -50 becomes -0.5.
    QCOMPARE(settings.value(u"screen/audienceWallPanX"_s).toDouble(), -0.5);
    panX = one<QSlider>(l.dialog, u"screen/audienceWallPanX"_s);
    QCOMPARE(panX->value(), -50);
    QCOMPARE(valueText(panX), u"-0.50"_s);
    QCOMPARE(settings.value(u"screen/audienceWallBlend"_s), QVariant()); // untouched sliders write nothing
}

void SetupDetailTest::storedSliderValuesOutOfRange_data()
{
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<int>("position");
    // Scaling first would overflow: 1e308 × 100 is beyond the range of a double and becomes
    // infinity, which by the row further down ends at 0. A huge but finite value has to be limited
    // to the range and end at 50.
    QTest::newRow("huge") << QVariant(1e308) << 50;
    QTest::newRow("minus huge") << QVariant(-1e9) << -50;
    // Comparisons with NaN are false, so a plain limit would let it through, and turning it into
    // an integer is undefined in C++. It needs a test of its own and ends at the middle position.
    QTest::newRow("nan") << QVariant(std::numeric_limits<double>::quiet_NaN()) << 0;
    QTest::newRow("infinity") << QVariant(std::numeric_limits<double>::infinity()) << 0;
    QTest::newRow("text") << QVariant(u"wide"_s) << 0;
}

void SetupDetailTest::storedSliderValuesOutOfRange()
{
    QFETCH(QVariant, stored);
    QFETCH(int, position);
    QSettings settings;
    // A listed mirror and the wall mode are both needed, or the pane has no sliders to look at.
    settings.setValue(u"screen/stageMirrors"_s, QStringList{u"OFF-B"_s});
    settings.setValue(u"screen/stageMode"_s, u"wall"_s);
    settings.setValue(u"screen/stageWallPanY"_s, stored);
    Legacy l(u"stage"_s);
    QSlider* panY = one<QSlider>(l.dialog, u"screen/stageWallPanY"_s);
    QCOMPARE(panY->value(), position);
    // Kept until the operator moves it.
    const QVariant kept = settings.value(u"screen/stageWallPanY"_s);
    // NaN is not equal to itself, so that row is compared with isnan() and the others by value.
    // Limiting a value for display must not write it back.
    QVERIFY(kept == stored || (std::isnan(kept.toDouble()) && std::isnan(stored.toDouble())));
}

void SetupDetailTest::axisButtons()
{
    QSettings settings;
    settings.setValue(u"screen/audienceMirrors"_s, QStringList{u"OFF-B"_s});
    settings.setValue(u"screen/audienceMode"_s, u"wall"_s);
    Legacy l;
    QToolButton* horizontal = segment(l.dialog, u"HORIZONTAL"_s);
    QToolButton* vertical = segment(l.dialog, u"VERTICAL"_s);
    // With no axis stored, the pane opens on horizontal.
    QVERIFY(horizontal->isChecked() && !vertical->isChecked());
    QTest::mouseClick(horizontal, Qt::LeftButton);
    // A click on the checked button clears it and leaves both unchecked, so the pair does not
    // enforce a choice. Clearing writes nothing, and the next build would show horizontal again.
    QVERIFY(!horizontal->isChecked() && !vertical->isChecked());
    QVERIFY(!settings.contains(u"screen/audienceWallAxis"_s));

    QTest::mouseClick(vertical, Qt::LeftButton);
    // The axis is stored as a number, with vertical as 1.
    QCOMPARE(settings.value(u"screen/audienceWallAxis"_s), QVariant(1));
    QVERIFY(segment(l.dialog, u"VERTICAL"_s) != vertical); // rebuilt
    QVERIFY(segment(l.dialog, u"VERTICAL"_s)->isChecked());
    QVERIFY(!segment(l.dialog, u"HORIZONTAL"_s)->isChecked());
}

void SetupDetailTest::displayMode()
{
    Fixture f({output(u"audience"_s, ryx::OutputKind::Hdmi)});
    // The mode is changed after the fixture has built its pane, so another rebuild is needed
    // before the buttons are read.
    ryx::editOutputSettings(u"audience"_s, [](ryx::Output& o) { o.fullscreenMode = ryx::FullscreenMode::Windowed; });
    f.dialog.rebuildDetail();
    QToolButton* fill = segment(f.dialog, u"Borderless Fill"_s);
    QToolButton* native = segment(f.dialog, u"True Fullscreen"_s);
    QVERIFY(fill->isChecked() && !native->isChecked());
    QSignalSpy announced(ryx::OutputBus::instance(), &ryx::OutputBus::changed);
    QTest::mouseClick(fill, Qt::LeftButton);
    // A stored Windowed mode also shows as Borderless Fill. A click on the button that is already
    // checked must not quietly turn it into BorderlessFullscreen, so nothing is written or
    // announced.
    QCOMPARE(ryx::readOutputSettings(u"audience"_s).fullscreenMode, ryx::FullscreenMode::Windowed);
    QCOMPARE(announced.count(), 0);
    QTest::mouseClick(native, Qt::LeftButton);
    QCOMPARE(ryx::readOutputSettings(u"audience"_s).fullscreenMode, ryx::FullscreenMode::NativeFullscreen);
    QTest::mouseClick(fill, Qt::LeftButton);
    QCOMPARE(ryx::readOutputSettings(u"audience"_s).fullscreenMode, ryx::FullscreenMode::BorderlessFullscreen);
    // Three clicks but two announcements: the first one changed nothing. Other parts of the
    // program learn the output's id from the signal's argument.
    QCOMPARE(announced.count(), 2);
    QCOMPARE(announced.last().value(0).toString(), u"audience"_s);
    QCOMPARE(segment(f.dialog, u"Borderless Fill"_s), fill); // no rebuild
}

void SetupDetailTest::stageLayoutAndStageTabs()
{
    ryx::Output stage = output(u"stage"_s, ryx::OutputKind::Hdmi);
    stage.stageDisplayLayoutID = u"deleted-layout"_s;
    Fixture f({output(u"audience"_s, ryx::OutputKind::Hdmi), stage}, u"stage"_s);
    auto* box = one<QComboBox>(f.dialog, u"StageLayoutBox"_s);
    QVERIFY(box);
    // An id that no longer names a layout is shown as following the live one. The stored id stays
    // until the operator chooses, so opening the pane loses nothing.
    QCOMPARE(box->currentText(), u"Follow the live layout"_s);
    QCOMPARE(box->count(), 1 + f.engine.stageLayouts.size());
    QCOMPARE(f.model(u"stage"_s).stageDisplayLayoutID, u"deleted-layout"_s);
    QVERIFY(box->count() >= 2);
    // Entry 0 is the follow choice and the layouts come after it, so entry 1 is the first layout
    // in the engine's list. Going back to entry 0 stores an empty id.
    box->setCurrentIndex(1);
    QCOMPARE(f.model(u"stage"_s).stageDisplayLayoutID, f.engine.stageLayouts.first().id);
    box->setCurrentIndex(0);
    QCOMPARE(f.model(u"stage"_s).stageDisplayLayoutID, QString());

    QStringList tabs;
    // The display mode buttons have the same object name as the page buttons, so the parent's name
    // is what picks out the tab row.
    for (QToolButton* button : shown<QToolButton>(f.dialog, u"SegBtn"_s))
        if (button->parentWidget()->objectName() == u"SegPill"_s)
            tabs << button->text();
    QCOMPARE(tabs, (QStringList{u"Hardware"_s, u"Color"_s, u"Corner Pin"_s, u"Layers"_s, u"Stage Theme"_s}));
    QCOMPARE(f.dialog.m_subTabs->count(), 5);
    QCOMPARE(f.dialog.m_subTabs->currentIndex(), 0);
    QTest::mouseClick(segment(f.dialog, u"Stage Theme"_s), Qt::LeftButton);
    QCOMPARE(f.dialog.m_subTabs->currentIndex(), 4);
    QWidget* theme = f.dialog.m_subTabs->currentWidget();
    QCOMPARE(labelTexts(theme).size(), 2);
    QCOMPARE(labelTexts(theme).first(), u"STAGE THEME"_s);
    // The page is text alone, a heading and one line; the two searches make sure that no control
    // has slipped in.
    QVERIFY(theme->findChildren<QAbstractButton*>().isEmpty());
    QVERIFY(theme->findChildren<QComboBox*>().isEmpty());

    // An audience output has neither the layout box nor the fifth page.
    f.dialog.m_selectedOutputId = u"audience"_s;
    f.dialog.m_selectedRole = u"audience"_s;
    f.dialog.rebuildDetail();
    QVERIFY(!one<QComboBox>(f.dialog, u"StageLayoutBox"_s));
    QCOMPARE(f.dialog.m_subTabs->count(), 4);
}

void SetupDetailTest::removeRowOnlyForModelOutputs()
{
    Fixture f({output(u"audience"_s, ryx::OutputKind::Hdmi), output(u"audience-2"_s, ryx::OutputKind::Hdmi)});
    QVERIFY(one<QPushButton>(f.dialog, u"RemoveOutput"_s));
    // An id that is not in the model still has to give a usable pane: no remove button, no
    // thumbnail, and a title taken from the role.
    f.dialog.m_selectedOutputId = u"gone"_s;
    f.dialog.rebuildDetail();
    QVERIFY(!one<QPushButton>(f.dialog, u"RemoveOutput"_s));
    QVERIFY(f.dialog.m_kindButton->icon().isNull());
    QCOMPARE(one<QLabel>(f.dialog, u"DetailTitle"_s)->text(), u"Audience"_s);

    f.dialog.m_selectedOutputId = u"audience-2"_s;
    f.dialog.rebuildDetail();
    QTest::mouseClick(one<QPushButton>(f.dialog, u"RemoveOutput"_s), Qt::LeftButton);
    QVERIFY(!ryx::findOutputIndex(f.engine.screenModel, u"audience-2"_s));
    // Removal acts at once without asking, and the toast is the way back.
    QVERIFY(f.dialog.m_undoToast->isVisibleTo(&f.dialog));
    Legacy l;
    // Without an engine the primary display has no model output to remove. A mirror pane does have
    // this button, since it takes an entry off a list instead.
    QVERIFY(!one<QPushButton>(l.dialog, u"RemoveOutput"_s));
}

void SetupDetailTest::swatchWritesAndAnnouncesItsId()
{
    Fixture f({output(u"audience"_s, ryx::OutputKind::Hdmi), output(u"audience-2"_s, ryx::OutputKind::Hdmi)},
              u"audience-2"_s);
    // The key is built from the output's id, not from its role, so two audience outputs keep
    // separate colours.
    QSettings().setValue(u"screen/audience-2Color"_s, u"#123456"_s);
    f.dialog.rebuildDetail();
    auto* swatch = one<QPushButton>(f.dialog, u"ScreenColorSwatch"_s);
    QVERIFY(swatch->styleSheet().startsWith(u"background:#123456;"_s));
    QSignalSpy announced(ryx::OutputBus::instance(), &ryx::OutputBus::changed);
    ryx::test::DialogDriver driver;
    // The answer to the colour dialog is queued before the click that opens it, as with the menu
    // picks.
    driver.cancelColor();
    QTest::mouseClick(swatch, Qt::LeftButton);
    // A cancelled dialog gives no valid colour. Neither a write nor an announcement may follow, or
    // the old colour would be lost.
    QCOMPARE(announced.count(), 0);
    QCOMPARE(QSettings().value(u"screen/audience-2Color"_s).toString(), u"#123456"_s);

    driver.pickColor(QColor(0x20, 0x40, 0x60));
    QTest::mouseClick(swatch, Qt::LeftButton);
    QCOMPARE(QSettings().value(u"screen/audience-2Color"_s).toString(), u"#204060"_s);
    QVERIFY(!QSettings().contains(u"screen/audienceColor"_s));
    QCOMPARE(announced.count(), 1);
    QCOMPARE(announced.first().value(0).toString(), u"audience-2"_s);
    // The swatch is restyled in place, so the button that was clicked is still the one in the
    // pane.
    QVERIFY(swatch->styleSheet().startsWith(u"background:#204060;"_s));
    QCOMPARE(one<QPushButton>(f.dialog, u"ScreenColorSwatch"_s), swatch); // no rebuild
}

void SetupDetailTest::layerSwitches_data()
{
    QTest::addColumn<std::optional<QStringList>>("hidden");
    QTest::addColumn<bool>("mediaOn");
    QTest::addColumn<std::optional<QStringList>>("afterToggle");
    // The stored list names what is hidden, so an absent list means that media is shown. Switching
    // it off creates the list.
    QTest::newRow("absent") << std::optional<QStringList>() << true
                            << std::optional<QStringList>(QStringList{u"media"_s});
    // Taking out the last entry removes the list altogether instead of leaving an empty one.
    QTest::newRow("media only") << std::optional(QStringList{u"media"_s}) << false << std::optional<QStringList>();
    // Both copies go in a single toggle. If one stayed behind, the switch would be on while the
    // layer was still hidden.
    QTest::newRow("media twice") << std::optional(QStringList{u"media"_s, u"bible"_s, u"media"_s}) << false
                                 << std::optional(QStringList{u"bible"_s});
    // Names are matched with case, so "Media" hides nothing here. It is kept as an unknown entry
    // and "media" is added after it.
    QTest::newRow("capital Media") << std::optional(QStringList{u"Media"_s}) << true
                                   << std::optional(QStringList{u"Media"_s, u"media"_s});
}

void SetupDetailTest::layerSwitches()
{
    QFETCH(std::optional<QStringList>, hidden);
    QFETCH(bool, mediaOn);
    QFETCH(std::optional<QStringList>, afterToggle);
    ryx::editOutputSettings(u"audience"_s, [&hidden](ryx::Output& o) { o.hiddenLayers = hidden; });
    Legacy l;
    QSignalSpy announced(ryx::OutputBus::instance(), &ryx::OutputBus::changed);
    // The page must be brought to the front first, because one() skips widgets on pages that are
    // not showing.
    QTest::mouseClick(segment(l.dialog, u"Layers"_s), Qt::LeftButton);
    QWidget* page = one<QWidget>(l.dialog, u"LayersPage"_s);
    auto* media = page->findChild<ryx::RyxSwitch*>(u"LayerMedia"_s);
    QCOMPARE(media->isChecked(), mediaOn);
    for (const QString& other : {u"Messages"_s, u"Props"_s, u"Announcements"_s})
        QVERIFY(page->findChild<ryx::RyxSwitch*>(u"Layer"_s + other)->isChecked());
    QCOMPARE(page->findChild<ryx::RyxSwitch*>(u"LayerBible"_s)->isChecked(),
             !(hidden && hidden->contains(u"bible"_s)));
    QVERIFY(!page->findChild<ryx::RyxSwitch*>(u"MirrorProgram"_s)); // stage only
    // Building the page and setting the switches to their stored state must not pass for a change
    // by the operator.
    QCOMPARE(announced.count(), 0);

    QTest::mouseClick(media, Qt::LeftButton);
    QCOMPARE(media->isChecked(), !mediaOn);
    QCOMPARE(ryx::readOutputSettings(u"audience"_s).hiddenLayers, afterToggle);
    QCOMPARE(announced.count(), 1);
    QCOMPARE(announced.first().value(0).toString(), u"audience"_s);
}

void SetupDetailTest::backdropAlwaysWritesStage()
{
    QSettings().setValue(u"screen/stageMirrors"_s, QStringList{u"OFF-B"_s});
    Legacy l(u"stage"_s, 0); // a mirror selected: its own id is stage-mirror-0
    QCOMPARE(l.dialog.currentOutputId(), u"stage-mirror-0"_s);
    // The search goes straight to the children of the pane, because the switch sits on a page that
    // is not in front and one() would not return it.
    auto* backdrop = l.dialog.m_detailPane->findChild<ryx::RyxSwitch*>(u"MirrorProgram"_s);
    QVERIFY(backdrop && !backdrop->isChecked());
    QSignalSpy announced(ryx::OutputBus::instance(), &ryx::OutputBus::changed);
    backdrop->click();
    // The backdrop belongs to the role as a whole, so the write goes to "stage" even though the
    // selected mirror has an id of its own.
    QCOMPARE(ryx::readOutputSettings(u"stage"_s).mirrorProgram, std::optional(true));
    QVERIFY(!ryx::readOutputSettings(u"stage-mirror-0"_s).mirrorProgram.has_value());
    backdrop->click();
    QCOMPARE(ryx::readOutputSettings(u"stage"_s).mirrorProgram, std::optional(false)); // present, off
    QCOMPARE(announced.count(), 2);
    QCOMPARE(announced.last().value(0).toString(), u"stage"_s);

    // The mirror's own layer switches address the mirror's record.
    auto* media = l.dialog.m_detailPane->findChild<ryx::RyxSwitch*>(u"LayerMedia"_s);
    media->click();
    // Both switches are on the same pane but write to different records. Code that changes one
    // handler must not assume that they share an id.
    QCOMPARE(ryx::readOutputSettings(u"stage-mirror-0"_s).hiddenLayers, std::optional(QStringList{u"media"_s}));
    QVERIFY(!ryx::readOutputSettings(u"stage"_s).hiddenLayers.has_value());
}

void SetupDetailTest::mirrorPane()
{
    QSettings settings;
    settings.setValue(u"screen/stageDisplay"_s, u"OFF-A"_s);
    settings.setValue(u"screen/stageMirrors"_s, QStringList{u"OFF-B"_s, u"OFF-C"_s});
    settings.setValue(u"screen/stageMode"_s, u"wall"_s);
    Legacy l(u"stage"_s, 1);
    // The number counts the primary as 1, so the mirror at index 1 is the third stage screen: 1 +
    // 2 = 3. The slice number below follows the same count.
    QCOMPARE(one<QLabel>(l.dialog, u"DetailTitle"_s)->text(), u"Stage 3"_s);
    QCOMPARE(one<QLabel>(l.dialog, u"MirrorSubtitle"_s)->text(),
             u"Drives a separate stage display. Same content as the primary."_s);
    QCOMPARE(one<QLabel>(l.dialog, u"SliceText"_s)->text(),
             u"Slice 3 of 3, tiled in screen-list order. Change the order by removing and re-adding screens."_s);
    auto* button = one<QToolButton>(l.dialog, u"MirrorDisplayButton"_s);
    QCOMPARE(button->text(), u"OFF-C — 2560×1080"_s);
    // Neither the primary nor the other mirror's display; its own stays.
    QStringList entries;
    for (QAction* action : button->menu()->actions())
        entries << action->text();
    QCOMPARE(entries, QStringList{u"OFF-C — 2560×1080"_s});
    // The Hardware page reads the mirror's display from the list.
    QCOMPARE(info(one<QWidget>(l.dialog, u"HardwarePage"_s), u"SIZE"_s), u"2560 × 1080"_s);
    QCOMPARE(l.dialog.m_subTabs->count(), 4);
    QTest::mouseClick(segment(l.dialog, u"Layers"_s), Qt::LeftButton);
    QCOMPARE(l.dialog.m_subTabs->currentIndex(), 3);

    // Unplugged, the stored name stays on the button; the menu offers what is free.
    QVERIFY(ryx::test::setDisplays({FakeDisplay{u"OFF-A"_s, QRect(0, 0, 1920, 1080)},
                                    FakeDisplay{u"OFF-D"_s, QRect(1920, 0, 1024, 768)}}));
    settings.setValue(u"screen/stageMode"_s, u"mirror"_s);
    l.dialog.rebuildDetail();
    button = one<QToolButton>(l.dialog, u"MirrorDisplayButton"_s);
    QCOMPARE(button->text(), u"OFF-C — not connected"_s);
    QVERIFY(!one<QLabel>(l.dialog, u"SliceText"_s));
    QCOMPARE(info(one<QWidget>(l.dialog, u"HardwarePage"_s), u"OUTPUT"_s), u"Windowed"_s);
    // OFF-A is connected but taken by the primary, so OFF-D is the one display left to offer.
    QCOMPARE(button->menu()->actions().size(), 1);
    button->menu()->actions().first()->trigger();
    // The pick replaces the entry at the selected index and leaves the rest alone. OFF-B keeps its
    // place although it is unplugged too, since the order of the list decides the slices.
    QCOMPARE(settings.value(u"screen/stageMirrors"_s).toStringList(), (QStringList{u"OFF-B"_s, u"OFF-D"_s}));
    QCOMPARE(one<QToolButton>(l.dialog, u"MirrorDisplayButton"_s)->text(), u"OFF-D — 1024×768"_s);
}

void SetupDetailTest::mirrorPaneRemoveAndStale()
{
    QSettings settings;
    settings.setValue(u"screen/audienceMirrors"_s, QStringList{u"OFF-B"_s, u"OFF-C"_s});
    // Settings of a mirror are stored under its index, so this record belongs to OFF-C, the second
    // entry in the list.
    ryx::editOutputSettings(u"audience-mirror-1"_s, [](ryx::Output& o) { o.hiddenLayers = QStringList{u"props"_s}; });
    Legacy l(u"audience"_s, 0);
    QCOMPARE(one<QLabel>(l.dialog, u"DetailTitle"_s)->text(), u"Audience 2"_s);
    QTest::mouseClick(one<QPushButton>(l.dialog, u"RemoveOutput"_s), Qt::LeftButton);
    QCOMPARE(settings.value(u"screen/audienceMirrors"_s).toStringList(), QStringList{u"OFF-C"_s});
    // The selected mirror no longer exists, so the selection goes back to the primary, and the
    // title checked below follows it.
    QCOMPARE(l.dialog.m_selectedMirror, -1);
    // OFF-C's record moved down with it.
    QCOMPARE(ryx::readOutputSettings(u"audience-mirror-0"_s).hiddenLayers, std::optional(QStringList{u"props"_s}));
    QCOMPARE(one<QLabel>(l.dialog, u"DetailTitle"_s)->text(), u"Audience"_s);

    // A selection beyond the list shows the one line and nothing else.
    l.dialog.m_selectedMirror = 3;
    l.dialog.rebuildDetail();
    // The list now has one entry, so index 3 is out of range. The pane must test this before it
    // reads the list.
    QCOMPARE(labelTexts(one<QWidget>(l.dialog, u"MirrorPane"_s)),
             QStringList{u"This screen is no longer configured."_s});
    QVERIFY(shown<QAbstractButton>(l.dialog).isEmpty());
    l.dialog.fitSubTabs(); // no stack to fit, and none left dangling
}

// The macro supplies main() with an application object, which the widgets need. The moc file is
// included after the class because the class, with its Q_OBJECT, is defined in this source and not
// in a header.
QTEST_MAIN(SetupDetailTest)
#include "tst_detail.moc"
