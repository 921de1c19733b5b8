// The launch prompt pill on an injected clock with test callbacks, and the window's rules
// for which start-up sheets to queue.
#include "app/banners/LaunchPromptPill.h"
#include "app/shell/LaunchPrompts.h"
#include "render/widgets/Fonts.h"

#include "../engine/EngineTestSupport.h"

#include <QApplication>
#include <QDialog>
#include <QTest>
#include <QTimer>

#include <memory>

using namespace Qt::StringLiterals;
using ryx::LaunchPrompt;
using ryx::LaunchPromptPill;

// QTest columns and QFETCH carry their values through QVariant, which needs these types declared
// as metatypes, at global scope and before the tests use them.
Q_DECLARE_METATYPE(ryx::LaunchLiveness)
Q_DECLARE_METATYPE(QList<ryx::QueuedLaunchPrompt>)

namespace {

constexpr qint64 kStart = 1'790'000'000'000; // far from 0, where the quiet clock begins

// A snapshot taken inside the open callback. It shows what the pill looked like while the sheet
// was opening, which can differ from its state after the tick returns.
struct Opened {
    LaunchPrompt kind;
    qint64 atMs; // since the pill was built
    QString pillText;
    bool pillVisible;
};

// A pill in a shown host, its timer stopped: the test moves the clock and ticks.
struct Harness {
    // The pill reads now, live and blocked through callbacks that capture this harness, so a test
    // changes conditions by assigning to the members between ticks. The host owns the pill and is
    // declared after the state the callbacks use, so it is destroyed before that state.
    qint64 now = kStart;
    ryx::LaunchLiveness live;
    bool blocked = false;
    std::function<void(LaunchPrompt)> duringOpen;
    QList<Opened> opened;
    QWidget host;
    LaunchPromptPill* pill = nullptr;

    // Without an argument the blocked member decides; modalDialogBlocks() passes a test of its own
    // instead.
    explicit Harness(ryx::LaunchPromptPill::BlockedTest blockedTest = {})
    {
        if (!blockedTest)
            blockedTest = [this] { return blocked; };
        pill = new LaunchPromptPill([this] { return live; }, std::move(blockedTest),
                                    [this](LaunchPrompt kind) {
                                        // Recorded before duringOpen runs, because that hook may
                                        // move the clock or click the pill again.
                                        opened.append({kind, now - kStart, pill->text(), pill->isVisible()});
                                        if (duringOpen)
                                            duringOpen(kind);
                                    },
                                    &host);
        pill->setClock([this] { return now; });
        // A running timer could tick whenever events are processed and open sheets at moments the
        // test did not choose.
        pill->findChild<QTimer*>()->stop();
        host.show();
    }

    // One tick per second until `ms` after the pill was built.
    void tickUntil(qint64 ms)
    {
        // The clock moves before the tick, so from 0 a call with 10000 ticks at 1000, 2000 and so
        // on up to 10000. Calls continue from where the last one stopped, and a time already
        // reached ticks nothing.
        while (now - kStart < ms) {
            now += LaunchPromptPill::kTickMs;
            pill->tick();
        }
    }

    QList<LaunchPrompt> openedKinds() const
    {
        QList<LaunchPrompt> kinds;
        for (const Opened& entry : opened)
            kinds << entry.kind;
        return kinds;
    }
};

} // namespace

class LaunchPillTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        enginetest::useApplicationNames();
        ryx::registerBundledFonts();
    }

    void lookAndTimer();
    void firstRunOpensInTurn();
    void anythingLiveHoldsEverything_data();
    void anythingLiveHoldsEverything();
    void clickWhileLiveOpensAtOnce();
    void queueOrder();
    void modalDialogBlocks();
    void queueingRules_data();
    void queueingRules();
};

void LaunchPillTest::lookAndTimer()
{
    Harness harness;
    // Built outside the harness, which stops its pill's timer, so that the timer can be seen as
    // the constructor leaves it.
    LaunchPromptPill pill([] { return ryx::LaunchLiveness{}; }, {}, [](LaunchPrompt) {});
    QCOMPARE(pill.objectName(), u"LaunchPromptPill"_s);
    QCOMPARE(pill.focusPolicy(), Qt::NoFocus);
    QCOMPARE(pill.cursor().shape(), Qt::PointingHandCursor);
    QCOMPARE(pill.toolButtonStyle(), Qt::ToolButtonTextBesideIcon);
    QVERIFY(!pill.icon().isNull());
    QVERIFY(pill.styleSheet().contains(u"background:#1a1a1a;"_s));
    QCOMPARE(pill.toolTip(),
             u"Waiting for a quiet moment so it doesn't interrupt a live service. Click to open it now."_s);
    auto* timer = pill.findChild<QTimer*>();
    QVERIFY(timer && timer->isActive());
    QCOMPARE(timer->interval(), 1000);
    QVERIFY(!timer->isSingleShot());
    // Nothing queued: hidden, and an empty blocked test lets a click through to an empty queue.
    QVERIFY(harness.pill->isHidden());
    pill.click();
    QVERIFY(pill.isHidden());
}

void LaunchPillTest::firstRunOpensInTurn()
{
    Harness harness;
    harness.pill->enqueue(LaunchPrompt::Tour, 1, 2000);
    harness.pill->enqueue(LaunchPrompt::PrivacyChoice, 3, 12000);
    QCOMPARE(harness.pill->text(), u"TOUR  +1"_s);
    QVERIFY(harness.pill->isVisible());

    // Ticks from the sheet's own modal loop open nothing more.
    harness.duringOpen = [&](LaunchPrompt) {
        // At 11 s this jump makes it 16 s, when the privacy sheet is past its 12 s and the quiet
        // time is long enough. Only the sheet being open can hold it back. The clock is then set
        // back so that the later times stay exact.
        harness.now += 5000;
        harness.pill->tick();
        harness.now -= 5000;
    };
    // The first tick, at 1 s, starts the quiet clock.
    harness.tickUntil(10000);
    QVERIFY(harness.opened.isEmpty());
    harness.tickUntil(11000);
    QCOMPARE(harness.openedKinds(), QList<LaunchPrompt>{LaunchPrompt::Tour});
    // The Tour was due at 2 s but had to wait for ten quiet seconds: counted from the tick at
    // 1000, that gives 11000.
    QCOMPARE(harness.opened.at(0).atMs, 11000);
    // The entry leaves the queue before its callback runs, so the pill already names the next
    // sheet.
    QCOMPARE(harness.opened.at(0).pillText, u"PRIVACY CHOICE"_s);
    QCOMPARE(harness.pill->text(), u"PRIVACY CHOICE"_s);

    harness.tickUntil(30000);
    QCOMPARE(harness.openedKinds(), (QList<LaunchPrompt>{LaunchPrompt::Tour, LaunchPrompt::PrivacyChoice}));
    // Due at 12000 with the quiet time already served, it opens on the very next tick and does not
    // wait another ten seconds.
    QCOMPARE(harness.opened.at(1).atMs, 12000);
    // With the last entry taken out, the pill is hidden before that sheet opens.
    QVERIFY(!harness.opened.at(1).pillVisible);
    QVERIFY(harness.pill->isHidden());
}

// Each row raises a single flag, so each of the three must hold the queue on its own.
void LaunchPillTest::anythingLiveHoldsEverything_data()
{
    QTest::addColumn<ryx::LaunchLiveness>("live");
    QTest::newRow("service on air") << ryx::LaunchLiveness{true, false, false};
    QTest::newRow("detection listening") << ryx::LaunchLiveness{false, true, false};
    QTest::newRow("output live") << ryx::LaunchLiveness{false, false, true};
}

void LaunchPillTest::anythingLiveHoldsEverything()
{
    QFETCH(ryx::LaunchLiveness, live);
    Harness harness;
    harness.pill->enqueue(LaunchPrompt::Tour, 1, 2000);
    harness.pill->enqueue(LaunchPrompt::PrivacyChoice, 3, 12000);
    harness.tickUntil(5000);
    // Four seconds of quiet, from the tick at 1 s to that at 5 s, have been counted by now. They
    // must not count towards the ten needed later.
    harness.live = live;
    harness.tickUntil(40000);
    QVERIFY(harness.opened.isEmpty());
    QCOMPARE(harness.pill->text(), u"TOUR  +1"_s);

    // Ended just before the tick at 41 s: ten quiet seconds from that tick on.
    harness.live = {};
    harness.tickUntil(50000);
    QVERIFY(harness.opened.isEmpty());
    harness.tickUntil(52000);
    QCOMPARE(harness.openedKinds(), (QList<LaunchPrompt>{LaunchPrompt::Tour, LaunchPrompt::PrivacyChoice}));
    // Both sheets are long overdue, yet one tick opens only one: 41000 + 10000 = 51000 for the
    // Tour, then 52000 for the privacy choice.
    QCOMPARE(harness.opened.at(0).atMs, 51000);
    QCOMPARE(harness.opened.at(1).atMs, 52000);
}

// A click passes over the due time, the quiet time and the live state, but not over a sheet that
// is already open.
void LaunchPillTest::clickWhileLiveOpensAtOnce()
{
    Harness harness;
    harness.live.onAir = true;
    harness.pill->enqueue(LaunchPrompt::Tour, 1, 2000);
    harness.pill->enqueue(LaunchPrompt::PrivacyChoice, 3, 12000);
    // A click while a sheet is open does not open a second one.
    harness.duringOpen = [&](LaunchPrompt) { harness.pill->click(); };
    // Not yet due, never quiet: a click still opens the first.
    QTest::mouseClick(harness.pill, Qt::LeftButton);
    QCOMPARE(harness.openedKinds(), QList<LaunchPrompt>{LaunchPrompt::Tour});
    // No tick has run, so the clock still stands at the start.
    QCOMPARE(harness.opened.at(0).atMs, 0);
    QCOMPARE(harness.opened.at(0).pillText, u"PRIVACY CHOICE"_s);
    QCOMPARE(harness.pill->text(), u"PRIVACY CHOICE"_s);

    // The click made from inside the first sheet was dropped, not kept for later: the second sheet
    // needs this new one.
    QTest::mouseClick(harness.pill, Qt::LeftButton);
    QCOMPARE(harness.openedKinds(), (QList<LaunchPrompt>{LaunchPrompt::Tour, LaunchPrompt::PrivacyChoice}));
    QVERIFY(harness.pill->isHidden());
}

void LaunchPillTest::queueOrder()
{
    Harness harness;
    // The same kind twice keeps the first entry, its priority and its due time.
    harness.pill->enqueue(LaunchPrompt::Tour, 5, 20000);
    // Had this replaced the first entry, the Tour would be due at once and stand ahead of the
    // privacy choice queued below.
    harness.pill->enqueue(LaunchPrompt::Tour, 0, 0);
    QCOMPARE(harness.pill->text(), u"TOUR"_s);
    // Equal priorities stay in the order queued; lower ones go first.
    harness.pill->enqueue(LaunchPrompt::PrivacyChoice, 5, 0);
    // Both have priority 5, so the pill still names the Tour, although the privacy choice is due
    // earlier: the pill shows queue order, not due order.
    QCOMPARE(harness.pill->text(), u"TOUR  +1"_s);
    // Priority 2 goes ahead of both fives, leaving What's New, Tour, privacy choice.
    harness.pill->enqueue(LaunchPrompt::WhatsNew, 2, 0);
    QCOMPARE(harness.pill->text(), u"WHAT'S NEW  +2"_s);

    // A sheet not yet due lets a later due one pass.
    harness.tickUntil(13000);
    QCOMPARE(harness.openedKinds(), (QList<LaunchPrompt>{LaunchPrompt::WhatsNew, LaunchPrompt::PrivacyChoice}));
    // What's New took the tick at 11 s when the quiet time was served. At 12 s the Tour, due at 20
    // s, is passed over and stays queued.
    QCOMPARE(harness.opened.at(1).atMs, 12000);
    QCOMPARE(harness.pill->text(), u"TOUR"_s);
    harness.tickUntil(19000);
    QCOMPARE(harness.opened.size(), 2);
    // The due time itself counts as due: nothing opens at 19000, and the tick at exactly 20000
    // opens the Tour.
    harness.tickUntil(20000);
    QCOMPARE(harness.opened.size(), 3);
    QCOMPARE(harness.opened.at(2).kind, LaunchPrompt::Tour);
}

// A blocked pill opens nothing, by tick or by click, and keeps its queue.
void LaunchPillTest::modalDialogBlocks()
{
    // The window's blocked test.
    Harness harness([] { return QApplication::activeModalWidget() != nullptr; });
    harness.pill->enqueue(LaunchPrompt::Tour, 1, 2000);
    QDialog dialog;
    dialog.setModal(true);
    dialog.show();
    // Makes sure that the dialog really counts as the active modal window; otherwise the checks
    // below would not be testing the block.
    QVERIFY(QApplication::activeModalWidget());
    harness.tickUntil(20000);
    QVERIFY(harness.opened.isEmpty());
    QTest::mouseClick(harness.pill, Qt::LeftButton);
    QVERIFY(harness.opened.isEmpty());
    QCOMPARE(harness.pill->text(), u"TOUR"_s);

    // The quiet clock ran on meanwhile: the next tick opens it.
    dialog.hide();
    QVERIFY(!QApplication::activeModalWidget());
    // One tick is enough. Had the dialog restarted the quiet time, this tick at 21 s would only
    // begin a new ten seconds.
    harness.tickUntil(21000);
    QCOMPARE(harness.openedKinds(), QList<LaunchPrompt>{LaunchPrompt::Tour});
}

void LaunchPillTest::queueingRules_data()
{
    using Q = ryx::QueuedLaunchPrompt;
    // Kind, priority and delay in milliseconds. These are the values the rows expect back, in
    // queue order.
    const Q tour{LaunchPrompt::Tour, 1, 2000};
    const Q whatsNew{LaunchPrompt::WhatsNew, 2, 2000};
    const Q privacy{LaunchPrompt::PrivacyChoice, 3, 12000};
    // Null and empty differ here: a null array removes the variable, an empty one sets it to an
    // empty value.
    QTest::addColumn<QByteArray>("noSheets"); // null: unset
    QTest::addColumn<QVariant>("seenOnboarding");
    QTest::addColumn<QVariant>("shownFor");
    QTest::addColumn<QVariant>("consent"); // "telemetry/consent", invalid: unset
    QTest::addColumn<QList<Q>>("queued");
    QTest::newRow("first run") << QByteArray() << QVariant() << QVariant() << QVariant() << QList<Q>{tour, privacy};
    // A version noted earlier does not bring up What's New while onboarding is unseen; the Tour
    // takes its place.
    QTest::newRow("first run, an old version noted")
        << QByteArray() << QVariant(false) << QVariant(u"2.4.0"_s) << QVariant() << QList<Q>{tour, privacy};
    QTest::newRow("seen, older what's new")
        << QByteArray() << QVariant(true) << QVariant(u"2.4.0"_s) << QVariant() << QList<Q>{whatsNew, privacy};
    // The noted version equals the 2.5.1 that queueingRules() passes in, so there is nothing new
    // to show.
    QTest::newRow("seen, current what's new")
        << QByteArray() << QVariant(true) << QVariant(u"2.5.1"_s) << QVariant() << QList<Q>{privacy};
    QTest::newRow("consent denied, first run") << QByteArray() << QVariant() << QVariant() << QVariant(u"denied"_s) << QList<Q>{tour};
    QTest::newRow("consent granted, all seen")
        << QByteArray() << QVariant(true) << QVariant(u"2.5.1"_s) << QVariant(u"granted"_s) << QList<Q>{};
    // The stored answer is compared by case: Granted is not granted, so the question is queued
    // again.
    QTest::newRow("consent of another text, all seen")
        << QByteArray() << QVariant(true) << QVariant(u"2.5.1"_s) << QVariant(u"Granted"_s) << QList<Q>{privacy};
    // The variable works by being set, not by its value: 0 and, in the next row, an empty value
    // both suppress every sheet.
    QTest::newRow("RYX_NO_LAUNCH_SHEETS=0") << QByteArray("0") << QVariant() << QVariant() << QVariant() << QList<Q>{};
    QTest::newRow("RYX_NO_LAUNCH_SHEETS empty") << QByteArray("") << QVariant() << QVariant() << QVariant() << QList<Q>{};
}

void LaunchPillTest::queueingRules()
{
    QFETCH(QByteArray, noSheets);
    QFETCH(QVariant, seenOnboarding);
    QFETCH(QVariant, shownFor);
    QFETCH(QVariant, consent);
    QFETCH(QList<ryx::QueuedLaunchPrompt>, queued);

    // Removes what earlier rows stored, so that an invalid QVariant below really means an unset
    // key.
    QSettings().clear();
    if (seenOnboarding.isValid())
        QSettings().setValue(u"app/seenOnboarding"_s, seenOnboarding);
    if (shownFor.isValid())
        QSettings().setValue(u"app/whatsNewShownFor"_s, shownFor);
    if (consent.isValid())
        QSettings().setValue(u"telemetry/consent"_s, consent);
    if (noSheets.isNull())
        qunsetenv("RYX_NO_LAUNCH_SHEETS");
    else
        qputenv("RYX_NO_LAUNCH_SHEETS", noSheets);

    ryx::LaunchSheetState state = ryx::readLaunchSheetState();
    // The state was read while the variable was set, so it can go now, before a failing comparison
    // could return early and leave it for the next row.
    qunsetenv("RYX_NO_LAUNCH_SHEETS");
    const QList<ryx::QueuedLaunchPrompt> actual = ryx::launchPromptsToQueue(state, u"2.5.1"_s);
    // The sizes are compared first, as the loop uses the same index in both lists.
    QCOMPARE(actual.size(), queued.size());
    for (qsizetype i = 0; i < actual.size(); ++i) {
        QCOMPARE(actual.at(i).prompt, queued.at(i).prompt);
        QCOMPARE(actual.at(i).priority, queued.at(i).priority);
        QCOMPARE(actual.at(i).delayMs, queued.at(i).delayMs);
    }
}


QTEST_MAIN(LaunchPillTest)
#include "tst_launchpill.moc"
