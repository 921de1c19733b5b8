// An open editor's record merged with the same record changed elsewhere meanwhile.
#include "common/TestJson.h"
#include "model/RecordMerge.h"

#include <QTest>

using namespace ryx;
using namespace ryx::test;

// Each row runs merges() once with a base record and two changed copies, plus the expected result
// and whether the two sides collided.
class RecordMergeTest : public QObject {
    Q_OBJECT

private slots:
    void merges_data()
    {
        QTest::addColumn<QByteArray>("base");
        QTest::addColumn<QByteArray>("mine");
        QTest::addColumn<QByteArray>("theirs");
        QTest::addColumn<QByteArray>("merged");
        QTest::addColumn<bool>("overlapped");
        QTest::newRow("different fields") << QByteArray(R"({"a":1,"b":1})") << QByteArray(R"({"a":2,"b":1})")
                                          << QByteArray(R"({"a":1,"b":3})") << QByteArray(R"({"a":2,"b":3})") << false;
        // Both sides moved a away from 1, so theirs (3) beats mine (2) and the lost edit is
        // reported through overlapped.
        QTest::newRow("the same field: theirs") << QByteArray(R"({"a":1})") << QByteArray(R"({"a":2})")
                                                << QByteArray(R"({"a":3})") << QByteArray(R"({"a":3})") << true;
        // Mine drops a and adds c, theirs drops b and adds d. A field removed on one side and
        // untouched on the other stays removed, which leaves c and d.
        QTest::newRow("fields added and removed")
            << QByteArray(R"({"a":1,"b":1})") << QByteArray(R"({"b":1,"c":1})") << QByteArray(R"({"a":1,"d":1})")
            << QByteArray(R"({"c":1,"d":1})") << false;
        QTest::newRow("inside a nested object")
            << QByteArray(R"({"o":{"x":1,"y":1}})") << QByteArray(R"({"o":{"x":2,"y":1}})")
            << QByteArray(R"({"o":{"x":1,"y":2}})") << QByteArray(R"({"o":{"x":2,"y":2}})") << false;
        // The entry order follows theirs, q before p, while the values are matched by id: q takes
        // 3 from theirs and p takes 2 from mine.
        QTest::newRow("entries by id, not by place")
            << QByteArray(R"({"l":[{"id":"p","v":1},{"id":"q","v":1}]})")
            << QByteArray(R"({"l":[{"id":"p","v":2},{"id":"q","v":1}]})")
            << QByteArray(R"({"l":[{"id":"q","v":3},{"id":"p","v":1}]})")
            << QByteArray(R"({"l":[{"id":"q","v":3},{"id":"p","v":2}]})") << false;
        // The new n keeps its place between p and q rather than going to the end.
        QTest::newRow("entries added on both sides")
            << QByteArray(R"({"l":[{"id":"p"},{"id":"q"}]})") << QByteArray(R"({"l":[{"id":"p"},{"id":"n"},{"id":"q"}]})")
            << QByteArray(R"({"l":[{"id":"p"},{"id":"q"},{"id":"t"}]})")
            << QByteArray(R"({"l":[{"id":"p"},{"id":"n"},{"id":"q"},{"id":"t"}]})") << false;
        QTest::newRow("entries removed on either side")
            << QByteArray(R"({"l":[{"id":"p"},{"id":"q"},{"id":"r"}]})") << QByteArray(R"({"l":[{"id":"p"},{"id":"r"}]})")
            << QByteArray(R"({"l":[{"id":"p"},{"id":"q"}]})") << QByteArray(R"({"l":[{"id":"p"}]})") << false;
        // A removal in theirs wins over an edit in mine, and it counts as an overlap because the
        // edit to q is lost.
        QTest::newRow("edited here, removed there")
            << QByteArray(R"({"l":[{"id":"p","v":1},{"id":"q","v":1}]})")
            << QByteArray(R"({"l":[{"id":"p","v":1},{"id":"q","v":2}]})") << QByteArray(R"({"l":[{"id":"p","v":1}]})")
            << QByteArray(R"({"l":[{"id":"p","v":1}]})") << true;
        // Without ids the entries can't be matched, so the whole list collides and the added 3 is
        // dropped.
        QTest::newRow("a list without ids is one value")
            << QByteArray(R"({"l":[1,2]})") << QByteArray(R"({"l":[1,2,3]})") << QByteArray(R"({"l":[0,1,2]})")
            << QByteArray(R"({"l":[0,1,2]})") << true;
        // Equal changes lose nothing, so they are no overlap.
        QTest::newRow("the same edit on both sides") << QByteArray(R"({"a":1})") << QByteArray(R"({"a":2})")
                                                     << QByteArray(R"({"a":2})") << QByteArray(R"({"a":2})") << false;
    }

    void merges()
    {
        QFETCH(QByteArray, base);
        QFETCH(QByteArray, mine);
        QFETCH(QByteArray, theirs);
        QFETCH(QByteArray, merged);
        QFETCH(bool, overlapped);
        const RecordMerge result = mergeRecord(parse(base), parse(mine), parse(theirs));
        // The expected text is parsed and written again, so spacing and key order in a row don't
        // matter.
        QCOMPARE(compact(result.merged), compact(parse(merged)));
        QCOMPARE(result.overlapped, overlapped);
    }
};

QTEST_MAIN(RecordMergeTest)
#include "tst_recordmerge.moc"
