/*
 * Keeps a local copy of the engine's lower thirds and the id on air, builds the list rows from it,
 * and swaps in a form page to edit one entry. Buttons call the engine, whose signals refresh the
 * copies and rebuild the rows; a copy must be reloaded before the rebuild that shows it. The stack
 * holds the list at index 0 and the form after it. While a form is open, formLoaded is the base
 * against which edits made here and changes made elsewhere are told apart.
 */
#include "editors/lowerthirds/LowerThirdsDialog.h"

#include "editors/GeometrySaver.h"
#include "editors/lowerthirds/LowerThirdForm.h"
#include "engine/KelvaneEngine.h"
#include "looks/LowerThirdPresets.h"
#include "model/ColorText.h"
#include "model/RecordMerge.h"
#include "panels/PanelWidgets.h"
#include "panels/PlainText.h"
#include "render/scene/LowerThirdTemplates.h"
#include "render/widgets/Fonts.h"
#include "render/widgets/OutsideChangeNotice.h"
#include "render/widgets/TintedSvg.h"
#include "render/widgets/WidgetFactories.h"

#include <QCoreApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace ryx {

namespace {

const QColor kAccent(200, 16, 46);
const QColor kDivider(42, 42, 42);
const QString kFlatButton = u"border:none;background:transparent;"_s;

QToolButton* makeIconButton(const QString& icon, int alpha, int size, const QString& toolTip)
{
    auto* button = new QToolButton;
    button->setStyleSheet(kFlatButton);
    button->setCursor(Qt::PointingHandCursor);
    button->setIcon(tintedSvgIcon(icon, QColor(255, 255, 255, alpha), size));
    button->setIconSize(QSize(size, size));
    button->setToolTip(toolTip);
    return button;
}

// A width or height of 0 leaves that side to the layout: 4 by 0 gives a strip as tall as its row,
// 0 by 1 a dividing line as wide as the list.
QFrame* makeBar(int width, int height, const QColor& color)
{
    auto* bar = new QFrame;
    if (width > 0)
        bar->setFixedWidth(width);
    if (height > 0)
        bar->setFixedHeight(height);
    bar->setStyleSheet(u"background:%1;"_s.arg(color.name()));
    return bar;
}

} // namespace

LowerThirdsDialog* openLowerThirdsEditor(KelvaneEngine* engine, QWidget* parent)
{
    // The holder outlives each call and turns null when the dialog is destroyed, so it never
    // dangles. The engine and parent passed in reach only a dialog that the lambda builds.
    static QPointer<LowerThirdsDialog> holder;
    return editorwindows::openSingleWindow(holder, u"lowerThirds"_s,
                                           [&] { return new LowerThirdsDialog(engine, parent); });
}

LowerThirdsDialog::LowerThirdsDialog(KelvaneEngine* engine_, QWidget* parent)
    : QDialog(parent)
    , engine(engine_)
{
    setWindowTitle(tr("Lower Thirds"));
    setMinimumSize(480, 520);
    resize(520, 560);
    setStyleSheet(u"QDialog{background:%1;}"_s.arg(QColor(8, 8, 8).name()));

    // The copies can be filled at once, but rebuildList needs listHost and therefore waits until
    // the end of the constructor.
    reloadFromEngine();
    if (engine) {
        const auto reloadAndRebuild = [this] {
            reloadFromEngine();
            rebuildList();
        };
        // Slots run in the order they are connected, so a changed list is redrawn before the open
        // form is merged. A change of what is on air redraws only the rows and leaves the form
        // alone.
        connect(engine, &KelvaneEngine::lowerThirdsChanged, this, reloadAndRebuild);
        connect(engine, &KelvaneEngine::lowerThirdsChanged, this, &LowerThirdsDialog::followOutsideChange);
        connect(engine, &KelvaneEngine::lowerThirdStateChanged, this, reloadAndRebuild);
        // The rows name their designs from the active theme.
        connect(engine, &KelvaneEngine::themeChanged, this, &LowerThirdsDialog::rebuildList);
    }

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    notice = makeOutsideChangeNoticeLabel(u"LowerThirdNotice"_s);
    outer->addWidget(notice);
    stack = new QStackedWidget;
    outer->addWidget(stack);

    auto* listPage = new QWidget;
    auto* pageLayout = new QVBoxLayout(listPage);
    pageLayout->setContentsMargins(0, 0, 0, 0);
    pageLayout->setSpacing(0);

    auto* header = new QWidget;
    header->setStyleSheet(u"background:%1;"_s.arg(QColor(20, 20, 20).name()));
    auto* headerLayout = new QHBoxLayout(header);
    headerLayout->setContentsMargins(12, 8, 12, 8);
    headerLayout->addWidget(makeMonoCaption(tr("LOWER THIRDS"), 13, 2, kAccent));
    headerLayout->addStretch();
    QToolButton* newButton = makeIconButton(u"plus.circle"_s, 204, 16, tr("New lower third"));
    newButton->setObjectName(u"newLowerThird"_s);
    connect(newButton, &QToolButton::clicked, this, [this] { showEntry(-1); });
    headerLayout->addWidget(newButton);
    QToolButton* closeButton = makeIconButton(u"xmark"_s, 153, 14, QString());
    closeButton->setObjectName(u"closeLowerThirds"_s);
    connect(closeButton, &QToolButton::clicked, this, &QDialog::accept);
    headerLayout->addWidget(closeButton);
    pageLayout->addWidget(header);

    auto* scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    listHost = new QWidget;
    listHost->setObjectName(u"lowerThirdsList"_s);
    scroll->setWidget(listHost);
    pageLayout->addWidget(scroll, 1);

    // The list must be the first page added: closeForm returns to it by index 0.
    stack->addWidget(listPage);
    rebuildList();
}

LowerThirdsDialog::~LowerThirdsDialog() = default;

void LowerThirdsDialog::reloadFromEngine()
{
    if (!engine) {
        lowerThirds.clear();
        liveId.clear();
        return;
    }
    lowerThirds = engine->lowerThirds;
    liveId = engine->onAirLowerThirdId;
}

void LowerThirdsDialog::rebuildList()
{
    // A widget holds one layout at a time and does not accept a second, so the old one has to be
    // emptied and deleted before the new one is created on listHost.
    if (QLayout* old = listHost->layout()) {
        clearLayout(old);
        delete old;
    }
    auto* layout = new QVBoxLayout(listHost);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    if (lowerThirds.isEmpty()) {
        auto* empty = new QVBoxLayout;
        empty->setContentsMargins(24, 24, 24, 24);
        empty->setSpacing(8);
        empty->addStretch();
        auto* icon = new QLabel;
        icon->setPixmap(tintedSvgPixmap(u"note.text"_s, QColor(255, 255, 255, 51), 36));
        icon->setAlignment(Qt::AlignCenter);
        empty->addWidget(icon);
        auto* heading = new QLabel(tr("No lower thirds yet"));
        heading->setAlignment(Qt::AlignCenter);
        heading->setFont(monoFont(12));
        heading->setStyleSheet(u"color:rgba(255,255,255,0.4);"_s);
        empty->addWidget(heading);
        auto* hint = new QLabel(tr("Tap + to create one — e.g. speaker name and role."));
        hint->setAlignment(Qt::AlignCenter);
        hint->setWordWrap(true);
        hint->setFont(uiFont(11));
        hint->setStyleSheet(u"color:rgba(255,255,255,0.3);"_s);
        empty->addWidget(hint);
        auto* create = new QPushButton(tr("Create Lower Third"));
        create->setObjectName(u"createLowerThird"_s);
        create->setCursor(Qt::PointingHandCursor);
        create->setStyleSheet(
            u"background:%1;color:white;border:none;border-radius:6px;padding:7px 14px;"_s.arg(kAccent.name()));
        connect(create, &QPushButton::clicked, this, [this] { showEntry(-1); });
        empty->addWidget(create, 0, Qt::AlignCenter);
        empty->addStretch();
        layout->addLayout(empty);
        return;
    }

    const QList<ContentTemplate> templates = engine ? engine->activeTheme.slides : QList<ContentTemplate>();
    for (qsizetype i = 0; i < lowerThirds.size(); ++i) {
        const LowerThird& entry = lowerThirds.at(i);
        // An empty liveId means that nothing is on air. Without the first test an entry with no id
        // would equal it and be drawn as live.
        const bool live = !entry.id.isEmpty() && entry.id == liveId;
        // The edit button captures this position, which stays right only while the rows match
        // lowerThirds, so a reload needs a rebuild after it. Delete and fire capture the id
        // instead and do not depend on the order.
        const int index = int(i);

        auto* row = new QWidget;
        row->setObjectName(u"lowerThirdRow:%1"_s.arg(i));
        auto* rowLayout = new QHBoxLayout(row);
        rowLayout->setContentsMargins(0, 6, 12, 6);
        rowLayout->setSpacing(8);

        // The stored text comes from imports and phones: it is read as the renderer reads
        // it and written back as a plain colour name, never pasted into the style sheet.
        QFrame* strip = makeBar(4, 0, colorFromHex(entry.accentHex, kAccent));
        strip->setObjectName(u"accentStrip"_s);
        rowLayout->addWidget(strip);

        auto* texts = new QVBoxLayout;
        texts->setSpacing(1);
        auto* title = new QLabel;
        title->setObjectName(u"lowerThirdTitle"_s);
        setPlainLabelText(title, entry.title.isEmpty() ? tr("(untitled)") : entry.title);
        title->setFont(uiFont(13));
        title->setStyleSheet(u"color:white;font-weight:600;"_s);
        texts->addWidget(title);
        if (!entry.subtitle.isEmpty()) {
            QLabel* subtitle = makeMonoCaption(QString(), 10, 1, QColor(255, 255, 255, 140));
            subtitle->setObjectName(u"lowerThirdSubtitle"_s);
            setPlainLabelText(subtitle, entry.subtitle);
            texts->addWidget(subtitle);
        }
        const ContentTemplate design = resolveLowerThirdTheme(entry, templates);
        // Names of built-in presets are looked up in the translations at run time, under this
        // class's context; other designs show their name as stored. A hide time of 7.9 is then
        // added as 7 seconds.
        QString designText = isBuiltInPresetId(design.id)
                                 ? QCoreApplication::translate("ryx::LowerThirdsDialog", design.name.toUtf8().constData())
                                 : design.name;
        // Truncated as text: a stored value past any integer type must not overflow a cast.
        if (entry.autoHideSeconds)
            designText += u" · "_s + tr("hides after %1 s").arg(QString::number(std::trunc(*entry.autoHideSeconds), 'f', 0));
        // The caption starts empty and gets its text through setPlainLabelText, like the title and
        // subtitle, because a QLabel left to itself guesses whether a text is rich text, and
        // design names are stored data.
        QLabel* designCaption = makeMonoCaption(QString(), 9, 0.5, QColor(255, 255, 255, 77));
        designCaption->setObjectName(u"lowerThirdDesign"_s);
        setPlainLabelText(designCaption, designText);
        texts->addWidget(designCaption);
        rowLayout->addLayout(texts, 1);

        QToolButton* edit = makeIconButton(u"pencil"_s, 128, 13, tr("Edit"));
        edit->setObjectName(u"editLowerThird"_s);
        connect(edit, &QToolButton::clicked, this, [this, index] { showEntry(index); });
        rowLayout->addWidget(edit);

        QToolButton* remove = makeIconButton(u"xmark"_s, 89, 13, tr("Delete"));
        remove->setObjectName(u"deleteLowerThird"_s);
        const QString id = entry.id;
        connect(remove, &QToolButton::clicked, this, [this, id] {
            if (engine)
                engine->deleteLowerThird(id);
        });
        rowLayout->addWidget(remove);

        auto* fire = new QPushButton(live ? tr("HIDE") : tr("FIRE"));
        fire->setObjectName(u"fireLowerThird"_s);
        fire->setFont(monoFontSpaced(10, 1));
        fire->setCursor(Qt::PointingHandCursor);
        fire->setStyleSheet(
            live ? u"color:white;background:%1;border:1px solid %2;border-radius:4px;padding:3px 8px;"_s.arg(
                       QColor(26, 26, 26).name(), kDivider.name())
                 : u"color:white;background:%1;border:none;border-radius:4px;padding:3px 8px;"_s.arg(kAccent.name()));
        // The button compares with liveId at the time of the click, not with the value its label
        // was built from, and so acts on the newest copy.
        connect(fire, &QPushButton::clicked, this, [this, id] {
            if (!engine)
                return;
            if (id == liveId)
                engine->hideLowerThird();
            else
                engine->fireLowerThird(id);
        });
        rowLayout->addWidget(fire);

        layout->addWidget(row);
        layout->addWidget(makeBar(0, 1, kDivider));
    }
    layout->addStretch();
}

void LowerThirdsDialog::showEntry(int index)
{
    // The notice speaks of the form shown before, so it goes before another entry opens.
    notice->setVisible(false);
    openForm(index >= 0 && index < lowerThirds.size() ? lowerThirds.at(index) : LowerThird());
}

void LowerThirdsDialog::openForm(const LowerThird& record)
{
    // The old page leaves the stack only when the event loop deletes it. Until then the new page
    // hides it by becoming the current one.
    if (form) {
        form->deleteLater();
        form = nullptr;
    }
    const QList<ContentTemplate> templates = engine ? engine->activeTheme.slides : QList<ContentTemplate>();

    auto* page = new LowerThirdForm(record, stack, templates);
    // A QDialog carries the window flag even when it has a parent. Clearing it makes the form an
    // ordinary child that the stack can show as a page.
    page->setWindowFlags(Qt::Widget);
    form = page;
    // The base is read back from the page and not from the record passed in, so anything the form
    // itself settles while loading does not count as an edit.
    formLoaded = lowerThirdToJson(page->lowerThird);
    connect(page, &QDialog::accepted, this, [this, page] {
        // The base moves to the saved state before the engine is called. If the engine signals the
        // change during the call, followOutsideChange then finds the stored record equal to the
        // base and does not take this save for one from another window.
        formLoaded = lowerThirdToJson(page->lowerThird);
        if (engine)
            engine->upsertLowerThird(page->lowerThird);
        reloadFromEngine();
        rebuildList();
        closeForm();
    });
    connect(page, &QDialog::rejected, this, &LowerThirdsDialog::closeForm);
    stack->addWidget(page);
    stack->setCurrentWidget(page);

    // The window grows to fit the form but does not shrink: at 520 by 560, a form that wants 600
    // by 500 makes it 600 by 560. Closing the form keeps the new size.
    const QSize hint = page->sizeHint().expandedTo(page->minimumSizeHint());
    if (width() < hint.width() || height() < hint.height())
        resize(std::max(width(), hint.width()), std::max(height(), hint.height()));
}

void LowerThirdsDialog::selectById(const QString& id)
{
    for (qsizetype i = 0; i < lowerThirds.size(); ++i) {
        if (lowerThirds.at(i).id == id) {
            showEntry(int(i));
            return;
        }
    }
}

void LowerThirdsDialog::followOutsideChange()
{
    // A new entry without an id has no stored counterpart to compare with.
    if (!form || !engine || form->lowerThird.id.isEmpty())
        return;
    const LowerThird* stored = engine->lowerThirdById(form->lowerThird.id);
    // The form stays open with its edits and its base untouched, so saving can put the entry back
    // through the same upsert.
    if (!stored) {
        notice->setText(tr("This lower third was deleted in another window. Save to keep it."));
        notice->setVisible(true);
        return;
    }
    // Equality with the base means that the signal was about another entry or about a state the
    // form already knows, so the form and its cursor are left in peace.
    const QJsonObject theirs = lowerThirdToJson(*stored);
    if (theirs == formLoaded)
        return;
    const QJsonObject mine = lowerThirdToJson(form->lowerThird);
    // This has to be worked out before openForm, which replaces both the form and formLoaded.
    const bool editedHere = mine != formLoaded;
    const RecordMerge merge = mergeRecord(formLoaded, mine, theirs);
    openForm(lowerThirdFromJson(merge.merged));
    // openForm has just set the base to the merged record. Setting it to the stored one keeps the
    // unsaved edits visible as differences: with title A stored and B typed here, the next merge
    // still sees B as an edit. With the merged record as base, B would look untouched.
    formLoaded = theirs;
    notice->setText(outsideChangeNotice(tr("This lower third"), mergeOutcome(editedHere, merge.overlapped)));
    notice->setVisible(true);
}

void LowerThirdsDialog::closeForm()
{
    notice->setVisible(false);
    // The list is shown first, so the form is no longer the current page when it goes. It is
    // deleted later because this also runs from the form's own accepted and rejected signals,
    // where deleting the sender at once would pull it out from under its running code.
    stack->setCurrentIndex(0);
    if (form) {
        form->deleteLater();
        form = nullptr;
    }
}

} // namespace ryx
