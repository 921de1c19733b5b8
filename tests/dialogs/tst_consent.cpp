// The consent dialog alone and through the real main window's launch pill on an injected
// clock, writing through the program's telemetry recorder to the TLS fake gateway.
#include "../app/ShellTestSupport.h"
#include "common/FakeGateway.h"
#include "common/IsolatedNetwork.h"
#include "dialogs/TelemetryConsentDialog.h"
#include "render/widgets/RyxSwitch.h"
#include "services/GatewayClient.h"
#include "services/Telemetry.h"

#include <QDateTime>
#include <QPushButton>
#include <QSettings>

using namespace Qt::StringLiterals;
using ryx::Telemetry;
using ryx::TelemetryConsentDialog;
using ryx::test::FakeGateway;

namespace {

QPushButton* buttonNamed(QWidget* dialog, const QString& text)
{
    const QList<QPushButton*> buttons = dialog->findChildren<QPushButton*>();
    for (QPushButton* button : buttons) {
        if (button->text() == text)
            return button;
    }
    return nullptr;
}

QString stored(const QString& key)
{
    return QSettings().value(key).toString();
}

} // namespace

class ConsentTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        KELVANE_REQUIRE_ISOLATED_NETWORK();
        shelltest::prepareApplication();
    }

    void init()
    {
        QSettings().clear();
        fake_ = std::make_unique<FakeGateway>();
        QVERIFY2(fake_->start(), qPrintable(fake_->error()));
        ryx::GatewayClient::overrideEndpointForTests({fake_->baseUrl(), {FakeGateway::certificate()}, 30000});
        Telemetry::instance().setConsent(Telemetry::Consent::Unset);
        QSettings().remove(u"telemetry/consent"_s);
    }

    void cleanup()
    {
        Telemetry::instance().setConsent(Telemetry::Consent::Unset);
        fake_.reset();
        ryx::GatewayClient::restoreBuildEndpoint();
    }

    // Each button writes titles and consent through the recorder; "No thanks" never keeps
    // the titles, and titles stored true still start the switch off.
    void choices_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("switchOn");
        QTest::addColumn<QString>("consent");
        QTest::addColumn<bool>("titles");
        QTest::newRow("no thanks, switch on") << u"No thanks"_s << true << u"denied"_s << false;
        QTest::newRow("share, switch on") << u"Share anonymous data"_s << true << u"granted"_s << true;
        QTest::newRow("share, switch off") << u"Share anonymous data"_s << false << u"granted"_s << false;
    }

    void choices()
    {
        QFETCH(QString, button);
        QFETCH(bool, switchOn);
        QFETCH(QString, consent);
        QFETCH(bool, titles);
        Telemetry::setShareTitles(true);
        TelemetryConsentDialog dialog;
        dialog.show();
        auto* titlesSwitch = dialog.findChild<ryx::RyxSwitch*>();
        QVERIFY(titlesSwitch);
        QVERIFY(!titlesSwitch->isChecked());
        if (switchOn)
            QTest::mouseClick(titlesSwitch, Qt::LeftButton, {}, titlesSwitch->rect().center());
        QCOMPARE(titlesSwitch->isChecked(), switchOn);
        QTest::mouseClick(buttonNamed(&dialog, button), Qt::LeftButton);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(stored(u"telemetry/consent"_s), consent);
        QCOMPARE(Telemetry::shareTitles(), titles);
        QCOMPARE(Telemetry::instance().flushTimerActive(), consent == u"granted"_s);
    }

    // Escape writes nothing at all.
    void escapeWritesNothing()
    {
        TelemetryConsentDialog dialog;
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QTest::keyClick(&dialog, Qt::Key_Escape);
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QVERIFY(!QSettings().contains(u"telemetry/consent"_s));
        QVERIFY(!QSettings().contains(u"telemetry/titles"_s));
        QCOMPARE(Telemetry::consent(), Telemetry::Consent::Unset);
    }

    // What a person sees: the fixed frame, its dark face and the Share button as default.
    void looks()
    {
        TelemetryConsentDialog dialog;
        dialog.show();
        QCOMPARE(dialog.size(), QSize(520, 430));
        QCOMPARE(dialog.windowTitle(), u"Help improve detection"_s);
        QVERIFY(buttonNamed(&dialog, u"Share anonymous data"_s)->isDefault());
        const QImage picture = dialog.grab().toImage();
        QCOMPARE(picture.pixelColor(4, picture.height() / 2).name(), u"#0f0f0f"_s);
        auto* panel = dialog.findChild<QWidget*>(u"ConsentSentPanel"_s);
        const QPoint inPanel = panel->mapTo(&dialog, QPoint(4, panel->height() / 2)) * picture.devicePixelRatio();
        QCOMPARE(picture.pixelColor(inPanel).name(), u"#1a1a1a"_s);
    }

    // Through the window: "PRIVACY CHOICE" waits, opens at a quiet moment no earlier than
    // 12 s, and a share sends a first batch without this run's launch; nothing reached the
    // fake before. Escape leaves it for the next window; a choice made elsewhere first
    // means nothing opens.
    void throughTheWindow_data()
    {
        QTest::addColumn<QString>("answer"); // empty: decided in Preferences before the prompt
        QTest::newRow("share") << u"Share anonymous data"_s;
        QTest::newRow("escape") << u"Escape"_s;
        QTest::newRow("decided first") << QString();
    }

    void throughTheWindow()
    {
        QFETCH(QString, answer);
        Telemetry::instance().track(u"app_launch"_s);
        qint64 offset = 0;
        const qint64 base = QDateTime::currentMSecsSinceEpoch();
        // The tour and this version's notes seen already: the privacy choice is the one
        // sheet waiting.
        const auto sheetsSeen = [] {
            QSettings().setValue(u"app/seenOnboarding"_s, true);
            QSettings().setValue(u"app/whatsNewShownFor"_s, QStringLiteral(KELVANE_PROJECT_VERSION));
        };
        // The window queues the sheet while it is built: on the test's clock from the start,
        // so however long building takes on a busy machine, the sheet is due at 12 s.
        ryx::LaunchPromptPill::setStartClock([&] { return base + offset; });
        auto window = shelltest::openWindow([&] {
            QSettings().remove(u"telemetry/consent"_s);
            sheetsSeen();
        });
        ryx::LaunchPromptPill::setStartClock({});
        ryx::LaunchPromptPill* pill = window->launchPromptPill();
        pill->findChild<QTimer*>()->stop();
        QVERIFY(pill->isVisible());
        QCOMPARE(pill->text(), u"PRIVACY CHOICE"_s);

        QString seen;
        QTimer answering;
        answering.setInterval(20);
        connect(&answering, &QTimer::timeout, this, [&] {
            auto* dialog = qobject_cast<TelemetryConsentDialog*>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            answering.stop();
            seen = u"opened at %1"_s.arg(offset);
            QCOMPARE(dialog->parentWidget(), window.get());
            if (answer == u"Escape"_s)
                QTest::keyClick(dialog, Qt::Key_Escape);
            else
                QTest::mouseClick(buttonNamed(dialog, answer), Qt::LeftButton);
        });
        answering.start();
        if (answer.isEmpty())
            Telemetry::instance().setConsent(Telemetry::Consent::Granted);

        for (offset = 1000; offset < 12000; offset += 1000) {
            pill->tick();
            QVERIFY2(seen.isEmpty(), qPrintable(seen));
        }
        QCOMPARE(fake_->connections(), 0);
        for (; offset <= 13000; offset += 1000)
            pill->tick();
        QCOMPARE(seen.isEmpty(), answer.isEmpty());
        QVERIFY(!pill->isVisible());

        if (answer == u"Share anonymous data"_s) {
            QVERIFY(Telemetry::instance().flushTimerActive());
            Telemetry::instance().track(u"after_choice"_s);
            Telemetry::instance().flush();
            const auto firstBatch = [this] {
                for (const ryx::test::FakeRequest& request : fake_->requests()) {
                    if (request.path == u"/v1/telemetry/batch"_s)
                        return request.body;
                }
                return QByteArray();
            };
            QTRY_VERIFY_WITH_TIMEOUT(!firstBatch().isEmpty(), 20000);
            const QByteArray batch = firstBatch();
            QVERIFY(batch.contains("after_choice"));
            QVERIFY(!batch.contains("app_launch"));
        }
        if (answer == u"Escape"_s) {
            QCOMPARE(Telemetry::consent(), Telemetry::Consent::Unset);
            window.reset();
            auto again = shelltest::openLaunchedWindow(sheetsSeen);
            QCOMPARE(again->launchPromptPill()->text(), u"PRIVACY CHOICE"_s);
            QVERIFY(again->launchPromptPill()->isVisible());
        }
    }

private:
    std::unique_ptr<FakeGateway> fake_;
};

QTEST_MAIN(ConsentTest)
#include "tst_consent.moc"
