#pragma once

#include "import/propresenter/ThemeImport.h"

#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringList>

// Theme documents, read without a schema: a text element is any nested message with a
// name (field 2) whose text size can be read, from RTF below it or from a stored double.
// Only the main and a secondary text style reach the theme. Pure and safe on any thread.
namespace ryx::propresenter {

// The deepest message level below the top at which elements are still looked for.
inline constexpr int kThemeElementDepth = 14;

// Every file named "Theme" (any case) below the folder's "Themes" sub-folder, or below the
// folder itself when it has none; sorted without regard to case.
QStringList findThemeFiles(const QString& folder);

// The file read whole (within the document cap); the theme is named after its folder.
ThemeImport readThemeFile(const QString& path);

ThemeImport readTheme(QByteArrayView bytes, const QString& name);

// Appends the elements found at depth and below, depth first, a parent before the
// elements inside it.
void collectTextElements(QByteArrayView message, QList<ThemeTextElement>& elements, int depth);

// The doubles at every byte offset (unaligned, little-endian) that look like a font size:
// whole numbers from 8 to 800, in offset order.
QList<double> fontSizeCandidates(QByteArrayView bytes);

} // namespace ryx::propresenter
