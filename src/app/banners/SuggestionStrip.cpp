/*
 * Builds the common widget tree of the detection banners from a description and returns the three
 * parts that the caller fills or connects. It connects no signals and keeps no state, so showing,
 * hiding and reacting to clicks stay with the banner.
 */
#include "app/banners/SuggestionStrip.h"

#include "render/widgets/Fonts.h"
#include "render/widgets/TintedSvg.h"

#include <QColor>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWidget>

using namespace Qt::StringLiterals;

namespace ryx {

// The banner must not have a layout yet, since Qt refuses to install a second one; so call this
// once per banner.
SuggestionStrip buildSuggestionStrip(QWidget* banner, const SuggestionStripLook& look)
{
    banner->setObjectName(look.name);
    banner->setAttribute(Qt::WA_StyledBackground, true);
    // The name must match the object name set above, or the rule finds nothing. For
    // SongSuggestionBanner the selector is #SongSuggestionBanner, which keeps the bottom border
    // off the labels and buttons inside.
    banner->setStyleSheet(u"#%1{background:#1a1a1a;border-bottom:%2;}"_s.arg(look.name, look.bottomRule));

    auto* layout = new QHBoxLayout(banner);
    layout->setContentsMargins(16, look.verticalMargin, 16, look.verticalMargin);
    layout->setSpacing(8);

    auto* icon = new QLabel;
    icon->setPixmap(tintedSvgPixmap(u"music.note"_s, Qt::white, 15));
    layout->addWidget(icon);

    SuggestionStrip strip;
    auto* column = new QVBoxLayout;
    column->setSpacing(1);
    auto* caption = new QLabel(look.caption);
    caption->setFont(monoFontSpaced(9, 1.5));
    caption->setStyleSheet(u"color:%1;background:transparent;"_s.arg(look.captionColor));
    column->addWidget(caption);
    strip.text = new QLabel;
    strip.text->setObjectName(look.textName);
    strip.text->setFont(uiFont(12));
    strip.text->setWordWrap(look.wrapText);
    strip.text->setStyleSheet(u"color:white;background:transparent;"_s);
    column->addWidget(strip.text);
    // The stretch gives spare width to the text and pushes the buttons to the right edge. Joining
    // the banner's layout also makes the banner the parent of the caption and the text.
    layout->addLayout(column, 1);

    strip.action = new QToolButton;
    strip.action->setObjectName(look.actionName);
    strip.action->setText(look.actionText);
    strip.action->setCursor(Qt::PointingHandCursor);
    strip.action->setFont(look.actionFont);
    strip.action->setStyleSheet(u"QToolButton{color:white;background:rgba(255,255,255,0.2);border:none;"
                                u"border-radius:9px;padding:3px 10px;}"_s);
    layout->addWidget(strip.action);

    strip.dismiss = new QToolButton;
    strip.dismiss->setObjectName(look.dismissName);
    strip.dismiss->setIcon(tintedSvgIcon(u"xmark"_s, QColor(255, 255, 255, 200), 12));
    strip.dismiss->setIconSize(QSize(12, 12));
    strip.dismiss->setToolTip(look.dismissTip);
    strip.dismiss->setCursor(Qt::PointingHandCursor);
    strip.dismiss->setStyleSheet(u"QToolButton{border:none;background:transparent;}"_s);
    layout->addWidget(strip.dismiss);

    // NoFocus shuts out the Tab key as well as clicks, so these buttons are then reachable by
    // mouse only.
    if (look.keepFocus) {
        strip.action->setFocusPolicy(Qt::NoFocus);
        strip.dismiss->setFocusPolicy(Qt::NoFocus);
    }
    // The pointers stay valid only as long as the banner, which owns the widgets.
    return strip;
}

} // namespace ryx
