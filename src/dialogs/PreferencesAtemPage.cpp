/*
 * Builds the ATEM page of the preferences and runs its connection test. The switch and the two
 * fields load from QSettings and write back on each change, so there is no apply step and closing
 * the window loses nothing. The test button takes the text standing in the fields at that moment
 * and hands it to a client the dialog keeps for testing, whose status changes are written to the
 * line beside the button.
 */
#include "dialogs/PreferencesDialog.h"

#include "output/atem/AtemClient.h"
#include "output/atem/AtemDirector.h"
#include "render/widgets/Fonts.h"
#include "render/widgets/RyxSwitch.h"

#include <QBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>

using namespace Qt::StringLiterals;

namespace ryx {

namespace {

// Serves both as the host field's placeholder and as the address tested when the field is blank,
// so the hint shown is the one used.
const QString kDefaultHost = u"192.168.1.100"_s;

// Bound like prefsCheckBox and prefsLineEdit, but to the director's own keys, which
// carry no "prefs/" prefix.
RyxSwitch* switchBoundTo(const QString& text, const QString& key, bool defaultOn)
{
    // The stored value is applied before the connection is made, so opening the page does not
    // write the default into the settings.
    auto* toggle = new RyxSwitch(text);
    toggle->setFont(uiFont(12));
    toggle->setChecked(QSettings().value(key, defaultOn).toBool());
    QObject::connect(toggle, &QCheckBox::toggled, toggle, [key](bool on) { QSettings().setValue(key, on); });
    return toggle;
}

QLineEdit* lineEditBoundTo(const QString& placeholder, const QString& key)
{
    auto* edit = new QLineEdit;
    edit->setPlaceholderText(placeholder);
    edit->setText(QSettings().value(key).toString());
    edit->setLayoutDirection(Qt::LeftToRight); // an address and a port, in any language
    // textEdited reports typing but not setText, so the settings change only through the user, at
    // each keystroke. Half-typed values are stored too, as is an emptied field.
    QObject::connect(edit, &QLineEdit::textEdited, edit,
                     [key](const QString& text) { QSettings().setValue(key, text); });
    return edit;
}

// Every status other than connected or socket error reads as still connecting.
QString statusText(int status)
{
    switch (status) {
    case AtemClient::Connected:
        return PreferencesDialog::tr("✓ Connected");
    case AtemClient::SocketError:
        return PreferencesDialog::tr("✗ No response");
    default:
        return PreferencesDialog::tr("Connecting…");
    }
}

} // namespace

QWidget* PreferencesDialog::buildAtem()
{
    return prefsScrollPage([this](QVBoxLayout* layout) {
        layout->addWidget(prefsSectionHeading(tr("ATEM Switcher")));
        layout->addWidget(prefsNoteLabel(
            tr("Blackmagic ATEM control via UDP. Wire macros / inputs to cues for one-click broadcast cuing.")));
        layout->addWidget(switchBoundTo(tr("Enable ATEM"), u"atemEnabled"_s, false));
        layout->addWidget(prefsNoteLabel(
            tr("With this on, Edit Cue gains a VIDEO SWITCHER row: give a cue an input number and the ATEM cuts "
               "to it the moment that cue goes live. Macro triggering is not offered — its command has never been "
               "confirmed against real hardware, and a cue that fires a blank during a service is worse than one "
               "that does nothing.")));
        layout->addWidget(prefsFieldLabel(tr("Host")));
        auto* host = lineEditBoundTo(kDefaultHost, u"atemHost"_s);
        layout->addWidget(host);
        layout->addWidget(prefsFieldLabel(tr("Port")));
        auto* port = lineEditBoundTo(u"9910"_s, u"atemPort"_s);
        layout->addWidget(port);

        auto* row = new QHBoxLayout;
        auto* test = new QPushButton(tr("Test connection"));
        test->setCursor(Qt::PointingHandCursor);
        auto* status = prefsNoteLabel(QString());
        row->addWidget(test, 0, Qt::AlignLeft);
        row->addWidget(status, 1);
        layout->addLayout(row);
        connect(test, &QPushButton::clicked, this,
                [this, host, port, status] { testAtemConnection(host->text(), port->text(), status); });
    });
}

// Surrounding spaces are dropped from the host, and one made of spaces alone becomes kDefaultHost.
void PreferencesDialog::testAtemConnection(const QString& hostText, const QString& portText, QLabel* statusLine)
{
    // The director's reading of the same fields, so the test reaches the switcher it will use.
    const QString trimmedHost = hostText.trimmed();
    const QString host = trimmedHost.isEmpty() ? kDefaultHost : trimmedHost;
    const quint16 port = atemPortFromSetting(portText);
    // Created on the first test and reused afterwards, with the dialog as its parent. Connecting
    // the signal here, rather than on each click, keeps repeated tests from piling up handlers.
    if (!atemTestClient_) {
        atemTestClient_ = new AtemClient(this);
        connect(atemTestClient_, &AtemClient::statusChanged, statusLine,
                [statusLine](int status) { statusLine->setText(statusText(status)); });
    }
    // Set before connectTo, so a status reported during that call is not overwritten by this text.
    statusLine->setText(tr("Connecting…"));
    atemTestClient_->connectTo(host, port);
}

} // namespace ryx
