#pragma once

#include "model/service/Cue.h"

#include <QString>
#include <QStringList>

namespace ryx::propresenter {

// What reading one presentation gave. A fresh result is a failure with a custom cue of
// its own new id; a successful read makes the cue a song with its text slides.
struct PresentationImport {
    bool ok = false;
    QString error; // the user-facing message; empty on success
    QString title;
    Cue cue;
};

// A cue group (name, colour text, member cue identifiers), or while slides are built the
// text of one slide (group name, colour text, lines).
struct LabeledList {
    QString label;
    QString color;
    QStringList items;
};

} // namespace ryx::propresenter
