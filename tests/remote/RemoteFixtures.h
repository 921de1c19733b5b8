#pragma once

// Running-order fixtures shared by the remote tests that read the phones' messages.
#include "model/service/Cue.h"
#include "model/service/Slide.h"

#include <QList>
#include <QString>

namespace remotetest {

inline ryx::Slide textSlide(const QString& line, const QString& label = {})
{
    ryx::Slide slide;
    slide.lines = {line};
    slide.sectionLabel = label;
    return slide;
}

// A cue titled "Title <id>".
inline ryx::Cue cueOf(const QString& id, const QList<ryx::Slide>& slides, ryx::CueKind kind = ryx::CueKind::Custom)
{
    ryx::Cue cue;
    cue.id = id;
    cue.title = QStringLiteral("Title ") + id;
    cue.kind = kind;
    cue.slides = slides;
    return cue;
}

} // namespace remotetest
