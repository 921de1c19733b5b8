#pragma once

#include "model/service/Slide.h"

#include <QString>
#include <QStringList>

namespace ryx {

// A fresh scripture slide showing the verses of reference in translation; every other field
// keeps its default.
Slide makeScriptureSlide(const QString& reference, const QString& translation, const QStringList& verseTexts);

} // namespace ryx
