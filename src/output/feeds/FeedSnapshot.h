#pragma once

#include "model/media/MediaFit.h"
#include "model/service/CountdownTimer.h"
#include "model/service/Slide.h"
#include "model/theme/Theme.h"
#include "output/feeds/FrameInfo.h"
#include "render/scene/SceneComposition.h"
#include "render/slides/CountdownOverlay.h"

#include <QDateTime>
#include <QImage>
#include <QString>

#include <optional>

namespace ryx {

class KelvaneEngine;
struct Output;
struct Screen;
struct ScreenModel;

// Everything one output's picture shows at one moment, copied out of the engine on the
// GUI thread so that the picture can be rendered on any thread. Images and lists are
// shared copies.
struct FeedSnapshot {
    QString outputId;
    QString screenId; // empty for an output on no screen
    bool stageScreen = false;
    bool drawScene = true; // audience, confidence or no screen
    FrameInfo info;
    bool alpha = false; // the output sets an alpha mode: transparent base, no background

    bool blank = false;
    bool media = false;
    bool slide = false;
    bool props = false;
    bool messages = false;
    bool background = false;

    Slide slideToPaint;
    Theme theme;
    QImage mediaFrame;
    MediaFit mediaFit = MediaFit::Fill;
    Scene scene; // drawn over the slide while not finished
    QString quickMessage;
    std::optional<CountdownTimer> countdown; // only when it shows on this screen
    TimerStyle timerStyle;
    QDateTime wallClock;

    qint32 serial = 0;
    qint64 changeStartMs = 0;
    qint32 transitionMs = 0;
    qint64 nowMs = 0;
};

// The first screen with an assignment for the output, or null.
const Screen* screenCarryingOutput(const ScreenModel& model, const QString& outputId);
// The first output with that id, or null.
const Output* outputWithId(const ScreenModel& model, const QString& outputId);

// The output's snapshot at nowMs, its scene left empty. GUI thread.
FeedSnapshot takeFeedSnapshot(const KelvaneEngine& engine, const QString& outputId, qint64 nowMs);
// The scene the snapshot's screen draws over its slide: lower thirds with the props layer,
// the content lower third with the slide layer; empty on stage and multiview screens.
// GUI thread.
Scene feedScene(const KelvaneEngine& engine, const FeedSnapshot& snapshot);

} // namespace ryx
