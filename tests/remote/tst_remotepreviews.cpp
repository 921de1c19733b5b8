// The remote server's pictures as a phone fetches them with curl: the route, key and method
// answers, the current and next pictures against the full-size draw, one draw per revision
// and appearance however many phones ask, and media thumbnails made off the event loop.
#include "engine/KelvaneEngine.h"
#include "remote/RemoteAccessStore.h"
#include "remote/RemoteDeviceKey.h"
#include "remote/RemoteServer.h"
#include "render/scene/ScenePainter.h"
#include "render/slides/SlideRenderer.h"
#include "engine/screens/ScreenResolution.h"
#include "output/ScreenScene.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>
#include <QProcess>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;
using namespace ryx;

namespace {

// Status 0 stands for "no HTTP answer was read", which the test of the stopped server relies on.
struct Answer {
    int status = 0;
    QByteArray head; // the status line and headers
    QByteArray body;
    bool complete = false;

    QByteArray header(const QByteArray& name) const
    {
        // Only the line is lowered, so callers must pass the name in lower case; the value keeps
        // its case. "Content-Length: 12" asked for as "content-length" gives "12". A header that
        // is missing and one that is empty both give an empty array.
        for (const QByteArray& line : head.split('\n')) {
            if (line.toLower().startsWith(name + ':'))
                return line.mid(name.size() + 1).trimmed();
        }
        return {};
    }
};

// curl as a phone would run it, started now and read once it ends; the event loop runs
// meanwhile, so the server answers.
class Curl {
public:
    // The process starts in the constructor, so several requests can be under way before the first
    // answer() is called. The object has to live until then, as it owns the process.
    Curl(quint16 port, const QString& path, const QString& key = {}, const QString& method = u"GET"_s)
    {
        // -i puts the headers in front of the body, where answer() splits them off. The limit of
        // 20 seconds is below the 30 that answer() waits, so a hanging request is ended by curl
        // itself.
        QStringList args{u"-s"_s, u"-i"_s, u"--max-time"_s, u"20"_s};
        // -I makes curl expect no body. With -X HEAD it would send the same method but then wait
        // for the bytes that Content-Length announces.
        if (method == "HEAD"_L1)
            args << u"-I"_s;
        else if (method != "GET"_L1)
            args << u"-X"_s << method;
        // Without a key there is no authorization header at all, rather than one with an empty
        // token.
        if (!key.isEmpty())
            args << u"-H"_s << u"authorization: Bearer "_s + key;
        // The path is filled in last: a path such as "/media/%41/thumb.png" contains "%41", which
        // a further arg() would take for a placeholder.
        args << u"http://127.0.0.1:%1%2"_s.arg(port).arg(path);
        process.start(u"curl"_s, args);
    }

    Answer answer()
    {
        Answer result;
        // The server lives on this thread. QProcess::waitForFinished would block its event loop,
        // and curl would wait for an answer that can't be sent.
        if (!QTest::qWaitFor([&] { return process.state() == QProcess::NotRunning; }, 30000))
            return result;
        const QByteArray out = process.readAllStandardOutput();
        // The first empty line ends the headers. Without one, as when the connection closes
        // unanswered, the result keeps its status 0.
        const qsizetype split = out.indexOf("\r\n\r\n");
        if (split < 0)
            return result;
        // Carriage returns are dropped so that header() can split at plain line feeds.
        result.head = out.left(split).replace("\r", "");
        result.body = out.mid(split + 4);
        // The head begins like "HTTP/1.1 200 OK", so the second piece between spaces is the status
        // code; a piece that is no number gives 0.
        result.status = result.head.split(' ').value(1).toInt();
        result.complete = process.exitCode() == 0;
        return result;
    }

    QProcess process;
};

QImage imageOf(const Answer& answer)
{
    // Only PNG is decoded. Anything else gives a null image, which the callers' size checks turn
    // into a failure.
    return QImage::fromData(answer.body, "PNG");
}

// How far two pictures of one size are apart: the largest channel difference of all but
// the worst 1 % of pixels. Text drawn small and text drawn large then scaled differ in
// their glyph edges; a missing lower third or another background does not hide in 1 %.
int nearMaxDifference(const QImage& a, const QImage& b)
{
    // Format_RGB32 makes each scan line an array of QRgb, whatever format the two pictures came
    // in.
    const QImage x = a.convertToFormat(QImage::Format_RGB32);
    const QImage y = b.convertToFormat(QImage::Format_RGB32);
    QList<int> differences;
    for (int row = 0; row < x.height(); ++row) {
        const auto* p = reinterpret_cast<const QRgb*>(x.constScanLine(row));
        const auto* q = reinterpret_cast<const QRgb*>(y.constScanLine(row));
        // Rows and columns are taken from the first picture alone, so both must have the same
        // size; callers compare sizes first.
        for (int column = 0; column < x.width(); ++column) {
            differences.append(std::max({std::abs(qRed(p[column]) - qRed(q[column])),
                                         std::abs(qGreen(p[column]) - qGreen(q[column])),
                                         std::abs(qBlue(p[column]) - qBlue(q[column]))}));
        }
    }
    std::sort(differences.begin(), differences.end());
    // For 480 by 270 there are 129600 differences and the index is 128303, which leaves the 1296
    // largest out. Two null images give an empty list, for which value() returns 0, so "no
    // difference" means something only after a size check.
    return differences.value(int(double(differences.size() - 1) * 0.99));
}

Slide textSlide(const QString& line)
{
    Slide slide;
    slide.lines = {line};
    return slide;
}

Cue cueOf(const QString& id, const QList<Slide>& slides)
{
    Cue cue;
    cue.id = id;
    cue.title = id;
    cue.slides = slides;
    return cue;
}

// The current picture drawn at full size and then scaled smoothly: what the picture drawn
// straight into the box must look like.
QImage fullFrameCurrent(const KelvaneEngine& engine)
{
    const QString screenId = defaultProgramScreenId(engine);
    // Without a program screen there is no screen theme to look up, and the active theme is used.
    const Theme& theme = screenId.isEmpty() ? engine.activeTheme : themeForScreen(engine, screenId);
    // When the screen shows its content as a lower third, the frame gets an empty slide, so the
    // live slide isn't drawn full-size as well.
    const bool content = !screenId.isEmpty() && engine.showsContentLowerThird(screenId);
    QImage frame = renderSlideFrame(content ? Slide() : engine.liveSlide(), theme);
    // One reading of the clock serves both settling and painting, so the scene is painted for the
    // very moment it was settled for.
    const qint64 now = engine.clock();
    const Scene scene = settledScene(buildScreenScene(engine, screenId, true, true), now);
    {
        // The painter ends with this block, before the finished frame is scaled.
        QPainter painter(&frame);
        paintScene(painter, QRectF(frame.rect()), scene, now);
    }
    return frame.scaled(480, 270, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

void writeImage(const QString& path, QSize size, QColor colour, const char* format,
                QImageIOHandler::Transformations transformation = QImageIOHandler::TransformationNone)
{
    // The mark painted below covers a quarter of each side, 50 by 25 pixels for a picture of 200
    // by 100. It is well clear of the centre, where the tests read the fill colour.
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    // A mark in the top left corner, to see the orientation in the result.
    QPainter(&image).fillRect(QRect(0, 0, size.width() / 4, size.height() / 4), Qt::white);
    QImageWriter writer(path, format);
    // For JPEG the transformation is stored beside the pixels, which stay as painted, so a reader
    // has to apply it to show the picture upright.
    writer.setTransformation(transformation);
    QVERIFY2(writer.write(image), qPrintable(writer.errorString()));
}

} // namespace

// init() and cleanup() run around each data row, so every row has its own engine, store and server
// on a fresh port. The folder of files is shared by all of them.
class RemotePreviewsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Both names come first, since QStandardPaths and QSettings derive their locations from
        // them; without them the two lines that clear old data would act on another place.
        QCoreApplication::setOrganizationName(u"Morvath"_s);
        QCoreApplication::setApplicationName(u"Kelvane"_s);
        QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)).removeRecursively();
        QSettings().clear();
    }
    void init();
    void cleanup();

    void answers_data();
    void answers();
    void headHasTheLengthWithoutBody();
    void currentMatchesFullFrameDraw();
    void nextPicture_data();
    void nextPicture();
    void oneDrawPerRevisionAndAppearance();
    void thumbnails_data();
    void thumbnails();
    void changedPhotoIsReadAgain();
    void largePhotoLeavesEventLoopRunning();
    void stoppedServerDropsLateResults();

private:
    void start();

    // Lives as long as the test object, so files from one row are still there for the next and are
    // simply written again.
    QTemporaryDir files;
    // The order matters: the server holds raw pointers to the engine and the store, so it is
    // declared after them and destroyed before them.
    std::unique_ptr<KelvaneEngine> engine;
    std::unique_ptr<RemoteAccessStore> store;
    std::unique_ptr<RemoteServer> server;
    QString approvedKey;
    QString waitingKey;
};

void RemotePreviewsTest::init()
{
    engine = std::make_unique<KelvaneEngine>();
    Theme theme;
    theme.id = u"blue"_s;
    // A plain known colour, which the theme change in the draw count test must visibly replace.
    theme.background = QColor(30, 60, 120);
    engine->themes = {theme};
    engine->setActiveTheme(theme.id);
    store = std::make_unique<RemoteAccessStore>();
    // The phone sends the key, while the store knows devices by the id derived from it, so both
    // must come from the same key.
    approvedKey = newRemoteDeviceKey();
    store->approve(remoteDeviceIdForKey(approvedKey), u"Approved phone"_s);
    waitingKey = newRemoteDeviceKey();
    // Admitted but not approved. The check below makes sure that the waiting rows are refused for
    // that reason and not because the phone is unknown.
    store->admit(remoteDeviceIdForKey(waitingKey), u"Waiting phone"_s, u"127.0.0.1"_s);
    QCOMPARE(store->status(remoteDeviceIdForKey(waitingKey)), RemoteAccessStore::Status::Pending);
    start();
}

void RemotePreviewsTest::start()
{
    server = std::make_unique<RemoteServer>(engine.get(), nullptr, store.get());
    // Yields no responder, so this factory starts no network announcement. It is set before
    // start().
    server->responderFactory = [](QObject*) -> MdnsResponder* { return nullptr; };
    // Port 0 gives a free port. It can differ after each start, so the tests ask serverPort() for
    // every request.
    QVERIFY(server->start(0));
}

void RemotePreviewsTest::cleanup()
{
    // The server goes first because it points to the other two. A test that has already destroyed
    // it leaves a null pointer, for which reset() does nothing.
    server.reset();
    store.reset();
    engine.reset();
}

void RemotePreviewsTest::answers_data()
{
    QTest::addColumn<QString>("method");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("key"); // "approved", "waiting", "forged", "malformed" or none
    QTest::addColumn<int>("status");

    QTest::newRow("no key") << u"GET"_s << u"/preview/current.png"_s << QString() << 403;
    QTest::newRow("waiting phone") << u"GET"_s << u"/preview/current.png"_s << u"waiting"_s << 403;
    // A key freshly made in the proper form but unknown to the store, unlike the malformed one
    // below, which isn't in that form at all.
    QTest::newRow("forged key") << u"GET"_s << u"/preview/current.png"_s << u"forged"_s << 403;
    QTest::newRow("malformed key") << u"GET"_s << u"/preview/next.png"_s << u"malformed"_s << 403;
    QTest::newRow("approved current") << u"GET"_s << u"/preview/current.png"_s << u"approved"_s << 200;
    // The query is no part of the route, so a phone can add a revision to its address and still
    // reach the same picture.
    QTest::newRow("approved current with rev") << u"GET"_s << u"/preview/current.png?rev=7"_s << u"approved"_s
                                               << 200;
    QTest::newRow("nothing live: next") << u"GET"_s << u"/preview/next.png"_s << u"approved"_s << 200;
    QTest::newRow("POST next") << u"POST"_s << u"/preview/next.png"_s << u"approved"_s << 405;
    // HTTP methods are case-sensitive, so "get" is a different method from GET.
    QTest::newRow("lower-case get") << u"get"_s << u"/preview/current.png"_s << u"approved"_s << 405;
    // Together with the next two rows this fixes the order of the checks: the path first (404),
    // then the key (403), then the method (405). A phone without a valid key therefore isn't told
    // which methods a picture accepts.
    QTest::newRow("POST without key: key first") << u"POST"_s << u"/preview/next.png"_s << QString() << 403;
    QTest::newRow("POST elsewhere") << u"POST"_s << u"/elsewhere"_s << u"approved"_s << 404;
    QTest::newRow("unknown path without key") << u"GET"_s << u"/index.html"_s << QString() << 404;
    QTest::newRow("trailing slash") << u"GET"_s << u"/preview/current.png/"_s << u"approved"_s << 404;
    QTest::newRow("case differs") << u"GET"_s << u"/preview/Current.png"_s << u"approved"_s << 404;
    // The id is percent-decoded before the lookup: %41 is "A", the one asset in the library.
    QTest::newRow("thumbnail %41 is A") << u"GET"_s << u"/media/%41/thumb.png"_s << u"approved"_s << 200;
    QTest::newRow("thumbnail with query") << u"GET"_s << u"/media/A/thumb.png?rev=3"_s << u"approved"_s << 200;
    QTest::newRow("thumbnail POST") << u"POST"_s << u"/media/A/thumb.png"_s << u"approved"_s << 405;
    QTest::newRow("thumbnail without key") << u"GET"_s << u"/media/A/thumb.png"_s << QString() << 403;
    QTest::newRow("unknown asset") << u"GET"_s << u"/media/B/thumb.png"_s << u"approved"_s << 404;
    QTest::newRow("asset id is case-sensitive") << u"GET"_s << u"/media/a/thumb.png"_s << u"approved"_s << 404;
    QTest::newRow("empty id") << u"GET"_s << u"/media//thumb.png"_s << u"approved"_s << 404;
    // The path starts with "/media/" and ends with "/thumb.png", but the two share a slash: 16
    // characters, where prefix and suffix need 17. Testing just the start and the end would match
    // and then cut out an id of negative length.
    QTest::newRow("prefix and suffix overlap") << u"GET"_s << u"/media/thumb.png"_s << u"approved"_s << 404;
    QTest::newRow("id with a slash") << u"GET"_s << u"/media/A/B/thumb.png"_s << u"approved"_s << 404;
    // %2F decodes to a slash, and the result "A/B" names no asset.
    QTest::newRow("id with an encoded slash") << u"GET"_s << u"/media/A%2FB/thumb.png"_s << u"approved"_s << 404;
}

void RemotePreviewsTest::answers()
{
    QFETCH(QString, method);
    QFETCH(QString, path);
    QFETCH(QString, key);
    QFETCH(int, status);

    MediaAsset video;
    video.id = u"A"_s;
    video.kind = MediaAssetKind::Video;
    video.url = files.filePath(u"clip.mp4"_s);
    engine->mediaLibrary.assets = {video};
    // The forged key is made here, after init() filled the store, so it can't match a known
    // device.
    const QString keyText = key == "approved"_L1 ? approvedKey
        : key == "waiting"_L1                    ? waitingKey
        : key == "forged"_L1                     ? newRemoteDeviceKey()
        : key == "malformed"_L1                  ? u"not-a-key"_s
                                                 : QString();

    Curl curl(server->serverPort(), path, keyText, method);
    const Answer answer = curl.answer();
    QCOMPARE(answer.status, status);
    QVERIFY(answer.header("cache-control").isEmpty());
    if (status == 200) {
        QCOMPARE(answer.header("content-type"), "image/png");
        // The announced length must be that of the bytes which really arrived.
        QCOMPARE(answer.header("content-length").toInt(), answer.body.size());
        const QImage image = imageOf(answer);
        QCOMPARE(image.size(), QSize(480, 270));
    } else {
        QVERIFY(answer.body.isEmpty());
        QCOMPARE(answer.header("content-length"), "0");
        // Allow belongs to 405 only. header() returns an empty array for a missing header, so one
        // comparison covers the other statuses too.
        QCOMPARE(answer.header("allow"), QByteArray(status == 405 ? "GET, HEAD" : ""));
    }
}

void RemotePreviewsTest::headHasTheLengthWithoutBody()
{
    engine->runningOrder = {cueOf(u"c1"_s, {textSlide(u"Amazing grace"_s)})};
    engine->goLiveAt(0, 0);
    // The temporary Curl lives to the end of the statement, so the process is still there while
    // answer() waits for it.
    const Answer got = Curl(server->serverPort(), u"/preview/current.png"_s, approvedKey).answer();
    const Answer head = Curl(server->serverPort(), u"/preview/current.png"_s, approvedKey, u"HEAD"_s).answer();
    QCOMPARE(got.status, 200);
    QCOMPARE(head.status, 200);
    QCOMPARE(head.header("content-type"), "image/png");
    // Guards the comparison below: an empty body would let a HEAD answer with length 0 pass.
    QVERIFY(got.body.size() > 1000);
    QCOMPARE(head.header("content-length").toInt(), got.body.size());
    QVERIFY(head.body.isEmpty());
}

void RemotePreviewsTest::currentMatchesFullFrameDraw()
{
    engine->runningOrder = {cueOf(u"c1"_s, {textSlide(u"How great thou art"_s)})};
    engine->goLiveAt(0, 0);
    LowerThird lowerThird;
    lowerThird.id = u"lt"_s;
    lowerThird.title = u"Anna Berg"_s;
    lowerThird.subtitle = u"Worship leader"_s;
    engine->lowerThirds = {lowerThird};
    engine->onAirLowerThirdId = lowerThird.id;
    // With the clock fixed at 60000 the lower third has been shown for 59 seconds. The fixed clock
    // also makes the test and the server draw for the same moment.
    engine->lowerThirdShownAtMs = 1000;
    engine->clock = [] { return qint64(60000); };

    const QImage expected = fullFrameCurrent(*engine);
    const QImage slideOnly =
        renderSlideFrame(engine->liveSlide(), engine->activeTheme).scaled(480, 270, Qt::KeepAspectRatio,
                                                                           Qt::SmoothTransformation);
    // Proves that the test can fail: with the lower third missing, the picture would be off by
    // more than 32, far above the 8 allowed below.
    QVERIFY2(nearMaxDifference(expected, slideOnly) > 32, "the lower third is drawn over the slide");

    const QImage got = imageOf(Curl(server->serverPort(), u"/preview/current.png"_s, approvedKey).answer());
    // Checked before the difference, which reads the second picture by the size of the first.
    QCOMPARE(got.size(), QSize(480, 270));
    const int difference = nearMaxDifference(got, expected);
    // The leftover comes from drawing the text small instead of scaling it down, so a small
    // difference is accepted rather than none.
    QVERIFY2(difference <= 8, qPrintable(u"differs by %1"_s.arg(difference)));
}

void RemotePreviewsTest::nextPicture_data()
{
    QTest::addColumn<int>("liveCue");
    QTest::addColumn<int>("liveSlide");
    QTest::addColumn<QString>("nextLine"); // empty: the blank slide

    // The first cue has two slides, so after slide 0 comes "Second". After slide 1 the next cue
    // begins with "Third", and behind the only slide of the last cue there is nothing left.
    QTest::newRow("next slide of the cue") << 0 << 0 << u"Second"_s;
    QTest::newRow("first slide of the next cue") << 0 << 1 << u"Third"_s;
    QTest::newRow("last slide of the last cue") << 1 << 0 << QString();
}

void RemotePreviewsTest::nextPicture()
{
    QFETCH(int, liveCue);
    QFETCH(int, liveSlide);
    QFETCH(QString, nextLine);

    engine->runningOrder = {cueOf(u"c1"_s, {textSlide(u"First"_s), textSlide(u"Second"_s)}),
                            cueOf(u"c2"_s, {textSlide(u"Third"_s)})};
    // The live position is set directly, since the next picture is worked out from these two
    // indexes.
    engine->liveCueIndex = liveCue;
    engine->liveSlideIndex = liveSlide;
    Slide expectedSlide;
    if (nextLine.isEmpty()) {
        // At the end of the running order the answer is still a picture, the blank slide on the
        // theme, and not a 404.
        expectedSlide.kind = SlideKind::Blank;
    } else {
        expectedSlide = textSlide(nextLine);
    }
    // Only the slide and the theme go into the expected picture; no scene is painted over it,
    // unlike in fullFrameCurrent.
    const QImage expected = renderSlideFrame(expectedSlide, engine->activeTheme)
                                .scaled(480, 270, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    const Answer answer = Curl(server->serverPort(), u"/preview/next.png"_s, approvedKey).answer();
    QCOMPARE(answer.status, 200);
    const QImage got = imageOf(answer);
    QCOMPARE(got.size(), QSize(480, 270));
    const int difference = nearMaxDifference(got, expected);
    QVERIFY2(difference <= 8, qPrintable(u"differs by %1"_s.arg(difference)));
}

void RemotePreviewsTest::oneDrawPerRevisionAndAppearance()
{
    engine->runningOrder = {cueOf(u"c1"_s, {textSlide(u"One"_s), textSlide(u"Two"_s)})};
    engine->goLiveAt(0, 0);
    // The checks count from here, so draws made earlier don't matter.
    const int before = server->pictureDrawCount();

    // All ten processes are started before the first answer is read, so the requests can overlap.
    // They are held by pointer because a Curl contains a QProcess, which can't be moved when the
    // vector grows.
    std::vector<std::unique_ptr<Curl>> phones;
    for (int i = 0; i < 10; ++i)
        phones.push_back(std::make_unique<Curl>(server->serverPort(), u"/preview/current.png?rev=1"_s, approvedKey));
    QByteArray first;
    for (auto& phone : phones) {
        const Answer answer = phone->answer();
        QCOMPARE(answer.status, 200);
        if (first.isEmpty())
            first = answer.body;
        // Byte for byte the same, as expected when a single encoded picture is handed to all the
        // phones.
        QCOMPARE(answer.body, first);
    }
    QCOMPARE(server->pictureDrawCount(), before + 1);

    // The next picture is a picture of its own.
    QCOMPARE(Curl(server->serverPort(), u"/preview/next.png"_s, approvedKey).answer().status, 200);
    QCOMPARE(server->pictureDrawCount(), before + 2);

    // Another theme changes the look of the same slide: drawn anew, and differently.
    Theme theme = engine->activeTheme;
    // With an id of its own the theme is added beside the first one, and setActiveTheme can tell
    // them apart.
    theme.id = u"bright"_s;
    theme.background = QColor(200, 180, 20);
    engine->themes.append(theme);
    engine->setActiveTheme(theme.id);
    const Answer themed = Curl(server->serverPort(), u"/preview/current.png"_s, approvedKey).answer();
    QCOMPARE(themed.status, 200);
    QCOMPARE(server->pictureDrawCount(), before + 3);
    // A point near the bottom right corner, away from the text, where only the background shows.
    // PNG is lossless, so the colour must match exactly.
    QCOMPARE(imageOf(themed).pixelColor(470, 260), QColor(200, 180, 20));

    // A live change is a new revision.
    engine->goLiveAt(0, 1);
    QCOMPARE(Curl(server->serverPort(), u"/preview/current.png"_s, approvedKey).answer().status, 200);
    // The second request below must leave this count unchanged, which shows that the revision, not
    // the request, leads to a draw.
    QCOMPARE(server->pictureDrawCount(), before + 4);
    QCOMPARE(Curl(server->serverPort(), u"/preview/current.png"_s, approvedKey).answer().status, 200);
    QCOMPARE(server->pictureDrawCount(), before + 4);

    // Clocks in the theme move without a signal: a picture is served for a second at most.
    QTest::qWait(1100);
    QCOMPARE(Curl(server->serverPort(), u"/preview/current.png"_s, approvedKey).answer().status, 200);
    // The wait was longer than the one second a picture is kept, so the count rises although
    // neither the slide nor the theme has changed.
    QCOMPARE(server->pictureDrawCount(), before + 5);
}

void RemotePreviewsTest::thumbnails_data()
{
    QTest::addColumn<int>("kind");           // MediaAssetKind
    QTest::addColumn<QString>("thumbnail");  // "landscape", "garbage", "missing" or none
    QTest::addColumn<QString>("photo");      // "portrait", "rotated", or none
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QColor>("colour");      // at the centre
    QTest::addColumn<bool>("markTopLeft");   // the white mark is in the top left corner

    const int photo = int(MediaAssetKind::Photo);
    const int video = int(MediaAssetKind::Video);
    const QColor dark(20, 20, 20);
    // The picture of 200 by 100 is enlarged to fit a box of 480 by 270: the smaller of 480/200 =
    // 2.4 and 270/100 = 2.7 applies, giving 480 by 240.
    QTest::newRow("video with a thumbnail") << video << u"landscape"_s << QString() << QSize(480, 240)
                                            << QColor(200, 0, 0) << true;
    QTest::newRow("video without a thumbnail") << video << QString() << QString() << QSize(480, 270) << dark
                                               << false;
    QTest::newRow("video with a missing thumbnail") << video << u"missing"_s << QString() << QSize(480, 270) << dark
                                                    << false;
    QTest::newRow("video with an unreadable thumbnail") << video << u"garbage"_s << QString() << QSize(480, 270)
                                                        << dark << false;
    // 300 by 600 is scaled by 270/600 = 0.45 to 135 by 270. The result has the size of the picture
    // itself and isn't padded to the box.
    QTest::newRow("portrait photo keeps its shape") << photo << QString() << u"portrait"_s << QSize(135, 270)
                                                    << QColor(0, 160, 0) << true;
    QTest::newRow("unreadable thumbnail: the photo") << photo << u"garbage"_s << u"portrait"_s << QSize(135, 270)
                                                     << QColor(0, 160, 0) << true;
    // The file is stored as 600 by 300. Only when its quarter turn is applied before scaling does
    // it become 300 by 600 and then 135 by 270.
    QTest::newRow("photo's orientation applied") << photo << QString() << u"rotated"_s << QSize(135, 270)
                                                 << QColor(0, 160, 0) << false;
    // Both files are readable here, and size and colour show that the thumbnail was taken.
    QTest::newRow("thumbnail before the photo") << photo << u"landscape"_s << u"portrait"_s << QSize(480, 240)
                                                << QColor(200, 0, 0) << true;
    QTest::newRow("photo file missing") << photo << QString() << u"missing"_s << QSize(480, 270) << dark << false;
}

void RemotePreviewsTest::thumbnails()
{
    QFETCH(int, kind);
    QFETCH(QString, thumbnail);
    QFETCH(QString, photo);
    QFETCH(QSize, size);
    QFETCH(QColor, colour);
    QFETCH(bool, markTopLeft);

    const QString landscape = files.filePath(u"landscape.png"_s);
    const QString garbage = files.filePath(u"garbage.png"_s);
    const QString portrait = files.filePath(u"portrait.png"_s);
    const QString rotated = files.filePath(u"rotated.jpg"_s);
    writeImage(landscape, QSize(200, 100), QColor(200, 0, 0), "png");
    writeImage(portrait, QSize(300, 600), QColor(0, 160, 0), "png");
    // Stored landscape with its mark top left; shown turned a quarter clockwise, the mark
    // is top right.
    writeImage(rotated, QSize(600, 300), QColor(0, 160, 0), "jpeg", QImageIOHandler::TransformationRotate90);
    QFile junk(garbage);
    QVERIFY(junk.open(QIODevice::WriteOnly));
    // Starts like a PNG file but can't be decoded, so the failure shows up on reading and not
    // because the file is absent.
    junk.write("\x89PNG not really");
    junk.close();
    const QHash<QString, QString> paths{{u"landscape"_s, landscape},
                                        {u"garbage"_s, garbage},
                                        {u"portrait"_s, portrait},
                                        {u"rotated"_s, rotated},
                                        {u"missing"_s, files.filePath(u"gone.png"_s)}};

    MediaAsset asset;
    // The space in the id is requested as %20, so the lookup works only with the decoded path.
    asset.id = u"Asset 1"_s;
    asset.kind = MediaAssetKind(kind);
    // Rows without a thumbnail pass a name that isn't in the table, for which value() gives an
    // empty path.
    asset.thumbnailPath = paths.value(thumbnail);
    asset.url = photo.isEmpty() ? files.filePath(u"clip.mp4"_s) : paths.value(photo);
    engine->mediaLibrary.assets = {asset};

    const Answer answer = Curl(server->serverPort(), u"/media/Asset%201/thumb.png"_s, approvedKey).answer();
    QCOMPARE(answer.status, 200);
    QCOMPARE(answer.header("content-type"), "image/png");
    const QImage image = imageOf(answer);
    QCOMPARE(image.size(), size);
    const QColor centre = image.pixelColor(image.width() / 2, image.height() / 2);
    // A few steps per channel are allowed because JPEG is lossy and scaling mixes neighbouring
    // pixels.
    QVERIFY2(std::abs(centre.red() - colour.red()) < 8 && std::abs(centre.green() - colour.green()) < 8
                 && std::abs(centre.blue() - colour.blue()) < 8,
             qPrintable(centre.name()));
    if (photo == "rotated"_L1) {
        // In the turned file the mark is 75 by 150 of 300 by 600, about 34 by 67 pixels after
        // scaling, so a point 4 pixels from the right and top edges is well inside it.
        QCOMPARE(image.pixelColor(image.width() - 4, 4), QColor(Qt::white));
        QVERIFY(image.pixelColor(4, 4) != QColor(Qt::white));
    } else {
        QCOMPARE(image.pixelColor(4, 4) == QColor(Qt::white), markTopLeft);
    }
}

void RemotePreviewsTest::changedPhotoIsReadAgain()
{
    const QString path = files.filePath(u"changing.png"_s);
    writeImage(path, QSize(400, 300), QColor(0, 0, 200), "png");
    MediaAsset asset;
    asset.id = u"changing"_s;
    asset.url = path;
    engine->mediaLibrary.assets = {asset};
    // Sends a new request at each call and reads the middle of the picture, which the white corner
    // mark doesn't reach.
    const auto centre = [&] {
        const QImage image = imageOf(Curl(server->serverPort(), u"/media/changing/thumb.png"_s, approvedKey).answer());
        return image.pixelColor(image.width() / 2, image.height() / 2);
    };
    QCOMPARE(centre(), QColor(0, 0, 200));
    QCOMPARE(centre(), QColor(0, 0, 200));

    // Replaced in place by a picture of another size: the kept thumbnail no longer fits.
    writeImage(path, QSize(420, 300), QColor(200, 100, 0), "png");
    // Asset id and path are the same as before, so the new colour appears only if the server
    // notices that the file itself has changed.
    QCOMPARE(centre(), QColor(200, 100, 0));
}

void RemotePreviewsTest::largePhotoLeavesEventLoopRunning()
{
    const QString path = files.filePath(u"large.jpg"_s);
    writeImage(path, QSize(6000, 4000), QColor(90, 40, 10), "jpeg");
    // How long reading it takes here, on this thread: the loop must never stop that long.
    QElapsedTimer reading;
    reading.start();
    QImageReader reader(path);
    QVERIFY(!reader.read().isNull());
    // The limit is measured on this machine and not fixed, so the test holds on slow and fast ones
    // alike.
    const qint64 readMs = reading.elapsed();

    MediaAsset asset;
    asset.id = u"large"_s;
    asset.url = path;
    engine->mediaLibrary.assets = {asset};

    QElapsedTimer clock;
    clock.start();
    qint64 last = 0;
    qint64 worstGap = 0;
    QTimer tick;
    // Precise, so that a gap comes from a busy event loop and not from the timer's own rounding.
    tick.setTimerType(Qt::PreciseTimer);
    connect(&tick, &QTimer::timeout, this, [&] {
        // The timer can fire only while the loop runs, so a blocked loop shows as a long gap
        // between two ticks: ticks at 10 and 14 ms give 4.
        worstGap = std::max(worstGap, clock.elapsed() - last);
        last = clock.elapsed();
    });
    tick.start(1);
    const Answer answer = Curl(server->serverPort(), u"/media/large/thumb.png"_s, approvedKey).answer();
    tick.stop();
    QCOMPARE(answer.status, 200);
    // 6000 by 4000 is scaled by 270/4000 = 0.0675, which gives 405 by 270.
    QCOMPARE(imageOf(answer).size(), QSize(405, 270));
    // Had the photo been read on the event loop, the gap would be about the whole reading time. If
    // reading takes 200 ms, a gap of 100 ms already fails.
    QVERIFY2(worstGap < readMs / 2, qPrintable(u"gap %1 ms, reading %2 ms"_s.arg(worstGap).arg(readMs)));

    // Kept: the same file again is answered from the kept bytes.
    QElapsedTimer again;
    again.start();
    const Answer kept = Curl(server->serverPort(), u"/media/large/thumb.png"_s, approvedKey).answer();
    QCOMPARE(kept.body, answer.body);
}

void RemotePreviewsTest::stoppedServerDropsLateResults()
{
    // Thumbnails read from pipes: a job is under way from when the worker opened its pipe
    // until the test writes the picture into it.
    const QString firstPipe = files.filePath(u"first.png"_s);
    const QString secondPipe = files.filePath(u"second.png"_s);
    // Opening a pipe for reading blocks until a writer comes, and reading it blocks until data
    // does, so the test decides how long the worker's job lasts.
    QCOMPARE(::mkfifo(QFile::encodeName(firstPipe).constData(), 0600), 0);
    QCOMPARE(::mkfifo(QFile::encodeName(secondPipe).constData(), 0600), 0);
    MediaAsset first;
    first.id = u"first"_s;
    first.url = firstPipe;
    MediaAsset second;
    second.id = u"second"_s;
    second.url = secondPipe;
    engine->mediaLibrary.assets = {first, second};
    QImage picture(64, 48, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    const QByteArray png = encodePng(picture);
    const auto readerOpened = [](const QString& pipe) {
        int fd = -1;
        // With O_NONBLOCK, opening a pipe for writing fails as long as nobody has it open for
        // reading. The first success therefore proves that the worker has reached the file. After
        // 10 seconds without one, -1 is returned and the callers' check fails.
        QTest::qWaitFor([&] { return (fd = ::open(QFile::encodeName(pipe).constData(), O_WRONLY | O_NONBLOCK)) >= 0; },
                        10000);
        return fd;
    };

    // Stopped while the thumbnail is being made: the phone's connection closes without an
    // answer, and the late result reaches nothing.
    Curl stopped(server->serverPort(), u"/media/first/thumb.png"_s, approvedKey);
    int fd = readerOpened(firstPipe);
    QVERIFY(fd >= 0);
    // At this point the worker holds the pipe open but has no data, so the job is certainly
    // unfinished when the server stops.
    server->stop();
    // The small picture fits into the pipe's buffer, so one write takes it whole. Closing the pipe
    // afterwards gives the worker its end of file and lets the job finish.
    QCOMPARE(::write(fd, png.constData(), size_t(png.size())), ssize_t(png.size()));
    ::close(fd);
    // Status 0 means that curl got no HTTP answer at all, not even an error status.
    QCOMPARE(stopped.answer().status, 0);
    // Runs the event loop a little longer, so that a late result has time to arrive while the
    // server is stopped.
    QTest::qWait(200);

    // Started again, it answers afresh.
    QVERIFY(server->start(0));
    // The port is asked for again, since the new start may have been given another one.
    QCOMPARE(Curl(server->serverPort(), u"/preview/current.png"_s, approvedKey).answer().status, 200);

    // Destroyed with a job under way: nothing of the server is touched when it ends.
    Curl destroyed(server->serverPort(), u"/media/second/thumb.png"_s, approvedKey);
    fd = readerOpened(secondPipe);
    QVERIFY(fd >= 0);
    // Goes further than stop(): the object itself is gone while the worker still waits on the
    // second pipe. cleanup() later finds a null pointer and has nothing to do for it.
    server.reset();
    QCOMPARE(::write(fd, png.constData(), size_t(png.size())), ssize_t(png.size()));
    ::close(fd);
    QCOMPARE(destroyed.answer().status, 0);
    // Gives the finished job time to report back; a result that still reached for the destroyed
    // server would do so within this wait.
    QTest::qWait(200);
}

QTEST_MAIN(RemotePreviewsTest)
#include "tst_remotepreviews.moc"
