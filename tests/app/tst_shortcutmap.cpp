// Every key combination of the main window means one thing: the shortcuts of its menus and
// widgets, the Alt letters of its menu bar and buttons, the workspace keys and the
// keyboard transport, each listed with the context it works in; a combination bound twice
// in one context fails, and so does a tooltip naming a key that does something else.
#include "ShellTestSupport.h"

#include "../common/PulseSinks.h"

#include <QAbstractButton>
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QMultiMap>
#include <QRegularExpression>
#include <QShortcut>
#include <QTest>

using namespace Qt::StringLiterals;
using ryx::ShellWindow;

namespace {

// Where a key works: the whole program, the main window, or one widget and its children.
struct Binding {
    QString context;
    QString meaning;
};

using KeyMap = QMultiMap<QString, Binding>; // by the combination's portable text

QString keyText(const QKeySequence& keys)
{
    return keys.toString(QKeySequence::PortableText);
}

QString meaningOf(const QAction* action)
{
    return action->objectName().isEmpty() ? action->text() : action->objectName();
}

// The keyboard transport's keys, which the program takes before any window sees them.
const QStringList kTransportKeys{u"Right"_s,     u"Left"_s,   u"Up"_s,       u"Down"_s,
                                 u"PgDown"_s,    u"PgUp"_s,   u"B"_s,        u"Space"_s,
                                 u"Del"_s,       u"Backspace"_s, u"Alt+Up"_s, u"Alt+Down"_s};

const QString kApplication = u"the program"_s;
const QString kWindow = u"the main window"_s;

QString scopeName(const QWidget* widget)
{
    return u"%1 %2"_s.arg(QString::fromLatin1(widget->metaObject()->className()), widget->objectName());
}

KeyMap keyMap(ShellWindow& window)
{
    KeyMap map;
    for (const QString& key : kTransportKeys)
        map.insert(key, {kApplication, u"transport "_s + key});

    for (const QAction* action : window.findChildren<QAction*>()) {
        QString context = kWindow;
        if (action->shortcutContext() == Qt::ApplicationShortcut) {
            context = kApplication;
        } else if (action->shortcutContext() != Qt::WindowShortcut) {
            const QList<QObject*> owners = action->associatedObjects();
            context = owners.isEmpty() ? u"nowhere"_s : scopeName(qobject_cast<QWidget*>(owners.constFirst()));
        }
        for (const QKeySequence& keys : action->shortcuts())
            map.insert(keyText(keys), {context, meaningOf(action)});
    }
    for (const QShortcut* shortcut : window.findChildren<QShortcut*>()) {
        const auto* scope = qobject_cast<QWidget*>(shortcut->parent());
        QString context = kWindow;
        if (shortcut->context() == Qt::ApplicationShortcut)
            context = kApplication;
        else if (shortcut->context() != Qt::WindowShortcut && scope)
            context = scopeName(scope);
        for (const QKeySequence& keys : shortcut->keys())
            map.insert(keyText(keys), {context, u"shortcut of "_s + (scope ? scopeName(scope) : QString())});
    }

    // Alt letters: the menu bar's titles and the window's buttons that mark one with "&".
    for (const QAction* menu : window.menuBar()->actions()) {
        if (const QKeySequence letter = QKeySequence::mnemonic(menu->text()); !letter.isEmpty())
            map.insert(keyText(letter), {kWindow, u"menu "_s + menu->text()});
    }
    for (const QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
        if (const QKeySequence letter = QKeySequence::mnemonic(button->text()); !letter.isEmpty())
            map.insert(keyText(letter), {kWindow, u"button "_s + button->text()});
    }
    return map;
}

// A key a tooltip names in the system's glyphs, "(⌘⇧V)", as a combination.
QKeySequence namedKey(const QString& toolTip)
{
    static const QRegularExpression pattern(u"\\(([⌘⌃⇧⌥]+)([^)]+)\\)"_s);
    const QRegularExpressionMatch match = pattern.match(toolTip);
    if (!match.hasMatch())
        return {};
    QStringList parts;
    const QString glyphs = match.captured(1);
    // Qt's Ctrl is the ⌘ key and its Meta the ⌃ key on that system.
    if (glyphs.contains(u'⌘'))
        parts << u"Ctrl"_s;
    if (glyphs.contains(u'⌃'))
        parts << u"Meta"_s;
    if (glyphs.contains(u'⌥'))
        parts << u"Alt"_s;
    if (glyphs.contains(u'⇧'))
        parts << u"Shift"_s;
    parts << match.captured(2);
    return QKeySequence::fromString(parts.join(u'+'), QKeySequence::PortableText);
}

QAction* action(ShellWindow& window, const QString& objectName)
{
    return window.menuBar()->findChild<QAction*>(objectName);
}

} // namespace

class ShortcutMapTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { shelltest::prepareApplication(); }

    void oneMeaningPerKeyInEachContext();
    void toolTipsNameTheKeysOfTheirActions_data();
    void toolTipsNameTheKeysOfTheirActions();
    void everyKeyATooltipNamesExists();
};

void ShortcutMapTest::oneMeaningPerKeyInEachContext()
{
    auto window = shelltest::openWindow();
    // Every workspace once, so that whatever each builds on first show is listed too.
    for (int index = 0; index < 6; ++index) {
        window->switchWorkspace(index);
        QCoreApplication::processEvents();
    }
    const KeyMap map = keyMap(*window);
    // One of each kind is listed: a menu entry, a workspace key, an Alt letter, a widget's.
    for (const QString& key : {u"Ctrl+K"_s, u"Ctrl+6"_s, u"Ctrl+Shift+L"_s, u"Alt+F"_s, u"Del"_s})
        QVERIFY2(map.count(key) >= 1, qPrintable(key));
    QVERIFY2(map.count(u"Del"_s) >= 2, "the media tray's Delete");

    QStringList clashes;
    for (const QString& key : map.uniqueKeys()) {
        const QList<Binding> bindings = map.values(key);
        for (qsizetype i = 0; i < bindings.size(); ++i) {
            for (qsizetype j = i + 1; j < bindings.size(); ++j) {
                const Binding& a = bindings.at(i);
                const Binding& b = bindings.at(j);
                // The program's keys are taken in the window too: they share its context.
                const bool sameContext = a.context == b.context
                                         || (a.context == kApplication && b.context == kWindow)
                                         || (a.context == kWindow && b.context == kApplication);
                if (sameContext && a.meaning != b.meaning)
                    clashes << u"%1: %2 and %3 (%4)"_s.arg(key, a.meaning, b.meaning, b.context);
            }
        }
    }
    QVERIFY2(clashes.isEmpty(), qPrintable(clashes.join(u"; "_s)));
}

void ShortcutMapTest::toolTipsNameTheKeysOfTheirActions_data()
{
    QTest::addColumn<QString>("widget");
    QTest::addColumn<QString>("action");
    QTest::newRow("listen pill") << u"ListenPill"_s << u"toggleListeningAction"_s;
    QTest::newRow("venue pill") << u"VenuePill"_s << u"venuesAction"_s;
    QTest::newRow("go on air") << u"GoOnAir"_s << u"goOnAirAction"_s;
    QTest::newRow("hold") << u"HOLD"_s << u"holdServiceAction"_s;
    QTest::newRow("end service") << u"END SERVICE"_s << u"endServiceAction"_s;
}

void ShortcutMapTest::toolTipsNameTheKeysOfTheirActions()
{
    QFETCH(QString, widget);
    QFETCH(QString, action);
    auto window = shelltest::openWindow();
    QWidget* found = window->findChild<QWidget*>(widget);
    if (!found)
        found = shelltest::buttonNamed(window.get(), u"MenuPill"_s, widget);
    QVERIFY(found);
    QAction* entry = ::action(*window, action);
    QVERIFY(entry);
    // A tooltip names the key of the action the widget starts, or none when it has none.
    const QKeySequence named = namedKey(found->toolTip());
    QVERIFY2(named.isEmpty() || entry->shortcuts().contains(named),
             qPrintable(u"%1 names %2, %3 has %4"_s.arg(found->toolTip(), keyText(named), action,
                                                        keyText(entry->shortcut()))));
}

void ShortcutMapTest::everyKeyATooltipNamesExists()
{
    auto window = shelltest::openWindow();
    const KeyMap map = keyMap(*window);
    QStringList unknown;
    for (const QWidget* widget : window->findChildren<QWidget*>()) {
        const QKeySequence named = namedKey(widget->toolTip());
        if (!named.isEmpty() && !map.contains(keyText(named)))
            unknown << u"%1 (%2)"_s.arg(widget->toolTip(), keyText(named));
    }
    QVERIFY2(unknown.isEmpty(), qPrintable(unknown.join(u"; "_s)));
}

KELVANE_PULSE_TEST_MAIN_WITH(QApplication, ShortcutMapTest)
#include "tst_shortcutmap.moc"
