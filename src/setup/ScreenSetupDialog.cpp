/*
 * Builds the window's frame, its list and detail columns and its undo strip, and carries edits
 * from the widgets into the stored output records. The selection fields decide what both columns
 * show: a handler changes a field or a store, then has the affected column filled again from that
 * state. Building the Screen tab already reads the engine and the selected role, so both are set
 * before it starts. One undo entry is pending at a time, until its timer, a newer change or the
 * Undo button ends it. Preview requests are queued, so a burst of them costs one drawing per
 * button.
 */
#include "setup/ScreenSetupDialog.h"

#include "engine/KelvaneEngine.h"
#include "engine/screens/ScreenResolution.h"
#include "output/OutputBus.h"
#include "output/OutputSettings.h"
#include "panels/PanelColors.h"
#include "panels/PanelWidgets.h"
#include "render/slides/SlideRenderer.h"
#include "render/widgets/DialogChrome.h"
#include "render/widgets/Fonts.h"
#include "render/widgets/RyxSwitch.h"
#include "render/widgets/TintedSvg.h"
#include "render/widgets/WidgetFactories.h"
#include "setup/IdentifyCard.h"
#include "setup/TestPatternCard.h"

#include <QButtonGroup>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace ryx {

namespace {

// The role's colour goes to its switch, rows and output cards. The audience red also fills the
// Done button.
constexpr QColor kAudienceColour{200, 16, 46};
constexpr QColor kStageColour{34, 197, 94};
// In milliseconds, so the undo strip stays for 10 s after the latest change.
constexpr int kUndoMs = 10000;

} // namespace

// Widgets are created without a parent and get one when their layout is installed or they are
// added to a layout that is, so the dialog ends up owning them. The list and detail columns are
// filled during construction, through buildScreenTab.
ScreenSetupDialog::ScreenSetupDialog(QWidget* parent, KelvaneEngine* engine)
    : QDialog(parent)
    , m_engine(engine)
    , m_selectedRole(u"audience"_s)
{
    setWindowTitle(tr("Screen Setup"));
    setMinimumSize(1000, 640);
    resize(1080, 720);
    setStyleSheet(dialogStyleSheet(QColor(15, 15, 15)));

    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);

    auto* header = new QWidget;
    auto* headerLayout = new QVBoxLayout(header);
    headerLayout->setContentsMargins(24, 16, 24, 12);
    headerLayout->setSpacing(4);
    auto* title = new QLabel(tr("Screen Setup"));
    title->setFont(semiBoldFont(22));
    title->setStyleSheet(u"color:white;"_s);
    headerLayout->addWidget(title, 0, Qt::AlignHCenter);
    QLabel* subtitle =
        makeLabel(tr("Assign each output to a physical display, or leave unassigned to run windowed."), 12,
                  panelWhite(140), true);
    // Centred inside the full width: a wrapped label placed by alignment is given the
    // height of one line at the width of two.
    subtitle->setAlignment(Qt::AlignHCenter);
    headerLayout->addWidget(subtitle);
    root->addWidget(header);

    auto* tabBar = new QWidget;
    auto* tabLayout = new QHBoxLayout(tabBar);
    tabLayout->setContentsMargins(24, 0, 24, 0);
    tabLayout->setSpacing(0);
    auto* tabGroup = new QButtonGroup(this);
    tabGroup->setExclusive(true);
    // The position here is the button id and also the page index in m_tabs, so a new tab needs its
    // page added at the same position below.
    const QString tabNames[] = {u"Screen"_s, u"Audio"_s}; // names of the tabs, not translated
    for (int id = 0; id < 2; ++id) {
        auto* tab = new QToolButton;
        tab->setObjectName(u"WorkspaceTab"_s);
        tab->setText(tabNames[id]);
        tab->setCheckable(true);
        tab->setFont(monoFontSpaced(11, 2));
        tab->setCursor(Qt::PointingHandCursor);
        tabGroup->addButton(tab, id);
        tabLayout->addWidget(tab);
    }
    tabLayout->addStretch();
    root->addWidget(tabBar);
    root->addWidget(makeDivider(true));

    m_tabs = new QStackedWidget;
    m_tabs->addWidget(buildScreenTab());
    m_audioPage = new QWidget;
    auto* audioLayout = new QVBoxLayout(m_audioPage);
    audioLayout->setContentsMargins(24, 24, 24, 24);
    audioLayout->setSpacing(8);
    buildAudioTab(audioLayout);
    m_tabs->addWidget(m_audioPage);
    root->addWidget(m_tabs, 1);
    // Checked before the connection is made, so the handler does not run for it. The stack already
    // shows page 0, as the first page added becomes the current one.
    tabGroup->button(0)->setChecked(true);
    // A switch from Screen to Audio emits this twice, once for the button that loses its check and
    // once for the one that gains it. Acting on the checked one alone gives a single page change.
    connect(tabGroup, &QButtonGroup::idToggled, this, [this](int id, bool checked) {
        if (checked)
            m_tabs->setCurrentIndex(id);
    });

    // showUndo uses this pointer without testing it, so nothing built before this point may call
    // showUndo during construction.
    m_undoToast = buildUndoToast();
    // A hidden widget takes no room in the layout, so the tabs keep that height until showUndo
    // shows the strip.
    m_undoToast->hide();
    root->addWidget(m_undoToast);
    root->addWidget(makeDivider(true));
    root->addWidget(buildFooter());
}

ScreenSetupDialog::~ScreenSetupDialog()
{
    endOutputSettingsSync(); // a drag cut short by the close still reaches the file
}

QWidget* ScreenSetupDialog::buildFooter()
{
    auto* footer = new QWidget;
    footer->setObjectName(u"ScreenSetupFooter"_s);
    footer->setAttribute(Qt::WA_StyledBackground);
    // The object-name selector keeps this background on the footer itself. A bare declaration
    // would cascade to the buttons in it.
    footer->setStyleSheet(u"#ScreenSetupFooter{background:%1;}"_s.arg(QColor(8, 8, 8).name(QColor::HexRgb)));
    auto* layout = new QHBoxLayout(footer);
    layout->setContentsMargins(24, 12, 24, 12);
    layout->setSpacing(8);

    auto* screensButton = new QPushButton(tr("Identify: Screens"));
    screensButton->setCursor(Qt::PointingHandCursor);
    screensButton->setIcon(tintedSvgIcon(u"rectangle.on.rectangle.angled"_s, panelWhite(180), 13));
    screensButton->setToolTip(tr("Flash a number on each connected display."));
    connect(screensButton, &QPushButton::clicked, this, [] { identifyScreens(); });
    layout->addWidget(screensButton);
    auto* outputsButton = new QPushButton(tr("Identify: Outputs"));
    outputsButton->setCursor(Qt::PointingHandCursor);
    outputsButton->setToolTip(tr("Flash each assigned output's role on its display."));
    connect(outputsButton, &QPushButton::clicked, this, [] { identifyOutputs(); });
    layout->addWidget(outputsButton);
    layout->addStretch();

    auto* done = new QPushButton(tr("Done"));
    done->setObjectName(u"Primary"_s);
    done->setCursor(Qt::PointingHandCursor);
    // Enter presses this button unless another auto-default button has the focus.
    done->setDefault(true);
    done->setStyleSheet(
        u"QPushButton#Primary{background:%1;color:white;border:none;border-radius:8px;padding:6px 18px;}"_s.arg(
            kAudienceColour.name(QColor::HexRgb)));
    connect(done, &QPushButton::clicked, this, &QDialog::accept);
    layout->addWidget(done);
    return footer;
}

// Both panes must exist with their layouts installed before the fill at the end, because
// rebuildList takes its layout from m_listPane instead of creating one.
QWidget* ScreenSetupDialog::buildScreenTab()
{
    auto* tab = new QWidget;
    auto* layout = new QVBoxLayout(tab);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    m_listPane = new QWidget;
    m_listPane->setFixedWidth(240);
    m_listPane->setMinimumHeight(320);
    // The pane's own background only: cascaded onto its buttons it would draw their icon
    // over their text.
    m_listPane->setObjectName(u"ScreenSetupList"_s);
    m_listPane->setAttribute(Qt::WA_StyledBackground);
    m_listPane->setStyleSheet(u"#ScreenSetupList{background:%1;}"_s.arg(QColor(8, 8, 8).name(QColor::HexRgb)));
    // The constructor installs the layout on the pane, which then owns it, so no pointer is kept.
    // rebuildList casts it to QBoxLayout and relies on this being a box layout.
    new QVBoxLayout(m_listPane);
    row->addWidget(m_listPane);
    row->addWidget(makeDivider(false));
    m_detailPane = new QWidget;
    m_detailPane->setMinimumHeight(320);
    auto* detailLayout = new QVBoxLayout(m_detailPane);
    detailLayout->setContentsMargins(0, 0, 0, 0);
    detailLayout->setSpacing(0);
    row->addWidget(m_detailPane, 1);
    layout->addLayout(row, 1);
    layout->addWidget(makeDivider(true));
    layout->addWidget(buildAdvancedSection());

    rebuildList();
    // The pane is still empty here, so the detail is added directly instead of through
    // rebuildDetail, which clears first.
    detailLayout->addWidget(buildDetail());
    return tab;
}

// Also runs from handlers of widgets inside the pane, such as a role switch or a mirror row. Those
// widgets are replaced by the call, so a handler must not use its own row once this returns.
void ScreenSetupDialog::rebuildList()
{
    auto* layout = static_cast<QBoxLayout*>(m_listPane->layout());
    clearLayout(layout);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->setSpacing(6);

    // The number selects screens in the model and the key names the stored record, so the two must
    // stay paired: 0 with audience, 1 with stage.
    struct Role {
        int role;
        QString key;
        QString name;
        QColor colour;
    };
    const Role roles[] = {{0, u"audience"_s, tr("Audience"), kAudienceColour},
                          {1, u"stage"_s, tr("Stage"), kStageColour}};
    for (const Role& role : roles) {
        if (role.role == 1)
            layout->addSpacing(8);
        // Without an engine there is no screen model to list, so the role shows its one display
        // and its mirrors, and the model branch below, which dereferences m_engine, is skipped.
        if (!m_engine) {
            layout->addWidget(buildLegacyRoleHeader(role.key, role.name, role.colour));
            layout->addWidget(buildLegacyScreenRow(role.key, role.name, role.colour));
            addLegacyMirrorRows(layout, role.key, role.colour);
            continue;
        }
        auto* header = new QWidget;
        auto* headerLayout = new QHBoxLayout(header);
        headerLayout->setContentsMargins(8, 6, 8, 6);
        headerLayout->setSpacing(8);
        headerLayout->addWidget(buildRoleSwitch(role.role, role.colour));
        headerLayout->addWidget(makeLabel(role.name, 13, panelWhite(255), false));
        headerLayout->addStretch();
        headerLayout->addWidget(buildAddToRoleButton(role.role));
        layout->addWidget(header);

        const QList<Screen> screens = m_engine->screenModel.screensWithRole(role.role);
        for (const Screen& screen : screens) {
            // With a single screen the cards stand directly under the role header. From two
            // screens on, each group gets its screen's name to tell the groups apart.
            if (screens.size() >= 2) {
                QLabel* heading = makeMonoLabelWrapped(screen.name.toUpper(), 9, 1, panelWhite(120), false);
                heading->setContentsMargins(8, 4, 0, 0);
                layout->addWidget(heading);
            }
            addOutputCards(layout, screen, role.colour);
        }
        if (screens.isEmpty())
            layout->addWidget(
                makeMonoLabelWrapped(tr("No %1 screens.").arg(role.name.toLower()), 9, 0, panelWhite(90), false));
    }

    layout->addStretch();
    layout->addWidget(makeMonoLabelWrapped(tr("DIAGNOSTICS"), 9, 1.5, panelWhite(102), false));
    auto* patterns = new QPushButton(tr("Test Patterns…"));
    patterns->setCursor(Qt::PointingHandCursor);
    patterns->setIcon(tintedSvgIcon(u"circle.grid.2x2"_s, panelWhite(180), 13));
    patterns->setToolTip(tr("Flashes a test pattern on the selected output's assigned display."));
    // Every display when the output being edited has none connected.
    connect(patterns, &QPushButton::clicked, this, [this] { showTestPatterns(assignedScreen()); });
    layout->addWidget(patterns);
}

void ScreenSetupDialog::rebuildDetail()
{
    clearLayout(m_detailPane->layout());
    m_detailPane->layout()->addWidget(buildDetail());
}

// Role 1 is stage and any other number is treated as audience. The stored state is set before the
// signal is connected, so building the switch neither writes a record nor creates an undo entry.
QWidget* ScreenSetupDialog::buildRoleSwitch(int role, const QColor& roleColour)
{
    const QString roleKey = role == 1 ? u"stage"_s : u"audience"_s;
    auto* toggle = new RyxSwitch;
    toggle->setAccentColor(roleColour);
    toggle->setChecked(readOutputSettings(roleKey).enabled);
    toggle->setToolTip(role == 1 ? tr("Turn every stage output on or off")
                                 : tr("Turn every audience output on or off"));
    connect(toggle, &RyxSwitch::toggled, this,
            [this, roleKey](bool checked) { setRoleOutputsEnabled(roleKey, checked); });
    return toggle;
}

// Works on the one record stored under the role key and changes nothing but its enabled flag. The
// record is written before the signal goes out, so a listener that reads the store finds the new
// value.
void ScreenSetupDialog::setRoleOutputsEnabled(const QString& roleKey, bool on)
{
    Output record = readOutputSettings(roleKey);
    // Taken from the store before the write. Switching an enabled role off keeps true here, and
    // that is what Undo writes back.
    const bool was = record.enabled;
    record.enabled = on;
    writeOutputSettings(roleKey, record);
    emit OutputBus::instance()->changed(roleKey);

    UndoEntry entry;
    entry.kind = UndoEntry::EnabledChanged;
    entry.outputId = roleKey;
    entry.wasEnabled = was;
    const bool stage = roleKey == u"stage";
    if (on)
        entry.message = stage ? tr("Turned every stage output on") : tr("Turned every audience output on");
    else
        entry.message = stage ? tr("Turned every stage output off") : tr("Turned every audience output off");
    showUndo(entry);
    rebuildList();
}

QWidget* ScreenSetupDialog::buildUndoToast()
{
    auto* toast = new QWidget;
    toast->setStyleSheet(u"background:%1;"_s.arg(QColor(26, 26, 26).name(QColor::HexRgb)));
    auto* layout = new QHBoxLayout(toast);
    layout->setContentsMargins(24, 8, 24, 8);
    layout->setSpacing(8);
    auto* icon = new QLabel;
    icon->setPixmap(tintedSvgPixmap(u"arrow.uturn.left"_s, panelWhite(180), 13));
    icon->setFixedSize(13, 13);
    layout->addWidget(icon);
    // Starts empty. showUndo finds this label by its object name, so renaming it in one place
    // alone would leave the strip without text.
    QLabel* message = makeLabel(QString(), 12, panelWhite(220), false);
    message->setObjectName(u"UndoMessage"_s);
    // The message quotes output names, which are plain text.
    message->setTextFormat(Qt::PlainText);
    layout->addWidget(message);
    layout->addStretch();
    auto* undo = new QPushButton(tr("Undo"));
    undo->setCursor(Qt::PointingHandCursor);
    connect(undo, &QPushButton::clicked, this, &ScreenSetupDialog::undoLastChange);
    layout->addWidget(undo);
    return toast;
}

// Replaces whatever entry was pending, so the earlier change can no longer be undone from the
// strip.
void ScreenSetupDialog::showUndo(const UndoEntry& entry)
{
    m_undo = entry;
    if (auto* message = m_undoToast->findChild<QLabel*>(u"UndoMessage"_s))
        message->setText(entry.message);
    m_undoToast->show();
    // Created once and then reused. A second connection would call dismissUndo twice per timeout.
    if (!m_undoTimer) {
        m_undoTimer = new QTimer(this);
        m_undoTimer->setSingleShot(true);
        connect(m_undoTimer, &QTimer::timeout, this, &ScreenSetupDialog::dismissUndo);
    }
    // Starting a running timer restarts it: a second change 6 s after the first keeps the strip
    // until 16 s after the first.
    m_undoTimer->start(kUndoMs);
}

void ScreenSetupDialog::dismissUndo()
{
    m_undo = UndoEntry{};
    m_undoToast->hide();
}

void ScreenSetupDialog::undoLastChange()
{
    // The entry is copied and cleared before anything is reverted, so a repeated call finds kind
    // None and reverts nothing.
    const UndoEntry entry = m_undo;
    m_undo = UndoEntry{};
    if (m_undoTimer)
        m_undoTimer->stop();
    m_undoToast->hide();

    if (entry.kind == UndoEntry::RemovedOutput) {
        if (m_engine)
            undoRemovedOutput(entry);
    } else if (entry.kind == UndoEntry::EnabledChanged) {
        // The record is read again instead of being restored from a copy, so other settings edited
        // since the change survive the undo.
        Output record = readOutputSettings(entry.outputId);
        record.enabled = entry.wasEnabled;
        writeOutputSettings(entry.outputId, record);
        emit OutputBus::instance()->changed(entry.outputId);
    }
    rebuildList();
    rebuildDetail();
}

// A watched widget opts in by carrying its output's id in the ryxOutputId property; a missing
// property reads as an empty string and the event passes on. Returning true ends the event here,
// as the rebuild may have replaced the widget it was meant for.
bool ScreenSetupDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonDblClick) {
        const QString id = watched->property("ryxOutputId").toString();
        if (!id.isEmpty()) {
            m_renamingOutputId = id;
            rebuildList();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

// Worked out from the selection fields at each call, so an edit goes to whatever is selected at
// that moment.
QString ScreenSetupDialog::currentOutputId() const
{
    return outputIdForSelection(m_selectedOutputId, m_selectedRole, m_selectedMirror);
}

void ScreenSetupDialog::editCurrentOutput(const std::function<void(Output&)>& edit)
{
    editOutputSettings(currentOutputId(), edit);
}

void ScreenSetupDialog::refreshScreenPreview(QAbstractButton* button, const QString& screenId)
{
    if (!button || !m_engine)
        return;
    // The first fill is drawn at once; later requests wait for the end of the turn, so a
    // burst of engine signals draws the preview once.
    if (button->icon().isNull()) {
        renderPreview(button, screenId);
        return;
    }
    // A button that is already waiting keeps its one entry and takes the newest screen id. Six
    // requests for two buttons leave two entries, so two drawings.
    for (PendingPreview& pending : m_pendingPreviews) {
        if (pending.button == button) {
            pending.screenId = screenId;
            return;
        }
    }
    m_pendingPreviews.append({button, screenId});
    // The flag allows one queued call per batch, however many buttons are waiting.
    if (!m_previewQueued) {
        m_previewQueued = true;
        QMetaObject::invokeMethod(this, &ScreenSetupDialog::renderPendingPreviews, Qt::QueuedConnection);
    }
}

void ScreenSetupDialog::renderPendingPreviews()
{
    // The flag is reset and the list swapped out before drawing, so a request made meanwhile
    // starts a new batch instead of changing the list being walked.
    m_previewQueued = false;
    const QList<PendingPreview> pending = std::exchange(m_pendingPreviews, {});
    // The pointer is null if the button was deleted while it waited, for instance by a column
    // rebuild.
    for (const PendingPreview& preview : pending)
        if (preview.button)
            renderPreview(preview.button, preview.screenId);
}

// Needs a live button and an engine, which the callers check before a request gets this far.
void ScreenSetupDialog::renderPreview(QAbstractButton* button, const QString& screenId)
{
    const QImage frame = renderSlideFrame(m_engine->liveSlide(), themeForScreen(*m_engine, screenId));
    // Fits the frame inside 236×96 and keeps its shape: 1920×1080 is limited by the height and
    // becomes about 170×96.
    const QImage scaled = frame.scaled(236, 96, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    // Once the icon holds a picture, refreshScreenPreview queues further requests for this button.
    button->setIcon(QIcon(QPixmap::fromImage(scaled)));
    ++m_previewRenders;
}

// A stack normally asks for the height of its tallest page. The vertical policy Ignored takes a
// page out of that: with pages of 200 and 500 and the first one shown, the stack asks for 200. It
// has to run again after each page change.
void ScreenSetupDialog::fitSubTabs()
{
    if (!m_subTabs)
        return;
    for (int i = 0; i < m_subTabs->count(); ++i)
        m_subTabs->widget(i)->setSizePolicy(QSizePolicy::Preferred, i == m_subTabs->currentIndex()
                                                                         ? QSizePolicy::Preferred
                                                                         : QSizePolicy::Ignored);
    m_subTabs->adjustSize();
}

} // namespace ryx
