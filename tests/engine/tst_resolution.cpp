// What each screen shows while the engine runs: the theme and layers its looks, the live
// cue and the theme collection give it, the crossfade after each kind of change on air,
// and the run-time layer overrides.
#include "EngineTestSupport.h"
#include "common/TestJson.h"

#include "engine/navigation/ArrangedSlides.h"
#include "engine/KelvaneEngine.h"
#include "engine/screens/LookResolution.h"
#include "engine/screens/ScreenLayerOverrides.h"
#include "engine/screens/ScreenResolution.h"

#include <QTest>

#include <functional>

using namespace Qt::StringLiterals;
using namespace ryx;
using namespace enginetest;

namespace {

const QString kAudience = u"audience-main"_s;
const QString kStage = u"stage-main"_s;

QList<Look> fixtureLooks()
{
    return {
        lookFromJson(ryx::test::parse(R"({"id":"cueBare","name":"Bare"})")),
        lookFromJson(ryx::test::parse(
            R"({"id":"cueLayersOnly","screenAssignments":{"audience-main":{"visibleLayers":["slide"]}}})")),
        lookFromJson(ryx::test::parse(R"({"id":"cueThemed","globalThemeID":"t-cue-global","screenAssignments":
            {"audience-main":{"visibleLayers":["background","slide"],"themeID":"t-cue-look"}}})")),
        lookFromJson(ryx::test::parse(R"({"id":"activeThemed","screenAssignments":
            {"audience-main":{"visibleLayers":["slide","media"],"themeID":"t-active-look"}}})")),
        lookFromJson(ryx::test::parse(R"({"id":"activeEmpty","screenAssignments":
            {"audience-main":{"visibleLayers":[],"themeID":"t-active-look"}}})")),
        lookFromJson(ryx::test::parse(R"({"id":"globalOnly","globalThemeID":"t-global","screenAssignments":
            {"audience-main":{"visibleLayers":["props"],"themeID":""}}})")),
    };
}

Theme namedTheme(const QString& id)
{
    Theme theme;
    theme.id = id;
    theme.name = id;
    return theme;
}

Cue cueOfKind(CueKind kind, SlideKind slideKind = SlideKind::Text, const QString& source = QString())
{
    Cue cue;
    cue.kind = kind;
    Slide slide;
    slide.kind = slideKind;
    slide.source = source;
    slide.lines = {u"line"_s};
    cue.slides = {slide};
    return cue;
}

Cue withTransition(Cue cue, TransitionStyle style, int durationMs)
{
    cue.transition = CueTransition{style, durationMs};
    return cue;
}

void putLive(KelvaneEngine& engine, const Cue& cue)
{
    engine.runningOrder = {cue};
    engine.goLive(0);
}

void putBackground(KelvaneEngine& engine)
{
    engine.backgroundMedia.url = u"/media/loop.mp4"_s;
    emit engine.backgroundMediaChanged();
}

// A look for the audience screen whose media layer uses the transition word.
void activeMediaTransition(KelvaneEngine& engine, const QByteArray& transitions)
{
    engine.looks = {lookFromJson(ryx::test::parse(R"({"id":"fx","screenAssignments":{"audience-main":
        {"visibleLayers":["background","slide","media"],"layerTransition":)" + transitions + "}}}"))};
    engine.activeLookId = u"fx"_s;
}

} // namespace

class ResolutionTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { useApplicationNames(); }
    void init() { resetLibrary(); }

    void themeAndLayers();
    void themeForScreenFallsBackToTheActiveTheme();
    void outputTransition();
    void layerOverridesAreProcessWide();
    void shownSlideFollowsThePlayOrder();
};

void ResolutionTest::themeAndLayers()
{
    KelvaneEngine engine;
    engine.looks = fixtureLooks();
    engine.screenModel.screens[1].visibleLayers.insert(Layer::Mask);
    const QString active = engine.activeTheme.id;
    const QString first = engine.themes.first().id;
    const LayerSet base = kBaseLayerSet;
    LayerSet stageOwn = kBaseLayerSet;
    stageOwn.insert(Layer::Mask);

    struct Case {
        const char* name;
        bool live;
        QString cueLook, cueTheme, activeLook;
        bool noActiveThemeId;
        QString screen;
        QString theme;
        LayerSet layers;
        int chain;
    };
    const Case cases[] = {
        {"no looks, nothing live", false, {}, {}, {}, false, kStage, active, stageOwn, 0},
        {"active theme without id: the first theme", false, {}, {}, {}, true, kStage, first, stageOwn, 0},
        {"cue theme without looks", true, {}, u"t-cue"_s, {}, false, kAudience, u"t-cue"_s, base, 0},
        {"bare cue look, themed active look", true, u"cueBare"_s, u"t-cue"_s, u"activeThemed"_s, false, kAudience,
         u"t-active-look"_s, LayerSet{Layer::Slide, Layer::Media}, 2},
        {"cue look's layers, active look's theme", true, u"cueLayersOnly"_s, {}, u"activeThemed"_s, false, kAudience,
         u"t-active-look"_s, LayerSet{Layer::Slide}, 2},
        {"cue look beats active look", true, u"cueThemed"_s, {}, u"activeThemed"_s, false, kAudience,
         u"t-cue-look"_s, LayerSet{Layer::Background, Layer::Slide}, 2},
        {"cue look's global theme where it has no assignment", true, u"cueThemed"_s, {}, u"activeThemed"_s, false,
         kStage, u"t-cue-global"_s, stageOwn, 2},
        {"empty visible layers show nothing", false, {}, {}, u"activeEmpty"_s, false, kAudience, u"t-active-look"_s,
         LayerSet{}, 1},
        {"cue look equal to active look counts once", true, u"cueThemed"_s, {}, u"cueThemed"_s, false, kAudience,
         u"t-cue-look"_s, LayerSet{Layer::Background, Layer::Slide}, 1},
        {"look's global theme before the cue's theme", true, u"globalOnly"_s, u"t-cue"_s, {}, false, kAudience,
         u"t-global"_s, LayerSet{Layer::Props}, 1},
        {"unknown look ids are skipped", true, u"nope"_s, u"t-cue"_s, u"gone"_s, false, kAudience, u"t-cue"_s, base,
         0},
        {"a cue that is not live counts not", false, u"cueThemed"_s, u"t-cue"_s, u"activeThemed"_s, false, kAudience,
         u"t-active-look"_s, LayerSet{Layer::Slide, Layer::Media}, 1},
        {"unknown screen", false, {}, {}, u"activeThemed"_s, false, u"side"_s, active, base, 1},
    };
    for (const Case& c : cases) {
        Cue cue = namedCue(0, 1);
        cue.lookID = c.cueLook;
        cue.themeID = c.cueTheme;
        engine.runningOrder = {cue};
        engine.liveCueIndex = c.live ? 0 : -1;
        engine.activeLookId = c.activeLook;
        engine.activeTheme.id = c.noActiveThemeId ? QString() : active;

        const QByteArray name(c.name);
        QVERIFY2(engine.themeIdForScreen(c.screen) == c.theme,
                 name + ": " + engine.themeIdForScreen(c.screen).toUtf8());
        QVERIFY2(engine.visibleLayersForScreen(c.screen) == c.layers, name.constData());
        QVERIFY2(lookChain(engine.looks, engine.liveCueLookId(), engine.activeLookId).size() == c.chain,
                 name.constData());
        QCOMPARE(engine.liveCueLookId(), c.live ? c.cueLook : QString());
        // The assignment found is that of one look, whole.
        const std::optional<LookScreenAssignment> assignment =
            effectiveLookAssignment(engine.looks, engine.liveCueLookId(), engine.activeLookId, c.screen);
        if (assignment)
            QVERIFY2(assignment->visibleLayers == c.layers, name.constData());
    }
}

void ResolutionTest::themeForScreenFallsBackToTheActiveTheme()
{
    KelvaneEngine engine;
    engine.themes.append(namedTheme(u"t-cue"_s));
    Cue cue = namedCue(0, 1);
    cue.themeID = u"t-cue"_s;
    engine.runningOrder = {cue};
    engine.liveCueIndex = 0;
    QCOMPARE(&themeForScreen(engine, kAudience), &engine.themes.last());

    // An id that names no theme is returned as resolved, and drawn with the active theme.
    engine.runningOrder[0].themeID = u"missing"_s;
    QCOMPARE(engine.themeIdForScreen(kAudience), u"missing"_s);
    QCOMPARE(&themeForScreen(engine, kAudience), &engine.activeTheme);
}

void ResolutionTest::outputTransition()
{
    const Cue announcement = cueOfKind(CueKind::Announcement);
    const Cue picture = cueOfKind(CueKind::Media, SlideKind::Image, u"/media/still.png"_s);
    const Cue video = cueOfKind(CueKind::Media, SlideKind::Video, u"/media/clip.mp4"_s);

    struct Case {
        const char* name;
        std::function<void(KelvaneEngine&)> act;
        QString screen;
        int output;
        int preview;
    };
    const Case cases[] = {
        {"nothing yet", [](KelvaneEngine&) {}, kAudience, 0, 0},
        {"blank",
         [&](KelvaneEngine& e) {
             putLive(e, announcement);
             e.setBlank(true);
         },
         kAudience, 120, 120},
        {"song change", [](KelvaneEngine& e) { putLive(e, cueOfKind(CueKind::Song)); }, kAudience, 0, 180},
        {"scripture change", [](KelvaneEngine& e) { putLive(e, cueOfKind(CueKind::Scripture)); }, kAudience, 0, 180},
        {"media cue without transition", [&](KelvaneEngine& e) { putLive(e, picture); }, kAudience, 180, 180},
        {"explicit crossfade",
         [&](KelvaneEngine& e) { putLive(e, withTransition(announcement, TransitionStyle::Crossfade, 900)); },
         kAudience, 900, 180},
        {"cut", [&](KelvaneEngine& e) { putLive(e, withTransition(picture, TransitionStyle::Cut, 900)); }, kAudience,
         0, 180},
        {"negative crossfade",
         [&](KelvaneEngine& e) { putLive(e, withTransition(picture, TransitionStyle::Crossfade, -40)); }, kAudience,
         0, 180},
        {"background behind a text slide",
         [&](KelvaneEngine& e) {
             e.backgroundMedia.url = u"/media/loop.mp4"_s;
             putLive(e, withTransition(announcement, TransitionStyle::Crossfade, 900));
         },
         kAudience, 0, 180},
        {"background, engine's own ask",
         [&](KelvaneEngine& e) {
             e.backgroundMedia.url = u"/media/loop.mp4"_s;
             putLive(e, withTransition(announcement, TransitionStyle::Crossfade, 900));
         },
         QString(), 0, 180},
        {"background on a screen without the media layer",
         [&](KelvaneEngine& e) {
             e.looks = {lookFromJson(ryx::test::parse(
                 R"({"id":"k","screenAssignments":{"audience-main":{"visibleLayers":["background","slide"]}}})"))};
             e.activeLookId = u"k"_s;
             e.backgroundMedia.url = u"/media/loop.mp4"_s;
             putLive(e, withTransition(announcement, TransitionStyle::Crossfade, 900));
         },
         kAudience, 900, 180},
        {"background behind a video slide of its own",
         [&](KelvaneEngine& e) {
             e.backgroundMedia.url = u"/media/loop.mp4"_s;
             putLive(e, video);
         },
         kAudience, 180, 180},
        {"cleared: the cue that left",
         [&](KelvaneEngine& e) {
             putLive(e, picture);
             e.clear();
         },
         kAudience, 180, 180},
        {"background dissolve",
         [](KelvaneEngine& e) {
             activeMediaTransition(e, R"({"media":"dissolve"})");
             putBackground(e);
         },
         kAudience, 500, 0},
        {"background fade",
         [](KelvaneEngine& e) {
             activeMediaTransition(e, R"({"media":"fade"})");
             putBackground(e);
         },
         kAudience, 250, 0},
        {"background slide down",
         [](KelvaneEngine& e) {
             activeMediaTransition(e, R"({"media":"slideDown"})");
             putBackground(e);
         },
         kAudience, 300, 0},
        {"background without a media entry",
         [](KelvaneEngine& e) {
             activeMediaTransition(e, R"({"slide":"fade"})");
             putBackground(e);
         },
         kAudience, 0, 0},
        {"background on a screen the look does not name",
         [](KelvaneEngine& e) {
             activeMediaTransition(e, R"({"media":"dissolve"})");
             putBackground(e);
         },
         kStage, 0, 0},
        {"background under the live cue's look",
         [](KelvaneEngine& e) {
             activeMediaTransition(e, R"({"media":"dissolve"})");
             e.looks.append(lookFromJson(ryx::test::parse(R"({"id":"cueFx","screenAssignments":{"audience-main":
                 {"visibleLayers":["media"],"layerTransition":{"media":"slideUp"}}}})")));
             Cue song = cueOfKind(CueKind::Song); // no crossfade, so the background change records
             song.lookID = u"cueFx"_s;
             putLive(e, song);
             putBackground(e);
         },
         kAudience, 300, 0},
    };
    for (const Case& c : cases) {
        resetLibrary();
        KelvaneEngine engine;
        c.act(engine);
        const QByteArray name(c.name);
        QVERIFY2(engine.outputTransitionMs(c.screen, false) == c.output,
                 name + ": output " + QByteArray::number(engine.outputTransitionMs(c.screen, false)));
        QVERIFY2(engine.outputTransitionMs(c.screen, true) == c.preview,
                 name + ": preview " + QByteArray::number(engine.outputTransitionMs(c.screen, true)));
    }
}

void ResolutionTest::layerOverridesAreProcessWide()
{
    QHash<QString, QSet<QString>>& overrides = screenLayerOverrides();
    QVERIFY(overrides.isEmpty());
    overrides[u"audience"_s].insert(u"props"_s);
    QCOMPARE(&screenLayerOverrides(), &overrides);
    QVERIFY(screenLayerOverrides().value(u"audience"_s).contains(u"props"_s));
    // They are the output code's to apply: the engine's layers stay as resolved.
    KelvaneEngine engine;
    QCOMPARE(engine.visibleLayersForScreen(u"audience"_s), kBaseLayerSet);
    overrides.clear();
}

// The slide the per-frame paths look at is the one the arranged order gives.
void ResolutionTest::shownSlideFollowsThePlayOrder()
{
    Cue plain = namedCue(0, 4);
    plain.slides[1].disabled = true;
    Cue arranged = arrangedCue(1, 4, {3, 0, 9, -1, 1, 0});
    arranged.slides[1].disabled = true;
    Cue nothingUsable = arrangedCue(2, 3, {7, -2});
    Cue allDisabled = namedCue(3, 2);
    allDisabled.slides[0].disabled = allDisabled.slides[1].disabled = true;
    const Cue empty = namedCue(4, 0);

    for (const Cue& cue : {plain, arranged, nothingUsable, allDisabled, empty}) {
        const QList<int> order = arrangedSlideIndices(cue);
        for (int position = -2; position <= 8; ++position) {
            const Slide* expected =
                order.isEmpty() ? nullptr : &cue.slides.at(order.at(std::clamp(position, 0, int(order.size()) - 1)));
            QCOMPARE(arrangedSlideAt(cue, position), expected);
        }
    }
}

QTEST_GUILESS_MAIN(ResolutionTest)
#include "tst_resolution.moc"
