// The Account page of the Preferences window, its sign-in, sign-out and deletion flows,
// and the song usage export.
#include "dialogs/PreferencesDialog.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace ryx {

QString accountInitials(const QString& email)
{
    Q_UNUSED(email);
    return u"?"_s;
}

QLabel* accountAvatarLabel(const QString& initials)
{
    return new QLabel(initials);
}

QFrame* accountCardFrame(QWidget* content)
{
    auto* card = new QFrame;
    auto* row = new QHBoxLayout(card);
    row->addWidget(content);
    return card;
}

QPushButton* accountLinkButton(const QString& iconName, const QString& text)
{
    Q_UNUSED(iconName);
    return new QPushButton(text);
}

QPushButton* accountAccentButton(const QString& text)
{
    return new QPushButton(text);
}

QWidget* PreferencesDialog::buildAccount()
{
    return prefsScrollPage([this](QVBoxLayout* layout) {
        accountLayout_ = layout;
        rebuildAccount();
    });
}

void PreferencesDialog::rebuildAccount()
{
    if (accountLayout_ == nullptr)
        return;
    accountLayout_->addWidget(prefsSectionHeading(tr("Account")));
}

void PreferencesDialog::openSignInForm() {}

void PreferencesDialog::confirmSignOut() {}

void PreferencesDialog::confirmDeleteAccount(QPushButton* deleteButton, QLabel* errorLine)
{
    Q_UNUSED(deleteButton);
    Q_UNUSED(errorLine);
}

void PreferencesDialog::exportSongUsage(QWidget* button)
{
    Q_UNUSED(button);
}

} // namespace ryx
