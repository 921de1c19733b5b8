/*
 * Checks the application theme and two logs switched on by environment variables, using real
 * widgets. The setup step installs the window spy and applies the theme to the one application
 * object; later tests read the result or create widgets of their own. Polishing a menu makes it
 * opaque and, with the layout spy on, adds a log line, while showing or hiding a window adds a
 * line to the other log. Tests run in the order declared, and the opaque-menu test needs the
 * layout log still absent, so it must stay ahead of the one that writes it.
 */
#include "app/Appearance.h"
#include "app/WindowSpy.h"

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QMenu>
#include <QPushButton>
#include <QStandardPaths>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace ryx;

namespace {

// The folder depends on the organisation and application names, which main sets before the tests
// run.
QString dataFile(const QString& name)
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + u'/' + name;
}

// A file that can't be opened gives an empty list, so a log not yet written counts as zero lines.
// Skipping empty parts drops the piece after the last line break.
QStringList linesOf(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    return QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
}

} // namespace

// Each test process has a home of its own, so the logs start absent.
class TestAppearance : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        qunsetenv("RYX_LAYOUT_SPY");
        qputenv("RYX_WINDOW_SPY", "true"); // only exactly "1" switches the spy on
        QVERIFY(!installWindowSpy(*qApp));
        qputenv("RYX_WINDOW_SPY", "1");
        QVERIFY(installWindowSpy(*qApp));
        applyTheme(*qApp);
    }

    void setsTheApplicationFontAndStyle()
    {
        const QFont font = QApplication::font();
        QCOMPARE(font.family(), u"Geist"_s);
        QCOMPARE(font.pixelSize(), 14);
        const QString sheet = qApp->styleSheet();
        QVERIFY(sheet.contains(u"#TopStatusBar"_s));
        QVERIFY(sheet.contains(u"QPushButton#Primary"_s));
        // Fonts set in code stay in force: no rule names a family or a size.
        QVERIFY(!sheet.contains(u"font-family"_s));
        QVERIFY(!sheet.contains(u"font-size"_s));
        QVERIFY(!sheet.contains(u"font:"_s));
    }

    // A font rule in the sheet would win over setFont once the widget is polished. ensurePolished
    // forces that step without showing the button.
    void widgetsKeepTheFontsSetInCode()
    {
        QPushButton button(u"Go"_s);
        QFont own(u"Geist Mono"_s);
        own.setPixelSize(22);
        button.setFont(own);
        button.ensurePolished();
        QCOMPARE(button.font().family(), u"Geist Mono"_s);
        QCOMPARE(button.font().pixelSize(), 22);
    }

    void menusAreOpaqueWithoutTheLayoutSpy()
    {
        QMenu menu;
        // Set on purpose, so that the check below proves the polish step took it away.
        menu.setAttribute(Qt::WA_TranslucentBackground);
        menu.addAction(u"One"_s);
        menu.ensurePolished();
        QVERIFY(!menu.testAttribute(Qt::WA_TranslucentBackground));
        QVERIFY(!menu.testAttribute(Qt::WA_NoSystemBackground));
        QCOMPARE(menu.palette().color(QPalette::Inactive, QPalette::Window), QColor(38, 38, 42));
        QCOMPARE(menu.palette().color(QPalette::Active, QPalette::Base), QColor(38, 38, 42));
        QCOMPARE(menu.windowOpacity(), 1.0);
        QVERIFY(menu.styleSheet().startsWith(u"QMenu{background:#26262A;color:#EBEBEB;border:1px solid #44444A;padding:4px;}"_s));
        QVERIFY(menu.styleSheet().endsWith(u"QMenu::separator{height:1px;background:#44444A;margin:4px 6px;}"_s));
        QVERIFY(!QFile::exists(dataFile(u"layout-spy.log"_s)));
    }

    void contextMenusShowOpaque()
    {
        QMenu menu;
        menu.setAttribute(Qt::WA_TranslucentBackground);
        menu.addAction(u"Copy"_s);
        menu.popup(QPoint(100, 100));
        QVERIFY(QTest::qWaitForWindowExposed(&menu));
        const QImage picture = menu.grab().toImage();
        QCOMPARE(picture.pixel(0, 0), qRgb(0x44, 0x44, 0x4a));                           // border
        // With a 1 px border and 4 px padding, x = 2 and the third row from the bottom fall in the
        // padding, where no text or icon can change the colour.
        QCOMPARE(picture.pixel(2, picture.height() - 3), qRgb(0x26, 0x26, 0x2a));       // surface
        menu.close();
    }

    void layoutSpyLogsEachMenuPolish()
    {
        // An empty value is enough to switch this spy on, unlike the window spy, which wants
        // exactly "1".
        qputenv("RYX_LAYOUT_SPY", "");
        QMenu first;
        first.setAttribute(Qt::WA_TranslucentBackground);
        first.addAction(u"A"_s);
        first.addAction(u"B"_s);
        first.ensurePolished();
        QMenu second;
        second.ensurePolished();
        second.ensurePolished(); // polished once only
        qunsetenv("RYX_LAYOUT_SPY");
        const QStringList lines = linesOf(dataFile(u"layout-spy.log"_s));
        QCOMPARE(lines.size(), 2);
        QVERIFY2(lines[0].startsWith(u"menu polish: QMenu actions 2 translucentBefore 1 winFlags 0x"_s), qPrintable(lines[0]));
        QVERIFY2(lines[1].startsWith(u"menu polish: QMenu actions 0 translucentBefore 0 winFlags 0x"_s), qPrintable(lines[1]));
        const QString flags = lines[1].section(u"0x"_s, 1);
        QCOMPARE(flags, QString::number(uint(second.windowFlags().toInt()), 16));
    }

    void windowSpyLogsShownWindows()
    {
        const QString log = dataFile(u"windows-diag.log"_s);
        // Earlier tests may have logged windows of their own, so only the growth from here is
        // compared.
        const qsizetype before = linesOf(log).size();
        QDialog dialog;
        dialog.setObjectName(u"setupDialog"_s);
        dialog.setWindowTitle(u"Screen Setup"_s);
        dialog.setGeometry(40, 60, 320, 200);
        auto* child = new QWidget(&dialog);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        child->hide();
        child->show(); // a child widget is not a window: no line
        const QStringList lines = linesOf(log);
        QCOMPARE(lines.size(), before + 1);
        const QString line = lines.last();
        QVERIFY2(line.contains(u"  SHOW  QDialog  name=setupDialog  title=Screen Setup  320x200  at "_s), qPrintable(line));
        QVERIFY(line.contains(u"  flags=0x"_s));
        // Fields are parted by two spaces, so the single space inside the title doesn't split it
        // and field 0 is the time stamp.
        QVERIFY(QDateTime::fromString(line.section(u"  "_s, 0, 0), Qt::ISODateWithMs).isValid());
        dialog.hide();
        const QStringList afterHide = linesOf(log);
        QCOMPARE(afterHide.size(), before + 2);
        QVERIFY2(afterHide.last().contains(u"  HIDE  QDialog  name=setupDialog  title=Screen Setup  320x200  at "_s),
                 qPrintable(afterHide.last()));
    }
};

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName(u"Morvath"_s);
    QCoreApplication::setApplicationName(u"Kelvane"_s);
    TestAppearance test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_appearance.moc"
