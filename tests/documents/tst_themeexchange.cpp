/*
 * Checks the JSON exchange form of themes and theme objects in both directions, from single fields
 * up to whole themes. Most cases build a model or a JSON fragment, pass it through the exchange
 * writer or reader, and compare the result with fixed values; the helpers at the top send it
 * through JSON text as well. Where a trip loses information, the tests pin down what comes back
 * instead. The last test feeds seeded random themes through the store form and then the exchange
 * form, and requires that a second trip changes nothing more than rounding. The cases share no
 * state, so they can run singly or in any order.
 */
#include "common/TestJson.h"
#include "documents/ThemeExchange.h"
#include "documents/ThemeObjectExchange.h"
#include "model/ColorText.h"
#include "model/theme/Theme.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QRandomGenerator>
#include <QTest>

#include <cmath>

using namespace Qt::StringLiterals;
using namespace ryx;
using namespace ryx::test;

namespace {

// Keeps the layout order, because the caller compares the result with a fixed list and then
// addresses layouts by position.
QStringList layoutNames(const Theme& theme)
{
    QStringList names;
    for (const ContentTemplate& layout : theme.slides)
        names.append(layout.name);
    return names;
}

// Goes through JSON text and not just through JSON values, so the printing and parsing of numbers
// and strings is part of the trip.
ThemeObject readBackObject(const ThemeObject& object)
{
    return themeObjectFromExchangeJson(parse(compact(themeObjectToExchangeJson(object))));
}

// Same trip for a whole theme. The result can hold more than the input: the writer adds default
// layouts for some themes, and the reader then fills the theme's own objects from the Lyrics
// layout.
Theme readBackTheme(const Theme& theme)
{
    return themeFromExchangeJson(parse(compact(themeToExchangeJson(theme))));
}

// Exchange round trips may move a number by rounding (line height to four places, letter
// spacing and dim through a division), so numbers compare with a relative tolerance.
bool sameJson(const QJsonValue& a, const QJsonValue& b, QString& where)
{
    // Numbers come first because they are the only values compared with a tolerance. JSON has one
    // number type, so 1 and 1.0 both land here.
    if (a.isDouble() && b.isDouble()) {
        const double x = a.toDouble(), y = b.toDouble();
        // The 1.0 in the maximum makes the tolerance absolute for small values and relative for
        // large ones. Around 1000 a difference of 5e-7 passes, since the limit is 1e-6; between 0
        // and 0.5 the limit stays 1e-9, so a denormal counts as equal to zero.
        if (std::abs(x - y) <= 1e-9 * std::max({1.0, std::abs(x), std::abs(y)}))
            return true;
        where = u"%1 != %2"_s.arg(x, 0, 'g', 17).arg(y, 0, 'g', 17);
        return false;
    }
    if (a.type() != b.type()) {
        where = u"type"_s;
        return false;
    }
    if (a.isObject()) {
        const QJsonObject x = a.toObject(), y = b.toObject();
        // QJsonObject keeps its keys sorted, so the order of insertion plays no part. Equal key
        // lists also guarantee that each lookup in y below finds a value.
        if (x.keys() != y.keys()) {
            where = u"keys %1 | %2"_s.arg(x.keys().join(u','), y.keys().join(u','));
            return false;
        }
        for (auto it = x.begin(); it != x.end(); ++it) {
            // The innermost mismatch writes the message and each level puts its own key in front
            // on the way out. A wrong name in the first layout reads "slides.[0].name.A != B".
            if (!sameJson(it.value(), y.value(it.key()), where)) {
                where.prepend(it.key() + u'.');
                return false;
            }
        }
        return true;
    }
    if (a.isArray()) {
        const QJsonArray x = a.toArray(), y = b.toArray();
        // The loop below runs over x only, so without this check extra elements at the end of y
        // would go unnoticed.
        if (x.size() != y.size()) {
            where = u"size"_s;
            return false;
        }
        for (qsizetype i = 0; i < x.size(); ++i) {
            if (!sameJson(x.at(i), y.at(i), where)) {
                where.prepend(u"[%1]."_s.arg(i));
                return false;
            }
        }
        return true;
    }
    // Strings, booleans and null end up here and must match exactly. For a boolean toString() is
    // empty, so the message then shows only the path and a bare " != ".
    if (a != b)
        where = a.toString() + u" != "_s + b.toString();
    return a == b;
}

// A division by zero or an overflow would show as a number that is not finite.
bool allFinite(const QJsonValue& value)
{
    // Must run on the JSON values before they become text: Qt writes a number that is not finite
    // as null, which would pass here. Empty objects and arrays count as finite.
    if (value.isDouble())
        return std::isfinite(value.toDouble());
    if (value.isObject()) {
        const QJsonObject object = value.toObject();
        return std::all_of(object.begin(), object.end(), [](const QJsonValue& v) { return allFinite(v); });
    }
    if (value.isArray()) {
        const QJsonArray array = value.toArray();
        return std::all_of(array.begin(), array.end(), [](const QJsonValue& v) { return allFinite(v); });
    }
    return true;
}

// Random store-form themes: nested templates with objects with motion, and numbers from
// the ordinary to the hostile (zero, denormal, huge, negative).
class ThemeGenerator {
public:
    // The seed fixes the whole sequence of themes, so a failing one comes up again on the next
    // run.
    explicit ThemeGenerator(quint32 seed)
        : m_random(seed)
    {
    }

    // Each call continues the same random sequence. Adding, removing or moving a draw anywhere in
    // this class therefore changes the themes that follow, even with the same seed. Identifiers
    // come from small ranges so that duplicates turn up.
    QJsonObject theme()
    {
        QJsonObject json;
        maybe(json, "id", u"theme-%1"_s.arg(m_random.bounded(5)));
        maybe(json, "name", word({"Default", "Night", ""}));
        for (const char* key : {"background", "gradientEnd", "textColor", "sectionLabelColor", "verseColor",
                                "referenceColor", "translationColor"})
            maybe(json, key, colour());
        for (const char* key : {"lineFontSize", "sectionLabelFontSize", "lineSpacing", "verseFontSize",
                                "referenceFontSize", "translationFontSize", "gradientAngle", "backgroundDim"})
            maybe(json, key, number());
        // The word lists mix plain names with a capitalised variant such as "Gradient", to reach
        // the reader's handling of names that differ only in case.
        maybe(json, "backgroundMode", word({"solid", "gradient", "image", "transparent", "Gradient"}));
        maybe(json, "backgroundFit", word({"fill", "fit", "stretch", "tile"}));
        maybe(json, "backgroundImagePath", word({"/a.png", ""}));
        maybe(json, "textAlign", word({"leading", "center", "trailing", "right"}));
        maybe(json, "scriptureAlign", word({"leading", "trailing"}));
        if (chance(3))
            json.insert("objects"_L1, objects());
        // Half of the themes have no slides key at all. The rest hold zero to four layouts, so an
        // absent list and an empty one are both covered.
        if (chance(2)) {
            QJsonArray slides;
            for (int i = m_random.bounded(5); i > 0; --i)
                slides.append(contentTemplate());
            json.insert("slides"_L1, slides);
        }
        if (chance(4)) {
            QJsonObject settings;
            maybe(settings, "enabled", chance(2));
            maybe(settings, "horizontalAlignment", word({"leading", "center", "trailing", "Center"}));
            maybe(settings, "backgroundOpacity", number());
            maybe(settings, "accentHex", word({"#C8102E", "", "red"}));
            maybe(settings, "lyricsTemplateID", word({"lyrics-fill", "t0"}));
            json.insert("contentLowerThirds"_L1, settings);
        }
        return json;
    }

private:
    // True once in "inverse" calls on average: chance(2) is an even draw, chance(4) one in four.
    // The argument must be above zero, as bounded() needs a positive limit.
    bool chance(int inverse) { return m_random.bounded(inverse) == 0; }

    // Inserts the key in half of the calls, so both the value and the fallback for a missing key
    // are exercised. The value is an argument and is drawn before this decision, so it uses up
    // random numbers even when it is dropped.
    template <typename T>
    void maybe(QJsonObject& json, const char* key, const T& value)
    {
        if (chance(2))
            json.insert(QLatin1StringView(key), value);
    }

    // The list must not be empty, as bounded() needs a positive limit. The chosen literal is
    // copied into the returned string.
    QString word(std::initializer_list<const char*> list)
    {
        return QLatin1StringView(list.begin()[m_random.bounded(int(list.size()))]);
    }

    // One call in three gives an ordinary number from -60 up to 140, from (0 - 0.3) * 200 and (1 -
    // 0.3) * 200. The others pick from the pool of edge values.
    double number()
    {
        // The pool aims at arithmetic limits. Dividing by 5e-324, the smallest denormal,
        // overflows; 1.7e308 overflows when doubled; 2147483647 is the largest 32-bit int and
        // 2147483648 is one past it.
        static constexpr double kPool[] = {0,    1,     -1,     0.5,    72,      8,       1e-320, 5e-324, -5e-324,
                                           1e300, -1e300, 1.7e308, -1.7e308, 2147483647, 2147483648.0, 0.3, 1.2, 1e-13};
        if (chance(3))
            return (m_random.generateDouble() - 0.3) * 200;
        return kPool[m_random.bounded(int(std::size(kPool)))];
    }

    // Mixes hex forms of three, six or more digits with colour names and a word that is no colour,
    // so parsing, alpha handling and the fallback are all reached.
    QString colour()
    {
        return word({"#ff080808", "#80abcdef", "#abc", "red", "transparent", "#ffff00000000", "nope", "#12345678"});
    }

    // Identifiers are t0 to t2, so two layouts in one theme can share one. The objects key is
    // written without a draw, though its array may be empty.
    QJsonObject contentTemplate()
    {
        QJsonObject json;
        maybe(json, "id", u"t%1"_s.arg(m_random.bounded(3)));
        maybe(json, "name", word({"Lyrics", "lyrics", "Bible", "Compare 2", "Default", "Title"}));
        maybe(json, "role", word({"lowerThird", "LowerThird", ""}));
        maybe(json, "autoPlace", chance(2));
        maybe(json, "lowerThirdContent", word({"lyrics", "scripture"}));
        json.insert("objects"_L1, objects());
        return json;
    }

    QJsonArray objects()
    {
        QJsonArray array;
        for (int i = m_random.bounded(4); i > 0; --i)
            array.append(object());
        return array;
    }

    // Names, numbers and colours are drawn independently, so combinations that make no sense
    // together are expected, such as a text object with a shape path or a negative width.
    QJsonObject object()
    {
        QJsonObject json;
        maybe(json, "id", u"o%1"_s.arg(m_random.bounded(4)));
        maybe(json, "kind", word({"text", "shape", "image", "Shape"}));
        maybe(json, "text", word({"{{lyrics}}", "{{section}}", "{{reference}}", "{{translation}}", "{{verse:1}}", ""}));
        for (const char* key : {"color", "fillColor", "strokeColor", "shadowColor"})
            maybe(json, key, colour());
        // Whole-number settings such as zIndex and buildDurationMs draw from the same pool, so
        // values outside the int range and fractions reach their conversion too.
        for (const char* key : {"x", "y", "w", "h", "fontSize", "opacity", "rotation", "lineSpacing", "letterSpacing",
                                "strokeWidth", "shadowRadius", "shadowDx", "shadowDy", "zIndex", "buildDurationMs"})
            maybe(json, key, number());
        maybe(json, "alignment", word({"leading", "trailing", "center"}));
        maybe(json, "vAlign", word({"top", "bottom", "center"}));
        maybe(json, "buildStyle", word({"none", "fadeIn", "scaleIn", "spin"}));
        maybe(json, "lineTransform", word({"none", "oneWordPerLine", "replaceLineReturns"}));
        maybe(json, "fontFamily", word({"", "Helvetica Neue", "Inter"}));
        maybe(json, "shapePath", word({"rect", "ellipse"}));
        maybe(json, "colorToken", word({"{{accent}}", ""}));
        maybe(json, "fillToken", word({"{{panel}}", "{{"}));
        maybe(json, "visible", chance(2));
        if (chance(2))
            json.insert("motion"_L1, motion());
        // The target o1 is within the range of object identifiers but need not exist in the list,
        // so the block can point at nothing, at one object or at several.
        if (chance(4))
            json.insert("fit"_L1, QJsonObject{{"targets"_L1, QJsonArray{u"o1"_s}}, {"pin"_L1, word({"top", "x"})},
                                              {"thickness"_L1, number()}});
        if (chance(3))
            json.insert("textFit"_L1, QJsonObject{{"maxLines"_L1, number()}, {"minScale"_L1, number()}});
        if (chance(3))
            json.insert("scaling"_L1, QJsonObject{{"mode"_L1, word({"up", "down", "upOrDown"})},
                                                  {"minFontSize"_L1, number()},
                                                  {"maxFontSize"_L1, number()}});
        return json;
    }

    // The loop runs down to zero inclusive, which gives one to three keyframes and never an empty
    // list. Times are drawn freely, so they can be negative, equal or out of order.
    QJsonObject animation()
    {
        QJsonArray keyframes;
        for (int i = m_random.bounded(3); i >= 0; --i)
            keyframes.append(QJsonObject{{"time"_L1, number()}, {"value"_L1, number()},
                                         {"easing"_L1, word({"easeOut", "backOut", "bogus"})}});
        return {{"tracks"_L1, QJsonArray{QJsonObject{{"property"_L1, word({"opacity", "offsetY", "blur", "nope"})},
                                                     {"keyframes"_L1, keyframes}}}}};
    }

    // All parts are optional, so an empty motion object is a possible result.
    QJsonObject motion()
    {
        QJsonObject json;
        for (const char* key : {"in", "out", "loop"})
            maybe(json, key, animation());
        if (chance(2))
            json.insert("text"_L1, QJsonObject{{"unit"_L1, word({"word", "character"})},
                                               {"duration"_L1, number()},
                                               {"stagger"_L1, number()}});
        maybe(json, "origin", word({"group", "self"}));
        if (chance(3))
            json.insert("change"_L1, QJsonObject{{"in"_L1, animation()}});
        return json;
    }

    // The generator's only state; each draw advances it.
    QRandomGenerator m_random;
};

} // namespace

// Qt Test runs the private slots as tests and pairs a slot ending in _data with the one of the
// same name without the ending. Column names and types in the data slot must match those in
// QFETCH, or the test aborts.
class ThemeExchangeTest : public QObject {
    Q_OBJECT

private slots:
    void defaultObject();
    void objectWithoutTypography();
    void opacityTravelsInAlpha();
    void fillAndColourTokens();
    void frames_data();
    void frames();
    void textFitClamping_data();
    void textFitClamping();
    void optionalBlocks();
    void typeAndAlignmentNames();
    void typographyUnits();
    void hostileFontSizes();
    void newThemeRoundTrip();
    void gradientDirections_data();
    void gradientDirections();
    void imageBackground();
    void gradientThemeGetsDefaultLayouts();
    void backgroundFromLyricsLayout();
    void lowerThirdLayouts();
    void contentLowerThirds();
    void roundTripsSettleAfterOneTrip();
};

void ThemeExchangeTest::defaultObject()
{
    const ThemeObject object;
    const QJsonObject json = themeObjectToExchangeJson(object);
    // The full key list is compared, so an optional block written for a default object fails here
    // as well as a missing one.
    QCOMPARE(json.keys(), sorted(words({"id", "label", "type", "frame", "typography"})));
    QCOMPARE(json.value("id"_L1).toString(), object.id);
    QCOMPARE(json.value("label"_L1).toString(), QString());
    QCOMPARE(json.value("type"_L1).toObject(), parse(R"({"kind":"text","placeholder":"{{lyrics}}"})"));
    // Wrapped in an object so that it can be compared as text. The frame is a pair of pairs,
    // position first and size second.
    QCOMPARE(compact(QJsonObject{{"f"_L1, json.value("frame"_L1)}}), QByteArray(R"({"f":[[0.05,0.1],[0.9,0.8]]})"));
    const QJsonObject typography = json.value("typography"_L1).toObject();
    QCOMPARE(typography.keys(), sorted(words({"fontFamily", "fontSize", "color", "alignment", "lineHeight"})));
    QCOMPARE(typography.value("fontFamily"_L1).toString(), u"Helvetica Neue"_s);
    QCOMPARE(typography.value("fontSize"_L1).toDouble(), 72.0);
    QCOMPARE(typography.value("color"_L1).toString(), u"#FFFFFF"_s);
    QCOMPARE(typography.value("alignment"_L1).toString(), u"center"_s);
    // Line height is one plus the line spacing divided by the font size, rounded to four places. A
    // spacing of 8 at size 72 gives 1.11111 and is written as 1.1111.
    QCOMPARE(typography.value("lineHeight"_L1).toDouble(), 1.1111);

    const ThemeObject back = themeObjectFromExchangeJson(json);
    // The rounding shows on the way back: (1.1111 - 1) * 72 is 7.9992. QCOMPARE on doubles allows
    // a tiny relative error, so the next check fixes the number itself.
    QCOMPARE(back.lineSpacing, (1.1111 - 1) * 72);
    QVERIFY(std::abs(back.lineSpacing - 7.9992) < 1e-9);
    ThemeObject expected = object;
    // Line spacing is the one field allowed to move, so it is copied over before the whole objects
    // are compared in store form. A change in another stored field then still fails.
    expected.lineSpacing = back.lineSpacing;
    QCOMPARE(compact(themeObjectToJson(back)), compact(themeObjectToJson(expected)));
}

void ThemeExchangeTest::objectWithoutTypography()
{
    const ThemeObject object = themeObjectFromExchangeJson(parse(R"({"type":{"kind":"text","placeholder":"Hi"}})"));
    // The fallback size for missing typography is 96, not the 72 that a default ThemeObject
    // carries. Line spacing follows from it: a missing line height reads as 1.2, hence 0.2 * 96 =
    // 19.2.
    QCOMPARE(object.fontSize, 96.0);
    QCOMPARE(object.color, QColor(Qt::white));
    QCOMPARE(object.lineSpacing, 0.2 * 96);
    QCOMPARE(object.text, u"Hi"_s);
    QVERIFY(object.fontFamily.isEmpty());

    // Every missing block keeps the shared defaults.
    const ThemeObject bare = themeObjectFromExchangeJson({});
    QCOMPARE(bare.kind, ThemeObjectKind::Text);
    QVERIFY(bare.text.isEmpty());
    QCOMPARE(bare.rect, QRectF(0.05, 0.1, 0.9, 0.8));
    QCOMPARE(bare.buildDurationMs, 400);
    // An absent stroke or shadow block means none at all. A block that is present but empty means
    // something else, see optionalBlocks().
    QCOMPARE(bare.strokeWidth, 0.0);
    QCOMPARE(bare.shadowColor.alpha(), 0);
}

// The exchange form has no opacity of its own for text and shapes. The writer multiplies it into
// the colour's alpha, and the reader returns opacity 1 with a translucent colour.
void ThemeExchangeTest::opacityTravelsInAlpha()
{
    ThemeObject text;
    text.opacity = 0.5;
    const QString colour = themeObjectToExchangeJson(text).value("typography"_L1).toObject().value("color"_L1).toString();
    // Nine characters are the hash sign, six colour digits and two alpha digits; an opaque colour
    // has only seven.
    QCOMPARE(colour.size(), 9);
    const ThemeObject back = readBackObject(text);
    QCOMPARE(back.opacity, 1.0);
    // Half of 255 is 127.5, so 127 and 128 are both acceptable. The comparison after it uses
    // rgb(), which ignores the alpha.
    QVERIFY(std::abs(back.color.alpha() - 128) <= 1);
    QCOMPARE(back.color.rgb(), QColor(Qt::white).rgb());

    ThemeObject image;
    image.kind = ThemeObjectKind::Image;
    image.opacity = 0.5;
    image.imagePath = u"/x.png"_s;
    // For an image the trip does not carry opacity: neither the opacity field nor the colour's
    // alpha shows the 0.5 afterwards.
    const ThemeObject imageBack = readBackObject(image);
    QCOMPARE(imageBack.opacity, 1.0);
    QCOMPARE(imageBack.imagePath, u"/x.png"_s);
    QVERIFY(imageBack.text.isEmpty());
    QCOMPARE(imageBack.color.alpha(), 255);

    ThemeObject shape;
    shape.kind = ThemeObjectKind::Shape;
    shape.fillColor = QColor(10, 20, 30);
    shape.opacity = -2; // below zero folds to a transparent fill
    const QJsonObject type = themeObjectToExchangeJson(shape).value("type"_L1).toObject();
    QCOMPARE(type.value("fill"_L1).toString(), u"#0A141E00"_s);
    QCOMPARE(type.value("path"_L1).toString(), u"rect"_s);
}

// A token takes the place of the colour string in the same JSON key, so the writer sends one or
// the other. The reader tells them apart by the braces and leaves the plain colour at its default
// when it finds a token.
void ThemeExchangeTest::fillAndColourTokens()
{
    ThemeObject shape;
    shape.kind = ThemeObjectKind::Shape;
    shape.fillToken = u"{{panel}}"_s;
    shape.colorToken = u"{{accent}}"_s;
    shape.shapePath = u"ellipse"_s;
    const QJsonObject json = themeObjectToExchangeJson(shape);
    QCOMPARE(json.value("type"_L1).toObject().value("fill"_L1).toString(), u"{{panel}}"_s);
    QCOMPARE(json.value("typography"_L1).toObject().value("color"_L1).toString(), u"{{accent}}"_s);
    const ThemeObject back = themeObjectFromExchangeJson(json);
    QCOMPARE(back.fillToken, u"{{panel}}"_s);
    QCOMPARE(back.colorToken, u"{{accent}}"_s);
    QCOMPARE(back.fillColor, ThemeObject().fillColor);
    QCOMPARE(back.color, ThemeObject().color);
    QCOMPARE(back.shapePath, u"ellipse"_s);
    QVERIFY(back.text.isEmpty());

    // Opening braces alone do not make a token, and the text is no valid colour either, so both
    // the token and the colour fall back.
    const ThemeObject broken = themeObjectFromExchangeJson(
        parse(R"({"type":{"kind":"shape","fill":"{{"},"typography":{"color":"{{text"}})"));
    QVERIFY(broken.fillToken.isEmpty());
    QCOMPARE(broken.fillColor, ThemeObject().fillColor);
    QVERIFY(broken.colorToken.isEmpty());
    QCOMPARE(broken.color, QColor(Qt::white));
    // Exchange colours carry alpha in the last two digits. QColor's own parser expects it in the
    // first two, so this string must not be handed to QColor unchanged.
    QCOMPARE(themeObjectFromExchangeJson(parse(R"({"type":{"kind":"shape","fill":"#11223344"}})")).fillColor,
             QColor(0x11, 0x22, 0x33, 0x44));

    // An empty font family is written as "Helvetica Neue", and the reader turns that name back
    // into an empty one. Choosing that font explicitly therefore cannot be told from the default
    // after a trip, while other names survive.
    ThemeObject helvetica;
    helvetica.fontFamily = u"Helvetica Neue"_s;
    QVERIFY(readBackObject(helvetica).fontFamily.isEmpty());
    helvetica.fontFamily = u"Inter"_s;
    QCOMPARE(readBackObject(helvetica).fontFamily, u"Inter"_s);
}

void ThemeExchangeTest::frames_data()
{
    QTest::addColumn<QByteArray>("frame");
    QTest::addColumn<QRectF>("expected");
    // Used only when the frame is not an array of exactly two elements. Once there are two, faulty
    // parts become zero one by one and the fallback no longer applies.
    const QRectF fallback(0.05, 0.1, 0.9, 0.8);
    QTest::newRow("three elements") << QByteArray("[[0.2,0.2],[0.5,0.5],[1,1]]") << fallback;
    QTest::newRow("not an array") << QByteArray(R"({"x":1})") << fallback;
    QTest::newRow("empty") << QByteArray("[]") << fallback;
    // The missing second number of the position becomes 0, while the size is still read.
    QTest::newRow("short first") << QByteArray("[[0.2],[0.5,0.5]]") << QRectF(0.2, 0, 0.5, 0.5);
    QTest::newRow("not arrays") << QByteArray(R"([1,"a"])") << QRectF(0, 0, 0, 0);
    QTest::newRow("text numbers") << QByteArray(R"([["1",0.3],[0.5,null]])") << QRectF(0, 0.3, 0.5, 0);
    // Positions outside the canvas and negative sizes are kept as they are; the reader does not
    // clamp them.
    QTest::newRow("off canvas") << QByteArray("[[-2,3],[40,-1]]") << QRectF(-2, 3, 40, -1);
}

void ThemeExchangeTest::frames()
{
    QFETCH(QByteArray, frame);
    QFETCH(QRectF, expected);
    // The row's text is pasted into the JSON unchanged, so each row must itself be a valid JSON
    // value.
    const ThemeObject object = themeObjectFromExchangeJson(parse("{\"frame\":" + frame + "}"));
    QCOMPARE(object.rect, expected);
}

void ThemeExchangeTest::textFitClamping_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<int>("maxLines");
    QTest::addColumn<double>("minScale");
    // The line count is at least 1 and the scale is held between 0.3 and 1. The rows below add the
    // defaults for missing values, 2 lines and 0.7.
    QTest::newRow("zero, tiny") << QByteArray(R"({"maxLines":0,"minScale":0.1})") << 1 << 0.3;
    QTest::newRow("large scale") << QByteArray(R"({"minScale":5})") << 2 << 1.0;
    QTest::newRow("empty") << QByteArray("{}") << 2 << 0.7;
    // The key being present is enough to switch text fitting on, even when its value is not an
    // object.
    QTest::newRow("not an object") << QByteArray("7") << 2 << 0.7;
}

void ThemeExchangeTest::textFitClamping()
{
    QFETCH(QByteArray, json);
    QFETCH(int, maxLines);
    QFETCH(double, minScale);
    const ThemeObject object = themeObjectFromExchangeJson(parse("{\"textFit\":" + json + "}"));
    // Must come before the lines that dereference textFit; QVERIFY leaves the function when it
    // fails.
    QVERIFY(object.textFit);
    QCOMPARE(object.textFit->maxLines, maxLines);
    QCOMPARE(object.textFit->minScale, minScale);
    QCOMPARE(readBackObject(object).textFit->maxLines, maxLines);
}

void ThemeExchangeTest::optionalBlocks()
{
    // A build block without a duration reads as 500 ms, while an object without the block keeps
    // 400. The writer has to state the duration for this reason, as checked further down.
    const ThemeObject built = themeObjectFromExchangeJson(parse(R"({"build":{"style":"fadeIn"}})"));
    QCOMPARE(built.buildStyle, BuildStyle::FadeIn);
    QCOMPARE(built.buildDurationMs, 500);
    QCOMPARE(built.buildDelayMs, 0);
    QCOMPARE(themeObjectFromExchangeJson(parse(R"({"build":{"style":"none","durationMs":9}})")).buildStyle,
             BuildStyle::None);
    QCOMPARE(themeObjectFromExchangeJson(parse(R"({"build":{"style":"FadeIn"}})")).buildStyle, BuildStyle::None);
    // Probes both ends of the name table: 0 has no name, 6 still has one and 7 is out of range,
    // which must give an empty string.
    QCOMPARE(buildStyleName(0), QString());
    QCOMPARE(buildStyleName(6), u"scaleIn"_s);
    QCOMPARE(buildStyleName(7), QString());

    // Empty blocks switch the effect on with visible defaults: black, width 2, blur 12 and a
    // vertical offset of 2.
    const ThemeObject shadow = themeObjectFromExchangeJson(parse(R"({"shadow":{},"stroke":{}})"));
    QCOMPARE(shadow.shadowColor, QColor(0, 0, 0));
    QCOMPARE(shadow.shadowRadius, 12.0);
    QCOMPARE(shadow.shadowDx, 0.0);
    QCOMPARE(shadow.shadowDy, 2.0);
    QCOMPARE(shadow.strokeColor, QColor(0, 0, 0));
    QCOMPARE(shadow.strokeWidth, 2.0);

    // Sets optional fields away from their defaults in one object, so that their presence in the
    // JSON can be checked together. Rotation and motion are the exceptions: 1e-13 counts as no
    // rotation, and an empty motion is dropped.
    ThemeObject object;
    object.visible = false;
    object.locked = true;
    object.zIndex = -3;
    object.rotation = 1e-13;
    object.strokeWidth = 4;
    object.strokeColor = QColor(1, 2, 3, 4);
    object.shadowColor = QColor(5, 6, 7);
    object.shadowRadius = 3;
    object.buildStyle = BuildStyle::SlideLeft;
    object.buildDelayMs = 250;
    object.motion = ObjectMotion{};
    object.fit = AutoPlace{};
    QJsonObject json = themeObjectToExchangeJson(object);
    QCOMPARE(json.value("visible"_L1).toBool(true), false);
    QCOMPARE(json.value("locked"_L1).toBool(), true);
    QCOMPARE(json.value("zIndex"_L1).toInt(), -3);
    QVERIFY(!json.contains("rotation"_L1));
    QVERIFY(!json.contains("motion"_L1)); // empty motion
    // A default fit block is still written, unlike an empty motion, because its presence alone
    // carries meaning.
    QVERIFY(json.contains("fit"_L1));
    QCOMPARE(json.value("stroke"_L1).toObject(), parse(R"({"color":"#01020304","width":4})"));
    // Offsets of zero have to be written out. If offsetY were left out, the reader would put its
    // default of 2 in its place.
    QCOMPARE(json.value("shadow"_L1).toObject(),
             parse(R"({"color":"#050607","blurRadius":3,"offsetX":0,"offsetY":0})"));
    QCOMPARE(json.value("build"_L1).toObject(), parse(R"({"style":"slideLeft","durationMs":400,"delayMs":250})"));
    const ThemeObject back = themeObjectFromExchangeJson(json);
    QCOMPARE(back.rotation, 0.0);
    QVERIFY(!back.visible && back.locked);
    QCOMPARE(back.strokeColor, QColor(1, 2, 3, 4));
    QCOMPARE(back.buildStyle, BuildStyle::SlideLeft);
    QVERIFY(back.fit && !back.motion);

    // A text animation, even with default values, makes the motion worth writing. The same object
    // is used again, since its motion is set while the one read back has none.
    object.motion->text = TextAnimation{};
    json = themeObjectToExchangeJson(object);
    QVERIFY(json.value("motion"_L1).toObject().contains("text"_L1));
    QVERIFY(themeObjectFromExchangeJson(json).motion->text);
}

void ThemeExchangeTest::typeAndAlignmentNames()
{
    // Kind names are case-sensitive. An unknown kind reads as text, and the path given beside it
    // is ignored, so the shape path stays at its default.
    const ThemeObject capital = themeObjectFromExchangeJson(parse(R"({"type":{"kind":"Shape","path":"ellipse"}})"));
    QCOMPARE(capital.kind, ThemeObjectKind::Text);
    QVERIFY(capital.text.isEmpty());
    QCOMPARE(capital.shapePath, u"rect"_s);

    ThemeObject odd;
    // A kind outside the enum must neither crash nor borrow another kind's name; the type block is
    // simply empty.
    odd.kind = ThemeObjectKind(7);
    QVERIFY(themeObjectToExchangeJson(odd).value("type"_L1).toObject().isEmpty());

    ThemeObject bottom;
    bottom.vAlign = VerticalAlignment::Bottom;
    bottom.alignment = HorizontalAlignment::Trailing;
    QJsonObject typography = themeObjectToExchangeJson(bottom).value("typography"_L1).toObject();
    QCOMPARE(typography.value("verticalAlignment"_L1).toString(), u"bottom"_s);
    QCOMPARE(typography.value("alignment"_L1).toString(), u"trailing"_s);
    QCOMPARE(readBackObject(bottom).vAlign, VerticalAlignment::Bottom);
    // An out-of-range vertical alignment is written as "bottom". Middle is the value that leaves
    // the key out, so a missing or unknown name reads back as Middle.
    bottom.vAlign = VerticalAlignment(9);
    typography = themeObjectToExchangeJson(bottom).value("typography"_L1).toObject();
    QCOMPARE(typography.value("verticalAlignment"_L1).toString(), u"bottom"_s);
    bottom.vAlign = VerticalAlignment::Middle;
    QVERIFY(!themeObjectToExchangeJson(bottom).value("typography"_L1).toObject().contains("verticalAlignment"_L1));
    QCOMPARE(themeObjectFromExchangeJson(parse(R"({"typography":{"verticalAlignment":"Top"}})")).vAlign,
             VerticalAlignment::Middle);
    QCOMPARE(themeObjectFromExchangeJson(parse(R"({"typography":{"verticalAlignment":"top"}})")).vAlign,
             VerticalAlignment::Top);
    QCOMPARE(themeObjectFromExchangeJson(parse(R"({"typography":{"alignment":"Leading"}})")).alignment,
             HorizontalAlignment::Center);
}

void ThemeExchangeTest::typographyUnits()
{
    ThemeObject object;
    object.fontSize = 100;
    object.letterSpacing = 2;
    object.lineSpacing = 20; // line height exactly 1.2: not written
    object.bold = object.allCaps = object.strikethrough = true;
    const QJsonObject typography = themeObjectToExchangeJson(object).value("typography"_L1).toObject();
    // Letter spacing is scaled by the font size: 2 * 0.0055 * 100 gives 1.1 in the exchange form.
    // The reader divides by the same factor, hence the small tolerance below.
    QCOMPARE(typography.value("letterSpacing"_L1).toDouble(), 2 * 0.0055 * 100);
    // Safe to omit at exactly 1.2 because the reader assumes 1.2 when the key is missing, which
    // gives back 0.2 * 100 = 20. Style flags such as italic are written only when set.
    QVERIFY(!typography.contains("lineHeight"_L1));
    QVERIFY(!typography.contains("italic"_L1));
    QCOMPARE(typography.value("bold"_L1).toBool(), true);
    const ThemeObject back = readBackObject(object);
    QVERIFY(std::abs(back.letterSpacing - 2) < 1e-12);
    QVERIFY(std::abs(back.lineSpacing - 20) < 1e-9);
    QVERIFY(back.bold && back.allCaps && back.strikethrough && !back.italic);

    // Halves round away from zero at the fourth place.
    object.letterSpacing = 0;
    object.lineSpacing = 12.345; // 1.12345
    // In decimal, 1.12345 * 10000 is 11234.5, a tie at the fourth place. The expected value is
    // computed instead of written out, since the binary product may fall slightly to one side of
    // it.
    QCOMPARE(themeObjectToExchangeJson(object).value("typography"_L1).toObject().value("lineHeight"_L1).toDouble(),
             std::round(1.12345 * 10000) / 10000);
}

// A font size of 0, a denormal or an enormous one must not divide by zero or overflow.
void ThemeExchangeTest::hostileFontSizes()
{
    // Covers zero, a negative size, two denormals and both ends of the double range. Spacing of
    // 1e300 divided by a denormal size would overflow without a guard.
    for (const double size : {0.0, -5.0, 5e-324, 1e-310, 1.7e308, -1.7e308}) {
        ThemeObject object;
        object.fontSize = size;
        object.letterSpacing = 1e300;
        object.lineSpacing = 1e300;
        const QJsonObject json = themeObjectToExchangeJson(object);
        QVERIFY2(allFinite(json), qPrintable(QString::number(size)));
        const ThemeObject back = themeObjectFromExchangeJson(json);
        QVERIFY(std::isfinite(back.letterSpacing) && std::isfinite(back.lineSpacing));

        // The first half only shows the reader what the writer produces. This half gives it
        // extreme values directly: 1e308 times a huge size, or divided by a tiny one, leaves the
        // double range.
        const QJsonObject hostile{
            {"typography"_L1, QJsonObject{{"fontSize"_L1, size}, {"letterSpacing"_L1, 1e308}, {"lineHeight"_L1, 1e308}}}};
        const ThemeObject read = themeObjectFromExchangeJson(hostile);
        QVERIFY2(std::isfinite(read.letterSpacing) && std::isfinite(read.lineSpacing), qPrintable(QString::number(size)));
        QVERIFY(allFinite(themeObjectToJson(read)));
    }
}

void ThemeExchangeTest::newThemeRoundTrip()
{
    // A solid background and no objects need no layouts, so the JSON has no slides key and the
    // theme comes back without any. Compare gradientThemeGetsDefaultLayouts().
    Theme theme;
    theme.name = u"Evening"_s;
    theme.textColor = QColor(1, 2, 3, 200);
    theme.verseFontSize = 44;
    theme.textAlign = HorizontalAlignment::Leading;
    theme.scriptureAlign = HorizontalAlignment::Trailing;
    const QJsonObject json = themeToExchangeJson(theme);
    QCOMPARE(json.keys(), sorted(words({"id", "name", "background", "text", "scripture"})));
    QCOMPARE(json.value("background"_L1).toString(), u"#080808"_s);
    QCOMPARE(json.value("text"_L1).toObject().value("color"_L1).toString(), u"#010203C8"_s);
    QCOMPARE(json.value("scripture"_L1).toObject().keys(),
             sorted(words({"verseColor", "referenceColor", "translationColor", "verseFontSize", "referenceFontSize",
                           "translationFontSize", "alignment"})));

    const Theme back = themeFromExchangeJson(json);
    // Comparing the store form covers the stored fields at once, including those not set above.
    QCOMPARE(compact(themeToJson(back)), compact(themeToJson(theme)));
    QVERIFY(back.slides.isEmpty() && back.objects.isEmpty());
}

// Angles are folded into half a turn and then sorted into three directions, so 270 and -90 both
// become 90. The steps lie at 22.5, 67.5, 112.5 and 157.5 degrees, and an angle exactly on a step
// belongs to the range above it.
void ThemeExchangeTest::gradientDirections_data()
{
    QTest::addColumn<double>("angle");
    QTest::addColumn<QString>("direction");
    QTest::addColumn<double>("readBack");
    // Both diagonals share one name, so 135 degrees comes back as 45.
    QTest::newRow("135") << 135.0 << u"diagonal"_s << 45.0;
    QTest::newRow("-90") << -90.0 << u"vertical"_s << 90.0;
    QTest::newRow("270") << 270.0 << u"vertical"_s << 90.0;
    QTest::newRow("170") << 170.0 << u"horizontal"_s << 0.0;
    QTest::newRow("-10") << -10.0 << u"horizontal"_s << 0.0;
    QTest::newRow("22.5") << 22.5 << u"diagonal"_s << 45.0;
    QTest::newRow("157.5") << 157.5 << u"horizontal"_s << 0.0;
    QTest::newRow("67.5") << 67.5 << u"vertical"_s << 90.0;
    QTest::newRow("112.5") << 112.5 << u"diagonal"_s << 45.0;
    QTest::newRow("huge") << 1e300 << u"horizontal"_s << 0.0;
}

void ThemeExchangeTest::gradientDirections()
{
    QFETCH(double, angle);
    QFETCH(QString, direction);
    QFETCH(double, readBack);
    Theme theme;
    theme.backgroundMode = BackgroundMode::Gradient;
    theme.background = QColor(10, 20, 30);
    theme.gradientEnd = QColor(40, 50, 60, 70);
    theme.gradientAngle = angle;
    const QJsonObject block = backgroundToExchangeJson(theme, false);
    QCOMPARE(block.value("mode"_L1).toString(), u"gradient"_s);
    // The start of the gradient is the theme's background colour, which is also sent as the solid
    // colour.
    QCOMPARE(block.value("solidColor"_L1).toString(), u"#0A141E"_s);
    const QJsonObject gradient = block.value("gradient"_L1).toObject();
    QCOMPARE(gradient.value("direction"_L1).toString(), direction);
    QCOMPARE(gradient.value("endColor"_L1).toString(), u"#28323C46"_s);

    // The full trip carries the gradient in the layouts' background blocks, so this also depends
    // on the writer adding layouts and the reader picking the right one.
    const Theme back = readBackTheme(theme);
    QCOMPARE(back.backgroundMode, BackgroundMode::Gradient);
    QCOMPARE(back.gradientAngle, readBack);
    QCOMPARE(back.background, theme.background);
    QCOMPARE(back.gradientEnd, theme.gradientEnd);
}

void ThemeExchangeTest::imageBackground()
{
    Theme theme;
    theme.backgroundMode = BackgroundMode::Image;
    theme.backgroundImagePath = u"/media/bg.jpg"_s;
    theme.backgroundFit = BackgroundFit::Stretch;
    theme.backgroundDim = 0.3;
    const QJsonObject image = backgroundToExchangeJson(theme, false).value("image"_L1).toObject();
    // The exchange form stores how visible the image is, the store form how much it is dimmed, so
    // each is one minus the other: 0.3 becomes 0.7. Subtracting again is not exact in binary,
    // hence the tolerance below.
    QCOMPARE(image.value("opacity"_L1).toDouble(), 0.7);
    QCOMPARE(image.value("fit"_L1).toString(), u"stretch"_s);
    const Theme back = readBackTheme(theme);
    QVERIFY(std::abs(back.backgroundDim - 0.3) < 1e-12);
    QCOMPARE(back.backgroundImagePath, u"/media/bg.jpg"_s);
    QCOMPARE(back.backgroundFit, BackgroundFit::Stretch);

    theme.backgroundDim = 3;
    // One minus 3 would be -2; the opacity is held at 0.
    QCOMPARE(backgroundToExchangeJson(theme, false).value("image"_L1).toObject().value("opacity"_L1).toDouble(), 0.0);

    const struct {
        const char* block;
        double dim;
    } cases[] = {
        {R"({"mode":"image","image":{"opacity":1.5}})", 0},
        {R"({"mode":"image","image":{}})", 0},
        {R"({"mode":"image","image":{"opacity":-1}})", 1},
        {R"({"mode":"image"})", 0},
    };
    // The dim starts at 0.5, which no case expects, so a reader that merely leaves the old value
    // in place fails. An opacity above 1 gives no dim, one below 0 gives full dim, and a missing
    // one counts as fully visible.
    for (const auto& c : cases) {
        Theme read;
        read.backgroundDim = 0.5;
        backgroundFromExchangeJson(parse(c.block), read);
        QCOMPARE(read.backgroundMode, BackgroundMode::Image);
        QCOMPARE(read.backgroundDim, c.dim);
        QCOMPARE(read.backgroundFit, BackgroundFit::Fill);
    }

    Theme plain;
    // An unknown mode falls back to solid, and the solid colour beside it is still used.
    backgroundFromExchangeJson(parse(R"({"mode":"Gradient","solidColor":"#112233"})"), plain);
    QCOMPARE(plain.backgroundMode, BackgroundMode::Solid);
    QCOMPARE(plain.background, QColor(0x11, 0x22, 0x33));
}

void ThemeExchangeTest::gradientThemeGetsDefaultLayouts()
{
    Theme theme;
    theme.backgroundMode = BackgroundMode::Gradient;
    theme.gradientAngle = 0;
    theme.gradientEnd = QColor(200, 0, 0);
    const QJsonObject json = themeToExchangeJson(theme);
    const QJsonArray slides = json.value("slides"_L1).toArray();
    // The top level of the exchange form has only a plain colour, so a gradient needs layouts to
    // travel in. The writer supplies five, each with the gradient.
    QCOMPARE(slides.size(), 5);
    for (const QJsonValue& slide : slides)
        QCOMPARE(slide.toObject().value("background"_L1).toObject().value("mode"_L1).toString(), u"gradient"_s);
    QVERIFY(theme.slides.isEmpty()); // the writer completes a copy only

    const Theme back = themeFromExchangeJson(json);
    QCOMPARE(layoutNames(back), words({"Lyrics", "Bible", "Compare 2", "Compare 3", "Compare 4"}));
    QCOMPARE(back.slides.at(0).id, u"lyrics-fill"_s);
    QCOMPARE(back.backgroundMode, BackgroundMode::Gradient);
    QCOMPARE(back.gradientEnd, QColor(200, 0, 0));
    QCOMPARE(back.gradientAngle, 0.0);
    // The theme had no objects of its own. The two found here were taken from the default Lyrics
    // layout.
    QCOMPARE(back.objects.size(), 2);
    QCOMPARE(back.objects.at(1).id, u"text-fill"_s);

    // A theme with objects: they travel as its Lyrics layout and come back as its own.
    Theme withObjects;
    ThemeObject title;
    title.id = u"title"_s;
    title.text = u"{{lyrics}}"_s;
    withObjects.objects = {title};
    const Theme objectsBack = readBackTheme(withObjects);
    QCOMPARE(objectsBack.objects.size(), 1);
    QCOMPARE(objectsBack.objects.at(0).id, u"title"_s);
    // Layouts derived from the theme's objects get copies with the layout's name added to the
    // identifier, so they do not clash with the originals. Position 1 is the Bible layout.
    QCOMPARE(objectsBack.slides.at(1).objects.at(0).id, u"title-bible"_s);
}

void ThemeExchangeTest::backgroundFromLyricsLayout()
{
    // Layouts that must be passed over surround the one that counts: another name first, then a
    // lower-case name, a lower third and an empty background. The gradient layout is the first
    // content layout named "Lyrics" that has a usable background, and it also beats the later one
    // and the theme's own colour.
    const QJsonObject json = parse(R"({"background":"#010101","slides":[
        {"name":"Bible","background":{"mode":"solid","solidColor":"#222222"}},
        {"name":"lyrics","background":{"mode":"solid","solidColor":"#333333"},"objects":[{"id":"lower"}]},
        {"name":"Lyrics","role":"lowerThird","background":{"mode":"solid","solidColor":"#444444"},"objects":[{"id":"lt"}]},
        {"name":"Lyrics","background":{},"objects":[{"id":"empty-bg"}]},
        {"name":"Lyrics","background":{"mode":"gradient","gradient":{"startColor":"#555555","direction":"diagonal"}},
         "objects":[{"id":"real"}]},
        {"name":"Lyrics","background":{"mode":"solid","solidColor":"#666666"}}]})");
    const Theme theme = themeFromExchangeJson(json);
    QCOMPARE(theme.slides.size(), 6);
    QCOMPARE(theme.backgroundMode, BackgroundMode::Gradient);
    QCOMPARE(theme.background, QColor(0x55, 0x55, 0x55));
    QCOMPARE(theme.gradientAngle, 45.0);
    // The first content layout named exactly "Lyrics" gives the objects, even with an
    // empty background.
    QCOMPARE(theme.objects.size(), 1);
    QCOMPARE(theme.objects.at(0).id, u"empty-bg"_s);

    // Without a "Lyrics" layout the first remembered background wins.
    const Theme first = themeFromExchangeJson(parse(R"({"slides":[
        {"name":"A","background":{}},
        {"name":"B","background":{"mode":"transparent"}},
        {"name":"C","background":{"mode":"solid","solidColor":"#777777"}}]})"));
    // An empty block is not remembered, so layout A is skipped. Transparent is a real choice and
    // wins over the solid colour in C, which comes later. With no "Lyrics" layout the theme also
    // gets no objects.
    QCOMPARE(first.backgroundMode, BackgroundMode::Transparent);
    QVERIFY(first.objects.isEmpty());

    // No layout has a background here, so the plain colour at the top level stays in force.
    const Theme none = themeFromExchangeJson(parse(R"({"background":"#0a0b0c","slides":[{"name":"A"}]})"));
    QCOMPARE(none.backgroundMode, BackgroundMode::Solid);
    QCOMPARE(none.background, QColor(10, 11, 12));
}

void ThemeExchangeTest::lowerThirdLayouts()
{
    Theme theme;
    theme.backgroundMode = BackgroundMode::Image;
    ContentTemplate lowerThird;
    lowerThird.id = u"lt"_s;
    lowerThird.name = u"Lyrics"_s;
    lowerThird.role = u"lowerThird"_s;
    lowerThird.autoPlace = true;
    lowerThird.lowerThirdContent = u"lyrics"_s;
    theme.slides = {lowerThird};
    // A lower third is laid over other content, so its background is written as transparent
    // whatever the theme uses.
    const QJsonObject slide = themeSlideToExchangeJson(lowerThird, theme);
    QCOMPARE(slide.value("background"_L1).toObject(), parse(R"({"mode":"transparent"})"));
    QCOMPARE(slide.value("role"_L1).toString(), u"lowerThird"_s);
    QCOMPARE(slide.value("autoPlace"_L1).toBool(), true);
    QCOMPARE(slide.value("lowerThirdContent"_L1).toString(), u"lyrics"_s);

    const Theme back = readBackTheme(theme);
    // The image had no content layout to travel in, so the theme comes back solid. The lower third
    // does not lend its objects to the theme either, although it is named "Lyrics". Because a
    // layout was already there, no defaults were added.
    QCOMPARE(back.backgroundMode, BackgroundMode::Solid);
    QVERIFY(back.objects.isEmpty());
    QCOMPARE(back.slides.size(), 1);
    QVERIFY(back.slides.at(0).autoPlace);

    ContentTemplate plain;
    plain.name = u"X"_s;
    // Role, automatic placement and lower third content are written only when set.
    QCOMPARE(themeSlideToExchangeJson(plain, theme).keys(), sorted(words({"id", "name", "objects", "background"})));
    theme.backgroundMode = BackgroundMode::Transparent;
    QCOMPARE(backgroundToExchangeJson(theme, false), parse(R"({"mode":"transparent"})"));
}

void ThemeExchangeTest::contentLowerThirds()
{
    // The presence of the block creates the settings, and an empty one means enabled with the
    // defaults checked below.
    const Theme empty = themeFromExchangeJson(parse(R"({"contentLowerThirds":{}})"));
    QVERIFY(empty.contentLowerThirds && empty.contentLowerThirds->enabled);
    QCOMPARE(empty.contentLowerThirds->backgroundOpacity, 0.75);
    QCOMPARE(empty.contentLowerThirds->horizontalAlignment, HorizontalAlignment::Center);
    QCOMPARE(empty.contentLowerThirds->bottomOffsetFraction, 0.05);
    // A missing alignment reads as centred but an unknown name as leading. Object typography
    // differs: there an unknown name gives centred.
    QCOMPARE(themeFromExchangeJson(parse(R"({"contentLowerThirds":{"horizontalAlignment":"Center"}})"))
                 .contentLowerThirds->horizontalAlignment,
             HorizontalAlignment::Leading);
    QVERIFY(themeFromExchangeJson(parse(R"({"contentLowerThirds":[]})")).contentLowerThirds);

    // Accent colour and template identifiers are empty here and are left out; the four remaining
    // settings are written even at their defaults.
    const QJsonObject written = themeToExchangeJson(empty).value("contentLowerThirds"_L1).toObject();
    QCOMPARE(written.keys(),
             sorted(words({"enabled", "backgroundOpacity", "horizontalAlignment", "bottomOffsetFraction"})));

    Theme theme;
    ContentLowerThirdSettings settings;
    settings.enabled = false;
    settings.accentHex = u"#c8102e"_s;
    settings.scriptureTemplateID = u"bible-fill"_s;
    settings.horizontalAlignment = HorizontalAlignment::Trailing;
    theme.contentLowerThirds = settings;
    const Theme back = readBackTheme(theme);
    QCOMPARE(compact(themeToJson(back)), compact(themeToJson(theme)));
}

// The first trip may normalise or lose values, such as an angle of 135 becoming 45, so the input
// is not compared with the output. What must hold is that a second trip has nothing left to
// change.
void ThemeExchangeTest::roundTripsSettleAfterOneTrip()
{
    // A fixed seed keeps the run repeatable, and each failed comparison prints the input JSON so
    // that the theme can be tried alone.
    ThemeGenerator generator(20240611);
    for (int i = 0; i < 250; ++i) {
        const QJsonObject input = generator.theme();
        const QByteArray context = compact(input);

        // Store form: the JSON text is stable after one trip.
        const QByteArray store1 = compact(themeToJson(themeFromJson(input)));
        const QByteArray store2 = compact(themeToJson(themeFromJson(parse(store1))));
        // Compared byte by byte with no tolerance, as the store form does no unit conversion that
        // could shift a number.
        QVERIFY2(store1 == store2, context.constData());

        // Exchange form: the theme read back is stable after one trip, up to rounding.
        const Theme model = themeFromJson(input);
        const QJsonObject exchange = themeToExchangeJson(model);
        // Checked before the text step, which would turn a number that is not finite into null and
        // hide it.
        QVERIFY2(allFinite(exchange), context.constData());
        const Theme once = themeFromExchangeJson(parse(compact(exchange)));
        const Theme twice = readBackTheme(once);
        QString where;
        // The store form is compared first, then the exchange form written from the same two
        // themes, so a difference that only one of the forms shows is still caught.
        QVERIFY2(sameJson(themeToJson(once), themeToJson(twice), where),
                 qPrintable(where + u" in "_s + QString::fromUtf8(context)));
        QVERIFY2(sameJson(themeToExchangeJson(once), themeToExchangeJson(twice), where),
                 qPrintable(where + u" in "_s + QString::fromUtf8(context)));
        QVERIFY(allFinite(themeToJson(twice)));
    }
}

// Runs with a core application and no GUI, so tests added here must not need a window system,
// fonts or pixmaps. The class is declared in a source file, so the moc output has to be included
// after it.
QTEST_GUILESS_MAIN(ThemeExchangeTest)
#include "tst_themeexchange.moc"
