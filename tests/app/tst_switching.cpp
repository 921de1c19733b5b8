// The main window's switches as the operator meets them: the two output toggles and their
// status lines, the saved panel widths, the matcher pill, menu commands by title, the
// documents folder, and the picture of the program NDI feed.
#include "ShellTestSupport.h"

#include "engine/KelvaneEngine.h"
#include "engine/media/MediaDecoder.h"
#include "app/shell/DocumentsFolderOpener.h"
#include "app/shell/ProgramFramePlacement.h"
#include "output/OutputSettings.h"
#include "output/ndi/NdiSender.h"
#include "output/windows/LiveOutputWindow.h"
#include "output/windows/StageDisplayWindow.h"
#include "render/slides/SlideRenderer.h"
#include "panels/output/OutputPanel.h"

#include "../common/OffscreenDisplay.h"
#include "../common/PulseSinks.h"

#include <QDesktopServices>
#include <QLabel>
#include <QMenuBar>
#include <QSignalSpy>
#include <QSplitter>
#include <QUrl>

using namespace Qt::StringLiterals;
using ryx::ShellWindow;
using ryx::test::FakeDisplay;

namespace {

// Two full-HD displays side by side: B begins at x = 1920, just past A's last column 1919, so the
// two never overlap.
const FakeDisplay kA{u"A"_s, QRect(0, 0, 1920, 1080)};
const FakeDisplay kB{u"B"_s, QRect(1920, 0, 1920, 1080)};

} // namespace

// Takes the desktop's "open this folder" requests.
class UrlCatcher : public QObject {
    Q_OBJECT
public:
    QList<QUrl> urls;
public slots:
    // Called by its name, given as the text "open" in documentsFolder(), so renaming it or
    // changing its QUrl parameter compiles and then fails at run time.
    void open(const QUrl& url) { urls << url; }
};

// Qt Test runs init() before every test function and every data row, so each starts with both
// displays again, even after a row that left only one. Each window test opens its own window and
// shares no members with the others.
class SwitchingTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { shelltest::prepareApplication(); }
    void init() { QVERIFY(ryx::test::setDisplays({kA, kB})); }

    void switchedOffOutputsStayClosed();
    void togglesReuseOneWindow_data();
    void togglesReuseOneWindow();
    void stageToggleTexts();
    void panelWidths();
    void matcherPill_data();
    void matcherPill();
    void menuCommandByName();
    void documentsFolder();
    void programFramePlacement_data();
    void programFramePlacement();
    void programBasePicture();
};

void SwitchingTest::switchedOffOutputsStayClosed()
{
    auto window = shelltest::openWindow([] {
        for (const QString id : {u"audience"_s, u"stage"_s}) {
            // Read, change one flag, write back: the output's other settings keep the values they
            // were read with.
            ryx::Output output = ryx::readOutputSettings(id);
            output.enabled = false;
            ryx::writeOutputSettings(id, output);
        }
    });
    // A switched-off output must not even create its window, so the pointer stays null and the
    // status line is the operator's only answer.
    window->toggleAudienceOutput();
    QVERIFY(!window->audienceWindow());
    QCOMPARE(shelltest::statusText(*window), u"Audience output is switched off in Screen Setup."_s);
    window->toggleStageOutput();
    QVERIFY(!window->stageWindow());
    QCOMPARE(shelltest::statusText(*window), u"Stage output is switched off in Screen Setup."_s);
    // Still there after three seconds, gone after four.
    QTest::qWait(3300);
    QCOMPARE(shelltest::statusText(*window), u"Stage output is switched off in Screen Setup."_s);
    // Polls for up to two seconds on top of the 3.3 already waited, so the text has to clear by
    // about 5.3 seconds.
    QTRY_COMPARE_WITH_TIMEOUT(shelltest::statusText(*window), QString(), 2000);
}

void SwitchingTest::togglesReuseOneWindow_data()
{
    QTest::addColumn<int>("displays");
    QTest::addColumn<QString>("opened");
    QTest::newRow("one display") << 1 << u"Output (mirrored — 1 screen)"_s;
    QTest::newRow("two displays") << 2 << u"Output on external display"_s;
}

void SwitchingTest::togglesReuseOneWindow()
{
    QFETCH(int, displays);
    QFETCH(QString, opened);
    // Replaces the pair set by init(), and does so before the window opens, so the window starts
    // with this row's displays.
    QVERIFY(ryx::test::setDisplays(displays == 1 ? QList<FakeDisplay>{kA} : QList<FakeDisplay>{kA, kB}));
    auto window = shelltest::openWindow();
    QToolButton* audience = shelltest::outputToggle(*window, u"AUD"_s);
    QTest::mouseClick(audience, Qt::LeftButton);
    // A QPointer turns null when its object is deleted. A new window that happened to get the old
    // address could therefore not pass for the first one in the comparison below.
    QPointer<ryx::LiveOutputWindow> first = window->audienceWindow();
    QVERIFY(first && first->isPlaced());
    QCOMPARE(shelltest::statusText(*window), opened);
    QCOMPARE(audience->text(), u"AUD ON"_s);

    QTest::mouseClick(audience, Qt::LeftButton);
    // Closing only takes the window off its display. The object lives on, which is why it can
    // still be asked here and be used again by the third click.
    QVERIFY(!first->isPlaced());
    QCOMPARE(shelltest::statusText(*window), u"Output closed"_s);
    QCOMPARE(audience->text(), u"AUD OFF"_s);

    QTest::mouseClick(audience, Qt::LeftButton);
    QCOMPARE(window->audienceWindow(), first.data());
    QVERIFY(first->isPlaced());
}

void SwitchingTest::stageToggleTexts()
{
    auto window = shelltest::openWindow();
    QToolButton* stage = shelltest::outputToggle(*window, u"STG"_s);
    QTest::mouseClick(stage, Qt::LeftButton);
    QVERIFY(window->stageWindow()->isPlaced());
    QCOMPARE(shelltest::statusText(*window), u"Stage display shown"_s);
    QTest::mouseClick(stage, Qt::LeftButton);
    // Read through the pointer after closing, so the stage window too must outlive its own
    // closing.
    QVERIFY(!window->stageWindow()->isPlaced());
    QCOMPARE(shelltest::statusText(*window), u"Stage display closed"_s);
}

void SwitchingTest::panelWidths()
{
    auto window = shelltest::openWindow([] {
        QSettings settings;
        // An impossible sidebar width beside a usable right panel width: the first has to be
        // limited, the second applied exactly.
        settings.setValue(u"layout/sidebarWidth"_s, 5000);
        settings.setValue(u"layout/rightPanelWidth"_s, 500);
    });
    window->resize(1600, 900);
    QCoreApplication::processEvents();
    // QSplitter becomes the parent of the widgets put in it, so the centre's parent is the
    // splitter itself. A wrapper widget placed between them would make the cast return null and
    // stop the test here.
    auto* inner = window->findChild<QWidget*>(u"CenterStage"_s)->parentWidget();
    auto* innerSplitter = qobject_cast<QSplitter*>(inner);
    QVERIFY(innerSplitter);
    QTRY_COMPARE(window->outputPanel()->width(), 500);
    QVERIFY(innerSplitter->sizes().constFirst() <= 420); // 5000 was not applied

    // Dragging the sidebar's edge stores the new width.
    QWidget* handle = innerSplitter->handle(1);
    // Handle 1 lies between the first and second pane. Handle 0 exists in every QSplitter but is
    // always hidden, so it can't be dragged.
    const QPoint grip = handle->rect().center();
    QTest::mousePress(handle, Qt::LeftButton, {}, grip);
    QTest::mouseMove(handle, grip + QPoint(40, 0));
    QTest::mouseRelease(handle, Qt::LeftButton, {}, grip + QPoint(40, 0));
    // Compared with the splitter's real size, not with the old width plus 40, because a width
    // limit may stop the drag early.
    QTRY_COMPARE(QSettings().value(u"layout/sidebarWidth"_s).toInt(), innerSplitter->sizes().constFirst());
    QVERIFY(QSettings().value(u"layout/sidebarWidth"_s).toInt() != 5000);
    QCOMPARE(QSettings().value(u"layout/rightPanelWidth"_s).toInt(), window->outputPanel()->width());
}

void SwitchingTest::matcherPill_data()
{
    QTest::addColumn<bool>("visible");
    QTest::addColumn<double>("confidence");
    QTest::addColumn<QString>("text"); // empty: hidden
    QTest::addColumn<QString>("background");
    // 0.049 and 0.05 stand on either side of the floor: just below it the pill is hidden, exactly
    // on it the pill shows 5%.
    QTest::newRow("below the floor") << true << 0.049 << QString() << QString();
    QTest::newRow("at the floor, dim") << true << 0.05 << u"5%"_s << u"#ff1a1a1a"_s;
    // Colours are written #AARRGGBB. Alpha 26 is 38 of 255, so the green is about 15 percent
    // opaque, while the dim grey with ff is solid.
    QTest::newRow("green from 0.55") << true << 0.55 << u"55%"_s << u"#2622c55e"_s;
    // 0.555 is 55.5 percent and must read 56%; cutting the fraction off would give 55%.
    QTest::newRow("half rounds away from zero") << true << 0.555 << u"56%"_s << u"#2622c55e"_s;
    QTest::newRow("not listening") << false << 0.9 << QString() << QString();
}

void SwitchingTest::matcherPill()
{
    QFETCH(bool, visible);
    QFETCH(double, confidence);
    QFETCH(QString, text);
    QFETCH(QString, background);
    auto window = shelltest::openWindow();
    auto* pill = window->findChild<QWidget*>(u"MatcherPill"_s);
    QVERIFY(pill);
    window->updateMatcherPill(true, 0.7); // shown before, so hiding is seen
    window->updateMatcherPill(visible, confidence);
    // isVisible() is true only if all parents are shown as well, so this also relies on the window
    // being on screen.
    QCOMPARE(pill->isVisible(), !text.isEmpty());
    if (text.isEmpty())
        return;
    const QList<QLabel*> labels = pill->findChildren<QLabel*>();
    // The percentage is the pill's second label in child order. Adding a label before it, or
    // swapping the two, breaks this line.
    QCOMPARE(labels.at(1)->text(), text);
    // Compared as a whole string, so any change of spacing, radius or selector in the pill's style
    // has to be repeated here.
    QCOMPARE(pill->styleSheet(), u"#MatcherPill{background:%1;border-radius:9px;}"_s.arg(background));
}

void SwitchingTest::menuCommandByName()
{
    auto window = shelltest::openWindow();
    QMenu* tools = window->menuBar()->addMenu(u"&Tools"_s);
    QMenu* nested = tools->addMenu(u"More"_s);
    // A decoy: its title also begins with "Gallery" and it comes earlier in the menu, so a search
    // by title could hit it first.
    QAction* deep = nested->addAction(u"Gallery deep"_s);
    deep->setObjectName(u"deepAction"_s);
    tools->addSeparator();
    QAction* gallery = tools->addAction(u"&Gallery…"_s);
    gallery->setObjectName(u"galleryAction"_s);
    QSignalSpy deepSpy(deep, &QAction::triggered);
    QSignalSpy gallerySpy(gallery, &QAction::triggered);
    // The first argument is matched against the action's object name. The second is the name shown
    // to the operator when nothing matches, as the last call below shows.
    window->triggerMenuAction(u"galleryAction"_s, u"Gallery"_s);
    QCOMPARE(gallerySpy.count(), 1);
    QCOMPARE(deepSpy.count(), 0);
    window->triggerMenuAction(u"deepAction"_s, u"Deep"_s); // in a submenu too
    QCOMPARE(deepSpy.count(), 1);
    window->triggerMenuAction(u"galleryaction"_s, u"Gallery"_s); // case-sensitive
    QCOMPARE(gallerySpy.count(), 1);
    QCOMPARE(shelltest::statusText(*window), u"Gallery is not available in this build."_s);
}

void SwitchingTest::documentsFolder()
{
    enginetest::resetLibrary();
    UrlCatcher catcher;
    // Within this process, file URLs now go to the catcher, so no file manager opens during the
    // test.
    QDesktopServices::setUrlHandler(u"file"_s, &catcher, "open");
    ryx::openDocumentsFolder();
    // Taken off before the checks, because a failing QCOMPARE returns at once and would skip it.
    QDesktopServices::unsetUrlHandler(u"file"_s);
    QCOMPARE(catcher.urls.size(), 1);
    QVERIFY(catcher.urls.constFirst().isLocalFile());
    // isDir() is true only for a folder that exists, so a well-formed path to a missing folder
    // fails.
    QVERIFY(QFileInfo(catcher.urls.constFirst().toLocalFile()).isDir());
}

void SwitchingTest::programFramePlacement_data()
{
    QTest::addColumn<QSize>("frameSize");
    QTest::addColumn<int>("fit");
    QTest::addColumn<QRect>("drawn");
    QTest::newRow("16:9 fit fills the canvas") << QSize(1280, 720) << 1 << QRect(0, 0, 1920, 1080);
    // To cover 1920x1080, the larger ratio wins: 1920/1000 = 1.92 gives 1920x1920, and centring
    // puts y at (1080 - 1920) / 2 = -420, cut off equally above and below.
    QTest::newRow("square fill covers") << QSize(1000, 1000) << 0 << QRect(0, -420, 1920, 1920);
    QTest::newRow("square tile covers") << QSize(1000, 1000) << 3 << QRect(0, -420, 1920, 1920);
    // To fit inside, the smaller ratio wins: 1080/1000 = 1.08 gives 1080x1080, and x is (1920 -
    // 1080) / 2 = 420, leaving equal bars left and right.
    QTest::newRow("square fit letterboxes") << QSize(1000, 1000) << 1 << QRect(420, 0, 1080, 1080);
    QTest::newRow("square blurred fill sits inside") << QSize(1000, 1000) << 4 << QRect(420, 0, 1080, 1080);
    QTest::newRow("stretch") << QSize(1000, 1000) << 2 << QRect(0, 0, 1920, 1080);
}

void SwitchingTest::programFramePlacement()
{
    QFETCH(QSize, frameSize);
    QFETCH(int, fit);
    QFETCH(QRect, drawn);
    // The rows give the fit as a number, so reordering the MediaFit enumerators changes what they
    // test without a compile error.
    QCOMPARE(ryx::programFrameRect(frameSize, ryx::MediaFit(fit)), drawn);
}

void SwitchingTest::programBasePicture()
{
    qputenv("RYX_NDI_DLL", KELVANE_NDI_STANDIN);
    auto window = shelltest::openWindow();
    // Idle, the sender leaves the picture alone.
    window->pushProgramNdiFrame();
    QVERIFY(window->programBasePicture().isNull());

    ryx::NdiSender* sender = window->programNdiSender();
    QVERIFY(sender->start(u"Kelvane Test"_s));
    // A successful start() does not mean the sender is live yet. The push has to wait for Live,
    // since a push while idle leaves the picture null.
    QTRY_COMPARE(sender->status(), ryx::NdiSender::Status::Live);
    window->pushProgramNdiFrame();
    const QImage picture = window->programBasePicture();
    QCOMPARE(picture.size(), QSize(1920, 1080));
    // Nothing live: the empty slide as the renderer draws it, with no video over it.
    const QImage expected = ryx::renderSlideFrame(window->engine()->liveSlide(), window->engine()->activeTheme);
    // Only the centre pixel is compared, at 1920/2 and 1080/2; the size check above covers the
    // picture's dimensions.
    QCOMPARE(picture.pixelColor(960, 540), expected.pixelColor(960, 540));
    sender->stop();
}

KELVANE_PULSE_TEST_MAIN_WITH(QApplication, SwitchingTest)
#include "tst_switching.moc"
