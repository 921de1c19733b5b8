// A whole service replayed through the detection controller on its clock: the generated
// library and running order, the whole translation and a script of sung, spoken and read
// lines. Every decision signal and every live change is recorded per heard line; two runs
// of the same script, under different hash seeds, must record the same, and the record must
// show the service followed.
#include "detection/ReplayFixture.h"

#include <QHashSeed>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace ryx;

namespace {

struct Replay {
    QStringList records;
    QString failure;
};

Replay replayService(const QList<Song>& songs, const QList<Cue>& order, const QList<replay::Line>& script)
{
    Replay result;
    replay::Service service(songs, order);
    if (!replay::settle(*service.controller)) {
        result.failure = u"the indexes were never built"_s;
        return result;
    }
    for (qsizetype i = 0; i < script.size(); ++i) {
        service.recorder->lineNumber = int(i);
        service.hear(script.at(i));
        if (!replay::settle(*service.controller)) {
            result.failure = u"a worker never landed after line %1"_s.arg(i);
            return result;
        }
    }
    result.records = service.recorder->records;
    return result;
}

// The first line at which two records part, with both sides.
QString firstDifference(const QStringList& a, const QStringList& b)
{
    for (qsizetype i = 0; i < std::max(a.size(), b.size()); ++i) {
        const QString left = a.value(i, u"(end)"_s);
        const QString right = b.value(i, u"(end)"_s);
        if (left != right)
            return u"record %1: \"%2\" then \"%3\""_s.arg(i).arg(left, right);
    }
    return {};
}

qsizetype countStarting(const QStringList& records, const QString& what)
{
    return std::count_if(records.cbegin(), records.cend(),
                         [&](const QString& r) { return r.section(u' ', 1).startsWith(what); });
}

} // namespace

class ReplayTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void twoRunsRecordTheSame();

private:
    QList<Song> songs;
    QList<Cue> order;
    QList<replay::Line> script;
};

void ReplayTest::initTestCase()
{
    QCoreApplication::setOrganizationName(u"Morvath"_s);
    QCoreApplication::setApplicationName(u"Kelvane"_s);
    replay::useWholeTranslation(QStringLiteral(KELVANE_APP_DIR));
    replay::useReplaySettings();
    const replay::Verses verses;
    QVERIFY(verses.isWhole());
    songs = replay::library();
    order = replay::runningOrder(songs);
    script = replay::serviceScript(order, songs, verses);
    QVERIFY2(script.size() >= 250, qPrintable(QString::number(script.size())));
}

void ReplayTest::twoRunsRecordTheSame()
{
    // The runs hash under different seeds, so an outcome that leans on a hash's order parts them.
    QHashSeed::setDeterministicGlobalSeed();
    const Replay first = replayService(songs, order, script);
    QVERIFY2(first.failure.isEmpty(), qPrintable(first.failure));
    QHashSeed::resetRandomGlobalSeed();
    const Replay second = replayService(songs, order, script);
    QVERIFY2(second.failure.isEmpty(), qPrintable(second.failure));
    QVERIFY2(first.records == second.records, qPrintable(firstDifference(first.records, second.records)));

    // The record is of a service followed, not of one ignored: songs were recognised and
    // their slides followed, and the unplanned song was added to the running order.
    const QStringList& records = first.records;
    if (qEnvironmentVariableIsSet("KELVANE_REPLAY_DUMP"))
        qInfo().noquote() << records.join(u"\n"_s);
    QVERIFY2(countStarting(records, u"live "_s) >= 30, qPrintable(QString::number(countStarting(records, u"live "_s))));
    QVERIFY(countStarting(records, u"decision slideMove"_s) > 0);
    QVERIFY(countStarting(records, u"decision locked"_s) > 0);
    QVERIFY2(records.join(u'\n').contains(u"of 13"_s), "the unplanned song never joined the running order");
    // Scripture heard: references shown, verses offered for a passage read without one, the
    // running order's Psalm taken live and stepped back by the reader.
    QVERIFY(countStarting(records, u"bible "_s) > 0);
    QVERIFY(countStarting(records, u"verses "_s) > 0);
    QVERIFY(countStarting(records, u"verses 1 Corinthians 13:"_s) > 0);
    QVERIFY(records.join(u'\n').contains(u"live Psalms 23:1-6 4/0 of 12"_s));
    QList<int> psalmSlides;
    for (const QString& record : records) {
        if (record.contains(u" live Psalms 23:1-6 4/"_s))
            psalmSlides << record.section(u'/', 1, 1).section(u' ', 0, 0).toInt();
    }
    const auto back = std::adjacent_find(psalmSlides.cbegin(), psalmSlides.cend(), std::greater<int>());
    QVERIFY2(back != psalmSlides.cend(), "the reader's step back never moved the Psalm");
}

QTEST_GUILESS_MAIN(ReplayTest)
#include "tst_replay.moc"
