#include "model/media/MediaFiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace ryx;

Q_DECLARE_METATYPE(std::optional<ryx::MediaAssetKind>)

class MediaFilesTest : public QObject {
    Q_OBJECT

private slots:
    void kindForFile_data();
    void kindForFile();
    void makeAsset();
    void normalizedPath();
    void walksAFolderTree();
    void notAFolder();
};

void MediaFilesTest::kindForFile_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("kind"); // -1: none
    QTest::newRow("upper-case video") << u"/x/Intro.MP4"_s << int(MediaAssetKind::Video);
    QTest::newRow("pdf deck") << u"slide.PDF"_s << int(MediaAssetKind::Slides);
    QTest::newRow("heif photo") << u"photo.heif"_s << int(MediaAssetKind::Photo);
    QTest::newRow("m4a audio") << u"song.m4a"_s << int(MediaAssetKind::Audio);
    QTest::newRow("text") << u"notes.txt"_s << -1;
    QTest::newRow("no suffix") << u"README"_s << -1;
    QTest::newRow("dot in folder only") << u"/media.mp4/README"_s << -1;
    QTest::newRow("trailing dot") << u"clip."_s << -1;
}

void MediaFilesTest::kindForFile()
{
    QFETCH(QString, path);
    QFETCH(int, kind);
    const std::optional<MediaAssetKind> found = mediaKindForFile(path);
    QCOMPARE(found ? int(*found) : -1, kind);
}

void MediaFilesTest::makeAsset()
{
    struct Case {
        QString path;
        QString name;
        MediaAssetKind kind;
        bool hasAudio;
    };
    const Case cases[] = {
        {u"/m/Walk In.final.mp4"_s, u"Walk In.final"_s, MediaAssetKind::Video, true},
        {u"/m/photo.heif"_s, u"photo"_s, MediaAssetKind::Photo, false},
        {u"/m/song.m4a"_s, u"song"_s, MediaAssetKind::Audio, true},
        {u"/m/Deck.key"_s, u"Deck"_s, MediaAssetKind::Slides, false},
        {u"/m/README"_s, u"README"_s, MediaAssetKind::Photo, false},
    };
    for (const Case& c : cases) {
        const MediaAsset asset = makeMediaAsset(c.path);
        QCOMPARE(asset.name, c.name);
        QCOMPARE(asset.kind, c.kind);
        QCOMPARE(asset.hasAudio, c.hasAudio);
        QCOMPARE(asset.url, c.path);
        QVERIFY2(QRegularExpression(u"^ma-[0-9a-f]{8}$"_s).match(asset.id).hasMatch(), qPrintable(asset.id));
        QCOMPARE(asset.scaling, MediaFit::Fit);
    }
    QVERIFY(makeMediaAsset(u"/m/a.mp4"_s).id != makeMediaAsset(u"/m/a.mp4"_s).id);
}

void MediaFilesTest::normalizedPath()
{
    QCOMPARE(normalizedFilePath(QString()), QString());
    QCOMPARE(normalizedFilePath(u"/a//b/./c/../d.mp4"_s), u"/a/b/d.mp4"_s);
    QCOMPARE(normalizedFilePath(u"x.mp4"_s), QDir::cleanPath(QDir::currentPath() + u"/x.mp4"_s));
}

void MediaFilesTest::walksAFolderTree()
{
    QTemporaryDir temp;
    QVERIFY(temp.isValid());
    const QString root = temp.path() + u"/Media"_s;
    const auto touch = [&root](const QString& relative) {
        const QString path = root + u'/' + relative;
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
    };
    const auto mkdir = [&root](const QString& relative) { QVERIFY(QDir().mkpath(root + u'/' + relative)); };

    touch(u"Clip 10.mp4"_s);
    touch(u"Clip 2.mp4"_s);
    touch(u"a.mp4"_s);
    touch(u"B.jpg"_s);
    touch(u"notes.txt"_s);
    touch(u".DS_Store"_s);
    touch(u".hidden.mp4"_s);
    touch(u".thumbs/t1.jpg"_s);
    touch(u".secret/inner.mp4"_s);
    touch(u"Sermon.key/Data/slide1.jpg"_s); // a bundle: one entry, never walked into
    touch(u"Worship/Ünïcødé 日本.mp3"_s);
    touch(u"Worship/Deep/Nested/clip.MOV"_s);
    mkdir(u"Empty"_s);
    // Links are neither listed nor followed, including one that loops back up.
    QVERIFY(QFile::link(root, root + u"/Worship/loop"_s));
    QVERIFY(QFile::link(root + u"/a.mp4"_s, root + u"/link.mp4"_s));
    QVERIFY(QFile::link(temp.path() + u"/nowhere"_s, root + u"/dangling.mp4"_s));

    const QStringList expected = {
        root + u"/a.mp4"_s,
        root + u"/B.jpg"_s,
        root + u"/Clip 2.mp4"_s,
        root + u"/Clip 10.mp4"_s,
        root + u"/Sermon.key"_s,
        root + u"/Worship/Deep/Nested/clip.MOV"_s,
        root + u"/Worship/Ünïcødé 日本.mp3"_s,
    };
    QCOMPARE(mediaFilesIn(root), expected);
    QCOMPARE(mediaFilesIn(root + u"/"_s), expected);
}

void MediaFilesTest::notAFolder()
{
    QTemporaryDir temp;
    const QString file = temp.path() + u"/clip.mp4"_s;
    QFile f(file);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.close();
    QCOMPARE(mediaFilesIn(file), QStringList());
    QCOMPARE(mediaFilesIn(temp.path() + u"/missing"_s), QStringList());
    QCOMPARE(mediaFilesIn(QString()), QStringList());
}

QTEST_GUILESS_MAIN(MediaFilesTest)
#include "tst_mediafiles.moc"
