/*
 * Builds the stage layout editor, with presets and saved layouts on the left, a canvas in the
 * middle and an inspector on the right. The canvas holds the layout being edited: the add buttons
 * and the inspector change it there, and the canvas's signals make the inspector rebuild itself.
 * The live layout and the saved ones are kept as JSON in QSettings. m_loadedRecord remembers the
 * record the edit started from, and both saving and making live compare the stored record with it
 * before they write, so that a change stored in the meantime is merged and not silently
 * overwritten.
 */
#include "editors/StageDisplayLayoutEditor.h"

#include "editors/GeometrySaver.h"
#include "editors/StageLayoutCanvas.h"
#include "engine/screens/DefaultStageLayout.h"
#include "model/RecordMerge.h"
#include "panels/PanelWidgets.h"
#include "render/stage/StageLayoutPainting.h"
#include "render/widgets/DialogChrome.h"
#include "render/widgets/Fonts.h"
#include "render/widgets/OutsideChangeNotice.h"
#include "render/widgets/TintedSvg.h"
#include "render/widgets/WidgetFactories.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QDateTime>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QJsonDocument>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QSettings>
#include <QShortcut>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace ryx {

namespace {

// Holds one layout as a JSON object, while the key below holds a JSON array of such objects.
const QString kLiveLayoutKey = u"stage/layoutJSON"_s;
const QString kSavedLayoutsKey = u"stage/savedLayouts"_s;
// Both filters serve adding a slot and choosing another file for an existing one, so the two offer
// the same types.
const QString kImageFilter = u"Images (*.png *.jpg *.jpeg *.bmp *.gif *.webp)"_s;
const QString kVideoFilter = u"Video (*.mp4 *.mov *.m4v *.webm)"_s;
const QColor kAccent(0xc8, 0x10, 0x2e);

// A combo box row stands for the entry at the same index. The element stores the enum value and
// not the row, so the order here can change without touching stored layouts.
constexpr StageObjectSource kOfferedSources[] = {
    StageObjectSource::CurrentSlide,       StageObjectSource::NextSlide,
    StageObjectSource::Timer,              StageObjectSource::SystemClock,
    StageObjectSource::PresentationName,   StageObjectSource::AiConfidence,
    StageObjectSource::StageMessage,       StageObjectSource::OperatorNote,
    StageObjectSource::SlideCount,         StageObjectSource::Playlist,
    StageObjectSource::ScriptureReference, StageObjectSource::ScriptureTranslation,
    StageObjectSource::ScriptureVerse,     StageObjectSource::NextScriptureReference,
    StageObjectSource::NextScriptureVerse,
};

// Stored values may be anything (1e300, -5, NaN); spin boxes get whole numbers in range.
int cut(double value, int low, int high)
{
    // NaN compares false with both bounds, so clamp would return it, and converting it to int is
    // undefined.
    if (std::isnan(value))
        return low;
    // Clamped while still a double, because converting 1e300 to int is undefined. The fraction is
    // dropped: 63.9 gives 63.
    return int(std::clamp(value, double(low), double(high)));
}

// Like cut, but to the nearest whole number: 12.5 gives 13 where cut gives 12. Clamping comes
// before the rounding too, so a huge value never gets that far.
int rounded(double value, int low, int high)
{
    return std::isnan(value) ? low : cut(std::round(std::clamp(value, double(low), double(high))), low, high);
}

// Used as the tail of new ids, which differ as long as two with the same prefix are not made
// within one millisecond.
QString millisecondsNow()
{
    return QString::number(QDateTime::currentMSecsSinceEpoch());
}

// The frame is in the units of the 1920 by 1080 stage. Fields not set here keep the defaults of
// StageElement, and the callers fill in what their type needs.
StageElement slotElement(const QString& prefix, StageElementType type, const QRectF& frame)
{
    StageElement element;
    element.id = prefix + millisecondsNow();
    element.type = type;
    element.frame = frame;
    return element;
}

QLabel* sectionLabel(const QString& text)
{
    return makeMonoLabel(text, 9, 1, QColor(255, 255, 255, 140));
}

QLabel* frameLabel(const QString& text)
{
    return makeMonoLabel(text, 9, 0, QColor(255, 255, 255, 120));
}

// The colour is only shown here; the caller connects the click and stores the choice.
QPushButton* swatchButton(const QColor& color)
{
    auto* button = new QPushButton;
    button->setFixedSize(40, 18);
    button->setCursor(Qt::PointingHandCursor);
    setColorSwatch(button, color);
    return button;
}

// The line has no parent yet. The caller must add it to a layout in use, which then takes over the
// line and both widgets. With stretch, the control is pushed to the right edge.
QHBoxLayout* row(QWidget* label, QWidget* control, bool stretch)
{
    auto* line = new QHBoxLayout;
    line->setContentsMargins(0, 0, 0, 0);
    line->addWidget(label);
    if (stretch)
        line->addStretch();
    line->addWidget(control);
    return line;
}

// Enter finishes a field's edit; in a dialog it would also press a button ("Close" among
// them) and drop the edits.
void keepEnterForFields(QWidget* window)
{
    // Reaches only the buttons that exist at the time of the call, so it has to run again whenever
    // the inspector has made new ones.
    for (QPushButton* button : window->findChildren<QPushButton*>())
        button->setAutoDefault(false);
}

// An empty path has no file name and shows as "(none)".
QString fileNameOf(const QString& path)
{
    const QString name = QFileInfo(path).fileName();
    return name.isEmpty() ? u"(none)"_s : name;
}

} // namespace

// Makes the presets anew on each call, in the order the sidebar lists them. Frames are x, y, width
// and height on a 1920 by 1080 stage. Element ids need to differ only within one layout: "clock"
// occurs in more than one preset.
QList<StageLayout> stageLayoutPresets()
{
    using A = StageTextAlign;
    using S = StageObjectSource;
    // Makes an element whose words come from a source, while the next helper makes one with fixed
    // words. Both read their strings as Latin-1, so the literals below must stay within that set.
    auto live = [](const char* id, S source, QRectF frame, double size, const char* color, const char* weight,
                   A align) {
        return makeStageSourceElement(QString::fromLatin1(id), frame, source, size, QString::fromLatin1(color),
                                      QString::fromLatin1(weight), align);
    };
    auto text = [](const char* id, const char* words, QRectF frame, double size, const char* color,
                   const char* weight, A align) {
        return makeStageTextElement(QString::fromLatin1(id), frame, QString::fromLatin1(words), size,
                                    QString::fromLatin1(color), QString::fromLatin1(weight), align);
    };
    auto layout = [](const QString& id, const QString& name, QList<StageElement> objects) {
        StageLayout result;
        result.id = id;
        result.name = name;
        result.objects = std::move(objects);
        return result;
    };
    // The frames are placed by hand so that they do not collide: in the first preset the current
    // slide runs from 180 to 560 and the NEXT label starts at 620. Moving or enlarging one means
    // checking its neighbours.
    return {
        layout(u"classic-now-next"_s, u"Classic NOW + NEXT"_s,
               {live("cue-title", S::PresentationName, {80, 30, 1500, 60}, 32, "#FFFFFF", "bold", A::Left),
                text("stage-badge", "STAGE", {1620, 30, 270, 60}, 28, "#EF4444", "bold", A::Right),
                text("now-label", "NOW", {80, 130, 200, 36}, 22, "#888888", "bold", A::Left),
                live("current", S::CurrentSlide, {80, 180, 1760, 380}, 88, "#FFFFFF", "bold", A::Left),
                text("next-label", "NEXT", {80, 620, 200, 36}, 22, "#888888", "bold", A::Left),
                live("next", S::NextSlide, {80, 670, 1760, 320}, 52, "#AAAAAA", "regular", A::Left),
                live("clock", S::SystemClock, {1500, 1010, 380, 50}, 32, "#FFFFFF", "bold", A::Right)}),
        defaultStageLayout(),
        layout(u"speaker-view"_s, u"Speaker View"_s,
               {live("current", S::CurrentSlide, {80, 80, 1760, 760}, 110, "#FFFFFF", "bold", A::Center),
                live("timer", S::Timer, {80, 900, 1760, 130}, 96, "#F59E0B", "bold", A::Center)}),
        layout(u"scripture-reader"_s, u"Scripture Reader"_s,
               {text("now-label", "NOW", {80, 70, 300, 40}, 26, "#888888", "bold", A::Left),
                live("now-ref", S::ScriptureReference, {80, 120, 1100, 56}, 40, "#EF4444", "bold", A::Left),
                live("now-translation", S::ScriptureTranslation, {1200, 128, 640, 48}, 32, "#888888", "regular",
                     A::Right),
                live("now-verse", S::ScriptureVerse, {80, 200, 1760, 460}, 84, "#FFFFFF", "bold", A::Left),
                text("next-label", "NEXT", {80, 740, 600, 36}, 22, "#888888", "bold", A::Left),
                live("next-ref", S::NextScriptureReference, {80, 786, 1760, 44}, 30, "#EF4444", "bold", A::Left),
                live("next-verse", S::NextScriptureVerse, {80, 838, 1760, 160}, 44, "#AAAAAA", "regular",
                     A::Left),
                live("clock", S::SystemClock, {1500, 1010, 380, 50}, 32, "#FFFFFF", "bold", A::Right)}),
    };
}

// A missing key, broken JSON or a value that is not an array all give an empty array, so callers
// need no error case.
QJsonArray readSavedStageLayouts()
{
    return QJsonDocument::fromJson(QSettings().value(kSavedLayoutsKey).toByteArray()).array();
}

// Replaces the whole list. Callers read it, alter their copy and hand all of it back.
void writeSavedStageLayouts(const QJsonArray& layouts)
{
    QSettings().setValue(kSavedLayoutsKey, QJsonDocument(layouts).toJson(QJsonDocument::Compact));
}

// Falls back to the default layout only when nothing is stored. Text that is stored but cannot be
// parsed reaches the converter as an empty object.
StageLayout readLiveStageLayoutSetting()
{
    const QByteArray saved = QSettings().value(kLiveLayoutKey).toByteArray();
    if (saved.isEmpty())
        return defaultStageLayout();
    return stageLayoutFromJson(QJsonDocument::fromJson(saved).object());
}

// QColor::name gives #rrggbb without alpha, so a half transparent fill shows as a solid swatch.
void setColorSwatch(QAbstractButton* button, const QColor& color)
{
    button->setStyleSheet(u"background:%1;border:1px solid %2;"_s.arg(color.name(), u"#2a2a2a"_s));
}

// The QPointer becomes null by itself when the editor is destroyed, so the holder kept between
// calls never points at a dead window.
StageDisplayLayoutEditor* openStageLayoutEditor(QWidget* parent)
{
    static QPointer<StageDisplayLayoutEditor> holder;
    return editorwindows::openSingleWindow(holder, u"stageLayout"_s, parent);
}

// The order matters here: the canvas and the inspector's layout must exist before showLayout runs,
// and the first layout and the saved list are filled in before their signals are connected. The
// inspector is therefore built once by hand at the end.
StageDisplayLayoutEditor::StageDisplayLayoutEditor(QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(tr("Stage Editor"));
    setMinimumSize(1200, 720);
    setStyleSheet(dialogStyleSheet(kDialogBackgroundDeep));

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);

    auto* topBar = new QWidget;
    topBar->setObjectName(u"CenterStage"_s);
    auto* top = new QHBoxLayout(topBar);
    top->setContentsMargins(12, 8, 12, 8);
    top->setSpacing(8);
    top->addWidget(makeMonoLabel(tr("STAGE EDITOR"), 13, 2, QColor(255, 255, 255, 150)));
    top->addStretch();
    // Captures the constructor's locals by reference, so it can be used only while the constructor
    // runs. The connection itself keeps just the member pointer passed in.
    auto addButton = [&](const QString& text, void (StageDisplayLayoutEditor::*action)()) {
        auto* button = new QPushButton(text);
        button->setCursor(Qt::PointingHandCursor);
        button->setFont(uiFont(11));
        connect(button, &QPushButton::clicked, this, action);
        top->addWidget(button);
    };
    addButton(tr("+ Text"), &StageDisplayLayoutEditor::addTextSlot);
    addButton(tr("+ Live"), &StageDisplayLayoutEditor::addLiveSlot);
    addButton(tr("+ Shape"), &StageDisplayLayoutEditor::addShapeSlot);
    addButton(tr("+ Image"), &StageDisplayLayoutEditor::addImageSlot);
    addButton(tr("+ Video"), &StageDisplayLayoutEditor::addVideoSlot);
    m_makeLive = new QPushButton(tr("Make Live"));
    m_makeLive->setObjectName(u"stageMakeLive"_s);
    m_makeLive->setCursor(Qt::PointingHandCursor);
    m_makeLive->setIcon(tintedSvgIcon(u"checkmark"_s, Qt::white, 12));
    m_makeLive->setToolTip(tr("Push this layout to the stage display."));
    m_makeLive->setStyleSheet(
        u"background:%1;color:white;border:none;border-radius:6px;padding:5px 12px;"_s.arg(u"#22c55e"_s));
    connect(m_makeLive, &QPushButton::clicked, this, &StageDisplayLayoutEditor::makeLive);
    top->addWidget(m_makeLive);
    auto* close = new QPushButton(tr("Close"));
    close->setCursor(Qt::PointingHandCursor);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    top->addWidget(close);
    outer->addWidget(topBar);
    // takeInOutsideChange fills this in and shows it when the stored record turns out to have
    // changed.
    m_notice = makeOutsideChangeNoticeLabel(u"StageLayoutNotice"_s);
    outer->addWidget(m_notice);
    outer->addWidget(makeDivider(true));

    auto* body = new QHBoxLayout;
    body->setContentsMargins(0, 0, 0, 0);
    body->setSpacing(0);
    outer->addLayout(body, 1);

    auto* sidebar = new QWidget;
    sidebar->setObjectName(u"Sidebar"_s);
    sidebar->setFixedWidth(220);
    sidebar->setStyleSheet(u"#Sidebar{background:%1;}"_s.arg(u"#080808"_s));
    auto* side = new QVBoxLayout(sidebar);
    side->setContentsMargins(8, 8, 8, 8);
    side->setSpacing(8);
    side->addWidget(makeMonoLabel(tr("PRESETS"), 10, 2, QColor(255, 255, 255, 140)));
    auto* presetList = new QListWidget;
    presetList->setObjectName(u"presetList"_s);
    presetList->setTextElideMode(Qt::ElideRight);
    // This same list is copied into the preset handler below, so a row number always finds the
    // layout whose name it shows.
    const QList<StageLayout> presets = stageLayoutPresets();
    for (const StageLayout& preset : presets)
        presetList->addItem(preset.name);
    side->addWidget(presetList);
    auto* hint = makeMonoLabel(tr("Pick a preset to start, drag slots to reposition, then Make Live."), 9, 0,
                               QColor(255, 255, 255, 110));
    hint->setWordWrap(true);
    side->addWidget(hint);
    side->addWidget(makeMonoLabel(tr("SAVED LAYOUTS"), 10, 2, QColor(255, 255, 255, 140)));
    m_savedList = new QListWidget;
    m_savedList->setObjectName(u"savedList"_s);
    m_savedList->setTextElideMode(Qt::ElideRight);
    m_savedList->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_savedList->setContextMenuPolicy(Qt::CustomContextMenu);
    side->addWidget(m_savedList, 1);
    auto* save = new QPushButton(tr("Save current…"));
    save->setCursor(Qt::PointingHandCursor);
    side->addWidget(save);
    body->addWidget(sidebar);
    body->addWidget(makeDivider(false));

    auto* centre = new QWidget;
    centre->setObjectName(u"CenterStage"_s);
    centre->setStyleSheet(u"#CenterStage{background:%1;}"_s.arg(u"#080808"_s));
    auto* centreLayout = new QVBoxLayout(centre);
    centreLayout->setContentsMargins(24, 24, 24, 24);
    // Created without a parent; adding it to the layout makes the centre widget its owner.
    m_canvas = new StageLayoutCanvas;
    centreLayout->addWidget(m_canvas);
    body->addWidget(centre, 1);
    body->addWidget(makeDivider(false));

    auto* right = new QWidget;
    right->setObjectName(u"RightPanel"_s);
    right->setFixedWidth(300);
    right->setStyleSheet(u"#RightPanel{background:%1;}"_s.arg(u"#080808"_s));
    auto* rightLayout = new QVBoxLayout(right);
    rightLayout->setContentsMargins(12, 12, 12, 12);
    rightLayout->setSpacing(8);
    rightLayout->addWidget(makeMonoLabel(tr("INSPECTOR"), 10, 2, kAccent));
    // The inspector has a widget and layout of its own, so clearing it on a rebuild leaves the
    // heading above in place.
    auto* inspector = new QWidget;
    inspector->setObjectName(u"RightPanel"_s);
    m_inspector = new QVBoxLayout(inspector);
    m_inspector->setContentsMargins(0, 0, 0, 0);
    m_inspector->setSpacing(8);
    rightLayout->addWidget(inspector);
    rightLayout->addStretch();
    body->addWidget(right);

    // Sets both the canvas and m_loadedRecord, so the editor opens on the live layout with a
    // record to compare against.
    showLayout(readLiveStageLayoutSetting());
    refreshSavedLayoutList();

    connect(save, &QPushButton::clicked, this, &StageDisplayLayoutEditor::saveCurrentLayout);
    connect(m_savedList, &QListWidget::currentRowChanged, this, &StageDisplayLayoutEditor::loadSavedLayout);
    connect(m_savedList, &QWidget::customContextMenuRequested, this,
            &StageDisplayLayoutEditor::showSavedLayoutMenu);
    // The row is -1 when the list has no current item, and then the canvas keeps its layout.
    connect(presetList, &QListWidget::currentRowChanged, this, [this, presets](int row) {
        if (row >= 0 && row < presets.size())
            showLayout(presets[row]);
    });
    // A rebuild replaces the controls, including the one in use. This is why edits in progress
    // only repaint the canvas and emit changed when they are finished.
    connect(m_canvas, &StageLayoutCanvas::selectionChanged, this, &StageDisplayLayoutEditor::rebuildInspector);
    connect(m_canvas, &StageLayoutCanvas::changed, this, &StageDisplayLayoutEditor::rebuildInspector);

    // One window-wide shortcut; a text field takes its own Delete key first.
    auto* remove = new QShortcut(QKeySequence::Delete, this);
    remove->setContext(Qt::WindowShortcut);
    connect(remove, &QShortcut::activated, m_canvas, &StageLayoutCanvas::deleteSelected);

    // The layout went into the canvas before the signals were connected, so nothing has filled the
    // inspector so far.
    rebuildInspector();
}

// The frame is centred on the stage: 760 + 400 / 2 is 960 and 480 + 120 / 2 is 540.
void StageDisplayLayoutEditor::addTextSlot()
{
    StageElement element = slotElement(u"text-"_s, StageElementType::Text, {760, 480, 400, 120});
    element.text = u"Text"_s;
    element.align = StageTextAlign::Center;
    m_canvas->addElement(element);
}

// Starts on the current slide; the inspector's source list changes that later. The weight must be
// the exact word "bold", as the Bold checkbox compares with it.
void StageDisplayLayoutEditor::addLiveSlot()
{
    StageElement element = slotElement(u"live-"_s, StageElementType::LinkedText, {560, 440, 800, 200});
    element.source = StageObjectSource::CurrentSlide;
    element.fontSize = 64;
    element.fontWeight = u"bold"_s;
    element.align = StageTextAlign::Center;
    m_canvas->addElement(element);
}

void StageDisplayLayoutEditor::addShapeSlot()
{
    StageElement element = slotElement(u"shape-"_s, StageElementType::Shape, {760, 480, 400, 200});
    // The same grey the inspector's swatch shows for a shape without a fill.
    element.fill = QColor(0x33, 0x33, 0x33);
    m_canvas->addElement(element);
}

void StageDisplayLayoutEditor::addImageSlot()
{
    addFileSlot(false);
}

void StageDisplayLayoutEditor::addVideoSlot()
{
    addFileSlot(true);
}

// Serves images and videos. The element is made only after a file was chosen, so cancelling leaves
// the layout untouched. What is stored is the path, not the contents of the file.
void StageDisplayLayoutEditor::addFileSlot(bool video)
{
    const QString path = QFileDialog::getOpenFileName(this, video ? tr("Choose video") : tr("Choose image"),
                                                      QString(), video ? kVideoFilter : kImageFilter);
    if (path.isEmpty())
        return;
    StageElement element = slotElement(video ? u"video-"_s : u"image-"_s,
                                       video ? StageElementType::Video : StageElementType::Image,
                                       {660, 340, 600, 400});
    element.src = path;
    element.opacity = 1;
    m_canvas->addElement(element);
}

// Gives the selected image or video slot another file. The label is the one in the inspector that
// shows the file's name; it may be null.
void StageDisplayLayoutEditor::chooseSlotFile(QLabel* fileName)
{
    StageElement* element = m_canvas->selectedElement();
    if (!element)
        return;
    // Read before the file dialog opens, because it decides which filter and title the dialog
    // gets.
    const bool video = element->type == StageElementType::Video;
    const QString path = QFileDialog::getOpenFileName(this, tr("Choose %1").arg(video ? u"video"_s : u"image"_s),
                                                      QString(), video ? kVideoFilter : kImageFilter);
    // The dialog runs an event loop; the slot may be gone by now.
    element = m_canvas->selectedElement();
    if (path.isEmpty() || !element)
        return;
    element->src = path;
    if (fileName)
        fileName->setText(fileNameOf(path));
    m_canvas->update();
    // Comes last, since it rebuilds the inspector and so replaces the label that was just updated.
    emit m_canvas->changed();
}

// Stores the canvas's layout under a name, over the entry with the same id or as a new one.
// Cancelling, or a name of nothing but spaces, stores nothing.
void StageDisplayLayoutEditor::saveCurrentLayout()
{
    bool ok = false;
    const QString text = QInputDialog::getText(this, tr("Save Stage Layout"), tr("Layout name"), QLineEdit::Normal,
                                               m_canvas->layout().name, &ok);
    const QString name = text.trimmed();
    if (!ok || name.isEmpty())
        return;
    // Read only after the name dialog has closed, so entries stored while it was open are
    // included.
    QJsonArray saved = readSavedStageLayouts();
    // Stays empty when no entry has the canvas's id, as for a layout saved for the first time;
    // there is then nothing to compare with.
    std::optional<StageLayout> stored;
    for (const QJsonValue& entry : std::as_const(saved))
        if (entry.toObject().value("id"_L1).toString() == m_canvas->layout().id)
            stored = stageLayoutFromJson(entry.toObject());
    // When both sides changed the same thing, the save stops here with the merged layout on the
    // canvas and a notice above it. Saving again goes through, because m_loadedRecord has by then
    // moved on to the stored version.
    if (!takeInOutsideChange(stored))
        return;
    // Fetched again after the check, which may have put a merged layout on the canvas.
    StageLayout layout = m_canvas->layout();
    layout.name = name;
    // An empty id or "default" gets a fresh one, so the layout becomes an entry of its own. Other
    // ids are kept: saving the preset "speaker-view" twice replaces one entry and does not add a
    // second.
    if (layout.id.isEmpty() || layout.id == u"default"_s)
        layout.id = u"layout-"_s + millisecondsNow();

    const QJsonObject object = stageLayoutToJson(layout);
    bool replaced = false;
    // Replacing in place keeps the entry's position in the list; a new layout goes to the end.
    for (qsizetype i = 0; i < saved.size(); ++i) {
        if (saved[i].toObject().value("id"_L1).toString() == layout.id) {
            saved[i] = object;
            replaced = true;
            break;
        }
    }
    if (!replaced)
        saved.append(object);
    writeSavedStageLayouts(saved);
    // The canvas takes over the new name and id, so the next save finds this same entry, and
    // m_loadedRecord matches what was just written.
    showLayout(layout);
    refreshSavedLayoutList();
}

void StageDisplayLayoutEditor::refreshSavedLayoutList()
{
    // Clearing and filling the list moves its current row. Unblocked, that would call
    // loadSavedLayout and replace the layout being edited.
    const QSignalBlocker quiet(m_savedList);
    m_savedList->clear();
    for (const QJsonValue& entry : readSavedStageLayouts()) {
        // An entry without a name still gets a row, since row numbers are used as indexes into the
        // stored array.
        const QString name = entry.toObject().value("name"_L1).toString();
        m_savedList->addItem(name.isEmpty() ? tr("Untitled") : name);
    }
}

// Reads the stored list again and checks the row against it, because the list may have become
// shorter since it was shown. A row of -1 means that nothing is current.
void StageDisplayLayoutEditor::loadSavedLayout(int row)
{
    if (row < 0)
        return;
    const QJsonArray saved = readSavedStageLayouts();
    if (row < saved.size())
        showLayout(stageLayoutFromJson(saved[row].toObject()));
}

void StageDisplayLayoutEditor::showSavedLayoutMenu(const QPoint& position)
{
    if (m_savedList->currentRow() < 0)
        return;
    QMenu menu(this);
    QAction* remove = menu.addAction(tr("Delete Layout"));
    // Dismissing the menu returns null, which is not the delete action either.
    if (menu.exec(m_savedList->viewport()->mapToGlobal(position)) != remove)
        return;
    // The menu runs an event loop, so the row and the stored list are both taken afresh after it
    // closes. The canvas is not touched: a layout that is open stays open when its saved entry
    // goes.
    const int row = m_savedList->currentRow();
    QJsonArray saved = readSavedStageLayouts();
    if (row >= 0 && row < saved.size()) {
        saved.removeAt(row);
        writeSavedStageLayouts(saved);
    }
    refreshSavedLayoutList();
}

StageDisplayLayoutEditor::~StageDisplayLayoutEditor()
{
    // Hidden while still whole: the focused field's closing edit must not reach a half
    // destroyed editor, and is no commit.
    m_rebuilding = true;
    hide();
}

// Stores the canvas's layout as the live one and announces it. The saved list is not changed by
// this.
void StageDisplayLayoutEditor::makeLive()
{
    const StageLayout live = readLiveStageLayoutSetting();
    // Only a live layout with the same id can be a newer version of the one being edited. With
    // another id there is nothing to merge, and the live layout is simply replaced.
    if (!takeInOutsideChange(live.id == m_canvas->layout().id ? std::optional(live) : std::nullopt))
        return;
    // Fetched after the check, so it includes whatever the merge took in.
    const StageLayout layout = m_canvas->layout();
    QSettings().setValue(kLiveLayoutKey, QJsonDocument(stageLayoutToJson(layout)).toJson(QJsonDocument::Compact));
    // From now on this is the record to compare with; otherwise the next press would take this
    // very write for a change made elsewhere.
    m_loadedRecord = stageLayoutToJson(layout);
    m_makeLive->setText(tr("Live ✓"));
    // Emitted after the setting is written, so a receiver that reads the setting finds this
    // layout.
    emit layoutMadeLive(layout);
}

// Layouts are loaded through here so that the canvas and m_loadedRecord always change together.
// Setting the canvas alone would leave the next save comparing with the record of another layout.
void StageDisplayLayoutEditor::showLayout(const StageLayout& layout)
{
    m_canvas->setLayout(layout);
    m_loadedRecord = stageLayoutToJson(layout);
}

// Compares the stored record with the one the edit started from and merges when they differ. True
// means the caller may write; false means that the same part was changed on both sides and the
// user should look first. In both merge cases the canvas already shows the result when this
// returns.
bool StageDisplayLayoutEditor::takeInOutsideChange(const std::optional<StageLayout>& stored)
{
    if (!stored)
        return true;
    // Read into a layout and written out again, just as m_loadedRecord was. Both have been through
    // the same conversion, so a mere difference in how the JSON was stored does not count as a
    // change.
    const QJsonObject theirs = stageLayoutToJson(*stored);
    if (theirs == m_loadedRecord)
        return true;
    const QJsonObject mine = stageLayoutToJson(m_canvas->layout());
    // A three-way merge: the common starting point, the canvas's version and the stored version.
    const RecordMerge merge = mergeRecord(m_loadedRecord, mine, theirs);
    m_canvas->setLayout(stageLayoutFromJson(merge.merged));
    // Set to the stored record and not to the merged one, which nobody has written yet. The edits
    // made here thus still count as differences, while the outside change is not reported a second
    // time.
    m_loadedRecord = theirs;
    const OutsideChangeOutcome outcome =
        merge.overlapped ? OutsideChangeOutcome::Overlapped : OutsideChangeOutcome::SavedTogether;
    m_notice->setText(outsideChangeNotice(tr("This layout"), outcome));
    m_notice->setVisible(true);
    return !merge.overlapped;
}

// Closes an edit whose steps only repainted the canvas. During a rebuild or in the destructor the
// flag is set, and the edit that a field finishes while being hidden is ignored.
void StageDisplayLayoutEditor::finishEdit()
{
    if (!m_rebuilding)
        emit m_canvas->changed();
}

// Throws all controls away and makes new ones for the selected element. Values are always set
// before the signals are connected, so showing an element never alters it, even where a stored
// value lies outside a control's range.
void StageDisplayLayoutEditor::rebuildInspector()
{
    // Hiding a focused field finishes its edit, which would rebuild from inside the rebuild.
    m_rebuilding = true;
    clearLayout(m_inspector);
    m_rebuilding = false;

    // Valid for this pass only. The handlers below must not keep it, since the slot may be deleted
    // before they run.
    StageElement* element = m_canvas->selectedElement();
    if (!element) {
        m_inspector->addWidget(makeMonoLabel(tr("Select a slot to edit"), 10, 0, QColor(255, 255, 255, 110)));
        // Needed on this early way out too, because the constructor relies on this method to cover
        // the window's other buttons.
        keepEnterForFields(this);
        return;
    }
    StageLayoutCanvas* canvas = m_canvas;
    // Every control edits the selection as it is when the control is used.
    auto edit = [canvas](auto&& change, bool finished) {
        if (StageElement* selected = canvas->selectedElement()) {
            change(*selected);
            canvas->update();
            if (finished)
                emit canvas->changed();
        }
    };

    const StageElementType type = element->type;
    const bool linked = type == StageElementType::LinkedText;
    const bool isText = type == StageElementType::Text || linked;
    m_inspector->addWidget(
        sectionLabel(linked ? tr("LIVE TEXT") : type == StageElementType::Text ? tr("TEXT") : tr("OBJECT")));

    if (linked) {
        auto* sources = new QComboBox;
        sources->setObjectName(u"sourceCombo"_s);
        // A source that is not on offer shows as the first entry, but the element keeps it until
        // the user picks another.
        int current = 0;
        for (int i = 0; i < int(std::size(kOfferedSources)); ++i) {
            sources->addItem(stageObjectSourceLabel(int(kOfferedSources[i])));
            if (element->source == kOfferedSources[i])
                current = i;
        }
        sources->setCurrentIndex(current);
        // Unlike currentIndexChanged, activated is sent only for a choice made by the user.
        connect(sources, &QComboBox::activated, this, [edit](int index) {
            if (index >= 0 && index < int(std::size(kOfferedSources)))
                edit([index](StageElement& e) { e.source = kOfferedSources[index]; }, true);
        });
        m_inspector->addWidget(sources);
    } else if (type == StageElementType::Text) {
        auto* field = new QLineEdit(element->text);
        field->setObjectName(u"textField"_s);
        // Each keystroke repaints the canvas but does not finish the edit, as a rebuild would
        // replace the field while the user is still typing.
        connect(field, &QLineEdit::textEdited, this,
                [edit](const QString& text) { edit([&](StageElement& e) { e.text = text; }, false); });
        connect(field, &QLineEdit::editingFinished, this, &StageDisplayLayoutEditor::finishEdit);
        m_inspector->addWidget(field);
    } else if (type == StageElementType::Shape) {
        // A shape without a fill shows grey here, and its fill stays unset until a colour is
        // chosen.
        auto* swatch = swatchButton(element->fill.value_or(QColor(0x33, 0x33, 0x33)));
        swatch->setObjectName(u"fillSwatch"_s);
        connect(swatch, &QPushButton::clicked, this, [this, edit] {
            const StageElement* e = m_canvas->selectedElement();
            const QColor start = e && e->fill ? *e->fill : QColor(0x33, 0x33, 0x33);
            const QColor chosen = QColorDialog::getColor(start, this, tr("Fill Color"),
                                                         QColorDialog::ShowAlphaChannel);
            // Cancelling gives an invalid colour. The edit looks up the selection again, as it may
            // have changed while the colour dialog was open.
            if (chosen.isValid())
                edit([&](StageElement& s) { s.fill = chosen; }, true);
        });
        m_inspector->addLayout(row(sectionLabel(tr("FILL")), swatch, true));
    } else {
        m_inspector->addWidget(sectionLabel(tr("SOURCE")));
        auto* name = makeMonoLabel(fileNameOf(element->src), 9, 0, QColor(255, 255, 255, 150));
        name->setObjectName(u"sourceName"_s);
        name->setTextFormat(Qt::PlainText); // the file's name, as it is
        name->setWordWrap(true);
        m_inspector->addWidget(name);
        auto* choose = new QPushButton(tr("Choose file…"));
        choose->setCursor(Qt::PointingHandCursor);
        connect(choose, &QPushButton::clicked, this, [this, name] { chooseSlotFile(name); });
        m_inspector->addWidget(choose);
    }

    if (isText) {
        auto* size = new QSpinBox;
        size->setObjectName(u"sizeSpin"_s);
        size->setRange(8, 240);
        // A stored size of 300 shows as 240 and remains 300 until the box is changed.
        size->setValue(cut(element->fontSize, 8, 240));
        // Follows each step, so the text on the canvas grows or shrinks while the arrows are held;
        // leaving the box or pressing Enter finishes the edit.
        connect(size, &QSpinBox::valueChanged, this,
                [edit](int value) { edit([&](StageElement& e) { e.fontSize = value; }, false); });
        connect(size, &QSpinBox::editingFinished, this, &StageDisplayLayoutEditor::finishEdit);
        m_inspector->addLayout(row(sectionLabel(tr("SIZE")), size, true));

        auto* colour = swatchButton(element->fontColor);
        colour->setObjectName(u"colorSwatch"_s);
        connect(colour, &QPushButton::clicked, this, [this, edit] {
            const StageElement* e = m_canvas->selectedElement();
            const QColor chosen = QColorDialog::getColor(e ? e->fontColor : QColor(Qt::white), this,
                                                         tr("Text Color"));
            if (chosen.isValid())
                edit([&](StageElement& s) { s.fontColor = chosen; }, true);
        });
        m_inspector->addLayout(row(sectionLabel(tr("COLOR")), colour, true));

        auto* bold = new QCheckBox(tr("Bold"));
        bold->setObjectName(u"boldCheck"_s);
        // Any weight other than "bold" shows as unchecked. Switching the box off stores "regular",
        // whatever the weight was before.
        bold->setChecked(element->fontWeight == u"bold"_s);
        connect(bold, &QCheckBox::toggled, this, [edit](bool on) {
            edit([on](StageElement& e) { e.fontWeight = on ? u"bold"_s : u"regular"_s; }, true);
        });
        m_inspector->addWidget(bold);

        m_inspector->addWidget(sectionLabel(tr("ALIGN")));
        auto* pill = new QWidget;
        pill->setObjectName(u"SegPill"_s);
        auto* pillLayout = new QHBoxLayout(pill);
        pillLayout->setContentsMargins(0, 0, 0, 0);
        pillLayout->setSpacing(0);
        auto* group = new QButtonGroup(pill);
        group->setExclusive(true);
        const QString names[] = {tr("Left"), tr("Center"), tr("Right")};
        // The button's number is the stored alignment, cast both ways, so the names must stay in
        // the order of StageTextAlign.
        for (int id = 0; id < 3; ++id) {
            auto* button = new QToolButton;
            button->setObjectName(u"SegBtn"_s);
            button->setText(names[id]);
            button->setCheckable(true);
            button->setChecked(int(element->align) == id);
            group->addButton(button, id);
            pillLayout->addWidget(button);
        }
        connect(group, &QButtonGroup::idClicked, this, [edit](int id) {
            edit([id](StageElement& e) { e.align = StageTextAlign(id); }, true);
        });
        m_inspector->addWidget(pill);

        // The handlers below call the same function again at the time of use, so they start from
        // the element's current scaling and not from this copy.
        const TextFit fit = effectiveStageTextFit(*element);
        auto* modes = new QComboBox;
        modes->setObjectName(u"fitCombo"_s);
        modes->setToolTip(tr("Text down keeps long verses inside the box instead of cutting them off."));
        const std::pair<TextFitMode, QString> offered[] = {{TextFitMode::None, tr("None")},
                                                           {TextFitMode::UpOrDown, tr("Text up or down")},
                                                           {TextFitMode::Up, tr("Text up")},
                                                           {TextFitMode::Down, tr("Text down")}};
        for (const auto& [mode, label] : offered) {
            // The mode travels as the item's data, so the order of the entries is free.
            modes->addItem(label, int(mode));
            if (mode == fit.mode)
                modes->setCurrentIndex(modes->count() - 1);
        }
        connect(modes, &QComboBox::activated, this, [edit, modes](int index) {
            const int mode = modes->itemData(index).toInt();
            edit(
                [mode](StageElement& e) {
                    TextFit chosen = effectiveStageTextFit(e);
                    chosen.mode = TextFitMode(mode);
                    // Keeps the pair valid: at least 1, and the maximum not below the minimum. A
                    // minimum of 20 with a maximum of 10 becomes 20 and 20.
                    chosen.minFontSize = std::max(1.0, chosen.minFontSize);
                    chosen.maxFontSize = std::max(chosen.minFontSize, chosen.maxFontSize);
                    e.scaling = chosen;
                },
                true);
        });
        m_inspector->addLayout(row(sectionLabel(tr("Scaling").toUpper()), modes, true));

        // The limits mean nothing without scaling. Choosing a mode finishes an edit, and the
        // rebuild that follows makes these boxes appear or go.
        if (fit.mode != TextFitMode::None) {
            auto* minimum = new QSpinBox;
            minimum->setObjectName(u"minSpin"_s);
            auto* maximum = new QSpinBox;
            maximum->setObjectName(u"maxSpin"_s);
            for (QSpinBox* box : {minimum, maximum}) {
                box->setRange(1, 1000);
                // Reports a typed number when it is complete. Otherwise typing 120 as the maximum
                // would pass through 1 and drag a minimum of 40 down to 1 on the way.
                box->setKeyboardTracking(false);
            }
            minimum->setValue(rounded(fit.minFontSize, 1, 1000));
            maximum->setValue(rounded(fit.maxFontSize, 1, 1000));
            connect(minimum, &QSpinBox::valueChanged, this, [edit](int v) {
                edit(
                    [v](StageElement& e) {
                        TextFit f = effectiveStageTextFit(e);
                        const double lowest = std::max(1.0, double(v));
                        // The maximum gives way to the new minimum: entering 60 with a maximum of
                        // 48 makes both 60.
                        f.maxFontSize = std::max({f.maxFontSize, double(v), lowest});
                        f.minFontSize = lowest;
                        e.scaling = f;
                    },
                    true);
            });
            connect(maximum, &QSpinBox::valueChanged, this, [edit](int v) {
                edit(
                    [v](StageElement& e) {
                        TextFit f = effectiveStageTextFit(e);
                        // Here the minimum gives way: entering 30 with a minimum of 40 makes both
                        // 30. It is worked out first because the next line uses it as the floor
                        // for the maximum.
                        f.minFontSize = std::max(1.0, std::min(double(v), f.minFontSize));
                        f.maxFontSize = std::max(f.minFontSize, double(v));
                        e.scaling = f;
                    },
                    true);
            });
            auto* line = new QHBoxLayout;
            line->setContentsMargins(0, 0, 0, 0);
            line->addWidget(sectionLabel(tr("Min").toUpper()));
            line->addWidget(minimum);
            line->addSpacing(8);
            line->addWidget(sectionLabel(tr("Max").toUpper()));
            line->addWidget(maximum);
            m_inspector->addLayout(line);
        }
    }

    auto* opacity = new QSpinBox;
    opacity->setObjectName(u"opacitySpin"_s);
    opacity->setRange(0, 100);
    opacity->setSuffix(u"%"_s);
    opacity->setValue(cut(element->opacity * 100, 0, 100));
    // Stored as a fraction, so 50% becomes 0.5.
    connect(opacity, &QSpinBox::valueChanged, this,
            [edit](int value) { edit([&](StageElement& e) { e.opacity = value / 100.0; }, false); });
    connect(opacity, &QSpinBox::editingFinished, this, &StageDisplayLayoutEditor::finishEdit);
    m_inspector->addLayout(row(sectionLabel(tr("OPACITY")), opacity, true));

    m_inspector->addWidget(sectionLabel(tr("FRAME (1920×1080)")));
    const QRectF frame = element->frame;
    // Describes one number of the frame: its label, its upper limit, its present value and how to
    // apply a new one. The lambdas capture nothing, which is what lets them be stored as plain
    // function pointers.
    struct Edge {
        const char* name;
        int limit;
        double value;
        void (*apply)(QRectF&, int);
    };
    const Edge edges[] = {
        {"X", 1920, frame.x(), [](QRectF& f, int v) { f.moveLeft(v); }},
        {"Y", 1080, frame.y(), [](QRectF& f, int v) { f.moveTop(v); }},
        {"W", 1920, frame.width(), [](QRectF& f, int v) { f.setWidth(v); }},
        {"H", 1080, frame.height(), [](QRectF& f, int v) { f.setHeight(v); }},
    };
    for (const Edge& each : edges) {
        auto* box = new QSpinBox;
        box->setObjectName(u"frame"_s + QLatin1StringView(each.name));
        box->setRange(0, each.limit);
        // Each number is limited on its own. A stored x of -5 shows as 0 and stays -5 until the
        // box is changed.
        box->setValue(cut(each.value, 0, each.limit));
        // A copy of the pointer, because the table of edges is gone by the time the handler runs.
        auto apply = each.apply;
        connect(box, &QSpinBox::valueChanged, this,
                [edit, apply](int value) { edit([&](StageElement& e) { apply(e.frame, value); }, false); });
        connect(box, &QSpinBox::editingFinished, this, &StageDisplayLayoutEditor::finishEdit);
        m_inspector->addLayout(row(frameLabel(QString::fromLatin1(each.name)), box, true));
    }

    auto* remove = new QPushButton(tr("Delete slot"));
    remove->setCursor(Qt::PointingHandCursor);
    remove->setStyleSheet(
        u"color:%1;background:transparent;border:1px solid %1;border-radius:4px;padding:4px;"_s.arg(u"#c8102e"_s));
    connect(remove, &QPushButton::clicked, m_canvas, &StageLayoutCanvas::deleteSelected);
    m_inspector->addWidget(remove);
    // The buttons above are new, so the call made by an earlier pass did not cover them.
    keepEnterForFields(this);
}

} // namespace ryx
