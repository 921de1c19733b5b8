#pragma once

#include "model/service/CountdownTimer.h"
#include "output/overlays/LogoOverlaySettings.h"
#include "output/overlays/TranslationOverlaySettings.h"
#include "render/scene/SceneComposition.h"
#include "render/scene/ThemeLayout.h"
#include "render/slides/QuickMessageCard.h"

#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <optional>

namespace ryx {

// A transparent widget over an output picture painting what comes on top of the slide:
// the scene of lower thirds (or a looping lower-third preview), the quick message, the
// logo, the countdown and the translation caption. Rendered into an image it paints the
// same picture and leaves the image alone where nothing is drawn. It repaints every 16 ms
// only while something moves; a still scene wakes it once, at its next change.
class OverlayCompositor : public QWidget {
    Q_OBJECT

public:
    explicit OverlayCompositor(QWidget* parent = nullptr);

    // Follows the widget: a centred 16:9 box within it, raised, refitted on its resizes
    // and shows.
    void attachTo(QWidget* target);

    // Ends a preview.
    void setOverlayObjects(const Scene& scene);
    // Loops the layout (enter, hold, leave, 0.6 s pause) starting fully entered; a layout
    // without objects ends the preview.
    void setLowerThird(const ThemeLayout& layout, double holdSeconds);
    void setMessage(const QString& text);
    // Kept only while active; repainted every second while kept.
    void setCountdown(const std::optional<CountdownTimer>& countdown);
    // "overlay/logo" and "overlay/translation".
    void reloadSettings();
    void setLogoSettings(const LogoOverlaySettings& settings);
    void setTranslationSettings(const TranslationOverlaySettings& settings);

    // The clock of the scene, ms; the system clock unless replaced.
    void setClock(std::function<qint64()> clock);

    // What is painted at nowMs: the scene, or the preview's one item "preview".
    Scene effectiveScene(qint64 nowMs) const;
    const LogoOverlaySettings& logoSettings() const { return m_logo; }
    const TranslationOverlaySettings& translationSettings() const { return m_translation; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    qint64 now() const;
    void fitToTarget();
    void scheduleRepaint();
    void frameTick();
    void nextChangeTick();

    Scene m_overlayObjects;
    std::optional<ThemeLayout> m_lowerThird;
    double m_lowerThirdHoldSeconds = 1.8;
    qint64 m_lowerThirdStartMs = 0;
    QTimer m_frameTimer;
    QTimer m_nextChangeTimer;
    std::function<qint64()> m_clock;
    LogoOverlaySettings m_logo;
    TranslationOverlaySettings m_translation;
    QString m_message;
    QuickMessageCard m_messageCard;
    std::optional<CountdownTimer> m_countdown;
    QTimer m_countdownTimer;
    QPointer<QWidget> m_target;
};

} // namespace ryx
