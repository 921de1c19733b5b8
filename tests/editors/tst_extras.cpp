// The extras download dialog against the TLS loopback fake, where every request lands.
#include "editors/ExtrasDownloadDialog.h"
#include "extras/ExtrasManager.h"
#include "panels/PlainText.h"
#include "scripture/workspace/BibleWorkspace.h"
#include "services/AccountSession.h"
#include "services/GatewayClient.h"

#include "common/DialogDriver.h"
#include "common/FakeGateway.h"
#include "common/IsolatedNetwork.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <memory>

using namespace Qt::StringLiterals;
using ryx::ExtrasDownloadDialog;
using ryx::ExtrasManager;
using ryx::test::FakeGateway;
using ryx::test::FakeReply;

// Drives the extras download dialog with real clicks, then compares what a row shows, which
// requests reached the fake gateway and which files landed on disk. The free helpers read the
// dialog through object names, label texts and layout order, and the tests rely on them for their
// view of it. A test queues its replies first, opens the dialog, mostly through dialogWith(),
// clicks, waits for the row to settle and then checks. Account session, endpoint overrides and
// dialog runner are process-wide, so init() and cleanup() reset them around each test, along with
// a new temporary home and a new fake.
Q_DECLARE_METATYPE(FakeReply)

namespace {

// Every path below root with its size, so a test can show nothing else was written.
QMap<QString, QString> walk(const QString& root, const QString& skip)
{
    // The map sorts by path, so two walks compare equal whatever order the file system lists its
    // entries in.
    QMap<QString, QString> seen;
    // Hidden and System bring in dot files and, on Unix, broken links, which a plain listing would
    // leave out.
    QDirIterator it(root, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo info(it.next());
        const QString path = info.filePath();
        // The slash keeps the skip to the folder itself and what is under it: with skip
        // "/t/Extras", "/t/Extras/a" is left out but "/t/Extras2" is still reported.
        if (path == skip || path.startsWith(skip + u'/'))
            continue;
        // A directory gets a fixed word, because the size a file system reports for one can vary
        // and says nothing about what was written.
        seen.insert(path, info.isDir() ? u"dir"_s : QString::number(info.size()));
    }
    return seen;
}

// Looks through the whole tree, hidden files included, so a leftover partial download is found
// wherever it was put. An empty list means there is none.
QStringList partFiles(const QString& root)
{
    QStringList parts;
    QDirIterator it(root, {u"*.part"_s}, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        parts.append(it.next());
    return parts;
}

QJsonObject fileEntry(const QString& url, const QString& path, double size)
{
    return QJsonObject{{u"url"_s, url}, {u"path"_s, path}, {u"sizeBytes"_s, size}};
}

// An empty name becomes the id plus " name", so "zed" reads "zed name". The package size is given
// apart from the sizes of its files and need not be their sum; as a double it can also carry
// figures such as 1e300 or -1.
QJsonObject packageEntry(const QString& id, const QString& category, const QJsonArray& files, double size = 0,
                         const QString& name = {})
{
    return QJsonObject{{u"id"_s, id},
                       {u"name"_s, name.isEmpty() ? id + u" name"_s : name},
                       {u"category"_s, category},
                       {u"summary"_s, u"about "_s + id},
                       {u"sizeBytes"_s, size},
                       {u"files"_s, files}};
}

QByteArray manifest(const QJsonArray& packages)
{
    return QJsonDocument(QJsonObject{{u"packages"_s, packages}}).toJson(QJsonDocument::Compact);
}

// Sets only the payload; the other fields keep FakeReply's defaults, and callers that want a slow
// or stalled reply change the returned copy before queuing it.
FakeReply body(const QByteArray& bytes)
{
    FakeReply reply;
    reply.body = bytes;
    return reply;
}

// Small, but shaped as a list of books with their chapters, since bibleReachesWorkspace() needs
// the workspace to offer the file once it is downloaded.
QByteArray bible()
{
    const QJsonArray chapters{QJsonArray{u"In the beginning."_s, u"And the earth."_s}};
    return QJsonDocument(QJsonArray{QJsonObject{{u"name"_s, u"Genesis"_s}, {u"chapters"_s, chapters}}})
        .toJson(QJsonDocument::Compact);
}

// One row as a person reads it.
struct RowView {
    QString name;
    QString size;
    QString status;
    QColor statusColor;
    QString statusTip;
    QString button;
    bool buttonEnabled = false;
    bool barVisible = false;
    int barValue = 0;
};

// The list's widgets in layout order: a rebuild takes the old ones out of the layout at
// once, while they are deleted only on the next turn of the event loop.
QList<QWidget*> listWidgets(ExtrasDownloadDialog* dialog)
{
    QList<QWidget*> widgets;
    // The rows and headings belong to the layout of the scroll area's inner widget, not to the
    // dialog's own layout.
    QLayout* list = dialog->findChild<QScrollArea*>()->widget()->layout();
    for (int i = 0; i < list->count(); ++i) {
        // Spacers and nested layouts have no widget and are passed over.
        if (QWidget* widget = list->itemAt(i)->widget())
            widgets << widget;
    }
    return widgets;
}

// Each heading as "# TEXT", each row as its package id.
QStringList listOrder(ExtrasDownloadDialog* dialog)
{
    QStringList order;
    for (QWidget* widget : listWidgets(dialog)) {
        if (widget->objectName() == u"ExtrasRow"_s)
            order << widget->property("packageId").toString();
        else if (auto* label = qobject_cast<QLabel*>(widget))
            order << u"# "_s + label->text();
    }
    return order;
}

// Searches only the widgets still in the layout, so a row already taken out and waiting for
// deletion is never returned. Gives null when no row has the id.
QWidget* rowWidget(ExtrasDownloadDialog* dialog, const QString& id)
{
    for (QWidget* widget : listWidgets(dialog)) {
        if (widget->objectName() == u"ExtrasRow"_s && widget->property("packageId").toString() == id)
            return widget;
    }
    return nullptr;
}

// Returns a copy of the row's state at this moment. Tests that wait for a change must call it
// again on each try, as they do inside the QTRY macros.
RowView rowView(ExtrasDownloadDialog* dialog, const QString& id)
{
    RowView view;
    QWidget* row = rowWidget(dialog, id);
    // With no such row the view stays empty, so the caller's comparison fails with a readable
    // message.
    if (!row)
        return view;
    // These object names must match the ones the dialog gives its widgets; renaming one there
    // means renaming it here.
    view.name = row->findChild<QLabel*>(u"ExtrasName"_s)->text();
    view.size = row->findChild<QLabel*>(u"ExtrasSize"_s)->text();
    auto* status = row->findChild<QLabel*>(u"ExtrasStatus"_s);
    view.status = status->text();
    // A style sheet's colour reaches the palette only when the widget is polished, so this must
    // come before the palette is read.
    status->ensurePolished();
    view.statusColor = status->palette().color(QPalette::WindowText);
    view.statusTip = status->toolTip();
    auto* button = row->findChild<QPushButton*>(u"ExtrasAction"_s);
    view.button = button->text();
    view.buttonEnabled = button->isEnabled();
    auto* bar = row->findChild<QProgressBar*>(u"ExtrasProgress"_s);
    // isHidden() tells whether the bar itself was hidden. isVisible() would also be false whenever
    // a parent is not on screen.
    view.barVisible = !bar->isHidden();
    view.barValue = bar->value();
    return view;
}

// The pointer is to the live button, so fetch it again after anything that may rebuild the list.
QPushButton* rowButton(ExtrasDownloadDialog* dialog, const QString& id)
{
    QWidget* row = rowWidget(dialog, id);
    return row ? row->findChild<QPushButton*>(u"ExtrasAction"_s) : nullptr;
}

// The number over each tile's caption, in the tiles' order.
QStringList tiles(ExtrasDownloadDialog* dialog)
{
    QStringList numbers;
    for (const QString& caption : {u"ALL PACKAGES"_s, u"DOWNLOADED"_s, u"SIZE"_s}) {
        // A caption is found by its text and its number by position: the caption is the second
        // item of a small layout whose first item is the number.
        for (QLabel* label : dialog->findChildren<QLabel*>()) {
            if (label->text() != caption)
                continue;
            QLayout* stats = label->parentWidget()->layout();
            for (int i = 0; i < stats->count(); ++i) {
                QLayout* tile = stats->itemAt(i)->layout();
                // The identity check picks the tile holding this very label; other items of the
                // stats row are ignored. A tile that is not found makes the list shorter than
                // three, which the comparisons notice.
                if (tile && tile->count() == 2 && tile->itemAt(1)->widget() == label)
                    numbers << qobject_cast<QLabel*>(tile->itemAt(0)->widget())->text();
            }
        }
    }
    return numbers;
}

// The stats row's primary button.
QPushButton* downloadAllButton(ExtrasDownloadDialog* dialog)
{
    // The object name alone may fit more than one button, so the text decides.
    for (QPushButton* button : dialog->findChildren<QPushButton*>(u"Primary"_s)) {
        if (button->text() == u"Download All"_s)
            return button;
    }
    return nullptr;
}

constexpr QColor kFailedColor{0xf5, 0x9e, 0x0b};
constexpr QColor kInstalledColor{0x22, 0xc5, 0x5e};
// White at alpha 102 of 255, which is 40 percent. QColor's comparison includes the alpha, so a
// solid white would not match.
constexpr QColor kMissingColor{255, 255, 255, 102};

constexpr char kToken[] = "tok-extras-dialog";

} // namespace

class ExtrasDialogTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> home_;
    std::unique_ptr<FakeGateway> fake_;

    // Usable only after init() has started the fake, as the address comes from the running server.
    QString url(const QString& path) const { return QString::fromLatin1(fake_->baseUrl()) + path; }
    // Asked for each time and never stored, because init() points the data folder at a new
    // directory for every test.
    QString extras() const { return ExtrasManager::extrasFolder(); }

    // A dialog signed in, its list the given manifest once it has arrived.
    std::unique_ptr<ExtrasDownloadDialog> dialogWith(const QByteArray& body)
    {
        // Signing in comes first, since a signed-out dialog asks for no manifest, as signedOut()
        // shows.
        ryx::AccountSession::instance().setSignedIn(u"pat@example.org"_s, QString::fromLatin1(kToken));
        fake_->enqueueFor(u"/v1/extras/manifest"_s, FakeReply::json(body));
        auto dialog = std::make_unique<ExtrasDownloadDialog>();
        // The spy is attached before show(), so a signal sent early is still counted.
        QSignalSpy changed(dialog->manager(), &ExtrasManager::stateChanged);
        dialog->show();
        // QVERIFY cannot be used in a function that returns a value, so a timeout only warns and
        // the caller's own checks then fail.
        if (!changed.wait(10000))
            qWarning("the manifest never arrived");
        return dialog;
    }

private slots:
    void initTestCase()
    {
        KELVANE_REQUIRE_ISOLATED_NETWORK();
        // Qt builds the application data path from both names, so they are set before any test
        // asks for a folder.
        QCoreApplication::setOrganizationName(u"Morvath"_s);
        QCoreApplication::setApplicationName(u"Kelvane"_s);
    }

    void init()
    {
        home_ = std::make_unique<QTemporaryDir>();
        QVERIFY(home_->isValid());
        // Qt's standard paths on Linux follow this variable, which keeps the tests out of the real
        // user's data. The folder itself need not exist yet.
        qputenv("XDG_DATA_HOME", home_->filePath(u"data"_s).toUtf8());
        fake_ = std::make_unique<FakeGateway>();
        QVERIFY2(fake_->start(), qPrintable(fake_->error()));
        // Both overrides need the fake's address, so they follow start(). They also carry its
        // certificate, because the fake speaks TLS.
        ryx::GatewayClient::overrideEndpointForTests({fake_->baseUrl(), {FakeGateway::certificate()}, 30000});
        ExtrasManager::overrideDownloadsForTests(
            {fake_->baseUrl() + "/bibles/", {FakeGateway::certificate()}, 2000});
        ryx::AccountSession::instance().signOut();
    }

    void cleanup()
    {
        // A modal dialog left open is reported against the test that left it, not the one after.
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
        fake_.reset();
        ryx::GatewayClient::restoreBuildEndpoint();
        ExtrasManager::restoreBuildDownloads();
        ryx::AccountSession::instance().signOut();
        // The runner is static, and an empty one removes what bibleReachesWorkspace() installed.
        ryx::BibleWorkspace::setExtrasDialogRunner({});
        // Destroying the QTemporaryDir deletes the folder and all the test wrote in it.
        home_.reset();
    }

    // Signed out nothing is asked: the four Bibles under their heading, nothing on disk.
    void signedOut()
    {
        ExtrasDownloadDialog dialog;
        dialog.show();
        // A fixed wait, because a request that must not come gives no signal to wait for.
        QTest::qWait(200);
        QCOMPARE(fake_->requests().size(), 0);
        QCOMPARE(dialog.windowTitle(), u"Extras Download Manager"_s);
        QCOMPARE(dialog.minimumSize(), QSize(790, 520));
        const QStringList order = listOrder(&dialog);
        // One heading and four rows.
        QCOMPARE(order.size(), 5);
        QCOMPARE(order.first(), u"# BIBLES"_s);
        QCOMPARE(tiles(&dialog), (QStringList{u"4"_s, u"0"_s, u"—"_s}));
        for (const QString& id : order.mid(1)) {
            const RowView row = rowView(&dialog, id);
            QCOMPARE(row.status, u"Not downloaded"_s);
            QCOMPARE(row.statusColor, kMissingColor);
            QCOMPARE(row.button, u"Download"_s);
            QVERIFY(row.buttonEnabled);
            QVERIFY(!row.barVisible);
        }
        // "✕" closes.
        auto* close = dialog.findChild<QToolButton*>(u"ExtrasClose"_s);
        QCOMPARE(close->text(), u"✕"_s);
        QTest::mouseClick(close, Qt::LeftButton);
        QVERIFY(!dialog.isVisible());
        // The close button ends the dialog as accepted, not rejected. The cast gives both sides of
        // the comparison the same type.
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
    }

    // The manifest's packages under their headings, in the manager's category order, names
    // and summaries as written.
    void signedInHeadings()
    {
        const QJsonArray none;
        // The packages are given out of order on purpose: "Zeta" comes first but is listed last,
        // and the two themes, split by the Bible, end up together in their given order. "Bible" is
        // headed "BIBLES", while the other categories are only put in capitals. 3 << 20 is 3145728
        // bytes, shown as "3 MB".
        auto dialog = dialogWith(manifest({
            packageEntry(u"zed"_s, u"Zeta"_s, {fileEntry(url(u"/z"_s), u"z.bin"_s, 10)}),
            packageEntry(u"dark"_s, u"Themes"_s, {fileEntry(url(u"/d"_s), u"d.bin"_s, 10)}, 0,
                         u"<b>Dark</b> & Light"_s),
            packageEntry(u"asv"_s, u"Bible"_s, {fileEntry(url(u"/a"_s), u"asv.json"_s, 10)}, 3 << 20),
            packageEntry(u"light"_s, u"Themes"_s, {fileEntry(url(u"/l"_s), u"l.bin"_s, 10)}),
        }));
        QCOMPARE(fake_->requests().first().path, u"/v1/extras/manifest"_s);
        QCOMPARE(listOrder(dialog.get()), (QStringList{u"# BIBLES"_s, u"asv"_s, u"# THEMES"_s, u"dark"_s, u"light"_s,
                                                       u"# ZETA"_s, u"zed"_s}));
        QCOMPARE(tiles(dialog.get()), (QStringList{u"4"_s, u"0"_s, u"—"_s}));
        QCOMPARE(rowView(dialog.get(), u"dark"_s).name, u"<b>Dark</b> & Light"_s);
        QCOMPARE(rowView(dialog.get(), u"asv"_s).size, u"3 MB"_s);
        // With Qt's automatic text format the name would be drawn in bold and its tags would
        // vanish, so each label in the row must be set to plain text.
        for (QLabel* label : rowWidget(dialog.get(), u"dark"_s)->findChildren<QLabel*>())
            QCOMPARE(label->textFormat(), Qt::PlainText);
    }

    // A download shows its progress, cannot be started twice and ends "Downloaded"; Delete
    // removes it at once.
    void downloadAndDelete()
    {
        const QByteArray bytes(4000, 'q');
        FakeReply slow = body(bytes);
        // The reply has to arrive slowly enough for the test to catch the bar strictly between 0
        // and 100.
        slow.ending = FakeReply::Ending::Dribble;
        slow.bytesBeforeEnd = 400;
        fake_->enqueueFor(u"/files/pkg"_s, slow);
        auto dialog = dialogWith(manifest({packageEntry(u"pkg"_s, u"Themes"_s,
                                                        {fileEntry(url(u"/files/pkg"_s), u"sub/p.bin"_s, 4000)},
                                                        2 << 20)}));
        QTest::mouseClick(rowButton(dialog.get(), u"pkg"_s), Qt::LeftButton);
        // Read straight after the click with no waiting: the row must already be locked before any
        // byte arrives.
        RowView row = rowView(dialog.get(), u"pkg"_s);
        QVERIFY(!row.buttonEnabled);
        QVERIFY(row.barVisible);
        QCOMPARE(row.barValue, 0);
        // Disabled: a second click starts nothing.
        QTest::mouseClick(rowButton(dialog.get(), u"pkg"_s), Qt::LeftButton);
        QTRY_VERIFY(rowView(dialog.get(), u"pkg"_s).barValue > 0);
        QVERIFY(rowView(dialog.get(), u"pkg"_s).barValue < 100);
        QTRY_COMPARE_WITH_TIMEOUT(rowView(dialog.get(), u"pkg"_s).status, u"Downloaded"_s, 10000);
        row = rowView(dialog.get(), u"pkg"_s);
        QCOMPARE(row.statusColor, kInstalledColor);
        QCOMPARE(row.button, u"Delete"_s);
        QVERIFY(row.buttonEnabled);
        QVERIFY(!row.barVisible);
        // The size tile follows the manifest's package size: 2 << 20 bytes reads "2 MB", although
        // the file has only 4000 bytes.
        QCOMPARE(tiles(dialog.get()), (QStringList{u"1"_s, u"1"_s, u"2 MB"_s}));
        // The manifest and one download. A third request would mean the click on the disabled
        // button had started something.
        QCOMPARE(fake_->requests().size(), 2);
        // A file is stored under the Extras folder, then the package id, then the path from the
        // manifest.
        const QString file = extras() + u"/pkg/sub/p.bin"_s;
        QCOMPARE(QFileInfo(file).size(), 4000);

        QTest::mouseClick(rowButton(dialog.get(), u"pkg"_s), Qt::LeftButton);
        QCOMPARE(QApplication::activeModalWidget(), nullptr); // no question asked
        // Checked without waiting, so the deletion and the row's update must both be done when the
        // click returns.
        QCOMPARE(rowView(dialog.get(), u"pkg"_s).status, u"Not downloaded"_s);
        QCOMPARE(rowView(dialog.get(), u"pkg"_s).button, u"Download"_s);
        QCOMPARE(tiles(dialog.get()), (QStringList{u"1"_s, u"0"_s, u"—"_s}));
        // The whole package folder goes, including the "sub" directory made for the file.
        QVERIFY(!QFileInfo::exists(extras() + u"/pkg"_s));
    }

    // A change of state brings the rows up to date where they stand (a wider list re-cuts
    // the long name): they read and draw as the rows of a dialog opened afresh.
    void rowsUpdatedInPlaceAsOpenedAfresh()
    {
        // Planting the file before the dialog opens makes "kept" count as downloaded without a
        // request, so its button deletes. Its one byte agrees with the size in the manifest.
        QVERIFY(QDir().mkpath(extras() + u"/kept"_s));
        QFile planted(extras() + u"/kept/k.bin"_s);
        QVERIFY(planted.open(QIODevice::WriteOnly));
        planted.write("k");
        planted.close();
        const QByteArray list = manifest({
            packageEntry(u"kept"_s, u"Themes"_s, {fileEntry(url(u"/files/kept"_s), u"k.bin"_s, 1)}, 5 << 20),
            packageEntry(u"fetched"_s, u"Themes"_s, {fileEntry(url(u"/files/fetched"_s), u"f.bin"_s, 2)}),
            packageEntry(u"long"_s, u"Runtime"_s, {fileEntry(url(u"/files/long"_s), u"l.bin"_s, 1)}, 0,
                         QString(10000, u'w')),
        });
        fake_->enqueueFor(u"/files/fetched"_s, body("ff"));
        auto dialog = dialogWith(list);
        dialog->resize(900, 600);
        QCoreApplication::processEvents();
        // The pointers are kept to be compared later; equal text alone would not show that the
        // same widgets survived.
        const QList<QWidget*> rows = listWidgets(dialog.get());
        QTest::mouseClick(rowButton(dialog.get(), u"fetched"_s), Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(rowView(dialog.get(), u"fetched"_s).status, u"Downloaded"_s, 10000);
        // Taken at a width of 900, before the dialog grows to 1100, so the later length can be
        // compared with it.
        const QString narrowName = rowView(dialog.get(), u"long"_s).name;
        dialog->resize(1100, 600);
        QCoreApplication::processEvents();
        // This deletes "kept", the change of state after which the long name must have been cut
        // again for the wider list.
        QTest::mouseClick(rowButton(dialog.get(), u"kept"_s), Qt::LeftButton);
        QCOMPARE(rowView(dialog.get(), u"kept"_s).status, u"Not downloaded"_s);
        QCOMPARE(listWidgets(dialog.get()), rows); // no row was made again
        QVERIFY(rowView(dialog.get(), u"long"_s).name.size() > narrowName.size());

        ryx::AccountSession::instance().setSignedIn(u"pat@example.org"_s, QString::fromLatin1(kToken));
        // The second dialog has its own manager and asks for the manifest itself, so it needs a
        // reply of its own.
        fake_->enqueueFor(u"/v1/extras/manifest"_s, FakeReply::json(list));
        ExtrasDownloadDialog fresh;
        QSignalSpy arrived(fresh.manager(), &ExtrasManager::stateChanged);
        fresh.resize(1100, 600);
        fresh.show();
        QVERIFY(arrived.wait(10000));
        QCoreApplication::processEvents();

        QCOMPARE(tiles(dialog.get()), tiles(&fresh));
        QCOMPARE(listOrder(dialog.get()), listOrder(&fresh));
        for (const QString& id : {u"kept"_s, u"fetched"_s, u"long"_s}) {
            const RowView shown = rowView(dialog.get(), id);
            const RowView expected = rowView(&fresh, id);
            QCOMPARE(shown.name, expected.name);
            QCOMPARE(shown.status, expected.status);
            QCOMPARE(shown.statusColor, expected.statusColor);
            QCOMPARE(shown.statusTip, expected.statusTip);
            QCOMPARE(shown.button, expected.button);
            QCOMPARE(shown.buttonEnabled, expected.buttonEnabled);
            QCOMPARE(shown.barVisible, expected.barVisible);
            QCOMPARE(shown.barValue, expected.barValue);
        }
        // The clicked button keeps the focus where a new list would have none.
        if (QWidget* focused = dialog->focusWidget())
            focused->clearFocus();
        // Both pointers go to the same corner, so that no hover highlight differs between the two
        // pictures.
        QTest::mouseMove(dialog.get(), QPoint(1, 1));
        QTest::mouseMove(&fresh, QPoint(1, 1));
        QWidget* panel = dialog->findChild<QScrollArea*>()->widget();
        QWidget* freshPanel = fresh.findChild<QScrollArea*>()->widget();
        QCOMPARE(panel->size(), freshPanel->size());
        // The pixel comparison catches what RowView does not hold, such as spacing, fonts and
        // borders.
        QCOMPARE(panel->grab().toImage(), freshPanel->grab().toImage());
    }

    // Every missing package, the installed one left alone; a second press asks for nothing.
    void downloadAll()
    {
        fake_->enqueueFor(u"/files/b"_s, body("bb"));
        fake_->enqueueFor(u"/files/c"_s, body("ccc"));
        QVERIFY(QDir().mkpath(extras() + u"/a"_s));
        QFile planted(extras() + u"/a/a.bin"_s);
        QVERIFY(planted.open(QIODevice::WriteOnly));
        planted.write("a");
        planted.close();
        auto dialog = dialogWith(manifest({
            packageEntry(u"a"_s, u"Themes"_s, {fileEntry(url(u"/files/a"_s), u"a.bin"_s, 1)}),
            packageEntry(u"b"_s, u"Themes"_s, {fileEntry(url(u"/files/b"_s), u"b.bin"_s, 2)}),
            packageEntry(u"c"_s, u"Runtime"_s, {fileEntry(url(u"/files/c"_s), u"c.bin"_s, 3)}),
        }));
        // The size tile is left out here, as these packages give no size of their own.
        QCOMPARE(tiles(dialog.get()).mid(0, 2), (QStringList{u"3"_s, u"1"_s}));
        auto* all = downloadAllButton(dialog.get());
        QCOMPARE(all->text(), u"Download All"_s);
        QTest::mouseClick(all, Qt::LeftButton);
        // Unlike a click on a row's own button, Download All leaves these rows' buttons enabled
        // and their bars hidden right after the press.
        for (const QString& id : {u"b"_s, u"c"_s}) {
            QVERIFY(rowView(dialog.get(), id).buttonEnabled);
            QVERIFY(!rowView(dialog.get(), id).barVisible);
        }
        QTRY_COMPARE_WITH_TIMEOUT(tiles(dialog.get()).at(1), u"3"_s, 10000);
        QStringList paths;
        for (const auto& request : fake_->requests())
            paths << request.path;
        // The requests come in manifest order, and "/files/a" is absent because that package was
        // already on disk.
        QCOMPARE(paths, (QStringList{u"/v1/extras/manifest"_s, u"/files/b"_s, u"/files/c"_s}));
        QTest::mouseClick(all, Qt::LeftButton);
        QTest::qWait(200);
        QCOMPARE(fake_->requests().size(), 3);
    }

    // A failure keeps "Failed" and its reason through the rebuild after it, leaves no final
    // file, and goes with the next install.
    void failureRemembered_data()
    {
        // A column of this type works because FakeReply is declared as a metatype at the top.
        QTest::addColumn<FakeReply>("reply");
        QTest::addColumn<QString>("reason"); // a part of the tooltip
        // One byte short of the 1000 the manifest promises. The reply itself ends normally, so
        // only the size check can refuse it.
        FakeReply shorter = body(QByteArray(999, 'x'));
        // No particular wording is asked of this error: every string contains the empty one, so it
        // need only be non-empty.
        QTest::newRow("cut connection") << FakeReply::endingWith(FakeReply::Ending::Cut) << QString();
        QTest::newRow("size mismatch") << shorter << u"1000"_s;
    }

    void failureRemembered()
    {
        QFETCH(FakeReply, reply);
        QFETCH(QString, reason);
        fake_->enqueueFor(u"/files/f"_s, reply);
        auto dialog = dialogWith(manifest({
            packageEntry(u"f"_s, u"Themes"_s, {fileEntry(url(u"/files/f"_s), u"f.bin"_s, 1000)}),
            packageEntry(u"g"_s, u"Themes"_s, {fileEntry(url(u"/files/g"_s), u"g.bin"_s, 1)}),
        }));
        // Both spies exist before the click, so neither signal can be missed.
        QSignalSpy finished(dialog->manager(), &ExtrasManager::finished);
        QSignalSpy changed(dialog->manager(), &ExtrasManager::stateChanged);
        QTest::mouseClick(rowButton(dialog.get(), u"f"_s), Qt::LeftButton);
        QVERIFY(finished.wait(15000));
        // stateChanged may already have been sent by now. Testing the spy's list accepts that,
        // where another wait() would hold out for a further signal.
        QTRY_VERIFY(!changed.isEmpty()); // the rebuild has happened
        // The third argument of finished carries the error text.
        const QString error = finished.at(0).at(2).toString();
        QVERIFY(!error.isEmpty());
        QVERIFY2(error.contains(reason), qPrintable(error));
        RowView row = rowView(dialog.get(), u"f"_s);
        QCOMPARE(row.status, u"Failed"_s);
        QCOMPARE(row.statusColor, kFailedColor);
        // The dialog runs the error through plainToolTip(), so the expected text must take the
        // same way.
        QCOMPARE(row.statusTip, ryx::plainToolTip(error));
        QCOMPARE(row.button, u"Download"_s);
        QVERIFY(row.buttonEnabled);
        QVERIFY(!row.barVisible);
        QVERIFY(!QFileInfo::exists(extras() + u"/f/f.bin"_s));
        QCOMPARE(partFiles(home_->path()), QStringList());

        // Another package's change rebuilds the list again: still failed.
        fake_->enqueueFor(u"/files/g"_s, body("g"));
        QTest::mouseClick(rowButton(dialog.get(), u"g"_s), Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(rowView(dialog.get(), u"g"_s).status, u"Downloaded"_s, 10000);
        QCOMPARE(rowView(dialog.get(), u"f"_s).status, u"Failed"_s);

        // The next install clears it.
        fake_->enqueueFor(u"/files/f"_s, body(QByteArray(1000, 'y')));
        QTest::mouseClick(rowButton(dialog.get(), u"f"_s), Qt::LeftButton);
        // The old failure is gone as soon as the new install starts, before any result is known.
        QCOMPARE(rowView(dialog.get(), u"f"_s).status, u"Not downloaded"_s);
        QTRY_COMPARE_WITH_TIMEOUT(rowView(dialog.get(), u"f"_s).status, u"Downloaded"_s, 10000);
        QVERIFY(rowView(dialog.get(), u"f"_s).statusTip.isEmpty());
    }

    // Packages that would write outside the Extras folder are not offered; those offered
    // stay within their row, whatever their text and figures.
    void hostileManifest()
    {
        // The address is a valid one, so an id or path is the only reason to refuse a package. The
        // last check shows it was never asked for.
        const QString fine = url(u"/files/ok"_s);
        const QString longName = QString(10000, u'W');
        // The Extras folder is made before the first walk, so its parent folders are in both
        // listings and do not look like new writes.
        QVERIFY(QDir().mkpath(extras()));
        const auto before = walk(home_->path(), extras());
        // The ids and paths try different ways out. In "up", "a/../../x" goes into "a", back out,
        // then above the package folder, so it would land beside the package. The last two
        // packages have acceptable paths but an overlong name, a negative size and a size no
        // 64-bit integer can hold.
        auto dialog = dialogWith(manifest({
            packageEntry(u".."_s, u"Themes"_s, {fileEntry(fine, u"x"_s, 1)}),
            packageEntry(u"../x"_s, u"Themes"_s, {fileEntry(fine, u"x"_s, 1)}),
            packageEntry(u"abs"_s, u"Themes"_s, {fileEntry(fine, u"/abs/x"_s, 1)}),
            packageEntry(u"up"_s, u"Themes"_s, {fileEntry(fine, u"a/../../x"_s, 1)}),
            packageEntry(u"back"_s, u"Themes"_s, {fileEntry(fine, u"..\\x"_s, 1)}),
            packageEntry(u"long"_s, u"Themes"_s, {fileEntry(url(u"/files/long"_s), u"l.bin"_s, 1)}, -1, longName),
            packageEntry(u"huge"_s, u"Themes"_s, {fileEntry(url(u"/files/huge"_s), u"h.bin"_s, 1)}, 1e300),
        }));
        QCOMPARE(listOrder(dialog.get()), (QStringList{u"# THEMES"_s, u"long"_s, u"huge"_s}));
        QCOMPARE(tiles(dialog.get()), (QStringList{u"2"_s, u"0"_s, u"—"_s}));
        const RowView longRow = rowView(dialog.get(), u"long"_s);
        QVERIFY(longRow.name.size() < 1000);
        QVERIFY(longRow.name.endsWith(u'…'));
        // A size of -1 and one of 1e300 both read as the dash used for an unknown size.
        QCOMPARE(longRow.size, u"—"_s);
        QCOMPARE(rowView(dialog.get(), u"huge"_s).size, u"—"_s);
        // The long name widens nothing.
        QVERIFY(rowWidget(dialog.get(), u"long"_s)->width() <= dialog->width());
        QVERIFY(dialog->width() < 2000);

        QTest::mouseClick(downloadAllButton(dialog.get()), Qt::LeftButton);
        // No reply is queued for either file, so both downloads end as "Failed".
        QTRY_COMPARE_WITH_TIMEOUT(rowView(dialog.get(), u"huge"_s).status, u"Failed"_s, 10000);
        QTRY_COMPARE_WITH_TIMEOUT(rowView(dialog.get(), u"long"_s).status, u"Failed"_s, 10000);
        // The dialog and its manager go first, so that nothing is still being written when the
        // folders are compared.
        dialog.reset();
        QCOMPARE(walk(home_->path(), extras()), before);
        // Folders may be left from the failed downloads, but only under the two offered ids.
        const QStringList inside = QDir(extras()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
        for (const QString& entry : inside)
            QVERIFY2(entry == u"long"_s || entry == u"huge"_s, qPrintable(entry));
        QStringList paths;
        for (const auto& request : fake_->requests())
            paths << request.path;
        QVERIFY(!paths.contains(u"/files/ok"_s));
    }

    // The dialog's manager goes with it, and its download with no part left.
    void closingMidDownload()
    {
        FakeReply stall = body(QByteArray(5000, 's'));
        // The reply stops after 1000 of 5000 bytes, so the download is still unfinished when the
        // dialog closes.
        stall.ending = FakeReply::Ending::Stall;
        stall.bytesBeforeEnd = 1000;
        fake_->enqueueFor(u"/files/s"_s, stall);
        // Ownership is released here because WA_DeleteOnClose makes the dialog delete itself; a
        // unique_ptr still holding it would delete it a second time.
        auto* dialog = dialogWith(manifest({packageEntry(u"s"_s, u"Themes"_s,
                                                         {fileEntry(url(u"/files/s"_s), u"s.bin"_s, 5000)})}))
                           .release();
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        const QPointer<ExtrasDownloadDialog> alive(dialog);
        QTest::mouseClick(rowButton(dialog, u"s"_s), Qt::LeftButton);
        // The part file must be seen first, or finding none after closing would prove nothing.
        QTRY_VERIFY(!partFiles(home_->path()).isEmpty());
        QTRY_VERIFY(rowView(dialog, u"s"_s).barValue > 0);
        QTest::mouseClick(dialog->findChild<QToolButton*>(u"ExtrasClose"_s), Qt::LeftButton);
        // Deletion on close happens in a later turn of the event loop, so the QPointer is polled
        // until it clears.
        QTRY_VERIFY(alive.isNull());
        QCOMPARE(partFiles(home_->path()), QStringList());
        QVERIFY(!QFileInfo::exists(extras() + u"/s/s.bin"_s));
    }

    // Through the Bible workspace's menu: the dialog runs modally over the workspace, and the
    // Bible it downloaded is offered once it has closed.
    void bibleReachesWorkspace()
    {
        ryx::BibleWorkspace::setExtrasDialogRunner(&ExtrasDownloadDialog::runModal);
        // The same Bible goes by several names: it is fetched as "el_greek.json", stored as
        // "greek.json", listed in the dialog as "bible-greek" and offered by the workspace as
        // "greek". No sign-in is needed, as the dialog lists the Bibles when signed out.
        fake_->enqueueFor(u"/bibles/el_greek.json"_s, body(bible()));
        ryx::BibleWorkspace workspace(nullptr);
        workspace.show();
        // Asks the service anew on each call, so the lists before, during and after the dialog can
        // be compared.
        const auto offered = [&] {
            QStringList names;
            for (const ryx::BibleTranslation& row : workspace.bibleService().translations())
                names << row.id;
            return names;
        };
        const QStringList before = offered();
        QVERIFY(!before.contains(u"greek"_s));
        QMenu* menu = workspace.findChild<QToolButton*>(u"TranslationButton"_s)->menu();
        QAction* download = nullptr;
        for (QAction* action : menu->actions()) {
            if (action->text() == u"Download translations…"_s)
                download = action;
        }
        QVERIFY(download && download->isEnabled());

        // trigger() does not return while the modal dialog is open, so the steps to run inside it
        // must be handed over beforehand.
        ryx::test::DialogDriver driver(20000);
        QWidget* parentSeen = nullptr;
        // Starts as true, and parentSeen as null, so the checks after trigger() fail if the
        // driver's steps never ran.
        bool listedWhileOpen = true;
        driver.drive<ExtrasDownloadDialog>([&](ExtrasDownloadDialog* dialog) {
            parentSeen = dialog->parentWidget();
            QTest::mouseClick(rowButton(dialog, u"bible-greek"_s), Qt::LeftButton);
            QTRY_COMPARE_WITH_TIMEOUT(rowView(dialog, u"bible-greek"_s).status, u"Downloaded"_s, 10000);
            // Read after the download is complete but before closing: the workspace takes up the
            // new Bible only once the dialog has gone.
            listedWhileOpen = offered().contains(u"greek"_s);
            QTest::mouseClick(dialog->findChild<QToolButton*>(u"ExtrasClose"_s), Qt::LeftButton);
        });
        download->trigger();
        QCOMPARE(parentSeen, &workspace);
        QVERIFY(!listedWhileOpen);
        QVERIFY2(offered().contains(u"greek"_s), qPrintable(offered().join(u", "_s)));
        QVERIFY(QFileInfo::exists(ExtrasManager::biblesFolder() + u"/greek.json"_s));
        QCOMPARE(partFiles(home_->path()), QStringList());
    }
};

// Supplies main() with a QApplication, which widgets need. The moc output is included below
// because the Q_OBJECT class is defined in a source file, not a header.
QTEST_MAIN(ExtrasDialogTest)
#include "tst_extras.moc"
