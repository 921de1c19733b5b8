/*
 * Collects what one output shows at a given moment. takeFeedSnapshot finds the screen that carries
 * the output, then works downwards: the screen's role decides blanking and routing, its layers and
 * the output's hidden layers decide the visibility flags, and those flags decide which content is
 * copied from the engine. feedScene is a second step that reads the finished snapshot's screen and
 * flags.
 */
#include "output/feeds/FeedSnapshot.h"

#include "engine/KelvaneEngine.h"
#include "engine/media/MediaDecoder.h"
#include "engine/onair/ShownCountdown.h"
#include "engine/screens/ScreenResolution.h"
#include "model/screens/ScreenModel.h"
#include "output/ScreenScene.h"

#include <QUuid>

using namespace Qt::StringLiterals;

namespace ryx {

namespace {

// Route values of the quick screen and the countdown: 0 every screen, 1 stage screens
// only, 2 the other screens only.
bool routeReaches(int route, bool stageScreen)
{
    // Any other route reaches no screen. An output on no screen counts as not a stage screen, so
    // routes 0 and 2 reach it.
    return route == 0 || (route == 1 && stageScreen) || (route == 2 && !stageScreen);
}

} // namespace

const Screen* screenCarryingOutput(const ScreenModel& model, const QString& outputId)
{
    for (const Screen& screen : model.screens) {
        for (const OutputAssignment& assignment : screen.outputAssignments) {
            if (assignment.outputID == outputId)
                return &screen;
        }
    }
    return nullptr;
}

const Output* outputWithId(const ScreenModel& model, const QString& outputId)
{
    for (const Output& output : model.outputs) {
        if (output.id == outputId)
            return &output;
    }
    return nullptr;
}

FeedSnapshot takeFeedSnapshot(const KelvaneEngine& engine, const QString& outputId, qint64 nowMs)
{
    FeedSnapshot s;
    s.outputId = outputId;
    s.nowMs = nowMs;
    const Screen* screen = screenCarryingOutput(engine.screenModel, outputId);
    if (screen) {
        s.screenId = screen->id;
        s.stageScreen = screen->role == ScreenRole::Stage;
        s.drawScene = screen->role == ScreenRole::Audience || screen->role == ScreenRole::Confidence;
    }
    if (const Output* output = outputWithId(engine.screenModel, outputId); output && output->alphaMode) {
        s.info.alphaMode = qint32(*output->alphaMode);
        s.info.hasAlphaMode = true;
        s.alpha = true;
    }

    // Clear target: 0 all, 1 audience, 2 stage; a stage screen is spared by 1, any other
    // by 2.
    const int spared = s.stageScreen ? 1 : 2;
    // With target 2 a stage screen (spared 1) goes blank while an audience screen (spared 2) keeps
    // its picture. A shown quick screen suspends the clear everywhere.
    s.blank = engine.blank && !engine.quickScreen.shown && engine.clearTarget != spared;

    const LayerSet layers = s.screenId.isEmpty() ? kBaseLayerSet : engine.visibleLayersForScreen(s.screenId);
    // A layer must be visible on the screen and not hidden for this particular output; the
    // background below follows the screen alone.
    const auto shown = [&](Layer layer, const QString& name) {
        return layers.contains(layer) && !isLayerHidden(outputId, name);
    };
    s.media = shown(Layer::Media, u"media"_s);
    s.slide = shown(Layer::Slide, u"slide"_s);
    s.props = shown(Layer::Props, u"props"_s);
    s.messages = shown(Layer::Messages, u"messages"_s);
    s.background = layers.contains(Layer::Background) && !s.alpha;

    const Slide live = engine.liveSlide();
    const bool mediaKind = live.kind == SlideKind::Image || live.kind == SlideKind::Video;
    // Image and video slides follow the media layer, so hiding only the slide layer does not take
    // them down.
    const bool liveVisible = mediaKind ? s.media : s.slide;
    s.theme = s.screenId.isEmpty() ? engine.activeTheme : themeForScreen(engine, s.screenId);

    if (!s.blank) {
        if (s.media) {
            // The first decoder holding a frame wins, and the fit is read from that same decoder
            // so the two match. With no frame from either, mediaFrame stays null and no media is
            // painted.
            for (MediaDecoder* decoder : {MediaDecoder::primary(), MediaDecoder::secondary()}) {
                s.mediaFrame = decoder->currentFrame();
                if (!s.mediaFrame.isNull()) {
                    s.mediaFit = decoder->currentFit();
                    break;
                }
            }
        }
        // Where the content shows as a lower third, the full slide is held back and the scene
        // carries it instead.
        if (liveVisible && (s.screenId.isEmpty() || !engine.showsContentLowerThird(s.screenId))) {
            s.slideToPaint = live;
        } else {
            // Only the theme's background shows.
            s.slideToPaint = Slide();
            // A new id on every call keeps this empty slide from sharing one with a real slide or
            // an earlier snapshot.
            s.slideToPaint.id = QUuid::createUuid().toString(QUuid::WithoutBraces);
        }
    }

    // Message and countdown are outside the blank check, so they are filled in on a cleared output
    // too.
    if (s.messages && engine.quickScreen.shown && routeReaches(engine.quickScreen.target, s.stageScreen))
        s.quickMessage = engine.quickScreen.text;
    // The countdown record keeps its route in `style`.
    if (const CountdownTimer countdown = shownCountdown(engine);
        countdown.active && routeReaches(countdown.style, s.stageScreen)) {
        s.countdown = countdown;
        s.timerStyle = loadTimerStyle();
        // Taken here so that the countdown is drawn for the snapshot's moment, however late the
        // render runs.
        s.wallClock = QDateTime::currentDateTime();
    }

    // A new serial makes the renderer decide on a fade, timed as nowMs minus changeStartMs; the
    // caller's nowMs must therefore come from the clock that stamps startedAtMs.
    s.serial = engine.latestLiveChange.serial;
    s.changeStartMs = engine.latestLiveChange.startedAtMs;
    s.transitionMs = engine.outputTransitionMs(s.screenId, false);
    return s;
}

Scene feedScene(const KelvaneEngine& engine, const FeedSnapshot& snapshot)
{
    if (!snapshot.drawScene)
        return {};
    return buildScreenScene(engine, snapshot.screenId, snapshot.props, snapshot.slide);
}

} // namespace ryx
