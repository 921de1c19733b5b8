#pragma once

#include "model/service/Slide.h"

#include <QList>
#include <QString>

namespace ryx {

// "1 song", "0 songs", "3 themes".
QString countedNoun(int count, const QString& noun);

// The slides with the verse text of every licensed scripture slide replaced by a notice
// that it was not exported; everything else as it was.
QList<Slide> redactLicensedScripture(const QList<Slide>& slides);

} // namespace ryx
