// Content changes inside a scene item: composing old and new objects, how long a change
// lasts, the change motions, and the transition styles.
#include "render/motion/ContentChangeMotion.h"
#include "render/motion/ContentTransitions.h"
#include "render/motion/MotionEvaluation.h"

#include <QTest>

#include <cmath>

using namespace Qt::StringLiterals;
using namespace ryx;

namespace {

// An empty text makes the object a shape, anything else a text. The tests rely on this: a shape
// with the same id glides to its new place, while a changed text is split into an old and a new
// entry.
LaidOutObject laidOut(const QString& id, const QString& text, const QRectF& rect, int z = 0)
{
    LaidOutObject laid;
    laid.object.id = id;
    laid.object.kind = text.isEmpty() ? ThemeObjectKind::Shape : ThemeObjectKind::Text;
    laid.object.zIndex = z;
    laid.text = text;
    laid.rect = rect;
    return laid;
}

ThemeLayout layoutOf(const QList<LaidOutObject>& objects)
{
    ThemeLayout layout;
    layout.objects = objects;
    return layout;
}

// Starts from a fresh ObjectMotion, so any motion the object had is dropped and only the change
// block is set.
LaidOutObject withChange(LaidOutObject laid, TextTransitionStyle style)
{
    laid.object.motion = ObjectMotion{};
    laid.object.motion->change = makeTransitionMotion(style);
    return laid;
}

QStringList ids(const QList<ComposedObject>& composed)
{
    QStringList result;
    for (const ComposedObject& c : composed)
        result << c.id;
    return result;
}

// Returns a reference into the given list, so the caller has to keep that list in a variable. A
// missing id ends the whole run through qFatal(), which is why no return follows the loop.
const ComposedObject& entry(const QList<ComposedObject>& composed, const QString& id)
{
    for (const ComposedObject& c : composed) {
        if (c.id == id)
            return c;
    }
    qFatal("no entry %s", qPrintable(id));
}

// Keeps the entry's phase kind but puts in another time, so a single composed list can be sampled
// at several moments of its entrance or exit.
double opacityAt(const ComposedObject& c, double seconds)
{
    return objectMotionStateAt(c.object.object.motion, {c.phase.kind, seconds}).opacity;
}

// Builds words split by single spaces: words(3) is "w0 w1 w2". The count drives the length of a
// word-by-word build.
QString words(int count)
{
    QStringList list;
    for (int i = 0; i < count; ++i)
        list << u"w%1"_s.arg(i);
    return list.join(u' ');
}

// The item has been on screen for 2 seconds. This clock is separate from the seconds since the
// content change, and the tests use different values to show which of the two an entry carries.
const ScenePhase kShown{ScenePhase::Shown, 2.0};

} // namespace

// Lets whole objects be columns of the durations table. It has to stand at global scope and before
// the first use of the type as a column.
Q_DECLARE_METATYPE(ryx::LaidOutObject)

class TransitionsTest : public QObject {
    Q_OBJECT

private slots:
    void noTransition();
    void lyricChange();
    void defaultTiming();
    void durations_data();
    void durations();
    void cut();
    void departedObject();
    void futureChange();
    void order();
    void changeMotion();
    void styles();
};

void TransitionsTest::noTransition()
{
    // Both the shape and the text differ from the outgoing layout, so a transition that ran by
    // mistake would show in the ids or the rectangles.
    const ThemeLayout incoming = layoutOf({laidOut(u"bg"_s, {}, {0, 0.8, 1, 0.2}), laidOut(u"t"_s, u"New"_s, {0, 0.8, 1, 0.1})});
    const ThemeLayout outgoing = layoutOf({laidOut(u"bg"_s, {}, {0, 0.7, 1, 0.3}), laidOut(u"t"_s, u"Old"_s, {0, 0.7, 1, 0.1})});
    const struct {
        const char* name;
        ScenePhase phase;
        const ThemeLayout* outgoing;
        double seconds;
    } cases[] = {
        {"entering", {ScenePhase::Entering, 0.1}, &outgoing, 0.1},
        {"leaving", {ScenePhase::Leaving, 0.1}, &outgoing, 0.1},
        {"gone", {ScenePhase::Gone, 0}, &outgoing, 0.1},
        {"no outgoing layout", kShown, nullptr, 0.1},
        {"change over", kShown, &outgoing, 0.3},
        {"long after", kShown, &outgoing, 1000},
    };
    // Each case must give the incoming layout unchanged: no "was-" entries, no glide, no added
    // motion, and the scene's own phase passed through. A change plays only in the Shown phase,
    // with an outgoing layout, and before its duration is over; the "change over" row shows that
    // 0.3 s itself already counts as over.
    for (const auto& c : cases) {
        const QList<ComposedObject> composed = composeTransition(incoming, c.phase, c.outgoing, c.seconds);
        QVERIFY2(ids(composed) == (QStringList{u"bg"_s, u"t"_s}), c.name);
        for (qsizetype i = 0; i < composed.size(); ++i) {
            QVERIFY2(composed.at(i).object.rect == incoming.objects.at(i).rect, c.name);
            QVERIFY2(!composed.at(i).object.object.motion, c.name);
            QVERIFY2(composed.at(i).phase.kind == c.phase.kind && composed.at(i).phase.seconds == c.phase.seconds,
                     c.name);
        }
    }
}

void TransitionsTest::lyricChange()
{
    LaidOutObject bgIn = laidOut(u"bg"_s, {}, {0.1, 0.8, 0.8, 0.15});
    bgIn.object.motion = ObjectMotion{};
    bgIn.object.motion->loop = KeyframeAnimation{}; // the object's own motion stays as it is
    const ThemeLayout incoming = layoutOf({bgIn, laidOut(u"lyrics"_s, u"Was blind"_s, {0.2, 0.82, 0.6, 0.1}, 1)});
    const ThemeLayout outgoing =
        layoutOf({laidOut(u"bg"_s, {}, {0.1, 0.6, 0.8, 0.35}), laidOut(u"lyrics"_s, u"Amazing grace"_s, {0.2, 0.62, 0.6, 0.3}, 1)});

    // The shape exists on both sides and stays a single entry that moves. The text differs, so it
    // becomes two entries with the old one listed first, which puts the new text on top.
    const QList<ComposedObject> composed = composeTransition(incoming, kShown, &outgoing, 0.075);
    QCOMPARE(ids(composed), (QStringList{u"bg"_s, u"was-lyrics"_s, u"lyrics"_s}));

    // At a quarter of the 0.3 s glide the eased progress is about 13 %.
    const ComposedObject& bg = entry(composed, u"bg"_s);
    // Solves the glide for its progress: y runs from 0.6 to 0.8, so a progress of 0.129 puts it
    // near 0.626.
    const double e = (bg.object.rect.y() - 0.6) / (0.8 - 0.6);
    QVERIFY2(std::abs(e - 0.129) < 0.002, qPrintable(QString::number(e)));
    // The height must follow the same progress as y, from 0.35 down to about 0.324, or the bottom
    // edge would drift away from the top during the glide.
    QVERIFY(std::abs(bg.object.rect.height() - (0.35 + (0.15 - 0.35) * e)) < 1e-12);
    QCOMPARE(bg.object.rect.x(), 0.1);
    QCOMPARE(bg.phase.kind, kShown.kind);
    // The gliding shape keeps the scene's clock of 2 s, so its loop runs on instead of starting
    // again with the change.
    QCOMPARE(bg.phase.seconds, kShown.seconds);
    QVERIFY(bg.object.object.motion && bg.object.object.motion->loop);

    const ComposedObject& was = entry(composed, u"was-lyrics"_s);
    QCOMPARE(was.phase.kind, int(ScenePhase::Leaving));
    // The texts run on the change's own clock, 0.075 s, not on the scene's 2 s.
    QCOMPARE(was.phase.seconds, 0.075);
    QCOMPARE(was.object.text, u"Amazing grace"_s);
    // Texts do not glide: the old one leaves from its old rectangle, and the new one enters at its
    // final place.
    QCOMPARE(was.object.rect, outgoing.objects.at(1).rect);
    const ComposedObject& now = entry(composed, u"lyrics"_s);
    QCOMPARE(now.phase.kind, int(ScenePhase::Entering));
    QCOMPARE(now.phase.seconds, 0.075);
    QCOMPARE(now.object.rect, incoming.objects.at(1).rect);

    // Just before the end the glide is within 0.001 of its target, so dropping the transition at
    // 0.3 s causes no visible jump.
    const QList<ComposedObject> settled = composeTransition(incoming, kShown, &outgoing, 0.29);
    QVERIFY(std::abs(entry(settled, u"bg"_s).object.rect.y() - 0.8) < 0.001);
}

void TransitionsTest::defaultTiming()
{
    const ThemeLayout incoming = layoutOf({laidOut(u"t"_s, u"New"_s, {0, 0, 1, 1})});
    const ThemeLayout outgoing = layoutOf({laidOut(u"t"_s, u"Old"_s, {0, 0, 1, 1})});
    QCOMPARE(transitionDuration(incoming, outgoing), 0.3);
    // Composed once at 0; opacityAt() then supplies the times, so these lines test the default
    // motion and not the composing.
    const QList<ComposedObject> composed = composeTransition(incoming, kShown, &outgoing, 0);
    const ComposedObject& was = entry(composed, u"was-t"_s);
    const ComposedObject& now = entry(composed, u"t"_s);
    QCOMPARE(opacityAt(was, 0), 1.0);
    QVERIFY(opacityAt(was, 0.08) > 0 && opacityAt(was, 0.08) < 1);
    // The old text is fully gone at 0.16 s, about halfway through the change.
    QCOMPARE(opacityAt(was, 0.16), 0.0);
    // The entrance waits: at 0.08 s the old text is half-way out and nothing of the new one is
    // visible yet.
    QCOMPARE(opacityAt(now, 0.08), 0.0);
    QVERIFY(opacityAt(now, 0.2) > 0 && opacityAt(now, 0.2) < 1);
    QCOMPARE(opacityAt(now, 0.3), 1.0);
}

void TransitionsTest::durations_data()
{
    QTest::addColumn<LaidOutObject>("incoming");
    QTest::addColumn<LaidOutObject>("outgoing");
    QTest::addColumn<double>("duration");

    const QRectF r(0, 0, 1, 1);
    // Together with the three-word row this gives the rate: seven more words take 0.35 s longer,
    // so each word adds 0.05 s.
    QTest::newRow("word by word, ten words")
        << withChange(laidOut(u"t"_s, words(10), r), TextTransitionStyle::WordByWord) << laidOut(u"t"_s, u"old"_s, r)
        << 0.9;
    // The string holds 40 letters plus two spaces and a line break; the row's name leaves these
    // three out.
    QTest::newRow("typewriter, 40 characters")
        << withChange(laidOut(u"t"_s, u"abcdefghij klmnopqrst\nuvwxyzABCD EFGHIJKLMN"_s, r), TextTransitionStyle::Typewriter)
        << laidOut(u"t"_s, u"old"_s, r) << 0.601;
    // The id is not in the outgoing layout, yet a newly arrived text counts towards the length
    // just as a changed one does.
    QTest::newRow("word by word, new object")
        << withChange(laidOut(u"t"_s, words(3), r), TextTransitionStyle::WordByWord) << laidOut(u"x"_s, u"old"_s, r)
        << 0.55;
    // Ten changed words already take 0.9 s, so 30 would go far beyond 0.3 if they were counted.
    // Equal text has no change to play.
    QTest::newRow("unchanged text adds nothing")
        << withChange(laidOut(u"t"_s, words(30), r), TextTransitionStyle::WordByWord) << laidOut(u"t"_s, words(30), r)
        << 0.3;
    // The same Focus block gives 0.43 s on a text, as a row below shows, but on a shape it is
    // ignored.
    QTest::newRow("shapes add nothing") << withChange(laidOut(u"s"_s, {}, r), TextTransitionStyle::Focus)
                                        << laidOut(u"t"_s, u"old"_s, r) << 0.3;
    QTest::newRow("rise") << withChange(laidOut(u"t"_s, u"new"_s, r), TextTransitionStyle::Rise)
                          << laidOut(u"t"_s, u"old"_s, r) << 0.5;
    QTest::newRow("focus") << withChange(laidOut(u"t"_s, u"new"_s, r), TextTransitionStyle::Focus)
                           << laidOut(u"t"_s, u"old"_s, r) << 0.43;
    QTest::newRow("cut: the floor") << withChange(laidOut(u"t"_s, u"new"_s, r), TextTransitionStyle::Cut)
                                    << laidOut(u"t"_s, u"old"_s, r) << 0.3;
    // A text build on the object's own motion is not a change block.
    LaidOutObject ownBuild = laidOut(u"t"_s, words(40), r);
    ownBuild.object.motion = ObjectMotion{};
    // Only the text build is taken from the style and placed on the object itself, so the object
    // has a long build but no change block.
    ownBuild.object.motion->text = makeTransitionMotion(TextTransitionStyle::WordByWord)->text;
    QTest::newRow("entrance build is not a change") << ownBuild << laidOut(u"t"_s, u"old"_s, r) << 0.3;
}

void TransitionsTest::durations()
{
    QFETCH(LaidOutObject, incoming);
    QFETCH(LaidOutObject, outgoing);
    QFETCH(double, duration);
    const double d = transitionDuration(layoutOf({incoming}), layoutOf({outgoing}));
    // The durations are sums of decimal fractions, so they are compared with a small margin and
    // printed with 12 digits on failure.
    QVERIFY2(std::abs(d - duration) < 1e-9, qPrintable(QString::number(d, 'g', 12)));
}

void TransitionsTest::cut()
{
    const ThemeLayout incoming = layoutOf({withChange(laidOut(u"t"_s, u"new"_s, {0, 0, 1, 1}), TextTransitionStyle::Cut)});
    const ThemeLayout outgoing = layoutOf({withChange(laidOut(u"t"_s, u"old"_s, {0, 0, 1, 1}), TextTransitionStyle::Cut)});
    // Even a cut lists both objects. It works through their opacity at time 0, not by leaving the
    // old one out.
    const QList<ComposedObject> composed = composeTransition(incoming, kShown, &outgoing, 0);
    QCOMPARE(ids(composed), (QStringList{u"was-t"_s, u"t"_s}));
    QCOMPARE(opacityAt(composed.at(0), 0), 0.0);
    QCOMPARE(opacityAt(composed.at(1), 0), 1.0); // nothing to play in: drawn at once
}

void TransitionsTest::departedObject()
{
    // The departed object's own exit lasts a second, but only incoming texts set the
    // length: it is drawn leaving until 0.3 s and then no more.
    LaidOutObject departed = laidOut(u"old"_s, u"Gone"_s, {0, 0, 1, 1});
    departed.object.motion = ObjectMotion{};
    departed.object.motion->change = ChangeMotion{};
    // The first part is the preset name, left empty; the track takes the opacity from 1 at 0 s to
    // 0 at 1 s.
    departed.object.motion->change->out = KeyframeAnimation{{}, {KeyframeTrack(KeyframeProperty::Opacity, {{0, 1, {}}, {1, 0, {}}})}};
    // Set to show that the flag survives when the exit is moved out of the change block.
    departed.object.motion->originGroup = true;
    const ThemeLayout incoming = layoutOf({laidOut(u"bg"_s, {}, {0, 0, 1, 1})});
    const ThemeLayout outgoing = layoutOf({laidOut(u"bg"_s, {}, {0, 0, 1, 1}), departed});

    // The background is equal on both sides and so appears once, while the object missing from the
    // incoming layout is still drawn under its "was-" id.
    const QList<ComposedObject> during = composeTransition(incoming, kShown, &outgoing, 0.29);
    QCOMPARE(ids(during), (QStringList{u"bg"_s, u"was-old"_s}));
    const ComposedObject& was = entry(during, u"was-old"_s);
    QCOMPARE(was.phase.kind, int(ScenePhase::Leaving));
    QVERIFY(was.object.object.motion->originGroup);
    // A leaving object plays the exit in motion->out, so the one from the change block has to end
    // up there.
    QVERIFY(keyframeAnimationsEqual(was.object.object.motion->out, departed.object.motion->change->out));
    // Cut off with the exit unfinished: at 0.3 of 1 second most of its fade is still to come.
    QCOMPARE(ids(composeTransition(incoming, kShown, &outgoing, 0.3)), QStringList{u"bg"_s});
}

void TransitionsTest::futureChange()
{
    const ThemeLayout incoming = layoutOf({laidOut(u"bg"_s, {}, {0, 0.8, 1, 0.2}), laidOut(u"t"_s, u"new"_s, {0, 0, 1, 1})});
    const ThemeLayout outgoing = layoutOf({laidOut(u"bg"_s, {}, {0, 0.6, 1, 0.4}), laidOut(u"t"_s, u"old"_s, {0, 0, 1, 1})});
    // A negative time means that the change has not begun. The old content must still be seen
    // exactly as it was.
    const QList<ComposedObject> composed = composeTransition(incoming, kShown, &outgoing, -0.5);
    // The glide's progress stops at 0 instead of running backwards, so the shape rests at the
    // outgoing rectangle.
    QCOMPARE(entry(composed, u"bg"_s).object.rect, QRectF(0, 0.6, 1, 0.4));
    // The phases carry the negative time as it is; the evaluation then holds the first keyframe,
    // which gives the opacities below.
    QCOMPARE(entry(composed, u"t"_s).phase.seconds, -0.5);
    QCOMPARE(entry(composed, u"was-t"_s).phase.seconds, -0.5);
    QCOMPARE(opacityAt(entry(composed, u"t"_s), -0.5), 0.0);
    QCOMPARE(opacityAt(entry(composed, u"was-t"_s), -0.5), 1.0);
}

void TransitionsTest::order()
{
    const QRectF r(0, 0, 1, 1);
    // Covers the four kinds of object: "a" changes, "b" is new, "e" stays the same, and "c" and
    // "d" are gone from the incoming layout. The list is deliberately not in z order.
    const ThemeLayout incoming = layoutOf({laidOut(u"b"_s, u"new"_s, r, 1), laidOut(u"a"_s, u"A2"_s, r, 0),
                                           laidOut(u"e"_s, u"same"_s, r, 0)});
    const ThemeLayout outgoing = layoutOf({laidOut(u"d"_s, u"D"_s, r, 1), laidOut(u"a"_s, u"A1"_s, r, 0),
                                           laidOut(u"c"_s, u"C"_s, r, 0), laidOut(u"e"_s, u"same"_s, r, 0)});
    // Sorted by zIndex first, so "b" comes after "a" and "e" although it was listed before them.
    // Within one level the incoming objects keep their order, a changed text directly follows its
    // old version, and departed objects come last: "c" closes level 0 and "d" level 1.
    QCOMPARE(ids(composeTransition(incoming, kShown, &outgoing, 0.1)),
             (QStringList{u"was-a"_s, u"a"_s, u"e"_s, u"was-c"_s, u"b"_s, u"was-d"_s}));
}

void TransitionsTest::changeMotion()
{
    LaidOutObject plain = laidOut(u"t"_s, u"text"_s, {0.1, 0.2, 0.3, 0.4});
    // True asks for the entering side and false for the leaving side. An object without a motion
    // gets the default block, and only the half that is asked for is filled in.
    const LaidOutObject in = applyChangeMotion(plain, true);
    QVERIFY(in.object.motion);
    QVERIFY(keyframeAnimationsEqual(in.object.motion->in, defaultChangeMotion().in));
    QVERIFY(!in.object.motion->out && !in.object.motion->loop && !in.object.motion->text && !in.object.motion->change);
    QVERIFY(!in.object.motion->originGroup);
    QCOMPARE(in.rect, plain.rect);
    QCOMPARE(in.text, plain.text);
    const LaidOutObject out = applyChangeMotion(plain, false);
    QVERIFY(keyframeAnimationsEqual(out.object.motion->out, defaultChangeMotion().out));
    QVERIFY(!out.object.motion->in && !out.object.motion->text);

    // Entrance, exit, loop and build of the object give way to the change block; only the
    // group-origin flag is kept.
    LaidOutObject words = withChange(plain, TextTransitionStyle::WordByWord);
    // Given a recognisable preset so that the object's own entrance and loop are really there to
    // be removed.
    words.object.motion->in = KeyframeAnimation{u"own"_s, {}};
    words.object.motion->loop = KeyframeAnimation{u"own"_s, {}};
    words.object.motion->originGroup = true;
    const LaidOutObject wordsIn = applyChangeMotion(words, true);
    // The style brings a text build and no entrance. The default entrance is not added beside it,
    // since a fade of the whole text would compete with the build.
    QVERIFY(!wordsIn.object.motion->in && !wordsIn.object.motion->loop && !wordsIn.object.motion->change);
    QVERIFY(wordsIn.object.motion->text);
    QCOMPARE(wordsIn.object.motion->text->unit, TextUnit::Word);
    QVERIFY(wordsIn.object.motion->originGroup);

    // A block without an exit leaves with the default one.
    LaidOutObject inOnly = plain;
    inOnly.object.motion = ObjectMotion{};
    // The members are entrance, exit and text build, in that order; the last two stay empty.
    inOnly.object.motion->change = ChangeMotion{makeTransitionMotion(TextTransitionStyle::Rise)->in, {}, {}};
    QVERIFY(keyframeAnimationsEqual(applyChangeMotion(inOnly, false).object.motion->out, defaultChangeMotion().out));
    // The fallback works per side: the missing exit is replaced, but the entrance given in the
    // block is kept.
    QCOMPARE(applyChangeMotion(inOnly, true).object.motion->in->preset, u"rise"_s);
}

void TransitionsTest::styles()
{
    const QStringList expectedIds{u"crossfade"_s, u"rise"_s, u"slide"_s, u"focus"_s, u"wordByWord"_s,
                                  u"typewriter"_s, u"cut"_s};
    const QStringList expectedLabels{u"Crossfade"_s, u"Rise"_s, u"Slide"_s, u"Blur into focus"_s,
                                     u"Word by word"_s, u"Typewriter"_s, u"Cut"_s};
    const QList<TextTransitionStyle> all = textTransitionStyles();
    QCOMPARE(all.size(), 7);
    for (int i = 0; i < 7; ++i) {
        // The list follows the enum values 0 to 6, so a new style has to be added at the same
        // position in the enum, the list and both expected tables.
        QCOMPARE(int(all.at(i)), i);
        QCOMPARE(textTransitionId(all.at(i)), expectedIds.at(i));
        QCOMPARE(textTransitionLabel(all.at(i)), expectedLabels.at(i));
        // Round trip: the motion made for a style must be recognised as that style, so no two
        // styles may have equal motions.
        QCOMPARE(textTransitionStyleOf(makeTransitionMotion(all.at(i))), std::optional(all.at(i)));
    }
    // The values just outside the range at either end give an empty id and label.
    for (const int outside : {-1, 7}) {
        QCOMPARE(textTransitionId(TextTransitionStyle(outside)), QString());
        QCOMPARE(textTransitionLabel(TextTransitionStyle(outside)), QString());
    }

    // No change block at all reads as Crossfade, while the default motion written out as a block
    // matches no style and gives an empty result.
    QCOMPARE(textTransitionStyleOf(std::nullopt), std::optional(TextTransitionStyle::Crossfade));
    QCOMPARE(textTransitionStyleOf(defaultChangeMotion()), std::optional<TextTransitionStyle>());
    ChangeMotion renamed = *makeTransitionMotion(TextTransitionStyle::Focus);
    // A style is recognised by its keyframes and not by the preset names, so renaming both halves
    // changes nothing.
    renamed.in->preset = u"mine"_s;
    renamed.out->preset = u"yours"_s;
    QCOMPARE(textTransitionStyleOf(renamed), std::optional(TextTransitionStyle::Focus));
    // A shift of 0.01 s in one keyframe is enough to make the motion a custom one.
    renamed.in->tracks[0].keyframes[1].time += 0.01;
    QCOMPARE(textTransitionStyleOf(renamed), std::optional<TextTransitionStyle>());
}

// Layouts and motions are plain data here, so a QCoreApplication is enough and no display is
// needed.
QTEST_GUILESS_MAIN(TransitionsTest)
#include "tst_transitions.moc"
