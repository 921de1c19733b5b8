/*
 * Fills the audio page with routing rows and connects their controls to AudioRouter. buildAudioTab
 * empties the page layout and refills it from top to bottom through the row builders. Most
 * handlers write to the router and then call refreshAudioTab, which runs the same build again, so
 * what is displayed comes from the router and not from the control just used. The exceptions are
 * the azimuth slider, which stores without a rebuild, and a refused language code, which only
 * reveals a message.
 */
#include "setup/ScreenSetupDialog.h"

#include "engine/audio/AudioEngine.h"
#include "engine/audio/AudioRouter.h"
#include "panels/PanelColors.h"
#include "panels/PanelWidgets.h"
#include "panels/PlainText.h"
#include "render/widgets/RyxSwitch.h"
#include "render/widgets/TintedSvg.h"
#include "render/widgets/WidgetFactories.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSlider>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>

using namespace Qt::StringLiterals;

// The Audio page: which device plays each cue-audio role and each translation language,
// and the spatial preview. It holds no state: every control reads the router when built
// and writes through it, and the page is built anew after each write.
namespace ryx {

namespace {

// Marks what needs attention: an assigned device that is not connected, the limit on spatial
// playback, and a refused language code.
const QColor kMissingColour(u"#F3B761"_s);

QLabel* sectionCaption(const QString& text)
{
    return makeMonoLabelWrapped(text, 11, 2, panelWhite(128), false);
}

// A title over a one-line description, taking the row's spare width.
QVBoxLayout* titledColumn(const QString& title, const QString& description)
{
    // Returned without a parent; the row's addLayout takes it over, and the stretch of 1 given
    // there makes it absorb the spare width.
    auto* column = new QVBoxLayout;
    column->setSpacing(1);
    column->addWidget(makeLabel(title, 13, panelWhite(230), false));
    column->addWidget(makeMonoLabelWrapped(description, 10, 0, panelWhite(120), false));
    return column;
}

QToolButton* deviceButton(int minimumWidth)
{
    auto* button = new QToolButton;
    // A press opens the menu directly, so the button needs no clicked handler; the callers attach
    // the menu once it is filled.
    button->setPopupMode(QToolButton::InstantPopup);
    button->setCursor(Qt::PointingHandCursor);
    button->setMinimumWidth(minimumWidth);
    return button;
}

// A stored azimuth may have been written by hand: anything but a number in range reads 0.
int sliderDegrees(double degrees)
{
    // Catches NaN and the infinities before the conversion to int, which is undefined for them.
    // Finite values outside the range are clamped, not zeroed: 135 gives 90 and -200 gives -90.
    // Fractions are cut toward zero, so -12.7 gives -12.
    if (!std::isfinite(degrees))
        return 0;
    return int(std::trunc(qBound(-90.0, degrees, 90.0)));
}

} // namespace

void ScreenSetupDialog::refreshAudioTab()
{
    // A refresh before the page exists does nothing.
    if (!m_audioPage)
        return;
    if (auto* layout = qobject_cast<QVBoxLayout*>(m_audioPage->layout()))
        buildAudioTab(layout);
}

void ScreenSetupDialog::buildAudioTab(QBoxLayout* layout)
{
    // The layout is reused between builds, so the old rows must go first or each refresh would add
    // a second set below them.
    clearLayout(layout);
    AudioRouter* router = AudioRouter::instance();

    layout->addWidget(sectionCaption(tr("OUTPUT ROUTING")));
    // The last argument picks the wording for an empty assignment: this role reads "System
    // default", while the stage and binaural roles read "Off".
    addAudioRoleRow(layout, FrontOfHouse, tr("Congregation speakers — media and video audio."), false);
    addAudioRoleRow(layout, StageMonitor, tr("Stage wedge / IEM feed. The same cue, its own device."), true);
    layout->addSpacing(12);

    // Read once, so the switch, the binaural row and the azimuth sliders agree within one build.
    const bool spatial = router->isSpatialEnabled();
    auto* spatialRow = new QWidget;
    auto* spatialLayout = new QHBoxLayout(spatialRow);
    spatialLayout->setContentsMargins(0, 0, 0, 0);
    spatialLayout->setSpacing(12);
    spatialLayout->addLayout(titledColumn(tr("Spatial Audio"),
                                          tr("HRTF-rendered positioning, through the binaural device.")),
                             1);
    auto* spatialSwitch = new RyxSwitch;
    spatialSwitch->setObjectName(u"audioSpatial"_s);
    // Must come before the connection: a toggled signal during the build would write to the router
    // and start another build inside this one.
    spatialSwitch->setChecked(spatial);
    connect(spatialSwitch, &RyxSwitch::toggled, this, [this](bool on) {
        AudioRouter::instance()->setSpatialEnabled(on);
        refreshAudioTab();
    });
    spatialLayout->addWidget(spatialSwitch);
    layout->addWidget(spatialRow);
    if (spatial) {
        addAudioRoleRow(layout, Binaural, tr("Operator headphones — spatial preview."), true);
        const QAudioDevice headphones = router->deviceForRole(Binaural);
        // The notice needs an actual device: with no headphones resolved, there is nothing that
        // could stay silent.
        if (!headphones.isNull() && !AudioEngine::spatialPlaysOn(headphones)) {
            QLabel* limit = makeMonoLabelWrapped(
                tr("Spatial audio plays only on the computer's default sound output, so these headphones "
                   "stay silent. To hear it, make them the default output in the system's sound settings."),
                10, 0, kMissingColour, true);
            limit->setObjectName(u"audioSpatialLimit"_s);
            layout->addWidget(limit);
        }
    }
    layout->addSpacing(16);

    layout->addWidget(sectionCaption(tr("TRANSLATIONS")));
    // A map, so the rows come in the order of the code.
    const QMap<QString, QByteArray> routes = router->translationRoutes();
    for (auto it = routes.cbegin(); it != routes.cend(); ++it)
        addTranslationRow(layout, it.key(), spatial);
    addLanguageRow(layout);
    layout->addWidget(makeMonoLabelWrapped(
        tr("Routing only — no interpreter feed is captured yet, on either platform."), 10, 0, panelWhite(110), true));
    // Takes up the remaining height, so the rows stay together at the top of the page.
    layout->addStretch();
}

void ScreenSetupDialog::addAudioRoleRow(QBoxLayout* layout, int role, const QString& description,
                                        bool emptyMeansOff)
{
    AudioRouter* router = AudioRouter::instance();
    auto* row = new QWidget;
    auto* rowLayout = new QHBoxLayout(row);
    rowLayout->setContentsMargins(0, 0, 0, 0);
    rowLayout->setSpacing(12);
    rowLayout->addLayout(titledColumn(AudioRouter::roleDisplayName(role), description), 1);

    const QString emptyChoice = emptyMeansOff ? tr("Off") : tr("System default");
    // Tested before the device is described, so an assignment whose device is unplugged is
    // reported as such instead of reading like an empty choice.
    const bool missing = router->isAssignedDeviceMissing(role);
    QString text;
    if (missing) {
        text = tr("Assigned device not connected");
    } else {
        const QAudioDevice device = router->deviceForRole(role);
        // Qt reads an ampersand in button and menu text as a shortcut marker, so device
        // descriptions go through mnemonicSafe wherever they are displayed.
        text = device.isNull() ? emptyChoice : mnemonicSafe(device.description());
    }
    QToolButton* button = deviceButton(240);
    // Named by role, so the button can be found again after a rebuild has replaced it.
    button->setObjectName(u"audioRole/"_s + audioRoleName(role));
    button->setText(text);
    button->setStyleSheet(u"QToolButton{background:#1A1A1A;color:%1;border:none;border-radius:4px;"
                          u"padding:8px 12px;text-align:left;}QToolButton::menu-indicator{image:none;}"_s
                              .arg(missing ? kMissingColour.name() : u"white"_s));

    auto* menu = new QMenu(button);
    connect(menu->addAction(emptyChoice), &QAction::triggered, this, [this, role] {
        // The empty id stands for the choice labelled "Off" or "System default", depending on the
        // role.
        AudioRouter::instance()->setRoleDevice(role, {});
        refreshAudioTab();
    });
    menu->addSeparator();
    for (const QAudioDevice& device : router->outputDevices()) {
        // Copied for the handler: the loop's device reference ends with the iteration, long before
        // an action is triggered.
        const QByteArray id = device.id();
        connect(menu->addAction(mnemonicSafe(device.description())), &QAction::triggered, this, [this, role, id] {
            AudioRouter::instance()->setRoleDevice(role, id);
            refreshAudioTab();
        });
    }
    button->setMenu(menu);
    rowLayout->addWidget(button);
    layout->addWidget(row);
}

// Adds the row for one language: its code, a device menu, the azimuth slider when spatial audio is
// on, and a remove button. Handlers capture the code by value, because the caller's route map is a
// local that is gone by the time they run.
void ScreenSetupDialog::addTranslationRow(QBoxLayout* layout, const QString& code, bool spatial)
{
    AudioRouter* router = AudioRouter::instance();
    auto* row = new QWidget;
    auto* rowLayout = new QHBoxLayout(row);
    rowLayout->setContentsMargins(0, 0, 0, 0);
    rowLayout->setSpacing(8);
    rowLayout->addWidget(makeLabel(code.toUpper(), 12, panelWhite(220), false));

    const QAudioDevice device = router->translationDevice(code);
    QToolButton* button = deviceButton(200);
    button->setObjectName(u"audioTranslation/"_s + code);
    button->setText(device.isNull() ? tr("No device") : mnemonicSafe(device.description()));
    button->setStyleSheet(u"QToolButton{background:#1A1A1A;color:white;border:none;border-radius:4px;"
                          u"padding:6px 10px;text-align:left;}QToolButton::menu-indicator{image:none;}"_s);
    auto* menu = new QMenu(button);
    // Unlike the role menu, this one offers no empty choice; a language is taken off the list with
    // the remove button instead.
    for (const QAudioDevice& output : router->outputDevices()) {
        const QByteArray id = output.id();
        connect(menu->addAction(mnemonicSafe(output.description())), &QAction::triggered, this, [this, code, id] {
            AudioRouter::instance()->setTranslationDevice(code, id);
            refreshAudioTab();
        });
    }
    button->setMenu(menu);
    rowLayout->addWidget(button);

    if (spatial) {
        auto* slider = new QSlider(Qt::Horizontal);
        slider->setObjectName(u"audioAzimuth/"_s + code);
        // The range comes before the value. A new slider runs from 0 to 99, so a stored -45 set
        // first would be clamped to 0.
        slider->setRange(-90, 90);
        slider->setValue(sliderDegrees(router->azimuth(code)));
        slider->setMinimumWidth(90);
        slider->setToolTip(tr("Where this voice sits around the listener."));
        // Stored on release only, and without a rebuild, which would pull the slider
        // out from under the pointer.
        connect(slider, &QSlider::sliderReleased, this, [code, slider] {
            AudioRouter::instance()->setAzimuth(code, slider->value());
        });
        rowLayout->addWidget(slider);
    }

    auto* remove = new QToolButton;
    remove->setObjectName(u"audioRemove/"_s + code);
    remove->setIcon(tintedSvgIcon(u"xmark"_s, panelWhite(150), 10));
    remove->setCursor(Qt::PointingHandCursor);
    remove->setStyleSheet(u"QToolButton{border:none;background:transparent;}"_s);
    connect(remove, &QToolButton::clicked, this, [this, code] {
        AudioRouter::instance()->removeTranslationLanguage(code);
        refreshAudioTab();
    });
    rowLayout->addWidget(remove);
    layout->addWidget(row);
}

// Adds the field and button for a new language, with the refusal message hidden beneath them.
// Adding happens on the button's click; the field has no handler of its own.
void ScreenSetupDialog::addLanguageRow(QBoxLayout* layout)
{
    auto* row = new QWidget;
    auto* rowLayout = new QHBoxLayout(row);
    rowLayout->setContentsMargins(0, 0, 0, 0);
    rowLayout->setSpacing(8);
    auto* edit = new QLineEdit;
    edit->setObjectName(u"audioLanguageEdit"_s);
    edit->setPlaceholderText(tr("Language code (es, fr, yo…)"));
    edit->setMaximumWidth(200);
    rowLayout->addWidget(edit);
    auto* add = new QPushButton(tr("Add language"));
    add->setCursor(Qt::PointingHandCursor);
    rowLayout->addWidget(add);
    rowLayout->addStretch();
    layout->addWidget(row);

    // The router's keys take short codes only; anything else would end up inside a
    // settings key, so it is refused here in so many words rather than dropped.
    QLabel* refusal = makeLabel(tr("Use a short language code, such as es, fr or yo."), 10, kMissingColour, true);
    refusal->setObjectName(u"audioLanguageRefusal"_s);
    refusal->hide();
    layout->addWidget(refusal);

    connect(add, &QPushButton::clicked, this, [this, edit, refusal] {
        // Trimmed and lowered before any test, so " ES " is handled as "es" and a field of spaces
        // counts as empty and is ignored.
        const QString code = edit->text().trimmed().toLower();
        if (code.isEmpty())
            return;
        // The normalised form serves as a test only. On refusal there is no rebuild, so the typed
        // text stays in the field to be corrected.
        if (AudioRouter::normalizedLanguage(code).isEmpty()) {
            refusal->show();
            return;
        }
        // Stores the language with an empty device id, so a device can be picked later in its row.
        // The rebuild that follows also replaces the field and the refusal message.
        AudioRouter::instance()->setTranslationDevice(code, {});
        refreshAudioTab();
    });
}

} // namespace ryx
