// The start-up card on its own (contents, placement, fades, its pictures through grab())
// and inside the real program, started in fresh homes with the window log on.
#include "dialogs/SplashOverlay.h"
#include "render/widgets/Fonts.h"
#include "render/widgets/ShellIntervals.h"

#include <QApplication>
#include <QBoxLayout>
#include <QDateTime>
#include <QDir>
#include <QEasingCurve>
#include <QFile>
#include <QLabel>
#include <QPointer>
#include <QProcess>
#include <QPropertyAnimation>
#include <QScreen>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QVariantAnimation>

#include <cmath>
#include <csignal>
#include <memory>

using namespace Qt::StringLiterals;
using namespace ryx;

namespace {

// The card mark test compares this colour exactly. The hairline test goes through isAccent
// instead, because the sweeping bar can have blended edges.
constexpr QRgb kAccent = qRgb(200, 16, 46);

// Takes a range around kAccent rather than the exact value, so a slightly blended pixel still
// counts. The grey track fails on its low red and white fails on its high green.
bool isAccent(QRgb pixel)
{
    return qRed(pixel) > 170 && qGreen(pixel) < 50 && qBlue(pixel) < 80;
}

// The labels and layout items of the card, top to bottom, by name or spacing.
QStringList contentsInOrder(QLayout* layout)
{
    // Nested layouts are walked by recursion and written as "(row: ...)" whichever way they run. A
    // spacer is reported by its height alone, so one with height 0 reads as "stretch"; a fixed
    // horizontal gap inside a row would read the same way.
    QStringList items;
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem* item = layout->itemAt(i);
        if (item->widget())
            items << item->widget()->objectName();
        else if (item->layout())
            items << u"(row: %1)"_s.arg(contentsInOrder(item->layout()).join(u", "_s));
        else if (item->spacerItem() && item->spacerItem()->sizeHint().height() > 0)
            items << QString::number(item->spacerItem()->sizeHint().height());
        else if (item->spacerItem())
            items << u"stretch"_s;
    }
    return items;
}

// Alpha where the largest coveringLayers of the card's shadow layers overlap: black drawn
// over black at each layer's alpha.
int composedShadowAlpha(int coveringLayers)
{
    // Layer i has a = 24 - 3i and its own alpha, cut to a whole number: 0, 3, 6, 9, 12, 15, 18, 21
    // for i = 0 to 7. Each layer lets through 1 - alpha/255 of what is below, so the factors
    // multiply. All eight leave about 0.712 clear, which gives 73; the first three alone give 9.
    // The formula has to stay in step with the card's painting.
    double clear = 1.0;
    for (int i = 0; i < coveringLayers; ++i) {
        const int a = 24 - 3 * i;
        clear *= 1.0 - int((1.0 - a / 24.0) * 70 * 0.35) / 255.0;
    }
    return int(std::lround((1.0 - clear) * 255));
}

// A throwaway home directory for one run of the real program, with readers for the window log the
// program writes there. The directory and the log go away with the object, so it must outlive the
// process.
struct Home
{
    Home()
    {
        for (const QString& sub : {u".config"_s, u".local/share"_s, u"run"_s})
            QDir(dir.path()).mkpath(sub);
        // The runtime directory is meant to be private to its owner, so group and others get no
        // access.
        QFile::setPermissions(dir.filePath(u"run"_s), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    QString log() const { return dir.filePath(u".local/share/Morvath/Kelvane/windows-diag.log"_s); }
    // Reads the file afresh on each call, which is what lets the tests poll it while the program
    // is writing. A log that does not exist yet gives an empty list, not an error.
    QList<QByteArray> logLines() const
    {
        QFile file(log());
        return file.open(QIODevice::ReadOnly) ? file.readAll().split('\n') : QList<QByteArray>{};
    }
    // Time of the first line of this kind for the class, or null.
    QDateTime at(const QByteArray& kind, const QByteArray& className) const
    {
        // Only the first match counts. The double spaces on both sides make kind and class match
        // as whole columns, so a class whose name merely begins with className is passed over. The
        // time stamp is the text before the first space of the line.
        for (const QByteArray& line : logLines()) {
            if (line.contains("  " + kind + "  " + className + "  "))
                return QDateTime::fromString(QString::fromLatin1(line.left(line.indexOf(' '))), Qt::ISODateWithMs);
        }
        return {};
    }
    QTemporaryDir dir;
};

} // namespace

// Qt Test runs init() before each test and each data row, so a test may change the language or the
// interval scale without putting it back.
class SplashTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // These names decide which settings file a plain QSettings() opens, so they must be set
        // before init() writes the language. The contents test expects this version number on the
        // card.
        QCoreApplication::setOrganizationName(u"Morvath"_s);
        QCoreApplication::setApplicationName(u"Kelvane"_s);
        QCoreApplication::setApplicationVersion(u"2.5.1"_s);
        registerBundledFonts();
    }

    void init()
    {
        // captionFonts leaves its language in the settings and the fade tests leave a shortened
        // interval scale; both are put back here. The setting is written before
        // forgetInterfaceLanguage(), in the same order as captionFonts does it.
        QSettings().setValue(u"prefs/language"_s, u"en"_s);
        forgetInterfaceLanguage();
        setShellIntervalScaleForTest(1.0);
    }

    void contentsInOrder()
    {
        SplashOverlay splash;
        QCOMPARE(splash.width(), 508);
        // The leading :: is needed because this slot has the same name as the free function and
        // would hide it.
        QCOMPARE(::contentsInOrder(splash.layout()),
                 (QStringList{u"splashMark"_s, u"16"_s, u"splashTitle"_s, u"6"_s, u"splashTagline"_s, u"28"_s,
                              u"(row: splashVerseRule, (row: splashVerse, splashReference))"_s, u"28"_s,
                              u"progressHairline"_s, u"12"_s,
                              u"(row: splashStarting, stretch, splashVersion)"_s}));
        const auto text = [&splash](const char* name) {
            return splash.findChild<QLabel*>(QString::fromLatin1(name))->text();
        };
        QCOMPARE(text("splashTitle"), u"Kelvane"_s);
        QCOMPARE(text("splashTagline"), u"the room speaks. the slides follow."_s);
        QCOMPARE(text("splashReference"), u"John 14:6"_s);
        QCOMPARE(text("splashStarting"), u"Starting…"_s);
        QCOMPARE(text("splashVersion"), u"Version 2.5.1"_s);

        // The verse wraps inside the card instead of widening it.
        auto* verse = splash.findChild<QLabel*>(u"splashVerse"_s);
        QVERIFY(verse->wordWrap());
        // More than two font heights means the text really broke into several lines. Its right
        // edge must also stay left of 508 - 56 = 452.
        QVERIFY(verse->height() > 2 * verse->fontMetrics().height());
        QVERIFY(verse->geometry().right() < 508 - 56);
        QCOMPARE(splash.height(), splash.sizeHint().height());
        QVERIFY(splash.windowFlags().testFlag(Qt::FramelessWindowHint));
        QVERIFY(splash.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        QVERIFY(splash.testAttribute(Qt::WA_TranslucentBackground));
        QVERIFY(splash.testAttribute(Qt::WA_DeleteOnClose));
    }

    void captionFonts_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("family");
        QTest::addColumn<double>("referenceSpacing");
        QTest::newRow("en") << u"en"_s << u"Geist Mono"_s << 1.5;
        // Arabic letters join up, and extra spacing would pull them apart, so the reference is
        // expected with none and in the other family.
        QTest::newRow("ar") << u"ar"_s << u"Geist"_s << 0.0;
    }

    void captionFonts()
    {
        QFETCH(QString, language);
        QFETCH(QString, family);
        QFETCH(double, referenceSpacing);
        QSettings().setValue(u"prefs/language"_s, language);
        forgetInterfaceLanguage();
        // The card is built after the language change, so its labels take their fonts under the
        // new language.
        SplashOverlay splash;
        for (const QString& name : {u"splashReference"_s, u"splashStarting"_s, u"splashVersion"_s}) {
            const QFont font = splash.findChild<QLabel*>(name)->font();
            QCOMPARE(font.family(), family);
            QCOMPARE(font.pixelSize(), 11);
            QCOMPARE(font.letterSpacing(), name == u"splashReference"_s ? referenceSpacing : 0.0);
        }
    }

    void centredOnAvailableArea()
    {
        auto* splash = new SplashOverlay;
        QPointer<SplashOverlay> guard(splash);
        splash->show();
        QVERIFY(QTest::qWaitForWindowExposed(splash));
        QCOMPARE(splash->geometry().center(), splash->screen()->availableGeometry().center());
        delete splash;
    }

    // Opacity 0 at construction, rising on show; fadeIn drops it to 0 again, and its timer
    // then fades the card out and deletes it, no sooner than hold plus fade.
    void fadesInThenDismissesItself()
    {
        setShellIntervalScaleForTest(0.1); // 30 ms fades, a 450 ms hold
        QPointer<SplashOverlay> splash = new SplashOverlay;
        QCOMPARE(splash->windowOpacity(), 0.0);
        splash->show();
        // Waiting for full opacity first makes the drop to 0 after fadeIn() a real change and not
        // the tail of the first fade.
        QTRY_COMPARE(splash->windowOpacity(), 1.0);
        splash->fadeIn();
        QCOMPARE(splash->windowOpacity(), 0.0);
        QElapsedTimer since;
        since.start();
        QTRY_COMPARE(splash->windowOpacity(), 1.0);
        // The QPointer turns null when the card deletes itself, so this waits for the deletion,
        // not just for opacity 0.
        QTRY_VERIFY_WITH_TIMEOUT(!splash, 5000);
        // The clock starts just after fadeIn() returns, so it can read a little less than the
        // timers' own span; 5 ms are allowed for that, making the limit 475 ms.
        QVERIFY2(since.elapsed() >= 450 + 30 - 5, qPrintable(QString::number(since.elapsed())));
    }

    void secondDismissIsIgnored()
    {
        setShellIntervalScaleForTest(0.5);
        QPointer<SplashOverlay> splash = new SplashOverlay;
        splash->show();
        QTRY_COMPARE(splash->windowOpacity(), 1.0);
        splash->dismiss();
        // At half scale the fade lasts 150 ms, so 40 ms should land inside it. The check that
        // follows proves the card was caught part way.
        QTest::qWait(40);
        const double partWay = splash->windowOpacity();
        QVERIFY(partWay < 1.0 && partWay > 0.0);
        splash->dismiss();
        splash->fadeIn(); // main's step after a click must not bring it back
        // A second fade would show up as another animation child of the card, and a restarted one
        // as an opacity above partWay.
        QCOMPARE(splash->findChildren<QPropertyAnimation*>().size(), 1);
        QVERIFY(splash->windowOpacity() <= partWay);
        QTRY_VERIFY_WITH_TIMEOUT(!splash, 5000);
    }

    void clickDuringFadeInFadesOutFromThere()
    {
        QPointer<SplashOverlay> splash = new SplashOverlay;
        splash->show();
        QVERIFY(QTest::qWaitForWindowExposed(splash));
        // Runs at full scale, where the fade-in takes 300 ms, to leave time to click before it
        // ends. The check below that atClick is under 1.0 confirms the click came in time.
        QTRY_VERIFY(splash->windowOpacity() > 0.2);
        QTest::mouseClick(splash, Qt::LeftButton, {}, QPoint(100, 100));
        const double atClick = splash->windowOpacity();
        QVERIFY2(atClick < 1.0, qPrintable(QString::number(atClick)));
        double last = atClick;
        bool monotonic = true;
        QElapsedTimer fading;
        fading.start();
        // The card can be deleted during qWait, so the pointer is tested again before each
        // reading. The time limit ends the loop if the card never goes.
        while (splash && fading.elapsed() < 5000) {
            monotonic = monotonic && splash->windowOpacity() <= last;
            last = splash->windowOpacity();
            QTest::qWait(5);
        }
        QVERIFY(!splash);
        QVERIFY(monotonic);
    }

    void appMarkSizes_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<double>("ratio");
        QTest::addColumn<int>("device");
        QTest::newRow("44 at 2") << 44 << 2.0 << 88;
        QTest::newRow("44 at 1") << 44 << 1.0 << 44;
        // 10 * 1.25 = 12.5 device pixels, which must round up to 13.
        QTest::newRow("half away from zero") << 10 << 1.25 << 13;
        QTest::newRow("44 at 1.5") << 44 << 1.5 << 66;
    }

    void appMarkSizes()
    {
        QFETCH(int, size);
        QFETCH(double, ratio);
        QFETCH(int, device);
        const QPixmap mark = appMarkPixmap(size, ratio);
        QCOMPARE(mark.size(), QSize(device, device));
        QCOMPARE(mark.devicePixelRatio(), ratio);
    }

    void appMarkSquares()
    {
        const QImage mark = appMarkPixmap(44, 2.0).toImage();
        QCOMPARE(mark.size(), QSize(88, 88));
        // Centres are fractions of the side: 0.34 * 88 is about 30 and 0.66 * 88 about 58. The
        // other two opaque samples sit at a quarter and three quarters of the side.
        QCOMPARE(mark.pixel(30, 30), kAccent);               // upper-left square, centre 0.34 s
        QCOMPARE(mark.pixel(58, 58), qRgb(255, 255, 255));   // lower-right square, centre 0.66 s
        QCOMPARE(mark.pixel(66, 22), qRgb(10, 10, 10));      // the tile between them
        QCOMPARE(mark.pixel(22, 66), qRgb(10, 10, 10));
        QCOMPARE(qAlpha(mark.pixel(0, 0)), 0);                // outside the rounded corner
        QCOMPARE(qAlpha(mark.pixel(87, 87)), 0);
    }

    void cardShadowAndOutline()
    {
        SplashOverlay splash;
        const QImage picture = splash.grab().toImage().convertToFormat(QImage::Format_ARGB32);
        // The positions below take one image pixel for each layout unit, and a margin of 24 pixels
        // around the card to hold the shadow.
        const int x = picture.width() / 2;
        const int h = picture.height();
        // The outline sits on the inner rectangle's top row; the card fill just inside.
        QCOMPARE(picture.pixel(x, 24), qRgb(0x2a, 0x2a, 0x2a));
        QCOMPARE(picture.pixel(x, h - 25), qRgb(0x2a, 0x2a, 0x2a));
        QCOMPARE(picture.pixel(24, h / 2), qRgb(0x2a, 0x2a, 0x2a));
        QCOMPARE(picture.pixel(30, 30), qRgb(0x1a, 0x1a, 0x1a));
        // Shadow layers a = 24..3 reach a pixels out and sit 8 down: the row k pixels below
        // the card lies under the layers with a + 8 > k, the row j pixels above it under
        // those with a >= 9 + j.
        for (int k = 0; k < 24; ++k) {
            // Both conditions favour larger a, so the layers counted are the largest ones, as
            // composedShadowAlpha expects. Below the card, k = 0 has all 8 layers (73) and k = 23
            // only a = 24, 21 and 18 (9). Above it, k = 0 has the 6 layers from 24 to 9 (42), and
            // from k = 16 on there are none.
            int below = 0;
            int above = 0;
            for (int a = 24; a > 0; a -= 3) {
                below += a + 8 > k ? 1 : 0;
                above += a >= 9 + k ? 1 : 0;
            }
            const int under = qAlpha(picture.pixel(x, h - 24 + k));
            // One step of difference is allowed because the painter rounds to 8 bits after each
            // layer, while the helper rounds once at the end.
            QVERIFY2(std::abs(under - composedShadowAlpha(below)) <= 1,
                     qPrintable(u"below %1: %2 vs %3"_s.arg(k).arg(under).arg(composedShadowAlpha(below))));
            const int over = qAlpha(picture.pixel(x, 23 - k));
            QVERIFY2(std::abs(over - composedShadowAlpha(above)) <= 1,
                     qPrintable(u"above %1: %2 vs %3"_s.arg(k).arg(over).arg(composedShadowAlpha(above))));
        }
        // The deepest shadow, straight under the card, is dark and clearly visible.
        QVERIFY(qAlpha(picture.pixel(x, h - 20)) >= 70);
        QCOMPARE(qAlpha(picture.pixel(0, 0)), 0);
    }

    void hairlineAtTimes_data()
    {
        QTest::addColumn<int>("ms");
        QTest::newRow("start, all left of the edge") << 0;
        QTest::newRow("entering, clipped at the left") << 360;
        QTest::newRow("middle") << 700;
        QTest::newRow("leaving, clipped at the right") << 1150;
        // The last millisecond is used because the sweep loops without end: at 1400 it would
        // already be back at the start.
        QTest::newRow("end, all past the edge") << 1399;
    }

    void hairlineAtTimes()
    {
        QFETCH(int, ms);
        SplashOverlay splash;
        auto* hairline = splash.findChild<QWidget*>(u"progressHairline"_s);
        QVERIFY(hairline);
        QCOMPARE(hairline->height(), 2);
        auto* sweep = hairline->findChild<QVariantAnimation*>();
        QVERIFY(sweep);
        QCOMPARE(sweep->state(), QAbstractAnimation::Running);
        QCOMPARE(sweep->loopCount(), -1);
        // The animation keeps running, but it advances only from the event loop, and nothing
        // returns there before the picture is taken.
        sweep->setCurrentTime(ms);
        const QImage picture = splash.grab().toImage().convertToFormat(QImage::Format_ARGB32);
        const QRect line = hairline->geometry();
        // The bar is 0.3 of the line wide and its left edge travels from -0.3 to 1.0 of the width.
        // At 700 ms the easing gives 0.5, so the bar covers 0.35 to 0.65; at 360 ms it starts near
        // -0.13 and only its right part shows.
        const double position = -0.3 + 1.3 * QEasingCurve(QEasingCurve::InOutQuad).valueForProgress(ms / 1400.0);
        const double left = line.width() * position;
        const double right = left + line.width() * 0.3;
        int accentColumns = 0;
        // Three columns beyond each end are looked at too, to show that the bar is clipped to the
        // line. Columns within 1.5 of a bar edge are not judged, as they may be blended.
        for (int column = -3; column < line.width() + 3; ++column) {
            const QRgb pixel = picture.pixel(line.x() + column, line.y() + 1);
            const bool inside = column >= 0 && column < line.width();
            if (column + 1.5 < left || column - 1.5 > right || !inside)
                QVERIFY2(!isAccent(pixel), qPrintable(u"column %1 at %2 ms"_s.arg(column).arg(ms)));
            else if (column - 1.5 > left && column + 1.5 < right)
                QVERIFY2(isAccent(pixel), qPrintable(u"column %1 at %2 ms"_s.arg(column).arg(ms)));
            accentColumns += isAccent(pixel) ? 1 : 0;
        }
        // The faint track shows where the bar is not.
        if (left > 3 || right < line.width() - 3) {
            // Samples a column the bar does not cover, on the left if there is room and otherwise
            // on the right. The red value must lie between 34 and 51, a little lighter than the
            // card's 26, and equal green.
            const int trackColumn = left > 3 ? 1 : line.width() - 2;
            const QRgb track = picture.pixel(line.x() + trackColumn, line.y());
            QVERIFY(qRed(track) > 0x1a + 8 && qRed(track) < 0x1a + 25 && qRed(track) == qGreen(track));
        }
        QVERIFY(accentColumns <= int(line.width() * 0.3) + 2);
    }

    // The real program: the splash before the main window, and its hide no sooner than
    // the hold after the main window plus the fade-out allow.
    void realProgram_data()
    {
        QTest::addColumn<QString>("noSplash");
        QTest::addColumn<bool>("shown");
        // A null string leaves the variable unset, which differs from setting it to some text. Of
        // the values tried, only "1" suppresses the card.
        QTest::newRow("unset") << QString() << true;
        QTest::newRow("1") << u"1"_s << false;
        QTest::newRow("0") << u"0"_s << true;
        QTest::newRow("true") << u"true"_s << true;
    }

    void realProgram()
    {
        QFETCH(QString, noSplash);
        QFETCH(bool, shown);
        Home home;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(u"HOME"_s, home.dir.path());
        env.insert(u"XDG_CONFIG_HOME"_s, home.dir.filePath(u".config"_s));
        env.insert(u"XDG_DATA_HOME"_s, home.dir.filePath(u".local/share"_s));
        env.insert(u"XDG_RUNTIME_DIR"_s, home.dir.filePath(u"run"_s));
        env.insert(u"QT_QPA_PLATFORM"_s, u"offscreen"_s);
        env.insert(u"RYX_WINDOW_SPY"_s, u"1"_s);
        env.insert(u"RYX_NO_LAUNCH_SHEETS"_s, u"1"_s);
        // Removes a value inherited from the shell that runs the tests, which would otherwise
        // spoil the "unset" row.
        env.remove(u"RYX_NO_SPLASH"_s);
        if (!noSplash.isNull())
            env.insert(u"RYX_NO_SPLASH"_s, noSplash);
        QProcess program;
        program.setProcessEnvironment(env);
        program.start(QStringLiteral(KELVANE_BINARY), {});
        QVERIFY(program.waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(home.at("SHOW", "ryx::ShellWindow").isValid(), 60000);
        const QDateTime mainShown = home.at("SHOW", "ryx::ShellWindow");
        const QDateTime splashShown = home.at("SHOW", "ryx::SplashOverlay");
        QCOMPARE(splashShown.isValid(), shown);
        if (shown) {
            QVERIFY(splashShown <= mainShown);
            QVERIFY(home.logLines().first().contains("SHOW  ryx::SplashOverlay"));
        }
        // Only the unset row waits for the card to hide, nearly five seconds after the main
        // window; the other rows that show it check its appearance alone.
        if (shown && noSplash.isNull()) {
            QTRY_VERIFY_WITH_TIMEOUT(home.at("HIDE", "ryx::SplashOverlay").isValid(), 60000);
            const qint64 stayed = mainShown.msecsTo(home.at("HIDE", "ryx::SplashOverlay"));
            // The hold is a precise timer, but the fade is an animation, which may take its
            // last step up to one animation tick (16 ms) before its nominal end; both log
            // times are cut to whole milliseconds.
            QVERIFY2(stayed >= 4500 + 300 - 16 - 2, qPrintable(QString::number(stayed)));
        } else if (!shown) {
            // Gives a card that comes up late time to reach the log, where the final check would
            // find it.
            QTest::qWait(500);
        }
        ::kill(pid_t(program.processId()), SIGTERM);
        QVERIFY(program.waitForFinished(60000));
        // A process killed outright by SIGTERM would be reported as a crash, so this requires the
        // program to catch the signal and quit with code 0.
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 0);
        QCOMPARE(home.at("SHOW", "ryx::SplashOverlay").isValid(), shown);
    }
};

// Written out instead of using QTEST_MAIN because the paths must be in the environment before the
// application object and the first QSettings exist. The directory is declared before the
// application, so it is removed only after the application is gone.
int main(int argc, char* argv[])
{
    // Settings of the card's own tests stay out of the user's home.
    QTemporaryDir home;
    qputenv("HOME", home.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", (home.path() + u"/.config"_s).toLocal8Bit());
    qputenv("XDG_DATA_HOME", (home.path() + u"/.local/share"_s).toLocal8Bit());
    QApplication app(argc, argv);
    SplashTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_splash.moc"
