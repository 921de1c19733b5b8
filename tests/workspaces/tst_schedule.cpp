// The Schedule pill of the Cue Plan page with its time driven by the test: the countdown,
// the plan's name, the dialog that arms a start, the click that cancels it, and the running
// scheduler reaching a start while the service is already on air.
#include "panels/PanelTestSupport.h"

#include "engine/runningorder/ServiceScheduler.h"
#include "workspaces/cueplan/CuePlanWorkspace.h"

#include <QComboBox>
#include <QDateTimeEdit>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QTest>
#include <QTimeZone>
#include <QToolButton>

#include <memory>

using namespace Qt::StringLiterals;
using namespace ryx;

namespace {

// A fixed local wall time that every date in these tests is counted from, so countdown texts do
// not depend on when the test runs.
const QDateTime kNow(QDate(2026, 10, 4), QTime(9, 15, 0));

// The engine exists from construction, so a test can add plans before open() builds the workspace
// on it. The workspace is declared after the engine and is therefore destroyed before it, which
// matters because it was given the engine's raw pointer.
struct Page {
    Page()
        : engine(paneltest::freshEngine())
    {
    }

    void open()
    {
        workspace = std::make_unique<CuePlanWorkspace>(engine.get());
        // Set before the page is shown. The function reads `now` at each call, so a test moves the
        // page's time simply by assigning page.now; because it captures this, the Page has to stay
        // where it is after open().
        workspace->clock = [this] { return now; };
        workspace->resize(1000, 700);
        workspace->show();
        QVERIFY(QTest::qWaitForWindowExposed(workspace.get()));
    }

    // Told apart from other pills of the same object name by its text, which starts with one of
    // two words depending on whether a start is armed. It is looked up afresh on each call and is
    // null when neither text is found.
    QToolButton* pill() const
    {
        for (QToolButton* button : workspace->findChildren<QToolButton*>(u"MenuPill"_s))
            if (button->text().startsWith(u"Schedule"_s) || button->text().startsWith(u"Auto-start"_s))
                return button;
        return nullptr;
    }

    std::unique_ptr<KelvaneEngine> engine;
    std::unique_ptr<CuePlanWorkspace> workspace;
    QDateTime now = kNow;
};

// Either key on its own counts as stored, so a false result proves that both the start and the
// plan are gone. The settings are located by the application names that initTestCase sets.
bool scheduleStored()
{
    QSettings settings;
    return settings.contains(u"service/scheduledStart"_s) || settings.contains(u"service/scheduledTemplate"_s);
}

} // namespace

class ScheduleTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { paneltest::useApplicationNames(); }

    void countdown_data();
    void countdown();
    void countdownAcrossClockChange();
    void planName();
    void dialogWithPlans();
    void dialogWithoutPlans();
    void startPassedWhileOpen();
    void armedPillCancels();
    void startReachedWhileOnAir();
};

// Below one hour the text is minutes and seconds: 127000 ms is 127 s, so 2:07. From one hour on it
// is hours and two-digit minutes: 3900000 ms is 65 minutes, so 1h 05m, and 26 hours are not split
// into days. 400 ms rounds down to 0:00 yet still counts as armed.
void ScheduleTest::countdown_data()
{
    QTest::addColumn<qint64>("msAhead");
    QTest::addColumn<QString>("text");
    QTest::newRow("2:07") << qint64(127000) << u"Auto-start in 2:07"_s;
    QTest::newRow("59:59") << qint64(3599000) << u"Auto-start in 59:59"_s;
    QTest::newRow("1h 05m") << qint64(3900000) << u"Auto-start in 1h 05m"_s;
    QTest::newRow("26h 00m") << qint64(26 * 3600000LL) << u"Auto-start in 26h 00m"_s;
    QTest::newRow("under a second") << qint64(400) << u"Auto-start in 0:00"_s;
    QTest::newRow("now") << qint64(0) << u"Schedule…"_s;
    QTest::newRow("past") << qint64(-5000) << u"Schedule…"_s;
}

void ScheduleTest::countdown()
{
    QFETCH(qint64, msAhead);
    QFETCH(QString, text);
    Page page;
    page.open();
    QCOMPARE(page.pill()->text(), u"Schedule…"_s);
    // The comparison that follows does not wait, so a changed schedule has to reach the open
    // page's pill before setSchedule returns.
    ServiceScheduler::setSchedule(kNow.addMSecs(msAhead), QString());
    QCOMPARE(page.pill()->text(), text);
    // Strictly greater: a start equal to the present moment is already due, which is why the "now"
    // row expects the unarmed pill.
    const bool armed = msAhead > 0;
    QCOMPARE(page.pill()->property("armed").toBool(), armed);
    QCOMPARE(page.pill()->toolTip(),
             armed ? u"Cancel scheduled auto-start"_s : u"Schedule an automatic On Air start"_s);

    // The pill follows the time once a second, back to "Schedule…" once the start is due.
    if (armed) {
        // Assigning the time notifies nobody, so only the pill's own refresh can notice it. The
        // three seconds below leave room for a refresh that comes once a second.
        page.now = kNow.addMSecs(msAhead);
        QTRY_COMPARE_WITH_TIMEOUT(page.pill()->text(), u"Schedule…"_s, 3000);
        QVERIFY(!page.pill()->property("armed").toBool());
    }
}

void ScheduleTest::countdownAcrossClockChange()
{
    // The clocks go forward at 02:00 that night: 01:30 to 03:30 on the wall is one hour.
    const QTimeZone berlin("Europe/Berlin");
    if (!berlin.isValid())
        QSKIP("no time zone data");
    Page page;
    page.open();
    page.now = QDateTime(QDate(2026, 3, 29), QTime(1, 30), berlin);
    // 01:30 is still winter time (00:30 UTC) and 03:30 is summer time (01:30 UTC), so 3600 s lie
    // between them. Subtracting the wall times would wrongly give 2h 00m.
    ServiceScheduler::setSchedule(QDateTime(QDate(2026, 3, 29), QTime(3, 30), berlin), QString());
    QCOMPARE(page.pill()->text(), u"Auto-start in 1h 00m"_s);
}

void ScheduleTest::planName()
{
    Page page;
    // The plan is added before the page opens; its id, not its name, is what the schedule stores.
    const QString sunday = paneltest::addPlan(*page.engine, u"Sunday AM"_s);
    page.open();
    ServiceScheduler::setSchedule(kNow.addSecs(127), sunday);
    // The name is shown in capitals although the plan is stored as "Sunday AM".
    QCOMPARE(page.pill()->text(), u"Auto-start in 2:07  ·  SUNDAY AM"_s);
    // A plan that is gone shows no name.
    ServiceScheduler::setSchedule(kNow.addSecs(127), u"gone"_s);
    QCOMPARE(page.pill()->text(), u"Auto-start in 2:07"_s);
}

void ScheduleTest::dialogWithPlans()
{
    Page page;
    const QString first = paneltest::addPlan(*page.engine, u"Sunday AM"_s);
    const QString second = paneltest::addPlan(*page.engine, u"Evening"_s);
    page.open();
    QDateTime chosen;
    test::DialogDriver driver;
    // The handler is registered before the click, since it has to act on the dialog that the click
    // opens.
    driver.drive<QDialog>([&](QDialog* dialog) {
        QComboBox* plan = dialog->findChild<QComboBox*>();
        QVERIFY(plan);
        // "Current order" plus the two plans. The plans follow in the order they were added, so
        // index 2 carries the second plan's id, while the first plan is the one preselected.
        QCOMPARE(plan->count(), 3);
        QCOMPARE(plan->itemText(0), u"Current order"_s);
        QCOMPARE(plan->currentText(), u"Sunday AM"_s);
        QCOMPARE(plan->itemData(2).toString(), second);
        auto* start = dialog->findChild<QDateTimeEdit*>();
        // The suggestion is one hour after the page's clock, not the system's, and nothing earlier
        // than that clock's present can be entered.
        QCOMPARE(start->dateTime(), kNow.addSecs(3600));
        QCOMPARE(start->minimumDateTime(), kNow);
        chosen = start->dateTime();
        auto* buttons = dialog->findChild<QDialogButtonBox*>();
        QCOMPARE(buttons->button(QDialogButtonBox::Cancel)->text(), u"Cancel"_s);
        QTest::mouseClick(buttons->button(QDialogButtonBox::Ok), Qt::LeftButton);
    });
    QTest::mouseClick(page.pill(), Qt::LeftButton);
    QVERIFY(driver.waitAnswered());
    QCOMPARE(driver.seen(), QStringList{u"Schedule On Air"_s});
    QCOMPARE(ServiceScheduler::scheduledStart(), std::optional<QDateTime>(chosen));
    QCOMPARE(ServiceScheduler::scheduledTemplate(), first);
    QCOMPARE(page.pill()->text(), u"Auto-start in 1h 00m  ·  SUNDAY AM"_s);

    // Cancel stores nothing.
    ServiceScheduler::clearSchedule();
    // The schedule had to be cleared first: a click on an armed pill cancels the start and would
    // bring no dialog to close.
    driver.closeDialog();
    QTest::mouseClick(page.pill(), Qt::LeftButton);
    QVERIFY(driver.waitAnswered());
    QVERIFY(!scheduleStored());
}

void ScheduleTest::dialogWithoutPlans()
{
    Page page;
    page.open();
    test::DialogDriver driver;
    driver.drive<QDialog>([&](QDialog* dialog) {
        // With no plan to choose from, the plan row is left out altogether and the form holds just
        // the start time.
        QVERIFY(!dialog->findChild<QComboBox*>());
        auto* form = dialog->findChild<QFormLayout*>();
        QCOMPARE(form->rowCount(), 1);
        QTest::mouseClick(dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok), Qt::LeftButton);
    });
    QTest::mouseClick(page.pill(), Qt::LeftButton);
    QVERIFY(driver.waitAnswered());
    // OK writes the plan key even when there was no plan to pick, and it reads back as an empty
    // id.
    QVERIFY(QSettings().contains(u"service/scheduledTemplate"_s));
    QCOMPARE(ServiceScheduler::scheduledTemplate(), QString());
    QCOMPARE(ServiceScheduler::scheduledStart(), std::optional<QDateTime>(kNow.addSecs(3600)));
}

// The dialog opens at kNow and suggests kNow + 3600 s. By the time OK is clicked the page's clock
// stands at 3601 s, one second past the suggestion, so accepting must store nothing. This shows
// that the start is checked against the clock at OK, not only by the minimum set on opening.
void ScheduleTest::startPassedWhileOpen()
{
    Page page;
    paneltest::addPlan(*page.engine, u"Sunday AM"_s);
    page.open();
    test::DialogDriver driver;
    driver.drive<QDialog>([&](QDialog* dialog) {
        // The chosen hour goes by before OK.
        page.now = kNow.addSecs(3601);
        QTest::mouseClick(dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok), Qt::LeftButton);
    });
    QTest::mouseClick(page.pill(), Qt::LeftButton);
    QVERIFY(driver.waitAnswered());
    QVERIFY(!scheduleStored());
    QCOMPARE(page.pill()->text(), u"Schedule…"_s);
}

void ScheduleTest::armedPillCancels()
{
    Page page;
    const QString sunday = paneltest::addPlan(*page.engine, u"Sunday AM"_s);
    page.open();
    ServiceScheduler::setSchedule(kNow.addSecs(600), sunday);
    QVERIFY(page.pill()->property("armed").toBool());
    // No dialog may come: one that did would be closed here and noted.
    bool dialogCame = false;
    // A modal dialog would keep the click below from returning, and this timer would then fire
    // inside the dialog's own event loop and close it.
    QTimer::singleShot(0, [&] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            dialogCame = true;
            modal->close();
        }
    });
    QTest::mouseClick(page.pill(), Qt::LeftButton);
    // When no dialog came, the timer is still pending; running it here makes the check meaningful
    // and uses the captured local while it is still in scope.
    QCoreApplication::processEvents();
    QVERIFY(!dialogCame);
    QVERIFY(!scheduleStored());
    QCOMPARE(page.pill()->text(), u"Schedule…"_s);
    QVERIFY(!page.pill()->property("armed").toBool());
}

void ScheduleTest::startReachedWhileOnAir()
{
    Page page;
    KelvaneEngine& engine = *page.engine;
    for (int i = 0; i < 3; ++i)
        engine.appendCue(enginetest::namedCue(i, 2));
    // The plan would put cue 2 first.
    const QString reversed = paneltest::addPlan(engine, u"Reversed"_s, {engine.runningOrder.at(2).id});
    // Taken after the plan is added and before anything goes live, as the order that must survive
    // the due start.
    const QStringList order = paneltest::cueIds(engine);
    page.open();
    engine.goOnAir();
    engine.goLive(1, 1);
    ServiceScheduler::setSchedule(kNow.addSecs(60), reversed);

    ServiceScheduler scheduler(&engine);
    // One second past the start at 60 s. The page's own clock stays at kNow, where the start still
    // lies ahead, so it is the scheduler that clears the schedule.
    scheduler.clock = [] { return kNow.addSecs(61); };
    QTRY_VERIFY_WITH_TIMEOUT(!scheduleStored(), 3000);
    // The due schedule is used up, but a service already on air is left alone: cue 1 keeps its
    // second slide live and the plan does not replace the running order.
    QCOMPARE(engine.serviceState, 1);
    QCOMPARE(enginetest::liveName(engine), u"c1s1"_s);
    QCOMPARE(paneltest::cueIds(engine), order);
    QCOMPARE(page.pill()->text(), u"Schedule…"_s);
}

QTEST_MAIN(ScheduleTest)
#include "tst_schedule.moc"
