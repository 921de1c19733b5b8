/*
 * Fills the shared suggestion strip with the song banner's names and texts and shows it for a
 * limited time. Each showSuggestion replaces the text and the search address together and restarts
 * the timer; the action button, the dismiss button and the time-out all end in hiding the banner.
 */
#include "app/banners/SongSuggestionBanner.h"

#include "app/banners/SuggestionStrip.h"
#include "panels/PlainText.h"
#include "render/widgets/Fonts.h"

#include <QDesktopServices>
#include <QLabel>
#include <QToolButton>
#include <QUrl>

using namespace Qt::StringLiterals;

namespace ryx {

namespace {
constexpr int kHideAfterMs = 30000;
} // namespace

SongSuggestionBanner::SongSuggestionBanner(QWidget* parent)
    : QWidget(parent)
{
    // keepFocus stays at its default of false, so the buttons keep Qt's usual focus policy.
    SuggestionStripLook look;
    look.name = u"SongSuggestionBanner"_s;
    look.bottomRule = u"1px solid #2a2a2a"_s;
    look.verticalMargin = 8;
    look.caption = tr("SONG HEARD");
    look.captionColor = u"white"_s;
    look.textName = u"SongSuggestionText"_s;
    look.wrapText = true;
    look.actionName = u"SongSuggestionFind"_s;
    look.actionText = tr("Find on SongSelect");
    look.actionFont = uiFont(12);
    look.dismissName = u"SongSuggestionDismiss"_s;
    look.dismissTip = tr("Dismiss");
    const SuggestionStrip strip = buildSuggestionStrip(this, look);
    // The strip is a local bundle of pointers; the widgets themselves belong to this banner.
    m_text = strip.text;
    m_findButton = strip.action;
    connect(m_findButton, &QToolButton::clicked, this, [this] {
        // The address is read at the click, so the one from the latest suggestion opens.
        if (!m_searchUrl.isEmpty())
            QDesktopServices::openUrl(QUrl(m_searchUrl));
        hide();
    });
    connect(strip.dismiss, &QToolButton::clicked, this, &QWidget::hide);

    // Hiding leaves the timer running; its time-out on a hidden banner changes nothing.
    m_hideTimer.setSingleShot(true);
    m_hideTimer.setInterval(kHideAfterMs);
    connect(&m_hideTimer, &QTimer::timeout, this, &QWidget::hide);

    hide();
}

void SongSuggestionBanner::showSuggestion(const QString& text, const QString& searchUrl)
{
    // The text carries a song title named from outside, so markup in it stays text.
    setPlainLabelText(m_text, text);
    m_searchUrl = searchUrl;
    // Without an address the button would only hide the banner, so it is not offered.
    m_findButton->setVisible(!searchUrl.isEmpty());
    show();
    m_hideTimer.start();
}

} // namespace ryx
