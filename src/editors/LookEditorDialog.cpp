/*
 * Edits a working copy of the engine's looks, one at a time, through a list on the left and a form
 * with one card per screen on the right. loadCurrentLook fills the controls from the copy,
 * lookFromControls reads them back, and saveCurrentLook stores the result in the copy and in the
 * engine. Changing the row, adding a look, making one live and closing by the button all save
 * first. m_loadedRecord keeps the state that edits are measured against, so that
 * followOutsideChange can merge a change made elsewhere, while m_writing marks the dialog's own
 * writes.
 */
#include "editors/LookEditorDialog.h"

#include "editors/WheelGuard.h"
#include "engine/KelvaneEngine.h"
#include "model/RecordMerge.h"
#include "model/screens/Screen.h"
#include "panels/PanelWidgets.h"
#include "render/widgets/DialogChrome.h"
#include "render/widgets/Fonts.h"
#include "render/widgets/OutsideChangeNotice.h"
#include "render/widgets/RyxSwitch.h"
#include "render/widgets/WidgetFactories.h"

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QSlider>
#include <QToolButton>
#include <QUuid>
#include <QVBoxLayout>

#include <algorithm>
#include <array>

using namespace Qt::StringLiterals;

namespace ryx {

namespace {

// The layers the editor offers, in the order of its buttons and grid rows; announcements
// and mask are never shown.
constexpr std::array<Layer, 6> kShownLayers = {Layer::VideoInput, Layer::Background, Layer::Slide,
                                               Layer::Media,      Layer::Props,      Layer::Messages};
// Checked when a screen's override is switched on without settings of its own.
constexpr std::array<Layer, 5> kDefaultLayers = {Layer::Background, Layer::Slide, Layer::Media, Layer::Props,
                                                 Layer::Messages};

QColor white(int alpha)
{
    return QColor(255, 255, 255, alpha);
}

// The cards' look from one sheet on their container: each card and everything in it on the
// card's colour, the labels by name. Sheets of their own, per card or per label, would be
// parsed and matched once more for every card made.
QString cardStyleSheet()
{
    // HexArgb puts the alpha first, which keeps the transparency in the sheet: white(150) becomes
    // #96ffffff.
    const auto hex = [](const QColor& color) { return color.name(QColor::HexArgb); };
    return u"QFrame#LookScreenCard,QFrame#LookScreenCard *{background:#1a1a1a;border-radius:8px;}"
           u"QLabel#LookCardName{color:%1;}"
           u"QLabel#LookCardRole{color:%2;background:transparent;}"
           u"QLabel#LookCardHint{color:%3;}"
           u"QLabel#LookCardCaption{color:%4;}"
           u"QLabel#LookCardHeading{color:%5;background:transparent;}"
           u"QLabel#LookCardPercent{color:%3;background:transparent;}"_s.arg(
               hex(white(235)), hex(kDefaultAccentColor), hex(white(150)), hex(white(180)), hex(white(90)));
}

// Made under its final parent: a widget moved into the dialog later is styled again.
QLabel* cardLabel(QWidget* parent, const QString& objectName, const QString& text, const QFont& font)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(objectName);
    label->setFont(font);
    return label;
}

// "(per-screen)" or "(no override)" with an empty id, then every theme by name.
void fillThemeBox(QComboBox* box, const QString& noneText, const KelvaneEngine& engine)
{
    // Appends to what the box already holds, so a refill needs clear() first, as in
    // rebuildScreenRows. The empty id of the first item is what lookFromControls stores when no
    // theme is chosen.
    box->addItem(noneText, QString());
    for (const Theme& theme : engine.themes)
        box->addItem(theme.name, theme.id);
}

// The item whose data is the value; the first item when none has it.
void selectData(QComboBox* box, const QVariant& value)
{
    // findData gives -1 for a value that is not in the box, and max turns that into 0. In a theme
    // box, the id of a theme that is gone therefore selects the entry without a theme.
    box->setCurrentIndex(std::max(0, box->findData(value)));
}

} // namespace

// Builds all the fixed widgets first and loads a look only then, since loading writes to the name
// field, the theme box, the hint, the badge and the card layout.
LookEditorDialog::LookEditorDialog(KelvaneEngine* engine, QWidget* parent)
    : QDialog(parent)
    , m_engine(engine)
{
    setWindowTitle(tr("Look Editor"));
    setMinimumSize(980, 640);
    setStyleSheet(dialogStyleSheet(kDialogBackgroundDeep));

    auto* columns = new QHBoxLayout(this);
    columns->setContentsMargins(0, 0, 0, 0);
    columns->setSpacing(0);

    auto* listPanel = new QWidget;
    listPanel->setFixedWidth(220);
    listPanel->setAttribute(Qt::WA_StyledBackground);
    listPanel->setStyleSheet(u"background:#080808;"_s);
    auto* listColumn = new QVBoxLayout(listPanel);
    listColumn->setContentsMargins(8, 8, 8, 8);
    listColumn->setSpacing(8);
    auto* listHeader = new QHBoxLayout;
    listHeader->addWidget(makeMonoLabel(tr("LOOKS"), 11, 2, kDefaultAccentColor));
    listHeader->addStretch();
    auto* addButton = new QToolButton;
    addButton->setText(u"+"_s);
    addButton->setStyleSheet(u"border:none;background:transparent;color:white;font-size:16px;"_s);
    addButton->setToolTip(tr("New Look"));
    connect(addButton, &QToolButton::clicked, this, [this] { newLook(); });
    listHeader->addWidget(addButton);
    listColumn->addLayout(listHeader);
    m_lookList = new QListWidget;
    connect(m_lookList, &QListWidget::currentRowChanged, this, [this](int row) { changeRow(row); });
    listColumn->addWidget(m_lookList, 1);
    auto* closeButton = new QPushButton(tr("Close"));
    // Saved before accept(), so the edits of the look on show reach the engine before the dialog
    // ends.
    connect(closeButton, &QPushButton::clicked, this, [this] {
        saveCurrentLook();
        accept();
    });
    listColumn->addWidget(closeButton);
    columns->addWidget(listPanel);
    columns->addWidget(makeDivider(false));

    auto* scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setStyleSheet(u"QScrollArea{border:none;background:transparent;}"_s);
    auto* editArea = new QWidget;
    auto* edit = new QVBoxLayout(editArea);
    edit->setContentsMargins(24, 24, 24, 24);
    edit->setSpacing(8);

    auto* header = new QHBoxLayout;
    auto* title = new QLabel(tr("Edit Look"));
    title->setFont(semiBoldFont(22));
    title->setStyleSheet(u"color:white;"_s);
    header->addWidget(title);
    m_liveBadge = makeMonoLabel(tr("ON SCREEN NOW"), 9, 1.5, kDefaultAccentColor);
    header->addWidget(m_liveBadge);
    header->addStretch();
    m_deleteButton = new QPushButton(tr("Delete"));
    connect(m_deleteButton, &QPushButton::clicked, this, [this] { deleteLook(); });
    header->addWidget(m_deleteButton);
    auto* saveButton = new QPushButton(tr("Save"));
    saveButton->setObjectName(u"lookSave"_s);
    connect(saveButton, &QPushButton::clicked, this, [this] { saveCurrentLook(); });
    header->addWidget(saveButton);
    m_makeLiveButton = makePrimaryButton(tr("Make Live"));
    connect(m_makeLiveButton, &QPushButton::clicked, this, [this] { makeLive(); });
    header->addWidget(m_makeLiveButton);
    edit->addLayout(header);
    m_outsideNotice = makeCaptionLabel(QString(), 12, white(220), true);
    m_outsideNotice->setObjectName(u"LookNotice"_s);
    // Stays hidden until followOutsideChange has something to report.
    m_outsideNotice->setVisible(false);
    edit->addWidget(m_outsideNotice);

    edit->addWidget(
        makeCaptionLabel(tr("Each screen can have its own theme and visible layers under this Look."), 12, white(150), true));

    edit->addWidget(makeSectionHeading(tr("IDENTITY")));
    auto* nameRow = new QHBoxLayout;
    nameRow->addWidget(makeCaptionLabel(tr("Name"), 12, white(180), false));
    m_nameField = new QLineEdit;
    m_nameField->setObjectName(u"lookName"_s);
    m_nameField->setPlaceholderText(tr("Look name"));
    nameRow->addWidget(m_nameField, 1);
    edit->addLayout(nameRow);

    edit->addWidget(makeSectionHeading(tr("ALL SCREENS")));
    auto* themeRow = new QHBoxLayout;
    themeRow->addWidget(makeCaptionLabel(tr("Theme"), 12, white(180), false));
    m_globalThemeBox = new QComboBox;
    m_globalThemeBox->setObjectName(u"lookTheme"_s);
    fillThemeBox(m_globalThemeBox, tr("(per-screen)"), *m_engine);
    // Connected after the box is filled: the first item added changes the current index, and the
    // handler would then write to m_globalThemeHint, which is made only further down.
    connect(m_globalThemeBox, &QComboBox::currentIndexChanged, this, [this] { updateGlobalThemeHint(); });
    themeRow->addWidget(m_globalThemeBox, 1);
    themeRow->addStretch();
    edit->addLayout(themeRow);
    m_globalThemeHint = makeCaptionLabel(QString(), 11, white(115), true);
    edit->addWidget(m_globalThemeHint);

    edit->addWidget(makeSectionHeading(tr("PER-SCREEN SETTINGS")));
    m_cardContainer = new QWidget;
    m_cardContainer->setStyleSheet(cardStyleSheet());
    m_cardLayout = new QVBoxLayout(m_cardContainer);
    m_cardLayout->setContentsMargins(0, 0, 0, 0);
    m_cardLayout->setSpacing(8);
    edit->addWidget(m_cardContainer);
    edit->addStretch();

    scroll->setWidget(editArea);
    columns->addWidget(scroll, 1);

    // From here on the dialog works on its own list. Edits reach the engine through upsertLook,
    // and followOutsideChange takes the engine's list again when that changes.
    m_looks = m_engine->looks;
    if (!m_looks.isEmpty()) {
        m_currentIndex = 0;
        refreshLookList();
        loadCurrentLook();
    } else {
        // With no looks in the engine a first one is made and stored at once, so the form has
        // something to edit.
        newLook();
    }

    connect(m_engine, &KelvaneEngine::looksChanged, this, [this] { followOutsideChange(); });
    fitToScreen();
    // Comes last so that the controls built above are there to be covered; rebuildScreenRows
    // repeats it when it makes new cards.
    WheelGuard::installOn(this);
}

// Guards the m_looks.at(m_currentIndex) calls, which must not get an index outside the list. An
// index of -1 stands for no look, and an empty list gives false whatever the index is.
// lookFromControls does not check this itself, so its callers do.
bool LookEditorDialog::hasCurrentLook() const
{
    return m_currentIndex >= 0 && m_currentIndex < m_looks.size();
}

void LookEditorDialog::fitToScreen()
{
    // The screen the dialog is on counts first, the primary one only when there is none.
    QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect available = screen->availableGeometry();
    const QSize minimum = minimumSize().expandedTo(layout()->minimumSize());
    // Shrinks but never enlarges, and never goes below the minimum, even on a small screen. With a
    // minimum width of 980, a dialog 1600 wide on 1366 available pixels becomes min(1600, max(980,
    // 1326)) = 1326; on 1000 available pixels it becomes max(980, 960) = 980.
    const QSize fitted(std::min(width(), std::max(minimum.width(), available.width() - 40)),
                       std::min(height(), std::max(minimum.height(), available.height() - 40)));
    if (fitted != size())
        resize(fitted);
}

void LookEditorDialog::changeRow(int row)
{
    // A list without a current row reports -1, which must not reach m_currentIndex.
    if (row < 0 || row >= m_looks.size())
        return;
    // Has to run before m_currentIndex moves: it writes the controls into the look at that index,
    // so in the other order the old look's settings would land in the newly chosen one.
    saveCurrentLook();
    m_currentIndex = row;
    loadCurrentLook();
}

// Fills the form from the look at m_currentIndex and replaces whatever the controls held. Unsaved
// edits are lost here unless the caller has saved or merged them before.
void LookEditorDialog::loadCurrentLook()
{
    if (!hasCurrentLook())
        return;
    const Look& look = m_looks.at(m_currentIndex);
    m_nameField->setText(look.name);
    selectData(m_globalThemeBox, look.globalThemeID);
    // Called directly because the box sends no signal when the new look selects the same index as
    // the last one.
    updateGlobalThemeHint();
    rebuildScreenRows();
    refreshLookList();
    // Read back from the controls and not from the stored look: followOutsideChange compares
    // against the controls later, and a form nobody touched must then come out equal. It has to
    // follow rebuildScreenRows, which puts this look's assignments on the cards.
    m_loadedRecord = lookToJson(lookFromControls());
}

// Takes over the engine's list after a change made outside this dialog, while keeping edits that
// are not saved yet. There are three outcomes: the look on show was deleted, it is unchanged, or
// it was changed and is merged with the edits made here.
void LookEditorDialog::followOutsideChange()
{
    // The dialog's own writes come back as looksChanged as well. Without this, deleteLook would
    // have its own deletion reported as one from another window.
    if (m_writing)
        return;
    const QString currentId = hasCurrentLook() ? m_looks.at(m_currentIndex).id : QString();
    // Taken before m_looks is replaced, since lookFromControls starts from the look at
    // m_currentIndex in the old list.
    const QJsonObject mine = hasCurrentLook() ? lookToJson(lookFromControls()) : QJsonObject();
    m_looks = m_engine->looks;
    // Searched by id because additions and removals elsewhere can have moved the look to another
    // index.
    const auto stored =
        std::find_if(m_looks.begin(), m_looks.end(), [&](const Look& look) { return look.id == currentId; });
    if (stored == m_looks.end()) {
        if (currentId.isEmpty())
            return;
        // The index stays, so the look that moved up is shown next, unless the last one went: with
        // index 4 and four looks left, min(4, 3) gives 3. An empty list gives -1.
        m_currentIndex = std::min(m_currentIndex, int(m_looks.size()) - 1);
        m_outsideNotice->setText(tr("The look you were editing was deleted in another window."));
        m_outsideNotice->setVisible(true);
        if (m_looks.isEmpty()) {
            m_currentIndex = -1;
            newLook();
            return;
        }
        refreshLookList();
        loadCurrentLook();
        return;
    }
    m_currentIndex = int(stored - m_looks.begin());
    const QJsonObject theirs = lookToJson(*stored);
    // The stored look is still the one the form was loaded from, so the controls are left alone
    // and unsaved edits stay in them.
    if (theirs == m_loadedRecord) {
        refreshLookList(); // another look's name may have changed
        return;
    }
    // Worked out before loadCurrentLook, which replaces m_loadedRecord.
    const bool editedHere = mine != m_loadedRecord;
    // A three-way merge: the state both sides started from, the controls here and the engine's new
    // version. The result goes into the working copy only; the engine gets it with the next save.
    const RecordMerge merge = mergeRecord(m_loadedRecord, mine, theirs);
    *stored = lookFromJson(merge.merged);
    loadCurrentLook();
    // loadCurrentLook has just set this to the merged state. Setting it back to the engine's
    // version keeps the edits made here counted as unsaved, so a further outside change merges
    // them again and does not drop them.
    m_loadedRecord = theirs;
    m_outsideNotice->setText(outsideChangeNotice(tr("This look"), mergeOutcome(editedHere, merge.overlapped)));
    m_outsideNotice->setVisible(true);
}

void LookEditorDialog::updateGlobalThemeHint()
{
    m_globalThemeHint->setText(m_globalThemeBox->currentData().toString().isEmpty()
                                   ? tr("Every screen follows its own setting below.")
                                   : tr("Every screen uses this theme, whatever the cue says. A screen with its own "
                                        "theme below still wins."));
}

void LookEditorDialog::refreshLookList()
{
    {
        // Clearing and refilling the list moves its current row. Unblocked, each move would call
        // changeRow, which saves, loads and comes back here while the list is half filled.
        const QSignalBlocker blocker(m_lookList);
        m_lookList->clear();
        for (const Look& look : std::as_const(m_looks)) {
            const bool live = look.id == m_engine->activeLookId;
            m_lookList->addItem(live ? look.name + u"   "_s + tr("LIVE") : look.name);
        }
        m_lookList->setCurrentRow(m_currentIndex);
    }
    // Only the look made active counts; one a live cue names is not on every screen.
    const bool live = hasCurrentLook() && m_looks.at(m_currentIndex).id == m_engine->activeLookId;
    m_liveBadge->setVisible(live);
    m_makeLiveButton->setEnabled(!live);
}

// Brings the cards in line with the engine's screens and then shows the current look on them.
// Unsaved card settings are overwritten, so callers read the controls beforehand if they need
// them.
void LookEditorDialog::rebuildScreenRows()
{
    if (!hasCurrentLook()) {
        clearLayout(m_cardLayout);
        // The rows hold plain pointers to widgets of the cards, so the two are cleared together.
        m_screenRows.clear();
        return;
    }
    const QList<Screen>& screens = m_engine->screenModel.screens;
    if (screens.isEmpty()) {
        clearLayout(m_cardLayout);
        m_screenRows.clear();
        m_cardLayout->addWidget(
            makeCaptionLabel(tr("(No screens defined in this presentation)"), 12, white(110), false));
        return;
    }
    // Ids and names both go in, so a renamed theme refills the boxes just as an added or removed
    // one does.
    QStringList themes;
    for (const Theme& theme : m_engine->themes)
        themes << theme.id << theme.name;
    if (cardsMatch(screens)) {
        // The same screens: the cards stay and take this look's settings, which costs no
        // widgets; most looks of a library are made for the same screens.
        for (qsizetype i = 0; i < screens.size(); ++i) {
            ScreenRow& row = m_screenRows[i];
            row.nameLabel->setText(screens.at(i).name);
            row.roleLabel->setText(u"[%1]"_s.arg(screenRoleKey(int(screens.at(i).role))));
            if (themes != m_cardThemes) {
                // Clearing loses the selection; showAssignment below sets it again from the look.
                row.themeBox->clear();
                fillThemeBox(row.themeBox, tr("(no override)"), *m_engine);
            }
        }
    } else {
        clearLayout(m_cardLayout);
        m_screenRows.clear();
        for (const Screen& screen : screens)
            m_screenRows.append(makeScreenCard(screen));
        // The cards are new widgets: the dialog-wide guard has to cover their controls too.
        WheelGuard::installOn(this);
    }
    m_cardThemes = themes;
    const Look& look = m_looks.at(m_currentIndex);
    // Reused and new cards both pass through here, so a reused card keeps nothing of the look
    // shown before.
    for (const ScreenRow& row : std::as_const(m_screenRows))
        showAssignment(row, look.assignmentFor(row.screenId));
}

// The order counts as well as the ids, because the reuse branch pairs screen i with row i. Names
// and roles are not compared, since that branch writes them anew.
bool LookEditorDialog::cardsMatch(const QList<Screen>& screens) const
{
    if (screens.size() != m_screenRows.size())
        return false;
    for (qsizetype i = 0; i < screens.size(); ++i) {
        if (screens.at(i).id != m_screenRows.at(i).screenId)
            return false;
    }
    return true;
}

// Adds one card to the layout and returns pointers to the controls in it. The widgets belong to
// their Qt parents, so the row can be copied freely but is valid only as long as its card.
LookEditorDialog::ScreenRow LookEditorDialog::makeScreenCard(const Screen& screen)
{
    ScreenRow row;
    row.screenId = screen.id;

    // Built in place, every widget under its final parent: a subtree joining the dialog
    // afterwards would be restyled widget by widget, and each combo box would build its
    // popup on the way, several times the cost of the card itself.
    auto* card = new QFrame(m_cardContainer);
    card->setObjectName(u"LookScreenCard"_s);
    m_cardLayout->addWidget(card);
    auto* cardColumn = new QVBoxLayout(card);
    cardColumn->setContentsMargins(12, 12, 12, 12);
    cardColumn->setSpacing(6);

    auto* header = new QHBoxLayout;
    row.nameLabel = cardLabel(card, u"LookCardName"_s, screen.name, uiFont(13));
    // The screen's name is shown as typed, even when it looks like markup.
    row.nameLabel->setTextFormat(Qt::PlainText);
    header->addWidget(row.nameLabel);
    row.roleLabel = cardLabel(card, u"LookCardRole"_s, u"[%1]"_s.arg(screenRoleKey(int(screen.role))),
                              monoFontSpaced(10, 1));
    header->addWidget(row.roleLabel);
    header->addStretch();
    header->addWidget(cardLabel(card, u"LookCardHint"_s, tr("Override"), uiFont(10)));
    row.overrideSwitch = new RyxSwitch(card);
    header->addWidget(row.overrideSwitch);
    cardColumn->addLayout(header);

    row.body = new QWidget(card);
    auto* body = new QVBoxLayout(row.body);
    body->setContentsMargins(0, 0, 0, 0);
    body->setSpacing(6);
    auto* themeRow = new QHBoxLayout;
    themeRow->addWidget(cardLabel(row.body, u"LookCardCaption"_s, tr("Theme"), uiFont(12)));
    row.themeBox = new QComboBox(row.body);
    fillThemeBox(row.themeBox, tr("(no override)"), *m_engine);
    themeRow->addWidget(row.themeBox);
    themeRow->addStretch();
    body->addLayout(themeRow);
    auto* layerRow = new QHBoxLayout;
    layerRow->addWidget(cardLabel(row.body, u"LookCardCaption"_s, tr("Layers"), uiFont(12)));
    for (const Layer layer : kShownLayers) {
        auto* button = new QToolButton(row.body);
        button->setCheckable(true);
        button->setCursor(Qt::PointingHandCursor);
        button->setText(layerKey(layer));
        row.layerButtons.insert(layer, button);
        layerRow->addWidget(button);
    }
    layerRow->addStretch();
    body->addLayout(layerRow);

    row.grid = new QWidget(row.body);
    auto* grid = new QGridLayout(row.grid);
    grid->setContentsMargins(0, 4, 0, 0);
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(4);
    const QFont headingFont = monoFontSpaced(8, 1);
    const auto heading = [&](const QString& text) {
        return cardLabel(row.grid, u"LookCardHeading"_s, text, headingFont);
    };
    grid->addWidget(heading(tr("LAYER")), 0, 0);
    grid->addWidget(heading(tr("OPACITY")), 0, 1);
    grid->addWidget(heading(tr("BLEND")), 0, 3);
    grid->addWidget(heading(tr("TRANSITION")), 0, 4);
    // Row 0 holds the headings, so the six layers take rows 1 to 6. Column 2, the percentage, has
    // no heading because it belongs to the slider beside it.
    int gridRow = 1;
    for (const Layer layer : kShownLayers) {
        grid->addWidget(cardLabel(row.grid, u"LookCardCaption"_s, layerKey(layer), uiFont(10)), gridRow, 0);
        auto* slider = new QSlider(Qt::Horizontal, row.grid);
        slider->setRange(0, 100);
        slider->setValue(100);
        slider->setFixedWidth(100);
        auto* percentage = cardLabel(row.grid, u"LookCardPercent"_s, u"100%"_s, monoFontSpaced(9, 0));
        // The label is the connection's context object, so the lambda cannot run once the label is
        // gone. The slider got its 100 before this point, which is why the label starts with that
        // text already in it.
        connect(slider, &QSlider::valueChanged, percentage,
                [percentage](int value) { percentage->setText(u"%1%"_s.arg(value)); });
        auto* blend = new QComboBox(row.grid);
        // The item data count up from 0, so normal is 0 and add is 4. showAssignment looks an item
        // up by int(blend) and lookFromControls casts the number back, so these names must stay in
        // the order of LayerBlend.
        int data = 0;
        for (const QString& text : {u"normal"_s, u"multiply"_s, u"screen"_s, u"overlay"_s, u"add"_s})
            blend->addItem(text, data++);
        auto* transition = new QComboBox(row.grid);
        // The same rule for LayerTransition, from Cut as 0 to Slide Down as 4.
        data = 0;
        for (const QString& text : {u"Cut"_s, u"Fade"_s, u"Crossfade"_s, u"Slide Up"_s, u"Slide Down"_s})
            transition->addItem(text, data++);
        grid->addWidget(slider, gridRow, 1);
        grid->addWidget(percentage, gridRow, 2);
        grid->addWidget(blend, gridRow, 3);
        grid->addWidget(transition, gridRow, 4);
        row.opacitySliders.insert(layer, slider);
        row.percentageLabels.insert(layer, percentage);
        row.blendBoxes.insert(layer, blend);
        row.transitionBoxes.insert(layer, transition);
        ++gridRow;
    }
    body->addWidget(row.grid);
    cardColumn->addWidget(row.body);

    for (const Layer layer : kShownLayers) {
        // The lambda keeps a copy of the row, so this loop has to come after the grid is built: a
        // copy taken earlier would lack the sliders and boxes it is to switch.
        connect(row.layerButtons.value(layer), &QToolButton::toggled, this,
                [this, row, layer](bool checked) { setLayerRowEnabled(row, layer, checked); });
    }
    // Switching the override off only hides the body. The controls keep their values, so switching
    // it on again before another load brings the same settings back.
    connect(row.overrideSwitch, &RyxSwitch::toggled, row.body, &QWidget::setVisible);
    return row;
}

// Sets a card to a screen's assignment, or to the defaults with the switch off when the look has
// none. The defaults matter even then, because they are what the operator sees on switching the
// override on.
void LookEditorDialog::showAssignment(const ScreenRow& row, const std::optional<LookScreenAssignment>& assignment)
{
    row.overrideSwitch->setChecked(assignment.has_value());
    selectData(row.themeBox, assignment ? assignment->themeID : QString());
    for (const Layer layer : kShownLayers) {
        const bool visible = assignment ? assignment->visibleLayers.contains(layer)
                                        : std::find(kDefaultLayers.begin(), kDefaultLayers.end(), layer)
                                              != kDefaultLayers.end();
        row.layerButtons.value(layer)->setChecked(visible);
        // A layer without an entry counts as fully opaque, Normal and Cut. These fallbacks must
        // match the values lookFromControls leaves out, or a saved look would load differently.
        const double opacity = assignment ? assignment->layerOpacity.value(layer, 1.0) : 1.0;
        row.opacitySliders.value(layer)->setValue(int(opacity * 100));
        const LayerBlend blend = assignment ? assignment->layerBlend.value(layer, LayerBlend::Normal) : LayerBlend::Normal;
        selectData(row.blendBoxes.value(layer), int(blend));
        const LayerTransition transition =
            assignment ? assignment->layerTransition.value(layer, LayerTransition::Cut) : LayerTransition::Cut;
        selectData(row.transitionBoxes.value(layer), int(transition));
        // toggled is sent only when a button changes. On a new card the VideoInput button starts
        // unchecked and stays so by default, so without this call its slider and boxes would
        // remain enabled.
        setLayerRowEnabled(row, layer, visible);
    }
    // Set directly as well, so the body is right whether or not setChecked changed the switch.
    row.body->setVisible(assignment.has_value());
}

void LookEditorDialog::setLayerRowEnabled(const ScreenRow& row, Layer layer, bool enabled)
{
    // value() gives a null pointer for a layer that has no entry in the row, hence the check
    // before each use.
    for (QWidget* widget : std::initializer_list<QWidget*>{row.opacitySliders.value(layer), row.percentageLabels.value(layer),
                                                           row.blendBoxes.value(layer), row.transitionBoxes.value(layer)})
        if (widget)
            widget->setEnabled(enabled);
}

// Builds the look the form describes without changing anything. It starts from the working copy,
// so the id and whatever else has no control here are carried over.
Look LookEditorDialog::lookFromControls() const
{
    Look look = m_looks.at(m_currentIndex);
    // A name that is empty or only spaces is ignored, and the look keeps the one it had.
    const QString name = m_nameField->text().trimmed();
    if (!name.isEmpty())
        look.name = name;
    look.globalThemeID = m_globalThemeBox->currentData().toString();
    look.screenAssignments.clear();
    for (const ScreenRow& row : std::as_const(m_screenRows)) {
        // A screen with its override off gets no assignment at all, which is how showAssignment
        // later knows to leave the switch off.
        if (!row.overrideSwitch->isChecked())
            continue;
        LookScreenAssignment assignment;
        assignment.themeID = row.themeBox->currentData().toString();
        assignment.visibleLayers = LayerSet();
        for (const Layer layer : kShownLayers) {
            if (row.layerButtons.value(layer)->isChecked())
                assignment.visibleLayers.insert(layer);
            // Read whether or not the layer is visible, so a hidden layer keeps its opacity, blend
            // and transition. Only values other than the defaults are stored: a slider at 40 gives
            // 0.4, one at 100 gives no entry.
            const int opacity = row.opacitySliders.value(layer)->value();
            if (opacity != 100)
                assignment.layerOpacity.insert(layer, opacity / 100.0);
            const auto blend = LayerBlend(row.blendBoxes.value(layer)->currentData().toInt());
            if (blend != LayerBlend::Normal)
                assignment.layerBlend.insert(layer, blend);
            const auto transition = LayerTransition(row.transitionBoxes.value(layer)->currentData().toInt());
            if (transition != LayerTransition::Cut)
                assignment.layerTransition.insert(layer, transition);
        }
        look.screenAssignments.insert(row.screenId, assignment);
    }
    return look;
}

// Writes the form to the working copy and to the engine, whether or not anything was edited.
// Without a current look it does nothing, which lets newLook and makeLive call it unconditionally.
void LookEditorDialog::saveCurrentLook()
{
    if (!hasCurrentLook())
        return;
    const Look look = lookFromControls();
    m_looks[m_currentIndex] = look;
    // What was just saved becomes the state that later edits and outside changes are compared
    // with.
    m_loadedRecord = lookToJson(look);
    m_writing = true;
    m_engine->upsertLook(look);
    m_writing = false;
    refreshLookList();
}

void LookEditorDialog::newLook()
{
    // Keeps the edits of the look being left, and must come before m_currentIndex moves to the new
    // one.
    saveCurrentLook();
    Look look;
    // The first eight characters of a UUID are hex digits up to the first hyphen, so 3f2a9c10-...
    // gives the id 3F2A9C10.
    look.id = QUuid::createUuid().toString(QUuid::WithoutBraces).left(8).toUpper();
    look.name = tr("New Look");
    m_looks.append(look);
    m_currentIndex = int(m_looks.size()) - 1;
    m_writing = true;
    m_engine->upsertLook(look);
    m_writing = false;
    refreshLookList();
    loadCurrentLook();
}

void LookEditorDialog::deleteLook()
{
    if (!hasCurrentLook())
        return;
    const Look look = m_looks.at(m_currentIndex);
    // The name is the operator's text: markup in it shows as typed.
    QMessageBox box(QMessageBox::Question, tr("Delete Look"),
                    tr("Delete “%1”? This cannot be undone.").arg(look.name),
                    QMessageBox::Yes | QMessageBox::No, this);
    box.setTextFormat(Qt::PlainText);
    if (box.exec() != QMessageBox::Yes)
        return;
    // Keeps followOutsideChange out while m_looks still contains the look that the engine is
    // removing.
    m_writing = true;
    m_engine->removeLook(look.id);
    m_writing = false;
    m_looks.removeAt(m_currentIndex);
    if (!m_looks.isEmpty()) {
        // The next look takes the place of the deleted one, or the one before it if the last went:
        // deleting index 2 of three gives min(2, 1) = 1.
        m_currentIndex = std::min(m_currentIndex, int(m_looks.size()) - 1);
        refreshLookList();
        // Loaded without a save in between: the controls still show the deleted look, and saving
        // now would write its name and settings over its neighbour.
        loadCurrentLook();
    } else {
        // Nothing to save on the way: the look just went.
        m_currentIndex = -1;
        newLook();
    }
}

void LookEditorDialog::makeLive()
{
    // Saved first, so that the look goes live with the settings on show and not with those of the
    // last save.
    saveCurrentLook();
    if (hasCurrentLook())
        m_engine->setActiveLook(m_looks.at(m_currentIndex).id);
    // Run again after the switch, as the LIVE mark, the badge and the Make Live button depend on
    // the active id, which has only now changed.
    refreshLookList();
}

} // namespace ryx
