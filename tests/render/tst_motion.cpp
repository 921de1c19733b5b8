/*
 * Checks the arithmetic of keyframe motion against values worked out by hand, from single easing
 * curves through tracks and whole motion states to object phases, text builds and content changes.
 * Helpers build tracks from bare numbers and flatten a MotionState into a list of doubles, so that
 * one data row can hold a complete expected state. No clock runs: each check passes in the second
 * it asks about. The tests share no state and do not depend on their order.
 */
#include "render/motion/ContentChangeMotion.h"
#include "render/motion/MotionEvaluation.h"
#include "model/motion/MotionPresets.h"
#include "render/scene/TextBuild.h"

#include <QTest>

#include <cmath>

using namespace Qt::StringLiterals;
using namespace ryx;

namespace {

using P = KeyframeProperty;

// A misspelt name ends the whole run through qFatal, since there is no Easing to return and a
// substitute would let a row test the wrong curve.
Easing named(const QString& name)
{
    const auto easing = easingByName(name);
    if (!easing)
        qFatal("no easing %s", qPrintable(name));
    return *easing;
}

// A slow, certain solution of the curve for x: plain bisection to the precision of double.
double referenceValue(const Easing& e, double x)
{
    // A cubic Bézier with its ends fixed at 0 and 1: the first term vanishes and the last has
    // weight t³. With a = 0.42, b = 1 and t = 0.5 it gives 0.1575 + 0.375 + 0.125 = 0.6575.
    const auto bezier = [](double t, double a, double b) {
        const double u = 1 - t;
        return 3 * u * u * t * a + 3 * u * t * t * b + t * t * t;
    };
    double lo = 0;
    double hi = 1;
    // Halving works because x never falls as t grows while x1 and x2 lie between 0 and 1, as in
    // all the rows. 200 rounds are more than a double can resolve; the surplus changes nothing.
    for (int i = 0; i < 200; ++i) {
        // The conditional picks which bound takes the middle: lo while the curve is still short of
        // x, hi otherwise. For x = 0.5 on the easeIn curve the first middle gives 0.6575, so hi
        // becomes 0.5.
        const double mid = (lo + hi) / 2;
        (bezier(mid, e.x1, e.x2) < x ? lo : hi) = mid;
    }
    // The parameter found from the x curve goes into the y curve; x itself is not the curve's
    // parameter.
    return bezier(lo, e.y1, e.y2);
}

// Gives every keyframe the same easing and keeps the points in the order given. Two points may
// share a time, which is how the jump rows are made.
KeyframeTrack track(P property, const QList<QPair<double, double>>& points, const Easing& easing = Easing::linear())
{
    QList<Keyframe> keyframes;
    for (const auto& [time, value] : points)
        keyframes.append({time, value, easing});
    return KeyframeTrack(property, keyframes);
}

KeyframeAnimation animationOf(const QList<KeyframeTrack>& tracks)
{
    KeyframeAnimation animation;
    animation.tracks = tracks;
    return animation;
}

// This order is the contract for every expected list below: opacity, offset, shift, scale,
// rotation at index 7, the masks left, right, top, bottom at 8 to 11, and blur last.
QList<double> fields(const MotionState& s)
{
    return {s.opacity, s.offsetX, s.offsetY,  s.shiftX,     s.shiftY,    s.scaleX, s.scaleY,
            s.rotation, s.maskLeft, s.maskRight, s.maskTop, s.maskBottom, s.blur};
}

// Goes track by track without sorting: tracks at 0.2, 0.6 and 0.4, 0.5 give 0.2, 0.6, 0.4, 0.5.
QList<double> times(const KeyframeAnimation& animation)
{
    QList<double> list;
    for (const KeyframeTrack& t : animation.tracks) {
        for (const Keyframe& k : t.keyframes)
            list << k.time;
    }
    return list;
}

} // namespace

// Qt Test pairs each slot ending in _data with its namesake and runs the test once for every row.
class MotionTest : public QObject {
    Q_OBJECT

private slots:
    void easingValues_data();
    void easingValues();
    void easingMatchesReference_data();
    void easingMatchesReference();
    void trackValues_data();
    void trackValues();
    void stateClamps_data();
    void stateClamps();
    void startEndAndRetime();
    void easingForAll();
    void equality();
    void phases_data();
    void phases();
    void textUnits_data();
    void textUnits();
    void textTiming();
    void changeMotion();
};

void MotionTest::easingValues_data()
{
    QTest::addColumn<QString>("curve");
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("expected");
    QTest::addColumn<double>("tolerance");
    QTest::newRow("easeInOut middle") << u"easeInOut"_s << 0.5 << 0.5 << 1e-6;
    QTest::newRow("linear is exact") << u"linear"_s << 0.37 << 0.37 << 0.0;
    // Above 1 on purpose: a value inside the curve must not be cut off at the end value.
    QTest::newRow("backOut overshoots") << u"backOut"_s << 0.6 << 1.096575 << 1e-4;
    QTest::newRow("expoOut") << u"expoOut"_s << 0.3 << 0.877174 << 1e-4;
    const QStringList curves{u"linear"_s, u"easeIn"_s, u"easeOut"_s, u"easeInOut"_s, u"expoOut"_s, u"backOut"_s};
    for (const QString& curve : curves) {
        // Outside 0 to 1 every curve stays at its end value, even backOut, which overshoots in
        // between. Tolerance 0 sends these rows to the stricter comparison.
        QTest::addRow("%s below", qPrintable(curve)) << curve << -0.2 << 0.0 << 0.0;
        QTest::addRow("%s at 0", qPrintable(curve)) << curve << 0.0 << 0.0 << 0.0;
        QTest::addRow("%s at 1", qPrintable(curve)) << curve << 1.0 << 1.0 << 0.0;
        QTest::addRow("%s above", qPrintable(curve)) << curve << 1.3 << 1.0 << 0.0;
    }
}

void MotionTest::easingValues()
{
    QFETCH(QString, curve);
    QFETCH(double, x);
    QFETCH(double, expected);
    QFETCH(double, tolerance);
    const double value = named(curve).valueAt(x);
    // QCOMPARE allows doubles a relative difference of about 1e-12. Against an expected 0 that
    // leaves no room, so the ends have to be exactly 0.
    if (tolerance == 0)
        QCOMPARE(value, expected);
    else
        QVERIFY2(std::abs(value - expected) <= tolerance, qPrintable(QString::number(value, 'g', 10)));
}

// Newton converges for the usual curves; steep or flat ones fall back to bisection. Both
// must land on the curve.
void MotionTest::easingMatchesReference_data()
{
    QTest::addColumn<double>("x1");
    QTest::addColumn<double>("y1");
    QTest::addColumn<double>("x2");
    QTest::addColumn<double>("y2");
    QTest::newRow("easeIn") << 0.42 << 0.0 << 1.0 << 1.0;
    QTest::newRow("expoOut") << 0.16 << 1.0 << 0.3 << 1.0;
    QTest::newRow("backOut") << 0.34 << 1.56 << 0.64 << 1.0;
    // Here the slope of x is 3(1 - 2t)², which is 0 at t = 0.5, where x is 0.5 too. The test
    // samples exactly that point at i = 20, where a Newton step would divide by 0.
    QTest::newRow("flat middle") << 1.0 << 0.0 << 0.0 << 1.0;
    // With x1 and x2 both 0, x is t³ and has no slope at the start. The next row mirrors this: x
    // is 1 - (1 - t)³ and flattens out at the end.
    QTest::newRow("steep start") << 0.0 << 1.0 << 0.0 << 1.0;
    QTest::newRow("flat ends") << 1.0 << 0.3 << 1.0 << 0.7;
    // A negative y1 takes the value below 0 early on, so clamping the result would show here.
    QTest::newRow("undershoot") << 0.6 << -0.5 << 0.7 << 1.0;
}

void MotionTest::easingMatchesReference()
{
    QFETCH(double, x1);
    QFETCH(double, y1);
    QFETCH(double, x2);
    QFETCH(double, y2);
    const Easing easing{x1, y1, x2, y2};
    // 39 points from 0.025 to 0.975. The ends are left out because easingValues checks them
    // exactly.
    for (int i = 1; i < 40; ++i) {
        const double x = i / 40.0;
        const double value = easing.valueAt(x);
        QVERIFY2(std::abs(value - referenceValue(easing, x)) < 1e-4,
                 qPrintable(u"x %1: %2 against %3"_s.arg(x).arg(value).arg(referenceValue(easing, x))));
    }
}

void MotionTest::trackValues_data()
{
    QTest::addColumn<QList<KeyframeTrack>>("tracks");
    // The property travels as an int and is cast back in the test, so the enum needs no metatype
    // of its own.
    QTest::addColumn<int>("property");
    QTest::addColumn<double>("time");
    QTest::addColumn<double>("expected");
    const QList<KeyframeTrack> ramp{track(P::OffsetX, {{0, 0}, {1, 10}})};
    QTest::newRow("between") << ramp << int(P::OffsetX) << 0.5 << 5.0;
    QTest::newRow("before the first holds") << ramp << int(P::OffsetX) << -1.0 << 0.0;
    QTest::newRow("after the last holds") << ramp << int(P::OffsetX) << 4.0 << 10.0;
    // Progress is 0.5 halfway along, but the easing bends it before it is applied to the span of
    // 10.
    QTest::newRow("eased segment") << QList<KeyframeTrack>{track(P::OffsetX, {{0, 0}, {1, 10}}, Easing::easeIn())}
                                   << int(P::OffsetX) << 0.5 << 10 * Easing::easeIn().valueAt(0.5);
    // Time 3 lies halfway between the keyframes at 2 and 4: 90 + 0.5 * (30 - 90) = 60.
    QTest::newRow("second segment") << QList<KeyframeTrack>{track(P::Rotation, {{1, 0}, {2, 90}, {4, 30}})}
                                    << int(P::Rotation) << 3.0 << 60.0;
    // Two keyframes at 0.5 make a step. At that very time the earlier one still counts and gives
    // 2; any later time gives 8. Halfway to the step, at 0.25, the ramp from 0 to 2 gives 1.
    const QList<KeyframeTrack> jump{track(P::Blur, {{0, 0}, {0.5, 2}, {0.5, 8}})};
    QTest::newRow("jump: at the time") << jump << int(P::Blur) << 0.5 << 2.0;
    QTest::newRow("jump: just after") << jump << int(P::Blur) << 0.5000001 << 8.0;
    QTest::newRow("jump: just before") << jump << int(P::Blur) << 0.25 << 1.0;
    // Two tracks for one property are neither added nor merged; the later one is ignored.
    const QList<KeyframeTrack> twice{track(P::Opacity, {{0, 0.2}}), track(P::Opacity, {{0, 0.9}})};
    QTest::newRow("first track wins") << twice << int(P::Opacity) << 0.0 << 0.2;
    // The first track for the property decides even when it is empty: the result is the rest value
    // 1, not the 3 of the second track.
    const QList<KeyframeTrack> emptyFirst{KeyframeTrack(P::Scale, {}), track(P::Scale, {{0, 3}})};
    QTest::newRow("empty first track gives rest") << emptyFirst << int(P::Scale) << 0.0 << 1.0;
    // A property without a track takes its rest value, which is 1 for opacity and scale and 0 for
    // the others.
    QTest::newRow("unanimated opacity") << ramp << int(P::Opacity) << 0.5 << 1.0;
    QTest::newRow("unanimated maskTop") << ramp << int(P::MaskTop) << 0.5 << 0.0;
}

void MotionTest::trackValues()
{
    QFETCH(QList<KeyframeTrack>, tracks);
    QFETCH(int, property);
    QFETCH(double, time);
    QFETCH(double, expected);
    QCOMPARE(keyframeValueAt(animationOf(tracks), P(property), time), expected);
}

void MotionTest::stateClamps_data()
{
    QTest::addColumn<QList<KeyframeTrack>>("tracks");
    QTest::addColumn<QList<double>>("state"); // the thirteen fields in order
    // An empty track list stands for no animation at all, and the test turns it into nullopt. The
    // expected list is the rest state that the other rows vary.
    QTest::newRow("absent") << QList<KeyframeTrack>() << QList<double>{1, 0, 0, 0, 0, 1, 1, 0, 0, 0, 0, 0, 0};
    QTest::newRow("opacity above 1") << QList<KeyframeTrack>{track(P::Opacity, {{0, 1.3}})}
                                     << QList<double>{1, 0, 0, 0, 0, 1, 1, 0, 0, 0, 0, 0, 0};
    QTest::newRow("opacity below 0") << QList<KeyframeTrack>{track(P::Opacity, {{0, -0.4}})}
                                     << QList<double>{0, 0, 0, 0, 0, 1, 1, 0, 0, 0, 0, 0, 0};
    // The left mask goes from -0.2 to 0, right from 1.5 to 1 and bottom from 2 to 1, while 0.25 at
    // the top is already in range and stays.
    QTest::newRow("masks clamp")
        << QList<KeyframeTrack>{track(P::MaskLeft, {{0, -0.2}}), track(P::MaskRight, {{0, 1.5}}),
                                track(P::MaskTop, {{0, 0.25}}), track(P::MaskBottom, {{0, 2}})}
        << QList<double>{1, 0, 0, 0, 0, 1, 1, 0, 0, 1, 0.25, 1, 0};
    QTest::newRow("blur at least 0") << QList<KeyframeTrack>{track(P::Blur, {{0, -3}})}
                                     << QList<double>{1, 0, 0, 0, 0, 1, 1, 0, 0, 0, 0, 0, 0};
    // The common scale multiplies each axis: 0.5 * 2 = 1 across, and 0.5 * 1 = 0.5 down, where
    // ScaleY has no track and rests at 1.
    QTest::newRow("scale folds into both") << QList<KeyframeTrack>{track(P::Scale, {{0, 0.5}}), track(P::ScaleX, {{0, 2}})}
                                           << QList<double>{1, 0, 0, 0, 0, 1, 0.5, 0, 0, 0, 0, 0, 0};
    // Positions may leave the slide, two full turns stay 720 instead of wrapping to 0, and a
    // negative scale is kept as it is.
    QTest::newRow("moves unclamped")
        << QList<KeyframeTrack>{track(P::OffsetX, {{0, -2}}), track(P::OffsetY, {{0, 3}}), track(P::ShiftX, {{0, -1.5}}),
                                track(P::ShiftY, {{0, 4}}), track(P::Rotation, {{0, 720}}), track(P::ScaleY, {{0, -1}})}
        << QList<double>{1, -2, 3, -1.5, 4, 1, -1, 720, 0, 0, 0, 0, 0};
}

void MotionTest::stateClamps()
{
    QFETCH(QList<KeyframeTrack>, tracks);
    QFETCH(QList<double>, state);
    const std::optional<KeyframeAnimation> animation =
        tracks.isEmpty() ? std::nullopt : std::optional(animationOf(tracks));
    // The time hardly matters: each track in the rows has one keyframe at 0, whose value holds at
    // 0.3.
    QCOMPARE(fields(motionStateAt(animation, 0.3)), state);
    if (!animation) // an animation without tracks is as still as none
        QCOMPARE(fields(motionStateAt(KeyframeAnimation{}, 0.3)), state);
}

void MotionTest::startEndAndRetime()
{
    const KeyframeAnimation none;
    QCOMPARE(keyframeAnimationStart(none), 0.0);
    QCOMPARE(keyframeAnimationEnd(none), 0.0);
    QCOMPARE(times(retimeKeyframeAnimation(none, 1, 2)), QList<double>());

    // The empty opacity track has no times and must not pull the start to 0. It is carried through
    // retiming all the same, so three tracks remain.
    KeyframeAnimation a = animationOf({KeyframeTrack(P::Opacity, {}), track(P::OffsetX, {{0.2, 0}, {0.6, 1}}),
                                       track(P::Blur, {{0.4, 3}, {0.5, 0}})});
    a.preset = u"custom"_s;
    QCOMPARE(keyframeAnimationStart(a), 0.2);
    QCOMPARE(keyframeAnimationEnd(a), 0.6);
    const KeyframeAnimation retimed = retimeKeyframeAnimation(a, 1, 2);
    QCOMPARE(retimed.preset, u"custom"_s);
    QCOMPARE(retimed.tracks.size(), 3);
    // The span 0.2 to 0.6 is stretched onto 1 to 3 by 1 + (t - 0.2) / 0.4 * 2, so 0.4 becomes 2
    // and 0.5 becomes 2.5. Relative spacing is kept across tracks.
    const QList<double> expected{1, 3, 2, 2.5};
    const QList<double> got = times(retimed);
    QCOMPARE(got.size(), expected.size());
    // Compared with a small margin because times such as 0.2 and 0.6 have no exact binary form.
    for (qsizetype i = 0; i < got.size(); ++i)
        QVERIFY2(std::abs(got[i] - expected[i]) < 1e-12, qPrintable(QString::number(got[i])));
    QCOMPARE(retimed.tracks.at(1).keyframes.at(1).value, 1.0); // values stay

    // All keyframes at one time: the span is 0 and they all move to the delay.
    const KeyframeAnimation still = animationOf({track(P::Scale, {{0.4, 1}, {0.4, 2}})});
    QCOMPARE(times(retimeKeyframeAnimation(still, 1, 5)), QList<double>({1, 1}));

    // Negative ends: before-time starts never go below 0; the end never does either.
    const KeyframeAnimation early = animationOf({track(P::Scale, {{-2, 1}, {-1, 2}})});
    QCOMPARE(keyframeAnimationStart(early), -2.0);
    QCOMPARE(keyframeAnimationEnd(early), 0.0);
    // A delay of -1 and a duration of 1 would place the keyframes between -1 and 0; times are
    // raised to 0, so both end there.
    QCOMPARE(times(retimeKeyframeAnimation(early, -1, 1)), QList<double>({0, 0}));

    // A negative duration collapses the animation instead of reversing its keyframes.
    const QList<double> collapsed = times(retimeKeyframeAnimation(a, 1, -2));
    QCOMPARE(collapsed, QList<double>({1, 1, 1, 1}));
}

void MotionTest::easingForAll()
{
    // The second track has a single keyframe, to show how tracks without any segment are treated.
    const KeyframeAnimation a = animationOf({track(P::OffsetX, {{0, 0}, {1, 1}, {2, 0}}, Easing::easeIn()),
                                             track(P::Opacity, {{0, 0}}, Easing::easeIn())});
    QVERIFY(a.easing() == Easing::easeIn());
    const KeyframeAnimation eased = withEasing(a, Easing::backOut());
    // No segment leads up to the first keyframe of a track, so its easing is left alone. The lone
    // keyframe of the second track counts as a first one and is unchanged too.
    QVERIFY(eased.tracks[0].keyframes[0].easing == Easing::easeIn()); // the first keeps its own
    QVERIFY(eased.tracks[0].keyframes[1].easing == Easing::backOut());
    QVERIFY(eased.tracks[0].keyframes[2].easing == Easing::backOut());
    QVERIFY(eased.tracks[1].keyframes[0].easing == Easing::easeIn());
    QVERIFY(eased.easing() == Easing::backOut());

    // Only the first track counts: a single keyframe there gives linear.
    const KeyframeAnimation b = animationOf({track(P::Opacity, {{0, 0}}), track(P::OffsetX, {{0, 0}, {1, 1}}, Easing::easeIn())});
    QVERIFY(b.easing() == Easing::linear());
    QVERIFY(KeyframeAnimation{}.easing() == Easing::linear());
}

void MotionTest::equality()
{
    KeyframeAnimation a = animationOf({track(P::OffsetX, {{0, 0}, {1, 1}}, Easing::expoOut())});
    KeyframeAnimation b = a;
    // The preset is only a label: two animations that move alike are equal whatever they are
    // called.
    b.preset = u"rise"_s;
    QVERIFY(keyframeAnimationsEqual(a, b));
    QVERIFY(keyframeAnimationsEqual(std::nullopt, std::nullopt));
    QVERIFY(!keyframeAnimationsEqual(a, std::nullopt));
    QVERIFY(!keyframeAnimationsEqual(std::nullopt, a));

    // Starts from a fresh copy of a each time, so each line below tests one change on its own and
    // none builds on another.
    const auto differs = [&](auto change) {
        KeyframeAnimation c = a;
        change(c);
        return !keyframeAnimationsEqual(a, c);
    };
    QVERIFY(differs([](KeyframeAnimation& c) { c.tracks[0].property = P::OffsetY; }));
    // A difference of 1e-7 counts, so times are not compared with a generous tolerance.
    QVERIFY(differs([](KeyframeAnimation& c) { c.tracks[0].keyframes[1].time = 1.0000001; }));
    QVERIFY(differs([](KeyframeAnimation& c) { c.tracks[0].keyframes[1].value = 2; }));
    QVERIFY(differs([](KeyframeAnimation& c) { c.tracks[0].keyframes[1].easing.y2 = 0.99; }));
    QVERIFY(differs([](KeyframeAnimation& c) { c.tracks[0].keyframes[0].easing.x1 = 0.5; })); // first easing too
    QVERIFY(differs([](KeyframeAnimation& c) { c.tracks[0].keyframes.removeLast(); }));
    // An empty track moves nothing, yet it makes the animations unequal.
    QVERIFY(differs([](KeyframeAnimation& c) { c.tracks.append(KeyframeTrack(P::Blur, {})); }));
}

void MotionTest::phases_data()
{
    // The phase is 0 for entering, 1 for shown, 2 for leaving and 3 for gone; the seconds count
    // from the start of that phase.
    QTest::addColumn<bool>("hasMotion");
    QTest::addColumn<int>("phase");
    QTest::addColumn<double>("seconds");
    QTest::addColumn<QList<double>>("state");
    const QList<double> identity{1, 0, 0, 0, 0, 1, 1, 0, 0, 0, 0, 0, 0};
    const QList<double> gone{0, 0, 0, 0, 0, 1, 1, 0, 0, 0, 0, 0, 0};
    for (int phase = 0; phase <= 3; ++phase)
        QTest::addRow("no motion, phase %d", phase) << false << phase << 0.5 << identity;
    QTest::newRow("entering") << true << 0 << 0.5 << QList<double>{0.5, 0, 0, 0, 0, 1, 1, 0, 0, 0, 0, 0, 0};
    QTest::newRow("entering before the first keyframe") << true << 0 << -1.0 << QList<double>{0, 0, 0, 0, 0, 1, 1, 0, 0, 0, 0, 0, 0};
    // The loop lasts 2 s, so 5 s is 1 s into its third round: half of 90 degrees. At 4 s a new
    // round begins, which gives 0 and not 90.
    QTest::newRow("shown loops") << true << 1 << 5.0 << QList<double>{1, 0, 0, 0, 0, 1, 1, 45, 0, 0, 0, 0, 0};
    QTest::newRow("shown at a period") << true << 1 << 4.0 << identity;
    // The mask closes over 0.5 s, so 0.25 s gives 0.5 at index 8, the left mask.
    QTest::newRow("leaving") << true << 2 << 0.25 << QList<double>{1, 0, 0, 0, 0, 1, 1, 0, 0.5, 0, 0, 0, 0};
    QTest::newRow("gone") << true << 3 << 0.0 << gone;
    // A phase outside 0 to 3 gives the rest state, so the object stays visible instead of
    // disappearing.
    QTest::newRow("unknown phase") << true << 7 << 0.5 << identity;
    QTest::newRow("unknown negative phase") << true << -1 << 0.5 << identity;
}

void MotionTest::phases()
{
    QFETCH(bool, hasMotion);
    QFETCH(int, phase);
    QFETCH(double, seconds);
    QFETCH(QList<double>, state);
    // Stays empty in the rows without motion, where every phase has to give the rest state, even
    // 3, which would otherwise hide the object.
    std::optional<ObjectMotion> motion;
    if (hasMotion) {
        motion = ObjectMotion{};
        motion->in = animationOf({track(P::Opacity, {{0, 0}, {1, 1}})});
        motion->loop = animationOf({track(P::Rotation, {{0, 0}, {2, 90}})});
        motion->out = animationOf({track(P::MaskLeft, {{0, 0}, {0.5, 1}})});
    }
    QCOMPARE(fields(objectMotionStateAt(motion, {phase, seconds})), state);
}

void MotionTest::textUnits_data()
{
    // The unit is passed as an int: 0 splits into characters and 1 into words. Whitespace
    // separates units and never forms one.
    QTest::addColumn<int>("unit");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("units");
    QTest::newRow("words between runs of spaces") << 1 << u"   Amazing \t  grace \n"_s << QStringList{u"Amazing"_s, u"grace"_s};
    QTest::newRow("no words") << 1 << u" \t\n "_s << QStringList();
    QTest::newRow("letters around a space") << 0 << u"a b"_s << QStringList{u"a"_s, u"b"_s};
    QTest::newRow("characters skip all whitespace") << 0 << u"\tHi,\n you"_s
                                                    << QStringList{u"H"_s, u"i"_s, u","_s, u"y"_s, u"o"_s, u"u"_s};
    QTest::newRow("empty") << 0 << QString() << QStringList();
    // A character outside the basic plane and a letter with a combining accent each stay
    // one unit.
    QTest::newRow("whole characters") << 0 << u"\U0001F54A e\u0301!"_s
                                      << QStringList{u"\U0001F54A"_s, u"e\u0301"_s, u"!"_s};
}

void MotionTest::textUnits()
{
    QFETCH(int, unit);
    QFETCH(QString, text);
    QFETCH(QStringList, units);
    TextAnimation animation;
    animation.unit = TextUnit(unit);
    QCOMPARE(textAnimationUnits(animation, text), units);
}

void MotionTest::textTiming()
{
    TextAnimation steps;
    steps.duration = 0;
    steps.stagger = 0.1;
    steps.delay = 0.2;
    // Unit 3 starts at 0.2 + 3 * 0.1 = 0.5. With no duration its progress jumps from 0 to 1, and
    // the start itself already counts as done.
    QCOMPARE(textUnitProgress(steps, 3, 0.49), 0.0);
    QCOMPARE(textUnitProgress(steps, 3, 0.5), 1.0);
    QCOMPARE(textUnitProgress(steps, 0, 0.2), 1.0);

    TextAnimation linear;
    linear.easing = Easing::linear();
    // The figures below are worked out from these two defaults, so a changed default fails here
    // first.
    QCOMPARE(linear.duration, 0.4);
    QCOMPARE(linear.stagger, 0.03);
    // Unit 2 starts at 2 * 0.03 = 0.06 and takes 0.4, so at 0.26 it is (0.26 - 0.06) / 0.4 = 0.5
    // of the way.
    QVERIFY(std::abs(textUnitProgress(linear, 2, 0.26) - 0.5) < 1e-12);
    QCOMPARE(textUnitProgress(linear, 2, 0.0), 0.0);
    QCOMPARE(textUnitProgress(linear, 2, 10.0), 1.0);
    // The last of five units starts after four staggers: 4 * 0.03 + 0.4 = 0.52. Without units the
    // duration is 0, not that of a single unit.
    QVERIFY(std::abs(textAnimationDuration(linear, 5) - 0.52) < 1e-12);
    QCOMPARE(textAnimationDuration(linear, 1), 0.4);
    QCOMPARE(textAnimationDuration(linear, 0), 0.0);

    // The unit's easing shapes its progress.
    const TextAnimation eased; // easeOut
    QCOMPARE(textUnitProgress(eased, 0, 0.2), Easing::easeOut().valueAt(0.5));
}

void MotionTest::changeMotion()
{
    const ChangeMotion standard = defaultChangeMotion();
    QVERIFY(standard.in && standard.out && !standard.text);
    QCOMPARE(standard.in->preset, u"fade"_s);
    QCOMPARE(standard.out->preset, u"fade"_s);
    // The new content fades in from 0.08 s to 0.30 s, the old one out over 0.16 s.
    QCOMPARE(keyframeValueAt(*standard.in, P::Opacity, 0.08), 0.0);
    QCOMPARE(keyframeValueAt(*standard.in, P::Opacity, 0.3), 1.0);
    // 0.19 is the middle of the fade from 0.08 to 0.30, so a linear curve would give 0.5 there.
    QVERIFY(keyframeValueAt(*standard.in, P::Opacity, 0.19) > 0.5); // easeOut leads
    QCOMPARE(keyframeValueAt(*standard.out, P::Opacity, 0.0), 1.0);
    QCOMPARE(keyframeValueAt(*standard.out, P::Opacity, 0.16), 0.0);
    // Halfway through the 0.16 s, a curve that starts slowly has covered less than half of the way
    // from 1 down to 0.
    QVERIFY(keyframeValueAt(*standard.out, P::Opacity, 0.08) > 0.5); // easeIn lags
    // The longer of the two fades sets the duration. Without a text build the number of units
    // makes no difference.
    QVERIFY(std::abs(changeMotionDuration(standard, 0) - 0.3) < 1e-12);
    QVERIFY(std::abs(changeMotionDuration(standard, 25) - 0.3) < 1e-12);

    ChangeMotion withText = standard;
    withText.text = TextAnimation{};
    // Ten units take 9 * 0.03 + 0.4 = 0.67 s, longer than the fades. With no units the text adds
    // nothing and the 0.3 s of the fade decides again.
    QVERIFY(std::abs(changeMotionDuration(withText, 10) - 0.67) < 1e-12);
    QVERIFY(std::abs(changeMotionDuration(withText, 0) - 0.3) < 1e-12);
    QCOMPARE(changeMotionDuration(ChangeMotion{}, 10), 0.0);

    // Equality ignores presets but not the text build.
    ChangeMotion renamed = standard;
    // Copying a ChangeMotion copies the animations in its optionals, so renaming here leaves
    // `standard` untouched.
    renamed.in->preset = u"other"_s;
    QVERIFY(changeMotionsEqual(standard, renamed));
    QVERIFY(!changeMotionsEqual(standard, withText));
    ChangeMotion otherText = withText;
    // Only 0.001 away from the default stagger of 0.03, and still unequal.
    otherText.text->stagger = 0.031;
    QVERIFY(!changeMotionsEqual(withText, otherText));
    otherText = withText;
    otherText.text->style = TextAnimationStyle::Fade;
    QVERIFY(!changeMotionsEqual(withText, otherText));
    QVERIFY(changeMotionsEqual(withText, withText));
    ChangeMotion noOut = standard;
    // A missing part differs from a present one, just as with single animations.
    noOut.out.reset();
    QVERIFY(!changeMotionsEqual(standard, noOut));
}

// Nothing is drawn here, so a main with only a QCoreApplication is enough and the test runs
// without a display.
QTEST_GUILESS_MAIN(MotionTest)
#include "tst_motion.moc"
