// Editor windows that exist once and come back where they were: a second open raises the
// first (restoring it when minimised), the geometry is stored on hide and close under the
// window's own name, and a damaged stored value is ignored.
#include "editors/GeometrySaver.h"
#include "editors/StageDisplayLayoutEditor.h"

#include <QCoreApplication>
#include <QDialog>
#include <QSettings>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace ryx;

namespace {

// The 500 by 300 set here is the size a window keeps when no usable geometry is stored, and the
// damaged-value test looks for exactly that.
class Plain : public QDialog {
public:
    explicit Plain(QWidget* parent = nullptr) : QDialog(parent) { resize(500, 300); }
};

// Its constructor needs a value as well as a parent, so it has to be opened through a factory.
class WithValue : public QDialog {
public:
    WithValue(int value, QWidget* parent) : QDialog(parent), value(value) {}
    int value;
};

} // namespace

class SingleWindowTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // QSettings objects built without arguments take their location from these two names, so
        // they are set before the first one is used.
        QCoreApplication::setOrganizationName(u"Morvath"_s);
        QCoreApplication::setApplicationName(u"Kelvane"_s);
    }
    // Runs before every test, so no window starts with geometry stored by an earlier one.
    void init() { QSettings().clear(); }

    void oneWindowRaisedAndRestored();
    void geometryComesBack();
    void damagedGeometryIgnored();
    void namesKeepSeparateKeys();
    void factoryForm();
};

void SingleWindowTest::oneWindowRaisedAndRestored()
{
    // The QPointer turns null when the window is destroyed, which lets the test see the deletion
    // after closing.
    QPointer<StageDisplayLayoutEditor> first = openStageLayoutEditor(nullptr);
    QVERIFY(QTest::qWaitForWindowExposed(first));
    QVERIFY(first->testAttribute(Qt::WA_DeleteOnClose));
    QVERIFY(!first->isModal());
    QVERIFY(first->isSizeGripEnabled());
    QVERIFY(first->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    QVERIFY(!first->windowFlags().testFlag(Qt::WindowContextHelpButtonHint));
    first->showMinimized();
    QTRY_VERIFY(first->isMinimized());
    // While the first window lives, opening again returns the same pointer and also undoes the
    // minimising.
    QCOMPARE(openStageLayoutEditor(nullptr), first.data());
    QVERIFY(!first->isMinimized());
    QVERIFY(first->isVisible());
    first->close();
    // Deletion on close happens later, through the event loop, so the test has to wait for it.
    // Only then does the next open create a new window.
    QTRY_VERIFY(first.isNull());
    QPointer<StageDisplayLayoutEditor> second = openStageLayoutEditor(nullptr);
    QVERIFY(second);
    second->close();
    QTRY_VERIFY(second.isNull());
}

void SingleWindowTest::geometryComesBack()
{
    static QPointer<Plain> holder;
    Plain* window = editorwindows::openSingleWindow(holder, u"stageLayout"_s);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    window->setGeometry(140, 120, 700, 420);
    // The geometry is read back, so the later comparison uses what the window really got, even if
    // the request was adjusted.
    const QRect moved = window->geometry();
    window->hide();
    // A hide stores at once.
    QVERIFY(!QSettings().value(u"editorWindow/stageLayout"_s).toByteArray().isEmpty());
    window->show();
    window->close();
    // The old window must be gone first, otherwise the next open could return it and nothing would
    // be restored.
    QTRY_VERIFY(holder.isNull());
    Plain* again = editorwindows::openSingleWindow(holder, u"stageLayout"_s);
    QVERIFY(QTest::qWaitForWindowExposed(again));
    QCOMPARE(again->geometry(), moved);
    again->close();
    QTRY_VERIFY(holder.isNull());
}

void SingleWindowTest::damagedGeometryIgnored()
{
    // The key is "editorWindow/" plus the window's name. The bad bytes are written before opening,
    // because that is when they would be applied.
    QSettings().setValue(u"editorWindow/theme"_s, QByteArray("not a geometry"));
    static QPointer<Plain> holder;
    Plain* window = editorwindows::openSingleWindow(holder, u"theme"_s);
    QCOMPARE(window->size(), QSize(500, 300));
    window->close();
    QTRY_VERIFY(holder.isNull());
}

void SingleWindowTest::namesKeepSeparateKeys()
{
    static QPointer<Plain> a;
    static QPointer<Plain> b;
    static QPointer<Plain> c;
    // The first pass stores widths 420, 460 and 500, and the second expects the same sequence.
    // With one shared key, the last width, 500, would come back for all three.
    const QList<std::pair<QPointer<Plain>*, QString>> windows = {
        {&a, u"stageLayout"_s}, {&b, u"theme"_s}, {&c, u"lowerThirds"_s}};
    int width = 420;
    for (const auto& [holder, name] : windows) {
        Plain* window = editorwindows::openSingleWindow(*holder, name);
        window->resize(width, 300);
        width += 40;
        window->close();
    }
    width = 420;
    for (const auto& [holder, name] : windows) {
        // The first pass closes the windows without waiting, so each holder has to empty here
        // before its name is opened again.
        QTRY_VERIFY(holder->isNull());
        Plain* window = editorwindows::openSingleWindow(*holder, name);
        QCOMPARE(window->width(), width);
        width += 40;
        window->close();
    }
}

void SingleWindowTest::factoryForm()
{
    static QPointer<WithValue> holder;
    int made = 0;
    // Counts its calls: the second open must return the existing window without running the
    // factory, so the count stays at 1.
    auto make = [&] {
        ++made;
        return new WithValue(7, nullptr);
    };
    WithValue* window = editorwindows::openSingleWindow(holder, u"lowerThirds"_s, make);
    QCOMPARE(editorwindows::openSingleWindow(holder, u"lowerThirds"_s, make), window);
    QCOMPARE(made, 1);
    QCOMPARE(window->value, 7);
    window->close();
    QTRY_VERIFY(holder.isNull());
}

QTEST_MAIN(SingleWindowTest)
#include "tst_singlewindow.moc"
