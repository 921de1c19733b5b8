#include "detection/SongSuggestionBanner.h"

#include "panels/PlainText.h"
#include "render/widgets/Fonts.h"
#include "render/widgets/TintedSvg.h"

#include <QColor>
#include <QDesktopServices>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace ryx {

namespace {
constexpr int kHideAfterMs = 30000;
const QString kWhiteText = u"color:white;background:transparent;"_s;
} // namespace

SongSuggestionBanner::SongSuggestionBanner(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(u"SongSuggestionBanner"_s);
    setAttribute(Qt::WA_StyledBackground, true);
    setStyleSheet(u"#SongSuggestionBanner{background:%1;border-bottom:1px solid %2;}"_s.arg(
        QColor(26, 26, 26).name(), QColor(42, 42, 42).name()));

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(16, 8, 16, 8);
    layout->setSpacing(8);

    auto* icon = new QLabel;
    icon->setPixmap(tintedSvgPixmap(u"music.note"_s, QColor(255, 255, 255), 15));
    layout->addWidget(icon);

    auto* column = new QVBoxLayout;
    column->setSpacing(1);
    auto* caption = new QLabel(tr("SONG HEARD"));
    caption->setFont(monoFontSpaced(9, 1.5));
    caption->setStyleSheet(kWhiteText);
    column->addWidget(caption);
    // The text carries a song title named from outside, so markup in it stays text.
    m_text = new QLabel;
    m_text->setObjectName(u"SongSuggestionText"_s);
    m_text->setFont(uiFont(12));
    m_text->setWordWrap(true);
    m_text->setStyleSheet(kWhiteText);
    column->addWidget(m_text);
    layout->addLayout(column, 1);

    m_findButton = new QToolButton;
    m_findButton->setObjectName(u"SongSuggestionFind"_s);
    m_findButton->setText(tr("Find on SongSelect"));
    m_findButton->setCursor(Qt::PointingHandCursor);
    m_findButton->setFont(uiFont(12));
    m_findButton->setStyleSheet(u"QToolButton{color:white;background:rgba(255,255,255,0.2);border:none;"
                                u"border-radius:9px;padding:3px 10px;}"_s);
    connect(m_findButton, &QToolButton::clicked, this, [this] {
        if (!m_searchUrl.isEmpty())
            QDesktopServices::openUrl(QUrl(m_searchUrl));
        hide();
    });
    layout->addWidget(m_findButton);

    auto* dismiss = new QToolButton;
    dismiss->setObjectName(u"SongSuggestionDismiss"_s);
    dismiss->setCursor(Qt::PointingHandCursor);
    dismiss->setToolTip(tr("Dismiss"));
    dismiss->setIcon(tintedSvgIcon(u"xmark"_s, QColor(255, 255, 255, 200), 12));
    dismiss->setIconSize(QSize(12, 12));
    dismiss->setStyleSheet(u"QToolButton{border:none;background:transparent;}"_s);
    connect(dismiss, &QToolButton::clicked, this, &QWidget::hide);
    layout->addWidget(dismiss);

    // Hiding leaves the timer running; its time-out on a hidden banner changes nothing.
    m_hideTimer.setSingleShot(true);
    m_hideTimer.setInterval(kHideAfterMs);
    connect(&m_hideTimer, &QTimer::timeout, this, &QWidget::hide);

    hide();
}

void SongSuggestionBanner::showSuggestion(const QString& text, const QString& searchUrl)
{
    setPlainLabelText(m_text, text);
    m_searchUrl = searchUrl;
    m_findButton->setVisible(!searchUrl.isEmpty());
    show();
    m_hideTimer.start();
}

} // namespace ryx
