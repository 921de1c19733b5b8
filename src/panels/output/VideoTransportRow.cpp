/*
 * Builds the row of video controls and links it to the engine in both directions. Clicks and drags
 * go out as engine signals or setter calls, while refresh() brings the engine's state back in;
 * nothing here polls, so the times and icons move only when refresh() is called. The constructor
 * leaves placeholder values, so a refresh() has to follow it before the row shows real ones.
 * m_scrubbing joins the two directions: it is set while the slider is held, lets valueChanged
 * seek, and makes refresh() leave the position alone.
 */
#include "panels/output/VideoTransportRow.h"

#include "engine/KelvaneEngine.h"
#include "panels/PanelColors.h"
#include "render/widgets/TintedSvg.h"

#include <QBoxLayout>
#include <QFont>
#include <QLabel>
#include <QSlider>
#include <QToolButton>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace ryx {

namespace {

constexpr int kIconSize = 13;
constexpr int kLevelDots = 5;
const QColor kIconColor(255, 255, 255, 200);
const QString kTimeStyle = u"color: rgba(255,255,255,200);"_s;

QFont timeFont()
{
    QFont font(u"Menlo"_s);
    font.setPointSize(9);
    font.setStyleHint(QFont::Monospace, QFont::PreferDefault);
    return font;
}

QFont dotFont()
{
    QFont font(u"Geist"_s);
    font.setPixelSize(7);
    font.setStyleHint(QFont::SansSerif, QFont::PreferDefault);
    return font;
}

// The width is fixed so that a time gaining a digit does not resize the slider beside it.
QLabel* makeTimeLabel(const QString& text, int width)
{
    auto* label = new QLabel(text);
    label->setFont(timeFont());
    label->setStyleSheet(kTimeStyle);
    label->setFixedWidth(width);
    return label;
}

} // namespace

QToolButton* makeTransportButton(QBoxLayout* row, const QString& iconName, const QString& toolTip)
{
    auto* button = new QToolButton;
    button->setIcon(tintedSvgIcon(iconName, kIconColor, kIconSize));
    button->setIconSize(QSize(kIconSize, kIconSize));
    button->setCursor(Qt::PointingHandCursor);
    button->setToolTip(toolTip);
    button->setFixedSize(26, 22);
    button->setStyleSheet(u"QToolButton{background:%1;border:1px solid %2;border-radius:4px;}"
                          "QToolButton:hover{background:%3;}"_s.arg(kPanelCardColor.name(QColor::HexRgb),
                                                                    kPanelRuleColor.name(QColor::HexRgb),
                                                                    kPanelCardColor.lighter(120).name(QColor::HexRgb)));
    // With a null row the button is returned without a parent, and the caller has to place or
    // delete it.
    if (row)
        row->addWidget(button);
    return button;
}

QString formatMinutesSeconds(qint64 ms)
{
    // Part seconds are cut, not rounded: 65999 ms gives 65 s and reads 1:05.
    const qint64 s = ms < 0 ? 0 : ms / 1000;
    return u"%1:%2"_s.arg(s / 60).arg(s % 60, 2, 10, QLatin1Char('0'));
}

VideoTransportRow::VideoTransportRow(KelvaneEngine* engine, QWidget* parent)
    : QWidget(parent)
    , m_engine(engine)
{
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 4, 0, 0);
    row->setSpacing(6);
    row->addStretch(1);

    m_playPause = makeTransportButton(row, u"play.fill"_s, tr("Play / pause (Space)"));

    m_elapsed = makeTimeLabel(u"0:00"_s, 34);
    row->addWidget(m_elapsed);

    m_slider = new QSlider(Qt::Horizontal);
    m_slider->setRange(0, 1000);
    m_slider->setValue(0);
    m_slider->setCursor(Qt::PointingHandCursor);
    m_slider->setToolTip(tr("Drag to scrub the live video"));
    m_slider->setStyleSheet(u"QSlider::groove:horizontal{height:3px;background:%1;border-radius:2px;}"
                            "QSlider::sub-page:horizontal{background:%2;border-radius:2px;}"
                            "QSlider::handle:horizontal{width:11px;margin:-4px 0;border-radius:6px;background:#fff;}"_s
                                .arg(kPanelRuleColor.name(QColor::HexRgb), kPanelAccentColor.name(QColor::HexRgb)));
    row->addWidget(m_slider, 1);

    m_remaining = makeTimeLabel(u"-0:00"_s, 40);
    row->addWidget(m_remaining);

    // The dots only show the volume: the tooltip's text is the product's, but no click is
    // defined for it, so a click does nothing.
    m_level = new QWidget;
    m_level->setToolTip(tr("Output volume — click to set. This shows the volume, not the signal level."));
    m_level->setCursor(Qt::PointingHandCursor);
    auto* dots = new QHBoxLayout(m_level);
    dots->setContentsMargins(2, 0, 2, 0);
    dots->setSpacing(3);
    for (int i = 0; i < kLevelDots; ++i) {
        auto* dot = new QLabel(u"●"_s);
        dot->setFont(dotFont());
        dot->setObjectName(u"LevelDot%1"_s.arg(i));
        dots->addWidget(dot);
    }
    row->addWidget(m_level);

    m_loop = makeTransportButton(row, u"repeat"_s, tr("Loop this video"));
    m_mute = makeTransportButton(row, u"speaker.wave.2"_s, tr("Mute / unmute"));

    connect(m_slider, &QSlider::sliderPressed, this, [this] { m_scrubbing = true; });
    connect(m_slider, &QSlider::sliderReleased, this, [this] { m_scrubbing = false; });
    // Both a drag and the setValue() in refresh() arrive here, and m_scrubbing tells them apart.
    // For a 200000 ms video, a drag to 250 asks for 200000 * 250 / 1000 = 50000 ms. Multiplying
    // before dividing keeps the integer division from losing the fraction.
    connect(m_slider, &QSlider::valueChanged, this, [this](int value) {
        const qint64 duration = m_engine->videoDurationMs();
        if (m_scrubbing && duration > 0)
            emit m_engine->videoSeekRequested(duration * value / 1000);
    });
    connect(m_playPause, &QToolButton::clicked, this, [this] { emit m_engine->videoTogglePlayRequested(); });
    // The new value is the opposite of what the engine holds at the time of the click, not of what
    // the icon last showed. The engine is changed before refreshRequested() goes out, so a
    // listener that refreshes reads the new state.
    connect(m_loop, &QToolButton::clicked, this, [this] {
        m_engine->setLiveVideoLoop(!m_engine->liveSlide().loops);
        emit refreshRequested();
    });
    connect(m_mute, &QToolButton::clicked, this, [this] {
        m_engine->setLiveVideoMuted(!m_engine->liveSlide().muted);
        emit refreshRequested();
    });
}

void VideoTransportRow::refresh()
{
    // One copy of the slide serves the icons and the dots, so they agree within a refresh.
    const Slide slide = m_engine->liveSlide();
    m_playPause->setIcon(tintedSvgIcon(m_engine->videoPlaying() ? u"pause.fill"_s : u"play.fill"_s, kIconColor,
                                       kIconSize));
    m_loop->setIcon(tintedSvgIcon(u"repeat"_s, slide.loops ? kPanelAccentColor : kIconColor, kIconSize));
    m_mute->setIcon(slide.muted ? tintedSvgIcon(u"speaker.slash"_s, kPanelAccentColor, kIconSize)
                                : tintedSvgIcon(u"speaker.wave.2"_s, kIconColor, kIconSize));
    // The icons above still follow the engine during a drag; the slider, times and dots wait for
    // the first refresh after release.
    if (m_scrubbing)
        return;

    // At 50000 of 200000 ms the slider stands at 50000 * 1000 / 200000 = 250. A position past the
    // end is clamped to 1000, and the remaining time then reads -0:00.
    const qint64 position = m_engine->videoPositionMs();
    const qint64 duration = m_engine->videoDurationMs();
    m_slider->setEnabled(duration > 0);
    // Not scrubbing, so the valueChanged this raises seeks nothing.
    m_slider->setValue(duration < 1 ? 0 : int(std::clamp<qint64>(position * 1000 / duration, 0, 1000)));
    m_elapsed->setText(formatMinutesSeconds(position));
    m_remaining->setText(u"-"_s + formatMinutesSeconds(duration < 1 ? 0 : duration - position));

    const double volume = slide.muted ? 0.0 : 1.0;
    // Adding 0.5 rounds to the nearest dot: 1.0 gives int(5.5) = 5 lit, and a muted 0.0 gives
    // int(0.5) = 0.
    const int lit = int(volume * kLevelDots + 0.5);
    int index = 0;
    // The children include the layout, which the cast skips without advancing index. The labels
    // come in the order they were added, so the lit dots fill from the first one.
    for (QObject* child : m_level->children()) {
        auto* dot = qobject_cast<QLabel*>(child);
        if (!dot)
            continue;
        const QString colour = index < lit ? kPanelAmberColor.name(QColor::HexRgb) : u"rgba(255,255,255,0.18)"_s;
        const QString style = u"color:%1;background:transparent;"_s.arg(colour);
        // Setting a style sheet makes Qt restyle the widget, so dots whose colour stays the same
        // are skipped.
        if (dot->styleSheet() != style)
            dot->setStyleSheet(style);
        ++index;
    }
}

} // namespace ryx
