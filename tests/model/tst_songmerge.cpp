// Two edits of one song met at save: sections matched by id, both kept where they touch
// different parts, the other change kept where they touch the same one.
#include "model/service/SongMerge.h"

#include <QTest>

using namespace Qt::StringLiterals;
using namespace ryx;

namespace {

// "id=Label:line|line" per section.
Song song(const QStringList& sections, const QString& title = u"Grace"_s, const QString& artist = u"Newton"_s)
{
    // Every song built here gets the same constructor argument, so base, mine and theirs differ
    // only in the fields set below.
    Song out(u"s"_s);
    out.title = title;
    out.artist = artist;
    for (const QString& written : sections) {
        // Cuts at the first "=", so "v=Verse:A" yields the id "v", the label "Verse" and the
        // single line "A".
        SongSection section(written.section(u'=', 0, 0));
        const QString rest = written.section(u'=', 1);
        section.label = rest.section(u':', 0, 0);
        // Everything after the first ":" is content, later colons included. A section written
        // without content gets one empty line, not an empty list, because split keeps empty parts.
        section.lines = rest.section(u':', 1).split(u'|');
        out.sections.append(section);
    }
    return out;
}

// The inverse of song(), so expected results can be written in the same notation. Only id, label
// and lines enter the comparison.
QStringList sectionsOf(const Song& song)
{
    QStringList out;
    for (const SongSection& section : song.sections)
        out.append(section.id + u'=' + section.label + u':' + section.lines.join(u'|'));
    return out;
}

// The common ancestor for each row of sections_data: a side counts as having changed something
// only where it differs from this.
const QStringList kBase{u"v=Verse:A"_s, u"c=Chorus:C"_s};

} // namespace

class SongMergeTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test pairs this with sections() by the _data suffix and runs that slot once per row.
    void sections_data()
    {
        QTest::addColumn<QStringList>("mine");
        QTest::addColumn<QStringList>("theirs");
        QTest::addColumn<QStringList>("merged");
        QTest::addColumn<QStringList>("gaveWay"); // section labels, or "order"
        QTest::newRow("different sections edited")
            << QStringList{u"v=Verse:A!"_s, u"c=Chorus:C"_s} << QStringList{u"v=Verse:A"_s, u"c=Chorus:C?"_s}
            << QStringList{u"v=Verse:A!"_s, u"c=Chorus:C?"_s} << QStringList{};
        QTest::newRow("same edit on both sides")
            << QStringList{u"v=Verse:A"_s, u"c=Chorus:C2"_s} << QStringList{u"v=Verse:A"_s, u"c=Chorus:C2"_s}
            << QStringList{u"v=Verse:A"_s, u"c=Chorus:C2"_s} << QStringList{};
        // Both sides moved away from "A". Their "A?" stands, and the label of the section whose
        // local edit was dropped is reported.
        QTest::newRow("same section edited apart")
            << QStringList{u"v=Verse:A!"_s, u"c=Chorus:C"_s} << QStringList{u"v=Verse:A?"_s, u"c=Chorus:C"_s}
            << QStringList{u"v=Verse:A?"_s, u"c=Chorus:C"_s} << QStringList{u"Verse"_s};
        QTest::newRow("added here, edited there")
            << QStringList{u"v=Verse:A"_s, u"c=Chorus:C"_s, u"n=Bridge:B"_s}
            << QStringList{u"v=Verse:A2"_s, u"c=Chorus:C"_s}
            << QStringList{u"v=Verse:A2"_s, u"c=Chorus:C"_s, u"n=Bridge:B"_s} << QStringList{};
        // The new section keeps the place it has in theirs, between v and c, while the chorus text
        // still comes from mine.
        QTest::newRow("added there, edited here")
            << QStringList{u"v=Verse:A"_s, u"c=Chorus:C!"_s}
            << QStringList{u"v=Verse:A"_s, u"b=Bridge:B"_s, u"c=Chorus:C"_s}
            << QStringList{u"v=Verse:A"_s, u"b=Bridge:B"_s, u"c=Chorus:C!"_s} << QStringList{};
        // An edit in theirs outweighs a removal in mine: the chorus comes back as "C2", and it is
        // the removal that is reported as having given way.
        QTest::newRow("removed here, edited there")
            << QStringList{u"v=Verse:A"_s} << QStringList{u"v=Verse:A"_s, u"c=Chorus:C2"_s}
            << QStringList{u"v=Verse:A"_s, u"c=Chorus:C2"_s} << QStringList{u"Chorus"_s};
        // The reverse case: their removal stands, and the local "C!" is lost but reported.
        QTest::newRow("removed there, edited here")
            << QStringList{u"v=Verse:A"_s, u"c=Chorus:C!"_s} << QStringList{u"v=Verse:A"_s}
            << QStringList{u"v=Verse:A"_s} << QStringList{u"Chorus"_s};
        // Mine swaps the two base sections and theirs appends b, so both id sequences differ from
        // v, c. Their sequence is kept. No section text clashed, so only the order is reported.
        QTest::newRow("both reordered")
            << QStringList{u"c=Chorus:C"_s, u"v=Verse:A"_s}
            << QStringList{u"v=Verse:A"_s, u"c=Chorus:C"_s, u"b=Bridge:B"_s}
            << QStringList{u"v=Verse:A"_s, u"c=Chorus:C"_s, u"b=Bridge:B"_s} << QStringList{u"order"_s};
    }

    void sections()
    {
        QFETCH(QStringList, mine);
        QFETCH(QStringList, theirs);
        QFETCH(QStringList, merged);
        QFETCH(QStringList, gaveWay);
        // The argument order is base, mine, theirs. Swapping the last two would reverse which side
        // gives way.
        const SongMerge result = mergeSongEdits(song(kBase), song(mine), song(theirs));
        QCOMPARE(sectionsOf(result.song), merged);
        // The order flag is folded into the list after the labels, so one column describes
        // everything that gave way.
        QStringList gave = result.sectionsGaveWay;
        if (result.orderGaveWay)
            gave.append(u"order"_s);
        QCOMPARE(gave, gaveWay);
        QCOMPARE(result.clashed(), !gaveWay.isEmpty());
    }

    // Title and artist merge as fields; a play order follows the side that changed it and
    // names only sections still there.
    void fieldsAndPlayOrder()
    {
        Song base = song(kBase);
        base.arrangement = {u"v"_s, u"c"_s, u"v"_s};
        Song mine = song({u"v=Verse:A"_s}, u"Grace"_s, u"John Newton"_s);
        mine.arrangement = {u"v"_s, u"v"_s};
        Song theirs = song(kBase, u"Amazing Grace"_s);
        // song() leaves the play order empty. Without this copy, theirs would look as if it had
        // cleared the order, and it would compete with the change in mine.
        theirs.arrangement = base.arrangement;
        const SongMerge result = mergeSongEdits(base, mine, theirs);
        QVERIFY(!result.clashed());
        QCOMPARE(result.song.title, u"Amazing Grace"_s);
        QCOMPARE(result.song.artist, u"John Newton"_s);
        QCOMPARE(sectionsOf(result.song), QStringList{u"v=Verse:A"_s});
        QCOMPARE(result.song.arrangement, (QStringList{u"v"_s, u"v"_s}));

        // Both titles differ from "Grace", so mine gives way. Only theirs changed the artist, so
        // "Cowper" is taken without a clash.
        const SongMerge both = mergeSongEdits(base, song(kBase, u"Mine"_s), song(kBase, u"Theirs"_s, u"Cowper"_s));
        QVERIFY(both.titleGaveWay && !both.artistGaveWay);
        QCOMPARE(both.song.title, u"Theirs"_s);
        QCOMPARE(both.song.artist, u"Cowper"_s);
    }
};

QTEST_GUILESS_MAIN(SongMergeTest)
#include "tst_songmerge.moc"
