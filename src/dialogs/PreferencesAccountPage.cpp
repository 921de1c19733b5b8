// The Account page of the Preferences window, its sign-in, sign-out and deletion flows,
// and the song usage export its General page runs.
#include "dialogs/PreferencesDialog.h"

#include "dialogs/AccountSignInDialog.h"
#include "dialogs/SongUsageExport.h"
#include "model/store/LocalFileOps.h"
#include "render/widgets/Fonts.h"
#include "render/widgets/TintedSvg.h"
#include "render/widgets/WidgetFactories.h"
#include "services/AccountClient.h"
#include "services/AccountSession.h"

#include <QApplication>
#include <QBoxLayout>
#include <QFrame>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QSysInfo>

#include <cmath>

using namespace Qt::StringLiterals;

namespace ryx {

namespace {

const QColor kCardColor(0x1a, 0x1a, 0x1a);
const QColor kDangerColor(0xef, 0x44, 0x44);
constexpr int kAvatarSize = 46;

QFont weighted(int pixelSize, QFont::Weight weight)
{
    QFont font = uiFont(pixelSize);
    font.setWeight(weight);
    return font;
}

QLabel* identityLabel(const QString& text, const QString& styleSheet)
{
    auto* label = new QLabel(text);
    // An e-mail is shown as it stands, never as markup.
    label->setTextFormat(Qt::PlainText);
    label->setFont(weighted(13, QFont::DemiBold));
    label->setStyleSheet(styleSheet);
    return label;
}

// Takes every item out of the layout: widgets go later, so a slot running inside one of
// them returns into a live object. The page's buttons start their flows queued, after the
// click has returned, because a refill inside a modal loop deletes them there.
void emptyLayout(QLayout* layout)
{
    // Taking index 0 until nothing is left avoids counting while the layout shrinks. A nested
    // layout has to be walked as well: its widgets belong to the surrounding widget, not to the
    // layout, so deleting the layout alone would leave them on the page.
    while (QLayoutItem* item = layout->takeAt(0)) {
        if (QWidget* widget = item->widget())
            widget->deleteLater();
        else if (QLayout* inner = item->layout())
            emptyLayout(inner);
        // The layout gave up ownership in takeAt, so the item is freed here. For a widget this is
        // just the wrapper, while the widget waits for its deferred deletion; for a nested layout
        // the item is the layout itself, which is why it is emptied first.
        delete item;
    }
}

} // namespace

QString accountInitials(const QString& email)
{
    const qsizetype at = email.indexOf(u'@');
    const QString local = at < 0 ? email : email.left(at);
    const QStringList words = local.split(u'.', Qt::SkipEmptyParts);
    QString initials;
    for (qsizetype i = 0; i < words.size() && i < 2; ++i)
        initials.append(words.at(i).at(0).toUpper());
    return initials.isEmpty() ? u"?"_s : initials;
}

// Draws a round badge: a filled disc with the initials, or a grey disc with a person icon when the
// string is empty. accountInitials falls back to "?", so the icon appears just when the caller
// passes an empty string, as the signed-out card does.
QLabel* accountAvatarLabel(const QString& initials)
{
    const qreal ratio = qApp->devicePixelRatio();
    // The pixmap is allocated in device pixels and then told its ratio, so the painting below
    // stays in logical units. At a ratio of 1.5 the 46-unit disc gets 69 pixels and remains sharp.
    const int pixels = int(std::lround(kAvatarSize * ratio));
    QPixmap pixmap(pixels, pixels);
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    {
        // The inner scope ends the painter before the pixmap is handed to the label; a pixmap
        // should not be copied or shown while a painter is still active on it.
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        const QRectF disc(0, 0, kAvatarSize, kAvatarSize);
        if (initials.isEmpty()) {
            painter.setBrush(kCardColor.lighter(140));
            painter.drawEllipse(disc);
            // The icon is drawn in the colour's hue only; its alpha goes through the painter.
            const QColor iconColor(255, 255, 255, 77);
            painter.setOpacity(iconColor.alphaF());
            painter.drawPixmap(QPointF(12, 12), tintedSvgPixmap(u"person.crop.circle"_s, iconColor, 22));
        } else {
            painter.setBrush(defaultAccentColor());
            painter.drawEllipse(disc);
            painter.setPen(Qt::white);
            painter.setFont(weighted(17, QFont::Bold));
            painter.drawText(disc, Qt::AlignCenter, initials);
        }
    }
    auto* label = new QLabel;
    label->setFixedSize(kAvatarSize, kAvatarSize);
    label->setPixmap(pixmap);
    return label;
}

// Puts the content on a rounded card and takes it over through the card's layout. The style names
// the object, so the background and radius stay on this frame and do not spread to frames nested
// in the content.
QFrame* accountCardFrame(QWidget* content)
{
    auto* card = new QFrame;
    card->setObjectName(u"AcctCard"_s);
    card->setStyleSheet(
        u"QFrame#AcctCard{background:%1;border-radius:8px;}"_s.arg(kCardColor.name(QColor::HexRgb)));
    auto* row = new QHBoxLayout(card);
    row->setContentsMargins(12, 12, 12, 12);
    row->addWidget(content);
    return card;
}

// A flat button in the danger colour that reads like a link. The disabled rule repeats the colour
// at half strength (239, 68, 68 is kDangerColor), which is what shows while a deletion is under
// way.
QPushButton* accountLinkButton(const QString& iconName, const QString& text)
{
    auto* button = new QPushButton(text);
    button->setCursor(Qt::PointingHandCursor);
    button->setIcon(tintedSvgIcon(iconName, kDangerColor, 14));
    button->setFont(uiFont(13));
    button->setStyleSheet(u"QPushButton{color:%1;background:transparent;border:none;text-align:left;padding:2px 0;}"
                          u"QPushButton:disabled{color:rgba(239,68,68,0.5);}"_s.arg(
                              kDangerColor.name(QColor::HexRgb)));
    return button;
}

QPushButton* accountAccentButton(const QString& text)
{
    auto* button = new QPushButton(text);
    button->setCursor(Qt::PointingHandCursor);
    button->setFont(monoFontSpaced(10, 1));
    button->setStyleSheet(u"QPushButton{color:white;background:%1;border:none;border-radius:4px;padding:5px 12px;}"_s
                              .arg(defaultAccentColor().name(QColor::HexRgb)));
    return button;
}

// Builds the fixed shell once: a scroll area whose content widget holds accountLayout_. The rows
// inside belong to rebuildAccount, which runs once here for the first fill and again on each
// change of the session. The layout must be stored before that first call, since the refill
// returns early without it.
QWidget* PreferencesDialog::buildAccount()
{
    auto* page = new QScrollArea;
    page->setWidgetResizable(true);
    page->setFrameShape(QFrame::NoFrame);
    auto* content = new QWidget;
    accountLayout_ = new QVBoxLayout(content);
    accountLayout_->setContentsMargins(24, 24, 24, 24);
    accountLayout_->setSpacing(12);
    page->setWidget(content);
    rebuildAccount();
    // With the dialog as the receiver, the connection ends when the dialog is destroyed, so the
    // longer-lived session cannot call into a dead page.
    connect(&AccountSession::instance(), &AccountSession::changed, this, &PreferencesDialog::rebuildAccount);
    return page;
}

// Empties the page and builds it afresh from the session's current state rather than updating rows
// in place. Pointers to the buttons and labels made here are therefore good only until the next
// session change; flows that outlast one hold them in QPointers.
void PreferencesDialog::rebuildAccount()
{
    if (accountLayout_ == nullptr)
        return;
    emptyLayout(accountLayout_);
    const AccountSession& session = AccountSession::instance();
    accountLayout_->addWidget(prefsSectionHeading(tr("Account")));

    auto* identity = new QWidget;
    auto* row = new QHBoxLayout(identity);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(12);
    auto* column = new QVBoxLayout;
    column->setSpacing(5);
    const QString email = session.email();
    if (email.isEmpty()) {
        row->addWidget(accountAvatarLabel(QString()));
        column->addWidget(
            identityLabel(tr("Not signed in"), u"color:rgba(255,255,255,0.5);background:transparent;"_s));
        row->addLayout(column, 1);
        QPushButton* signIn = accountAccentButton(tr("Sign In"));
        connect(signIn, &QPushButton::clicked, this, &PreferencesDialog::openSignInForm, Qt::QueuedConnection);
        row->addWidget(signIn, 0, Qt::AlignVCenter);
    } else {
        row->addWidget(accountAvatarLabel(accountInitials(email)));
        QLabel* address = identityLabel(email, u"color:white;background:transparent;"_s);
        address->setTextInteractionFlags(Qt::TextSelectableByMouse);
        column->addWidget(address);
        row->addLayout(column, 1);
    }
    accountLayout_->addWidget(accountCardFrame(identity));

    // Device and actions depend on the access token, while the card above depends on the e-mail.
    // The two are tested separately, so an address with no token shows the card alone, without
    // sign-out or deletion.
    if (!session.accessToken().isEmpty()) {
        accountLayout_->addWidget(prefsSectionHeading(tr("This Device")));
        auto* host = new QLabel(QSysInfo::machineHostName());
        host->setTextFormat(Qt::PlainText);
        host->setFont(weighted(13, QFont::Medium));
        host->setStyleSheet(u"color:white;"_s);
        accountLayout_->addWidget(host);

        accountLayout_->addWidget(prefsSectionHeading(tr("Actions")));
        QPushButton* signOut = accountLinkButton(u"rectangle.portrait.and.arrow.right"_s, tr("Sign Out"));
        connect(signOut, &QPushButton::clicked, this, &PreferencesDialog::confirmSignOut, Qt::QueuedConnection);
        accountLayout_->addWidget(signOut, 0, Qt::AlignLeft);
        QPushButton* deleteAccount = accountLinkButton(u"trash"_s, tr("Delete Account"));
        accountLayout_->addWidget(deleteAccount, 0, Qt::AlignLeft);
        // Created hidden and filled in by confirmDeleteAccount when a deletion fails. A refill
        // makes a new one, so an old failure message does not survive a session change.
        auto* errorLine = new QLabel;
        errorLine->setWordWrap(true);
        errorLine->setFont(uiFont(11));
        errorLine->setStyleSheet(u"color:%1;"_s.arg(kDangerColor.name(QColor::HexRgb)));
        errorLine->hide();
        accountLayout_->addWidget(errorLine);
        // The click is queued, so a refill can come between it and this handler. The pointers turn
        // null if the button or line has gone by then, and the flow is dropped.
        connect(
            deleteAccount, &QPushButton::clicked, this,
            [this, button = QPointer<QPushButton>(deleteAccount), line = QPointer<QLabel>(errorLine)] {
                if (button && line)
                    confirmDeleteAccount(button, line);
            },
            Qt::QueuedConnection);
        accountLayout_->addWidget(makeHintLabel(
            tr("Deleting your account removes your profile and data from Kelvane's servers, in line with GDPR.")));
    }
    accountLayout_->addStretch(1);
}

// The form deletes itself when closed, so it is not touched after exec. Nothing is returned from
// it either: the page learns of a sign-in through the session's changed signal.
void PreferencesDialog::openSignInForm()
{
    auto* form = new AccountSignInDialog(this);
    form->setAttribute(Qt::WA_DeleteOnClose);
    form->exec();
}

// Asks first, then ends the session and clears the saved credentials. The address is read before
// the box opens and falls back to "your account" when the session has none.
void PreferencesDialog::confirmSignOut()
{
    const QString email = AccountSession::instance().email();
    QMessageBox box(QMessageBox::Warning, tr("Sign out of %1?").arg(email.isEmpty() ? tr("your account") : email),
                    tr("Online Bibles and other account features stop on this computer until you sign in again."),
                    QMessageBox::NoButton, this);
    // The title may hold an e-mail; the text never markup.
    box.setTextFormat(Qt::PlainText);
    // The button is kept for comparison because exec returns an opaque value for custom buttons.
    // Anything else, including closing the box with Escape, counts as a cancel.
    QPushButton* signOut = box.addButton(tr("Sign Out"), QMessageBox::DestructiveRole);
    box.addButton(QMessageBox::Cancel);
    box.exec();
    if (box.clickedButton() != signOut)
        return;
    AccountSession::instance().signOut();
    AccountClient::clearSavedCredentials();
}

// Confirms, shows the deletion as running on the page's own button, then starts the request and
// finishes in its callback. Success clears the saved credentials and closes the dialog; failure
// restores the button and shows the error line, leaving the user free to try again.
void PreferencesDialog::confirmDeleteAccount(QPushButton* deleteButton, QLabel* errorLine)
{
    QMessageBox box(QMessageBox::Warning, tr("Permanently delete your Kelvane account?"),
                    tr("This permanently erases your Kelvane account and all associated data across every device.")
                        + u' ' + tr("This cannot be undone."),
                    QMessageBox::NoButton, this);
    QPushButton* confirm = box.addButton(tr("Delete My Account"), QMessageBox::DestructiveRole);
    box.addButton(QMessageBox::Cancel);
    // The raw arguments may dangle once the box's event loop has run. These guards are tested
    // after exec, and the raw pointers are used again only when both are still set.
    const QPointer<QPushButton> button(deleteButton);
    const QPointer<QLabel> line(errorLine);
    box.exec();
    // A refill while the box was up leaves no button to report on.
    if (box.clickedButton() != confirm || !button || !line)
        return;
    // Disabled before the request starts, so a second click cannot send another one while the
    // first is pending.
    deleteButton->setEnabled(false);
    deleteButton->setText(tr("Deleting…"));
    errorLine->hide();
    // The page may be refilled, or the window closed, before the outcome arrives.
    AccountSession::instance().deleteAccount(
        [dialog = QPointer<PreferencesDialog>(this), button = QPointer<QPushButton>(deleteButton),
         line = QPointer<QLabel>(errorLine)](bool deleted) {
            if (deleted) {
                // Done before the dialog is checked, so the credentials are cleared even when the
                // window was closed during the wait.
                AccountClient::clearSavedCredentials();
                if (dialog)
                    dialog->accept();
                return;
            }
            if (button) {
                button->setEnabled(true);
                button->setText(PreferencesDialog::tr("Delete Account"));
            }
            if (line) {
                line->setText(PreferencesDialog::tr("Couldn't delete your account. Check your connection and try again."));
                line->show();
            }
        });
}

void PreferencesDialog::exportSongUsage(QWidget* button)
{
    // The namespace qualifier is needed: the member of the same name hides the free function
    // inside this class.
    ryx::exportSongUsage(button, LocalFileOps::shared());
}

} // namespace ryx
