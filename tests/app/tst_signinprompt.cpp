// The sign-in card on the real main window with its timings compressed, against the TLS
// fake for the account form and a throw-away keychain.
#include "ShellTestSupport.h"
#include "app/banners/SignInPromptOverlay.h"
#include "common/FakeGateway.h"
#include "common/IsolatedNetwork.h"
#include "dialogs/AccountSignInDialog.h"
#include "panels/cueplan/CuePlanSidebar.h"
#include "render/widgets/ShellIntervals.h"
#include "services/AccountTestSupport.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>

using namespace Qt::StringLiterals;
using namespace accounttest;
using ryx::AccountSession;
using ryx::ShellWindow;
using ryx::SignInPromptOverlay;
using ryx::test::FakeGateway;

namespace {

// 1 s, 12 s and 30 min become 2 ms, 24 ms and 3.6 s.
constexpr double kScale = 0.002;
constexpr int kFirstShowMs = 2;
constexpr int kAutoHideMs = 24;
constexpr int kRecheckMs = 3600;

// Every show and hide of the card, timed from the window's construction. A waiting test
// wakes on the show itself, so it can click before the short auto-hide runs.
struct CardLog : QObject {
    struct Entry {
        bool shown;
        qint64 atMs;
        QRect geometry;
    };
    QElapsedTimer clock;
    QList<Entry> entries;
    QEventLoop* waiting = nullptr;

    explicit CardLog(SignInPromptOverlay* card)
    {
        clock.start();
        card->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show || event->type() == QEvent::Hide) {
            entries.append({event->type() == QEvent::Show, clock.elapsed(), static_cast<QWidget*>(watched)->geometry()});
            if (waiting && event->type() == QEvent::Show)
                waiting->quit();
        }
        return false;
    }

    QList<Entry> shows() const
    {
        QList<Entry> result;
        for (const Entry& entry : entries) {
            if (entry.shown)
                result.append(entry);
        }
        return result;
    }

    // Runs the loop until the next show, or the time-out; true when it came.
    bool waitForShow(int timeoutMs)
    {
        const qsizetype before = shows().size();
        QEventLoop loop;
        QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
        waiting = &loop;
        loop.exec();
        waiting = nullptr;
        return shows().size() > before;
    }
};

struct Launched {
    std::unique_ptr<ShellWindow> window;
    SignInPromptOverlay* card = nullptr;
    std::unique_ptr<CardLog> log;
};

// A window whose card is logged from construction on; `before` runs once the window
// exists and before its loop first turns, so a service can already be on air. A restart
// keeps the settings of the run before.
template<typename Before>
Launched launch(Before before, bool restart = false)
{
    if (!restart)
        enginetest::resetLibrary();
    ryx::forgetInterfaceLanguage();
    Launched launched;
    launched.window = std::make_unique<ShellWindow>();
    launched.card = launched.window->signInPrompt();
    launched.log = std::make_unique<CardLog>(launched.card);
    before(*launched.window);
    launched.window->show();
    return launched;
}

Launched launch()
{
    return launch([](ShellWindow&) {});
}

QRect expectedCorner(const ShellWindow& window, const QWidget& card)
{
    return QRect(QPoint(window.width() - card.width() - 20, window.height() - card.height() - 20), card.size());
}

QStringList runningTimers(const SignInPromptOverlay* card)
{
    QStringList running;
    const QList<QTimer*> timers = card->findChildren<QTimer*>();
    for (const QTimer* timer : timers) {
        if (timer->isActive())
            running.append(QString::number(timer->interval()));
    }
    return running;
}

QPushButton* cardButton(SignInPromptOverlay* card, const QString& text)
{
    const QList<QPushButton*> buttons = card->findChildren<QPushButton*>();
    for (QPushButton* button : buttons) {
        if (button->text() == text)
            return button;
    }
    return nullptr;
}

} // namespace

class SignInPromptTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        KELVANE_REQUIRE_ISOLATED_NETWORK();
        shelltest::prepareApplication();
        ryx::setShellIntervalScaleForTest(kScale);
    }

    void init()
    {
        forgetEverything();
        QSettings().remove(u"app/signInPromptDismissed"_s);
    }

    void cleanup() { ryx::AccountClient::restoreBuildValues(); }

    // Signed out and idle: after the first interval, in the corner, gone after the auto-hide
    // and back at the recheck; the operator's search field keeps the focus meanwhile.
    void showsHidesAndReturns()
    {
        Launched app = launch();
        QVERIFY(QTest::qWaitForWindowActive(app.window.get()));
        QLineEdit* search = app.window->findChild<ryx::CuePlanSidebar*>()->findChild<QLineEdit*>();
        QVERIFY(search);
        search->setFocus();
        QCOMPARE(QApplication::focusWidget(), search);

        QVERIFY(app.log->waitForShow(5000));
        QCOMPARE(app.card->objectName(), u"SignInPrompt"_s);
        QCOMPARE(app.card->width(), 320);
        QCOMPARE(app.card->geometry(), expectedCorner(*app.window, *app.card));
        QCOMPARE(QApplication::focusWidget(), search);
        QCOMPARE(QApplication::activeWindow(), app.window.get());
        QVERIFY(app.log->shows().first().atMs >= kFirstShowMs);
        // What a person sees in the corner: the card's own dark face, not the window behind.
        const QImage face = app.window->grab(app.card->geometry()).toImage();
        QCOMPARE(face.pixelColor(face.width() / 2, face.height() / 2).name(), u"#1a1a1a"_s);

        QTRY_VERIFY(!app.card->isVisible());
        const qint64 shownFor = app.log->entries.last().atMs - app.log->shows().first().atMs;
        QVERIFY2(shownFor >= kAutoHideMs, qPrintable(QString::number(shownFor)));

        QVERIFY(app.log->waitForShow(kRecheckMs * 3));
        const qint64 gap = app.log->shows().at(1).atMs - app.log->shows().first().atMs;
        // The recheck runs on a coarse timer, which Qt may fire up to 5 % early.
        QVERIFY2(gap >= (kRecheckMs - kAutoHideMs) * 95 / 100, qPrintable(QString::number(gap)));
        QCOMPARE(QApplication::focusWidget(), search);

        // A resize keeps the corner, shown or not.
        app.window->resize(app.window->width() + 137, app.window->height() + 61);
        QCOMPARE(app.card->geometry().bottomRight(), expectedCorner(*app.window, *app.card).bottomRight());
    }

    // On air at start: the first check shows nothing, nor a recheck while the service
    // runs; the first recheck after it ended does.
    void busyAtStartWaitsForAQuietRecheck()
    {
        Launched app = launch([](ShellWindow& window) { window.engine()->serviceState = 1; });
        QVERIFY(!app.log->waitForShow(kRecheckMs + kRecheckMs / 2));
        QCOMPARE(runningTimers(app.card), QStringList{QString::number(kRecheckMs)});
        app.window->engine()->serviceState = 0;
        const qint64 endedAt = app.log->clock.elapsed();
        QVERIFY(app.log->waitForShow(kRecheckMs * 2));
        QVERIFY(app.log->shows().first().atMs > endedAt);
    }

    // Dismiss is kept: not in this run, not after a restart; a sign-out clears it.
    void dismissStaysUntilSignOut()
    {
        {
            Launched app = launch();
            QVERIFY(app.log->waitForShow(5000));
            QTest::mouseClick(cardButton(app.card, u"Dismiss"_s), Qt::LeftButton);
            QVERIFY(!app.card->isVisible());
            QCOMPARE(QSettings().value(u"app/signInPromptDismissed"_s).toBool(), true);
            QCOMPARE(runningTimers(app.card), QStringList());
            QVERIFY(!app.log->waitForShow(kRecheckMs + 400));
        }
        {
            Launched app = launch([](ShellWindow&) {}, true);
            QVERIFY(!app.log->waitForShow(300));
            QCOMPARE(runningTimers(app.card), QStringList());
        }
        AccountSession::instance().setSignedIn(u"pastor@example.org"_s, u"token"_s);
        AccountSession::instance().signOut();
        Launched app = launch([](ShellWindow&) {}, true);
        QVERIFY(app.log->waitForShow(5000));
    }

    // Signed in at start: nothing shows and no timer runs.
    void signedInAtStartStaysIdle()
    {
        AccountSession::instance().setSignedIn(u"pastor@example.org"_s, u"token"_s);
        Launched app = launch();
        QVERIFY(!app.log->waitForShow(300));
        QCOMPARE(runningTimers(app.card), QStringList());
        AccountSession::instance().signOut();
    }

    // SIGN IN hides the card and opens the real form over the window: a sign-in stops every
    // timer for good, a cancel leaves the card to the next recheck.
    void signInFromTheCard_data()
    {
        QTest::addColumn<bool>("complete");
        QTest::newRow("signed in") << true;
        QTest::newRow("cancelled") << false;
    }

    void signInFromTheCard()
    {
        QFETCH(bool, complete);
        FakeGateway fake;
        QVERIFY2(fake.start(), qPrintable(fake.error()));
        fake.enqueue(grantReply(tokenWithClaims({{u"sub"_s, u"card-user"_s}})));
        useBackend(fake);
        Launched app = launch();
        QVERIFY(app.log->waitForShow(5000));
        QSignalSpy requested(app.card, &SignInPromptOverlay::signInRequested);
        QTest::mouseClick(cardButton(app.card, u"SIGN IN"_s), Qt::LeftButton);
        QVERIFY(!app.card->isVisible());
        QCOMPARE(requested.size(), 1);

        QPointer<ryx::AccountSignInDialog> form;
        QTRY_VERIFY((form = qobject_cast<ryx::AccountSignInDialog*>(QApplication::activeModalWidget())));
        QCOMPARE(form->parentWidget(), app.window.get());
        QVERIFY(form->testAttribute(Qt::WA_DeleteOnClose));
        const qsizetype showsBefore = app.log->shows().size();
        if (complete) {
            const QList<QLineEdit*> fields = form->findChildren<QLineEdit*>();
            QVERIFY(fields.size() >= 2);
            fields.at(0)->setText(u"pastor@example.org"_s);
            fields.at(1)->setText(u"kept secret"_s);
            QTest::keyClick(fields.at(1), Qt::Key_Return);
            QTRY_VERIFY_WITH_TIMEOUT(!form, 20000);
            QVERIFY(AccountSession::instance().isSignedIn());
            QCOMPARE(runningTimers(app.card), QStringList());
            QVERIFY(!app.log->waitForShow(kRecheckMs + 400));
        } else {
            QTest::keyClick(form, Qt::Key_Escape);
            QTRY_VERIFY(!form);
            QVERIFY(!AccountSession::instance().isSignedIn());
            QVERIFY(app.log->waitForShow(kRecheckMs * 2));
        }
        QCOMPARE(app.log->shows().size(), showsBefore + (complete ? 0 : 1));
        app.window.reset();
        forgetEverything();
    }
};

QTEST_MAIN(SignInPromptTest)
#include "tst_signinprompt.moc"
