/*
 * Flashes cards over the connected displays so that whoever is setting up can tell them apart, by
 * number or by stored output role. Both identify functions create one IdentifyCard per display
 * they pick and hand it to showCardBriefly; the constructor calls prepareFlashCard first, so
 * flags, geometry and the close-on-removal connection are in place before the card is shown. No
 * list of cards is kept: a card is freed by its own close, from the timer or from the loss of its
 * display.
 */
#include "setup/IdentifyCard.h"

#include "render/widgets/Fonts.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QLabel>
#include <QScreen>
#include <QSettings>
#include <QTimer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace ryx {

namespace {

constexpr int kShownMs = 3000;
constexpr QColor kCardRed{200, 16, 46};

QFont geistFont(int pixelSize, QFont::Weight weight)
{
    QFont font(u"Geist"_s);
    font.setPixelSize(pixelSize);
    font.setWeight(weight);
    font.setStyleHint(QFont::SansSerif);
    return font;
}

QLabel* centredLabel(const QString& text, const QFont& font, const QString& style)
{
    auto* label = new QLabel(text);
    label->setTextFormat(Qt::PlainText); // display names come from the system
    label->setAlignment(Qt::AlignCenter);
    label->setFont(font);
    label->setStyleSheet(style);
    return label;
}

// Some platforms (the offscreen one among them) activate every window shown, whatever
// WA_ShowWithoutActivating asks: the card hands the activation straight back to the window
// that had it when the card was made.
class ReturnActivation : public QObject {
public:
    // The card is the parent, so the filter lives exactly as long as the card it watches.
    ReturnActivation(QWidget* card, QWidget* previous)
        : QObject(card)
        , previous_(previous)
    {
        // windowToReturnTo looks the filter up by this name, then casts what it finds; no other
        // direct child of a window may carry it.
        setObjectName(u"ReturnActivation"_s);
        card->installEventFilter(this);
    }

    QWidget* previous() const { return previous_; }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The activation event is passed on rather than swallowed, so the card still handles it
        // normally.
        if (event->type() == QEvent::WindowActivate && previous_)
            previous_->activateWindow();
        return QObject::eventFilter(watched, event);
    }

private:
    // Becomes null when the window is destroyed while the card is up; the filter then leaves the
    // activation alone.
    QPointer<QWidget> previous_;
};

// The window a new card gives the activation back to: past any card that holds it.
QWidget* windowToReturnTo()
{
    // With window W active, the first card remembers W. If that card then holds the activation
    // when a second is made, the second finds the first one's filter and takes W from it, so cards
    // never hand the activation to each other. With no active window the result is null.
    QWidget* active = QApplication::activeWindow();
    if (const auto* card = active ? active->findChild<QObject*>(u"ReturnActivation"_s, Qt::FindDirectChildrenOnly)
                                  : nullptr)
        return static_cast<const ReturnActivation*>(card)->previous();
    return active;
}

QString displayName(const QScreen* screen)
{
    return screen->name().isEmpty() ? u"Display"_s : screen->name();
}

QScreen* connectedScreenNamed(const QString& name)
{
    // An unset setting reads as an empty string, which must not match a display that reports no
    // name.
    if (name.isEmpty())
        return nullptr;
    for (QScreen* screen : QGuiApplication::screens())
        if (screen->name() == name)
            return screen;
    return nullptr;
}

} // namespace

void prepareFlashCard(QWidget* card, QScreen* screen)
{
    // Flags and attributes are set while the card is still hidden, because they take effect when
    // the window is created and shown.
    card->setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    // Closing frees the card, so it must be allocated with new and not touched after its close.
    card->setAttribute(Qt::WA_DeleteOnClose);
    card->setAttribute(Qt::WA_TransparentForMouseEvents);
    card->setAttribute(Qt::WA_ShowWithoutActivating);
    card->setFocusPolicy(Qt::NoFocus);
    // Must run before the card is shown, while the active window is still the one to return to.
    new ReturnActivation(card, windowToReturnTo());
    card->setScreen(screen);
    card->setGeometry(screen->geometry());
    // The card is the context object, so the connection ends with it. The captured screen is only
    // compared, never dereferenced, so the pointer may outlive its display.
    QObject::connect(qApp, &QGuiApplication::screenRemoved, card, [card, screen](QScreen* removed) {
        if (removed == screen)
            card->close();
    });
}

void showCardBriefly(QWidget* card)
{
    card->show();
    card->raise();
    // With the card as context, a card already closed and deleted by a display removal cancels its
    // timer call.
    QTimer::singleShot(kShownMs, card, &QWidget::close);
}

IdentifyCard::IdentifyCard(QScreen* screen, const QString& bigText, const QString& subtitle,
                           const QString& detail, const QColor& bigColour)
{
    prepareFlashCard(this, screen);
    setStyleSheet(u"background:#000;"_s);
    auto* layout = new QVBoxLayout(this);
    layout->setAlignment(Qt::AlignCenter);
    layout->setSpacing(12);
    // The labels are made without a parent; adding them to the layout gives them to the card. The
    // colour goes into the style sheet as hex, so kCardRed becomes #c8102e.
    layout->addWidget(centredLabel(bigText, geistFont(160, QFont::Bold),
                                   u"color:%1;background:transparent;"_s.arg(bigColour.name(QColor::HexRgb))));
    layout->addWidget(centredLabel(subtitle, monoFontSpaced(20, 3), u"color:white;background:transparent;"_s));
    layout->addWidget(centredLabel(detail, geistFont(16, QFont::Normal),
                                   u"color:rgba(255,255,255,0.6);background:transparent;"_s));
}

IdentifyCard::~IdentifyCard() = default;

void identifyScreens()
{
    const QList<QScreen*> screens = QGuiApplication::screens();
    const QScreen* primary = QGuiApplication::primaryScreen();
    for (int i = 0; i < screens.size(); ++i) {
        QScreen* screen = screens.at(i);
        const QString size = u"%1 × %2"_s.arg(screen->size().width()).arg(screen->size().height());
        const bool isPrimary = screen == primary;
        // Numbers start at 1 and follow Qt's screen order: index 0 shows "1". A primary of 1920 by
        // 1080 gets the detail "1920 × 1080 · primary".
        showCardBriefly(new IdentifyCard(screen, QString::number(i + 1), displayName(screen),
                                         isPrimary ? u"%1 · primary"_s.arg(size) : size,
                                         isPrimary ? kCardRed : QColor(Qt::white)));
    }
}

void identifyOutputs()
{
    const QSettings settings;
    const std::pair<QString, QString> roles[] = {{u"AUDIENCE"_s, u"screen/audienceDisplay"_s},
                                                 {u"STAGE"_s, u"screen/stageDisplay"_s}};
    bool shown = false;
    for (const auto& [title, key] : roles) {
        // A role that is unset, or whose display is not connected, is skipped by itself; the other
        // role's card still appears.
        QScreen* screen = connectedScreenNamed(settings.value(key).toString());
        if (!screen)
            continue;
        showCardBriefly(new IdentifyCard(screen, title, u"OUTPUT"_s, displayName(screen), kCardRed));
        shown = true;
    }
    if (!shown)
        identifyScreens();
}

} // namespace ryx
