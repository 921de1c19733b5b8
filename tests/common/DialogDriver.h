#pragma once

// Answers the modal windows a panel opens (a message box, an input dialog, a popup menu,
// a colour dialog, Qt's own file dialog, a dialog of the program's own) with real clicks
// and keys, so a test can call code that blocks in
// exec(). Queue the answers first, then run the code: a zero-delay timer waits for each
// window in turn inside its event loop and answers it. A window that does not come, or
// does not close after its answer, within the time-out fails the test, and whatever
// modal window or popup is open then is closed, so the test goes on instead of hanging.
//
//     ryx::test::DialogDriver driver;
//     driver.clickButton(u"Delete"_s);
//     QVERIFY(ryx::confirmDelete(nullptr, {u"Amazing Grace"_s}, u"the Library"_s));
//     QCOMPARE(driver.seen(), QStringList{u"Delete “Amazing Grace” from the Library?"_s});
//
// A dialog of a given class is handed to a function, which drives it like a person would;
// answers it queues meanwhile come before those queued earlier, so a click in it that opens
// a message box can be answered:
//
//     driver.drive<ryx::VenuesDialog>([&](ryx::VenuesDialog* dialog) {
//         driver.clickButton(u"OK"_s);
//         QTest::mouseClick(deleteButton(dialog), Qt::LeftButton);
//         QTest::keyClick(dialog, Qt::Key_Escape);
//     });
#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QColor>
#include <QColorDialog>
#include <QDeadlineTimer>
#include <QDialog>
#include <QFileDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QList>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QQueue>
#include <QStringList>
#include <QTest>
#include <QTimer>

#include <functional>

namespace ryx::test {

class DialogDriver {
public:
    explicit DialogDriver(int timeoutMs = 5000)
        : m_timeoutMs(timeoutMs)
    {
        m_timer.setSingleShot(true);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { tick(); });
    }

    // A queued answer never given fails the test (unless it failed already).
    ~DialogDriver()
    {
        m_timer.stop();
        if (!m_steps.isEmpty() && m_failure.isEmpty() && !QTest::currentTestFailed()) {
            const QString message = QStringLiteral("DialogDriver: no %1 came before the end of the test").arg(
                kindName(m_steps.head()));
            QTest::qFail(qPrintable(message), __FILE__, __LINE__);
        }
    }

    DialogDriver(const DialogDriver&) = delete;
    DialogDriver& operator=(const DialogDriver&) = delete;

    // Message box: clicks the button shown with this text ("&" marks removed).
    void clickButton(const QString& text) { queue(Kind::MessageBox, Action::Click, text); }
    // Message box: presses a key on it (Escape, Return).
    void pressKey(Qt::Key key) { queue(Kind::MessageBox, Action::Key, {}, {}, key); }
    // Input dialog (text or number): selects its text, types this one and presses Return.
    void typeText(const QString& text) { queue(Kind::InputDialog, Action::Type, text); }
    // Input dialog: presses Escape.
    void cancelInput() { queue(Kind::InputDialog, Action::Key, {}, {}, Qt::Key_Escape); }
    // Popup menu: clicks each entry of the path in turn, waiting for each submenu.
    void chooseMenu(const QStringList& path) { queue(Kind::Menu, Action::Click, {}, path); }
    // Popup menu: presses Escape.
    void closeMenu() { queue(Kind::Menu, Action::Key, {}, {}, Qt::Key_Escape); }
    // Popup menu: presses these keys on it in turn (the last one has to close it).
    void pressMenuKeys(const QList<Qt::Key>& keys) { queue(Kind::Menu, Action::Key, {}, {}, Qt::Key_unknown, keys); }
    // Any other modal dialog: presses Escape on it.
    void closeDialog() { queue(Kind::Dialog, Action::Key, {}, {}, Qt::Key_Escape); }
    // Colour dialog: types "#rrggbb" into its HTML field and presses Return (the alpha
    // stays what the dialog had).
    void pickColor(const QColor& color) { queue(Kind::ColorDialog, Action::Type, color.name(QColor::HexRgb)); }
    // Colour dialog: presses Escape.
    void cancelColor() { queue(Kind::ColorDialog, Action::Key, {}, {}, Qt::Key_Escape); }
    // Qt's own file dialog (offscreen has no native one): types this path into its file name
    // field and presses Return. A folder path opens that folder where a file is asked for,
    // so the dialog stays and the answer fails.
    void chooseFile(const QString& path) { queue(Kind::FileDialog, Action::Type, path); }
    // File dialog: presses Escape.
    void cancelFile() { queue(Kind::FileDialog, Action::Key, {}, {}, Qt::Key_Escape); }
    // A modal dialog of class D: hands it to `run`, which drives it with real keys and
    // clicks and leaves it closed. A check that fails in `run` closes the dialog.
    template <class D>
    void drive(std::function<void(D*)> run)
    {
        Step step;
        step.kind = Kind::Custom;
        step.text = QString::fromLatin1(D::staticMetaObject.className());
        step.match = [](QWidget* modal) { return dynamic_cast<D*>(modal) != nullptr; };
        step.run = [run = std::move(run)](QWidget* modal) { run(dynamic_cast<D*>(modal)); };
        enqueue(std::move(step));
    }

    // Spins the event loop until every queued answer is given or one failed; for windows
    // opened without blocking (QMenu::popup, QDialog::open).
    bool waitAnswered()
    {
        while (!m_steps.isEmpty() && m_failure.isEmpty())
            QTest::qWait(5);
        return m_failure.isEmpty();
    }

    qsizetype pending() const { return m_steps.size(); }
    QString failure() const { return m_failure; }
    // What each answered window said, in order: a message box's text (its informative
    // text on a new line), an input dialog's label, a menu's entries joined by "|" (one
    // element per menu level), a colour dialog's colour when it came (#rrggbb), another
    // dialog's window title (also a file dialog's and a driven dialog's).
    const QStringList& seen() const { return m_seen; }

    // The text a button or menu entry shows for its label: single "&" marks dropped,
    // "&&" shown as "&".
    static QString shownText(const QString& label)
    {
        QString shown;
        for (qsizetype i = 0; i < label.size(); ++i) {
            if (label.at(i) == u'&') {
                if (i + 1 < label.size() && label.at(i + 1) == u'&')
                    shown.append(u'&');
                ++i;
                if (i < label.size() && label.at(i) != u'&')
                    shown.append(label.at(i));
                continue;
            }
            shown.append(label.at(i));
        }
        return shown;
    }

private:
    enum class Kind { MessageBox, InputDialog, Menu, ColorDialog, Dialog, FileDialog, Custom };
    enum class Action { Click, Key, Type };
    struct Step {
        Kind kind = Kind::MessageBox;
        Action action = Action::Click;
        QString text;
        QStringList path;
        int level = 0; // the menu level to answer next
        Qt::Key key = Qt::Key_unknown;
        QList<Qt::Key> keys; // pressed in turn instead of `key` when not empty
        std::function<bool(QWidget*)> match; // Custom: is the modal window the one wanted
        std::function<void(QWidget*)> run;   // Custom: drives it
    };

    static QString kindName(const Step& step)
    {
        switch (step.kind) {
        case Kind::MessageBox: return QStringLiteral("message box");
        case Kind::InputDialog: return QStringLiteral("input dialog");
        case Kind::Menu: return QStringLiteral("popup menu");
        case Kind::ColorDialog: return QStringLiteral("colour dialog");
        case Kind::Dialog: return QStringLiteral("dialog");
        case Kind::FileDialog: return QStringLiteral("file dialog");
        case Kind::Custom: return step.text;
        }
        return {};
    }

    void queue(Kind kind, Action action, const QString& text, const QStringList& path = {},
               Qt::Key key = Qt::Key_unknown, const QList<Qt::Key>& keys = {})
    {
        Step step;
        step.kind = kind;
        step.action = action;
        step.text = text;
        step.path = path;
        step.key = key;
        step.keys = keys;
        enqueue(std::move(step));
    }

    void enqueue(Step&& step)
    {
        m_steps.enqueue(std::move(step));
        if (m_steps.size() == 1 && !m_closing) {
            m_deadline = QDeadlineTimer(m_timeoutMs);
            m_expectedMenu = nullptr;
        }
        if (!m_timer.isActive())
            m_timer.start(0);
    }

    void again() { m_timer.start(5); }

    QWidget* findWindow(const Step& step) const
    {
        QWidget* modal = QApplication::activeModalWidget();
        switch (step.kind) {
        case Kind::MessageBox: return qobject_cast<QMessageBox*>(modal);
        case Kind::InputDialog: return qobject_cast<QInputDialog*>(modal);
        case Kind::ColorDialog: return qobject_cast<QColorDialog*>(modal);
        case Kind::Dialog: return qobject_cast<QDialog*>(modal);
        case Kind::FileDialog: return qobject_cast<QFileDialog*>(modal);
        case Kind::Custom: return modal && step.match(modal) ? modal : nullptr;
        case Kind::Menu: {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (step.level > 0 && menu != m_expectedMenu)
                return nullptr;
            return menu;
        }
        }
        return nullptr;
    }

    void tick()
    {
        if (m_closing) {
            // An answered window has to go before the next one is looked for.
            if (m_closing->isVisible()) {
                if (m_closingDeadline.hasExpired())
                    return fail(QStringLiteral("the %1 stayed open after its answer").arg(m_closingName));
                return again();
            }
            m_closing = nullptr;
            m_deadline = QDeadlineTimer(m_timeoutMs);
            m_expectedMenu = nullptr;
        }
        if (m_steps.isEmpty())
            return;
        Step& step = m_steps.head();
        QWidget* window = findWindow(step);
        if (!window || !window->isVisible()) {
            if (m_deadline.hasExpired())
                return fail(QStringLiteral("no %1 came within %2 ms").arg(kindName(step)).arg(m_timeoutMs));
            return again();
        }
        answer(step, window);
    }

    void answer(Step& step, QWidget* window)
    {
        switch (step.kind) {
        case Kind::MessageBox: {
            auto* box = static_cast<QMessageBox*>(window);
            m_seen.append(box->informativeText().isEmpty() ? box->text() : box->text() + u'\n' + box->informativeText());
            if (step.action == Action::Key) {
                QTest::keyClick(box, step.key);
                break;
            }
            QStringList shown;
            for (QAbstractButton* button : box->buttons()) {
                shown.append(shownText(button->text()));
                if (shown.last() == step.text) {
                    QTest::mouseClick(button, Qt::LeftButton);
                    return answered(box);
                }
            }
            return fail(QStringLiteral("the message box has no button \"%1\" (it has %2)").arg(step.text, shown.join(QStringLiteral(", "))));
        }
        case Kind::InputDialog: {
            auto* dialog = static_cast<QInputDialog*>(window);
            m_seen.append(dialog->labelText());
            if (step.action == Action::Key) {
                QTest::keyClick(dialog, step.key);
                break;
            }
            auto* edit = dialog->findChild<QLineEdit*>();
            if (!edit)
                return fail(QStringLiteral("the input dialog has no text field"));
            typeInto(edit, step.text);
            break;
        }
        case Kind::ColorDialog: {
            auto* dialog = static_cast<QColorDialog*>(window);
            m_seen.append(dialog->currentColor().name(QColor::HexRgb));
            if (step.action == Action::Key) {
                QTest::keyClick(dialog, step.key);
                break;
            }
            // The HTML field is the one text field that is no spin box's editor.
            QLineEdit* html = nullptr;
            for (QLineEdit* edit : dialog->findChildren<QLineEdit*>()) {
                if (!qobject_cast<QAbstractSpinBox*>(edit->parentWidget()))
                    html = edit;
            }
            if (!html)
                return fail(QStringLiteral("the colour dialog has no HTML field"));
            typeInto(html, step.text);
            break;
        }
        case Kind::Dialog:
            m_seen.append(window->windowTitle());
            QTest::keyClick(window, step.key);
            break;
        case Kind::FileDialog: {
            m_seen.append(window->windowTitle());
            if (step.action == Action::Key) {
                QTest::keyClick(window, step.key);
                break;
            }
            auto* name = window->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            if (!name)
                return fail(QStringLiteral("the file dialog has no file name field"));
            // The dialog drops the entries the field selected on the way (the folders of
            // the path) only while the field has focus, so its window has to be active.
            // Not qWaitForWindowActive: a window counts as active there while its transient
            // parent is, so over a parent it returns before the dialog has the focus.
            window->activateWindow();
            if (!QTest::qWaitFor([window] { return QApplication::activeWindow() == window; }, m_timeoutMs))
                return fail(QStringLiteral("the file dialog did not become active"));
            // Return may open a question over it (replace a file?): the step is done and
            // the timer runs before the key, so the next answer finds that question.
            const QString typed = step.text;
            const QString kind = kindName(m_steps.dequeue());
            m_deadline = QDeadlineTimer(m_timeoutMs);
            again();
            const QPointer<QWidget> guard(window);
            typeInto(name, typed);
            return watch(guard.data(), kind);
        }
        case Kind::Custom:
            return runCustom(window);
        case Kind::Menu: {
            auto* menu = static_cast<QMenu*>(window);
            QStringList entries;
            QAction* chosen = nullptr;
            const QString wanted = step.path.value(step.level);
            for (QAction* action : menu->actions()) {
                if (action->isSeparator() || !action->isVisible())
                    continue;
                entries.append(shownText(action->text()));
                if (!chosen && step.action == Action::Click && entries.last() == wanted)
                    chosen = action;
            }
            m_seen.append(entries.join(u'|'));
            if (step.action == Action::Key) {
                const QPointer<QMenu> guard(menu);
                for (Qt::Key key : step.keys.isEmpty() ? QList<Qt::Key>{step.key} : step.keys) {
                    if (guard)
                        QTest::keyClick(guard.data(), key);
                }
                return answered(guard.data());
            }
            if (!chosen)
                return fail(QStringLiteral("the menu has no entry \"%1\" (it has %2)").arg(wanted, entries.join(QStringLiteral(", "))));
            if (!chosen->isEnabled())
                return fail(QStringLiteral("the menu entry \"%1\" is disabled").arg(wanted));
            QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(chosen).center());
            if (step.level + 1 < step.path.size()) {
                if (!chosen->menu())
                    return fail(QStringLiteral("the menu entry \"%1\" has no submenu").arg(wanted));
                ++step.level;
                m_expectedMenu = chosen->menu();
                m_deadline = QDeadlineTimer(m_timeoutMs);
                return again();
            }
            return answered(menu);
        }
        }
        answered(window);
    }

    // The head step is answered; its window is watched until it closes.
    void answered(QWidget* window) { watch(window, kindName(m_steps.dequeue())); }

    void watch(QWidget* window, const QString& kind)
    {
        if (!m_failure.isEmpty())
            return;
        m_closingName = kind;
        m_closing = window;
        m_closingDeadline = QDeadlineTimer(m_timeoutMs);
        if (!m_closing)
            m_deadline = QDeadlineTimer(m_timeoutMs);
        again();
    }

    // Hands the window to the head step's function. Answers queued while it runs go ahead
    // of those queued before it, and the timer keeps answering them in the event loops the
    // function's clicks open.
    void runCustom(QWidget* window)
    {
        const Step step = m_steps.dequeue();
        m_seen.append(window->windowTitle());
        const QPointer<QWidget> guard(window);
        QQueue<Step> later;
        later.swap(m_steps);
        m_deadline = QDeadlineTimer(m_timeoutMs);
        step.run(window);
        const bool failed = QTest::currentTestFailed() && m_failure.isEmpty();
        m_steps.append(later);
        if (failed) {
            // The function's own check says why; close what it left so the test goes on.
            m_failure = QStringLiteral("DialogDriver: the function driving the %1 failed").arg(step.text);
            m_steps.clear();
            closeModals();
            return;
        }
        watch(guard.data(), step.text);
    }

    static void closeModals()
    {
        for (int i = 0; i < 16; ++i) {
            if (QWidget* popup = QApplication::activePopupWidget())
                popup->close();
            else if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
                dialog->reject();
            else
                break;
        }
    }

    static void typeInto(QLineEdit* edit, const QString& text)
    {
        edit->setFocus();
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(edit, text);
        QTest::keyClick(edit, Qt::Key_Return);
    }

    // Records the failure, closes what would block the test and fails it.
    void fail(const QString& why)
    {
        m_failure = QStringLiteral("DialogDriver: ") + why;
        m_steps.clear();
        m_closing = nullptr;
        closeModals();
        QTest::qFail(qPrintable(m_failure), __FILE__, __LINE__);
    }

    int m_timeoutMs;
    QTimer m_timer;
    QDeadlineTimer m_deadline;
    QQueue<Step> m_steps;
    QPointer<QWidget> m_closing;
    QString m_closingName;
    QDeadlineTimer m_closingDeadline;
    QPointer<QMenu> m_expectedMenu;
    QStringList m_seen;
    QString m_failure;
};

} // namespace ryx::test
