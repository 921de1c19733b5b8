// The stock media browser against the search fake on TLS loopback, driven with real clicks
// and keys: keys, routes, the tile grid, failures, stale replies, previews and downloads.
#include "../app/ShellTestSupport.h"
#include "../services/StockTestSupport.h"
#include "common/FakeGateway.h"
#include "common/IsolatedNetwork.h"

#include "dialogs/PixabayBrowserDialog.h"
#include "engine/KelvaneEngine.h"
#include "services/StockFileName.h"

#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QGridLayout>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>
#include <QTextDocument>
#include <QToolButton>

#include <memory>

using namespace Qt::StringLiterals;
using namespace stocktest;
using ryx::PixabayBrowserDialog;
using ryx::test::FakeGateway;
using ryx::test::FakeReply;

namespace {

// Init gives this key to the fake as the built-in one, so every test starts able to search. The
// failure test looks for this exact text in the status, so it must not be a string the dialog
// could show for another reason.
const QString kKey = u"87654321-fedcba9876543210fedcba9876"_s;
// Compared exactly with a pixel of the drawn dialog. That works because PNG is lossless and the
// picture is one flat colour, so scaling it to the tile leaves its middle unchanged.
const QColor kPreviewColour{20, 160, 90};

// Encodes a flat picture in memory, with no file involved. RGB32 has no transparency, so what lies
// behind a tile cannot tint the colour that is read back.
QByteArray png(const QColor& colour, int width = 64, int height = 36)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return buffer.data();
}

// Both addresses are built on the fake's own base URL, so downloads and previews come back to it.
// An empty preview leaves previewURL out altogether, which is how a test gets a tile without a
// picture.
QJsonObject photoHit(const FakeGateway& fake, const QString& file, const QString& preview = {},
                     const QString& tags = u"sky, light"_s)
{
    QJsonObject hit{{u"tags"_s, tags}, {u"largeImageURL"_s, QString::fromLatin1(fake.baseUrl()) + file}};
    if (!preview.isEmpty())
        hit.insert(u"previewURL"_s, QString::fromLatin1(fake.baseUrl()) + preview);
    return hit;
}

// The total counts every element, mistyped ones too. The mixed row of resultsGrid therefore
// announces 7 while the status must say 2, which shows that the dialog counts usable hits and not
// this number.
QByteArray hitsBody(const QJsonArray& hits)
{
    return QJsonDocument(QJsonObject{{u"total"_s, hits.size()}, {u"hits"_s, hits}}).toJson(QJsonDocument::Compact);
}

// Written before the fake exists (in _data), with this origin put in its place by onFake.
const QString kFakeOrigin = u"https://fake.origin.invalid"_s;

// The addresses are numbered from photo0.jpg, so no two hits in a body are alike. A count of 0
// gives an empty hits array, not a missing one.
QByteArray photoHits(int count)
{
    QJsonArray hits;
    for (int n = 0; n < count; ++n)
        hits.append(QJsonObject{{u"tags"_s, u"sky"_s}, {u"largeImageURL"_s, kFakeOrigin + u"/files/photo%1.jpg"_s.arg(n)}});
    return hitsBody(hits);
}

// Works on the finished JSON text, which is possible because Qt writes slashes in strings
// unescaped and the origin therefore appears as typed. A body without the placeholder comes back
// unchanged.
QByteArray onFake(QByteArray body, const FakeGateway& fake)
{
    return body.replace(kFakeOrigin.toLatin1(), fake.baseUrl());
}

// The label is recognised only by its exact style sheet, so restyling it in the dialog means
// changing this string as well. The first match wins, and null means none was found.
QLabel* statusLabel(QWidget* dialog)
{
    const QList<QLabel*> labels = dialog->findChildren<QLabel*>();
    for (QLabel* label : labels) {
        if (label->styleSheet() == u"color:rgba(255,255,255,0.4);"_s)
            return label;
    }
    return nullptr;
}

// A missing label yields a text that no test expects, so a comparison fails with a readable
// message instead of a crash.
QString status(QWidget* dialog)
{
    QLabel* label = statusLabel(dialog);
    return label ? label->text() : u"<no status label>"_s;
}

// Restricted to buttons with the object name SegBtn, so another tool button with the same caption
// cannot be picked. Null is passed on to the caller; clickButton turns it into a test failure.
QToolButton* toolButton(QWidget* dialog, const QString& text)
{
    const QList<QToolButton*> buttons = dialog->findChildren<QToolButton*>(u"SegBtn"_s);
    for (QToolButton* button : buttons) {
        if (button->text() == text)
            return button;
    }
    return nullptr;
}

// Null when there is no scroll area, when it holds no widget, or when that widget's layout is not
// a grid.
QGridLayout* grid(QWidget* dialog)
{
    auto* scroll = dialog->findChild<QScrollArea*>();
    return scroll && scroll->widget() ? qobject_cast<QGridLayout*>(scroll->widget()->layout()) : nullptr;
}

// The tiles in grid order, with the number of tiles in each row.
QList<QToolButton*> tiles(QWidget* dialog, QList<int>* rowSizes = nullptr)
{
    QGridLayout* layout = grid(dialog);
    QList<QToolButton*> found;
    if (!layout)
        return found;
    // A layout lists its items in the order they were added. Keying by row and column makes the
    // map hand them back in reading order, so index 0 is the top left tile.
    QMap<std::pair<int, int>, QToolButton*> byCell;
    for (int i = 0; i < layout->count(); ++i) {
        auto* tile = qobject_cast<QToolButton*>(layout->itemAt(i)->widget());
        // Spacers and other widgets are left out here; resultsGrid compares the layout's own count
        // with the tiles to notice them.
        if (!tile)
            continue;
        int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
        layout->getItemPosition(i, &row, &column, &rowSpan, &columnSpan);
        byCell.insert({row, column}, tile);
    }
    // Counts start at 0 for a new row and come out in row order: seven tiles in three columns give
    // 3, 3, 1. A row without tiles has no entry, and without a grid the caller's list is not
    // touched.
    QMap<int, int> perRow;
    for (auto it = byCell.cbegin(); it != byCell.cend(); ++it) {
        found.append(it.value());
        ++perRow[it.key().first];
    }
    if (rowSizes)
        *rowSizes = perRow.values();
    return found;
}

// Return is what starts the search. A QVERIFY in a helper leaves only the helper, so on a missing
// edit the test is marked failed but its remaining lines still run; the same holds for
// clickButton.
void typeQuery(QWidget* dialog, const QString& text)
{
    auto* edit = dialog->findChild<QLineEdit*>();
    QVERIFY(edit);
    edit->setFocus();
    QTest::keyClicks(edit, text);
    QTest::keyClick(edit, Qt::Key_Return);
}

void clickButton(QAbstractButton* button)
{
    QVERIFY(button);
    QTest::mouseClick(button, Qt::LeftButton);
}

// Keeps the event loop running while it waits, which the network replies need. False means the
// text was still the same at the timeout.
bool waitForStatusOtherThan(QWidget* dialog, const QString& text, int timeoutMs = 15000)
{
    return QTest::qWaitFor([&] { return status(dialog) != text; }, timeoutMs);
}

// What a tooltip shows: Qt reads it as markup when it looks like some.
QString shownToolTip(const QString& tip)
{
    // Takes the same decision between markup and plain text as Qt's tooltips, then reduces the
    // result to bare characters. Tests can thus compare what is read on screen and leave the way
    // of escaping to the dialog.
    QTextDocument document;
    if (Qt::mightBeRichText(tip))
        document.setHtml(tip);
    else
        document.setPlainText(tip);
    return document.toPlainText();
}

// Paths are relative to the root and sorted, because the iterator promises no order. Hidden files
// are included so a stray dot file is noticed, and a root that does not exist gives an empty list.
QStringList filesBelow(const QString& root)
{
    QStringList files;
    QDirIterator it(root, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        files.append(QDir(root).relativeFilePath(it.next()));
    files.sort();
    return files;
}

// The marker keeps a file that cannot be opened apart from one that is empty.
QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

} // namespace

// Qt Test calls init and cleanup around every test function and every data row, so each row has
// its own fake, engine and dialog. Most tests queue replies first, then call open, then click, and
// finally inspect the status, the tiles and the requests the fake recorded.
class StockMediaDialogTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        KELVANE_REQUIRE_ISOLATED_NETWORK();
        shelltest::prepareApplication();
    }

    // The fake must be running before its address is handed out by useFake or put into replies. A
    // failure here makes Qt Test skip the test function.
    void init()
    {
        enginetest::resetLibrary();
        fake_ = std::make_unique<FakeGateway>();
        QVERIFY2(fake_->start(), qPrintable(fake_->error()));
        forgetKeys();
        useFake(*fake_, kKey);
        engine_ = std::make_unique<ryx::KelvaneEngine>();
    }

    // The dialog goes first because it was built on a bare pointer to the engine, and the fake
    // goes last so it outlives both. Resetting an empty pointer is harmless, which the tests that
    // never open a dialog or drop the engine early rely on.
    void cleanup()
    {
        dialog_.reset();
        engine_.reset();
        fake_.reset();
        forgetKeys();
        ryx::StockMediaClient::restoreBuildValues();
    }

    void keySourcesDecideWhetherAClickSends_data();
    void keySourcesDecideWhetherAClickSends();
    void searchRoutes_data();
    void searchRoutes();
    void blankQueryAndKindSwitchSendNothing();
    void resultsGrid_data();
    void resultsGrid();
    void failureShowsReasonWithoutKey();
    void olderReplyNeverReplacesNewerResults();
    void previewsArriveAndDeletedTilesStayClean();
    void clickStoresFileAndAddsOneAsset();
    void downloadNames_data();
    void downloadNames();
    void tagsShowLiterally_data();
    void tagsShowLiterally();
    void fileNameRule_data();
    void fileNameRule();
    void menuEntryOpensTheBrowser_data();
    void menuEntryOpensTheBrowser();

private:
    // The fixture keeps ownership and the returned pointer is good until cleanup. Null means the
    // window never appeared, so callers verify it before use. A second call would destroy the
    // first dialog.
    PixabayBrowserDialog* open()
    {
        dialog_ = std::make_unique<PixabayBrowserDialog>(engine_.get());
        dialog_->show();
        if (!QTest::qWaitForWindowExposed(dialog_.get()))
            return nullptr;
        return dialog_.get();
    }

    // A search by the preset button, run until its results or failure show.
    bool searchByPreset(const QString& label = u"BACKGROUNDS"_s)
    {
        QToolButton* button = toolButton(dialog_.get(), label);
        if (!button)
            return false;
        QTest::mouseClick(button, Qt::LeftButton);
        // The searching text must be there as soon as the click returns. Checking it first also
        // keeps a second search from being taken as finished on the status left by the one before
        // it.
        return status(dialog_.get()) == u"Searching…"_s && waitForStatusOtherThan(dialog_.get(), u"Searching…"_s);
    }

    // Members are destroyed in reverse order of declaration: dialog, engine, fake. That is the
    // order cleanup uses, so keep the two alike.
    std::unique_ptr<FakeGateway> fake_;
    std::unique_ptr<ryx::KelvaneEngine> engine_;
    std::unique_ptr<PixabayBrowserDialog> dialog_;
};

// Each row fills at most one source, so every source is shown to be enough by itself and no row
// depends on which one wins.
void StockMediaDialogTest::keySourcesDecideWhetherAClickSends_data()
{
    QTest::addColumn<QString>("keychain");
    QTest::addColumn<QString>("setting");
    QTest::addColumn<QString>("environment");
    QTest::addColumn<QString>("builtIn");
    QTest::addColumn<bool>("sends");
    QTest::newRow("no key anywhere") << QString() << QString() << QString() << QString() << false;
    // Known only once the keychain answers, after the dialog is up.
    QTest::newRow("keychain key") << kKey << QString() << QString() << QString() << true;
    QTest::newRow("setting key") << QString() << kKey << QString() << QString() << true;
    QTest::newRow("environment key") << QString() << QString() << kKey << QString() << true;
    QTest::newRow("built-in key") << QString() << QString() << QString() << kKey << true;
}

void StockMediaDialogTest::keySourcesDecideWhetherAClickSends()
{
    QFETCH(QString, keychain);
    QFETCH(QString, setting);
    QFETCH(QString, environment);
    QFETCH(QString, builtIn);
    QFETCH(bool, sends);
    // Replaces the built-in key that init set. Without this the row with no key would still find
    // one and send.
    useFake(*fake_, builtIn);
    if (!keychain.isEmpty()) {
        QVERIFY(writeSecret(keychain));
        ryx::StockMediaClient::forgetStoredKeyForTests();
    }
    if (!setting.isEmpty())
        QSettings().setValue(kKeyName, setting);
    if (!environment.isEmpty())
        qputenv("RYX_PIXABAY_KEY", environment.toUtf8());
    // Queued for the row without a key as well, so a request sent by mistake would be answered
    // like any other and show in the count.
    fake_->enqueueFor(u"/api/"_s, FakeReply::json(onFake(photoHits(1), *fake_)));
    PixabayBrowserDialog* dialog = open();
    QVERIFY(dialog);

    const QString keyMessage = u"Stock media needs a Pixabay API key, and none is set up on this computer."_s;
    if (!sends) {
        // The message needs waiting for, since the dialog is already up when the keychain answers.
        // The exact comparison after it rules out extra text, which startsWith alone would let
        // through.
        QTRY_VERIFY_WITH_TIMEOUT(status(dialog).startsWith(keyMessage), 15000);
        QCOMPARE(status(dialog), u"Stock media needs a Pixabay API key, and none is set up on this computer."_s);
        const QString shown = status(dialog);
        clickButton(toolButton(dialog, u"BACKGROUNDS"_s));
        typeQuery(dialog, u"lake"_s);
        // A request would need a moment to reach the fake; counting right after the click would
        // find none in either case.
        QTest::qWait(300);
        QCOMPARE(fake_->requests().size(), 0);
        QCOMPARE(status(dialog), shown);
        return;
    }
    // The keychain's answer comes first: the message must not follow it either.
    bool answered = false;
    // The callback writes to a local variable, so the test has to stay in this function until it
    // has run.
    ryx::StockMediaClient::resolveApiKey(dialog, [&](const QString&) { answered = true; });
    QTRY_VERIFY_WITH_TIMEOUT(answered, 15000);
    // Lets events already queued by that answer reach the dialog before its status is read.
    QCoreApplication::processEvents();
    QCOMPARE(status(dialog), u"Search or pick a category."_s);
    QVERIFY(searchByPreset());
    QCOMPARE(fake_->requests().size(), 1);
    // The key has to be the first query item. Reading with value(0) gives an empty pair for an
    // empty query, so that case fails as a comparison instead of going out of range.
    QCOMPARE(fake_->requests().first().query.value(0), (std::pair{u"key"_s, kKey}));
    QCOMPARE(status(dialog), u"1 results — click to add to the media library."_s);
}

// Each row fills either preset or typed, and an empty preset means typing. The query column shows
// that a preset sends its own search words and not its caption: WORSHIP sends "worship church
// cross".
void StockMediaDialogTest::searchRoutes_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("preset");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("query");
    QTest::newRow("preset with Videos") << u"Videos"_s << u"WORSHIP"_s << QString() << u"/api/videos/"_s
                                        << u"worship church cross"_s;
    QTest::newRow("preset with Images") << u"Images"_s << u"NATURE"_s << QString() << u"/api/"_s
                                        << u"nature landscape"_s;
    // Outer spaces survive here, while a query of nothing but spaces is not sent at all, as
    // blankQueryAndKindSwitchSendNothing checks.
    QTest::newRow("typed, sent untrimmed") << u"Images"_s << QString() << u"  still water "_s << u"/api/"_s
                                           << u"  still water "_s;
    QTest::newRow("typed with Videos") << u"Videos"_s << QString() << u"fire & ice"_s << u"/api/videos/"_s
                                       << u"fire & ice"_s;
}

void StockMediaDialogTest::searchRoutes()
{
    QFETCH(QString, kind);
    QFETCH(QString, preset);
    QFETCH(QString, typed);
    QFETCH(QString, path);
    QFETCH(QString, query);
    // Queued without naming a path, so the route is judged by the comparison with the recorded
    // request below.
    fake_->enqueue(FakeReply::json(hitsBody({})));
    PixabayBrowserDialog* dialog = open();
    QVERIFY(dialog);
    clickButton(toolButton(dialog, kind));
    if (!preset.isEmpty())
        clickButton(toolButton(dialog, preset));
    else
        typeQuery(dialog, typed);
    QCOMPARE(status(dialog), u"Searching…"_s);
    QVERIFY(fake_->waitForRequests(1));
    QTRY_COMPARE_WITH_TIMEOUT(status(dialog), u"No results."_s, 15000);

    // One request in total also shows that choosing the kind beforehand sent nothing by itself.
    QCOMPARE(fake_->requests().size(), 1);
    const ryx::test::FakeRequest& request = fake_->requests().first();
    QCOMPARE(request.path, path);
    const QList<std::pair<QString, QString>> expected{
        {u"key"_s, kKey}, {u"q"_s, query}, {u"per_page"_s, u"20"_s}, {u"safesearch"_s, u"true"_s}};
    // Comparing the whole list catches extra, missing and reordered parameters. It also shows that
    // "fire & ice" arrives as one value and is not split at the ampersand.
    QCOMPARE(request.query, expected);
    // A preset leaves the edit as it was.
    QCOMPARE(dialog->findChild<QLineEdit*>()->text(), preset.isEmpty() ? typed : QString());
}

void StockMediaDialogTest::blankQueryAndKindSwitchSendNothing()
{
    PixabayBrowserDialog* dialog = open();
    QVERIFY(dialog);
    // Three spaces count as no query. With no search made yet, switching the kind back and forth
    // has nothing to repeat either, so the opening text must still stand.
    typeQuery(dialog, u"   "_s);
    clickButton(toolButton(dialog, u"Videos"_s));
    clickButton(toolButton(dialog, u"Images"_s));
    QTest::qWait(300);
    QCOMPARE(fake_->requests().size(), 0);
    QCOMPARE(status(dialog), u"Search or pick a category."_s);
    QVERIFY(tiles(dialog).isEmpty());
}

void StockMediaDialogTest::resultsGrid_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QList<int>>("rows");
    QTest::addColumn<QString>("statusText");
    const QString file = kFakeOrigin + u"/files/ok.jpg"_s;
    QTest::newRow("seven hits") << photoHits(7) << QList<int>{3, 3, 1}
                                << u"7 results — click to add to the media library."_s;
    // The boundary case: a full row must not be followed by an empty second one.
    QTest::newRow("three hits fill one row") << photoHits(3) << QList<int>{3}
                                             << u"3 results — click to add to the media library."_s;
    QTest::newRow("no hits") << photoHits(0) << QList<int>{} << u"No results."_s;
    // This row and the next two arrive as successful replies whose content is unusable. They end
    // as an empty result, not as a failure message.
    QTest::newRow("not JSON") << "<html>busy</html>"_ba << QList<int>{} << u"No results."_s;
    QTest::newRow("no hits array") << R"({"total":4})"_ba << QList<int>{} << u"No results."_s;
    QTest::newRow("hits not an array") << R"({"hits":"many"})"_ba << QList<int>{} << u"No results."_s;
    // Of these seven, the number, the string and the null are no objects, the fourth has a number
    // for its address and the fifth is plain http. The sixth stays despite its mistyped tags, and
    // the last is reached through webformatURL, which leaves two tiles.
    const QJsonArray mixed{1, u"x"_s, QJsonValue(), QJsonObject{{u"largeImageURL"_s, 5}},
                           QJsonObject{{u"largeImageURL"_s, u"http://127.0.0.1/plain.jpg"_s}},
                           QJsonObject{{u"largeImageURL"_s, file}, {u"tags"_s, 3}},
                           QJsonObject{{u"webformatURL"_s, file}}};
    QTest::newRow("mistyped hits among valid ones")
        << hitsBody(mixed) << QList<int>{2} << u"2 results — click to add to the media library."_s;
}

void StockMediaDialogTest::resultsGrid()
{
    QFETCH(QByteArray, body);
    QFETCH(QList<int>, rows);
    QFETCH(QString, statusText);
    // A first search fills the grid, so the second shows it is emptied too.
    fake_->enqueueFor(u"/api/"_s, FakeReply::json(onFake(photoHits(5), *fake_)));
    // Replies for one path are used in the order they were queued, so this one belongs to the
    // second search.
    fake_->enqueueFor(u"/api/"_s, FakeReply::json(onFake(body, *fake_)));
    PixabayBrowserDialog* dialog = open();
    QVERIFY(dialog);
    QVERIFY(searchByPreset());
    QCOMPARE(tiles(dialog).size(), 5);
    QVERIFY(searchByPreset(u"ABSTRACT"_s));

    QCOMPARE(status(dialog), statusText);
    // Widgets passed to deleteLater live until this event is delivered. Sending it now makes sure
    // the tiles counted below are only those of the second search.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QList<int> rowSizes;
    const QList<QToolButton*> shown = tiles(dialog, &rowSizes);
    QCOMPARE(rowSizes, rows);
    // Equal counts mean the grid holds nothing but tiles, with no leftover item from the first
    // search.
    QCOMPARE(grid(dialog)->count(), int(shown.size()));
    for (QToolButton* tile : shown) {
        QCOMPARE(tile->size(), QSize(216, 122));
        QCOMPARE(tile->iconSize(), QSize(212, 118));
        QCOMPARE(tile->cursor().shape(), Qt::PointingHandCursor);
    }
}

// The reply is a rejection with status 400 whose JSON names the key as the problem, the case in
// which the key would most easily end up in the message.
void StockMediaDialogTest::failureShowsReasonWithoutKey()
{
    fake_->enqueueFor(u"/api/"_s, FakeReply::json(R"({"error":"[ERROR 400] \"key\" is wrong"})", 400));
    PixabayBrowserDialog* dialog = open();
    QVERIFY(dialog);
    QVERIFY(searchByPreset());
    const QString shown = status(dialog);
    // The prefix has nine characters, so anything longer proves that a reason follows it.
    QVERIFY2(shown.startsWith(u"Pixabay: "_s) && shown.size() > 9, qPrintable(shown));
    QVERIFY2(!shown.contains(kKey), qPrintable(shown));
    // Part of this text may come from the server, and plain text format keeps the label from
    // interpreting it as markup.
    QCOMPARE(statusLabel(dialog)->textFormat(), Qt::PlainText);
    QVERIFY(tiles(dialog).isEmpty());
}

void StockMediaDialogTest::olderReplyNeverReplacesNewerResults()
{
    FakeReply older = FakeReply::json(onFake(photoHits(5), *fake_));
    // Long enough for the second search to be asked and answered while the first is still open.
    older.delayMs = 700;
    fake_->enqueueFor(u"/api/"_s, older);
    fake_->enqueueFor(u"/api/"_s, FakeReply::json(onFake(photoHits(2), *fake_)));
    PixabayBrowserDialog* dialog = open();
    QVERIFY(dialog);
    clickButton(toolButton(dialog, u"BACKGROUNDS"_s));
    // The first request must have reached the fake before the second click, or the delayed reply
    // could go to the newer search.
    QVERIFY(fake_->waitForRequests(1));
    clickButton(toolButton(dialog, u"NATURE"_s));
    QTRY_COMPARE_WITH_TIMEOUT(status(dialog), u"2 results — click to add to the media library."_s, 15000);
    // Outlasts the 700 ms delay, so the old reply has had its chance to put five tiles in place of
    // the two.
    QTest::qWait(1200);
    QCOMPARE(status(dialog), u"2 results — click to add to the media library."_s);
    QCOMPARE(tiles(dialog).size(), 2);
}

void StockMediaDialogTest::previewsArriveAndDeletedTilesStayClean()
{
    // The json helper only supplies a successful reply with a body here; its headers are replaced
    // so that the content is announced as a PNG.
    FakeReply late = FakeReply::json(png(Qt::red));
    late.headers = {{"Content-Type", "image/png"}};
    late.delayMs = 500;
    FakeReply picture = FakeReply::json(png(kPreviewColour));
    picture.headers = {{"Content-Type", "image/png"}};
    fake_->enqueueFor(u"/previews/late.png"_s, late);
    fake_->enqueueFor(u"/previews/a.png"_s, picture);
    fake_->enqueueFor(u"/api/"_s,
                      FakeReply::json(hitsBody({photoHit(*fake_, u"/files/a.jpg"_s, u"/previews/a.png"_s),
                                                photoHit(*fake_, u"/files/late.jpg"_s, u"/previews/late.png"_s),
                                                photoHit(*fake_, u"/files/none.jpg"_s)})));
    PixabayBrowserDialog* dialog = open();
    QVERIFY(dialog);
    QVERIFY(searchByPreset());
    QList<QToolButton*> shown = tiles(dialog);
    QCOMPARE(shown.size(), 3);
    // Becomes null when the tile is destroyed, so it can still be tested afterwards. The entry
    // shown[1] dangles from the delete on, and only 0 and 2 are used.
    QPointer<QToolButton> lateTile = shown[1];
    // Deleted outright while its picture is still 500 ms away, so the arriving reply finds no tile
    // to fill.
    delete shown[1];
    QTRY_VERIFY_WITH_TIMEOUT(!shown[0]->icon().isNull(), 15000);
    QTest::qWait(900); // past the late picture's arrival, for a tile that is gone
    QVERIFY(!lateTile);
    // This hit had no preview, so an icon here would mean a picture had gone to the wrong tile.
    QVERIFY(shown[2]->icon().isNull());

    // What a person sees: the picture fills the first tile's middle.
    QScrollArea* scroll = dialog->findChild<QScrollArea*>();
    const QImage seen = scroll->widget()->grab().toImage();
    // Geometry is in logical pixels relative to the grabbed widget, while the image is in device
    // pixels. At a ratio of 2 the point (108, 61) is read at (216, 122).
    const QPoint middle = shown[0]->geometry().center();
    QCOMPARE(seen.pixelColor(middle * seen.devicePixelRatio()), kPreviewColour);
    const QPoint emptyMiddle = shown[2]->geometry().center();
    // The tile without a picture serves as the contrast: the colour comes from the preview and not
    // from the way every tile is drawn.
    QVERIFY(seen.pixelColor(emptyMiddle * seen.devicePixelRatio()) != kPreviewColour);
}

void StockMediaDialogTest::clickStoresFileAndAddsOneAsset()
{
    const QString name = u"sunrise-hills_1920.jpg"_s;
    fake_->enqueueFor(u"/api/"_s, FakeReply::json(hitsBody({photoHit(*fake_, u"/files/"_s + name)})));
    // The same bytes each time, as the service sends them.
    fake_->enqueueFor(u"/files/"_s + name, FakeReply::json("picture bytes"));
    fake_->enqueueFor(u"/files/"_s + name, FakeReply::json("picture bytes"));
    PixabayBrowserDialog* dialog = open();
    QVERIFY(dialog);
    QVERIFY(searchByPreset());
    QSignalSpy mediaChanged(engine_.get(), &ryx::KelvaneEngine::mediaChanged);
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + u"/RYX/stock"_s;
    // The folder must not exist yet, so the first download has to create it.
    QVERIFY(!QDir(folder).exists());

    const QString added = u"Added to media library: "_s + name;
    clickButton(tiles(dialog).first());
    QCOMPARE(status(dialog), u"Downloading…"_s);
    QTRY_COMPARE_WITH_TIMEOUT(status(dialog), added, 15000);
    QCOMPARE(readAll(folder + u'/' + name), "picture bytes"_ba);
    QCOMPARE(mediaChanged.size(), 1);
    QCOMPARE(engine_->mediaLibrary.assets.size(), 1);
    QCOMPARE(engine_->mediaLibrary.assets.first().name, name);

    // Spoilt in between, so only an overwrite brings the bytes back.
    {
        QFile spoilt(folder + u'/' + name);
        QVERIFY(spoilt.open(QIODevice::WriteOnly | QIODevice::Truncate));
        spoilt.write("spoilt");
    }
    clickButton(tiles(dialog).first());
    // The status already holds the success text from the first click. Without seeing it change
    // here, the wait below would pass before the second download had begun.
    QCOMPARE(status(dialog), u"Downloading…"_s);
    QTRY_COMPARE_WITH_TIMEOUT(status(dialog), added, 15000);
    // One search and two downloads: the second click fetches again although the file is already
    // there.
    QCOMPARE(fake_->requests().size(), 3);
    QCOMPARE(readAll(folder + u'/' + name), "picture bytes"_ba);
    // Exactly one file, so neither a numbered copy nor a partial download remains.
    QCOMPARE(filesBelow(folder), QStringList{name});
    QCOMPARE(engine_->mediaLibrary.assets.size(), 1);
}

void StockMediaDialogTest::downloadNames_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("expected"); // empty: the pixabay- name of the URL
    QTest::newRow("file name kept with its extension") << u"/get/g0a1b2_1280.mp4"_s << u"g0a1b2_1280.mp4"_s;
    QTest::newRow("ends in a slash") << u"/get/folder/"_s << QString();
    // Decoded, this reads ../../../escape.jpg, and only the harmless last part may become the
    // name.
    QTest::newRow("encoded climb") << u"/get/..%2F..%2F..%2Fescape.jpg"_s << u"escape.jpg"_s;
    QTest::newRow("only dots") << u"/get/%2E%2E"_s << QString();
    QTest::newRow("hidden file") << u"/get/.bashrc"_s << u"bashrc"_s;
    // The path decodes to a\..\b c.png. Dropping the backslashes and the space leaves a..bc.png,
    // where dots inside the name are allowed.
    QTest::newRow("backslashes and spaces") << u"/get/a%5C..%5Cb%20c.png"_s << u"a..bc.png"_s;
}

// Whatever the URL, the file lands directly in the stock folder and nothing else is written.
void StockMediaDialogTest::downloadNames()
{
    QFETCH(QString, path);
    QFETCH(QString, expected);
    const QString url = QString::fromLatin1(fake_->baseUrl()) + path;
    // The fallback hashes the complete URL with a fixed seed of 0 and writes it in hex. The fake's
    // address is part of that URL, so the name cannot be listed in the table and is worked out
    // here.
    if (expected.isEmpty())
        expected = u"pixabay-%1"_s.arg(QString::number(qHash(url, size_t(0)), 16));
    fake_->enqueueFor(u"/api/"_s, FakeReply::json(hitsBody({QJsonObject{{u"largeImageURL"_s, url}}})));
    fake_->enqueue(FakeReply::json("bytes"));
    PixabayBrowserDialog* dialog = open();
    QVERIFY(dialog);
    QVERIFY(searchByPreset());
    QCOMPARE(tiles(dialog).size(), 1);
    clickButton(tiles(dialog).first());
    QTRY_COMPARE_WITH_TIMEOUT(status(dialog), u"Added to media library: "_s + expected, 15000);
    const QString data = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    const QStringList written = filesBelow(data);
    QVERIFY2(written.contains(u"RYX/stock/"_s + expected), qPrintable(written.join(u", "_s)));
    // Beside the library's own copy of what it imported, nothing outside the folder.
    const QString copied = u"media/"_s + expected;
    // Walks the whole home folder, but only a path containing "escape" can fail, so files that
    // other components write there do not disturb the test.
    for (const QString& file : filesBelow(QDir::homePath())) {
        const QString inData = QDir(data).relativeFilePath(QDir::home().filePath(file));
        QVERIFY2(inData == copied || inData.startsWith(u"RYX/stock/"_s) || !file.contains(u"escape"_s),
                 qPrintable(file));
    }
    QCOMPARE(filesBelow(data + u"/RYX/stock"_s), QStringList{expected});
}

void StockMediaDialogTest::tagsShowLiterally_data()
{
    QTest::addColumn<QString>("tags");
    QTest::newRow("markup") << u"<b>bold</b>, <img src=x>, <a href='https://x'>link</a>"_s;
    // Qt does not take this for markup, so escaping the ampersand and nothing more would put
    // "&amp;" on screen.
    QTest::newRow("ampersand alone") << u"bread & wine, R&B"_s;
    // Qt treats a text containing this entity as markup even without a tag. Passed on as it is, it
    // would be shown as an angle bracket.
    QTest::newRow("entity text") << u"&lt;not a tag&gt;"_s;
    QTest::newRow("plain") << u"sky, light, clouds"_s;
}

void StockMediaDialogTest::tagsShowLiterally()
{
    QFETCH(QString, tags);
    fake_->enqueueFor(u"/api/"_s, FakeReply::json(hitsBody({photoHit(*fake_, u"/files/t.jpg"_s, {}, tags)})));
    PixabayBrowserDialog* dialog = open();
    QVERIFY(dialog);
    QVERIFY(searchByPreset());
    QCOMPARE(tiles(dialog).size(), 1);
    QCOMPARE(shownToolTip(tiles(dialog).first()->toolTip()), tags);
}

void StockMediaDialogTest::fileNameRule_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("expected"); // empty: the pixabay- name of the URL
    QTest::newRow("plain name") << u"https://cdn.example.net/a/b/photo_123.jpg"_s << u"photo_123.jpg"_s;
    QTest::newRow("query and fragment dropped") << u"https://cdn.example.net/v/clip.mp4?token=1#t"_s
                                                << u"clip.mp4"_s;
    // Decoding gives "été sun-1.png", and removing the accented letters and the space leaves
    // tsun-1.png. Filtering first would have kept the hex digits of the escapes.
    QTest::newRow("decoded, then cut") << u"https://cdn.example.net/%C3%A9t%C3%A9%20sun-1.png"_s
                                       << u"tsun-1.png"_s;
    QTest::newRow("trailing slash") << u"https://cdn.example.net/a/"_s << QString();
    QTest::newRow("no path") << u"https://cdn.example.net"_s << QString();
    QTest::newRow("dot dot") << u"https://cdn.example.net/a/.."_s << QString();
    // Decodes to two characters outside the permitted set, so nothing remains and the fallback
    // applies.
    QTest::newRow("nothing allowed") << u"https://cdn.example.net/%E2%9C%9D%E2%9C%9D"_s << QString();
    QTest::newRow("not a URL") << u"::::"_s << QString();
    QTest::newRow("leading dots only") << u"https://cdn.example.net/...x.y"_s << u"x.y"_s;
    // The full name has 204 characters. The cut at 120 falls within the run of n, so the extension
    // is lost too.
    QTest::newRow("long name cut") << u"https://cdn.example.net/"_s + QString(200, u'n') + u".jpg"_s
                                   << QString(120, u'n');
}

// Calls the naming function directly, without dialog or network, so addresses the fake could never
// serve can be tried, down to one that is no URL.
void StockMediaDialogTest::fileNameRule()
{
    QFETCH(QString, url);
    QFETCH(QString, expected);
    if (expected.isEmpty())
        expected = u"pixabay-%1"_s.arg(QString::number(qHash(url, size_t(0)), 16));
    QCOMPARE(ryx::stockFileName(url), expected);
}

void StockMediaDialogTest::menuEntryOpensTheBrowser_data()
{
    QTest::addColumn<bool>("fromEditorsPill");
    QTest::newRow("menu bar") << false;
    QTest::newRow("EDITORS pill") << true;
}

void StockMediaDialogTest::menuEntryOpensTheBrowser()
{
    QFETCH(bool, fromEditorsPill);
    engine_.reset(); // the window brings its own
    auto window = shelltest::openWindow();
    QAction* action = nullptr;
    if (fromEditorsPill) {
        for (QToolButton* pill : window->findChildren<QToolButton*>(u"MenuPill"_s)) {
            auto* caption = pill->findChild<QLabel*>(u"MenuPillText"_s);
            // Takes the last entry of the menu, so adding another one below Stock Media makes the
            // text check that follows fail.
            if (caption && caption->text() == u"EDITORS"_s && pill->menu())
                action = pill->menu()->actions().constLast();
        }
        QVERIFY(action);
        QCOMPARE(action->text(), u"Stock Media"_s);
    } else {
        action = window->findChild<QAction*>(u"stockMediaAction"_s);
    }
    QVERIFY(action);
    // The dialog is looked for only after trigger returns, so the action has to open it without
    // blocking. A nested exec would hold the test here.
    action->trigger();
    QPointer<PixabayBrowserDialog> dialog;
    // The assignment is part of the condition, so each retry looks again until the active modal
    // window is the browser.
    QTRY_VERIFY((dialog = qobject_cast<PixabayBrowserDialog*>(QApplication::activeModalWidget())));
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
    QCOMPARE(dialog->windowTitle(), u"Stock Media"_s);
    QCOMPARE(dialog->size(), QSize(720, 540));
    QCOMPARE(dialog->parentWidget(), window.get());
    // Children are found in the order they were added to their parent, so this pins the sequence
    // of the buttons as well as their captions.
    QStringList segments;
    for (QToolButton* button : dialog->findChildren<QToolButton*>(u"SegBtn"_s))
        segments << button->text();
    QCOMPARE(segments, (QStringList{u"Images"_s, u"Videos"_s, u"BACKGROUNDS"_s, u"WORSHIP"_s, u"NATURE"_s,
                                    u"ABSTRACT"_s}));
    QVERIFY(toolButton(dialog, u"Images"_s)->isChecked());
    QPushButton* close = nullptr;
    for (QPushButton* button : dialog->findChildren<QPushButton*>()) {
        if (button->text() == u"Close"_s)
            close = button;
    }
    QVERIFY(close);
    QSignalSpy accepted(dialog.data(), &QDialog::accepted);
    QTest::mouseClick(close, Qt::LeftButton);
    QCOMPARE(accepted.size(), 1);
    // Closing must also destroy the dialog. That may happen only once the event loop runs again,
    // hence the retry.
    QTRY_VERIFY(!dialog);
}

// The class is declared in a source file, so its generated meta-object code has to be included at
// the end for Q_OBJECT to link.
QTEST_MAIN(StockMediaDialogTest)
#include "tst_stockmedia.moc"
