// The per-role display list of a dialog without an engine, on named offscreen displays
// that come and go at run time.
#include "output/OutputBus.h"
#include "output/OutputSettings.h"
#include "setup/ScreenSetupDialog.h"

#include "../common/DialogDriver.h"
#include "../common/OffscreenDisplay.h"

#include <QLabel>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

using namespace Qt::StringLiterals;
using ryx::ScreenSetupDialog;
using ryx::test::FakeDisplay;

namespace {

bool plugThree()
{
    return ryx::test::setDisplays({FakeDisplay{u"OFF-A"_s, QRect(0, 0, 1920, 1080)},
                                   FakeDisplay{u"OFF-B"_s, QRect(1920, 0, 1280, 720)},
                                   FakeDisplay{u"OFF-C"_s, QRect(3200, 0, 2560, 1080)}});
}

// The visible widgets named so under the list, audience first.
template <class W>
QList<W*> named(ScreenSetupDialog& dialog, const QString& name)
{
    QCoreApplication::processEvents(); // widgets added to a shown list appear on the next turn
    QList<W*> shown;
    // isVisibleTo() asks whether the widget would be visible if the dialog were, so this also
    // works for dialogs that are never shown, while explicitly hidden widgets are left out.
    for (W* widget : dialog.m_listPane->findChildren<W*>(name))
        if (widget->isVisibleTo(&dialog))
            shown << widget;
    return shown;
}

// Role 0 is audience and 1 is stage, following the order in the list. An index past the end yields
// null.
QToolButton* roleRow(ScreenSetupDialog& dialog, int role)
{
    return named<QToolButton>(dialog, u"RolePrimaryRow"_s).value(role);
}

// The row and the named label must both exist; neither is checked here.
QString rowText(QToolButton* row, const QString& name)
{
    return row->findChild<QLabel*>(name)->text();
}

} // namespace

// Most tests store display names in the settings, build a dialog and read the list through widget
// object names. Others drive the dialog's members directly. An action may replace the rows, so
// pointers are looked up again after a click. Outcomes are checked both in the widgets and in the
// stored settings.
class RoleListTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QCoreApplication::setOrganizationName(u"Morvath"_s);
        QCoreApplication::setApplicationName(u"Kelvane"_s);
    }
    void init()
    {
        // Clears the stored assignments and output records, so each test and data row starts from
        // the defaults.
        QSettings().clear();
        QVERIFY(plugThree());
    }

    void primaryRow_data();
    void primaryRow();
    void addMenuOffersUnusedDisplays();
    void everyDisplayUsedDisablesAdd();
    void toggleFlipsTheFlagWithoutUndo();
    void rowClickSelectsThePrimary();
    void removingAMirrorKeepsRecordsWithTheirDisplays();
    void removingBeyondTheEndDeselects();
    void staleDisplayChosenLater();
    void toggleStyle();
};

void RoleListTest::primaryRow_data()
{
    QTest::addColumn<int>("role");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<QString>("display");
    QTest::addColumn<QString>("status");
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<QString>("line");
    // The four rows cover the badge's states: no display, connected, assigned but missing, and
    // switched off.
    QTest::newRow("fresh") << 0 << true << QString() << u"UNASSIGNED"_s << QColor(255, 255, 255, 140)
                           << u"Windowed"_s;
    QTest::newRow("live stage") << 1 << true << u"OFF-B"_s << u"LIVE"_s << QColor(34, 197, 94)
                                << u"OFF-B  ·  1280×720"_s;
    QTest::newRow("assigned, gone") << 0 << true << u"OFF-Z"_s << u"ASSIGNED"_s << QColor(243, 183, 97)
                                    << u"OFF-Z  ·  not connected"_s;
    // OFF-C is connected, yet the badge reads DISABLED: the flag outranks the connection, while
    // the line below still gives the display's size.
    QTest::newRow("disabled") << 1 << false << u"OFF-C"_s << u"DISABLED"_s << QColor(255, 255, 255, 120)
                              << u"OFF-C  ·  2560×1080"_s;
}

void RoleListTest::primaryRow()
{
    QFETCH(int, role);
    QFETCH(bool, enabled);
    QFETCH(QString, display);
    QFETCH(QString, status);
    QFETCH(QColor, colour);
    QFETCH(QString, line);
    const QString key = role == 1 ? u"stage"_s : u"audience"_s;
    QSettings().setValue(u"screen/%1Display"_s.arg(key), display);
    // Reads the record, changes one field and writes it back, so the other fields keep their
    // defaults.
    ryx::Output record = ryx::readOutputSettings(key);
    record.enabled = enabled;
    ryx::writeOutputSettings(key, record);

    ScreenSetupDialog dialog;
    QToolButton* row = roleRow(dialog, role);
    QVERIFY(row);
    QLabel* badge = row->findChild<QLabel*>(u"StatusBadge"_s);
    QCOMPARE(badge->text(), status);
    // HexArgb puts alpha first: white with alpha 140 becomes "#8cffffff". Only the start of the
    // sheet is compared, leaving the rest of the styling free.
    QVERIFY2(badge->styleSheet().startsWith(u"color:%1;"_s.arg(colour.name(QColor::HexArgb))),
             qPrintable(badge->styleSheet()));
    QCOMPARE(rowText(row, u"DisplayLine"_s), line);
}

void RoleListTest::addMenuOffersUnusedDisplays()
{
    QSettings().setValue(u"screen/audienceDisplay"_s, u"OFF-A"_s);
    // OFF-A is the primary and OFF-C a mirror, which leaves OFF-B as the only display to offer.
    QSettings().setValue(u"screen/audienceMirrors"_s, QStringList{u"OFF-C"_s});
    ScreenSetupDialog dialog;
    dialog.show();
    QToolButton* add = named<QToolButton>(dialog, u"RoleAddDisplay"_s).value(0);
    QVERIFY(add->isEnabled());
    QCOMPARE(add->toolTip(), u"Add another audience screen — mirrors the role's primary content on a second display."_s);
    ryx::test::DialogDriver driver;
    // The answer is arranged before the click, because the click is what opens the menu.
    driver.chooseMenu({u"OFF-B"_s});
    QTest::mouseClick(add, Qt::LeftButton);
    QVERIFY(driver.waitAnswered());
    QCOMPARE(driver.seen(), QStringList{u"OFF-B"_s});
    // The new mirror is appended, so the existing one keeps its index and with it its record.
    QCOMPARE(QSettings().value(u"screen/audienceMirrors"_s).toStringList(), (QStringList{u"OFF-C"_s, u"OFF-B"_s}));
    // The rebuilt header has nothing left to offer.
    QVERIFY(!named<QToolButton>(dialog, u"RoleAddDisplay"_s).value(0)->isEnabled());
}

void RoleListTest::everyDisplayUsedDisablesAdd()
{
    QSettings().setValue(u"screen/stageDisplay"_s, u"OFF-B"_s);
    QSettings().setValue(u"screen/stageMirrors"_s, QStringList{u"OFF-A"_s, u"OFF-C"_s});
    ScreenSetupDialog dialog;
    // Index 1 is the stage header. Its primary and two mirrors take up all three displays.
    QToolButton* add = named<QToolButton>(dialog, u"RoleAddDisplay"_s).value(1);
    QVERIFY(!add->isEnabled());
    QCOMPARE(add->toolTip(), u"Every connected display is already assigned to this role."_s);
    // Use is counted per role: the displays taken by stage are still available to audience.
    QVERIFY(named<QToolButton>(dialog, u"RoleAddDisplay"_s).value(0)->isEnabled());
}

void RoleListTest::toggleFlipsTheFlagWithoutUndo()
{
    ScreenSetupDialog dialog;
    dialog.show();
    // The spy must exist before the click, or it would miss the signal.
    QSignalSpy changed(ryx::OutputBus::instance(), &ryx::OutputBus::changed);
    QToolButton* toggle = named<QToolButton>(dialog, u"RoleToggle"_s).value(0);
    QVERIFY(toggle->isChecked());
    QCOMPARE(toggle->toolTip(), u"Turn every audience output off"_s);
    QTest::mouseClick(toggle, Qt::LeftButton);
    QVERIFY(!ryx::readOutputSettings(u"audience"_s).enabled);
    QCOMPARE(changed.count(), 1);
    // The signal's first argument names the role whose record changed.
    QCOMPARE(changed.at(0).at(0).toString(), u"audience"_s);
    QCOMPARE(dialog.m_undo.kind, int(ScreenSetupDialog::UndoEntry::None));
    QVERIFY(!dialog.m_undoToast->isVisible());
    // Looked up again, since the list may have been rebuilt and the earlier pointer may no longer
    // be the visible toggle.
    toggle = named<QToolButton>(dialog, u"RoleToggle"_s).value(0);
    QVERIFY(!toggle->isChecked());
    QCOMPARE(toggle->toolTip(), u"Turn every audience output on"_s);
    QCOMPARE(toggle->styleSheet(), ryx::roleToggleStyle(QColor(200, 16, 46), false));
    QCOMPARE(rowText(roleRow(dialog, 0), u"StatusBadge"_s), u"DISABLED"_s);
}

void RoleListTest::rowClickSelectsThePrimary()
{
    ScreenSetupDialog dialog;
    dialog.show();
    // Set directly, without any configured mirror, so that the click has a selection to clear. -1
    // stands for the primary.
    dialog.m_selectedMirror = 0;
    QTest::mouseClick(roleRow(dialog, 0), Qt::LeftButton);
    QCOMPARE(dialog.m_selectedMirror, -1);
    QToolButton* rebuilt = roleRow(dialog, 0);
    QVERIFY(rebuilt->isChecked());
    // A second click changes nothing: the same row stays, checked.
    QTest::mouseClick(rebuilt, Qt::LeftButton);
    // Compares addresses: had the second click rebuilt the list, another widget would be found
    // here.
    QCOMPARE(roleRow(dialog, 0), rebuilt);
    QVERIFY(rebuilt->isChecked());
    QTest::mouseClick(roleRow(dialog, 1), Qt::LeftButton);
    QCOMPARE(dialog.m_selectedRole, u"stage"_s);
    QVERIFY(!roleRow(dialog, 0)->isChecked());
}

void RoleListTest::removingAMirrorKeepsRecordsWithTheirDisplays()
{
    // Records are keyed by position, so OFF-B belongs to audience-mirror-0 and OFF-C to
    // audience-mirror-1. The pin below is therefore OFF-C's.
    QSettings().setValue(u"screen/audienceMirrors"_s, QStringList{u"OFF-B"_s, u"OFF-C"_s});
    ryx::CornerPin pin;
    pin.topLeft = QPointF(0.1, 0.05);
    ryx::Output second = ryx::readOutputSettings(u"audience-mirror-1"_s);
    second.cornerPin = pin;
    ryx::writeOutputSettings(u"audience-mirror-1"_s, second);
    ScreenSetupDialog dialog;
    dialog.m_selectedMirror = 0;
    // Removing OFF-B moves OFF-C from index 1 to 0. Its record has to move along, or OFF-C would
    // take over the settings of the removed display.
    dialog.removeLegacyMirror(u"screen/audienceMirrors"_s, 0);
    QCOMPARE(QSettings().value(u"screen/audienceMirrors"_s).toStringList(), QStringList{u"OFF-C"_s});
    QCOMPARE(ryx::readOutputSettings(u"audience-mirror-0"_s).cornerPin, std::optional<ryx::CornerPin>(pin));
    // The freed place starts over: a projector added next inherits nothing.
    QVERIFY(!ryx::readOutputSettings(u"audience-mirror-1"_s).cornerPin);
    // The selected mirror was the one removed, so the selection falls back to the primary.
    QCOMPARE(dialog.m_selectedMirror, -1);
}

void RoleListTest::removingBeyondTheEndDeselects()
{
    QSettings().setValue(u"screen/stageMirrors"_s, QStringList{u"OFF-C"_s});
    ScreenSetupDialog dialog;
    dialog.m_selectedRole = u"stage"_s;
    dialog.m_selectedMirror = 0;
    // Index 4 is out of range for a list of one. The stored mirrors stay as they are, but the
    // selection is still reset.
    dialog.removeLegacyMirror(u"screen/stageMirrors"_s, 4);
    QCOMPARE(QSettings().value(u"screen/stageMirrors"_s).toStringList(), QStringList{u"OFF-C"_s});
    QCOMPARE(dialog.m_selectedMirror, -1);
}

void RoleListTest::staleDisplayChosenLater()
{
    // The menu was built with OFF-C connected; OFF-C goes before it is chosen.
    QSettings().setValue(u"screen/audienceDisplay"_s, u"OFF-A"_s);
    ScreenSetupDialog dialog;
    dialog.show();
    QToolButton* add = named<QToolButton>(dialog, u"RoleAddDisplay"_s).value(0);
    // Unplugs OFF-C after the dialog was built. Choosing it must still store its name, as
    // assignments are kept by name whether or not the display is connected.
    QVERIFY(ryx::test::setDisplays({FakeDisplay{u"OFF-A"_s, QRect(0, 0, 1920, 1080)},
                                    FakeDisplay{u"OFF-B"_s, QRect(1920, 0, 1280, 720)}}));
    ryx::test::DialogDriver driver;
    driver.chooseMenu({u"OFF-C"_s});
    QTest::mouseClick(add, Qt::LeftButton);
    QVERIFY(driver.waitAnswered());
    QCOMPARE(QSettings().value(u"screen/audienceMirrors"_s).toStringList(), QStringList{u"OFF-C"_s});
    // Its primary display unplugged too, the rebuilt row says so in amber.
    QVERIFY(ryx::test::setDisplays({FakeDisplay{u"OFF-B"_s, QRect(0, 0, 1280, 720)}}));
    // Called explicitly, so that the row is built against the displays now present.
    dialog.rebuildList();
    QToolButton* row = roleRow(dialog, 0);
    QCOMPARE(rowText(row, u"DisplayLine"_s), u"OFF-A  ·  not connected"_s);
    QCOMPARE(rowText(row, u"StatusBadge"_s), u"ASSIGNED"_s);
    // Opaque amber: (243, 183, 97) is f3b761 in hex, preceded by the alpha ff.
    QVERIFY(row->findChild<QLabel*>(u"StatusBadge"_s)->styleSheet().startsWith(u"color:#fff3b761;"_s));
}

void RoleListTest::toggleStyle()
{
    // The gradient draws the switch: two stops 0.001 apart make a hard edge. When on, the colour
    // fills the left 55 % and white the right.
    QCOMPARE(ryx::roleToggleStyle(QColor(34, 197, 94), true),
             u"QToolButton{border:none;border-radius:8px;background:qlineargradient(x1:0,y1:0,x2:1,y2:0,"
             "stop:0 #22c55e, stop:0.55 #22c55e, stop:0.551 white, stop:1 white);}"_s);
    // When off, white moves to the left 45 % and the rest is dark grey; the colour passed in does
    // not appear in the result.
    QCOMPARE(ryx::roleToggleStyle(QColor(34, 197, 94), false),
             u"QToolButton{border:none;border-radius:8px;background:qlineargradient(x1:0,y1:0,x2:1,y2:0,"
             "stop:0 white, stop:0.449 white, stop:0.45 #2B2B2B, stop:1 #2B2B2B);}"_s);
}

QTEST_MAIN(RoleListTest)
#include "tst_rolelist.moc"
