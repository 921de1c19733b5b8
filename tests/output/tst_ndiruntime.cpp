// The NDI runtime binding: where it looks for the library, which files it refuses to load,
// which libraries it accepts, and the one process-wide initialisation of the library. The
// stand-in runtime (ndistandin/) plays the library.
#include "output/ndi/NdiRuntime.h"

#include "NdiStandIn.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <dlfcn.h>
#include <sys/stat.h>
#include <unistd.h>

#include <memory>

using namespace Qt::StringLiterals;
using namespace ryx;

namespace {

const QString kWinDll = u"Processing.NDI.Lib.x64.dll"_s;

// The twelve fixed Windows paths in the order the search must return them: two base folders, two
// versions, three layouts each. The expected lists are compared element by element, so swapping
// the loops or the three entries breaks every Windows row.
QStringList windowsProgramFiles()
{
    QStringList paths;
    for (const QString& base : {u"C:/Program Files"_s, u"C:/Program Files (x86)"_s}) {
        for (const QString& v : {u"6"_s, u"5"_s}) {
            // The first entry, for example, is C:/Program Files/NDI/NDI 6
            // Runtime/v6/Processing.NDI.Lib.x64.dll. The version goes into that path twice, into
            // the other two layouts once.
            paths << base + u"/NDI/NDI "_s + v + u" Runtime/v"_s + v + u'/' + kWinDll
                  << base + u"/NDI/NDI "_s + v + u" Tools/Runtime/"_s + kWinDll
                  << base + u"/NDI/NDI "_s + v + u" SDK/Bin/x64/"_s + kWinDll;
        }
    }
    return paths;
}

// Ordered by folder first, and within a folder version 6 before version 5. The middle pair names
// the x86_64 library folder, which is why the Linux rows below are built on that architecture
// only.
const QStringList kLinuxSystem = {
    u"/usr/local/lib/libndi.so.6"_s,
    u"/usr/local/lib/libndi.so.5"_s,
    u"/usr/lib/x86_64-linux-gnu/libndi.so.6"_s,
    u"/usr/lib/x86_64-linux-gnu/libndi.so.5"_s,
    u"/usr/lib/libndi.so.6"_s,
    u"/usr/lib/libndi.so.5"_s,
};

// Whether the file is mapped into this process now.
bool isMapped(const QString& path)
{
    // RTLD_NOLOAD yields a handle only when the library is already resident, so asking never loads
    // it. A handle obtained this way holds a reference of its own and has to be closed, or the
    // library would stay mapped and later checks for its absence would fail.
    void* handle = ::dlopen(QFile::encodeName(path).constData(), RTLD_NOW | RTLD_NOLOAD);
    if (handle)
        ::dlclose(handle);
    return handle != nullptr;
}

bool copyStandIn(const QString& to, const char* from = KELVANE_NDI_STANDIN)
{
    // QFile::copy refuses to overwrite. A missing file is no error here, and a removal that fails
    // shows up as a failed copy.
    QFile::remove(to);
    return QFile::copy(QString::fromUtf8(from), to)
        && QFile::setPermissions(to, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup
                                         | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther);
}

// Clears the three variables the search reads, so neither the caller's shell nor an earlier test
// adds a candidate.
void clearSearchVariables()
{
    qunsetenv("RYX_NDI_DLL");
    qunsetenv("NDI_RUNTIME_DIR_V6");
    qunsetenv("NDI_SDK_DIR");
}

} // namespace

class NdiRuntimeTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Everything below relies on no real runtime answering the search.
        clearSearchVariables();
        // A failure here ends the whole run, because Qt Test runs no test function after a failed
        // initTestCase. With a real runtime present, the loads expected to fail could succeed
        // through a later candidate.
        QVERIFY2(findNdiRuntimePath().isEmpty(),
                 "an NDI runtime is installed on this machine; these tests need one without");
        QCOMPARE(isNdiRuntimeInstalled(), false);
    }

    // Qt Test calls this before each data row too, so a row's RYX_NDI_DLL does not reach the next
    // one.
    void init() { clearSearchVariables(); }

    // Each environment entry is one NAME=value string, which candidates() splits. The expected
    // list holds the whole search order, not just the entries a row is about.
    void candidates_data()
    {
        QTest::addColumn<bool>("windows");
        QTest::addColumn<QStringList>("environment");
        QTest::addColumn<QString>("appFolder");
        QTest::addColumn<QStringList>("expected");

        const bool win = true;
        const bool lin = false;
        // Thirteen entries: the application folder, then the twelve fixed paths.
        QTest::newRow("windows, nothing set")
            << win << QStringList{} << u"C:/Kelvane"_s
            << QStringList{u"C:/Kelvane/"_s + kWinDll} + windowsProgramFiles();
        // The order is the RYX_NDI_DLL file, the application folder, the runtime folder, the SDK
        // folder, then the twelve fixed paths: 4 + 12 = 16. The file path keeps its backslashes,
        // while the two folder values come back with forward slashes and without a doubled one at
        // the join.
        QTest::newRow("windows, all three absolute: sixteen entries")
            << win
            << QStringList{u"RYX_NDI_DLL=D:\\ndi\\custom.dll"_s,
                           u"NDI_RUNTIME_DIR_V6=C:\\Program Files\\NDI\\NDI 6 Runtime\\v6\\"_s,
                           u"NDI_SDK_DIR=\\\\server\\share\\NDI SDK"_s}
            << u"C:/Kelvane"_s
            << QStringList{u"D:\\ndi\\custom.dll"_s, u"C:/Kelvane/"_s + kWinDll,
                           u"C:/Program Files/NDI/NDI 6 Runtime/v6/"_s + kWinDll,
                           u"//server/share/NDI SDK/Bin/x64/"_s + kWinDll}
                + windowsProgramFiles();
        QTest::newRow("windows, relative and empty values ignored")
            << win
            << QStringList{u"RYX_NDI_DLL=Processing.NDI.Lib.x64.dll"_s, u"NDI_RUNTIME_DIR_V6=NDI\\v6"_s,
                           u"NDI_SDK_DIR="_s}
            << u"C:/Kelvane"_s << QStringList{u"C:/Kelvane/"_s + kWinDll} + windowsProgramFiles();
        // C:ndi.dll has a drive letter but no slash after it, so Windows resolves it against the
        // current folder of that drive. It must count as relative.
        QTest::newRow("windows, drive-relative path ignored")
            << win << QStringList{u"RYX_NDI_DLL=C:ndi.dll"_s} << u"C:/Kelvane"_s
            << QStringList{u"C:/Kelvane/"_s + kWinDll} + windowsProgramFiles();
#if defined(__x86_64__)
        QTest::newRow("linux, nothing set")
            << lin << QStringList{} << u"/opt/kelvane/bin"_s
            << QStringList{u"/opt/kelvane/bin/libndi.so.6"_s} + kLinuxSystem;
        QTest::newRow("linux, all three absolute")
            << lin
            << QStringList{u"RYX_NDI_DLL=/srv/ndi/libndi-custom.so"_s, u"NDI_RUNTIME_DIR_V6=/opt/ndi/lib/"_s,
                           u"NDI_SDK_DIR=/opt/ndi-sdk"_s}
            << u"/opt/kelvane/bin"_s
            << QStringList{u"/srv/ndi/libndi-custom.so"_s, u"/opt/kelvane/bin/libndi.so.6"_s,
                           u"/opt/ndi/lib/libndi.so.6"_s, u"/opt/ndi-sdk/lib/x86_64-linux-gnu/libndi.so.6"_s}
                + kLinuxSystem;
        // C:/NDI SDK is absolute on Windows only. The platform passed in decides, not the look of
        // the value.
        QTest::newRow("linux, relative values and a Windows path ignored")
            << lin
            << QStringList{u"RYX_NDI_DLL=./libndi.so.6"_s, u"NDI_RUNTIME_DIR_V6=lib"_s,
                           u"NDI_SDK_DIR=C:/NDI SDK"_s}
            << u"/opt/kelvane/bin"_s << QStringList{u"/opt/kelvane/bin/libndi.so.6"_s} + kLinuxSystem;
        // An empty application folder must add no entry at all. Joining it blindly would give
        // /libndi.so.6 in the root folder.
        QTest::newRow("linux, no application folder known")
            << lin << QStringList{} << QString() << kLinuxSystem;
#endif
    }

    // Platform and environment are arguments, so the Windows rows run on a Linux host and the
    // process environment plays no part.
    void candidates()
    {
        QFETCH(bool, windows);
        QFETCH(QStringList, environment);
        QFETCH(QString, appFolder);
        QFETCH(QStringList, expected);
        QProcessEnvironment env;
        // Splits at the first equals sign only, so a value may contain more of them.
        // "NDI_SDK_DIR=" becomes a variable that is set but empty, a different case from one that
        // is not set.
        for (const QString& entry : environment)
            env.insert(entry.section(u'=', 0, 0), entry.section(u'=', 1));
        const auto platform = windows ? NdiRuntimePlatform::Windows : NdiRuntimePlatform::Linux;
        QCOMPARE(ndiRuntimeCandidates(platform, env, appFolder), expected);
    }

    // A copy only loads from an absolute path whose file and folder nobody else can change.
    void unsafeCopiesAreNeverLoaded_data()
    {
        // The setup word selects the branch in the test body that prepares the files; a row with a
        // new word needs a branch there, or it runs as a plain copy.
        QTest::addColumn<QString>("setup");
        QTest::addColumn<bool>("loads");
        // Refused candidates are logged; a relative path is no candidate at all.
        QTest::addColumn<bool>("logsRefusal");
        QTest::newRow("safe copy, absolute RYX_NDI_DLL") << u"safe"_s << true << false;
        QTest::newRow("relative RYX_NDI_DLL naming a copy in the current folder")
            << u"relative"_s << false << false;
        QTest::newRow("copy in a world-writable folder") << u"worldFolder"_s << false << true;
        QTest::newRow("copy in a group-writable folder") << u"groupFolder"_s << false << true;
        QTest::newRow("group-writable copy") << u"groupFile"_s << false << true;
        QTest::newRow("copy owned by another user") << u"otherOwner"_s << false << true;
        QTest::newRow("folder owned by another user") << u"otherFolderOwner"_s << false << true;
        QTest::newRow("safe link to a copy in a world-writable folder") << u"link"_s << false << true;
    }

    // Prepares one copy per row, points RYX_NDI_DLL at it, and then expects the path search, the
    // load and the process's mappings to agree on whether it was accepted.
    void unsafeCopiesAreNeverLoaded()
    {
        QFETCH(QString, setup);
        QFETCH(bool, loads);
        QFETCH(bool, logsRefusal);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString safe = dir.filePath(u"safe"_s);
        const QString open = dir.filePath(u"open"_s);
        QVERIFY(QDir().mkpath(safe) && QDir().mkpath(open));
        // Set explicitly because the umask shapes what mkpath creates. The usual umask would take
        // the world write bit from the second folder and leave its rows testing nothing.
        QCOMPARE(::chmod(QFile::encodeName(safe).constData(), 0755), 0);
        QCOMPARE(::chmod(QFile::encodeName(open).constData(), 0777), 0);

        // The library is the real file whose mapping is checked, the variable is what RYX_NDI_DLL
        // says. They differ in the relative and the link rows.
        QString library = safe + u"/libndi.so.6"_s;
        QString variable = library;
        const QString previousFolder = QDir::currentPath();
        // The current folder belongs to the whole process, and a failing QVERIFY returns early, so
        // a guard restores it. Being declared after the temporary folder, it runs before that
        // folder is deleted.
        auto restoreFolder = qScopeGuard([&] { QDir::setCurrent(previousFolder); });
        if (setup == u"relative") {
            QVERIFY(copyStandIn(library));
            // The copy lies in the current folder under exactly the name given, so a lookup that
            // accepted relative paths would find it and the row would fail.
            QVERIFY(QDir::setCurrent(safe));
            variable = u"libndi.so.6"_s;
        } else if (setup == u"worldFolder") {
            library = open + u"/libndi.so.6"_s;
            QVERIFY(copyStandIn(library));
            variable = library;
        } else if (setup == u"link") {
            // The link sits in the 0755 folder and its target in the 0777 one. Judging the link's
            // own folder alone would accept it, so the check has to follow the link.
            const QString target = open + u"/libndi.so.6"_s;
            QVERIFY(copyStandIn(target));
            QVERIFY(QFile::link(target, library));
            library = target;
        } else {
            QVERIFY(copyStandIn(library));
        }
        if (setup == u"groupFolder")
            QCOMPARE(::chmod(QFile::encodeName(safe).constData(), 0775), 0);
        if (setup == u"groupFile")
            QCOMPARE(::chmod(QFile::encodeName(library).constData(), 0775), 0);
        if (setup == u"otherOwner" || setup == u"otherFolderOwner") {
            // Fails instead of skipping, so a run without root cannot pass with these two rows
            // untested.
            if (::geteuid() != 0)
                QFAIL("handing a file to another user needs root, as the tests' network namespace does");
            // Only the file or only its folder changes hands, so each ownership check is exercised
            // without help from the other.
            const QString path = setup == u"otherOwner" ? library : safe;
            QCOMPARE(::chown(QFile::encodeName(path).constData(), 65534, 65534), 0);
        }
        qputenv("RYX_NDI_DLL", variable.toUtf8());

        // A message announced to ignoreMessage must also arrive, or Qt Test fails the row. The
        // relative row announces none.
        if (logsRefusal)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"NDI runtime .* skipped"_s));
        if (loads)
            QTest::ignoreMessage(QtInfoMsg, qPrintable(u"NDI runtime loaded from "_s + variable));
        QCOMPARE(findNdiRuntimePath().isEmpty(), !loads);
        {
            // The scope ends the binding before the last check, which then also shows that an
            // accepted library is unmapped again.
            NdiRuntime runtime;
            QCOMPARE(runtime.load(), loads);
            QCOMPARE(isMapped(library), loads);
            if (loads)
                QCOMPARE(runtime.loadedPath(), variable);
        }
        QVERIFY(!isMapped(library));
    }

    // A library without the audio send is passed over for the next candidate, and a failing
    // initialisation likewise; once the file appears, a later load finds it.
    void unfitLibrariesAreSkipped()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString next = dir.filePath(u"libndi.so.6"_s);
        // Announced once although load() is called twice, since only the second call succeeds.
        QTest::ignoreMessage(QtInfoMsg, qPrintable(u"NDI runtime loaded from "_s + next));
        // The library without audio is the first candidate. The folder in the second variable is
        // still empty, so the first load runs out of candidates.
        qputenv("RYX_NDI_DLL", KELVANE_NDI_STANDIN_NO_AUDIO);
        qputenv("NDI_RUNTIME_DIR_V6", dir.path().toUtf8());
        {
            NdiRuntime runtime;
            QVERIFY(!runtime.load());
            QVERIFY(!runtime.isLoaded());
            // A rejected library has to be closed again, not just left unused.
            QVERIFY(!isMapped(QString::fromUtf8(KELVANE_NDI_STANDIN_NO_AUDIO)));

            // The search runs again on the next load.
            QVERIFY(copyStandIn(next));
            QVERIFY(runtime.load());
            QCOMPARE(runtime.loadedPath(), next);
            QVERIFY(!isMapped(QString::fromUtf8(KELVANE_NDI_STANDIN_NO_AUDIO)));
        }
        QCOMPARE(isNdiRuntimeInstalled(), false);

        qputenv("RYX_NDI_DLL", KELVANE_NDI_STANDIN);
        qputenv("NDISTANDIN_INIT_FAIL", "1");
        {
            NdiRuntime runtime;
            QVERIFY(!runtime.load());
            QVERIFY(!isMapped(QString::fromUtf8(KELVANE_NDI_STANDIN)));
        }
        qunsetenv("NDISTANDIN_INIT_FAIL");
    }

    void twoBindingsInitialiseOnce()
    {
        test::NdiStandIn standIn;
        standIn.reset();
        const QString path = QString::fromUtf8(KELVANE_NDI_STANDIN);
        QTest::ignoreMessage(QtInfoMsg, qPrintable(u"NDI runtime loaded from "_s + path));
        auto first = std::make_unique<NdiRuntime>();
        QVERIFY(first->load());
        // Loading a loaded binding again succeeds and must not initialise again; the count of 1
        // below covers this call too.
        QVERIFY(first->load());
        auto second = std::make_unique<NdiRuntime>();
        QTest::ignoreMessage(QtInfoMsg, qPrintable(u"NDI runtime loaded from "_s + path));
        QVERIFY(second->load());
        QCOMPARE(standIn.calls("NDIlib_initialize"), 1);

        // The bindings are held by pointer so the test can end them one at a time. With the second
        // one alive, destroying the library would pull it from under a user.
        first.reset();
        QCOMPARE(standIn.calls("NDIlib_destroy"), 0);
        second.reset();
        QCOMPARE(standIn.calls("NDIlib_destroy"), 1);

        // The next binding starts the library afresh.
        QTest::ignoreMessage(QtInfoMsg, qPrintable(u"NDI runtime loaded from "_s + path));
        NdiRuntime third;
        QVERIFY(third.load());
        QCOMPARE(standIn.calls("NDIlib_initialize"), 2);
    }

    // The records handed to the library, field by field.
    void senderAndFrameRecords()
    {
        test::NdiStandIn standIn;
        standIn.reset();
        QTest::ignoreMessage(QtInfoMsg, QRegularExpression(u"NDI runtime loaded from"_s));
        {
            NdiRuntime runtime;
            // Without a loaded library there is nothing to create a sender with, and the call has
            // to say so by returning false.
            QVERIFY(!runtime.createSender(u"Early"_s));
            QVERIFY(runtime.load());
            QVERIFY(runtime.createSender(u"Chapel — Screen 1"_s));
            // A second request reports success but keeps the existing sender: one create call, and
            // the first name stays. The dash in that name also checks the UTF-8 conversion.
            QVERIFY(runtime.createSender(u"Other"_s));
            QCOMPARE(standIn.calls("NDIlib_send_create"), 1);
            const QList<NdiStandInSender> senders = standIn.senders();
            QCOMPARE(senders.size(), 1);
            QCOMPARE(QString::fromUtf8(senders[0].name), u"Chapel — Screen 1"_s);
            QCOMPARE(senders[0].hasGroups, 0);
            QCOMPARE(senders[0].clockVideo, 1);
            QCOMPARE(senders[0].clockAudio, 1);

            // Two rows of three pixels at four bytes each, so the stride is 12. All 24 values
            // differ, so a swapped row, channel or length shows in the byte comparison.
            const uchar pixels[2 * 12] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16,
                                          17, 18, 19, 20, 21, 22, 23, 24};
            runtime.sendVideo(nullptr, 3, 2, 12, 30, 1);
            QCOMPARE(standIn.calls("NDIlib_send_send_video_v2"), 0);
            runtime.sendVideo(pixels, 3, 2, 12, 30, 1);
            const test::NdiStandIn::Frame frame = standIn.lastFrame(u"Chapel — Screen 1"_s);
            QVERIFY(frame.valid);
            QCOMPARE(frame.record.width, 3);
            QCOMPARE(frame.record.height, 2);
            QCOMPARE(frame.record.stride, 12);
            // The first letter sits in the lowest byte: 0x42, 0x47, 0x52, 0x41 give 0x41524742.
            QCOMPARE(frame.record.fourCC, uint32_t('B' | 'G' << 8 | 'R' << 16 | 'A' << 24));
            QCOMPARE(frame.record.frameRateN, 30);
            QCOMPARE(frame.record.frameRateD, 1);
            // Derived from the picture size, 3 / 2, which a float holds exactly.
            QCOMPARE(frame.record.pictureAspectRatio, 1.5f);
            QCOMPARE(frame.record.frameFormatType, 1);
            QCOMPARE(frame.record.timecode, std::numeric_limits<int64_t>::max());
            QCOMPARE(frame.record.timestamp, 0);
            QCOMPARE(frame.record.hasMetadata, 0);
            QCOMPARE(frame.bytes, QByteArray(reinterpret_cast<const char*>(pixels), sizeof pixels));

            runtime.destroySender();
            QCOMPARE(standIn.senders().size(), 0);
            // Sending without a sender is a silent no-op, so the count stays at 1. The sender
            // created next is left open for the binding's destructor to close.
            runtime.sendVideo(pixels, 3, 2, 12, 30, 1);
            QCOMPARE(standIn.calls("NDIlib_send_send_video_v2"), 1);
            QVERIFY(runtime.createSender(u"Again"_s));
        }
        // The binding's end takes its sender along.
        QCOMPARE(standIn.calls("NDIlib_send_destroy"), 2);
        QCOMPARE(standIn.senders().size(), 0);
    }

    void findAndReceive()
    {
        test::NdiStandIn standIn;
        QTest::ignoreMessage(QtInfoMsg, QRegularExpression(u"NDI runtime loaded from"_s));
        NdiRuntime runtime;
        QVERIFY(runtime.load());
        QVERIFY(runtime.canReceive());
        qputenv("NDISTANDIN_SOURCES", "CAMERA (Front);HALL-PC (Slides)");
        NdiFindHandle finder = runtime.createFinder();
        QVERIFY(finder);
        // A negative time-out must still return the list instead of failing or waiting without
        // end.
        QCOMPARE(runtime.sourceNames(finder, -5), (QStringList{u"CAMERA (Front)"_s, u"HALL-PC (Slides)"_s}));
        runtime.destroyFinder(finder);
        qunsetenv("NDISTANDIN_SOURCES");

        NdiRecvHandle receiver = runtime.createReceiver(u"CAMERA (Front)"_s);
        QVERIFY(receiver);
        NdiVideoFrame frame;
        const uchar* data = nullptr;
        int width = 0, height = 0, stride = 0;
        uint32_t fourCC = 0;
        // Nothing within the time-out: nothing to hand back.
        QVERIFY(!runtime.captureVideo(receiver, 5, &data, &width, &height, &stride, &fourCC, &frame));
        QCOMPARE(standIn.framesOutstanding(), 0);

        // Set after the receiver exists, so the capture above had nothing to deliver and this one
        // does. Eight UYVY pixels take 16 bytes; the stride of 20 shows that the reported stride
        // comes from the frame and is not worked out from the width.
        qputenv("NDISTANDIN_RECV_WIDTH", "8");
        qputenv("NDISTANDIN_RECV_HEIGHT", "4");
        qputenv("NDISTANDIN_RECV_RATE", "1000/1");
        qputenv("NDISTANDIN_RECV_FOURCC", "UYVY");
        qputenv("NDISTANDIN_RECV_STRIDE", "20");
        QVERIFY(runtime.captureVideo(receiver, 100, &data, &width, &height, &stride, &fourCC, &frame));
        QVERIFY(data);
        QCOMPARE(width, 8);
        QCOMPARE(height, 4);
        QCOMPARE(stride, 20);
        QCOMPARE(fourCC, uint32_t('U' | 'Y' << 8 | 'V' << 16 | 'Y' << 24));
        // A successful capture leaves the frame with the caller, who owes one freeVideo for it.
        QCOMPARE(standIn.framesOutstanding(), 1);
        runtime.freeVideo(receiver, &frame);
        QCOMPARE(standIn.framesOutstanding(), 0);

        // A frame without pixels is handed back at once.
        qputenv("NDISTANDIN_RECV_NULL_DATA", "1");
        // The output pointers may be null. A false result means there is nothing to free, so the
        // binding itself has to return the frame.
        QVERIFY(!runtime.captureVideo(receiver, 100, nullptr, nullptr, nullptr, nullptr, nullptr, &frame));
        QCOMPARE(standIn.framesOutstanding(), 0);
        for (const char* name : {"NDISTANDIN_RECV_WIDTH", "NDISTANDIN_RECV_HEIGHT", "NDISTANDIN_RECV_RATE",
                                 "NDISTANDIN_RECV_FOURCC", "NDISTANDIN_RECV_STRIDE", "NDISTANDIN_RECV_NULL_DATA"})
            qunsetenv(name);
        runtime.destroyReceiver(receiver);
    }
};

// QCoreApplication is enough here, so the test runs without a display.
QTEST_GUILESS_MAIN(NdiRuntimeTest)
#include "tst_ndiruntime.moc"
