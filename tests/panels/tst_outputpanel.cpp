// The output panel's frame and OUTPUT controls against a real engine: collapsing and the
// rail, the clear target, the layer toggles with the run-time overrides and the output
// bus, L3's memory, row one's pills and the output-window buttons.
#include "common/PulseSinks.h"
#include "PanelTestSupport.h"

#include "engine/screens/ScreenLayerOverrides.h"
#include "output/OutputBus.h"
#include "output/OutputSettings.h"
#include "panels/output/ClearTargets.h"
#include "panels/output/ControlPill.h"
#include "panels/output/OutputControls.h"
#include "panels/output/OutputPanel.h"
#include "render/widgets/TintedSvg.h"

#include <QAbstractButton>
#include <QLabel>
#include <QSettings>
#include <QApplication>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTest>
#include <QToolButton>

#include <memory>

using namespace Qt::StringLiterals;
using namespace ryx;

namespace {

QToolButton* buttonWithText(QWidget* root, const QString& text)
{
    QToolButton* found = nullptr;
    for (QToolButton* button : root->findChildren<QToolButton*>()) {
        if (button->text() != text)
            continue;
        if (found)
            qFatal("two buttons read \"%s\"", qPrintable(text));
        found = button;
    }
    if (!found)
        qFatal("no button reads \"%s\"", qPrintable(text));
    return found;
}

QToolButton* buttonWithToolTip(QWidget* root, const QString& toolTip)
{
    for (QToolButton* button : root->findChildren<QToolButton*>()) {
        if (button->toolTip() == toolTip)
            return button;
    }
    return nullptr;
}

QImage iconImage(const QIcon& icon)
{
    return icon.pixmap(QSize(16, 16), 2.0).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

QImage symbolImage(const QString& name, const QColor& color)
{
    return tintedSvgPixmap(name, color, 16).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

QStringList announced(const QSignalSpy& spy)
{
    QStringList roles;
    for (const QList<QVariant>& call : spy)
        roles.append(call.at(0).toString());
    return roles;
}

void setSavedHiddenLayers(const QString& id, const std::optional<QStringList>& layers)
{
    Output output = readOutputSettings(id);
    output.hiddenLayers = layers;
    writeOutputSettings(id, output);
}

void settleLayouts()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QCoreApplication::processEvents();
}

} // namespace

class OutputPanelTest : public QObject {
    Q_OBJECT

    std::unique_ptr<KelvaneEngine> m_engine;
    std::unique_ptr<OutputPanel> m_panel;

    // A panel as wide as the main window makes it, shown, over the engine as it stands.
    OutputPanel& showPanel()
    {
        m_panel = std::make_unique<OutputPanel>(m_engine.get());
        m_panel->resize(448, 900);
        m_panel->show();
        if (!QTest::qWaitForWindowExposed(m_panel.get()))
            qFatal("the output panel was not exposed");
        return *m_panel;
    }

    // The OUTPUT rows' own buttons: the pages have route buttons of the same names.
    QToolButton* button(const QString& text) const
    {
        return buttonWithText(m_panel->findChild<OutputControls*>(), text);
    }

    void click(const QString& text) const { QTest::mouseClick(button(text), Qt::LeftButton); }

    void setTarget(int target) const
    {
        QSettings().setValue(QLatin1StringView(kClearTargetKey), target);
    }

private slots:
    void initTestCase() { paneltest::useApplicationNames(); }

    void init()
    {
        m_engine = paneltest::freshEngine();
        screenLayerOverrides().clear();
        for (const QString& id : {u"audience"_s, u"stage"_s})
            setSavedHiddenLayers(id, std::nullopt);
        paneltest::addCue(*m_engine, u"Welcome"_s, CueKind::Announcement, 3);
    }

    void cleanup()
    {
        m_panel.reset();
        m_engine.reset();
        screenLayerOverrides().clear();
        for (const QString& id : {u"audience"_s, u"stage"_s})
            setSavedHiddenLayers(id, std::nullopt);
    }

    void collapseAndRail()
    {
        OutputPanel& panel = showPanel();
        QToolButton* take = button(u"TAKE"_s);
        QToolButton* collapse = buttonWithToolTip(&panel, u"Collapse right panel"_s);
        QVERIFY(take && collapse);
        const QList<QToolButton*> rail = panel.findChildren<QToolButton*>(u"RailBtn"_s);
        QCOMPARE(rail.size(), 5);
        const QColor dim(255, 255, 255, 115);
        QCOMPARE(iconImage(collapse->icon()), symbolImage(u"sidebar.right"_s, dim));

        QTest::mouseClick(collapse, Qt::LeftButton);
        QVERIFY(!take->isVisible());
        QVERIFY(collapse->isVisible());
        QCOMPARE(collapse->toolTip(), u"Expand right panel"_s);
        QCOMPARE(iconImage(collapse->icon()), symbolImage(u"sidebar.leading"_s, dim));

        // A rail click brings the column back with that page open and marked, and the
        // collapse button offers to collapse again.
        QTest::mouseClick(rail.at(1), Qt::LeftButton);
        QVERIFY(take->isVisible());
        QCOMPARE(collapse->toolTip(), u"Collapse right panel"_s);
        QCOMPARE(iconImage(collapse->icon()), symbolImage(u"sidebar.right"_s, dim));
        for (int index = 0; index < rail.size(); ++index) {
            QToolButton* railButton = rail.at(index);
            const bool active = index == 1;
            QCOMPARE(railButton->styleSheet().contains(u"border-left"_s), active);
            QCOMPARE(iconImage(railButton->icon()),
                     symbolImage(railButton->property("railSym").toString(), active ? QColor(Qt::white) : dim));
        }

        // The Stream layout opens the MACROS page and marks its rail button.
        panel.setInspectorTab(0);
        panel.applyStreamLayout();
        QVERIFY(take->isVisible());
        auto* pages = panel.findChild<QStackedWidget*>();
        QVERIFY(pages && pages->isVisible());
        QCOMPARE(pages->currentIndex(), 2);
        for (int index = 0; index < rail.size(); ++index)
            QCOMPARE(rail.at(index)->styleSheet().contains(u"border-left"_s), index == 2);

        QTest::mouseClick(collapse, Qt::LeftButton);
        QTest::mouseClick(collapse, Qt::LeftButton);
        QVERIFY(take->isVisible());
        QCOMPARE(collapse->toolTip(), u"Collapse right panel"_s);
    }

    void textOnStageThenAudience()
    {
        showPanel();
        QSignalSpy liveChanged(m_engine.get(), &KelvaneEngine::liveChanged);
        click(u"STG"_s);
        QCOMPARE(QSettings().value(QLatin1StringView(kClearTargetKey)).toInt(), 2);
        QCOMPARE(m_engine->clearTarget, 2);
        QCOMPARE(liveChanged.count(), 1);
        click(u"STG"_s);
        QCOMPARE(liveChanged.count(), 1); // no change, no announcement

        QSignalSpy bus(OutputBus::instance(), &OutputBus::changed);
        click(u"TXT"_s);
        QCOMPARE(announced(bus), QStringList{u"stage"_s});
        QCOMPARE(screenLayerOverrides().value(u"stage"_s), QSet<QString>{u"slide"_s});
        QVERIFY(!screenLayerOverrides().value(u"audience"_s).contains(u"slide"_s));
        QVERIFY(button(u"TXT"_s)->isChecked());

        click(u"AUD"_s);
        QCOMPARE(m_engine->clearTarget, 1);
        QVERIFY(!button(u"TXT"_s)->isChecked());

        // The audience hiding the text somewhere else checks TXT when the bus says so.
        screenLayerOverrides()[u"audience"_s].insert(u"slide"_s);
        emit OutputBus::instance()->changed(u"audience"_s);
        QVERIFY(button(u"TXT"_s)->isChecked());
        click(u"TXT"_s);
        QVERIFY(screenLayerOverrides().value(u"audience"_s).isEmpty());
        QCOMPARE(screenLayerOverrides().value(u"stage"_s), QSet<QString>{u"slide"_s});
        QVERIFY(!button(u"TXT"_s)->isChecked());
    }

    void mediaOnAllWithAudienceHiding()
    {
        screenLayerOverrides()[u"audience"_s].insert(u"media"_s);
        showPanel();
        QVERIFY(button(u"ALL"_s)->isChecked());
        QVERIFY(!button(u"MEDIA"_s)->isChecked());

        QSignalSpy bus(OutputBus::instance(), &OutputBus::changed);
        click(u"MEDIA"_s);
        QCOMPARE(announced(bus), QStringList{u"stage"_s});
        QCOMPARE(screenLayerOverrides().value(u"stage"_s), QSet<QString>{u"media"_s});
        QCOMPARE(screenLayerOverrides().value(u"audience"_s), QSet<QString>{u"media"_s});
        QVERIFY(button(u"MEDIA"_s)->isChecked());

        bus.clear();
        click(u"MEDIA"_s);
        QCOMPARE(announced(bus), (QStringList{u"audience"_s, u"stage"_s}));
        QVERIFY(!button(u"MEDIA"_s)->isChecked());
    }

    void clearAll_data()
    {
        QTest::addColumn<QStringList>("savedHidden");
        QTest::addColumn<bool>("textStaysChecked");
        QTest::newRow("nothing saved") << QStringList{} << false;
        QTest::newRow("saved configuration hides the text") << QStringList{u"slide"_s} << true;
    }

    void clearAll()
    {
        QFETCH(QStringList, savedHidden);
        QFETCH(bool, textStaysChecked);
        for (const QString& id : {u"audience"_s, u"stage"_s}) {
            setSavedHiddenLayers(id, savedHidden);
            screenLayerOverrides()[id] = {u"slide"_s, u"media"_s};
        }
        const LowerThird pastor = paneltest::addLowerThird(*m_engine, u"Pastor"_s);
        showPanel();
        QVERIFY(button(u"TXT"_s)->isChecked());
        QVERIFY(button(u"MEDIA"_s)->isChecked());

        m_engine->goLive(0);
        m_engine->fireLowerThird(pastor.id);
        click(u"L3"_s); // remembers the pastor
        QVERIFY(m_engine->onAirLowerThirdId.isEmpty());
        m_engine->showQuickScreen(u"Welcome, friends"_s, 0);
        QVERIFY(m_engine->liveCue());

        click(u"ALL CLR"_s);
        QVERIFY(!m_engine->liveCue());
        QVERIFY(m_engine->blank);
        QVERIFY(!m_engine->quickScreen.shown);
        QVERIFY(screenLayerOverrides().value(u"audience"_s).isEmpty());
        QVERIFY(screenLayerOverrides().value(u"stage"_s).isEmpty());
        QCOMPARE(button(u"TXT"_s)->isChecked(), textStaysChecked);
        QVERIFY(!button(u"MEDIA"_s)->isChecked());
        QVERIFY(button(u"ALL"_s)->isChecked());
        QCOMPARE(m_engine->clearTarget, 0);

        // A layer the saved configuration hides stays checked when clicked: the check
        // mark shows what the outputs do, and only the output setup can bring it back.
        if (textStaysChecked) {
            QSignalSpy bus(OutputBus::instance(), &OutputBus::changed);
            click(u"TXT"_s);
            QVERIFY(button(u"TXT"_s)->isChecked());
            QCOMPARE(bus.count(), 0);
        }

        // The lower third L3 took down survives ALL CLR and comes back on its second click.
        QVERIFY(button(u"L3"_s)->isChecked());
        click(u"L3"_s);
        QCOMPARE(m_engine->onAirLowerThirdId, pastor.id);
    }

    void storedTargetOutsideTheRange()
    {
        setTarget(7);
        m_engine->clearTarget = 2;
        QSignalSpy liveChanged(m_engine.get(), &KelvaneEngine::liveChanged);
        showPanel();
        QCOMPARE(m_engine->clearTarget, 0);
        QCOMPARE(liveChanged.count(), 1);
        for (const QString& text : {u"ALL"_s, u"AUD"_s, u"STG"_s})
            QVERIFY2(!button(text)->isChecked(), qPrintable(text));
        QCOMPARE(clearTargetScreenIds(), (QStringList{u"audience"_s, u"stage"_s}));

        QSignalSpy bus(OutputBus::instance(), &OutputBus::changed);
        click(u"TXT"_s);
        QCOMPARE(announced(bus), (QStringList{u"audience"_s, u"stage"_s}));
        QVERIFY(button(u"TXT"_s)->isChecked());
    }

    void storedTargetRestored()
    {
        setTarget(1);
        showPanel();
        QVERIFY(button(u"AUD"_s)->isChecked());
        QCOMPARE(m_engine->clearTarget, 1);
    }

    void lowerThirdMemory()
    {
        const LowerThird pastor = paneltest::addLowerThird(*m_engine, u"Pastor"_s);
        const LowerThird choir = paneltest::addLowerThird(*m_engine, u"Choir"_s);
        showPanel();
        QToolButton* l3 = button(u"L3"_s);

        // Nothing on air: the click unchecks at once and remembers nothing.
        QTest::mouseClick(l3, Qt::LeftButton);
        QVERIFY(!l3->isChecked());
        QVERIFY(m_engine->onAirLowerThirdId.isEmpty());

        // Down and back up.
        m_engine->fireLowerThird(pastor.id);
        QTest::mouseClick(l3, Qt::LeftButton);
        QVERIFY(l3->isChecked());
        QVERIFY(m_engine->onAirLowerThirdId.isEmpty());
        QTest::mouseClick(l3, Qt::LeftButton);
        QVERIFY(!l3->isChecked());
        QCOMPARE(m_engine->onAirLowerThirdId, pastor.id);

        // Another lower third in between unchecks L3 and forgets the first.
        QTest::mouseClick(l3, Qt::LeftButton);
        QVERIFY(l3->isChecked());
        m_engine->fireLowerThird(choir.id);
        QVERIFY(!l3->isChecked());
        m_engine->hideLowerThird();
        QTest::mouseClick(l3, Qt::LeftButton);
        QVERIFY(!l3->isChecked());
        QVERIFY(m_engine->onAirLowerThirdId.isEmpty());
    }

    void rowOne_data()
    {
        QTest::addColumn<bool>("live");
        QTest::addColumn<bool>("blanked");
        QTest::addColumn<QString>("pill");
        QTest::addColumn<QString>("liveColour");
        QTest::newRow("live") << true << false << u"BLACK"_s << u"white"_s;
        QTest::newRow("live, blanked") << true << true << u"SHOW"_s << u"rgba(255,255,255,0.45)"_s;
        QTest::newRow("nothing live") << false << false << u"BLACK"_s << u"rgba(255,255,255,0.45)"_s;
        QTest::newRow("nothing live, blanked") << false << true << u"SHOW"_s << u"rgba(255,255,255,0.45)"_s;
    }

    void rowOne()
    {
        QFETCH(bool, live);
        QFETCH(bool, blanked);
        QFETCH(QString, pill);
        QFETCH(QString, liveColour);
        showPanel();
        if (live)
            m_engine->goLive(0);
        m_engine->setBlank(blanked);

        QToolButton* black = m_panel->findChild<QToolButton*>(u"BlackPill"_s);
        auto* indicator = m_panel->findChild<QLabel*>(u"LiveIndPill"_s);
        QVERIFY(black && indicator);
        QCOMPARE(black->text(), pill);
        QCOMPARE(black->size(), pillSize(black->font(), pill, 8, 5));
        QCOMPARE(indicator->text(), u"LIVE"_s);
        QCOMPARE(indicator->styleSheet(), u"color:%1;"_s.arg(liveColour));
    }

    void rowOneClicks()
    {
        showPanel();
        m_engine->goLive(0);
        QToolButton* black = m_panel->findChild<QToolButton*>(u"BlackPill"_s);
        const int blackWidth = black->width();

        click(u"TAKE"_s);
        QCOMPARE(m_engine->liveSlideIndex, 1);
        QTest::mouseClick(black, Qt::LeftButton);
        QVERIFY(m_engine->blank);
        QCOMPARE(black->text(), u"SHOW"_s);
        QVERIFY(black->width() < blackWidth);
        QTest::mouseClick(black, Qt::LeftButton);
        QVERIFY(!m_engine->blank);
        QCOMPARE(black->width(), blackWidth);

        // CLEAR also takes the quick screen off air, as its tooltip says.
        m_engine->showQuickScreen(u"Please be seated"_s, 0);
        click(u"CLEAR"_s);
        QVERIFY(!m_engine->liveCue());
        QVERIFY(m_engine->blank);
        QVERIFY(!m_engine->quickScreen.shown);
        QCOMPARE(black->text(), u"SHOW"_s);
    }

    void outputButtons_data()
    {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QColor>("stateColour");
        QTest::newRow("AUD") << u"AUD"_s << QColor(200, 16, 46);
        QTest::newRow("STG") << u"STG"_s << QColor(34, 197, 94);
    }

    void outputButtons()
    {
        QFETCH(QString, label);
        QFETCH(QColor, stateColour);
        OutputPanel& panel = showPanel();
        const bool audience = label == u"AUD"_s;
        QToolButton* output = button(label + u" OFF"_s);
        QVERIFY(output);
        settleLayouts();
        const int offWidth = output->width();

        QSignalSpy toggled(&panel, audience ? &OutputPanel::toggleAudienceOutput : &OutputPanel::toggleStageOutput);
        QSignalSpy other(&panel, audience ? &OutputPanel::toggleStageOutput : &OutputPanel::toggleAudienceOutput);
        QTest::mouseClick(output, Qt::LeftButton);
        QCOMPARE(toggled.count(), 1);
        QCOMPARE(other.count(), 0);
        QCOMPARE(output->text(), label + u" OFF"_s); // the main window answers, not the click

        audience ? panel.setAudienceOutputState(true) : panel.setStageOutputState(true);
        settleLayouts();
        QCOMPARE(output->text(), label + u" ON"_s);
        QCOMPARE(output->width(), offWidth);
        QColor border = stateColour;
        border.setAlpha(153);
        QVERIFY2(output->styleSheet().contains(u"border:1px solid %1;"_s.arg(border.name(QColor::HexArgb))),
                 qPrintable(output->styleSheet()));
        const QImage dot = output->icon().pixmap(QSize(10, 6), 1.0).toImage();
        QCOMPARE(dot.pixelColor(3, 3).rgb(), stateColour.rgb());

        audience ? panel.setAudienceOutputState(false) : panel.setStageOutputState(false);
        settleLayouts();
        QCOMPARE(output->text(), label + u" OFF"_s);
        QCOMPARE(output->width(), offWidth);
        QVERIFY(output->styleSheet().contains(u"border:1px solid #2a2a2a;"_s));
    }
};

KELVANE_PULSE_TEST_MAIN_WITH(QApplication, OutputPanelTest)
#include "tst_outputpanel.moc"
