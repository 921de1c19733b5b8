/*
 * Builds a small transport strip and keeps it in step with AudioPlayout. Button clicks and slider
 * releases go to the playout; its changed signal and a 250 ms timer lead to refresh, which reads
 * the state back and redraws the widgets. The strip keeps no copy of the playback state apart from
 * m_dragging, which stops refresh from moving the slider under the user's hand. The timer runs
 * while there is an item and stops when the strip hides.
 */
#include "engine/audio/AudioTransportBar.h"

#include "engine/audio/AudioPlayout.h"
#include "render/widgets/Fonts.h"
#include "render/widgets/TintedSvg.h"

#include <QColor>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QSlider>
#include <QTimer>
#include <QToolButton>

#include <algorithm>

namespace ryx {

namespace {

// Serves both as the label's maximum width and as the width the title is elided to; the two must
// agree or the text is clipped without an ellipsis.
constexpr int kTitleWidth = 110;
constexpr int kRefreshMs = 250;

const QColor kAccent(200, 16, 46);

QLabel* makeMonoLabel(const QString& text, const char* style, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText); // the title is the file's or the cue's
    label->setFont(monoFont(9));
    label->setStyleSheet(QString::fromLatin1(style));
    return label;
}

} // namespace

AudioTransportBar::AudioTransportBar(QWidget* parent)
    : QWidget(parent)
    , m_timer(new QTimer(this))
{
    auto* outer = new QHBoxLayout(this);
    outer->setContentsMargins(0, 4, 0, 0);

    auto* strip = new QWidget(this);
    strip->setObjectName(QStringLiteral("AudioTransportStrip"));
    strip->setFixedHeight(22);
    strip->setStyleSheet(QStringLiteral("#AudioTransportStrip{background:%1;border-radius:4px;}")
                             .arg(QColor(26, 26, 26).name(QColor::HexRgb)));
    outer->addWidget(strip);

    auto* row = new QHBoxLayout(strip);
    row->setContentsMargins(6, 0, 6, 0);
    row->setSpacing(6);

    auto* mark = new QLabel(strip);
    mark->setPixmap(tintedSvgPixmap(QStringLiteral("waveform"), kAccent, 11));
    row->addWidget(mark);

    m_title = makeMonoLabel(QString(), "color:rgba(255,255,255,0.85);background:transparent;", strip);
    m_title->setMaximumWidth(kTitleWidth);
    row->addWidget(m_title);

    m_playPause = makeButton(QStringLiteral("pause.fill"),
                             QCoreApplication::translate("AudioTransportBar", "Pause"));
    row->addWidget(m_playPause);

    const char* timeStyle = "color:rgba(255,255,255,0.8);background:transparent;";
    m_elapsed = makeMonoLabel(QStringLiteral("0:00"), timeStyle, strip);
    m_elapsed->setFixedWidth(34);
    row->addWidget(m_elapsed);

    m_slider = new QSlider(Qt::Horizontal, strip);
    // The slider counts in thousandths of the duration, not in time, so its range need not change
    // from item to item. The release handler and refresh both rely on the 1000.
    m_slider->setRange(0, 1000);
    m_slider->setCursor(Qt::PointingHandCursor);
    m_slider->setStyleSheet(
        QStringLiteral("QSlider::groove:horizontal{height:3px;background:%1;border-radius:2px;}"
                       "QSlider::sub-page:horizontal{background:%2;border-radius:2px;}"
                       "QSlider::handle:horizontal{width:11px;margin:-4px 0;border-radius:6px;"
                       "background:#fff;}")
            .arg(QColor(42, 42, 42).name(QColor::HexRgb), kAccent.name(QColor::HexRgb)));
    row->addWidget(m_slider, 1);

    m_remaining = makeMonoLabel(QStringLiteral("-0:00"), timeStyle, strip);
    m_remaining->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_remaining->setFixedWidth(40);
    row->addWidget(m_remaining);

    m_stop = makeButton(QStringLiteral("stop.fill"), QCoreApplication::translate("AudioTransportBar", "Stop"));
    row->addWidget(m_stop);

    // The playout lives as long as the process, so the handlers below can hold the plain pointer.
    AudioPlayout* playout = AudioPlayout::instance();
    connect(m_playPause, &QToolButton::clicked, this, [this, playout] {
        playout->togglePause();
        refresh();
    });
    // The playout drops its item and emits changed at once, so the strip hides while the sound is
    // still fading.
    connect(m_stop, &QToolButton::clicked, playout, &AudioPlayout::stop);
    connect(m_slider, &QSlider::sliderPressed, this, [this] { m_dragging = true; });
    // Seeking waits for the release, so a drag makes one jump and not a stream of them. Released
    // at 250, the slider asks for the fraction 0.25.
    connect(m_slider, &QSlider::sliderReleased, this, [this, playout] {
        m_dragging = false;
        playout->seek(m_slider->value() / 1000.0);
    });
    m_timer->setInterval(kRefreshMs);
    connect(m_timer, &QTimer::timeout, this, &AudioTransportBar::refresh);
    connect(playout, &AudioPlayout::changed, this, &AudioTransportBar::refresh);

    // The first call sets the visibility and, if an item is already playing, starts the timer;
    // without it a bar made in mid-playback would wait for the next change.
    refresh();
}

// The button starts as a child of the bar; adding it to the row layout moves it under the strip.
QToolButton* AudioTransportBar::makeButton(const QString& iconName, const QString& toolTip)
{
    auto* button = new QToolButton(this);
    button->setIcon(tintedSvgIcon(iconName, Qt::white, 11));
    button->setIconSize(QSize(11, 11));
    button->setFixedSize(18, 16);
    button->setCursor(Qt::PointingHandCursor);
    button->setToolTip(toolTip);
    button->setStyleSheet(QStringLiteral("QToolButton{border:none;background:transparent;padding:0;}"));
    return button;
}

// Can be called at any time, from the timer, from the playout or after a click, as it derives
// everything from the playout's current state. With no item it hides the bar and returns before
// touching the labels, which keep their old text unseen.
void AudioTransportBar::refresh()
{
    const AudioPlayout* playout = AudioPlayout::instance();
    const bool hasItem = !playout->currentItemId().isEmpty();
    setVisible(hasItem);
    if (!hasItem) {
        m_timer->stop();
        return;
    }
    // Starting an active timer would begin its interval anew, so frequent change signals could
    // hold back the next tick.
    if (!m_timer->isActive())
        m_timer->start();
    m_title->setText(QFontMetrics(m_title->font()).elidedText(playout->title(), Qt::ElideRight, kTitleWidth));

    const bool paused = playout->isPaused();
    m_playPause->setIcon(tintedSvgIcon(paused ? QStringLiteral("play.fill") : QStringLiteral("pause.fill"),
                                       Qt::white, 11));
    m_playPause->setToolTip(paused ? QCoreApplication::translate("AudioTransportBar", "Play")
                                   : QCoreApplication::translate("AudioTransportBar", "Pause"));

    // Both times are turned into seconds. At 30 s of 120 s the slider stands at 250, the elapsed
    // label reads 0:30 and the remaining one -1:30. A duration of 0, as before the media has
    // loaded, disables the slider and avoids the division.
    const double duration = double(playout->duration()) / 1000.0;
    const double position = double(playout->position()) / 1000.0;
    m_slider->setEnabled(duration > 0);
    // The cap at 1.0 covers a position reported slightly past the duration. Setting the value does
    // not emit sliderReleased, so this update cannot cause a seek.
    if (!m_dragging)
        m_slider->setValue(duration > 0 ? int(std::min(position / duration, 1.0) * 1000.0) : 0);

    m_elapsed->setText(formatTime(position));
    // The lower limit of 0 keeps a position beyond the duration, or an unknown duration, from
    // giving a negative time after the minus sign.
    m_remaining->setText(QLatin1Char('-') + formatTime(std::max(duration - position, 0.0)));
}

QString AudioTransportBar::formatTime(double seconds)
{
    // Not-a-number and negatives read as 0; the cap keeps the conversion defined.
    const qint64 whole = seconds > 0 ? qint64(std::min(seconds, 1e15)) : 0;
    // Fractions are cut, not rounded, and seconds are padded to two digits: 75.9 gives 1:15 and
    // 3725 gives 62:05.
    return QStringLiteral("%1:%2").arg(whole / 60).arg(whole % 60, 2, 10, QLatin1Char('0'));
}

} // namespace ryx
