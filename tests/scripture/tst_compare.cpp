// The Bible workspace's comparison view against a fake gateway: the Compare menu and the
// order of the cards, the verse they show, online chapters fetched once while in flight,
// late replies after a chapter change, failed chapters and codes the catalogue lacks.
#include "WorkspaceTestSupport.h"
#include "BibleFixtures.h"
#include "common/FakeGateway.h"

#include "scripture/workspace/BibleWorkspace.h"
#include "services/GatewayClient.h"

#include <QApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QSettings>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <memory>

using namespace Qt::StringLiterals;
using namespace ryx;
using namespace workspacetest;
using test::FakeGateway;
using test::FakeReply;

namespace {

QJsonObject listed(const QString& id, const QString& abbreviation, const QString& name)
{
    return {{u"id"_s, id}, {u"abbreviation"_s, abbreviation}, {u"name"_s, name}, {u"copyright"_s, QString()}};
}

FakeReply listReply(const QList<QJsonObject>& entries)
{
    QJsonArray data;
    for (const QJsonObject& entry : entries)
        data.append(entry);
    return FakeReply::json(test::json(QJsonObject{{u"data"_s, data}}));
}

FakeReply passageReply(const QStringList& verses)
{
    QString content = u"Heading "_s;
    for (qsizetype i = 0; i < verses.size(); ++i)
        content += u"[%1] %2 "_s.arg(i + 1).arg(verses[i]);
    return FakeReply::json(test::json(QJsonObject{{u"data"_s, QJsonObject{{u"content"_s, content}}}}));
}

// Headers and half a body, then silence: the request stays in flight until the timeout.
FakeReply stalledReply()
{
    FakeReply reply = passageReply({u"Never."_s});
    reply.ending = FakeReply::Ending::Stall;
    reply.bytesBeforeEnd = 4;
    return reply;
}

// Romans 1 to 8, each verse reading "<tag> <chapter>:<verse>"; chapter 8 has three verses.
QByteArray translationFile(const QString& tag)
{
    QJsonArray chapters;
    for (int c = 1; c <= 8; ++c) {
        QJsonArray verses;
        for (int v = 1; v <= (c == 8 ? 3 : 1); ++v)
            verses.append(u"%1 %2:%3"_s.arg(tag).arg(c).arg(v));
        chapters.append(verses);
    }
    return test::json(QJsonObject{
        {u"books"_s, QJsonArray{QJsonObject{{u"name"_s, u"Romans"_s}, {u"chapters"_s, chapters}}}}});
}

const QJsonObject kAlpha = listed(u"bid-alpha"_s, u"ALP"_s, u"Omega & Alpha Version"_s);
const QString kAlphaTitle = u"Omega && Alpha Version"_s;
const QString kAlphaName = u"Omega & Alpha Version"_s;

// Three installed translations (ASV current, BBE, WEB) and the online ones, on Romans 8:1,
// talking to their own fake gateway.
struct Compare {
    test::BibleFolders folders;
    FakeGateway fake;
    std::unique_ptr<BibleWorkspace> ws;

    bool open(int chapter = 8, int timeoutMs = 5000)
    {
        for (const QString& id : {u"asv"_s, u"bbe"_s, u"web"_s})
            test::BibleFolders::write(folders.appBibles(), id + u".json"_s, translationFile(id));
        QSettings().clear();
        QSettings().setValue(u"bible/place/translation"_s, u"asv"_s);
        QSettings().setValue(u"bible/place/book"_s, u"Romans"_s);
        QSettings().setValue(u"bible/place/chapter"_s, chapter);
        QSettings().setValue(u"bible/place/verse"_s, 1);
        if (!fake.start()) {
            qWarning("%s", qPrintable(fake.error()));
            return false;
        }
        GatewayClient::overrideEndpointForTests({fake.baseUrl(), {FakeGateway::certificate()}, timeoutMs});
        fake.enqueue(listReply({kAlpha}));
        ws = std::make_unique<BibleWorkspace>(nullptr);
        ws->resize(900, 700);
        ws->show();
        return fake.waitForRequests(1)
            && QTest::qWaitFor([this] { return ws->bibleService().isOnlineTranslation(u"alp"_s); })
            && ws->bibleService().currentTranslation() == u"asv"_s;
    }

    ~Compare()
    {
        ws.reset();
        qsizetype seen = -1;
        while (seen != fake.requests().size()) {
            seen = fake.requests().size();
            QTest::qWait(100);
        }
        settle();
        GatewayClient::restoreBuildEndpoint();
    }

    QToolButton* button() const
    {
        for (auto* button : ws->findChildren<QToolButton*>()) {
            if (button->text() == u"Compare"_s)
                return button;
        }
        return nullptr;
    }
    QMenu* menu() const { return button()->menu(); }

    // The menu as a person reads it: "[title]", "—", "* " before a ticked entry.
    QStringList menuLayout() const
    {
        QStringList rows;
        for (const QAction* action : menu()->actions()) {
            if (action->isSeparator())
                rows.append(action->text().isEmpty() ? u"—"_s : u"[%1]"_s.arg(action->text()));
            else
                rows.append((action->isChecked() ? u"* "_s : QString()) + action->text());
        }
        return rows;
    }

    bool tick(const QString& title)
    {
        for (QAction* action : menu()->actions()) {
            if (action->text() == title) {
                action->trigger();
                return true;
            }
        }
        return false;
    }

    // The text labels of the cards in the layout, the deleted ones gone.
    QList<QLabel*> bodies() const
    {
        settle();
        QList<QLabel*> found;
        for (auto* label : ws->findChildren<QLabel*>()) {
            if (label->property("ryxCompareCode").isValid())
                found.append(label);
        }
        return found;
    }

    // Each card as "header | text", as shown.
    QStringList cards() const
    {
        QStringList rows;
        for (QLabel* body : bodies()) {
            const QLabel* header = body->parentWidget()->findChildren<QLabel*>().first();
            rows.append(header->text() + u" | "_s + body->text());
        }
        return rows;
    }

    bool cardsVisible() const
    {
        const QList<QLabel*> found = bodies();
        return !found.isEmpty() && std::all_of(found.cbegin(), found.cend(), [](QLabel* l) { return l->isVisible(); });
    }

    qsizetype chapterRequests() const { return fake.requests().size() - 1; }
};

QString card(const QString& name, const QString& reference, const QString& text)
{
    return u"%1  ·  %2 | %3"_s.arg(name, reference, text);
}

} // namespace

class CompareTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { test::useKelvanePaths(); }

    void orderFollowsTicking();
    void menuDrivenByKeys();
    void onlineChapterFetchedOnce();
    void inFlightAcrossRefreshes();
    void lateReplyLeavesNewChapterAlone();
    void failedChapterNotAskedInALoop();
    void codeNoLongerListed();
};

void CompareTest::orderFollowsTicking()
{
    Compare c;
    QVERIFY(c.open());
    QCOMPARE(c.menuLayout(), (QStringList{u"[Compare translations]"_s, u"BBE"_s,
                                          u"English Standard Version"_s, kAlphaTitle, u"WEB"_s, u"—"_s, u"Clear comparison"_s}));
    QVERIFY(c.bodies().isEmpty());

    QVERIFY(c.tick(u"WEB"_s));
    QVERIFY(c.tick(u"BBE"_s));
    QVERIFY(c.cardsVisible());
    QCOMPARE(c.cards(), (QStringList{card(u"ASV"_s, u"Romans 8:1"_s, u"asv 8:1"_s),
                                     card(u"WEB"_s, u"Romans 8:1"_s, u"web 8:1"_s),
                                     card(u"BBE"_s, u"Romans 8:1"_s, u"bbe 8:1"_s)}));

    QVERIFY(c.tick(u"WEB"_s)); // unticks
    QCOMPARE(c.cards(), (QStringList{card(u"ASV"_s, u"Romans 8:1"_s, u"asv 8:1"_s),
                                     card(u"BBE"_s, u"Romans 8:1"_s, u"bbe 8:1"_s)}));
    QVERIFY(c.tick(u"WEB"_s));
    QCOMPARE(c.ws->comparedTranslations(), (QStringList{u"bbe"_s, u"web"_s}));

    // A range shows its first verse on every card; every move rebuilds them.
    c.ws->setVerseRange(2, 3);
    QCOMPARE(c.cards(), (QStringList{card(u"ASV"_s, u"Romans 8:2"_s, u"asv 8:2"_s),
                                     card(u"BBE"_s, u"Romans 8:2"_s, u"bbe 8:2"_s),
                                     card(u"WEB"_s, u"Romans 8:2"_s, u"web 8:2"_s)}));

    // The new current translation leaves the compared ones and heads the cards.
    c.ws->switchTranslation(u"web"_s);
    QCOMPARE(c.ws->comparedTranslations(), QStringList{u"bbe"_s});
    QCOMPARE(c.cards(), (QStringList{card(u"WEB"_s, u"Romans 8:2"_s, u"web 8:2"_s),
                                     card(u"BBE"_s, u"Romans 8:2"_s, u"bbe 8:2"_s)}));
    QCOMPARE(c.menuLayout(), (QStringList{u"[Compare translations]"_s, u"ASV"_s, u"* BBE"_s,
                                          u"English Standard Version"_s, kAlphaTitle, u"—"_s, u"Clear comparison"_s}));

    QVERIFY(c.tick(u"Clear comparison"_s));
    settle();
    QVERIFY(!c.ws->isComparing());
    QVERIFY(c.ws->comparedTranslations().isEmpty());
    QVERIFY(!c.cardsVisible());
    QCOMPARE(c.menuLayout(), (QStringList{u"[Compare translations]"_s, u"ASV"_s, u"BBE"_s,
                                          u"English Standard Version"_s, kAlphaTitle, u"—"_s, u"Clear comparison"_s}));
    // Hidden, the cards are not rebuilt on a move.
    c.ws->selectVerse(3);
    QVERIFY(c.cards().contains(card(u"BBE"_s, u"Romans 8:2"_s, u"bbe 8:2"_s)));
}

void CompareTest::menuDrivenByKeys()
{
    Compare c;
    QVERIFY(c.open());
    // Down past the section title to "BBE", then Return, sent to the open popup.
    QTimer::singleShot(0, [] {
        QWidget* popup = QApplication::activePopupWidget();
        QVERIFY(popup);
        QTest::keyClick(popup, Qt::Key_Down);
        QTest::keyClick(popup, Qt::Key_Return);
    });
    QTest::mouseClick(c.button(), Qt::LeftButton);
    QTRY_COMPARE(c.ws->comparedTranslations(), QStringList{u"bbe"_s});
    QVERIFY(c.cardsVisible());
    QCOMPARE(c.cards().last(), card(u"BBE"_s, u"Romans 8:1"_s, u"bbe 8:1"_s));
}

void CompareTest::onlineChapterFetchedOnce()
{
    Compare c;
    QVERIFY(c.open());
    FakeReply chapter = passageReply({u"One <b>&amp;</b>."_s, u"Two."_s, u"Three."_s});
    chapter.held = true;
    c.fake.enqueue(chapter);
    QVERIFY(c.tick(kAlphaTitle));
    // Refreshes before the reply ask nothing more.
    c.ws->refreshPlace();
    c.ws->selectVerse(1);
    c.ws->refreshPlace();
    QVERIFY(c.fake.waitForRequests(2));
    QList<QLabel*> bodies = c.bodies();
    QCOMPARE(bodies.size(), 2);
    QCOMPARE(bodies[1]->text(), u"Loading…"_s);
    QCOMPARE(bodies[1]->styleSheet(), u"color:rgba(255,255,255,0.45);background:transparent;"_s);
    c.ws->refreshPlace();
    QCOMPARE(c.fake.heldReplies(), 1);

    c.fake.release();
    QTRY_VERIFY(c.cards().last() == card(kAlphaName, u"Romans 8:1"_s, u"One <b>&amp;</b>."_s));
    bodies = c.bodies();
    QCOMPARE(bodies[1]->textFormat(), Qt::PlainText);
    QCOMPARE(bodies[1]->styleSheet(), u"color:white;background:transparent;"_s);
    QCOMPARE(bodies[1]->property("ryxCompareCode").toString(), u"alp"_s);
    QCOMPARE(c.fake.requests()[1].query.value(1).second, u"ROM.8"_s);
    QTest::qWait(200);
    QCOMPARE(c.chapterRequests(), 1);
}

void CompareTest::inFlightAcrossRefreshes()
{
    // Long enough that the refreshes below all fall inside it on a busy machine.
    constexpr int kTransferTimeoutMs = 4000;
    Compare c;
    QVERIFY(c.open(8, kTransferTimeoutMs));
    c.fake.enqueue(stalledReply());
    QVERIFY(c.tick(kAlphaTitle));
    QVERIFY(c.fake.waitForRequests(2));
    for (int v : {2, 3, 1}) {
        c.ws->selectVerse(v);
        QTest::qWait(50);
    }
    QCOMPARE(c.cards().last(), card(kAlphaName, u"Romans 8:1"_s, u"Loading…"_s));
    QCOMPARE(c.chapterRequests(), 1);

    // The timeout ends the request; the chapter is then unavailable, asked for no more.
    QTRY_COMPARE_WITH_TIMEOUT(c.cards().last(), card(kAlphaName, u"Romans 8:1"_s, u"Not in this translation"_s),
                              10 * kTransferTimeoutMs);
    c.ws->selectVerse(2);
    QTest::qWait(200);
    QCOMPARE(c.chapterRequests(), 1);
}

void CompareTest::lateReplyLeavesNewChapterAlone()
{
    Compare c;
    {
        BibleService writer; // Romans 7 of Alpha already in the chapter cache
        writer.storeOnlineChapter(u"alp"_s, u"Romans"_s, 7, {u"Cached seven."_s});
    }
    QVERIFY(c.open(7));
    QVERIFY(c.tick(kAlphaTitle));
    QTRY_COMPARE(c.cards().last(), card(kAlphaName, u"Romans 7:1"_s, u"Cached seven."_s));

    c.fake.enqueue(passageReply({u"Late."_s, u"Late two."_s}));
    c.ws->setChapter(8); // asks for Romans 8 of Alpha
    c.ws->setChapter(7); // before the reply
    const QList<QLabel*> shown = c.bodies();
    QCOMPARE(c.cards().last(), card(kAlphaName, u"Romans 7:1"_s, u"Cached seven."_s));
    const QList<QPointer<QLabel>> watched(shown.cbegin(), shown.cend());

    QVERIFY(c.fake.waitForRequests(2));
    QTRY_VERIFY(c.ws->bibleService().hasChapter(u"alp"_s, u"Romans"_s, 8));
    QTest::qWait(100);
    settle();
    QVERIFY(std::all_of(watched.cbegin(), watched.cend(), [](const QPointer<QLabel>& l) { return l && l->isVisible(); }));
    QCOMPARE(c.bodies(), shown);

    // The reply was kept and its key released: Romans 8 shows at once, asking nothing.
    c.ws->setChapter(8);
    QCOMPARE(c.cards().last(), card(kAlphaName, u"Romans 8:1"_s, u"Late."_s));
    QTest::qWait(200);
    QCOMPARE(c.chapterRequests(), 1);
}

void CompareTest::failedChapterNotAskedInALoop()
{
    Compare c;
    QVERIFY(c.open());
    c.fake.enqueue(FakeReply::json("{\"error\":\"no\"}", 404));
    QVERIFY(c.tick(kAlphaTitle));
    QVERIFY(c.fake.waitForRequests(2));
    QTRY_COMPARE(c.cards().last(), card(kAlphaName, u"Romans 8:1"_s, u"Not in this translation"_s));
    QTest::qWait(300);
    QCOMPARE(c.chapterRequests(), 1);

    // Ticking it again asks once more.
    c.fake.enqueue(passageReply({u"Second time."_s}));
    QVERIFY(c.tick(kAlphaTitle)); // off
    QVERIFY(c.tick(kAlphaTitle)); // on again
    QVERIFY(c.fake.waitForRequests(3));
    QTRY_COMPARE(c.cards().last(), card(kAlphaName, u"Romans 8:1"_s, u"Second time."_s));
}

void CompareTest::codeNoLongerListed()
{
    Compare c;
    QVERIFY(c.open());
    c.fake.enqueue(FakeReply::json("{\"error\":\"no\"}", 404));
    QVERIFY(c.tick(kAlphaTitle));
    QVERIFY(c.tick(u"BBE"_s));
    QVERIFY(c.fake.waitForRequests(2));
    QTRY_COMPARE(c.cards().value(1), card(kAlphaName, u"Romans 8:1"_s, u"Not in this translation"_s));

    // A new list without Alpha: its card stays, headed by its code; the menu drops it.
    c.fake.enqueue(listReply({}));
    c.ws->refreshOnlineTranslations();
    QVERIFY(c.fake.waitForRequests(3));
    QTRY_VERIFY(!c.ws->bibleService().isOnlineTranslation(u"alp"_s));
    c.ws->refreshPlace();
    QCOMPARE(c.cards(), (QStringList{card(u"ASV"_s, u"Romans 8:1"_s, u"asv 8:1"_s),
                                     card(u"ALP"_s, u"Romans 8:1"_s, u"Not in this translation"_s),
                                     card(u"BBE"_s, u"Romans 8:1"_s, u"bbe 8:1"_s)}));
    QCOMPARE(c.menuLayout(), (QStringList{u"[Compare translations]"_s, u"* BBE"_s,
                                          u"English Standard Version"_s, u"WEB"_s, u"—"_s, u"Clear comparison"_s}));
    QVERIFY(c.tick(u"BBE"_s)); // off: Alpha alone keeps the comparison on
    QCOMPARE(c.ws->comparedTranslations(), QStringList{u"alp"_s});
    QVERIFY(c.cardsVisible());
    QVERIFY(c.tick(u"Clear comparison"_s));
    QVERIFY(!c.cardsVisible());
    QTest::qWait(100);
    QCOMPARE(c.chapterRequests(), 2); // Alpha's chapter and the second list
}

QTEST_MAIN(CompareTest)
#include "tst_compare.moc"
