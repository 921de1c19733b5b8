/*
 * Each page is built afresh from the current selection, the stored settings and the displays
 * connected at that moment, and is returned without a parent for the caller to place. Switches are
 * set from the stored record before their signals are connected, and their handlers write changes
 * to the output records. The mirror pane stacks the Hardware and Layers pages with the Color and
 * Corner Pin ones and points m_subTabs at that stack. Its display menu and remove button hand over
 * to replaceLegacyMirror and removeLegacyMirror, giving the mirror's settings key and its place in
 * the list.
 */
#include "setup/ScreenSetupDialog.h"

#include "output/OutputBus.h"
#include "output/OutputSettings.h"
#include "panels/PanelColors.h"
#include "panels/PlainText.h"
#include "render/widgets/Fonts.h"
#include "render/widgets/RyxSwitch.h"
#include "render/widgets/TintedSvg.h"
#include "render/widgets/WidgetFactories.h"

#include <QAction>
#include <QButtonGroup>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>

using namespace Qt::StringLiterals;

// The Hardware and Layers pages of the detail pane, and the pane of a legacy mirror display.
namespace ryx {

namespace {

// Room for a display's name in a row or on a button; names may be of any length.
constexpr int kNameWidth = 420;

// Names the nearest common ratio within a tolerance, since real panels seldom match one exactly:
// 1366×768 is 1.779 and still reads 16:9. The tolerance bands don't overlap, so the order of the
// tests doesn't matter.
QString aspectRatio(QSize size)
{
    // A height of zero would otherwise be divided by.
    if (size.height() <= 0)
        return u"—"_s;
    const double r = double(size.width()) / size.height();
    if (std::abs(r - 16.0 / 9.0) < 0.05)
        return u"16:9"_s;
    if (std::abs(r - 1.6) < 0.05)
        return u"16:10"_s;
    if (std::abs(r - 4.0 / 3.0) < 0.05)
        return u"4:3"_s;
    // The band is wider here because ultrawide panels stray further from 7/3 (2.333): 3440×1440 is
    // 2.389, which 0.05 would miss.
    if (std::abs(r - 7.0 / 3.0) < 0.1)
        return u"21:9"_s;
    // Everything else is given as a number, so 3840×1080 reads 3.56:1 and an upright 1080×1920
    // reads 0.56:1.
    return u"%1:1"_s.arg(r, 0, 'f', 2);
}

void addInfoRow(QVBoxLayout* page, const QString& caption, const QString& value)
{
    auto* row = new QHBoxLayout;
    row->setSpacing(6);
    QLabel* captionLabel = makeMonoLabelWrapped(caption.toUpper(), 9, 1.5, panelWhite(102), false);
    captionLabel->setFixedWidth(90);
    row->addWidget(captionLabel, 0, Qt::AlignLeft | Qt::AlignVCenter);
    QLabel* valueLabel = makeLabel(QString(), 12, panelWhite(217), false);
    // The caption also makes the object name, without its spaces: "ASPECT RATIO" gives
    // "InfoASPECTRATIO". Changing a caption therefore changes the name the label is found by.
    valueLabel->setObjectName(u"Info"_s + caption.toUpper().remove(u' '));
    // The value can be a display's name, so plain text keeps anything in it that looks like markup
    // from being rendered.
    valueLabel->setTextFormat(Qt::PlainText);
    valueLabel->setText(valueLabel->fontMetrics().elidedText(value, Qt::ElideRight, kNameWidth));
    row->addWidget(valueLabel);
    row->addStretch();
    page->addLayout(row);
}

struct LayerRow {
    QString text;
    QString description;
};

// The text does three jobs: it is the switch's label, the end of its object name, and in lower
// case the layer id stored in hiddenLayers ("Media" is stored as "media"). Rewording one would
// leave records already saved under the old id without effect on its switch.
const LayerRow kLayers[] = {
    {u"Media"_s, u"Photos / motion loops / videos. Hide on stage outputs to keep operator notes uncluttered."_s},
    {u"Messages"_s, u"Inline message overlays (V1 message routes)."_s},
    {u"Props"_s, u"Lower-thirds, scripture references, sermon title cards."_s},
    {u"Bible"_s, u"Scripture text. Hide on stage if the verse is delivered through a separate prompter."_s},
    {u"Announcements"_s, u"Rolling announcement slides on auto-advance."_s},
};

QFont switchFont()
{
    QFont font(uiFontFamily());
    font.setPixelSize(12);
    font.setStyleHint(QFont::SansSerif);
    return font;
}

} // namespace

QWidget* ScreenSetupDialog::buildSubTabHardware()
{
    auto* page = new QWidget;
    page->setObjectName(u"HardwarePage"_s);
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 8, 0, 0);
    layout->setSpacing(6);
    const QScreen* screen = assignedScreen();
    // No assigned screen means the output is windowed; a screen that reports no name still gets a
    // readable one.
    const QString name = !screen ? u"Windowed"_s : screen->name().isEmpty() ? u"Display"_s : screen->name();
    addInfoRow(layout, u"OUTPUT"_s, name);
    addInfoRow(layout, u"SIZE"_s,
               screen ? u"%1 × %2"_s.arg(screen->size().width()).arg(screen->size().height()) : u"—"_s);
    addInfoRow(layout, u"ASPECT RATIO"_s, screen ? aspectRatio(screen->size()) : u"—"_s);
    layout->addStretch();
    return page;
}

QWidget* ScreenSetupDialog::buildSubTabLayers()
{
    auto* page = new QWidget;
    page->setObjectName(u"LayersPage"_s);
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 8, 0, 0);
    layout->setSpacing(8);
    layout->addWidget(makeMonoLabelWrapped(tr("LAYER VISIBILITY"), 10, 0, panelWhite(140), false));
    layout->addWidget(makeLabel(tr("Hide compositor layers on this output without touching the rest of the video "
                                   "tree. Stage display use case: hide media + bible so the operator sees clean "
                                   "lyrics over a black backdrop while the audience screen renders the full scene."),
                                11, panelWhite(150), true));
    // This copy only sets the switches' starting positions; a later toggle edits the record handed
    // to its own callback.
    const Output record = readOutputSettings(currentOutputId());
    for (const LayerRow& row : kLayers) {
        const QString layerId = row.text.toLower();
        auto* toggle = new RyxSwitch(row.text);
        toggle->setObjectName(u"Layer"_s + row.text);
        toggle->setFont(switchFont());
        // The record lists what is hidden while the switch shows what is visible, hence the
        // negation. A record without a list hides nothing, so every switch starts on. Setting this
        // before the connect below keeps it from counting as an edit.
        toggle->setChecked(!(record.hiddenLayers && record.hiddenLayers->contains(layerId)));
        connect(toggle, &RyxSwitch::toggled, this, [this, layerId](bool visible) {
            editCurrentOutput([&layerId, visible](Output& output) {
                QStringList hidden = output.hiddenLayers.value_or(QStringList());
                // Removing the id first keeps it from being listed twice. With "media" hidden,
                // switching Bible off gives "media, bible", and switching it on again gives
                // "media".
                hidden.removeAll(layerId);
                if (!visible)
                    hidden.append(layerId);
                // An empty list is stored as no list at all, so showing the last hidden layer
                // again leaves no trace in the record.
                output.hiddenLayers = hidden.isEmpty() ? std::nullopt : std::optional<QStringList>(hidden);
            });
        });
        layout->addWidget(toggle);
        layout->addWidget(makeLabel(row.description, 10, panelWhite(110), true));
    }
    if (m_selectedRole == u"stage"_s) {
        layout->addSpacing(12);
        auto* backdrop = new RyxSwitch(tr("Mirror program as backdrop"));
        backdrop->setObjectName(u"MirrorProgram"_s);
        backdrop->setFont(uiFont(13));
        backdrop->setChecked(readOutputSettings(u"stage"_s).mirrorProgram.value_or(false));
        // The stage display window reads the one record "stage", whichever stage output is edited.
        connect(backdrop, &RyxSwitch::toggled, this, [](bool on) {
            // Read again at the moment of the toggle, so changes made to the record since the page
            // was built are kept. The signal follows the write so that a listener reading the
            // record finds the new value.
            Output stage = readOutputSettings(u"stage"_s);
            stage.mirrorProgram = on;
            writeOutputSettings(u"stage"_s, stage);
            emit OutputBus::instance()->changed(u"stage"_s);
        });
        layout->addWidget(backdrop);
        layout->addWidget(makeLabel(tr("When on, the audience output's slide renders behind the stage layout so "
                                       "musicians can see what's live without turning around."),
                                    10, panelWhite(120), true));
    }
    layout->addStretch();
    return page;
}

// The index is the mirror's place in the role's stored list, counted from 0, and must not be
// negative. The list is read again here because it may have become shorter since the index was
// chosen.
QWidget* ScreenSetupDialog::buildMirrorDetail(int index)
{
    auto* pane = new QWidget;
    pane->setObjectName(u"MirrorPane"_s);
    auto* layout = new QVBoxLayout(pane);
    layout->setContentsMargins(16, 16, 16, 16);
    layout->setSpacing(12);
    const QString mirrorsKey = u"screen/%1Mirrors"_s.arg(m_selectedRole);
    QSettings settings;
    const QStringList mirrors = settings.value(mirrorsKey).toStringList();
    if (index >= mirrors.size()) {
        layout->addWidget(makeLabel(tr("This screen is no longer configured."), 12, panelWhite(140), false));
        layout->addStretch();
        return pane;
    }
    const QString name = mirrors.at(index);
    const bool stage = m_selectedRole == u"stage"_s;
    // The primary display counts as number 1, so the mirror at index 0 is titled "Stage 2" or
    // "Audience 2".
    auto* title = new QLabel((stage ? tr("Stage %1") : tr("Audience %1")).arg(index + 2));
    title->setObjectName(u"DetailTitle"_s);
    title->setFont(semiBoldFont(22));
    title->setStyleSheet(u"color:white;"_s);
    layout->addWidget(title);
    QLabel* subtitle =
        makeMonoLabelWrapped(stage ? tr("Drives a separate stage display. Same content as the primary.")
                                   : tr("Drives a separate audience display. Same content as the primary."),
                             11, 0, panelWhite(140), false);
    subtitle->setObjectName(u"MirrorSubtitle"_s);
    layout->addWidget(subtitle);

    // Settings hold only the display's name. If no connected screen bears it, display stays null
    // and the button shows the stored name as not connected; if several do, the first counts.
    QScreen* display = nullptr;
    for (QScreen* screen : QGuiApplication::screens())
        if (!display && screen->name() == name)
            display = screen;
    auto* button = new QToolButton;
    button->setObjectName(u"MirrorDisplayButton"_s);
    const QString text = display ? displayLabel(display) : tr("%1 — not connected").arg(name);
    button->setText(mnemonicSafe(button->fontMetrics().elidedText(text, Qt::ElideRight, kNameWidth)));
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    button->setCursor(Qt::PointingHandCursor);
    button->setPopupMode(QToolButton::InstantPopup);
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    button->setStyleSheet(u"QToolButton{background:#1A1A1A;color:white;border:none;border-radius:4px;"
                          "padding:10px 14px;text-align:left;}QToolButton::menu-indicator{image:none;}"_s);
    // QToolButton::setMenu doesn't take ownership, so the button is made the menu's parent and
    // deletes it.
    auto* menu = new QMenu(button);
    const QString primary = settings.value(u"screen/%1Display"_s.arg(m_selectedRole)).toString();
    QStringList others = mirrors;
    // Only this mirror's own entry is taken out, so its current display stays on offer while those
    // of the primary and the other mirrors are left out.
    others.removeAt(index);
    for (QScreen* screen : QGuiApplication::screens()) {
        const QString candidate = screen->name();
        if (candidate == primary || others.contains(candidate))
            continue;
        QAction* action =
            menu->addAction(mnemonicSafe(menu->fontMetrics().elidedText(displayLabel(screen), Qt::ElideRight, kNameWidth)));
        // The handler keeps the display's name and not the QScreen, which Qt deletes when the
        // display is unplugged.
        connect(action, &QAction::triggered, this,
                [this, mirrorsKey, index, candidate] { replaceLegacyMirror(mirrorsKey, index, candidate); });
    }
    button->setMenu(menu);
    layout->addWidget(button);

    if (settings.value(u"screen/%1Mode"_s.arg(m_selectedRole)).toString() == u"wall"_s) {
        layout->addWidget(makeMonoLabelWrapped(tr("LED WALL"), 10, 1.5, panelWhite(140), false));
        // The primary holds slice 1. With two mirrors, the one at index 1 is slice 3 of 3.
        QLabel* slice = makeLabel(tr("Slice %1 of %2, tiled in screen-list order. Change the order by removing and "
                                     "re-adding screens.")
                                      .arg(index + 2)
                                      .arg(mirrors.size() + 1),
                                  11, panelWhite(150), true);
        slice->setObjectName(u"SliceText"_s);
        layout->addWidget(slice);
    }

    // The stack is this pane's; the dialog's pointer follows it so fitting never reaches a
    // pane already thrown away.
    auto* stack = new QStackedWidget;
    // The pages are added in the same order as the labels passed to buildSubTabBar below; keep the
    // two in step.
    stack->addWidget(buildSubTabHardware());
    stack->addWidget(buildSubTabColor());
    stack->addWidget(buildSubTabCornerPin());
    stack->addWidget(buildSubTabLayers());
    m_subTabs = stack;
    layout->addWidget(buildSubTabBar({tr("Hardware"), tr("Color"), tr("Corner Pin"), tr("Layers")}, stack));
    layout->addWidget(stack);
    layout->addStretch();

    auto* removeRow = new QHBoxLayout;
    removeRow->addStretch();
    auto* remove = new QPushButton(tr("Remove this output"));
    remove->setObjectName(u"RemoveOutput"_s);
    remove->setCursor(Qt::PointingHandCursor);
    remove->setIcon(tintedSvgIcon(u"trash"_s, QColor(255, 140, 140), 12));
    // Shares the list's removal, which also moves the later mirrors' records down a place.
    connect(remove, &QPushButton::clicked, this, [this, mirrorsKey, index] { removeLegacyMirror(mirrorsKey, index); });
    removeRow->addWidget(remove);
    layout->addLayout(removeRow);
    return pane;
}

} // namespace ryx
