#include "detection/SongSuggestionBanner.h"

#include <QLabel>
#include <QToolButton>

namespace ryx {

SongSuggestionBanner::SongSuggestionBanner(QWidget* parent)
    : QWidget(parent)
{
    hide();
}

void SongSuggestionBanner::showSuggestion(const QString& text, const QString& searchUrl)
{
    Q_UNUSED(text)
    m_searchUrl = searchUrl;
}

} // namespace ryx
