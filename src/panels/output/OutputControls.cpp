/*
 * Builds four rows of controls and turns their clicks into engine calls, a stored setting and
 * layer overrides. The clear target and the layer pills hang together: choosing a target stores
 * it, hands it to the engine and then reads the TXT and MEDIA marks again, because they describe
 * the chosen screens. L3 works apart from the target and remembers the id it took down. The two
 * window buttons just emit signals; their look changes when the owner reports a window's state
 * back.
 */
#include "panels/output/OutputControls.h"

#include "engine/KelvaneEngine.h"
#include "output/LayerOverrides.h"
#include "panels/PanelColors.h"
#include "panels/PanelWidgets.h"
#include "panels/output/ClearTargets.h"
#include "panels/output/ControlPill.h"
#include "render/widgets/Fonts.h"

#include <QButtonGroup>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QSettings>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace ryx {

namespace {

QHBoxLayout* controlRow(QWidget* row, int vertical)
{
    // Constructed on the row, the layout installs itself there and is owned by it, so callers just
    // add widgets.
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(12, vertical, 12, vertical);
    layout->setSpacing(8);
    return layout;
}

QWidget* rowWidget()
{
    auto* row = new QWidget;
    row->setObjectName(u"RightPanel"_s);
    return row;
}

QToolButton* layerPill(const QString& text, const QString& toolTip, bool checkable)
{
    QToolButton* pill = ctlPill(text, 9, 1.0, 6, 2);
    // ctlPill switches checkable off, so this has to follow it.
    pill->setCheckable(checkable);
    pill->setToolTip(toolTip);
    return pill;
}

} // namespace

// The engine must not be null: the target row already dereferences it while being built, and the
// signal connections need it as well.
OutputControls::OutputControls(KelvaneEngine* engine, QWidget* parent)
    : QWidget(parent)
    , m_engine(engine)
{
    setObjectName(u"RightPanel"_s);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(buildActionRow());
    layout->addWidget(makePanelRule());
    layout->addWidget(buildTargetRow());
    layout->addWidget(makePanelRule());
    layout->addWidget(buildLayerRow());
    layout->addWidget(makePanelRule());
    layout->addWidget(buildOutputsRow());
}

QWidget* OutputControls::buildActionRow()
{
    QWidget* row = rowWidget();
    QHBoxLayout* layout = controlRow(row, 6);
    layout->addWidget(makePanelCaption(tr("OUTPUT"), 10, 2.0, panelWhite(140), false));
    layout->addStretch(1);

    QToolButton* clear = ctlPill(tr("CLEAR"), 10, 1.5, 8, 5);
    clear->setToolTip(tr("Stop showing any content — clears slide, media, blanks, and quick screen."));
    // clear() leaves a quick screen on air; the button promises to take it off too.
    connect(clear, &QToolButton::clicked, m_engine, [engine = m_engine] {
        // Just the engine is captured, and it is also the connection's context object, so this
        // handler does not touch the widget.
        engine->clear();
        engine->clearQuickScreen();
    });
    layout->addWidget(clear);

    // showLiveState swaps this pill's text and sets its size again; the paddings 8 and 5 have to
    // stay the same in both places.
    m_blackPill = ctlPill(tr("BLACK"), 10, 1.5, 8, 5);
    m_blackPill->setObjectName(u"BlackPill"_s);
    connect(m_blackPill, &QToolButton::clicked, m_engine, &KelvaneEngine::toggleBlank);
    layout->addWidget(m_blackPill);

    m_liveIndicator = makePanelCaption(tr("LIVE"), 10, 1.5, panelWhite(115), false);
    m_liveIndicator->setObjectName(u"LiveIndPill"_s);
    m_liveIndicator->setAlignment(Qt::AlignCenter);
    // A label gets the size of a pill by hand. Its text stays the same afterwards, just the colour
    // changes, so one measurement is enough.
    m_liveIndicator->setFixedSize(pillSize(m_liveIndicator->font(), m_liveIndicator->text(), 10, 5));
    layout->addWidget(m_liveIndicator);

    QToolButton* take = ctlPill(tr("TAKE"), 10, 1.5, 10, 5);
    take->setObjectName(u"TakePill"_s);
    take->setToolTip(tr("Advance to next slide (→)"));
    connect(take, &QToolButton::clicked, m_engine, &KelvaneEngine::next);
    layout->addWidget(take);
    return row;
}

QWidget* OutputControls::buildTargetRow()
{
    QWidget* row = rowWidget();
    QHBoxLayout* layout = controlRow(row, 5);
    layout->addWidget(makePanelCaption(tr("CLEAR TARGETS"), 9, 1.5, panelWhite(128), false));
    layout->addStretch(1);

    // Owned by the row, so it goes away together with the pills it groups.
    m_targetGroup = new QButtonGroup(row);
    m_targetGroup->setExclusive(true);
    const QStringList names = {u"ALL"_s, u"AUD"_s, u"STG"_s};
    // The position doubles as the button id and as the stored target: 0 ALL, 1 AUD, 2 STG.
    // idClicked passes it unchanged to applyClearTarget, so reordering the names would change what
    // a click stores.
    for (int id = 0; id < names.size(); ++id) {
        QToolButton* pill = ctlPill(names.at(id), 9, 1.0, 6, 2);
        pill->setCheckable(true);
        m_targetGroup->addButton(pill, id);
        layout->addWidget(pill);
    }
    const int stored = storedClearTarget();
    // button() returns null for a stored value such as 7. No pill is checked then, and the engine
    // gets 0 from the call below.
    if (QAbstractButton* button = m_targetGroup->button(stored))
        button->setChecked(true);
    // Gives the engine the stored target at construction, without waiting for a click. This can
    // emit liveChanged while the section is still being built.
    pushClearTarget(*m_engine, stored);
    connect(m_targetGroup, &QButtonGroup::idClicked, this, &OutputControls::applyClearTarget);
    return row;
}

QWidget* OutputControls::buildLayerRow()
{
    QWidget* row = rowWidget();
    QHBoxLayout* layout = controlRow(row, 5);
    layout->addWidget(makePanelCaption(tr("LAYERS"), 9, 1.5, panelWhite(128), false));
    layout->addStretch(1);

    m_textButton = layerPill(tr("TXT"), tr("Hide the slide text on the target output(s). Click again to restore."),
                             true);
    // The click has already flipped the pill, but the state read back has the last word: a layer
    // that the saved configuration hides on every target screen stays checked even after a click
    // meant to release it.
    connect(m_textButton, &QToolButton::clicked, this, [this](bool checked) {
        setLayerClearedOnTargets(u"slide"_s, checked);
        recheckLayers();
    });
    layout->addWidget(m_textButton);

    m_mediaButton = layerPill(
        tr("MEDIA"), tr("Clear the media/video layer on the target output(s). Click again to restore."), true);
    connect(m_mediaButton, &QToolButton::clicked, this, [this](bool checked) {
        setLayerClearedOnTargets(u"media"_s, checked);
        recheckLayers();
    });
    layout->addWidget(m_mediaButton);
    // Runs once both pills exist, so they start with the marks that fit the stored target.
    recheckLayers();

    m_lowerThirdButton = layerPill(tr("L3"), tr("Hide the lower third. Click again to bring it back."), true);
    connect(m_lowerThirdButton, &QToolButton::clicked, this, &OutputControls::lowerThirdClicked);
    connect(m_engine, &KelvaneEngine::lowerThirdStateChanged, this, &OutputControls::lowerThirdStateChanged);
    layout->addWidget(m_lowerThirdButton);

    QToolButton* clearAll = layerPill(
        tr("ALL CLR"), tr("Clear everything on the output, and release any layer already cleared."), false);
    connect(clearAll, &QToolButton::clicked, this, &OutputControls::clearEverything);
    layout->addWidget(clearAll);
    return row;
}

QWidget* OutputControls::buildOutputsRow()
{
    QWidget* row = rowWidget();
    QHBoxLayout* layout = controlRow(row, 5);
    layout->addWidget(makePanelCaption(tr("OUTPUTS"), 9, 1.5, panelWhite(128), false));
    layout->addStretch(1);

    m_audienceButton = new QToolButton;
    m_stageButton = new QToolButton;
    for (QToolButton* button : {m_audienceButton, m_stageButton}) {
        button->setCursor(Qt::PointingHandCursor);
        layout->addWidget(button);
    }
    // Both start in the closed look until the owner reports an open window.
    styleOutputButton(m_audienceButton, u"AUD"_s, false);
    styleOutputButton(m_stageButton, u"STG"_s, false);
    connect(m_audienceButton, &QToolButton::clicked, this, &OutputControls::toggleAudienceOutput);
    connect(m_stageButton, &QToolButton::clicked, this, &OutputControls::toggleStageOutput);
    return row;
}

void OutputControls::showLiveState()
{
    // A blanked output does not count as live: with a cue on air and blank set, the pill reads
    // SHOW and the indicator is dimmed.
    const bool live = m_engine->liveCue() && !m_engine->blank;
    const QString text = m_engine->blank ? tr("SHOW") : tr("BLACK");
    m_blackPill->setText(text);
    // ctlPill fixed the size for the old text, and a fixed size does not follow a new one.
    m_blackPill->setFixedSize(pillSize(m_blackPill->font(), text, 8, 5));
    // A style sheet set again polishes the label anew, at every live change.
    const QString style = u"color:%1;"_s.arg(live ? u"white"_s : u"rgba(255,255,255,0.45)"_s);
    if (m_liveIndicator->styleSheet() != style)
        m_liveIndicator->setStyleSheet(style);
}

// setChecked does not emit clicked, so marking the pills here does not run their click handlers
// again.
void OutputControls::recheckLayers()
{
    if (m_textButton)
        m_textButton->setChecked(isLayerClearedOnTargets(u"slide"_s));
    if (m_mediaButton)
        m_mediaButton->setChecked(isLayerClearedOnTargets(u"media"_s));
}

void OutputControls::applyClearTarget(int target)
{
    // Stored first, because recheckLayers finds its screens through the stored value. Overrides on
    // a screen that leaves the target stay as they are: with TXT cleared on STG, switching to AUD
    // leaves the stage text hidden while TXT now shows the audience's state.
    QSettings().setValue(QLatin1StringView(kClearTargetKey), target);
    pushClearTarget(*m_engine, target);
    recheckLayers();
}

void OutputControls::lowerThirdClicked(bool checked)
{
    if (checked) {
        // The id has to be read while the lower third is still on air. With none on air there is
        // nothing to bring back, so the pill springs back to unchecked.
        m_hiddenLowerThird = m_engine->onAirLowerThirdId;
        if (m_hiddenLowerThird.isEmpty())
            m_lowerThirdButton->setChecked(false);
        else
            m_engine->hideLowerThird();
        return;
    }
    // Firing it announces the lower third on air, which clears the memory meanwhile.
    const QString hidden = m_hiddenLowerThird;
    if (!hidden.isEmpty())
        m_engine->fireLowerThird(hidden);
    m_hiddenLowerThird.clear();
}

// Going off air is announced with an empty id and changes nothing here, so the pill stays checked
// and the remembered id survives until the second click.
void OutputControls::lowerThirdStateChanged()
{
    // Another lower third went on air: the one L3 took down is no longer the one to restore.
    if (m_engine->onAirLowerThirdId.isEmpty())
        return;
    m_lowerThirdButton->setChecked(false);
    m_hiddenLowerThird.clear();
}

// Both screens are reset whatever the clear target is, so a layer hidden under an earlier target
// is released as well.
void OutputControls::clearEverything()
{
    m_engine->clear();
    m_engine->clearQuickScreen();
    resetScreenLayerOverrides(u"audience"_s);
    resetScreenLayerOverrides(u"stage"_s);
}

void OutputControls::setAudienceOutputState(bool open)
{
    styleOutputButton(m_audienceButton, u"AUD"_s, open);
}

void OutputControls::setStageOutputState(bool open)
{
    styleOutputButton(m_stageButton, u"STG"_s, open);
}

void OutputControls::styleOutputButton(QToolButton* button, const QString& label, bool on)
{
    if (!button)
        return;
    // The label picks the colour: "AUD" takes the accent, any other label the live green. It is
    // compared as a literal, so callers must pass it untranslated.
    const QColor state = label == u"AUD"_s ? kPanelAccentColor : kPanelLiveGreenColor;
    const QColor dot = on ? state : panelWhite(51);

    const qreal ratio = button->devicePixelRatioF();
    // Sized in device pixels and drawn in logical ones: at ratio 1.5 the pixmap is 15 by 9, while
    // the dot is still painted as 6 by 6. The 4 units left over on the right separate it from the
    // text.
    QPixmap pixmap(QSize(qCeil(10 * ratio), qCeil(6 * ratio)));
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    {
        // The inner scope ends the painter before the pixmap is handed to the icon.
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(dot);
        painter.drawEllipse(QRectF(0, 0, 6, 6));
    }
    button->setIcon(QIcon(pixmap));
    button->setIconSize(QSize(10, 6));
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);

    button->setFont(monoFontSpaced(9, 1.0));
    button->setStyleSheet(
        u"QToolButton{color:%1;background:transparent;border:1px solid %2;border-radius:3px;padding:2px 8px;}"_s.arg(
            panelWhite(on ? 230 : 128).name(QColor::HexArgb),
            on ? QColor(state.red(), state.green(), state.blue(), 153).name(QColor::HexArgb)
               : kPanelRuleColor.name(QColor::HexRgb)));

    // As wide as the wider state, so the row does not shift when a window opens or closes.
    // The text's advance plus 32 is the floor; the style's own hint for either text can
    // be wider (icon spacing, frame), and would make the width follow the text.
    const QString onText = u"%1 %2"_s.arg(label, tr("ON"));
    const QString offText = u"%1 %2"_s.arg(label, tr("OFF"));
    const QFontMetrics metrics(button->font());
    int width = std::max(metrics.horizontalAdvance(onText), metrics.horizontalAdvance(offText)) + 32;
    // The hint depends on the icon, font and style sheet set above, so the measuring comes last.
    // Advances of 40 and 46 give a floor of 78; a hint of 80 for either text raises it to 80. The
    // loop leaves the OFF text in place, hence the setText after it.
    for (const QString& text : {onText, offText}) {
        button->setText(text);
        width = std::max(width, button->sizeHint().width());
    }
    button->setText(on ? onText : offText);
    button->setMinimumWidth(width);
}

} // namespace ryx
