// Lyrics read into song sections: the header and colour rules, the live preview, and the
// song dialog driven with real keys, its song read back from the engine and from a fresh
// engine on the same store.
#include "../common/DialogDriver.h"
#include "common/WidgetsByText.h"
#include "../engine/EngineTestSupport.h"

#include "dialogs/CreateSongDialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

using namespace Qt::StringLiterals;
using ryx::test::withPlaceholder;
using ryx::test::withText;
using namespace ryx;

namespace {

// Found by its prefix, because the number in the brackets changes with the lyrics. Null if the
// dialog has no such caption.
QLabel* countCaption(QWidget* dialog)
{
    for (QLabel* label : dialog->findChildren<QLabel*>()) {
        if (label->text().startsWith(u"SECTIONS ("_s))
            return label;
    }
    return nullptr;
}

// The label below the count caption in the right column.
QLabel* previewLabel(QWidget* dialog)
{
    QLabel* caption = countCaption(dialog);
    if (!caption)
        return nullptr;
    // Takes the first label beside the caption that is not the caption itself, so it relies on the
    // preview being the only other label in that column, or the first one.
    for (QLabel* label : caption->parentWidget()->findChildren<QLabel*>()) {
        if (label != caption)
            return label;
    }
    return nullptr;
}

// Types the text key by key; a line feed is the Return key.
void typeText(QWidget* widget, const QString& text)
{
    widget->setFocus();
    const QStringList lines = text.split(u'\n');
    // Return goes between lines, not after the last one. "a\n\nb" splits into three parts and
    // gives two Returns between the letters; an empty part types nothing itself. The text goes in
    // at the cursor, which this function does not move.
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (i > 0)
            QTest::keyClick(widget, Qt::Key_Return);
        if (!lines.at(i).isEmpty())
            QTest::keyClicks(widget, lines.at(i));
    }
}

// Select all and Delete work in the line edits as well as in the lyrics editor, and change them
// the way a user would, through key events.
void clearField(QWidget* widget)
{
    widget->setFocus();
    QTest::keyClick(widget, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(widget, Qt::Key_Delete);
}

// Puts the text in with one key press, where typeText would send an event for each character. It
// replaces what was on the clipboard.
void paste(QWidget* widget, const QString& text)
{
    QGuiApplication::clipboard()->setText(text);
    widget->setFocus();
    QTest::keyClick(widget, Qt::Key_V, Qt::ControlModifier);
}

// The dialog's widgets, looked up once. The pointers belong to the dialog, so a Form must not be
// used after its dialog is gone, and a widget that was not found is null.
struct Form {
    explicit Form(QDialog& dialog)
        : title(withPlaceholder(&dialog, u"Song title"_s))
        , artist(withPlaceholder(&dialog, u"Artist / author (optional)"_s))
        , lyrics(dialog.findChild<QPlainTextEdit*>())
        , count(countCaption(&dialog))
        , preview(previewLabel(&dialog))
        , addToService(withText<QCheckBox>(&dialog, u"Also add to current service"_s))
        , cancel(withText<QPushButton>(&dialog, u"Cancel"_s))
        , add(withText<QPushButton>(&dialog, u"Add Song"_s))
        , save(withText<QPushButton>(&dialog, u"Save Song"_s))
    {
    }
    // Leaves out the add and save buttons, since a dialog has just one of them: "Add Song" for a
    // new song and "Save Song" for an existing one. The tests check that pair themselves.
    bool complete() const { return title && artist && lyrics && count && preview && addToService && cancel; }

    QLineEdit* title;
    QLineEdit* artist;
    QPlainTextEdit* lyrics;
    QLabel* count;
    QLabel* preview;
    QCheckBox* addToService;
    QPushButton* cancel;
    QPushButton* add;
    QPushButton* save;
};

// Shows the dialog without running it, so control comes back to the test, which then sends the
// keys and clicks itself.
bool showDialog(QDialog& dialog)
{
    dialog.show();
    return QTest::qWaitForWindowExposed(&dialog);
}

// "label:line|line@colour" for every section.
QStringList sectionSummaries(const QList<SongSection>& sections)
{
    QStringList result;
    for (const SongSection& section : sections)
        result.append(u"%1:%2@%3"_s.arg(section.label, section.lines.join(u'|'), section.labelColor));
    return result;
}

// Ids in section order, used to tell whether a save kept the old sections or made new ones.
QStringList sectionIds(const Song& song)
{
    QStringList ids;
    for (const SongSection& section : song.sections)
        ids.append(section.id);
    return ids;
}

// Without a colour the section's labelColor stays empty. The id is whatever a new SongSection
// carries, as no id is set here.
SongSection section(const QString& label, const QStringList& lines, const QString& color = {})
{
    SongSection result;
    result.label = label;
    result.lines = lines;
    result.labelColor = color;
    return result;
}

// Verse 1, Chorus (in a colour of its own), Bridge; sung Verse 1, Chorus, Verse 1, then an
// id that names no section.
Song threeSectionSong()
{
    Song song;
    song.title = u"Grace"_s;
    song.artist = u"Newton"_s;
    song.sections = {section(u"Verse 1"_s, {u"Amazing grace"_s, u"how sweet"_s}),
                     section(u"Chorus"_s, {u"My chains"_s}, u"#123456"_s),
                     section(u"Bridge"_s, {u"The earth"_s})};
    // The arrangement refers to sections by id and not by label, so the ids are read from the
    // sections after they are in the song.
    const QString v = song.sections.at(0).id;
    const QString c = song.sections.at(1).id;
    song.arrangement = {v, c, v, u"gone"_s};
    return song;
}

// Null unless the library holds exactly one song. The pointer goes into the engine's own list, so
// fetch it again after a change to that list.
const Song* onlySong(const KelvaneEngine& engine)
{
    return engine.songs.size() == 1 ? &engine.songs.first() : nullptr;
}

} // namespace

class SongEditorTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { enginetest::useApplicationNames(); }
    // Runs before each test function and each of its data rows, so a song stored by one row is not
    // seen by the next.
    void init() { enginetest::resetLibrary(); }

    void detectsHeaders_data();
    void detectsHeaders();
    void sectionColors_data();
    void sectionColors();
    void lyricsRoundTrip_data();
    void lyricsRoundTrip();
    void previewFollowsTheLyrics_data();
    void previewFollowsTheLyrics();
    void newSongFromLyrics_data();
    void newSongFromLyrics();
    void editKeepsTheSongWhole();
    void editTakesRememberedColors();
    void emptyTitleAndLyrics();
    void staleTitleGivesWayWithNotice();
    void deletedSongWarnsAndCreatesNothing();
    void largePasteIsCountedAndSaved();
    void cancelWritesNothing();
};

// An empty label means that no header was found. The last column is what must be left of the lines
// after the call.
void SongEditorTest::detectsHeaders_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QStringList>("rest");

    const QString lyric = u"Amazing grace"_s;
    QTest::newRow("plain keyword") << QStringList{u"Chorus"_s, lyric} << u"Chorus"_s << QStringList{lyric};
    QTest::newRow("square brackets") << QStringList{u"[Bridge]"_s, lyric} << u"Bridge"_s << QStringList{lyric};
    // A pair of brackets makes a header of whatever text it encloses; without brackets the line
    // needs a known keyword, as "Mid" would.
    QTest::newRow("round brackets, any text") << QStringList{u"(Chorus x2)"_s} << u"Chorus x2"_s << QStringList{};
    QTest::newRow("curly brackets without keyword") << QStringList{u"{ Mid }"_s} << u"Mid"_s << QStringList{};
    QTest::newRow("angle brackets") << QStringList{u"<Tag>"_s, lyric} << u"Tag"_s << QStringList{lyric};
    QTest::newRow("mixed brackets are no pair") << QStringList{u"[Mid)"_s, lyric} << QString()
                                                << QStringList{u"[Mid)"_s, lyric};
    // Once spaces and trailing marks are taken off, no name is left inside the brackets, so the
    // line stays with the lyrics.
    QTest::newRow("empty brackets are a lyric line") << QStringList{u"[ : ]"_s, lyric} << QString()
                                                     << QStringList{u"[ : ]"_s, lyric};
    QTest::newRow("trailing colon") << QStringList{u"Verse 1:"_s} << u"Verse 1"_s << QStringList{};
    QTest::newRow("trailing dash") << QStringList{u"Chorus -"_s} << u"Chorus"_s << QStringList{};
    QTest::newRow("trailing marks repeated") << QStringList{u"Bridge:-:"_s} << u"Bridge"_s << QStringList{};
    QTest::newRow("case kept, padding trimmed") << QStringList{u"  PRE-CHORUS  "_s} << u"PRE-CHORUS"_s
                                                << QStringList{};
    // The keyword is looked for anywhere in a short line: "Vintage" contains "tag", so this lyric
    // is taken as a header.
    QTest::newRow("keyword inside a short lyric") << QStringList{u"Vintage wine"_s, lyric}
                                                  << u"Vintage wine"_s << QStringList{lyric};
    QTest::newRow("leading blank lines go") << QStringList{QString(), u"  "_s, u"Intro"_s, lyric} << u"Intro"_s
                                            << QStringList{lyric};
    // Leading blank lines are dropped even when no header follows them.
    QTest::newRow("leading blanks before a lyric") << QStringList{u" "_s, lyric} << QString() << QStringList{lyric};
    QTest::newRow("blank only") << QStringList{u" "_s, QString()} << QString() << QStringList{};
    // Only the first line with text can be the header; a keyword further down stays a lyric.
    QTest::newRow("lyric line") << QStringList{lyric, u"Chorus"_s} << QString() << QStringList{lyric, u"Chorus"_s};
    // Without brackets a line of up to 24 characters can be a header; one more letter turns the
    // same words into a lyric.
    const QString keyword24 = u"chorus of the risen song"_s; // 24 characters
    const QString keyword25 = u"chorus of the risen songs"_s;
    QTest::newRow("keyword at 24 characters") << QStringList{keyword24} << keyword24 << QStringList{};
    QTest::newRow("keyword at 25 characters") << QStringList{keyword25} << QString() << QStringList{keyword25};
    // The bracket limit counts the brackets themselves: 62 letters and 2 brackets make 64, the
    // longest line still accepted.
    const QString bracket64 = u'[' + QString(62, u'x') + u']';
    const QString bracket65 = u'[' + QString(63, u'x') + u']';
    QTest::newRow("brackets at 64 characters") << QStringList{bracket64} << QString(62, u'x') << QStringList{};
    QTest::newRow("brackets at 65 characters") << QStringList{bracket65} << QString() << QStringList{bracket65};
    // 31 characters as typed but 24 once trimmed, so it still counts as a header.
    QTest::newRow("length counted trimmed") << QStringList{u"    "_s + keyword24 + u"   "_s} << keyword24
                                            << QStringList{};
}

void SongEditorTest::detectsHeaders()
{
    QFETCH(QStringList, lines);
    QFETCH(QString, label);
    QFETCH(QStringList, rest);
    // The call also edits the list it is given, taking out the header and the leading blank lines.
    // The lines are therefore compared after it.
    QCOMPARE(detectSectionHeader(lines), label);
    QCOMPARE(lines, rest);
}

void SongEditorTest::sectionColors_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("color");
    // Case, surrounding spaces and a following number or word do not matter, but the keyword must
    // stand as a word of its own: "Choruses" and "Chorus:" get the same blue as a verse, as do
    // unknown and empty labels. "Pre-" and "Post-" forms have colours of their own.
    const QList<std::pair<QString, QString>> table{
        {u"Verse 1"_s, u"#3B82F6"_s},     {u"Chorus"_s, u"#F97316"_s},       {u"post-chorus"_s, u"#FB923C"_s},
        {u"Bridge 2"_s, u"#A855F7"_s},    {u"Pre-Chorus"_s, u"#14B8A6"_s},   {u"Hook"_s, u"#EC4899"_s},
        {u"Pre-Hook"_s, u"#06B6D4"_s},    {u"Post-Hook"_s, u"#0EA5E9"_s},    {u"Refrain"_s, u"#EF4444"_s},
        {u"Tag 2"_s, u"#22C55E"_s},       {u"Intro"_s, u"#64748B"_s},        {u"OUTRO"_s, u"#64748B"_s},
        {u"Ending"_s, u"#64748B"_s},      {u"Coda"_s, u"#64748B"_s},         {u"Interlude"_s, u"#EAB308"_s},
        {u"Instrumental"_s, u"#EAB308"_s}, {u"Vamp"_s, u"#3B82F6"_s},        {QString(), u"#3B82F6"_s},
        {u"   "_s, u"#3B82F6"_s},         {u"  chorus  x2"_s, u"#F97316"_s}, {u"Choruses"_s, u"#3B82F6"_s},
        {u"Chorus:"_s, u"#3B82F6"_s},
    };
    // The quotes keep the empty and the blank label visible, and apart from each other, in the
    // test's output.
    for (const auto& [label, color] : table)
        QTest::newRow(qPrintable(u'"' + label + u'"')) << label << color;
}

void SongEditorTest::sectionColors()
{
    QFETCH(QString, label);
    QFETCH(QString, color);
    QCOMPARE(defaultSectionColor(label), color);
}

// Sections are written with one blank line between them, each label on a line of its own, and must
// read back the same.
void SongEditorTest::lyricsRoundTrip_data()
{
    QTest::addColumn<QList<SongSection>>("sections");
    QTest::addColumn<QString>("lyrics");

    QTest::newRow("labels as first lines")
        << QList<SongSection>{section(u"Verse 1"_s, {u"a"_s, u"b"_s}), section(u"Chorus"_s, {u"c"_s})}
        << u"Verse 1\na\nb\n\nChorus\nc"_s;
    // A section without a label writes its lines alone, and one without lines writes its label
    // alone.
    QTest::newRow("unlabelled first section")
        << QList<SongSection>{section(QString(), {u"a"_s}), section(u"Tag"_s, {})} << u"a\n\nTag"_s;
    // A label no keyword gives would come back as a lyric line without its brackets.
    QTest::newRow("label without keyword")
        << QList<SongSection>{section(u"Mid"_s, {u"a"_s}), section(u"(x)"_s, {u"b"_s})}
        << u"[Mid]\na\n\n[(x)]\nb"_s;
}

void SongEditorTest::lyricsRoundTrip()
{
    QFETCH(QList<SongSection>, sections);
    QFETCH(QString, lyrics);
    Song song;
    song.sections = sections;
    QCOMPARE(lyricsFromSong(song), lyrics);
    const QList<SongSection> read = sectionsFromLyrics(lyrics);
    // Compared before the loop, since a failed QCOMPARE leaves the function and so keeps at(i)
    // within both lists.
    QCOMPARE(read.size(), sections.size());
    for (qsizetype i = 0; i < read.size(); ++i) {
        // Only labels and lines are compared; the lyrics text carries neither ids nor colours.
        QCOMPARE(read.at(i).label, sections.at(i).label);
        QCOMPARE(read.at(i).lines, sections.at(i).lines);
    }
}

void SongEditorTest::previewFollowsTheLyrics_data()
{
    QTest::addColumn<QString>("lyrics");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("preview");

    QTest::newRow("nothing") << QString() << 0 << u"Type lyrics to preview sections."_s;
    // Blank lines alone make no section, so the hint stays.
    QTest::newRow("blank lines only") << u"\n  \n\n"_s << 0 << u"Type lyrics to preview sections."_s;
    // Each section gets one preview line, with its label, two spaces and its first lyric line;
    // "how sweet" is not shown.
    QTest::newRow("verse and chorus") << u"Verse 1\nAmazing grace\nhow sweet\n\nChorus\nMy chains are gone"_s << 2
                                      << u"Verse 1  Amazing grace\nChorus  My chains are gone"_s;
    // Text before the first header has no label and is shown by its number. After a header, a
    // further block without one takes over the last label, so "Shall soon" is a second Bridge.
    QTest::newRow("before any header, then carried over")
        << u"Welcome all\n\n[Bridge]\nThe earth\n\nShall soon"_s << 3
        << u"Section 1  Welcome all\nBridge  The earth\nBridge  Shall soon"_s;
    // The alphabet and two digits make 28 characters, the most shown whole. A 29th is replaced by
    // an ellipsis.
    QTest::newRow("28 characters shown whole") << u"abcdefghijklmnopqrstuvwxyz12"_s << 1
                                               << u"Section 1  abcdefghijklmnopqrstuvwxyz12"_s;
    QTest::newRow("29 characters cut") << u"abcdefghijklmnopqrstuvwxyz123"_s << 1
                                       << u"Section 1  abcdefghijklmnopqrstuvwxyz12…"_s;
    // Extra blank lines do not make an empty section between A and B.
    QTest::newRow("three feeds still separate") << u"Tag\nA\n\n\nB"_s << 2 << u"Tag  A\nTag  B"_s;
    // A header without lyrics still counts as a section; its preview ends after the two spaces.
    QTest::newRow("header only") << u"Outro"_s << 1 << u"Outro  "_s;
    QTest::newRow("markup shown as typed") << u"<b>bold</b> & more"_s << 1 << u"Section 1  <b>bold</b> & more"_s;
}

void SongEditorTest::previewFollowsTheLyrics()
{
    QFETCH(QString, lyrics);
    QFETCH(int, count);
    QFETCH(QString, preview);

    KelvaneEngine engine;
    CreateSongDialog dialog(&engine);
    QVERIFY(showDialog(dialog));
    Form form(dialog);
    QVERIFY(form.complete());
    QCOMPARE(form.count->text(), u"SECTIONS (0)"_s);
    QCOMPARE(form.preview->text(), u"Type lyrics to preview sections."_s);

    typeText(form.lyrics, lyrics);
    // The preview is brought up to date in a later pass of the event loop, so the count is waited
    // for. The preview text is then compared at once, so both labels must change in the same pass.
    QTRY_COMPARE(form.count->text(), u"SECTIONS (%1)"_s.arg(count));
    QCOMPARE(form.preview->text(), preview);
    // Plain text format is what keeps a typed "<b>" on show; automatic detection could take it for
    // markup.
    QCOMPARE(form.preview->textFormat(), Qt::PlainText);
    // The hint is shown fainter than a real preview.
    QCOMPARE(form.preview->styleSheet(),
             count ? u"color:rgba(255,255,255,0.75);"_s : u"color:rgba(255,255,255,0.4);"_s);
}

void SongEditorTest::newSongFromLyrics_data()
{
    QTest::addColumn<bool>("addToService");
    QTest::newRow("library only") << false;
    QTest::newRow("also in the service") << true;
}

void SongEditorTest::newSongFromLyrics()
{
    QFETCH(bool, addToService);
    // The third block has no header of its own and takes over both the label and the colour of the
    // chorus before it.
    const QStringList expected{u"Verse 1:Amazing grace|how sweet@#3B82F6"_s, u"Chorus:My chains are gone@#F97316"_s,
                               u"Chorus:Love without end@#F97316"_s};
    // Kept outside the block, so that the first engine is gone before a fresh one looks the song
    // up in the store.
    QString id;
    {
        KelvaneEngine engine;
        CreateSongDialog dialog(&engine);
        QVERIFY(showDialog(dialog));
        QCOMPARE(dialog.windowTitle(), u"New Song"_s);
        // Modal even when shown rather than run.
        QVERIFY(dialog.isModal());
        Form form(dialog);
        QVERIFY(form.complete() && form.add && !form.save);
        // The trailing space is typed on purpose: the title is stored exactly as entered.
        typeText(form.title, u"Amazing Grace "_s);
        typeText(form.artist, u"J. Newton"_s);
        // Covers the loose spacing people type: two blank lines, a colon after the header, and a
        // separating line that holds only a space.
        typeText(form.lyrics, u"Verse 1\nAmazing grace\nhow sweet\n\n\nChorus:\nMy chains are gone\n \n\nLove without end"_s);
        if (addToService)
            QTest::mouseClick(form.addToService, Qt::LeftButton);
        QTest::mouseClick(form.add, Qt::LeftButton);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));

        const Song* song = onlySong(engine);
        QVERIFY(song);
        QCOMPARE(song->title, u"Amazing Grace "_s);
        QCOMPARE(song->artist, u"J. Newton"_s);
        QCOMPARE(sectionSummaries(song->sections), expected);
        // A new song gets no arrangement, even when a label occurs twice.
        QVERIFY(song->arrangement.isEmpty());
        const QStringList ids = sectionIds(*song);
        // The two choruses share a label but need ids of their own, because an arrangement names
        // sections by id.
        QCOMPARE(QSet<QString>(ids.begin(), ids.end()).size(), 3);
        QCOMPARE(engine.runningOrder.size(), addToService ? 1 : 0);
        if (addToService)
            QCOMPARE(engine.runningOrder.first().kind, CueKind::Song);
        id = song->id;
    }
    KelvaneEngine fresh;
    const Song* stored = fresh.songById(id);
    QVERIFY(stored);
    QCOMPARE(sectionSummaries(stored->sections), expected);
}

// Saving without an edit must not harm the song: the lyrics go out to text and back, and the ids,
// the chorus's own colour and the arrangement have to be found again from the old sections.
void SongEditorTest::editKeepsTheSongWhole()
{
    KelvaneEngine engine;
    const Song created = engine.createSong(threeSectionSong());
    const QStringList ids = sectionIds(created);

    CreateSongDialog dialog(&engine, nullptr, created.id);
    QVERIFY(showDialog(dialog));
    QCOMPARE(dialog.windowTitle(), u"Edit Song"_s);
    Form form(dialog);
    QVERIFY(form.save && !form.add);
    QVERIFY(form.addToService->isHidden());
    QCOMPARE(form.title->text(), u"Grace"_s);
    QCOMPARE(form.artist->text(), u"Newton"_s);
    // Every section once, in stored order, whatever the arrangement repeats or leaves out.
    QCOMPARE(form.lyrics->toPlainText(), u"Verse 1\nAmazing grace\nhow sweet\n\nChorus\nMy chains\n\nBridge\nThe earth"_s);
    QTRY_COMPARE(form.count->text(), u"SECTIONS (3)"_s);
    QTest::mouseClick(form.save, Qt::LeftButton);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));

    const Song* saved = engine.songById(created.id);
    QCOMPARE(sectionIds(*saved), ids);
    // The verse and the bridge were made without a colour and end with the default for their
    // label; the chorus keeps the one it was given.
    QCOMPARE(sectionSummaries(saved->sections),
             (QStringList{u"Verse 1:Amazing grace|how sweet@#3B82F6"_s, u"Chorus:My chains@#123456"_s,
                          u"Bridge:The earth@#A855F7"_s}));
    // The id that named no section is dropped.
    QCOMPARE(saved->arrangement, (QStringList{ids.at(0), ids.at(1), ids.at(0)}));
    // One more than before: the save counts as a single change to the song.
    QCOMPARE(saved->rev, created.rev + 1);

    // Reads the store again, so the checks do not rest on what the first engine holds in memory.
    KelvaneEngine fresh;
    const Song* stored = fresh.songById(created.id);
    QVERIFY(stored);
    QCOMPARE(sectionIds(*stored), ids);
    QCOMPARE(stored->arrangement, saved->arrangement);
}

void SongEditorTest::editTakesRememberedColors()
{
    KelvaneEngine engine;
    const Song created = engine.createSong(threeSectionSong());
    const QStringList ids = sectionIds(created);

    CreateSongDialog dialog(&engine, nullptr, created.id);
    QVERIFY(showDialog(dialog));
    Form form(dialog);
    // A second chorus at the end, and the bridge's label changed to one of its own.
    form.lyrics->setFocus();
    QTest::keyClick(form.lyrics, Qt::Key_End, Qt::ControlModifier);
    // The two leading line feeds end the last lyric line and leave a blank one, without which
    // "Chorus" would be read as another line of the bridge.
    typeText(form.lyrics, u"\n\nChorus\nLove without end"_s);
    QTest::mouseClick(form.save, Qt::LeftButton);

    const Song* saved = engine.songById(created.id);
    // The added chorus takes #123456 from the old section with its label, and not the default
    // #F97316.
    QCOMPARE(sectionSummaries(saved->sections),
             (QStringList{u"Verse 1:Amazing grace|how sweet@#3B82F6"_s, u"Chorus:My chains@#123456"_s,
                          u"Bridge:The earth@#A855F7"_s, u"Chorus:Love without end@#123456"_s}));
    // Each old section's id goes to the first new section with its label; the extra chorus
    // is new.
    QCOMPARE(sectionIds(*saved).mid(0, 3), ids);
    // An id can go to one section only, so the second chorus must not share the first one's.
    QVERIFY(!ids.contains(sectionIds(*saved).at(3)));
}

// Empty fields mean different things in the two modes. A new song is created just as empty as the
// form, while an edited song keeps what it had.
void SongEditorTest::emptyTitleAndLyrics()
{
    KelvaneEngine engine;
    {
        CreateSongDialog dialog(&engine);
        QVERIFY(showDialog(dialog));
        Form form(dialog);
        QTest::mouseClick(form.add, Qt::LeftButton);
    }
    // Checked before the second song is created; after that onlySong gives null.
    QVERIFY(onlySong(engine));
    QCOMPARE(onlySong(engine)->title, QString());
    QVERIFY(onlySong(engine)->sections.isEmpty());

    const Song created = engine.createSong(threeSectionSong());
    CreateSongDialog dialog(&engine, nullptr, created.id);
    QVERIFY(showDialog(dialog));
    Form form(dialog);
    clearField(form.title);
    clearField(form.lyrics);
    // Waits until the form itself has seen that the lyrics are gone before saving.
    QTRY_COMPARE(form.count->text(), u"SECTIONS (0)"_s);
    QTest::mouseClick(form.save, Qt::LeftButton);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));

    // No lyrics keep the old sections and the whole arrangement; no title keeps the old one.
    const Song* saved = engine.songById(created.id);
    QCOMPARE(saved->title, u"Grace"_s);
    QCOMPARE(sectionIds(*saved), sectionIds(created));
    // Unlike a save with lyrics, this one leaves the arrangement alone, including an id that names
    // no section.
    QCOMPARE(saved->arrangement, created.arrangement);
    KelvaneEngine fresh;
    QCOMPARE(fresh.songById(created.id)->title, u"Grace"_s);
}

// A title changed here and elsewhere meanwhile: the other change stays, the form shows it
// with a notice naming the title, and saving again writes nothing over it.
void SongEditorTest::staleTitleGivesWayWithNotice()
{
    KelvaneEngine engine;
    const Song created = engine.createSong(threeSectionSong());
    CreateSongDialog dialog(&engine, nullptr, created.id);
    QVERIFY(showDialog(dialog));
    Form form(dialog);
    clearField(form.title);
    typeText(form.title, u"Mine"_s);

    // Changed elsewhere meanwhile.
    Song patch = created;
    patch.title = u"Theirs"_s;
    Song elsewhere;
    QVERIFY(engine.updateSongInfo(created.id, created.rev, patch, elsewhere));

    QTest::mouseClick(form.save, Qt::LeftButton);
    // The refused save leaves the dialog open, so the user's other edits are still there.
    QVERIFY(dialog.isVisible());
    auto* notice = dialog.findChild<QLabel*>(u"SongEditorNotice"_s);
    QVERIFY(notice && notice->isVisible());
    QCOMPARE(notice->text(), u"This song was changed elsewhere while it was open here, so it was not saved. The form "
                             u"now shows that change with your other edits; your edit of the title gave way to it. "
                             u"Check it and save again."_s);
    QCOMPARE(form.title->text(), u"Theirs"_s);
    QCOMPARE(engine.songById(created.id)->title, u"Theirs"_s);
    // The same revision as after the other change, so the refused save wrote nothing.
    QCOMPARE(engine.songById(created.id)->rev, elsewhere.rev);

    // The form now builds on the other change, so the same click succeeds, and the title it saves
    // is the one it took over.
    QTest::mouseClick(form.save, Qt::LeftButton);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    KelvaneEngine fresh;
    QCOMPARE(fresh.songById(created.id)->title, u"Theirs"_s);
    QCOMPARE(sectionIds(*fresh.songById(created.id)), sectionIds(created));
}

void SongEditorTest::deletedSongWarnsAndCreatesNothing()
{
    KelvaneEngine engine;
    const Song created = engine.createSong(threeSectionSong());
    CreateSongDialog dialog(&engine, nullptr, created.id);
    QVERIFY(showDialog(dialog));
    Form form(dialog);
    // Deleted behind the open dialog, which still holds the song's id.
    QVERIFY(engine.deleteSong(created.id, created.rev));

    test::DialogDriver driver;
    // One answer for each of the two saves below, arranged beforehand, because a modal warning
    // holds up the click that opened it.
    driver.clickButton(u"OK"_s);
    driver.clickButton(u"OK"_s);
    QTest::mouseClick(form.save, Qt::LeftButton);
    QTest::mouseClick(form.save, Qt::LeftButton);
    QVERIFY(driver.waitAnswered());
    // The same warning twice: a second try must neither give up silently nor create the song anew.
    QCOMPARE(driver.seen(), QStringList(2, u"This song is no longer in the library, so it was not saved."_s));
    QVERIFY(dialog.isVisible());
    QVERIFY(engine.songs.isEmpty());
    KelvaneEngine fresh;
    QVERIFY(fresh.songs.isEmpty());
}

void SongEditorTest::largePasteIsCountedAndSaved()
{
    // 100,000 lines: 25,000 sections of a header, two lyric lines and a blank line.
    constexpr int sections = 25000;
    QString lyrics;
    // A section with a four-digit number is 24 characters long. This is only an estimate to save
    // reallocations; the string still grows when the numbers get longer.
    lyrics.reserve(sections * 24);
    for (int i = 0; i < sections; ++i)
        lyrics += u"Verse %1\nla la\nlo lo\n\n"_s.arg(i + 1);
    QString id;
    {
        KelvaneEngine engine;
        CreateSongDialog dialog(&engine);
        QVERIFY(showDialog(dialog));
        Form form(dialog);
        typeText(form.title, u"Long"_s);
        // Pasted, since typing more than half a million characters key by key would take far too
        // long.
        paste(form.lyrics, lyrics);
        // Four lines for each section, and one more empty block after the last line feed: 100,001.
        QCOMPARE(form.lyrics->blockCount(), sections * 4 + 1);
        // The preview waits for the next pass of the event loop.
        QCOMPARE(form.count->text(), u"SECTIONS (0)"_s);
        QTRY_COMPARE(form.count->text(), u"SECTIONS (%1)"_s.arg(sections));
        const QStringList previewLines = form.preview->text().split(u'\n');
        // The preview stops after 200 sections and adds a line with an ellipsis, which makes 201;
        // index 199 is therefore section 200. The count in the caption still covers all sections.
        QCOMPARE(previewLines.size(), 201);
        QCOMPARE(previewLines.at(199), u"Verse 200  la la"_s);
        QCOMPARE(previewLines.last(), u"…"_s);

        QTest::mouseClick(form.add, Qt::LeftButton);
        QVERIFY(onlySong(engine));
        // The limit applies to the preview alone: every section is saved.
        QCOMPARE(onlySong(engine)->sections.size(), sections);
        id = onlySong(engine)->id;
    }
    KelvaneEngine fresh;
    const Song* stored = fresh.songById(id);
    QVERIFY(stored);
    QCOMPARE(stored->sections.size(), sections);
    // The last section shows that the text was stored to its end.
    QCOMPARE(stored->sections.last().label, u"Verse %1"_s.arg(sections));
    QCOMPARE(stored->sections.last().lines, (QStringList{u"la la"_s, u"lo lo"_s}));
}

void SongEditorTest::cancelWritesNothing()
{
    KelvaneEngine engine;
    const Song created = engine.createSong(threeSectionSong());
    // An empty id opens a new song, a known one edits it, and an unknown one is treated as new.
    for (const QString& songId : {QString(), created.id, u"unknown"_s}) {
        CreateSongDialog dialog(&engine, nullptr, songId);
        QVERIFY(showDialog(dialog));
        Form form(dialog);
        typeText(form.title, u"x"_s);
        typeText(form.lyrics, u"Chorus\nnew"_s);
        // Both ways out are covered, the Cancel button for the new song and Escape for the others,
        // and each must reject the dialog.
        if (songId.isEmpty())
            QTest::mouseClick(form.cancel, Qt::LeftButton);
        else
            QTest::keyClick(&dialog, Qt::Key_Escape);
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        // An id not in the library opens a new song.
        if (songId == u"unknown"_s)
            QCOMPARE(dialog.windowTitle(), u"New Song"_s);
    }
    // After three rounds of typing, the library still holds only the song made above, at its first
    // revision.
    QCOMPARE(engine.songs.size(), 1);
    QCOMPARE(engine.songById(created.id)->rev, created.rev);
}

QTEST_MAIN(SongEditorTest)
#include "tst_songeditor.moc"
