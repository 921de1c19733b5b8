#include "common/OffscreenDisplay.h"
#include "output/OutputBus.h"
#include "output/OutputManager.h"

#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <QScreen>
#include <QSignalSpy>
#include <QStringList>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace ryx;

namespace {

using test::FakeDisplay;
using test::screenNamed;
using test::setDisplays;

QStringList screenNames()
{
    QStringList names;
    const QList<QScreen*> screens = QGuiApplication::screens();
    for (const QScreen* s : screens)
        names.append(s->name());
    return names;
}

// Lets every posted event and zero timer run.
void settle()
{
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
}

const FakeDisplay kMain{u"main"_s, QRect(0, 0, 1920, 1080)};
const FakeDisplay kSide{u"side"_s, QRect(1920, 0, 1280, 720)};
const FakeDisplay kProjector{u"projector"_s, QRect(3200, 0, 1920, 1080)};

} // namespace

class TestOutputManager : public QObject {
    Q_OBJECT

private slots:
    void init() { QVERIFY(setDisplays({kMain, kSide, kProjector})); }

    // A projector unplugged, another display plugged in and the main one resized, all in
    // one pass: the subscribers run once, in order, then displaysChanged with the final count.
    void burstGivesOneNotification()
    {
        OutputManager manager;
        QStringList calls;
        QStringList seen;
        manager.subscribe([&] {
            calls.append(u"first"_s);
            seen = screenNames();
        });
        manager.subscribe({});
        manager.subscribe([&] { calls.append(u"second"_s); });
        connect(&manager, &OutputManager::displaysChanged, this, [&](int) { calls.append(u"signal"_s); });
        QSignalSpy spy(&manager, &OutputManager::displaysChanged);
        settle();
        QVERIFY(calls.isEmpty()); // nothing at construction

        const FakeDisplay wideMain{kMain.name, QRect(0, 0, 2560, 1440)};
        const FakeDisplay confidence{u"confidence"_s, QRect(2560, 0, 1280, 1024)};
        QVERIFY(setDisplays({wideMain, kSide, confidence}));
        QVERIFY(calls.isEmpty()); // never inside the display event itself
        settle();

        QCOMPARE(calls, (QStringList{u"first"_s, u"second"_s, u"signal"_s}));
        QCOMPARE(spy.size(), 1);
        QCOMPARE(spy.at(0).at(0).toInt(), 3);
        QCOMPARE(seen, (QStringList{u"main"_s, u"side"_s, u"confidence"_s}));
        QCOMPARE(screenNamed(u"main"_s)->geometry(), wideMain.geometry);
    }

    // A display removed alone still notifies with the smaller count.
    void unplugNotifiesWithNewCount()
    {
        OutputManager manager;
        QSignalSpy spy(&manager, &OutputManager::displaysChanged);
        QVERIFY(setDisplays({kMain, kSide}));
        settle();
        QCOMPARE(spy.size(), 1);
        QCOMPARE(spy.at(0).at(0).toInt(), 2);
    }

    // A display connected after start-up is followed: its later resolution and density
    // changes notify too, each in a pass of its own.
    void addedDisplayIsWatched()
    {
        QVERIFY(setDisplays({kMain}));
        OutputManager manager;
        int runs = 0;
        manager.subscribe([&] { ++runs; });
        QVERIFY(setDisplays({kMain, kSide}));
        settle();
        QCOMPARE(runs, 1);

        QVERIFY(setDisplays({kMain, FakeDisplay{kSide.name, QRect(1920, 0, 1920, 1080)}}));
        settle();
        QCOMPARE(runs, 2);

        QVERIFY(setDisplays({kMain, FakeDisplay{kSide.name, QRect(1920, 0, 1920, 1080), 144}}));
        settle();
        QCOMPARE(runs, 3);

        settle();
        QCOMPARE(runs, 3); // no stray repeats
    }

    // A change made while the subscribers run gives a second notification, which sees it.
    void changeDuringNotificationNotifiesAgain()
    {
        OutputManager manager;
        QList<int> counts;
        bool unplugged = false;
        manager.subscribe([&] {
            if (!unplugged) {
                unplugged = true;
                QVERIFY(setDisplays({kMain}));
            }
        });
        connect(&manager, &OutputManager::displaysChanged, this, [&](int count) { counts.append(count); });
        QVERIFY(setDisplays({kMain, kSide}));
        settle();
        QCOMPARE(counts, (QList<int>{1, 1}));
    }

    // Asking twice before the loop runs gives one notification; asking after it started
    // gives a second one.
    void scheduleNotifyFolds()
    {
        OutputManager manager;
        int runs = 0;
        manager.subscribe([&] {
            if (++runs == 1)
                manager.scheduleNotify();
        });
        manager.scheduleNotify();
        manager.scheduleNotify();
        QCOMPARE(runs, 0);
        QCoreApplication::processEvents();
        QCOMPARE(runs, 1);
        settle();
        QCOMPARE(runs, 2);
    }

    void busIsOneProcessWideHub()
    {
        OutputBus* bus = OutputBus::instance();
        QVERIFY(bus);
        QCOMPARE(OutputBus::instance(), bus);
        QSignalSpy spy(bus, &OutputBus::changed);
        emit bus->changed(u"stage"_s);
        QCOMPARE(spy.size(), 1); // delivered directly
        QCOMPARE(spy.at(0).at(0).toString(), u"stage"_s);
    }
};

QTEST_MAIN(TestOutputManager)
#include "tst_outputmanager.moc"
