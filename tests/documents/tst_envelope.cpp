// The envelope check, the three documents' readers and writers, and the file kinds.
#include "documents/packages/DocumentEnvelope.h"
#include "documents/packages/DocumentJson.h"
#include "documents/packages/OwnDocuments.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace ryx;

// Feeds small JSON documents held in memory to the readers, writers and helper functions of the
// document layer and checks what comes back. A reader returns an empty optional for a document it
// refuses, and DocumentError then tells the reason: kind 1 for a wrong format, kind 2 for a newer
// version. The _data slots fill tables of rows, and the slot of the same name runs once per row.
// Nothing is shared between slots, so they can run in whatever order or alone.
class EnvelopeTest : public QObject {
    Q_OBJECT

private slots:
    void songDocuments_data();
    void songDocuments();
    void playlistReading();
    void playlistWriting();
    void themeDocuments();
    void roundTrips();
    void titles();
    void errorTexts();
    void suffixes_data();
    void suffixes();
    void jsonHelpers();
};

void EnvelopeTest::songDocuments_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("kind"); // -1: read
    // Compared for refused documents alone: kind 2 expects the number found in the file, kind 1
    // expects 0.
    QTest::addColumn<int>("version");
    QTest::addColumn<QString>("parts"); // "e" entry, "c" cue

    // A version given as text doesn't count as a number, so "2" is let through although the number
    // 2 in the next row is refused.
    QTest::newRow("version text 2 is read") << R"({"format":"ryx.song","version":"2","entry":{}})"_ba << -1 << 0 << u"e"_s;
    QTest::newRow("version 2 is newer") << R"({"format":"ryx.song","version":2})"_ba << 2 << 2 << u""_s;
    QTest::newRow("version 7 is newer") << R"({"format":"ryx.song","version":7.0})"_ba << 2 << 7 << u""_s;
    // 1.5 is more than 1 but not a whole number, so it doesn't make the document newer.
    QTest::newRow("version 1.5 is read") << R"({"format":"ryx.song","version":1.5})"_ba << -1 << 0 << u""_s;
    QTest::newRow("version 0 and negatives") << R"({"format":"ryx.song","version":-4})"_ba << -1 << 0 << u""_s;
    // 1e12 doesn't fit an int. The document is read rather than refused with a cut-off number in
    // the message.
    QTest::newRow("version beyond 32 bits") << R"({"format":"ryx.song","version":1e12})"_ba << -1 << 0 << u""_s;
    QTest::newRow("version missing") << R"({"format":"ryx.song","cue":{}})"_ba << -1 << 0 << u"c"_s;
    QTest::newRow("format in other case") << R"({"format":"RYX.Song","version":1})"_ba << 1 << 0 << u""_s;
    QTest::newRow("format of a playlist") << R"({"format":"ryx.playlist","version":1})"_ba << 1 << 0 << u""_s;
    QTest::newRow("format not text") << R"({"format":1,"version":1})"_ba << 1 << 0 << u""_s;
    QTest::newRow("format missing") << R"({"version":1})"_ba << 1 << 0 << u""_s;
    // The object inside has the right format, but the envelope has to be the top level itself.
    QTest::newRow("top level array") << R"([{"format":"ryx.song"}])"_ba << 1 << 0 << u""_s;
    QTest::newRow("empty bytes") << QByteArray() << 1 << 0 << u""_s;
    QTest::newRow("not JSON") << "ryx.song"_ba << 1 << 0 << u""_s;
    // A part of the wrong type is dropped without refusing the document, so the cue beside the
    // broken entry still arrives.
    QTest::newRow("entry array, cue object") << R"({"format":"ryx.song","entry":[1],"cue":{"a":1}})"_ba << -1 << 0
                                             << u"c"_s;
    QTest::newRow("both parts") << R"({"format":"ryx.song","entry":{},"cue":{}})"_ba << -1 << 0 << u"ec"_s;
    // A song document with neither part is still read. Whether that is enough is left to the
    // caller.
    QTest::newRow("parts of other types") << R"({"format":"ryx.song","entry":"x","cue":null})"_ba << -1 << 0 << u""_s;
}

void EnvelopeTest::songDocuments()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, kind);
    QFETCH(int, version);
    QFETCH(QString, parts);

    // Starts with stale values, so a read that succeeds must set kind back to 0, and a kind 1
    // refusal must clear the version 9.
    DocumentError error{3, u"stale"_s, 9};
    const std::optional<SongDocument> document = readSongDocument(bytes, u"Hymn.ryxsong"_s, &error);
    // The envelope check has to agree with the reader on every row, and has to accept a null
    // error.
    QCOMPARE(checkEnvelope(bytes, u"ryx.song"_s, u"Hymn.ryxsong"_s, nullptr), kind != 1 && kind != 2);
    if (kind < 0) {
        QVERIFY(document);
        QCOMPARE(error.kind, 0);
        // An empty object counts as present: "entry":{} gives an entry, a missing key gives none.
        QCOMPARE(bool(document->entry), parts.contains(u'e'));
        QCOMPARE(bool(document->cue), parts.contains(u'c'));
        return;
    }
    QVERIFY(!document);
    QCOMPARE(error.kind, kind);
    QCOMPARE(error.version, version);
    QCOMPARE(error.text(), kind == 1 ? u"“Hymn.ryxsong” isn't a Kelvane file."_s
                                     : u"This file was made by a newer Kelvane (format %1). Update Kelvane to open it."_s.arg(version));
}

void EnvelopeTest::playlistReading()
{
    // The second item has a capital in its kind, the fourth isn't an object and the last lacks a
    // kind. None of them may make the reader give up.
    const QByteArray bytes = R"({"format":"ryx.playlist","id":"st-1","name":"Sunday","items":[
        {"kind":"header","name":"Opening"},
        {"kind":"Header","name":"Loud","file":"Songs/Loud.ryxsong"},
        {"kind":"song","name":"Quiet","file":"Songs/Quiet.ryxsong"},
        7,
        {"name":"No kind"}]})"_ba;
    const std::optional<PlaylistDocument> playlist = readPlaylistDocument(bytes, u"p.ryxPlaylist"_s, nullptr);
    QVERIFY(playlist);
    QCOMPARE(playlist->id, u"st-1"_s);
    QCOMPARE(playlist->name, u"Sunday"_s);
    QCOMPARE(playlist->description, QString());
    QStringList items;
    for (const PlaylistDocumentItem& item : playlist->items)
        items.append(u"%1|%2|%3"_s.arg(item.isHeader ? u"H"_s : u"S"_s, item.name, item.file));
    // Kind is matched by exact case, so "Header" becomes a song and keeps its file. The number 7
    // turns into an empty song item instead of vanishing, so five elements give five items.
    QCOMPARE(items, (QStringList{u"H|Opening|"_s, u"S|Loud|Songs/Loud.ryxsong"_s, u"S|Quiet|Songs/Quiet.ryxsong"_s,
                                 u"S||"_s, u"S|No kind|"_s}));

    // The format alone makes a playlist; the missing items array reads as an empty list.
    const std::optional<PlaylistDocument> bare = readPlaylistDocument(R"({"format":"ryx.playlist"})"_ba, {}, nullptr);
    QVERIFY(bare);
    QVERIFY(bare->items.isEmpty());

    DocumentError error;
    // A well-formed theme document is refused here because its format belongs to another reader.
    QVERIFY(!readPlaylistDocument(R"({"format":"ryx.theme","theme":{}})"_ba, u"t.ryxTheme"_s, &error));
    QCOMPARE(error.text(), u"“t.ryxTheme” isn't a Kelvane file."_s);
}

void EnvelopeTest::playlistWriting()
{
    PlaylistDocument playlist;
    playlist.generator = documentGenerator();
    playlist.name = u"Sunday"_s;
    playlist.items = {{true, u"Opening"_s, QString()}, {false, u"Hymn"_s, u"Songs/Hymn.ryxsong"_s}};
    const QJsonObject written = QJsonDocument::fromJson(writePlaylistDocument(playlist)).object();
    QCOMPARE(written.value("format"_L1).toString(), u"ryx.playlist"_s);
    // The playlist above has no version set; the writer puts it in.
    QCOMPARE(written.value("version"_L1).toInt(), 1);
    // Pins the text of documentGenerator(), number included, so a change there has to be made here
    // too.
    QCOMPARE(written.value("generator"_L1).toString(), u"Kelvane 2.5.1"_s);
    // The two empty fields are treated differently: id is written even when empty, description is
    // left out.
    QVERIFY(written.contains("id"_L1));
    QVERIFY(!written.contains("description"_L1));
    const QJsonArray items = written.value("items"_L1).toArray();
    // Whole objects are compared, so a header written with an empty "file" key would fail.
    QCOMPARE(items.at(0).toObject(), (QJsonObject{{"kind"_L1, u"header"_s}, {"name"_L1, u"Opening"_s}}));
    QCOMPARE(items.at(1).toObject(), (QJsonObject{{"kind"_L1, u"song"_s},
                                                  {"name"_L1, u"Hymn"_s},
                                                  {"file"_L1, u"Songs/Hymn.ryxsong"_s}}));
    // Indented text for people to read.
    QVERIFY(writePlaylistDocument(playlist).contains("\n    "));
}

void EnvelopeTest::themeDocuments()
{
    DocumentError error;
    // Stricter than the song reader: a theme of the wrong type refuses the whole document, since
    // nothing else in it is of use.
    QVERIFY(!readThemeDocument(R"({"format":"ryx.theme","theme":[]})"_ba, u"Look.ryxTheme"_s, &error));
    QCOMPARE(error.kind, 1);
    QCOMPARE(error.detail, u"Look.ryxTheme"_s);
    QVERIFY(!readThemeDocument(R"({"format":"ryx.theme","version":3,"theme":{}})"_ba, u"x"_s, &error));
    QCOMPARE(error.kind, 2);

    const QJsonObject theme{{"name"_L1, u"Night"_s}};
    const std::optional<ThemeDocument> read = readThemeDocument(writeThemeDocument(u"Other 1.0"_s, theme), {}, nullptr);
    QVERIFY(read);
    // The generator comes from the file, so a document written by another program keeps that
    // program's name.
    QCOMPARE(read->generator, u"Other 1.0"_s);
    QCOMPARE(read->theme, theme);
}

void EnvelopeTest::roundTrips()
{
    SongDocument song;
    song.generator = u"g"_s;
    song.entry = QJsonObject{{"title"_L1, u"Hymn"_s}};
    const QByteArray bytes = writeSongDocument(song);
    const std::optional<SongDocument> read = readSongDocument(bytes, {}, nullptr);
    QVERIFY(read);
    QCOMPARE(read->generator, u"g"_s);
    QCOMPARE(*read->entry, *song.entry);
    QVERIFY(!read->cue);
    // An absent cue must leave no key behind, not even a null one.
    QVERIFY(!QJsonDocument::fromJson(bytes).object().contains("cue"_L1));

    // The fields are given by position: generator, id, name, description, items.
    PlaylistDocument playlist{u"g"_s, u"id"_s, u"n"_s, u"d"_s, {{false, u"a"_s, u"Songs/a.ryxsong"_s}}};
    const std::optional<PlaylistDocument> back = readPlaylistDocument(writePlaylistDocument(playlist), {}, nullptr);
    QVERIFY(back);
    QCOMPARE(back->description, u"d"_s);
    QCOMPARE(back->items.size(), 1);
    QCOMPARE(back->items.first().file, u"Songs/a.ryxsong"_s);
}

void EnvelopeTest::titles()
{
    SongDocument document;
    QCOMPARE(songDocumentTitle(document), u"Untitled"_s);
    document.cue = QJsonObject{{"title"_L1, u"Cue title"_s}};
    QCOMPARE(songDocumentTitle(document), u"Cue title"_s);
    // An entry decides the title as soon as it exists. Its empty title beats "Cue title", and
    // "Untitled" is for a document with neither part.
    document.entry = QJsonObject{{"title"_L1, u""_s}};
    QCOMPARE(songDocumentTitle(document), QString());
}

void EnvelopeTest::errorTexts()
{
    QCOMPARE(DocumentError{}.text(), QString());
    // A kind without a message of its own gives empty text, not the bare detail.
    QCOMPARE((DocumentError{9, u"x"_s, 0}.text()), QString());
    QCOMPARE(DocumentError::packageFailed(u"boom"_s).text(), u"Couldn't read or write the package: boom"_s);
}

void EnvelopeTest::suffixes_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("kinds"); // s song, p playlist, t theme

    QTest::newRow("song") << u"/a/Hymn.ryxsong"_s << u"s"_s;
    QTest::newRow("song in capitals") << u"HYMN.RYXSONG"_s << u"s"_s;
    QTest::newRow("older song suffix") << u"old.ryx"_s << u"s"_s;
    // The last suffix decides, so a backup copy of a song isn't a song.
    QTest::newRow("further suffix") << u"Hymn.ryxsong.bak"_s << u""_s;
    QTest::newRow("playlist folder mixed case") << u"/x/Sunday.RyxPlayList"_s << u"p"_s;
    QTest::newRow("theme") << u"Night.ryxtheme"_s << u"t"_s;
    QTest::newRow("no suffix") << u"ryxsong"_s << u""_s;
    QTest::newRow("suffix in a folder name only") << u"a.ryxsong/b"_s << u""_s;
    QTest::newRow("similar suffix") << u"x.ryxsongs"_s << u""_s;
}

void EnvelopeTest::suffixes()
{
    QFETCH(QString, path);
    QFETCH(QString, kinds);
    // All three checks run for each row, so a song path must also be refused as a playlist and as
    // a theme. The paths don't exist; the name alone decides.
    QCOMPARE(isSongFile(path), kinds.contains(u's'));
    QCOMPARE(isPlaylistPackageFile(path), kinds.contains(u'p'));
    QCOMPARE(isThemePackageFile(path), kinds.contains(u't'));
}

void EnvelopeTest::jsonHelpers()
{
    QVERIFY(parseJsonBytes("[1]"_ba));
    QVERIFY(parseJsonBytes("{}"_ba));
    // A bare number or text is valid JSON, but a document must have an object or array at its top.
    QVERIFY(!parseJsonBytes("1"_ba));
    QVERIFY(!parseJsonBytes("\"text\""_ba));
    QVERIFY(!parseJsonBytes("{"_ba));
    // The number 3 can't be a document by itself, so it comes out as an empty object.
    QCOMPARE(jsonToBytes(QJsonValue(3), true), "{}"_ba);
    QCOMPARE(jsonToBytes(QJsonArray{1}, true), "[1]"_ba);

    // The function is applied to string values at every depth. Keys, numbers and booleans stay:
    // {"x":"x"} becomes {"x":"x!"}.
    const QJsonValue rewritten = rewriteJsonStrings(
        QJsonDocument::fromJson(R"({"a":"x","b":[1,"y",{"x":"x"}],"c":true})"_ba).object(),
        [](const QString& text) { return text + u'!'; });
    QCOMPARE(jsonToBytes(rewritten, true), R"({"a":"x!","b":[1,"y!",{"x":"x!"}],"c":true})"_ba);
}

// No window system is needed. The .moc include has to follow because the Q_OBJECT class is defined
// in this .cpp file.
QTEST_GUILESS_MAIN(EnvelopeTest)
#include "tst_envelope.moc"
