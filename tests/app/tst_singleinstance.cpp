/*
 * Drives SingleInstance from both ends: hand-made clients write requests to its server byte by
 * byte, and its blocking sender talks to servers on another thread, in a forked child, or held in
 * the starting state. The socket tests meet at one address in the runtime folder, so a server or
 * socket file left behind by one would disturb the next. Because sendToRunning() blocks its
 * caller, a test that wants it to succeed puts either the server or the sender on a second thread.
 * The two tests with another user fork a child that drops to uid 65534 and reports its findings
 * through its exit code. Pure helpers such as fileArguments() are checked without a socket.
 */
#include "app/HandoffRequest.h"
#include "app/PeerUser.h"
#include "app/SingleInstance.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLocalSocket>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QtEndian>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <thread>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace Qt::StringLiterals;
using ryx::SingleInstance;

namespace {

// The runtime folder and the throw-away home above it opened up for another user, for one
// test only: the modes come back when it ends.
struct OpenedForOthers {
    // Derives both folders from the socket's path: for /a/b/name the folder is /a/b and the home
    // is /a. Check ok before relying on the modes.
    OpenedForOthers(const QString& address, mode_t folderMode)
        : native(QFile::encodeName(address))
        , folder(QFile::encodeName(QFileInfo(address).path()))
        , home(QFile::encodeName(QFileInfo(QFileInfo(address).path()).path()))
    {
        // The home's mode has to be read before the chmod below replaces it, as the destructor
        // puts this value back.
        struct stat homeStat = {};
        ok = ::stat(home.constData(), &homeStat) == 0;
        // The mask keeps the permission, set-id and sticky bits and drops the file type that
        // st_mode also carries.
        homeMode = homeStat.st_mode & 07777;
        // 0711 on the home lets others pass through without listing it. The chain stops at the
        // first failure, so a failed stat changes no mode here.
        ok = ok && ::chmod(home.constData(), 0711) == 0 && ::chmod(folder.constData(), folderMode) == 0;
    }
    // Also runs when a failed check returns early from the test. The home gets its saved mode, but
    // the folder gets a fixed 0700, the mode Qt asks of a runtime folder.
    ~OpenedForOthers()
    {
        ::chmod(folder.constData(), 0700);
        ::chmod(home.constData(), homeMode);
    }
    // Copies the path without a length check, so it must be shorter than sun_path; the zeroed
    // struct supplies the terminating null.
    sockaddr_un socketAddress() const
    {
        sockaddr_un at = {};
        at.sun_family = AF_UNIX;
        std::memcpy(at.sun_path, native.constData(), size_t(native.size()));
        return at;
    }
    QByteArray native;
    QByteArray folder;
    QByteArray home;
    mode_t homeMode = 0700;
    bool ok = false;
};

using Chunks = QList<QByteArray>;

// Four bytes, high byte first: word(1) is 00 00 00 01. A request opens with such a word for the
// number of paths, and each path with one for its length in bytes.
QByteArray word(quint32 value)
{
    QByteArray bytes(4, '\0');
    qToBigEndian(value, bytes.data());
    return bytes;
}

// A server on its own thread, so the blocking sender can run on this one.
class ServerThread
{
public:
    // The instance moves before start() runs, so start() executes on the thread that will serve
    // the socket. The blocking call returns once `started` is written, so a test may read it
    // straight after construction.
    ServerThread()
    {
        thread.start();
        instance = new SingleInstance;
        instance->moveToThread(&thread);
        QMetaObject::invokeMethod(instance, [this] { started = instance->start(); },
                                  Qt::BlockingQueuedConnection);
    }
    // The order matters: the instance is deleted on its own thread while that loop still runs, and
    // only then is the loop ended. Without wait() the QThread would be destroyed while running,
    // which Qt treats as fatal.
    ~ServerThread()
    {
        QMetaObject::invokeMethod(instance, [this] { delete instance; },
                                  Qt::BlockingQueuedConnection);
        thread.quit();
        thread.wait();
    }
    QThread thread;
    SingleInstance* instance = nullptr;
    bool started = false;
};

// Leaves a socket file that nothing listens on, as a killed instance does.
bool leaveStaleSocket(const QString& path)
{
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address = {};
    address.sun_family = AF_UNIX;
    const QByteArray native = QFile::encodeName(path);
    std::memcpy(address.sun_path, native.constData(), size_t(native.size()));
    // bind() creates the socket file, and closing the descriptor does not remove it. That leftover
    // file is what the caller wants.
    const bool bound = ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0
                       && ::listen(fd, 1) == 0;
    ::close(fd);
    return bound && QFile::exists(path);
}

} // namespace

class TestSingleInstance : public QObject
{
    Q_OBJECT

private slots:
    // USERNAME is empty in the first two rows, so the name comes from USER.
    void serverName_data()
    {
        QTest::addColumn<QByteArray>("username");
        QTest::addColumn<QByteArray>("user");
        QTest::addColumn<QString>("expected");
        QTest::newRow("alice") << QByteArray() << QByteArray("alice") << u"Kelvane-522b276a356b"_s;
        QTest::newRow("bob") << QByteArray() << QByteArray("bob") << u"Kelvane-48181acd22b3"_s;
        // bob in USERNAME and alice in USER give the same name as the bob row: USER counts only
        // when USERNAME is empty.
        QTest::newRow("USERNAME wins") << QByteArray("bob") << QByteArray("alice")
                                       << u"Kelvane-48181acd22b3"_s;
        // With no user known there is still a name of the full length.
        QTest::newRow("both empty") << QByteArray() << QByteArray() << u"Kelvane-da39a3ee5e6b"_s;
    }
    void serverName()
    {
        QFETCH(QByteArray, username);
        QFETCH(QByteArray, user);
        QFETCH(QString, expected);
        const QByteArray savedUser = qgetenv("USER");
        const QByteArray savedUsername = qgetenv("USERNAME");
        qputenv("USERNAME", username);
        qputenv("USER", user);
        const QString name = SingleInstance::serverName();
        // The environment is put back before the first comparison, because a failing QCOMPARE
        // returns at once and would leave the changed user to the tests that follow.
        qputenv("USER", savedUser);
        // qgetenv() gives an empty array for an unset variable too, so an empty saved value is
        // restored by unsetting.
        if (savedUsername.isEmpty())
            qunsetenv("USERNAME");
        else
            qputenv("USERNAME", savedUsername);
        QCOMPARE(name, expected);
        // "Kelvane-" is 8 characters and the hexadecimal part 12, which makes 20 whatever the
        // length of the user's name.
        QCOMPARE(name.size(), 20);
    }

    void addressIsInTheRuntimeFolder()
    {
        const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
        QVERIFY(!runtime.isEmpty());
        QCOMPARE(SingleInstance::serverAddress(),
                 QDir(runtime).filePath(SingleInstance::serverName()));
    }

    void samePeerUser_data()
    {
        QTest::addColumn<QByteArray>("peer");
        QTest::addColumn<QByteArray>("own");
        QTest::addColumn<bool>("same");
        QTest::newRow("same uid") << QByteArray("1000") << QByteArray("1000") << true;
        QTest::newRow("other uid") << QByteArray("65534") << QByteArray("1000") << false;
        // Root gets no exception: uid 0 is as foreign to uid 1000 as 65534 is.
        QTest::newRow("root is not us") << QByteArray("0") << QByteArray("1000") << false;
        QTest::newRow("unknown peer") << QByteArray() << QByteArray("1000") << false;
        // Two empty identities are equal as strings, so a bare comparison would say yes; an
        // identity that could not be found must not match anything.
        QTest::newRow("both unknown") << QByteArray() << QByteArray() << false;
        QTest::newRow("same SID") << QByteArray("S-1-5-21-1-2-3-1001")
                                  << QByteArray("S-1-5-21-1-2-3-1001") << true;
        QTest::newRow("other SID") << QByteArray("S-1-5-21-1-2-3-1002")
                                   << QByteArray("S-1-5-21-1-2-3-1001") << false;
    }
    void samePeerUser()
    {
        QFETCH(QByteArray, peer);
        QFETCH(QByteArray, own);
        QFETCH(bool, same);
        QCOMPARE(ryx::isSamePeerUser(peer, own), same);
    }

    void fileArguments()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QStringList names = {u"Amazing Grace.ryxsong"_s, u"Сборник.PDF"_s, u"notes.xyz"_s,
                                   u"clip.mp4"_s, u"order.docx"_s, u"Easter.pro7"_s};
        for (const QString& name : names) {
            QFile file(dir.filePath(name));
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        QVERIFY(QDir(dir.path()).mkdir(u"plain folder"_s));
        const QString previous = QDir::currentPath();
        // The relative names below resolve against this folder, yet the expected results are full
        // paths.
        QVERIFY(QDir::setCurrent(dir.path()));
        // Of these twelve, five come through. The program's name, the two with a leading dash, the
        // missing file, the folder, and the existing .xyz and .docx files drop out. The upper-case
        // .PDF is taken, the order is kept, and the song named twice comes out twice.
        const QStringList arguments = {
            u"kelvane"_s, u"-style"_s, u"Amazing Grace.ryxsong"_s, u"missing.ryxsong"_s,
            u"notes.xyz"_s, u"plain folder"_s, dir.filePath(u"Сборник.PDF"_s), u"-clip.mp4"_s,
            u"clip.mp4"_s, u"order.docx"_s, u"Easter.pro7"_s, u"Amazing Grace.ryxsong"_s};
        const QStringList expected = {dir.filePath(u"Amazing Grace.ryxsong"_s),
                                      dir.filePath(u"Сборник.PDF"_s), dir.filePath(u"clip.mp4"_s),
                                      dir.filePath(u"Easter.pro7"_s), dir.filePath(u"Amazing Grace.ryxsong"_s)};
        const QStringList taken = SingleInstance::fileArguments(arguments);
        // Back to the old folder before any check can return early, since the temporary one is
        // deleted at the end.
        QDir::setCurrent(previous);
        QCOMPARE(taken, expected);
        QVERIFY(SingleInstance::fileArguments({u"kelvane"_s}).isEmpty());
    }

    // Each chunk is a separate write; `reply` is everything the client reads over the whole
    // connection, and `received` holds one list for each request the server accepts.
    void rawClients_data()
    {
        QTest::addColumn<Chunks>("chunks");
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<QList<QStringList>>("received");
        QTest::addColumn<bool>("closedByServer");
        const QStringList one = {u"/srv/Songs/Amazing Grace.ryxsong"_s};
        const QStringList two = {u"/home/anna/Lieder/Großer Gott.ryxsong"_s,
                                 u"/home/anna/詩歌/讚美.pptx"_s};
        const QByteArray first = ryx::encodeHandoffRequest(one);
        const QByteArray second = ryx::encodeHandoffRequest(two);
        // A count of zero is a complete request of four bytes. It is answered, and the signal
        // still comes, with an empty list.
        QTest::newRow("no paths") << Chunks{word(0)} << QByteArray("ok")
                                  << QList<QStringList>{QStringList()} << false;
        // Seven bytes are the count and three of the four bytes of the first path's length, so the
        // server has to keep a half-read number until the rest arrives.
        QTest::newRow("split over two writes")
            << Chunks{second.left(7), second.mid(7)} << QByteArray("ok")
            << QList<QStringList>{two} << false;
        QTest::newRow("two requests") << Chunks{first, second} << QByteArray("okok")
                                      << QList<QStringList>{one, two} << false;
        // The server must go on with what is left in its buffer after the first request, as no
        // further data will arrive to wake it.
        QTest::newRow("two requests in one write")
            << Chunks{first + second} << QByteArray("okok") << QList<QStringList>{one, two} << false;
        // The first four bytes, "GET ", read as a count give 1195725856 paths.
        QTest::newRow("garbage") << Chunks{QByteArray("GET / HTTP/1.1\r\n\r\n")} << QByteArray()
                                 << QList<QStringList>{} << true;
        // One valid path, the letter a in two bytes, follows a count of 4294967293. The server
        // must hang up, not reserve room or wait for the rest. The explicit size 2 keeps the
        // leading null byte in the array.
        QTest::newRow("count near 0xFFFFFFFF")
            << Chunks{word(0xFFFFFFFD) + word(2) + QByteArray("\0a", 2)} << QByteArray()
            << QList<QStringList>{} << true;
        // 0xFFFFFFFF in place of a length is how QDataStream marks a null string; it is refused
        // rather than taken as an empty path.
        QTest::newRow("null path") << Chunks{word(1) + word(0xFFFFFFFF)} << QByteArray()
                                   << QList<QStringList>{} << true;
        // Path text is UTF-16, two bytes a unit, so three bytes cannot be a path.
        QTest::newRow("odd length") << Chunks{word(1) + word(3) + QByteArray("abc")}
                                    << QByteArray() << QList<QStringList>{} << true;
        // The bad second request costs the client its connection, but the first stays answered and
        // delivered.
        QTest::newRow("good request then garbage")
            << Chunks{first, word(1) + word(0x7FFFFFFF)} << QByteArray("ok")
            << QList<QStringList>{one} << true;
    }
    void rawClients()
    {
        QFETCH(Chunks, chunks);
        QFETCH(QByteArray, reply);
        QFETCH(QList<QStringList>, received);
        QFETCH(bool, closedByServer);
        SingleInstance instance;
        QVERIFY(instance.start());
        QSignalSpy spy(&instance, &SingleInstance::filesReceived);
        QLocalSocket client;
        client.connectToServer(SingleInstance::serverAddress());
        // Server and client share this thread. The connection still completes, because the system
        // queues it for a listening socket before the server's loop accepts it.
        QVERIFY(client.waitForConnected(1000));
        QByteArray answer;
        connect(&client, &QLocalSocket::readyRead, this, [&] { answer += client.readAll(); });
        for (qsizetype i = 0; i < chunks.size(); ++i) {
            // The pause runs the event loop, so the server reads the previous chunk by itself;
            // without it two writes could arrive as one.
            if (i > 0)
                QTest::qWait(100);
            client.write(chunks.at(i));
            client.flush();
        }
        if (closedByServer)
            QTRY_COMPARE(client.state(), QLocalSocket::UnconnectedState);
        QTRY_COMPARE(answer, reply);
        QTRY_COMPARE(spy.size(), received.size());
        // QTRY_COMPARE stops at the first match, which for an empty reply is immediately. The
        // extra wait and the repeated checks catch an answer or a signal too many.
        QTest::qWait(50);
        QCOMPARE(answer, reply);
        QCOMPARE(spy.size(), received.size());
        for (qsizetype i = 0; i < received.size(); ++i)
            QCOMPARE(spy.at(i).at(0).toStringList(), received.at(i));
        // A good request does not end the connection; the client may send another on it.
        if (!closedByServer)
            QCOMPARE(client.state(), QLocalSocket::ConnectedState);
    }

    // A client that connects and says nothing neither holds up the others nor stays forever.
    void silentClientBesideAWorkingOne()
    {
        SingleInstance instance;
        QVERIFY(instance.start());
        QSignalSpy spy(&instance, &SingleInstance::filesReceived);
        QLocalSocket silent;
        silent.connectToServer(SingleInstance::serverAddress());
        QVERIFY(silent.waitForConnected(1000));
        QLocalSocket partial;
        partial.connectToServer(SingleInstance::serverAddress());
        QVERIFY(partial.waitForConnected(1000));
        // Promises one path of 40 bytes and sends none of them, so this client stalls in the
        // middle of a request.
        partial.write(word(1) + word(40));
        QElapsedTimer since;
        since.start();
        QLocalSocket working;
        working.connectToServer(SingleInstance::serverAddress());
        QVERIFY(working.waitForConnected(1000));
        working.write(ryx::encodeHandoffRequest({u"/tmp/a.ryxsong"_s}));
        QTRY_COMPARE(spy.size(), 1);
        QTRY_COMPARE(working.bytesAvailable(), 2);
        QCOMPARE(working.readAll(), QByteArray("ok"));
        QCOMPARE(silent.state(), QLocalSocket::ConnectedState);
        QTRY_COMPARE_WITH_TIMEOUT(partial.state(), QLocalSocket::UnconnectedState, 8000);
        // Both idle clients connected together, so once the first has been dropped the second
        // needs only a short extra wait.
        QTRY_COMPARE_WITH_TIMEOUT(silent.state(), QLocalSocket::UnconnectedState, 2000);
        // The idle timer is coarse: it may fire up to 5 % early.
        QVERIFY2(since.elapsed() >= SingleInstance::kIdleTimeoutMs * 9 / 10,
                 qPrintable(QString::number(since.elapsed())));
        // Being dropped did not turn the unfinished request into a delivered one.
        QCOMPARE(spy.size(), 1);
    }

    // Even where the socket file is open to all, another user's request is not answered.
    void anotherUserIsRefused()
    {
        QVERIFY2(geteuid() == 0, "the test needs root to act as nobody");
        SingleInstance instance;
        QVERIFY(instance.start());
        QSignalSpy spy(&instance, &SingleInstance::filesReceived);
        // Opened only after start(), since Qt accepts a runtime folder only while it is closed to
        // others. 0711 is enough to reach a socket whose name is known.
        const OpenedForOthers opened(SingleInstance::serverAddress(), 0711);
        QVERIFY(opened.ok);
        const QByteArray& native = opened.native;
        QCOMPARE(::chmod(native.constData(), 0777), 0);
        const QByteArray request = ryx::encodeHandoffRequest({u"/tmp/evil.ryxsong"_s});
        const pid_t child = fork();
        // The group is changed first, because after giving up root the process may no longer do
        // so. Leaving through _exit() skips the destructors, so the copies of the server and of
        // `opened` clean up nothing that the parent still uses.
        if (child == 0) {
            // 2: could not act as nobody; 3: no connection; 0: refused; 1: answered.
            if (setgid(65534) != 0 || setuid(65534) != 0)
                _exit(2);
            const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
            const sockaddr_un to = opened.socketAddress();
            if (::connect(fd, reinterpret_cast<const sockaddr*>(&to), sizeof(to)) != 0)
                _exit(3);
            if (::write(fd, request.constData(), size_t(request.size())) < 0)
                _exit(0);
            // Wakes for an answer as well as for a hang-up; the read below tells them apart,
            // giving more than 0 bytes for the one and 0 for the other.
            pollfd wait = {fd, POLLIN, 0};
            ::poll(&wait, 1, 3000);
            char answer[2];
            _exit(::read(fd, answer, 2) > 0 ? 1 : 0);
        }
        QVERIFY(child > 0);
        int status = -1;
        bool reaped = false;
        // The server answers from this thread's loop, so the parent polls with WNOHANG instead of
        // blocking. `reaped` remembers success, because a second waitpid() for the same child
        // would fail if the macro evaluates this again.
        const auto reap = [&] { return reaped = reaped || waitpid(child, &status, WNOHANG) == child; };
        QTRY_VERIFY_WITH_TIMEOUT(reap(), 6000);
        QVERIFY(WIFEXITED(status));
        QCOMPARE(WEXITSTATUS(status), 0);
        QTest::qWait(50);
        QCOMPARE(spy.size(), 0);
    }

    // A server another user put under our name gets no paths: the sender connects, sees the
    // peer is not us, and writes nothing.
    void senderRefusesAnotherUsersServer()
    {
        QVERIFY2(geteuid() == 0, "the test needs root to act as nobody");
        const QString address = SingleInstance::serverAddress();
        // A file already there would make the child's bind() fail.
        QVERIFY(!QFile::exists(address));
        // Another user may create the socket file while the folder is open to all.
        const OpenedForOthers opened(address, 0777);
        QVERIFY(opened.ok);
        const QByteArray& native = opened.native;
        const pid_t child = fork();
        if (child == 0) {
            // 2: could not act as nobody or listen; 4: nobody connected; 1: bytes arrived.
            if (setgid(65534) != 0 || setuid(65534) != 0)
                _exit(2);
            const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
            const sockaddr_un at = opened.socketAddress();
            if (::bind(fd, reinterpret_cast<const sockaddr*>(&at), sizeof(at)) != 0 || ::listen(fd, 4) != 0)
                _exit(2);
            ::chmod(native.constData(), 0777);
            pollfd incoming = {fd, POLLIN, 0};
            // Exit code 4 keeps the test honest: a sender that never connected would also send no
            // bytes, and must not pass for one that refused.
            if (::poll(&incoming, 1, 8000) != 1)
                _exit(4);
            const int peer = ::accept(fd, nullptr, nullptr);
            pollfd data = {peer, POLLIN, 0};
            ::poll(&data, 1, 3000);
            char byte;
            _exit(::read(peer, &byte, 1) > 0 ? 1 : 0);
        }
        QVERIFY(child > 0);
        // The child opens the socket file up only once it listens.
        const auto listening = [&] {
            struct stat socketMode = {};
            return ::stat(native.constData(), &socketMode) == 0 && (socketMode.st_mode & 0777) == 0777;
        };
        QTRY_VERIFY_WITH_TIMEOUT(listening(), 5000);
        // Qt only takes a runtime folder that is the owner's alone.
        QCOMPARE(::chmod(opened.folder.constData(), 0700), 0);
        // With the folder closed again, the sender must look at the very address where the child
        // listens.
        QCOMPARE(SingleInstance::serverAddress(), address);
        QVERIFY(!SingleInstance::sendToRunning({u"/tmp/song.ryxsong"_s}, 2000));
        int status = -1;
        QCOMPARE(waitpid(child, &status, 0), child);
        // Removed before the remaining checks can return early, or the child's socket file would
        // be in the way of later tests.
        QFile::remove(address);
        QVERIFY(WIFEXITED(status));
        QCOMPARE(WEXITSTATUS(status), 0);
    }

    void handOffThroughTheSender()
    {
        ServerThread server;
        QVERIFY(server.started);
        QList<QStringList> got;
        // The signal crosses from the server's thread and is queued to this one, so `got` needs no
        // lock but fills only while this loop runs.
        connect(server.instance, &SingleInstance::filesReceived, this,
                [&got](const QStringList& paths) { got.append(paths); });
        // The emoji takes two UTF-16 units, so a length counted in characters would cut this path
        // short.
        const QStringList paths = {u"/home/anna/Lieder/Großer Gott.ryxsong"_s,
                                   u"/home/anna/詩歌/讚美 🎵.pptx"_s};
        QVERIFY(SingleInstance::sendToRunning(paths, 1500));
        QTRY_COMPARE(got, QList<QStringList>{paths});
    }

    void senderWithNobodyListening()
    {
        // Refused at once, not after its time to wait: a wait of an hour would outlast the
        // test's own hang guard, so returning at all shows it did not wait.
        constexpr int kWaitMs = 3600 * 1000;
        QVERIFY(!SingleInstance::sendToRunning({u"/tmp/a.ryxsong"_s}, kWaitMs));
    }

    void staleSocketDoesNotStopTheNextStart()
    {
        // The file occupies the address though nobody answers there. start() must take it over,
        // while a file with a live server behind it must be left alone, as
        // liveServerSurvivesASecondStart() checks.
        QVERIFY(leaveStaleSocket(SingleInstance::serverAddress()));
        ServerThread server;
        QVERIFY(server.started);
        QList<QStringList> got;
        connect(server.instance, &SingleInstance::filesReceived, this,
                [&got](const QStringList& paths) { got.append(paths); });
        QVERIFY(SingleInstance::sendToRunning({u"/tmp/a.ryxsong"_s}, 1500));
        QTRY_COMPARE(got.size(), 1);
    }

    // A program still building its window holds what arrives: the sender hears that it is
    // starting, again and again, far past its own time-out, and gets its answer once the
    // window is there; the files come out on the releasing thread.
    void heldUntilReleased()
    {
        SingleInstance instance;
        QVERIFY(instance.startHeld());
        QList<QStringList> got;
        connect(&instance, &SingleInstance::filesReceived, this,
                [&got](const QStringList& paths) { got.append(paths); });
        const QStringList raw = {u"/home/anna/Lieder/Großer Gott.ryxsong"_s};
        QLocalSocket client;
        client.connectToServer(SingleInstance::serverAddress());
        QVERIFY(client.waitForConnected(1000));
        client.write(ryx::encodeHandoffRequest(raw));
        QByteArray answer;
        connect(&client, &QLocalSocket::readyRead, this, [&] { answer += client.readAll(); });
        // Past the idle limit too: a held request is not dropped.
        const int beats = SingleInstance::kIdleTimeoutMs / SingleInstance::kStartingBeatMs + 2;
        QTRY_VERIFY_WITH_TIMEOUT(answer.size() >= beats, 30000);
        // While the server is held, the client has received signs of life and nothing else.
        QCOMPARE(answer, QByteArray(answer.size(), SingleInstance::kStartingBeat));

        const QStringList sent = {u"/home/anna/詩歌/讚美.pptx"_s};
        // -1 means the sender is still waiting, 0 that it gave up and 1 that it was answered. The
        // later sender reports 2, so the earlier 1 cannot be mistaken for its success.
        std::atomic_int outcome{-1};
        std::thread sender([&] {
            outcome = SingleInstance::sendToRunning(sent, 250, QDeadlineTimer(60000)) ? 1 : 0;
        });
        // Many times the sender's own time-out: it gives up only if the signs of life do not
        // keep it waiting.
        QTest::qWait(3 * SingleInstance::kStartingSilenceMs);
        QCOMPARE(outcome.load(), -1);
        QVERIFY(got.isEmpty());

        // From here the instance belongs to the calling thread, whose loop has to run for the held
        // requests to be answered.
        instance.release();
        QCOMPARE(instance.thread(), QThread::currentThread());
        QTRY_COMPARE(outcome.load(), 1);
        // Joined only after the outcome is in: joining earlier would block the loop that the
        // sender is waiting on.
        sender.join();
        QTRY_VERIFY(answer.endsWith("ok"));
        // Held requests come out in the order they arrived.
        QCOMPARE(got, (QList<QStringList>{raw, sent}));
        // Once released it answers without signs of life, as a started program does.
        std::thread later([&] { outcome = SingleInstance::sendToRunning({u"/tmp/c.ryxsong"_s}, 1500) ? 2 : 0; });
        QTRY_COMPARE(outcome.load(), 2);
        later.join();
        QCOMPARE(got.size(), 3);
    }

    // A start that never ends does not keep the sender for ever: it stops waiting when its
    // time for a starting program is up, and at once without one.
    void heldPastTheSendersPatience_data()
    {
        QTest::addColumn<int>("patienceMs");
        QTest::newRow("none") << 0;
        QTest::newRow("a second") << 1000;
    }
    void heldPastTheSendersPatience()
    {
        QFETCH(int, patienceMs);
        SingleInstance instance;
        QVERIFY(instance.startHeld());
        QSignalSpy spy(&instance, &SingleInstance::filesReceived);
        // A default-made QDeadlineTimer has already expired, which stands for no patience at all;
        // otherwise the second starts counting here.
        const QDeadlineTimer patience = patienceMs > 0 ? QDeadlineTimer(patienceMs) : QDeadlineTimer();
        QVERIFY(!SingleInstance::sendToRunning({u"/tmp/a.ryxsong"_s}, 250, patience));
        // A sender that gave up early would leave time on the deadline, so the second row fails if
        // the patience is not used up.
        QVERIFY(patience.hasExpired());
        // The sender went away, so its request is not carried out behind its back.
        instance.release();
        QTest::qWait(100);
        QCOMPARE(spy.size(), 0);
    }

    void liveServerSurvivesASecondStart()
    {
        ServerThread first;
        QVERIFY(first.started);
        QList<QStringList> got;
        connect(first.instance, &SingleInstance::filesReceived, this,
                [&got](const QStringList& paths) { got.append(paths); });
        SingleInstance second;
        QVERIFY(!second.start());
        QVERIFY(second.start()); // an object that tried once does not try again
        // The true above does not mean that `second` listens; that this request arrives at
        // `first`, exactly once, shows who still holds the address.
        QVERIFY(SingleInstance::sendToRunning({u"/tmp/b.ryxsong"_s}, 1500));
        QTRY_COMPARE(got, QList<QStringList>{QStringList{u"/tmp/b.ryxsong"_s}});
    }
};

// Sockets and timers need an event loop but no display, so a QCoreApplication is enough.
QTEST_GUILESS_MAIN(TestSingleInstance)
#include "tst_singleinstance.moc"
