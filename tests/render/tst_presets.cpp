/*
 * Pins the keyframe tracks generated for entrance presets, exit presets and masked slides by
 * writing each track as a line of text and comparing it with literal tables. The tables fix
 * property, times, values, easings and the order of tracks at one duration and delay. Two further
 * tests evaluate the animations over time instead, to show that pop overshoots and that the listed
 * presets meet the rest state at the proper end. A change to a preset's numbers therefore has to
 * be made in these tables as well.
 */
#include "render/motion/MotionEvaluation.h"
#include "model/motion/MotionPresets.h"

#include <QTest>

#include <cmath>

using namespace Qt::StringLiterals;
using namespace ryx;

namespace {

using P = KeyframeProperty;
using Labels = QList<QPair<QString, QString>>;

// A track as text, e.g. "offsetY 0.2:0.025:linear 0.8:0:expoOut", times rounded to 1e-9 so
// sums such as 0.2 + 0.7 x 0.6 compare as written.
QString describe(const KeyframeTrack& track)
{
    // The property name comes first, then one time:value:easing group for each key, in the order
    // the track stores them. Values go through QString's default number format, so they compare to
    // six significant digits.
    QStringList parts{keyframePropertyName(track.property)};
    for (const Keyframe& k : track.keyframes) {
        // An easing that has no name prints as "custom", which keeps the three-part form and makes
        // a failed comparison readable.
        const QString easing = easingName(k.easing);
        parts << u"%1:%2:%3"_s.arg(std::round(k.time * 1e9) / 1e9).arg(k.value).arg(easing.isEmpty() ? u"custom"_s : easing);
    }
    return parts.join(u' ');
}

// Keeps the order of the list, so an expected row also fixes which track comes first.
QStringList describe(const QList<KeyframeTrack>& tracks)
{
    QStringList list;
    for (const KeyframeTrack& track : tracks)
        list << describe(track);
    return list;
}

// Drops the display names and keeps the ids, so that the rest test below runs over whatever the
// label lists contain, including presets added later.
QStringList ids(const Labels& labels)
{
    QStringList list;
    for (const auto& [id, label] : labels)
        list << id;
    return list;
}

} // namespace

// QtTest finds the tests as private slots and fills each one's table from the slot with the same
// name plus "_data", so the two names must change together.
class PresetsTest : public QObject {
    Q_OBJECT

private slots:
    void labels();
    void entrances_data();
    void entrances();
    void exits_data();
    void exits();
    void explicitEasingReplacesTheDefault();
    void popOvershoots();
    void unknownIds();
    void maskedSlides_data();
    void maskedSlides();
    void everyPresetStartsAndEndsAtRest();
};

void PresetsTest::labels()
{
    // The lists are compared whole, so order counts as well as wording. An id may stand in both
    // lists with its own label: "drop" is "Drop in" here and "Drop away" among the exits.
    const Labels entrances{
        {u"fade"_s, u"Fade in"_s},
        {u"rise"_s, u"Rise"_s},
        {u"drop"_s, u"Drop in"_s},
        {u"slideFromLeft"_s, u"Slide from left"_s},
        {u"slideFromRight"_s, u"Slide from right"_s},
        {u"wipeRight"_s, u"Wipe right"_s},
        {u"wipeLeft"_s, u"Wipe left"_s},
        {u"wipeUp"_s, u"Wipe up"_s},
        {u"wipeDown"_s, u"Wipe down"_s},
        {u"emergeUp"_s, u"Emerge upward"_s},
        {u"emergeDown"_s, u"Emerge downward"_s},
        {u"emergeRight"_s, u"Emerge rightward"_s},
        {u"pop"_s, u"Pop"_s},
        {u"grow"_s, u"Grow from centre"_s},
        {u"focus"_s, u"Blur into focus"_s},
    };
    const Labels exits{
        {u"fade"_s, u"Fade out"_s},
        {u"drop"_s, u"Drop away"_s},
        {u"rise"_s, u"Rise away"_s},
        {u"slideToLeft"_s, u"Slide to left"_s},
        {u"slideToRight"_s, u"Slide to right"_s},
        {u"wipeLeft"_s, u"Wipe left"_s},
        {u"wipeRight"_s, u"Wipe right"_s},
        {u"wipeUp"_s, u"Wipe up"_s},
        {u"wipeDown"_s, u"Wipe down"_s},
        {u"sinkDown"_s, u"Sink downward"_s},
        {u"sinkUp"_s, u"Sink upward"_s},
        {u"sinkLeft"_s, u"Sink leftward"_s},
        {u"shrink"_s, u"Shrink"_s},
        {u"defocus"_s, u"Blur out"_s},
    };
    QCOMPARE(entrancePresetLabels(), entrances);
    QCOMPARE(exitPresetLabels(), exits);
    // Index 12 counts from zero: pop is the thirteenth entrance.
    QCOMPARE(entrancePresetLabels().at(12).first, u"pop"_s);
}

// Every entrance with D 0.6, d 0.2 and its default easing.
void PresetsTest::entrances_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QStringList>("tracks");
    // The id serves both as the row's name and as its first column, so a failure names the preset.
    const auto row = [](const char* id, QStringList tracks) { QTest::newRow(id) << QString::fromLatin1(id) << tracks; };
    // Main tracks run from d = 0.2 to d + D = 0.8. An accompanying opacity track ends sooner,
    // after a share of D that depends on the preset: rise takes 0.7, giving 0.2 + 0.7 x 0.6 =
    // 0.62, pop takes 0.4, giving 0.44, and grow takes 0.2, giving 0.32.
    row("fade", {u"opacity 0.2:0:linear 0.8:1:easeOut"_s});
    row("rise", {u"offsetY 0.2:0.025:linear 0.8:0:expoOut"_s, u"opacity 0.2:0:linear 0.62:1:easeOut"_s});
    row("drop", {u"offsetY 0.2:-0.025:linear 0.8:0:expoOut"_s, u"opacity 0.2:0:linear 0.62:1:easeOut"_s});
    row("slideFromLeft", {u"offsetX 0.2:-0.3:linear 0.8:0:expoOut"_s, u"opacity 0.2:0:linear 0.5:1:easeOut"_s});
    row("slideFromRight", {u"offsetX 0.2:0.3:linear 0.8:0:expoOut"_s, u"opacity 0.2:0:linear 0.5:1:easeOut"_s});
    row("wipeRight", {u"maskRight 0.2:1:linear 0.8:0:expoOut"_s});
    row("wipeLeft", {u"maskLeft 0.2:1:linear 0.8:0:expoOut"_s});
    row("wipeUp", {u"maskTop 0.2:1:linear 0.8:0:expoOut"_s});
    row("wipeDown", {u"maskBottom 0.2:1:linear 0.8:0:expoOut"_s});
    // The emerge presets move a shift and a mask together. Both tracks need the same times and
    // easing, or the two would drift apart on the way.
    row("emergeUp", {u"shiftY 0.2:1:linear 0.8:0:expoOut"_s, u"maskBottom 0.2:1:linear 0.8:0:expoOut"_s});
    row("emergeDown", {u"shiftY 0.2:-1:linear 0.8:0:expoOut"_s, u"maskTop 0.2:1:linear 0.8:0:expoOut"_s});
    row("emergeRight", {u"shiftX 0.2:-1:linear 0.8:0:expoOut"_s, u"maskLeft 0.2:1:linear 0.8:0:expoOut"_s});
    // Pop alone defaults to backOut, the curve that carries it past full size.
    row("pop", {u"scale 0.2:0.6:linear 0.8:1:backOut"_s, u"opacity 0.2:0:linear 0.44:1:easeOut"_s});
    row("grow", {u"scaleX 0.2:0:linear 0.8:1:expoOut"_s, u"opacity 0.2:0:linear 0.32:1:easeOut"_s});
    row("focus", {u"blur 0.2:16:linear 0.8:0:expoOut"_s, u"opacity 0.2:0:linear 0.68:1:easeOut"_s});
}

void PresetsTest::entrances()
{
    QFETCH(QString, id);
    QFETCH(QStringList, tracks);
    // No easing is passed, so the preset's own default shows up in the tracks.
    const auto animation = entrancePresetAnimation(id, 0.6, 0.2);
    // QVERIFY leaves the function on failure, so the empty optional is not dereferenced below.
    QVERIFY(animation);
    QCOMPARE(animation->preset, id);
    QCOMPARE(describe(animation->tracks), tracks);
}

// Every exit with D 0.4, d 0 and the easing easeInOut.
void PresetsTest::exits_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QStringList>("tracks");
    const auto row = [](const char* id, QStringList tracks) { QTest::newRow(id) << QString::fromLatin1(id) << tracks; };
    // The opacity track shared by the moving exits ends with easeIn although easeInOut is passed
    // in, and it lasts the whole 0.4, unlike the shortened fades of the entrances.
    const QString fade = u"opacity 0:1:linear 0.4:0:easeIn"_s;
    // In fade the opacity is the main track, so here it does take the easing passed in.
    row("fade", {u"opacity 0:1:linear 0.4:0:easeInOut"_s});
    row("drop", {u"offsetY 0:0:linear 0.4:0.02:easeInOut"_s, fade});
    row("rise", {u"offsetY 0:0:linear 0.4:-0.02:easeInOut"_s, fade});
    row("slideToLeft", {u"offsetX 0:0:linear 0.4:-0.3:easeInOut"_s, fade});
    row("slideToRight", {u"offsetX 0:0:linear 0.4:0.3:easeInOut"_s, fade});
    // Exit wipes animate the mask opposite to the entrance of the same id: wipeLeft uses maskRight
    // here and maskLeft on the way in.
    row("wipeLeft", {u"maskRight 0:0:linear 0.4:1:easeInOut"_s});
    row("wipeRight", {u"maskLeft 0:0:linear 0.4:1:easeInOut"_s});
    row("wipeUp", {u"maskBottom 0:0:linear 0.4:1:easeInOut"_s});
    row("wipeDown", {u"maskTop 0:0:linear 0.4:1:easeInOut"_s});
    row("sinkDown", {u"shiftY 0:0:linear 0.4:1:easeInOut"_s, u"maskBottom 0:0:linear 0.4:1:easeInOut"_s});
    row("sinkUp", {u"shiftY 0:0:linear 0.4:-1:easeInOut"_s, u"maskTop 0:0:linear 0.4:1:easeInOut"_s});
    row("sinkLeft", {u"shiftX 0:0:linear 0.4:-1:easeInOut"_s, u"maskLeft 0:0:linear 0.4:1:easeInOut"_s});
    row("shrink", {u"scale 0:1:linear 0.4:0.6:easeInOut"_s, fade});
    row("defocus", {u"blur 0:0:linear 0.4:16:easeInOut"_s, fade});
}

void PresetsTest::exits()
{
    QFETCH(QString, id);
    QFETCH(QStringList, tracks);
    const auto animation = exitPresetAnimation(id, 0.4, 0, Easing::easeInOut());
    QVERIFY(animation);
    QCOMPARE(animation->preset, id);
    QCOMPARE(describe(animation->tracks), tracks);
}

void PresetsTest::explicitEasingReplacesTheDefault()
{
    // Only the offset takes the given easing; the accompanying opacity stays on easeOut and still
    // ends at 0.62.
    const auto rise = entrancePresetAnimation(u"rise"_s, 0.6, 0.2, Easing::easeInOut());
    QVERIFY(rise);
    QCOMPARE(describe(rise->tracks), QStringList({u"offsetY 0.2:0.025:linear 0.8:0:easeInOut"_s,
                                                  u"opacity 0.2:0:linear 0.62:1:easeOut"_s}));
    // Fade has no other track, so its opacity takes the easing. The first key stays linear in both
    // cases.
    const auto fade = entrancePresetAnimation(u"fade"_s, 1, 0, Easing::expoOut());
    QVERIFY(fade);
    QCOMPARE(describe(fade->tracks), QStringList({u"opacity 0:0:linear 1:1:expoOut"_s}));
}

void PresetsTest::popOvershoots()
{
    const std::optional<KeyframeAnimation> pop = entrancePresetAnimation(u"pop"_s, 1, 0);
    double peak = 0;
    // Samples the one-second animation every 10 ms. The track is "scale", but the evaluated state
    // carries it in scaleX, and a peak above 1.01 rules out mere rounding.
    for (int i = 0; i <= 100; ++i)
        peak = std::max(peak, motionStateAt(pop, i / 100.0).scaleX);
    QVERIFY2(peak > 1.01, qPrintable(QString::number(peak)));
    QCOMPARE(motionStateAt(pop, 1).scaleX, 1.0);
}

void PresetsTest::unknownIds()
{
    // Ids match exactly: a capital letter, an id from the opposite list, an empty string or a
    // trailing space each give no animation.
    QVERIFY(!entrancePresetAnimation(u"Fade"_s, 1, 0));
    QVERIFY(!entrancePresetAnimation(u"sinkDown"_s, 1, 0));
    QVERIFY(!entrancePresetAnimation(QString(), 1, 0));
    QVERIFY(!exitPresetAnimation(u"emergeUp"_s, 1, 0, Easing::easeIn()));
    QVERIFY(!exitPresetAnimation(u"shrink "_s, 1, 0, Easing::easeIn()));
}

void PresetsTest::maskedSlides_data()
{
    QTest::addColumn<int>("side");
    QTest::addColumn<QStringList>("in");
    QTest::addColumn<QStringList>("out");
    // With a duration of 2 and a delay of 1 the keys fall at 1 and 3. Top and left shift by -1,
    // bottom and right by 1, and a slide out ends with the values its slide in started from.
    QTest::newRow("top") << 1 << QStringList{u"shiftY 1:-1:linear 3:0:backOut"_s, u"maskTop 1:1:linear 3:0:backOut"_s}
                         << QStringList{u"shiftY 1:0:linear 3:-1:backOut"_s, u"maskTop 1:0:linear 3:1:backOut"_s};
    QTest::newRow("bottom") << 2 << QStringList{u"shiftY 1:1:linear 3:0:backOut"_s, u"maskBottom 1:1:linear 3:0:backOut"_s}
                            << QStringList{u"shiftY 1:0:linear 3:1:backOut"_s, u"maskBottom 1:0:linear 3:1:backOut"_s};
    QTest::newRow("left") << 3 << QStringList{u"shiftX 1:-1:linear 3:0:backOut"_s, u"maskLeft 1:1:linear 3:0:backOut"_s}
                          << QStringList{u"shiftX 1:0:linear 3:-1:backOut"_s, u"maskLeft 1:0:linear 3:1:backOut"_s};
    QTest::newRow("right") << 4 << QStringList{u"shiftX 1:1:linear 3:0:backOut"_s, u"maskRight 1:1:linear 3:0:backOut"_s}
                           << QStringList{u"shiftX 1:0:linear 3:1:backOut"_s, u"maskRight 1:0:linear 3:1:backOut"_s};
    // Sides outside 1 to 4 give no tracks at all. The rows take the values next to the range and a
    // negative one.
    QTest::newRow("side 0") << 0 << QStringList() << QStringList();
    QTest::newRow("side 5") << 5 << QStringList() << QStringList();
    QTest::newRow("negative side") << -3 << QStringList() << QStringList();
}

void PresetsTest::maskedSlides()
{
    QFETCH(int, side);
    QFETCH(QStringList, in);
    QFETCH(QStringList, out);
    QCOMPARE(describe(maskedSlideInTracks(side, 2, 1, Easing::backOut())), in);
    QCOMPARE(describe(maskedSlideOutTracks(side, 2, 1, Easing::backOut())), out);
}

// An entrance ends exactly at d + D with every property back at rest, an exit starts from
// rest at d and ends at d + D, whatever the durations.
void PresetsTest::everyPresetStartsAndEndsAtRest()
{
    // A default-constructed state is what "at rest" means here.
    const MotionState rest;
    // Includes no delay and a delay far longer than the animation.
    const QList<QPair<double, double>> timings{{0.6, 0.2}, {0.35, 0}, {2.5, 1.25}, {0.1, 3}};
    // An empty easing selects the preset's default. backOut is included because it overshoots, yet
    // must still land on rest.
    const QList<std::optional<Easing>> easings{std::nullopt, Easing::linear(), Easing::backOut()};
    for (const auto& [duration, delay] : timings) {
        for (const QString& id : ids(entrancePresetLabels())) {
            for (const auto& easing : easings) {
                const auto animation = entrancePresetAnimation(id, duration, delay, easing);
                QVERIFY2(animation, qPrintable(id));
                QCOMPARE(keyframeAnimationStart(*animation), delay);
                QCOMPARE(keyframeAnimationEnd(*animation), delay + duration);
                QCOMPARE(motionStateAt(animation, delay + duration), rest);
                // Guards against a preset that changes nothing, which would pass the check at the
                // end.
                QVERIFY2(!(motionStateAt(animation, delay) == rest), qPrintable(id));
            }
        }
        for (const QString& id : ids(exitPresetLabels())) {
            // Exits mirror the entrances: rest at the delay, something else at the end.
            const auto animation = exitPresetAnimation(id, duration, delay, Easing::easeOut());
            QVERIFY2(animation, qPrintable(id));
            QCOMPARE(keyframeAnimationEnd(*animation), delay + duration);
            QCOMPARE(motionStateAt(animation, delay), rest);
            QVERIFY2(!(motionStateAt(animation, delay + duration) == rest), qPrintable(id));
        }
    }
}

// Runs without a GUI application, which suffices while the tests only compute numbers and strings.
// The moc output is included below because the Q_OBJECT class is defined in this .cpp.
QTEST_GUILESS_MAIN(PresetsTest)
#include "tst_presets.moc"
