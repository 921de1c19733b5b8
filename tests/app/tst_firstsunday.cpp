// A first Sunday, run as a new volunteer runs it, in the real main window on a 1920×1080
// display with the audience output on a second one: two songs typed into New Song, John
// 3:16-18 from the Bible workspace, a countdown from the timer controls, a lower third and
// a picture; each taken live from its cue row and checked on the audience window's own
// picture; the look changed and a song edited; then the program started again on the same
// library, where the whole service is still there.
#include "ShellTestSupport.h"
#include "common/WidgetsByText.h"

#include "../common/DialogDriver.h"
#include "../common/OffscreenDisplay.h"
#include "../scripture/WorkspaceTestSupport.h"

#include "app/shell/DialogOpeners.h"
#include "dialogs/CreateSongDialog.h"
#include "model/service/LowerThird.h"
#include "engine/KelvaneEngine.h"
#include "output/windows/LiveOutputWindow.h"
#include "panels/cueplan/CueRowWidget.h"
#include "render/slides/SlideLayerCache.h"
#include "render/slides/SlideRenderer.h"
#include "scripture/bible/ExecutableFolder.h"

#include <QAction>
#include <QCheckBox>
#include <QContextMenuEvent>
#include <QDir>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QSettings>
#include <QSpinBox>
#include <QStandardPaths>

using namespace Qt::StringLiterals;
using ryx::test::withPlaceholder;
using ryx::test::withText;
using ryx::test::FakeDisplay;

namespace {

const FakeDisplay kOperator{u"Operator"_s, QRect(0, 0, 1920, 1080)};
const FakeDisplay kProjector{u"Projector"_s, QRect(1920, 0, 1920, 1080)};

// File ▸ New Song…, typed and added to the service as a person does it.
bool typeNewSong(ryx::ShellWindow& window, const QString& title, const QString& lyrics)
{
    auto* action = window.findChild<QAction*>(u"newSongAction"_s);
    if (!action)
        return false;
    action->trigger();
    // It deletes itself on closing.
    QPointer<ryx::CreateSongDialog> dialog = qobject_cast<ryx::CreateSongDialog*>(QApplication::activeModalWidget());
    if (!dialog || !QTest::qWaitForWindowExposed(dialog))
        return false;
    QLineEdit* titleField = withPlaceholder(dialog, u"Song title"_s);
    auto* lyricsField = dialog->findChild<QPlainTextEdit*>();
    auto* alsoInService = withText<QCheckBox>(dialog, u"Also add to current service"_s);
    auto* add = withText<QPushButton>(dialog, u"Add Song"_s);
    if (!titleField || !lyricsField || !alsoInService || !add)
        return false;
    QTest::keyClicks(titleField, title);
    lyricsField->setFocus();
    for (const QString& line : lyrics.split(u'\n')) {
        QTest::keyClicks(lyricsField, line);
        QTest::keyClick(lyricsField, Qt::Key_Return);
    }
    QTest::mouseClick(alsoInService, Qt::LeftButton);
    QTest::mouseClick(add, Qt::LeftButton);
    workspacetest::settle();
    return !dialog;
}

QList<ryx::CueRowWidget*> cueRows(ryx::ShellWindow& window)
{
    QList<ryx::CueRowWidget*> rows;
    for (auto* row : window.findChildren<ryx::CueRowWidget*>()) {
        if (row->isVisible())
            rows.append(row);
    }
    std::ranges::sort(rows, [](auto* a, auto* b) { return a->look().position < b->look().position; });
    return rows;
}

// "title · n" for every row of the cue plan, as the rows show them.
QStringList planRows(ryx::ShellWindow& window)
{
    QStringList shown;
    for (auto* row : cueRows(window))
        shown.append(u"%1 · %2"_s.arg(row->look().title).arg(row->look().slideCount));
    return shown;
}

bool takeLive(ryx::ShellWindow& window, int position)
{
    const QList<ryx::CueRowWidget*> rows = cueRows(window);
    if (position >= rows.size())
        return false;
    QTest::mouseClick(rows.at(position), Qt::LeftButton);
    workspacetest::settle();
    return true;
}

// The 16:9 picture the audience window shows, small enough that glyph edges drawn at
// another scale do not count.
QImage audiencePicture(ryx::ShellWindow& window)
{
    ryx::finishPreparedSlideLayers();
    const QImage grabbed = window.audienceWindow()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    return grabbed.scaled(192, 108, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

// How far apart two pictures are: the share of pixels whose colours differ visibly.
double apart(const QImage& a, const QImage& b)
{
    int differ = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QColor p = a.pixelColor(x, y);
            const QColor q = b.pixelColor(x, y);
            differ += std::abs(p.red() - q.red()) + std::abs(p.green() - q.green()) + std::abs(p.blue() - q.blue()) > 24;
        }
    }
    return double(differ) / double(a.width() * a.height());
}

// The audience window shows the live slide as the renderer draws it (its fade over).
bool showsLiveSlide(ryx::ShellWindow& window)
{
    ryx::KelvaneEngine& engine = *window.engine();
    const QImage expected = ryx::renderSlideFrame(engine.liveSlide(), engine.activeTheme)
                                .convertToFormat(QImage::Format_RGB32)
                                .scaled(192, 108, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return apart(audiencePicture(window), expected) < 0.01;
}

bool anErrorIsShown()
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (qobject_cast<QMessageBox*>(widget) && widget->isVisible())
            return true;
    }
    return false;
}

QImage solidPicture(const QString& path, QColor colour)
{
    QImage image(640, 360, QImage::Format_RGB32);
    image.fill(colour);
    image.save(path);
    return image;
}

bool near(QColor a, QColor b)
{
    return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue()) < 30;
}

const QString kMorning = u"Verse 1\nMorning light is breaking\nover every hill\n\nChorus\nSing to the maker\nsing to the king"_s;
const QString kEvening = u"Verse 1\nNow the day is over\nnight is drawing nigh\n\nVerse 2\nJesus give the weary\ncalm and sweet repose"_s;

} // namespace

class FirstSundayTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        shelltest::prepareApplication();
        ryx::overrideExecutableFolder(QStringLiteral(KELVANE_APP_DIR));
        QVERIFY(ryx::test::setDisplays({kOperator, kProjector}));
    }

    void aWholeService();
};

void FirstSundayTest::aWholeService()
{
    const QString pictureFile = QDir(QStandardPaths::writableLocation(QStandardPaths::TempLocation))
                                    .filePath(u"first-sunday-welcome.png"_s);
    auto window = shelltest::openWindow([] { QSettings().setValue(u"screen/audienceDisplay"_s, u"Projector"_s); });
    window->setGeometry(kOperator.geometry);
    workspacetest::settle();
    ryx::KelvaneEngine* engine = window->engine();

    // Two songs typed in, section headings and all.
    QVERIFY(typeNewSong(*window, u"Morning Light"_s, kMorning));
    QVERIFY(typeNewSong(*window, u"Evening Hymn"_s, kEvening));
    QTRY_COMPARE(planRows(*window), (QStringList{u"Morning Light · 2"_s, u"Evening Hymn · 2"_s}));

    // John 3:16-18 typed in the Bible workspace and added from its verse menu.
    window->switchWorkspace(3);
    auto* bible = window->findChild<ryx::BibleWorkspace*>();
    QVERIFY(bible && bible->isVisible());
    QLineEdit* reference = workspacetest::fieldWithPlaceholder(*bible, u"John 3:1-36"_s);
    QVERIFY(reference);
    reference->setFocus();
    QTest::keyClicks(reference, u"John 3:16-18"_s);
    QTest::keyClick(reference, Qt::Key_Return);
    workspacetest::settle();
    QFrame* tile = workspacetest::tileOf(*bible, 17);
    QVERIFY(tile);
    {
        ryx::test::DialogDriver driver;
        driver.chooseMenu({u"Add Passage to Plan"_s});
        QContextMenuEvent event(QContextMenuEvent::Mouse, tile->rect().center(), tile->mapToGlobal(tile->rect().center()));
        QApplication::sendEvent(tile, &event);
        QVERIFY(driver.waitAnswered());
    }
    workspacetest::settle();

    // A lower third made in its editor joins the plan; so does a picture.
    ryx::LowerThird speaker;
    speaker.title = u"Pastor Ann Lee"_s;
    speaker.subtitle = u"Welcome"_s;
    engine->upsertLowerThird(speaker);
    const QColor green(30, 160, 90);
    solidPicture(pictureFile, green);
    QVERIFY(!engine->addMediaFile(pictureFile, false).isEmpty());
    ryx::Cue picture;
    picture.title = u"Welcome picture"_s;
    picture.kind = ryx::CueKind::Media;
    ryx::Slide image;
    image.kind = ryx::SlideKind::Image;
    image.source = pictureFile;
    picture.slides = {image};
    engine->appendCue(picture);
    const QStringList service{u"Morning Light · 2"_s, u"Evening Hymn · 2"_s, u"John 3:16-18 · 3"_s,
                              u"Pastor Ann Lee · 1"_s, u"Welcome picture · 1"_s};
    QTRY_COMPARE(planRows(*window), service);
    QVERIFY(!anErrorIsShown());

    // Live on the audience screen: the first song, stepped with the arrow key.
    QVERIFY(takeLive(*window, 0));
    QToolButton* audience = shelltest::outputToggle(*window, u"AUD"_s);
    QVERIFY(audience);
    QTest::mouseClick(audience, Qt::LeftButton);
    QCOMPARE(audience->text(), u"AUD ON"_s);
    QVERIFY(window->audienceWindow() && QTest::qWaitForWindowExposed(window->audienceWindow()));
    QCOMPARE(engine->liveSlide().lines, (QStringList{u"Morning light is breaking"_s, u"over every hill"_s}));
    QTRY_VERIFY(showsLiveSlide(*window));
    QTest::keyClick(window.get(), Qt::Key_Right);
    QCOMPARE(engine->liveSlide().lines, (QStringList{u"Sing to the maker"_s, u"sing to the king"_s}));
    QTRY_VERIFY(showsLiveSlide(*window));

    // The look changed while live: the audience sees it at once.
    engine->setActiveTheme(u"bold-red"_s);
    QTRY_VERIFY(near(audiencePicture(*window).pixelColor(2, 2), QColor(200, 16, 46)));
    QTRY_VERIFY(showsLiveSlide(*window));

    // The passage, a verse a slide, each with its reference.
    QVERIFY(takeLive(*window, 2));
    QVERIFY(engine->liveSlide().verses.join(u' ').contains(u"For God so loved the world"_s));
    QTRY_VERIFY(showsLiveSlide(*window));
    QTest::keyClick(window.get(), Qt::Key_Right);
    QTest::keyClick(window.get(), Qt::Key_Right);
    QVERIFY(engine->liveSlide().verses.join(u' ').contains(u"He that believeth on him is not condemned"_s));
    QVERIFY(engine->liveSlide().reference.startsWith(u"John 3:"_s));
    QTRY_VERIFY(showsLiveSlide(*window));

    // A one-minute countdown on every screen from the timer controls, then stopped.
    QToolButton* timersTab = nullptr;
    for (auto* button : window->findChildren<QToolButton*>(u"RailBtn"_s)) {
        if (button->property("railSym").toString() == u"timer"_s)
            timersTab = button;
    }
    QVERIFY(timersTab);
    QTest::mouseClick(timersTab, Qt::LeftButton);
    QSpinBox* minutes = nullptr;
    for (auto* spin : window->findChildren<QSpinBox*>()) {
        if (spin->suffix() == u"m"_s)
            minutes = spin;
    }
    QVERIFY(minutes);
    QWidget* timers = minutes;
    while (timers && timers->objectName() != u"RightPanel"_s)
        timers = timers->parentWidget();
    QVERIFY(timers);
    QVERIFY2(timers->isVisible(), "the timer controls are not on screen");
    auto* everyScreen = withText<QToolButton>(timers, u"ALL"_s);
    auto* start = withText<QPushButton>(timers, u"START"_s);
    QVERIFY(everyScreen && start);
    minutes->setValue(1);
    QTest::mouseClick(everyScreen, Qt::LeftButton);
    const QImage before = audiencePicture(*window);
    QTest::mouseClick(start, Qt::LeftButton);
    // The card sits in the picture's lower right corner.
    QTRY_VERIFY(apart(audiencePicture(*window).copy(130, 80, 62, 28), before.copy(130, 80, 62, 28)) > 0.05);
    QPushButton* stop = withText<QPushButton>(timers, u"Stop Timer"_s);
    QVERIFY(stop);
    QTest::mouseClick(stop, Qt::LeftButton);
    QTRY_VERIFY(showsLiveSlide(*window));

    // The lower third over the passage, then the picture.
    QVERIFY(takeLive(*window, 3));
    QTRY_VERIFY(apart(audiencePicture(*window).copy(0, 70, 192, 38), before.copy(0, 70, 192, 38)) > 0.02);
    QVERIFY(takeLive(*window, 4));
    QTRY_VERIFY(near(audiencePicture(*window).pixelColor(96, 54), green));

    // A slide edited in the cue's form: the evening hymn's second verse, its last line.
    ryx::openCueDialog(engine, window.get(), engine->runningOrder.at(1).id);
    auto* edit = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    QVERIFY(edit && QTest::qWaitForWindowExposed(edit));
    QPlainTextEdit* slidesText = nullptr;
    for (auto* field : edit->findChildren<QPlainTextEdit*>()) {
        if (field->isVisible() && field->toPlainText().contains(u"calm and sweet repose"_s))
            slidesText = field;
    }
    QVERIFY(slidesText);
    slidesText->setPlainText(slidesText->toPlainText().replace(u"calm and sweet repose"_s, u"rest and calm repose"_s));
    QTest::mouseClick(withText<QPushButton>(edit, u"Save Cue"_s), Qt::LeftButton);
    workspacetest::settle();
    QTRY_COMPARE(engine->runningOrder.at(1).slides.at(1).lines.last(), u"rest and calm repose"_s);
    QVERIFY(!anErrorIsShown());

    // Quit and start again on the same library: the whole service is there, as it was left.
    window->close();
    window.reset();
    workspacetest::settle();
    auto again = std::make_unique<ryx::ShellWindow>();
    again->setGeometry(kOperator.geometry);
    again->show();
    QVERIFY(QTest::qWaitForWindowExposed(again.get()));
    QTRY_COMPARE(planRows(*again), service);
    QCOMPARE(again->engine()->activeTheme.id, u"bold-red"_s);
    QCOMPARE(again->engine()->runningOrder.at(1).slides.at(1).lines,
             (QStringList{u"Jesus give the weary"_s, u"rest and calm repose"_s}));
    QCOMPARE(again->engine()->runningOrder.at(2).slides.size(), 3);
    QCOMPARE(again->engine()->runningOrder.at(4).slides.first().source, pictureFile);
    QVERIFY(!anErrorIsShown());
}

QTEST_MAIN(FirstSundayTest)
#include "tst_firstsunday.moc"
