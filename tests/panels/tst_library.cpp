// The LIBRARY song list: the search typed into a real field, the rows it paints, clicks on
// rows and their add buttons, the song context menu and both ways of removing songs.
#include "PanelTestSupport.h"

#include "appcommon/DeleteRouter.h"
#include "panels/library/LibrarySearch.h"
#include "panels/library/LibrarySongDelegate.h"
#include "panels/library/LibrarySongList.h"
#include "panels/library/LibrarySongModel.h"
#include "panels/library/LibrarySongView.h"
#include "render/widgets/Fonts.h"

#include <QHelpEvent>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QScrollArea>
#include <QSignalSpy>
#include <QTest>
#include <QToolTip>
#include <QVBoxLayout>

#include <functional>
#include <memory>

using namespace Qt::StringLiterals;
using namespace ryx;

namespace {

using Sections = QList<QPair<QString, QStringList>>;

// Runs a callback on every modal box or popup menu as it is shown, before any answer.
class ShowWatcher : public QObject {
public:
    // Holds for one box: eventFilter empties it as it fires, so a test that wants to see a second
    // box has to set it again.
    std::function<void(QMessageBox*)> onBox;
    std::function<void(QMenu*)> onMenu;

    // Filtering on the application object lets the watcher see Show events of widgets the test
    // holds no pointer to, such as a box created deep inside a menu action.
    ShowWatcher() { qApp->installEventFilter(this); }
    ~ShowWatcher() override { qApp->removeEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show) {
            // std::exchange clears the member before the callback runs, so a box that the callback
            // itself causes to show finds it empty and cannot call it again.
            if (auto* box = qobject_cast<QMessageBox*>(watched); box && onBox)
                std::exchange(onBox, nullptr)(box);
            else if (auto* menu = qobject_cast<QMenu*>(watched); menu && onMenu)
                std::exchange(onMenu, nullptr)(menu);
        }
        // The event is passed on even after a callback ran, so the box or menu still opens and
        // waits for its answer.
        return false;
    }
};

// The list as the sidebar holds it: under a search field whose text it follows, in a
// scroll area of at most 280 px.
struct Fixture {
    // Declared before host, so it is destroyed after it: the list inside host was built with a raw
    // pointer to this engine.
    std::unique_ptr<KelvaneEngine> engine = paneltest::freshEngine();
    QWidget host;
    // Without a parent until show() adds it to the layout of host, which then owns and deletes it.
    QLineEdit* search = new QLineEdit;
    // Null until show() has run; view(), model() and the helpers built on them may be called only
    // after that.
    LibrarySongList* list = nullptr;

    // Builds the window and waits until it is exposed, because the later clicks, rectangles and
    // grabbed pictures need a laid-out window.
    void show()
    {
        host.setStyleSheet(u"background:#080808;"_s);
        auto* layout = new QVBoxLayout(&host);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(search);
        auto* scroll = new QScrollArea;
        // Lets the scroll area fit the list to its own width; rowsAsPainted relies on rows being
        // as wide as the viewport.
        scroll->setWidgetResizable(true);
        scroll->setFrameShape(QFrame::NoFrame);
        scroll->setMaximumHeight(280);
        list = new LibrarySongList(engine.get());
        scroll->setWidget(list);
        layout->addWidget(scroll);
        layout->addStretch(1);
        // textChanged also fires when the field is cleared by code, so type() with an empty text
        // resets the query of the list too.
        QObject::connect(search, &QLineEdit::textChanged, list, &LibrarySongList::setQuery);
        host.resize(300, 420);
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
    }

    LibrarySongView* view() const { return list->findChild<LibrarySongView*>(); }
    QAbstractItemModel* model() const { return view()->model(); }

    // Scans the rows in order. A song that the query hides has no row, so it gives an invalid
    // index, and rowRect() is then of no use for a click; clear the query first.
    QModelIndex indexOf(const QString& id) const
    {
        for (int row = 0; row < model()->rowCount(); ++row) {
            const QModelIndex index = model()->index(row, 0);
            if (index.data(LibrarySongModel::IdRole).toString() == id)
                return index;
        }
        return {};
    }
    QRect rowRect(const QString& id) const { return view()->visualRect(indexOf(id)); }
    // Takes the rectangles from the delegate's own layout function, so clicks and colour samples
    // follow the delegate and no test needs button coordinates of its own.
    LibrarySongDelegate::Layout parts(const QString& id) const
    {
        return LibrarySongDelegate::layout(rowRect(id), indexOf(id));
    }

    // What the rows show: title, then the lyric hit after "|" when there is one.
    QStringList shown() const
    {
        QStringList rows;
        for (int row = 0; row < model()->rowCount(); ++row) {
            const QModelIndex index = model()->index(row, 0);
            const QString hit = index.data(LibrarySongModel::HitRole).toString();
            // For example "Morning Song|Sing of grace and mercy" for a lyric hit, and plain
            // "Amazing Grace" when the hit is empty.
            rows.append(index.data().toString() + (hit.isEmpty() ? QString() : u'|' + hit));
        }
        return rows;
    }
    // The same from the search rule on the engine's songs, nothing cached.
    QStringList expected() const
    {
        // Runs the search afresh with the current text of the field and writes the result in the
        // format of shown(), so the two lists can be compared directly.
        QStringList rows;
        for (const LibraryMatch& match : searchSongs(engine->songs, search->text())) {
            const Song* song = engine->songById(match.songId);
            rows.append(song->title + (match.hit.isEmpty() ? QString() : u'|' + match.hit));
        }
        return rows;
    }
    // Gives the text of the first visible label inside the list, or a null string when none is
    // visible, which compares equal to an empty one.
    QString emptyText() const
    {
        for (QLabel* label : list->findChildren<QLabel*>()) {
            if (label->isVisible())
                return label->text();
        }
        return {};
    }

    // Replaces the text instead of adding to it, then sends one key click for each character, so
    // the list searches after every step. An empty text only clears the field.
    void type(const QString& text)
    {
        search->clear();
        search->setFocus();
        // The character travels as the event's text under Key_unknown, since letters such as É
        // need not have a key code that QTest could derive.
        for (const QChar c : text)
            QTest::sendKeyEvent(QTest::Click, search, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
    // An item view gets its mouse events through its viewport, and visualRect() is in viewport
    // coordinates, so the click goes there and not to the view.
    void click(const QString& id, Qt::KeyboardModifiers modifiers = {})
    {
        QTest::mouseClick(view()->viewport(), Qt::LeftButton, modifiers, rowRect(id).center());
    }
    void clickAdd(const QString& id)
    {
        QTest::mouseClick(view()->viewport(), Qt::LeftButton, {}, parts(id).add.center());
    }
    // A right click as the platform reports it: a context-menu event at the row.
    void openMenu(const QString& id)
    {
        // sendEvent runs the handlers before it returns, so a test has to set up its DialogDriver
        // before it calls openMenu().
        const QPoint pos = rowRect(id).center();
        QContextMenuEvent event(QContextMenuEvent::Mouse, pos, view()->viewport()->mapToGlobal(pos));
        QApplication::sendEvent(view()->viewport(), &event);
    }
    // What the window shows, and a row's rectangle in it.
    QImage picture() { return host.grab().toImage(); }
    // picture() is taken of the whole host while row rectangles are relative to the viewport; this
    // shifts them by the viewport's position, search field included.
    QRect onScreen(const QRect& inViewport) const
    {
        return inViewport.translated(view()->viewport()->mapTo(&host, QPoint(0, 0)));
    }
};

// Returns the first song with the title, so it suits only tests whose titles are unique, and a
// null string when there is none.
QString idOf(const QList<Song>& songs, const QString& title)
{
    for (const Song& song : songs) {
        if (song.title == title)
            return song.id;
    }
    return {};
}

// Where ink differs from the card behind it, as the span of columns in the rectangle.
int inkedWidth(const QImage& image, const QRect& area)
{
    // The top left pixel stands for the background, so the rectangle must begin on bare card and
    // not on a glyph.
    const QColor card = image.pixelColor(area.left(), area.top());
    int first = -1, last = -1;
    for (int x = area.left(); x <= area.right(); ++x) {
        for (int y = area.top(); y <= area.bottom(); ++y) {
            const QColor c = image.pixelColor(x, y);
            // Sums the differences of the three channels. Against (8,8,8), a pixel of (28,28,28)
            // differs by exactly 60 and is still background, while (29,28,28) counts as ink; faint
            // smoothing at glyph edges is thus ignored.
            if (qAbs(c.red() - card.red()) + qAbs(c.green() - card.green()) + qAbs(c.blue() - card.blue()) > 60) {
                if (first < 0)
                    first = x;
                last = x;
                // One inked pixel settles the column, so the rest of it need not be read.
                break;
            }
        }
    }
    // Both ends count: ink from column 10 to column 14 is 5 wide. Gaps between letters are part of
    // the span, and a rectangle without ink gives 0.
    return first < 0 ? 0 : last - first + 1;
}

} // namespace

// Each test builds its own Fixture, adds songs, mostly before show(), and then acts through real
// events. Dialogs and menus are answered by a DialogDriver that is prepared before the action that
// opens them.
class LibraryTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        paneltest::useApplicationNames();
        registerBundledFonts();
    }

    // Runs after each test and each data row, when the local Fixture is already gone, and carries
    // out pending deleteLater() calls so nothing of one test lives on into the next.
    void cleanup() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    void folding_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("folded");
        QTest::newRow("composed accent") << u"Café"_s << u"cafe"_s;
        QTest::newRow("decomposed accent") << u"Cafe\u0301"_s << u"cafe"_s;
        // The fold may leave nothing at all; markOnlyQueryHasNoHit covers what a search does with
        // such a query.
        QTest::newRow("a mark alone") << u"\u0301"_s << QString();
        QTest::newRow("sharp s") << u"Straße"_s << u"strasse"_s;
        QTest::newRow("capital sharp s") << u"STRA\u1E9EE"_s << u"strasse"_s;
        QTest::newRow("ligature") << u"\uFB01re"_s << u"fire"_s;
        QTest::newRow("dotted capital I") << u"\u0130stanbul"_s << u"istanbul"_s;
        QTest::newRow("angstrom sign") << u"\u212Bngstr\u00F6m"_s << u"angstrom"_s;
        // The sigma at the end of a word has its own letter form. It must fold to the ordinary
        // small sigma, or a word would stop matching once more letters follow it.
        QTest::newRow("final sigma") << u"\u03A3\u03BF\u03C6\u03AF\u03B1\u03C2"_s << u"\u03C3\u03BF\u03C6\u03B9\u03B1\u03C3"_s;
        // Half a surrogate pair is not a character. It becomes U+FFFD, and the letters on both
        // sides are still folded.
        QTest::newRow("lone surrogate") << u"A"_s + QChar(0xD800) + u"É"_s << u"a\uFFFDe"_s;
        // This letter takes two QChars, so a fold that works on single QChars would miss its lower
        // case form.
        QTest::newRow("surrogate pair") << u"\U00010400"_s << u"\U00010428"_s;
    }
    void folding()
    {
        QFETCH(QString, text);
        QFETCH(QString, folded);
        QCOMPARE(foldForSearch(text), folded);
    }

    // A query that folds to nothing finds no lyric line, though the line holds it.
    void markOnlyQueryHasNoHit()
    {
        Song song;
        SongSection section;
        section.lines = {u"Cafe\u0301 au lait"_s};
        song.sections = {section};
        // An empty string is contained in every string, so without a rule of its own this query
        // would report the first line as a hit.
        QCOMPARE(findLyricHit(song, u"\u0301"_s), QString());
        // Spaces around the query and its case and accents do not matter, and the line comes back
        // as the song has it, not in folded form.
        QCOMPARE(findLyricHit(song, u" CAFÉ "_s), u"Cafe\u0301 au lait"_s);
    }

    void searchTypedIntoTheField_data()
    {
        QTest::addColumn<QString>("query");
        QTest::addColumn<QStringList>("rows");
        // The rows stand in the order in which the songs are added below, which is not
        // alphabetical.
        const QStringList all = {u"Café Rouge"_s, u"Amazing Grace"_s, u"Morning Song"_s, u"Quiet Night"_s};
        QTest::newRow("spaces only list every song, no hits") << u"   "_s << all;
        // Both songs have the word in a lyric line. Amazing Grace also matches by title and shows
        // no hit, while Morning Song matches by its artist, Grace Band, and does show one.
        QTest::newRow("a title match shows no hit") << u"grace"_s
            << QStringList{u"Amazing Grace"_s, u"Morning Song|Sing of grace and mercy"_s};
        QTest::newRow("capitals find lower case") << u"GRACE"_s
            << QStringList{u"Amazing Grace"_s, u"Morning Song|Sing of grace and mercy"_s};
        QTest::newRow("an artist match without lyrics") << u"newton"_s << QStringList{u"Amazing Grace"_s};
        QTest::newRow("a hit is trimmed") << u" sweet  "_s << QStringList{u"Amazing Grace|Amazing grace how sweet"_s};
        QTest::newRow("no accents find accented lyrics") << u"etait"_s
            << QStringList{u"Quiet Night|Il était une fois à Noël"_s};
        // Titles are matched with their accents while lyrics are folded: "etait" finds "était" in
        // a line, but "cafe" does not find the title Café Rouge. Only case is ignored in titles,
        // as the next row shows.
        QTest::newRow("no accents miss an accented title") << u"cafe"_s << QStringList{};
        QTest::newRow("the same accents find the title") << u"CAFÉ"_s << QStringList{u"Café Rouge"_s};
        QTest::newRow("a double s finds a sharp s") << u"strasse"_s
            << QStringList{u"Quiet Night|Straße der Hoffnung"_s};
        QTest::newRow("nothing found") << u"zebra"_s << QStringList{};
    }
    void searchTypedIntoTheField()
    {
        QFETCH(QString, query);
        QFETCH(QStringList, rows);
        Fixture f;
        paneltest::addSong(*f.engine, u"Café Rouge"_s, {}, Sections{{u"Verse"_s, {u"Sunrise over the city"_s}}});
        paneltest::addSong(*f.engine, u"Amazing Grace"_s, u"John Newton"_s,
                           Sections{{u"Verse"_s, {u"  Amazing grace how sweet  "_s, u"I once was lost"_s}}});
        paneltest::addSong(*f.engine, u"Morning Song"_s, u"Grace Band"_s,
                           Sections{{u"Verse"_s, {u"Wake up early"_s}}, {u"Chorus"_s, {u"  Sing of grace and mercy "_s}}});
        paneltest::addSong(*f.engine, u"Quiet Night"_s, {},
                           Sections{{u"Verse"_s, {u"Il était une fois à Noël"_s}}, {u"Bridge"_s, {u"Straße der Hoffnung"_s}}});
        f.show();
        f.type(query);
        // Makes sure the key events arrived as meant, so a wrong row list below points to the
        // search and not to the typing.
        QCOMPARE(f.search->text(), query);
        QCOMPARE(f.shown(), rows);
        QCOMPARE(f.emptyText(), rows.isEmpty() ? u"No matches."_s : QString());
    }

    // Each keystroke may search only the last matches; typed on and erased again, every
    // step shows what the plain rule finds on the songs as they stand.
    void narrowedSearchFollowsTyping()
    {
        Fixture f;
        paneltest::addSong(*f.engine, u"Grace Alone"_s, {}, Sections{{u"V"_s, {u"only grace"_s}}});
        paneltest::addSong(*f.engine, u"River"_s, u"Gracie"_s, Sections{{u"V"_s, {u"flow on"_s, u"Grâce à toi"_s}}});
        // The query is spread over two lines. Hill is found for "g" and "gr" and has to drop out
        // at "gra", because lines are searched one by one and not joined.
        paneltest::addSong(*f.engine, u"Hill"_s, {}, Sections{{u"V"_s, {u"gr"_s, u"ace"_s}}});
        // "great" also matches up to "gr" and then drops out at "gra", so one keystroke removes
        // two songs from the narrowed result.
        paneltest::addSong(*f.engine, u"Stone"_s, {}, Sections{{u"V"_s, {u"a great stone"_s}}});
        f.show();
        f.search->setFocus();
        QStringList steps;
        for (const QChar c : u"grace"_s) {
            QTest::keyClick(f.search, c.toLatin1());
            QCOMPARE(f.shown(), f.expected());
            steps.append(f.shown().join(u','));
        }
        // Gracie holds "grac" but not "grace", so at the last key River stays only through its
        // lyric line, where the accent is folded away.
        QCOMPARE(steps.last(), u"Grace Alone,River|Grâce à toi"_s);
        // Erasing widens the query again, so songs dropped on the way, such as Hill at "gra", must
        // come back; a search limited to the last matches would lose them.
        while (!f.search->text().isEmpty()) {
            QTest::keyClick(f.search, Qt::Key_Backspace);
            QCOMPARE(f.shown(), f.expected());
        }
        QCOMPARE(f.shown().size(), 4);
        // Typing in front of the query holds the last one as well.
        QTest::keyClicks(f.search, u"stone"_s);
        QTest::keyClick(f.search, Qt::Key_Home);
        // The first key gives "astone", which no song holds, and the space then gives "a stone",
        // which does not contain "astone". A search that kept narrowing that empty result would
        // miss Stone at the end.
        QTest::keyClicks(f.search, u"a great "_s);
        QCOMPARE(f.search->text(), u"a great stone"_s);
        QCOMPARE(f.shown(), QStringList{u"Stone|a great stone"_s});
    }

    // The cache holds each song by id and revision: an edit, a removal and a new song that
    // takes a removed song's id all show at the next search.
    void searchFollowsLibraryChanges()
    {
        Fixture f;
        Song song = paneltest::addSong(*f.engine, u"Psalm"_s, {}, Sections{{u"V"_s, {u"old words"_s}}});
        paneltest::addSong(*f.engine, u"Other"_s);
        f.show();
        f.type(u"words"_s);
        QCOMPARE(f.shown(), QStringList{u"Psalm|old words"_s});

        song.sections[0].lines = {u"new words"_s};
        // Nothing is typed after this call: the list has to run the standing query again because
        // the engine's songs changed.
        f.engine->upsertSong(song);
        QCOMPARE(f.shown(), QStringList{u"Psalm|new words"_s});

        // The revision is read from the engine, since the local copy was returned before the edit
        // above.
        QVERIFY(f.engine->deleteSong(song.id, f.engine->songById(song.id)->rev));
        QCOMPARE(f.shown(), QStringList{});
        // The copy keeps the old id, while title and lyrics both differ, so a cached entry of the
        // removed song would show up in the row either way.
        Song reborn = song;
        reborn.title = u"Hymn"_s;
        reborn.sections[0].lines = {u"other words"_s};
        QCOMPARE(f.engine->createSong(reborn).id, song.id); // the same id, revision 1 again
        QCOMPARE(f.shown(), QStringList{u"Hymn|other words"_s});
    }

    void emptyLibraryTexts()
    {
        Fixture f;
        f.show();
        QCOMPARE(f.emptyText(), u"No songs in the library yet."_s);
        f.type(u"a"_s);
        QCOMPARE(f.emptyText(), u"No matches."_s);
        // A query of blanks counts as no query, so the text speaks of the empty library again and
        // not of a failed search.
        f.type(u"  "_s);
        QCOMPARE(f.emptyText(), u"No songs in the library yet."_s);
    }

    // Heights by what a row shows, the card's colour (selection over preview) and the
    // outside text painted as typed.
    void rowsAsPainted()
    {
        Fixture f;
        const QString plain = paneltest::addSong(*f.engine, u"Plain"_s, {}, Sections{{u"V"_s, {u"x"_s}}}).id;
        const QString artist = paneltest::addSong(*f.engine, u"Artist"_s, u"Someone"_s, Sections{{u"V"_s, {u"x"_s}}}).id;
        const QString hitOnly = paneltest::addSong(*f.engine, u"Hit"_s, {}, Sections{{u"V"_s, {u"a plain line"_s}}}).id;
        const QString both = paneltest::addSong(*f.engine, u"Both"_s, u"Plain Band"_s, Sections{{u"V"_s, {u"plain too"_s}}}).id;
        f.show();
        // The artist line adds 10 px to the 28 of a plain row and a hit adds 14, so a row with
        // both is 28 + 10 + 14 = 52 px high.
        QCOMPARE(f.parts(plain).card.height(), 28);
        QCOMPARE(f.parts(artist).card.height(), 38);
        f.type(u"plain"_s);
        QCOMPARE(f.parts(plain).card.height(), 28);
        QCOMPARE(f.parts(hitOnly).card.height(), 42);
        QCOMPARE(f.parts(both).card.height(), 52);
        // The list is as tall as its rows, two pixels apart, inside 8 px margins.
        QCOMPARE(f.view()->height(), 28 + 42 + 52 + 2 * LibrarySongDelegate::kRowGap);
        QCOMPARE(f.rowRect(plain).width(), f.view()->viewport()->width());

        // Brings the song called Artist back into the list; it needs a row to be clicked on below.
        f.type({});
        f.engine->setPreviewedSong(artist);
        f.click(plain, Qt::ControlModifier);
        f.click(artist, Qt::ControlModifier); // selected and previewed: selected wins
        const QImage image = f.picture();
        const auto cardColour = [&](const QString& id) {
            const QRect card = f.onScreen(f.parts(id).card);
            // Samples a little inside the corner of the card, away from its edge, so that the fill
            // is read.
            return image.pixelColor(card.left() + 4, card.top() + 3);
        };
        const QColor selected = cardColour(plain), both2 = cardColour(artist), idle = cardColour(hitOnly);
        // The colours are checked by the relation of their channels, not by exact values: selected
        // is clearly red, idle is nearly grey with channels at most 3 apart, and previewed has red
        // over green and green over twice blue.
        QVERIFY2(selected.red() > 2 * selected.green(), qPrintable(selected.name()));
        QCOMPARE(both2, selected);
        QVERIFY(qAbs(idle.red() - idle.green()) < 4 && qAbs(idle.green() - idle.blue()) < 4);
        // A second Ctrl click takes the song out of the selection but leaves the preview alone, so
        // the card now shows the preview colour. This needs a new picture, since the first one was
        // taken before the click.
        f.click(artist, Qt::ControlModifier); // previewed only
        const QRect card = f.onScreen(f.parts(artist).card);
        const QColor previewed = f.picture().pixelColor(card.left() + 4, card.top() + 3);
        QVERIFY2(previewed.green() > 2 * previewed.blue() && previewed.red() > previewed.green(), qPrintable(previewed.name()));
    }

    void outsideTextShownLiterally()
    {
        Fixture f;
        const QString markup = paneltest::addSong(*f.engine, u"<b>Bold</b>"_s).id;
        const QString bold = paneltest::addSong(*f.engine, u"Bold"_s).id;
        f.show();
        const QImage image = f.picture();
        // If the tags were read as markup, both titles would paint the same word at about the same
        // width. Shown as typed, the first has 11 characters against 4 and must be more than twice
        // as wide.
        QVERIFY(inkedWidth(image, f.onScreen(f.parts(markup).title)) > inkedWidth(image, f.onScreen(f.parts(bold).title)) * 2);

        ShowWatcher watcher;
        // Starts with a value the test rejects, so the check on the format also fails if the
        // callback never ran.
        Qt::TextFormat format = Qt::RichText;
        watcher.onBox = [&](QMessageBox* box) { format = box->textFormat(); };
        ryx::test::DialogDriver driver;
        driver.chooseMenu({u"Remove from Library"_s});
        driver.clickButton(u"No"_s);
        f.openMenu(markup);
        QVERIFY(driver.waitAnswered());
        // The driver notes the menu first and then the question, so the question is the last
        // entry.
        QCOMPARE(driver.seen().last(),
                 u"Remove \"<b>Bold</b>\" from the library? Cues already in the plan keep their words."_s);
        QCOMPARE(format, Qt::PlainText);
        QVERIFY(f.engine->songById(markup));
    }

    void clicksSelectAndPreview()
    {
        Fixture f;
        QStringList ids;
        for (const QString& title : {u"A"_s, u"B"_s, u"C"_s, u"D"_s})
            ids.append(paneltest::addSong(*f.engine, title).id);
        f.show();
        // Sets another context first, so the check after the click proves that the click changed
        // it.
        DeleteRouter::instance().setCurrentContext(DeleteRouter::ServiceList);

        // A click that previews its song rebuilds the list once, though the preview
        // announces a change of its own.
        QSignalSpy resets(f.model(), &QAbstractItemModel::modelReset);
        f.click(ids[1]);
        QCOMPARE(resets.count(), 1);
        QCOMPARE(DeleteRouter::instance().currentContext(), int(DeleteRouter::LibraryList));
        QCOMPARE(f.engine->previewedSongId, ids[1]);
        QCOMPARE(f.list->librarySelection().ids, QSet<QString>{ids[1]});
        // The range runs from the song clicked last, B, to D and includes C. Like the Ctrl click
        // after it, it changes the selection but not the preview.
        f.click(ids[3], Qt::ShiftModifier);
        QCOMPARE(f.list->librarySelection().ids, (QSet<QString>{ids[1], ids[2], ids[3]}));
        f.click(ids[2], Qt::ControlModifier);
        QCOMPARE(f.list->librarySelection().ids, (QSet<QString>{ids[1], ids[3]}));
        QCOMPARE(f.engine->previewedSongId, ids[1]);
        QVERIFY(f.indexOf(ids[3]).data(LibrarySongModel::SelectedRole).toBool());
        QVERIFY(f.indexOf(ids[1]).data(LibrarySongModel::PreviewedRole).toBool());

        // Hidden songs leave the selection.
        f.type(u"d"_s);
        // Of B and D only D matches the query, so B leaves the selection although it is still the
        // previewed song.
        QCOMPARE(f.list->visibleSongIds(), QStringList{ids[3]});
        QCOMPARE(f.list->librarySelection().ids, QSet<QString>{ids[3]});
        f.type({});

        // The plus button adds the song once and neither previews nor selects it.
        f.clickAdd(ids[0]);
        // The second click finds the song already in the plan and must not add another cue.
        f.clickAdd(ids[0]);
        QCOMPARE(paneltest::cueIds(*f.engine), QStringList{ids[0]});
        QCOMPARE(f.engine->previewedSongId, ids[1]);
        QVERIFY(!f.list->librarySelection().ids.contains(ids[0]));

        const QPoint over = f.parts(ids[0]).add.center();
        // Sent by hand, so the test does not depend on the mouse resting over the button or on the
        // tooltip delay.
        QHelpEvent help(QEvent::ToolTip, over, f.view()->viewport()->mapToGlobal(over));
        QApplication::sendEvent(f.view()->viewport(), &help);
        QTRY_COMPARE(QToolTip::text(), u"Add to Cue Plan"_s);
        QToolTip::hideText();
    }

    void contextMenuEntries_data()
    {
        QTest::addColumn<QStringList>("ctrlClicked");
        QTest::addColumn<int>("menuOn");
        QTest::addColumn<bool>("previewedOn");
        QTest::addColumn<QString>("entries");
        // The driver reports a menu as its entries joined by "|". The entry for removing is left
        // out here because its wording depends on the selection.
        const QString common = u"Preview Song|Add to Cue Plan|Edit Song…|Learn Timing…|"_s;
        QTest::newRow("one selected") << QStringList{u"A"_s} << 0 << false << common + u"Remove from Library"_s;
        // The menu opens on B, which is part of the selection, so removing covers all three
        // selected songs.
        QTest::newRow("three selected") << QStringList{u"A"_s, u"B"_s, u"D"_s} << 1 << false
                                        << common + u"Remove 3 songs from Library"_s;
        // The menu opens on C while A and B are selected; the entry then speaks of the clicked
        // song alone.
        QTest::newRow("on an unselected song") << QStringList{u"A"_s, u"B"_s} << 2 << false
                                               << common + u"Remove from Library"_s;
        QTest::newRow("on the previewed song") << QStringList{} << 3 << true
            << u"Preview Song|Close preview|Add to Cue Plan|Edit Song…|Learn Timing…|Remove from Library"_s;
    }
    void contextMenuEntries()
    {
        QFETCH(QStringList, ctrlClicked);
        QFETCH(int, menuOn);
        QFETCH(bool, previewedOn);
        QFETCH(QString, entries);
        Fixture f;
        QStringList ids;
        for (const QString& title : {u"A"_s, u"B"_s, u"C"_s, u"D"_s})
            ids.append(paneltest::addSong(*f.engine, title).id);
        f.show();
        for (const QString& title : ctrlClicked)
            f.click(idOf(f.engine->songs, title), Qt::ControlModifier);
        // The preview is set through the engine, since a plain click would select the song as
        // well.
        if (previewedOn)
            f.engine->setPreviewedSong(ids[menuOn]);
        ryx::test::DialogDriver driver;
        driver.closeMenu();
        f.openMenu(ids[menuOn]);
        QVERIFY(driver.waitAnswered());
        QCOMPARE(driver.seen(), QStringList{entries});
    }

    void contextMenuActions()
    {
        Fixture f;
        const QString id = paneltest::addSong(*f.engine, u"Song"_s).id;
        f.show();
        QSignalSpy learn(f.list, &LibrarySongList::learnTimingRequested);
        QList<QPair<QWidget*, QString>> opened;

        // Makes a new driver for each entry and prepares it before the menu opens. The result
        // tells whether the menu was answered, so each use is wrapped in QVERIFY.
        const auto choose = [&](const QString& entry) {
            ryx::test::DialogDriver driver;
            driver.chooseMenu({entry});
            f.openMenu(id);
            return driver.waitAnswered();
        };
        QVERIFY(choose(u"Preview Song"_s));
        QCOMPARE(f.engine->previewedSongId, id);
        QVERIFY(choose(u"Close preview"_s));
        QCOMPARE(f.engine->previewedSongId, QString());
        QVERIFY(choose(u"Add to Cue Plan"_s));
        QVERIFY(choose(u"Add to Cue Plan"_s));
        QCOMPARE(paneltest::cueIds(*f.engine), QStringList{id});
        // Works only because the song was put in the plan just above; without a cue this entry is
        // disabled.
        QVERIFY(choose(u"Learn Timing…"_s));
        QCOMPARE(learn.size(), 1);
        QCOMPARE(learn.at(0).at(0).toString(), id);

        // Without an opener the editor entry is there but disabled.
        ShowWatcher watcher;
        // Starts as true, so the check below fails unless the callback found the entry and read it
        // as disabled.
        bool editEnabled = true;
        watcher.onMenu = [&](QMenu* menu) {
            for (QAction* action : menu->actions()) {
                if (action->text() == u"Edit Song…"_s)
                    editEnabled = action->isEnabled();
            }
        };
        {
            ryx::test::DialogDriver driver;
            driver.closeMenu();
            f.openMenu(id);
            QVERIFY(driver.waitAnswered());
        }
        QVERIFY(!editEnabled);
        // With an opener set, the entry can be chosen and hands over the list as the parent widget
        // together with the id of the song.
        f.list->setSongEditorOpener([&](QWidget* parent, const QString& songId) { opened.append({parent, songId}); });
        QVERIFY(choose(u"Edit Song…"_s));
        QCOMPARE(opened, (QList<QPair<QWidget*, QString>>{{f.list, id}}));
    }

    // A song outside the service has no cue to learn timing on: the entry is disabled and
    // its tooltip says why, until the song is in the cue plan.
    void learnTimingNeedsTheSongInTheService()
    {
        Fixture f;
        const QString id = paneltest::addSong(*f.engine, u"Song"_s).id;
        f.show();
        // Opens the menu once and returns the entry's state as "enabled or disabled|tooltip|shown
        // or hidden". The last part matters because a QMenu does not show the tooltips of its
        // actions by default.
        const auto learnEntry = [&] {
            ShowWatcher watcher;
            QString state;
            watcher.onMenu = [&](QMenu* menu) {
                for (QAction* action : menu->actions()) {
                    if (action->text() == u"Learn Timing…"_s)
                        state = u"%1|%2|%3"_s.arg(action->isEnabled() ? u"enabled"_s : u"disabled"_s, action->toolTip(),
                                                  menu->toolTipsVisible() ? u"shown"_s : u"hidden"_s);
                }
            };
            ryx::test::DialogDriver driver;
            driver.closeMenu();
            f.openMenu(id);
            // Keeps a menu that never appeared apart from one without the entry, which would give
            // an empty string.
            return driver.waitAnswered() ? state : u"(no menu)"_s;
        };
        QCOMPARE(learnEntry(), u"disabled|Add this song to the cue plan first: timing is learned on its cue.|shown"_s);
        f.engine->addSongCue(id);
        QVERIFY(learnEntry().startsWith(u"enabled|"_s));
    }

    // "Remove 3 songs from Library" removes the selected songs in list order; cues made
    // from them stay in the running order.
    void removeSelectedFromMenu()
    {
        Fixture f;
        QStringList ids;
        for (const QString& title : {u"A"_s, u"B"_s, u"C"_s, u"D"_s})
            ids.append(paneltest::addSong(*f.engine, title).id);
        f.engine->addSongCue(ids[0]);
        f.show();
        // Clicked as D, A, C, out of list order, and B is left out as the song that has to remain.
        for (const int i : {3, 0, 2})
            f.click(ids[i], Qt::ControlModifier);

        ryx::test::DialogDriver driver;
        driver.chooseMenu({u"Remove 3 songs from Library"_s});
        driver.clickButton(u"Yes"_s);
        // Created after the clicks, so the resets counted below come from the removal alone.
        QSignalSpy resets(f.model(), &QAbstractItemModel::modelReset);
        f.openMenu(ids[2]);
        QVERIFY(driver.waitAnswered());
        QCOMPARE(driver.seen().last(), u"Remove 3 songs from the library? Cues already in the plan keep their words."_s);
        QCOMPARE(f.shown(), QStringList{u"B"_s});
        QCOMPARE(resets.count(), 1); // once for the three songs gone
        QVERIFY(f.list->librarySelection().ids.isEmpty());
        // The cue made from A outlives its song.
        QCOMPARE(paneltest::cueIds(*f.engine), QStringList{ids[0]});

        // On an unselected song the menu removes that song alone; No keeps it.
        f.click(ids[1], Qt::ControlModifier);
        ryx::test::DialogDriver again;
        again.chooseMenu({u"Remove from Library"_s});
        again.clickButton(u"No"_s);
        f.openMenu(ids[1]);
        QVERIFY(again.waitAnswered());
        QCOMPARE(f.shown(), QStringList{u"B"_s});
    }

    // The Delete key's handler asks once for the selection and deletes with the revisions
    // it saw then: a song edited while the question is open stays, the others go.
    void deleteSelectedSongsAsksAndSkipsStale()
    {
        Fixture f;
        QStringList ids;
        for (const QString& title : {u"A"_s, u"B"_s, u"C"_s, u"D"_s})
            ids.append(paneltest::addSong(*f.engine, title).id);
        f.show();

        f.list->deleteSelectedSongs(); // nothing selected: nothing asked, nothing gone
        QCOMPARE(f.engine->songs.size(), 4);

        // Clicked as C, A, B, yet the question below must name them as A, B, C: the order of the
        // list counts, not that of the clicks.
        for (const int i : {2, 0, 1})
            f.click(ids[i], Qt::ControlModifier);
        {
            ryx::test::DialogDriver driver;
            driver.clickButton(u"Cancel"_s);
            f.list->deleteSelectedSongs();
            QVERIFY(driver.waitAnswered());
        }
        QCOMPARE(f.engine->songs.size(), 4);

        QSignalSpy resets(f.model(), &QAbstractItemModel::modelReset);
        ShowWatcher watcher;
        // Runs while the question is open and before it is answered. Saving B here makes the
        // revision that was noted for the deletion out of date.
        watcher.onBox = [&](QMessageBox*) {
            Song edited = *f.engine->songById(ids[1]);
            edited.artist = u"Edited meanwhile"_s;
            f.engine->upsertSong(edited);
            // Drops the reset that the edit itself caused, so the count below covers the deletion
            // only.
            resets.clear();
        };
        ryx::test::DialogDriver driver;
        driver.clickButton(u"Delete"_s);
        f.list->deleteSelectedSongs();
        QVERIFY(driver.waitAnswered());
        QCOMPARE(driver.seen(), QStringList{u"Delete 3 items from the Library?\nA\nB\nC"_s});
        // B stays because it was edited meanwhile, and D because it was never selected.
        QCOMPARE(f.shown(), (QStringList{u"B"_s, u"D"_s}));
        QCOMPARE(resets.count(), 1); // once for the two songs gone
        // The selection is emptied as a whole, so B is no longer selected even though it survived.
        QVERIFY(f.list->librarySelection().ids.isEmpty());
        QVERIFY(!f.indexOf(ids[1]).data(LibrarySongModel::SelectedRole).toBool());
    }
};

QTEST_MAIN(LibraryTest)
#include "tst_library.moc"
