/*
 * Makes names for exported files, finds the entries a package's documents refer to, and creates
 * temporary folders. Outgoing names are made acceptable first and can then be numbered until one
 * is free in the target folder. Incoming names are checked as text before the disk is asked about
 * them, then again by real path, since links can lead elsewhere.
 */
#include "documents/packages/FileNames.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextBoundaryFinder>
#include <QUuid>

#include <cerrno>

#include <sys/stat.h>

using namespace Qt::StringLiterals;

namespace ryx {

namespace {

constexpr int maxNameClusters = 120;

bool forbiddenInName(QChar c)
{
    switch (c.unicode()) {
    case '/': case '\\': case ':': case '*': case '?': case '"': case '<': case '>': case '|':
    case '\r': case '\n': case 0x0085: case 0x2028: case 0x2029:
        return true;
    default:
        return c.category() == QChar::Other_Control;
    }
}

bool trimmedFromName(QChar c)
{
    return c.isSpace() || c == u'.';
}

// Windows reserves these names in any letter case. The digit must be 1 to 9, so "com1" matches
// while "COM0" and "COM10" do not.
bool isDeviceName(const QString& name)
{
    static const QStringList plain{u"CON"_s, u"PRN"_s, u"AUX"_s, u"NUL"_s};
    const QString upper = name.toUpper();
    if (plain.contains(upper))
        return true;
    return upper.size() == 4 && (upper.startsWith("COM"_L1) || upper.startsWith("LPT"_L1))
        && upper.at(3) >= u'1' && upper.at(3) <= u'9';
}

QString firstClusters(const QString& text, int count)
{
    // Counting grapheme clusters keeps a cut from splitting a surrogate pair or parting a letter
    // from its combining accent.
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    int clusters = 0;
    while (finder.toNextBoundary() != -1) {
        if (++clusters == count)
            return text.left(finder.position());
    }
    return text;
}

bool isAbsoluteName(const QString& name)
{
    if (name.startsWith(u'/') || name.startsWith(u'\\'))
        return true;
    return name.size() >= 2 && name.at(0).isLetter() && name.at(1) == u':';
}

// The real path of an existing entry when it lies inside the real root, else empty.
QString realInside(const QString& path, const QString& realRoot)
{
    // The canonical path has its links resolved and is empty for a missing entry. It serves only
    // the test; the path is returned as it was given. The root must be canonical too, or the
    // prefixes would not match.
    const QString real = QFileInfo(path).canonicalFilePath();
    if (real.isEmpty() || !isInsideFolder(real, realRoot) || real == realRoot)
        return {};
    return path;
}

} // namespace

bool isInsideFolder(const QString& path, const QString& root)
{
    if (path == root)
        return true;
    // The added slash keeps "/tmp/pkg2" from counting as inside "/tmp/pkg". A root that already
    // ends in one, such as "/", gets no second.
    return path.startsWith(root.endsWith(u'/') ? root : root + u'/');
}

QString safeFileName(const QString& name, const QString& suffix)
{
    // Replacing comes before trimming, and the suffix last: " a/b. " becomes " a-b. ", then "a-b",
    // then "a-b.ryxsong" for the suffix "ryxsong".
    QString safe = name;
    for (QChar& c : safe) {
        if (forbiddenInName(c))
            c = u'-';
    }
    qsizetype start = 0;
    qsizetype end = safe.size();
    while (start < end && trimmedFromName(safe.at(start)))
        ++start;
    while (end > start && trimmedFromName(safe.at(end - 1)))
        --end;
    safe = safe.mid(start, end - start);
    if (safe.isEmpty()) {
        safe = QCoreApplication::translate("ryx::SongDocument", "Untitled");
    } else {
        // The text now starts with a character that is not trimmed, so the loop below stops before
        // the string is empty and back() stays valid.
        safe = firstClusters(safe, maxNameClusters);
        // The cut may end on a blank or dot, which some file systems drop from names.
        while (trimmedFromName(safe.back()))
            safe.chop(1);
    }
    // Tested after trimming, which can uncover such a name: " nul." becomes "nul" and then "nul-".
    if (isDeviceName(safe))
        safe += u'-';
    return safe + u'.' + suffix;
}

QString numberedFileName(const QString& name, int n)
{
    if (n <= 1)
        return name;
    // Only the last dot counts, so "a.b.ryx" with 2 gives "a.b 2.ryx". A result of -1 means no dot
    // and 0 a leading one; both take the number at the end.
    const qsizetype dot = name.lastIndexOf(u'.');
    if (dot < 1)
        return u"%1 %2"_s.arg(name).arg(n);
    return u"%1 %2.%3"_s.arg(name.left(dot)).arg(n).arg(name.mid(dot + 1));
}

QString uniqueFileName(const QString& name, const QString& folder)
{
    const QDir dir(folder);
    // Nothing is created here, so the name is free only as of this check.
    for (int n = 1;; ++n) {
        const QString candidate = numberedFileName(name, n);
        if (!QFileInfo::exists(dir.filePath(candidate)))
            return candidate;
    }
}

QString resolvePackageEntry(const QString& packageRoot, const QString& relativePath)
{
    // Containment first: nothing outside the package is ever looked at, not even whether
    // it exists.
    if (relativePath.isEmpty() || isAbsoluteName(relativePath) || relativePath.contains(QChar(0)))
        return {};
    const QString realRoot = QFileInfo(packageRoot).canonicalFilePath();
    if (realRoot.isEmpty())
        return {};
    // Both spellings must stay below the root once ".." is folded, because either may be looked up
    // later. "Songs/../../x" climbs out and is refused, and so is "Songs/..", which is the root
    // itself.
    const QString composed = QDir::cleanPath(realRoot + u'/' + relativePath.normalized(QString::NormalizationForm_C));
    const QString asNamed = QDir::cleanPath(realRoot + u'/' + relativePath);
    if (!isInsideFolder(composed, realRoot) || composed == realRoot || !isInsideFolder(asNamed, realRoot)
        || asNamed == realRoot)
        return {};
    if (QFileInfo::exists(composed))
        return realInside(composed, realRoot);

    const QFileInfo wanted(asNamed);
    const QString folder = wanted.path();
    // The folder's real place is checked before it is listed, as a linked folder could lead the
    // listing outside. The root is exempt because realInside refuses the root itself.
    if (folder != realRoot && realInside(folder, realRoot).isEmpty())
        return {};
    // Both sides are compared in composed form, so an accented letter stored as letter plus
    // combining mark matches its single-character form. Only the last part of the path gets this
    // tolerance; the folders must exist as spelt.
    const QString wantedName = wanted.fileName().normalized(QString::NormalizationForm_C);
    const QStringList names = QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    for (const QString& name : names) {
        if (name.normalized(QString::NormalizationForm_C) != wantedName)
            continue;
        const QString found = realInside(folder + u'/' + name, realRoot);
        if (!found.isEmpty() && QFileInfo(found).isFile())
            return found;
    }
    return {};
}

QString makeStagingPath(const QString& prefix, StagingDigits digits)
{
    // The Id128 form has no braces or dashes, so the first 8 characters are all hex digits.
    const QString uuid = QString::fromLatin1(QUuid::createUuid().toByteArray(QUuid::Id128)).left(8);
    const QString hex = digits == StagingDigits::Upper ? uuid.toUpper() : uuid.toLower();
    return QDir::tempPath() + u'/' + prefix + hex;
}

QString makeStagingFolder(const QString& prefix, StagingDigits digits)
{
    for (int attempt = 0; attempt < 32; ++attempt) {
        const QString path = makeStagingPath(prefix, digits);
        // mkdir tests and creates in one step, and fails with EEXIST if the name is taken, even by
        // a link. Only that error is worth a fresh name; others, such as a missing parent, end the
        // loop at once.
        if (::mkdir(QFile::encodeName(path).constData(), S_IRWXU) == 0)
            return path;
        if (errno != EEXIST)
            return {};
    }
    return {};
}

} // namespace ryx
