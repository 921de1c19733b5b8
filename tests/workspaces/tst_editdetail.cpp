// The Edit page's slide pane and each tile's menu, on a real engine: the grid and header,
// captions and borders as drawn, the SKIP and TOO LONG badges, outside text shown as
// typed, every menu entry answered by real clicks, and rebuilds that come while a tile's
// menu or a dialog opened from the pane is still open.
#include "panels/PanelTestSupport.h"

#include "dialogs/AddCueDialog.h"
#include "looks/SeededLowerThirdThemes.h"
#include "model/screens/Look.h"
#include "model/theme/ThemeContent.h"
#include "render/canvas/SlideThumbWidget.h"
#include "render/scene/SceneComposition.h"
#include "workspaces/edit/EditWorkspace.h"
#include "workspaces/edit/SlideEditDialog.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QDialogButtonBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <memory>

// Drives the Edit workspace with synthetic mouse, key and context-menu events, then compares both
// the widgets and the engine's cues with what is expected. A test prepares an engine inside a
// Page, calls open(), arms a DialogDriver with the answers it should give, and then makes the
// click that brings up the menu or dialog. Changes to the pane finish in the event loop, so
// settle() comes between an action and a look at the widgets, and tile pointers are fetched again
// afterwards because a rebuild may replace them. The metatype declarations let slides and optional
// transitions be columns of the data tables.
Q_DECLARE_METATYPE(ryx::Slide)
Q_DECLARE_METATYPE(std::optional<ryx::CueTransition>)

using namespace Qt::StringLiterals;
using namespace ryx;

namespace {

// The colours expected on tiles: the accent for scripture captions and borders, the green for a
// chorus, and the blue that the label colour #007AFF stands for (0x7A is 122).
const QColor kAccent(200, 16, 46);
const QColor kChorusGreen(102, 217, 128);
const QColor kBlue(0, 122, 255);

// Compares channel by channel, limits included, and ignores alpha. With a tolerance of 8, a green
// channel of 122 accepts 114 to 130.
bool near(const QColor& a, const QColor& b, int tolerance = 30)
{
    return qAbs(a.red() - b.red()) <= tolerance && qAbs(a.green() - b.green()) <= tolerance
        && qAbs(a.blue() - b.blue()) <= tolerance;
}

// Whether any pixel of the picture is close to the colour: a caption's glyphs.
bool drawsColor(const QImage& image, const QColor& color)
{
    // One matching pixel is enough, because antialiasing blends glyph edges into the background
    // and just the cores of the strokes come near the pure colour. The tolerance of 24 still tells
    // the chorus green from the blue, whose red channels are 102 apart. An empty picture gives
    // false.
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (near(image.pixelColor(x, y), color, 24))
                return true;
        }
    }
    return false;
}

// The brightest channel value of the picture: how strongly its text is drawn.
int brightest(const QImage& image)
{
    // lightness() is the mean of a pixel's largest and smallest channel, from 0 to 255, so it
    // equals the channel value for white or grey text and lies lower for a strong hue. An empty
    // picture gives 0.
    int best = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            best = qMax(best, image.pixelColor(x, y).lightness());
    }
    return best;
}

// Lets queued work finish, deletions included. processEvents() does not deliver the deletions that
// deleteLater() queues at this level, so they are sent by hand; without that, a QPointer to a
// replaced tile would still look alive. It runs three rounds because handling one event can post
// others, such as a rebuild that queues deletions and new layouts.
void settle()
{
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// Leaves the kind and the id at the defaults of Slide. The "rebuilt" case of
// changeWhileEditSlideOpen counts on two calls with the same text giving slides with different
// ids.
Slide textSlide(const QStringList& lines, const QString& label = {})
{
    Slide slide;
    slide.lines = lines;
    slide.sectionLabel = label;
    return slide;
}

// A scripture slide keeps its text in reference and verses, not in sectionLabel and lines; its
// tile's caption is the reference in capitals.
Slide scriptureSlide(const QString& reference, const QStringList& verses)
{
    Slide slide;
    slide.kind = SlideKind::Scripture;
    slide.reference = reference;
    slide.verses = verses;
    return slide;
}

// With SlideKind::Text this makes a text slide that has a source but no lines. Such a slide shows
// both marks on its tile and gets Clear Background in its menu, but no Split in Two.
Slide mediaSlide(SlideKind kind, const QString& source)
{
    Slide slide;
    slide.kind = kind;
    slide.source = source;
    return slide;
}

Cue cueOf(const QString& title, CueKind kind, const QList<Slide>& slides)
{
    Cue cue;
    cue.title = title;
    cue.kind = kind;
    cue.slides = slides;
    return cue;
}

// A lower-third theme as every library gets it; `huge` blows its templates' text up so any
// lyric overflows, and `enabled` switches its content lower thirds.
Theme lowerThirdTheme(const QString& id, bool huge, bool enabled = true)
{
    // Works on a fresh copy, so one test's font sizes never reach another theme. The id is what a
    // screen assignment or a cue's themeID refers to.
    Theme theme = makeSeededLowerThirdTheme(id, id, false);
    if (huge) {
        for (ContentTemplate& layout : theme.slides) {
            // The size is set on each object of each template, so the outcome does not depend on
            // which template a slide picks.
            for (ThemeObject& object : layout.objects)
                object.fontSize = 400;
        }
    }
    // The dereference needs the seeded theme to come with its contentLowerThirds filled in. A
    // theme made huge and switched off would overflow if it were judged, which is how a test shows
    // that it is passed over.
    theme.contentLowerThirds->enabled = enabled;
    return theme;
}

// One engine with one Edit workspace on it, plus the lookups the tests share. A test may change
// the engine before open(), so that the first build of the pane already sees its screens, looks,
// themes or cues; until open() has run there is no workspace to search.
struct Page {
    std::unique_ptr<KelvaneEngine> engine = paneltest::freshEngine();
    // Declared after the engine so that it is destroyed first: members go in reverse order, and
    // the workspace was given a plain pointer to the engine.
    std::unique_ptr<EditWorkspace> workspace;

    // The cues go in first, so the page opens on the first one.
    void open(const QList<Cue>& cues = {})
    {
        // Appends to whatever the engine already holds, so a test that has put its own cue there
        // calls open() with no list.
        for (const Cue& cue : cues)
            engine->appendCue(cue);
        workspace = std::make_unique<EditWorkspace>(engine.get());
        workspace->resize(1100, 760);
        workspace->show();
        // Grabbed pixels, tile positions and clicks depend on a finished layout, hence the wait
        // for the window and the settle() after it.
        QVERIFY(QTest::qWaitForWindowExposed(workspace.get()));
        settle();
    }

    // Finds children at any depth and keeps those not hidden, by themselves or by a parent, within
    // the workspace. The default name is a null string, which findChildren takes as any name.
    template <class T>
    QList<T*> shownAll(const QString& name = {}) const
    {
        QList<T*> shown;
        const auto all = workspace->findChildren<T*>(name);
        for (T* child : all) {
            if (child->isVisibleTo(workspace.get()))
                shown.append(child);
        }
        return shown;
    }

    // Tests use the index in this list as the slide's position, which holds as long as the pane
    // creates its tiles in slide order. Take the list again after settle(), since a rebuild may
    // have deleted the earlier tiles.
    QList<QToolButton*> tiles() const { return shownAll<QToolButton>(u"SlideTile"_s); }
    QScrollArea* detail() const
    {
        // The rail's scroll area sits in the sidebar; the other one is the pane.
        const auto areas = workspace->findChildren<QScrollArea*>();
        // Recognised by the object name of the widget inside the scroll area, not of the area
        // itself. That inner widget is replaced on a rebuild, so callers ask for
        // detail()->widget() again after a change instead of keeping it.
        for (QScrollArea* area : areas) {
            if (area->widget() && area->widget()->objectName() == "CenterStage"_L1)
                return area;
        }
        return nullptr;
    }

    static QStringList labelTexts(QWidget* widget)
    {
        // Labels that show a picture have no text and are left out. Labels at any depth count,
        // hidden ones too.
        QStringList texts;
        const auto labels = widget->findChildren<QLabel*>();
        for (QLabel* label : labels) {
            if (!label->text().isEmpty())
                texts.append(label->text());
        }
        return texts;
    }

    // Takes an exact match, capitals included, and does not look at visibility. A null result
    // therefore means that no such label exists, not that it is hidden, and this is how the tests
    // prove that a badge is absent.
    static QLabel* labelWithText(QWidget* widget, const QString& text)
    {
        const auto labels = widget->findChildren<QLabel*>();
        for (QLabel* label : labels) {
            if (label->text() == text)
                return label;
        }
        return nullptr;
    }

    // Searches the shown push buttons of the whole workspace by their exact text, where the
    // ellipsis is one character and not three dots. Tiles are QToolButtons and cannot match. Null
    // means that no such button is shown.
    QPushButton* headerButton(const QString& text) const
    {
        const auto buttons = shownAll<QPushButton>();
        for (QPushButton* button : buttons) {
            if (button->text() == text)
                return button;
        }
        return nullptr;
    }

    // A right-click as the platform sends it: the press and release, then the context-menu
    // request at the same point, to the widget under it (the tile's summary, usually).
    void rightClick(QWidget* tile)
    {
        // The point is taken in the tile's coordinates and mapped to the child that lies there,
        // because a real click goes to the innermost widget. Sending it to the tile itself would
        // miss a child that swallows the event.
        const QPoint at = tile->rect().center();
        QWidget* target = tile->childAt(at) ? tile->childAt(at) : tile;
        const QPoint local = target->mapFrom(tile, at);
        QTest::mouseClick(target, Qt::RightButton, {}, local);
        // QTest::mouseClick sends no context-menu request of its own, so it is made here.
        // sendEvent() delivers it at once, and tests such as labelColourChecked look for the open
        // menu as soon as rightClick() returns.
        QContextMenuEvent event(QContextMenuEvent::Mouse, local, target->mapToGlobal(local));
        QApplication::sendEvent(target, &event);
    }

    // Right-clicks the tile and clicks through the path; false (with the driver's failure)
    // when a menu level or entry did not come.
    bool choose(int tileIndex, const QStringList& path, test::DialogDriver& driver)
    {
        // The driver is armed before the click, so that it is ready when the menu comes up. The
        // tile is looked up by index on each call, as an earlier choice may have rebuilt the pane,
        // and settle() runs before returning so that the caller finds the new tiles.
        driver.chooseMenu(path);
        rightClick(tiles().at(tileIndex));
        const bool answered = driver.waitAnswered();
        settle();
        return answered;
    }

    // A reference into the engine's running order, so it must not be held across a change of the
    // cues. Tests that edit a cue copy it first and hand the copy to updateCue(). The index must
    // exist.
    const Cue& cue(int index = 0) const { return engine->runningOrder.at(index); }
};

} // namespace

// Qt Test runs each private slot as a test and calls the slot of the same name ending in _data
// first to fill its table. Every test makes a Page of its own, so cues, themes and screens do not
// carry over from one to the next.
class EditDetailTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        paneltest::useApplicationNames();
        // Without the opening animation a menu stands in full as soon as it is shown, so the tests
        // need not wait for an effect to end.
        QApplication::setEffectEnabled(Qt::UI_AnimateMenu, false);
    }

    void sevenSlidesFillThreeRows()
    {
        Page page;
        QList<Slide> slides;
        for (int i = 0; i < 7; ++i)
            slides.append(textSlide({u"Line %1"_s.arg(i + 1)}));
        page.open({cueOf(u"Seven"_s, CueKind::Custom, slides)});
        const auto tiles = page.tiles();
        QCOMPARE(tiles.size(), 7);
        // Tiles are counted by the y position of their top edge. QMap keeps its keys sorted, so
        // values() lists the rows from the top down: seven tiles in three columns give 3, 3 and 1.
        QMap<int, int> perRow;
        for (QToolButton* tile : tiles)
            ++perRow[tile->geometry().top()];
        QCOMPARE(perRow.values(), (QList<int>{3, 3, 1}));
        // The seventh starts the third row in the first column; positions read 1 to 7.
        QCOMPARE(tiles.at(6)->geometry().left(), tiles.at(0)->geometry().left());
        QVERIFY(tiles.at(6)->geometry().top() > tiles.at(3)->geometry().top());
        for (int i = 0; i < 7; ++i)
            QVERIFY(Page::labelTexts(tiles.at(i)).contains(QString::number(i + 1)));
        // The header names the cue and its kind; a custom cue has no Reflow.
        QVERIFY(page.labelWithText(page.detail()->widget(), u"Seven"_s));
        QVERIFY(page.labelWithText(page.detail()->widget(), u"CUSTOM"_s));
        QVERIFY(!page.headerButton(u"Reflow…"_s));
        QVERIFY(page.headerButton(u"Slide Grid…"_s));
        QVERIFY(page.headerButton(u"Edit Cue…"_s));
    }

    void placeholderWithoutCue()
    {
        Page page;
        page.open();
        QVERIFY(page.tiles().isEmpty());
        QVERIFY(page.labelWithText(page.detail()->widget(), u"Pick a cue to edit"_s));
    }

    void captionsAndBordersAsDrawn()
    {
        Page page;
        // The two chorus slides differ in labelColor alone, so a difference between their tiles
        // comes from that colour. The captions are expected in capitals, "Chorus 2" as "CHORUS 2",
        // and the number does not keep the label from getting the chorus colour.
        Slide chorus = textSlide({u"Sing it"_s}, u"Chorus 2"_s);
        Slide coloured = chorus;
        coloured.labelColor = u"#007AFF"_s;
        page.open({cueOf(u"Mixed"_s, CueKind::Song,
                         {scriptureSlide(u"Romans 8:28"_s, {u"All things work together"_s}), chorus, coloured})});
        const auto tiles = page.tiles();
        QCOMPARE(tiles.size(), 3);
        struct Expect {
            QString caption;
            QColor captionColor;
            QColor border;
        };
        const QList<Expect> expected = {{u"ROMANS 8:28"_s, kAccent, kAccent},
                                        {u"CHORUS 2"_s, kChorusGreen, kChorusGreen},
                                        // The slide's own colour is the border's alone.
                                        {u"CHORUS 2"_s, kChorusGreen, kBlue}};
        for (int i = 0; i < 3; ++i) {
            QLabel* caption = Page::labelWithText(tiles.at(i), expected.at(i).caption);
            QVERIFY2(caption, qPrintable(expected.at(i).caption));
            const QImage glyphs = caption->grab().toImage();
            QVERIFY2(drawsColor(glyphs, expected.at(i).captionColor), qPrintable(expected.at(i).caption));
            if (i == 2)
                QVERIFY(!drawsColor(glyphs, kBlue));
            // The pixel in column 1 at half height lies in the left border, away from the corners
            // and the text. The tolerance is 8, tighter than for glyphs, because a border is a
            // plain area with little blending.
            const QImage tile = tiles.at(i)->grab().toImage();
            QVERIFY2(near(tile.pixelColor(1, tile.height() / 2), expected.at(i).border, 8),
                     qPrintable(QString::number(i)));
        }
    }

    void disabledSlideSkipsDimmed()
    {
        Page page;
        Slide skipped = textSlide({u"Same words"_s});
        skipped.disabled = true;
        page.open({cueOf(u"Song"_s, CueKind::Song, {textSlide({u"Same words"_s}), skipped})});
        const auto tiles = page.tiles();
        QVERIFY(!Page::labelWithText(tiles.at(0), u"SKIP"_s));
        QVERIFY(Page::labelWithText(tiles.at(1), u"SKIP"_s));
        // As drawn over the tile's own background.
        const auto summary = [&](QToolButton* tile) {
            // grab() takes its rectangle in the tile's coordinates while geometry() is relative to
            // the label's parent, so the two agree as long as the label is a direct child of the
            // tile. The whole tile is drawn, not the label alone, so the dimming shows as the user
            // sees it.
            return brightest(tile->grab(Page::labelWithText(tile, u"Same words"_s)->geometry()).toImage());
        };
        const int shown = summary(tiles.at(0));
        const int dimmed = summary(tiles.at(1));
        // Both slides have the same words, so the same glyphs are compared and just the dimming
        // differs. The gap must be more than 60: with 200 for the shown slide, 139 passes and 140
        // fails.
        QVERIFY2(dimmed + 60 < shown, qPrintable(u"%1 vs %2"_s.arg(dimmed).arg(shown)));
    }

    void mediaMarksAndSummaries()
    {
        Page page;
        page.open({cueOf(u"Media"_s, CueKind::Custom,
                         {mediaSlide(SlideKind::Image, u"/tmp/a.png"_s), mediaSlide(SlideKind::Video, u"/tmp/b.mp4"_s),
                          mediaSlide(SlideKind::Text, u"/tmp/c.png"_s), textSlide({u"Plain"_s})})});
        const auto tiles = page.tiles();
        QCOMPARE(tiles.size(), 4);
        // Counts the labels that carry a picture. An image or a video has one mark, a plain text
        // slide has one, the pencil, and a text slide with a source has two.
        const auto icons = [](QWidget* tile) {
            int count = 0;
            const auto labels = tile->findChildren<QLabel*>();
            for (QLabel* label : labels)
                count += label->pixmap().isNull() ? 0 : 1;
            return count;
        };
        QVERIFY(Page::labelWithText(tiles.at(0), u"Image"_s));
        QVERIFY(Page::labelWithText(tiles.at(1), u"Video"_s));
        QCOMPARE(icons(tiles.at(0)), 1);
        QCOMPARE(icons(tiles.at(1)), 1);
        // A text slide with a source shows the photo and the pencil.
        QCOMPARE(icons(tiles.at(2)), 2);
        QCOMPARE(icons(tiles.at(3)), 1);
        // The marks are drawn translucent, as tinted: none reaches full alpha.
        for (QLabel* label : tiles.at(2)->findChildren<QLabel*>()) {
            if (label->pixmap().isNull())
                continue;
            const QImage mark = label->pixmap().toImage().convertToFormat(QImage::Format_ARGB32);
            // The highest alpha in the mark must lie from 101 to 152 out of 255. The upper limit
            // is about 60 per cent, so an untinted mark at 255 fails; the lower limit catches a
            // mark that is drawn far too faint or not at all.
            int strongest = 0;
            for (int y = 0; y < mark.height(); ++y) {
                for (int x = 0; x < mark.width(); ++x)
                    strongest = qMax(strongest, qAlpha(mark.pixel(x, y)));
            }
            QVERIFY2(strongest > 100 && strongest <= 152, qPrintable(QString::number(strongest)));
        }
    }

    void outsideTextShowsAsTyped()
    {
        Page page;
        page.open({cueOf(u"<i>Title</i> & co"_s, CueKind::Song, {textSlide({u"<b>x</b>"_s}, u"<u>Verse</u>"_s)})});
        QToolButton* tile = page.tiles().value(0);
        QVERIFY(tile);
        // The section label is put in capitals as a whole, tags included, so "<u>Verse</u>"
        // becomes "<U>VERSE</U>". text() returns the raw string whatever the format, so the format
        // is checked as well: under QLabel's default of AutoText these strings would be drawn as
        // rich text.
        for (const QString& text : {u"<b>x</b>"_s, u"<U>VERSE</U>"_s}) {
            QLabel* label = Page::labelWithText(tile, text);
            QVERIFY2(label, qPrintable(text));
            QCOMPARE(label->textFormat(), Qt::PlainText);
        }
        QLabel* title = Page::labelWithText(page.detail()->widget(), u"<i>Title</i> & co"_s);
        QVERIFY(title);
        QCOMPARE(title->textFormat(), Qt::PlainText);
    }

    void tooLongBadge_data()
    {
        QTest::addColumn<QStringList>("screens"); // per screen: long, fits or off
        QTest::addColumn<int>("cueKind");
        QTest::addColumn<bool>("disabled");
        QTest::addColumn<bool>("badge");
        const int song = int(CueKind::Song);
        // The first screen whose theme has lower thirds switched on gives the verdict, and later
        // screens are not asked. So "fits, long" has no badge, while "off, long" has one because
        // the first screen is passed over.
        QTest::newRow("first overflows") << QStringList{u"long"_s, u"fits"_s} << song << false << true;
        QTest::newRow("first fits") << QStringList{u"fits"_s, u"long"_s} << song << false << false;
        QTest::newRow("switched off skipped") << QStringList{u"off"_s, u"long"_s} << song << false << true;
        QTest::newRow("all off") << QStringList{u"off"_s, u"off"_s} << song << false << false;
        QTest::newRow("no screen") << QStringList{} << song << false << false;
        QTest::newRow("scripture cue") << QStringList{u"long"_s} << int(CueKind::Scripture) << false << true;
        QTest::newRow("disabled") << QStringList{u"long"_s} << song << true << false;
        // This row and the two after it use the same overflowing theme as the rows with a badge.
        // The kind of the cue alone takes the badge away: of the kinds tried here, songs and
        // scripture get one.
        QTest::newRow("announcement") << QStringList{u"long"_s} << int(CueKind::Announcement) << false << false;
        QTest::newRow("sermon") << QStringList{u"long"_s} << int(CueKind::Sermon) << false << false;
        QTest::newRow("custom") << QStringList{u"long"_s} << int(CueKind::Custom) << false << false;
    }

    void tooLongBadge()
    {
        QFETCH(QStringList, screens);
        QFETCH(int, cueKind);
        QFETCH(bool, disabled);
        QFETCH(bool, badge);
        Page page;
        const Theme overflowing = lowerThirdTheme(u"lt-long"_s, true);
        const Theme fitting = lowerThirdTheme(u"lt-fits"_s, false);
        const Theme off = lowerThirdTheme(u"lt-off"_s, true, false);
        for (const Theme& theme : {overflowing, fitting, off})
            page.engine->upsertTheme(theme);
        Slide slide =
            textSlide({u"Amazing grace how sweet the sound"_s, u"That saved a wretch like me"_s}, u"Verse 1"_s);
        // The two themes judge the same lyric differently.
        const std::optional<ThemeContent> lyric = contentLowerThirdText(slide, CueKind::Song);
        // Checks the premise of the table before the page is judged; if both themes gave the same
        // verdict, the rows would prove nothing. The text is taken as for a song in every row, so
        // this tests the themes and not the row's cue kind.
        QVERIFY(lyric);
        QVERIFY(contentLowerThirdOverflows(*lyric, overflowing));
        QVERIFY(!contentLowerThirdOverflows(*lyric, fitting));

        slide.disabled = disabled;
        // Screens that the engine starts with would add to the row's list, so they go first. The
        // screens, the look and its activation are all in place before open(), and the first build
        // of the pane judges by them.
        page.engine->screenModel.screens.clear();
        Look look;
        look.id = u"look-screens"_s;
        for (int i = 0; i < screens.size(); ++i) {
            Screen screen;
            screen.id = u"screen-%1"_s.arg(i);
            page.engine->screenModel.screens.append(screen);
            LookScreenAssignment assignment;
            // Joins the row's word to the theme ids made above: "long" gives "lt-long", "off"
            // gives "lt-off". A new word in the table needs a theme with the matching id.
            assignment.themeID = u"lt-"_s + screens.at(i);
            look.screenAssignments.insert(screen.id, assignment);
        }
        page.engine->looks = {look};
        page.engine->activeLookId = look.id;
        page.open({cueOf(u"Cue"_s, CueKind(cueKind), {slide})});
        QToolButton* tile = page.tiles().value(0);
        QVERIFY(tile);
        QLabel* shown = Page::labelWithText(tile, u"TOO LONG"_s);
        QCOMPARE(shown != nullptr, badge);
        if (shown)
            QCOMPARE(shown->toolTip(), u"Too long for a lower third. Right-click → Split in Two."_s);
    }

    void paneFollowsCuesNotSlides()
    {
        Page page;
        page.open({cueOf(u"Cue"_s, CueKind::Custom, {textSlide({u"a"_s}), textSlide({u"b"_s})})});
        // Watches the content widget of the pane. Going live on a slide must leave this very
        // widget in place, while an updated cue must replace it, which shows as the pointer
        // turning null once settle() has delivered the deletion.
        const QPointer<QWidget> before = page.detail()->widget();
        page.engine->goLiveAt(0, 1);
        settle();
        QCOMPARE(page.detail()->widget(), before.data());
        Cue changed = page.cue();
        changed.title = u"Renamed"_s;
        page.engine->updateCue(changed);
        settle();
        QVERIFY(!before);
        QVERIFY(page.labelWithText(page.detail()->widget(), u"Renamed"_s));
        QCOMPARE(page.tiles().size(), 2);
        // The picked cue gone, the pane shows its placeholder.
        page.engine->removeCue(changed.id);
        settle();
        QVERIFY(page.tiles().isEmpty());
        QVERIFY(page.labelWithText(page.detail()->widget(), u"Pick a cue to edit"_s));
    }

    void paneKeepsTilesThatShowTheSame_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<bool>("startsTooLong");
        QTest::addColumn<bool>("keeps");
        QTest::addColumn<bool>("tooLong"); // the first tile's badge afterwards
        QTest::newRow("another cue renamed") << u"other"_s << false << true << false;
        QTest::newRow("a cue added") << u"append"_s << true << true << true;
        QTest::newRow("the cue saved as it is") << u"same"_s << false << true << false;
        // The title stands in the header and not on a tile, yet a new title on the picked cue is
        // expected to give new tiles. Renaming another cue is expected to keep them.
        QTest::newRow("title") << u"title"_s << false << false << false;
        QTest::newRow("slide text") << u"lines"_s << false << false << false;
        QTest::newRow("slide label colour") << u"color"_s << false << false << false;
        QTest::newRow("slide skipped") << u"skip"_s << false << false << false;
        // The judging theme edited under the same id: the verdicts given for it go.
        QTest::newRow("theme grows") << u"grow"_s << false << false << true;
        QTest::newRow("theme shrinks") << u"shrink"_s << true << false << false;
    }

    // A change that leaves the picked cue's pane as it shows keeps its tiles; the header is
    // made anew each time. Any change to what a tile shows, the TOO LONG verdict included,
    // gives new tiles that show it.
    void paneKeepsTilesThatShowTheSame()
    {
        QFETCH(QString, change);
        QFETCH(bool, startsTooLong);
        QFETCH(bool, keeps);
        QFETCH(bool, tooLong);
        Page page;
        // One theme on one screen decides the verdict for the whole test. "theme grows" starts
        // with a text size that fits and later stores a huge one under the same id, and "theme
        // shrinks" goes the other way.
        page.engine->upsertTheme(lowerThirdTheme(u"lt-judge"_s, startsTooLong));
        page.engine->screenModel.screens.clear();
        Screen screen;
        screen.id = u"screen-0"_s;
        page.engine->screenModel.screens.append(screen);
        Look look;
        look.id = u"look-judge"_s;
        LookScreenAssignment assignment;
        assignment.themeID = u"lt-judge"_s;
        look.screenAssignments.insert(screen.id, assignment);
        page.engine->looks = {look};
        page.engine->activeLookId = look.id;
        page.open({cueOf(u"Song"_s, CueKind::Song,
                         {textSlide({u"Amazing grace how sweet the sound"_s}, u"Verse 1"_s),
                          textSlide({u"That saved a wretch like me"_s}, u"Chorus"_s)}),
                   cueOf(u"Other"_s, CueKind::Custom, {textSlide({u"o"_s})})});
        QCOMPARE(Page::labelWithText(page.tiles().value(0), u"TOO LONG"_s) != nullptr, startsTooLong);
        // Two views of the same tiles: the plain pointers tell whether the very same tiles still
        // stand in the same order, and the QPointers tell whether they were deleted. Comparing
        // addresses would not prove a replacement, because a new tile can be allocated where an
        // old one was.
        const QList<QToolButton*> before = page.tiles();
        QList<QPointer<QToolButton>> watched(before.cbegin(), before.cend());
        QPointer<QPushButton> edit = page.headerButton(u"Edit Cue…"_s);
        QVERIFY(edit);

        Cue cue = page.cue(0);
        if (change == "other"_L1) {
            Cue other = page.cue(1);
            other.title = u"Renamed"_s;
            page.engine->updateCue(other);
        } else if (change == "append"_L1) {
            page.engine->appendCue(cueOf(u"Arrived"_s, CueKind::Custom, {textSlide({u"n"_s})}));
        } else if (change == "same"_L1) {
            // Saving an equal cue still replaces the header, as the check on the old button below
            // shows, but the tiles must stay, since nothing they show has changed.
            page.engine->updateCue(cue);
        } else if (change == "title"_L1) {
            cue.title = u"Retitled"_s;
            page.engine->updateCue(cue);
        } else if (change == "lines"_L1) {
            cue.slides[1].lines = {u"Was blind but now I see"_s};
            page.engine->updateCue(cue);
        } else if (change == "color"_L1) {
            cue.slides[1].labelColor = u"#3366FF"_s;
            page.engine->updateCue(cue);
        } else if (change == "skip"_L1) {
            cue.slides[1].disabled = true;
            page.engine->updateCue(cue);
        } else {
            // A theme edit alone leaves the pane; the next change of the order rebuilds it.
            page.engine->upsertTheme(lowerThirdTheme(u"lt-judge"_s, change == "grow"_L1));
            Cue other = page.cue(1);
            other.title = u"Renamed"_s;
            page.engine->updateCue(other);
        }
        settle();

        QVERIFY(!edit);
        QVERIFY(page.headerButton(u"Edit Cue…"_s));
        const QList<QToolButton*> after = page.tiles();
        QCOMPARE(after.size(), 2);
        if (keeps) {
            QCOMPARE(after, before);
        } else {
            for (const QPointer<QToolButton>& tile : std::as_const(watched))
                QVERIFY(!tile);
        }
        QCOMPARE(Page::labelWithText(after.at(0), u"TOO LONG"_s) != nullptr, tooLong);
        // Read from the engine after the change, so the same checks serve every row: the tile must
        // show the text, the SKIP badge and the border colour of the slide as it is now. Lines are
        // joined with single spaces on the tile.
        const Slide& second = page.cue(0).slides.at(1);
        QVERIFY(Page::labelWithText(after.at(1), second.lines.join(u' ')));
        QCOMPARE(Page::labelWithText(after.at(1), u"SKIP"_s) != nullptr, second.disabled);
        const QImage drawn = after.at(1)->grab().toImage();
        QVERIFY(near(drawn.pixelColor(1, drawn.height() / 2), slideTileColor(second), 8));
    }

    void tileClickEditsSlide_data()
    {
        QTest::addColumn<bool>("image");
        QTest::addColumn<bool>("viaMenu");
        QTest::newRow("text, click") << false << false;
        QTest::newRow("image, click") << true << false;
        QTest::newRow("text, menu") << false << true;
    }

    // The dialog's values reach the slide and the song behind the cue; an image slide
    // becomes a text slide.
    void tileClickEditsSlide()
    {
        QFETCH(bool, image);
        QFETCH(bool, viaMenu);
        Page page;
        const Song song = paneltest::addSong(*page.engine, u"Grace"_s);
        paneltest::addSongCue(*page.engine, song);
        if (image) {
            // The whole slide is replaced, so the image has no lines or label. The dialog then
            // starts with an empty text box.
            Cue cue = page.cue();
            cue.slides[1] = mediaSlide(SlideKind::Image, u"/tmp/p.png"_s);
            page.engine->updateCue(cue);
        }
        // Opened without a list, as the song's cue is already in the engine.
        page.open();
        test::DialogDriver driver;
        QStringList shownLines;
        // The menu answer goes in ahead of the dialog answer, in the order in which the two come
        // up. For a plain click there is no menu, and the dialog comes first.
        if (viaMenu)
            driver.chooseMenu({u"Edit Slide…"_s});
        driver.drive<SlideEditDialog>([&](SlideEditDialog* dialog) {
            auto* label = dialog->findChild<QLineEdit*>();
            auto* lines = dialog->findChild<QPlainTextEdit*>();
            shownLines = lines->toPlainText().split(u'\n');
            label->selectAll();
            // Typed with blanks on both sides; the slide must end up with "Chorus", so the label
            // is trimmed on the way.
            QTest::keyClicks(label, u"  Chorus  "_s);
            lines->selectAll();
            QTest::keyClicks(lines, u"new one"_s);
            QTest::keyClick(lines, Qt::Key_Return);
            QTest::keyClicks(lines, u"new two"_s);
            QPushButton* save = nullptr;
            for (QPushButton* button : dialog->findChildren<QPushButton*>()) {
                if (button->text() == "Save"_L1)
                    save = button;
            }
            QVERIFY(save);
            QTest::mouseClick(save, Qt::LeftButton);
        });
        if (viaMenu) {
            page.rightClick(page.tiles().at(1));
        } else {
            QTest::mouseClick(page.tiles().at(1), Qt::LeftButton);
        }
        QVERIFY2(driver.waitAnswered(), qPrintable(driver.failure()));
        settle();
        // Splitting an empty text gives a list with one empty string, not an empty list, hence the
        // expectation for the image.
        QCOMPARE(shownLines, image ? QStringList{QString()} : QStringList{u"Grace chorus"_s});
        const Slide& slide = page.cue().slides.at(1);
        QCOMPARE(slide.kind, SlideKind::Text);
        QCOMPARE(slide.lines, (QStringList{u"new one"_s, u"new two"_s}));
        QCOMPARE(slide.sectionLabel, u"Chorus"_s);
        // The cue's second slide comes from the song's second section, so index 1 is right on both
        // sides. The edit must reach the song too, even when the slide had been turned into an
        // image.
        QCOMPARE(page.engine->songById(song.id)->sections.at(1).lines, (QStringList{u"new one"_s, u"new two"_s}));
        QVERIFY(Page::labelWithText(page.tiles().at(1), u"new one new two"_s));
    }

    void menuEntries_data()
    {
        QTest::addColumn<int>("cueKind");
        QTest::addColumn<Slide>("slide");
        QTest::addColumn<QString>("entries");
        // Each row is the top level of the menu joined with bars, in order, built from these
        // pieces. Split in Two is expected for slides with words in a song or scripture cue and
        // for a scripture slide in a custom cue, but not for a disabled slide or one with blank
        // lines. Clear Background comes last, when the slide has a source.
        const QString head = u"Edit Slide…|"_s;
        const QString tail = u"Label Color|Apply Theme (this cue)|Transition (this cue)|Background Media…|Scaling"_s;
        const QString split = u"Split in Two|"_s;
        const QString disable = u"Disable (skip live)|"_s;
        const int song = int(CueKind::Song);
        Slide disabled = textSlide({u"words"_s});
        disabled.disabled = true;
        QTest::newRow("song text") << song << textSlide({u"words"_s}) << head + split + disable + tail;
        QTest::newRow("song blank lines") << song << textSlide({u" "_s, QString()}) << head + disable + tail;
        QTest::newRow("song disabled") << song << disabled << head + u"Enable (show live)|"_s + tail;
        QTest::newRow("song image") << song << mediaSlide(SlideKind::Image, u"/tmp/i.png"_s)
                                    << head + disable + tail + u"|Clear Background"_s;
        QTest::newRow("song video") << song << mediaSlide(SlideKind::Video, u"/tmp/v.mp4"_s)
                                    << head + disable + tail + u"|Clear Background"_s;
        QTest::newRow("text with source") << song << mediaSlide(SlideKind::Text, u"/tmp/t.png"_s)
                                          << head + disable + tail + u"|Clear Background"_s;
        QTest::newRow("scripture text") << int(CueKind::Scripture) << textSlide({u"words"_s})
                                        << head + split + disable + tail;
        QTest::newRow("scripture slide") << int(CueKind::Custom) << scriptureSlide(u"John 3:16"_s, {u"For God"_s})
                                         << head + split + disable + tail;
        // Forty repeats make 600 characters, which shows that length does not matter: these three
        // kinds get no Split in Two however long the text is.
        const QString longText = QString(u"very long words "_s).repeated(40);
        for (CueKind kind : {CueKind::Announcement, CueKind::Sermon, CueKind::Custom}) {
            QTest::newRow(qPrintable(u"kind %1"_s.arg(int(kind)))) << int(kind) << textSlide({longText})
                                                                  << head + disable + tail;
        }
    }

    void menuEntries()
    {
        QFETCH(int, cueKind);
        QFETCH(Slide, slide);
        QFETCH(QString, entries);
        Page page;
        page.open({cueOf(u"Cue"_s, CueKind(cueKind), {slide})});
        test::DialogDriver driver;
        // The driver closes the menu without choosing, so what it has seen is a single list, the
        // top level.
        driver.closeMenu();
        page.rightClick(page.tiles().at(0));
        QVERIFY2(driver.waitAnswered(), qPrintable(driver.failure()));
        QCOMPARE(driver.seen(), QStringList{entries});
    }

    void toggleSplitAndColour()
    {
        Page page;
        Slide disabled = textSlide({u"one"_s, u"two"_s, u"three"_s}, u"Chorus"_s);
        disabled.disabled = true;
        page.open({cueOf(u"Song"_s, CueKind::Song, {disabled})});
        test::DialogDriver driver;
        // The steps build on each other. The slide has to be enabled first, because a disabled
        // slide has no Split in Two entry for the last step.
        QVERIFY2(page.choose(0, {u"Enable (show live)"_s}, driver), qPrintable(driver.failure()));
        QVERIFY(!page.cue().slides.at(0).disabled);
        QVERIFY(!Page::labelWithText(page.tiles().at(0), u"SKIP"_s));

        QVERIFY2(page.choose(0, {u"Label Color"_s, u"Blue"_s}, driver), qPrintable(driver.failure()));
        QCOMPARE(page.cue().slides.at(0).labelColor, u"#007AFF"_s);
        QImage tile = page.tiles().at(0)->grab().toImage();
        QVERIFY(near(tile.pixelColor(1, tile.height() / 2), kBlue, 8));
        QVERIFY(drawsColor(Page::labelWithText(page.tiles().at(0), u"CHORUS"_s)->grab().toImage(), kChorusGreen));
        // Clear gives the border back to the section colour.
        QVERIFY2(page.choose(0, {u"Label Color"_s, u"Clear"_s}, driver), qPrintable(driver.failure()));
        QVERIFY(page.cue().slides.at(0).labelColor.isEmpty());
        tile = page.tiles().at(0)->grab().toImage();
        QVERIFY(near(tile.pixelColor(1, tile.height() / 2), kChorusGreen, 8));

        const QString firstId = page.cue().slides.at(0).id;
        QVERIFY2(page.choose(0, {u"Split in Two"_s}, driver), qPrintable(driver.failure()));
        QCOMPARE(page.cue().slides.size(), 2);
        QCOMPARE(page.cue().slides.at(0).id, firstId);
        // An odd number of lines gives the extra one to the first half: three lines become two and
        // one. The first half keeps the old id, so whatever refers to the slide by id still finds
        // it.
        QCOMPARE(page.cue().slides.at(0).lines, (QStringList{u"one"_s, u"two"_s}));
        QCOMPARE(page.cue().slides.at(1).lines, QStringList{u"three"_s});
        QCOMPARE(page.tiles().size(), 2);
        // A negative index means that no cue is live; none of the edits above may put one on
        // screen.
        QVERIFY(page.engine->liveCueIndex < 0);
    }

    void labelColourChecked_data()
    {
        QTest::addColumn<QString>("labelColor");
        QTest::addColumn<QStringList>("checked");
        // An entry is ticked when the stored colour equals its hex code, upper or lower case
        // alike. A leading blank, an added alpha pair or a colour name ticks nothing, even where
        // it would mean a similar colour.
        QTest::newRow("lower case") << u"#ff3b30"_s << QStringList{u"Red"_s};
        QTest::newRow("as listed") << u"#AF52DE"_s << QStringList{u"Purple"_s};
        QTest::newRow("leading blank") << u" #FF3B30"_s << QStringList{};
        QTest::newRow("with alpha") << u"#FF3B3080"_s << QStringList{};
        QTest::newRow("name") << u"green"_s << QStringList{};
        QTest::newRow("none") << QString() << QStringList{};
    }

    void labelColourChecked()
    {
        QFETCH(QString, labelColor);
        QFETCH(QStringList, checked);
        Page page;
        Slide slide = textSlide({u"x"_s});
        slide.labelColor = labelColor;
        page.open({cueOf(u"Cue"_s, CueKind::Custom, {slide})});
        page.rightClick(page.tiles().at(0));
        // The menu is read directly instead of through a driver, because the ticks have to be seen
        // while it is open. The submenu is reached through its action and need not be opened.
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QVERIFY(menu);
        QMenu* colors = nullptr;
        for (QAction* action : menu->actions()) {
            if (action->text() == "Label Color"_L1)
                colors = action->menu();
        }
        QVERIFY(colors);
        QStringList shownChecked;
        for (QAction* action : colors->actions()) {
            if (action->isChecked())
                shownChecked.append(action->text());
        }
        QCOMPARE(shownChecked, checked);
        menu->close();
        settle();
    }

    void themes()
    {
        Page page;
        page.open({cueOf(u"Cue"_s, CueKind::Custom, {textSlide({u"x"_s})})});
        Theme extra = lowerThirdTheme(u"theme-b"_s, false);
        // A single ampersand in a menu text marks the shortcut letter and is not drawn, so a theme
        // name that contains one shows whether names are escaped. The theme is added after open(),
        // so the menu must also list themes that came after the tile was built.
        extra.name = u"Tea & Coffee"_s;
        page.engine->upsertTheme(extra);
        QStringList names;
        for (const Theme& theme : std::as_const(page.engine->themes))
            names.append(theme.name);
        test::DialogDriver driver;
        QVERIFY2(page.choose(0, {u"Apply Theme (this cue)"_s, u"Tea & Coffee"_s}, driver),
                 qPrintable(driver.failure()));
        // Entry 0 is the top menu and entry 1 the submenu, which must list the themes in the
        // engine's order. The cue then stores the theme's id, not the name that was clicked.
        QCOMPARE(driver.seen().value(1), names.join(u'|'));
        QCOMPARE(page.cue().themeID, u"theme-b"_s);
    }

    void transitions_data()
    {
        QTest::addColumn<std::optional<CueTransition>>("present");
        QTest::addColumn<QString>("checked");
        QTest::addColumn<QString>("choice");
        QTest::addColumn<std::optional<CueTransition>>("result");
        const auto crossfade = [](int ms) {
            return std::optional<CueTransition>(CueTransition{TransitionStyle::Crossfade, ms});
        };
        // A tick needs both style and duration to match. A crossfade of 350 ms is Normal, one of
        // 500 ms matches no entry, and a cut of 350 ms is neither Normal nor Cut, which is 0 ms.
        // Choosing Default empties the optional instead of storing a crossfade.
        QTest::newRow("350 normal") << crossfade(350) << u"Crossfade — Normal"_s << u"Default (crossfade)"_s
                                    << std::optional<CueTransition>();
        QTest::newRow("500 nothing") << crossfade(500) << QString() << u"Crossfade — Slow"_s << crossfade(700);
        QTest::newRow("none default") << std::optional<CueTransition>() << u"Default (crossfade)"_s
                                      << u"Cut (instant)"_s
                                      << std::optional<CueTransition>(CueTransition{TransitionStyle::Cut, 0});
        QTest::newRow("cut 350 is not normal") << std::optional<CueTransition>(CueTransition{TransitionStyle::Cut, 350})
                                               << QString() << u"Crossfade — Fast"_s << crossfade(200);
    }

    void transitions()
    {
        QFETCH(std::optional<CueTransition>, present);
        QFETCH(QString, checked);
        QFETCH(QString, choice);
        QFETCH(std::optional<CueTransition>, result);
        Page page;
        Cue cue = cueOf(u"Cue"_s, CueKind::Custom, {textSlide({u"x"_s})});
        cue.transition = present;
        page.open({cue});
        page.rightClick(page.tiles().at(0));
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QVERIFY(menu);
        // The ticks are collected on a first opening of the menu, which is then closed; the choice
        // is made on a second one. An empty "checked" column means that no entry may be ticked,
        // not that the check is skipped.
        QStringList shownChecked;
        for (QAction* action : menu->actions()) {
            if (action->text() == "Transition (this cue)"_L1) {
                for (QAction* item : action->menu()->actions()) {
                    QVERIFY(item->isCheckable());
                    if (item->isChecked())
                        shownChecked.append(item->text());
                }
            }
        }
        QCOMPARE(shownChecked, checked.isEmpty() ? QStringList{} : QStringList{checked});
        menu->close();
        settle();
        test::DialogDriver driver;
        QVERIFY2(page.choose(0, {u"Transition (this cue)"_s, choice}, driver), qPrintable(driver.failure()));
        QCOMPARE(page.cue().transition, result);
    }

    void backgroundMedia_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("kind");
        QTest::newRow("clip.MOV") << u"clip.MOV"_s << int(SlideKind::Video);
        QTest::newRow("photo.JPG") << u"photo.JPG"_s << int(SlideKind::Image);
        QTest::newRow("loop.webm") << u"loop.webm"_s << int(SlideKind::Video);
    }

    void backgroundMedia()
    {
        QFETCH(QString, file);
        QFETCH(int, kind);
        QTemporaryDir folder;
        const QString path = folder.filePath(file);
        QFile media(path);
        QVERIFY(media.open(QIODevice::WriteOnly));
        // The file holds a single byte, so its contents cannot tell an image from a video. The
        // kind has to come from the file name, and the capitals in .MOV and .JPG must not matter.
        media.write("x");
        media.close();
        Page page;
        page.open({cueOf(u"Cue"_s, CueKind::Song, {textSlide({u"keep"_s}, u"Verse"_s)})});
        test::DialogDriver driver;
        // Answers are queued in the order in which things appear: the menu, then the file chooser.
        // That makes the chooser's title entry 1 of what the driver has seen.
        driver.chooseMenu({u"Background Media…"_s});
        driver.chooseFile(path);
        page.rightClick(page.tiles().at(0));
        QVERIFY2(driver.waitAnswered(), qPrintable(driver.failure()));
        settle();
        QCOMPARE(driver.seen().value(1), u"Choose background media"_s);
        const Slide& slide = page.cue().slides.at(0);
        QCOMPARE(slide.source, path);
        QCOMPARE(int(slide.kind), kind);
        QCOMPARE(slide.lines, QStringList{u"keep"_s});

        // Cancelling the chooser changes nothing.
        driver.chooseMenu({u"Background Media…"_s});
        driver.cancelFile();
        page.rightClick(page.tiles().at(0));
        QVERIFY2(driver.waitAnswered(), qPrintable(driver.failure()));
        settle();
        QCOMPARE(page.cue().slides.at(0).source, path);
    }

    void clearBackgroundAndScaling()
    {
        Page page;
        Slide video = mediaSlide(SlideKind::Video, u"/tmp/v.mp4"_s);
        video.lines = {u"kept"_s};
        video.sectionLabel = u"Intro"_s;
        page.open({cueOf(u"Cue"_s, CueKind::Custom, {video, textSlide({u"plain"_s})})});
        test::DialogDriver driver;
        QVERIFY2(page.choose(0, {u"Clear Background"_s}, driver), qPrintable(driver.failure()));
        // Taken as a copy, since the next menu choice changes the cue. Clearing turns the slide
        // back into a text slide and drops the source, but the words and the label stay.
        const Slide cleared = page.cue().slides.at(0);
        QCOMPARE(cleared.kind, SlideKind::Text);
        QVERIFY(cleared.source.isEmpty());
        QCOMPARE(cleared.lines, QStringList{u"kept"_s});
        QCOMPARE(cleared.sectionLabel, u"Intro"_s);

        // Scaling is there on a text slide too and changes only the fit.
        const Slide before = page.cue().slides.at(1);
        QVERIFY2(page.choose(1, {u"Scaling"_s, u"Stretch"_s}, driver), qPrintable(driver.failure()));
        QCOMPARE(driver.seen().constLast(), u"Fill|Fit|Stretch"_s);
        Slide after = page.cue().slides.at(1);
        QCOMPARE(after.fit, MediaFit::Stretch);
        // Puts the old fit back into the copy, so that drawsAlike() can compare the rest: if the
        // slides match now, the menu changed nothing else that is drawn.
        after.fit = before.fit;
        QVERIFY(drawsAlike(after, before));
    }

    // An engine change while the tile's menu is open rebuilds the pane: the tile goes, its
    // menu with it, and nothing is touched afterwards. An item that rebuilds the pane from
    // its own handler leaves the tile alive until the event loop takes it.
    void rebuildWhileMenuOpen()
    {
        Page page;
        page.open({cueOf(u"Cue"_s, CueKind::Song, {textSlide({u"a"_s}), textSlide({u"b"_s})})});
        QPointer<QToolButton> tile = page.tiles().at(0);
        page.rightClick(tile);
        QPointer<QMenu> menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QVERIFY(menu);
        Cue changed = page.cue();
        changed.title = u"Changed"_s;
        page.engine->updateCue(changed);
        // Right after the update the old tile must still exist, since code of its open menu may be
        // on the call stack. Its deletion waits for the event loop, and settle() then takes the
        // tile and the menu together.
        QVERIFY(tile);
        settle();
        QVERIFY(!tile);
        QVERIFY(!menu);

        tile = page.tiles().at(1);
        bool tileLived = false;
        // Notes whether the old tile is alive at the moment the engine reports the change, that
        // is, while the menu entry's handler is still running. Connected after the workspace was
        // built, it runs after any slot the workspace connected to this signal, as Qt calls slots
        // in the order of connection.
        connect(page.engine.get(), &KelvaneEngine::presentationChanged, this, [&] { tileLived = !tile.isNull(); });
        test::DialogDriver driver;
        QVERIFY2(page.choose(1, {u"Disable (skip live)"_s}, driver), qPrintable(driver.failure()));
        QVERIFY(tileLived);
        QVERIFY(!tile);
        QVERIFY(page.cue().slides.at(1).disabled);
        QVERIFY(Page::labelWithText(page.tiles().at(1), u"SKIP"_s));
    }

    void changeWhileEditSlideOpen_data()
    {
        QTest::addColumn<QString>("change");
        QTest::newRow("cue changed") << u"changed"_s;
        QTest::newRow("cue removed") << u"removed"_s;
        QTest::newRow("slides reordered") << u"reordered"_s;
        QTest::newRow("slides rebuilt with new ids") << u"rebuilt"_s;
        QTest::newRow("the slide edited elsewhere, mine saved") << u"mine"_s;
        QTest::newRow("the slide edited elsewhere, the other kept") << u"theirs"_s;
    }

    // The tile and pane under the dialog are rebuilt (or the cue goes) while it is open;
    // Save then commits to the slide found again (by id, or in a cue rebuilt with new ids),
    // and says so when it is gone or was changed elsewhere meanwhile.
    void changeWhileEditSlideOpen()
    {
        QFETCH(QString, change);
        const bool removeCue = change == u"removed"_s;
        Page page;
        page.open({cueOf(u"Cue"_s, CueKind::Custom, {textSlide({u"a"_s}), textSlide({u"b"_s})}),
                   cueOf(u"Other"_s, CueKind::Custom, {textSlide({u"o"_s})})});
        // The id is kept because the cue may move to another place or vanish while the dialog is
        // open, and then index 0 means another cue.
        const QString cueId = page.cue().id;
        QPointer<QToolButton> tile = page.tiles().at(1);
        test::DialogDriver driver;
        // Runs while the dialog is open: it changes the engine first and types afterwards, so that
        // the later save meets a cue that is no longer the one the dialog was opened on.
        driver.drive<SlideEditDialog>([&](SlideEditDialog* dialog) {
            if (removeCue) {
                page.engine->removeCue(cueId);
            } else if (change == u"reordered"_s) {
                // The edited slide moves first: the text goes to it, not to its old place.
                Cue changed = *page.engine->cueById(cueId);
                changed.slides.swapItemsAt(0, 1);
                page.engine->updateCue(changed);
            } else if (change == u"rebuilt"_s) {
                // As a song saved elsewhere does: the same slides under new ids.
                Cue changed = *page.engine->cueById(cueId);
                changed.slides = {textSlide({u"a"_s}), textSlide({u"b"_s})};
                page.engine->updateCue(changed);
            } else if (change == u"mine"_s || change == u"theirs"_s) {
                Cue changed = *page.engine->cueById(cueId);
                changed.slides[1].lines = {u"elsewhere"_s};
                page.engine->updateCue(changed);
            } else {
                // Puts the other cue first. A save that went by position would write into that
                // cue, so the end of the test checks that its text is still "o".
                page.engine->moveCue(0, 1);
                Cue changed = *page.engine->cueById(cueId);
                changed.title = u"Changed"_s;
                page.engine->updateCue(changed);
            }
            settle();
            if (change != u"rebuilt"_s) // slides drawn alike leave the tiles standing
                QVERIFY(!tile);
            auto* lines = dialog->findChild<QPlainTextEdit*>();
            lines->selectAll();
            QTest::keyClicks(lines, u"typed"_s);
            // Return in the one-line field presses the dialog's default button and so saves; in
            // the text box it would just start a new line.
            QTest::keyClick(dialog->findChild<QLineEdit*>(), Qt::Key_Return);
        });
        // These answers are for the message that follows the save, so they are queued after the
        // dialog's own. In the remaining cases no message is expected and none is prepared.
        if (removeCue)
            driver.clickButton(u"OK"_s);
        else if (change == u"mine"_s)
            driver.clickButton(u"Save My Version"_s);
        else if (change == u"theirs"_s)
            driver.clickButton(u"Keep the Other Change"_s);
        // The raw pointer is used for the click alone; most of the changes delete this tile while
        // the dialog it opened is still up.
        QTest::mouseClick(tile.data(), Qt::LeftButton);
        QVERIFY2(driver.waitAnswered(), qPrintable(driver.failure()));
        settle();
        if (removeCue) {
            QCOMPARE(driver.seen().value(1), u"This slide was removed while you were editing it, so your edit was "
                                              "not saved."_s);
            QCOMPARE(page.engine->runningOrder.size(), 1);
            QCOMPARE(page.cue().slides.at(0).lines, QStringList{u"o"_s});
        } else if (change == u"mine"_s || change == u"theirs"_s) {
            // Entry 0 is the edit dialog, so entry 1 is the text of the message that came after
            // it. The wording is compared in full, line break included.
            QCOMPARE(driver.seen().value(1), u"This slide was changed elsewhere while you were editing it.\nSave "
                                              "your version over that change, or keep the other change?"_s);
            const Cue* cue = page.engine->cueById(cueId);
            QVERIFY(cue);
            QCOMPARE(cue->slides.at(1).lines, QStringList{change == u"mine"_s ? u"typed"_s : u"elsewhere"_s});
        } else if (change == u"reordered"_s) {
            const Cue* cue = page.engine->cueById(cueId);
            QVERIFY(cue);
            QCOMPARE(cue->slides.at(0).lines, QStringList{u"typed"_s});
            QCOMPARE(cue->slides.at(1).lines, QStringList{u"a"_s});
        } else {
            const Cue* cue = page.engine->cueById(cueId);
            QVERIFY(cue);
            QCOMPARE(cue->slides.at(1).lines, QStringList{u"typed"_s});
            QCOMPARE(cue->slides.at(0).lines, QStringList{u"a"_s});
            if (change == u"changed"_s)
                QCOMPARE(page.engine->runningOrder.at(0).slides.at(0).lines, QStringList{u"o"_s});
        }
    }

    void changeWhileEditCueOpen()
    {
        Page page;
        page.open({cueOf(u"Cue"_s, CueKind::Song, {textSlide({u"a"_s})})});
        QPointer<QPushButton> edit = page.headerButton(u"Edit Cue…"_s);
        QVERIFY(edit);
        test::DialogDriver driver;
        driver.drive<AddCueDialog>([&](AddCueDialog* dialog) {
            // Another cue arriving replaces the header, and with it the very button whose click
            // opened this dialog. The dialog must outlive that button and still answer to Escape.
            page.engine->appendCue(cueOf(u"Arrived"_s, CueKind::Custom, {textSlide({u"n"_s})}));
            settle();
            QVERIFY(!edit);
            QTest::keyClick(dialog, Qt::Key_Escape);
        });
        QTest::mouseClick(edit.data(), Qt::LeftButton);
        QVERIFY2(driver.waitAnswered(), qPrintable(driver.failure()));
        settle();
        // The list has the dialog's title and nothing more, so cancelling brought up no message.
        // The cue that arrived stays, and the pane still shows the first one.
        QCOMPARE(driver.seen(), QStringList{u"Edit Cue"_s});
        QCOMPARE(page.engine->runningOrder.size(), 2);
        QVERIFY(page.labelWithText(page.detail()->widget(), u"Cue"_s));
    }
};

// Creates the QApplication that widgets need and runs the slots. The class with Q_OBJECT is
// defined in a source file, so its moc output has to be included after it.
QTEST_MAIN(EditDetailTest)
#include "tst_editdetail.moc"
