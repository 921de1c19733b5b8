// The Preferences pages for the language, switches, CCLI number, audio inputs, Bible
// download, the way to the detection settings and the update check; over the real main
// window where they act through it, on the private audio server with null sources.
#include "../app/ShellTestSupport.h"
#include "../common/DialogDriver.h"
#include "../common/FakeGateway.h"
#include "../common/MarkingTranslator.h"
#include "../common/PulseSinks.h"

#include "app/update/Updater.h"
#include "detectionsettings/DetectionSettingsDialog.h"
#include "dialogs/PreferencesDialog.h"
#include "engine/KelvaneEngine.h"
#include "output/overlays/OverlayBus.h"
#include "output/windows/LiveOutputWindow.h"
#include "render/slides/SlideLayerCache.h"
#include "render/widgets/RyxSwitch.h"
#include "render/widgets/UiLanguage.h"
#include "scripture/workspace/BibleWorkspace.h"
#include "services/GatewayClient.h"
#include "services/SongUsageLog.h"
#include "services/Telemetry.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSettings>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <memory>
#include <optional>

using namespace Qt::StringLiterals;
using ryx::PreferencesDialog;
using ryx::RyxSwitch;

namespace {

// A global because the updater is made by a factory and handed to the window, out of the test's
// reach. Tests that read it set it to 0 first.
int g_updateChecks = 0;

class CountingUpdater : public ryx::Updater {
public:
    void setFeedUrl(const QString&) override {}
    void checkForUpdates(bool withUi) override
    {
        // Only checks that show their result are counted. A quiet one, such as a program may run
        // at launch, leaves the number alone, so one press of the button reads as exactly 1.
        if (withUi)
            ++g_updateChecks;
    }
};

std::unique_ptr<PreferencesDialog> openAlone()
{
    // No parent means no main window for the page's buttons to act through. The caller owns the
    // dialog, and one that does not appear is destroyed here and returned as null.
    auto dialog = std::make_unique<PreferencesDialog>(nullptr, nullptr);
    dialog->show();
    return QTest::qWaitForWindowExposed(dialog.get()) ? std::move(dialog) : nullptr;
}

PreferencesDialog* openOver(ryx::ShellWindow& window)
{
    // Goes through the window's own menu action, so the dialog gets the parent it has in the
    // program. The function depends on trigger() returning while the dialog is still open.
    window.findChild<QAction*>(u"preferencesAction"_s)->trigger();
    PreferencesDialog* dialog = nullptr;
    // The cast gives null for no modal window and for one of another class, so the wait goes on
    // until the Preferences window itself is on top. The pointer is not owned here; callers watch
    // it with a QPointer and close it with reject().
    if (!QTest::qWaitFor(
            [&] { return (dialog = qobject_cast<PreferencesDialog*>(QApplication::activeModalWidget())) != nullptr; }))
        return nullptr;
    return QTest::qWaitForWindowExposed(dialog) ? dialog : nullptr;
}

// Shows the page the sidebar button names and gives its content.
QWidget* showPage(QWidget* dialog, const QString& name)
{
    // The dialog is already open when this is written, so the setting alone need not reveal the
    // advanced buttons. Showing the button's parent below makes sure that the click lands on a
    // visible one.
    QSettings().setValue(u"prefs/showAdvanced"_s, true);
    for (QToolButton* button : dialog->findChildren<QToolButton*>(u"PrefNav"_s)) {
        if (button->text() == name) {
            button->parentWidget()->show();
            QTest::mouseClick(button, Qt::LeftButton);
        }
    }
    auto* stack = dialog->findChild<QStackedWidget*>();
    // A name that matches no button leaves the page where it was. The caller then notices when the
    // control it looks for is not found.
    return stack->currentWidget();
}

// Fits any widget class with a text() method; the tests use it for labels, push buttons and
// switches. The comparison is exact, and no match gives null.
template<typename T>
T* childWithText(QWidget* parent, const QString& text)
{
    for (T* child : parent->findChildren<T*>()) {
        if (child->text() == text)
            return child;
    }
    return nullptr;
}

int backendLines()
{
    // Serves as a counter of detection reloads: a test notes the number, acts, and expects it to
    // grow by one. A log that does not exist yet counts as 0, so the difference also holds for the
    // first reload.
    QFile file(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + u"/detection.log"_s);
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    return int(file.readAll().count("backend: setting="));
}

struct InputRow {
    QString texts; // the row's labels, joined by "|"
    bool active = false;
};

QList<InputRow> inputRows(QWidget* page)
{
    QList<InputRow> rows;
    // From the layout: rows taken out of it wait for their deletion as children still.
    QLayout* layout = page->findChild<QWidget*>(u"AudioInputs"_s)->layout();
    for (int i = 0; i < layout->count(); ++i) {
        auto* row = qobject_cast<QToolButton*>(layout->itemAt(i)->widget());
        // The note shown when there are no devices is a label in the same layout, so anything but
        // a tool button is passed over.
        if (!row)
            continue;
        QStringList texts;
        for (QLabel* label : row->findChildren<QLabel*>()) {
            // Hidden or unused labels may be empty, and joining them would leave doubled bars. The
            // default input thus reads "Zeta|default|" followed by its format, and "ACTIVE"
            // appears as one more part when it is in use.
            if (!label->text().isEmpty())
                texts << label->text();
        }
        rows.append({texts.join(u'|'), texts.contains(u"ACTIVE"_s)});
    }
    return rows;
}

QToolButton* rowFor(QWidget* page, const QString& description)
{
    // Walks the layout for the same reason as inputRows: after a rebuild, an old row with the same
    // description may still be among the children.
    QLayout* layout = page->findChild<QWidget*>(u"AudioInputs"_s)->layout();
    for (int i = 0; i < layout->count(); ++i) {
        auto* row = qobject_cast<QToolButton*>(layout->itemAt(i)->widget());
        if (row && childWithText<QLabel>(row, description))
            return row;
    }
    return nullptr;
}

// A null source described by its name, as a person would read it in the list.
void plugSource(const QString& name)
{
    // The name is used for both the source's id and its description, so a test can compare the
    // stored id and the visible text with the same word.
    ryx::test::PulseSinks::pactl({u"load-module"_s, u"module-null-source"_s, u"source_name="_s + name,
                                  u"description="_s + name});
}

bool waitInput(const QString& name)
{
    // The wait keeps the event loop running, which Qt needs to learn of the new source from the
    // audio server. It gives up with false after Qt's default timeout.
    return QTest::qWaitFor([&] {
        for (const QAudioDevice& input : QMediaDevices::audioInputs()) {
            if (input.id() == name.toUtf8())
                return true;
        }
        return false;
    });
}

// Set in the copy of this binary that runs with no audio server to reach.
constexpr const char* kNoAudioChild = "KELVANE_PREFPAGES_NO_AUDIO";

QLineEdit* ccliEdit(QWidget* page)
{
    // Found by its placeholder, since the page may hold other line edits.
    for (QLineEdit* edit : page->findChildren<QLineEdit*>()) {
        if (edit->placeholderText() == u"e.g. 1234567"_s)
            return edit;
    }
    return nullptr;
}

// An engine whose screen "main" is carried by the output "audience", live on a song's
// lyric slide, the kind that carries the licence number.
struct LyricOutput {
    LyricOutput()
    {
        // The screen has to be assigned and the running order filled before goLiveAt, which refers
        // to the first slide of the first cue by position.
        ryx::Screen screen;
        screen.id = u"main"_s;
        screen.outputAssignments = {{u"audience"_s, {}}};
        engine.screenModel.screens = {screen};
        ryx::Slide slide;
        slide.kind = ryx::SlideKind::Text;
        slide.isSongSlide = true;
        slide.lines = {u"Amazing grace"_s};
        ryx::Cue cue;
        cue.title = u"Amazing Grace"_s;
        cue.kind = ryx::CueKind::Song;
        cue.slides = {slide};
        engine.runningOrder = {cue};
        engine.goLiveAt(0, 0);
    }
    std::unique_ptr<ryx::LiveOutputWindow> makeWindow()
    {
        // The window keeps a pointer to this object's engine, so a LyricOutput must be declared
        // before the windows made from it and outlive them.
        auto window = std::make_unique<ryx::LiveOutputWindow>(&engine, nullptr, u"audience"_s);
        // One fixed size for all windows, since pictures of different sizes would not compare
        // equal.
        window->resize(640, 360);
        return window;
    }
    ryx::KelvaneEngine engine;
};

// What the output shows once the slides it draws ahead in a worker are ready.
QImage shown(QWidget& window)
{
    // The order is needed: first wait for the worker, then let the event loop hand over what it
    // made, then grab. An earlier grab could catch the slide before its layers are in.
    ryx::finishPreparedSlideLayers();
    QCoreApplication::processEvents();
    // QImage's comparison takes the format into account, so all grabs are brought to the same one
    // without alpha.
    return window.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

} // namespace

class PrefPagesBasicTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        shelltest::prepareApplication();
        // Set before any dialog is built; updates() expects this number in the version line.
        QCoreApplication::setApplicationVersion(u"2.5.1"_s);
        // The child started by noAudioServer has no server for pactl to talk to, so it must leave
        // before the first source is plugged.
        if (qEnvironmentVariableIsSet(kNoAudioChild))
            return;
        // Zeta is the server's default input; beta and Alpha are not.
        plugSource(u"Zeta"_s);
        ryx::test::PulseSinks::pactl({u"set-default-source"_s, u"Zeta"_s});
        plugSource(u"beta"_s);
        plugSource(u"Alpha"_s);
        QVERIFY(waitInput(u"beta"_s) && waitInput(u"Alpha"_s) && waitInput(u"Zeta"_s));
        // Qt marks the default when it next lists the sources, which one more plug causes.
        plugSource(u"zz"_s);
        QVERIFY(waitInput(u"zz"_s));
        // The list puts the default input first, so the row numbers in the input tests hold only
        // once Qt reports Zeta as the default.
        QTRY_COMPARE(QMediaDevices::defaultAudioInput().id(), QByteArray("Zeta"));
    }
    void init() { QSettings().clear(); }

    void languageList_data();
    void languageList();
    void switchesWriteOnlyWhenToggled();
    void usageConsent();
    void usageLeavesOnlyAfterConsent();
    void ccliStoredBeforeTheBus();
    void ccliOnTheLiveOutput();
    void exportSongUsage();
    void inputList_data();
    void inputList();
    void pressingAnInputReloads();
    void rescanFindsANewInput();
    void noAudioServer();
    void bibleDownload();
    void detectionButtons_data();
    void detectionButtons();
    void buttonsWithoutMainWindow();
    void updates_data();
    void updates();
};

void PrefPagesBasicTest::languageList_data()
{
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<QString>("shown");
    // An invalid QVariant stands for an absent key, which is a different case from an empty string
    // stored under it.
    QTest::newRow("nothing stored") << QVariant() << u"System default"_s;
    QTest::newRow("offered") << QVariant(u"de"_s) << u"Deutsch"_s;
    QTest::newRow("not offered") << QVariant(u"xx"_s) << u"System default"_s;
    // Matched exactly, not by prefix or case.
    QTest::newRow("other case") << QVariant(u"DE"_s) << u"System default"_s;
}

void PrefPagesBasicTest::languageList()
{
    QFETCH(QVariant, stored);
    QFETCH(QString, shown);
    if (stored.isValid())
        QSettings().setValue(u"prefs/language"_s, stored);
    auto dialog = openAlone();
    QVERIFY(dialog);
    auto* box = showPage(dialog.get(), u"General"_s)->findChild<QComboBox*>();
    QVERIFY(box);
    QStringList expected{u"System default"_s};
    // Built from the program's own list, so a newly added language needs no change here. What is
    // checked is that the system entry comes first and the order is kept.
    for (const ryx::UiLanguage& language : ryx::availableUiLanguages())
        expected << language.nativeName;
    QStringList texts;
    for (int i = 0; i < box->count(); ++i)
        texts << box->itemText(i);
    QCOMPARE(texts, expected);
    QCOMPARE(box->currentText(), shown);
    QCOMPARE(QSettings().value(u"prefs/language"_s), stored); // opening wrote nothing

    // Chosen with the keyboard, as a person would.
    box->setFocus();
    // End selects the last language and must store its code. Home then returns to the system
    // entry, which is stored as an empty string and does not remove the key.
    QTest::keyClick(box, Qt::Key_End);
    QCOMPARE(QSettings().value(u"prefs/language"_s).toString(), ryx::availableUiLanguages().last().code);
    QTest::keyClick(box, Qt::Key_Home);
    QCOMPARE(QSettings().value(u"prefs/language"_s), QVariant(QString()));
}

void PrefPagesBasicTest::switchesWriteOnlyWhenToggled()
{
    auto dialog = openAlone();
    QVERIFY(dialog);
    QWidget* page = showPage(dialog.get(), u"General"_s);
    auto* autoStart = childWithText<RyxSwitch>(page, u"Auto-start detection on launch"_s);
    auto* manage = childWithText<RyxSwitch>(page, u"Manage media automatically"_s);
    QVERIFY(autoStart && manage);
    // The two switches have opposite defaults, off and on, while neither key exists. That shows
    // the defaults come from the page and that opening it writes nothing.
    QVERIFY(!autoStart->isChecked());
    QVERIFY(manage->isChecked());
    // Filters by a part of the name, so a key with a slightly different ending would be noticed as
    // well.
    QVERIFY(QSettings().allKeys().filter(u"prefs/autoStart"_s).isEmpty());
    QVERIFY(!QSettings().contains(u"prefs/manageMedia"_s));

    QTest::mouseClick(autoStart, Qt::LeftButton);
    QCOMPARE(QSettings().value(u"prefs/autoStartDetection"_s), QVariant(true));
    QTest::mouseClick(manage, Qt::LeftButton);
    // Off has to be stored as an explicit false. Removing the key instead would bring back the
    // default, which is on.
    QCOMPARE(QSettings().value(u"prefs/manageMedia"_s), QVariant(false));
}

void PrefPagesBasicTest::usageConsent()
{
    // Asked for up front, because the file at this path has to be planted by the test and then
    // found gone.
    const QString queue = ryx::Telemetry::queuePath();
    auto dialog = openAlone();
    QVERIFY(dialog);
    auto* toggle = childWithText<RyxSwitch>(showPage(dialog.get(), u"General"_s), u"Send anonymous usage metrics"_s);
    QVERIFY(toggle);
    QVERIFY(!toggle->isChecked());
    QVERIFY(!QSettings().contains(u"telemetry/consent"_s));

    QTest::mouseClick(toggle, Qt::LeftButton);
    QCOMPARE(QSettings().value(u"telemetry/consent"_s).toString(), u"granted"_s);
    QCOMPARE(ryx::Telemetry::consent(), ryx::Telemetry::Consent::Granted);
    ryx::Telemetry& telemetry = ryx::Telemetry::instance();
    // Consent takes effect in the running program and not just in the settings: the timer starts
    // with the click, and the tracked event is then held for sending.
    QVERIFY(telemetry.flushTimerActive());
    telemetry.track(u"prefpages_test"_s);
    QCOMPARE(telemetry.pendingEventCount(), 1);
    // A queue left by an earlier run, which withdrawing consent must remove.
    QVERIFY(QDir().mkpath(QFileInfo(queue).path()));
    QFile file(queue);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("{}\n");
    file.close();

    // Withdrawing has three effects beyond the stored word: the timer stops, the event waiting in
    // memory is dropped, and the queue file on disk is deleted.
    QTest::mouseClick(toggle, Qt::LeftButton);
    QCOMPARE(QSettings().value(u"telemetry/consent"_s).toString(), u"denied"_s);
    QVERIFY(!telemetry.flushTimerActive());
    QCOMPARE(telemetry.pendingEventCount(), 0);
    QVERIFY(!QFile::exists(queue));

    // A new opening shows what is stored.
    QSettings().setValue(u"telemetry/consent"_s, u"granted"_s);
    // A second dialog beside the first, built after the setting was changed behind its back, so
    // its switch can only have got its state from the store.
    auto again = openAlone();
    QVERIFY(again);
    QVERIFY(childWithText<RyxSwitch>(showPage(again.get(), u"General"_s), u"Send anonymous usage metrics"_s)
                ->isChecked());
    // Telemetry is one object for the whole process, and init() clears only the settings. Without
    // this, its timer could run on into the tests that follow.
    ryx::Telemetry::instance().setConsent(ryx::Telemetry::Consent::Denied);
}

void PrefPagesBasicTest::usageLeavesOnlyAfterConsent()
{
    // A local server takes the place of the real service. Its certificate is passed along with its
    // address below, so that the client accepts the connection.
    ryx::test::FakeGateway fake;
    QVERIFY2(fake.start(), qPrintable(fake.error()));
    fake.enqueueFor(u"/v1/telemetry/batch"_s, ryx::test::FakeReply::json({}));
    ryx::GatewayClient::overrideEndpointForTests({fake.baseUrl(), {ryx::test::FakeGateway::certificate()}, 30000});
    // The two-minute flush in five seconds; the transfer keeps most of a second.
    ryx::Telemetry::setIntervalScaleForTest(0.04);
    // A guard, because a failing check leaves the function at once. Consent is withdrawn first,
    // which stops the timer before the real endpoint is put back, so nothing collected here is
    // sent there.
    const auto restore = qScopeGuard([] {
        ryx::Telemetry::instance().setConsent(ryx::Telemetry::Consent::Denied);
        ryx::Telemetry::setIntervalScaleForTest(1.0);
        ryx::GatewayClient::restoreBuildEndpoint();
    });

    auto dialog = openAlone();
    QVERIFY(dialog);
    auto* toggle = childWithText<RyxSwitch>(showPage(dialog.get(), u"General"_s), u"Send anonymous usage metrics"_s);
    QVERIFY(toggle);
    ryx::Telemetry& telemetry = ryx::Telemetry::instance();
    // Tracked and flushed while consent is still missing. The wait gives a wrongly sent request
    // time to arrive before the count is checked.
    telemetry.track(u"before_consent"_s);
    telemetry.flush();
    QTest::qWait(400);
    QCOMPARE(fake.requests().size(), 0);
    QVERIFY(!telemetry.flushTimerActive());

    QTest::mouseClick(toggle, Qt::LeftButton);
    QVERIFY(telemetry.flushTimerActive());
    // At a scale of 0.04 the two minutes become 4.8 seconds, so the 20 seconds allowed below cover
    // several rounds of the timer.
    telemetry.track(u"after_consent"_s);
    // No flush asked for: the timer sends it.
    QVERIFY(fake.waitForRequests(1, 20000));
    const QByteArray body = fake.requests().constFirst().body;
    QVERIFY2(body.contains("after_consent"), body.constData());
    // Shows that the early event was thrown away and not kept back until consent was given.
    QVERIFY(!body.contains("before_consent"));
}

void PrefPagesBasicTest::ccliStoredBeforeTheBus()
{
    auto dialog = openAlone();
    QVERIFY(dialog);
    QWidget* page = showPage(dialog.get(), u"General"_s);
    QLineEdit* ccli = nullptr;
    for (QLineEdit* edit : page->findChildren<QLineEdit*>()) {
        if (edit->placeholderText() == u"e.g. 1234567"_s)
            ccli = edit;
    }
    QVERIFY(ccli);
    QStringList seen;
    // The slot runs inside the signal and reads the setting at that very moment. Were the bus rung
    // before the number is stored, the list would be "", "1", "12", "123" instead of the one
    // expected below.
    const auto connection = connect(ryx::OverlayBus::instance(), &ryx::OverlayBus::changed, this,
                                    [&] { seen << QSettings().value(u"prefs/ccli"_s).toString(); });
    QTest::keyClicks(ccli, u"123"_s);
    QTest::keyClick(ccli, Qt::Key_Backspace);
    // The lambda refers to a local list while the connection is tied to the test object, which
    // lives on, so it is cut before the function ends.
    disconnect(connection);
    QCOMPARE(seen, (QStringList{u"1"_s, u"12"_s, u"123"_s, u"12"_s}));
}

// Each keystroke shows on the live output as a window opened with that number stored would
// show it. Were the outputs rung before the number is stored, each would lag one behind.
void PrefPagesBasicTest::ccliOnTheLiveOutput()
{
    // Declared first so that it is destroyed last, after the windows that draw from its engine.
    LyricOutput output;
    const QStringList typed{u"4"_s, u"42"_s, u"424"_s, u"42"_s};
    QMap<QString, QImage> expected;
    // A reference picture for each state, drawn by a window built when the number was already
    // stored. These windows can't depend on being told of a change, which is what the live window
    // is tested for.
    for (const QString& number : QStringList{QString(), u"4"_s, u"42"_s, u"424"_s}) {
        QSettings().setValue(u"prefs/ccli"_s, number);
        auto reference = output.makeWindow();
        expected.insert(number, shown(*reference));
    }
    QSettings().remove(u"prefs/ccli"_s);
    // The four pictures make six pairs, and each pair has to differ. If two numbers looked alike,
    // a live window that lags behind could match by accident.
    const QList<QImage> pictures = expected.values();
    for (qsizetype i = 0; i < pictures.size(); ++i) {
        for (qsizetype j = i + 1; j < pictures.size(); ++j)
            QVERIFY(pictures[i] != pictures[j]);
    }

    auto window = output.makeWindow();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    QCOMPARE(shown(*window), expected.value(QString()));

    auto dialog = openAlone();
    QVERIFY(dialog);
    QLineEdit* ccli = ccliEdit(showPage(dialog.get(), u"General"_s));
    QVERIFY(ccli);
    for (const QString& number : typed) {
        // A longer number is reached by typing its last digit, a shorter one by deleting. From
        // "42", "424" types a 4, and the second "42" is a backspace.
        if (number.size() > ccli->text().size())
            QTest::keyClick(ccli, number.back().toLatin1());
        else
            QTest::keyClick(ccli, Qt::Key_Backspace);
        QCOMPARE(QSettings().value(u"prefs/ccli"_s).toString(), number);
        // Each attempt grabs the window again, which leaves it time to repaint after the bus has
        // rung.
        QTRY_COMPARE_WITH_TIMEOUT(shown(*window), expected.value(number), 3000);
    }
    // Two deletions lead from "42" back to nothing, and the window must then look as it did before
    // the first key.
    QTest::keyClick(ccli, Qt::Key_Backspace);
    QTest::keyClick(ccli, Qt::Key_Backspace);
    QTRY_COMPARE_WITH_TIMEOUT(shown(*window), expected.value(QString()), 3000);
}

void PrefPagesBasicTest::exportSongUsage()
{
    // Written to the path the program itself uses, because the page's export reads from there.
    ryx::SongUsageLog log(ryx::songUsageLogPath());
    log.append(u"Amazing Grace"_s, u"John Newton"_s, u"22025"_s, QDate(2026, 3, 1));
    // A song with neither author nor number, so the report also has a line with empty fields.
    log.append(u"Be Thou My Vision"_s, QString(), QString(), QDate(2026, 3, 8));
    // Made by the same code as the export, so this test shows that the right report reaches the
    // chosen file and leaves the CSV format itself aside. The check below makes sure the report
    // isn't an empty one.
    const QByteArray expected =
        ryx::SongUsageLog::buildCsvReport(ryx::SongUsageLog::load(ryx::songUsageLogPath())).toUtf8();
    QVERIFY(expected.contains("Be Thou My Vision"));
    const QString target = QDir::home().filePath(u"prefs-usage.csv"_s);
    // A file left by an earlier run would satisfy the wait for its existence further down.
    QFile::remove(target);

    auto dialog = openAlone();
    QVERIFY(dialog);
    auto* button = childWithText<QPushButton>(showPage(dialog.get(), u"General"_s), u"Export song usage (CSV)…"_s);
    QVERIFY(button);
    ryx::test::DialogDriver driver;
    // The answer is lined up before the click, so it is ready when the file dialog comes up.
    driver.chooseFile(target);
    QTest::mouseClick(button, Qt::LeftButton);
    QVERIFY2(driver.waitAnswered(), qPrintable(driver.failure()));
    QCOMPARE(driver.seen(), QStringList{u"Export song usage (CSV)…"_s});
    QVERIFY(QTest::qWaitFor([&] { return QFile::exists(target); }));
    QFile written(target);
    QVERIFY(written.open(QIODevice::ReadOnly));
    QCOMPARE(QString::fromUtf8(written.readAll()), QString::fromUtf8(expected));
    QVERIFY(dialog->isVisible());
}

void PrefPagesBasicTest::inputList_data()
{
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<int>("activeRow"); // -1: none
    // The numbers are positions in the sorted list: Zeta is 0 as the default, Alpha 1 and beta 2.
    // An id that is no longer present marks no row at all, and the default is not marked in its
    // place.
    QTest::newRow("nothing stored: the default") << QVariant() << 0;
    QTest::newRow("a stored input") << QVariant(u"beta"_s) << 2;
    QTest::newRow("an input no longer present") << QVariant(u"gone"_s) << -1;
}

void PrefPagesBasicTest::inputList()
{
    QFETCH(QVariant, stored);
    QFETCH(int, activeRow);
    if (stored.isValid())
        QSettings().setValue(u"detection/audioInputId"_s, stored);
    auto dialog = openAlone();
    QVERIFY(dialog);
    QWidget* page = showPage(dialog.get(), u"Audio"_s);
    const QList<InputRow> rows = inputRows(page);
    // The three null sources, and the server's monitors of its sinks after them.
    QVERIFY(rows.size() >= 3);
    // Zeta would come last of the three by name; being the default puts it at the top. The others
    // follow in alphabetical order.
    QVERIFY2(rows[0].texts.startsWith(u"Zeta|default|"_s), qPrintable(rows[0].texts));
    QVERIFY2(rows[1].texts.startsWith(u"Alpha|"_s), qPrintable(rows[1].texts));
    QVERIFY2(rows[2].texts.startsWith(u"beta|"_s), qPrintable(rows[2].texts));
    for (int i = 0; i < 3; ++i) {
        // Matches a part such as "|2 ch · 48000 Hz", which must be followed by another label or by
        // the end. The actual figures are left open, since they depend on the audio server.
        QVERIFY2(rows[i].texts.contains(QRegularExpression(u"\\|\\d+ ch · \\d+ Hz(\\||$)"_s)), qPrintable(rows[i].texts));
        QVERIFY(!rows[i].texts.contains(u"default"_s) || i == 0);
    }
    // With -1 the comparison is false at each index, so that case requires all rows to be
    // inactive, the monitors included.
    for (int i = 0; i < rows.size(); ++i)
        QCOMPARE(rows[i].active, i == activeRow);
    QVERIFY(!page->grab().isNull());
}

void PrefPagesBasicTest::pressingAnInputReloads()
{
    auto window = shelltest::openWindow();
    QPointer<PreferencesDialog> dialog = openOver(*window);
    QVERIFY(dialog);
    QWidget* page = showPage(dialog, u"Audio"_s);
    // The log may already hold lines from the window's start or from earlier tests, so the counts
    // below are relative to this one.
    const int before = backendLines();

    QPointer<QToolButton> alpha = rowFor(page, u"Alpha"_s);
    QVERIFY(alpha);
    QTest::mouseClick(alpha, Qt::LeftButton);
    QCOMPARE(QSettings().value(u"detection/audioInputId"_s).toString(), u"Alpha"_s);
    // Checked without waiting: one press gives one reload, done by the time the click returns.
    QCOMPARE(backendLines(), before + 1);
    // The pressed row outlives its own handler and goes once the list is rebuilt.
    QVERIFY(alpha);
    // The list is rebuilt from the event loop, so the old row's end has to be waited for. Reading
    // the rows before that could show the old list.
    QTRY_VERIFY(alpha.isNull());
    QTRY_VERIFY(inputRows(page).size() >= 3);
    QCOMPARE(inputRows(page)[1].active, true);
    QCOMPARE(inputRows(page)[0].active, false);

    // The active row again: the same id, one more reload.
    QTest::mouseClick(rowFor(page, u"Alpha"_s), Qt::LeftButton);
    QCOMPARE(QSettings().value(u"detection/audioInputId"_s).toString(), u"Alpha"_s);
    QCOMPARE(backendLines(), before + 2);
    // Alpha is active in the old list as well, so the check below could pass before anything
    // happened. Running the event loop once first gives the rebuild its turn.
    QTest::qWait(0);
    QTRY_COMPARE(inputRows(page)[1].active, true);
    dialog->reject();
}

void PrefPagesBasicTest::rescanFindsANewInput()
{
    auto dialog = openAlone();
    QVERIFY(dialog);
    QWidget* page = showPage(dialog.get(), u"Audio"_s);
    QVERIFY(!rowFor(page, u"Mid"_s));
    plugSource(u"Mid"_s);
    QVERIFY(waitInput(u"Mid"_s));
    QVERIFY(!rowFor(page, u"Mid"_s)); // read when the window opened
    QToolButton* rescan = nullptr;
    for (QToolButton* button : page->findChildren<QToolButton*>()) {
        // The button is recognised by its tooltip, as it is the only text looked at here that
        // names it.
        if (button->toolTip() == u"Re-scan audio devices"_s)
            rescan = button;
    }
    QVERIFY(rescan);
    QTest::mouseClick(rescan, Qt::LeftButton);
    QTRY_VERIFY(rowFor(page, u"Mid"_s));
    // Mid lands after the default, Alpha and beta, at index 3. A comparison by character code
    // would have put the capital M before the small b, so this also shows that the order ignores
    // case.
    QVERIFY2(inputRows(page)[3].texts.startsWith(u"Mid|"_s), qPrintable(inputRows(page)[3].texts));
}

// In a copy of this binary pointed at a socket nothing listens on (without PULSE_SERVER it
// would find the private server in its runtime folder all the same).
void PrefPagesBasicTest::noAudioServer()
{
    // The same function plays both parts. In the child it checks the page and returns; in the
    // parent it goes on to start that child.
    if (qEnvironmentVariableIsSet(kNoAudioChild)) {
        QVERIFY(QMediaDevices::audioInputs().isEmpty());
        auto dialog = openAlone();
        QVERIFY(dialog);
        QWidget* page = showPage(dialog.get(), u"Audio"_s);
        QVERIFY(inputRows(page).isEmpty());
        QLabel* note = childWithText<QLabel>(page->findChild<QWidget*>(u"AudioInputs"_s), u"No audio input devices found."_s);
        QVERIFY(note);
        // The page must say why the list is empty, so the note has to be on view and not merely
        // exist.
        QVERIFY(note->isVisible());
        return;
    }
    QTemporaryDir nowhere;
    QVERIFY(nowhere.isValid());
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QString::fromLatin1(kNoAudioChild), u"1"_s);
    // The folder is new and empty, so the socket named here does not exist and the connection
    // fails at once.
    env.insert(u"PULSE_SERVER"_s, u"unix:"_s + nowhere.filePath(u"native"_s));
    QProcess child;
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(), {u"noAudioServer"_s});
    QVERIFY(child.waitForFinished(120000));
    const QByteArray output = child.readAll();
    QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0, output.constData());
    // The exit code would also be 0 if the function had been skipped, so its own PASS line is
    // required. The text has to match Qt Test's spacing exactly.
    QVERIFY2(output.contains("PASS   : PrefPagesBasicTest::noAudioServer()"), output.constData());
}

void PrefPagesBasicTest::bibleDownload()
{
    // Without a runner there is nothing to open, and the button must be disabled. The runner is
    // static and outlasts a single test, so it is cleared here first.
    ryx::BibleWorkspace::setExtrasDialogRunner({});
    {
        auto dialog = openAlone();
        QVERIFY(dialog);
        auto* button = childWithText<QPushButton>(showPage(dialog.get(), u"Bible"_s), u"Download translations…"_s);
        QVERIFY(button);
        QCOMPARE(button->objectName(), u"Primary"_s);
        QVERIFY(!button->isEnabled());
    }
    QList<QWidget*> parents;
    bool wasModal = false;
    ryx::BibleWorkspace::setExtrasDialogRunner([&](QWidget* parent) {
        parents << parent;
        QDialog extras(parent);
        // Fires inside exec()'s own event loop, which is the one moment the inner dialog can be
        // seen as the active modal window. It also closes the dialog, without which exec() would
        // not return.
        QTimer::singleShot(0, &extras, [&] {
            wasModal = QApplication::activeModalWidget() == &extras;
            extras.accept();
        });
        extras.exec();
    });
    auto dialog = openAlone();
    QVERIFY(dialog);
    auto* button = childWithText<QPushButton>(showPage(dialog.get(), u"Bible"_s), u"Download translations…"_s);
    QVERIFY(button->isEnabled());
    QTest::mouseClick(button, Qt::LeftButton);
    // Cleared before the checks, since the runner refers to local variables and a failing check
    // would leave the function with it still installed.
    ryx::BibleWorkspace::setExtrasDialogRunner({});
    // One entry means one call, and it shows that the Preferences window was passed as the parent.
    QCOMPARE(parents, QList<QWidget*>{dialog.get()});
    QVERIFY(wasModal);
    QVERIFY(dialog->isVisible());
}

void PrefPagesBasicTest::detectionButtons_data()
{
    QTest::addColumn<QString>("page");
    QTest::newRow("audio") << u"Audio"_s;
    QTest::newRow("detection") << u"Detection"_s;
}

void PrefPagesBasicTest::detectionButtons()
{
    QFETCH(QString, page);
    auto window = shelltest::openWindow();
    QPointer<PreferencesDialog> dialog = openOver(*window);
    QVERIFY(dialog);
    auto* button = childWithText<QPushButton>(showPage(dialog, page), u"Open Detection Settings…"_s);
    QVERIFY(button);
    QCOMPARE(button->objectName(), u"Primary"_s);
    QTest::mouseClick(button, Qt::LeftButton);
    ryx::DetectionSettingsDialog* settings = nullptr;
    // The settings dialog may open only after the click has returned, so the lookup is repeated.
    // The doubled brackets mark the assignment inside the condition as intended.
    QTRY_VERIFY((settings = qobject_cast<ryx::DetectionSettingsDialog*>(QApplication::activeModalWidget())));
    QVERIFY(dialog->isVisible()); // beneath it
    QPointer<ryx::DetectionSettingsDialog> guard(settings);
    settings->reject();
    // Closing has to delete the dialog and not just hide it; otherwise each visit would leave one
    // behind. After that, Preferences must be the active modal window again.
    QTRY_VERIFY(guard.isNull());
    QTRY_COMPARE(QApplication::activeModalWidget(), dialog.data());
    dialog->reject();
}

void PrefPagesBasicTest::buttonsWithoutMainWindow()
{
    g_updateChecks = 0;
    auto dialog = openAlone();
    QVERIFY(dialog);
    for (const QString& page : {u"Audio"_s, u"Detection"_s}) {
        QTest::mouseClick(childWithText<QPushButton>(showPage(dialog.get(), page), u"Open Detection Settings…"_s),
                          Qt::LeftButton);
    }
    QTest::mouseClick(childWithText<QPushButton>(showPage(dialog.get(), u"Updates"_s), u"Check for Updates…"_s),
                      Qt::LeftButton);
    // Lets the event loop run briefly, so that a dialog opened with a delay would be up before the
    // check that there is none.
    QTest::qWait(20);
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
    QCOMPARE(g_updateChecks, 0);
}

void PrefPagesBasicTest::updates_data()
{
    QTest::addColumn<bool>("translated");
    QTest::newRow("English") << false;
    QTest::newRow("translated") << true; // the button finds the menu entry by name, not text
}

void PrefPagesBasicTest::updates()
{
    QFETCH(bool, translated);
    // Held in an optional so that the English row has no translator at all, and placed before the
    // window is built, since its texts are fetched then. It goes away at the end of the function.
    std::optional<ryx::test::MarkingTranslator> translator;
    if (translated)
        translator.emplace();
    const auto shown = [translated](const QString& text) {
        return translated ? ryx::test::MarkingTranslator::marked(text) : text;
    };
    g_updateChecks = 0;
    // The window gets its updater while it is being opened, so the counting one is offered for
    // just that moment. The silent one is put back directly afterwards for the windows of other
    // tests.
    ryx::setUpdaterFactory([] { return std::make_unique<CountingUpdater>(); });
    auto window = shelltest::openWindow();
    ryx::setUpdaterFactory([] { return std::make_unique<shelltest::SilentUpdater>(); });
    QPointer<PreferencesDialog> dialog = openOver(*window);
    QVERIFY(dialog);
    QWidget* page = showPage(dialog, shown(u"Updates"_s));
    // The text is marked before the version is filled in, because what gets translated is the
    // sentence with its %1 placeholder.
    QVERIFY(childWithText<QLabel>(page, shown(u"Current version:  %1"_s).arg(u"2.5.1"_s)));
    auto* button = childWithText<QPushButton>(page, shown(u"Check for Updates…"_s));
    QVERIFY(button);
    QCOMPARE(button->objectName(), u"Primary"_s);
    QTest::mouseClick(button, Qt::LeftButton);
    // Exactly one, which also shows that opening the window and the page did not count as a check.
    QCOMPARE(g_updateChecks, 1);
    dialog->reject();
}

KELVANE_PULSE_TEST_MAIN_WITH(QApplication, PrefPagesBasicTest)
#include "tst_prefpages_basic.moc"
