// The Stream dialog over a stream controller with recorded outputs, NDI sources from the
// stand-in runtime, microphones of the private PulseAudio server, and the stream key in
// gnome-keyring on the test's private session bus.
#include "NdiStandIn.h"
#include "StreamPanelSupport.h"
#include "common/PulseSinks.h"
#include "common/SettingsFileWatch.h"

#include "model/secrets/SecretStore.h"
#include "model/theme/ContentLowerThirdSettings.h"
#include "output/OutputBus.h"
#include "render/widgets/RyxSwitch.h"

#include <QApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonValue>
#include <QSettings>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

#include <optional>

using namespace Qt::StringLiterals;
using namespace ryx;
using namespace streamtest;

namespace {

// Both names must match the entries of NDISTANDIN_SOURCES in initTestCase letter for letter,
// because the tests compare picker entries, saved ids and the camera note with them.
const QString kFront = u"CAMERA (Front)"_s;
const QString kHall = u"HALL-PC (Slides)"_s;

// Sets only id, name and role; the other fields of Screen keep their defaults.
Screen screen(const QString& id, const QString& name, ScreenRole role)
{
    Screen s;
    s.id = id;
    s.name = name;
    s.role = role;
    return s;
}

// The recording streams (source outputs) of the PulseAudio server on the named input.
QStringList capturesOf(const QString& source)
{
    // Output that isn't a JSON array parses to an empty one, so a failed call looks the same as an
    // empty list.
    auto list = [](const char* what) {
        return QJsonDocument::fromJson(
                   test::PulseSinks::pactl({u"-f"_s, u"json"_s, u"list"_s, u"short"_s, QString::fromLatin1(what)}))
            .array();
    };
    // A recording stream refers to its source by index and not by name, so the name is resolved to
    // an index first. If no source has the name, this stays empty and so does the result.
    QString sourceIndex;
    for (const QJsonValue& s : list("sources")) {
        if (s[u"name"_s].toString() == source)
            sourceIndex = QString::number(s[u"index"_s].toInt());
    }
    QStringList captures;
    for (const QJsonValue& output : list("source-outputs")) {
        if (!sourceIndex.isEmpty() && QString::number(output[u"source"_s].toInt()) == sourceIndex)
            captures << QString::number(output[u"index"_s].toInt());
    }
    // Returns the streams' own indexes and not just how many there are, so a caller can tell a
    // recording that kept running from one that was closed and opened anew.
    return captures;
}

// The colour a person sees in the middle of the button's left padding.
QColor buttonFill(QPushButton* button)
{
    // The sample point follows the button's size and stays left of the centred text: in an image
    // 400 wide and 40 high it is pixel (24, 20).
    const QImage image = button->grab().toImage();
    return image.pixelColor(image.width() / 20 + 4, image.height() / 2);
}

// Allows for small rendering differences: a channel may be off by at most 11, so red 200 matches
// 211 but not 212. Alpha is not compared.
bool near(const QColor& a, const QColor& b)
{
    return qAbs(a.red() - b.red()) < 12 && qAbs(a.green() - b.green()) < 12 && qAbs(a.blue() - b.blue()) < 12;
}

} // namespace

class StreamPanelTest : public QObject {
    Q_OBJECT

    std::unique_ptr<test::NdiStandIn> m_ndi;

private slots:
    void initTestCase()
    {
        // A QSettings made without arguments finds its file through these two names, so they are
        // set before the first test touches the settings.
        QCoreApplication::setOrganizationName(u"Morvath"_s);
        QCoreApplication::setApplicationName(u"Kelvane"_s);
        m_ndi = std::make_unique<test::NdiStandIn>();
        qputenv("NDISTANDIN_SOURCES", "CAMERA (Front);HALL-PC (Slides)");
        installLogCapture();
    }

    // Runs before every test function and every data row. It empties the settings only: a key that
    // one test left in the keychain is still there for the next, and tests that need another state
    // must set it up themselves.
    void init() { QSettings().clear(); }

    void urlJoin_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("destination");
        QTest::newRow("slash added") << u"rtmp://ingest.test/live2"_s << u"abc-123"_s
                                     << u"rtmp://ingest.test/live2/abc-123"_s;
        // A slash already at the end must not be doubled.
        QTest::newRow("slash kept") << u"rtmp://ingest.test/live2/"_s << u"abc-123"_s
                                    << u"rtmp://ingest.test/live2/abc-123"_s;
        QTest::newRow("both trimmed") << u"  rtmp://ingest.test/live2 "_s << u" abc-123  "_s
                                      << u"rtmp://ingest.test/live2/abc-123"_s;
        // A key of nothing but spaces counts as no key, so the address goes out without an added
        // slash.
        QTest::newRow("blank key") << u"rtmp://ingest.test/live2"_s << u"   "_s << u"rtmp://ingest.test/live2"_s;
        // The empty destination sends urlJoin into its branch for a refused start.
        QTest::newRow("nothing") << QString() << QString() << QString();
    }
    void urlJoin()
    {
        QFETCH(QString, url);
        QFETCH(QString, key);
        QFETCH(QString, destination);
        Rig rig;
        StreamPanelDialog dialog(&rig.controller, &rig.engine);
        dialog.show();
        retype(urlField(dialog), url);
        retype(keyField(dialog), key);
        // The address is saved as typed, outer spaces and closing slash included; trimming and
        // joining show only in the destination that is opened below.
        QCOMPARE(QSettings().value(u"stream/rtmpUrl"_s).toString(), url);

        QTest::mouseClick(goLiveButton(dialog), Qt::LeftButton);
        // With no destination the click is turned down before an output is opened, and the status
        // stays Idle instead of going to Error.
        if (destination.isEmpty()) {
            QCOMPARE(statusLabel(dialog)->text(), u"No stream destination set."_s);
            QVERIFY(rig.log->openCalls().isEmpty());
            QCOMPARE(rig.controller.status(), StreamController::Idle);
            return;
        }
        QTRY_COMPARE(rig.log->openCalls().size(), 1);
        QCOMPARE(rig.log->openCalls().first().url, destination);
    }

    void screenSection_data()
    {
        QTest::addColumn<int>("audienceScreens");
        // The stage screen doesn't count towards a choice, so with this row there is nothing to
        // pick.
        QTest::newRow("one audience screen and a stage") << 1;
        QTest::newRow("two audience screens") << 2;
    }
    void screenSection()
    {
        QFETCH(int, audienceScreens);
        Rig rig;
        rig.engine.screenModel.screens = {screen(u"main"_s, u"Main Hall"_s, ScreenRole::Audience),
                                          screen(u"stage"_s, u"Stage"_s, ScreenRole::Stage)};
        if (audienceScreens > 1)
            rig.engine.screenModel.screens.append(screen(u"foyer"_s, u"Foyer"_s, ScreenRole::Audience));
        // Foyer is second in the list, so finding it selected below proves that the saved id was
        // used and not merely the first entry. In the row with one audience screen this id belongs
        // to no screen.
        QSettings().setValue(u"program/screenID"_s, u"foyer"_s);
        // Every theme a screen may resolve to: the collection's and the active copy.
        auto setLowerThirds = [&rig](std::optional<ContentLowerThirdSettings> settings) {
            rig.engine.activeTheme.contentLowerThirds = settings;
            for (Theme& theme : rig.engine.themes)
                theme.contentLowerThirds = settings;
        };
        // A default-made value is enough to mean that lower thirds are on; std::nullopt, used
        // further down, means that they are off.
        setLowerThirds(ContentLowerThirdSettings{});

        StreamPanelDialog dialog(&rig.controller, &rig.engine);
        dialog.show();
        auto* picker = dialog.findChild<QComboBox*>(u"streamScreen"_s);
        // With a single audience screen the picker and its note don't exist at all, as opposed to
        // being hidden.
        if (audienceScreens < 2) {
            QVERIFY(!picker);
            QVERIFY(!dialog.findChild<QLabel*>(u"streamScreenNote"_s));
            return;
        }
        QVERIFY(picker);
        // Three screens are set up, but the stage screen is left out of the list.
        QCOMPARE(picker->count(), 2);
        QCOMPARE(picker->itemText(0), u"Main Hall"_s);
        QCOMPARE(picker->currentData().toString(), u"foyer"_s);
        auto* note = dialog.findChild<QLabel*>(u"streamScreenNote"_s);
        QCOMPARE(note->text(), u"Lyrics and verses go out as lower thirds."_s);

        QSignalSpy bus(OutputBus::instance(), &OutputBus::changed);
        // The themes change without any signal from the test, so the new note text checked at the
        // end has to be worked out when the other screen is picked.
        setLowerThirds(std::nullopt);
        picker->setFocus();
        // Moves from index 1 (foyer) to index 0 (main) the way a user would, with the list closed.
        QTest::keyClick(picker, Qt::Key_Up);
        QCOMPARE(picker->currentData().toString(), u"main"_s);
        QCOMPARE(QSettings().value(u"program/screenID"_s).toString(), u"main"_s);
        // One choice must announce itself once: a second signal would make listeners on the bus do
        // their work twice.
        QCOMPARE(bus.count(), 1);
        QCOMPARE(bus.first().first().toString(), u"program"_s);
        QVERIFY(note->text().startsWith(u"Lyrics and verses go out full screen."_s));
    }

    // A long source name and a long failure stay inside the dialog's width: nothing runs
    // off its right edge and wrapped texts get all their lines.
    void textsStayInside()
    {
        QSettings().setValue(u"stream/cameraId"_s,
                             u"SANCTUARY-PC (OBS Studio NDI output, main camera on the balcony rail, wide angle)"_s);
        Rig rig;
        rig.engine.screenModel.screens = {screen(u"main"_s, u"Main Hall"_s, ScreenRole::Audience),
                                          screen(u"foyer"_s, u"Foyer"_s, ScreenRole::Audience)};
        StreamPanelDialog dialog(&rig.controller, &rig.engine);
        dialog.show();
        // Sizes are final only once the window is really on screen, so nothing is measured before
        // that.
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // Raises the controller's signal directly, which puts the long text into the dialog
        // without a broadcast having to fail.
        emit rig.controller.failed(u"The streaming server closed the connection. Check the server address and the "
                                   "stream key, then press Go Live again."_s);
        // Lets the layout make room for the new text before it is measured.
        QCoreApplication::processEvents();
        auto* scroll = dialog.findChild<QScrollArea*>();
        QVERIFY(!scroll->horizontalScrollBar()->isVisible());
        QVERIFY(scroll->widget()->width() <= scroll->viewport()->width());
        int labels = 0;
        for (QLabel* label : scroll->widget()->findChildren<QLabel*>()) {
            if (!label->isVisible() || label->text().isEmpty())
                continue;
            ++labels;
            // The label's right edge is converted to dialog coordinates, since labels may sit in
            // nested widgets. In a dialog 400 wide it may reach 384 at most, which leaves a margin
            // of 16.
            const int right = label->mapTo(&dialog, QPoint(label->width(), 0)).x();
            QVERIFY2(right <= dialog.width() - 16, qPrintable(label->text()));
            // A wrapped label is cut off when it is too low for its width, an unwrapped one when
            // it is narrower than its text, so each kind needs its own check.
            if (label->wordWrap())
                QVERIFY2(label->height() >= label->heightForWidth(label->width()), qPrintable(label->text()));
            else
                QVERIFY2(label->width() >= label->sizeHint().width(), qPrintable(label->text()));
        }
        // Without a minimum count the loop would also pass if it had found no visible labels.
        QVERIFY(labels >= 8);
    }

    // Off closes the camera and keeps the chosen source; on opens it again. The receiver is
    // made on the camera's receive thread and closed on the controller's, so the counts are
    // awaited.
    void cameraSwitch()
    {
        QSettings().setValue(u"stream/cameraId"_s, kFront);
        Rig rig;
        // Taken before the dialog is built, because opening the dialog already makes the receiver
        // for the saved camera.
        const qint64 created = m_ndi->calls("NDIlib_recv_create_v3");
        StreamPanelDialog dialog(&rig.controller, &rig.engine);
        dialog.show();
        auto* toggle = part<RyxSwitch>(dialog, "streamCameraSwitch");
        auto* camera = part<QComboBox>(dialog, "streamCamera");
        auto* note = part<QLabel>(dialog, "streamCameraNote");
        // Only the camera id was saved, so this also shows that the camera is on when no on/off
        // choice is stored.
        QVERIFY(toggle->isChecked());
        QTRY_COMPARE_WITH_TIMEOUT(m_ndi->calls("NDIlib_recv_create_v3"), created + 1, 10000);
        QCOMPARE(note->text(), u"● "_s + kFront);

        const qint64 destroyed = m_ndi->calls("NDIlib_recv_destroy");
        QTest::mouseClick(toggle, Qt::LeftButton);
        QVERIFY(!toggle->isChecked());
        QCOMPARE(note->text(), u"Camera off"_s);
        QVERIFY(!camera->isEnabled());
        QTRY_COMPARE_WITH_TIMEOUT(m_ndi->calls("NDIlib_recv_destroy"), destroyed + 1, 10000);
        // Switching off is stored apart from the source. If it cleared the id, switching on again
        // would have no source to return to.
        QCOMPARE(QSettings().value(u"stream/cameraId"_s).toString(), kFront);
        QCOMPARE(QSettings().value(u"stream/cameraEnabled"_s).toBool(), false);

        QTest::mouseClick(toggle, Qt::LeftButton);
        QVERIFY(camera->isEnabled());
        // The second receiver since the start of the test: one from opening the dialog and one
        // from this click.
        QTRY_COMPARE_WITH_TIMEOUT(m_ndi->calls("NDIlib_recv_create_v3"), created + 2, 10000);
        QCOMPARE(note->text(), u"● "_s + kFront);
        QCOMPARE(QSettings().value(u"stream/cameraEnabled"_s).toBool(), true);

        // A closed dialog leaves the camera open.
        dialog.close();
        QTRY_COMPARE_WITH_TIMEOUT(m_ndi->calls("NDIlib_recv_destroy"), destroyed + 1, 10000);
    }

    // With its choices saved, opening the dialog leaves the settings file alone: writing it
    // would hold the window on the disk.
    void openingWritesNoSettings()
    {
        {
            // The inner block destroys this object before the watch begins, so that its own write
            // to the file isn't taken for one by the dialog.
            QSettings settings;
            settings.setValue(u"stream/cameraId"_s, kFront);
            settings.setValue(u"stream/cameraEnabled"_s, true);
        }
        const test::SettingsFileWatch watch;
        QVERIFY(watch.untouched());
        Rig rig;
        // The controller outlives both dialogs, so the second round opens one over a camera that
        // has already been applied.
        for (int round = 0; round < 2; ++round) {
            StreamPanelDialog dialog(&rig.controller, &rig.engine);
            dialog.show();
            QCOMPARE(part<QLabel>(dialog, "streamCameraNote")->text(), u"● "_s + kFront);
            dialog.close();
        }
        QVERIFY(watch.untouched());
    }

    void cameraListKeepsCamera_data()
    {
        QTest::addColumn<QString>("saved");
        QTest::addColumn<QStringList>("entries");
        QTest::newRow("saved source listed") << kHall << QStringList{u"None (slide only)"_s, kFront, kHall};
        // A saved source that the search doesn't find is added at the end of the list, so the
        // picker can keep showing it.
        QTest::newRow("saved source gone")
            << u"GONE (Cam)"_s << QStringList{u"None (slide only)"_s, kFront, kHall, u"GONE (Cam)"_s};
        // An empty id belongs to the first entry, None.
        QTest::newRow("no camera") << QString() << QStringList{u"None (slide only)"_s, kFront, kHall};
    }
    void cameraListKeepsCamera()
    {
        QFETCH(QString, saved);
        QFETCH(QStringList, entries);
        QSettings().setValue(u"stream/cameraId"_s, saved);
        Rig rig;
        StreamPanelDialog dialog(&rig.controller, &rig.engine);
        dialog.show();
        auto* camera = part<QComboBox>(dialog, "streamCamera");
        QSignalSpy failures(&rig.controller, &StreamController::failed);
        const qint64 created = m_ndi->calls("NDIlib_recv_create_v3");
        const qint64 destroyed = m_ndi->calls("NDIlib_recv_destroy");

        // The list is taken off the GUI thread: the click returns before it is filled.
        const int before = camera->count();
        QTest::mouseClick(camera, Qt::LeftButton);
        QCOMPARE(camera->count(), before);
        // Waiting here runs the event loop, which lets the finished list reach the picker.
        QTRY_COMPARE(camera->count(), entries.size());
        QStringList shown;
        for (int i = 0; i < camera->count(); ++i)
            shown << camera->itemText(i);
        QCOMPARE(shown, entries);
        // Refilling a combo box can move its current entry. If that were taken for a choice, it
        // would overwrite the saved id and reopen the camera, so the id, the receiver counts and
        // the failures are all checked.
        QCOMPARE(camera->currentData().toString(), saved);
        QCOMPARE(QSettings().value(u"stream/cameraId"_s).toString(), saved);
        QCOMPARE(m_ndi->calls("NDIlib_recv_create_v3"), created);
        QCOMPARE(m_ndi->calls("NDIlib_recv_destroy"), destroyed);
        QCOMPARE(failures.count(), 0);
        camera->hidePopup();

        // A second opening lists nothing again; a choice from the list opens that source.
        const qint64 finds = m_ndi->calls("NDIlib_find_create_v2");
        QTest::mouseClick(camera, Qt::LeftButton);
        // Gives a second search time to show up in the count; comparing at once could miss it.
        QTest::qWait(100);
        QCOMPARE(m_ndi->calls("NDIlib_find_create_v2"), finds);
        camera->hidePopup();
        // The entry is looked up by the source id in its data and not by position. In each row the
        // saved camera is another one, so this is a real change.
        camera->setCurrentIndex(camera->findData(kFront));
        QCOMPARE(QSettings().value(u"stream/cameraId"_s).toString(), kFront);
        // Made on the camera's receive thread.
        QTRY_COMPARE_WITH_TIMEOUT(m_ndi->calls("NDIlib_recv_create_v3"), created + 1, 10000);
    }

    // Button, dot and status line through a broadcast's states, as a person sees them.
    void statusTexts()
    {
        Rig rig;
        // The unit is a minute long, so no new attempt falls within the test and the Reconnecting
        // state stays long enough to be looked at.
        rig.controller.setReconnectUnitMs(60000);
        StreamPanelDialog dialog(&rig.controller, &rig.engine);
        dialog.show();
        QPushButton* button = goLiveButton(dialog);
        QLabel* status = statusLabel(dialog);
        auto* dot = part<QLabel>(dialog, "streamStatusDot");
        // The same accent that the style sheet checks below spell as #c8102e: c8 is 200, 10 is 16
        // and 2e is 46. Likewise the green (34, 197, 94) is #22c55e.
        const QColor accent(200, 16, 46);
        const QColor green(34, 197, 94);

        QCOMPARE(button->text(), u"Go Live"_s);
        QVERIFY(near(buttonFill(button), accent));
        QCOMPARE(status->text(), u"Idle"_s);
        // Qt reads eight digits as alpha first, so this is white with alpha 0x40, or 64 of 255:
        // about a quarter opaque.
        QVERIFY(dot->styleSheet().contains(u"#40ffffff"_s));
        QVERIFY(urlField(dialog)->isEnabled());

        // Starting may be over before a polling check sees it, so the button text is noted from
        // the signal itself. This slot is connected after the dialog was built, and Qt calls slots
        // in the order they were connected.
        QStringList whileStarting;
        connect(&rig.controller, &StreamController::statusChanged, &dialog, [&](StreamController::Status s) {
            if (s == StreamController::Starting)
                whileStarting << button->text();
        });
        retype(urlField(dialog), u"rtmp://ingest.test/live2"_s);
        QTest::mouseClick(button, Qt::LeftButton);
        QTRY_COMPARE(rig.controller.status(), StreamController::Live);
        QCOMPARE(whileStarting, QStringList{u"Stop Stream"_s});
        QCOMPARE(button->text(), u"Stop Stream"_s);
        QVERIFY(near(buttonFill(button), green));
        QVERIFY(dot->styleSheet().contains(u"#ff22c55e"_s));
        QTRY_VERIFY(status->text().startsWith(u"Live · "_s) && status->text().endsWith(u" frames"_s));
        // The casts give the list one element type, which the braces need. These four are locked
        // during a broadcast, while camera and microphone below can still be changed.
        for (QWidget* field : {static_cast<QWidget*>(urlField(dialog)), static_cast<QWidget*>(keyField(dialog)),
                               static_cast<QWidget*>(part<QComboBox>(dialog, "streamResolution")),
                               static_cast<QWidget*>(part<QComboBox>(dialog, "streamBitrate"))})
            QVERIFY(!field->isEnabled());
        QVERIFY(part<QComboBox>(dialog, "streamCamera")->isEnabled());
        QVERIFY(part<QComboBox>(dialog, "streamMicrophone")->isEnabled());

        // The connection drops and the next attempt is a minute away: Stop ends it.
        rig.log->setFailOpen(true);
        rig.log->setDropAfterPushes(1);
        QTRY_COMPARE(rig.controller.status(), StreamController::Reconnecting);
        QCOMPARE(button->text(), u"Stop Stream"_s);
        QCOMPARE(status->text(), u"Stream connection lost — reconnecting…"_s);
        QVERIFY(status->styleSheet().contains(u"#c8102e"_s));
        QTest::mouseClick(button, Qt::LeftButton);
        QTRY_COMPARE(rig.controller.status(), StreamController::Idle);
        QCOMPARE(button->text(), u"Go Live"_s);
        // Stopping while a reconnect is pending keeps the reason on screen and doesn't fall back
        // to Idle.
        QCOMPARE(status->text(), u"Stream connection lost — reconnecting…"_s);
        QVERIFY(urlField(dialog)->isEnabled());

        // A destination that does not open: Error, its text in the accent, Go Live again.
        QTest::mouseClick(button, Qt::LeftButton);
        // Opening still fails here. A broadcast that never got going ends in Error, whereas one
        // that was live and dropped goes to Reconnecting.
        QTRY_COMPARE(rig.controller.status(), StreamController::Error);
        QCOMPARE(status->text(), u"Couldn't open the stream destination."_s);
        QVERIFY(status->styleSheet().contains(u"#c8102e"_s));
        QCOMPARE(button->text(), u"Go Live"_s);
        QVERIFY(near(buttonFill(button), accent));

        // Live again: the failure stays until the frame count replaces it.
        rig.log->setFailOpen(false);
        rig.log->setDropAfterPushes(0);
        QTest::mouseClick(button, Qt::LeftButton);
        QTRY_COMPARE(rig.controller.status(), StreamController::Live);
        QTRY_VERIFY(status->text().startsWith(u"Live · "_s));
        QTest::mouseClick(button, Qt::LeftButton);
        QTRY_COMPARE(rig.controller.status(), StreamController::Idle);
        // After a stop without a failure the line does return to Idle, unlike the stop during the
        // reconnect above.
        QCOMPARE(status->text(), u"Idle"_s);
    }

    // The saved microphone is chosen at once; a broadcast carries audio exactly when one is.
    void microphone()
    {
        // Declared before the rig and the dialog, so the microphone is still there while they are
        // taken down.
        test::PulseSinks devices;
        devices.plugSource(u"hall-mic"_s);
        // Qt learns of the new source some time after it is plugged in. The dialog must not be
        // built before that, or the microphone would not be in Qt's device list yet.
        QTRY_VERIFY_WITH_TIMEOUT(
            [] {
                for (const QAudioDevice& device : QMediaDevices::audioInputs())
                    if (device.id() == "hall-mic")
                        return true;
                return false;
            }(),
            10000);
        QSettings().setValue(u"stream/micId"_s, u"hall-mic"_s);
        Rig rig;
        StreamPanelDialog dialog(&rig.controller, &rig.engine);
        dialog.show();
        auto* picker = part<QComboBox>(dialog, "streamMicrophone");
        QCOMPARE(picker->itemText(0), u"None (no audio)"_s);
        QCOMPARE(picker->currentData().toString(), u"hall-mic"_s);

        retype(urlField(dialog), u"rtmp://ingest.test/live2"_s);
        QTest::mouseClick(goLiveButton(dialog), Qt::LeftButton);
        QTRY_COMPARE(rig.log->openCalls().size(), 1);
        QCOMPARE(rig.log->openCalls().last().channels, 2);
        // The channel count is part of what an output is opened with, so the broadcast is ended
        // before the microphone changes and a new one is started.
        QTest::mouseClick(goLiveButton(dialog), Qt::LeftButton);
        QTRY_COMPARE(rig.controller.status(), StreamController::Idle);

        picker->setCurrentIndex(0);
        // None is stored as an empty id.
        QCOMPARE(QSettings().value(u"stream/micId"_s).toString(), QString());
        QTest::mouseClick(goLiveButton(dialog), Qt::LeftButton);
        QTRY_COMPARE(rig.log->openCalls().size(), 2);
        QCOMPARE(rig.log->openCalls().last().channels, 0);
    }

    // A second dialog opened during a broadcast applies the same camera and microphone:
    // neither is opened again, so the picture keeps its camera and the sound its samples.
    void secondDialogKeepsDevices()
    {
        test::PulseSinks devices;
        devices.plugSource(u"pulpit-mic"_s);
        QTRY_VERIFY_WITH_TIMEOUT(
            [] {
                for (const QAudioDevice& device : QMediaDevices::audioInputs())
                    if (device.id() == "pulpit-mic")
                        return true;
                return false;
            }(),
            10000);
        QSettings().setValue(u"stream/cameraId"_s, kFront);
        QSettings().setValue(u"stream/micId"_s, u"pulpit-mic"_s);
        Rig rig;
        // Held by pointer so that the first dialog can be destroyed in the middle of the broadcast
        // while the controller goes on.
        auto first = std::make_unique<StreamPanelDialog>(&rig.controller, &rig.engine);
        first->show();
        retype(urlField(*first), u"rtmp://ingest.test/live2"_s);
        QTest::mouseClick(goLiveButton(*first), Qt::LeftButton);
        QTRY_COMPARE(rig.controller.status(), StreamController::Live);
        QTRY_COMPARE(capturesOf(u"pulpit-mic"_s).size(), 1);
        // Kept as indexes, so the later comparison fails even if one recording has simply taken
        // the place of another.
        const QStringList captures = capturesOf(u"pulpit-mic"_s);
        first.reset();

        // Counted after the first dialog is gone, so that only what the second one does can change
        // the numbers.
        const qint64 created = m_ndi->calls("NDIlib_recv_create_v3");
        const qint64 destroyed = m_ndi->calls("NDIlib_recv_destroy");
        StreamPanelDialog second(&rig.controller, &rig.engine);
        second.show();
        QCOMPARE(part<QComboBox>(second, "streamCamera")->currentData().toString(), kFront);
        QCOMPARE(part<QComboBox>(second, "streamMicrophone")->currentData().toString(), u"pulpit-mic"_s);
        // Nothing is expected to happen, so there is no condition to wait for; the pause gives an
        // unwanted reopening time to show.
        QTest::qWait(300);
        QCOMPARE(m_ndi->calls("NDIlib_recv_create_v3"), created);
        QCOMPARE(m_ndi->calls("NDIlib_recv_destroy"), destroyed);
        QCOMPARE(capturesOf(u"pulpit-mic"_s), captures);
        QCOMPARE(rig.controller.status(), StreamController::Live);
        QTest::mouseClick(goLiveButton(second), Qt::LeftButton);
        QTRY_COMPARE(rig.controller.status(), StreamController::Idle);
        QTRY_VERIFY(capturesOf(u"pulpit-mic"_s).isEmpty());
    }

    void qualityReachesStream_data()
    {
        // Steps are arrow key presses from the default entry, positive for down and negative for
        // up. The rows imply the bitrate order 1500, 2500, 4500, 6000 with 2500 preselected, so
        // changing that order or the default means changing these numbers.
        QTest::addColumn<int>("resolutionSteps");
        QTest::addColumn<int>("bitrateSteps");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("kbps");
        QTest::newRow("defaults") << 0 << 0 << QSize(1280, 720) << 2500;
        QTest::newRow("720p 1500") << 0 << -1 << QSize(1280, 720) << 1500;
        QTest::newRow("1080p 4500") << 1 << 1 << QSize(1920, 1080) << 4500;
        QTest::newRow("1080p 6000") << 1 << 2 << QSize(1920, 1080) << 6000;
    }
    void qualityReachesStream()
    {
        QFETCH(int, resolutionSteps);
        QFETCH(int, bitrateSteps);
        QFETCH(QSize, size);
        QFETCH(int, kbps);
        Rig rig;
        StreamPanelDialog dialog(&rig.controller, &rig.engine);
        dialog.show();
        // For -1 it presses Up once, for 2 it presses Down twice, and for 0 it only moves the
        // focus.
        auto step = [](QComboBox* picker, int steps) {
            picker->setFocus();
            for (int i = 0; i < qAbs(steps); ++i)
                QTest::keyClick(picker, steps > 0 ? Qt::Key_Down : Qt::Key_Up);
        };
        step(part<QComboBox>(dialog, "streamResolution"), resolutionSteps);
        step(part<QComboBox>(dialog, "streamBitrate"), bitrateSteps);
        retype(urlField(dialog), u"rtmp://ingest.test/live2"_s);
        QTest::mouseClick(goLiveButton(dialog), Qt::LeftButton);
        QTRY_COMPARE(rig.log->openCalls().size(), 1);
        const StreamSettings opened = rig.log->openCalls().first();
        QCOMPARE(QSize(opened.width, opened.height), size);
        QCOMPARE(opened.videoKbps, kbps);
        // Only a picker that was moved is checked for a saved value, as the defaults may go
        // unsaved. The one resolution step in the rows leads to 1080p, hence the fixed text.
        if (resolutionSteps != 0)
            QCOMPARE(QSettings().value(u"stream/resolution"_s).toString(), u"1080p"_s);
        if (bitrateSteps != 0)
            QCOMPARE(QSettings().value(u"stream/bitrateKbps"_s).toInt(), kbps);
    }

    // The key goes to the keychain when editing ends (Enter or closing the dialog), the next
    // dialog shows it, and neither the settings file nor the log ever holds it.
    void keyKeptInKeychain_data()
    {
        QTest::addColumn<bool>("closeWithEscape");
        QTest::newRow("enter") << false;
        QTest::newRow("escape closes") << true;
    }
    void keyKeptInKeychain()
    {
        QFETCH(bool, closeWithEscape);
        // Each row has its own key because the keychain isn't emptied between rows: with a shared
        // one, the second row could pass on what the first had left.
        const QString key = closeWithEscape ? u"live_esc_7f3a9c"_s : u"live_ent_51be20"_s;
        capturedLog().clear();
        Rig rig;
        {
            StreamPanelDialog dialog(&rig.controller, &rig.engine);
            dialog.show();
            // The dialog reads the keychain when it opens and the answer comes later; the pause
            // lets it arrive before typing starts.
            QTest::qWait(200);
            QLineEdit* field = keyField(dialog);
            field->setFocus();
            // Selects whatever the field holds, so that the typed key replaces it and isn't added
            // to it.
            QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(field, key);
            if (closeWithEscape)
                QTest::keyClick(&dialog, Qt::Key_Escape);
            else
                QTest::keyClick(field, Qt::Key_Return);
            QTRY_COMPARE_WITH_TIMEOUT(keychainKey(), key, 10000);
            retype(urlField(dialog), u"rtmp://ingest.test/live2"_s);
            QTest::mouseClick(goLiveButton(dialog), Qt::LeftButton);
            QTRY_COMPARE(rig.controller.status(), StreamController::Live);
            QCOMPARE(rig.log->openCalls().first().url, u"rtmp://ingest.test/live2/"_s + key);
            rig.controller.stop();
        }
        {
            StreamPanelDialog next(&rig.controller, &rig.engine);
            next.show();
            QTRY_COMPARE(keyField(next)->text(), key);
            QCOMPARE(keyField(next)->echoMode(), QLineEdit::Password);
        }
        QSettings settings;
        // Writes out pending changes first, so that the file read below is up to date.
        settings.sync();
        QVERIFY(!settings.contains(u"stream/rtmpKey"_s));
        QFile file(settings.fileName());
        QVERIFY(file.open(QIODevice::ReadOnly));
        // Searches the raw bytes, which would also find the key under some other settings name.
        QVERIFY(!file.readAll().contains(key.toUtf8()));
        QVERIFY(!capturedLog().join(u'\n').contains(key));
    }

    // The dialog takes the key the keychain holds when it opens, over what this run last had.
    void keyReadWhenOpened()
    {
        QObject context;
        bool written = false;
        SecretStore::write(u"stream/rtmpKey"_s, u"set_by_another_run_5d2"_s, &context,
                           [&](const SecretStore::Result& r) { written = r.status == SecretStore::Status::Ok; });
        // The write reports back through a callback, and the dialog must not open before the key
        // is stored.
        QTRY_VERIFY(written);
        Rig rig;
        StreamPanelDialog dialog(&rig.controller, &rig.engine);
        dialog.show();
        QTRY_COMPARE(keyField(dialog)->text(), u"set_by_another_run_5d2"_s);
    }

    // A key an earlier version kept in the settings moves into the keychain.
    void legacyKeyMoves()
    {
        QObject context;
        bool removed = false;
        // The keychain may still hold a key from an earlier test, and that one would compete with
        // the key in the settings. The status is ignored, since it only matters that the removal
        // has finished.
        SecretStore::remove(u"stream/rtmpKey"_s, &context, [&](const SecretStore::Result&) { removed = true; });
        QTRY_VERIFY(removed);
        QSettings().setValue(u"stream/rtmpKey"_s, u"old_settings_key"_s);
        Rig rig;
        StreamPanelDialog dialog(&rig.controller, &rig.engine);
        dialog.show();
        QTRY_COMPARE(keyField(dialog)->text(), u"old_settings_key"_s);
        QTRY_VERIFY(!QSettings().contains(u"stream/rtmpKey"_s));
        // Checked without waiting, right after the settings entry has gone: the key has to be in
        // the keychain before the old copy is deleted, or a failure in between would lose it.
        QCOMPARE(keychainKey(), u"old_settings_key"_s);
        QCOMPARE(statusLabel(dialog)->text(), u"Idle"_s);
    }

    // Clearing the field removes the key from the keychain.
    void clearedKeyRemoved()
    {
        Rig rig;
        StreamPanelDialog dialog(&rig.controller, &rig.engine);
        dialog.show();
        // Stored and confirmed first, so that the removal has something to remove.
        retype(keyField(dialog), u"to_be_cleared"_s);
        QTRY_COMPARE(keychainKey(), u"to_be_cleared"_s);
        retype(keyField(dialog), QString());
        // The text that the helper returns when the keychain has no key.
        QTRY_COMPARE(keychainKey(), u"<none>"_s);
    }
};

// The tests show and grab widgets, so they need a QApplication and not just a QCoreApplication.
KELVANE_PULSE_TEST_MAIN_WITH(QApplication, StreamPanelTest)
#include "tst_streampanel.moc"
