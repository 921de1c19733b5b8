/*
 * Turns a cue's kind and a slide count into translated words for display.
 */
#include "workspaces/edit/ShownCueWords.h"

#include <QCoreApplication>

namespace ryx {

namespace {

// A free function has no tr() of its own, so the translation context is named here; translations
// are found under "ShownCueWords".
QString text(const char* source)
{
    return QCoreApplication::translate("ShownCueWords", source);
}

} // namespace

QString shownCueKind(const Cue& cue)
{
    switch (cue.kind) {
    case CueKind::Song:
        return text("Song");
    case CueKind::Scripture:
        return text("Scripture");
    case CueKind::Media:
        // The empty check must come first, since constFirst() on an empty list is undefined.
        if (!cue.slides.isEmpty() && cue.slides.constFirst().kind == SlideKind::Image)
            return text("Picture");
        if (!cue.slides.isEmpty() && cue.slides.constFirst().kind == SlideKind::Video)
            return text("Video");
        return text("Media");
    case CueKind::Announcement:
        return text("Announcement");
    case CueKind::Sermon:
        return text("Sermon");
    case CueKind::Presentation:
        return text("Presentation");
    case CueKind::LowerThird:
        return text("Lower third");
    case CueKind::Prayer:
        return text("Prayer");
    case CueKind::Offering:
        return text("Offering");
    case CueKind::Timer:
        return text("Timer");
    case CueKind::Custom:
        // With no default label, a compiler can warn about a kind left out of the switch.
        break;
    }
    return text("Custom");
}

QString slideCountText(qsizetype count)
{
    // Zero takes the plural: "0 slides".
    return count == 1 ? text("1 slide") : text("%1 slides").arg(count);
}

} // namespace ryx
