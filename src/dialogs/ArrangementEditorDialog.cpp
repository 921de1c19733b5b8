/*
 * Edits a song's arrangements, each a named list of indexes into the cue's slides. The palette
 * appends to m_order, the order rows move or remove entries, and the chips load or delete saved
 * arrangements. Changes to the order end in rebuildOrder, which redraws the rows and refreshes the
 * save button. m_editingArrangementId decides whether a save makes a new arrangement or replaces a
 * loaded one. Since the entries are bare indexes, followCue translates them when the cue's slides
 * change, using the slide list kept in m_seenSlides; that list and m_order must always be replaced
 * together.
 */
#include "dialogs/ArrangementEditorDialog.h"

#include "engine/KelvaneEngine.h"
#include "model/ColorText.h"
#include "model/service/SlideMatch.h"
#include "panels/PanelColors.h"
#include "panels/ElidedLabel.h"
#include "panels/PanelWidgets.h"
#include "panels/PlainText.h"
#include "render/widgets/DialogChrome.h"
#include "render/widgets/Fonts.h"
#include "render/widgets/TintedSvg.h"
#include "render/widgets/WidgetFactories.h"

#include <QApplication>
#include <QDrag>
#include <QDragEnterEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <functional>

using namespace Qt::StringLiterals;

namespace ryx {

namespace {

constexpr QColor kAccent{200, 16, 46};
// Marks drag text as coming from an order row: entry 3 travels as "ord:3". The rows refuse text
// without the prefix and strip it to get the index back.
const QString kDragPrefix = u"ord:"_s;

// A QLabel guesses by default whether its text is rich text. Titles, section names and lyrics are
// user text and must show as written, so they pass through here; the label is returned to keep
// calls nestable.
QLabel* plain(QLabel* label)
{
    label->setTextFormat(Qt::PlainText);
    return label;
}

QLabel* iconLabel(const QString& name, const QColor& color, int size)
{
    auto* label = new QLabel;
    label->setPixmap(tintedSvgPixmap(name, color, size));
    return label;
}

// The Edit workspace has its own summary under the public name; this one stays here.
QString slideSummaryText(const Slide& slide)
{
    // Only text slides leave the switch, to be summed up by their first line that is not blank:
    // {"", "  Amazing grace "} gives "Amazing grace". The translation context is spelled out
    // because a free function has no tr of its own.
    switch (slide.kind) {
    case SlideKind::Scripture:
        return slide.reference.isEmpty() ? QCoreApplication::translate("ryx::ArrangementEditorDialog", "Scripture")
                                         : slide.reference;
    case SlideKind::Video:
        return QCoreApplication::translate("ryx::ArrangementEditorDialog", "▶ Video");
    case SlideKind::Image:
        return QCoreApplication::translate("ryx::ArrangementEditorDialog", "🖼 Image");
    case SlideKind::Blank:
        return u"—"_s;
    case SlideKind::Text:
        break;
    }
    for (const QString& line : slide.lines) {
        const QString trimmed = line.trimmed();
        if (!trimmed.isEmpty())
            return trimmed;
    }
    return QCoreApplication::translate("ryx::ArrangementEditorDialog", "(empty)");
}

// The index counts from zero, the shown number from one: an unlabelled slide at index 2 reads
// "SLIDE 3", while the label "Chorus" reads "CHORUS".
QString sectionName(const Slide& slide, int index)
{
    return slide.sectionLabel.isEmpty()
        ? QCoreApplication::translate("ryx::ArrangementEditorDialog", "SLIDE %1").arg(index + 1)
        : slide.sectionLabel.toUpper();
}

// The Part's id for a new arrangement; when a hash collision gives the id of an arrangement
// under another name, a suffix keeps that one from being overwritten. The same name and
// count again finds its own id and replaces it.
QString newArrangementId(const Cue* cue, const QString& name, qsizetype count)
{
    // The fixed seed gives the hash no per-run variation, and the remainder keeps it to six
    // digits. A hash of 12345678 with four entries gives "arr-345678-4".
    const QString base = u"arr-%1-%2"_s.arg(quint64(qHash(name, 0)) % 1000000u).arg(count);
    if (!cue)
        return base;
    const auto ownerOf = [cue](const QString& id) -> const Arrangement* {
        for (const Arrangement& each : cue->arrangements) {
            if (each.id == id)
                return &each;
        }
        return nullptr;
    };
    QString id = base;
    // Tries the base, then base-2, base-3 and so on, until an id is free or already belongs to
    // this name. It ends because the cue has a finite number of arrangements.
    for (int suffix = 2;; ++suffix) {
        const Arrangement* owner = ownerOf(id);
        if (!owner || owner->name == name)
            return id;
        id = u"%1-%2"_s.arg(base).arg(suffix);
    }
}

// One entry of the working order: dragged by its own index, and a drop of another entry
// on it moves that entry before it.
class OrderRow : public QFrame {
public:
    // The row's place in m_order when it was built. It is not updated afterwards; rebuildOrder
    // makes new rows instead.
    int index = 0;
    // Receives the dragged entry's index first and this row's own index second.
    std::function<void(int from, int to)> moveHandler;
    QPoint pressPos;
    // True while an acceptable drag is over the row; paintEvent then draws a line along the top
    // edge, where the entry would go in.
    bool dropHighlight = false;

    OrderRow()
    {
        setAcceptDrops(true);
        setObjectName(u"orderRow"_s);
    }
    ~OrderRow() override = default;

protected:
    void mousePressEvent(QMouseEvent* event) override
    {
        if (event->button() == Qt::LeftButton)
            pressPos = event->position().toPoint();
        QFrame::mousePressEvent(event);
    }

    void mouseMoveEvent(QMouseEvent* event) override
    {
        // A drag begins only beyond the platform's start distance from the press, so a slightly
        // unsteady click does not pick up the row.
        if (!(event->buttons() & Qt::LeftButton)
            || (event->position().toPoint() - pressPos).manhattanLength() < QApplication::startDragDistance()) {
            QFrame::mouseMoveEvent(event);
            return;
        }
        // The mime data belongs to the drag once it is set. exec returns after the drop, whose
        // handler may already have rebuilt the order and retired this row too, so nothing of the
        // row may be used after it.
        auto* drag = new QDrag(this);
        auto* data = new QMimeData;
        data->setText(kDragPrefix + QString::number(index));
        drag->setMimeData(data);
        drag->exec(Qt::MoveAction);
    }

    void paintEvent(QPaintEvent* event) override
    {
        QFrame::paintEvent(event);
        if (!dropHighlight)
            return;
        QPainter painter(this);
        painter.fillRect(QRect(0, 0, width(), 2), kAccent);
    }

    void dragEnterEvent(QDragEnterEvent* event) override
    {
        if (!event->mimeData()->text().startsWith(kDragPrefix)) {
            event->ignore();
            return;
        }
        event->acceptProposedAction();
        dropHighlight = true;
        update();
    }

    void dragLeaveEvent(QDragLeaveEvent* event) override
    {
        dropHighlight = false;
        update();
        QFrame::dragLeaveEvent(event);
    }

    void dropEvent(QDropEvent* event) override
    {
        dropHighlight = false;
        update();
        const QString text = event->mimeData()->text();
        if (!text.startsWith(kDragPrefix)) {
            event->ignore();
            return;
        }
        event->acceptProposedAction();
        // The handler rebuilds the order, which retires this row; nothing of it is used after.
        if (moveHandler)
            moveHandler(text.mid(kDragPrefix.size()).toInt(), index);
    }
};

QString outlinedButtonStyle()
{
    return u"QPushButton{background:transparent;color:rgba(255,255,255,0.7);border:1px solid %1;"
           "border-radius:6px;padding:6px 14px;}"_s.arg(kDialogOutlineColor.name());
}

QToolButton* flatIconButton(const QString& iconName)
{
    auto* button = new QToolButton;
    button->setIcon(tintedSvgIcon(iconName, panelWhite(120), 13));
    button->setIconSize(QSize(13, 13));
    button->setAutoRaise(true);
    button->setStyleSheet(u"border:none;background:transparent;"_s);
    button->setCursor(Qt::PointingHandCursor);
    return button;
}

QFrame* divider()
{
    auto* line = new QFrame;
    line->setFixedHeight(1);
    line->setStyleSheet(u"background:%1;"_s.arg(kDialogOutlineColor.name()));
    return line;
}

// The scroll area takes ownership of the content, which also follows its width because horizontal
// scrolling is off.
QScrollArea* scrollFor(QWidget* content)
{
    auto* scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setWidget(content);
    return scroll;
}

} // namespace

// Draws at the device's resolution: size 8 at a ratio of 2 makes a pixmap of 16 by 16 pixels,
// still painted in coordinates from 0 to 8. Without an application object the ratio is 1, and a
// colour that does not parse gives a faint white dot, so a slide without a label colour still
// lines up with the others.
QPixmap colorDotPixmap(const QString& colorText, int size)
{
    const qreal ratio = qApp ? qApp->devicePixelRatio() : 1.0;
    QPixmap pixmap(QSize(size, size) * ratio);
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    QColor color = parseHexColor(colorText);
    if (!color.isValid())
        color = panelWhite(90);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(color);
    painter.drawEllipse(QRectF(0, 0, size, size));
    return pixmap;
}

ArrangementEditorDialog::ArrangementEditorDialog(KelvaneEngine* engine, const QString& cueId, QWidget* parent)
    : QDialog(parent)
    , m_engine(engine)
    , m_cueId(cueId)
{
    setWindowTitle(tr("Arrangements"));
    setFixedSize(660, 580);
    setStyleSheet(dialogStyleSheet(kDialogBackground));
    // Used during construction only. The dialog keeps just the id, and the methods look the cue up
    // again, since an engine change could leave a stored pointer stale.
    const Cue* cue = m_engine ? m_engine->cueById(m_cueId) : nullptr;

    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);

    auto* header = new QHBoxLayout;
    header->setContentsMargins(16, 12, 16, 8);
    header->setSpacing(8);
    header->addWidget(iconLabel(u"music.note"_s, kAccent, 15));
    header->addWidget(makeMonoLabel(tr("ARRANGEMENTS"), 13, 2, Qt::white));
    header->addStretch();
    auto* title = plain(makeMonoLabel(cue ? cue->title.toUpper() : QString(), 11, 1, kAccent));
    title->setObjectName(u"cueTitle"_s);
    header->addWidget(title);
    root->addLayout(header);
    root->addWidget(divider());

    // The indexes in m_order refer to this list. followCue needs the old list to tell which slide
    // an index meant before a change.
    if (cue)
        m_seenSlides = cue->slides;
    m_notice = makeCaptionLabel(QString(), 11, QColor(255, 210, 122), true);
    m_notice->setObjectName(u"ArrangementNotice"_s);
    m_notice->setContentsMargins(16, 6, 16, 0);
    m_notice->hide();
    root->addWidget(m_notice);
    // Without an engine followCue is not connected, which is why it can use m_engine unchecked.
    if (m_engine)
        connect(m_engine, &KelvaneEngine::presentationChanged, this, &ArrangementEditorDialog::followCue);

    m_savedSection = new QWidget;
    m_savedSection->setObjectName(u"savedSection"_s);
    auto* saved = new QVBoxLayout(m_savedSection);
    saved->setContentsMargins(16, 8, 16, 8);
    saved->setSpacing(6);
    saved->addWidget(makeFieldCaption(tr("SAVED ARRANGEMENTS")));
    m_chipRow = new QHBoxLayout;
    m_chipRow->setSpacing(6);
    // This stretch must stay the last item; rebuildSavedChips clears and inserts in front of it.
    m_chipRow->addStretch();
    saved->addLayout(m_chipRow);
    root->addWidget(m_savedSection);

    auto* body = new QHBoxLayout;
    body->setContentsMargins(16, 8, 16, 8);
    body->setSpacing(12);
    auto* left = new QVBoxLayout;
    left->setSpacing(6);
    auto* leftColumn = new QWidget;
    leftColumn->setFixedWidth(250);
    leftColumn->setLayout(left);
    left->setContentsMargins(0, 0, 0, 0);
    left->addWidget(makeFieldCaption(tr("SECTIONS  (TAP TO ADD)")));
    auto* palette = new QWidget;
    palette->setObjectName(u"Pal"_s);
    palette->setStyleSheet(u"#Pal{background:transparent;}"_s);
    m_paletteLayout = new QVBoxLayout(palette);
    m_paletteLayout->setSpacing(3);
    left->addWidget(scrollFor(palette));
    body->addWidget(leftColumn);

    auto* right = new QVBoxLayout;
    right->setSpacing(6);
    m_orderCaption = makeMonoLabel(tr("ORDER  (%1)").arg(0), 9, 1.5, panelWhite(128));
    m_orderCaption->setObjectName(u"orderCaption"_s);
    right->addWidget(m_orderCaption);
    auto* orderBox = new QWidget;
    orderBox->setObjectName(u"Ord"_s);
    orderBox->setStyleSheet(u"#Ord{background:transparent;}"_s);
    m_orderLayout = new QVBoxLayout(orderBox);
    QScrollArea* orderScroll = scrollFor(orderBox);
    orderScroll->setStyleSheet(u"QScrollArea{background:%1;border:1px solid %2;border-radius:4px;}"_s.arg(
        QColor(15, 15, 15).name(), kDialogOutlineColor.name()));
    right->addWidget(orderScroll);
    body->addLayout(right, 1);
    root->addLayout(body, 1);
    root->addWidget(divider());

    auto* footer = new QHBoxLayout;
    footer->setContentsMargins(16, 8, 16, 12);
    footer->setSpacing(8);
    m_nameEdit = new QLineEdit;
    m_nameEdit->setObjectName(u"nameEdit"_s);
    m_nameEdit->setPlaceholderText(tr("Arrangement name (e.g. Short Version)"));
    m_nameEdit->setFont(uiFont(12));
    m_nameEdit->setStyleSheet(
        u"QLineEdit{background:%1;border:1px solid %2;border-radius:4px;color:white;padding:6px 10px;}"_s.arg(
            kDialogFieldColor.name(), kDialogOutlineColor.name()));
    footer->addWidget(m_nameEdit, 1);
    auto* clear = new QPushButton(tr("Clear"));
    clear->setObjectName(u"clearButton"_s);
    clear->setStyleSheet(outlinedButtonStyle());
    clear->setCursor(Qt::PointingHandCursor);
    clear->setAutoDefault(false);
    footer->addWidget(clear);
    m_saveButton = makePrimaryButton(tr("Save Arrangement"));
    m_saveButton->setCursor(Qt::PointingHandCursor);
    // Return in the name field saves; it must never reach Close, which drops the order.
    m_saveButton->setDefault(true);
    footer->addWidget(m_saveButton);
    auto* close = new QPushButton(tr("Close"));
    close->setObjectName(u"closeButton"_s);
    close->setStyleSheet(outlinedButtonStyle());
    close->setCursor(Qt::PointingHandCursor);
    // Push buttons in a dialog are auto-default unless told otherwise, and a focused one would
    // take Return away from Save.
    close->setAutoDefault(false);
    // The shortcut sends Escape through the same click as Close, so both end in accept, not in
    // QDialog's usual reject.
    close->setShortcut(QKeySequence(Qt::Key_Escape));
    footer->addWidget(close);
    root->addLayout(footer);

    connect(m_nameEdit, &QLineEdit::textChanged, this, &ArrangementEditorDialog::updateSaveEnabled);
    connect(clear, &QPushButton::clicked, this, &ArrangementEditorDialog::clearEditor);
    connect(m_saveButton, &QPushButton::clicked, this, &ArrangementEditorDialog::saveArrangement);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);

    // The footer has to exist by now: rebuildOrder ends in updateSaveEnabled, which reads the name
    // field and sets the save button.
    rebuildPalette();
    rebuildSavedChips();
    rebuildOrder();
}

// Only adds to the layout, so a caller that refills it must empty it first, as followCue does.
// Without a cue it leaves just the stretch.
void ArrangementEditorDialog::rebuildPalette()
{
    const Cue* cue = m_engine ? m_engine->cueById(m_cueId) : nullptr;
    if (!cue) {
        m_paletteLayout->addStretch();
        return;
    }
    const QString style = u"QToolButton{background:%1;border:1px solid %2;border-radius:4px;text-align:left;}"
                          "QToolButton:hover{background:rgba(255,255,255,0.06);}"_s.arg(
                              kDialogFieldColor.name(), kDialogOutlineColor.name());
    for (int i = 0; i < cue->slides.size(); ++i) {
        const Slide& slide = cue->slides.at(i);
        auto* button = new QToolButton;
        button->setObjectName(u"paletteSection"_s);
        button->setCursor(Qt::PointingHandCursor);
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
        button->setMinimumHeight(34);
        button->setStyleSheet(style);
        auto* row = new QHBoxLayout(button);
        row->setContentsMargins(8, 4, 8, 4);
        row->setSpacing(6);
        auto* dot = new QLabel;
        dot->setPixmap(colorDotPixmap(slide.labelColor, 8));
        row->addWidget(dot);
        auto* texts = new QVBoxLayout;
        texts->setSpacing(0);
        texts->addWidget(plain(makeMonoLabel(sectionName(slide, i), 9, 1, panelWhite(200))));
        auto* summary = new ElidedLabel(slideSummaryText(slide));
        summary->setFont(uiFont(10));
        summary->setStyleSheet(u"color:%1;"_s.arg(panelWhite(120).name(QColor::HexArgb)));
        summary->setMaximumWidth(180);
        texts->addWidget(summary);
        row->addLayout(texts);
        row->addWidget(new QLabel, 1);
        row->addWidget(iconLabel(u"plus.circle"_s, kAccent, 13));
        // The labels lie over the button, so they let mouse events through; a click on the text or
        // the dot has to reach the button.
        for (QLabel* label : button->findChildren<QLabel*>())
            label->setAttribute(Qt::WA_TransparentForMouseEvents);
        // The captured index stays right only while the slides stay as they are; followCue
        // rebuilds the buttons when they change. Clicking the same section again repeats it, so
        // sections 0, 1 and 0 give the order [0, 1, 0].
        connect(button, &QToolButton::clicked, this, [this, i] {
            m_order.append(i);
            rebuildOrder();
        });
        m_paletteLayout->addWidget(button);
    }
    m_paletteLayout->addStretch();
}

// Has to run after a change to m_order, because the rows and their remove buttons hold fixed
// positions: once entry 1 is removed, the old entry 2 needs a row that says 1. An order without a
// cue shows no rows.
void ArrangementEditorDialog::rebuildOrder()
{
    const Cue* cue = m_engine ? m_engine->cueById(m_cueId) : nullptr;
    clearLayout(m_orderLayout);
    m_orderLayout->setContentsMargins(4, 4, 4, 4);
    m_orderLayout->setSpacing(2);
    m_orderCaption->setText(tr("ORDER  (%1)").arg(m_order.size()));

    if (m_order.isEmpty()) {
        QLabel* hint = makeCaptionLabel(tr("Tap sections on the left to build the order. Repeats are allowed."), 11,
                                        panelWhite(110), true);
        hint->setObjectName(u"orderHint"_s);
        hint->setAlignment(Qt::AlignCenter);
        hint->setContentsMargins(16, 24, 16, 24);
        m_orderLayout->addWidget(hint);
    } else if (cue) {
        for (int i = 0; i < m_order.size(); ++i) {
            const int m = m_order.at(i);
            auto* row = new OrderRow;
            row->index = i;
            row->setStyleSheet(u"background:%1;border-radius:4px;"_s.arg(kDialogFieldColor.name()));
            row->moveHandler = [this](int from, int to) { moveEntry(from, to); };
            auto* layout = new QHBoxLayout(row);
            layout->setContentsMargins(8, 5, 8, 5);
            layout->setSpacing(8);
            QLabel* position = makeMonoLabel(QString::number(i + 1), 10, 0, panelWhite(120));
            position->setFixedWidth(20);
            position->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            layout->addWidget(position);
            layout->addWidget(iconLabel(u"line.3.horizontal"_s, panelWhite(80), 12));
            // A saved order can name an index the cue does not have, such as 5 in a song of four
            // slides. It keeps a row, so the row numbers match m_order and the entry can be
            // removed.
            if (m >= 0 && m < cue->slides.size()) {
                const Slide& slide = cue->slides.at(m);
                auto* dot = new QLabel;
                dot->setPixmap(colorDotPixmap(slide.labelColor, 8));
                layout->addWidget(dot);
                layout->addWidget(plain(makeMonoLabel(sectionName(slide, m), 9, 1, panelWhite(210))));
                layout->addWidget(plain(makeCaptionLabel(slideSummaryText(slide), 10, panelWhite(110), false)), 1);
            } else {
                layout->addWidget(makeCaptionLabel(tr("(missing)"), 10, panelWhite(90), false), 1);
            }
            QToolButton* remove = flatIconButton(u"minus.circle.fill"_s);
            remove->setObjectName(u"removeEntry"_s);
            connect(remove, &QToolButton::clicked, this, [this, i] {
                if (i < m_order.size())
                    m_order.removeAt(i);
                rebuildOrder();
            });
            layout->addWidget(remove);
            m_orderLayout->addWidget(row);
        }
    }
    m_orderLayout->addStretch();
    updateSaveEnabled();
}

// Has to run when the cue's arrangements or m_editingArrangementId change, since the chip of the
// loaded arrangement is tinted.
void ArrangementEditorDialog::rebuildSavedChips()
{
    const Cue* cue = m_engine ? m_engine->cueById(m_cueId) : nullptr;
    // The trailing stretch stays; every chip before it goes.
    while (m_chipRow->count() > 1) {
        QLayoutItem* item = m_chipRow->takeAt(0);
        if (QWidget* widget = item->widget()) {
            // This can run from a click on a button inside the very chip being removed, so the
            // chip is hidden at once but deleted only when control is back in the event loop. The
            // layout item is no widget and can go immediately.
            widget->hide();
            widget->deleteLater();
        }
        delete item;
    }
    m_savedSection->setVisible(cue && !cue->arrangements.isEmpty());
    if (!cue)
        return;
    for (const Arrangement& arrangement : cue->arrangements) {
        auto* chip = new QFrame;
        chip->setObjectName(u"arrangementChip"_s);
        chip->setStyleSheet(u"background:%1;border-radius:11px;"_s.arg(
            arrangement.id == m_editingArrangementId ? u"rgba(200,16,46,0.25)"_s : kDialogFieldColor.name()));
        auto* layout = new QHBoxLayout(chip);
        layout->setContentsMargins(10, 3, 6, 3);
        layout->setSpacing(4);
        auto* load = new QToolButton;
        load->setObjectName(u"loadArrangement"_s);
        // A button reads an ampersand in its text as a shortcut mark, so the user's name goes
        // through mnemonicSafe first.
        load->setText(mnemonicSafe(arrangement.name));
        QFont font(u"Geist"_s);
        font.setPixelSize(11);
        load->setFont(font);
        load->setAutoRaise(true);
        load->setStyleSheet(u"QToolButton{background:transparent;border:none;color:white;}"_s);
        load->setCursor(Qt::PointingHandCursor);
        // Copied for the two handlers, because the reference into the cue's list may no longer
        // hold when a click comes.
        const QString id = arrangement.id;
        connect(load, &QToolButton::clicked, this, [this, id] { loadArrangement(id); });
        layout->addWidget(load);
        QToolButton* remove = flatIconButton(u"xmark.circle.fill"_s);
        remove->setObjectName(u"removeArrangement"_s);
        connect(remove, &QToolButton::clicked, this, [this, id] { deleteArrangement(id); });
        layout->addWidget(remove);
        // Inserts just before the stretch: with only the stretch there the first chip goes to 0,
        // the next to 1, which keeps the cue's order.
        m_chipRow->insertWidget(m_chipRow->count() - 1, chip);
    }
}

// Replaces whatever order and name are in the editor with a copy of the saved ones, so edits do
// not touch the arrangement until it is saved. An id that is no longer there changes nothing.
void ArrangementEditorDialog::loadArrangement(const QString& arrangementId)
{
    const Cue* cue = m_engine ? m_engine->cueById(m_cueId) : nullptr;
    if (!cue)
        return;
    const auto found = std::find_if(cue->arrangements.cbegin(), cue->arrangements.cend(),
                                    [&](const Arrangement& a) { return a.id == arrangementId; });
    if (found == cue->arrangements.cend())
        return;
    // Set before the chips are rebuilt, which need it for the tint. It also makes the next save
    // replace this arrangement.
    m_editingArrangementId = found->id;
    m_order = found->order;
    m_nameEdit->setText(found->name);
    m_saveButton->setText(tr("Update"));
    rebuildSavedChips();
    rebuildOrder();
}

// Reached only from a chip, and chips exist only for a cue found through the engine, so m_engine
// is not checked here.
void ArrangementEditorDialog::deleteArrangement(const QString& arrangementId)
{
    m_engine->deleteArrangement(m_cueId, arrangementId);
    // If the loaded arrangement is the deleted one, the editor must let go of its id; otherwise
    // the next save would write under the id just deleted.
    if (arrangementId == m_editingArrangementId)
        clearEditor();
    // Needed even though the engine may announce the change: followCue returns early when the
    // slides are the same, so it would not redraw the chips.
    rebuildSavedChips();
}

// Forgets the loaded arrangement along with the order and name, so the next save makes a new one.
// Saved arrangements are left alone.
void ArrangementEditorDialog::clearEditor()
{
    m_editingArrangementId.clear();
    m_order.clear();
    m_nameEdit->clear();
    m_saveButton->setText(tr("Save Arrangement"));
    rebuildSavedChips();
    rebuildOrder();
}

void ArrangementEditorDialog::saveArrangement()
{
    const QString name = m_nameEdit->text().trimmed();
    // The same condition as in updateSaveEnabled. Entries get into m_order only through a cue, so
    // past this point the engine is known to exist.
    if (name.isEmpty() || m_order.isEmpty())
        return;
    Arrangement arrangement;
    // A loaded arrangement keeps its id even when renamed, so it is replaced; without one, an id
    // is made from the name and the entry count.
    arrangement.id = m_editingArrangementId.isEmpty()
        ? newArrangementId(m_engine->cueById(m_cueId), name, m_order.size())
        : m_editingArrangementId;
    arrangement.name = name;
    arrangement.order = m_order;
    m_engine->upsertArrangement(m_cueId, arrangement);
    // Comes after the upsert, because it redraws the chips from the cue and the saved arrangement
    // should be among them.
    clearEditor();
}

void ArrangementEditorDialog::moveEntry(int from, int to)
{
    // The source index comes from drag text, so it is checked here; the target is only clamped
    // below.
    if (from == to || from < 0 || from >= m_order.size())
        return;
    const int entry = m_order.takeAt(from);
    // Taking the entry out shifts later ones down by one, hence the correction when moving down.
    // In [A, B, C, D], dropping 0 on 3 inserts at 2 and gives [B, C, A, D]; dropping 3 on 1 needs
    // no correction and gives [A, D, B, C]. Both times the entry lands just before the row it was
    // dropped on.
    const int at = std::max(0, std::min(int(m_order.size()), from < to ? to - 1 : to));
    m_order.insert(at, entry);
    rebuildOrder();
}

void ArrangementEditorDialog::followCue()
{
    const Cue* cue = m_engine->cueById(m_cueId);
    // The signal also comes for changes that leave this cue's slides alone; the order is then
    // still right. If the cue is gone, the editor stays as it is.
    if (!cue || sameSlides(cue->slides, m_seenSlides))
        return;
    // Each entry goes to where the slide it named is now; one whose slide is gone drops.
    const QHash<QString, QString> seenIdOf = matchSeenSlides(m_seenSlides, cue->slides);
    // Maps the id a slide had in m_seenSlides to its present index. Take seen slides V1, C, V2
    // with the order [0, 1, 2, 1]: if the song is now C, V1, then C maps to 0 and V1 to 1, the
    // order becomes [1, 0, 0], and one entry is dropped.
    QHash<QString, int> positionOfSeen;
    for (int i = 0; i < int(cue->slides.size()); ++i) {
        const QString seenId = seenIdOf.value(cue->slides.at(i).id);
        if (!seenId.isEmpty())
            positionOfSeen.insert(seenId, i);
    }
    QList<int> order;
    int dropped = 0;
    for (const int entry : std::as_const(m_order)) {
        // An entry that already pointed outside the seen slides, shown as "(missing)", has no
        // slide to follow and counts as dropped too.
        const auto now = entry >= 0 && entry < m_seenSlides.size()
            ? positionOfSeen.constFind(m_seenSlides.at(entry).id)
            : positionOfSeen.cend();
        if (now != positionOfSeen.cend())
            order.append(*now);
        else
            ++dropped;
    }
    m_order = order;
    // From here on the indexes refer to the new slides, so the remembered list must change with
    // them, or the next change would be translated from the wrong one.
    m_seenSlides = cue->slides;
    m_notice->setText(dropped == 0 ? tr("This song was changed elsewhere while Arrangements was open. The sections "
                                        "and the order below follow that change.")
                                   : tr("This song was changed elsewhere while Arrangements was open. The sections "
                                        "and the order below follow that change; %n entries of sections that are "
                                        "gone were taken out.",
                                        nullptr, dropped));
    m_notice->show();
    // rebuildPalette only appends; without this the old sections would stay above the new ones,
    // with outdated indexes.
    clearLayout(m_paletteLayout);
    rebuildPalette();
    rebuildSavedChips();
    rebuildOrder();
}

// Runs on each edit of the name and at the end of rebuildOrder, the two inputs it depends on. A
// name of spaces alone counts as empty, because saving trims it.
void ArrangementEditorDialog::updateSaveEnabled()
{
    m_saveButton->setEnabled(!m_order.isEmpty() && !m_nameEdit->text().trimmed().isEmpty());
}

} // namespace ryx
