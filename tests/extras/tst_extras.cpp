/*
 * Runs ExtrasManager through manifests, installs, failures and removals against a local
 * FakeGateway and a temporary data folder, so a test can check both the requests sent and the
 * files left behind. Before a test or data row, init() points the data path and both endpoints at
 * fresh fixtures, and cleanup() puts them back. A test usually queues replies by path, gets a
 * manager from managerWith(), starts an install through installAndWait() and then compares
 * signals, the request list and the folder tree. Replies have to be queued before the call that
 * fetches them, and signal spies created before the call that emits. Since walk() records sizes
 * and not contents, tests that care about bytes also use readAll().
 */
#include "common/FakeGateway.h"
#include "common/IsolatedNetwork.h"
#include "extras/ExtrasManager.h"
#include "extras/ExtrasManifest.h"
#include "services/AccountSession.h"
#include "services/GatewayClient.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;
using ryx::ExtrasManager;
using ryx::ExtrasPackage;
using ryx::GatewayClient;
using ryx::test::FakeGateway;
using ryx::test::FakeReply;

// Lets QtTest keep a FakeReply in a data column and hand it back through QFETCH. The macro
// specializes a global template, so it has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(FakeReply)

namespace {

// A recognisable value, so tests can look for it in the Authorization header and make sure that a
// failure text does not contain it.
constexpr char kToken[] = "tok-extras-5be1";

// Every path below root with its size (folders -1, links their target), so a test can
// show that nothing outside a folder was written or deleted.
QMap<QString, QString> walk(const QString& root, const QString& skip = {})
{
    // A map sorts by path, so two snapshots compare equal whatever order the iterator visits the
    // folders in.
    QMap<QString, QString> seen;
    // Hidden brings in dot files and System brings in broken links, which would otherwise be
    // missed. Without FollowSymlinks a linked folder is listed as one entry and not entered.
    QDirIterator it(root, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo info(it.next());
        const QString path = info.filePath();
        // The added slash limits the skip to the folder and what lies below it: skipping /d/pkg
        // drops /d/pkg/a but keeps /d/pkg2.
        if (!skip.isEmpty() && (path == skip || path.startsWith(skip + u'/')))
            continue;
        // Links are asked about first because isDir() follows them, and a link to a folder would
        // otherwise be recorded as a plain "dir". A changed target then shows up as a difference
        // too.
        if (info.isSymLink())
            seen.insert(path, u"link "_s + info.symLinkTarget());
        else
            seen.insert(path, info.isDir() ? u"dir"_s : QString::number(info.size()));
    }
    return seen;
}

// Finds unfinished downloads by their .part ending, at any depth and including hidden ones. An
// empty list is what tests expect after an install has ended, well or badly.
QStringList partFiles(const QString& root)
{
    QStringList parts;
    QDirIterator it(root, {u"*.part"_s}, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        parts.append(it.next());
    return parts;
}

// A file that cannot be opened reads as empty, the same as an empty file. Tests use this to check
// for absence by comparing with QByteArray().
QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The size is a double because that is how JSON numbers are commonly held, and whole numbers are
// exact up to 2^53. A size of 0 stands for "not stated" in the tests that use it.
QJsonObject fileEntry(const QString& url, const QString& path, double size)
{
    return QJsonObject{{u"url"_s, url}, {u"path"_s, path}, {u"sizeBytes"_s, size}};
}

// The package's own size is independent of the sizes inside files. Nothing here adds them up, so a
// test can state one without the other.
QJsonObject packageEntry(const QString& id, const QString& category, const QJsonArray& files, double size = 0)
{
    return QJsonObject{{u"id"_s, id},      {u"name"_s, id + u" name"_s}, {u"category"_s, category},
                       {u"summary"_s, u"s"_s}, {u"sizeBytes"_s, size},     {u"files"_s, files}};
}

QByteArray manifest(const QJsonArray& packages)
{
    return QJsonDocument(QJsonObject{{u"packages"_s, packages}}).toJson(QJsonDocument::Compact);
}

// Fills the buffer with a pattern that repeats after 23 bytes: bytesOf(3, 'c') is "cde", and with
// seed 'a' the bytes run from a to w and start again. Different seeds make swapped or mixed-up
// files show as different contents.
QByteArray bytesOf(qsizetype size, char seed)
{
    // The buffer starts uninitialized, so the loop has to write each position up to size.
    QByteArray bytes(size, Qt::Uninitialized);
    for (qsizetype i = 0; i < size; ++i)
        bytes[i] = char(seed + i % 23);
    return bytes;
}

FakeReply body(const QByteArray& bytes)
{
    FakeReply reply;
    reply.body = bytes;
    return reply;
}

// The three layouts the translation reader takes: an array of books, an object of books,
// and a list of verses.
QByteArray bibleInLayout(int layout)
{
    const QJsonArray chapters{QJsonArray{u"In the beginning."_s, u"And the earth."_s}};
    const QJsonObject genesis{{u"name"_s, u"Genesis"_s}, {u"chapters"_s, chapters}};
    // Layouts 0 and 1 wrap the same Genesis object; another number gives the flat list, where the
    // verse entry itself carries its book name, chapter and verse number.
    QJsonDocument document;
    if (layout == 0)
        document = QJsonDocument(QJsonArray{genesis});
    else if (layout == 1)
        document = QJsonDocument(QJsonObject{{u"books"_s, QJsonArray{genesis}}});
    else
        document = QJsonDocument(QJsonObject{
            {u"verses"_s, QJsonArray{QJsonObject{{u"book_name"_s, u"Genesis"_s},
                                                 {u"chapter"_s, 1},
                                                 {u"verse"_s, 1},
                                                 {u"text"_s, u"In the beginning."_s}}}}});
    return document.toJson(QJsonDocument::Compact);
}

// Copies of the three arguments of the finished signal, kept by value because the spy that
// recorded them is gone once installAndWait() returns.
struct Finish {
    QString id;
    bool ok = false;
    QString text;
};

} // namespace

// QtTest calls init() and cleanup() around each test slot and again for each data row, so a row
// starts with an empty data folder, an empty request list and no queued replies from the row
// before.
class TestExtras : public QObject {
    Q_OBJECT

private:
    // Owns the data folder of the current row; resetting it deletes the tree. Managers are locals
    // of the test functions, so they are destroyed before cleanup() removes the folder under them.
    std::unique_ptr<QTemporaryDir> home_;
    std::unique_ptr<FakeGateway> fake_;

    // Builds an address on the running fake, so it can be used only between init() and cleanup().
    QString url(const QString& path) const { return QString::fromLatin1(fake_->baseUrl()) + path; }
    // Spells out XDG_DATA_HOME, organization and application name as set in initTestCase() and
    // init(). The names have to change in both places together.
    QString appData() const { return home_->filePath(u"data/Morvath/Kelvane"_s); }

    // A manager whose list is the given manifest, fetched from the fake while signed in.
    std::unique_ptr<ExtrasManager> managerWith(const QByteArray& body)
    {
        // The sign-in comes before the fetch because a signed-out manager sends no manifest
        // request, as builtInBiblesWithoutManifest() checks.
        ryx::AccountSession::instance().setSignedIn(u"pat@example.org"_s, QString::fromLatin1(kToken));
        auto manager = std::make_unique<ExtrasManager>();
        fake_->enqueueFor(u"/v1/extras/manifest"_s, FakeReply::json(body));
        // The spy is connected before the fetch starts, so the signal cannot be emitted unseen.
        QSignalSpy changed(manager.get(), &ExtrasManager::stateChanged);
        manager->fetchManifest();
        // A timeout only warns, since this helper has a value to return and cannot end the test.
        // The caller's own checks then run against a manager that never took the manifest.
        if (!changed.wait(10000))
            qWarning("the manifest never arrived");
        return manager;
    }

    static Finish installAndWait(ExtrasManager& manager, const QString& id, int timeoutMs = 20000)
    {
        QSignalSpy finished(&manager, &ExtrasManager::finished);
        manager.install(id);
        // An install can fail inside install() itself, for instance when the folder cannot be
        // made. The signal is then already recorded, and wait() would sit out the timeout for a
        // second one, so the spy is looked at first.
        if (finished.isEmpty() && !finished.wait(timeoutMs))
            return {u"(none)"_s, false, {}};
        // Takes the first emission and does not count them; secondStartIsIgnored() uses its own
        // spy to check that there is just one.
        return {finished[0][0].toString(), finished[0][1].toBool(), finished[0][2].toString()};
    }

private slots:
    void initTestCase()
    {
        KELVANE_REQUIRE_ISOLATED_NETWORK();
        // These names become part of the data path, so they are set before init() first compares
        // extrasFolder() with appData().
        QCoreApplication::setOrganizationName(u"Morvath"_s);
        QCoreApplication::setApplicationName(u"Kelvane"_s);
    }

    void init()
    {
        home_ = std::make_unique<QTemporaryDir>();
        QVERIFY(home_->isValid());
        // Moves the data location into the temporary folder. This has to precede the
        // extrasFolder() check below and the creation of a manager.
        qputenv("XDG_DATA_HOME", home_->filePath(u"data"_s).toUtf8());
        // Guards the rest of the row: when a check in init() fails, QtTest does not run the test
        // function, so no test writes to a data folder outside the temporary one.
        QCOMPARE(ExtrasManager::extrasFolder(), appData() + u"/Extras"_s);
        fake_ = std::make_unique<FakeGateway>();
        QVERIFY2(fake_->start(), qPrintable(fake_->error()));
        // Both overrides need the started fake, because its base address includes the port it
        // listens on.
        GatewayClient::overrideEndpointForTests({fake_->baseUrl(), {FakeGateway::certificate()}, 30000});
        // The built-in packages append their file name to this address, so the closing slash is
        // needed: /bibles/ and el_greek.json give /bibles/el_greek.json.
        ExtrasManager::overrideDownloadsForTests({fake_->baseUrl() + "/bibles/", {FakeGateway::certificate()}, 30000});
        // The session is one shared instance for the whole process, so a sign-in from an earlier
        // row would otherwise carry over.
        ryx::AccountSession::instance().signOut();
    }

    void cleanup()
    {
        // cleanup() also runs after a failed check, which is why the process-wide overrides are
        // undone here and not at the end of the tests.
        fake_.reset();
        GatewayClient::restoreBuildEndpoint();
        ExtrasManager::restoreBuildDownloads();
        ryx::AccountSession::instance().signOut();
        home_.reset();
    }

    void builtInBiblesWithoutManifest()
    {
        ExtrasManager manager;
        QSignalSpy changed(&manager, &ExtrasManager::stateChanged);
        manager.fetchManifest(); // signed out: nothing is asked
        // The absence of a request cannot be waited for, so the test gives one 200 ms to turn up.
        QTest::qWait(200);
        QCOMPARE(fake_->requests().size(), 0);
        QCOMPARE(changed.size(), 0);
        QStringList ids;
        for (const ExtrasPackage& package : manager.packages())
            ids.append(package.id);
        // These four are present from construction, in this order, with neither a sign-in nor a
        // manifest.
        QCOMPARE(ids, (QStringList{u"bible-synodal"_s, u"bible-greek"_s, u"bible-esperanto"_s, u"bible-vietnamese"_s}));
        const ExtrasPackage greek = *manager.findPackage(u"bible-greek"_s);
        QCOMPARE(greek.name, u"Greek NT (Textus Receptus)"_s);
        QCOMPARE(greek.summary, u"Greek · public domain"_s);
        // 8 MiB is 8388608 bytes. The single file further down has to state the same number.
        QCOMPARE(greek.sizeBytes, 8 * 1048576);
        QCOMPARE(greek.files.size(), 1);
        QCOMPARE(greek.files[0].url, url(u"/bibles/el_greek.json"_s));
        QCOMPARE(greek.files[0].path, u"greek.json"_s);
        QCOMPARE(greek.files[0].sizeBytes, greek.sizeBytes);
        QCOMPARE(manager.categories(), QStringList{u"Bible"_s});
        QVERIFY(!manager.isInstalled(greek));
    }

    void manifestReplies_data()
    {
        QTest::addColumn<FakeReply>("reply");
        QTest::addColumn<bool>("replaced");

        const QByteArray one = manifest({packageEntry(u"whisper-base"_s, u"Detection Models"_s,
                                                      {fileEntry(u"https://cdn.example/m.bin"_s, u"m.bin"_s, 10)})});
        QTest::newRow("200") << FakeReply::json(one) << true;
        // The 404 and 201 rows send the same valid body as the first row, so the status alone
        // decides. Even 201, a success code, leaves the list as it was.
        QTest::newRow("404") << FakeReply::json(one, 404) << false;
        QTest::newRow("201") << FakeReply::json(one, 201) << false;
        FakeReply late = FakeReply::json(one);
        late.delayMs = 9000; // past the manifest's 8000 ms
        QTest::newRow("9 s") << late << false;
        QTest::newRow("cut") << FakeReply::endingWith(FakeReply::Ending::Cut) << false;
    }

    void manifestReplies()
    {
        QFETCH(FakeReply, reply);
        QFETCH(bool, replaced);
        ryx::AccountSession::instance().setSignedIn(u"pat@example.org"_s, QString::fromLatin1(kToken));
        ExtrasManager manager;
        fake_->enqueueFor(u"/v1/extras/manifest"_s, reply);
        QSignalSpy changed(&manager, &ExtrasManager::stateChanged);
        manager.fetchManifest();
        // The request is checked before the reply is judged, so rows whose reply is refused also
        // prove the method, the path and the bearer token.
        QVERIFY(fake_->waitForRequests(1));
        QCOMPARE(fake_->requests()[0].method, "GET"_ba);
        QCOMPARE(fake_->requests()[0].path, u"/v1/extras/manifest"_s);
        QCOMPARE(fake_->requests()[0].header("Authorization"), "Bearer "_ba + kToken);
        if (replaced) {
            QVERIFY(changed.wait(5000));
            // The manifest takes the place of the built-in list and is not added to it: one
            // package is left, not five.
            QCOMPARE(manager.packages().size(), 1);
            QCOMPARE(manager.packages()[0].id, u"whisper-base"_s);
        } else {
            // A refused reply emits nothing, so there is no signal to wait for. For the delayed
            // row 9500 ms covers both the 8000 ms limit and the reply due at 9000 ms, which shows
            // that a late answer is not taken up afterwards.
            QTest::qWait(reply.delayMs > 0 ? 9500 : 500);
            QCOMPARE(changed.size(), 0);
            // The four built-in Bibles are still listed.
            QCOMPARE(manager.packages().size(), 4);
        }
    }

    void manifestContents()
    {
        const QJsonArray file{fileEntry(url(u"/f"_s), u"f.json"_s, 3)};
        // An entry without an id is dropped alone, as is the one without files; the entries around
        // them survive.
        QJsonObject noId = packageEntry(u"x"_s, u"Themes"_s, file);
        noId.remove(u"id"_s);
        auto manager = managerWith(manifest({
            packageEntry(u"t1"_s, u"Themes"_s, file, 1073741824),
            packageEntry(u"z1"_s, u"Zeta"_s, file, 1e300),
            packageEntry(u"a1"_s, u"Alpha"_s, file, -5),
            packageEntry(u"empty"_s, u"Alpha"_s, {}),
            noId,
            packageEntry(u"lower"_s, u"bible"_s, file, 1073741823),
            packageEntry(u"r1"_s, u"Runtime"_s, file, 9007199254740994.0),
        }));
        QStringList ids;
        for (const ExtrasPackage& package : manager->packages())
            ids.append(package.id);
        // Packages keep the order of the manifest. Categories do not: Themes and Runtime come
        // first, and the others follow by character code, which puts the capitals of Alpha and
        // Zeta ahead of bible.
        QCOMPARE(ids, (QStringList{u"t1"_s, u"z1"_s, u"a1"_s, u"lower"_s, u"r1"_s}));
        // The lower-case word stays its own category, sorted with the rest.
        QCOMPARE(manager->categories(), (QStringList{u"Themes"_s, u"Runtime"_s, u"Alpha"_s, u"Zeta"_s, u"bible"_s}));
        QCOMPARE(manager->findPackage(u"t1"_s)->sizeText(), u"1.0 GB"_s);
        QCOMPARE(manager->findPackage(u"lower"_s)->sizeText(), u"1024 MB"_s);
        // Numbers no integer can hold read as no size.
        QCOMPARE(manager->findPackage(u"z1"_s)->sizeBytes, 0);
        // a1 states -5. r1 states 2^53 + 2, which a 64-bit integer could hold but which lies
        // beyond the range where a double can represent each whole number. Both read as 0.
        QCOMPARE(manager->findPackage(u"a1"_s)->sizeBytes, 0);
        QCOMPARE(manager->findPackage(u"r1"_s)->sizeBytes, 0);
        QCOMPARE(manager->findPackage(u"z1"_s)->sizeText(), u"—"_s);
        // A file keeps its own stated size of 3, whatever the package states for itself, here 1
        // GiB.
        QCOMPARE(manager->findPackage(u"t1"_s)->files[0].sizeBytes, 3);
        QVERIFY(!manager->findPackage(u"empty"_s));

        // A 200 without "packages" empties everything but detection models.
        fake_->enqueueFor(u"/v1/extras/manifest"_s, FakeReply::json("{}"));
        // This spy is created after the first manifest has been handled, so the wait below can end
        // only on the second one.
        QSignalSpy changed(manager.get(), &ExtrasManager::stateChanged);
        manager->fetchManifest();
        QVERIFY(changed.wait(5000));
        // The built-in Bibles do not come back either. An empty answer is an answer, unlike a
        // failed request, which leaves the list alone.
        QVERIFY(manager->packages().isEmpty());
        QVERIFY(manager->categories().isEmpty());
    }

    void sizeText_data()
    {
        QTest::addColumn<qint64>("bytes");
        QTest::addColumn<QString>("text");
        // The casts are needed because QtTest insists that a row's value has exactly the type
        // declared for its column, and a plain 0 is an int.
        QTest::newRow("0") << qint64(0) << u"—"_s;
        QTest::newRow("negative") << qint64(-1) << u"—"_s;
        // One byte rounds down to 0 MB. The dash is for sizes of zero or less, not for sizes that
        // round to zero.
        QTest::newRow("1 byte") << qint64(1) << u"0 MB"_s;
        QTest::newRow("600 MiB") << qint64(600) * 1048576 << u"600 MB"_s;
        // The unit is chosen from the byte count before rounding. 1073741823 bytes are 1023.999999
        // MiB, still below 1 GiB, so the text is 1024 MB; one byte more gives 1.0 GB.
        QTest::newRow("1 GiB - 1") << qint64(1073741823) << u"1024 MB"_s;
        QTest::newRow("1 GiB") << qint64(1073741824) << u"1.0 GB"_s;
        // 1536 MiB divided by 1024 is 1.5, which shows that the GB form keeps one decimal.
        QTest::newRow("1.5 GiB") << qint64(1536) * 1048576 << u"1.5 GB"_s;
    }

    void sizeText()
    {
        QFETCH(qint64, bytes);
        QFETCH(QString, text);
        ExtrasPackage package;
        package.sizeBytes = bytes;
        QCOMPARE(package.sizeText(), text);
    }

    void hostileManifests_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("address"); // "fake" for the fake's own https address

        // The id names the folder below Extras. With ".." that folder would be the application's
        // whole data folder, and with "." it would be Extras itself, so a removal would take far
        // more than one package.
        QTest::newRow("id ..") << u".."_s << u"x"_s << u"fake"_s;
        QTest::newRow("id .") << u"."_s << u"x"_s << u"fake"_s;
        QTest::newRow("id a/b") << u"a/b"_s << u"x"_s << u"fake"_s;
        QTest::newRow("id a\\b") << u"a\\b"_s << u"x"_s << u"fake"_s;
        // CON is a reserved device name on Windows. It is refused here too, whatever the platform
        // the test runs on.
        QTest::newRow("id CON") << u"CON"_s << u"x"_s << u"fake"_s;
        QTest::newRow("id too long") << QString(129, u'i') << u"x"_s << u"fake"_s;
        QTest::newRow("path ../x") << u"p"_s << u"../x"_s << u"fake"_s;
        QTest::newRow("path /abs") << u"p"_s << u"/abs"_s << u"fake"_s;
        // The path goes into a, back to the package folder and up once more, so Extras/p/a/../../x
        // would end at Extras/x, outside the package. A check of the first component alone would
        // miss it.
        QTest::newRow("path a/../../x") << u"p"_s << u"a/../../x"_s << u"fake"_s;
        // On Linux a backslash is an ordinary character in a file name, but it counts as a
        // separator here, so the same manifest is refused on each platform.
        QTest::newRow("path a\\..\\..\\x") << u"p"_s << u"a\\..\\..\\x"_s << u"fake"_s;
        QTest::newRow("path x:y") << u"p"_s << u"x:y"_s << u"fake"_s;
        // The zero character is appended as a QChar, which keeps it inside the string; C file
        // functions would stop reading the name at that point.
        QTest::newRow("path NUL") << u"p"_s << u"a"_s + QChar(0) + u"b"_s << u"fake"_s;
        QTest::newRow("path empty") << u"p"_s << QString() << u"fake"_s;
        QTest::newRow("path .") << u"p"_s << u"."_s << u"fake"_s;
        // This row and the next keep a good id and path and change only the scheme: neither http
        // nor file is accepted as a source.
        QTest::newRow("http") << u"p"_s << u"x"_s << u"http://127.0.0.1:9/x"_s;
        QTest::newRow("file") << u"p"_s << u"x"_s << u"file:///etc/hostname"_s;
    }

    void hostileManifests()
    {
        QFETCH(QString, id);
        QFETCH(QString, path);
        QFETCH(QString, address);
        const QString source = address == u"fake"_s ? url(u"/x"_s) : address;
        // Both folders are made before the snapshot, so a removal that reached the data folder or
        // Extras itself would show up as missing entries.
        QDir().mkpath(appData() + u"/Extras"_s);
        QDir().mkpath(appData() + u"/Bibles"_s);
        const auto before = walk(home_->path());
        const QJsonArray files{fileEntry(source, path, 0)};
        // The second package is well formed, which shows that a refused entry does not cost the
        // rest of the manifest.
        auto manager = managerWith(manifest({packageEntry(id, u"Themes"_s, files),
                                             packageEntry(u"fine"_s, u"Themes"_s, {fileEntry(url(u"/x"_s), u"x"_s, 0)})}));
        QCOMPARE(manager->packages().size(), 1);
        QCOMPARE(manager->packages()[0].id, u"fine"_s);
        QVERIFY(!manager->findPackage(id));
        QSignalSpy finished(manager.get(), &ExtrasManager::finished);
        // An id that is not in the list is ignored without a word: neither call emits finished,
        // sends a request or touches the disk.
        manager->install(id);
        manager->remove(id);
        QTest::qWait(100);
        QCOMPARE(finished.size(), 0);
        QCOMPARE(fake_->requests().size(), 1); // the manifest alone
        QCOMPARE(walk(home_->path()), before);
    }

    void plantedLinkLeavesOutsideAlone()
    {
        // Extras/p leads outside; neither an install nor a removal may reach through it.
        const QString outside = home_->filePath(u"outside"_s);
        // The target already has a folder named sub, so writing sub/a.json through the link would
        // succeed if it were tried.
        QVERIFY(QDir().mkpath(outside + u"/sub"_s));
        QFile keep(outside + u"/keep.txt"_s);
        QVERIFY(keep.open(QIODevice::WriteOnly) && keep.write("mine") == 4);
        // Closed before the snapshot, so that its four bytes have reached the disk and are counted
        // in the recorded size.
        keep.close();
        QVERIFY(QDir().mkpath(appData() + u"/Extras"_s));
        QVERIFY(QFile::link(outside, appData() + u"/Extras/p"_s));
        // The outside folder lies within home_, so this one snapshot covers the link, its target
        // path and what is behind it. The final comparison therefore also requires that the link
        // itself survives the removal.
        const auto before = walk(home_->path());
        auto manager = managerWith(manifest({packageEntry(
            u"p"_s, u"Themes"_s, {fileEntry(url(u"/a"_s), u"sub/a.json"_s, 0), fileEntry(url(u"/b"_s), u"b"_s, 0)})}));
        // Both downloads could succeed, so a failure can come only from the folder being a link
        // and not from a missing reply.
        fake_->enqueueFor(u"/a"_s, body("aaa"));
        fake_->enqueueFor(u"/b"_s, body("bbb"));
        const Finish done = installAndWait(*manager, u"p"_s);
        QCOMPARE(done.ok, false);
        QCOMPARE(done.text, u"Cannot write to %1"_s.arg(appData() + u"/Extras/p"_s));
        manager->remove(u"p"_s);
        QTest::qWait(200);
        QCOMPARE(walk(home_->path()), before);
        QCOMPARE(readAll(outside + u"/keep.txt"_s), "mine"_ba);
    }

    void installs_data()
    {
        QTest::addColumn<QList<FakeReply>>("replies");
        QTest::addColumn<bool>("stateSizes");

        // Works on its own copy of the reply, so changes made for one row do not leak into another
        // that uses the same bytes.
        const auto with = [](const QByteArray& bytes, auto change) {
            FakeReply reply = body(bytes);
            change(reply);
            return reply;
        };
        const QByteArray a = bytesOf(1000, 'a');
        const QByteArray b = bytesOf(70000, 'b');
        const QByteArray c = bytesOf(3, 'c');
        QTest::newRow("one file") << QList<FakeReply>{body(a)} << true;
        QTest::newRow("one file, no size stated") << QList<FakeReply>{body(a)} << false;
        // The server gives no length here, but the manifest states the size, so the total is still
        // known and the progress can reach 1.
        QTest::newRow("one file, no Content-Length")
            << QList<FakeReply>{with(a, [](FakeReply& r) { r.declareLength = false; })} << true;
        QTest::newRow("one file dribbled") << QList<FakeReply>{with(b, [](FakeReply& r) {
            r.ending = FakeReply::Ending::Dribble;
            r.bytesBeforeEnd = 7000;
        })} << true;
        QTest::newRow("three files") << QList<FakeReply>{body(a), body(b), body(c)} << true;
        QTest::newRow("three files, mixed")
            << QList<FakeReply>{with(a, [](FakeReply& r) { r.declareLength = false; }),
                                with(b, [](FakeReply& r) {
                                    r.ending = FakeReply::Ending::Dribble;
                                    r.bytesBeforeEnd = 9000;
                                }),
                                body(c)}
            << false;
    }

    void installs()
    {
        QFETCH(QList<FakeReply>, replies);
        QFETCH(bool, stateSizes);
        QJsonArray files;
        for (qsizetype i = 0; i < replies.size(); ++i) {
            // The first file lies directly in the package folder and later ones in deep/er, so the
            // install has to create nested folders itself. Index 2 gives deep/er/f2.bin.
            const QString path = i == 0 ? u"first.bin"_s : u"deep/er/f%1.bin"_s.arg(i);
            files.append(fileEntry(url(u"/files/%1"_s.arg(i)), path, stateSizes ? double(replies[i].bodySize()) : 0));
            fake_->enqueueFor(u"/files/%1"_s.arg(i), replies[i]);
        }
        auto manager = managerWith(manifest({packageEntry(u"pkg"_s, u"Themes"_s, files)}));
        QSignalSpy progress(manager.get(), &ExtrasManager::progress);
        QSignalSpy changed(manager.get(), &ExtrasManager::stateChanged);
        QSignalSpy bibles(manager.get(), &ExtrasManager::bibleTranslationsChanged);
        const Finish done = installAndWait(*manager, u"pkg"_s);
        QCOMPARE(done.id, u"pkg"_s);
        QVERIFY2(done.ok, qPrintable(done.text));
        QCOMPARE(done.text, QString());
        // One install means one stateChanged, however many files it has. The category is not a
        // Bible one, so the translation signal stays silent.
        QCOMPARE(changed.size(), 1);
        QCOMPARE(bibles.size(), 0);

        const QString folder = appData() + u"/Extras/pkg"_s;
        for (qsizetype i = 0; i < replies.size(); ++i) {
            const QString path = folder + (i == 0 ? u"/first.bin"_s : u"/deep/er/f%1.bin"_s.arg(i));
            QCOMPARE(readAll(path), replies[i].body);
            // Files from a download must not be executable for anyone, whatever they contain.
            QVERIFY(!(QFileInfo(path).permissions()
                      & (QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther | QFile::ExeUser)));
        }
        QCOMPARE(partFiles(home_->path()), QStringList());
        const ExtrasPackage package = *manager->findPackage(u"pkg"_s);
        QVERIFY(manager->isInstalled(package));
        // installedPath() answers with the first file of the manifest entry, not with the folder.
        QCOMPARE(manager->installedPath(package), folder + u"/first.bin"_s);
        QVERIFY(!manager->isDownloading(u"pkg"_s));

        // Each fraction lies in 0..1, and every file with a known total reached 1.
        qsizetype whole = 0;
        for (const QList<QVariant>& report : std::as_const(progress)) {
            QCOMPARE(report[0].toString(), u"pkg"_s);
            const double fraction = report[1].toDouble();
            QVERIFY(fraction >= 0.0 && fraction <= 1.0);
            // The comparison adds 0 or 1, which counts the reports that are exactly complete.
            whole += fraction == 1.0;
        }
        // A total is known when the manifest states the size or the reply declares its length. In
        // the mixed row no sizes are stated and the first reply has no length, so 2 of 3 files
        // count. Equality with whole means that progress runs per file and reports 1 once for each
        // known total.
        qsizetype known = 0;
        for (const FakeReply& reply : std::as_const(replies))
            known += stateSizes || reply.declareLength;
        QCOMPARE(whole, known);

        // The token went to the manifest alone.
        for (const auto& request : fake_->requests()) {
            if (request.path != u"/v1/extras/manifest"_s)
                QVERIFY2(!request.hasHeader("Authorization"), qPrintable(request.path));
        }
        // One request for each file plus the manifest, so nothing was fetched twice.
        QCOMPARE(fake_->requests().size(), replies.size() + 1);

        manager->remove(u"pkg"_s);
        // The removal takes the nested folders along but stops at the package folder; Extras
        // itself stays.
        QVERIFY(!QFileInfo::exists(folder));
        QVERIFY(QFileInfo::exists(appData() + u"/Extras"_s));
        QVERIFY(!manager->isInstalled(package));
        // The event loop has not run since remove() was called, so the second stateChanged was
        // emitted before it returned.
        QCOMPARE(changed.size(), 2);
    }

    void failures_data()
    {
        QTest::addColumn<qint64>("stated");
        QTest::addColumn<FakeReply>("second");
        QTest::addColumn<QString>("textPart");

        // These replies differ from the 1000 bytes stated in the manifest by one byte each way.
        // The copies without a declared length can be caught only by counting what arrives.
        FakeReply longer = body(bytesOf(1001, 'x'));
        FakeReply shorter = body(bytesOf(999, 'x'));
        FakeReply shorterUnannounced = shorter;
        shorterUnannounced.declareLength = false;
        FakeReply longerUnannounced = longer;
        longerUnannounced.declareLength = false;
        FakeReply announced = body(bytesOf(1000, 'x'));
        // Only 1000 bytes are served, the size the manifest states, but the header promises 5000.
        // The text names 5000, so the announced length is checked against the stated size.
        announced.announcedLength = 5000;
        FakeReply missing;
        missing.status = 404;
        missing.body = "gone";
        FakeReply reset = body(bytesOf(1000, 'x'));
        reset.ending = FakeReply::Ending::Reset;
        reset.bytesBeforeEnd = 400;
        FakeReply huge = body("x");
        // The shift binds tighter than the bitwise or, so this is 8589934592 | 1 = 8589934593, one
        // byte past 8 GiB. The manifest states no size in that row, which leaves the fixed limit
        // as the check that stops it.
        huge.announcedLength = qsizetype(8) << 30 | 1;

        QTest::newRow("1000 served 1001") << qint64(1000) << longer << u"1000"_s;
        QTest::newRow("1000 served 999") << qint64(1000) << shorter << u"1000"_s;
        QTest::newRow("1000 served 1001, no length") << qint64(1000) << longerUnannounced << u"1000"_s;
        QTest::newRow("1000 served 999, no length") << qint64(1000) << shorterUnannounced << u"1000"_s;
        QTest::newRow("1000 announced 5000") << qint64(1000) << announced << u"5000"_s;
        QTest::newRow("404") << qint64(0) << missing << u"/files/1"_s;
        QTest::newRow("reset") << qint64(1000) << reset << QString();
        QTest::newRow("unsized past 8 GiB") << qint64(0) << huge << u"8589934592"_s;
    }

    void failures()
    {
        QFETCH(qint64, stated);
        QFETCH(FakeReply, second);
        QFETCH(QString, textPart);
        const QByteArray a = bytesOf(1000, 'a');
        fake_->enqueueFor(u"/files/0"_s, body(a));
        fake_->enqueueFor(u"/files/1"_s, second);
        fake_->enqueueFor(u"/files/2"_s, body(a));
        // The failing file is the middle one of three, so the test covers a file ahead of it, one
        // behind it and one in a subfolder.
        auto manager = managerWith(manifest({packageEntry(u"pkg"_s, u"Themes"_s,
                                                          {fileEntry(url(u"/files/0"_s), u"a.bin"_s, 1000),
                                                           fileEntry(url(u"/files/1"_s), u"b/b.bin"_s, double(stated)),
                                                           fileEntry(url(u"/files/2"_s), u"c.bin"_s, 1000)})}));
        QSignalSpy changed(manager.get(), &ExtrasManager::stateChanged);
        const Finish done = installAndWait(*manager, u"pkg"_s);
        QCOMPARE(done.id, u"pkg"_s);
        QCOMPARE(done.ok, false);
        QVERIFY(!done.text.isEmpty());
        QVERIFY2(done.text.contains(textPart), qPrintable(done.text));
        QVERIFY2(!done.text.contains(QLatin1String(kToken)), qPrintable(done.text));
        // A failed install emits stateChanged as well, again just once.
        QCOMPARE(changed.size(), 1);
        const QString folder = appData() + u"/Extras/pkg"_s;
        // No file under its final name, no part left: the package is not installed.
        for (const QString& name : {u"/a.bin"_s, u"/b/b.bin"_s, u"/c.bin"_s})
            QVERIFY2(!QFileInfo::exists(folder + name), qPrintable(name));
        QCOMPARE(partFiles(home_->path()), QStringList());
        QVERIFY(!manager->isInstalled(*manager->findPackage(u"pkg"_s)));
        QVERIFY(!manager->isDownloading(u"pkg"_s));
    }

    void redirects_data()
    {
        QTest::addColumn<QString>("to"); // "same", "other" (another https origin) or "http"
        QTest::addColumn<bool>("ok");
        QTest::newRow("same origin") << u"same"_s << true;
        QTest::newRow("other https origin") << u"other"_s << true;
        QTest::newRow("down to http") << u"http"_s << false;
    }

    void redirects()
    {
        QFETCH(QString, to);
        QFETCH(bool, ok);
        // A second gateway on a port of its own is a different origin, even though the host is the
        // same.
        FakeGateway other;
        QVERIFY2(other.start(), qPrintable(other.error()));
        const QByteArray payload = bytesOf(500, 'r');
        QByteArray location = fake_->baseUrl() + "/moved";
        if (to == u"other"_s)
            location = other.baseUrl() + "/moved";
        else if (to == u"http"_s)
            location = "http://127.0.0.1:" + QByteArray::number(other.port()) + "/moved";
        fake_->enqueueFor(u"/files/0"_s, FakeReply::redirect(302, location));
        // Both gateways can serve the payload under /moved, so the result depends on whether the
        // redirect is followed and not on a missing reply.
        fake_->enqueueFor(u"/moved"_s, body(payload));
        other.enqueueFor(u"/moved"_s, body(payload));
        auto manager = managerWith(
            manifest({packageEntry(u"pkg"_s, u"Themes"_s, {fileEntry(url(u"/files/0"_s), u"a.bin"_s, 500)})}));
        const Finish done = installAndWait(*manager, u"pkg"_s);
        QCOMPARE(done.ok, ok);
        // After a refused redirect the file must not exist, and readAll() gives an empty array for
        // that.
        QCOMPARE(readAll(appData() + u"/Extras/pkg/a.bin"_s), ok ? payload : QByteArray());
        QCOMPARE(partFiles(home_->path()), QStringList());
        if (!ok)
            QVERIFY(other.requests().isEmpty());
    }

    void cannotWrite_data()
    {
        QTest::addColumn<QString>("blocker"); // made below Extras before the install
        QTest::addColumn<bool>("folder");     // a folder there, else a plain file
        QTest::addColumn<int>("downloads");   // file requests that may go out
        // The numbers grow with how far the install can get: nothing may be requested when pkg
        // itself is a plain file, one file when only sub is blocked, and both when the obstacle is
        // at the last file's final name.
        QTest::newRow("file in place of the package folder") << u"pkg"_s << false << 0;
        QTest::newRow("file in place of a subfolder") << u"pkg/sub"_s << false << 1;
        QTest::newRow("folder in place of the last file") << u"pkg/sub/b.bin"_s << true << 2;
    }

    void cannotWrite()
    {
        QFETCH(QString, blocker);
        QFETCH(bool, folder);
        QFETCH(int, downloads);
        const QString extras = appData() + u"/Extras"_s;
        const QString blocked = extras + u'/' + blocker;
        // A folder blocker is created whole, while for a plain file only its parent is made, so
        // that the file can be opened at the blocked path.
        QVERIFY(QDir().mkpath(folder ? blocked : QFileInfo(blocked).path()));
        if (!folder) {
            // The inner scope closes the file and so flushes it before the snapshot records its
            // size.
            QFile plain(blocked);
            QVERIFY(plain.open(QIODevice::WriteOnly) && plain.write("plain") == 5);
        }
        fake_->enqueueFor(u"/files/0"_s, body("aaa"));
        fake_->enqueueFor(u"/files/1"_s, body("bbb"));
        auto manager = managerWith(manifest({packageEntry(
            u"pkg"_s, u"Themes"_s,
            {fileEntry(url(u"/files/0"_s), u"a.bin"_s, 3), fileEntry(url(u"/files/1"_s), u"sub/b.bin"_s, 3)})}));
        const auto before = walk(home_->path());
        const Finish done = installAndWait(*manager, u"pkg"_s);
        QCOMPARE(done.ok, false);
        // The text names the package folder in each of the three rows, not the subfolder or file
        // that was in the way.
        QCOMPARE(done.text, u"Cannot write to %1"_s.arg(extras + u"/pkg"_s));
        QTest::qWait(200);
        // A download started before the failure may be stopped before it is sent.
        QVERIFY(fake_->requests().size() <= 1 + downloads);
        // Not even the file that could be written is kept, and the blocker is untouched.
        QVERIFY(!QFileInfo::exists(extras + u"/pkg/a.bin"_s));
        QCOMPARE(partFiles(home_->path()), QStringList());
        QCOMPARE(walk(home_->path()), before);
        QVERIFY(!manager->isDownloading(u"pkg"_s));
    }

    void failedReinstallKeepsInstalledFiles()
    {
        const QString folder = appData() + u"/Extras/pkg"_s;
        QVERIFY(QDir().mkpath(folder));
        // The old files are written by hand, and the check after the manifest still finds the
        // package installed. That state is read from the disk, not from a record of earlier
        // installs.
        for (const QString& name : {u"a.bin"_s, u"b.bin"_s}) {
            QFile old(folder + u'/' + name);
            QVERIFY(old.open(QIODevice::WriteOnly) && old.write("old") == 3);
        }
        fake_->enqueueFor(u"/files/0"_s, body("new"));
        FakeReply cut = body("ne");
        cut.declareLength = false; // closes after two of the three bytes
        fake_->enqueueFor(u"/files/1"_s, cut);
        auto manager = managerWith(manifest({packageEntry(
            u"pkg"_s, u"Themes"_s, {fileEntry(url(u"/files/0"_s), u"a.bin"_s, 3), fileEntry(url(u"/files/1"_s), u"b.bin"_s, 3)})}));
        QVERIFY(manager->isInstalled(*manager->findPackage(u"pkg"_s)));
        const Finish done = installAndWait(*manager, u"pkg"_s);
        QCOMPARE(done.ok, false);
        // a.bin has a complete new copy on offer, yet the old contents stay: a package is replaced
        // as a whole or not at all.
        QCOMPARE(readAll(folder + u"/a.bin"_s), "old"_ba);
        QCOMPARE(readAll(folder + u"/b.bin"_s), "old"_ba);
        QCOMPARE(partFiles(home_->path()), QStringList());
    }

    // The third file's rename fails after the first two took their names: the package reads
    // not installed and nothing of it is left, or a reinstall's earlier files are back whole.
    void thirdRenameFails_data()
    {
        QTest::addColumn<bool>("reinstall");
        QTest::newRow("first install") << false;
        QTest::newRow("reinstall") << true;
    }

    void thirdRenameFails()
    {
        QFETCH(bool, reinstall);
        const QString folder = appData() + u"/Extras/pkg"_s;
        const QStringList names{u"a.bin"_s, u"b.bin"_s, u"c.bin"_s};
        // The folder is created for the first install too, so that the snapshot holds it and the
        // comparison at the end can be exact in both rows.
        QVERIFY(QDir().mkpath(folder));
        QJsonArray files;
        for (qsizetype i = 0; i < names.size(); ++i) {
            if (reinstall) {
                QFile old(folder + u'/' + names[i]);
                QVERIFY(old.open(QIODevice::WriteOnly) && old.write("old") == 3);
            }
            fake_->enqueueFor(u"/files/%1"_s.arg(i), body("new"));
            files.append(fileEntry(url(u"/files/%1"_s.arg(i)), names[i], 3));
        }
        auto manager = managerWith(manifest({packageEntry(u"pkg"_s, u"Themes"_s, files)}));
        const auto before = walk(home_->path());

        QSignalSpy finished(manager.get(), &ExtrasManager::finished);
        // The partial file of the third download already exists when install() returns, so it can
        // be deleted before the event loop runs. On Unix systems an open file can lose its name
        // and still be written to, so the download itself does not notice.
        manager->install(u"pkg"_s);
        // The third download goes on into a file that no longer has a name to rename.
        QVERIFY(QFile::remove(folder + u"/c.bin.part"_s));
        QVERIFY(finished.wait(20000));
        QCOMPARE(finished[0][1].toBool(), false);
        QCOMPARE(finished[0][2].toString(), u"Cannot write to %1"_s.arg(folder));

        // After the failure the package reads as it did before: installed for the reinstall row,
        // not installed for the first install.
        QCOMPARE(manager->isInstalled(*manager->findPackage(u"pkg"_s)), reinstall);
        QCOMPARE(walk(home_->path()), before);
        for (const QString& name : names)
            QCOMPARE(readAll(folder + u'/' + name), reinstall ? "old"_ba : QByteArray());
    }

    void stalledDownloadEnds()
    {
        // Replaces the setting from init(): the last value drops from 30000 to 600, which lets the
        // stalled download end well within the 10000 ms given below.
        ExtrasManager::overrideDownloadsForTests({fake_->baseUrl() + "/bibles/", {FakeGateway::certificate()}, 600});
        FakeReply stall = body(bytesOf(1000, 's'));
        stall.ending = FakeReply::Ending::Stall;
        stall.bytesBeforeEnd = 300;
        fake_->enqueueFor(u"/files/0"_s, stall);
        auto manager = managerWith(
            manifest({packageEntry(u"pkg"_s, u"Themes"_s, {fileEntry(url(u"/files/0"_s), u"a.bin"_s, 1000)})}));
        const Finish done = installAndWait(*manager, u"pkg"_s, 10000);
        // installAndWait() reports ok as false for its own timeout too, but with the id "(none)".
        // Checking the id proves that the manager itself ended the download.
        QCOMPARE(done.id, u"pkg"_s);
        QCOMPARE(done.ok, false);
        QVERIFY(!done.text.isEmpty());
        QCOMPARE(partFiles(home_->path()), QStringList());
    }

    void secondStartIsIgnored()
    {
        QJsonArray files;
        for (int i = 0; i < 3; ++i) {
            // Slow replies keep the install running long enough for the second call to arrive in
            // the middle of it.
            FakeReply slow = body(bytesOf(2000, char('a' + i)));
            slow.ending = FakeReply::Ending::Dribble;
            slow.bytesBeforeEnd = 200;
            fake_->enqueueFor(u"/files/%1"_s.arg(i), slow);
            files.append(fileEntry(url(u"/files/%1"_s.arg(i)), u"f%1"_s.arg(i), 2000));
        }
        auto manager = managerWith(manifest({packageEntry(u"pkg"_s, u"Themes"_s, files)}));
        QSignalSpy finished(manager.get(), &ExtrasManager::finished);
        manager->install(u"pkg"_s);
        // Four requests are the manifest and the three files, so the second install() comes when
        // the whole package has been asked for.
        QVERIFY(fake_->waitForRequests(4));
        QVERIFY(manager->isDownloading(u"pkg"_s));
        manager->install(u"pkg"_s);
        QVERIFY(finished.wait(20000));
        // finished.wait() ends at the first signal. The extra 300 ms give a second run the time to
        // show itself, by another signal or by more requests.
        QTest::qWait(300);
        QCOMPARE(finished.size(), 1);
        QVERIFY2(finished[0][1].toBool(), qPrintable(finished[0][2].toString()));
        QCOMPARE(fake_->requests().size(), 4);
        for (int i = 0; i < 3; ++i)
            QCOMPARE(readAll(appData() + u"/Extras/pkg/f%1"_s.arg(i)), bytesOf(2000, char('a' + i)));
    }

    void destroyedMidDownloadLeavesNoPart()
    {
        // The first file stops at 2000 of 5000 bytes, so the package can never complete while the
        // test looks at it.
        FakeReply stall = body(bytesOf(5000, 's'));
        stall.ending = FakeReply::Ending::Stall;
        stall.bytesBeforeEnd = 2000;
        fake_->enqueueFor(u"/files/0"_s, stall);
        fake_->enqueueFor(u"/files/1"_s, body(bytesOf(10, 't')));
        auto manager = managerWith(manifest({packageEntry(
            u"pkg"_s, u"Themes"_s,
            {fileEntry(url(u"/files/0"_s), u"a.bin"_s, 5000), fileEntry(url(u"/files/1"_s), u"b.bin"_s, 10)})}));
        QSignalSpy progress(manager.get(), &ExtrasManager::progress);
        manager->install(u"pkg"_s);
        // Waits until a partial file is on disk and progress has been reported at least twice, so
        // that the manager is destroyed in the middle of real work and not before it began.
        QVERIFY(QTest::qWaitFor([&] { return !partFiles(home_->path()).isEmpty() && progress.size() >= 2; }, 10000));
        manager.reset();
        QTest::qWait(200);
        QCOMPARE(partFiles(home_->path()), QStringList());
        // The second file is short and its reply is whole, but it must not carry its final name,
        // because the package as a whole never arrived.
        QVERIFY(!QFileInfo::exists(appData() + u"/Extras/pkg/b.bin"_s));
    }

    void bibleInstall_data()
    {
        QTest::addColumn<int>("layout");
        // The numbers are the layout argument of bibleInLayout().
        QTest::newRow("array of books") << 0;
        QTest::newRow("object of books") << 1;
        QTest::newRow("list of verses") << 2;
    }

    void bibleInstall()
    {
        QFETCH(int, layout);
        const QByteArray bible = bibleInLayout(layout);
        fake_->enqueueFor(u"/bibles/el_greek.json"_s, body(bible));
        // This manager stays signed out and uses the built-in list, so a Bible can be installed
        // without an account or a manifest.
        ExtrasManager manager;
        QList<QByteArray> order;
        // Separate spies would count the signals but not show how they interleave, so the three
        // share one log. The new translation is announced before the install reports its end, and
        // the state change comes last.
        connect(&manager, &ExtrasManager::bibleTranslationsChanged, this, [&] { order.append("bibles"); });
        connect(&manager, &ExtrasManager::finished, this, [&] { order.append("finished"); });
        connect(&manager, &ExtrasManager::stateChanged, this, [&] { order.append("state"); });
        const Finish done = installAndWait(manager, u"bible-greek"_s);
        QVERIFY2(done.ok, qPrintable(done.text));
        QCOMPARE(order, (QList<QByteArray>{"bibles", "finished", "state"}));
        // The copy is named after the package file's path, greek.json, and not after the
        // el_greek.json in its address.
        const QString copy = appData() + u"/Bibles/greek.json"_s;
        QCOMPARE(readAll(copy), bible);
        // Listing hidden files as well makes sure that no temporary copy stays beside the
        // translation.
        QCOMPARE(QDir(appData() + u"/Bibles"_s).entryList(QDir::Files | QDir::Hidden), QStringList{u"greek.json"_s});
        QVERIFY(fake_->requests().last().path == u"/bibles/el_greek.json"_s);
        QVERIFY(!fake_->requests().last().hasHeader("Authorization"));

        // Removing the package keeps the translation in use.
        QSignalSpy bibles(&manager, &ExtrasManager::bibleTranslationsChanged);
        manager.remove(u"bible-greek"_s);
        QVERIFY(!QFileInfo::exists(appData() + u"/Extras/bible-greek"_s));
        QCOMPARE(readAll(copy), bible);
        QCOMPARE(bibles.size(), 0);
    }

    void bibleFilesChecked_data()
    {
        QTest::addColumn<FakeReply>("reply");
        QTest::addColumn<bool>("installed"); // the package itself, in Extras

        // Downloaded but unreadable: the package stays in Extras, but the install failed,
        // since no translation came of it.
        QTest::newRow("not JSON") << body("<html>no bible here</html>") << true;
        QTest::newRow("JSON, no verses") << body(R"({"books":[]})") << true;
        FakeReply overCap = body("[]");
        // 64 × 1048576 + 1 = 67108865 bytes are announced, one more than 64 MiB. The download
        // itself is refused, so unlike in the two rows above the package does not count as
        // installed.
        overCap.announcedLength = qsizetype(64) * 1048576 + 1;
        QTest::newRow("past 64 MiB") << overCap << false;
    }

    void bibleFilesChecked()
    {
        QFETCH(FakeReply, reply);
        QFETCH(bool, installed);
        const QString copy = appData() + u"/Bibles/greek.json"_s;
        QVERIFY(QDir().mkpath(appData() + u"/Bibles"_s));
        // A readable translation is already in use under the same name. It has to survive byte for
        // byte when the new file turns out to be unusable.
        QFile old(copy);
        QVERIFY(old.open(QIODevice::WriteOnly) && old.write(bibleInLayout(0)) > 0);
        old.close();
        fake_->enqueueFor(u"/bibles/el_greek.json"_s, reply);
        ExtrasManager manager;
        QSignalSpy bibles(&manager, &ExtrasManager::bibleTranslationsChanged);
        const Finish done = installAndWait(manager, u"bible-greek"_s);
        QVERIFY(!done.ok);
        QVERIFY(!done.text.isEmpty());
        // The translations did not change, so listeners are not told to reload them.
        QCOMPARE(bibles.size(), 0);
        QCOMPARE(manager.isInstalled(*manager.findPackage(u"bible-greek"_s)), installed);
        QCOMPARE(readAll(copy), bibleInLayout(0));
        QCOMPARE(QDir(appData() + u"/Bibles"_s).entryList(QDir::Files | QDir::Hidden), QStringList{u"greek.json"_s});
    }

    void lowerCaseBibleCategoryInstallsToo()
    {
        // The category is spelled bible here. categories() lists that as a word of its own, but an
        // install still treats the package as a Bible.
        fake_->enqueueFor(u"/t.json"_s, body(bibleInLayout(1)));
        // "notes" is not JSON although it is saved as sub/x.json. The install succeeds all the
        // same, because files in subfolders are not read as translations.
        fake_->enqueueFor(u"/readme"_s, body("notes"));
        auto manager = managerWith(manifest({packageEntry(
            u"kjv"_s, u"bible"_s,
            {fileEntry(url(u"/t.json"_s), u"kjv.json"_s, 0), fileEntry(url(u"/readme"_s), u"sub/x.json"_s, 0)})}));
        QSignalSpy bibles(manager.get(), &ExtrasManager::bibleTranslationsChanged);
        const Finish done = installAndWait(*manager, u"kjv"_s);
        QVERIFY2(done.ok, qPrintable(done.text));
        QCOMPARE(bibles.size(), 1);
        // Only JSON files directly in the package folder are translations.
        QCOMPARE(QDir(appData() + u"/Bibles"_s).entryList(QDir::Files | QDir::Hidden), QStringList{u"kjv.json"_s});
        QCOMPARE(readAll(appData() + u"/Bibles/kjv.json"_s), bibleInLayout(1));
    }
};

// Runs the slots under a QCoreApplication, which provides the event loop for signals and network
// without needing a display. The moc output is included afterwards because the Q_OBJECT class is
// defined in a source file and not in a header.
QTEST_GUILESS_MAIN(TestExtras)
#include "tst_extras.moc"
