// The program preview's layout log with RYX_LAYOUT_SPY set (empty, which counts as set):
// one record per refresh, each ending in an empty line, with the canvas, the tile and
// the column; a canvas of height 0 logs a ratio of 0.000.
#include "PanelTestSupport.h"

#include "panels/output/LayoutSpy.h"
#include "panels/output/ProgramTile.h"
#include "render/canvas/SlideCanvasWidget.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using namespace ryx;

namespace {

// Qt derives this folder from the application's names, so the path is worked out at each call and
// the names must be set before the first one.
QString logPath()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)).filePath(u"layout-spy.log"_s);
}

// Reads the log and removes it, so the next call sees only what was written in between. A missing
// file gives an empty string.
QString takeLog()
{
    QFile file(logPath());
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    const QString text = QString::fromUtf8(file.readAll());
    file.close();
    file.remove();
    return text;
}

} // namespace

class LayoutSpyTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        qputenv("RYX_LAYOUT_SPY", "");
        paneltest::useApplicationNames();
    }
    // Runs before every test and every data row, so records left by an earlier one are not
    // counted.
    void init() { QFile::remove(logPath()); }

    void oneRecordPerRefresh();
    void bareWidgets_data();
    void bareWidgets();
};

void LayoutSpyTest::oneRecordPerRefresh()
{
    // Declared before the column so that it is destroyed after it: the tile, a child of the
    // column, holds a plain pointer to the engine.
    auto engine = paneltest::freshEngine();
    QWidget column;
    auto* layout = new QVBoxLayout(&column);
    auto* tile = new ProgramTile(engine.get());
    layout->addWidget(tile);
    column.resize(424, 600);
    column.show();
    QCoreApplication::processEvents();
    // Drops whatever showing the column has logged, so that only the two refreshes below are
    // counted.
    takeLog();

    tile->refreshProgram();
    tile->refreshProgram();
    const QString log = takeLog();
    // Two records read as "r1\n\nr2\n\n", which splits into r1, r2 and an empty last part.
    const QStringList records = log.split(u"\n\n"_s);
    QCOMPARE(records.size(), 3); // two records, each closed by an empty line
    QVERIFY(records.last().isEmpty());
    const SlideCanvasWidget* canvas = tile->programCanvas();
    const QRegularExpression head(uR"(^\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d  board (\d+)x(\d+)  ratio (\d+\.\d{3}))"
                                  uR"(  tile h (\d+) hint (\d+)  panelW (\d+))"
                                  uR"(  \[layout hintW \d+ hintH \d+ min \d+ items (\d+)\])"_s);
    for (int i = 0; i < 2; ++i) {
        const QString& record = records.at(i);
        QVERIFY2(!record.contains(u'\n'), qPrintable(record));
        const QRegularExpressionMatch m = head.match(record);
        QVERIFY2(m.hasMatch(), qPrintable(record));
        QCOMPARE(m.captured(1).toInt(), canvas->width());
        QCOMPARE(m.captured(2).toInt(), canvas->height());
        // The ratio is width over height with three decimals: 400x225 would give 1.778.
        QCOMPARE(m.captured(3), QString::number(double(canvas->width()) / canvas->height(), 'f', 3));
        QCOMPARE(m.captured(4).toInt(), tile->height());
        QCOMPARE(m.captured(5).toInt(), tile->sizeHint().height());
        QCOMPARE(m.captured(6).toInt(), column.width());
        QCOMPARE(m.captured(7).toInt(), tile->layout()->count());
        QVERIFY(record.contains(u"  <sub-layout W"_s));
        QVERIFY(record.contains(u"  <ryx::SlideCanvasWidget W"_s));
        QVERIFY(record.contains(u"  | ryx::SlideCanvasWidget y%1 h%2"_s.arg(canvas->y()).arg(canvas->height())));
        QVERIFY(record.contains(u"(hidden) y"_s)); // the transport row, no video live
        QVERIFY(record.contains(QRegularExpression(uR"(\| QLabel y\d+ h14 hint\d+ min\d+ wrap0 pix0 text'')"_s)));
    }
}

void LayoutSpyTest::bareWidgets_data()
{
    QTest::addColumn<int>("height");
    QTest::addColumn<bool>("parented");
    QTest::addColumn<QString>("expected");
    // The expected text stops before the tile's height, since this row does not fix that number.
    QTest::newRow("height 0") << 0 << true << u"  board 200x0  ratio 0.000  tile h "_s;
    QTest::newRow("no parent") << 100 << false << u"  board 200x100  ratio 2.000  tile h -1 hint -1  panelW -1\n\n"_s;
}

void LayoutSpyTest::bareWidgets()
{
    QFETCH(int, height);
    QFETCH(bool, parented);
    QFETCH(QString, expected);
    QWidget tile;
    // With a parent, the tile deletes the canvas; without one, the test has to do it at the end.
    // The tile itself has no parent, so panelW is -1 in both rows.
    auto* canvas = new QWidget(parented ? &tile : nullptr);
    canvas->resize(200, height);
    writeLayoutSpy(canvas);
    writeLayoutSpy(nullptr); // writes nothing
    const QString log = takeLog();
    // One empty line means one record, which also shows that the null call added none.
    QCOMPARE(log.count(u"\n\n"_s), 1);
    QVERIFY2(log.contains(expected), qPrintable(log));
    if (parented)
        QVERIFY2(log.contains(u"panelW -1  | QWidget(hidden) y0 h0"_s), qPrintable(log));
    else
        delete canvas;
}

// Widgets need a QApplication, which this main creates.
QTEST_MAIN(LayoutSpyTest)
#include "tst_layoutspy.moc"
