/*
 * Turns the store's list of pending devices into a column of cards and carries the operator's
 * answers back. The store's changed signal drives rebuild, which throws the old cards away, builds
 * new ones and ends in reposition; a resize of the host reaches reposition directly through the
 * event filter. The buttons only pass the device's id to the store: a click does not remove its
 * own card, which goes when the store next signals a change.
 */
#include "app/banners/RemoteApprovalBanner.h"

#include "remote/RemoteAccessStore.h"
#include "remote/RemoteDevice.h"
#include "render/widgets/Fonts.h"
#include "render/widgets/TintedSvg.h"
#include "render/widgets/WidgetFactories.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace ryx {

namespace {

constexpr int kCardWidth = 320;
constexpr int kRightInset = 24;
constexpr int kBottomInset = 32;

// Made without a parent; the layout it joins hands it to the card, which then owns it.
QLabel* cardLabel(const QString& text, const QFont& font, const QString& style, bool wordWrap)
{
    auto* label = new QLabel(text);
    label->setFont(font);
    label->setStyleSheet(style);
    label->setWordWrap(wordWrap);
    return label;
}

QToolButton* cardButton(const QString& text, const QString& objectName, const QString& background)
{
    auto* button = new QToolButton;
    button->setText(text);
    button->setObjectName(objectName);
    button->setStyleSheet(
        u"QToolButton{color:white;background:%1;border:none;border-radius:10px;padding:4px 12px;}"_s.arg(background));
    button->setCursor(Qt::PointingHandCursor);
    // A click leaves the keyboard focus where the operator was working.
    button->setFocusPolicy(Qt::NoFocus);
    button->setFont(monoFontSpaced(9, 1.0));
    return button;
}

} // namespace

RemoteApprovalBanner::RemoteApprovalBanner(RemoteAccessStore& store, QWidget* host)
    : QWidget(host)
    , m_store(&store)
    , m_host(host)
{
    setObjectName(u"RemoteApprovalBanner"_s);
    setAttribute(Qt::WA_TranslucentBackground, true);
    setFocusPolicy(Qt::NoFocus);

    m_layout = new QVBoxLayout(this);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(8);

    // A null host is allowed: nothing is watched then, and reposition returns at once.
    if (host)
        host->installEventFilter(this);
    connect(&store, &RemoteAccessStore::changed, this, &RemoteApprovalBanner::rebuild);
    // Devices that were already pending before the connection was made get their cards here.
    rebuild();
}

bool RemoteApprovalBanner::eventFilter(QObject* watched, QEvent* event)
{
    // By the time Qt delivers a resize event the host already has its new size, so reposition can
    // read it. The event is only observed: the base class's answer lets it go on to the host.
    if (watched == m_host && event->type() == QEvent::Resize)
        reposition();
    return QWidget::eventFilter(watched, event);
}

void RemoteApprovalBanner::rebuild()
{
    // Often runs inside the click of a button it replaces: old cards only go later.
    while (QLayoutItem* item = m_layout->takeAt(0)) {
        if (QWidget* widget = item->widget()) {
            // Deletion waits for the event loop; without hiding, the old card would stay visible
            // among the new ones until then.
            widget->hide();
            widget->deleteLater();
        }
        delete item;
    }
    // The guarded pointer turns null by itself when the store is destroyed.
    if (!m_store) {
        hide();
        return;
    }

    const QList<RemoteDevice> pending = m_store->pendingDevices();
    for (const RemoteDevice& device : pending) {
        auto* card = new QWidget;
        card->setObjectName(u"RemoteApprovalCard"_s);
        card->setAttribute(Qt::WA_StyledBackground, true);
        card->setFixedWidth(kCardWidth);
        // The id selector keeps the border on the card and off its children. Qt reads the
        // eight-digit colour as alpha first: 8c is 140 of 255, so the red border is about 55%
        // opaque, over a black that is 217 of 255, about 85%.
        card->setStyleSheet(u"#RemoteApprovalCard{background:rgba(0,0,0,217);border:1px solid %1;border-radius:6px;}"_s
                                .arg(u"#8cc8102e"_s));
        auto* row = new QHBoxLayout(card);
        row->setContentsMargins(12, 10, 12, 10);
        row->setSpacing(10);

        auto* icon = new QLabel;
        icon->setPixmap(tintedSvgPixmap(u"antenna.radiowaves.left.and.right"_s, Qt::white, 15));
        icon->setStyleSheet(u"background:transparent;border:none;"_s);
        row->addWidget(icon, 0, Qt::AlignTop);

        auto* column = new QVBoxLayout;
        column->setSpacing(2);
        column->addWidget(cardLabel(tr("PHONE REMOTE"), monoFontSpaced(9, 1.5),
                                    u"color:rgba(255,255,255,0.8);background:transparent;border:none;"_s, false));
        // The name comes from the network: shown as typed, never as markup.
        QLabel* question = cardLabel(tr("Allow ‘%1’ to control Kelvane?").arg(remoteDeviceLabel(device)), uiFont(12),
                                     u"color:white;background:transparent;border:none;"_s, true);
        question->setTextFormat(Qt::PlainText);
        column->addWidget(question);
        column->addWidget(cardLabel(tr("Until you answer, it can’t see or change anything."), uiFont(10),
                                    u"color:rgba(255,255,255,0.6);background:transparent;border:none;"_s, true));

        auto* buttons = new QHBoxLayout;
        buttons->setSpacing(8);
        buttons->setContentsMargins(0, 4, 0, 0);
        buttons->addStretch();
        QToolButton* deny = cardButton(tr("Deny"), u"RemoteApprovalDeny"_s, u"rgba(255,255,255,0.12)"_s);
        QToolButton* allow =
            cardButton(tr("Allow"), u"RemoteApprovalAllow"_s, defaultAccentColor().name(QColor::HexRgb));
        buttons->addWidget(deny);
        buttons->addWidget(allow);
        column->addLayout(buttons);
        // The column's labels and buttons had no parent until now; joining the row's layout makes
        // them children of the card.
        row->addLayout(column, 1);

        // Copied for the two handlers, because device refers into a list that is gone when this
        // function returns.
        const QString id = device.id;
        // The store is checked again at the click, since a card can still be on screen after the
        // store has gone.
        connect(deny, &QToolButton::clicked, this, [this, id] {
            if (m_store)
                m_store->deny(id);
        });
        connect(allow, &QToolButton::clicked, this, [this, id] {
            if (m_store)
                m_store->approve(id, QString());
        });
        m_layout->addWidget(card);
        // Shown now rather than on the layout's next turn, so the size below counts it.
        card->show();
    }

    // With nobody waiting the banner hides altogether, so no empty widget lies over the host's
    // corner.
    setVisible(!pending.isEmpty());
    reposition();
}

// Sizes the banner to its cards and measures its place from the host's far corner. In a host of
// 1280 by 720, a banner 320 wide and 150 high goes to x = 1280 - 24 - 320 = 936 and y = 720 - 32 -
// 150 = 538, so further cards make it grow upwards.
void RemoteApprovalBanner::reposition()
{
    if (!m_host)
        return;
    // Word-wrapped texts need their height for the cards' fixed width.
    const QSize hint = sizeHint();
    const int height = m_layout->hasHeightForWidth() ? m_layout->totalHeightForWidth(hint.width()) : hint.height();
    // Resized before the move, which reads the new width.
    resize(hint.width(), height);
    move(m_host->width() - kRightInset - width(), m_host->height() - kBottomInset - height);
    // Keeps the cards above siblings that were added or raised since the last time.
    raise();
}

} // namespace ryx
