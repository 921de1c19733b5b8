/*
 * Checks the static and animated lower third themes through three functions: one builds a theme,
 * one returns those a list lacks, and one rebuilds stored ones in place. Expected template objects
 * are taken from the built-in looks and compare presets and compared as JSON, so an edited look
 * needs no new numbers here. Colours, sizes, names and look positions are spelled out instead.
 * plainTheme stands for a stored theme whose values differ from the seeded ones, which makes a
 * rebuild visible.
 */
#include "looks/BuiltInLooks.h"
#include "looks/CompareLooks.h"
#include "looks/SeededLowerThirdThemes.h"
#include "model/Constants.h"

#include <QJsonArray>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace ryx;

namespace {

// Seeded themes are recognised by these exact ids. Rows below show that another case or a trailing
// space makes a different theme.
const QString kStatic = u"lower-third-static"_s;
const QString kAnimated = u"lower-third-animated"_s;

// Keeps the list order, so comparing the result checks the order of the themes as well as their
// presence.
QStringList themeIds(const QList<Theme>& themes)
{
    QStringList ids;
    for (const Theme& theme : themes)
        ids << theme.id;
    return ids;
}

// Objects of a template as JSON, to compare a seeded template with the look it came from.
QJsonArray objectsJson(const ContentTemplate& tmpl)
{
    // Only the objects are taken, because a seeded copy has its own id and name: the look "Clean
    // Text" becomes the template "Lyrics".
    return contentTemplateToJson(tmpl).value("objects"_L1).toArray();
}

// Background (10, 20, 30), size 99 and a single blank slide all differ from the seeded black, 64
// and five slides, so a rebuilt theme cannot pass for an untouched one.
Theme plainTheme(const QString& id, const QString& name)
{
    Theme theme;
    theme.id = id;
    theme.name = name;
    theme.background = QColor(10, 20, 30);
    theme.lineFontSize = 99;
    theme.slides.append(ContentTemplate());
    return theme;
}

} // namespace

class SeededThemesTest : public QObject {
    Q_OBJECT

private slots:
    void seededTheme_data();
    void seededTheme();
    void missing_data();
    void missing();
    void refresh_data();
    void refresh();
    void refreshKeepsOtherThemesAndOrder();
};

void SeededThemesTest::seededTheme_data()
{
    QTest::addColumn<bool>("animated");
    // Position in both built-in lists: the static theme uses look 0 for lyrics and for scripture,
    // the animated one look 4.
    QTest::addColumn<int>("lookIndex");
    QTest::newRow("static") << false << 0;
    QTest::newRow("animated") << true << 4;
}

void SeededThemesTest::seededTheme()
{
    QFETCH(bool, animated);
    QFETCH(int, lookIndex);
    const Theme theme = makeSeededLowerThirdTheme(u"some-id"_s, u"My Theme"_s, animated);
    QCOMPARE(theme.id, u"some-id"_s);
    QCOMPARE(theme.name, u"My Theme"_s);
    QCOMPARE(theme.background, QColor(0, 0, 0, 255));
    QCOMPARE(theme.backgroundMode, BackgroundMode::Solid);
    QCOMPARE(theme.textColor, QColor(255, 255, 255));
    QCOMPARE(theme.sectionLabelColor, QColor(255, 255, 255));
    QCOMPARE(theme.lineFontSize, 64.0);
    QCOMPARE(theme.sectionLabelFontSize, 22.0);
    QCOMPARE(theme.textAlign, HorizontalAlignment::Center);
    QCOMPARE(theme.lineSpacing, 8.0);
    QCOMPARE(theme.verseColor, QColor(255, 255, 255));
    QCOMPARE(theme.referenceColor, QColor(255, 255, 255));
    QCOMPARE(theme.translationColor, QColor(204, 204, 204));
    QCOMPARE(theme.verseFontSize, 54.0);
    QCOMPARE(theme.referenceFontSize, 30.0);
    QCOMPARE(theme.translationFontSize, 22.0);
    QCOMPARE(theme.scriptureAlign, HorizontalAlignment::Center);
    QVERIFY(theme.objects.isEmpty());

    // QVERIFY leaves the test on failure, so the optional is known to hold a value before the next
    // line dereferences it.
    QVERIFY(theme.contentLowerThirds);
    const ContentLowerThirdSettings& settings = *theme.contentLowerThirds;
    QVERIFY(settings.enabled);
    QVERIFY(settings.lyricsTemplateID.isEmpty() && settings.scriptureTemplateID.isEmpty());
    QVERIFY(settings.accentHex.isEmpty() && settings.textColorHex.isEmpty());
    QCOMPARE(settings.backgroundOpacity, 0.75);
    QCOMPARE(settings.horizontalAlignment, HorizontalAlignment::Center);
    QCOMPARE(settings.bottomOffsetFraction, 0.05);

    // Five templates in order, each an operator copy of its look.
    QStringList names;
    QSet<QString> templateIds;
    // Accepts ids such as lt-0a1b2c3d: exactly eight lowercase hex digits, with the anchors
    // rejecting anything before or after.
    static const QRegularExpression copyId(u"^lt-[0-9a-f]{8}$"_s);
    for (const ContentTemplate& tmpl : theme.slides) {
        names << tmpl.name;
        templateIds << tmpl.id;
        QVERIFY2(copyId.match(tmpl.id).hasMatch(), qPrintable(tmpl.id));
        QCOMPARE(tmpl.role, u"lowerThird"_s);
        QVERIFY(tmpl.autoPlace);
    }
    QCOMPARE(names, QStringList({u"Lyrics"_s, u"Bible"_s, u"Compare 2"_s, u"Compare 3"_s, u"Compare 4"_s}));
    // A set drops duplicates, so five entries mean that no two templates share an id.
    QCOMPARE(templateIds.size(), 5);
    QCOMPARE(theme.slides.at(0).lowerThirdContent, u"lyrics"_s);
    for (int i = 1; i < 5; ++i)
        QCOMPARE(theme.slides.at(i).lowerThirdContent, u"scripture"_s);

    QCOMPARE(objectsJson(theme.slides.at(0)), objectsJson(builtInLyricsLooks().at(lookIndex)));
    QCOMPARE(objectsJson(theme.slides.at(1)), objectsJson(builtInScriptureLooks().at(lookIndex)));
    // Slide index and preset size agree here: slide 2 is "Compare 2" and slide 4 is "Compare 4",
    // because lyrics and scripture take indexes 0 and 1.
    for (int n = 2; n <= 4; ++n)
        QCOMPARE(objectsJson(theme.slides.at(n)), objectsJson(makeComparePreset(std::size_t(n), animated)));
    // Names the look expected at the index. If a built-in list were reordered, the object
    // comparisons above could still match, but this would fail.
    QCOMPARE(builtInLyricsLooks().at(lookIndex).name, animated ? u"Rise & Reveal"_s : u"Clean Text"_s);
    QCOMPARE(builtInScriptureLooks().at(lookIndex).name, animated ? u"Tab Drop"_s : u"Reference Tab"_s);

    // A second build draws new template ids.
    const Theme again = makeSeededLowerThirdTheme(u"some-id"_s, u"My Theme"_s, animated);
    QVERIFY(again.slides.constFirst().id != theme.slides.constFirst().id);
}

void SeededThemesTest::missing_data()
{
    QTest::addColumn<QStringList>("present");
    QTest::addColumn<QStringList>("expected");
    // Missing themes are expected with static before animated.
    QTest::newRow("none") << QStringList() << QStringList({kStatic, kAnimated});
    // Neither the reversed order nor an unrelated theme in between matters, and nothing is
    // returned when both ids are present.
    QTest::newRow("both") << QStringList({kAnimated, u"other"_s, kStatic}) << QStringList();
    QTest::newRow("only animated") << QStringList({kAnimated}) << QStringList({kStatic});
    QTest::newRow("only static") << QStringList({kStatic}) << QStringList({kAnimated});
    // The first id differs in case and the second by a trailing space, so both seeded themes count
    // as missing.
    QTest::newRow("other case") << QStringList({u"Lower-Third-Static"_s, u"lower-third-animated "_s})
                                << QStringList({kStatic, kAnimated});
}

void SeededThemesTest::missing()
{
    QFETCH(QStringList, present);
    QFETCH(QStringList, expected);
    QList<Theme> themes;
    for (const QString& id : present)
        themes.append(plainTheme(id, u"x"_s));
    const QList<Theme> result = missingSeededLowerThirdThemes(themes, u"Static Name"_s, u"Animated Name"_s);
    QCOMPARE(themeIds(result), expected);
    // When nothing is missing the loop has no work, and the id comparison above is the whole test.
    for (const Theme& theme : result) {
        const bool animated = theme.id == kAnimated;
        QCOMPARE(theme.name, animated ? u"Animated Name"_s : u"Static Name"_s);
        QCOMPARE(objectsJson(theme.slides.constFirst()),
                 objectsJson(builtInLyricsLooks().at(animated ? 4 : 0)));
    }
}

// A rebuild needs both conditions: an exact seeded id, and settings that are absent or disabled.
// Rows with another id show that the settings alone do not trigger it.
void SeededThemesTest::refresh_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<int>("settings"); // 0 none, 1 disabled, 2 enabled
    QTest::addColumn<bool>("rebuilt");
    QTest::newRow("static without settings") << kStatic << 0 << true;
    QTest::newRow("animated, disabled") << kAnimated << 1 << true;
    QTest::newRow("static, enabled") << kStatic << 2 << false;
    QTest::newRow("animated, enabled") << kAnimated << 2 << false;
    QTest::newRow("other theme without settings") << u"mine"_s << 0 << false;
    QTest::newRow("other theme, disabled") << u"mine"_s << 1 << false;
    QTest::newRow("seeded id in other case") << u"Lower-Third-Static"_s << 0 << false;
}

void SeededThemesTest::refresh()
{
    QFETCH(QString, id);
    QFETCH(int, settings);
    QFETCH(bool, rebuilt);

    // An operator's renamed, changed theme.
    Theme stored = plainTheme(id, u"Renamed by the operator"_s);
    // With 0 the optional stays empty. With 1 or 2 the settings carry opacity 0.3, which a rebuild
    // replaces with 0.75.
    if (settings > 0) {
        ContentLowerThirdSettings own;
        own.enabled = settings == 2;
        own.backgroundOpacity = 0.3;
        stored.contentLowerThirds = own;
    }
    QList<Theme> themes{stored};
    // Taken before the call, because the refresh changes the list in place.
    const QJsonObject before = themeToJson(stored);

    // The return value tells whether a theme was rebuilt.
    QCOMPARE(refreshSeededLowerThirdThemes(themes), rebuilt);
    QCOMPARE(themes.size(), 1);
    const Theme& after = themes.constFirst();
    QCOMPARE(after.id, id);
    QCOMPARE(after.name, u"Renamed by the operator"_s);
    if (!rebuilt) {
        // The whole serialised theme must be equal, so settings that are already enabled keep the
        // operator's 0.3 opacity and size 99.
        QCOMPARE(themeToJson(after), before);
        return;
    }
    // The first operand guards the dereference in the second.
    QVERIFY(after.contentLowerThirds && after.contentLowerThirds->enabled);
    QCOMPARE(after.contentLowerThirds->backgroundOpacity, 0.75);
    QCOMPARE(after.background, QColor(0, 0, 0));
    QCOMPARE(after.lineFontSize, 64.0);
    QCOMPARE(after.slides.size(), 5);
    const bool animated = id == kAnimated;
    QCOMPARE(objectsJson(after.slides.at(1)), objectsJson(builtInScriptureLooks().at(animated ? 4 : 0)));

    // Once rebuilt it is switched on and stays alone.
    const QJsonObject settled = themeToJson(after);
    QVERIFY(!refreshSeededLowerThirdThemes(themes));
    QCOMPARE(themeToJson(themes.constFirst()), settled);
}

// Of the four themes only the one at index 1 qualifies: it has a seeded id and no settings. The
// one at index 3 has a seeded id too, but it was built with its settings enabled.
void SeededThemesTest::refreshKeepsOtherThemesAndOrder()
{
    QList<Theme> themes = {plainTheme(u"a"_s, u"A"_s), plainTheme(kAnimated, u"Anim"_s), plainTheme(u"b"_s, u"B"_s),
                           makeSeededLowerThirdTheme(kStatic, u"Still"_s, false)};
    // Snapshots follow the list order, so before.at(i) belongs to themes.at(i) as long as the
    // refresh keeps positions.
    QList<QJsonObject> before;
    for (const Theme& theme : themes)
        before << themeToJson(theme);
    // One rebuilt theme is enough for true, even though the other three stay as they were.
    QVERIFY(refreshSeededLowerThirdThemes(themes));
    QCOMPARE(themeIds(themes), QStringList({u"a"_s, kAnimated, u"b"_s, kStatic}));
    QCOMPARE(themeToJson(themes.at(0)), before.at(0));
    QCOMPARE(themeToJson(themes.at(2)), before.at(2));
    QCOMPARE(themeToJson(themes.at(3)), before.at(3)); // already on: left alone
    QCOMPARE(themes.at(1).name, u"Anim"_s);
    // plainTheme left its slide unnamed, so the name "Lyrics" shows that the slides were replaced
    // while the theme kept its own name "Anim".
    QCOMPARE(themes.at(1).slides.constFirst().name, u"Lyrics"_s);

    // An empty list has nothing to rebuild, gives false and gets no themes added. Adding is left
    // to missingSeededLowerThirdThemes.
    QList<Theme> none;
    QVERIFY(!refreshSeededLowerThirdThemes(none));
}

QTEST_GUILESS_MAIN(SeededThemesTest)
#include "tst_seeded.moc"
