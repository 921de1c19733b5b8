/*
 * Sends a short typed message to the chosen screens and keeps a shelf of recent messages in
 * QSettings. The editor and the route pills both lead to updatePushButton, which keeps the push
 * button's caption and enabled state in step with them. A click on the shelf only loads the
 * message into the editor; nothing reaches the engine until push, which also files the message and
 * closes the dialog. The engine may be null, in which case the shelf still works and the screen
 * calls are skipped.
 */
#include "dialogs/QuickScreensDialog.h"

#include "engine/KelvaneEngine.h"
#include "render/widgets/DialogChrome.h"
#include "render/widgets/Fonts.h"
#include "render/widgets/SegmentedPills.h"
#include "render/widgets/WidgetFactories.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSettings>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace ryx {

namespace {

constexpr auto kRecentsKey = "quickScreens/recents"_L1;
constexpr qsizetype kShelfSize = 12;
// How the shelf shows the line feeds of a message.
QString lineJoin()
{
    // showShelf puts this in and the click handler takes it out again, so both must use the same
    // string for line breaks to survive the trip.
    return u" \u00B7 "_s;
}

// Segment ids, in the order the route row shows them.
enum Route { Audience = 0, Stage = 1, All = 2 };

// Entries keep their real line feeds in storage; an absent key gives an empty list.
QStringList storedShelf()
{
    return QSettings().value(kRecentsKey).toStringList();
}

// Hands back two things: the section widget as the result, for the caller to place, and its layout
// through the reference, for the caller to fill. Whatever pointer was passed in is overwritten.
QWidget* makeSection(QVBoxLayout*& layout, int spacing)
{
    auto* section = new QWidget;
    layout = new QVBoxLayout(section);
    layout->setContentsMargins(16, 12, 16, 12);
    layout->setSpacing(spacing);
    return section;
}

} // namespace

QuickScreensDialog::QuickScreensDialog(KelvaneEngine* engine, QWidget* parent)
    : QDialog(parent)
    , m_engine(engine)
{
    setWindowTitle(tr("Quick Screen"));
    setMinimumSize(520, 480);
    setStyleSheet(dialogStyleSheet(kDialogBackground));

    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);
    root->addWidget(makeCompactHeader(u"text.bubble"_s, tr("QUICK SCREEN"), this, true, 13));
    root->addWidget(makeDivider(true));

    const QColor caption(255, 255, 255, 140);
    QVBoxLayout* compose = nullptr;
    root->addWidget(makeSection(compose, 8));
    compose->addWidget(makeMonoCaption(tr("Text to push"), 9, 1.5, caption));
    m_editor = new QPlainTextEdit;
    m_editor->setFixedHeight(80);
    m_editor->setFont(uiFont(14));
    m_editor->setStyleSheet(u"QPlainTextEdit{background:%1;color:white;border:1px solid %2;border-radius:4px;}"_s.arg(
        kDialogFieldColor.name(), kDialogOutlineColor.name()));
    compose->addWidget(m_editor);
    auto* routeRow = new QHBoxLayout;
    routeRow->setSpacing(8);
    routeRow->addWidget(makeMonoCaption(tr("Route"), 9, 1.5, caption));
    // The ids follow the order of these labels, so the list and the Route enum have to be
    // reordered together.
    m_route = makeSegmentedPills(this, routeRow, {tr("Audience"), tr("Stage"), tr("All")}, Audience);
    routeRow->addStretch();
    compose->addLayout(routeRow);
    root->addWidget(makeDivider(true));

    QVBoxLayout* recent = nullptr;
    root->addWidget(makeSection(recent, 6), 1);
    auto* recentRow = new QHBoxLayout;
    recentRow->addWidget(makeMonoCaption(tr("RECENT"), 9, 1.5, caption));
    recentRow->addStretch();
    m_clearShelf = new QPushButton(tr("Clear"));
    m_clearShelf->setFlat(true);
    m_clearShelf->setStyleSheet(u"color:rgba(255,255,255,115);border:none;background:transparent;"_s);
    QFont clearFont = monoFont(9);
    if (!isRightToLeftLanguage())
        clearFont.setLetterSpacing(QFont::AbsoluteSpacing, 0);
    m_clearShelf->setFont(clearFont);
    recentRow->addWidget(m_clearShelf);
    recent->addLayout(recentRow);
    // The hint and the list share this space; showShelf makes one of them visible at a time.
    m_emptyHint = makeLabel(tr("Type a message above to start a recent shelf."), 11, QColor(255, 255, 255, 102), false);
    recent->addWidget(m_emptyHint, 1, Qt::AlignCenter);
    m_list = new QListWidget;
    m_list->setFrameShape(QFrame::NoFrame);
    m_list->setStyleSheet(
        u"QListWidget{background:transparent;color:rgba(255,255,255,217);} QListWidget::item{padding:5px 8px;}"_s);
    recent->addWidget(m_list, 1);
    root->addWidget(makeDivider(true));

    auto* footer = new QHBoxLayout;
    footer->setContentsMargins(16, 10, 16, 10);
    QPushButton* clearScreen = makeSecondaryButton(tr("Clear screen"));
    footer->addWidget(clearScreen);
    footer->addStretch();
    // A provisional caption: updatePushButton replaces it before the dialog is shown.
    m_push = makeAccentButton(u"Push to audience"_s);
    footer->addWidget(m_push);
    root->addLayout(footer);

    // No signal has been connected yet, so the first state of the shelf and the button is set by
    // direct calls.
    showShelf(storedShelf());
    updatePushButton();

    connect(m_editor, &QPlainTextEdit::textChanged, this, &QuickScreensDialog::updatePushButton);
    connect(m_route, &QButtonGroup::idToggled, this, [this](int, bool checked) {
        if (checked)
            updatePushButton();
    });
    // Restores the line breaks, so a row reading "Hello · World" fills the editor with two lines.
    // setPlainText emits textChanged, which in turn refreshes the push button; the route stays as
    // chosen.
    connect(m_list, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        QString text = item->text();
        m_editor->setPlainText(text.replace(lineJoin(), u"\n"_s));
    });
    connect(m_clearShelf, &QPushButton::clicked, this, [this] {
        QSettings().remove(kRecentsKey);
        showShelf({});
    });
    // Takes the message off the screens and closes the dialog, leaving the shelf as it was.
    connect(clearScreen, &QPushButton::clicked, this, [this] {
        if (m_engine)
            m_engine->clearQuickScreen();
        reject();
    });
    connect(m_push, &QPushButton::clicked, this, &QuickScreensDialog::push);
}

void QuickScreensDialog::showShelf(const QStringList& entries)
{
    m_list->clear();
    // Each entry is copied because replace edits in place. The caller's list keeps its line feeds;
    // only the rows shown are joined.
    for (QString entry : entries)
        m_list->addItem(entry.replace(u'\n', lineJoin()));
    const bool any = !entries.isEmpty();
    m_list->setVisible(any);
    m_clearShelf->setVisible(any);
    m_emptyHint->setVisible(!any);
}

int QuickScreensDialog::routeKind() const
{
    // The engine's kinds: 0 all screens, 1 stage, 2 audience.
    switch (m_route->checkedId()) {
    case Stage: return 1;
    case All: return 0;
    // Covers Audience and also -1, which the group reports when nothing is checked. The numbers do
    // not match the pill ids: Audience 0 becomes 2 and All 2 becomes 0.
    default: return 2;
    }
}

void QuickScreensDialog::updatePushButton()
{
    const int route = m_route->checkedId();
    const QString where = route == Stage ? u"stage"_s : route == All ? u"all screens"_s : u"audience"_s;
    m_push->setText(tr("Push to %1").arg(where));
    // Uses the same trimming as push, so text made only of spaces or line breaks leaves the button
    // disabled.
    m_push->setEnabled(!m_editor->toPlainText().trimmed().isEmpty());
}

void QuickScreensDialog::push()
{
    const QString text = m_editor->toPlainText().trimmed();
    if (text.isEmpty())
        return;
    if (m_engine)
        m_engine->showQuickScreen(text, routeKind());
    // Read again: the output panel may have pushed since this dialog opened.
    QStringList shelf = storedShelf();
    // A repeated message moves to the front instead of appearing twice: pushing C onto A, B, C
    // gives C, A, B. The match is exact, including case.
    shelf.removeAll(text);
    shelf.prepend(text);
    // A full shelf of 12 plus a new message makes 13, so the oldest goes. The loop also cuts down
    // a stored list that is longer still.
    while (shelf.size() > kShelfSize)
        shelf.removeLast();
    QSettings().setValue(kRecentsKey, shelf);
    accept();
}

} // namespace ryx
