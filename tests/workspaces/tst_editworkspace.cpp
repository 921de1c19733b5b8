// The Edit page's cue rail on a real engine: rows, selection, the LIVE badge, the row menu
// with its label colours, and "Add Cue", driven with real clicks.
#include "panels/PanelTestSupport.h"

#include "dialogs/AddCueDialog.h"
#include "model/ColorText.h"
#include "model/service/Slide.h"
#include "workspaces/edit/CueKindIcon.h"
#include "workspaces/edit/CueLabelColors.h"
#include "workspaces/edit/EditWorkspace.h"
#include "workspaces/edit/SlideSummary.h"

#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QScrollArea>
#include <QTest>
#include <QToolButton>

#include <memory>

using namespace Qt::StringLiterals;
using namespace ryx;

namespace {

// Expected colour of both the highlighted row's background and the live cue's kind icon;
// isSelected() and the icon checks compare drawn pixels with it.
const QColor kAccent(200, 16, 46);

// Compares channel by channel, alpha included, since blending and rounding can shift a drawn pixel
// slightly. With the default tolerance, red 203 still matches kAccent's 200 and red 204 does not.
bool near(const QColor& actual, const QColor& expected, int tolerance = 3)
{
    return std::abs(actual.red() - expected.red()) <= tolerance &&
           std::abs(actual.green() - expected.green()) <= tolerance &&
           std::abs(actual.blue() - expected.blue()) <= tolerance &&
           std::abs(actual.alpha() - expected.alpha()) <= tolerance;
}

// The most opaque pixel of a label's picture: the colour its icon or dot is drawn in.
QColor inkOf(const QLabel* label)
{
    // ARGB32 is not premultiplied, so a half-transparent pixel keeps its full colour values and
    // can be compared directly with the expected QColor. The label itself must not be null.
    const QImage image = label->pixmap().toImage().convertToFormat(QImage::Format_ARGB32);
    QColor best(0, 0, 0, 0);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor colour = image.pixelColor(x, y);
            // The strict comparison keeps the first pixel of the highest alpha. A picture without
            // any visible pixel gives back the transparent black that best starts with.
            if (colour.alpha() > best.alpha())
                best = colour;
        }
    return best;
}

// Builds a cue with one slide whose label colour is the raw text, unparsed, so a test can feed in
// spellings the colour menu would not produce.
Cue cueWithLabelColor(const QString& colorText)
{
    Cue cue = enginetest::namedCue(0, 1);
    cue.labelColor = colorText;
    return cue;
}

// The Edit page shown on its own engine, with the parts a person looks at.
struct Page {
    explicit Page(std::unique_ptr<KelvaneEngine> owned)
        : engine(std::move(owned))
    {
    }

    // Kept apart from the constructor so a test can add cues and go live first: the workspace
    // makes its first pick from the engine state it finds here.
    void open()
    {
        workspace = std::make_unique<EditWorkspace>(engine.get());
        workspace->resize(1100, 720);
        workspace->show();
        QVERIFY(QTest::qWaitForWindowExposed(workspace.get()));
    }

    // The rows on screen, top to bottom; a rebuild hides the rows it replaces.
    QList<QToolButton*> rows() const
    {
        // Widgets added to a shown layout are shown from the event loop.
        QCoreApplication::processEvents();
        // findChildren() also returns replaced rows that are hidden but not yet deleted. The
        // visibility test drops those, so the list matches what is on screen.
        QList<QToolButton*> shown;
        for (QToolButton* row : workspace->findChildren<QToolButton*>(u"CueRow"_s))
            if (row->isVisibleTo(workspace.get()))
                shown.append(row);
        // Children come back in child order, which need not follow the layout once a cue has
        // moved. Sorting by y makes index i the i-th place on the rail.
        std::sort(shown.begin(), shown.end(), [](QToolButton* a, QToolButton* b) { return a->y() < b->y(); });
        return shown;
    }

    QToolButton* addButton() const { return workspace->findChild<QToolButton*>(u"AddCueRow"_s); }

    QLabel* countLabel() const
    {
        // The header caption right of the stretch: the only one that shows a number.
        for (QLabel* label : workspace->findChildren<QLabel*>()) {
            // toInt() sets the flag only when the whole text is a number, so "3" passes and a word
            // does not. Numbers sitting directly in a tool button are skipped, and null comes back
            // when nothing fits.
            bool number = false;
            label->text().toInt(&number);
            if (number && label->isVisibleTo(workspace.get()) && !label->parentWidget()->inherits("QToolButton"))
                return label;
        }
        return nullptr;
    }

    // Finds the scroll area by the object name of the widget inside it. Picking another cue swaps
    // that inner widget, so tests compare area->widget() to see whether the detail pane was
    // rebuilt.
    QScrollArea* detailArea() const
    {
        for (QScrollArea* area : workspace->findChildren<QScrollArea*>())
            if (area->widget() && area->widget()->objectName() == u"CenterStage"_s)
                return area;
        return nullptr;
    }

    // The highlight as drawn: the row's own background, in the margin right of its parts.
    static bool isSelected(QToolButton* row)
    {
        // grab() renders the row together with its children, hence the sample three pixels from
        // the right edge at mid-height, away from icon and text.
        const QColor shown = row->grab().toImage().pixelColor(row->width() - 3, row->height() / 2);
        // Alpha and colour are judged separately: rgb() gives an opaque copy, because near() also
        // compares alpha and kAccent is opaque. A pixel of (200, 16, 46) with alpha 60 passes both
        // tests; with alpha 30 it counts as not selected.
        return shown.alpha() > 40 && near(QColor(shown.rgb()), kAccent, 4);
    }

    // Reads the selection from the pixels instead of asking the workspace. Returns the place on
    // screen, -1 for no highlight and -2 for more than one, so a stale second highlight fails a
    // comparison with any real row.
    int selectedRow() const
    {
        const QList<QToolButton*> shown = rows();
        int found = -1;
        for (int i = 0; i < shown.size(); ++i) {
            if (isSelected(shown[i])) {
                if (found >= 0)
                    return -2; // two highlighted rows
                found = i;
            }
        }
        return found;
    }

    // Pending events run first, because a badge just added to a shown row becomes visible only
    // from the event loop. Null means the row shows no badge.
    static QLabel* liveBadge(const QToolButton* row)
    {
        QCoreApplication::processEvents();
        for (QLabel* label : row->findChildren<QLabel*>())
            if (label->text() == u"LIVE"_s && label->isVisibleTo(row))
                return label;
        return nullptr;
    }

    // Lists the visible texts in child order; picture labels have no text and drop out. It runs no
    // events itself, so callers pass rows fresh from rows(), which does.
    static QStringList texts(const QToolButton* row)
    {
        QStringList shown;
        for (QLabel* label : row->findChildren<QLabel*>())
            if (label->isVisibleTo(row) && !label->text().isEmpty())
                shown.append(label->text());
        return shown;
    }

    // The kind icon: the first picture label of the row.
    static QLabel* kindIcon(const QToolButton* row)
    {
        // The maximum width of 14 tells this picture from the label colour dot, which dot() finds
        // by a maximum width of 10.
        for (QLabel* label : row->findChildren<QLabel*>())
            if (!label->pixmap().isNull() && label->maximumWidth() == 14)
                return label;
        return nullptr;
    }

    // Null when the row shows no dot, which is how the tests recognise a cue without a label
    // colour.
    static QLabel* dot(const QToolButton* row)
    {
        for (QLabel* label : row->findChildren<QLabel*>())
            if (!label->pixmap().isNull() && label->maximumWidth() == 10 && label->isVisibleTo(row))
                return label;
        return nullptr;
    }

    // A right-click as the platform delivers it, so Qt makes the context-menu event. The
    // row's menu pops up without blocking; the open popup is returned.
    QMenu* rightClick(QToolButton* row) const
    {
        // The click goes to the window, not to the row, so the row's centre has to be expressed in
        // the coordinates of the workspace, which is the top-level widget here.
        const QPoint at = row->mapTo(workspace.get(), row->rect().center());
        QTest::mouseClick(workspace->windowHandle(), Qt::RightButton, {}, at);
        // The condition stores the popup at each poll, and qobject_cast turns a popup that is no
        // menu into null. After two seconds without a menu the result is null, so callers that use
        // it check it first.
        QMenu* menu = nullptr;
        (void)QTest::qWaitFor([&] { return (menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) != nullptr; },
                        2000);
        return menu;
    }

    // Declared before the workspace so that it is destroyed after it: the workspace was given only
    // a raw pointer to this engine.
    std::unique_ptr<KelvaneEngine> engine;
    std::unique_ptr<EditWorkspace> workspace;
};

// Matches the exact title among the direct entries that carry a submenu, and returns null if there
// is none.
QMenu* submenu(QMenu* menu, const QString& title)
{
    for (QAction* action : menu->actions())
        if (action->menu() && action->text() == title)
            return action->menu();
    return nullptr;
}

// Looks only at the menu's own entries, not into submenus, so the colour submenu has to be passed
// in itself.
QStringList checkedEntries(const QMenu* menu)
{
    QStringList checked;
    for (const QAction* action : menu->actions())
        if (action->isChecked())
            checked.append(action->text());
    return checked;
}

} // namespace

// Qt Test runs each private slot as a test, apart from its reserved names: initTestCase() runs
// once at the start, cleanup() after each test and data row, and a slot ending in _data fills the
// table for the test of the same name.
class EditWorkspaceTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { paneltest::useApplicationNames(); }
    void cleanup()
    {
        // A popup left open by a failed check would take the next test's clicks.
        while (QWidget* popup = QApplication::activePopupWidget())
            popup->close();
    }

    void rowClickSelectsTheCueAndShowsItsDetail()
    {
        Page page(paneltest::freshEngine());
        paneltest::addCue(*page.engine, u"Welcome"_s);
        paneltest::addCue(*page.engine, u"Offering"_s, CueKind::Offering);
        page.open();
        QCOMPARE(page.selectedRow(), 0);
        // A QPointer becomes null when its widget is destroyed, which lets the checks below tell
        // "hidden but alive" from "deleted".
        const QPointer<QWidget> before = page.detailArea()->widget();

        QTest::mouseClick(page.rows().at(1), Qt::LeftButton);
        QCOMPARE(page.selectedRow(), 1);
        QVERIFY(page.detailArea()->widget() != before.data());
        QVERIFY(Page::texts(page.rows().at(1)).contains(u"Offering"_s));
        // The previous pane and rows go later, not under the click that replaced them.
        QVERIFY(before);
        QVERIFY(!before->isVisible());
        QTRY_VERIFY(!before);
        QCOMPARE(page.engine->liveCueIndex, -1); // picking never moves the live cursor

        // The picked cue removed elsewhere: no row is highlighted, and none is picked for it.
        page.engine->removeCue(page.engine->runningOrder.at(1).id);
        QCOMPARE(page.rows().size(), 1);
        QCOMPARE(page.selectedRow(), -1);
        // A cue arriving while nothing is picked must not be picked either, even though the first
        // cue is picked when the page opens.
        paneltest::addCue(*page.engine, u"Late"_s);
        QCOMPARE(page.selectedRow(), -1);
    }

    void addCueTwiceAppendsTwoNewCues()
    {
        Page page(paneltest::freshEngine());
        paneltest::addCue(*page.engine, u"Welcome"_s);
        page.open();
        QTest::mouseClick(page.addButton(), Qt::LeftButton);
        QTest::mouseClick(page.addButton(), Qt::LeftButton);

        const QList<Cue>& order = page.engine->runningOrder;
        QCOMPARE(order.size(), 3);
        QCOMPARE(order.at(0).title, u"Welcome"_s);
        QStringList ids;
        // Place 0 holds the cue added beforehand, so the two new ones are at 1 and 2.
        for (int i : {1, 2}) {
            const Cue& cue = order.at(i);
            QCOMPARE(cue.title, u"New Cue"_s);
            QCOMPARE(cue.kind, CueKind::Custom);
            QCOMPARE(cue.slides.size(), 1);
            QCOMPARE(cue.slides.first().kind, SlideKind::Text);
            // One empty line is expected, not an empty list: QStringList{} would not compare
            // equal.
            QCOMPARE(cue.slides.first().lines, QStringList{QString()});
            QVERIFY(cue.slides.first().sectionLabel.isEmpty());
            QVERIFY(!cue.id.isEmpty());
            ids.append(cue.id);
        }
        QVERIFY(ids.at(0) != ids.at(1));
        QCOMPARE(page.rows().size(), 3);
        // The last added cue ends up selected, while the live cursor checked below stays at -1.
        QCOMPARE(page.selectedRow(), 2);
        QCOMPARE(page.countLabel()->text(), u"3"_s);
        QCOMPARE(page.engine->liveCueIndex, -1);

        // The workspace goes before the engine it points to. Both must be gone before the second
        // engine is made, which then has to find the same three cues, ids included, in storage.
        page.workspace.reset();
        page.engine.reset();
        KelvaneEngine reopened;
        QCOMPARE(reopened.runningOrder.size(), 3);
        QCOMPARE(reopened.runningOrder.at(1).id, ids.at(0));
        QCOMPARE(reopened.runningOrder.at(2).id, ids.at(1));
        QCOMPARE(reopened.runningOrder.at(2).title, u"New Cue"_s);
    }

    void firstSelection_data()
    {
        QTest::addColumn<int>("cues");
        QTest::addColumn<int>("live");
        QTest::addColumn<int>("selected");
        // Columns are the number of cues, the live index before opening with -1 for none, and the
        // expected place of the highlight.
        QTest::newRow("empty order") << 0 << -1 << -1;
        QTest::newRow("nothing live") << 3 << -1 << 0;
        QTest::newRow("third cue live") << 3 << 2 << 2;
    }

    // The first pick is the live cue, else the first cue, else none; later changes of the
    // running order and of the live cue leave it where it is.
    void firstSelection()
    {
        QFETCH(int, cues);
        QFETCH(int, live);
        QFETCH(int, selected);
        Page page(paneltest::freshEngine());
        for (int i = 0; i < cues; ++i)
            paneltest::addCue(*page.engine, u"Cue %1"_s.arg(i));
        if (live >= 0)
            page.engine->goLive(live, 0);
        page.open();
        QCOMPARE(page.countLabel()->text(), QString::number(cues));
        QCOMPARE(page.rows().size(), cues);
        QCOMPARE(page.selectedRow(), selected);
        QVERIFY(page.detailArea());

        // For the empty order the late cue lands at index 0 and goes live, yet the selection stays
        // -1. With three cues and the third live, the fourth goes live at index 3 and the
        // selection stays 2.
        paneltest::addCue(*page.engine, u"Late"_s);
        page.engine->goLive(page.engine->runningOrder.size() - 1, 0);
        QCOMPARE(page.countLabel()->text(), QString::number(cues + 1));
        QCOMPARE(page.selectedRow(), selected);
    }

    // The LIVE badge and the accent icon follow the live cue, restyling only the rows whose
    // state changed; a slide step inside the live cue touches nothing.
    void liveBadgeMovesWithTheLiveCue()
    {
        Page page(paneltest::freshEngine());
        // Three slides per cue leave next() a slide to step to without leaving the live cue.
        for (int i = 0; i < 3; ++i)
            paneltest::addCue(*page.engine, u"Cue %1"_s.arg(i), CueKind::Custom, 3);
        page.engine->goLive(0, 0);
        page.open();
        const QList<QToolButton*> rows = page.rows();
        QWidget* detail = page.detailArea()->widget();
        QVERIFY(Page::liveBadge(rows[0]));
        QVERIFY(near(inkOf(Page::kindIcon(rows[0])), kAccent));
        // An icon that is not live is white at alpha 140. The wider tolerance allows for rounding
        // in the half-transparent pixels.
        QVERIFY(near(inkOf(Page::kindIcon(rows[1])), QColor(255, 255, 255, 140), 6));

        QPointer<QLabel> badge = Page::liveBadge(rows[0]);
        page.engine->goLive(1, 0);
        // Compares the pointers in order, so a rebuilt row would fail even if it looked the same.
        QCOMPARE(page.rows(), rows); // the same rows, restyled
        QCOMPARE(page.detailArea()->widget(), detail);
        QCOMPARE(page.selectedRow(), 0);
        QVERIFY(!Page::liveBadge(rows[0]));
        QVERIFY(Page::liveBadge(rows[1]));
        QVERIFY(!Page::liveBadge(rows[2]));
        QVERIFY(near(inkOf(Page::kindIcon(rows[0])), QColor(255, 255, 255, 140), 6));
        QVERIFY(near(inkOf(Page::kindIcon(rows[1])), kAccent));
        // The badge sits right of the text column.
        QTRY_VERIFY(Page::liveBadge(rows[1])->x() > Page::kindIcon(rows[1])->geometry().right() + 40);
        QTRY_VERIFY(!badge);

        badge = Page::liveBadge(rows[1]);
        // A pixmap's cache key changes when its contents change or another pixmap takes its place,
        // so an equal key after the slide step shows the icon was not redrawn.
        const qint64 iconKey = Page::kindIcon(rows[1])->pixmap().cacheKey();
        page.engine->next();
        QCOMPARE(page.engine->liveSlideIndex, 1);
        QCOMPARE(page.rows(), rows);
        QCOMPARE(Page::liveBadge(rows[1]), badge.data());
        QCOMPARE(Page::kindIcon(rows[1])->pixmap().cacheKey(), iconKey);

        page.engine->clear();
        QCOMPARE(page.rows(), rows);
        for (QToolButton* row : rows)
            QVERIFY(!Page::liveBadge(row));
    }

    void rowsKeptByAChange_data()
    {
        QTest::addColumn<QString>("change");
        // {2, 0, 1} means the earlier last row is now on top with the other two below it; {0, -1,
        // 2} means only the middle row was remade.
        QTest::addColumn<QList<int>>("shown"); // which earlier row shows at each place; -1 a new one
        QTest::newRow("a slide's text") << u"lines"_s << QList<int>{0, 1, 2};
        QTest::newRow("a title") << u"title"_s << QList<int>{0, -1, 2};
        QTest::newRow("a label colour") << u"color"_s << QList<int>{0, -1, 2};
        QTest::newRow("a slide added") << u"slide"_s << QList<int>{0, -1, 2};
        QTest::newRow("a cue moved") << u"move"_s << QList<int>{2, 0, 1};
        QTest::newRow("a cue removed") << u"remove"_s << QList<int>{0, 2};
    }

    // A change of the running order remakes only the rows whose look it changes: the others,
    // with the LIVE badge and the selection they show, stay the same widgets in their new
    // places, and a replaced row is hidden at once and deleted later.
    void rowsKeptByAChange()
    {
        QFETCH(QString, change);
        QFETCH(QList<int>, shown);
        Page page(paneltest::freshEngine());
        for (int i = 0; i < 3; ++i)
            paneltest::addCue(*page.engine, u"Cue %1"_s.arg(i), CueKind::Custom, 2);
        // Going live before opening makes cue 2 both live and selected, so one index can check
        // badge and highlight together in the loop below.
        page.engine->goLive(2, 0);
        page.open();
        const QList<QToolButton*> before = page.rows();
        QCOMPARE(page.selectedRow(), 2);
        QVERIFY(Page::liveBadge(before[2]));
        // The plain pointers in before may dangle once rows are deleted and serve only for
        // comparison by then; these guarded ones are used to look at a replaced row.
        QList<QPointer<QToolButton>> watched;
        for (QToolButton* row : before)
            watched.append(row);

        // A copy: editing it changes nothing in the engine until updateCue() hands it back. For a
        // move or a removal it stays unedited and only its id is of use.
        Cue cue = page.engine->runningOrder.at(1);
        if (change == u"lines"_s)
            cue.slides[0].lines = {u"changed"_s};
        else if (change == u"title"_s)
            cue.title = u"Renamed"_s;
        else if (change == u"color"_s)
            cue.labelColor = u"#007AFF"_s;
        else if (change == u"slide"_s)
            cue.slides.append(cue.slides.first());
        if (change == u"move"_s)
            page.engine->moveCue(2, 0);
        else if (change == u"remove"_s)
            page.engine->removeCue(cue.id);
        else
            page.engine->updateCue(cue);

        const QList<QToolButton*> after = page.rows();
        QCOMPARE(after.size(), shown.size());
        for (int i = 0; i < shown.size(); ++i) {
            const Cue& now = page.engine->runningOrder.at(i);
            // The first two texts are title and detail line; mid() cuts off the badge text of the
            // live row. The "slide" change expects "Custom · 3 slides" at place 1, the other rows
            // 2 slides.
            QCOMPARE(Page::texts(after[i]).mid(0, 2),
                     (QStringList{now.title, u"Custom · %1 slides"_s.arg(now.slides.size())}));
            if (shown[i] >= 0)
                QCOMPARE(after[i], before[shown[i]]);
            else
                QVERIFY(!before.contains(after[i]));
            QCOMPARE(Page::isSelected(after[i]), i == page.engine->liveCueIndex);
            QCOMPARE(Page::liveBadge(after[i]) != nullptr, i == page.engine->liveCueIndex);
        }
        for (int i = 0; i < before.size(); ++i) {
            // Only earlier rows that no place reuses are meant, such as row 1 for {0, -1, 2}. The
            // alive and hidden checks come before the wait, which lets the deletion happen.
            if (!shown.contains(i)) {
                QVERIFY(watched[i]);
                QVERIFY(!watched[i]->isVisible());
                QTRY_VERIFY(!watched[i]);
            }
        }
        if (change == u"color"_s)
            QVERIFY(near(inkOf(Page::dot(after[1])), QColor(0, 122, 255)));
    }

    void detailLine_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("slides");
        QTest::addColumn<int>("disabled");
        QTest::addColumn<int>("slideKind"); // of every slide
        QTest::addColumn<QString>("line");
        // Enum values travel through the table as int and are cast back in detailLine().
        const int text = int(SlideKind::Text);
        // The disabled slide still counts: four slides, not three.
        QTest::newRow("song, one of four disabled") << int(CueKind::Song) << 4 << 1 << text << u"Song · 4 slides"_s;
        QTest::newRow("one slide") << int(CueKind::Custom) << 1 << -1 << text << u"Custom · 1 slide"_s;
        QTest::newRow("a picture") << int(CueKind::Media) << 1 << -1 << int(SlideKind::Image) << u"Picture · 1 slide"_s;
        QTest::newRow("a video") << int(CueKind::Media) << 2 << -1 << int(SlideKind::Video) << u"Video · 2 slides"_s;
        // The slide kind decides between "Picture" and "Video", so a media cue without slides
        // falls back to "Media".
        QTest::newRow("media without a picture") << int(CueKind::Media) << 0 << -1 << text << u"Media · 0 slides"_s;
        QTest::newRow("lower third") << int(CueKind::LowerThird) << 0 << -1 << text << u"Lower third · 0 slides"_s;
        QTest::newRow("timer") << int(CueKind::Timer) << 1 << -1 << text << u"Timer · 1 slide"_s;
    }

    void detailLine()
    {
        QFETCH(int, kind);
        QFETCH(int, slides);
        QFETCH(int, disabled);
        QFETCH(int, slideKind);
        QFETCH(QString, line);
        Page page(paneltest::freshEngine());
        Cue cue = enginetest::namedCue(0, slides, CueKind(kind));
        for (Slide& slide : cue.slides)
            slide.kind = SlideKind(slideKind);
        // Markup and an ampersand in the title show whether the row prints it literally. A QLabel
        // left to detect the format would take the tag as rich text.
        cue.title = u"<b>Tea & Coffee</b>"_s;
        if (disabled >= 0)
            cue.slides[disabled].disabled = true;
        page.engine->appendCue(cue);
        page.open();
        QCOMPARE(page.rows().size(), 1);
        QCOMPARE(Page::texts(page.rows().first()), (QStringList{u"<b>Tea & Coffee</b>"_s, line}));
        // Labels without text, such as the pictures, are compared with their own format and so
        // pass; the rest must be plain text.
        for (QLabel* label : page.rows().first()->findChildren<QLabel*>())
            QCOMPARE(label->textFormat(), label->text().isEmpty() ? label->textFormat() : Qt::PlainText);
    }

    void labelColor_data()
    {
        QTest::addColumn<QString>("labelColor");
        QTest::addColumn<QColor>("dot");
        QTest::addColumn<QStringList>("checked");
        QTest::newRow("lower case") << u"#ff3b30"_s << QColor(255, 59, 48) << QStringList{u"Red"_s};
        QTest::newRow("leading blank") << u" #FF3B30"_s << QColor(255, 59, 48) << QStringList{};
        // Read as red FF, green 3B, blue 30, alpha 80. QColor's own parser puts alpha first and
        // would make it alpha FF with 3B, 30, 80.
        QTest::newRow("alpha last") << u"#FF3B3080"_s << QColor(255, 59, 48, 0x80) << QStringList{};
        // A colour name is not parsed; the dot is still drawn, in white at alpha 90.
        QTest::newRow("a name") << u"green"_s << QColor(255, 255, 255, 90) << QStringList{};
        QTest::newRow("table blue") << u"#007AFF"_s << QColor(0, 122, 255) << QStringList{u"Blue"_s};
        // The invalid QColor stands for "no dot expected".
        QTest::newRow("none") << QString() << QColor() << QStringList{};
    }

    // The dot reads the colour text alpha last, the menu marks the entry equal up to case,
    // and choosing a colour or "Clear" stores it through the engine and redraws the dot.
    void labelColor()
    {
        QFETCH(QString, labelColor);
        QFETCH(QColor, dot);
        QFETCH(QStringList, checked);
        Page page(paneltest::freshEngine());
        page.engine->appendCue(cueWithLabelColor(labelColor));
        paneltest::addCue(*page.engine, u"Other"_s);
        // The id finds the cue again after each change, while the row pointer below is of use only
        // until the first colour change replaces the row.
        const QString id = page.engine->runningOrder.first().id;
        page.open();
        QToolButton* row = page.rows().first();
        if (dot.isValid()) {
            QVERIFY(Page::dot(row));
            QVERIFY2(near(inkOf(Page::dot(row)), dot), qPrintable(inkOf(Page::dot(row)).name(QColor::HexArgb)));
        } else {
            QVERIFY(!Page::dot(row));
        }

        QMenu* menu = page.rightClick(row);
        QVERIFY(menu);
        QCOMPARE(menu->actions().first()->text(), u"Edit Cue…"_s);
        QMenu* colors = submenu(menu, u"Label Color"_s);
        QVERIFY(colors);
        QCOMPARE(checkedEntries(colors), checked);

        // Green, then Clear: each one engine change that rebuilds the rail under the menu.
        {
            test::DialogDriver driver;
            driver.chooseMenu({u"Label Color"_s, u"Green"_s});
            QVERIFY(driver.waitAnswered());
        }
        QCOMPARE(page.engine->cueById(id)->labelColor, u"#34C759"_s);
        QCOMPARE(page.rows().size(), 2);
        QVERIFY(near(inkOf(Page::dot(page.rows().first())), QColor(0x34, 0xC7, 0x59)));
        QVERIFY(!Page::dot(page.rows().at(1)));

        // The row is looked up again because the new label colour made a new widget for it, and
        // the first menu belonged to the old one.
        page.rightClick(page.rows().first());
        {
            test::DialogDriver driver;
            driver.chooseMenu({u"Label Color"_s, u"Clear"_s});
            QVERIFY(driver.waitAnswered());
        }
        QVERIFY(page.engine->cueById(id)->labelColor.isEmpty());
        QVERIFY(!Page::dot(page.rows().first()));
        // Counts hidden rows too, unlike rows(), so this waits until the replaced ones are really
        // deleted and two remain.
        QTRY_COMPARE(page.workspace->findChildren<QToolButton*>(u"CueRow"_s).size(), 2);
    }

    void editCueOpensTheDialogOnTheCue()
    {
        Page page(paneltest::freshEngine());
        paneltest::addCue(*page.engine, u"Welcome"_s);
        paneltest::addCue(*page.engine, u"Tea & Coffee"_s, CueKind::Announcement);
        page.open();
        // Declared before the driver, whose callback captures it by reference, so it outlives the
        // driver. The title is copied inside the callback, while the dialog certainly exists.
        QString shownTitle;
        test::DialogDriver driver;
        page.rightClick(page.rows().at(1));
        driver.chooseMenu({u"Edit Cue…"_s});
        driver.drive<AddCueDialog>([&](AddCueDialog* dialog) {
            shownTitle = dialog->windowTitle();
            // A change elsewhere while the dialog is open rebuilds the rail under it.
            paneltest::addCue(*page.engine, u"Late"_s);
            // Escape dismisses the dialog without accepting it, so the cue's title must be
            // unchanged below.
            QTest::keyClick(dialog, Qt::Key_Escape);
        });
        QVERIFY(driver.waitAnswered());
        QCOMPARE(shownTitle, u"Edit Cue"_s);
        QCOMPARE(page.rows().size(), 3);
        QCOMPARE(page.engine->runningOrder.at(1).title, u"Tea & Coffee"_s);
    }

    // The cue goes while its menu is open: the rebuild deletes the row and its menu later,
    // and the chosen item finds no cue and opens nothing.
    void editCueOfARemovedCueOpensNothing()
    {
        Page page(paneltest::freshEngine());
        paneltest::addCue(*page.engine, u"Welcome"_s);
        page.open();
        const QString id = page.engine->runningOrder.first().id;
        QMenu* menu = page.rightClick(page.rows().first());
        QVERIFY(menu);
        // The action is kept across the removal and triggered right after it, with no event loop
        // run in between, so it depends on the menu being deleted later and not at once.
        QAction* edit = menu->actions().first();
        page.engine->removeCue(id);
        edit->trigger();
        // Gives a wrongly opened dialog time to appear before the top-level windows are searched.
        QTest::qWait(50);
        for (QWidget* window : QApplication::topLevelWidgets())
            QVERIFY(!(qobject_cast<AddCueDialog*>(window) && window->isVisible()));
        QVERIFY(page.rows().isEmpty());
        QCOMPARE(page.countLabel()->text(), u"0"_s);
    }

    void fillLabelColorMenuEntries()
    {
        QMenu menu;
        QStringList applied;
        // The current colour is given in lower case and must still mark "Purple". The callback
        // records each text the menu applies.
        fillLabelColorMenu(&menu, u"#af52de"_s, [&](const QString& text) { applied.append(text); });
        QStringList names;
        for (QAction* action : menu.actions())
            names.append(action->isSeparator() ? u"-"_s : action->text());
        QCOMPARE(names, (QStringList{u"Red"_s, u"Orange"_s, u"Yellow"_s, u"Green"_s, u"Teal"_s, u"Blue"_s,
                                     u"Purple"_s, u"-"_s, u"Clear"_s}));
        QCOMPARE(checkedEntries(&menu), QStringList{u"Purple"_s});
        // The seven colours come first, in the order of cueLabelColors(); the separator and
        // "Clear" follow at 7 and 8.
        for (int i = 0; i < 7; ++i) {
            QVERIFY(menu.actions().at(i)->isCheckable());
            // Pixel (6, 6) is near the middle of the 12-pixel icon, away from any softened edge.
            const QColor ink = menu.actions().at(i)->icon().pixmap(12).toImage().pixelColor(6, 6);
            QVERIFY(near(ink, parseHexColor(cueLabelColors().at(i).second)));
        }
        // Entry 1 is "Orange" and passes on its colour text; the last entry, "Clear", passes on an
        // empty string.
        menu.actions().at(1)->trigger();
        menu.actions().last()->trigger();
        QCOMPARE(applied, (QStringList{u"#FF9500"_s, QString()}));
    }

    void slideSummary_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("summary");
        // The empty middle line is kept when the lines are joined with spaces, hence two spaces
        // between a and b.
        QTest::newRow("text") << int(SlideKind::Text) << u"a  b"_s;
        QTest::newRow("scripture") << int(SlideKind::Scripture) << u"v1 v2"_s;
        QTest::newRow("image") << int(SlideKind::Image) << u"Image"_s;
        QTest::newRow("video") << int(SlideKind::Video) << u"Video"_s;
        QTest::newRow("blank") << int(SlideKind::Blank) << u"(blank)"_s;
    }

    void slideSummary()
    {
        QFETCH(int, kind);
        QFETCH(QString, summary);
        Slide slide;
        slide.kind = SlideKind(kind);
        // The slide carries both lines and verses in each case, so only its kind can decide which
        // of them, or which fixed word, the summary shows.
        slide.lines = {u"a"_s, QString(), u"b"_s};
        slide.verses = {u"v1"_s, u"v2"_s};
        QCOMPARE(slideSummaryText(slide), summary);
    }

    void cueKindIcons()
    {
        // Kinds are passed as plain numbers, so values such as -1 and 11 can be tried too; both
        // must give the same icon name as 5.
        QCOMPARE(cueKindIcon(4), u"text.bubble"_s);
        QCOMPARE(cueKindIcon(5), u"rectangle.dashed"_s);
        QCOMPARE(cueKindIcon(-1), u"rectangle.dashed"_s);
        QCOMPARE(cueKindIcon(11), u"rectangle.dashed"_s);
        QCOMPARE(cueKindIcon(8), u"hands.sparkles"_s);
    }
};

// Supplies main() with the application object the widgets need. The moc file is included below
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(EditWorkspaceTest)
#include "tst_editworkspace.moc"
