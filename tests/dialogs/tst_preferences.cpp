// The Preferences window's frame: its sidebar and pages, the advanced switch, the bound
// controls every page builds from, and its opening from the real main window.
#include "../app/ShellTestSupport.h"

#include "dialogs/PreferencesDialog.h"
#include "render/widgets/RyxSwitch.h"

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSettings>
#include <QStackedWidget>
#include <QTest>
#include <QToolButton>
#include <QNetworkDatagram>
#include <QUdpSocket>

#include <memory>

using namespace Qt::StringLiterals;
using ryx::PreferencesDialog;
using ryx::RyxSwitch;

namespace {

// The order is part of the test: a name's index is both its button's id in the group and its
// page's place in the stack.
const QStringList kPages = {u"Account"_s, u"General"_s, u"Audio"_s, u"Bible"_s,    u"ATEM"_s,
                            u"Hotkeys"_s, u"Detection"_s, u"Network"_s, u"NDI"_s, u"Updates"_s};
// Takes the tail of the list, so the advanced pages have to come after the basic ones.
const QStringList kAdvanced = kPages.mid(PreferencesDialog::kFirstAdvancedId);

// Gives null when the window does not appear, for the caller to check: QVERIFY returns without a
// value and so cannot be used in a function that returns one.
std::unique_ptr<PreferencesDialog> openDialog()
{
    auto dialog = std::make_unique<PreferencesDialog>(nullptr, nullptr);
    dialog->show();
    if (!QTest::qWaitForWindowExposed(dialog.get()))
        return nullptr;
    return dialog;
}

// Finds hidden buttons too, since findChildren ignores visibility. Clicking an advanced page's
// button therefore needs the advanced switch on first.
QToolButton* navButton(QWidget* dialog, const QString& text)
{
    for (QToolButton* button : dialog->findChildren<QToolButton*>(u"PrefNav"_s)) {
        if (button->text() == text)
            return button;
    }
    return nullptr;
}

RyxSwitch* advancedSwitch(QWidget* dialog)
{
    for (RyxSwitch* toggle : dialog->findChildren<RyxSwitch*>()) {
        if (toggle->text() == u"Show advanced"_s)
            return toggle;
    }
    return nullptr;
}

// The heading a person reads on the page shown now.
QString shownHeading(QWidget* dialog)
{
    auto* stack = dialog->findChild<QStackedWidget*>();
    if (!stack || !stack->currentWidget())
        return {};
    // Takes the first label found on the page, so this relies on the heading being added before
    // any other label.
    const QList<QLabel*> labels = stack->currentWidget()->findChildren<QLabel*>();
    return labels.isEmpty() ? QString() : labels.first()->text();
}

QPushButton* closeButton(QWidget* dialog)
{
    for (QPushButton* button : dialog->findChildren<QPushButton*>()) {
        if (button->text() == u"Close"_s)
            return button;
    }
    return nullptr;
}

// A widget counts as visible only when its ancestors are shown as well, so the dialog must be open
// when this is called.
QStringList visibleNavTexts(QWidget* dialog)
{
    QStringList texts;
    for (QToolButton* button : dialog->findChildren<QToolButton*>(u"PrefNav"_s)) {
        if (button->isVisible())
            texts << button->text();
    }
    return texts;
}

QByteArray settingsBytes()
{
    // Pending writes are flushed first, so the bytes read below include what other QSettings
    // objects in this process have set.
    QSettings().sync();
    QFile file(QSettings().fileName());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A switcher that only counts the hellos sent to it.
class HelloCounter {
public:
    // Port 0 lets the system choose a free port, which port() then reports, so the test does not
    // collide with a service already running.
    HelloCounter() { bound_ = socket_.bind(QHostAddress::LocalHost, 0); }
    bool isBound() const { return bound_; }
    quint16 port() const { return socket_.localPort(); }
    // Drains the datagrams waiting now and adds to a running total that is not reset: after one
    // hello in each of two sessions it returns 2, not 1.
    int hellos()
    {
        while (socket_.hasPendingDatagrams()) {
            const QByteArray datagram = socket_.receiveDatagram().data();
            // The size is tested before the first byte is read, so an empty datagram is passed
            // over. Other sizes, or a first byte without this bit, are not counted.
            if (datagram.size() == 12 && (quint8(datagram.at(0)) & 0x10) != 0)
                ++hellos_;
        }
        return hellos_;
    }

private:
    QUdpSocket socket_;
    bool bound_ = false;
    int hellos_ = 0;
};

} // namespace

class PreferencesTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { shelltest::prepareApplication(); }
    // Runs before each test function and each data row, so what one case stores cannot reach the
    // next.
    void init() { QSettings().clear(); }

    void firstOpening();
    void switchingAdvancedOff_data();
    void switchingAdvancedOff();
    void reopeningKeepsAdvanced();
    void buildingWritesNothing();
    void boundLineEdit();
    void boundSwitch_data();
    void boundSwitch();
    void closingReloadsTheSwitcher();
};

void PreferencesTest::firstOpening()
{
    auto dialog = openDialog();
    QVERIFY(dialog);
    QCOMPARE(dialog->windowTitle(), u"Preferences"_s);
    // Equal minimum and maximum sizes mean that the window cannot be resized.
    QCOMPARE(dialog->minimumSize(), QSize(760, 540));
    QCOMPARE(dialog->maximumSize(), QSize(760, 540));

    // Ten buttons whose group ids are their pages' places in the stack.
    auto* group = dialog->findChild<QButtonGroup*>();
    QVERIFY(group);
    QCOMPARE(group->buttons().size(), kPages.size());
    for (int id = 0; id < kPages.size(); ++id)
        QCOMPARE(group->button(id)->text(), kPages.at(id));
    QCOMPARE(dialog->findChild<QStackedWidget*>()->count(), kPages.size());

    QVERIFY(navButton(dialog.get(), u"Account"_s)->isChecked());
    QCOMPARE(shownHeading(dialog.get()), u"ACCOUNT"_s);
    // The settings were just cleared, so this is the state without a stored choice: the basic
    // pages, in order, and the switch off.
    QCOMPARE(visibleNavTexts(dialog.get()), kPages.mid(0, PreferencesDialog::kFirstAdvancedId));
    QVERIFY(!advancedSwitch(dialog.get())->isChecked());

    // Every button reaches its page.
    auto* toggle = advancedSwitch(dialog.get());
    // The advanced buttons are hidden until this click, and the loop below has to reach them as
    // well.
    QTest::mouseClick(toggle, Qt::LeftButton);
    for (const QString& page : kPages) {
        QTest::mouseClick(navButton(dialog.get(), page), Qt::LeftButton);
        // The headings are the sidebar names in capitals, as "Bible" gives "BIBLE"; ATEM alone has
        // a longer one.
        QCOMPARE(shownHeading(dialog.get()), page == u"ATEM"_s ? u"ATEM SWITCHER"_s : page.toUpper());
    }

    // The checked button is tinted in the accent, the others lie on the sidebar's grey.
    const QImage checked = navButton(dialog.get(), u"Updates"_s)->grab().toImage();
    const QImage unchecked = navButton(dialog.get(), u"General"_s)->grab().toImage();
    // Sampled two pixels from the left edge at half height, to read the background and not the
    // button's text.
    const QColor tint = checked.pixelColor(2, checked.height() / 2);
    const QColor grey = unchecked.pixelColor(2, unchecked.height() / 2);
    QVERIFY2(tint.red() > tint.green() + 20, qPrintable(tint.name()));
    // On a grey the channels are nearly equal, so a small difference between red and green is
    // allowed and a tint is not.
    QVERIFY2(qAbs(grey.red() - grey.green()) < 4, qPrintable(grey.name()));
}

void PreferencesTest::switchingAdvancedOff_data()
{
    QTest::addColumn<bool>("startOn");
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("shownAfter");
    // Switching off hides the page being shown, so the window has to move to a basic one, and
    // General is the one it picks.
    QTest::newRow("off on an advanced page") << true << u"NDI"_s << u"GENERAL"_s;
    QTest::newRow("off on the last page") << true << u"Updates"_s << u"GENERAL"_s;
    QTest::newRow("off on a basic page") << true << u"Bible"_s << u"BIBLE"_s;
    QTest::newRow("off on Account") << true << u"Account"_s << u"ACCOUNT"_s;
    QTest::newRow("on on a basic page") << false << u"Audio"_s << u"AUDIO"_s;
}

void PreferencesTest::switchingAdvancedOff()
{
    QFETCH(bool, startOn);
    QFETCH(QString, page);
    QFETCH(QString, shownAfter);
    // Stored before the dialog is built, because the switch takes its starting state from the
    // settings.
    QSettings().setValue(u"prefs/showAdvanced"_s, startOn);
    auto dialog = openDialog();
    QVERIFY(dialog);
    auto* toggle = advancedSwitch(dialog.get());
    QCOMPARE(toggle->isChecked(), startOn);
    QTest::mouseClick(navButton(dialog.get(), page), Qt::LeftButton);

    QTest::mouseClick(toggle, Qt::LeftButton);
    QCOMPARE(toggle->isChecked(), !startOn);
    QCOMPARE(QSettings().value(u"prefs/showAdvanced"_s).toBool(), !startOn);
    QCOMPARE(shownHeading(dialog.get()), shownAfter);
    // When the window falls back, the sidebar must follow it: from NDI the checked button becomes
    // General, while from Bible it stays Bible.
    QCOMPARE(navButton(dialog.get(), shownAfter == u"GENERAL"_s ? u"General"_s : page)->isChecked(), true);
    const QStringList shown = visibleNavTexts(dialog.get());
    // Visibility is compared with the new state, so the last row, which switches on, expects these
    // buttons to appear.
    for (const QString& advanced : kAdvanced)
        QCOMPARE(shown.contains(advanced), !startOn);
}

void PreferencesTest::reopeningKeepsAdvanced()
{
    auto first = openDialog();
    QVERIFY(first);
    QTest::mouseClick(advancedSwitch(first.get()), Qt::LeftButton);
    QTest::mouseClick(closeButton(first.get()), Qt::LeftButton);
    QCOMPARE(first->result(), int(QDialog::Accepted));
    QVERIFY(!first->isVisible());
    // The first window is destroyed before the second is built, so the setting can only have come
    // through the stored value.
    first.reset();

    auto second = openDialog();
    QVERIFY(second);
    QVERIFY(advancedSwitch(second.get())->isChecked());
    QCOMPARE(visibleNavTexts(second.get()), kPages);
    // It still opens on Account.
    QCOMPARE(shownHeading(second.get()), u"ACCOUNT"_s);
}

void PreferencesTest::buildingWritesNothing()
{
    {
        // Inner scope, so this object is gone and its values are handed over before the bytes are
        // read.
        QSettings settings;
        settings.setValue(u"prefs/showAdvanced"_s, true);
        settings.setValue(u"prefs/serverName"_s, 42);
        settings.setValue(u"prefs/autoStart"_s, false);
    }
    const QByteArray before = settingsBytes();
    // Two failed reads would both be empty and compare as equal, so the first must hold something.
    QVERIFY(!before.isEmpty());
    {
        PreferencesDialog dialog(nullptr, nullptr);
        std::unique_ptr<QLineEdit> edit(ryx::prefsLineEdit(u"Name"_s, u"serverName"_s));
        // The key is absent and the default is on: a control that wrote its default back would add
        // the key, which the last check looks for.
        std::unique_ptr<RyxSwitch> absent(ryx::prefsCheckBox(u"Start"_s, u"missing"_s, true));
        std::unique_ptr<RyxSwitch> present(ryx::prefsCheckBox(u"Start"_s, u"autoStart"_s, true));
        QCOMPARE(edit->text(), u"42"_s);
        QVERIFY(absent->isChecked());
        QVERIFY(!present->isChecked());
    }
    // The dialog and the controls are already destroyed here, so a write made while closing them
    // down would show as well.
    QCOMPARE(settingsBytes(), before);
    QVERIFY(!QSettings().contains(u"prefs/missing"_s));
}

void PreferencesTest::boundLineEdit()
{
    QSettings().setValue(u"prefs/serverName"_s, 42);
    std::unique_ptr<QLineEdit> edit(ryx::prefsLineEdit(u"Server"_s, u"serverName"_s));
    QCOMPARE(edit->placeholderText(), u"Server"_s);
    QCOMPARE(edit->text(), u"42"_s);

    // Only what the user types is written, each time as the whole text.
    edit->setText(u"set by code"_s);
    // setText() is a change by code, which QLineEdit does not report as an edit, so the stored
    // number stays as it was.
    QCOMPARE(QSettings().value(u"prefs/serverName"_s), QVariant(42));
    edit->clear();
    QTest::keyClicks(edit.get(), u"42"_s);
    // The digits are the same as before, but the value is now a string where it was a number, and
    // that shows the typing was written.
    QCOMPARE(QSettings().value(u"prefs/serverName"_s), QVariant(u"42"_s));
    QTest::keyClick(edit.get(), Qt::Key_A);
    QCOMPARE(QSettings().value(u"prefs/serverName"_s), QVariant(u"42a"_s));
    QTest::keyClick(edit.get(), Qt::Key_Backspace);
    QTest::keyClick(edit.get(), Qt::Key_Backspace);
    QTest::keyClick(edit.get(), Qt::Key_Backspace);
    // Three backspaces take "42a" through "42" and "4" to nothing. The empty text is stored as a
    // value; the key is not removed.
    QCOMPARE(QSettings().value(u"prefs/serverName"_s), QVariant(QString()));

    std::unique_ptr<QLineEdit> absent(ryx::prefsLineEdit(u"Server"_s, u"missing"_s));
    QVERIFY(absent->text().isEmpty());
}

void PreferencesTest::boundSwitch_data()
{
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<bool>("defaultOn");
    QTest::addColumn<bool>("shown");
    // An invalid QVariant stands for a key that is not stored; the test then writes nothing before
    // building the switch.
    QTest::newRow("absent, default on") << QVariant() << true << true;
    QTest::newRow("absent, default off") << QVariant() << false << false;
    QTest::newRow("stored off over default on") << QVariant(false) << true << false;
    // An INI file gives a stored boolean back as text, so the switch has to understand "true" as
    // well as a real boolean.
    QTest::newRow("stored as text") << QVariant(u"true"_s) << false << true;
}

void PreferencesTest::boundSwitch()
{
    QFETCH(QVariant, stored);
    QFETCH(bool, defaultOn);
    QFETCH(bool, shown);
    if (stored.isValid())
        QSettings().setValue(u"prefs/feature"_s, stored);
    std::unique_ptr<RyxSwitch> toggle(ryx::prefsCheckBox(u"Feature"_s, u"feature"_s, defaultOn));
    QCOMPARE(toggle->text(), u"Feature"_s);
    QCOMPARE(toggle->isChecked(), shown);
    // Building the switch must not store its default: the key exists only if the row put it there.
    QCOMPARE(QSettings().contains(u"prefs/feature"_s), stored.isValid());

    // The switch has no parent, so it is shown as a window of its own to receive real clicks.
    toggle->show();
    QVERIFY(QTest::qWaitForWindowExposed(toggle.get()));
    QTest::mouseClick(toggle.get(), Qt::LeftButton);
    // The first click stores the opposite of what was shown and the second stores the shown value
    // again. With nothing stored and a default of on, that is false, then true.
    QCOMPARE(QSettings().value(u"prefs/feature"_s), QVariant(!shown));
    QTest::mouseClick(toggle.get(), Qt::LeftButton);
    QCOMPARE(QSettings().value(u"prefs/feature"_s), QVariant(shown));
}

void PreferencesTest::closingReloadsTheSwitcher()
{
    HelloCounter fake;
    QVERIFY(fake.isBound());
    // Switcher control starts off, so the launch sends nothing.
    auto window = shelltest::openWindow();
    auto* action = window->findChild<QAction*>(u"preferencesAction"_s);
    QVERIFY(action);
    QCOMPARE(action->shortcut(), QKeySequence(u"Ctrl+,"_s));

    // Triggers the action, then waits for a modal Preferences window to appear and be exposed;
    // null means that one of the waits ran out. The action must return while the window is still
    // open, since the lambda goes on to look for it.
    const auto open = [&]() -> PreferencesDialog* {
        action->trigger();
        PreferencesDialog* dialog = nullptr;
        if (!QTest::qWaitFor([&] {
                return (dialog = qobject_cast<PreferencesDialog*>(QApplication::activeModalWidget())) != nullptr;
            }))
            return nullptr;
        return QTest::qWaitForWindowExposed(dialog) ? dialog : nullptr;
    };

    // A QPointer turns null when its object is deleted, which is how the test sees the window go
    // after it closes.
    QPointer<PreferencesDialog> dialog = open();
    QVERIFY(dialog);
    QCOMPARE(dialog->parentWidget(), window.get());
    QVERIFY(dialog->isModal());
    // What the ATEM page writes while the window is open.
    {
        QSettings settings;
        settings.setValue(u"atemEnabled"_s, true);
        settings.setValue(u"atemHost"_s, u"127.0.0.1"_s);
        settings.setValue(u"atemPort"_s, fake.port());
    }
    // Gives the event loop time to deliver a hello that came too early: storing the values must
    // not start a session while the window is open.
    QTest::qWait(50);
    QCOMPARE(fake.hellos(), 0);
    QTest::mouseClick(closeButton(dialog), Qt::LeftButton);
    // The hello arrives through the event loop some time after the click, so the count is polled
    // instead of read once.
    QTRY_COMPARE(fake.hellos(), 1);
    QTRY_VERIFY(dialog.isNull()); // deleted on close

    // Escape ends it too, and reloads again: a new session, a new hello.
    dialog = open();
    QVERIFY(dialog);
    // Escape rejects the dialog where Close accepts it, so the reload must not depend on the
    // result. The expected total is 2 because the counter keeps the first hello.
    QTest::keyClick(dialog, Qt::Key_Escape);
    QTRY_COMPARE(fake.hellos(), 2);
    QTRY_VERIFY(dialog.isNull());
}

QTEST_MAIN(PreferencesTest)
#include "tst_preferences.moc"
