/*
 * Converts small decks and PDFs into numbered page images and checks the pages, the error texts
 * and what is left behind. Most tests call the conversion through convertOnWorker, which runs it
 * on another thread and waits. Where LibreOffice has to misbehave or be watched, a shell script
 * takes its place through RYX_SOFFICE; init() clears that variable before each test, so no script
 * carries over. The tests without a script need an installed LibreOffice, and the password row
 * needs qpdf.
 */
#include "import/OdpFixture.h"
#include "import/PptxFixture.h"
#include "import/PythonZip.h"
#include "import/StandInScripts.h"
#include "import/decks/OfficeDecks.h"
#include "import/decks/PdfPages.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <atomic>
#include <functional>

using namespace Qt::StringLiterals;
using namespace ryx;
using ryx::test::groupMembers;
using ryx::test::readAll;
using ryx::test::writeScript;

namespace {

// Conversions run on a worker thread, as the program runs them.
void onWorker(const std::function<void()>& work)
{
    // Returns only when the work is done, so a caller may let its lambda refer to local variables
    // and read them straight afterwards.
    std::unique_ptr<QThread> thread(QThread::create(work));
    thread->start();
    thread->wait();
}

QStringList convertOnWorker(const QString& deck, const QString& output, QString* error, SofficeTimeouts timeouts = {})
{
    QStringList pages;
    onWorker([&] { pages = convertDeckToSlideImages(deck, output, error, timeouts); });
    return pages;
}

// A PDF whose pages have the given sizes in points.
bool writePdf(const QString& path, const QList<QSizeF>& pages)
{
    QPdfWriter writer(path);
    // Without margins the origin of the painter is the corner of the page, so the red square drawn
    // below covers the first pixel, which pdfPages() looks at.
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    writer.setPageSize(QPageSize(pages.first(), QPageSize::Point));
    QPainter painter(&writer);
    for (int i = 0; i < pages.size(); ++i) {
        if (i > 0) {
            // A new size applies to the page that starts next, so it has to be set before
            // newPage(). The size of the first page is set before the painter begins for the same
            // reason.
            writer.setPageSize(QPageSize(pages.at(i), QPageSize::Point));
            writer.newPage();
        }
        // At the writer's default of 1200 dots per inch, 100 units are a twelfth of an inch, or 6
        // points, so the square stays in the corner of even the smallest page.
        painter.fillRect(QRect(0, 0, 100, 100), Qt::red);
        painter.drawText(QPointF(50, 50), u"Page %1"_s.arg(i + 1));
    }
    return painter.end();
}

} // namespace

class TestOfficeDecks : public QObject
{
    Q_OBJECT

    QTemporaryDir m_work;
    // Raised on each call of folder(), so a data row or a second call with the same name does not
    // meet the output of an earlier one.
    int m_runs = 0;

    // Only makes up a path and creates nothing. Tests that put files there call mkpath first;
    // elsewhere the conversion has to create its output folder itself.
    QString folder(const QString& name) { return m_work.filePath(name + QString::number(++m_runs)); }

private slots:
    // Runs before each test function and each data row, so a test that sets no script gets the
    // LibreOffice found on the PATH.
    void init() { qunsetenv("RYX_SOFFICE"); }

    void suffixes_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("deck");
        for (const char* suffix : {"pdf", "pptx", "ppt", "ppsx", "pps", "key", "odp", "otp", "PDF", "Pptx"})
            QTest::addRow("%s", suffix) << u"/d/a.b."_s + QLatin1String(suffix) << true;
        // Only what follows the last dot of the file name counts: a.pdf.txt is a txt file, pdf has
        // no dot, a. has an empty suffix, and the dot in /d.pdf/a belongs to the folder.
        for (const char* path : {"/d/a.docx", "/d/a.pdf.txt", "/d/pdf", "/d/a.", "/d.pdf/a"})
            QTest::addRow("%s", path) << QString::fromLatin1(path) << false;
    }

    void suffixes()
    {
        QFETCH(QString, path);
        QFETCH(bool, deck);
        QCOMPARE(isDeckFile(path), deck);
    }

    void realConversion_data()
    {
        QTest::addColumn<QString>("suffix");
        QTest::newRow("odp") << u"odp"_s;
        QTest::newRow("pptx") << u"pptx"_s;
    }

    void realConversion()
    {
        QFETCH(QString, suffix);
        const QString deck = m_work.filePath(u"song.final."_s + suffix);
        const QList<test::ZipPart> parts = suffix == u"odp"_s
                                               ? test::odpDeck(3)
                                               : test::pptx::deck({test::pptx::textSlide(u"One"_s), test::pptx::textSlide(u"Two"_s),
                                                                   test::pptx::textSlide(u"Three"_s)});
        QVERIFY(test::writePythonZip(deck, parts));
        // The slash makes this a folder within a folder, neither of which exists yet, so the
        // conversion has to create both levels.
        const QString output = folder(u"out/"_s);
        // Starts with a text so that the check below proves that a successful conversion clears
        // the error.
        QString error = u"stale"_s;
        const QStringList pages = convertOnWorker(deck, output, &error);
        QCOMPARE(error, QString());
        QCOMPARE(pages, (QStringList{output + u"/page-001.png"_s, output + u"/page-002.png"_s, output + u"/page-003.png"_s}));
        for (const QString& page : pages)
            QCOMPARE(QImage(page).size(), QSize(1920, 1080));
        // The intermediate PDF is named after everything before the last dot and stays.
        QVERIFY(QFileInfo(output + u"/song.final.pdf"_s).isFile());
    }

    void macrosNeverRun()
    {
        const QString marker = m_work.filePath(u"macro-ran"_s);
        const QString deck = m_work.filePath(u"macro.odp"_s);
        QVERIFY(test::writePythonZip(deck, test::odpDeck(1, marker)));
        QString error;
        const QStringList pages = convertOnWorker(deck, folder(u"macro"_s), &error);
        // The page shows that the deck really was opened and converted; without it, an absent
        // marker would prove nothing about macros.
        QCOMPARE(pages.size(), 1);
        QVERIFY(!QFileInfo::exists(marker));
    }

    void argumentsAndProfile()
    {
        // The stand-in records what it was given and what its profile holds, then writes
        // the PDF LibreOffice would.
        const QString log = folder(u"log"_s);
        QVERIFY(QDir().mkpath(log));
        const QString pdf = log + u"/fixture.pdf"_s;
        QVERIFY(writePdf(pdf, {QSizeF(960, 540)}));
        // The arguments are written one to a line. The first names the profile folder and the
        // sixth the output folder, where the PDF must carry the base name of the deck. Mode and
        // settings are copied while the script runs, because the profile is gone once the
        // conversion returns.
        const QString script = writeScript(log + u"/soffice"_s, R"(
log=")" + log.toUtf8() + R"("
for a in "$@"; do printf '%s\n' "$a"; done > "$log/args"
profile=$(printf '%s' "$1" | sed 's|^-env:UserInstallation=file://||')
printf '%s' "$profile" > "$log/profile"
stat -c %a "$profile" > "$log/mode"
cp "$profile/user/registrymodifications.xcu" "$log/xcu"
cp "$log/fixture.pdf" "$6/-deck.pdf"
)");
        qputenv("RYX_SOFFICE", script.toLocal8Bit());
        QCOMPARE(findSoffice(), script);
        QVERIFY(isLibreOfficeAvailable());

        // The name begins with a dash, which a program could take for an option. It has to arrive
        // as an absolute path, as the last argument checked below.
        const QString deck = m_work.filePath(u"-deck.odp"_s);
        QVERIFY(test::writePythonZip(deck, test::odpDeck(1)));
        const QString output = folder(u"args"_s);
        QString error;
        const QStringList pages = convertOnWorker(QDir(m_work.path()).relativeFilePath(deck).prepend(m_work.path() + u"/"_s),
                                                  output, &error);
        QCOMPARE(error, QString());
        QCOMPARE(pages, QStringList{output + u"/page-001.png"_s});
        QCOMPARE(QImage(pages.first()).size(), QSize(1920, 1080));

        const QStringList args = QString::fromUtf8(readAll(log + u"/args"_s)).split(u'\n', Qt::SkipEmptyParts);
        QCOMPARE(args.size(), 7);
        QVERIFY2(QRegularExpression(u"^-env:UserInstallation=file:///"_s).match(args.at(0)).hasMatch(), qPrintable(args.at(0)));
        QCOMPARE(args.mid(1), (QStringList{u"--headless"_s, u"--convert-to"_s, u"pdf"_s, u"--outdir"_s,
                                           QFileInfo(output).absoluteFilePath(), QFileInfo(deck).absoluteFilePath()}));
        // Only the owner may enter the profile folder.
        QCOMPARE(readAll(log + u"/mode"_s).trimmed(), QByteArray("700"));
        const QByteArray xcu = readAll(log + u"/xcu"_s);
        QVERIFY(xcu.contains(R"(<prop oor:name="MacroSecurityLevel" oor:op="fuse"><value>3</value>)"));
        QVERIFY(xcu.contains(R"(<prop oor:name="DisableMacrosExecution" oor:op="fuse"><value>true</value>)"));
        const QString profile = QString::fromUtf8(readAll(log + u"/profile"_s));
        QVERIFY(!profile.isEmpty());
        // The path was recorded by the script, so this checks the very folder that was used, not
        // one worked out again here.
        QVERIFY(!QFileInfo::exists(profile));
    }

    void timeOutKillsTheGroup()
    {
        const QString log = folder(u"sleep"_s);
        QVERIFY(QDir().mkpath(log));
        // The script writes down its own process id, then leaves one sleep in the background and
        // waits for another. Ending the script alone would leave sleeps behind, so only ending the
        // whole group empties it.
        const QString script = writeScript(log + u"/soffice"_s, R"(
echo $$ > ")" + log.toUtf8() + R"(/pid"
printf '%s' "$1" > ")" + log.toUtf8() + R"(/profile"
sleep 60 &
sleep 60
)");
        qputenv("RYX_SOFFICE", script.toLocal8Bit());
        const QString deck = m_work.filePath(u"slow.pptx"_s);
        QVERIFY(test::writePythonZip(deck, test::pptx::deck({test::pptx::textSlide(u"x"_s)})));
        QString error;
        // The second number limits the conversion itself: 1.5 seconds against a script that sleeps
        // for 60.
        const QStringList pages = convertOnWorker(deck, folder(u"slow"_s), &error, {15000, 1500});
        QVERIFY(pages.isEmpty());
        QCOMPARE(error, u"LibreOffice timed out converting the deck."_s);
        const qint64 group = readAll(log + u"/pid"_s).trimmed().toLongLong();
        // An empty or unreadable file gives 0, which must not be used as a group. The script's
        // process id serves as the group id, so the script has to be started as the leader of a
        // group.
        QVERIFY(group > 1);
        // The group's other members are reaped by whoever adopted them.
        QTRY_COMPARE_WITH_TIMEOUT(groupMembers(group), QStringList(), 10000);
        const QString profile = QString::fromUtf8(readAll(log + u"/profile"_s)).remove(u"-env:UserInstallation=file://"_s);
        QVERIFY(!profile.isEmpty());
        QVERIFY(!QFileInfo::exists(profile));
    }

    // The cancel flag stops a conversion as the time-out does, well before the time-out,
    // and before anything starts when it is set already.
    void cancelKillsTheGroup()
    {
        const QString log = folder(u"cancelled"_s);
        QVERIFY(QDir().mkpath(log));
        const QString script = writeScript(log + u"/soffice"_s, R"(
echo $$ > ")" + log.toUtf8() + R"(/pid"
sleep 60 &
sleep 60
)");
        qputenv("RYX_SOFFICE", script.toLocal8Bit());
        const QString deck = m_work.filePath(u"cancelled.pptx"_s);
        QVERIFY(test::writePythonZip(deck, test::pptx::deck({test::pptx::textSlide(u"x"_s)})));
        std::atomic_bool cancel = false;
        QString error;
        // Begins with an entry, so an empty list afterwards can only come from the conversion's
        // own result.
        QStringList pages{u"not yet"_s};
        // convertOnWorker would block until the end, but here the flag has to be set while the
        // conversion runs, so the thread is handled by hand.
        std::unique_ptr<QThread> thread(QThread::create([&] {
            pages = convertDeckToSlideImages(deck, folder(u"cancelled-out"_s), &error, {15000, 120000, &cancel});
        }));
        thread->start();
        // Cancelling only after the script has reported in makes sure that a running process is
        // stopped, not one that was about to start.
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(log + u"/pid"_s), 15000);
        const qint64 group = readAll(log + u"/pid"_s).trimmed().toLongLong();
        QVERIFY(group > 1);
        cancel = true;
        QVERIFY(thread->wait(20000)); // far below the two minutes of the time-out
        QVERIFY(pages.isEmpty());
        QCOMPARE(error, u"The conversion was cancelled."_s);
        QTRY_COMPARE_WITH_TIMEOUT(groupMembers(group), QStringList(), 10000);

        // Set before the conversion: LibreOffice is never started.
        QFile::remove(log + u"/pid"_s);
        // The flag is still set from above. The pid file was removed just before, so its absence
        // afterwards shows that the script did not run again.
        const QStringList none = convertOnWorker(deck, folder(u"cancelled-early"_s), &error, {15000, 120000, &cancel});
        QVERIFY(none.isEmpty());
        QCOMPARE(error, u"The conversion was cancelled."_s);
        QVERIFY(!QFileInfo::exists(log + u"/pid"_s));
    }

    void standInFailures_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("executable");
        QTest::addColumn<QString>("error");
        QTest::newRow("exits without a PDF") << QByteArray("exit 0\n") << true
                                             << u"LibreOffice did not produce a PDF for this deck."_s;
        // The exit code makes no difference to the message: what is reported is that no PDF came
        // out.
        QTest::newRow("fails without a PDF") << QByteArray("exit 3\n") << true
                                             << u"LibreOffice did not produce a PDF for this deck."_s;
        QTest::newRow("cannot be started") << QByteArray("exit 0\n") << false << u"Could not launch LibreOffice."_s;
    }

    void standInFailures()
    {
        QFETCH(QByteArray, body);
        QFETCH(bool, executable);
        QFETCH(QString, error);
        const QString log = folder(u"fail"_s);
        QVERIFY(QDir().mkpath(log));
        const QString script = writeScript(log + u"/soffice"_s, body);
        // The script stays where it is and loses only its right to run, so starting it fails
        // although the file exists.
        if (!executable)
            QFile::setPermissions(script, QFile::ReadOwner | QFile::WriteOwner);
        qputenv("RYX_SOFFICE", script.toLocal8Bit());
        const QString deck = m_work.filePath(u"stale.odp"_s);
        QVERIFY(test::writePythonZip(deck, test::odpDeck(1)));
        // A PDF left from an earlier run must not count.
        const QString output = folder(u"stale"_s);
        QVERIFY(QDir().mkpath(output));
        // This is exactly the name the PDF of stale.odp would get. Accepting any PDF found there
        // would turn the old one into pages and hide the failure.
        QVERIFY(writePdf(output + u"/stale.pdf"_s, {QSizeF(960, 540)}));
        QString text;
        QVERIFY(convertOnWorker(deck, output, &text).isEmpty());
        QCOMPARE(text, error);
        QVERIFY(!QFileInfo::exists(output + u"/page-001.png"_s));
    }

    void programSearch()
    {
        // The variable names a file that does not exist, so the search has to go on to the PATH
        // instead of returning it.
        qputenv("RYX_SOFFICE", m_work.filePath(u"no-such-soffice"_s).toLocal8Bit());
        const QString onPath = QStandardPaths::findExecutable(u"soffice"_s);
        QVERIFY2(!onPath.isEmpty(), "LibreOffice (libreoffice-impress-nogui) is not installed");
        QCOMPARE(findSoffice(), onPath);

        const QByteArray path = qgetenv("PATH");
        // The work folder holds no program called soffice, so nothing can be found. Results are
        // only collected until the PATH is restored: a failed check leaves the function at once
        // and would leave the changed PATH to later tests.
        qputenv("PATH", m_work.path().toLocal8Bit());
        const QString found = findSoffice();
        const bool available = isLibreOfficeAvailable();
        // The suffix is in mixed case, while the message is expected to say KEY. The file has to
        // exist, or the conversion would complain about that first.
        const QString deck = m_work.filePath(u"none.Key"_s);
        QFile(deck).open(QIODevice::WriteOnly);
        QString error;
        const QStringList pages = convertDeckToSlideImages(deck, folder(u"none"_s), &error);
        qputenv("PATH", path);
        QCOMPARE(found, QString());
        QVERIFY(!available);
        QVERIFY(pages.isEmpty());
        QVERIFY2(error.startsWith(u"LibreOffice is required to import KEY files. Install it from https://"_s)
                     && error.endsWith(u", then re-import."_s),
                 qPrintable(error));
    }

    void pdfPages()
    {
        const QString pdf = m_work.filePath(u"pages.PDF"_s);
        QVERIFY(writePdf(pdf, {QSizeF(612, 792), QSizeF(960, 540), QSizeF(1024, 768), QSizeF(3000, 100)}));
        // A capitalised suffix is rendered directly: this stand-in would leave a marker.
        const QString marker = m_work.filePath(u"soffice-ran"_s);
        qputenv("RYX_SOFFICE", writeScript(m_work.filePath(u"marker-soffice"_s), "touch \"" + marker.toUtf8() + "\"\n").toLocal8Bit());
        const QString output = folder(u"pdf"_s) + u"/made/by/the/import"_s;
        QVERIFY(QDir().mkpath(output));
        // A small image already sits where the first page goes. The size check below fails unless
        // it is overwritten.
        QImage(10, 10, QImage::Format_RGB32).save(output + u"/page-001.png"_s);
        QString error = u"stale"_s;
        const QStringList pages = convertOnWorker(pdf, output, &error);
        QCOMPARE(error, QString());
        QVERIFY(!QFileInfo::exists(marker));
        // Each page is scaled to fit 1920 by 1080 with its proportions kept. 612 by 792 is bound
        // by its height: 1080 / 792 is about 1.364, which gives a width of 834.5, cut to 834. 3000
        // by 100 is bound by its width: 1920 / 3000 is 0.64, which gives a height of 64.
        const QList<QSize> sizes{{834, 1080}, {1920, 1080}, {1440, 1080}, {1920, 64}};
        QCOMPARE(pages.size(), sizes.size());
        for (int i = 0; i < sizes.size(); ++i) {
            // The page number starts at 1 and is padded with zeros to three digits.
            QCOMPARE(pages.at(i), output + u"/page-%1.png"_s.arg(i + 1, 3, 10, QLatin1Char('0')));
            QCOMPARE(QImage(pages.at(i)).size(), sizes.at(i));
        }
        QVERIFY(QImage(pages.first()).pixelColor(0, 0) == QColor(Qt::red));
    }

    void unreadablePdfs_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("error");
        QTest::newRow("password") << u"encrypted"_s << u"Could not open the PDF for rendering."_s;
        QTest::newRow("corrupt") << u"corrupt"_s << u"Could not open the PDF for rendering."_s;
        // The marker is filled in by unreadablePdfs(), since the path is not made up until the row
        // runs.
        QTest::newRow("missing") << u"missing"_s << u"File not found: %1"_s;
        QTest::newRow("output folder blocked") << u"blocked"_s << u"Could not create the output folder."_s;
    }

    void unreadablePdfs()
    {
        QFETCH(QString, kind);
        QFETCH(QString, error);
        const QString plain = folder(u"plain"_s) + u".pdf"_s;
        QVERIFY(writePdf(plain, {QSizeF(612, 792)}));
        QString pdf = folder(u"input"_s) + u".pdf"_s;
        QString output = folder(u"unreadable"_s);
        if (kind == u"encrypted"_s) {
            QProcess qpdf;
            qpdf.start(u"qpdf"_s, {u"--encrypt"_s, u"user"_s, u"owner"_s, u"256"_s, u"--"_s, plain, pdf});
            QVERIFY2(qpdf.waitForFinished() && qpdf.exitCode() == 0, "qpdf is missing");
        } else if (kind == u"corrupt"_s) {
            // The first 200 bytes keep the start of a real PDF, so the file is recognisable but
            // breaks off into filler.
            QFile file(pdf);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(readAll(plain).left(200) + QByteArray(300, 'x'));
        } else if (kind == u"missing"_s) {
            error = error.arg(pdf);
        } else {
            QVERIFY(QFile::copy(plain, pdf));
            // A plain file sits where the parent of the output folder would have to be, so sub
            // cannot be created under it. The PDF itself is a good copy, which leaves the folder
            // as the only cause.
            QFile blocker(output);
            QVERIFY(blocker.open(QIODevice::WriteOnly));
            output += u"/sub"_s;
        }
        QString text;
        QVERIFY(convertOnWorker(pdf, output, &text).isEmpty());
        QCOMPARE(text, error);
        QString direct;
        // Only these two rows fail because of the PDF itself, so only they are also given to the
        // renderer directly, which must report the same text.
        if (kind == u"encrypted"_s || kind == u"corrupt"_s) {
            QVERIFY(renderPdfPages(pdf, output, &direct).isEmpty());
            QCOMPARE(direct, error);
            // The error argument may be left out, and a failure must then still end in an empty
            // list.
            QVERIFY(renderPdfPages(pdf, output).isEmpty());
        }
    }
};

// Writing text with QPainter needs fonts, and those need a GUI application object, so the main
// function without a GUI would not do here.
QTEST_MAIN(TestOfficeDecks)
#include "tst_officedecks.moc"
