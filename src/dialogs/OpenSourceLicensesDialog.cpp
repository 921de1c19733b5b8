/*
 * Shows the bundled licence text in a read-only view and searches it from a find bar that stays
 * hidden until it is asked for. Typing, Return in the field and the find shortcuts all end in
 * search(), which moves the text view's own cursor. That cursor is the only search position kept,
 * so a click in the text changes where the next search starts. eventFilter() sees the keys of the
 * field and of the text before they do, because Return means something different in each.
 */
#include "dialogs/OpenSourceLicensesDialog.h"

#include "render/widgets/DialogChrome.h"
#include "render/widgets/Fonts.h"
#include "render/widgets/TintedSvg.h"
#include "render/widgets/WidgetFactories.h"
#include "resources/Resources.h"

#include <QAction>
#include <QColor>
#include <QFile>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QTextCursor>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace ryx {

namespace {

const QString kNoticesPath = u":/licenses/OpenSourceLicenses.txt"_s;
const QString kFieldStyle =
    u"QLineEdit{background:%1;color:white;border:1px solid %2;border-radius:6px;padding:3px 6px;}"_s.arg(
        u"#080808"_s, u"#2a2a2a"_s);
// The second argument fills both places marked %2, so the text and the border turn red together.
// Border width, radius and padding match kFieldStyle, so swapping the two sheets does not shift
// the field.
const QString kMissStyle =
    u"QLineEdit{background:%1;color:%2;border:1px solid %2;border-radius:6px;padding:3px 6px;}"_s.arg(
        u"#080808"_s, QColor(239, 68, 68).name());

// Qt reports the main Return key and the keypad's Enter as two different keys; both count here.
bool isReturn(const QKeyEvent* key)
{
    return key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
}

} // namespace

OpenSourceLicensesDialog::OpenSourceLicensesDialog(QWidget* parent)
    : QDialog(parent)
{
    // Has to come before noticesText() below, which opens a path in the program's compiled-in
    // resources.
    linkBundledResources();
    setWindowTitle(tr("Open Source Licenses"));
    setMinimumSize(640, 540);
    resize(720, 620);
    setStyleSheet(dialogStyleSheet(kDialogBackgroundDeep));

    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);

    auto* heading = new QWidget(this);
    auto* headingLayout = new QVBoxLayout(heading);
    headingLayout->setContentsMargins(24, 16, 24, 12);
    headingLayout->setSpacing(4);
    auto* title = new QLabel(tr("Open Source Licenses"), heading);
    title->setFont(semiBoldFont(22));
    title->setStyleSheet(u"color:white;background:transparent;"_s);
    auto* subtitle = new QLabel(tr("Kelvane includes the following third-party software."), heading);
    subtitle->setFont(uiFont(12));
    subtitle->setWordWrap(true);
    subtitle->setStyleSheet(u"color:rgba(255,255,255,140);background:transparent;"_s);
    headingLayout->addWidget(title);
    headingLayout->addWidget(subtitle);
    root->addWidget(heading);

    auto* rule = new QFrame(this);
    rule->setFixedHeight(1);
    rule->setStyleSheet(u"background:#2a2a2a;border:none;"_s);
    root->addWidget(rule);

    auto* body = new QWidget(this);
    auto* bodyLayout = new QVBoxLayout(body);
    bodyLayout->setContentsMargins(24, 24, 24, 24);
    auto* panel = new QFrame(body);
    panel->setObjectName(u"licensesPanel"_s);
    // The selector names this one frame, so the background and the rounding do not spread to the
    // find bar and the text inside it.
    panel->setStyleSheet(u"QFrame#licensesPanel{background:%1;border-radius:%2px;}"_s.arg(u"#1a1a1a"_s).arg(8));
    auto* panelLayout = new QVBoxLayout(panel);
    panelLayout->setContentsMargins(12, 12, 12, 12);
    panelLayout->setSpacing(8);

    findBar_ = new QWidget(panel);
    auto* findLayout = new QHBoxLayout(findBar_);
    findLayout->setContentsMargins(0, 0, 0, 0);
    find_ = new QLineEdit(findBar_);
    find_->setObjectName(u"licensesFind"_s);
    find_->setFont(uiFont(12));
    find_->setClearButtonEnabled(true);
    find_->addAction(tintedSvgIcon(u"magnifyingglass"_s, QColor(255, 255, 255, 140), 14), QLineEdit::LeadingPosition);
    find_->setStyleSheet(kFieldStyle);
    findLayout->addWidget(find_, 1);
    // An explicit hide() is what makes isHidden() true, and openFind() relies on that to tell a
    // first opening from a repeated one.
    findBar_->hide();
    panelLayout->addWidget(findBar_);
    // Only the person's edits search; a programmatic setText leaves the selection alone.
    connect(find_, &QLineEdit::textEdited, this, &OpenSourceLicensesDialog::findAsYouType);

    text_ = new QPlainTextEdit(panel);
    text_->setObjectName(u"licensesText"_s);
    text_->setReadOnly(true);
    // Must follow setReadOnly(), which resets the interaction flags. The keyboard flag lets the
    // text be selected with the keys as well as the mouse.
    text_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    text_->setFrameShape(QFrame::NoFrame);
    text_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    text_->setFont(monoFont(11));
    // Hides the caret only; the cursor is still there and marks where the next search begins.
    text_->setCursorWidth(0);
    text_->setStyleSheet(u"QPlainTextEdit{background:transparent;color:rgba(255,255,255,204);border:none;}"_s);
    QPalette palette = text_->palette();
    QColor highlight = kDefaultAccentColor;
    highlight.setAlpha(170);
    // The view paints its selection with the Inactive colours while the focus is elsewhere.
    // Setting both groups keeps a match clearly visible while the person types in the find field.
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::Highlight, highlight);
        palette.setColor(group, QPalette::HighlightedText, Qt::white);
    }
    text_->setPalette(palette);
    text_->document()->setDocumentMargin(4);
    text_->setPlainText(noticesText(kNoticesPath));
    panelLayout->addWidget(text_, 1);
    bodyLayout->addWidget(panel, 1);
    root->addWidget(body, 1);

    auto* footer = new QWidget(this);
    footer->setStyleSheet(u"background:%1;"_s.arg(u"#080808"_s));
    auto* footerLayout = new QHBoxLayout(footer);
    footerLayout->setContentsMargins(24, 12, 24, 12);
    footerLayout->addStretch();
    done_ = new QPushButton(tr("Done"), footer);
    done_->setObjectName(u"licensesDone"_s);
    done_->setCursor(Qt::PointingHandCursor);
    done_->setFont(uiFont(13));
    done_->setStyleSheet(
        u"QPushButton{background:%1;color:white;border:none;border-radius:6px;padding:6px 16px;}"_s.arg(
            kDefaultAccentColor.name()));
    done_->setDefault(true);
    done_->setAutoDefault(true);
    connect(done_, &QPushButton::clicked, this, &QDialog::accept);
    footerLayout->addWidget(done_);
    root->addWidget(footer);

    // These shortcuts belong to the dialog, so they work whichever of its children has the focus.
    // Next and previous also work with the find bar hidden, using the text last left in the field.
    auto* findKey = new QShortcut(QKeySequence::Find, this);
    connect(findKey, &QShortcut::activated, this, &OpenSourceLicensesDialog::openFind);
    auto* findNext = new QShortcut(QKeySequence::FindNext, this);
    connect(findNext, &QShortcut::activated, this, [this] { search(find_->text(), false); });
    auto* findPrevious = new QShortcut(QKeySequence::FindPrevious, this);
    connect(findPrevious, &QShortcut::activated, this, [this] { search(find_->text(), true); });

    find_->installEventFilter(this);
    text_->installEventFilter(this);
    // With the focus in the text, Return reaches the filter just installed and closes the dialog.
    text_->setFocus();
}

OpenSourceLicensesDialog::~OpenSourceLicensesDialog() = default;

QString OpenSourceLicensesDialog::noticesText(const QString& resourcePath)
{
    QFile file(resourcePath);
    // The message comes back as ordinary text, so the view shows it in place of the notices and
    // the caller cannot tell the two apart.
    if (!file.open(QIODevice::ReadOnly))
        return u"The licence notices are missing from this copy of Kelvane — reinstall it to restore them."_s;
    return QString::fromUtf8(file.readAll());
}

bool OpenSourceLicensesDialog::search(const QString& text, bool backwards)
{
    bool found = false;
    if (!text.isEmpty()) {
        const QTextDocument::FindFlags flags = backwards ? QTextDocument::FindBackward : QTextDocument::FindFlags();
        // The find starts from the cursor: forwards from the end of the selection, backwards from
        // its start, so repeated calls step from match to match. No flag asks for case to match,
        // so it is ignored.
        found = text_->find(text, flags);
        if (!found) {
            // Moving the cursor drops the selection and restarts from the far end. When the text
            // has a single match and it is already selected, the first find misses and this second
            // one selects it again. After two misses the cursor stays at that end.
            text_->moveCursor(backwards ? QTextCursor::End : QTextCursor::Start);
            found = text_->find(text, flags);
        }
    }
    // An empty text gives the normal style although found is false, because nothing was looked
    // for.
    find_->setStyleSheet(found || text.isEmpty() ? kFieldStyle : kMissStyle);
    return found;
}

void OpenSourceLicensesDialog::openFind()
{
    if (findBar_->isHidden()) {
        findBar_->show();
        // Called with an empty text only to clear a red field left from before; the cursor does
        // not move. The field keeps its old words, which are then selected so that typing replaces
        // them.
        search(QString());
    }
    find_->setFocus(Qt::ShortcutFocusReason);
    find_->selectAll();
}

void OpenSourceLicensesDialog::findAsYouType(const QString& text)
{
    // From the start of the current match, so it stays selected while it still matches.
    QTextCursor cursor = text_->textCursor();
    // textCursor() returns a copy, so the move counts only once it is set back. With characters 40
    // to 43 selected, the search starts at 40; from 43 it would skip this occurrence and jump
    // ahead at each typed letter.
    cursor.setPosition(cursor.selectionStart());
    text_->setTextCursor(cursor);
    search(text, false);
}

// Returning true stops the key here; whatever is not handled goes on to QDialog's filter and then
// to the watched widget.
bool OpenSourceLicensesDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return QDialog::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    if (watched == find_) {
        if (isReturn(key)) {
            search(find_->text(), key->modifiers().testFlag(Qt::ShiftModifier));
            // Swallowed so that Return does not travel on to the dialog, where it would press the
            // default button, Done, and close the window in the middle of a search.
            return true;
        }
        // Escape in the field only puts the find bar away. Passed on, it would make the dialog
        // reject itself.
        if (key->key() == Qt::Key_Escape) {
            findBar_->hide();
            text_->setFocus();
            return true;
        }
    } else if (watched == text_) {
        // The keypad's Enter carries KeypadModifier, so that bit is masked out before checking
        // that no modifier is held. Return with Shift or Ctrl is therefore left to the text view.
        if (isReturn(key) && (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
            done_->click();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace ryx
