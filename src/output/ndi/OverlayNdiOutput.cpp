#include "output/ndi/OverlayNdiOutput.h"

#include "engine/KelvaneEngine.h"
#include "output/OutputBus.h"
#include "output/ScreenScene.h"
#include "output/ndi/NdiSender.h"
#include "output/overlays/LogoOverlaySettings.h"
#include "output/overlays/OverlayBus.h"
#include "output/overlays/OverlayCompositor.h"
#include "output/overlays/TranslationOverlaySettings.h"
#include "output/power/KeepAwake.h"
#include "render/scene/SceneComposition.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QImage>
#include <QSettings>
#include <QTimer>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace ryx {

namespace {

constexpr int kFrameWidth = 1920;
constexpr int kFrameHeight = 1080;
constexpr int kRenderIntervalMs = 33;
constexpr qint64 kMaxWaitMs = 86'400'000;

const QString kEnabledKey = u"stream/ndiOverlaysEnabled"_s;
const QString kNameKey = u"stream/ndiName"_s;
const QString kKeepAwakeReason = u"overlayFeed"_s;
const QString kAnnouncedRole = u"ndiOverlays"_s;
// The feed follows the main audience output's layer switches whatever screen is the program.
const QString kLayersOutputId = u"audience"_s;

} // namespace

OverlayNdiOutput* OverlayNdiOutput::instance()
{
    // Never deleted: everything that needs the application goes at aboutToQuit.
    static OverlayNdiOutput* const output = new OverlayNdiOutput;
    return output;
}

OverlayNdiOutput::OverlayNdiOutput() = default;

OverlayNdiOutput::~OverlayNdiOutput() = default;

void OverlayNdiOutput::attachEngine(KelvaneEngine* engine)
{
    if (m_engine || !engine || m_shutDown)
        return;
    m_engine = engine;
    m_sender = new NdiSender(this);
    // No message for the operator: the feed stays off and is tried again at the next
    // announcement. The log keeps the reason.
    connect(m_sender, &NdiSender::failed, this,
            [](const QString& reason) { qWarning("overlay feed: %s", qPrintable(reason)); });
    m_compositor = std::make_unique<OverlayCompositor>();
    m_compositor->setAttribute(Qt::WA_DontShowOnScreen);
    m_compositor->resize(kFrameWidth, kFrameHeight);
    // Painted at the same time the feed schedules by, so an entrance ends where it should.
    m_compositor->setClock([this] { return now(); });

    m_renderTimer = new QTimer(this);
    m_renderTimer->setObjectName(u"renderTimer"_s);
    m_renderTimer->setInterval(kRenderIntervalMs);
    m_wakeTimer = new QTimer(this);
    m_wakeTimer->setObjectName(u"wakeTimer"_s);
    m_wakeTimer->setSingleShot(true);
    // Ticks only advance the scene in time; a change of what it shows rebuilds it.
    connect(m_renderTimer, &QTimer::timeout, this, &OverlayNdiOutput::pushFrame);
    connect(m_wakeTimer, &QTimer::timeout, this, &OverlayNdiOutput::pushFrame);

    connect(engine, &KelvaneEngine::lowerThirdStateChanged, this, &OverlayNdiOutput::renderFrame);
    connect(engine, &KelvaneEngine::lowerThirdsChanged, this, &OverlayNdiOutput::renderFrame);
    connect(engine, &KelvaneEngine::themeChanged, this, &OverlayNdiOutput::renderFrame);
    connect(OverlayBus::instance(), &OverlayBus::changed, this, &OverlayNdiOutput::renderFrame);
    connect(OutputBus::instance(), &OutputBus::changed, this, [this](const QString& role) {
        if (role == kAnnouncedRole)
            setEnabled(enabledSetting());
        else
            renderFrame();
    });
    if (QCoreApplication* app = QCoreApplication::instance())
        connect(app, &QCoreApplication::aboutToQuit, this, &OverlayNdiOutput::shutDown);

    if (enabledSetting())
        setEnabled(true);
}

void OverlayNdiOutput::setEnabled(bool on)
{
    QSettings().setValue(kEnabledKey, on);
    if (!m_sender || m_shutDown)
        return;
    if (on) {
        // A failed start leaves the feed off; the setting stays on so the next start of
        // the program or the next announcement tries again.
        if (m_sender->start(sourceName()))
            renderFrame();
    } else {
        m_renderTimer->stop();
        m_wakeTimer->stop();
        m_sender->stop();
    }
    holdKeepAwake();
}

bool OverlayNdiOutput::enabledSetting() const
{
    return QSettings().value(kEnabledKey, false).toBool();
}

QString OverlayNdiOutput::sourceName() const
{
    return QSettings().value(kNameKey, u"Kelvane"_s).toString() + u" Overlays"_s;
}

void OverlayNdiOutput::renderFrame()
{
    if (!isLive())
        return;
    m_compositor->setLogoSettings(readLogoOverlaySettings());
    m_compositor->setTranslationSettings(readTranslationOverlaySettings());
    const bool slideHidden = isLayerHidden(kLayersOutputId, u"slide"_s);
    const bool propsHidden = isLayerHidden(kLayersOutputId, u"props"_s);
    m_scene = buildScreenScene(*m_engine, defaultProgramScreenId(*m_engine), !propsHidden, !slideHidden);
    m_compositor->setOverlayObjects(m_scene);
    pushFrame();
}

bool OverlayNdiOutput::isLive() const
{
    return m_engine && m_sender && m_compositor && m_sender->status() == NdiSender::Status::Live;
}

void OverlayNdiOutput::pushFrame()
{
    if (!isLive())
        return;
    QImage frame(kFrameWidth, kFrameHeight, QImage::Format_ARGB32_Premultiplied);
    frame.fill(Qt::transparent);
    // Children only: no window background, so whatever is not an overlay stays transparent.
    m_compositor->render(&frame, QPoint(), QRegion(), QWidget::DrawChildren);
    m_sender->pushFrame(frame);

    // Between changes nothing is rendered; the sender repeats the last frame.
    const qint64 nowMs = now();
    m_wakeTimer->stop();
    if (sceneIsAnimating(m_scene, nowMs)) {
        if (!m_renderTimer->isActive())
            m_renderTimer->start();
        return;
    }
    m_renderTimer->stop();
    if (const std::optional<qint64> next = nextSceneChangeTime(m_scene, nowMs))
        m_wakeTimer->start(int(std::clamp<qint64>(*next - nowMs, 0, kMaxWaitMs)));
}

qint64 OverlayNdiOutput::now() const
{
    // The scene's times are stamped on the engine clock, the wall clock unless replaced.
    if (m_engine && m_engine->clock)
        return m_engine->clock();
    return QDateTime::currentMSecsSinceEpoch();
}

void OverlayNdiOutput::holdKeepAwake()
{
    KeepAwake::shared().setHeld(kKeepAwakeReason, m_sender && m_sender->status() == NdiSender::Status::Live);
}

void OverlayNdiOutput::shutDown()
{
    if (m_shutDown || !m_sender)
        return;
    m_shutDown = true;
    if (m_engine)
        disconnect(m_engine, nullptr, this, nullptr);
    disconnect(OverlayBus::instance(), nullptr, this, nullptr);
    disconnect(OutputBus::instance(), nullptr, this, nullptr);
    m_renderTimer->stop();
    m_wakeTimer->stop();
    m_sender->shutdown();
    // A widget must not outlive the application.
    m_compositor.reset();
    KeepAwake::shared().setHeld(kKeepAwakeReason, false);
}

} // namespace ryx
