// Content of slides, token maps and their expansion, colour tokens, template choice and
// the balanced line split.
#include "looks/BuiltInLooks.h"
#include "looks/CompareLooks.h"
#include "model/theme/ThemeContent.h"
#include "render/scene/LowerThirdLineSplit.h"
#include "render/scene/LowerThirdTemplates.h"
#include "render/scene/ThemeTokens.h"

#include <QTest>

#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;
using namespace ryx;

namespace {

// The dot has a space on each side, and the slide tests build the translation text of a slide with
// it. "KJV · NIV" must come back as two labels, so this has to match the separator at which the
// code under test splits.
const QString kDot = u" \u00B7 "_s;

// Every slide gets the section label "Verse 1", scripture ones included. The scripture rows can
// therefore show that the label is left out of their result, which they could not do if it were
// empty here.
Slide slideOf(SlideKind kind, const QStringList& lines, const QStringList& verses = {}, const QString& reference = {},
              const QString& translation = {})
{
    Slide slide;
    slide.kind = kind;
    slide.lines = lines;
    slide.sectionLabel = u"Verse 1"_s;
    slide.verses = verses;
    slide.reference = reference;
    slide.translation = translation;
    return slide;
}

// Flattens the content into one string, so that a single comparison covers all fields and a
// mismatch prints the whole content. The multi-argument arg() fills the places in one pass, so a
// value holding "%1" would not be filled again. A blank list entry shows as two slashes in a row,
// as in "a//c".
QString describe(const std::optional<ThemeContent>& content)
{
    if (!content)
        return u"nothing"_s;
    return u"kind=%1|lyrics=%2|section=%3|verse=%4|reference=%5|translation=%6|verses=[%7]|translations=[%8]"_s
        .arg(content->kind, content->lyrics, content->section, content->verse, content->reference,
             content->translation, content->verses.join(u'/'), content->translations.join(u'/'));
}

ThemeContent lyricsContent(const QString& lyrics, const QString& section)
{
    ThemeContent content;
    content.kind = u"lyrics"_s;
    content.lyrics = lyrics;
    content.section = section;
    return content;
}

// Kind and visibility keep their defaults. The slot counts in verseSlots() rely on such an object
// counting as text.
ThemeObject textObject(const QString& id, const QString& text)
{
    ThemeObject object;
    object.id = id;
    object.text = text;
    return object;
}

// Objects are numbered from "o0" in the order of the texts. The role is spelled exactly
// "lowerThird", which matters because singleContentTemplate() expects a role differing only in
// case to be passed over.
ContentTemplate lowerThirdTemplate(const QString& id, const QString& name, const QString& contentKind,
                                   const QStringList& texts)
{
    ContentTemplate t;
    t.id = id;
    t.name = name;
    t.role = u"lowerThird"_s;
    t.lowerThirdContent = contentKind;
    for (qsizetype i = 0; i < texts.size(); ++i)
        t.objects.append(textObject(u"o%1"_s.arg(i), texts.at(i)));
    return t;
}

// Makes one verse and one translation object for each slot. A count of 2 gives four objects: verse
// 1, translation 1, verse 2, translation 2. The highest verse number, and with it the slot count,
// equals the count passed in.
ContentTemplate compareTemplate(const QString& id, const QString& name, int count)
{
    QStringList texts;
    for (int i = 1; i <= count; ++i)
        texts << u"{{verse:%1}}"_s.arg(i) << u"{{translation:%1}}"_s.arg(i);
    return lowerThirdTemplate(id, name, u"scripture"_s, texts);
}

} // namespace

// These let the types travel through QVariant as columns of the test data. The macro has to stand
// at global scope, which is why the names are qualified and the lines follow the end of the
// anonymous namespace.
Q_DECLARE_METATYPE(ryx::Slide)
Q_DECLARE_METATYPE(std::optional<ryx::CueKind>)
Q_DECLARE_METATYPE(ryx::TokenMap)

class ThemeTokensTest : public QObject {
    Q_OBJECT

private slots:
    // QTest pairs slots by name: it runs slideContent_data() first and then slideContent() once
    // for each row added. Renaming one of a pair without the other breaks the link.
    void slideContent_data();
    void slideContent();
    void tokenMapKeys();
    void expansion_data();
    void expansion();
    void expansionIsBounded();
    void colorTokens_data();
    void colorTokens();
    void recordFromSettings();
    void verseSlots();
    void singleContentTemplate();
    void compareContentTemplate();
    void lineSplit_data();
    void lineSplit();
};

void ThemeTokensTest::slideContent_data()
{
    QTest::addColumn<Slide>("slide");
    QTest::addColumn<std::optional<CueKind>>("cueKind");
    QTest::addColumn<QString>("expected");

    // The same slide serves the following rows, so that only the cue kind or the disabled flag can
    // account for a different result. Its middle line is blank and must vanish without leaving an
    // empty line in the lyrics.
    const Slide lyric = slideOf(SlideKind::Text, {u"  Amazing grace  "_s, u"   "_s, u"How sweet"_s});
    QTest::newRow("song lines trimmed and joined")
        << lyric << std::optional(CueKind::Song)
        << u"kind=lyrics|lyrics=Amazing grace\nHow sweet|section=Verse 1|verse=|reference=|translation=|verses=[]|translations=[]"_s;
    QTest::newRow("scripture cue joins with a space")
        << lyric << std::optional(CueKind::Scripture)
        << u"kind=scripture|lyrics=|section=|verse=Amazing grace How sweet|reference=|translation=|verses=[]|translations=[]"_s;
    QTest::newRow("announcement cue") << lyric << std::optional(CueKind::Announcement) << u"nothing"_s;
    QTest::newRow("no cue kind") << lyric << std::optional<CueKind>() << u"nothing"_s;
    QTest::newRow("blank lines") << slideOf(SlideKind::Text, {u" "_s, u""_s}) << std::optional(CueKind::Song)
                                 << u"nothing"_s;
    // A copy of the slide that gives lyrics in the first row. With the same text and cue kind, the
    // flag alone has to turn the result into nothing.
    Slide disabled = lyric;
    disabled.disabled = true;
    QTest::newRow("disabled") << disabled << std::optional(CueKind::Song) << u"nothing"_s;

    // No cue kind is given, yet content is expected: a scripture slide is recognised by its own
    // kind. The two labels in the translation make it a comparison, which fills both lists as well
    // as the joined verse text.
    QTest::newRow("compare of two")
        << slideOf(SlideKind::Scripture, {}, {u"For God so loved "_s, u" God loved"_s}, u"John 3:16"_s,
                   u"KJV"_s + kDot + u"NIV"_s)
        << std::optional<CueKind>()
        << u"kind=scripture|lyrics=|section=|verse=For God so loved God loved|reference=John 3:16|translation=KJV · NIV|verses=[For God so loved/God loved]|translations=[KJV/NIV]"_s;
    // The same verses with a single label are consecutive verses and not a comparison, so both
    // lists stay empty. It is the number of labels, not of verses, that separates this row from
    // the one before.
    QTest::newRow("two verses, one translation")
        << slideOf(SlideKind::Scripture, {}, {u"For God so loved "_s, u" God loved"_s}, u"John 3:16"_s, u"KJV"_s)
        << std::optional(CueKind::Scripture)
        << u"kind=scripture|lyrics=|section=|verse=For God so loved God loved|reference=John 3:16|translation=KJV|verses=[]|translations=[]"_s;
    // A blank verse in a comparison keeps its place as an empty string, so that later verses do
    // not move to another slot. This is also why the joined text holds two spaces, "a  c". The cue
    // kind Song does not override the kind of the slide.
    QTest::newRow("three verses, two labels")
        << slideOf(SlideKind::Scripture, {}, {u"a"_s, u" "_s, u"c"_s}, u"R"_s, u" KJV"_s + kDot + u"NIV "_s)
        << std::optional(CueKind::Song)
        << u"kind=scripture|lyrics=|section=|verse=a  c|reference=R|translation=KJV · NIV|verses=[a//c]|translations=[KJV/NIV]"_s;
    QTest::newRow("blank verses, no reference")
        << slideOf(SlideKind::Scripture, {}, {u" "_s}) << std::optional(CueKind::Scripture) << u"nothing"_s;
    // A reference alone is enough to give content, even if all verses are blank. Without it, as in
    // the row before, there is nothing to show.
    QTest::newRow("blank verses with a reference")
        << slideOf(SlideKind::Scripture, {}, {u" "_s, u""_s}, u"Psalm 23"_s, u"NIV"_s)
        << std::optional(CueKind::Scripture)
        << u"kind=scripture|lyrics=|section=|verse=|reference=Psalm 23|translation=NIV|verses=[]|translations=[]"_s;
    // Each slide has text and a Song cue, which would give lyrics on a text slide, so the slide
    // kind alone rules it out. The number in the row name keeps the names distinct.
    for (const SlideKind kind : {SlideKind::Image, SlideKind::Video, SlideKind::Blank}) {
        QTest::addRow("media kind %d", int(kind))
            << slideOf(kind, {u"text"_s}) << std::optional(CueKind::Song) << u"nothing"_s;
    }
}

void ThemeTokensTest::slideContent()
{
    QFETCH(Slide, slide);
    QFETCH(std::optional<CueKind>, cueKind);
    QFETCH(QString, expected);
    QCOMPARE(describe(contentLowerThirdText(slide, cueKind)), expected);
}

void ThemeTokensTest::tokenMapKeys()
{
    ThemeContent content = makeScriptureContent({u"a"_s, u"b"_s, u"c"_s, u"d"_s, u"e"_s},
                                                {u"A"_s, u"B"_s, u"C"_s, u"D"_s, u"E"_s}, u"R"_s);
    const TokenMap full = content.tokenMap();
    // Sorting makes the comparison independent of the order in which the map hands out its keys.
    QStringList keys = full.keys();
    keys.sort();
    QCOMPARE(keys, (QStringList{u"{{lyrics}}"_s, u"{{reference}}"_s, u"{{section}}"_s, u"{{translation:1}}"_s,
                                u"{{translation:2}}"_s, u"{{translation:3}}"_s, u"{{translation:4}}"_s,
                                u"{{translation}}"_s, u"{{verse:1}}"_s, u"{{verse:2}}"_s, u"{{verse:3}}"_s,
                                u"{{verse:4}}"_s, u"{{verse}}"_s}));
    QCOMPARE(full.value(u"{{verse:4}}"_s), u"d"_s);
    // Only four verses and four labels get numbered keys, but the plain translation token still
    // carries all five labels.
    QCOMPARE(full.value(u"{{translation}}"_s), u"A · B · C · D · E"_s);
    // Empty content has the same 13 keys: five plain ones, four verses and four translations. An
    // unused slot therefore expands to empty text instead of showing its token on screen. The size
    // is checked because value() also returns an empty string for a key that is absent.
    QCOMPARE(ThemeContent().tokenMap().size(), 13);
    QCOMPARE(ThemeContent().tokenMap().value(u"{{verse:1}}"_s), QString());

    LowerThird record;
    record.title = u"Jane"_s;
    record.subtitle = u"Pastor"_s;
    // A lower third record offers these two keys and no others, so content tokens in its text are
    // left as written.
    QCOMPARE(lowerThirdTokens(record), (TokenMap{{u"{{title}}"_s, u"Jane"_s}, {u"{{subtitle}}"_s, u"Pastor"_s}}));
}

void ThemeTokensTest::expansion_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<TokenMap>("tokens");
    QTest::addColumn<QString>("expected");

    LowerThird record;
    record.title = u"Jane Doe"_s;
    record.subtitle = u"Pastor"_s;
    const TokenMap lowerThird = lowerThirdTokens(record);
    QTest::newRow("title and subtitle, padded") << u"  {{title}} {{subtitle}}  "_s << lowerThird << u"Jane Doe Pastor"_s;
    QTest::newRow("content token in a lower third") << u"{{lyrics}} {{title}}"_s << lowerThird
                                                    << u"{{lyrics}} Jane Doe"_s;
    QTest::newRow("empty map only trims") << u" \t{{title}}\n"_s << TokenMap() << u"{{title}}"_s;
    QTest::newRow("every occurrence") << u"{{title}}/{{title}}"_s << lowerThird << u"Jane Doe/Jane Doe"_s;
    QTest::newRow("case-sensitive keys") << u"{{Title}}"_s << lowerThird << u"{{Title}}"_s;

    // Tokens are replaced key by key in sorted order, and each step also sees text put in by
    // earlier ones. "{{lyrics}}" comes before "{{section}}", so a section token inside the lyrics
    // is still filled. The next row is the reverse case, where the step for lyrics is already
    // over.
    QTest::newRow("lyrics holding the section is filled")
        << u"{{lyrics}}"_s << lyricsContent(u"Sing {{section}}"_s, u"Chorus"_s).tokenMap() << u"Sing Chorus"_s;
    QTest::newRow("section holding the lyrics is not")
        << u"{{section}}"_s << lyricsContent(u"Sing"_s, u"A {{lyrics}}"_s).tokenMap() << u"A {{lyrics}}"_s;

    // "{{translation:1}}" sorts before "{{translation}}" (':' < '}'), which sorts before
    // "{{verse}}": a label holding the plain translation token is filled, a verse holding
    // the translation token is not.
    ThemeContent ordered = makeScriptureContent({u"v {{translation}}"_s}, {u"L {{translation}}"_s}, u"R"_s);
    // Replaces the text derived from the labels, so that the plain translation leads on to yet
    // another token.
    ordered.translation = u"T {{verse}}"_s;
    // The left half goes from "{{translation:1}}" to "L {{translation}}", then "L T {{verse}}",
    // then "L T v {{translation}}". The last token stays because the translation step has passed
    // by then. The right half is filled by the later "{{verse:1}}" step, so its translation token
    // stays too.
    QTest::newRow("expansion order")
        << u"{{translation:1}}|{{verse:1}}"_s << ordered.tokenMap() << u"L T v {{translation}}|v {{translation}}"_s;

    // With three verses and two labels, the third translation key exists but is empty, which
    // leaves "()" behind. That differs from the fifth verse in the next row, which has no key and
    // so keeps its token.
    const ThemeContent compare = makeScriptureContent({u"one"_s, u"two"_s, u"three"_s}, {u"KJV"_s, u"NIV"_s}, u"R"_s);
    QTest::newRow("compare with a missing label")
        << u"{{verse:3}} ({{translation:3}}) {{translation:2}}"_s << compare.tokenMap() << u"three () NIV"_s;
    const ThemeContent five = makeScriptureContent({u"a"_s, u"b"_s, u"c"_s, u"d"_s, u"e"_s}, {}, u"R"_s);
    QTest::newRow("fifth verse kept literal") << u"{{verse:4}} {{verse:5}}"_s << five.tokenMap()
                                              << u"d {{verse:5}}"_s;
}

void ThemeTokensTest::expansion()
{
    QFETCH(QString, text);
    QFETCH(TokenMap, tokens);
    QFETCH(QString, expected);
    QCOMPARE(expandTokens(text, tokens), expected);
}

void ThemeTokensTest::expansionIsBounded()
{
    // Chained values could otherwise multiply into gigabytes: 200 section tokens times a
    // label of 10000 characters passes the bound, so the section tokens stay as written.
    const QString lyrics = u"{{section}}"_s.repeated(200);
    const QString section(10000, u'x');
    // The lyrics step itself goes through, since its result is only 200 times 11 characters. It is
    // the section step, heading for 2,000,000 characters, that is skipped as a whole and not cut
    // off part way.
    const QString expanded = expandTokens(u"{{lyrics}}"_s, lyricsContent(lyrics, section).tokenMap());
    QCOMPARE(expanded, lyrics);
    // Ten tokens give 100,000 characters, which is within the bound. This shows that a long value
    // is not refused for its own length, only for the size of the result.
    QCOMPARE(expandTokens(u"{{lyrics}}"_s, lyricsContent(u"{{section}}"_s.repeated(10), section).tokenMap()).size(),
             10 * section.size());
}

// Colours are given with alpha last, as rrggbbaa, but expected with alpha first, so "11223380"
// becomes "#80112233". The opacity matters only to the panel rows; the others pass 0.8 and expect
// colours that do not depend on it.
void ThemeTokensTest::colorTokens_data()
{
    QTest::addColumn<QString>("token");
    QTest::addColumn<QString>("accentHex");
    QTest::addColumn<QString>("textColorHex");
    QTest::addColumn<double>("opacity");
    QTest::addColumn<QString>("expected"); // #aarrggbb, or "none"

    QTest::newRow("accent default") << u"{{accent}}"_s << u""_s << u""_s << 0.8 << u"#ffc8102e"_s;
    QTest::newRow("accent given") << u"{{accent}}"_s << u" #00FF00 "_s << u""_s << 0.8 << u"#ff00ff00"_s;
    QTest::newRow("accent with alpha last") << u"{{accent}}"_s << u"11223380"_s << u""_s << 0.8 << u"#80112233"_s;
    // Five digits are no valid colour, so the default is used just as for an empty field. The
    // token itself gets no such leniency: the next rows show that a capital letter or a leading
    // space makes it unknown.
    QTest::newRow("invalid accent") << u"{{accent}}"_s << u"#12345"_s << u""_s << 0.8 << u"#ffc8102e"_s;
    QTest::newRow("accent, capital A") << u"{{Accent}}"_s << u""_s << u""_s << 0.8 << u"none"_s;
    QTest::newRow("accent after a space") << u" {{accent}}"_s << u""_s << u""_s << 0.8 << u"none"_s;
    QTest::newRow("empty token") << u""_s << u""_s << u""_s << 0.8 << u"none"_s;
    QTest::newRow("text default") << u"{{text}}"_s << u""_s << u""_s << 0.8 << u"#ffffffff"_s;
    // QColor knows "red" by name, so this row shows that only hex notation is accepted for the
    // field.
    QTest::newRow("invalid text colour") << u"{{text}}"_s << u""_s << u"red"_s << 0.8 << u"#ffffffff"_s;
    QTest::newRow("text given") << u"{{text}}"_s << u""_s << u"#102030"_s << 0.8 << u"#ff102030"_s;
    // The dimmed colour takes the fixed alpha d9, which is 217, or 0.85 of 255 rounded. The alpha
    // 40 of the text colour is replaced, not multiplied in.
    QTest::newRow("text dim") << u"{{textDim}}"_s << u""_s << u"#10203040"_s << 0.8 << u"#d9102030"_s;
    QTest::newRow("text dim default") << u"{{textDim}}"_s << u""_s << u""_s << 0.8 << u"#d9ffffff"_s;
    QTest::newRow("panel 1.5") << u"{{panel}}"_s << u""_s << u""_s << 1.5 << u"#ff000000"_s;
    QTest::newRow("panel -0.2") << u"{{panel}}"_s << u""_s << u""_s << -0.2 << u"#00000000"_s;
    // Half of 255 is 127.5, which must round to 128, hex 80. Cutting off the fraction would give
    // 7f.
    QTest::newRow("panel 0.5 rounds up") << u"{{panel}}"_s << u""_s << u""_s << 0.5 << u"#80000000"_s;
    // NaN fails every ordered comparison, so a clamp to the range 0 to 1 does not catch it by
    // itself. The expected result is a fully transparent panel.
    QTest::newRow("panel NaN") << u"{{panel}}"_s << u""_s << u""_s << std::numeric_limits<double>::quiet_NaN()
                               << u"#00000000"_s;
}

void ThemeTokensTest::colorTokens()
{
    QFETCH(QString, token);
    QFETCH(QString, accentHex);
    QFETCH(QString, textColorHex);
    QFETCH(double, opacity);
    QFETCH(QString, expected);
    LowerThird record;
    record.accentHex = accentHex;
    record.textColorHex = textColorHex;
    record.backgroundOpacity = opacity;
    const std::optional<QColor> color = resolveColorToken(token, record);
    QCOMPARE(color ? color->name(QColor::HexArgb) : u"none"_s, expected);
}

void ThemeTokensTest::recordFromSettings()
{
    // Without settings the record still has to be usable. The colours stay empty, which
    // resolveColorToken() turns into its default colours, while opacity, alignment and offset get
    // values of their own here.
    const LowerThird none = lowerThirdFromContentSettings(std::nullopt);
    QCOMPARE(none.id, u"content"_s);
    QVERIFY(none.accentHex.isEmpty() && none.textColorHex.isEmpty() && none.title.isEmpty());
    QCOMPARE(none.backgroundOpacity, 0.75);
    QCOMPARE(none.horizontalAlignment, HorizontalAlignment::Center);
    QCOMPARE(none.bottomOffsetFraction, 0.05);
    QVERIFY(!none.titleFontSize && !none.subtitleFontSize && !none.autoHideSeconds && none.templateID.isEmpty());

    ContentLowerThirdSettings settings;
    // The template id must not reach the record, as the last check of this test shows. Choosing a
    // template from the settings is the work of resolveContentTemplate().
    settings.lyricsTemplateID = u"ignored"_s;
    settings.accentHex = u"#010203"_s;
    settings.textColorHex = u"#040506"_s;
    settings.backgroundOpacity = 0.4;
    settings.horizontalAlignment = HorizontalAlignment::Trailing;
    settings.bottomOffsetFraction = 0.12;
    const LowerThird record = lowerThirdFromContentSettings(settings);
    QCOMPARE(record.id, u"content"_s);
    QCOMPARE(record.accentHex, u"#010203"_s);
    QCOMPARE(record.textColorHex, u"#040506"_s);
    QCOMPARE(record.backgroundOpacity, 0.4);
    QCOMPARE(record.horizontalAlignment, HorizontalAlignment::Trailing);
    QCOMPARE(record.bottomOffsetFraction, 0.12);
    QVERIFY(record.templateID.isEmpty() && !record.titleFontSize);
}

// The count is the highest slot number found, not the number of tokens: slots 1 and 4 give 4.
// Numbers count up to 8, although the token map fills only the first four, and 9 is ignored. The
// plain verse token and other spellings of the case do not count.
void ThemeTokensTest::verseSlots()
{
    QCOMPARE(lowerThirdTemplate(u"a"_s, {}, {}, {u"{{verse:9}}"_s}).verseSlotCount(), 0);
    QCOMPARE(lowerThirdTemplate(u"a"_s, {}, {}, {u"{{verse:1}}"_s, u"x {{verse:4}}"_s}).verseSlotCount(), 4);
    QCOMPARE(lowerThirdTemplate(u"a"_s, {}, {}, {u"{{verse:3}}"_s}).verseSlotCount(), 3);
    QCOMPARE(lowerThirdTemplate(u"a"_s, {}, {}, {u"{{verse:8}}{{verse:2}}"_s}).verseSlotCount(), 8);
    QCOMPARE(lowerThirdTemplate(u"a"_s, {}, {}, {u"{{verse}} {{Verse:2}}"_s}).verseSlotCount(), 0);

    ContentTemplate kinds = lowerThirdTemplate(u"a"_s, {}, {}, {u"{{verse:2}}"_s, u"{{verse:3}}"_s, u"{{verse:5}}"_s});
    // The image and the shape hold the higher numbers 3 and 5, so the result would exceed 2 if
    // their text were counted.
    kinds.objects[1].kind = ThemeObjectKind::Image;
    kinds.objects[2].kind = ThemeObjectKind::Shape;
    kinds.objects[0].visible = false; // hidden text still counts
    QCOMPARE(kinds.verseSlotCount(), 2);
}

void ThemeTokensTest::singleContentTemplate()
{
    const ThemeContent lyrics = lyricsContent(u"Sing"_s, {});
    const QString builtInLyrics = builtInLyricsLooks().constLast().id;
    const QString builtInScripture = builtInScriptureLooks().constFirst().id;

    // Differs from a proper lyrics template only in the case of its role. As it stands first in
    // the list, the check without settings would return "wanted" instead of "first" if roles were
    // matched loosely.
    ContentTemplate notLowerThird = lowerThirdTemplate(u"wanted"_s, {}, u"lyrics"_s, {u"{{lyrics}}"_s});
    notLowerThird.role = u"LowerThird"_s;
    // The order matters. Each entry before "first" has one reason to be passed over for plain
    // lyrics: the wrong role, the wrong content kind, or a numbered verse slot. "wanted" stands
    // after "first", so it can only be picked through its id.
    const QList<ContentTemplate> templates{
        notLowerThird,
        lowerThirdTemplate(u"scripture"_s, {}, u"scripture"_s, {u"{{verse}}"_s}),
        lowerThirdTemplate(u"slotted"_s, {}, u"lyrics"_s, {u"{{verse:1}}"_s}),
        lowerThirdTemplate(u"first"_s, {}, u"lyrics"_s, {u"{{lyrics}}"_s}),
        lowerThirdTemplate(u"wanted"_s, {}, u"lyrics"_s, {u"{{lyrics}}"_s}),
    };

    ContentLowerThirdSettings settings;
    QCOMPARE(resolveContentTemplate(lyrics, std::nullopt, templates).id, u"first"_s);
    settings.lyricsTemplateID = u"wanted"_s;
    QCOMPARE(resolveContentTemplate(lyrics, settings, templates).id, u"wanted"_s);
    settings.lyricsTemplateID = builtInLyrics;
    QCOMPARE(resolveContentTemplate(lyrics, settings, templates).id, builtInLyrics);
    // A built-in look of another kind is passed over.
    settings.lyricsTemplateID = builtInScripture;
    QCOMPARE(resolveContentTemplate(lyrics, settings, templates).id, u"first"_s);
    settings.lyricsTemplateID = u"unknown"_s;
    QCOMPARE(resolveContentTemplate(lyrics, settings, templates).id, u"first"_s);
    // With no templates at all, an unknown id ends at the default built-in look for the content
    // kind.
    QCOMPARE(resolveContentTemplate(lyrics, settings, {}).id, defaultBuiltInLook(u"lyrics"_s).id);

    // Scripture content reads the scripture id; a single verse is not compare content.
    const ThemeContent verse = makeScriptureContent({u"v"_s}, {u"KJV"_s}, u"R"_s);
    settings.scriptureTemplateID = u"scripture"_s;
    // The lyrics id names an existing template, so a lookup that read it for scripture would have
    // something to find.
    settings.lyricsTemplateID = u"first"_s;
    QCOMPARE(resolveContentTemplate(verse, settings, templates).id, u"scripture"_s);
    // The first two entries are the one with the wrong role and the scripture one, so the
    // scripture template has to be found without any id.
    QCOMPARE(resolveContentTemplate(verse, std::nullopt, templates.first(2)).id, u"scripture"_s);
    QCOMPARE(resolveContentTemplate(verse, std::nullopt, {}).id, defaultBuiltInLook(u"scripture"_s).id);
}

void ThemeTokensTest::compareContentTemplate()
{
    const ThemeContent three = makeScriptureContent({u"a"_s, u"b"_s, u"c"_s}, {u"A"_s, u"B"_s, u"C"_s}, u"R"_s);

    // The first template has the fitting name but only two slots for three verses. The slot count
    // rules it out, and the second is taken in spite of its name.
    const QList<ContentTemplate> namedWithTwo{compareTemplate(u"named"_s, u"COMPARE 3"_s, 2),
                                              compareTemplate(u"three"_s, u"Anything"_s, 3)};
    QCOMPARE(resolveContentTemplate(three, std::nullopt, namedWithTwo).id, u"three"_s);

    // Both have three slots. Here the name "compare 3" wins over the earlier place in the list.
    const QList<ContentTemplate> namedLater{compareTemplate(u"three"_s, u"Anything"_s, 3),
                                            compareTemplate(u"named"_s, u"compare 3"_s, 3)};
    QCOMPARE(resolveContentTemplate(three, std::nullopt, namedLater).id, u"named"_s);

    // Lyrics templates and templates without slots never take compare content; the
    // settings' ids play no part.
    ContentLowerThirdSettings settings;
    settings.scriptureTemplateID = u"single"_s;
    ContentTemplate lyricsCompare = compareTemplate(u"lyrics"_s, u"Compare 3"_s, 3);
    lyricsCompare.lowerThirdContent = u"lyrics"_s;
    const QList<ContentTemplate> none{lyricsCompare,
                                      lowerThirdTemplate(u"single"_s, u"Compare 3"_s, u"scripture"_s, {u"{{verse}}"_s})};
    // No template fits, so the preset for three verses is used. The check relies on
    // makeComparePreset() giving the same id each time for the same arguments.
    QCOMPARE(resolveContentTemplate(three, settings, none).id, makeComparePreset(3, false).id);
}

void ThemeTokensTest::lineSplit_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("expected"); // empty: nothing

    QTest::newRow("one character") << u"a"_s << QStringList();
    QTest::newRow("no whitespace") << u"Hallelujah"_s << QStringList();
    QTest::newRow("two words") << u"Hello world"_s << QStringList{u"Hello"_s, u"world"_s};
    QTest::newRow("shortest split") << u"a b"_s << QStringList{u"a"_s, u"b"_s};
    // The length 7 is halved to the whole number 3, so the spaces at 2 and 4 are equally far away.
    // With a middle of 3.5 the later space would win.
    QTest::newRow("tie goes to the earlier space") << u"ab c de"_s << QStringList{u"ab"_s, u"c de"_s};
    // The text has 62 characters and a space exactly in the middle, at 31. The break still goes to
    // the space after the full stop at 41, ten characters away, and the full stop stays on the
    // first line.
    QTest::newRow("full stop beats a nearer space")
        << u"The Lord is my shepherd I shall not want. He makes me lie down"_s
        << QStringList{u"The Lord is my shepherd I shall not want."_s, u"He makes me lie down"_s};
    // The middle is 26 and the space after the full stop is at 12, fourteen away. That is too far,
    // so the nearest space, at 27, is used.
    QTest::newRow("full stop beyond the tolerance")
        << u"Welcome all. We gather here in joy and praise tonight"_s
        << QStringList{u"Welcome all. We gather here"_s, u"in joy and praise tonight"_s};
    // A comma also beats a nearer space: the middle is 28, the nearest space is at 25, and the
    // break falls at 35.
    QTest::newRow("comma") << u"Holy, holy, holy Lord God Almighty, early in the morning"_s
                           << QStringList{u"Holy, holy, holy Lord God Almighty,"_s, u"early in the morning"_s};
    QTest::newRow("em dash") << u"Grace alone \u2014 nothing else will do for me"_s
                             << QStringList{u"Grace alone \u2014"_s, u"nothing else will do for me"_s};
    // Breaking at an outer space would leave one of the two lines empty, so no split is made here
    // or in the next row.
    QTest::newRow("only a leading space") << u" word"_s << QStringList();
    QTest::newRow("only a trailing space") << u"word "_s << QStringList();
}

void ThemeTokensTest::lineSplit()
{
    QFETCH(QString, text);
    QFETCH(QStringList, expected);
    const auto split = splitLowerThirdLine(text);
    // A missing split becomes an empty list, which matches the rows that expect nothing and lets
    // one comparison serve both outcomes.
    const QStringList parts = split ? QStringList{split->first, split->second} : QStringList();
    QCOMPARE(parts, expected);
}

// Runs on a QCoreApplication, so no display is needed. The moc file has to be included below
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(ThemeTokensTest)
#include "tst_themetokens.moc"
