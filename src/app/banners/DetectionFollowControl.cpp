/*
 * Builds three checkable buttons whose position in m_segments is the mode number. A click and an
 * outside call both go through setMode, which rewrites the checked state of the whole row. The
 * signal comes from the click handler alone, so an owner may answer modeRequested by calling
 * setMode without starting a loop.
 */
#include "app/banners/DetectionFollowControl.h"

#include "render/widgets/Fonts.h"

#include <QColor>
#include <QHBoxLayout>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace ryx {

DetectionFollowControl::DetectionFollowControl(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(u"DetectionFollowControl"_s);
    // A QWidget subclass doesn't paint a style sheet background by itself; this attribute makes it
    // do so.
    setAttribute(Qt::WA_StyledBackground, true);
    setStyleSheet(u"#DetectionFollowControl{background:%1;border:1px solid rgba(255,255,255,0.12);"
                  u"border-radius:8px;}"_s.arg(u"#1a1a1a"_s));

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(1, 1, 1, 1);
    layout->setSpacing(0);

    struct Segment {
        QString text;
        QString toolTip;
        QString colour;
    };
    const Segment segments[] = {
        {tr("FOLLOW"), tr("Follow — detection takes songs and verses live and follows the slides."), u"#22c55e"_s},
        {tr("SUGGEST"),
         tr("Suggest — detection keeps listening and offers what it heard; it never changes the screens."),
         u"#f59e0b"_s},
        {tr("HOLD"), tr("Hold — detection keeps listening but never changes the screens. Ctrl+Shift+H toggles Hold."),
         u"#ef4444"_s},
    };
    for (const Segment& segment : segments) {
        auto* button = new QToolButton(this);
        button->setCheckable(true);
        button->setText(segment.text);
        button->setToolTip(segment.toolTip);
        button->setFocusPolicy(Qt::NoFocus);
        button->setCursor(Qt::PointingHandCursor);
        button->setFont(monoFontSpaced(8, 1.0));
        QColor checked(segment.colour);
        // HexArgb puts the alpha first, as style sheets expect: 0.65 turns #22c55e into #a622c55e.
        checked.setAlphaF(0.65);
        button->setStyleSheet(u"QToolButton{color:rgba(255,255,255,0.5);background:transparent;border:none;"
                              u"border-radius:7px;padding:1px 5px;}"
                              u"QToolButton:checked{color:white;background:%1;}"_s.arg(checked.name(QColor::HexArgb)));
        // Read before the append below, so the buttons get 0, 1 and 2; the lambda keeps its own
        // copy.
        const int mode = int(m_segments.size());
        // Not an exclusive group: a mode outside 0..2 has to leave every segment unchecked, and a
        // click on the checked segment (which unchecks it first) has to leave it checked.
        connect(button, &QToolButton::clicked, this, [this, mode] {
            setMode(mode);
            emit modeRequested(mode);
        });
        layout->addWidget(button);
        m_segments.append(button);
    }
    setMode(0);
}

void DetectionFollowControl::setMode(int mode)
{
    // Mode 1 gives unchecked, checked, unchecked. setChecked doesn't emit clicked, so the handlers
    // stay quiet.
    for (qsizetype i = 0; i < m_segments.size(); ++i)
        m_segments.at(i)->setChecked(i == mode);
}

} // namespace ryx
