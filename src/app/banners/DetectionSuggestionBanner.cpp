#include "app/banners/DetectionSuggestionBanner.h"

#include "app/banners/SuggestionStrip.h"
#include "panels/PlainText.h"
#include "render/widgets/Fonts.h"

#include <QLabel>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace ryx {

namespace {
constexpr int kTimeoutMs = 90000;
} // namespace

DetectionSuggestionBanner::DetectionSuggestionBanner(QWidget* parent)
    : QWidget(parent)
{
    SuggestionStripLook look;
    look.name = u"DetectionSuggestionBanner"_s;
    look.bottomRule = u"2px solid #f59e0b"_s;
    look.verticalMargin = 6;
    look.caption = tr("DETECTION SUGGESTS");
    look.captionColor = u"rgba(255,255,255,0.8)"_s;
    look.textName = u"DetectionSuggestionDetail"_s;
    look.actionName = u"DetectionSuggestionTake"_s;
    look.actionText = tr("TAKE LIVE");
    look.actionFont = monoFontSpaced(9, 1.0);
    look.dismissName = u"DetectionSuggestionDismiss"_s;
    look.dismissTip = tr("Dismiss");
    look.keepFocus = true;
    const SuggestionStrip strip = buildSuggestionStrip(this, look);
    m_detail = strip.text;

    // Both buttons stop the time-out: once answered, a late time-out would tell the controller
    // "dismissed" about a suggestion that is already taken or gone.
    connect(strip.action, &QToolButton::clicked, this, [this] {
        m_timer.stop();
        hide();
        emit takeRequested();
    });
    connect(strip.dismiss, &QToolButton::clicked, this, [this] {
        m_timer.stop();
        hide();
        emit dismissed();
    });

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
    setPlainLabelText(m_detail, detail.isEmpty() ? title : u"%1 — %2"_s.arg(title, detail));
    show();
    m_timer.start();
}

} // namespace ryx
