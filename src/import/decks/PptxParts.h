#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

// The steps of reading an unpacked pptx package. Part paths inside the package are "/"
// separated and relative to its root; file paths are absolute.
namespace ryx {

// The package path a relationship target of `sourcePart` names: relative to the source
// part's folder, or to the package root when it starts with "/". Empty when the target
// is empty, leaves the package, or is no part name (a scheme or drive, a backslash).
QString pptxResolveTarget(const QString& sourcePart, const QString& target);

// The absolute path of the package part `partPath` when it is a regular file whose
// canonical path lies inside the package folder, else empty.
QString pptxExistingPart(const QString& packageFolder, const QString& partPath);

// The slide part paths (package-relative) that the presentation part lists, in list order,
// whether or not they exist.
QStringList pptxListedSlideParts(const QByteArray& presentation, const QByteArray& relationships);

// Absolute paths of the slide parts in presentation order; empty when the presentation
// part or its relationships are missing.
QStringList pptxSlidePartsInOrder(const QString& folder);

// The "xml" files of "ppt/slides", by ascending slide number.
QStringList pptxSlidePartsByNumber(const QString& folder);

// The decimal number from the first digit of the base name to its end; 0 when there is
// none or the rest is not a whole number.
int pptxSlideNumber(const QString& path);

// (Id, Target) of each relationship in document order; external ones are left out.
QList<QPair<QString, QString>> readPptxRelationships(const QByteArray& bytes);

// The trimmed, non-empty "a:p" paragraph texts of a slide part.
QStringList pptxSlideParagraphs(const QByteArray& bytes);

// The relationships part of a part: its folder, "_rels/", its file name and ".rels".
QString pptxRelationshipsPart(const QString& partPath);

// The package path of the first picture or media target of the slide at `slidePath`
// that stays inside the package, else empty.
QString pptxSlideMediaPart(const QString& slidePath, const QString& packageFolder);

// Copies the slide's media file into `mediaFolder` (made on first use, see readPptxDeck),
// reusing a copy of the same name; the copy's absolute path, or empty.
QString copyPptxSlideMedia(const QString& slidePath, const QString& packageFolder, QString& mediaFolder);

} // namespace ryx
