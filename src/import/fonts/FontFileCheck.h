#pragma once

#include <QByteArrayView>

namespace ryx {

// The largest font file taken in.
inline constexpr qint64 kMaxFontFileBytes = qint64(256) << 20;

// A structural check of a TrueType or OpenType font or collection before it goes near
// the font database: the header ("\0\1\0\0", "OTTO" or "ttcf"), every table directory and
// every table inside the file, and the tables a font cannot do without (cmap, head, hhea,
// hmtx, maxp, name, and glyf with loca or CFF / CFF2 outlines). Pure; safe anywhere.
bool isStructurallyValidFont(QByteArrayView bytes);

} // namespace ryx
