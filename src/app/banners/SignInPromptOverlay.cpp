/*
 * Builds the sign-in card and runs it with three timers. start arms the one-shot first check,
 * which tries to show the card and sets the repeating recheck going; each showing starts the
 * auto-hide time anew. shouldShow is asked again before every showing, and its answer comes from
 * the stored dismissal and the session's token, not from state kept here. The sign-in button hides
 * the card but leaves the recheck running, while dismiss and hideIfNoLongerNeeded stop it.
 */
#include "app/banners/SignInPromptOverlay.h"

#include "render/widgets/Fonts.h"
#include "render/widgets/ShellIntervals.h"
#include "render/widgets/TintedSvg.h"
#include "services/AccountSession.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QTimer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace ryx {

namespace {

const QString kDismissedKey = u"app/signInPromptDismissed"_s;

QTimer* makeTimer(QObject* parent, int ms, bool singleShot)
{
    auto* timer = new QTimer(parent);
    timer->setInterval(shellInterval(ms));
    timer->setSingleShot(singleShot);
    return timer;
}

} // namespace

SignInPromptOverlay::SignInPromptOverlay(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(u"SignInPrompt"_s);
    setFixedWidth(320);
    setAttribute(Qt::WA_ShowWithoutActivating);
    // A QWidget subclass does not paint its style sheet's background and border without this
    // attribute.
    setAttribute(Qt::WA_StyledBackground);
    setFocusPolicy(Qt::NoFocus);
    setStyleSheet(u"QWidget#SignInPrompt{background:%1;border:1px solid rgba(243,183,97,0.35);border-radius:8px;}"_s.arg(
        u"#1a1a1a"_s));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 12, 12, 12);
    layout->setSpacing(8);

    auto* header = new QHBoxLayout;
    header->setSpacing(8);
    auto* icon = new QLabel;
    icon->setPixmap(tintedSvgPixmap(u"person.crop.circle.badge.exclamationmark"_s, QColor(243, 183, 97), 20));
    header->addWidget(icon, 0, Qt::AlignTop);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(3);
    auto* title = new QLabel(tr("Sign in to your Kelvane account"));
    QFont titleFont = uiFont(13);
    titleFont.setWeight(QFont::Weight(600));
    title->setFont(titleFont);
    title->setStyleSheet(u"color:white;background:transparent;"_s);
    texts->addWidget(title);
    auto* line = new QLabel(tr("Unlock licensed Bibles, cloud sync, and priority support."));
    line->setFont(uiFont(11));
    line->setWordWrap(true);
    line->setStyleSheet(u"color:rgba(255,255,255,0.65);background:transparent;"_s);
    texts->addWidget(line);
    header->addLayout(texts, 1);
    layout->addLayout(header);

    // The buttons take no focus either: a click on the card leaves it where the operator works.
    auto* buttons = new QHBoxLayout;
    auto* signIn = new QPushButton(tr("SIGN IN"));
    signIn->setObjectName(u"SignInPromptSignIn"_s);
    signIn->setCursor(Qt::PointingHandCursor);
    signIn->setFocusPolicy(Qt::NoFocus);
    signIn->setFont(monoFontSpaced(10, 1.0));
    signIn->setStyleSheet(
        u"QPushButton{background:%1;color:white;border:none;border-radius:4px;padding:6px 14px;}"_s.arg(u"#c8102e"_s));
    buttons->addWidget(signIn);
    buttons->addStretch(1);
    auto* dismissButton = new QPushButton(tr("Dismiss"));
    dismissButton->setObjectName(u"SignInPromptDismiss"_s);
    dismissButton->setFlat(true);
    dismissButton->setCursor(Qt::PointingHandCursor);
    dismissButton->setFocusPolicy(Qt::NoFocus);
    dismissButton->setFont(uiFont(10));
    dismissButton->setStyleSheet(u"QPushButton{background:transparent;border:none;color:rgba(255,255,255,0.40);}"_s);
    buttons->addWidget(dismissButton);
    layout->addLayout(buttons);

    m_firstShow = makeTimer(this, kSignInFirstShowMs, true);
    m_recheck = makeTimer(this, kSignInRecheckMs, false);
    m_autoHide = makeTimer(this, kSignInAutoHideMs, true);
    connect(m_firstShow, &QTimer::timeout, this, &SignInPromptOverlay::firstCheck);
    connect(m_recheck, &QTimer::timeout, this, &SignInPromptOverlay::recheck);
    connect(m_autoHide, &QTimer::timeout, this, &QWidget::hide);
    // The recheck timer runs on, so the card comes back at a later check if the operator does not
    // complete the sign-in.
    connect(signIn, &QPushButton::clicked, this, [this] {
        m_autoHide->stop();
        hide();
        emit signInRequested();
    });
    connect(dismissButton, &QPushButton::clicked, this, &SignInPromptOverlay::dismiss);

    // Hidden explicitly, as a child would otherwise appear together with its parent when that is
    // first shown.
    hide();
}

bool SignInPromptOverlay::shouldShow() const
{
    // A missing setting reads as not dismissed. A stored dismissal outlasts the program run and
    // wins whatever the session holds.
    if (QSettings().value(kDismissedKey, false).toBool())
        return false;
    return AccountSession::instance().accessToken().isEmpty();
}

// When the card is not due, no timer starts at all, so a later sign-out brings it up only if start
// or showIfNeeded is called again.
void SignInPromptOverlay::start()
{
    if (shouldShow())
        m_firstShow->start();
}

void SignInPromptOverlay::firstCheck()
{
    // Returning here also leaves the recheck timer unstarted.
    if (!shouldShow())
        return;
    if (!isBusy())
        showIfNeeded();
    // Started even when the owner was busy: the showing skipped above is made up for at a recheck,
    // not as soon as the owner is free.
    m_recheck->start();
}

// While the owner is busy this changes nothing, so a card already on screen stays until its
// auto-hide. Otherwise showIfNeeded also hides a card that is no longer due.
void SignInPromptOverlay::recheck()
{
    if (!isBusy())
        showIfNeeded();
}

void SignInPromptOverlay::showIfNeeded()
{
    if (!shouldShow()) {
        m_autoHide->stop();
        hide();
        return;
    }
    // The order matters: reposition reads the width and height that adjustSize settles.
    adjustSize();
    reposition();
    show();
    raise();
    // Starting a running timer restarts it, so a card that is already visible gets its full time
    // again.
    m_autoHide->start();
}

void SignInPromptOverlay::reposition()
{
    const QWidget* owner = parentWidget();
    if (!owner)
        return;
    // In a parent of 1280 by 720, a card 320 wide and 120 high goes to x = 1280 - 320 - 20 = 940
    // and y = 720 - 120 - 20 = 580.
    move(owner->width() - width() - kCornerMargin, owner->height() - height() - kCornerMargin);
}

void SignInPromptOverlay::hideIfNoLongerNeeded()
{
    if (shouldShow())
        return;
    hide();
    m_firstShow->stop();
    m_recheck->stop();
    m_autoHide->stop();
}

bool SignInPromptOverlay::isBusy() const
{
    // The first test guards the call: invoking an empty std::function throws.
    return busy && busy();
}

void SignInPromptOverlay::dismiss()
{
    QSettings().setValue(kDismissedKey, true);
    m_autoHide->stop();
    hide();
    // The first-show timer needs no stop: if it were still pending, firstCheck would find the
    // dismissal stored and return.
    m_recheck->stop();
}

} // namespace ryx
