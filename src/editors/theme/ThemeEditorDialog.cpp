/*
 * Builds the theme editor window and carries a theme from the engine to the canvas and back.
 * loadTheme copies it into editedTheme and puts its background on the canvas, showTemplate lays
 * out one template's objects there, and buildThemeFromEditor gathers both for a save. The canvas
 * holds the shown template's newest objects, so syncCanvasToTemplate has to run before another
 * template is shown or the theme is read. loadedRecord is the stored state last seen, the base for
 * merging changes from outside. Undo starts afresh with each template shown.
 */
#include "editors/theme/ThemeEditorDialog.h"

#include "editors/GeometrySaver.h"
#include "editors/theme/EditorControls.h"
#include "engine/KelvaneEngine.h"
#include "model/RecordMerge.h"
#include "model/service/Slide.h"
#include "render/canvas/ObjectCanvasWidget.h"
#include "render/slides/ContentTemplatePicking.h"
#include "render/widgets/OutsideChangeNotice.h"
#include "render/widgets/TintedSvg.h"
#include "render/widgets/WidgetFactories.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QShortcut>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace ryx {

namespace {

const QColor kPanelBackground(0x08, 0x08, 0x08);
const QColor kActiveGreen(34, 197, 94);
const QColor kLiveRed(200, 16, 46);

QString backgroundSheet(const QColor& colour)
{
    return u"background:%1;"_s.arg(colour.name());
}

// Picks the theme's classic objects from its text template, as a save does.
void takeObjectsFromTextTemplate(Theme& theme)
{
    // A bare text slide serves as the query for the picker. When no template suits it, the theme
    // keeps the objects it had.
    Slide textSlide;
    textSlide.kind = SlideKind::Text;
    if (const ContentTemplate* picked = pickContentTemplate(theme, textSlide))
        theme.objects = picked->objects;
}

// The theme as the editor would save it unedited.
QJsonObject editorRecord(Theme theme)
{
    // Works on its own copy. The templates are built before the pick, which chooses among them.
    // Sending the stored and the loaded theme through the same steps keeps these derived parts
    // from showing up as a change.
    theme.buildContentTemplates();
    takeObjectsFromTextTemplate(theme);
    return themeToJson(theme);
}

// A control that edits text or a value takes Delete for itself.
bool editsTextOrValue(const QWidget* widget)
{
    // Focus can sit on an inner widget, such as the line edit inside a spin box, so the parents
    // are tried up to and including the window. Null, when nothing has focus, gives false.
    for (const QWidget* w = widget; w; w = w->parentWidget()) {
        if (qobject_cast<const QLineEdit*>(w) || qobject_cast<const QAbstractSpinBox*>(w)
            || qobject_cast<const QComboBox*>(w))
            return true;
        if (w->isWindow())
            break;
    }
    return false;
}

} // namespace

QWidget* openThemeEditor(KelvaneEngine* engine, QWidget* parent)
{
    static QPointer<ThemeEditorDialog> holder;
    return editorwindows::openSingleWindow(holder, u"theme"_s, [&] { return new ThemeEditorDialog(engine, parent); });
}

ThemeEditorDialog::ThemeEditorDialog(KelvaneEngine* engine, QWidget* parent)
    : QDialog(parent)
    , engine(engine)
{
    setWindowTitle(tr("Theme Editor"));
    setMinimumSize(1200, 720);
    setStyleSheet(u"QDialog{background:%1;}"_s.arg(QColor(0x0f, 0x0f, 0x0f).name()));
    // The canvas comes first, so the lists' first refresh finds it, though it is laid out in
    // the centre.
    canvas = new ObjectCanvasWidget(this);

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);

    // Header bar.
    auto* header = new QWidget(this);
    auto* headerRow = new QHBoxLayout(header);
    headerRow->setContentsMargins(12, 8, 12, 8);
    headerRow->setSpacing(8);
    headerRow->addWidget(makeMonoCaption(tr("Theme Editor"), 13, 2, QColor(255, 255, 255, 150)));
    headerRow->addStretch();
    QToolButton* rulers = makeIconButton(u"circle.grid.2x2"_s, tr("Toggle rulers"));
    rulers->setCheckable(true);
    connect(rulers, &QToolButton::toggled, this, [this](bool on) { canvas->setShowRulers(on); });
    headerRow->addWidget(rulers);
    QToolButton* guides = makeIconButton(u"rectangle.3.group"_s, tr("Toggle centre + thirds guides"));
    guides->setCheckable(true);
    connect(guides, &QToolButton::toggled, this, [this](bool on) { canvas->setShowGuides(on); });
    headerRow->addWidget(guides);
    playButton = makeIconButton(u"play.fill"_s, tr("Play the in, hold and out animation on a loop"));
    playButton->setObjectName(u"lowerThirdPlay"_s);
    playButton->setCheckable(true);
    playButton->setVisible(false);
    connect(playButton, &QToolButton::toggled, this, [this](bool on) { canvas->setMotionPlaying(on); });
    headerRow->addWidget(playButton);
    headerRow->addWidget(makeDivider(false));
    QToolButton* undoButton = makeIconButton(u"arrow.counterclockwise"_s, tr("Undo (Ctrl+Z)"));
    connect(undoButton, &QToolButton::clicked, this, [this] { undo(); });
    headerRow->addWidget(undoButton);
    QToolButton* redoButton = makeIconButton(u"arrow.clockwise"_s, tr("Redo (Ctrl+Shift+Z)"));
    connect(redoButton, &QToolButton::clicked, this, [this] { redo(); });
    headerRow->addWidget(redoButton);
    activeButton = new QPushButton(tr("Make Active"), header);
    activeButton->setObjectName(u"makeActiveButton"_s);
    activeButton->setCursor(Qt::PointingHandCursor);
    activeButton->setIcon(tintedSvgIcon(u"checkmark"_s, Qt::white, 12));
    connect(activeButton, &QPushButton::clicked, this, [this] { makeThemeActive(); });
    headerRow->addWidget(activeButton);
    auto* save = new QPushButton(tr("Save"), header);
    save->setObjectName(u"saveThemeButton"_s);
    save->setCursor(Qt::PointingHandCursor);
    save->setToolTip(tr("Save these changes without changing which theme is live."));
    save->setStyleSheet(u"background:transparent;color:rgba(255,255,255,0.85);border:1px solid %1;"
                        "border-radius:6px;padding:5px 12px;"_s.arg(QColor(0x2a, 0x2a, 0x2a).name()));
    connect(save, &QPushButton::clicked, this, [this] { saveTheme(); });
    headerRow->addWidget(save);
    auto* close = new QPushButton(tr("Close"), header);
    close->setCursor(Qt::PointingHandCursor);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    headerRow->addWidget(close);
    outer->addWidget(header);
    outsideNotice = makeOutsideChangeNoticeLabel(u"ThemeNotice"_s);
    outer->addWidget(outsideNotice);
    outer->addWidget(makeDivider(true));

    // showTemplate calls templateTooltipUpdater without testing it, so it must be in place before
    // loadTheme runs at the end.
    activeStateUpdater = [this](bool isActive) { updateActiveButton(isActive); };
    themeBuilder = [this] { return buildThemeFromEditor(); };
    templateTooltipUpdater = [this] { refreshTemplateTooltips(); };

    // Body: left column, centre, right column.
    auto* body = new QHBoxLayout;
    body->setContentsMargins(0, 0, 0, 0);
    body->setSpacing(0);
    outer->addLayout(body, 1);

    editedThemeId = engine->activeTheme.id;
    QWidget* left = buildLeftColumn();
    body->addWidget(left);
    refreshThemeLists();
    body->addWidget(makeDivider(false));

    auto* centre = new QWidget(this);
    centre->setStyleSheet(backgroundSheet(kPanelBackground));
    auto* centreLayout = new QVBoxLayout(centre);
    centreLayout->setContentsMargins(24, 24, 24, 24);
    centreLayout->addWidget(canvas);
    body->addWidget(centre, 1);
    editedTheme = engine->activeTheme;
    body->addWidget(makeDivider(false));

    inspectorColumn = new QWidget(this);
    // Column and scroll area start 16 px wider than the content's 344. fitInspectorWidth keeps
    // that gap when it resizes all three: content at its least width of 360 makes a column of 376.
    inspectorColumn->setFixedWidth(360);
    auto* columnLayout = new QVBoxLayout(inspectorColumn);
    columnLayout->setContentsMargins(0, 0, 0, 0);
    columnLayout->setSpacing(8);
    inspectorScroll = new QScrollArea(inspectorColumn);
    inspectorScroll->setWidgetResizable(true);
    inspectorScroll->setFixedWidth(360);
    inspectorScroll->setFrameShape(QFrame::NoFrame);
    inspectorScroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    inspectorScroll->setStyleSheet(backgroundSheet(kPanelBackground));
    inspectorContent = new QWidget;
    inspectorContent->setStyleSheet(backgroundSheet(kPanelBackground));
    inspectorContent->setMinimumWidth(344);
    inspectorContent->setMaximumWidth(344);
    auto* contentLayout = new QVBoxLayout(inspectorContent);
    contentLayout->setContentsMargins(12, 12, 12, 12);
    contentLayout->setSpacing(8);
    auto* objectsHeader = new QHBoxLayout;
    objectsHeader->addWidget(makeMonoCaption(tr("OBJECTS"), 10, 2, kLiveRed));
    objectsHeader->addStretch();
    auto* reset = new QToolButton(inspectorContent);
    reset->setObjectName(u"resetLayoutButton"_s);
    reset->setIcon(tintedSvgIcon(u"arrow.counterclockwise"_s, QColor(255, 255, 255, 150), 14));
    reset->setIconSize(QSize(14, 14));
    reset->setCursor(Qt::PointingHandCursor);
    reset->setToolTip(tr("Reset this theme's layout to the built-in default"));
    reset->setStyleSheet(u"QToolButton{border:none;background:transparent;}"_s);
    connect(reset, &QToolButton::clicked, this, [this] { resetTemplateLayout(); });
    objectsHeader->addWidget(reset);
    objectsHeader->addWidget(makeMonoCaption(tr("Z-ORDER"), 9, 1, QColor(255, 255, 255, 90)));
    contentLayout->addLayout(objectsHeader);
    auto* objectList = new QWidget(inspectorContent);
    objectListLayout = new QVBoxLayout(objectList);
    objectListLayout->setContentsMargins(0, 0, 0, 0);
    objectListLayout->setSpacing(2);
    contentLayout->addWidget(objectList);
    contentLayout->addWidget(makeDivider(true));
    auto* inspector = new QWidget(inspectorContent);
    inspectorLayout = new QVBoxLayout(inspector);
    inspectorLayout->setContentsMargins(0, 0, 0, 0);
    inspectorLayout->setSpacing(8);
    contentLayout->addWidget(inspector);
    contentLayout->addStretch();
    inspectorScroll->setWidget(inspectorContent);
    // The stretch gives the scroll area the free height, and the add buttons, placed outside it,
    // stay in view while the inspector scrolls.
    columnLayout->addWidget(inspectorScroll, 1);

    auto* addPanel = new QWidget(inspectorColumn);
    auto* addLayout = new QVBoxLayout(addPanel);
    addLayout->setContentsMargins(12, 0, 12, 12);
    addLayout->setSpacing(8);
    addLayout->addWidget(makeDivider(true));
    addLayout->addWidget(makeMonoCaption(tr("ADD OBJECT"), 10, 2, QColor(255, 255, 255, 140)));
    auto* addRow = new QHBoxLayout;
    addRow->setSpacing(8);
    const QStringList kinds{tr("Aa  Text"), tr("Shape"), tr("Image")};
    for (int kind = 0; kind < kinds.size(); ++kind) {
        auto* button = new QPushButton(kinds[kind], addPanel);
        button->setCursor(Qt::PointingHandCursor);
        connect(button, &QPushButton::clicked, this, [this, kind] { canvas->addObject(kind); });
        addRow->addWidget(button, 1);
    }
    addLayout->addLayout(addRow);
    columnLayout->addWidget(addPanel);
    body->addWidget(inspectorColumn);

    connect(canvas, &ObjectCanvasWidget::selectionChanged, this, [this] {
        rebuildObjectList();
        rebuildInspector();
    });
    // Only the list and the counts follow an object change. The inspector stays, since a rebuild
    // would replace the control that may be making the change.
    connect(canvas, &ObjectCanvasWidget::objectsChanged, this, [this] {
        rebuildObjectList();
        templateTooltipUpdater();
    });
    connect(canvas, &ObjectCanvasWidget::committed, this, [this] { pushUndoSnapshot(); });
    connect(engine, &KelvaneEngine::themesChanged, this, [this] {
        refreshThemeLists();
        followOutsideChange();
    });
    // The member has to be named through this: inside the constructor plain engine is the
    // parameter, which the lambda does not capture.
    connect(engine, &KelvaneEngine::themeChanged, this,
            [this] { activeStateUpdater(editedThemeId == this->engine->activeTheme.id); });

    auto* undoKey = new QShortcut(QKeySequence::Undo, this);
    connect(undoKey, &QShortcut::activated, this, [this] { undo(); });
    auto* redoKey = new QShortcut(QKeySequence::Redo, this);
    connect(redoKey, &QShortcut::activated, this, [this] { redo(); });
    // One Delete for the whole window: of two shortcuts on the same key Qt fires neither.
    auto* deleteKey = new QShortcut(QKeySequence::Delete, this);
    connect(deleteKey, &QShortcut::activated, this, [this] { deleteByFocus(); });

    loadTheme(editedTheme);
    updateActiveButton(editedThemeId == engine->activeTheme.id);
}

ThemeEditorDialog::~ThemeEditorDialog()
{
    // QDialog's destructor hides the window, which commits an open in-place rename: its
    // signals must not reach this half-destroyed window.
    for (QObject* child : {static_cast<QObject*>(templateList), static_cast<QObject*>(themeList),
                           static_cast<QObject*>(lowerThirdThemeList), static_cast<QObject*>(canvas)}) {
        if (child)
            disconnect(child, nullptr, this, nullptr);
    }
}

// Lets a caller write to an object without testing the index: with no such object the write lands
// in a static spare, reset on each miss, and does not reach the canvas. All misses share that
// spare, so the reference should not be kept; hasObject tells a real object from a miss.
CanvasObject& ThemeEditorDialog::editableObject(ObjectCanvasWidget* canvas, int index)
{
    if (CanvasObject* object = canvas ? canvas->objectAt(index) : nullptr)
        return *object;
    static CanvasObject fallback;
    fallback = CanvasObject();
    return fallback;
}

bool ThemeEditorDialog::hasObject(ObjectCanvasWidget* canvas, int index)
{
    return canvas && canvas->objectAt(index) != nullptr;
}

// Records the canvas as the newest step. After an undo the steps ahead are cut first: with five
// entries and the position at 2, entries 3 and 4 go, the new one lands at 3 and redo has nothing
// left. Over kUndoLimit the oldest entry drops out, and the position then points at the last one.
void ThemeEditorDialog::pushUndoSnapshot()
{
    if (undoPosition >= 0 && undoPosition < undoHistory.size() - 1)
        undoHistory.resize(undoPosition + 1);
    undoHistory.append({canvas->objects(), canvas->backgroundColor});
    if (undoHistory.size() > kUndoLimit)
        undoHistory.removeFirst();
    undoPosition = int(undoHistory.size()) - 1;
}

void ThemeEditorDialog::undo()
{
    if (undoPosition < 1)
        return;
    --undoPosition;
    restoreSnapshot(undoHistory.at(undoPosition));
}

void ThemeEditorDialog::redo()
{
    // With an empty history this compares -1 with -1 and returns.
    if (undoPosition >= undoHistory.size() - 1)
        return;
    ++undoPosition;
    restoreSnapshot(undoHistory.at(undoPosition));
}

// Puts back colour and objects without touching the position, which undo and redo have moved
// already. The other background values are not in the snapshot and are not reset.
void ThemeEditorDialog::restoreSnapshot(const EditorSnapshot& snapshot)
{
    const EditorSnapshot restored = snapshot; // the history may change under a listener
    canvas->backgroundColor = restored.backgroundColor;
    canvas->update();
    canvas->setObjects(restored.objects);
    rebuildObjectList();
    rebuildInspector();
}

void ThemeEditorDialog::showTemplate(int index)
{
    if (index < 0 || index >= editedTheme.slides.size())
        return;
    // Must come before the index changes: the canvas still holds the old template's objects, and
    // writing them back later would put them into the new one. loadTheme sets the index to -1 to
    // skip this, as the canvas then holds the previous theme's objects.
    syncCanvasToTemplate();
    currentTemplateIndex = index;
    const ContentTemplate& shown = editedTheme.slides.at(index);
    canvas->setObjects(toCanvasObjects(shown.objects));
    const bool lowerThird = shown.role == "lowerThird"_L1;
    canvas->setMotionPreviewEnabled(lowerThird);
    canvas->setSampleContent(shown.lowerThirdContent, editedTheme.contentLowerThirds);
    {
        const QSignalBlocker blocker(playButton);
        playButton->setChecked(false);
    }
    // The button no longer says it plays, so the motion stops with it.
    canvas->setMotionPlaying(false);
    playButton->setVisible(lowerThird);
    if (!shown.objects.isEmpty())
        canvas->setSelection(0);
    // The list is moved along only when it is not on this row yet, with signals blocked so that it
    // does not report the new row as another choice.
    if (templateList && templateList->currentRow() != index) {
        const QSignalBlocker blocker(templateList);
        templateList->setCurrentRow(index);
    }
    // These ids name objects of the template just left; if kept, they would make deleteObjects act
    // on them instead of on the canvas's selection.
    selectedObjectIds.clear();
    selectionAnchorId.clear();
    rebuildObjectList();
    rebuildInspector();
    templateTooltipUpdater();
    // A snapshot does not say which template it belongs to, so undoing past this point would put
    // one template's objects into another. Clearing last also drops steps recorded while the
    // canvas was being filled; the push then makes the shown state entry 0.
    undoHistory.clear();
    undoPosition = -1;
    pushUndoSnapshot();
}

void ThemeEditorDialog::syncCanvasToTemplate()
{
    if (currentTemplateIndex < 0 || currentTemplateIndex >= editedTheme.slides.size())
        return;
    editedTheme.slides[currentTemplateIndex].objects = toThemeObjects(canvas->objects());
}

// Replaces the edited theme and the canvas's background, then shows the first template.
// editedThemeId is not set here: the constructor assigns it beforehand, and followOutsideChange
// does nothing while it differs from the loaded theme's id.
void ThemeEditorDialog::loadTheme(const Theme& theme)
{
    editedTheme = theme;
    editedTheme.buildContentTemplates();
    loadedRecord = editorRecord(editedTheme);
    canvas->backgroundColor = editedTheme.background;
    canvas->update();
    setCanvasBackground(canvas, editedTheme.backgroundMode, editedTheme.gradientEnd, editedTheme.gradientAngle,
                        editedTheme.backgroundImagePath, editedTheme.backgroundFit, editedTheme.backgroundDim);
    currentTemplateIndex = -1;
    rebuildTemplateList();
    showTemplate(0);
}

void ThemeEditorDialog::setCanvasBackground(ObjectCanvasWidget* canvas, BackgroundMode mode,
                                            const QColor& gradientEnd, double angle, const QString& imagePath,
                                            BackgroundFit fit, double dim)
{
    // setBackground drops the cached image and repaints.
    canvas->setBackground(static_cast<int>(mode), gradientEnd, angle, imagePath, static_cast<int>(fit), dim);
}

// Reads all six values, lets the callback change them through the references, and writes the whole
// set back. It does not emit committed: callers do so when the change is finished, so a slider
// drag does not record each value.
void ThemeEditorDialog::editCanvasBackground(
    const std::function<void(BackgroundMode&, QColor&, double&, QString&, BackgroundFit&, double&)>& edit)
{
    auto mode = static_cast<BackgroundMode>(canvas->backgroundMode());
    QColor gradientEnd = canvas->gradientEndColor();
    double angle = canvas->gradientAngle();
    QString imagePath = canvas->backgroundImagePath();
    auto fit = static_cast<BackgroundFit>(canvas->backgroundFit());
    double dim = canvas->backgroundDim();
    edit(mode, gradientEnd, angle, imagePath, fit, dim);
    setCanvasBackground(canvas, mode, gradientEnd, angle, imagePath, fit, dim);
}

// Settings that were absent come into being with the first edit, starting from the defaults. The
// canvas is handed the result at once, together with the shown template's content, so its sample
// follows the edit.
void ThemeEditorDialog::editContentLowerThirds(const std::function<void(ContentLowerThirdSettings&)>& edit)
{
    ContentLowerThirdSettings settings = editedTheme.contentLowerThirds.value_or(ContentLowerThirdSettings());
    edit(settings);
    editedTheme.contentLowerThirds = settings;
    const bool shown = currentTemplateIndex >= 0 && currentTemplateIndex < editedTheme.slides.size();
    canvas->setSampleContent(shown ? editedTheme.slides.at(currentTemplateIndex).lowerThirdContent : QString(),
                             editedTheme.contentLowerThirds);
}

// The background is edited on the canvas, so editedTheme's own values may be out of date and the
// canvas's replace them in the copy. The classic objects are picked last, from templates that
// already include the canvas's newest objects.
Theme ThemeEditorDialog::buildThemeFromEditor()
{
    syncCanvasToTemplate();
    Theme theme = editedTheme;
    theme.background = canvas->backgroundColor;
    theme.backgroundMode = static_cast<BackgroundMode>(canvas->backgroundMode());
    theme.gradientEnd = canvas->gradientEndColor();
    theme.gradientAngle = canvas->gradientAngle();
    theme.backgroundImagePath = canvas->backgroundImagePath();
    theme.backgroundFit = static_cast<BackgroundFit>(canvas->backgroundFit());
    theme.backgroundDim = canvas->backgroundDim();
    takeObjectsFromTextTemplate(theme);
    return theme;
}

void ThemeEditorDialog::updateActiveButton(bool isActive)
{
    const QColor colour = isActive ? kActiveGreen : kLiveRed;
    activeButton->setText(isActive ? tr("Active") : tr("Make Active"));
    activeButton->setEnabled(!isActive);
    activeButton->setToolTip(isActive ? tr("This theme is already driving the audience output.")
                                      : tr("Push this theme to the live audience output."));
    activeButton->setStyleSheet(
        u"background:%1;color:white;border:none;border-radius:6px;padding:5px 12px;"_s.arg(colour.name()));
}

void ThemeEditorDialog::refreshTemplateTooltips()
{
    if (!templateList)
        return;
    // Should list and theme differ in length, the shorter bound keeps both lookups in range. The
    // shown template is counted on the canvas, as its entry in editedTheme may be behind.
    const int rows = std::min<int>(templateList->count(), int(editedTheme.slides.size()));
    for (int i = 0; i < rows; ++i) {
        const int n = i == currentTemplateIndex ? int(canvas->objects().size())
                                                : int(editedTheme.slides.at(i).objects.size());
        templateList->item(i)->setToolTip(n == 1 ? tr("1 object") : tr("%1 objects").arg(n));
    }
}

void ThemeEditorDialog::saveTheme()
{
    if (!themeBuilder)
        return;
    const Theme saved = themeBuilder();
    // Set before the engine is told: themesChanged leads to followOutsideChange, which then finds
    // the stored theme equal to loadedRecord and returns. In the other order the editor's own save
    // could be merged in as a change from outside.
    loadedRecord = editorRecord(saved);
    engine->upsertTheme(saved);
}

void ThemeEditorDialog::makeThemeActive()
{
    if (!themeBuilder)
        return;
    const Theme saved = themeBuilder();
    loadedRecord = editorRecord(saved);
    engine->saveAndActivateTheme(saved);
    activeStateUpdater(true);
}

// Three records meet here: loadedRecord as the common base, the editor's state and the engine's. A
// theme the engine no longer has, or one stored unchanged, ends the call early, so unsaved work is
// left alone when other themes change.
void ThemeEditorDialog::followOutsideChange()
{
    const auto stored = std::find_if(engine->themes.cbegin(), engine->themes.cend(),
                                     [this](const Theme& t) { return t.id == editedThemeId; });
    if (stored == engine->themes.cend() || editedTheme.id != editedThemeId)
        return;
    const QJsonObject theirs = editorRecord(*stored);
    if (theirs == loadedRecord)
        return;
    const QJsonObject mine = themeToJson(buildThemeFromEditor());
    const bool editedHere = mine != loadedRecord;
    const RecordMerge merge = mergeRecord(loadedRecord, mine, theirs);
    // Noted by id, because loadTheme returns to template 0 and the merge may have moved or removed
    // the one on view. If it is gone, the first stays.
    const QString shownTemplate =
        currentTemplateIndex >= 0 && currentTemplateIndex < editedTheme.slides.size()
            ? editedTheme.slides.at(currentTemplateIndex).id
            : QString();
    loadTheme(themeFromJson(merge.merged));
    // loadTheme has just set the base to the merged theme, but what is stored is theirs. If the
    // user renamed a template while a colour changed outside, the rename must keep differing from
    // the base, or the next outside change would treat it as already stored and could drop it.
    loadedRecord = theirs;
    for (int i = 0; i < editedTheme.slides.size(); ++i) {
        if (editedTheme.slides.at(i).id == shownTemplate && i != currentTemplateIndex) {
            showTemplate(i);
            break;
        }
    }
    activeStateUpdater(editedThemeId == engine->activeTheme.id);
    outsideNotice->setText(outsideChangeNotice(tr("This theme"), mergeOutcome(editedHere, merge.overlapped)));
    outsideNotice->setVisible(true);
}

void ThemeEditorDialog::deleteByFocus()
{
    // The order decides who gets the key: the theme list, then a text or value control, and
    // otherwise the canvas's objects, also when nothing has focus.
    QWidget* focused = focusWidget();
    if (themeList && focused == themeList) {
        deleteSelectedThemes();
        return;
    }
    if (editsTextOrValue(focused)) {
        // The control would have had the key but for this shortcut: hand it over.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
        QCoreApplication::sendEvent(focused, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_Delete, Qt::NoModifier);
        QCoreApplication::sendEvent(focused, &release);
        return;
    }
    deleteObjects();
}

void ThemeEditorDialog::deleteObjects()
{
    if (!selectedObjectIds.isEmpty()) {
        // The ids are copied, since the next line empties the set. Clearing before the removal
        // means a list rebuilt by the canvas's signals finds no ids of objects that are gone.
        const QSet<QString> ids = selectedObjectIds;
        selectedObjectIds.clear();
        selectionAnchorId.clear();
        canvas->removeObjects(ids);
    } else {
        canvas->deleteSelected();
    }
    rebuildObjectList();
    rebuildInspector();
}

// Shrinks the window to the screen less 40 px, but not below its minimum. With 1366 x 768
// available and a minimum of 1200 x 720 the limits are 1326 x 728; with only 700 px of height, 660
// would be too small and the limit stays 720. A smaller window keeps its size.
void ThemeEditorDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    QScreen* shown = screen() ? screen() : QGuiApplication::primaryScreen();
    if (!shown)
        return;
    const QRect available = shown->availableGeometry();
    QSize minimum = minimumSize();
    if (layout())
        minimum = minimum.expandedTo(layout()->minimumSize());
    const int widthLimit = std::max(minimum.width(), available.width() - 40);
    const int heightLimit = std::max(minimum.height(), available.height() - 40);
    if (width() > widthLimit || height() > heightLimit)
        resize(std::min(width(), widthLimit), std::min(height(), heightLimit));
}

} // namespace ryx
