// The screen setup's collapsible renderer and NDI section: how it opens in a short dialog,
// what its two switches write and announce, and, built a second time with the stand-in NDI
// runtime, the overlay source it starts and stops. Whether a runtime is installed is settled
// once per process, so the two cases are two test programs.
#include "engine/KelvaneEngine.h"
#include "output/OutputBus.h"
#include "output/ndi/NdiRuntime.h"
#include "output/ndi/OverlayNdiOutput.h"
#include "render/widgets/RyxSwitch.h"
#include "setup/ScreenSetupDialog.h"

#include "../engine/EngineTestSupport.h"

#ifdef KELVANE_ADVANCED_WITH_NDI
#include "NdiStandIn.h"
#endif

#include <QApplication>
#include <QLabel>
#include <QLayout>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <memory>

using namespace Qt::StringLiterals;
using ryx::RyxSwitch;
using ryx::ScreenSetupDialog;

namespace {

const QString kHeader = u"  ADVANCED — RENDERER · NDI"_s;
const QString kNotInstalled = u"NDI SDK not installed. Run the NDI install step, then relaunch Kelvane."_s;

// The match is on the whole text, the two leading spaces included. Null when no button carries it.
QToolButton* header(ScreenSetupDialog& dialog)
{
    for (QToolButton* button : dialog.findChildren<QToolButton*>())
        if (button->text() == kHeader)
            return button;
    return nullptr;
}

// findChildren also returns hidden widgets, so a switch is found while its section is still
// collapsed. Null when no switch has the text.
RyxSwitch* toggle(ScreenSetupDialog& dialog, const QString& text)
{
    for (RyxSwitch* each : dialog.findChildren<RyxSwitch*>())
        if (each->text() == text)
            return each;
    return nullptr;
}

RyxSwitch* softwareSwitch(ScreenSetupDialog& dialog)
{
    return toggle(dialog, u"Draw without the graphics card"_s);
}

RyxSwitch* overlaySwitch(ScreenSetupDialog& dialog)
{
    return toggle(dialog, u"Overlay source with transparency"_s);
}

// The section's texts under its header, top to bottom.
QStringList sectionTexts(ScreenSetupDialog& dialog)
{
    // The header's parent is taken as the whole section. findChildren follows the object tree and
    // not the geometry, so the texts come out top to bottom as long as the section creates its
    // widgets in that order.
    QWidget* section = header(dialog)->parentWidget();
    QStringList texts;
    for (QWidget* widget : section->findChildren<QWidget*>()) {
        // Switches are put in brackets so that a label with the same words cannot pass for one.
        // Other widgets, the header button among them, are left out.
        if (auto* label = qobject_cast<QLabel*>(widget))
            texts << label->text();
        else if (auto* each = qobject_cast<RyxSwitch*>(widget))
            texts << u"[%1]"_s.arg(each->text());
    }
    return texts;
}

// A copy of the whole store: comparing two of them shows a key that was added, lost or changed,
// not just the one a case has in mind.
QMap<QString, QVariant> storedSettings()
{
    QSettings settings;
    QMap<QString, QVariant> values;
    for (const QString& key : settings.allKeys())
        values.insert(key, settings.value(key));
    return values;
}

// Clicks the switch as a person does, on its track.
void flip(RyxSwitch* each)
{
    // Without a position mouseClick would press the middle of the widget; this point is 10 pixels
    // from the left edge at half height.
    QTest::mouseClick(each, Qt::LeftButton, {}, QPoint(10, each->height() / 2));
}

} // namespace

class AdvancedTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // QSettings() finds its store through the application's names, so they are set before
        // anything reads or clears it.
        enginetest::useApplicationNames();
        // Has to come before the first isNdiRuntimeInstalled() call, whose answer then stands for
        // the process: a runtime on the machine running the test must not decide it.
        qunsetenv("NDI_RUNTIME_DIR_V6");
        qunsetenv("NDI_SDK_DIR");
#ifdef KELVANE_ADVANCED_WITH_NDI
        // Made before the check below, and kept in a member because later cases ask it which
        // senders exist.
        m_standIn = std::make_unique<ryx::test::NdiStandIn>();
        QVERIFY(ryx::isNdiRuntimeInstalled());
#else
        // If a runtime is found all the same, the failed check in initTestCase keeps Qt Test from
        // running the cases, which would otherwise expect the wrong texts.
        qunsetenv("RYX_NDI_DLL");
        QVERIFY(!ryx::isNdiRuntimeInstalled());
#endif
        enginetest::resetLibrary();
        // A child of the test object, so it lives through the cases and is deleted with that
        // object.
        m_engine = new ryx::KelvaneEngine(this);
        ryx::OverlayNdiOutput::instance()->attachEngine(m_engine);
    }
    // Qt Test calls this before each test function and each data row, so no row sees the keys of
    // the one before.
    void init() { QSettings().clear(); }
    // The quit is queued first because quit() has no effect before exec() runs. The loop then
    // starts, emits aboutToQuit and returns.
    void cleanupTestCase()
    {
        // The feed's pump ends with the application's quit, as in the program.
        QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        QCoreApplication::exec();
    }

    void opensCollapsedAndGrowsAShortDialog();
    void rendererSwitchWritesItsKeyAlone_data();
    void rendererSwitchWritesItsKeyAlone();
    void ndiTexts_data();
    void ndiTexts();
#ifdef KELVANE_ADVANCED_WITH_NDI
    void overlaySwitchStartsAndStopsTheSource();
#else
    void overlaySwitchWithoutRuntime();
#endif

private:
    ryx::KelvaneEngine* m_engine = nullptr;
#ifdef KELVANE_ADVANCED_WITH_NDI
    std::unique_ptr<ryx::test::NdiStandIn> m_standIn;
#endif
};

void AdvancedTest::opensCollapsedAndGrowsAShortDialog()
{
    ScreenSetupDialog dialog;
    dialog.show();
    // The least height leaves no room for the open section. The size is read back after the events
    // have run and used in the checks below, since the dialog's own minimum may override the 1080.
    dialog.resize(1080, dialog.minimumHeight());
    QCoreApplication::processEvents();
    const QSize shortSize = dialog.size();
    QToolButton* head = header(dialog);
    QVERIFY(head);
    QVERIFY(head->isCheckable() && !head->isChecked());
    QCOMPARE(head->arrowType(), Qt::RightArrow);
    QCOMPARE(head->toolButtonStyle(), Qt::ToolButtonTextBesideIcon);
    RyxSwitch* software = softwareSwitch(dialog);
    QVERIFY(software && !software->isVisible());

    QTest::mouseClick(head, Qt::LeftButton);
    QVERIFY(software->isVisible());
    QCOMPARE(head->arrowType(), Qt::DownArrow);
    // Read after the click, because a hidden section adds nothing to the layout's minimum. The
    // dialog has to grow to exactly this height and keep its width.
    const int needed = dialog.layout()->totalMinimumSize().height();
    QVERIFY2(needed > shortSize.height(), "the open section needs more than the dialog's least height");
    QCOMPARE(dialog.size(), QSize(shortSize.width(), needed));

    QTest::mouseClick(head, Qt::LeftButton);
    QVERIFY(!software->isVisible());
    QCOMPARE(head->arrowType(), Qt::RightArrow);
    QCoreApplication::processEvents();
    QCOMPARE(dialog.size(), QSize(shortSize.width(), needed)); // closing gives nothing back

    // A tall dialog stays as it is.
    dialog.resize(1080, needed + 200);
    // The third click opens the section again, now with 200 pixels to spare.
    QTest::mouseClick(head, Qt::LeftButton);
    QCOMPARE(dialog.height(), needed + 200);
}

// An invalid QVariant stands for a key that is absent, which is not the same as one stored as
// false; both have to show the switch off.
void AdvancedTest::rendererSwitchWritesItsKeyAlone_data()
{
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<bool>("shownOn");
    QTest::newRow("unset") << QVariant() << false;
    QTest::newRow("stored off") << QVariant(false) << false;
    QTest::newRow("stored on") << QVariant(true) << true;
}

void AdvancedTest::rendererSwitchWritesItsKeyAlone()
{
    QFETCH(QVariant, stored);
    QFETCH(bool, shownOn);
    // A neighbouring key, there to be left alone: the comparison of the whole store below fails if
    // the renderer switch touches it.
    QSettings().setValue(u"stream/ndiOverlaysEnabled"_s, false);
    if (stored.isValid())
        QSettings().setValue(u"render/software"_s, stored);
    ScreenSetupDialog dialog;
    dialog.show();
    QTest::mouseClick(header(dialog), Qt::LeftButton);
    RyxSwitch* software = softwareSwitch(dialog);
    QCOMPARE(software->isChecked(), shownOn);
    QSignalSpy announced(ryx::OutputBus::instance(), &ryx::OutputBus::changed);
    QMap<QString, QVariant> expected = storedSettings();

    // Two flips, away from the shown state and back. With "stored on" the key goes to false and
    // then true; with "unset" it goes to true and then stays behind as false.
    for (bool on : {!shownOn, shownOn}) {
        flip(software);
        QCOMPARE(software->isChecked(), on);
        expected.insert(u"render/software"_s, on);
        QCOMPARE(storedSettings(), expected);
    }
    // Nothing in the running program hears of it: it holds from the next start.
    QCOMPARE(announced.count(), 0);
    // The row "stored on" ends with the switch on, and even then the attribute is not set in this
    // process.
    QVERIFY(!QCoreApplication::testAttribute(Qt::AA_UseSoftwareOpenGL));
}

// The second name carries tags on purpose: they have to appear in the hint as typed, with "
// Overlays" after them.
void AdvancedTest::ndiTexts_data()
{
    QTest::addColumn<QString>("name"); // empty: "stream/ndiName" unset
    QTest::addColumn<QString>("shownAs");
    QTest::newRow("name unset") << QString() << u"Kelvane Overlays"_s;
    QTest::newRow("name stored") << u"Hall <b>2</b>"_s << u"Hall <b>2</b> Overlays"_s;
}

void AdvancedTest::ndiTexts()
{
    QFETCH(QString, name);
    QFETCH(QString, shownAs);
    if (!name.isEmpty())
        QSettings().setValue(u"stream/ndiName"_s, name);
    ScreenSetupDialog dialog;
    // The same rows run in both builds. Without a runtime both hints are the same sentence and
    // shownAs goes unused.
    const bool installed = ryx::isNdiRuntimeInstalled();
    const QString overlayHint =
        installed ? u"Lower thirds and logo only, on a transparent background, for vMix, OBS, ATEM or TriCaster. "
                    u"Appears as \"%1\"."_s.arg(shownAs)
                  : kNotInstalled;
    const QString feedHint = installed ? u"Any screen can be an NDI feed: select it on the left, click its destination "
                                         u"box, and choose NDI. It is sent under that screen's name, stage screens "
                                         u"included."_s
                                       : kNotInstalled;
    // The whole section is compared in order, so a missing, extra or moved text fails. The dialog
    // need not be shown, since hidden labels have their text too.
    QCOMPARE(sectionTexts(dialog),
             (QStringList{u"RENDERER"_s, u"[Draw without the graphics card]"_s,
                          u"Slower, and it fixes an output that is black, torn or flickering on a machine whose "
                          u"graphics driver cannot be trusted. Takes effect when Kelvane restarts."_s,
                          u"NDI"_s, feedHint, u"[Overlay source with transparency]"_s, overlayHint}));
    // The stored name is shown as typed, not as markup.
    for (QLabel* label : header(dialog)->parentWidget()->findChildren<QLabel*>())
        if (label->text() == overlayHint && installed)
            QCOMPARE(label->textFormat(), Qt::PlainText);
}

#ifdef KELVANE_ADVANCED_WITH_NDI
void AdvancedTest::overlaySwitchStartsAndStopsTheSource()
{
    ScreenSetupDialog dialog;
    dialog.show();
    QTest::mouseClick(header(dialog), Qt::LeftButton);
    RyxSwitch* overlays = overlaySwitch(dialog);
    QVERIFY(overlays->isEnabled() && !overlays->isChecked());
    // Checked first, so that the wait after the flip cannot succeed on a sender that was already
    // there.
    QVERIFY(!m_standIn->senderNames().contains(u"Kelvane Overlays"_s));
    QSignalSpy announced(ryx::OutputBus::instance(), &ryx::OutputBus::changed);

    flip(overlays);
    QCOMPARE(QSettings().value(u"stream/ndiOverlaysEnabled"_s), QVariant(true));
    QCOMPARE(announced.count(), 1);
    QCOMPARE(announced.at(0).at(0).toString(), u"ndiOverlays"_s);
    // The key and the signal have to be there as soon as the click returns; the sender may come
    // later, so this runs the event loop until it appears or the wait times out.
    QTRY_VERIFY(m_standIn->senderNames().contains(u"Kelvane Overlays"_s));
    QVERIFY(dialog.isVisible());

    flip(overlays);
    QCOMPARE(QSettings().value(u"stream/ndiOverlaysEnabled"_s), QVariant(false));
    QCOMPARE(announced.count(), 2);
    QCOMPARE(announced.at(1).at(0).toString(), u"ndiOverlays"_s);
    QTRY_VERIFY(!m_standIn->senderNames().contains(u"Kelvane Overlays"_s));
    QVERIFY(dialog.isVisible());

    // A stored choice shows when the section is built again.
    QSettings().setValue(u"stream/ndiOverlaysEnabled"_s, true);
    // The key above was written without a signal, so this dialog can know of it only by reading
    // the store as it is built.
    ScreenSetupDialog again;
    QVERIFY(overlaySwitch(again)->isChecked());
    QSettings().setValue(u"stream/ndiOverlaysEnabled"_s, false);
    // A direct write announces nothing, so the signal is sent by hand with the same text the
    // switch sends.
    emit ryx::OutputBus::instance()->changed(u"ndiOverlays"_s);
}
#else
// A choice stored earlier has to survive: the switch shows off and is disabled, yet the key stays
// true. Qt passes no clicks to a disabled widget, so the flip changes and announces nothing.
void AdvancedTest::overlaySwitchWithoutRuntime()
{
    QSettings().setValue(u"stream/ndiOverlaysEnabled"_s, true);
    ScreenSetupDialog dialog;
    dialog.show();
    QTest::mouseClick(header(dialog), Qt::LeftButton);
    RyxSwitch* overlays = overlaySwitch(dialog);
    QVERIFY(!overlays->isChecked());
    QVERIFY(!overlays->isEnabled());
    QSignalSpy announced(ryx::OutputBus::instance(), &ryx::OutputBus::changed);
    flip(overlays);
    QVERIFY(!overlays->isChecked());
    QCOMPARE(announced.count(), 0);
    QCOMPARE(QSettings().value(u"stream/ndiOverlaysEnabled"_s), QVariant(true));
}
#endif

// The Q_OBJECT class is defined in this .cpp, so its moc file is included after it.
QTEST_MAIN(AdvancedTest)
#include "tst_advanced.moc"
