/*
 * Collects the names of lost displays and sums them up in one line of text. addLostDisplay stores
 * a name, and refresh derives both the text and the visibility from the list. The dismiss button
 * shares clearLostDisplays with outside callers, so closing the strip also resets the count.
 */
#include "app/banners/HotPlugBanner.h"

#include "render/widgets/Fonts.h"
#include "render/widgets/TintedSvg.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace ryx {

namespace {
const QString kAmber = u"#f59e0b"_s;
const QString kWhiteText = u"color:white;background:transparent;"_s;
} // namespace

HotPlugBanner::HotPlugBanner(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(u"HotPlugBanner"_s);
    setAttribute(Qt::WA_StyledBackground, true);
    setStyleSheet(u"#HotPlugBanner{background:%1;}"_s.arg(kAmber));

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(16, 8, 16, 8);
    layout->setSpacing(8);

    auto* icon = new QLabel;
    icon->setPixmap(tintedSvgPixmap(u"bolt"_s, Qt::white, 15));
    layout->addWidget(icon);

    auto* column = new QVBoxLayout;
    column->setSpacing(1);
    auto* caption = new QLabel(tr("DISPLAY LOST"));
    caption->setFont(monoFontSpaced(9, 1.5));
    caption->setStyleSheet(kWhiteText);
    column->addWidget(caption);
    // The detail carries display names from the system, so markup in them stays text.
    m_detail = new QLabel;
    m_detail->setObjectName(u"HotPlugDetail"_s);
    // Set before a name arrives, because a QLabel otherwise guesses from the text whether it is
    // rich text.
    m_detail->setTextFormat(Qt::PlainText);
    m_detail->setFont(uiFont(12));
    m_detail->setWordWrap(false);
    m_detail->setStyleSheet(kWhiteText);
    column->addWidget(m_detail);
    layout->addLayout(column);
    layout->addStretch(1);

    m_reassign = new QToolButton;
    m_reassign->setObjectName(u"HotPlugReassign"_s);
    m_reassign->setText(tr("REASSIGN"));
    m_reassign->setCursor(Qt::PointingHandCursor);
    m_reassign->setFont(monoFontSpaced(9, 1.0));
    m_reassign->setStyleSheet(u"QToolButton{color:white;background:rgba(255,255,255,0.2);border:none;"
                              u"border-radius:9px;padding:3px 10px;}"_s);
    // Passes the click on as a signal; the list and the strip stay as they are until
    // clearLostDisplays is called.
    connect(m_reassign, &QToolButton::clicked, this, &HotPlugBanner::reassignRequested);
    layout->addWidget(m_reassign);

    m_dismiss = new QToolButton;
    m_dismiss->setObjectName(u"HotPlugDismiss"_s);
    m_dismiss->setIcon(tintedSvgIcon(u"xmark"_s, QColor(255, 255, 255, 200), 12));
    m_dismiss->setIconSize(QSize(12, 12));
    m_dismiss->setToolTip(tr("Dismiss"));
    m_dismiss->setCursor(Qt::PointingHandCursor);
    m_dismiss->setStyleSheet(u"QToolButton{border:none;background:transparent;}"_s);
    // Dismissing forgets the names as well. A display that is still missing is named again only
    // after another addLostDisplay call for it.
    connect(m_dismiss, &QToolButton::clicked, this, &HotPlugBanner::clearLostDisplays);
    layout->addWidget(m_dismiss);

    hide();
}

void HotPlugBanner::addLostDisplay(const QString& name)
{
    const QString display = name.isEmpty() ? tr("Display") : name;
    if (!m_lost.contains(display))
        m_lost.append(display);
    refresh();
}

void HotPlugBanner::clearLostDisplays()
{
    m_lost.clear();
    hide();
}

void HotPlugBanner::refresh()
{
    if (m_lost.isEmpty()) {
        hide();
        return;
    }
    // With three names in the list the text begins with the first and "(+2 more)"; with one name
    // this part stays empty.
    const QString more = m_lost.size() >= 2 ? tr(" (+%1 more)").arg(m_lost.size() - 1) : QString();
    // Both filled in one pass, so a '%' in a display's name is never read as a place.
    m_detail->setText(tr("%1%2 disconnected — Ctrl+Shift+, to reassign").arg(m_lost.constFirst(), more));
    show();
}

} // namespace ryx
