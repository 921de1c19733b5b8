#pragma once

#include "model/service/Cue.h"

#include <QString>
#include <QStringList>

namespace ryx {

class BibleService;

// The texts of verses first..last of a chapter in the service's current translation, in
// order, without the empty ones; none when last is below first.
QStringList chapterVerseTexts(const BibleService& bible, const QString& book, int chapter, int first, int last);

// A scripture cue with a fresh id: one scripture slide holding the verses, with the title
// as its reference.
Cue makeScriptureCue(const QString& title, const QString& translation, const QStringList& verses);

} // namespace ryx
