/*
 * Lays out a fixed amber strip, an icon beside one wrapping sentence, which starts hidden and has
 * no logic after construction.
 */
#include "app/banners/DetectionMicBanner.h"

#include "render/widgets/Fonts.h"
#include "render/widgets/TintedSvg.h"

#include <QHBoxLayout>
#include <QLabel>

using namespace Qt::StringLiterals;

namespace ryx {

DetectionMicBanner::DetectionMicBanner(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(u"DetectionMicBanner"_s);
    setAttribute(Qt::WA_StyledBackground, true);
    setStyleSheet(u"#DetectionMicBanner{background:%1;}"_s.arg(u"#f59e0b"_s));

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(16, 8, 16, 8);
    layout->setSpacing(8);

    auto* icon = new QLabel;
    icon->setPixmap(tintedSvgPixmap(u"waveform.slash"_s, Qt::white, 15));
    layout->addWidget(icon);

    auto* text = new QLabel(tr("Detection microphone lost — listening stopped"));
    text->setFont(uiFont(12));
    text->setStyleSheet(u"color:white;background:transparent;"_s);
    text->setWordWrap(true);
    layout->addWidget(text, 1);

    // An explicit hide keeps the strip closed when its parent is shown; a child widget not hidden
    // this way would appear together with the parent.
    hide();
}

} // namespace ryx
