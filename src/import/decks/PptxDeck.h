#pragma once

#include "model/service/Cue.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace ryx {

// One slide of a PowerPoint deck.
struct PptxSlide {
    QStringList lines;  // non-empty paragraph texts in document order
    QString imagePath;  // the copied picture of a slide without text, else empty
};

struct PptxDeck {
    bool ok = false;    // at least one slide was read
    QString error;
    QList<PptxSlide> slides; // presentation order
};

// Reads a ".pptx" without an office program. Only the parts it reads are unpacked, into a
// temporary folder removed on return: the presentation and relationship parts, the slide
// parts, then the one picture of each slide without text, which is copied into
// `mediaFolder` (when empty, a new "ImportedDecks/<id>" folder in the application data
// folder is made on the first copy). Works on files only; safe on any thread.
PptxDeck readPptxDeck(const QString& path, const QString& mediaFolder);

// A presentation cue: a text slide for every deck slide with text, an image slide
// (fitted) for every one with only a picture. Every id is a new "pptx-" id.
Cue makeCueFromPptx(const QList<PptxSlide>& slides, const QString& title);

// "pptx-" followed by the first 8 lower-case hexadecimal digits of a new UUID.
QString newPptxId();

} // namespace ryx
