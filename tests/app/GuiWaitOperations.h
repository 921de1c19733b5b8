#pragma once

// The window's slow operations, each run on a real main window over stand-ins for what is
// slow outside (an NDI runtime whose finder takes a second and that can be slow to start, a
// LibreOffice that sleeps, a file test that blocks like a share that went away, Bible folders
// slow to list, a large translation, a server that takes the connection and answers
// nothing), measured by the GUI-thread watchdog. Shared by the app.guiwaits
// test and the gui_waits benchmark.
#include "ShellTestSupport.h"

#include "common/GuiWatchdog.h"
#include "model/media/MediaFiles.h"
#include "NdiStandIn.h"
#include "output/stream/RtmpStreamOutput.h"
#include "output/stream/StreamController.h"
#include "output/stream/StreamPanelDialog.h"
#include "scripture/bible/BibleService.h"
#include "scripture/bible/SharedBible.h"
#include "scripture/workspace/BibleWorkspace.h"
#include "workspaces/mediatray/TrayFileTests.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QSettings>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QToolButton>

#include <algorithm>
#include <atomic>
#include <csignal>

namespace guiwaits {

using namespace Qt::StringLiterals;

inline constexpr int kFinderWaitMs = 1000;
inline constexpr int kShareStallMs = 1500;
inline constexpr int kFolderScanStallMs = 400;
inline constexpr int kRuntimeLoadMs = 400;
// As long as the longest operations last, so the idle row shows the machine's own noise
// over a comparable span.
inline constexpr int kIdleMs = 1500;

// A window doing nothing, for the benchmark only: what the machine alone leaves in a gap.
inline const QString& idleName()
{
    static const QString name = QStringLiteral("idle window");
    return name;
}

inline const QStringList& operationNames()
{
    static const QStringList names = {
        u"stream dialog opens on an NDI camera"_s, u"first NDI camera opens while the runtime loads"_s,
        u"camera switched on"_s, u"NDI source picked"_s,
        u"camera list opened"_s, u"deck conversion started"_s, u"tile probe on a dead share"_s,
        u"Bible text arrives"_s, u"Bible text arrives in a saved translation"_s,
        u"Bible workspace shown over slow folders"_s, u"stream stopped while the server stalls"_s,
        u"hymn pack added"_s,
    };
    return names;
}

// The process-wide stand-ins; before the first window. `standIn` is the NDI runtime's file.
inline void useStandIns(const char* standIn)
{
    qputenv("RYX_NDI_DLL", standIn);
    qputenv("NDISTANDIN_SOURCES", "CAM 1;CAM 2");
    qputenv("NDISTANDIN_FIND_WAIT_MS", QByteArray::number(kFinderWaitMs));
}

inline std::atomic_int& heldTests()
{
    static std::atomic_int held{0};
    return held;
}

inline std::atomic_bool& bibleHeld()
{
    static std::atomic_bool held{false};
    return held;
}

// A file test on a share that went away: it hangs, then fails.
inline void deadShareTest(const QString& path)
{
    if (!path.contains(u"/share/"_s))
        return;
    ++heldTests();
    QThread::msleep(kShareStallMs);
}

// A translation of every book, large enough that reading it is felt: 79,200 verses.
inline bool writeLargeTranslation(const QString& path)
{
    QByteArray json = "{\"books\":[";
    for (int book = 0; book < 66; ++book) {
        json += book ? ",{\"chapters\":[" : "{\"chapters\":[";
        for (int chapter = 0; chapter < 30; ++chapter) {
            json += chapter ? ",[" : "[";
            for (int verse = 0; verse < 40; ++verse) {
                json += verse ? ",\"" : "\"";
                json += "Verse " + QByteArray::number(verse + 1) + " of a translation written to weigh its reading.\"";
            }
            json += ']';
        }
        json += "]}";
    }
    json += "]}";
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(json) == json.size();
}

inline QString writeScript(const QString& path, const QByteArray& body)
{
    QFile script(path);
    if (!script.open(QIODevice::WriteOnly))
        return {};
    script.write("#!/bin/sh\n" + body);
    script.close();
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return path;
}

// A LibreOffice that notes its process (the leader of its own group) in the returned file
// and sleeps; RYX_SOFFICE names it from here on.
inline QString useSleepingSoffice(const QDir& work)
{
    const QString pidFile = work.filePath(u"soffice.pid"_s);
    qputenv("RYX_SOFFICE",
            writeScript(work.filePath(u"soffice"_s), "echo $$ > '" + pidFile.toUtf8() + "'\nexec sleep 600\n")
                .toLocal8Bit());
    return pidFile;
}

inline QString cameraNote(const QWidget& dialog)
{
    const auto* note = dialog.findChild<QLabel*>(u"streamCameraNote"_s);
    return note ? note->text() : QString();
}

// One operation on a window of its own; the longest gap in ms, or -1 with `failure` set.
class Run {
public:
    ~Run()
    {
        bibleHeld() = false;
        qunsetenv("NDISTANDIN_INIT_WAIT_MS");
        m_dialog.reset();
        m_window.reset();
        ryx::SharedBible::setReadHookForTest({});
        ryx::BibleService::setFolderScanHookForTest({});
        for (const QString& id : {u"web"_s, u"asv"_s})
            QFile::remove(bibleFolder().filePath(id + u".json"_s));
        ryx::setTrayFileTestHook(nullptr);
        if (QFile pid(m_work.filePath(u"soffice.pid"_s)); pid.open(QIODevice::ReadOnly)) {
            if (const qint64 group = pid.readAll().trimmed().toLongLong(); group > 0)
                ::kill(-pid_t(group), SIGKILL);
        }
    }

    QString failure;
    // The last measure's longest gap less the time a busy machine kept the thread off the cores.
    qint64 ownGapMs() const { return m_watchdog.longestOwnGapMs(); }

    qint64 measure(const QString& name)
    {
        heldTests() = 0;
        const bool stream = name.contains(u"camera"_s) || name.startsWith(u"stream dialog"_s) || name.contains(u"NDI"_s);
        const bool savedTranslation = name == u"Bible text arrives in a saved translation"_s;
        bool written = true;
        if (name.startsWith(u"Bible text arrives"_s)) {
            // Its Bible read held until the measurement lets it go.
            bibleHeld() = true;
            ryx::SharedBible::setReadHookForTest([] {
                while (bibleHeld().load())
                    QThread::msleep(5);
            });
        }
        m_window = shelltest::openWindow([&] {
            if (stream) {
                QSettings settings;
                settings.setValue(u"stream/cameraId"_s, u"CAM 1"_s);
                settings.setValue(u"stream/cameraEnabled"_s, name != u"camera switched on"_s);
            }
            if (savedTranslation) {
                // After the window's start has cleared the program's files.
                written = writeLargeTranslation(bibleFolder().filePath(u"web.json"_s));
                QSettings settings;
                settings.setValue(u"bible/place/translation"_s, u"web"_s);
                settings.setValue(u"bible/place/book"_s, u"John"_s);
                settings.setValue(u"bible/place/chapter"_s, 3);
            }
        });
        QSettings().setValue(u"prefs/manageMedia"_s, false);
        if (!written)
            return fail(u"no translation file"_s);

        if (name == idleName()) {
            QElapsedTimer idle;
            return m_watchdog.measure([&] { idle.start(); }, [&] { return idle.elapsed() >= kIdleMs; });
        }
        if (name == u"stream dialog opens on an NDI camera"_s)
            return m_watchdog.measure([&] { openDialog(); }, [&] { return noted(u"CAM 1"_s); });
        if (name == u"first NDI camera opens while the runtime loads"_s) {
            static const ryx::test::NdiStandIn standIn;
            qputenv("NDISTANDIN_INIT_WAIT_MS", QByteArray::number(kRuntimeLoadMs));
            const int64_t receivers = standIn.calls("NDIlib_recv_create_v3");
            return m_watchdog.measure([&] { openDialog(); }, [&] {
                return noted(u"CAM 1"_s) && standIn.calls("NDIlib_recv_create_v3") > receivers;
            });
        }
        if (name == u"camera switched on"_s) {
            openDialog();
            auto* toggle = m_dialog->findChild<QCheckBox*>(u"streamCameraSwitch"_s);
            if (!toggle || toggle->isChecked())
                return fail(u"the camera switch is not off"_s);
            return m_watchdog.measure(
                [&] { QTest::mouseClick(toggle, Qt::LeftButton, {}, QPoint(8, toggle->height() / 2)); },
                [&] { return noted(u"CAM 1"_s); });
        }
        if (name == u"NDI source picked"_s) {
            if (!listed())
                return fail(u"the NDI sources were not listed"_s);
            camera()->hidePopup();
            return m_watchdog.measure([&] { camera()->setCurrentIndex(camera()->findData(u"CAM 2"_s)); },
                                      [&] { return noted(u"CAM 2"_s); });
        }
        if (name == u"camera list opened"_s) {
            openDialog();
            if (!ryx::test::GuiWatchdog::spinUntil([&] { return noted(u"CAM 1"_s); }, 30000))
                return fail(u"the camera did not open"_s);
            const qint64 gap = m_watchdog.measure([&] { camera()->showPopup(); },
                                                  [&] { return camera()->findData(u"CAM 2"_s) >= 0; });
            camera()->hidePopup();
            return gap;
        }
        if (name == u"deck conversion started"_s)
            return deckConversion();
        if (name == u"tile probe on a dead share"_s)
            return deadShare();
        if (name == u"Bible text arrives"_s) {
            auto* workspace = m_window->findChild<ryx::BibleWorkspace*>();
            if (!workspace || !workspace->findChildren<QLabel*>(u"VerseText"_s).isEmpty())
                return fail(u"the Bible was there before its read"_s);
            return m_watchdog.measure([] { bibleHeld() = false; },
                                      [&] { return !workspace->findChildren<QLabel*>(u"VerseText"_s).isEmpty(); });
        }
        if (savedTranslation) {
            auto* workspace = m_window->findChild<ryx::BibleWorkspace*>();
            if (!workspace || !workspace->findChildren<QLabel*>(u"VerseText"_s).isEmpty())
                return fail(u"the Bible was there before its read"_s);
            return m_watchdog.measure([] { bibleHeld() = false; }, [&] {
                return workspace->bibleService().currentTranslation() == u"web"_s
                    && !workspace->findChildren<QLabel*>(u"VerseText"_s).isEmpty();
            });
        }
        if (name == u"Bible workspace shown over slow folders"_s)
            return slowBibleFolders();
        if (name == u"stream stopped while the server stalls"_s)
            return stalledStop();
        if (name == u"hymn pack added"_s)
            return hymnPack();
        return fail(u"no such operation"_s);
    }

private:
    qint64 fail(const QString& why)
    {
        failure = why;
        return -1;
    }

    void openDialog()
    {
        m_dialog = std::make_unique<ryx::StreamPanelDialog>(m_window->streamController(), m_window->engine(),
                                                            m_window.get());
        m_dialog->show();
    }
    QComboBox* camera() const { return m_dialog->findChild<QComboBox*>(u"streamCamera"_s); }
    bool noted(const QString& source) const { return cameraNote(*m_dialog) == u"● "_s + source; }
    bool listed()
    {
        openDialog();
        if (!ryx::test::GuiWatchdog::spinUntil([&] { return noted(u"CAM 1"_s); }, 30000))
            return false;
        camera()->showPopup();
        return ryx::test::GuiWatchdog::spinUntil([&] { return camera()->findData(u"CAM 2"_s) >= 0; }, 30000);
    }

    qint64 deckConversion()
    {
        const QString pidFile = useSleepingSoffice(QDir(m_work.path()));
        QFile deck(m_work.filePath(u"talk.odp"_s));
        if (!deck.open(QIODevice::WriteOnly))
            return fail(u"no deck"_s);
        deck.write("a deck");
        deck.close();
        return m_watchdog.measure([&] { m_window->engine()->addMediaFiles({deck.fileName()}); },
                                  [&] { return QFileInfo(pidFile).size() > 0; });
    }

    qint64 deadShare()
    {
        ryx::setTrayFileTestHook(&deadShareTest);
        QDir().mkpath(m_work.filePath(u"share"_s));
        QImage picture(64, 36, QImage::Format_RGB32);
        picture.fill(Qt::darkGreen);
        const QString path = m_work.filePath(u"share/cross.png"_s);
        if (!picture.save(path))
            return fail(u"no picture"_s);
        QElapsedTimer held;
        return m_watchdog.measure([&] { m_window->engine()->addMediaAsset(ryx::makeMediaAsset(path)); }, [&] {
            if (heldTests().load() > 0 && !held.isValid())
                held.start();
            return held.isValid() && held.elapsed() > kShareStallMs;
        });
    }

    static QDir bibleFolder() { return QDir(ryx::BibleService::bibleFolders().constFirst()); }

    QToolButton* workspaceTab(const QString& caption) const
    {
        for (auto* tab : m_window->findChildren<QToolButton*>(u"WorkspaceTab"_s)) {
            if (tab->text() == caption)
                return tab;
        }
        return nullptr;
    }

    // A translation added to the Bible folders while the workspace was away is listed when
    // it is shown again, however long the folders take to list.
    qint64 slowBibleFolders()
    {
        auto* workspace = m_window->findChild<ryx::BibleWorkspace*>();
        QToolButton* bible = workspaceTab(u"BIBLE"_s);
        QToolButton* songs = workspaceTab(u"SONG"_s);
        if (!workspace || !bible || !songs)
            return fail(u"no Bible workspace"_s);
        if (!ryx::test::GuiWatchdog::spinUntil([&] { return workspace->bibleService().isLoaded(); }, 30000))
            return fail(u"the Bible was not read"_s);
        // Shown once before, so the measure holds the folder scan and not a first layout.
        QTest::mouseClick(bible, Qt::LeftButton);
        QTest::mouseClick(songs, Qt::LeftButton);
        if (workspace->isVisible())
            return fail(u"the Bible workspace stayed"_s);
        if (!writeLargeTranslation(bibleFolder().filePath(u"asv.json"_s)))
            return fail(u"no translation file"_s);
        ryx::BibleService::setFolderScanHookForTest([] { QThread::msleep(kFolderScanStallMs); });
        auto* translations = workspace->findChild<QToolButton*>(u"TranslationButton"_s);
        return m_watchdog.measure([&] { QTest::mouseClick(bible, Qt::LeftButton); }, [&] {
            const QMenu* menu = translations ? translations->menu() : nullptr;
            if (!menu)
                return false;
            const QList<QAction*> actions = menu->actions();
            return std::any_of(actions.cbegin(), actions.cend(), [](const QAction* a) { return a->text() == u"ASV"_s; });
        });
    }

    qint64 stalledStop()
    {
        QTcpServer stalled;
        if (!stalled.listen(QHostAddress::LocalHost))
            return fail(u"no server"_s);
        ryx::StreamController* controller = m_window->streamController();
        controller->setVideoQuality(320, 180, 500);
        // An output time-out far past the stop's own, so only Stop can end the wait.
        controller->setOutputFactory([] {
            auto output = std::make_unique<ryx::RtmpStreamOutput>();
            output->setIoTimeoutMs(120000);
            return output;
        });
        if (!controller->goLive(u"rtmp://127.0.0.1:%1/live/stall"_s.arg(stalled.serverPort()))
            || !stalled.waitForNewConnection(30000))
            return fail(u"the stream did not connect"_s);
        std::unique_ptr<QTcpSocket> accepted(stalled.nextPendingConnection());
        if (!ryx::test::GuiWatchdog::spinUntil([&] { return accepted->bytesAvailable() > 0; }, 10000))
            return fail(u"no handshake arrived"_s);
        return m_watchdog.measure([&] { controller->stop(); },
                                  [&] { return controller->status() == ryx::StreamController::Idle; });
    }

    // The whole pack into an empty library, from its menu entry, until its message shows.
    qint64 hymnPack()
    {
        auto* add = m_window->findChild<QAction*>(u"publicDomainHymnsAction"_s);
        if (!add)
            return fail(u"no hymn pack entry"_s);
        const QString added = u"Added 83 public-domain hymns to your Library."_s;
        return m_watchdog.measure([&] { add->trigger(); }, [&] {
            return m_window->statusBar()->currentMessage() == added && m_window->engine()->songs.size() == 83;
        });
    }

    QTemporaryDir m_work;
    ryx::test::GuiWatchdog m_watchdog;
    std::unique_ptr<ryx::ShellWindow> m_window;
    std::unique_ptr<ryx::StreamPanelDialog> m_dialog;
};

} // namespace guiwaits
