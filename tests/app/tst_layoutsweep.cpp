// The main window at the sizes and pixel ratios volunteers use, each workspace shown, and
// every window its menus and pills open: no text cut off by its control, no two controls drawn over
// each other, no developer's word on screen.
#include "LayoutChecks.h"
#include "MenuOpeners.h"
#include "ShellTestSupport.h"

#include "engine/KelvaneEngine.h"
#include "output/ndi/NdiRuntime.h"
#include "panels/cueplan/CuePlanSidebar.h"
#include "panels/cueplan/CueRowWidget.h"
#include "panels/library/LibrarySongList.h"

#include "../common/OffscreenDisplay.h"
#include "../common/PulseSinks.h"

#include <QApplication>
#include <QDialog>
#include <QJsonArray>
#include <QJsonObject>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QDir>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QScreen>
#include <QScrollArea>
#include <QSet>
#include <QSizeGrip>
#include <QSplitterHandle>
#include <QTest>
#include <QTimer>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// Children meant to sit over a sibling.
bool isOverlay(const QWidget* widget)
{
    // A splitter's handle reaches a few pixels over its neighbours to be easier to grab.
    if (qobject_cast<const QSizeGrip*>(widget) || qobject_cast<const QSplitterHandle*>(widget))
        return true;
    // An output's layers (messages, lower thirds, props) are drawn over its slide.
    if (widget->inherits("ryx::OverlayCompositor"))
        return true;
    // The sign-in prompt is a card floated over the window's corner until answered.
    return widget->objectName() == u"SignInPrompt"_s;
}

QStringList findings(QWidget* root, const QString& where)
{
    return layoutcheck::clippedTexts(root, where) + layoutcheck::overlaps(root, where, isOverlay)
        + layoutcheck::developerTexts(root, where);
}

QString menuPath(QMenuBar* bar, const QAction* wanted)
{
    std::function<QString(const QMenu*)> find = [&](const QMenu* menu) -> QString {
        for (const QAction* action : menu->actions()) {
            if (action == wanted)
                return action->text().remove(u'&');
            if (action->menu()) {
                if (const QString below = find(action->menu()); !below.isEmpty())
                    return action->text().remove(u'&') + u" → "_s + below;
            }
        }
        return {};
    };
    for (const QAction* top : bar->actions()) {
        if (top->menu()) {
            if (const QString path = find(top->menu()); !path.isEmpty())
                return top->text().remove(u'&') + u" → "_s + path;
        }
    }
    return wanted->objectName();
}

} // namespace

class LayoutSweepTest : public QObject {
    Q_OBJECT

private slots:
    // The sweep at pixel ratio two runs in a child process beside this one's, in a home of
    // its own (settings, library, documents), so the longest test of the suite takes half
    // as long.
    void initTestCase()
    {
        // The tour and the privacy sheet open on the launch pill's clock, as modal sheets: on a
        // busy machine one would come up in the middle of the sweep and hold it.
        qputenv("RYX_NO_LAUNCH_SHEETS", "1");
        shelltest::prepareApplication();
        if (QGuiApplication::primaryScreen()->devicePixelRatio() != 1.0)
            return;
        QVERIFY(m_childHome.isValid());
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(u"QT_SCALE_FACTOR"_s, u"2"_s);
        const QString home = m_childHome.path();
        for (const QString& folder : {u"/.config"_s, u"/.local/share"_s, u"/.cache"_s, u"/Documents"_s})
            QVERIFY(QDir().mkpath(home + folder));
        environment.insert(u"HOME"_s, home);
        environment.insert(u"XDG_CONFIG_HOME"_s, home + u"/.config"_s);
        environment.insert(u"XDG_DATA_HOME"_s, home + u"/.local/share"_s);
        environment.insert(u"XDG_CACHE_HOME"_s, home + u"/.cache"_s);
        m_child.setProcessEnvironment(environment);
        m_child.setProcessChannelMode(QProcess::MergedChannels);
        m_child.start(QCoreApplication::applicationFilePath(), {u"sweep"_s});
        QVERIFY(m_child.waitForStarted());
    }

    void sweep_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addRow("1366x768") << QSize(1366, 768);
        QTest::addRow("1920x1080") << QSize(1920, 1080);
    }

    // At this process's pixel ratio: the offscreen platform cannot change it once running.
    void sweep()
    {
        QFETCH(QSize, size);
        const qreal ratio = QGuiApplication::primaryScreen()->devicePixelRatio();
        const QJsonObject display{{u"name"_s, u"sweep"_s}, {u"x"_s, 0}, {u"y"_s, 0},
                                  {u"width"_s, int(size.width() * ratio)}, {u"height"_s, int(size.height() * ratio)},
                                  {u"logicalDpi"_s, 96}, {u"logicalBaseDpi"_s, 96}, {u"dpr"_s, 1}};
        QVERIFY(ryx::test::setOffscreenConfiguration(QJsonObject{{u"screens"_s, QJsonArray{display}}}));
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        QCOMPARE(screen.size(), size);
        QCOMPARE(QGuiApplication::primaryScreen()->devicePixelRatio(), ratio);
        const QString at = u" at %1×%2 ×%3"_s.arg(size.width()).arg(size.height()).arg(ratio);

        auto window = shelltest::openWindow();
        window->setGeometry(screen);
        shelltest::buildLiveService(*window);

        QStringList found;
        const QStringList workspaces = {u"Stage"_s, u"Song"_s, u"Edit"_s, u"Bible"_s, u"Looks"_s, u"Cue Plan"_s};
        for (int index = 0; index < workspaces.size(); ++index) {
            window->findChild<QAction*>(u"workspace%1Action"_s.arg(index))->trigger();
            QCoreApplication::processEvents();
            found << findings(window.get(), u"main window, %1 workspace"_s.arg(workspaces.at(index)) + at);
        }

        // Each window is checked while shown, so one run in a loop of its own is seen too.
        const auto sweepWindow = [&](const QString& where, const std::function<void()>& open) {
            QVERIFY2(menuopeners::lookAtOpenedWindow(open, [&](QWidget* opened) { found << findings(opened, where); }),
                     qPrintable(where + u" opened no window, or stays open"_s));
        };
        for (const QString& name : menuopeners::kOpeners) {
            QAction* action = window->findChild<QAction*>(name);
            QVERIFY2(action, qPrintable(name));
            sweepWindow(menuPath(window->menuBar(), action) + at, [action] { action->trigger(); });
            if (QTest::currentTestFailed())
                return;
        }
        // The top bar's pills that open a window: the venue list, the NDI installer while
        // there is no runtime, and detection's settings while no speech model is set.
        QStringList pills = {u"VenuePill"_s, u"ListenPill"_s};
        if (!ryx::isNdiRuntimeInstalled())
            pills << u"NdiPill"_s;
        for (const QString& name : pills) {
            QWidget* pill = window->findChild<QWidget*>(name);
            QVERIFY2(pill && pill->isVisible(), qPrintable(name));
            sweepWindow(name + at, [pill] { QTest::mouseClick(pill, Qt::LeftButton); });
            if (QTest::currentTestFailed())
                return;
        }

        // One line each: QtTest cuts a long failure message short.
        for (const QString& finding : found)
            qWarning().noquote() << finding;
        QVERIFY2(found.isEmpty(), qPrintable(u"%1 faults, listed above"_s.arg(found.size())));
    }

    // With a full library and a long order, the sidebar shows a handful of each, whatever
    // the media tray below them takes.
    void listsHaveRoom_data() { sweep_data(); }

    void listsHaveRoom()
    {
        QFETCH(QSize, size);
        QVERIFY(ryx::test::setOffscreenDisplay(size, 1));
        auto window = shelltest::openWindow();
        window->setGeometry(QGuiApplication::primaryScreen()->geometry());
        window->findChild<QAction*>(u"publicDomainHymnsAction"_s)->trigger();
        ryx::KelvaneEngine* engine = window->engine();
        QTRY_COMPARE_WITH_TIMEOUT(engine->songs.size(), 83, 60000);
        for (int cue = 0; cue < 14; ++cue)
            engine->appendCue(enginetest::namedCue(cue, 2));
        QTRY_VERIFY(window->findChild<ryx::CuePlanSidebar*>()->findChildren<ryx::CueRowWidget*>().size() >= 14);
        QCoreApplication::processEvents();

        const auto shownRows = [](const QScrollArea* scroll, const QList<QWidget*>& rows) {
            int shown = 0;
            for (const QWidget* row : rows) {
                const QRect inViewport(row->mapTo(scroll->viewport(), QPoint(0, 0)), row->size());
                shown += row->isVisible() && scroll->viewport()->rect().contains(inViewport) ? 1 : 0;
            }
            return shown;
        };
        auto* songs = window->findChild<ryx::LibrarySongList*>();
        QVERIFY(songs);
        QScrollArea* songScroll = nullptr;
        for (QWidget* up = songs; up && !songScroll; up = up->parentWidget())
            songScroll = qobject_cast<QScrollArea*>(up);
        QVERIFY(songScroll);
        // A song card with its author, and the gap below it.
        const int card = 28 + 10 + 2;
        QVERIFY2(songScroll->viewport()->height() >= 3 * card,
                 qPrintable(u"the library shows %1 px of songs"_s.arg(songScroll->viewport()->height())));

        QList<QWidget*> cueRows;
        for (ryx::CueRowWidget* row : window->findChild<ryx::CuePlanSidebar*>()->findChildren<ryx::CueRowWidget*>())
            cueRows << row;
        QScrollArea* cueScroll = nullptr;
        for (QWidget* up = cueRows.constFirst(); up && !cueScroll; up = up->parentWidget())
            cueScroll = qobject_cast<QScrollArea*>(up);
        QVERIFY(cueScroll);
        QVERIFY2(shownRows(cueScroll, cueRows) >= 5, qPrintable(u"the order shows %1 cues"_s.arg(shownRows(cueScroll, cueRows))));
    }

    // The same sweep in the child process started at the beginning, whose every screen has
    // twice the pixels.
    void sweepAtPixelRatioTwo()
    {
        QCOMPARE(QGuiApplication::primaryScreen()->devicePixelRatio(), 1.0);
        if (m_child.state() != QProcess::NotRunning)
            QVERIFY(m_child.waitForFinished(-1));
        const QString output = QString::fromUtf8(m_child.readAll());
        if (m_child.exitStatus() != QProcess::NormalExit || m_child.exitCode() != 0)
            qWarning().noquote() << output;
        QCOMPARE(m_child.exitStatus(), QProcess::NormalExit);
        QCOMPARE(m_child.exitCode(), 0);
        QVERIFY2(output.contains(u"sweep(1920x1080)"_s), qPrintable(output.right(2000)));
    }

private:
    QTemporaryDir m_childHome;
    QProcess m_child;
};

KELVANE_PULSE_TEST_MAIN_WITH(QApplication, LayoutSweepTest)
#include "tst_layoutsweep.moc"
