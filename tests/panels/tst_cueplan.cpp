// The cue plan of the sidebar: its frame and headers, the sections per service plan, the
// rows with their clicks and selection, drag and drop through the real drop targets, and
// the Delete key of the service list.
#include "CuePlanTestSupport.h"

#include "appcommon/DeleteRouter.h"
#include "panels/library/LibrarySongModel.h"
#include "panels/library/LibrarySongView.h"
#include "render/widgets/Fonts.h"

#include <QDrag>
#include <QImage>
#include <QLineEdit>
#include <QScrollArea>
#include <QSignalSpy>
#include <QUuid>

using namespace Qt::StringLiterals;
using namespace ryx;
using paneltest::SidebarFixture;

namespace {

// Titles of the running order, in order.
QStringList titles(const KelvaneEngine& engine)
{
    QStringList result;
    for (const Cue& cue : engine.runningOrder)
        result.append(cue.title);
    return result;
}

QStringList planTitles(const KelvaneEngine& engine, const QString& planId)
{
    QStringList result;
    for (const ServiceTemplate& plan : engine.serviceTemplates) {
        if (plan.id != planId)
            continue;
        for (const QString& id : plan.cueIDs) {
            if (const Cue* cue = engine.cueById(id))
                result.append(cue->title);
        }
    }
    return result;
}

// A, B, C, D in the running order; the ids by title.
QHash<QString, QString> addFourCues(KelvaneEngine& engine)
{
    QHash<QString, QString> ids;
    for (const QString& title : {u"A"_s, u"B"_s, u"C"_s, u"D"_s})
        ids.insert(title, paneltest::addCue(engine, title).id);
    return ids;
}

QString liveTitle(const KelvaneEngine& engine)
{
    const Cue* live = engine.liveCue();
    return live ? live->title : u"-"_s;
}

} // namespace

class TestCuePlan : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { paneltest::useApplicationNames(); }
    void cleanup() { SidebarFixture::runDeferredDeletes(); }

    void frameOverEmptyEngine();
    void rowReadsTheLayoutWay_data();
    void rowReadsTheLayoutWay();
    void headersCollapse();
    void sections_data();
    void sections();
    void sectionCollapseTrimsSelection();
    void reorderByDrop_data();
    void reorderByDrop();
    void foreignAndStaleDropsAreRefused();
    void dragEndToEnd();
    void clicks();
    void chevronOpensTheRow();
    void lowerThirdRowFiresItsLowerThird();
    void selectionBar();
    void handlersRebuildOnce();
    void addCueMenu();
    void deleteKey();
    void outsideTextShownLiterally();
};

void TestCuePlan::frameOverEmptyEngine()
{
    SidebarFixture f;
    QCOMPARE(f.plan(), QStringList{u"# ALL CUES 0"_s});
    auto* header = f.sidebar->findChild<QToolButton*>(u"CueHeader"_s);
    QVERIFY(header);
    QCOMPARE(SidebarFixture::captions(header), u"LIBRARY 0"_s);
    QVERIFY(DeleteRouter::instance().canDelete(DeleteRouter::LibraryList));
    QVERIFY(DeleteRouter::instance().canDelete(DeleteRouter::ServiceList));

    // The count is the library's total and follows it.
    paneltest::addSong(*f.engine, u"Amazing Grace"_s);
    paneltest::addSong(*f.engine, u"How Great"_s);
    QCOMPARE(SidebarFixture::captions(header), u"LIBRARY 2"_s);
    auto* search = f.sidebar->findChild<QLineEdit*>();
    QTest::keyClicks(search, u"grace"_s);
    QCOMPARE(SidebarFixture::captions(header), u"LIBRARY 2"_s);

    // No opener yet: the new-song button is off until the owner installs one.
    QToolButton* newSong = nullptr;
    for (QToolButton* button : header->findChildren<QToolButton*>()) {
        if (button->toolTip() == u"New song (Ctrl+N)"_s)
            newSong = button;
    }
    QVERIFY(newSong);
    QVERIFY(!newSong->isEnabled());
    QStringList opened;
    f.sidebar->setSongEditorOpener([&](QWidget* parent, const QString& id) {
        QCOMPARE(parent, f.sidebar.get());
        opened.append(id.isEmpty() ? u"(new)"_s : id);
    });
    QVERIFY(newSong->isEnabled());
    QTest::mouseClick(newSong, Qt::LeftButton);
    QCOMPARE(opened, QStringList{u"(new)"_s});
}

void TestCuePlan::rowReadsTheLayoutWay_data()
{
    QTest::addColumn<Qt::LayoutDirection>("direction");
    QTest::newRow("left to right") << Qt::LeftToRight;
    QTest::newRow("right to left") << Qt::RightToLeft;
}

// Right to left, a painted row puts its chevron (and the strip that opens it) on the right
// and its delete icon on the left, as the layouts around it do.
void TestCuePlan::rowReadsTheLayoutWay()
{
    QFETCH(Qt::LayoutDirection, direction);
    CueRowWidget row(u"cue"_s, u"plan"_s, true);
    CueRowLook look;
    look.position = u"01"_s;
    look.title = u"Amazing Grace"_s;
    look.slideCount = 3;
    row.setLook(look);
    int expanded = 0;
    int deleted = 0;
    row.setExpandHandler([&expanded] { ++expanded; });
    row.setDeleteHandler([&deleted] { ++deleted; });
    row.setLayoutDirection(direction);
    row.resize(260, 28);
    row.show();
    QVERIFY(QTest::qWaitForWindowExposed(&row));
    const bool rightToLeft = direction == Qt::RightToLeft;
    const QPoint nearStart(rightToLeft ? row.width() - 3 : 3, row.height() / 2);
    const QPoint nearEnd(rightToLeft ? 3 : row.width() - 3, row.height() / 2);
    QVERIFY(row.chevronRect().contains(nearStart));
    QCOMPARE(row.deleteRect().center().x() < row.width() / 2, rightToLeft);
    QTest::mouseClick(&row, Qt::LeftButton, {}, nearStart);
    QCOMPARE(expanded, 1);
    QTest::mouseClick(&row, Qt::LeftButton, {}, row.deleteRect().center());
    QCOMPARE(deleted, 1);
    QVERIFY(!row.chevronRect().contains(nearEnd));
}

void TestCuePlan::headersCollapse()
{
    SidebarFixture f;
    paneltest::addCue(*f.engine, u"A"_s);
    const QList<QToolButton*> headers = f.sidebar->findChildren<QToolButton*>(u"CueHeader"_s);
    QToolButton* library = headers.value(0);
    QToolButton* cue = nullptr;
    for (QToolButton* header : headers) {
        if (header->property("ryxRole").toString() == u"cueCollapseToggle"_s)
            cue = header;
    }
    QVERIFY(library && cue);
    auto* search = f.sidebar->findChild<QLineEdit*>();
    QWidget* cueScroll = f.cueList()->parentWidget()->parentWidget();
    QVERIFY(qobject_cast<QScrollArea*>(cueScroll));

    QTest::mouseClick(library, Qt::LeftButton);
    QVERIFY(!search->isVisible());
    QVERIFY(cue->isVisible());
    QTest::mouseClick(cue, Qt::LeftButton);
    QVERIFY(!cueScroll->isVisible());
    QVERIFY(cue->isVisible());
    QCOMPARE(SidebarFixture::captions(cue), u"CUE 1"_s);
    QTest::mouseClick(library, Qt::LeftButton);
    QTest::mouseClick(cue, Qt::LeftButton);
    QVERIFY(search->isVisible());
    QVERIFY(cueScroll->isVisible());
}

void TestCuePlan::sections_data()
{
    QTest::addColumn<QList<QStringList>>("plans"); // name, then the titles it lists
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("no plans") << QList<QStringList>{}
                              << QStringList{u"# ALL CUES 4"_s, u"01 A"_s, u"02 B"_s, u"03 C"_s, u"04 D"_s};
    QTest::newRow("an empty plan") << QList<QStringList>{{u"Morning"_s}}
                                   << QStringList{u"# MORNING 0"_s, u"  (drag cues here to add to this plan)"_s,
                                                  u"# UNASSIGNED 4"_s, u"01 A"_s, u"02 B"_s, u"03 C"_s, u"04 D"_s};
    QTest::newRow("running-order positions, plan order")
        << QList<QStringList>{{u"Morning"_s, u"D"_s, u"A"_s}}
        << QStringList{u"# MORNING 2"_s, u"04 D"_s, u"01 A"_s, u"# UNASSIGNED 2"_s, u"02 B"_s, u"03 C"_s};
    QTest::newRow("a cue in two plans, a gone id")
        << QList<QStringList>{{u"Morning"_s, u"B"_s, u"gone"_s}, {u"Evening"_s, u"B"_s, u"C"_s}}
        << QStringList{u"# MORNING 1"_s, u"02 B"_s, u"# EVENING 2"_s, u"02 B"_s, u"03 C"_s,
                       u"# UNASSIGNED 2"_s, u"01 A"_s, u"04 D"_s};
}

void TestCuePlan::sections()
{
    QFETCH(QList<QStringList>, plans);
    QFETCH(QStringList, expected);
    SidebarFixture f;
    const QHash<QString, QString> ids = addFourCues(*f.engine);
    for (const QStringList& plan : plans) {
        QStringList cueIds;
        for (const QString& title : plan.mid(1))
            cueIds.append(ids.value(title, title));
        paneltest::addPlan(*f.engine, plan.first(), cueIds);
    }
    QCOMPARE(f.plan(), expected);
}

void TestCuePlan::sectionCollapseTrimsSelection()
{
    SidebarFixture f;
    const QHash<QString, QString> ids = addFourCues(*f.engine);
    const QString plan = paneltest::addPlan(*f.engine, u"Morning"_s, {ids[u"A"_s]});
    QTest::mouseClick(f.row(ids[u"A"_s], plan), Qt::LeftButton, Qt::ControlModifier);
    QTest::mouseClick(f.row(ids[u"B"_s]), Qt::LeftButton, Qt::ControlModifier);

    QToolButton* unassigned = f.sectionHeaders().value(1);
    QVERIFY(unassigned);
    paneltest::RebuildCounter rebuilds(f.cueList());
    QTest::mouseClick(unassigned, Qt::LeftButton);
    QVERIFY(SidebarFixture::collapsed(f.body(QString())));
    QCOMPARE(f.plan(), (QStringList{u"# MORNING 1"_s, u"01 A"_s, u"# UNASSIGNED 3"_s}));
    // Collapsing alone rebuilds nothing; the next rebuild shows the count it started with,
    // then keeps only what it shows.
    QCOMPARE(rebuilds.count, 0);
    paneltest::addCue(*f.engine, u"E"_s);
    QCOMPARE(f.selectionBarText(), u"2 SELECTED"_s);
    paneltest::addCue(*f.engine, u"F"_s);
    QCOMPARE(f.selectionBarText(), u"1 SELECTED"_s);
    // The collapsed state outlives rebuilds.
    QVERIFY(SidebarFixture::collapsed(f.body(QString())));
    QCOMPARE(f.plan(), (QStringList{u"# MORNING 1"_s, u"01 A"_s, u"# UNASSIGNED 5"_s}));
}

void TestCuePlan::reorderByDrop_data()
{
    QTest::addColumn<QStringList>("plan"); // the titles of plan "Morning"; none: no plan
    QTest::addColumn<QString>("dragged");
    QTest::addColumn<QString>("target"); // a title: its row in the last section; "plan:" a row of the plan;
                                         // "body" / "plan:body" a section's body; "plan:hint" the hint of an empty plan
    QTest::addColumn<QStringList>("order");
    QTest::addColumn<QStringList>("planAfter");

    const QStringList abcd = {u"A"_s, u"B"_s, u"C"_s, u"D"_s};
    QTest::newRow("A on C") << QStringList{} << u"A"_s << u"C"_s << QStringList{u"B"_s, u"A"_s, u"C"_s, u"D"_s}
                            << QStringList{};
    QTest::newRow("D on B") << QStringList{} << u"D"_s << u"B"_s << QStringList{u"A"_s, u"D"_s, u"B"_s, u"C"_s}
                            << QStringList{};
    QTest::newRow("B on the last body") << QStringList{} << u"B"_s << u"body"_s
                                        << QStringList{u"A"_s, u"C"_s, u"D"_s, u"B"_s} << QStringList{};
    QTest::newRow("B on C of the plan") << QStringList{u"A"_s, u"C"_s} << u"B"_s << u"plan:C"_s << abcd
                                        << QStringList{u"A"_s, u"B"_s, u"C"_s};
    QTest::newRow("A on the plan body") << QStringList{u"A"_s, u"C"_s} << u"A"_s << u"plan:body"_s << abcd
                                        << QStringList{u"C"_s, u"A"_s};
    QTest::newRow("B on the hint of an empty plan") << QStringList{} << u"B"_s << u"plan:hint"_s << abcd
                                                    << QStringList{u"B"_s};
    QTest::newRow("a plan's cue on a last-section row")
        << QStringList{u"A"_s, u"C"_s} << u"A"_s << u"D"_s << QStringList{u"B"_s, u"C"_s, u"A"_s, u"D"_s}
        << QStringList{u"C"_s};
    QTest::newRow("a row on itself") << QStringList{} << u"B"_s << u"B"_s << abcd << QStringList{};
    QTest::newRow("a plan row on itself") << QStringList{u"A"_s, u"C"_s} << u"C"_s << u"plan:C"_s << abcd
                                          << QStringList{u"A"_s, u"C"_s};
}

void TestCuePlan::reorderByDrop()
{
    QFETCH(QStringList, plan);
    QFETCH(QString, dragged);
    QFETCH(QString, target);
    QFETCH(QStringList, order);
    QFETCH(QStringList, planAfter);
    SidebarFixture f;
    const QHash<QString, QString> ids = addFourCues(*f.engine);
    QString planId;
    if (!plan.isEmpty() || target == u"plan:hint"_s) {
        QStringList cueIds;
        for (const QString& title : plan)
            cueIds.append(ids[title]);
        planId = paneltest::addPlan(*f.engine, u"Morning"_s, cueIds);
    }
    QWidget* on = nullptr;
    if (target == u"body"_s)
        on = f.body(QString());
    else if (target == u"plan:body"_s)
        on = f.body(planId);
    else if (target == u"plan:hint"_s)
        on = f.body(planId)->findChild<QLabel*>();
    else if (target.startsWith(u"plan:"_s))
        on = f.row(ids[target.mid(5)], planId);
    else
        on = f.row(ids[target]);
    QVERIFY(on);

    QVERIFY(f.dragCue(ids[dragged], on));
    QCOMPARE(titles(*f.engine), order);
    if (!planId.isEmpty()) {
        QCOMPARE(planTitles(*f.engine, planId), planAfter);
        // The plan shows what the engine now holds; a cue in the plan leaves the last section.
        for (const QString& title : planAfter)
            QVERIFY2(f.row(ids[title], planId) && !f.row(ids[title]), qPrintable(title));
    }
}

void TestCuePlan::foreignAndStaleDropsAreRefused()
{
    SidebarFixture f;
    const QHash<QString, QString> ids = addFourCues(*f.engine);
    const QString planId = paneltest::addPlan(*f.engine, u"Morning"_s, {ids[u"A"_s]});
    const QList<QWidget*> targets = {f.row(ids[u"C"_s]), f.row(ids[u"A"_s], planId), f.body(QString()), f.body(planId)};
    for (const QString& text : {u"cue:nosuch"_s, u"cue:"_s, u"hello"_s, u"Cue:"_s + ids[u"B"_s]}) {
        for (QWidget* target : targets) {
            QMimeData data;
            data.setText(text);
            QVERIFY2(!f.dragOver(data, target), qPrintable(text));
            QVERIFY2(!f.dropOn(data, target), qPrintable(text));
        }
    }
    QCOMPARE(titles(*f.engine), (QStringList{u"A"_s, u"B"_s, u"C"_s, u"D"_s}));
    QCOMPARE(planTitles(*f.engine, planId), QStringList{u"A"_s});
    // A payload without text is no cue either.
    QMimeData urls;
    urls.setUrls({QUrl(u"file:///tmp/song.txt"_s)});
    QVERIFY(!f.dragOver(urls, f.row(ids[u"C"_s])));
    f.dragAway();
}

void TestCuePlan::dragEndToEnd()
{
    SidebarFixture f;
    const QHash<QString, QString> ids = addFourCues(*f.engine);
    SidebarFixture::settle();
    CueRowWidget* a = f.row(ids[u"A"_s]);
    CueRowWidget* b = f.row(ids[u"B"_s]);
    CueRowWidget* c = f.row(ids[u"C"_s]);
    const QPoint start = a->rect().center();
    QTest::mousePress(a, Qt::LeftButton, {}, start);
    QTest::mouseMove(a, start + QPoint(1, 0));
    QVERIFY(a->findChildren<QDrag*>().isEmpty()); // under the start distance
    QTest::mouseMove(a, start + QPoint(QApplication::startDragDistance() + 1, 0));
    // The platform here runs no drag loop of its own, so the test plays it: the drag the
    // row built, moved over two rows on a timer and released over the second.
    const QList<QDrag*> drags = a->findChildren<QDrag*>();
    QCOMPARE(drags.size(), 1);
    QVERIFY(!a->isDown());
    QMimeData payload;
    payload.setText(drags.first()->mimeData()->text());
    QCOMPARE(payload.text(), u"cue:"_s + ids[u"A"_s]);

    QVERIFY(f.dragOver(payload, a));
    QVERIFY(!a->showsDropLine()); // its own row: no line
    QTest::qWait(20);
    QVERIFY(f.dragOver(payload, b));
    QVERIFY(b->showsDropLine());
    QTest::qWait(20);
    QVERIFY(f.dragOver(payload, c, c->rect().center() + QPoint(0, 2)));
    QVERIFY(!b->showsDropLine());
    QVERIFY(c->showsDropLine());
    const QImage seen = c->grab().toImage();
    QCOMPARE(seen.pixelColor(seen.width() / 2, 0).name(), u"#c8102e"_s);
    QTest::qWait(20);
    QPointer<CueRowWidget> source = a;
    QVERIFY(f.dropOn(payload, c));
    QVERIFY(source); // retired, not yet deleted
    QVERIFY(!source->isVisible());
    QTest::mouseRelease(source, Qt::LeftButton, {}, start);
    QCOMPARE(titles(*f.engine), (QStringList{u"B"_s, u"A"_s, u"C"_s, u"D"_s}));
    QCOMPARE(liveTitle(*f.engine), u"-"_s); // the release after a drag is no click
    QCOMPARE(f.plan().value(2), u"02 A"_s);
}

void TestCuePlan::clicks()
{
    SidebarFixture f;
    const QHash<QString, QString> ids = addFourCues(*f.engine);
    auto selected = [&] {
        QStringList result;
        for (CueRowWidget* row : f.rows()) {
            if (row->look().highlighted && !row->isLive())
                result.append(f.engine->cueById(row->cueId())->title);
        }
        return result;
    };

    QTest::mouseClick(f.row(ids[u"B"_s]), Qt::LeftButton);
    QCOMPARE(liveTitle(*f.engine), u"B"_s);
    QCOMPARE(f.plan().value(2), u"02 B LIVE"_s);
    QCOMPARE(DeleteRouter::instance().currentContext(), int(DeleteRouter::ServiceList));
    QVERIFY(f.row(ids[u"B"_s])->isLive());
    SidebarFixture::settle();
    // The live row carries the accent bar at its left edge; the others do not.
    const QImage live = f.row(ids[u"B"_s])->grab().toImage();
    const QImage idle = f.row(ids[u"A"_s])->grab().toImage();
    QCOMPARE(live.pixelColor(2, live.height() / 2).name(), u"#c8102e"_s);
    QVERIFY(idle.pixelColor(2, idle.height() / 2).name() != u"#c8102e"_s);
    QCOMPARE(selected(), QStringList{}); // a plain click leaves no selection

    QTest::mouseClick(f.row(ids[u"A"_s]), Qt::LeftButton, Qt::ControlModifier);
    QTest::mouseClick(f.row(ids[u"D"_s]), Qt::LeftButton, Qt::ControlModifier);
    QCOMPARE(liveTitle(*f.engine), u"B"_s);
    QCOMPARE(selected(), (QStringList{u"A"_s, u"D"_s}));
    QTest::mouseClick(f.row(ids[u"D"_s]), Qt::LeftButton, Qt::ControlModifier);
    QTest::mouseClick(f.row(ids[u"C"_s]), Qt::LeftButton, Qt::ShiftModifier);
    QCOMPARE(selected(), (QStringList{u"A"_s, u"C"_s, u"D"_s}));

    // Clear, then Shift without an anchor counts as a plain click.
    QToolButton* clear = f.planButton(u"Clear"_s);
    QVERIFY(clear);
    QTest::mouseClick(clear, Qt::LeftButton);
    QCOMPARE(selected(), QStringList{});
    QTest::mouseClick(f.row(ids[u"C"_s]), Qt::LeftButton, Qt::ShiftModifier);
    QCOMPARE(liveTitle(*f.engine), u"C"_s);
}

// The slide lines an opened row shows below it, empty when it shows none.
static QStringList slideLines(const SidebarFixture& f, const QString& cueId)
{
    for (SectionDropWidget* body : f.bodies()) {
        for (QWidget* widget : SidebarFixture::items(body)) {
            if (widget->objectName() == u"CueSlides"_s && widget->property("cueId").toString() == cueId) {
                QStringList lines;
                for (const QLabel* label : widget->findChildren<QLabel*>())
                    lines.append(label->text());
                return lines;
            }
        }
    }
    return {};
}

// The chevron at a row's left opens and closes the row without touching what is live; the
// rest of the row still takes its cue live.
void TestCuePlan::chevronOpensTheRow()
{
    SidebarFixture f;
    const QHash<QString, QString> ids = addFourCues(*f.engine);
    QTest::mouseClick(f.row(ids[u"B"_s]), Qt::LeftButton);
    QCOMPARE(liveTitle(*f.engine), u"B"_s);
    const int liveSlide = f.engine->liveSlideIndex;
    const auto chevronOf = [](CueRowWidget* row) { return QPoint(14, row->height() / 2); }; // drawn there

    QSignalSpy liveChanges(f.engine.get(), &KelvaneEngine::liveChanged);
    QTest::mouseClick(f.row(ids[u"C"_s]), Qt::LeftButton, {}, chevronOf(f.row(ids[u"C"_s])));
    QCOMPARE(liveTitle(*f.engine), u"B"_s);
    QCOMPARE(f.engine->liveSlideIndex, liveSlide);
    QCOMPARE(liveChanges.count(), 0);
    QCOMPARE(slideLines(f, ids[u"C"_s]), (QStringList{u"1  c2s0"_s, u"2  c2s1"_s}));
    QVERIFY(!f.row(ids[u"C"_s])->look().highlighted);
    // The opened row's slides sit right below it, the next row after them.
    QList<QWidget*> order = SidebarFixture::items(f.body({}));
    QCOMPARE(order.indexOf(f.row(ids[u"D"_s])) - order.indexOf(f.row(ids[u"C"_s])), 2);
    SidebarFixture::settle();
    const QImage opened = f.cueList()->grab().toImage();
    QVERIFY(!opened.isNull());

    // Open on the live row too, and close again; every click leaves the live cue alone.
    QTest::mouseClick(f.row(ids[u"B"_s]), Qt::LeftButton, {}, chevronOf(f.row(ids[u"B"_s])));
    QCOMPARE(slideLines(f, ids[u"B"_s]).size(), 2);
    QTest::mouseClick(f.row(ids[u"C"_s]), Qt::LeftButton, {}, chevronOf(f.row(ids[u"C"_s])));
    QCOMPARE(slideLines(f, ids[u"C"_s]), QStringList{});
    QCOMPARE(slideLines(f, ids[u"B"_s]).size(), 2);
    QCOMPARE(liveTitle(*f.engine), u"B"_s);
    QCOMPARE(liveChanges.count(), 0);

    // The row itself, a little right of the chevron, takes its cue live as before.
    QTest::mouseClick(f.row(ids[u"D"_s]), Qt::LeftButton, {}, QPoint(40, f.row(ids[u"D"_s])->height() / 2));
    QCOMPARE(liveTitle(*f.engine), u"D"_s);
    QCOMPARE(f.plan().value(4), u"04 D LIVE"_s);
}

void TestCuePlan::lowerThirdRowFiresItsLowerThird()
{
    SidebarFixture f;
    paneltest::addCue(*f.engine, u"Welcome"_s);
    const LowerThird speaker = paneltest::addLowerThird(*f.engine, u"Pastor Ann"_s, u"Lead pastor"_s);
    const Cue* cue = nullptr;
    for (const Cue& candidate : f.engine->runningOrder) {
        if (candidate.lowerThirdRef == speaker.id)
            cue = &candidate;
    }
    QVERIFY(cue);
    const QString cueId = cue->id;
    QTest::mouseClick(f.row(cueId), Qt::LeftButton);
    QCOMPARE(f.engine->onAirLowerThirdId, speaker.id);
    QCOMPARE(liveTitle(*f.engine), u"-"_s);
    QVERIFY(f.row(cueId)->look().highlighted);
    QVERIFY(!f.row(cueId)->isLive());
}

void TestCuePlan::selectionBar()
{
    SidebarFixture f;
    const QHash<QString, QString> ids = addFourCues(*f.engine);
    QTest::mouseClick(f.row(ids[u"D"_s]), Qt::LeftButton, Qt::ControlModifier);
    QTest::mouseClick(f.row(ids[u"B"_s]), Qt::LeftButton, Qt::ControlModifier);
    QToolButton* remove = f.planButton(u"Delete"_s);
    QVERIFY(remove);
    QCOMPARE(f.selectionBarText(), u"2 SELECTED"_s);
    paneltest::NoModalWatch watch;
    QTest::mouseClick(remove, Qt::LeftButton);
    QCOMPARE(watch.seen, QStringList{}); // no confirmation
    QCOMPARE(titles(*f.engine), (QStringList{u"A"_s, u"C"_s}));
    QCOMPARE(f.plan(), (QStringList{u"# ALL CUES 2"_s, u"01 A"_s, u"02 C"_s}));
    QCOMPARE(f.selectionBarText(), QString());
}

void TestCuePlan::handlersRebuildOnce()
{
    SidebarFixture f;
    const QHash<QString, QString> ids = addFourCues(*f.engine);
    f.engine->goLive(0, 0);
    paneltest::RebuildCounter rebuilds(f.cueList());

    // A slide step of the live cue leaves the rows as they are.
    f.engine->next();
    QCOMPARE(liveTitle(*f.engine), u"A"_s);
    QCOMPARE(rebuilds.count, 0);
    // Into the next cue: the live mark moves.
    f.engine->next();
    QCOMPARE(liveTitle(*f.engine), u"B"_s);
    QCOMPARE(rebuilds.count, 1);

    // Each handler below changes the engine and rebuilds inside itself, once.
    QTest::mouseClick(f.row(ids[u"C"_s]), Qt::LeftButton);
    QCOMPARE(liveTitle(*f.engine), u"C"_s);
    QCOMPARE(rebuilds.count, 2);

    QVERIFY(f.dragCue(ids[u"D"_s], f.row(ids[u"A"_s])));
    QCOMPARE(titles(*f.engine), (QStringList{u"D"_s, u"A"_s, u"B"_s, u"C"_s}));
    QCOMPARE(rebuilds.count, 3);

    CueRowWidget* rowA = f.row(ids[u"A"_s]);
    QCOMPARE(paneltest::toolTipAt(rowA, rowA->deleteRect().center()), u"Delete this cue"_s);
    paneltest::NoModalWatch watch;
    QTest::mouseClick(rowA, Qt::LeftButton, {}, rowA->deleteRect().center());
    QCOMPARE(watch.seen, QStringList{});
    QCOMPARE(titles(*f.engine), (QStringList{u"D"_s, u"B"_s, u"C"_s}));
    QCOMPARE(rebuilds.count, 4);

    QTest::mouseClick(f.row(ids[u"B"_s]), Qt::LeftButton, Qt::ControlModifier);
    QTest::mouseClick(f.row(ids[u"D"_s]), Qt::LeftButton, Qt::ControlModifier);
    QCOMPARE(rebuilds.count, 6);
    QToolButton* remove = f.planButton(u"Delete"_s);
    QVERIFY(remove);
    SidebarFixture::settle(); // the retired rows go; the handlers above held none of them
    QTest::mouseClick(remove, Qt::LeftButton);
    QCOMPARE(titles(*f.engine), QStringList{u"C"_s});
    QCOMPARE(rebuilds.count, 7);
    QCOMPARE(f.plan(), (QStringList{u"# ALL CUES 1"_s, u"01 C LIVE"_s}));
}

void TestCuePlan::addCueMenu()
{
    SidebarFixture f;
    // Opens "Add Cue" with a real click and chooses the path; returns what it showed.
    auto choose = [&](const QStringList& path) {
        SidebarFixture::settle();
        QToolButton* add = f.planButton(u"AddCueRow2"_s);
        if (!add)
            return QStringList{};
        ryx::test::DialogDriver driver;
        if (path.isEmpty())
            driver.closeMenu();
        else
            driver.chooseMenu(path);
        QTest::mouseClick(add, Qt::LeftButton);
        driver.waitAnswered();
        return driver.seen();
    };
    QCOMPARE(choose({}), QStringList{u"New Cue…|New Lower Third…"_s});

    QSignalSpy newLowerThird(f.sidebar.get(), &CuePlanSidebar::newLowerThirdRequested);
    choose({u"New Lower Third…"_s});
    QCOMPARE(newLowerThird.size(), 1);

    choose({u"New Cue…"_s});
    QCOMPARE(f.engine->runningOrder.size(), 1);
    const Cue made = f.engine->runningOrder.first();
    QCOMPARE(made.title, u"New Cue"_s);
    QCOMPARE(made.kind, CueKind::Custom);
    QCOMPARE(made.slides.size(), 1);
    QCOMPARE(made.slides.first().lines, QStringList{QString()});
    QVERIFY(!QUuid::fromString(made.id).isNull());
    QVERIFY(!made.id.startsWith(u'{'));

    // One new cue per choice, each with an id of its own.
    paneltest::addLowerThird(*f.engine, QString());
    paneltest::addLowerThird(*f.engine, u"Tea & Coffee"_s);
    const qsizetype before = f.engine->runningOrder.size();
    QCOMPARE(choose({u"Add Lower Third"_s, u"Tea & Coffee"_s}),
             (QStringList{u"New Cue…|New Lower Third…|Add Lower Third"_s, u"(untitled)|Tea & Coffee"_s}));
    choose({u"Add Lower Third"_s, u"Tea & Coffee"_s});
    QCOMPARE(f.engine->runningOrder.size(), before + 2);
    const Cue first = f.engine->runningOrder.at(before);
    const Cue second = f.engine->runningOrder.at(before + 1);
    QCOMPARE(first.title, u"Tea & Coffee"_s);
    QCOMPARE(first.lowerThirdRef, second.lowerThirdRef);
    QVERIFY(first.id != second.id);
}

void TestCuePlan::deleteKey()
{
    SidebarFixture f;
    const QHash<QString, QString> ids = addFourCues(*f.engine);
    DeleteRouter& router = DeleteRouter::instance();

    // Nothing selected, nothing current: nothing asked, nothing removed.
    router.setCurrentContext(DeleteRouter::ServiceList);
    {
        paneltest::NoModalWatch watch;
        QVERIFY(router.deleteInCurrent());
        QTest::qWait(20);
        QCOMPARE(watch.seen, QStringList{});
        QCOMPARE(f.engine->runningOrder.size(), 4);
    }

    // After a plain click the current cue is the one asked about, unless the Library was
    // clicked last: its handler then runs, and with no song selected it asks nothing.
    QTest::mouseClick(f.row(ids[u"B"_s]), Qt::LeftButton);
    router.setCurrentContext(DeleteRouter::LibraryList);
    {
        paneltest::NoModalWatch watch;
        QVERIFY(router.deleteInCurrent());
        QTest::qWait(20);
        QCOMPARE(watch.seen, QStringList{});
    }
    SidebarFixture::settle();
    QTest::mouseClick(f.row(ids[u"B"_s]), Qt::LeftButton);
    {
        ryx::test::DialogDriver driver;
        driver.clickButton(u"Cancel"_s);
        QVERIFY(router.deleteInCurrent());
        QCOMPARE(driver.seen(), QStringList{u"Delete “B” from the service?"_s});
        QCOMPARE(f.engine->runningOrder.size(), 4);
    }
    // With a selection the selected cues are asked about, in display order.
    QTest::mouseClick(f.row(ids[u"D"_s]), Qt::LeftButton, Qt::ControlModifier);
    QTest::mouseClick(f.row(ids[u"A"_s]), Qt::LeftButton, Qt::ControlModifier);
    {
        ryx::test::DialogDriver driver;
        driver.clickButton(u"Delete"_s);
        QVERIFY(router.deleteInCurrent());
        QVERIFY(driver.seen().value(0).startsWith(u"Delete 2 items from the service?"_s));
    }
    QCOMPARE(titles(*f.engine), (QStringList{u"B"_s, u"C"_s}));
    QCOMPARE(f.plan(), (QStringList{u"# ALL CUES 2"_s, u"01 B LIVE"_s, u"02 C"_s}));

    // The current cue deleted: the next Delete asks nothing.
    QTest::mouseClick(f.row(ids[u"C"_s]), Qt::LeftButton);
    {
        ryx::test::DialogDriver driver;
        driver.clickButton(u"Delete"_s);
        QVERIFY(router.deleteInCurrent());
    }
    QCOMPARE(titles(*f.engine), QStringList{u"B"_s});
    {
        paneltest::NoModalWatch watch;
        QVERIFY(router.deleteInCurrent());
        QTest::qWait(20);
        QCOMPARE(watch.seen, QStringList{});
    }
    QCOMPARE(titles(*f.engine), QStringList{u"B"_s});

    // A song row clicked last: Delete asks about the selected song, not the current cue.
    const Song song = paneltest::addSong(*f.engine, u"Amazing Grace"_s);
    SidebarFixture::settle();
    auto* view = f.sidebar->findChild<LibrarySongView*>();
    QVERIFY(view);
    QModelIndex songRow;
    for (int row = 0; row < view->model()->rowCount(); ++row) {
        const QModelIndex index = view->model()->index(row, 0);
        if (index.data(LibrarySongModel::IdRole).toString() == song.id)
            songRow = index;
    }
    QVERIFY(songRow.isValid());
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(songRow).center());
    QCOMPARE(router.currentContext(), int(DeleteRouter::LibraryList));
    {
        ryx::test::DialogDriver driver;
        driver.clickButton(u"Cancel"_s);
        QVERIFY(router.deleteInCurrent());
        QVERIFY2(driver.seen().value(0).contains(u"Amazing Grace"_s), qPrintable(driver.seen().join(u'|')));
    }
    QVERIFY(f.engine->songById(song.id));
    QCOMPARE(titles(*f.engine), QStringList{u"B"_s});
}

void TestCuePlan::outsideTextShownLiterally()
{
    SidebarFixture f;
    paneltest::addCue(*f.engine, u"<b>Bold</b>"_s);
    paneltest::addPlan(*f.engine, u"Tea & Coffee"_s);
    QCOMPARE(f.plan(), (QStringList{u"# TEA & COFFEE 0"_s, u"  (drag cues here to add to this plan)"_s,
                                    u"# UNASSIGNED 1"_s, u"01 <b>Bold</b>"_s}));
    for (QWidget* item : f.planItems()) {
        for (QLabel* label : item->findChildren<QLabel*>()) {
            if (label->text().contains(u"Bold"_s) || label->text().contains(u'&'))
                QCOMPARE(label->textFormat(), Qt::PlainText);
        }
    }
    // The row paints its title as text: the tags take room of their own.
    SidebarFixture::settle();
    paneltest::addCue(*f.engine, u"Bold"_s);
    SidebarFixture::settle();
    const QImage markup = f.rows().value(0)->grab().toImage();
    const QImage plain = f.rows().value(1)->grab().toImage();
    // Rows 01 and 02 differ in their position and their title; past the position, the
    // last column that differs is where the longer title ends.
    int lastDiffering = 0;
    for (int x = 60; x < qMin(markup.width(), plain.width()) - 60; ++x) {
        for (int y = 0; y < qMin(markup.height(), plain.height()); ++y) {
            if (markup.pixel(x, y) != plain.pixel(x, y))
                lastDiffering = x;
        }
    }
    const int boldWidth = QFontMetrics(uiFont(12)).horizontalAdvance(u"Bold"_s);
    QVERIFY2(lastDiffering > 69 + boldWidth + 10, qPrintable(QString::number(lastDiffering)));
}

QTEST_MAIN(TestCuePlan)
#include "tst_cueplan.moc"
