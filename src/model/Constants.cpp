/*
 * Defines the shared constants that the header declares. The extern declarations there give these
 * const objects external linkage; a constant defined here without one would stay local to this
 * file. They are constructed at program start, in no guaranteed order relative to other source
 * files, so read them inside functions and not in another file's global initializers.
 */
#include "model/Constants.h"

using namespace Qt::StringLiterals;

namespace ryx {

const QString kSongDocumentSuffix = u"ryxsong"_s;
const QString kPlaylistPackageSuffix = u"ryxPlaylist"_s;
const QString kThemePackageSuffix = u"ryxTheme"_s;
const QString kPackageDocumentName = u"data.json"_s;
const QString kPackagePathPrefix = u"ryx-package-path:"_s;
const QString kPackageUrlPrefix = u"ryx-package-url:"_s;
const QString kDefaultThemeFontFamily = u"Helvetica Neue"_s;
const QString kDocumentsFolderMarker = u".kelvane"_s;
const QString kAnimatedLowerThirdThemeId = u"lower-third-animated"_s;
const QString kStaticLowerThirdThemeId = u"lower-third-static"_s;
// The content kind and the preset object name are equal by coincidence, not by design.
const QString kLyricsKind = u"lyrics"_s;
const QString kScriptureKind = u"scripture"_s;
const QString kLyricsObjectId = u"lyrics"_s;
const QString kVerseObjectId = u"verse"_s;
const QString kReferenceObjectId = u"reference"_s;
const QString kTranslationObjectId = u"translation"_s;
const QString kInboxEnabledKey = u"inbox/enabled"_s;
const QString kBackupFilePrefix = u"library-"_s;
// A middle dot with a space on each side, as in "KJV · NIV".
const QString kCompareLabelSeparator = u" \u00B7 "_s;

// Suffixes are listed without the dot, so "song.ryx" has to be tested as "ryx".
const QSet<QString> kLegacySongSuffixes = {u"ryx"_s};
const QStringList kLowerThirdTextObjectIds = {u"title"_s, u"subtitle"_s};
const QSet<QString> kTranscriptFillerWords = {
    u"oh"_s, u"ah"_s, u"aah"_s, u"mm"_s, u"mmm"_s, u"na"_s, u"la"_s,
    u"da"_s, u"uh"_s, u"um"_s, u"hmm"_s, u"yeah"_s, u"you"_s, u"the"_s,
};
const QStringList kTranscriptNoisePhrases = {
    u"oh, jesus, i sing for"_s, u"oh jesus i sing for"_s, u"punch punch punch"_s,
    u"bu bu bu"_s, u"thank you for watching"_s, u"thanks for watching"_s,
    u"subscribe to my channel"_s, u"please subscribe"_s,
};
const QStringList kChapterWords = {
    u"chapter"_s, u"ch"_s, u"capítulo"_s, u"capitulo"_s, u"chapitre"_s, u"kapitel"_s, u"capitolo"_s,
};
// Spelled as capitalised English names, unlike the lower-case word lists around it; a lower-cased
// "jude" is not found.
const QSet<QString> kSingleChapterBooks = {u"Obadiah"_s, u"Philemon"_s, u"2 John"_s, u"3 John"_s, u"Jude"_s};
const QStringList kVerseWords = {
    u"verses"_s, u"verse"_s, u"verso"_s, u"versos"_s, u"versículos"_s, u"versiculos"_s, u"versículo"_s,
    u"versiculo"_s, u"versets"_s, u"verset"_s, u"versi"_s, u"versetto"_s, u"vers"_s, u"ver"_s, u"v"_s,
};
const QStringList kImageSuffixes = {
    u"png"_s, u"jpg"_s, u"jpeg"_s, u"gif"_s, u"bmp"_s, u"webp"_s, u"heic"_s, u"tiff"_s,
};

// The IPv4 multicast group that multicast DNS uses.
const QHostAddress kMdnsGroupAddress = QHostAddress(u"224.0.0.251"_s);

} // namespace ryx
