/*
 * Draws a translucent, frameless splash card and runs it through fade-in, hold and fade-out.
 * Showing it centres it and starts a fade-in; fadeIn restarts that from zero and also arms the
 * timer that calls dismiss. A click takes the same way out early. The fades share the window's
 * opacity, dismissing_ lets the exit begin only once, and the end of the fade-out closes and
 * thereby deletes the dialog.
 */
#include "dialogs/SplashOverlay.h"

#include "render/widgets/DialogChrome.h"
#include "render/widgets/Fonts.h"
#include "render/widgets/ShellIntervals.h"
#include "render/widgets/WidgetFactories.h"

#include <QApplication>
#include <QBoxLayout>
#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPropertyAnimation>
#include <QScreen>
#include <QTimer>
#include <QVariantAnimation>

#include <algorithm>
#include <climits>
#include <cmath>

using namespace Qt::StringLiterals;

namespace ryx {

namespace {

// The content is 508 - 2 * 56 = 396 wide and the painted card 508 - 2 * 24 = 460, which leaves 32
// between the card's edge and its content. The 24 outside the card gives the shadow its room.
constexpr int kWidth = 508;
constexpr int kMargin = 56;
constexpr int kCardInset = 24;
constexpr double kCardRadius = 14;
constexpr QColor kCardColor{0x1a, 0x1a, 0x1a};
constexpr int kBarSweepMs = 1400;
// The start must be the negative of the bar's width, so that the bar begins wholly outside the
// track. Both are fractions of the track's width.
constexpr double kBarStart = -0.3;
constexpr double kBarWidth = 0.3;

// The splash's indeterminate two-pixel progress bar: a short accent bar sweeping across a
// faint track, entering past the left edge and leaving past the right one.
class ProgressHairline : public QWidget {
public:
    explicit ProgressHairline(QWidget* parent)
        : QWidget(parent)
    {
        setObjectName(u"progressHairline"_s);
        setFixedHeight(2);
        auto* sweep = new QVariantAnimation(this);
        // The animated value is the bar's left edge. On a track 396 wide the bar is 118.8 long and
        // travels from -118.8 to 396, so it is out of sight at both ends and the jump back to the
        // start does not show.
        sweep->setStartValue(kBarStart);
        sweep->setEndValue(1.0);
        sweep->setDuration(kBarSweepMs);
        sweep->setEasingCurve(QEasingCurve::InOutQuad);
        // A negative count loops without end; the animation stops when its parent widget is
        // destroyed.
        sweep->setLoopCount(-1);
        connect(sweep, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
            position_ = value.toDouble();
            update();
        });
        sweep->start();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(255, 255, 255, 20));
        painter.drawRoundedRect(rect(), 1, 1);
        painter.setClipRect(rect());
        painter.setBrush(kDefaultAccentColor);
        painter.drawRoundedRect(QRectF(width() * position_, 0, width() * kBarWidth, height()), 1, 1);
    }

private:
    double position_ = kBarStart;
};

QLabel* styledLabel(const QString& text, const QFont& font, const QString& styleSheet,
                    const QString& name, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setFont(font);
    label->setStyleSheet(styleSheet);
    return label;
}

} // namespace

SplashOverlay::SplashOverlay(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(u"splashOverlay"_s);
    setWindowFlags(Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    // Leaves the window's background clear, so what lies behind shows around the rounded card and
    // through its shadow; paintEvent has to draw the card itself.
    setAttribute(Qt::WA_TranslucentBackground);
    // The dialog must be created with new, and a plain pointer to it is no longer valid after the
    // fade-out.
    setAttribute(Qt::WA_DeleteOnClose);
    // Closing the main window while the card still fades must end the program.
    setAttribute(Qt::WA_QuitOnClose, false);
    // Starts out invisible, so the card does not flash at full strength before the first fade
    // step.
    setWindowOpacity(0.0);

    const QString accent = kDefaultAccentColor.name();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
    layout->setSpacing(0);

    auto* mark = new QLabel(this);
    mark->setObjectName(u"splashMark"_s);
    mark->setPixmap(appMarkPixmap(44, devicePixelRatioF()));
    mark->setFixedSize(44, 44);
    layout->addWidget(mark);
    layout->addSpacing(16);

    layout->addWidget(styledLabel(u"Kelvane"_s, semiBoldFont(28),
                                  u"color:white;background:transparent;"_s, u"splashTitle"_s, this));
    layout->addSpacing(6);
    layout->addWidget(styledLabel(tr("the room speaks. the slides follow."), uiFont(14),
                                  u"color:rgba(255,255,255,140);background:transparent;"_s,
                                  u"splashTagline"_s, this));
    layout->addSpacing(28);

    auto* verseRow = new QHBoxLayout;
    verseRow->setSpacing(14);
    verseRow->setContentsMargins(0, 0, 0, 0);
    auto* rule = new QFrame(this);
    rule->setObjectName(u"splashVerseRule"_s);
    rule->setFixedWidth(2);
    rule->setStyleSheet(u"background:%1;border:none;"_s.arg(accent));
    verseRow->addWidget(rule);
    auto* verseBlock = new QVBoxLayout;
    verseBlock->setSpacing(8);
    verseBlock->setContentsMargins(0, 0, 0, 0);
    QFont verseFont;
    // Qt tries the families in this order, since not every platform has each of them.
    verseFont.setFamilies({u"Georgia"_s, u"Cambria"_s, u"Times New Roman"_s});
    verseFont.setPixelSize(15);
    verseFont.setItalic(true);
    QLabel* verse = styledLabel(u"Jesus saith unto him, I am the way, the truth, and the life: "
                                u"no man cometh unto the Father, but by me."_s,
                                verseFont, u"color:rgba(255,255,255,209);background:transparent;"_s,
                                u"splashVerse"_s, this);
    verse->setWordWrap(true);
    verseBlock->addWidget(verse);
    verseBlock->addWidget(styledLabel(u"John 14:6"_s, monoFontSpaced(11, 1.5),
                                      u"color:%1;background:transparent;"_s.arg(accent),
                                      u"splashReference"_s, this));
    verseRow->addLayout(verseBlock, 1);
    layout->addLayout(verseRow);
    layout->addSpacing(28);

    layout->addWidget(new ProgressHairline(this));
    layout->addSpacing(12);

    auto* footer = new QHBoxLayout;
    footer->setContentsMargins(0, 0, 0, 0);
    const QString footerStyle = u"color:rgba(255,255,255,102);background:transparent;"_s;
    footer->addWidget(styledLabel(tr("Starting…"), monoFont(11), footerStyle, u"splashStarting"_s, this));
    footer->addStretch();
    footer->addWidget(styledLabel(tr("Version %1").arg(QApplication::applicationVersion()), monoFont(11),
                                  footerStyle, u"splashVersion"_s, this));
    layout->addLayout(footer);

    // The width is fixed first because the wrapped verse's height depends on it; adjustSize then
    // fits the height to the finished layout.
    setFixedWidth(kWidth);
    adjustSize();
}

// Serves both directions. A target of exactly zero means the exit and closes the window at the
// end, so no caller may fade to zero and expect the card to remain.
void SplashOverlay::animateOpacity(double from, double to, bool outCubic)
{
    // A newer animation of the same property stops the one running, so a dismiss during
    // the fade-in carries on from wherever the fade-in had got to.
    auto* fade = new QPropertyAnimation(this, "windowOpacity", this);
    fade->setDuration(shellInterval(kSplashFadeMs));
    fade->setStartValue(from);
    fade->setEndValue(to);
    if (outCubic)
        fade->setEasingCurve(QEasingCurve::OutCubic);
    if (to == 0.0)
        connect(fade, &QPropertyAnimation::finished, this, &QWidget::close);
    // Each fade deletes itself when it ends or is replaced, so no pointer to it is kept.
    fade->start(QAbstractAnimation::DeleteWhenStopped);
}

void SplashOverlay::fadeIn()
{
    // Once fading out, a fresh fade-in would stop that fade and leave the card up for good.
    if (dismissing_)
        return;
    // Drops the opacity to zero at once, since showEvent may already have begun a fade. The hold
    // below is counted from this call, so it includes the fade-in time, and the timer is dropped
    // if the dialog is destroyed first.
    setWindowOpacity(0.0);
    animateOpacity(0.0, 1.0, true);
    // Precise: a coarse timer may fire up to 5 % early, cutting the hold short.
    QTimer::singleShot(shellInterval(kSplashHoldMs), Qt::PreciseTimer, this, &SplashOverlay::dismiss);
}

void SplashOverlay::dismiss()
{
    if (dismissing_)
        return;
    // Set before the fade starts, so that a click during the fade-out, or the hold timer firing
    // after a click, does not begin it again.
    dismissing_ = true;
    // Starts from the current opacity: a click at 0.4 fades from 0.4 to 0 without first jumping to
    // full strength.
    animateOpacity(windowOpacity(), 0.0, false);
}

void SplashOverlay::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    const QRectF inner = QRectF(rect()).adjusted(kCardInset, kCardInset, -kCardInset, -kCardInset);
    // The shadow is eight stacked rounded rectangles, painted from the widest and faintest
    // inwards. The alpha goes from 0 at a = 24 through 12 at a = 12 to 21 at a = 3, and the layers
    // add up towards the card. The radius grows with the spread to keep the corners concentric.
    for (int a = 24; a > 0; a -= 3) {
        const int alpha = int((1.0 - a / 24.0) * 70 * 0.35);
        painter.setBrush(QColor(0, 0, 0, alpha));
        painter.drawRoundedRect(inner.adjusted(-a, -a, a, a).translated(0, 8), a + kCardRadius,
                                a + kCardRadius);
    }
    painter.setPen(QPen(kDialogOutlineColor, 1));
    painter.setBrush(kCardColor);
    // The half-pixel inset centres the one-pixel outline on a pixel row instead of smearing it
    // over two.
    painter.drawRoundedRect(inner.adjusted(0.5, 0.5, -0.5, -0.5), kCardRadius, kCardRadius);
}

void SplashOverlay::showEvent(QShowEvent* event)
{
    // QDialog's own handler may position the dialog over its parent, so it runs first and the move
    // below has the last word. The available geometry leaves out taskbars and docks.
    QDialog::showEvent(event);
    if (QScreen* onScreen = screen()) {
        QRect placed = geometry();
        placed.moveCenter(onScreen->availableGeometry().center());
        move(placed.topLeft());
    }
    animateOpacity(0.0, 1.0, true);
}

void SplashOverlay::mousePressEvent(QMouseEvent*)
{
    dismiss();
}

QPixmap appMarkPixmap(int size, double devicePixelRatio)
{
    // The pixmap is sized in device pixels: 44 at a ratio of 1.5 gives 66.
    const double device = std::round(double(size) * devicePixelRatio);
    // Clamping while still a double matters, because converting a value outside int's range is
    // undefined behaviour.
    const int side = int(std::clamp(device, double(INT_MIN), double(INT_MAX)));
    QPixmap pixmap(std::max(side, 0), std::max(side, 0));
    pixmap.setDevicePixelRatio(devicePixelRatio);
    pixmap.fill(Qt::transparent);
    // A size of zero or less gives a null pixmap, which is returned before a painter is opened on
    // it.
    if (pixmap.isNull())
        return pixmap;
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    // From here on the coordinates are logical units, since the pixmap's ratio does the scaling.
    const double s = size;
    painter.setBrush(QColor(10, 10, 10));
    painter.drawRoundedRect(QRectF(0, 0, s, s), 0.22 * s, 0.22 * s);
    painter.setBrush(kDefaultAccentColor);
    painter.drawRoundedRect(QRectF(0.16 * s, 0.16 * s, 0.36 * s, 0.36 * s), 0.06 * s, 0.06 * s);
    painter.setBrush(Qt::white);
    // Puts the white square as far from the bottom right as the accent one is from the top left.
    // For size 44 the accent square ends at 22.88 and the white one begins at 21.12, so they
    // overlap slightly with white on top.
    const double corner = s - 0.16 * s - 0.36 * s;
    painter.drawRoundedRect(QRectF(corner, corner, 0.36 * s, 0.36 * s), 0.06 * s, 0.06 * s);
    return pixmap;
}

} // namespace ryx
