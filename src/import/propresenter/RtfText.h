#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QColor>
#include <QList>
#include <QString>
#include <QStringList>

// Slide text is kept as small RTF documents, inside protobuf messages and inside older
// XML documents. This reads the small subset the importers need: plain lyric lines, and
// the largest font size, text colour and alignment for themes. It is no general RTF
// parser. Everything here is pure and safe on any thread.
namespace ryx::propresenter {

// The deepest message level below the top at which RTF documents are still looked for.
inline constexpr int kRtfSearchDepth = 24;

// Every RTF document in the message tree, depth first in document order. Payloads of five
// bytes or fewer are neither collected nor entered.
QList<QByteArray> collectRtf(QByteArrayView message, int maxDepth);

// The non-empty, trimmed text lines of an RTF document.
QStringList rtfToLines(QByteArrayView rtf);

// Largest \fs size in points into pointSize; true when the document names one. colour
// and alignment (0 leading, 1 centre, 2 trailing) are optional and keep what the caller
// passed unless the document sets them.
bool readRtfStyle(QByteArrayView rtf, double* pointSize, QColor* colour = nullptr, int* alignment = nullptr);

// A run of escaped bytes: strict UTF-8 when two or more bytes decode cleanly, else one
// Windows-1252 character per byte.
QString decodeEscapedBytes(QByteArrayView bytes);

// Removes U+200B, U+200C, U+200D and U+FEFF; returns how many were removed.
int stripZeroWidth(QString& text);

} // namespace ryx::propresenter
