#pragma once

#include <QMap>
#include <QSet>
#include <QString>
#include <QStringList>

namespace ryx {

// Lyric word -> the forms in which speech recognition hears it, each one or more lower-case
// words separated by single spaces.
using SoundsLikeTable = QMap<QString, QStringList>;

// The fixed table of biblical and worship words that recognisers mishear; built once.
const SoundsLikeTable& soundsLikeTable();

// Words too common to vouch for a correction when they stand next to a heard form.
const QSet<QString>& soundsLikeStopWords();

} // namespace ryx
