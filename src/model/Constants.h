#pragma once

#include <QHostAddress>
#include <QSet>
#include <QString>
#include <QStringList>

// Process-wide constant texts, each defined once. Lookups are exact and case-sensitive;
// callers lower-case what they test where a comparison is meant to ignore case.
namespace ryx {

extern const QString kSongDocumentSuffix;
extern const QString kPlaylistPackageSuffix;
extern const QString kThemePackageSuffix;
extern const QString kPackageDocumentName;
extern const QString kPackagePathPrefix;
extern const QString kPackageUrlPrefix;
extern const QString kDefaultThemeFontFamily;
extern const QString kDocumentsFolderMarker;
extern const QString kAnimatedLowerThirdThemeId;
extern const QString kStaticLowerThirdThemeId;
extern const QString kLyricsKind;
extern const QString kScriptureKind;
extern const QString kLyricsObjectId;
extern const QString kVerseObjectId;
extern const QString kReferenceObjectId;
extern const QString kTranslationObjectId;
extern const QString kInboxEnabledKey;
extern const QString kBackupFilePrefix;
// Joins the translation labels of a compare slide (a scripture slide with two or more verses).
extern const QString kCompareLabelSeparator;

extern const QSet<QString> kLegacySongSuffixes;
extern const QStringList kLowerThirdTextObjectIds;
extern const QSet<QString> kTranscriptFillerWords;
extern const QStringList kTranscriptNoisePhrases;
extern const QStringList kChapterWords;
extern const QSet<QString> kSingleChapterBooks;
extern const QStringList kVerseWords;
extern const QStringList kImageSuffixes;

extern const QHostAddress kMdnsGroupAddress;

} // namespace ryx
