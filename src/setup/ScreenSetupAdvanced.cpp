/*
 * Builds the collapsible part of the setup dialog that holds the renderer and NDI options. A
 * checkable header button shows or hides the body, and the switches inside write straight to the
 * application settings. Stored values are read once, while the section is built; after that data
 * flows one way, from switch to store. The renderer switch stops there, while the overlay switch
 * also announces its change on the output bus.
 */
#include "setup/ScreenSetupDialog.h"

#include "output/OutputBus.h"
#include "output/ndi/NdiRuntime.h"
#include "panels/PanelColors.h"
#include "render/widgets/Fonts.h"
#include "render/widgets/RyxSwitch.h"
#include "render/widgets/WidgetFactories.h"

#include <QLabel>
#include <QLayout>
#include <QSettings>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace ryx {

namespace {

QLabel* advancedCaption(const QString& text)
{
    return makeMonoLabelWrapped(text, 11, 0, panelWhite(128), false);
}

QLabel* advancedHint(const QString& text)
{
    return makeLabel(text, 11, panelWhite(140), true);
}

RyxSwitch* advancedSwitch(const QString& text, bool checked)
{
    // The state is set before the caller connects to toggled, so showing a stored value cannot
    // write it back or announce a change.
    auto* toggle = new RyxSwitch(text);
    toggle->setFont(uiFont(13));
    toggle->setChecked(checked);
    return toggle;
}

} // namespace

QWidget* ScreenSetupDialog::buildAdvancedSection()
{
    // Made without a parent: the caller owns the section until it places it in a layout.
    auto* section = new QWidget;
    auto* layout = new QVBoxLayout(section);
    layout->setContentsMargins(24, 8, 24, 8);
    layout->setSpacing(8);

    auto* header = new QToolButton;
    header->setCheckable(true);
    header->setCursor(Qt::PointingHandCursor);
    header->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    header->setArrowType(Qt::RightArrow);
    header->setText(tr("  ADVANCED — RENDERER · NDI"));
    header->setFont(monoFontSpaced(10, 1.5));
    header->setStyleSheet(u"QToolButton{color:rgba(255,255,255,0.55);background:transparent;border:none;}"_s);
    layout->addWidget(header, 0, Qt::AlignLeft);

    auto* body = new QWidget;
    // Matches the header's initial state, unchecked with a right arrow. The toggled handler
    // changes visibility and arrow together from here on, so the two stay in step.
    body->hide();
    auto* bodyLayout = new QVBoxLayout(body);
    bodyLayout->setContentsMargins(0, 4, 0, 0);
    bodyLayout->setSpacing(8);
    layout->addWidget(body);

    // Opening may need more room than the dialog has; closing gives none back.
    connect(header, &QToolButton::toggled, this, [this, header, body](bool open) {
        body->setVisible(open);
        header->setArrowType(open ? Qt::DownArrow : Qt::RightArrow);
        // The local variable named layout hides the member function, hence the explicit this. The
        // dialog may not have a layout yet, and then there is nothing to measure.
        if (!open || !this->layout())
            return;
        // Measured after the body becomes visible, since hidden widgets take no room in a layout.
        // A dialog 600 high that needs 680 grows to 680 at the same width; one that needs 550 is
        // left alone.
        const int needed = this->layout()->totalMinimumSize().height();
        if (needed > height())
            resize(width(), needed);
    });

    // Serves the build only. The switch handlers run after this object is gone, so each opens its
    // own QSettings.
    QSettings settings;
    bodyLayout->addWidget(advancedCaption(tr("RENDERER")));
    RyxSwitch* software =
        advancedSwitch(tr("Draw without the graphics card"), settings.value(u"render/software"_s, false).toBool());
    // Read once at start-up, before the application exists: nothing else changes now.
    connect(software, &RyxSwitch::toggled, this,
            [](bool on) { QSettings().setValue(u"render/software"_s, on); });
    bodyLayout->addWidget(software);
    bodyLayout->addWidget(
        advancedHint(tr("Slower, and it fixes an output that is black, torn or flickering on a machine whose graphics "
                        "driver cannot be trusted. Takes effect when Kelvane restarts.")));

    bodyLayout->addWidget(advancedCaption(tr("NDI")));
    const bool installed = isNdiRuntimeInstalled();
    const QString notInstalled = tr("NDI SDK not installed. Run the NDI install step, then relaunch Kelvane.");
    bodyLayout->addWidget(advancedHint(
        installed ? tr("Any screen can be an NDI feed: select it on the left, click its destination box, and choose "
                       "NDI. It is sent under that screen's name, stage screens included.")
                  : notInstalled));
    // Without a runtime the stored choice is left as it is, and shown off.
    RyxSwitch* overlays = advancedSwitch(
        tr("Overlay source with transparency"),
        installed && settings.value(u"stream/ndiOverlaysEnabled"_s, false).toBool());
    // Set before the connection below. While disabled, the switch takes no clicks, so its
    // displayed off state does not overwrite the stored choice.
    overlays->setEnabled(installed);
    // The section is the context, so the handler goes with it. The value is stored before the
    // signal, so a listener that reads the setting in response finds the new one.
    connect(overlays, &RyxSwitch::toggled, section, [](bool on) {
        QSettings().setValue(u"stream/ndiOverlaysEnabled"_s, on);
        emit OutputBus::instance()->changed(u"ndiOverlays"_s);
    });
    bodyLayout->addWidget(overlays);
    // An unset name gives "Kelvane Overlays". The text is composed here once and does not follow a
    // later change of the stored name.
    const QString sourceName = settings.value(u"stream/ndiName"_s, u"Kelvane"_s).toString() + u" Overlays"_s;
    QLabel* nameHint = advancedHint(
        installed ? tr("Lower thirds and logo only, on a transparent background, for vMix, OBS, ATEM or TriCaster. "
                       "Appears as \"%1\".")
                        .arg(sourceName)
                  : notInstalled);
    nameHint->setTextFormat(Qt::PlainText); // the stored name is shown as typed
    bodyLayout->addWidget(nameHint);
    return section;
}

} // namespace ryx
