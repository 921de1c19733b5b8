#include "app/banners/DetectionSuggestionBanner.h"

#include <QLabel>

namespace ryx {

DetectionSuggestionBanner::DetectionSuggestionBanner(QWidget* parent)
    : QWidget(parent)
{
    hide();
}

void DetectionSuggestionBanner::showSuggestion(const QString& title, const QString& detail)
{
    Q_UNUSED(title)
    Q_UNUSED(detail)
}

} // namespace ryx
