// The delete router: which list's handler the Delete key reaches, and when none does.
#include "appcommon/DeleteRouter.h"

#include <QObject>
#include <QTest>

#include <memory>

using namespace ryx;

// The slots share one process-wide router, so what one test registers is still there when the next
// starts. Qt Test calls init() before each test and each data row, which empties the three named
// contexts again.
class DeleteRouterTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void canDelete_data();
    void canDelete();
    void runsTheCurrentContextOnly();
    void handlerOfAGoneOwnerIsNotRun();
    void registeringAgainReplaces();
    void handlerMayReplaceOrDestroyItself();
};

// Runs once, ahead of the first init(), so this is where the router's starting state can be seen.
void DeleteRouterTest::initTestCase()
{
    // The router is process-wide; nothing has touched it yet.
    QCOMPARE(DeleteRouter::instance().currentContext(), int(DeleteRouter::NoContext));
    QVERIFY(!DeleteRouter::instance().deleteInCurrent());
    QCOMPARE(&DeleteRouter::instance(), &DeleteRouter::instance());
}

// Handlers registered below capture locals of their test by reference; replacing them with empty
// ones means no later test can reach a dangling capture through these contexts.
void DeleteRouterTest::init()
{
    // No unregistering exists: a null owner and no handler stand for "nothing there".
    DeleteRouter& router = DeleteRouter::instance();
    for (int context : {int(DeleteRouter::LibraryList), int(DeleteRouter::ServiceList), int(DeleteRouter::MediaBin)})
        router.registerContext(context, nullptr, {});
    router.setCurrentContext(DeleteRouter::NoContext);
}

void DeleteRouterTest::canDelete_data()
{
    QTest::addColumn<bool>("registered");
    QTest::addColumn<bool>("withOwner");
    QTest::addColumn<bool>("withHandler");
    QTest::addColumn<bool>("expected");

    // With registered false the two middle columns are not used: the test just asks about 41.
    QTest::newRow("never registered") << false << false << false << false;
    QTest::newRow("owner and handler") << true << true << true << true;
    QTest::newRow("owner without handler") << true << true << false << false;
    QTest::newRow("handler without owner") << true << false << true << false;
}

void DeleteRouterTest::canDelete()
{
    QFETCH(bool, registered);
    QFETCH(bool, withOwner);
    QFETCH(bool, withHandler);
    QFETCH(bool, expected);

    // Contexts no list uses; 41 is never registered.
    const int asked = registered ? 40 : 41;
    DeleteRouter& router = DeleteRouter::instance();
    QObject owner;
    int runs = 0;
    if (registered) {
        // A default-constructed std::function is empty, which is what the "owner without handler"
        // row registers.
        std::function<void()> handler;
        if (withHandler)
            handler = [&runs] { ++runs; };
        // The owner dies when the row ends, but 40 stays registered; the next row that uses 40
        // replaces the entry.
        router.registerContext(asked, withOwner ? &owner : nullptr, handler);
    }
    // Asked before the context becomes current, so the answer must depend on the registration
    // alone.
    QCOMPARE(router.canDelete(asked), expected);

    // Selecting a context needs no registration: in the first row 41 becomes current and is
    // reported back, yet deleteInCurrent() returns false.
    router.setCurrentContext(asked);
    QCOMPARE(router.currentContext(), asked);
    QCOMPARE(router.deleteInCurrent(), expected);
    QCOMPARE(runs, expected ? 1 : 0);
}

void DeleteRouterTest::runsTheCurrentContextOnly()
{
    DeleteRouter& router = DeleteRouter::instance();
    QObject library;
    QObject service;
    QStringList ran;
    router.registerContext(DeleteRouter::LibraryList, &library, [&ran] { ran.append(QStringLiteral("library")); });
    router.registerContext(DeleteRouter::ServiceList, &service, [&ran] { ran.append(QStringLiteral("service")); });

    // Registering does not select: the current context is still the NoContext set by init().
    QVERIFY(!router.deleteInCurrent()); // nothing took the selection yet
    router.setCurrentContext(DeleteRouter::ServiceList);
    QVERIFY(router.deleteInCurrent());
    router.setCurrentContext(DeleteRouter::LibraryList);
    QVERIFY(router.deleteInCurrent());
    // A handler is not used up by running, so the second press reaches it again.
    QVERIFY(router.deleteInCurrent());
    // The media bin registered nothing: the key passes on.
    router.setCurrentContext(DeleteRouter::MediaBin);
    QVERIFY(!router.canDelete(DeleteRouter::MediaBin));
    QVERIFY(!router.deleteInCurrent());
    // Three entries for five calls: the first and last call found nothing to run.
    QCOMPARE(ran, (QStringList{QStringLiteral("service"), QStringLiteral("library"), QStringLiteral("library")}));
}

void DeleteRouterTest::handlerOfAGoneOwnerIsNotRun()
{
    DeleteRouter& router = DeleteRouter::instance();
    int runs = 0;
    auto panel = std::make_unique<QObject>();
    // The unique_ptr keeps ownership and nothing unregisters the panel, so the router has to
    // notice its destruction by itself.
    router.registerContext(DeleteRouter::LibraryList, panel.get(), [&runs] { ++runs; });
    router.setCurrentContext(DeleteRouter::LibraryList);
    QVERIFY(router.canDelete(DeleteRouter::LibraryList));

    panel.reset();
    QVERIFY(!router.canDelete(DeleteRouter::LibraryList));
    QVERIFY(!router.deleteInCurrent());
    QCOMPARE(runs, 0);

    // A deferred delete counts once it has happened.
    auto later = new QObject;
    router.registerContext(DeleteRouter::LibraryList, later, [&runs] { ++runs; });
    later->deleteLater();
    // deleteLater() only posts an event, so the owner is still alive here and the handler runs.
    QVERIFY(router.deleteInCurrent());
    // No event loop runs in this test, so the deferred delete has to be delivered explicitly.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!router.deleteInCurrent());
    QCOMPARE(runs, 1);
}

void DeleteRouterTest::registeringAgainReplaces()
{
    DeleteRouter& router = DeleteRouter::instance();
    QObject first;
    QObject second;
    QStringList ran;
    router.registerContext(DeleteRouter::ServiceList, &first, [&ran] { ran.append(QStringLiteral("first")); });
    router.registerContext(DeleteRouter::ServiceList, &second, [&ran] { ran.append(QStringLiteral("second")); });
    router.setCurrentContext(DeleteRouter::ServiceList);
    QVERIFY(router.deleteInCurrent());
    QCOMPARE(ran, QStringList{QStringLiteral("second")});

    // The replacement's owner is what counts now, not the first one's.
    {
        // The owner dies at the closing brace while first and second still live, so a false result
        // below also shows that no earlier registration comes back.
        QObject shortLived;
        router.registerContext(DeleteRouter::ServiceList, &shortLived, [&ran] { ran.append(QStringLiteral("gone")); });
    }
    QVERIFY(!router.deleteInCurrent());
    QCOMPARE(ran, QStringList{QStringLiteral("second")});
}

void DeleteRouterTest::handlerMayReplaceOrDestroyItself()
{
    // A panel rebuilt by its own delete registers again, or goes away, while its handler
    // runs; the sanitizers watch the handler that is still running.
    DeleteRouter& router = DeleteRouter::instance();
    QObject panel;
    QString trace = QStringLiteral("before");
    // Replacing the registration from inside the handler must not destroy the closure being run,
    // because it still uses its trace capture afterwards. The first call appends " first", the
    // second runs the replacement and appends " rebuilt".
    router.registerContext(DeleteRouter::MediaBin, &panel, [&router, &panel, &trace] {
        router.registerContext(DeleteRouter::MediaBin, &panel, [&trace] { trace += QStringLiteral(" rebuilt"); });
        trace += QStringLiteral(" first");
    });
    router.setCurrentContext(DeleteRouter::MediaBin);
    QVERIFY(router.deleteInCurrent());
    QVERIFY(router.deleteInCurrent());
    QCOMPARE(trace, QStringLiteral("before first rebuilt"));

    auto doomed = new QObject;
    // The owner is captured by value and only trace is touched after the delete. This call still
    // returns true, since the handler ran; the next finds the owner gone.
    router.registerContext(DeleteRouter::MediaBin, doomed, [doomed, &trace] {
        delete doomed;
        trace += QStringLiteral(" deleted");
    });
    QVERIFY(router.deleteInCurrent());
    QVERIFY(!router.deleteInCurrent());
    QCOMPARE(trace, QStringLiteral("before first rebuilt deleted"));
}

QTEST_GUILESS_MAIN(DeleteRouterTest)
#include "tst_deleterouter.moc"
