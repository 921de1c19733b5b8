/*
 * Builds the pane from scratch on each call, out of two sources: QSettings for display names,
 * mirror lists, wall values and swatch colors, and the engine's screen model for name, kind, alpha
 * mode and stage layout. Controls write straight to their source, and those that change what the
 * pane itself shows, such as the destination or the wall axis, then ask for a rebuild. Handlers
 * that edit the model find the output again by id, persist the screens and emit screensChanged.
 * The engine may be null, and the parts that need it are then left out. m_kindButton and m_subTabs
 * point into the pane built last.
 */
#include "setup/ScreenSetupDialog.h"

#include "engine/KelvaneEngine.h"
#include "engine/screens/ScreenModelEdits.h"
#include "output/OutputBus.h"
#include "output/OutputSettings.h"
#include "output/ndi/NdiRuntime.h"
#include "panels/PanelColors.h"
#include "panels/PlainText.h"
#include "render/widgets/Fonts.h"
#include "render/widgets/TintedSvg.h"
#include "render/widgets/WidgetFactories.h"

#include <QAction>
#include <QButtonGroup>
#include <QColorDialog>
#include <QComboBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QSettings>
#include <QSlider>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>

using namespace Qt::StringLiterals;

// The detail pane of the selected output: where it goes, how the role's displays combine,
// its sub-tab pages, display mode and removal.
namespace ryx {

namespace {

// Both accents serve the monitor card's border, drawn at half opacity once a display is assigned;
// without one the border is grey.
constexpr QColor kAudienceAccent{200, 16, 46};
constexpr QColor kStageAccent{34, 197, 94};
// Room for a display's label on the monitor card's button.
constexpr int kKindTextWidth = 420;

QFont segmentFont()
{
    QFont font(uiFontFamily());
    font.setPixelSize(11);
    font.setStyleHint(QFont::SansSerif);
    return font;
}

// Checkable, but not exclusive by itself. The tab bar and the display mode put their segments into
// an exclusive QButtonGroup, while the mode and axis rows rely on their own handlers.
QToolButton* segmentButton(const QString& text, const QFont& font)
{
    auto* button = new QToolButton;
    button->setObjectName(u"SegBtn"_s);
    button->setText(text);
    button->setCheckable(true);
    button->setFont(font);
    button->setCursor(Qt::PointingHandCursor);
    return button;
}

// Returns #RRGGBB without alpha, ready for a style sheet or a color dialog. A missing or
// unparsable setting reads as #000000.
QString swatchColour(const QString& outputId)
{
    const QColor colour = QColor::fromString(QSettings().value(u"screen/%1Color"_s.arg(outputId)).toString());
    return (colour.isValid() ? colour : QColor(Qt::black)).name(QColor::HexRgb);
}

void applySwatchStyle(QPushButton* button, const QString& colour)
{
    button->setStyleSheet(
        u"background:%1;border:1px solid rgba(255,255,255,0.25);border-radius:3px;"_s.arg(colour));
}

// A stored double as a slider position: finite, in steps, inside the range.
int sliderPosition(double stored, int scale, int min, int max)
{
    // Zero is clamped as well, because a range need not contain it.
    if (!std::isfinite(stored))
        return std::clamp(0, min, max);
    // With scale 100 and a range of -50 to 50, 0.125 gives 12.5 and rounds away from zero to 13,
    // while 0.8 gives 80 and stops at 50.
    return int(std::lround(std::clamp(stored * scale, double(min), double(max))));
}

// The way back from a position to the stored unit: with scale 100, position 13 reads 0.13 and -50
// reads -0.50.
QString sliderText(int position, int scale, const QString& suffix)
{
    return QString::number(double(position) / scale, 'f', 2) + suffix;
}

} // namespace

// Keyed by output id, while the mirror list, the combining mode and the wall values are keyed by
// role.
QString ScreenSetupDialog::displayKey() const
{
    return u"screen/%1Display"_s.arg(currentOutputId());
}

// Matches the stored name against the screens connected now. Null therefore means either that
// nothing is assigned or that the named display is unplugged, and the pane shows both as having no
// display.
QScreen* ScreenSetupDialog::assignedScreen() const
{
    QSettings settings;
    // A mirror's display lives in its role's mirror list, not under its own display key.
    const QString name =
        m_selectedOutputId.isEmpty() && m_selectedMirror >= 0
            ? settings.value(u"screen/%1Mirrors"_s.arg(m_selectedRole)).toStringList().value(m_selectedMirror)
            : settings.value(displayKey()).toString();
    // QStringList::value gives an empty string for an index past the end, so a mirror no longer in
    // the list ends here too.
    if (name.isEmpty())
        return nullptr;
    for (QScreen* screen : QGuiApplication::screens())
        if (screen->name() == name)
            return screen;
    return nullptr;
}

// Serves both the kind button and the menu entries. A primary display called DP-1 reads "DP-1 —
// 1920×1080 · primary", with the size in device-independent pixels; null gives the prompt to
// choose a destination.
QString ScreenSetupDialog::displayLabel(QScreen* screen)
{
    if (!screen)
        return tr("Click to choose where this screen goes");
    const QString name = screen->name().isEmpty() ? u"Display"_s : screen->name();
    return u"%1 — %2×%3%4"_s.arg(name)
        .arg(screen->size().width())
        .arg(screen->size().height())
        .arg(screen == QGuiApplication::primaryScreen() ? u" · primary"_s : QString());
}

// Returns a new scroll area without a parent, which the caller has to place. A selected mirror
// gets the pane of buildMirrorDetail instead. The body adds its rows from top to bottom, so the
// order of the code is the order on screen.
QWidget* ScreenSetupDialog::buildDetail()
{
    // The previous pane's widgets are on their way out.
    m_kindButton = nullptr;
    m_subTabs = nullptr;
    if (m_selectedMirror >= 0)
        return buildMirrorDetail(m_selectedMirror);

    auto* scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    // The dialog's dark ground shows through; the platform's light one would hide the white text.
    scroll->setStyleSheet(u"QScrollArea{background:transparent;}"_s);
    scroll->viewport()->setAutoFillBackground(false);
    auto* content = new QWidget;
    auto* layout = new QVBoxLayout(content);
    layout->setContentsMargins(16, 16, 16, 16);
    layout->setSpacing(12);
    QScreen* screen = assignedScreen();

    const QString id = currentOutputId();
    // Any role other than stage counts as audience, and the role-based settings keys below are
    // built from this value.
    const QString role = m_selectedRole == u"stage"_s ? u"stage"_s : u"audience"_s;
    const QColor accent = role == u"stage"_s ? kStageAccent : kAudienceAccent;
    const std::optional<int> outputIndex =
        m_engine ? findOutputIndex(m_engine->screenModel, id) : std::optional<int>();
    // Null without an engine or when the model lacks this id. It points into the model's list and
    // is read only while the pane is being built; the handlers capture the id instead, because the
    // list may have changed by the time they run.
    const Output* engineOutput = outputIndex ? &m_engine->screenModel.outputs.at(*outputIndex) : nullptr;
    QSettings settings;

    // Title and size line.
    auto* titleLabel = new QLabel;
    titleLabel->setObjectName(u"DetailTitle"_s);
    titleLabel->setTextFormat(Qt::PlainText);
    titleLabel->setFont(semiBoldFont(22));
    titleLabel->setStyleSheet(u"color:white;"_s);
    // With the width ignored, a long name cannot force the pane wider. The text itself is cut to
    // kKindTextWidth below.
    titleLabel->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    const QString title = engineOutput ? engineOutput->name : role == u"stage"_s ? tr("Stage") : tr("Audience");
    titleLabel->setText(titleLabel->fontMetrics().elidedText(title, Qt::ElideRight, kKindTextWidth));
    layout->addWidget(titleLabel);

    const QString size = screen ? u"%1 × %2"_s.arg(screen->size().width()).arg(screen->size().height())
                                : u"Windowed — no display assigned"_s;
    QLabel* sizeLabel = makeMonoLabelWrapped(size, 11, 0, panelWhite(140), false);
    sizeLabel->setObjectName(u"DetailSize"_s);
    layout->addWidget(sizeLabel);

    // How the role's displays combine.
    const QString modeKey = u"screen/%1Mode"_s.arg(role);
    // The list holds only the extra displays, so one is added for the role's main display: two
    // mirrors make three displays.
    const qsizetype displays = settings.value(u"screen/%1Mirrors"_s.arg(role)).toStringList().size() + 1;
    // A lone display reads as Single whatever mode is stored. With more than one, a stored "wall"
    // reads as Grouped and anything else, including no value, as Mirror.
    const QString mode = displays == 1                                  ? u"Single"_s
                         : settings.value(modeKey).toString() == u"wall"_s ? u"Grouped"_s
                                                                           : u"Mirror"_s;
    auto* modeRow = new QWidget;
    modeRow->setObjectName(u"ModeRow"_s);
    auto* modeLayout = new QHBoxLayout(modeRow);
    modeLayout->setContentsMargins(0, 0, 0, 0);
    modeLayout->setSpacing(0);
    for (const QString& choice : {u"Single"_s, u"Mirror"_s, u"Grouped"_s}) {
        QToolButton* segment = segmentButton(choice, segmentFont());
        segment->setChecked(choice == mode);
        segment->setFixedHeight(24);
        if (choice != u"Single"_s && displays == 1)
            segment->setToolTip(role == u"stage" ? tr("Pick a second stage display.")
                                                 : tr("Pick a second audience display."));
        // A checkable button has already toggled itself when clicked arrives, so chooseMirrorMode
        // receives the segment along with the key and the choice.
        connect(segment, &QToolButton::clicked, this,
                [this, segment, modeKey, choice] { chooseMirrorMode(segment, modeKey, choice); });
        modeLayout->addWidget(segment);
    }
    modeLayout->addStretch();
    layout->addWidget(modeRow);

    if (mode == u"Grouped"_s) {
        layout->addWidget(makeMonoLabelWrapped(tr("SPLIT SLICE"), 10, 1.5, panelWhite(140), false));
        // arg replaces each occurrence of %1 in one call, so the single count fills both places in
        // the sentence.
        layout->addWidget(
            makeLabel(tr("%1 slices — this display is slice 1 of %1. Order follows the screen list.").arg(displays),
                      11, panelWhite(150), true));
        auto* axisRow = new QWidget;
        axisRow->setObjectName(u"AxisRow"_s);
        auto* axisLayout = new QHBoxLayout(axisRow);
        axisLayout->setContentsMargins(0, 0, 0, 0);
        axisLayout->setSpacing(6);
        axisLayout->addWidget(makeLabel(tr("Axis"), 11, panelWhite(180), false));
        axisLayout->addStretch();
        const QString axisKey = u"screen/%1WallAxis"_s.arg(role);
        const int axis = settings.value(axisKey, 0).toInt();
        const QString axisNames[] = {tr("HORIZONTAL"), tr("VERTICAL")};
        for (int value = 0; value < 2; ++value) {
            QToolButton* button = segmentButton(axisNames[value], monoFontSpaced(8, 1.0));
            button->setFixedHeight(20);
            button->setChecked(value == axis);
            // Connected after setChecked, so showing the stored axis neither writes nor rebuilds.
            // These two buttons share no exclusive group; the rebuilt row reads the key again, and
            // that is what leaves only the chosen axis checked.
            connect(button, &QToolButton::toggled, this, [this, axisKey, value](bool on) {
                if (!on)
                    return;
                QSettings().setValue(axisKey, value);
                rebuildDetail();
            });
            axisLayout->addWidget(button);
        }
        layout->addWidget(axisRow);

        // min and max count steps, not stored units: -50 to 50 with a step of 0.01 stands for
        // -0.50 to 0.50. The number beside the slider follows every move, but the key is written
        // and the pane rebuilt at release, since a rebuild in mid-slide would replace the slider
        // being dragged.
        const auto addWallSliderRow = [this, layout](const QString& caption, const QString& key, int min, int max,
                                                     double step, const QString& suffix) {
            // Positions per stored unit, 100 for a step of 0.01. It is rounded because the
            // quotient need not come out whole in floating point, and a plain cast would cut it
            // down.
            const int scale = int(std::lround(1.0 / step));
            auto* row = new QWidget;
            row->setObjectName(u"WallSliderRow"_s);
            auto* rowLayout = new QHBoxLayout(row);
            rowLayout->setContentsMargins(0, 0, 0, 0);
            rowLayout->setSpacing(6);
            rowLayout->addWidget(makeLabel(caption, 11, panelWhite(180), false));
            auto* slider = new QSlider(Qt::Horizontal);
            slider->setObjectName(key);
            slider->setRange(min, max);
            slider->setValue(sliderPosition(QSettings().value(key, 0.0).toDouble(), scale, min, max));
            slider->setCursor(Qt::PointingHandCursor);
            rowLayout->addWidget(slider, 1);
            QLabel* value = makeMonoLabelWrapped(sliderText(slider->value(), scale, suffix), 9, 0, panelWhite(150), false);
            value->setMinimumWidth(46);
            rowLayout->addWidget(value);
            connect(slider, &QSlider::valueChanged, value,
                    [value, scale, suffix](int position) { value->setText(sliderText(position, scale, suffix)); });
            connect(slider, &QSlider::sliderReleased, this, [this, slider, key, scale] {
                // Divides by the same scale that sliderPosition multiplies by, so position 25 is
                // stored as 0.25 and comes back as 25.
                QSettings().setValue(key, double(slider->value()) / scale);
                rebuildDetail();
            });
            layout->addWidget(row);
        };
        addWallSliderRow(u"Pan X"_s, u"screen/%1WallPanX"_s.arg(role), -50, 50, 0.01, QString());
        addWallSliderRow(u"Pan Y"_s, u"screen/%1WallPanY"_s.arg(role), -50, 50, 0.01, QString());
        // Unlike the pans, the blend has no negative side: it runs from 0 to 0.30.
        addWallSliderRow(u"Edge blend"_s, u"screen/%1WallBlend"_s.arg(role), 0, 30, 0.01, QString());
    }

    // The monitor card.
    auto* card = new QWidget;
    card->setObjectName(u"MonitorCard"_s);
    card->setFixedHeight(140);
    const QColor border = screen ? QColor(accent.red(), accent.green(), accent.blue(), 128) : QColor(42, 42, 42);
    // Scoped to the card: unscoped, every label and button on it would take the frame too.
    card->setStyleSheet(u"QWidget#MonitorCard{background:#0D0D0D;border-radius:6px;border:1px solid rgba(%1,%2,%3,%4);}"_s
                            .arg(border.red())
                            .arg(border.green())
                            .arg(border.blue())
                            .arg(screen ? u"0.5"_s : u"1"_s));
    auto* cardLayout = new QVBoxLayout(card);
    cardLayout->setAlignment(Qt::AlignCenter);
    auto* swatchRow = new QHBoxLayout;
    swatchRow->setContentsMargins(0, 0, 0, 0);
    swatchRow->addStretch();
    swatchRow->addWidget(makeLabel(tr("Screen Color"), 11, panelWhite(180), false));
    auto* swatch = new QPushButton;
    swatch->setObjectName(u"ScreenColorSwatch"_s);
    swatch->setFixedSize(28, 18);
    swatch->setCursor(Qt::PointingHandCursor);
    applySwatchStyle(swatch, swatchColour(id));
    const auto pickScreenColor = [this, swatch, id] {
        // exec runs its own event loop, during which the pane may be rebuilt and the swatch
        // deleted. The pointer then reads null and only the restyling is skipped; the color is
        // still stored under the id this pane was built for.
        const QPointer<QPushButton> guard(swatch);
        // The color is read again here, so a second pick starts from the one chosen last and not
        // from the one the pane opened with.
        QColorDialog picker(QColor::fromString(swatchColour(id)), this);
        picker.setWindowTitle(u"Screen Color"_s);
        if (picker.exec() != QDialog::Accepted)
            return;
        const QString colour = picker.selectedColor().name(QColor::HexRgb);
        QSettings().setValue(u"screen/%1Color"_s.arg(id), colour);
        if (guard)
            applySwatchStyle(guard, colour);
        // The id whose key was written, so the window that reads it wakes.
        emit OutputBus::instance()->changed(id);
    };
    connect(swatch, &QPushButton::clicked, this, pickScreenColor);
    swatchRow->addWidget(swatch);
    cardLayout->addLayout(swatchRow);

    m_kindButton = new QToolButton;
    m_kindButton->setObjectName(u"KindButton"_s);
    m_kindButton->setPopupMode(QToolButton::InstantPopup);
    m_kindButton->setFont(uiFont(14));
    m_kindButton->setCursor(Qt::PointingHandCursor);
    m_kindButton->setMinimumWidth(240);
    const QString label = displayLabel(screen);
    // The label is cut before mnemonicSafe, so the width is measured on the label as displayLabel
    // gives it.
    m_kindButton->setText(mnemonicSafe(m_kindButton->fontMetrics().elidedText(label, Qt::ElideRight, kKindTextWidth)));
    m_kindButton->setStyleSheet(u"QToolButton{background:#1A1A1A;color:white;border:none;border-radius:4px;"
                                "padding:22px 40px;}QToolButton::menu-indicator{image:none;}"_s);
    auto* menu = new QMenu(m_kindButton);
    // Entries carry names, never displays: one unplugged while the menu is open is still
    // stored by name, and the rebuilt pane reads it as not connected.
    const auto addDestination = [this, menu, id](const QString& text, const QString& display, OutputKind kind) {
        QAction* action = menu->addAction(mnemonicSafe(text));
        // A choice goes to both stores: the settings key that assignedScreen reads and, with an
        // engine, the kind and display in the model. Both must be written before the rebuilds,
        // because the size line, the border, the preview and the transparency section are all
        // worked out from them.
        connect(action, &QAction::triggered, this, [this, id, display, kind] {
            QSettings().setValue(displayKey(), display);
            if (m_engine) {
                setOutputKind(m_engine->screenModel, id, int(kind));
                // The model receives the same screen name as the settings key, and an empty one
                // for a destination without a display.
                if (const auto index = findOutputIndex(m_engine->screenModel, id))
                    m_engine->screenModel.outputs[*index].displayUUID = display;
                m_engine->persistScreens();
                emit m_engine->screensChanged();
            }
            rebuildList();
            rebuildDetail();
        });
        return action;
    };
    // The entries without a display all store an empty name, so the kind is what tells them apart:
    // Placeholder opens nothing, Hdmi without a name is a window, and Ndi is a network feed.
    addDestination(tr("Not in use — nothing opens"), QString(), OutputKind::Placeholder);
    addDestination(tr("Windowed — a window on this PC"), QString(), OutputKind::Hdmi);
    if (isNdiRuntimeInstalled()) {
        menu->addSeparator();
        QAction* ndi = addDestination(tr("NDI — send over the network"), QString(), OutputKind::Ndi);
        ndi->setCheckable(true);
        ndi->setChecked(engineOutput && engineOutput->kind == OutputKind::Ndi);
    }
    menu->addSeparator();
    for (QScreen* display : QGuiApplication::screens()) {
        QAction* action = addDestination(
            menu->fontMetrics().elidedText(displayLabel(display), Qt::ElideRight, kKindTextWidth), display->name(),
            OutputKind::Hdmi);
        action->setCheckable(true);
        // When no display is assigned, or the assigned one is unplugged, screen is null and no
        // entry in this group is checked.
        action->setChecked(display == screen);
    }
    m_kindButton->setMenu(menu);
    // An output in use shows a preview in place of its label, and the menu still opens from it. A
    // non-null engineOutput implies an engine, which is why m_engine needs no test of its own in
    // this block.
    if (engineOutput && engineOutput->kind != OutputKind::Placeholder) {
        m_kindButton->setText(QString());
        m_kindButton->setToolButtonStyle(Qt::ToolButtonIconOnly);
        m_kindButton->setIconSize(QSize(236, 96));
        m_kindButton->setStyleSheet(u"QToolButton{background:#000;border:none;border-radius:4px;padding:2px;}"
                                    "QToolButton::menu-indicator{image:none;}"_s);
        const QString screenId = screenIdOfOutput(m_engine->screenModel, id);
        // The handler keeps its own pointer because m_kindButton moves on to the next pane's
        // button at a rebuild. With the thumbnail as context object, Qt drops these four
        // connections when that button is destroyed.
        QToolButton* thumbnail = m_kindButton;
        refreshScreenPreview(thumbnail, screenId);
        const auto refresh = [this, thumbnail, screenId] { refreshScreenPreview(thumbnail, screenId); };
        connect(m_engine, &KelvaneEngine::liveChanged, thumbnail, refresh);
        connect(m_engine, &KelvaneEngine::themeChanged, thumbnail, refresh);
        connect(m_engine, &KelvaneEngine::activeLookChanged, thumbnail, refresh);
        connect(m_engine, &KelvaneEngine::looksChanged, thumbnail, refresh);
    }
    cardLayout->addWidget(m_kindButton, 0, Qt::AlignHCenter);
    layout->addWidget(card);

    // Transparency of an NDI feed.
    if (engineOutput && engineOutput->kind == OutputKind::Ndi) {
        layout->addWidget(makeMonoLabelWrapped(tr("TRANSPARENCY"), 10, 2.0, panelWhite(140), false));
        layout->addWidget(makeLabel(tr("An ordinary feed draws on black, which a switcher cannot key. Sent with "
                                       "transparency, whatever this screen's Look does not draw comes through "
                                       "clear, so the switcher lays it over camera."),
                                    11, panelWhite(140), true));
        auto* alpha = new QComboBox;
        alpha->setObjectName(u"TransparencyBox"_s);
        alpha->setMaximumWidth(280);
        alpha->addItem(tr("Off — draw on black"), -1);
        // The data of this entry and the next is cast directly to AlphaMode, so the numbers must
        // agree with the enum. The -1 above lies outside it and means that no mode is stored.
        alpha->addItem(tr("Straight"), 0);
        alpha->addItem(tr("Premultiplied"), 1);
        const int stored = engineOutput->alphaMode ? int(*engineOutput->alphaMode) : -1;
        // findData returns -1 for a value the box does not list, and max turns that into the first
        // entry, Off.
        alpha->setCurrentIndex(std::max(0, alpha->findData(stored)));
        layout->addWidget(alpha);
        QLabel* hint = makeLabel(tr("Most NDI receivers expect Straight. Choose Premultiplied only if yours asks "
                                    "for it — soft edges will key too dark otherwise."),
                                 11, QColor(230, 180, 80), true);
        hint->setObjectName(u"PremultipliedHint"_s);
        hint->setVisible(stored == int(AlphaMode::Premultiplied));
        layout->addWidget(hint);
        // Connected only after the box is filled and its index set, since both can emit
        // currentIndexChanged and would otherwise write to the model while the pane is being
        // built. The layout box below is connected late for the same reason.
        connect(alpha, &QComboBox::currentIndexChanged, this, [this, alpha, hint, id] {
            const int data = alpha->currentData().toInt();
            if (const auto index = findOutputIndex(m_engine->screenModel, id)) {
                Output& output = m_engine->screenModel.outputs[*index];
                // Off clears the optional instead of storing a mode: -1 becomes nullopt, while 1
                // becomes AlphaMode(1).
                output.alphaMode = data < 0 ? std::nullopt : std::optional<AlphaMode>(AlphaMode(data));
                m_engine->persistScreens();
                emit m_engine->screensChanged();
            }
            hint->setVisible(data == int(AlphaMode::Premultiplied));
        });
    }

    // The stage layout of a stage output.
    if (m_engine && roleOfOutput(m_engine->screenModel, id) == ScreenRole::Stage) {
        auto* row = new QHBoxLayout;
        row->addWidget(makeLabel(tr("Stage Layout"), 11, panelWhite(180), false));
        auto* layouts = new QComboBox;
        layouts->setObjectName(u"StageLayoutBox"_s);
        // The empty id is how an output says it follows the live layout, so an output with no
        // layout of its own finds this entry.
        layouts->addItem(tr("Follow the live layout"), QString());
        for (const StageLayout& stageLayout : m_engine->stageLayouts)
            layouts->addItem(stageLayout.name, stageLayout.id);
        const QString chosen = engineOutput ? engineOutput->stageDisplayLayoutID : QString();
        // A chosen layout that no longer exists is not found and shows as the first entry. The
        // stored id stays as it is until another entry is picked.
        layouts->setCurrentIndex(std::max(0, layouts->findData(chosen)));
        row->addWidget(layouts, 1);
        row->addStretch();
        layout->addLayout(row);
        layout->addWidget(makeMonoLabelWrapped(tr("Leave this following the live layout unless this screen needs "
                                                  "its own."),
                                               10, 0, panelWhite(110), false));
        connect(layouts, &QComboBox::currentIndexChanged, this, [this, layouts, id] {
            if (const auto index = findOutputIndex(m_engine->screenModel, id)) {
                m_engine->screenModel.outputs[*index].stageDisplayLayoutID = layouts->currentData().toString();
                m_engine->persistScreens();
                emit m_engine->screensChanged();
            }
        });
    }

    // The sub-tab pages.
    QStringList pageNames{tr("Hardware"), tr("Color"), tr("Corner Pin"), tr("Layers")};
    if (role == u"stage"_s)
        pageNames << tr("Stage Theme");
    m_subTabs = new QStackedWidget;
    m_subTabs->addWidget(buildSubTabHardware());
    m_subTabs->addWidget(buildSubTabColor());
    m_subTabs->addWidget(buildSubTabCornerPin());
    m_subTabs->addWidget(buildSubTabLayers());
    if (role == u"stage"_s) {
        auto* theme = new QWidget;
        auto* themeLayout = new QVBoxLayout(theme);
        themeLayout->setContentsMargins(0, 8, 0, 0);
        themeLayout->addWidget(makeMonoLabelWrapped(tr("STAGE THEME"), 10, 1.0, panelWhite(140), false));
        themeLayout->addWidget(makeLabel(tr("Override the theme for this stage output. Useful when the speaker "
                                            "confidence monitor needs larger text, simplified layout, or a "
                                            "different colour scheme than the audience."),
                                         11, panelWhite(150), true));
        themeLayout->addStretch();
        m_subTabs->addWidget(theme);
    }
    layout->addWidget(buildSubTabBar(pageNames, m_subTabs));
    layout->addWidget(m_subTabs);
    // The first page became current before the connection below exists, so the first fit has to be
    // called by hand.
    fitSubTabs();
    connect(m_subTabs, &QStackedWidget::currentChanged, this, &ScreenSetupDialog::fitSubTabs);

    // Display mode.
    layout->addWidget(makeMonoLabelWrapped(tr("DISPLAY MODE"), 9, 1.0, panelWhite(140), false));
    auto* modeButtons = new QHBoxLayout;
    // Groups go with their pane; on the dialog one pair would pile up per rebuild.
    auto* fullscreenGroup = new QButtonGroup(content);
    fullscreenGroup->setExclusive(true);
    const bool native = readOutputSettings(id).fullscreenMode == FullscreenMode::NativeFullscreen;
    const QString fullscreenNames[] = {u"Borderless Fill"_s, u"True Fullscreen"_s};
    for (int value = 0; value < 2; ++value) {
        QToolButton* button = segmentButton(fullscreenNames[value], monoFontSpaced(11, 1.5));
        // Checks exactly one of the two: with native false, value 0 compares false with false and
        // is checked, while value 1 is not. The group's signal is connected after the loop, so
        // this writes nothing.
        button->setChecked(native == (value == 1));
        fullscreenGroup->addButton(button, value);
        modeButtons->addWidget(button);
    }
    // A switch in an exclusive group reports two toggles, one off and one on. Skipping the off
    // half leaves a single edit per switch.
    connect(fullscreenGroup, &QButtonGroup::idToggled, this, [this](int value, bool on) {
        if (!on)
            return;
        editCurrentOutput([value](Output& output) {
            output.fullscreenMode = value == 1 ? FullscreenMode::NativeFullscreen : FullscreenMode::BorderlessFullscreen;
        });
    });
    modeButtons->addStretch();
    layout->addLayout(modeButtons);
    layout->addWidget(makeLabel(tr("Recommended for multi-display rigs."), 11, panelWhite(140), false));

    // Removal, for an output the model holds.
    if (engineOutput) {
        auto* removeRow = new QHBoxLayout;
        removeRow->addStretch();
        auto* remove = new QPushButton(tr("Remove this output"));
        remove->setObjectName(u"RemoveOutput"_s);
        remove->setCursor(Qt::PointingHandCursor);
        remove->setIcon(tintedSvgIcon(u"trash"_s, QColor(255, 140, 140), 12));
        // The name is copied because engineOutput may no longer point at this output by the time
        // of the click.
        const QString name = engineOutput->name;
        connect(remove, &QPushButton::clicked, this, [this, id, name] { removeOutputWithUndo(id, name); });
        removeRow->addWidget(remove);
        layout->addLayout(removeRow);
    }

    layout->addStretch();
    // By now the content has its layout and rows. The scroll area takes ownership of it here, so
    // the caller has one widget to look after.
    scroll->setWidget(content);
    content->setAutoFillBackground(false); // setWidget turns it on
    return scroll;
}

// Builds a row of exclusive segments in which tab i shows page i of the stack. The names must
// match the pages in number and order, and there must be at least one, since the first tab is
// checked without a test. The button group belongs to the bar and goes with it.
QWidget* ScreenSetupDialog::buildSubTabBar(const QStringList& names, QStackedWidget* stack)
{
    auto* bar = new QWidget;
    auto* barLayout = new QHBoxLayout(bar);
    barLayout->setContentsMargins(0, 0, 0, 0);
    auto* pill = new QWidget;
    pill->setObjectName(u"SegPill"_s);
    auto* pillLayout = new QHBoxLayout(pill);
    pillLayout->setContentsMargins(0, 0, 0, 0);
    pillLayout->setSpacing(0);
    auto* group = new QButtonGroup(bar);
    group->setExclusive(true);
    for (int i = 0; i < names.size(); ++i) {
        QToolButton* button = segmentButton(names.at(i), segmentFont());
        group->addButton(button, i);
        pillLayout->addWidget(button);
    }
    barLayout->addWidget(pill);
    barLayout->addStretch();
    // The stack is the context object, so the connection ends when the stack is destroyed even if
    // the bar still exists.
    connect(group, &QButtonGroup::idToggled, stack, [stack](int page, bool on) {
        if (on)
            stack->setCurrentIndex(page);
    });
    // Checked after the connection is made, so the first page is chosen through the same handler
    // as a later click.
    group->button(0)->setChecked(true);
    return bar;
}

} // namespace ryx
