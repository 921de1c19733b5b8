// Keys typed while a pop-up of the program is open belong to the pop-up: with a cue live on
// the audience screen, every menu the main window opens, the menu bar in keyboard mode, a
// combo box's list and a completer's list take each transport key, and the live output
// stays as it was. With nothing open the same keys still drive the transport.
#include "ShellTestSupport.h"

#include "engine/KelvaneEngine.h"
#include "output/windows/LiveOutputWindow.h"
#include "panels/output/OutputPanel.h"
#include "panels/cueplan/CueRowWidget.h"
#include "panels/library/LibrarySongView.h"
#include "workspaces/mediatray/MediaTray.h"

#include "../common/PulseSinks.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QCompleter>
#include <QContextMenuEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QSet>
#include <QSignalSpy>
#include <QStringListModel>
#include <QTest>
#include <QVBoxLayout>

#include <functional>
#include <memory>

using namespace Qt::StringLiterals;
using ryx::KelvaneEngine;
using ryx::ShellWindow;
using shelltest::KeyRecorder;

namespace {

const QList<int> kTransportKeys{Qt::Key_Up,  Qt::Key_Down, Qt::Key_Left,  Qt::Key_Right,
                                Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_Home, Qt::Key_End,
                                Qt::Key_B,   Qt::Key_Space, Qt::Key_Escape, Qt::Key_Return};

QString keyName(int key)
{
    return QKeySequence(key).toString();
}

// Typed into the window that has the focus, the way the platform hands it over: while a
// pop-up is open the application routes the key to it.
void type(QWidget* window, int key)
{
    if (key == Qt::Key_B)
        QTest::keyClick(window->windowHandle(), 'B'); // a capital B, with its text
    else if (key == Qt::Key_Space)
        QTest::keyClick(window->windowHandle(), ' ');
    else
        QTest::keyClick(window->windowHandle(), Qt::Key(key));
}

void rightClick(QWidget* widget, QPoint at)
{
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, widget->mapToGlobal(at));
    QApplication::sendEvent(widget, &event);
}

QMenu* menuBarMenu(ShellWindow& window, const QString& objectName)
{
    return window.menuBar()->findChild<QMenu*>(objectName);
}

void openFromMenuBar(ShellWindow& window, QMenu* menu)
{
    QMenuBar* bar = window.menuBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(menu->menuAction()).center());
}

// A menu bar menu with one of its submenus open over it, as hovering its entry opens it.
void openSubmenu(ShellWindow& window, const QString& parentName, const QString& submenuName)
{
    QMenu* parent = menuBarMenu(window, parentName);
    openFromMenuBar(window, parent);
    QMenu* submenu = parent->findChild<QMenu*>(submenuName);
    parent->setActiveAction(submenu->menuAction());
}

// The pill whose menu holds an entry of this text, or one naming a layout preset.
QToolButton* pillWithEntry(ShellWindow& window, const QString& entry)
{
    for (QToolButton* pill : window.findChildren<QToolButton*>(u"MenuPill"_s)) {
        if (pill->menu()) {
            for (QAction* action : pill->menu()->actions()) {
                if (action->text() == entry || action->data().toString() == entry)
                    return pill;
            }
        }
    }
    return nullptr;
}

// The program's own window, apart from the main window, that holds a combo box and a field
// with a completer: the keys are the application's, not the main window's.
struct SideWindow {
    QWidget window;
    QComboBox* combo = nullptr;
    QLineEdit* field = nullptr;

    SideWindow()
    {
        auto* layout = new QVBoxLayout(&window);
        combo = new QComboBox;
        combo->addItems({u"One"_s, u"Two"_s, u"Three"_s});
        field = new QLineEdit;
        auto* completer = new QCompleter(QStringList{u"Grace"_s, u"Great"_s, u"Green"_s}, field);
        completer->setCompletionMode(QCompleter::PopupCompletion);
        field->setCompleter(completer);
        layout->addWidget(combo);
        layout->addWidget(field);
    }
};

struct Fixture {
    std::unique_ptr<ShellWindow> window;
    std::unique_ptr<SideWindow> side;
    ryx::Song song;
    QString assetId;
};

Fixture* g_fixture = nullptr;

// The media tray's grid of tiles, with its menu on a right-click.
QAbstractItemView* mediaGrid()
{
    auto* tray = g_fixture->window->findChild<ryx::MediaTray*>();
    for (QAbstractItemView* view : tray ? tray->findChildren<QAbstractItemView*>() : QList<QAbstractItemView*>()) {
        if (view->contextMenuPolicy() == Qt::CustomContextMenu)
            return view;
    }
    return nullptr;
}

// Cue 0 of eight slides, cue 1 of three, cue 2 a video clip.
void fillRunningOrder(KelvaneEngine& engine)
{
    engine.appendCue(enginetest::namedCue(0, 8));
    engine.appendCue(enginetest::namedCue(1, 3));
    engine.appendCue(shelltest::videoClipCue());
}

// What is on the audience screen: the live slide, blank, and the video toggles asked for.
struct OnAir {
    QString live;
    bool blank = false;
    int videoToggles = 0;
    bool operator==(const OnAir&) const = default;
};

char* toString(const OnAir& state)
{
    return qstrdup(qPrintable(u"%1 blank %2 toggles %3"_s.arg(state.live).arg(state.blank).arg(state.videoToggles)));
}

// The ways the operator opens a pop-up, by row name; each may open it modally (a menu's
// own loop) and returns once the pop-up has closed again.
std::function<void()> popupOpener(const QString& name)
{
    ShellWindow& window = *g_fixture->window;
    static const QStringList barMenus{u"fileMenu"_s,      u"editMenu"_s,      u"viewMenu"_s,    u"outputMenu"_s,
                                      u"workspaceMenu"_s, u"detectionMenu"_s, u"editorsMenu"_s, u"helpMenu"_s};
    if (barMenus.contains(name))
        return [&window, name] { openFromMenuBar(window, menuBarMenu(window, name)); };
    if (name == u"importMenu"_s)
        return [&window] { openSubmenu(window, u"fileMenu"_s, u"importMenu"_s); };
    if (name == u"exportMenu"_s)
        return [&window] { openSubmenu(window, u"fileMenu"_s, u"exportMenu"_s); };
    if (name == u"EDITORS pill"_s)
        return [&window] { QTest::mouseClick(pillWithEntry(window, u"Theme Editor"_s), Qt::LeftButton); };
    if (name == u"layout pill"_s)
        return [&window] { QTest::mouseClick(pillWithEntry(window, u"General"_s), Qt::LeftButton); };
    if (name == u"Add Cue"_s)
        return [&window] { QTest::mouseClick(window.findChild<QToolButton*>(u"AddCueRow2"_s), Qt::LeftButton); };
    if (name == u"cue row menu"_s) {
        return [&window] {
            ryx::CueRowWidget* row = window.findChild<ryx::CueRowWidget*>();
            rightClick(row, row->rect().center());
        };
    }
    if (name == u"song row menu"_s) {
        return [&window] {
            auto* view = window.findChild<ryx::LibrarySongView*>();
            rightClick(view->viewport(), view->visualRect(view->model()->index(0, 0)).center());
        };
    }
    if (name == u"plan header menu"_s) {
        return [&window] {
            // The plan's header, with its menu; the sidebar may be rebuilding after a go-live.
            QToolButton* plan = nullptr;
            QTest::qWaitFor([&] {
                for (QToolButton* header : window.findChildren<QToolButton*>(u"CueHeader"_s)) {
                    for (const QLabel* caption : header->findChildren<QLabel*>()) {
                        if (!plan && header->isVisible() && caption->text() == u"MORNING"_s)
                            plan = header;
                    }
                }
                return plan != nullptr;
            });
            if (plan)
                rightClick(plan, plan->rect().center());
        };
    }
    if (name == u"media tile menu"_s) {
        return [] {
            QAbstractItemView* grid = mediaGrid();
            rightClick(grid->viewport(), grid->visualRect(grid->model()->index(0, 0)).center());
        };
    }
    if (name == u"combo box list"_s) {
        return [] {
            SideWindow& side = *g_fixture->side;
            QTest::mouseClick(side.combo, Qt::LeftButton);
        };
    }
    if (name == u"completer list"_s) {
        return [] {
            SideWindow& side = *g_fixture->side;
            side.field->setFocus(Qt::MouseFocusReason);
            side.field->clear();
            QTest::keyClicks(side.field, u"Gr"_s);
        };
    }
    return {};
}

} // namespace

class MenuKeysTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();

    void popupsTakeEveryKey_data();
    void popupsTakeEveryKey();
    void menuBarInKeyboardModeTakesEveryKey_data();
    void menuBarInKeyboardModeTakesEveryKey();
    void withoutAPopupTheKeysDriveTheTransport_data();
    void withoutAPopupTheKeysDriveTheTransport();

private:
    OnAir onAir() const;
    // Goes live where each key would move something, and gives the main window the keys.
    void goLive(int key);
    std::unique_ptr<QSignalSpy> m_toggles;
};

void MenuKeysTest::initTestCase()
{
    shelltest::prepareApplication();
    g_fixture = new Fixture;
    g_fixture->window = shelltest::openWindow();
    ShellWindow& window = *g_fixture->window;
    KelvaneEngine& engine = *window.engine();
    fillRunningOrder(engine);
    ryx::Song song;
    song.title = u"Amazing Grace"_s;
    engine.upsertSong(song);
    engine.upsertServiceTemplateByName(u"Morning"_s, {engine.runningOrder.at(1).id});
    ryx::MediaAsset asset;
    asset.name = u"Welcome"_s;
    asset.kind = ryx::MediaAssetKind::Photo;
    asset.url = u"/nowhere/welcome.png"_s;
    engine.addMediaAsset(asset);
    window.toggleAudienceOutput();
    QVERIFY(window.audienceWindow() && window.audienceWindow()->isVisible());
    g_fixture->side = std::make_unique<SideWindow>();
    m_toggles = std::make_unique<QSignalSpy>(&engine, &KelvaneEngine::videoTogglePlayRequested);
    QTRY_VERIFY(window.findChild<ryx::CueRowWidget*>() && window.findChild<ryx::CueRowWidget*>()->isVisible());
    auto* songs = window.findChild<ryx::LibrarySongView*>();
    QVERIFY(songs);
    QTRY_COMPARE(songs->model()->rowCount(), 1);
    QAbstractItemView* grid = mediaGrid();
    QVERIFY(grid);
    QTRY_COMPARE(grid->model()->rowCount(), 1);
    QVERIFY(grid->isVisible());
}

void MenuKeysTest::cleanupTestCase()
{
    m_toggles.reset();
    delete g_fixture;
    g_fixture = nullptr;
}

void MenuKeysTest::init()
{
    while (QWidget* popup = QApplication::activePopupWidget())
        popup->close();
    QCoreApplication::processEvents();
}

OnAir MenuKeysTest::onAir() const
{
    const KelvaneEngine& engine = *g_fixture->window->engine();
    return OnAir{enginetest::liveName(engine), engine.blank, int(m_toggles->count())};
}

void MenuKeysTest::goLive(int key)
{
    KelvaneEngine& engine = *g_fixture->window->engine();
    engine.setBlank(false);
    // Space acts on a live video only; every other key moves a slide from the middle of cue 0.
    engine.goLiveAt(key == Qt::Key_Space ? 2 : 0, key == Qt::Key_Space ? 0 : 4);
    m_toggles->clear();
}

void MenuKeysTest::popupsTakeEveryKey_data()
{
    QTest::addColumn<QString>("popup");
    QTest::addColumn<int>("key");
    const QStringList popups{u"fileMenu"_s,     u"editMenu"_s,      u"viewMenu"_s,      u"outputMenu"_s,
                             u"workspaceMenu"_s, u"detectionMenu"_s, u"editorsMenu"_s,   u"helpMenu"_s,
                             u"importMenu"_s,    u"exportMenu"_s,    u"EDITORS pill"_s,  u"layout pill"_s,
                             u"Add Cue"_s,       u"cue row menu"_s,  u"song row menu"_s, u"plan header menu"_s, u"media tile menu"_s, u"combo box list"_s,
                             u"completer list"_s};
    for (const QString& popup : popups) {
        for (int key : kTransportKeys)
            QTest::addRow("%s, %s", qPrintable(popup), qPrintable(keyName(key))) << popup << key;
    }
}

void MenuKeysTest::popupsTakeEveryKey()
{
    QFETCH(QString, popup);
    QFETCH(int, key);
    ShellWindow& window = *g_fixture->window;
    const bool inSideWindow = popup == u"combo box list"_s || popup == u"completer list"_s;
    QWidget* typedInto = inSideWindow ? &g_fixture->side->window : static_cast<QWidget*>(&window);
    typedInto->show();
    typedInto->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(typedInto));
    goLive(key);
    const OnAir before = onAir();
    const std::function<void()> open = popupOpener(popup);
    QVERIFY(open);

    // The pop-up may run a loop of its own: the key goes in from a timer once it shows.
    bool pressed = false;
    QPointer<QWidget> shown;
    QPointer<QAction> activeBefore;
    QPointer<QAction> activeAfter;
    QModelIndex currentBefore;
    QModelIndex currentAfter;
    bool stillOpen = false;
    QPointer<QWidget> afterKey;
    bool reopened = false;
    KeyRecorder reached(nullptr, true);
    QTimer poll;
    poll.setInterval(10);
    connect(&poll, &QTimer::timeout, this, [&] {
        QWidget* active = QApplication::activePopupWidget();
        if (pressed || !active || !active->isVisible())
            return;
        // A submenu opens from its parent: wait for the one the row asked for.
        if (popup.endsWith(u"Menu"_s) && active->objectName() != popup)
            return;
        pressed = true;
        shown = active;
        reached.watch(active);
        const auto* view = active->findChild<QAbstractItemView*>();
        if (auto* menu = qobject_cast<QMenu*>(active))
            activeBefore = menu->activeAction();
        if (view)
            currentBefore = view->currentIndex();
        type(typedInto, key);
        if (auto* menu = qobject_cast<QMenu*>(shown.data()))
            activeAfter = menu->activeAction();
        if (view && shown)
            currentAfter = view->currentIndex();
        stillOpen = shown && shown->isVisible();
        afterKey = QApplication::activePopupWidget();
        // Back on File with Import highlighted, Right opens the submenu again.
        if (popup == u"importMenu"_s && key == Qt::Key_Left && afterKey && shown) {
            type(typedInto, Qt::Key_Right);
            reopened = shown->isVisible() && QApplication::activePopupWidget() == shown;
        }
        while (QWidget* open = QApplication::activePopupWidget())
            open->close();
    });
    poll.start();
    open();
    QTRY_VERIFY(pressed);
    QTRY_VERIFY(!QApplication::activePopupWidget());
    poll.stop();

    QCOMPARE(onAir(), before);
    QVERIFY(!reached.keys.isEmpty());
    QCOMPARE(QSet<int>(reached.keys.begin(), reached.keys.end()), QSet<int>{key});
    // What the pop-up made of it: a list or menu moves its highlight, Escape closes it, a
    // submenu gives the keys back to its menu, the menu bar's menus pass Right along.
    QWidget* fileMenu = menuBarMenu(window, u"fileMenu"_s);
    if (key == Qt::Key_Escape) {
        QVERIFY(!stillOpen);
    } else if (key == Qt::Key_Left && (popup == u"importMenu"_s || popup == u"exportMenu"_s)) {
        QVERIFY(!stillOpen);
        QCOMPARE(afterKey.data(), fileMenu);
        if (popup == u"importMenu"_s)
            QVERIFY(reopened);
    } else if (key == Qt::Key_Right && popup == u"fileMenu"_s) {
        QCOMPARE(afterKey.data(), menuBarMenu(window, u"editMenu"_s));
    } else if (key == Qt::Key_Down && qobject_cast<QMenu*>(shown.data())) {
        QVERIFY(activeAfter);
        QVERIFY(activeAfter != activeBefore);
    } else if (key == Qt::Key_Down && popup == u"combo box list"_s) {
        QVERIFY(currentAfter.isValid());
        QVERIFY(currentAfter != currentBefore);
    }
    if (popup == u"completer list"_s)
        g_fixture->side->field->clear();
    if (inSideWindow)
        g_fixture->side->window.hide();
}

void MenuKeysTest::menuBarInKeyboardModeTakesEveryKey_data()
{
    QTest::addColumn<int>("key");
    for (int key : kTransportKeys)
        QTest::addRow("%s", qPrintable(keyName(key))) << key;
}

void MenuKeysTest::menuBarInKeyboardModeTakesEveryKey()
{
    QFETCH(int, key);
    ShellWindow& window = *g_fixture->window;
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    window.outputPanel()->setFocus(Qt::OtherFocusReason);
    goLive(key);
    const OnAir before = onAir();
    QMenuBar* bar = window.menuBar();
    KeyRecorder reached;
    reached.watch(bar);

    // Alt alone puts the bar in keyboard mode: it takes the focus and highlights File.
    QTest::keyClick(window.windowHandle(), Qt::Key_Alt);
    QTRY_VERIFY(bar->hasFocus());
    reached.keys.clear();
    type(&window, key);
    QCOMPARE(onAir(), before);
    QVERIFY(!reached.keys.isEmpty());
    QCOMPARE(reached.keys.constFirst(), key);
    // Down and Return open the highlighted menu, which then takes the keys itself.
    while (QWidget* popup = QApplication::activePopupWidget())
        popup->close();
    if (bar->hasFocus())
        QTest::keyClick(window.windowHandle(), Qt::Key_Escape);
    QTRY_VERIFY(!bar->hasFocus());
}

void MenuKeysTest::withoutAPopupTheKeysDriveTheTransport_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("live");
    QTest::addColumn<bool>("blank");
    QTest::addColumn<int>("toggles");
    QTest::newRow("Up") << int(Qt::Key_Up) << u"c0s1"_s << false << 0;
    QTest::newRow("Down") << int(Qt::Key_Down) << u"c0s7"_s << false << 0;
    QTest::newRow("Left") << int(Qt::Key_Left) << u"c0s3"_s << false << 0;
    QTest::newRow("Right") << int(Qt::Key_Right) << u"c0s5"_s << false << 0;
    QTest::newRow("Page Up") << int(Qt::Key_PageUp) << u"c0s3"_s << false << 0;
    QTest::newRow("Page Down") << int(Qt::Key_PageDown) << u"c0s5"_s << false << 0;
    QTest::newRow("B") << int(Qt::Key_B) << u"c0s4"_s << true << 0;
    QTest::newRow("Space on a video") << int(Qt::Key_Space) << u"clip"_s << false << 1;
}

void MenuKeysTest::withoutAPopupTheKeysDriveTheTransport()
{
    QFETCH(int, key);
    QFETCH(QString, live);
    QFETCH(bool, blank);
    QFETCH(int, toggles);
    ShellWindow& window = *g_fixture->window;
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    window.outputPanel()->setFocus(Qt::OtherFocusReason);
    goLive(key);
    QVERIFY(!QApplication::activePopupWidget());

    type(&window, key);
    const OnAir after = onAir();
    QCOMPARE(after.live, live);
    QCOMPARE(after.blank, blank);
    QCOMPARE(after.videoToggles, toggles);
}

KELVANE_PULSE_TEST_MAIN_WITH(QApplication, MenuKeysTest)
#include "tst_menukeys.moc"
