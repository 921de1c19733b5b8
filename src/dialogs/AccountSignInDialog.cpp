/*
 * Builds the sign-in form and runs one sign-in attempt at a time. The constructor lays out the
 * fields and, when the build has an account configuration, creates the client and connects it;
 * otherwise the fields and the button are dimmed and no client exists. An attempt goes from submit
 * to the client, which answers with succeeded, closing the form, or failed, which leads to
 * showFailure and reopens the button. The sign-in button's enabled state doubles as the marker
 * that an attempt is running.
 */
#include "dialogs/AccountSignInDialog.h"

#include "render/widgets/DialogChrome.h"
#include "render/widgets/Fonts.h"
#include "render/widgets/PasswordReveal.h"
#include "render/widgets/WidgetFactories.h"
#include "services/AccountClient.h"

#include <QBoxLayout>
#include <QDesktopServices>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace ryx {

namespace {

const QColor kCaptionColor(255, 255, 255, 128);
const QColor kErrorLineColor(255, 255, 255, 150);
const QString kWaitingStyle = u"color:rgba(255,255,255,150);"_s;
const QString kFailureStyle = u"color:rgba(255,120,120,220);"_s;

// Uses the dialog's tr although it is a free function, so the text stays in the dialog's
// translation context.
QString noConfigurationText()
{
    return AccountSignInDialog::tr("This build carries no account configuration.");
}

// A page of the build's account configuration; dimmed when the build names none.
void opensPage(QPushButton* button, const QUrl& page)
{
    if (page.isEmpty()) {
        dimUnavailable(button, noConfigurationText());
        return;
    }
    // The page is captured by value because the caller passes a temporary, and the button is the
    // context object, so the connection ends with it.
    QObject::connect(button, &QPushButton::clicked, button, [page] { QDesktopServices::openUrl(page); });
}

} // namespace

AccountSignInDialog::AccountSignInDialog(QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(tr("Sign in"));
    setMinimumSize(480, 440);
    setStyleSheet(dialogStyleSheet(kDialogBackgroundDeep));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 16, 24, 16);
    layout->setSpacing(8);

    layout->addWidget(makeMonoLabel(tr("EMAIL"), 9, 1.5, kCaptionColor));
    email_ = new QLineEdit(AccountClient::savedEmail());
    email_->setPlaceholderText(u"name@example.com"_s);
    email_->setLayoutDirection(Qt::LeftToRight); // an address reads left to right in any language
    layout->addWidget(email_);

    layout->addWidget(makeMonoLabel(tr("PASSWORD"), 9, 1.5, kCaptionColor));
    password_ = new QLineEdit;
    password_->setEchoMode(QLineEdit::Password);
    password_->setPlaceholderText(tr("Your Kelvane account password"));
    addPasswordRevealAction(password_);
    layout->addWidget(password_);

    signIn_ = makePrimaryButton(tr("Sign in"));
    layout->addWidget(signIn_, 0, Qt::AlignLeft);

    error_ = makeCaptionLabel(QString(), 11, kErrorLineColor, true);
    // The server's messages are shown as they stand, never as markup.
    error_->setTextFormat(Qt::PlainText);
    layout->addWidget(error_);

    if (!AccountClient::hasConfiguration()) {
        for (QWidget* control : {static_cast<QWidget*>(email_), static_cast<QWidget*>(password_),
                                 static_cast<QWidget*>(signIn_)})
            dimUnavailable(control, noConfigurationText());
    } else {
        // Created only in this branch, so client_ stays null without a configuration. That is
        // harmless to submit, which is connected only here too.
        client_ = new AccountClient(this);
        connect(signIn_, &QPushButton::clicked, this, &AccountSignInDialog::submit);
        connect(password_, &QLineEdit::returnPressed, this, &AccountSignInDialog::submit);
        connect(client_, &AccountClient::succeeded, this, [this] { accept(); });
        connect(client_, &AccountClient::failed, this, &AccountSignInDialog::showFailure);
    }

    auto* create = new QPushButton(tr("Create account →"));
    create->setFlat(true);
    create->setFont(uiFont(12));
    create->setCursor(Qt::PointingHandCursor);
    create->setStyleSheet(
        u"QPushButton{color:%1;background:transparent;border:none;text-align:left;padding:0;}"_s.arg(
            defaultAccentColor().name(QColor::HexRgb)));
    opensPage(create, AccountClient::accountPageUrl());
    layout->addWidget(create, 0, Qt::AlignLeft);

    layout->addStretch(1);
    auto* bottom = new QHBoxLayout;
    auto* help = new QPushButton(tr("Need help?"));
    help->setCursor(Qt::PointingHandCursor);
    opensPage(help, AccountClient::helpPageUrl());
    bottom->addWidget(help);
    bottom->addStretch(1);
    auto* close = new QPushButton(tr("Close"));
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    bottom->addWidget(close);
    layout->addLayout(bottom);
}

AccountSignInDialog::~AccountSignInDialog() = default;

void AccountSignInDialog::done(int result)
{
    // The typed password goes with the form, whichever way it closes.
    password_->clear();
    QDialog::done(result);
}

void AccountSignInDialog::submit()
{
    // Return in the password field still arrives while the button is disabled, so this check keeps
    // a second request from starting during the first.
    if (!signIn_->isEnabled())
        return;
    // The waiting look is set before the client is called. Were a failure reported from inside
    // signIn, showFailure would still have the last word on the button and the line.
    signIn_->setEnabled(false);
    signIn_->setText(tr("Signing in…"));
    error_->setStyleSheet(kWaitingStyle);
    error_->clear();
    // Only the address is trimmed; spaces in a password may belong to it, so it goes as typed.
    client_->signIn(email_->text().trimmed(), password_->text());
}

// Undoes what submit set, so another attempt can start, and selects the rejected password so that
// typing replaces it.
void AccountSignInDialog::showFailure(const QString& message)
{
    signIn_->setEnabled(true);
    signIn_->setText(tr("Sign in"));
    error_->setStyleSheet(kFailureStyle);
    error_->setText(message);
    password_->selectAll();
    password_->setFocus();
}

} // namespace ryx
