/*
 * Checks how a song's sections and its arrangement turn into a play order and then into slides.
 * Small helpers build the songs in memory, and one arrangement is fed to both sectionOrder() and
 * slidesForSong(), because the two treat unknown ids differently: the order keeps them, the slides
 * leave them out. The other tests look at what a repeated section's slide carries, at slide ids
 * being fresh on every call, and at which section answers when two share an id.
 */
#include "model/service/Song.h"
#include "model/service/SongSlides.h"

#include <QSet>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace ryx;

namespace {

SongSection section(const QString& id, const QString& label, const QStringList& lines, const QString& color = {})
{
    SongSection s;
    s.id = id;
    s.label = label;
    s.lines = lines;
    s.labelColor = color;
    return s;
}

// The verse has two lines and a color, the chorus one line and no color, so a slide that took its
// content from the wrong section would show.
Song verseChorus(const QStringList& arrangement)
{
    Song song;
    song.sections = {section(u"verse"_s, u"Verse 1"_s, {u"v1"_s, u"v2"_s}, u"#112233"_s),
                     section(u"chorus"_s, u"Chorus"_s, {u"c1"_s})};
    song.arrangement = arrangement;
    return song;
}

QStringList labels(const QList<Slide>& slides)
{
    QStringList list;
    for (const Slide& slide : slides)
        list.append(slide.sectionLabel);
    return list;
}

} // namespace

class SongSlidesTest : public QObject {
    Q_OBJECT

private slots:
    void sectionOrder_data();
    void sectionOrder();
    void slidesFollowPlayOrder();
    void firstSectionOfAnIdWins();
};

void SongSlidesTest::sectionOrder_data()
{
    QTest::addColumn<QStringList>("arrangement");
    QTest::addColumn<QStringList>("order");
    QTest::addColumn<QStringList>("slideLabels");

    QTest::newRow("no arrangement: stored order")
        << QStringList{} << QStringList{u"verse"_s, u"chorus"_s} << QStringList{u"Verse 1"_s, u"Chorus"_s};
    // Five ids go in and five come back as the order, but only four slides result, since no
    // section is called "bridge".
    QTest::newRow("arrangement kept as is, unknown id included")
        << QStringList{u"verse"_s, u"chorus"_s, u"verse"_s, u"chorus"_s, u"bridge"_s}
        << QStringList{u"verse"_s, u"chorus"_s, u"verse"_s, u"chorus"_s, u"bridge"_s}
        << QStringList{u"Verse 1"_s, u"Chorus"_s, u"Verse 1"_s, u"Chorus"_s};
    // "Chorus" differs from the id "chorus" in case alone and still finds nothing, leaving one
    // slide from two entries.
    QTest::newRow("ids match exactly") << QStringList{u"Chorus"_s, u"chorus"_s} << QStringList{u"Chorus"_s, u"chorus"_s}
                                       << QStringList{u"Chorus"_s};
    // The stored order is used only when the arrangement is empty. One that matches no section is
    // still followed and gives no slides at all.
    QTest::newRow("arrangement of unknown ids only") << QStringList{u"x"_s} << QStringList{u"x"_s} << QStringList{};
}

void SongSlidesTest::sectionOrder()
{
    QFETCH(QStringList, arrangement);
    QFETCH(QStringList, order);
    QFETCH(QStringList, slideLabels);
    const Song song = verseChorus(arrangement);
    QCOMPARE(song.sectionOrder(), order);
    QCOMPARE(labels(slidesForSong(song)), slideLabels);
}

void SongSlidesTest::slidesFollowPlayOrder()
{
    const Song song = verseChorus({u"verse"_s, u"chorus"_s, u"verse"_s, u"chorus"_s, u"bridge"_s});
    const QList<Slide> slides = slidesForSong(song);
    QCOMPARE(slides.size(), 4);

    QSet<QString> ids;
    for (const Slide& slide : slides) {
        QCOMPARE(slide.kind, SlideKind::Text);
        // A UUID without braces is 36 characters long: 32 hex digits and 4 hyphens.
        QCOMPARE(slide.id.size(), 36);
        ids.insert(slide.id);
    }
    QCOMPARE(ids.size(), 4); // a repeated section is a slide of its own

    // Index 2 is the second pass of the verse, so a repeat must carry the full lines and color,
    // not a shortened reference to the first.
    QCOMPARE(slides[2].lines, (QStringList{u"v1"_s, u"v2"_s}));
    QCOMPARE(slides[2].labelColor, u"#112233"_s);
    QCOMPARE(slides[3].lines, QStringList{u"c1"_s});
    QVERIFY(slides[3].labelColor.isEmpty());
    QVERIFY(!slides[3].disabled);

    // New ids on every call: the engine builds a cue from each.
    QVERIFY(slidesForSong(song)[0].id != slides[0].id);
}

void SongSlidesTest::firstSectionOfAnIdWins()
{
    Song song;
    song.sections = {section(u"a"_s, u"First"_s, {u"1"_s}), section(u"a"_s, u"Second"_s, {u"2"_s}),
                     section(u"b"_s, u"Third"_s, {u"3"_s})};
    // The stored order is the ids a, a, b, and each id is looked up again from the start of the
    // list. Both a entries therefore find "First", and "Second" is never shown.
    QCOMPARE(labels(slidesForSong(song)), (QStringList{u"First"_s, u"First"_s, u"Third"_s}));
    song.arrangement = {u"b"_s, u"a"_s};
    QCOMPARE(labels(slidesForSong(song)), (QStringList{u"Third"_s, u"First"_s}));
}

QTEST_GUILESS_MAIN(SongSlidesTest)
#include "tst_songslides.moc"
