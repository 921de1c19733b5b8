/*
 * Checks how themes, their objects and their layouts are read from JSON, written back, and filled
 * up with default layouts. The reading tests feed small JSON snippets to themeFromJson or
 * themeObjectFromJson, check the resulting fields, and often write them out again to see which
 * keys and words are saved. The building tests start from a new or parsed theme, call
 * buildContentTemplates, and compare names, ids, order and geometry with hand-worked values. Tests
 * share no state: each builds its own theme, and the table-driven ones get their rows from the
 * _data function of the same name. Rectangles are in fractions of the canvas, so 1.0 is its full
 * width or height.
 */
#include "common/TestJson.h"
#include "model/ColorText.h"
#include "model/theme/DefaultContentTemplates.h"
#include "model/theme/Theme.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTest>

#include <limits>

using namespace Qt::StringLiterals;
using namespace ryx;
using namespace ryx::test;

namespace {

// Collects the ids in list order, so a comparison checks the order of the layouts as well as which
// ones are there.
QStringList templateIds(const Theme& theme)
{
    QStringList ids;
    for (const ContentTemplate& layout : theme.slides)
        ids.append(layout.id);
    return ids;
}

// Works like templateIds but for names, for layouts whose ids are made fresh at reading and so
// cannot be written down as expected values.
QStringList templateNames(const Theme& theme)
{
    QStringList names;
    for (const ContentTemplate& layout : theme.slides)
        names.append(layout.name);
    return names;
}

// Lists object ids in stored order; the tests also address objects by that position, as in
// layout.objects.at(0).
QStringList objectIds(const ContentTemplate& layout)
{
    QStringList ids;
    for (const ThemeObject& object : layout.objects)
        ids.append(object.id);
    return ids;
}

// Sets only the kind and the text, which are what the token queries in layoutQueries depend on;
// the other fields keep their defaults.
ThemeObject textObject(const QString& text, ThemeObjectKind kind = ThemeObjectKind::Text)
{
    ThemeObject object;
    object.kind = kind;
    object.text = text;
    return object;
}

// Builds a layout in memory without going through JSON. An empty role makes it an ordinary content
// layout, while "lowerThird" marks it as a lower third.
ContentTemplate layout(const QString& name, QList<ThemeObject> objects = {}, const QString& role = {})
{
    ContentTemplate result;
    result.name = name;
    result.objects = std::move(objects);
    result.role = role;
    return result;
}

// Compares with an absolute tolerance of 1e-9, since edges such as 0.14 * 0.94 + 0.03 need not
// come out bit for bit the same by two routes. A failing QVERIFY2 returns from this helper only:
// the test is marked as failed, but its function runs on.
void compareRect(const QRectF& actual, const QRectF& expected)
{
    QVERIFY2(qAbs(actual.x() - expected.x()) < 1e-9 && qAbs(actual.y() - expected.y()) < 1e-9
                 && qAbs(actual.width() - expected.width()) < 1e-9
                 && qAbs(actual.height() - expected.height()) < 1e-9,
             qPrintable(u"got %1,%2,%3,%4"_s.arg(actual.x()).arg(actual.y()).arg(actual.width()).arg(actual.height())));
}

} // namespace

// Qt Test runs the private slots in the order they are declared and pairs each name with its _data
// slot, so the two must be renamed together. As the class has Q_OBJECT and sits in a .cpp file,
// the moc output has to be included at the end.
class ThemesTest : public QObject {
    Q_OBJECT

private slots:
    void emptyTheme();
    void emptyThemeObject();
    void colourText_data();
    void colourText();
    void colourWriters();
    void lineFitClamping_data();
    void lineFitClamping();
    void textFitClamping_data();
    void textFitClamping();
    void themeObjectWords();
    void themeObjectOptionalKeys();
    void emptyMotionIsDropped();
    void themeWords();
    void contentLowerThirds();
    void contentTemplates();
    void hostileElements();
    void layoutQueries();
    void newThemeDefaultLayouts();
    void defaultLayoutGeometry();
    void compareGeometry_data();
    void compareGeometry();
    void compareCountIsBounded();
    void buildingIsIdempotent_data();
    void buildingIsIdempotent();
    void buildKeepsExistingLayouts();
    void buildFromOwnObjects();
    void buildWithLowerThirdSettings();
    void translationObjectZSaturates();
};

// Reading an empty object must give a complete theme, and writing that theme must give exactly the
// fixed set of keys. A new key that is written unconditionally breaks this test until it is added
// to the list.
void ThemesTest::emptyTheme()
{
    const Theme theme = themeFromJson({});
    QVERIFY(isFreshId(theme.id));
    QCOMPARE(theme.name, u"Default"_s);
    QCOMPARE(theme.background, QColor(8, 8, 8));
    QCOMPARE(theme.backgroundMode, BackgroundMode::Solid);
    QVERIFY(!theme.contentLowerThirds);

    const QJsonObject json = themeToJson(theme);
    // The list leaves out contentLowerThirds, because that key is written only when the theme has
    // such settings.
    const QStringList expected = words({"id", "name", "background", "textColor", "sectionLabelColor", "lineFontSize",
                                  "sectionLabelFontSize", "textAlign", "lineSpacing", "verseColor", "referenceColor",
                                  "translationColor", "verseFontSize", "referenceFontSize", "translationFontSize",
                                  "scriptureAlign", "objects", "slides", "backgroundMode", "gradientEnd",
                                  "gradientAngle", "backgroundImagePath", "backgroundFit", "backgroundDim"});
    // Guards the list itself, so that a word lost or doubled while editing shows up as a wrong
    // count rather than as a confusing key difference.
    QCOMPARE(expected.size(), 24);
    // QJsonObject::keys() returns the keys in sorted order, so the expected list has to be sorted
    // before the two are compared.
    QCOMPARE(json.keys(), sorted(expected));
    // Store text has the alpha first: an opaque 8, 8, 8 becomes ff, 08, 08, 08.
    QCOMPARE(json.value("background"_L1).toString(), u"#ff080808"_s);
    QCOMPARE(json.value("backgroundMode"_L1).toString(), u"solid"_s);
    QCOMPARE(json.value("gradientAngle"_L1).toDouble(), 90.0);
    QCOMPARE(json.value("gradientEnd"_L1).toString(), u"#ff000000"_s);
    QCOMPARE(json.value("referenceColor"_L1).toString(), u"#ffffd278"_s);
    QCOMPARE(json.value("textAlign"_L1).toString(), u"center"_s);
    QCOMPARE(json.value("backgroundFit"_L1).toString(), u"fill"_s);
    QVERIFY(json.value("objects"_L1).toArray().isEmpty());
    QVERIFY(json.value("slides"_L1).toArray().isEmpty());
}

// Does for a single object what emptyTheme does for a theme: defaults on reading, then the exact
// set of keys on writing.
void ThemesTest::emptyThemeObject()
{
    const ThemeObject object = themeObjectFromJson({});
    QVERIFY(isFreshId(object.id));
    QCOMPARE(object.kind, ThemeObjectKind::Text);
    QCOMPARE(object.rect, QRectF(0.05, 0.1, 0.9, 0.8));
    QCOMPARE(object.text, u"{{lyrics}}"_s);
    QCOMPARE(object.color, QColor(Qt::white));
    // Only the alpha is checked here; the written text further down pins the other channels to
    // zero as well.
    QCOMPARE(object.fillColor.alpha(), 0);
    QCOMPARE(object.fontSize, 72.0);
    QCOMPARE(object.alignment, HorizontalAlignment::Center);
    QCOMPARE(object.vAlign, VerticalAlignment::Middle);
    QVERIFY(object.visible);
    // These four are optional parts, and a missing key leaves them unset instead of filling them
    // with defaults. That is why none of them is among the 36 expected keys.
    QVERIFY(!object.motion && !object.fit && !object.textFit && !object.scaling);

    const QJsonObject json = themeObjectToJson(object);
    const QStringList expected = words({
        "id",          "label",    "kind",         "x",           "y",           "w",           "h",
        "text",        "color",    "fontSize",     "alignment",   "fillColor",   "imagePath",   "fontFamily",
        "bold",        "italic",   "allCaps",      "vAlign",      "opacity",     "rotation",    "zIndex",
        "lineSpacing", "letterSpacing", "strokeColor", "strokeWidth", "shadowColor", "shadowRadius", "shadowDx",
        "shadowDy",    "underline", "strikethrough", "visible",   "locked",      "buildStyle",  "buildDurationMs",
        "buildDelayMs"});
    QCOMPARE(expected.size(), 36);
    QCOMPARE(json.keys(), sorted(expected));
    QCOMPARE(json.value("vAlign"_L1).toString(), u"middle"_s);
    QCOMPARE(json.value("buildStyle"_L1).toString(), u"none"_s);
    QCOMPARE(json.value("buildDurationMs"_L1).toInt(), 400);
    QCOMPARE(json.value("color"_L1).toString(), u"#ffffffff"_s);
    QCOMPARE(json.value("fillColor"_L1).toString(), u"#00000000"_s);
    QCOMPARE(json.value("strokeColor"_L1).toString(), u"#ff000000"_s);
}

// Store text puts alpha first and takes whatever QColor reads; exchange hex text puts
// alpha last and takes only 6 or 8 digits.
void ThemesTest::colourText_data()
{
    QTest::addColumn<bool>("store");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QColor>("expected");

    // The alpha of 4 keeps the fallback apart from the colours the valid rows expect. colourText
    // builds the same value again, so both places must change together.
    const QColor fallback(1, 2, 3, 4);
    QTest::newRow("store long") << true << u"#abcdef"_s << QColor(171, 205, 239, 255);
    // Each short digit is doubled: f, a, 0 becomes ff, aa, 00, which is 255, 170, 0.
    QTest::newRow("store short") << true << u"#fa0"_s << QColor(255, 170, 0);
    QTest::newRow("store alpha first") << true << u"#80abcdef"_s << QColor(171, 205, 239, 128);
    // Twelve digits mean four for each channel, so ffff is full red, or 255 in the 8-bit form that
    // the test compares.
    QTest::newRow("store 12 digits") << true << u"#ffff00000000"_s << QColor(255, 0, 0);
    QTest::newRow("store named") << true << u"red"_s << QColor(255, 0, 0);
    QTest::newRow("store no colour") << true << u"notacolour"_s << fallback;
    QTest::newRow("store empty") << true << QString() << fallback;
    // Seven digits fit none of the lengths QColor accepts, so the text is refused as a whole and
    // not cut to six.
    QTest::newRow("store 7 digits") << true << u"#abcdef1"_s << fallback;

    // Blanks around the text are ignored and the number sign is optional, as the next row shows.
    QTest::newRow("hex long, blanks") << false << u" #ff8800 "_s << QColor(255, 136, 0, 255);
    QTest::newRow("hex alpha last") << false << u"aabbccdd"_s << QColor(0xAA, 0xBB, 0xCC, 0xDD);
    // The same text as in the "store alpha first" row. Here 80 is the red channel and ef the
    // alpha, where the store reader takes 80 as the alpha.
    QTest::newRow("hex alpha last, same text") << false << u"#80abcdef"_s << QColor(0x80, 0xAB, 0xCD, 0xEF);
    QTest::newRow("hex upper and lower") << false << u"#AbCdEf"_s << QColor(171, 205, 239);
    QTest::newRow("hex short") << false << u"#fa0"_s << fallback;
    QTest::newRow("hex named") << false << u"red"_s << fallback;
    QTest::newRow("hex empty") << false << QString() << fallback;
    // Only one leading number sign is accepted; stripping all of them would let this text through
    // as a valid colour.
    QTest::newRow("hex two number signs") << false << u"##ff8800"_s << fallback;
    QTest::newRow("hex 0x prefix") << false << u"0xff8800"_s << fallback;
    QTest::newRow("hex bad digit") << false << u"#ff88g0"_s << fallback;
    // These are Arabic-Indic digits, which count as digits in Unicode. A check based on Unicode
    // digit classes would accept them, so the reader has to test for ASCII hex digits.
    QTest::newRow("hex non-ASCII digits") << false << u"#\u0661\u0662\u0663\u0664\u0665\u0666"_s << fallback;
}

void ThemesTest::colourText()
{
    QFETCH(bool, store);
    QFETCH(QString, text);
    QFETCH(QColor, expected);
    const QColor fallback(1, 2, 3, 4);
    const QColor color = store ? colorFromStoreText(text, fallback) : colorFromHex(text, fallback);
    // Comparing rgba() looks at the 8-bit channels only, so differences in how QColor holds the
    // colour, such as its spec, do not matter.
    QCOMPARE(color.rgba(), expected.rgba());

    // A theme reads its colours through the store text and keeps its value otherwise.
    if (store) {
        const Theme theme = themeFromJson({{"background"_L1, text}});
        // A row that expects the fallback holds unreadable text. The theme then keeps its own
        // default of 8, 8, 8, as it knows nothing of the fallback used above.
        QCOMPARE(theme.background.rgba(), (expected == fallback ? QColor(8, 8, 8) : expected).rgba());
    }
}

// Covers the writing side: store text is lower case and has the alpha even when opaque, while
// exchange hex is upper case and has it only when the colour is not opaque.
void ThemesTest::colourWriters()
{
    QCOMPARE(colorToStoreText(QColor(171, 205, 239)), u"#ffabcdef"_s);
    QCOMPARE(colorToStoreText(QColor(171, 205, 239, 128)), u"#80abcdef"_s);
    QCOMPARE(colorToHex(QColor(255, 136, 0)), u"#FF8800"_s);
    // An alpha of zero must still be written. Without its last two digits the text would be read
    // back as opaque black.
    QCOMPARE(colorToHex(QColor(0, 0, 0, 0)), u"#00000000"_s);
    QCOMPARE(colorToHex(QColor(170, 187, 204, 128)), u"#AABBCC80"_s);
    // The colour is held as HSV, so the writer has to go through RGB; hue 0 at full saturation and
    // value is pure red.
    QCOMPARE(colorToHex(QColor::fromHsv(0, 255, 255)), u"#FF0000"_s);

    // The two forms of one colour differ only in where the alpha goes.
    const QColor halfRed(255, 0, 0, 128);
    QCOMPARE(colorFromStoreText(colorToStoreText(halfRed), {}).rgba(), halfRed.rgba());
    QCOMPARE(colorFromHex(colorToHex(halfRed), {}).rgba(), halfRed.rgba());
    // Shows the result of mixing the forms: half red is stored as #80ff0000, which the hex reader
    // takes as red 80, green ff, blue 00 and alpha 00.
    QCOMPARE(colorFromHex(colorToStoreText(halfRed), {}).rgba(), QColor(0x80, 0xff, 0x00, 0x00).rgba());

    const Theme theme = themeFromJson({{"background"_L1, u"#abcdef"_s}});
    // Six digits come back as eight, so saving a theme can change the text of a colour without
    // changing the colour.
    QCOMPARE(themeToJson(theme).value("background"_L1).toString(), u"#ffabcdef"_s);
}

// The lower bounds are 1 line and a scale of 0.3, and the scale may not exceed 1.0. Out-of-range
// numbers move to the nearest bound, while unusable values give the defaults of 2 and 0.7.
void ThemesTest::lineFitClamping_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<int>("maxLines");
    QTest::addColumn<double>("minScale");
    QTest::newRow("empty") << QByteArray("{}") << 2 << 0.7;
    QTest::newRow("zero lines, tiny scale") << QByteArray(R"({"maxLines":0,"minScale":0.1})") << 1 << 0.3;
    // A negative whole number is a usable value, so it is raised to the bound of 1 and does not
    // fall back to 2.
    QTest::newRow("negative lines") << QByteArray(R"({"maxLines":-7})") << 1 << 0.7;
    QTest::newRow("scale above one") << QByteArray(R"({"minScale":1.5})") << 2 << 1.0;
    QTest::newRow("fractional lines") << QByteArray(R"({"maxLines":2.5})") << 2 << 0.7;
    // No int can hold 1e300, so it counts as unusable and gives the default; a plain cast from
    // double would be undefined here.
    QTest::newRow("huge lines") << QByteArray(R"({"maxLines":1e300})") << 2 << 0.7;
    // Values are not converted between types: the string "3" is not taken as 3, nor true as a
    // scale of 1.
    QTest::newRow("wrong types") << QByteArray(R"({"maxLines":"3","minScale":true})") << 2 << 0.7;
    QTest::newRow("kept") << QByteArray(R"({"maxLines":4,"minScale":0.5})") << 4 << 0.5;
}

void ThemesTest::lineFitClamping()
{
    QFETCH(QByteArray, json);
    QFETCH(int, maxLines);
    QFETCH(double, minScale);
    // The row is nested under the textFit key. Even an empty block switches the fit on, so textFit
    // must be set in every row.
    const ThemeObject object = themeObjectFromJson({{"textFit"_L1, parse(json)}});
    QVERIFY(object.textFit);
    QCOMPARE(object.textFit->maxLines, maxLines);
    QCOMPARE(object.textFit->minScale, minScale);
    // The writer must give the values after clamping, so a file with maxLines 0 is saved with 1.
    const QJsonObject written = themeObjectToJson(object).value("textFit"_L1).toObject();
    QCOMPARE(written.value("maxLines"_L1).toInt(), maxLines);
    QCOMPARE(written.value("minScale"_L1).toDouble(), minScale);
}

// The rows hold the whole object, not just the scaling block, so that a missing block and one of
// the wrong type can be tested too.
void ThemesTest::textFitClamping_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<bool>("present");
    // The mode is kept as the number behind TextFitMode. The rows use 0 for an absent or unknown
    // word, 1 for upOrDown and 3 for down, so reordering the enum breaks them.
    QTest::addColumn<int>("mode");
    QTest::addColumn<double>("minFontSize");
    QTest::addColumn<double>("maxFontSize");
    // A scaling value that is not an object counts as absent. contentLowerThirds differs here:
    // there a wrong type still switches the settings on.
    QTest::newRow("not an object") << QByteArray(R"({"scaling":true})") << false << 0 << 0.0 << 0.0;
    QTest::newRow("missing") << QByteArray("{}") << false << 0 << 0.0 << 0.0;
    QTest::newRow("empty") << QByteArray(R"({"scaling":{}})") << true << 0 << 18.0 << 400.0;
    QTest::newRow("min raised to 1") << QByteArray(R"({"scaling":{"minFontSize":0,"maxFontSize":10}})") << true << 0
                                     << 1.0 << 10.0;
    // The minimum is settled first and the maximum is then raised to it: 50 and 20 become 50 and
    // 50, so the range cannot be inverted.
    QTest::newRow("max raised to min") << QByteArray(R"({"scaling":{"minFontSize":50,"maxFontSize":20}})") << true
                                       << 0 << 50.0 << 50.0;
    // Both steps apply in turn: -5 is raised to 1, and then -9 is raised to that new minimum.
    QTest::newRow("negative both") << QByteArray(R"({"scaling":{"minFontSize":-5,"maxFontSize":-9}})") << true << 0
                                   << 1.0 << 1.0;
    QTest::newRow("upOrDown") << QByteArray(R"({"scaling":{"mode":"upOrDown"}})") << true << 1 << 18.0 << 400.0;
    QTest::newRow("down") << QByteArray(R"({"scaling":{"mode":"down"}})") << true << 3 << 18.0 << 400.0;
    // Mode words are case-sensitive, so "Up" is unknown and gives mode 0.
    QTest::newRow("capital Up") << QByteArray(R"({"scaling":{"mode":"Up"}})") << true << 0 << 18.0 << 400.0;
}

void ThemesTest::textFitClamping()
{
    QFETCH(QByteArray, json);
    QFETCH(bool, present);
    QFETCH(int, mode);
    QFETCH(double, minFontSize);
    QFETCH(double, maxFontSize);
    const ThemeObject object = themeObjectFromJson(parse(json));
    QCOMPARE(bool(object.scaling), present);
    const QJsonObject written = themeObjectToJson(object);
    QCOMPARE(written.contains("scaling"_L1), present);
    // The checks below dereference scaling, so rows without it must stop here; their remaining
    // columns are only fillers.
    if (!present)
        return;
    QCOMPARE(int(object.scaling->mode), mode);
    QCOMPARE(object.scaling->minFontSize, minFontSize);
    QCOMPARE(object.scaling->maxFontSize, maxFontSize);
    const QJsonObject scaling = written.value("scaling"_L1).toObject();
    // The word is derived from the expected mode, so an unknown word such as "Up" must be saved as
    // the proper word for mode 0 and not as it was read.
    QCOMPARE(scaling.value("mode"_L1).toString(), keyForTextFitMode(TextFitMode(mode)));
    QCOMPARE(scaling.value("minFontSize"_L1).toDouble(), minFontSize);
    QCOMPARE(scaling.value("maxFontSize"_L1).toDouble(), maxFontSize);
}

// Covers the word fields of an object: words are matched by exact case, unknown ones give the
// default, and enum values outside the known range are still written as a valid word.
void ThemesTest::themeObjectWords()
{
    QCOMPARE(themeObjectFromJson(parse(R"({"kind":"Shape"})")).kind, ThemeObjectKind::Text);
    QCOMPARE(themeObjectFromJson(parse(R"({"kind":"image"})")).kind, ThemeObjectKind::Image);

    // "center" is accepted as another word for the middle vertical position but is saved as
    // "middle". "right" is not an alignment word, so it gives the default, Center.
    const ThemeObject centred = themeObjectFromJson(parse(R"({"vAlign":"center","alignment":"right"})"));
    QCOMPARE(centred.vAlign, VerticalAlignment::Middle);
    QCOMPARE(centred.alignment, HorizontalAlignment::Center);
    QCOMPARE(themeObjectToJson(centred).value("vAlign"_L1).toString(), u"middle"_s);

    ThemeObject outside;
    // None of the values set to 9 has a name, so every writer must have a branch for the unknown
    // case; otherwise the saved word could be empty or read from outside a table.
    outside.kind = ThemeObjectKind(9);
    outside.alignment = HorizontalAlignment(9);
    outside.vAlign = VerticalAlignment(9);
    outside.buildStyle = BuildStyle(9);
    outside.lineTransform = LineTransform(9);
    const QJsonObject written = themeObjectToJson(outside);
    QCOMPARE(written.value("kind"_L1).toString(), u"text"_s);
    QCOMPARE(written.value("alignment"_L1).toString(), u"center"_s);
    QCOMPARE(written.value("vAlign"_L1).toString(), u"middle"_s);
    QCOMPARE(written.value("buildStyle"_L1).toString(), u"none"_s);
    QCOMPARE(written.value("lineTransform"_L1).toString(), u"none"_s);

    const ThemeObject built = themeObjectFromJson(parse(R"({"buildStyle":"scaleIn","lineTransform":"None"})"));
    QCOMPARE(built.buildStyle, BuildStyle::ScaleIn);
    QCOMPARE(built.lineTransform, LineTransform::None);
    // With no line transform the key is left out altogether, which is why lineTransform is not
    // among the 36 keys in emptyThemeObject.
    QVERIFY(!themeObjectToJson(built).contains("lineTransform"_L1));

    // The rectangle is stored as read, even far off the canvas.
    const ThemeObject wide = themeObjectFromJson(parse(R"({"x":-0.5,"w":2,"fontSize":-3})"));
    QCOMPARE(wide.rect, QRectF(-0.5, 0.1, 2, 0.8));
    QCOMPARE(wide.fontSize, -3.0);
    const QJsonObject wideJson = themeObjectToJson(wide);
    QCOMPARE(wideJson.value("x"_L1).toDouble(), -0.5);
    QCOMPARE(wideJson.value("w"_L1).toDouble(), 2.0);
}

// Some keys are written only when their value differs from the default. The cases set such keys
// one way and then the other, and end with a full round trip.
void ThemesTest::themeObjectOptionalKeys()
{
    const ThemeObject replaced = themeObjectFromJson(parse(R"({"lineTransform":"replaceLineReturns"})"));
    QCOMPARE(replaced.lineTransform, LineTransform::ReplaceLineReturns);
    // The replacement defaults to " / " without being stored, so the writer leaves it out again
    // three lines further down.
    QCOMPARE(replaced.lineReplacement, u" / "_s);
    QJsonObject json = themeObjectToJson(replaced);
    QCOMPARE(json.value("lineTransform"_L1).toString(), u"replaceLineReturns"_s);
    QVERIFY(!json.contains("lineReplacement"_L1));

    // The replacement is kept although no line transform is set, so the two keys are written
    // independently of each other.
    const ThemeObject ellipse = themeObjectFromJson(parse(R"({"shapePath":"ellipse","lineReplacement":" | "})"));
    json = themeObjectToJson(ellipse);
    QCOMPARE(json.value("shapePath"_L1).toString(), u"ellipse"_s);
    QCOMPARE(json.value("lineReplacement"_L1).toString(), u" | "_s);
    // "rect" is the default shape, so storing it outright and leaving it out come to the same
    // thing after one save.
    QVERIFY(!themeObjectToJson(themeObjectFromJson(parse(R"({"shapePath":"rect"})"))).contains("shapePath"_L1));
    QCOMPARE(themeObjectFromJson(parse(R"({"shapePath":5,"text":false})")).shapePath, u"rect"_s);
    QCOMPARE(themeObjectFromJson(parse(R"({"text":false})")).text, u"{{lyrics}}"_s);

    const ThemeObject tokens =
        themeObjectFromJson(parse(R"({"colorToken":"{{accent}}","fit":{"targets":["a"]},"id":"o1"})"));
    json = themeObjectToJson(tokens);
    QCOMPARE(json.value("colorToken"_L1).toString(), u"{{accent}}"_s);
    QVERIFY(!json.contains("fillToken"_L1));
    QVERIFY(json.contains("fit"_L1));
    QCOMPARE(json.value("id"_L1).toString(), u"o1"_s);
    // The first write has already stored the id, so reading it again makes no new one and the two
    // texts can match exactly.
    QCOMPARE(compact(themeObjectToJson(themeObjectFromJson(json))), compact(json));
}

// A motion block without any movement survives reading but not writing, so it is gone after one
// round trip.
void ThemesTest::emptyMotionIsDropped()
{
    const ThemeObject empty = themeObjectFromJson(parse(R"({"motion":{"origin":"group"}})"));
    QVERIFY(empty.motion);
    // An origin alone does not count as motion; isEmpty() looks for actual movement.
    QVERIFY(empty.motion->isEmpty());
    QVERIFY(!themeObjectToJson(empty).contains("motion"_L1));
    QVERIFY(!themeObjectFromJson(themeObjectToJson(empty)).motion);

    // A single track is enough to keep the block: here the opacity goes from 0 at time 0 to 1 at
    // time 0.5.
    const ThemeObject moving = themeObjectFromJson(parse(
        R"({"motion":{"in":{"tracks":[{"property":"opacity","keyframes":[{"time":0,"value":0},{"time":0.5,"value":1}]}]}}})"));
    QVERIFY(moving.motion && moving.motion->in);
    const QJsonObject json = themeObjectToJson(moving);
    QVERIFY(json.value("motion"_L1).toObject().contains("in"_L1));
    QCOMPARE(compact(themeObjectToJson(themeObjectFromJson(json))), compact(json));
}

void ThemesTest::themeWords()
{
    // The gradient values are read even though no mode is given and the background stays solid, so
    // switching the mode later finds them in place. "right" is unknown and gives Center.
    Theme theme = themeFromJson(parse(R"({"gradientEnd":"#123456","gradientAngle":30,"textAlign":"right"})"));
    QCOMPARE(theme.backgroundMode, BackgroundMode::Solid);
    QCOMPARE(theme.gradientEnd, QColor(0x12, 0x34, 0x56));
    QCOMPARE(theme.gradientAngle, 30.0);
    QCOMPARE(theme.textAlign, HorizontalAlignment::Center);
    // Mode words are case-sensitive as well, so "Gradient" is unknown and leaves the background
    // solid.
    QCOMPARE(themeFromJson(parse(R"({"backgroundMode":"Gradient"})")).backgroundMode, BackgroundMode::Solid);
    QCOMPARE(themeFromJson(parse(R"({"backgroundMode":"image","backgroundFit":"stretch","scriptureAlign":"leading"})"))
                 .backgroundFit,
             BackgroundFit::Stretch);

    // Keys that "keep" their value: a mistyped name or size leaves the default.
    theme = themeFromJson(parse(R"({"name":7,"lineFontSize":"big","lineSpacing":null})"));
    QCOMPARE(theme.name, u"Default"_s);
    QCOMPARE(theme.lineFontSize, 72.0);
    QCOMPARE(theme.lineSpacing, 8.0);

    // Nothing is clamped in the store.
    theme = themeFromJson(parse(R"({"lineFontSize":-40,"verseFontSize":1e300,"backgroundDim":3})"));
    // The values are checked after writing, so this covers both directions: neither the reader nor
    // the writer may limit them.
    const QJsonObject json = themeToJson(theme);
    QCOMPARE(json.value("lineFontSize"_L1).toDouble(), -40.0);
    QCOMPARE(json.value("verseFontSize"_L1).toDouble(), 1e300);
    QCOMPARE(json.value("backgroundDim"_L1).toDouble(), 3.0);

    // The value 8 has no name in either enum; the writers fall back to "solid" and "fill", the
    // same words an empty theme gets.
    theme.backgroundMode = BackgroundMode(8);
    theme.backgroundFit = BackgroundFit(8);
    QCOMPARE(themeToJson(theme).value("backgroundMode"_L1).toString(), u"solid"_s);
    QCOMPARE(themeToJson(theme).value("backgroundFit"_L1).toString(), u"fill"_s);
}

// The mere presence of the key switches the settings on, and what it holds only adjusts the
// defaults. Without the key the theme has no such settings and writes none.
void ThemesTest::contentLowerThirds()
{
    QVERIFY(!themeToJson(themeFromJson({})).contains("contentLowerThirds"_L1));

    const Theme empty = themeFromJson(parse(R"({"contentLowerThirds":{}})"));
    QVERIFY(empty.contentLowerThirds);
    QVERIFY(empty.contentLowerThirds->enabled);
    QCOMPARE(empty.contentLowerThirds->backgroundOpacity, 0.75);
    QCOMPARE(empty.contentLowerThirds->bottomOffsetFraction, 0.05);
    QCOMPARE(empty.contentLowerThirds->horizontalAlignment, HorizontalAlignment::Center);
    QVERIFY(empty.contentLowerThirds->lyricsTemplateID.isEmpty());
    const QJsonObject written = themeToJson(empty).value("contentLowerThirds"_L1).toObject();
    // All eight fields are written, even those still at their default, unlike the optional keys of
    // an object.
    QCOMPARE(written.size(), 8);
    QCOMPARE(written.value("horizontalAlignment"_L1).toString(), u"center"_s);

    // Two different fallbacks meet here. A missing alignment key gives Center, as in the last row,
    // but a key with an unknown word or a wrong type gives Leading. "Center" with a capital is
    // therefore Leading.
    const struct {
        const char* json;
        HorizontalAlignment expected;
    } cases[] = {
        {R"({"horizontalAlignment":"leading"})", HorizontalAlignment::Leading},
        {R"({"horizontalAlignment":"left"})", HorizontalAlignment::Leading},
        {R"({"horizontalAlignment":"Center"})", HorizontalAlignment::Leading},
        {R"({"horizontalAlignment":3})", HorizontalAlignment::Leading},
        {R"({"horizontalAlignment":"center"})", HorizontalAlignment::Center},
        {R"({"horizontalAlignment":"trailing"})", HorizontalAlignment::Trailing},
        {R"({"enabled":false})", HorizontalAlignment::Center},
    };
    for (const auto& c : cases) {
        QJsonObject object;
        object.insert("contentLowerThirds"_L1, parse(c.json));
        QCOMPARE(themeFromJson(object).contentLowerThirds->horizontalAlignment, c.expected);
    }

    // A block that is not an object still switches the settings on, with the defaults.
    const Theme notObject = themeFromJson(parse(R"({"contentLowerThirds":"yes"})"));
    QVERIFY(notObject.contentLowerThirds && notObject.contentLowerThirds->enabled);

    // Set up in memory to reach values the reader would not give. The unnamed alignment is written
    // as "leading", matching the reader's fallback for unknown words, and the accent text is
    // passed on unchecked.
    ContentLowerThirdSettings settings;
    settings.horizontalAlignment = HorizontalAlignment(5);
    settings.accentHex = u"not a colour"_s;
    Theme theme;
    theme.contentLowerThirds = settings;
    const QJsonObject json = themeToJson(theme).value("contentLowerThirds"_L1).toObject();
    QCOMPARE(json.value("horizontalAlignment"_L1).toString(), u"leading"_s);
    QCOMPARE(json.value("accentHex"_L1).toString(), u"not a colour"_s);
}

// A layout writes role and autoPlace only when they say something, so a plain one has just three
// keys, while the lower third keeps all it was given.
void ThemesTest::contentTemplates()
{
    const Theme theme = themeFromJson(parse(
        R"({"slides":[{"id":"t1","name":"Lyrics","role":"","autoPlace":false,"objects":[{"id":"o1"}]},
                      {"name":"LT","role":"lowerThird","autoPlace":true,"lowerThirdContent":"lyrics"}]})"));
    QCOMPARE(theme.slides.size(), 2);
    const QJsonArray slides = themeToJson(theme).value("slides"_L1).toArray();
    const QJsonObject first = slides.at(0).toObject();
    // The first layout stores an empty role and autoPlace false, and both vanish on writing. The
    // expected words are already in the sorted order that keys() returns.
    QCOMPARE(first.keys(), words({"id", "name", "objects"}));
    QCOMPARE(first.value("objects"_L1).toArray().at(0).toObject().value("id"_L1).toString(), u"o1"_s);
    const QJsonObject second = slides.at(1).toObject();
    QCOMPARE(second.value("role"_L1).toString(), u"lowerThird"_s);
    QCOMPARE(second.value("autoPlace"_L1).toBool(), true);
    QCOMPARE(second.value("lowerThirdContent"_L1).toString(), u"lyrics"_s);

    // Without a stored id a template gets a new one at every read.
    const QString again = themeFromJson(parse(R"({"slides":[{"name":"LT"}]})")).slides.at(0).id;
    QVERIFY(isFreshId(theme.slides.at(1).id));
    QVERIFY(isFreshId(again));
    // The two reads must not share an id, so a caller cannot find a layout again by id unless the
    // id was stored.
    QVERIFY(again != theme.slides.at(1).id);
}

// Wrong element types inside arrays must neither stop the reading nor drop entries: each one
// becomes an element with default values, so counts and positions stay as in the file.
void ThemesTest::hostileElements()
{
    const Theme theme = themeFromJson(parse(R"({"objects":[1,"x",null],"slides":[[],{"objects":[false]}]})"));
    QCOMPARE(theme.objects.size(), 3);
    QCOMPARE(theme.objects.at(0).text, u"{{lyrics}}"_s);
    // The defaults do not include a shared id, so elements made from junk can still be told apart.
    QVERIFY(theme.objects.at(0).id != theme.objects.at(1).id);
    QCOMPARE(theme.slides.size(), 2);
    QCOMPARE(theme.slides.at(1).objects.size(), 1);
    QVERIFY(isFreshId(theme.slides.at(1).objects.at(0).id));

    const ThemeObject object =
        themeObjectFromJson(parse(R"({"zIndex":1e12,"buildDurationMs":2.5,"opacity":"half","id":3})"));
    // 1e12 does not fit an int and 2.5 is not whole, so both fields keep their defaults, 0 and
    // 400; the duration is not cut down to 2.
    QCOMPARE(object.zIndex, 0);
    QCOMPARE(object.buildDurationMs, 400);
    QCOMPARE(object.opacity, 1.0);
    // A stored id of the wrong type gives an empty id, whereas a missing one gives a fresh id.
    QCOMPARE(object.id, QString());
}

// Pins down the small queries that buildContentTemplates can be understood by: what counts as a
// content layout, when a token is in use, and how a layout is found by name.
void ThemesTest::layoutQueries()
{
    Theme theme;
    QVERIFY(!theme.hasContentTemplate());
    theme.slides = {layout(u"LT"_s, {}, u"lowerThird"_s)};
    QVERIFY(!theme.hasContentTemplate());
    // Roles are compared by exact case, so "LowerThird" is not the lower-third role and this
    // layout counts as content.
    theme.slides.append(layout(u"Other"_s, {}, u"LowerThird"_s));
    QVERIFY(theme.hasContentTemplate());

    const ContentTemplate shapeOnly = layout(u"L"_s, {textObject(u"{{lyrics}}"_s, ThemeObjectKind::Shape)});
    // Only text objects count, so a token held by a shape is not in use.
    QVERIFY(!shapeOnly.usesAnyToken({u"{{lyrics}}"_s}));
    const ContentTemplate text = layout(u"L"_s, {textObject(u"A {{verse:1}} B"_s)});
    QVERIFY(!text.usesAnyToken({}));
    // One match among the tokens is enough, and it may sit anywhere inside a longer text; an empty
    // token list matches nothing.
    QVERIFY(text.usesAnyToken({u"{{lyrics}}"_s, u"{{verse:1}}"_s}));
    QVERIFY(!text.usesAnyToken({u"{{VERSE:1}}"_s}));

    const QList<ContentTemplate> list = {layout(u"lyrics"_s, {}, u"lowerThird"_s), layout(u"LYRICS"_s)};
    // The first entry also matches by name, as case is ignored, but it is a lower third and is
    // passed over, so the answer is index 1.
    QCOMPARE(findContentTemplate(list, u"Lyrics"_s), 1);
    QCOMPARE(findContentTemplate(list, u"Bible"_s), -1);
}

// A theme with no objects and no layouts gets five of them in a fixed order. The ids are fixed
// too, since they are built from the layout and a suffix rather than made fresh.
void ThemesTest::newThemeDefaultLayouts()
{
    Theme theme;
    theme.buildContentTemplates();
    QCOMPARE(templateNames(theme), words({"Lyrics", "Bible", "Compare 2", "Compare 3", "Compare 4"}));
    QCOMPARE(templateIds(theme),
             words({"lyrics-fill", "bible-fill", "compare2-fill", "compare3-fill", "compare4-fill"}));
    QCOMPARE(objectIds(theme.slides.at(0)), words({"section-fill", "text-fill"}));
    QCOMPARE(objectIds(theme.slides.at(1)), words({"verse-fill", "ref-fill", "translation-fill"}));
    // Each compared translation contributes a label, a verse and a reference, in that order;
    // compareGeometry relies on this to compute positions in the list.
    QCOMPARE(objectIds(theme.slides.at(2)), words({"lbl1-c2-fill", "verse1-c2-fill", "ref1-c2-fill",
                                                         "lbl2-c2-fill", "verse2-c2-fill", "ref2-c2-fill"}));
    for (const ContentTemplate& layout : std::as_const(theme.slides)) {
        QVERIFY(layout.role.isEmpty() && !layout.autoPlace && layout.lowerThirdContent.isEmpty());
        for (const ThemeObject& object : layout.objects)
            QCOMPARE(object.kind, ThemeObjectKind::Text);
    }
    // Two themes get the same layouts, ids included.
    Theme other;
    // The theme's own id is copied over so that it cannot make the two texts differ; what is left
    // to compare is the settings and the generated layouts.
    other.id = theme.id;
    other.buildContentTemplates();
    QCOMPARE(compact(themeToJson(other)), compact(themeToJson(theme)));
}

// The theme gets values unlike its defaults, so the checks show which object follows which setting
// and which ones keep a fixed value.
void ThemesTest::defaultLayoutGeometry()
{
    Theme theme;
    theme.sectionLabelColor = QColor(1, 2, 3);
    theme.lineFontSize = 90;
    theme.lineSpacing = 12;
    theme.textAlign = HorizontalAlignment::Trailing;
    theme.scriptureAlign = HorizontalAlignment::Leading;
    theme.buildContentTemplates();

    const ContentTemplate& lyrics = theme.slides.at(0);
    const ThemeObject& section = lyrics.objects.at(0);
    QCOMPARE(section.label, u"Section label"_s);
    QCOMPARE(section.text, u"{{section}}"_s);
    // The height is 40 / 1080, or about 0.037 of the canvas height.
    compareRect(section.rect, QRectF(0.05, 0.04, 0.9, 40.0 / 1080.0));
    QCOMPARE(section.color, QColor(1, 2, 3));
    QCOMPARE(section.fontSize, 28.0);
    // The label stays centred with a line spacing of 8 although the theme now asks for Trailing
    // and 12; only its colour follows the changes made above.
    QCOMPARE(section.alignment, HorizontalAlignment::Center);
    QCOMPARE(section.lineSpacing, 8.0);
    const ThemeObject& text = lyrics.objects.at(1);
    QCOMPARE(text.label, u"Lyrics"_s);
    QCOMPARE(text.fontSize, 90.0);
    QCOMPARE(text.lineSpacing, 12.0);
    QCOMPARE(text.alignment, HorizontalAlignment::Trailing);
    QCOMPARE(text.zIndex, 1);

    const ContentTemplate& bible = theme.slides.at(1);
    // The verse spacing is a fixed 10 and does not follow the theme's 12, while the alignment
    // comes from scriptureAlign and not from textAlign.
    QCOMPARE(bible.objects.at(0).lineSpacing, 10.0);
    QCOMPARE(bible.objects.at(0).alignment, HorizontalAlignment::Leading);
    QCOMPARE(bible.objects.at(0).fontSize, 60.0);
    compareRect(bible.objects.at(1).rect, QRectF(0.05, 0.86, 0.9, 0.06));
    QCOMPARE(bible.objects.at(1).alignment, HorizontalAlignment::Center);
    const ThemeObject& translation = bible.objects.at(2);
    // The translation starts where the reference ends: 0.86 + 0.06 = 0.92.
    compareRect(translation.rect, QRectF(0.05, 0.92, 0.9, 0.05));
    QCOMPARE(translation.text, u"{{translation}}"_s);
    QCOMPARE(translation.zIndex, 2);
    QCOMPARE(translation.fontSize, 24.0);

    // Placed under a given reference, but never below 0.95.
    ThemeObject low;
    low.rect = QRectF(0.2, 0.9, 0.3, 0.2);
    low.alignment = HorizontalAlignment::Trailing;
    // Left edge, width and alignment come from the reference object, while the id suffix and the
    // zIndex are passed in by the caller.
    const ThemeObject under = makeTranslationObject(theme, u"x"_s, low, 7);
    // The reference ends at 0.9 + 0.2 = 1.1, so the top is held at 0.95; with a height of 0.05 the
    // object then ends exactly at the canvas edge.
    compareRect(under.rect, QRectF(0.2, 0.95, 0.3, 0.05));
    QCOMPARE(under.alignment, HorizontalAlignment::Trailing);
    QCOMPARE(under.zIndex, 7);
    QCOMPARE(under.id, u"translation-x"_s);
}

// The rows follow a grid whose cells lose a margin of 0.03 on each side. With two translations a
// cell is 0.5 wide and 1 high, leaving 0.44 by 0.94, and the label takes 0.12 of that height, or
// 0.1128.
void ThemesTest::compareGeometry_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("translation");
    QTest::addColumn<QRectF>("label");
    QTest::addColumn<double>("scale");

    const double third = 1.0 / 3.0;
    QTest::newRow("2: first") << 2 << 1 << QRectF(0.03, 0.03, 0.44, 0.12 * 0.94) << 0.5;
    QTest::newRow("2: second") << 2 << 2 << QRectF(0.53, 0.03, 0.44, 0.12 * 0.94) << 0.5;
    // Three translations share one row, so the third begins at 2/3 + 0.03 and is 1/3 - 0.06 wide.
    // Fonts shrink to 0.45 for three columns, against 0.5 for two.
    QTest::newRow("3: third") << 3 << 3 << QRectF(2 * third + 0.03, 0.03, third - 0.06, 0.12 * 0.94) << 0.45;
    // Four translations use two columns and two rows, so the third begins again at the left, at
    // 0.5 + 0.03 from the top, with 0.44 of usable height.
    QTest::newRow("4: third starts row two") << 4 << 3 << QRectF(0.03, 0.53, 0.44, 0.12 * 0.44) << 0.5;
    QTest::newRow("4: fourth") << 4 << 4 << QRectF(0.53, 0.53, 0.44, 0.12 * 0.44) << 0.5;
    // Five need three columns, so the fourth is the one that starts the second row, and the font
    // scale follows the column count rather than the row count.
    QTest::newRow("5: three columns") << 5 << 4 << QRectF(0.03, 0.53, third - 0.06, 0.12 * 0.44) << 0.45;
    QTest::newRow("1: whole width") << 1 << 1 << QRectF(0.03, 0.03, 0.94, 0.12 * 0.94) << 1.0;
}

void ThemesTest::compareGeometry()
{
    QFETCH(int, count);
    QFETCH(int, translation);
    QFETCH(QRectF, label);
    QFETCH(double, scale);

    Theme theme;
    // Three different sizes, so that a font size taken from the wrong setting cannot pass by
    // chance.
    theme.translationFontSize = 20;
    theme.verseFontSize = 50;
    theme.referenceFontSize = 30;
    theme.scriptureAlign = HorizontalAlignment::Trailing;
    const ContentTemplate layout = makeCompareTemplate(theme, count, u"fill"_s);
    QCOMPARE(layout.name, u"Compare %1"_s.arg(count));
    QCOMPARE(layout.id, u"compare%1-fill"_s.arg(count));
    QCOMPARE(layout.objects.size(), 3 * count);

    // Translations count from 1 and have three objects each: translation 3 starts at index 6, with
    // its verse at 7 and its reference at 8.
    const int first = 3 * (translation - 1);
    const ThemeObject& lbl = layout.objects.at(first);
    const ThemeObject& verse = layout.objects.at(first + 1);
    const ThemeObject& ref = layout.objects.at(first + 2);
    const QString cell = u"%1-c%2-fill"_s.arg(translation).arg(count);
    QCOMPARE(lbl.id, u"lbl"_s + cell);
    QCOMPARE(verse.id, u"verse"_s + cell);
    QCOMPARE(ref.id, u"ref"_s + cell);
    QCOMPARE(lbl.text, u"{{translation:%1}}"_s.arg(translation));
    QCOMPARE(verse.label, u"Translation %1"_s.arg(translation));
    QCOMPARE(ref.text, u"{{reference:%1}}"_s.arg(translation));
    // The zIndex equals the place in the list, so translation 2 has 3, 4 and 5 and no two objects
    // share a level.
    QCOMPARE(lbl.zIndex, first);
    QCOMPARE(ref.zIndex, first + 2);
    QCOMPARE(verse.alignment, HorizontalAlignment::Trailing);

    compareRect(lbl.rect, label);
    // Works back from the label to the usable cell height: 0.1128 / 0.12 = 0.94. The verse and
    // reference are then checked as shares of it.
    const double inner = label.height() / 0.12;
    // The shares leave a gap of 0.02 below the label, which ends at 0.12; the verse runs from 0.14
    // to 0.82 and the reference from there to 0.98.
    compareRect(verse.rect, QRectF(label.x(), label.y() + 0.14 * inner, label.width(), 0.68 * inner));
    compareRect(ref.rect, QRectF(label.x(), label.y() + 0.82 * inner, label.width(), 0.16 * inner));
    QCOMPARE(lbl.fontSize, scale * 20);
    QCOMPARE(verse.fontSize, scale * 50);
    QCOMPARE(ref.fontSize, scale * 30);
}

void ThemesTest::compareCountIsBounded()
{
    const Theme theme;
    // Without anything to compare, the result is an empty layout that still carries the requested
    // number in its name. The smallest int is included because negating it or subtracting from it
    // would overflow.
    for (const int count : {0, -3, std::numeric_limits<int>::min()}) {
        const ContentTemplate layout = makeCompareTemplate(theme, count, u"s"_s);
        QVERIFY(layout.objects.isEmpty());
        QCOMPARE(layout.name, u"Compare %1"_s.arg(count));
    }
    // A count typed into a layout name must not size an unbounded loop.
    const ContentTemplate huge = makeCompareTemplate(theme, std::numeric_limits<int>::max(), u"s"_s);
    QCOMPARE(huge.objects.size(), 3 * kMaxCompareTranslations);
    // Only the number of objects is limited; the name keeps the count that was asked for.
    QCOMPARE(huge.name, u"Compare %1"_s.arg(std::numeric_limits<int>::max()));
    // Cells get smaller as the count grows while the margin stays at 0.03, so the limit must be
    // low enough that the margins do not use up a whole cell.
    for (const ThemeObject& object : huge.objects)
        QVERIFY(object.rect.height() > 0 && object.rect.width() > 0);
}

// Each row is a different starting point for the builder: nothing at all, own objects, only a
// lower third, a layout to rename, names in other cases, and lower thirds switched off.
void ThemesTest::buildingIsIdempotent_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::newRow("new") << QByteArray("{}");
    QTest::newRow("own objects") << QByteArray(R"({"objects":[{"text":"{{lyrics}}"},{"text":" {{section}} "}]})");
    QTest::newRow("lower third only") << QByteArray(R"({"slides":[{"name":"LT","role":"lowerThird"}]})");
    QTest::newRow("old default") << QByteArray(R"({"slides":[{"name":"default","objects":[{"text":"{{lyrics}}"}]}]})");
    QTest::newRow("mixed case") << QByteArray(
        R"({"slides":[{"name":"lyrics"},{"name":"BIBLE","objects":[{"text":"{{reference}}"}]},{"name":"compare 3"}]})");
    // The settings must be disabled in this row. With them enabled, a theme holding just a lower
    // third gets no content layouts, and the last check of the test would fail.
    QTest::newRow("disabled lower thirds")
        << QByteArray(R"({"contentLowerThirds":{"enabled":false},"slides":[{"name":"x","role":"lowerThird"}]})");
}

// A second build has to recognise what the first one added or renamed; otherwise every further
// call would pile up more layouts or objects.
void ThemesTest::buildingIsIdempotent()
{
    QFETCH(QByteArray, json);
    // The theme is read once and built twice. Reading it again would give new ids to elements
    // without a stored one, and the texts would differ for that reason alone.
    Theme theme = themeFromJson(parse(json));
    theme.buildContentTemplates();
    const QByteArray once = compact(themeToJson(theme));
    theme.buildContentTemplates();
    QCOMPARE(compact(themeToJson(theme)), once);
    QVERIFY(theme.hasContentTemplate());
}

// Each case has a theme that already contains layouts and shows what the builder adds, where it
// puts it and what it leaves alone.
void ThemesTest::buildKeepsExistingLayouts()
{
    // A lower-third layout stays first and the defaults follow it.
    Theme lowerThird = themeFromJson(parse(R"({"slides":[{"id":"lt","name":"LT","role":"lowerThird"}]})"));
    lowerThird.buildContentTemplates();
    QCOMPARE(templateIds(lowerThird),
             words({"lt", "lyrics-fill", "bible-fill", "compare2-fill", "compare3-fill", "compare4-fill"}));

    // An old "default" lyrics layout is renamed; Bible goes right after it.
    Theme old = themeFromJson(
        parse(R"({"slides":[{"id":"a","name":"Title"},{"id":"d","name":"default","objects":[{"text":"{{lyrics}}"}]}]})"));
    old.buildContentTemplates();
    QCOMPARE(templateNames(old), words({"Title", "Lyrics", "Bible", "Compare 2", "Compare 3", "Compare 4"}));
    // The layout is renamed in place, so it keeps its id and anything that refers to it by that id
    // still finds it.
    QCOMPARE(old.slides.at(1).id, u"d"_s);

    // A "default" whose lyrics sit in a shape is not taken; a section layout is added.
    Theme shape = themeFromJson(
        parse(R"({"slides":[{"id":"d","name":"Default","objects":[{"kind":"shape","text":"{{lyrics}}"}]}]})"));
    shape.buildContentTemplates();
    // The new Lyrics and Bible go in front of the existing layout, while the comparison layouts
    // are appended at the end.
    QCOMPARE(templateNames(shape),
             words({"Lyrics", "Bible", "Default", "Compare 2", "Compare 3", "Compare 4"}));

    // A layout using {{lyrics}} under another name prevents the section layout; Bible then
    // goes first.
    Theme other = themeFromJson(parse(R"({"slides":[{"name":"Words","objects":[{"text":"{{lyrics}}"}]}]})"));
    other.buildContentTemplates();
    QCOMPARE(templateNames(other), words({"Bible", "Words", "Compare 2", "Compare 3", "Compare 4"}));

    // Names match ignoring case; an existing Bible gains only a translation object.
    Theme mixed = themeFromJson(parse(R"({"slides":[{"name":"lyrics"},
        {"name":"BIBLE","objects":[{"id":"v","text":"{{verse}}","zIndex":4},
                                   {"id":"r","kind":"shape","text":"by {{reference}}","y":0.5,"h":0.1,"alignment":"leading"}]},
        {"name":"compare 3"}]})"));
    mixed.buildContentTemplates();
    // "compare 3" is found ignoring case and stays where it is. Only 2 and 4 are appended, so the
    // result is not in numerical order, and the existing names keep their spelling.
    QCOMPARE(templateNames(mixed), words({"lyrics", "BIBLE", "compare 3", "Compare 2", "Compare 4"}));
    const ContentTemplate& bible = mixed.slides.at(1);
    QCOMPARE(objectIds(bible), words({"v", "r", "translation-fill"}));
    const ThemeObject& translation = bible.objects.at(2);
    // The object with {{reference}} sets the place even though it is a shape and has other words
    // around the token: 0.5 + 0.1 = 0.6. Its leading alignment is taken over too.
    compareRect(translation.rect, QRectF(0.05, 0.6, 0.9, 0.05));
    QCOMPARE(translation.alignment, HorizontalAlignment::Leading);
    // One above the highest zIndex in the layout, which is 4 on the verse, so the new object is
    // drawn on top.
    QCOMPARE(translation.zIndex, 5);
}

// A theme with objects of its own gets its Lyrics layout from them unchanged, and its Bible layout
// from an adapted copy.
void ThemesTest::buildFromOwnObjects()
{
    Theme theme = themeFromJson(parse(R"({"objects":[
        {"id":"s","text":" {{section}}\n"},
        {"id":"l","text":"{{lyrics}} and {{lyrics}}","zIndex":3},
        {"id":"box","kind":"shape","text":"{{section}}"}]})"));
    theme.buildContentTemplates();
    QCOMPARE(templateIds(theme),
             words({"lyrics-fill", "bible-fill", "compare2-fill", "compare3-fill", "compare4-fill"}));
    QCOMPARE(objectIds(theme.slides.at(0)), words({"s", "l", "box"}));
    const ContentTemplate& bible = theme.slides.at(1);
    // The copy leaves out the text object that holds nothing but {{section}}, blanks and line
    // break aside. The shape with the same token stays, and copied ids get "-bible" so that they
    // differ from those in Lyrics.
    QCOMPARE(objectIds(bible), words({"l-bible", "box-bible", "translation-fill"}));
    // Every {{lyrics}} in a text is replaced, not just the first.
    QCOMPARE(bible.objects.at(0).text, u"{{verse}} and {{verse}}"_s);
    // The copied text keeps its zIndex of 3, so the added translation gets 4; with no reference
    // object to follow, it goes to the standard place at 0.92.
    QCOMPARE(bible.objects.at(2).zIndex, 4);
    compareRect(bible.objects.at(2).rect, QRectF(0.05, 0.92, 0.9, 0.05));

    // No translation object is added when a copied object already shows the translation.
    Theme named = themeFromJson(parse(R"({"objects":[{"id":"t","text":"{{translation}}"}]})"));
    named.buildContentTemplates();
    QCOMPARE(objectIds(named.slides.at(1)), words({"t-bible"}));
}

// The defaults are held back only if lower thirds are enabled and the theme has a layout for them.
// The three cases take away one condition at a time, or none.
void ThemesTest::buildWithLowerThirdSettings()
{
    Theme enabled = themeFromJson(parse(R"({"contentLowerThirds":{},"slides":[{"name":"LT","role":"lowerThird"}]})"));
    enabled.buildContentTemplates();
    QCOMPARE(enabled.slides.size(), 1);

    Theme disabled =
        themeFromJson(parse(R"({"contentLowerThirds":{"enabled":false},"slides":[{"name":"LT","role":"lowerThird"}]})"));
    disabled.buildContentTemplates();
    // The existing lower third plus the five defaults.
    QCOMPARE(disabled.slides.size(), 6);

    Theme noLayouts = themeFromJson(parse(R"({"contentLowerThirds":{}})"));
    noLayouts.buildContentTemplates();
    QCOMPARE(noLayouts.slides.size(), 5);
}

// The layout already uses the largest int as a zIndex. Adding one to it would be signed overflow,
// which is undefined, so the result has to stay at the maximum.
void ThemesTest::translationObjectZSaturates()
{
    Theme theme = themeFromJson(parse(R"({"slides":[{"name":"Bible","objects":[{"zIndex":2147483647}]}]})"));
    theme.buildContentTemplates();
    // The index is looked up by name because building can put new layouts in front of existing
    // ones.
    const int bible = findContentTemplate(theme.slides, u"Bible"_s);
    QCOMPARE(theme.slides.at(bible).objects.constLast().zIndex, std::numeric_limits<int>::max());
}

// Starts the tests with a QCoreApplication and no display. QColor and QRectF work that way, but a
// test that needs fonts or pixmaps could not run here.
QTEST_GUILESS_MAIN(ThemesTest)
#include "tst_themes.moc"
