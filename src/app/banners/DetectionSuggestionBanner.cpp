#include "app/banners/DetectionSuggestionBanner.h"

#include "panels/PlainText.h"
#include "render/widgets/Fonts.h"
#include "render/widgets/TintedSvg.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace ryx {

namespace {
constexpr int kTimeoutMs = 90000;
} // namespace

DetectionSuggestionBanner::DetectionSuggestionBanner(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(u"DetectionSuggestionBanner"_s);
    setAttribute(Qt::WA_StyledBackground, true);
    setStyleSheet(u"#DetectionSuggestionBanner{background:%1;border-bottom:2px solid %2;}"_s.arg(u"#1a1a1a"_s,
                                                                                                 u"#f59e0b"_s));

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(16, 6, 16, 6);
    layout->setSpacing(8);

    auto* icon = new QLabel;
    icon->setPixmap(tintedSvgPixmap(u"music.note"_s, Qt::white, 15));
    layout->addWidget(icon);

    auto* column = new QVBoxLayout;
    column->setSpacing(1);
    auto* caption = new QLabel(tr("DETECTION SUGGESTS"));
    caption->setFont(monoFontSpaced(9, 1.5));
    caption->setStyleSheet(u"color:rgba(255,255,255,0.8);background:transparent;"_s);
    column->addWidget(caption);
    m_detail = new QLabel;
    m_detail->setObjectName(u"DetectionSuggestionDetail"_s);
    m_detail->setFont(uiFont(12));
    m_detail->setStyleSheet(u"color:white;background:transparent;"_s);
    column->addWidget(m_detail);
    layout->addLayout(column, 1);

    // Both buttons stop the time-out: once answered, a late time-out would tell the controller
    // "dismissed" about a suggestion that is already taken or gone.
    auto* take = new QToolButton;
    take->setObjectName(u"DetectionSuggestionTake"_s);
    take->setText(tr("TAKE LIVE"));
    take->setCursor(Qt::PointingHandCursor);
    take->setFocusPolicy(Qt::NoFocus);
    take->setFont(monoFontSpaced(9, 1.0));
    take->setStyleSheet(u"QToolButton{color:white;background:rgba(255,255,255,0.2);border:none;"
                        u"border-radius:9px;padding:3px 10px;}"_s);
    connect(take, &QToolButton::clicked, this, [this] {
        m_timer.stop();
        hide();
        emit takeRequested();
    });
    layout->addWidget(take);

    auto* dismiss = new QToolButton;
    dismiss->setObjectName(u"DetectionSuggestionDismiss"_s);
    dismiss->setIcon(tintedSvgIcon(u"xmark"_s, QColor(255, 255, 255, 200), 12));
    dismiss->setIconSize(QSize(12, 12));
    dismiss->setToolTip(tr("Dismiss"));
    dismiss->setCursor(Qt::PointingHandCursor);
    dismiss->setFocusPolicy(Qt::NoFocus);
    dismiss->setStyleSheet(u"QToolButton{border:none;background:transparent;}"_s);
    connect(dismiss, &QToolButton::clicked, this, [this] {
        m_timer.stop();
        hide();
        emit dismissed();
    });
    layout->addWidget(dismiss);

    m_timer.setSingleShot(true);
    m_timer.setInterval(kTimeoutMs);
    connect(&m_timer, &QTimer::timeout, this, [this] {
        hide();
        emit dismissed();
    });

    hide();
}

void DetectionSuggestionBanner::showSuggestion(const QString& title, const QString& detail)
{
    if (title.isEmpty()) {
        m_timer.stop();
        hide();
        return;
    }
    // Both filled in one pass, so a '%' in the title is never read as a place.
    setPlainLabelText(m_detail, detail.isEmpty() ? title : tr("%1 — %2").arg(title, detail));
    show();
    m_timer.start();
}

} // namespace ryx
