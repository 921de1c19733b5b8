/*
 * Holds Bible translations in memory and answers lookups and searches on the current one. Texts
 * come from files in the Bible folders, from online chapters handed in by the caller, or from a
 * small built-in sample, and all end up in two tables per translation: verse key to text and
 * chapter key to length. Files are listed first and read on first use by ensureLoaded, while
 * online translations fill chapter by chapter through loadCachedChapter and storeOnlineChapter. An
 * instance can also start with just the book table and take over a filled one through adoptLoaded.
 * Listed ids are lower case, and the two kinds never share one.
 */
#include "scripture/bible/BibleService.h"

#include "scripture/bible/BibleFiles.h"
#include "scripture/bible/ExecutableFolder.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

#include <algorithm>
#include <atomic>

using namespace Qt::StringLiterals;

namespace ryx {

namespace {

QString chapterKey(const QString& book, int chapter)
{
    return book + u'|' + QString::number(chapter);
}

// Puts the translation in front of the chapter key, because the set of missing chapters covers all
// translations at once.
QString chapterMark(const QString& translation, const QString& book, int chapter)
{
    return translation + u'|' + chapterKey(book, chapter);
}

// These names may lie in a Bible folder without being translations; "translations.json" is the
// catalogue that loadCatalogue reads.
bool isReservedId(const QString& id)
{
    return id == "translations"_L1 || id == "cross-references"_L1;
}

// The translation ids of the "*.json" files of one folder, with their absolute paths, in
// the order of the directory listing.
QList<std::pair<QString, QString>> translationFilesInFolder(const QString& folder)
{
    QList<std::pair<QString, QString>> files;
    const QDir dir(folder);
    const QFileInfoList entries = dir.entryInfoList({u"*.json"_s}, QDir::Files, QDir::Unsorted);
    for (const QFileInfo& entry : entries) {
        // Lower case makes "KJV.json" and "kjv.json" the same id, in line with the catalogue ids
        // and with setCurrentTranslation.
        const QString id = entry.completeBaseName().toLower();
        if (!isReservedId(id))
            files.append({id, entry.absoluteFilePath()});
    }
    return files;
}

// Belt and braces: a cache name never holds a separator, but nothing is read or written
// unless it lies directly in the cache folder.
bool liesInCache(const QString& path)
{
    if (path.isEmpty())
        return false;
    const QFileInfo info(path);
    // Compares the parent folder for equality after cleaning both paths, so a file in a subfolder
    // of the cache is refused as well.
    return QDir::cleanPath(info.absolutePath())
        == QDir::cleanPath(QFileInfo(BibleService::cacheDirectory()).absoluteFilePath())
        && info.fileName() != "."_L1 && info.fileName() != ".."_L1;
}

// Shared by all instances, and atomic so that reads on different threads are counted correctly.
std::atomic_int translationReads{0};

std::function<void()>& folderScanHook()
{
    static std::function<void()> hook;
    return hook;
}

} // namespace

QString BibleService::defaultTranslationTitle()
{
    return u"King James Version"_s;
}

// Fills the list of books and the index from name to position. Both constructors need it, since
// search ranks its hits by this position.
void BibleService::buildBookTable()
{
    m_books.reserve(int(kBibleBooks.size()));
    for (const BibleBook& book : kBibleBooks)
        m_books.append(book);
    for (int i = 0; i < m_books.size(); ++i)
        m_bookIndex.insert(m_books[i].name, i);
}

// Makes an instance that knows the books but no translations. While m_loaded is false, no file is
// read or added, and verseText answers with an empty text where it would otherwise report a verse
// as unavailable.
BibleService::BibleService(Unloaded)
    : m_loaded(false)
{
    buildBookTable();
}

int BibleService::translationFileReads()
{
    return translationReads.load();
}

// Takes over a filled instance while keeping the online state gathered here. The move assignment
// replaces every member, so the online records, their chapters, the missing marks and the current
// id are copied out first and put back afterwards.
void BibleService::adoptLoaded(BibleService&& loaded)
{
    QList<OnlineTranslation> online;
    for (const QString& id : std::as_const(m_online))
        online.append(m_onlineRecords.value(id));
    QHash<QString, QHash<QString, QString>> onlineVerses;
    QHash<QString, QHash<QString, int>> onlineLengths;
    for (const QString& id : std::as_const(m_online)) {
        onlineVerses.insert(id, m_verses.value(id));
        onlineLengths.insert(id, m_lengths.value(id));
    }
    const QSet<QString> missing = m_missing;
    const QString current = m_current;
    const bool currentOnline = m_online.contains(current);

    *this = std::move(loaded);
    m_loaded = true;
    // Without online translations there is nothing to put back, and the current translation of the
    // loaded instance stands.
    if (online.isEmpty())
        return;
    // Runs against the file list just taken over, so an online code that now has a file is
    // dropped. The loop below walks the surviving ids and restores chapters for those alone.
    setOnlineTranslations(online);
    for (const QString& id : std::as_const(m_online)) {
        m_verses.insert(id, onlineVerses.value(id));
        m_lengths.insert(id, onlineLengths.value(id));
    }
    // Must come after setOnlineTranslations, which clears the marks.
    m_missing = missing;
    // Only an online choice is carried over. If its code now belongs to a file, the loaded
    // instance's own choice stays.
    if (currentOnline && m_online.contains(current))
        m_current = current;
}

// Lists all translations but reads the text of just one, the current. When the preset id has no
// file, the first by name takes its place.
BibleService::BibleService()
{
    buildBookTable();
    loadCatalogue();
    if (!m_files.contains(m_current) && !m_translations.isEmpty())
        m_current = m_translations.first().id;
    // With no files, or when the chosen one cannot be read, the sample stands in as "kjv". The id
    // must be set before installSample, which files its verses under m_current.
    if (m_files.isEmpty() || !ensureLoaded(m_current)) {
        m_current = u"kjv"_s;
        m_names.insert(m_current, defaultTranslationTitle());
        if (m_translations.isEmpty())
            m_translations.append({m_current, defaultTranslationTitle(), u"en"_s, {}, false});
        installSample();
    }
}

// Stores one verse for each of five chapters but the full chapter lengths. John 3 therefore
// reports 36 verses, while verseText finds only verse 16 and gives its notice for the others.
void BibleService::installSample()
{
    struct Row {
        const char16_t* book;
        int chapter;
        int verse;
        const char16_t* text;
        int length;
    };
    static const Row rows[] = {
        {u"John", 3, 16,
         u"For God so loved the world, that he gave his only begotten Son, that whosoever "
         u"believeth in him should not perish, but have everlasting life.",
         36},
        {u"Psalms", 23, 1, u"The LORD is my shepherd; I shall not want.", 6},
        {u"Genesis", 1, 1, u"In the beginning God created the heaven and the earth.", 31},
        {u"Philippians", 4, 13, u"I can do all things through Christ which strengtheneth me.", 23},
        {u"Romans", 8, 28,
         u"And we know that all things work together for good to them that love God, to them "
         u"who are the called according to his purpose.",
         39},
    };
    QHash<QString, QString> verses;
    QHash<QString, int> lengths;
    for (const Row& row : rows) {
        const QString book = QString::fromUtf16(row.book);
        verses.insert(verseKey(book, row.chapter, row.verse), QString::fromUtf16(row.text));
        lengths.insert(chapterKey(book, row.chapter), row.length);
    }
    m_verses.insert(m_current, verses);
    m_lengths.insert(m_current, lengths);
}

int BibleService::chapterCount(const QString& book) const
{
    for (const BibleBook& row : m_books) {
        if (row.name == book)
            return row.chapters;
    }
    return 0;
}

QString BibleService::normalizeBookName(const QString& name) const
{
    return ryx::normalizeBookName(name);
}

// An unknown name gets 999, which makes search place it behind the books of the table.
int BibleService::bookIndex(const QString& book) const
{
    return m_bookIndex.value(book, 999);
}

QString BibleService::bookCode(const QString& book)
{
    return ryx::bookCode(book);
}

// The order is a precedence: loadCatalogue keeps the first file and the first catalogue entry for
// an id, so the user's data folder wins over the folders near the executable.
QStringList BibleService::bibleFolders()
{
    QStringList folders;
    const QString appData = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    if (!appData.isEmpty())
        folders.append(appData + u"/Bibles"_s);
    const QString appDir = executableFolder();
    folders.append(appDir + u"/Bible"_s);
    folders.append(appDir + u"/../Resources/Bible"_s);
    folders.append(appDir + u"/../../resources/Bible"_s);
    return folders;
}

// Creates the folder on every call, so a path built from it can be written at once. Without a data
// location the cache goes to the temporary folder.
QString BibleService::cacheDirectory()
{
    QString base = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    if (base.isEmpty())
        base = QDir::tempPath();
    const QString folder = base + u"/BibleCache"_s;
    QDir().mkpath(folder);
    return folder;
}

QString BibleService::cacheFilePath(const QString& translation, const QString& book, int chapter)
{
    const QString name = cacheFileName(translation, book, chapter);
    if (name.isEmpty())
        return {};
    return cacheDirectory() + u'/' + name;
}

QString BibleService::verseKey(const QString& book, int chapter, int verse)
{
    return chapterKey(book, chapter) + u'|' + QString::number(verse);
}

void BibleService::readCatalogueFile(const QString& path)
{
    const std::optional<QByteArray> bytes = readBoundedFile(path, kMaxSmallBibleFileBytes);
    if (bytes)
        readCatalogueBytes(*bytes, m_names, m_attributions);
}

bool BibleService::readTranslationFile(const QString& path, QHash<QString, QString>& verses,
                                       QHash<QString, int>& lengths) const
{
    // Counted before the attempt, so files that fail to read are included.
    ++translationReads;
    const std::optional<QByteArray> bytes = readBoundedFile(path, kMaxTranslationFileBytes);
    return bytes && readTranslationBytes(*bytes, verses, lengths);
}

void BibleService::loadCatalogue()
{
    QStringList order;
    for (const QString& folder : bibleFolders()) {
        if (!QFileInfo(folder).isDir())
            continue;
        const QString catalogue = folder + u"/translations.json"_s;
        if (QFileInfo(catalogue).isFile())
            readCatalogueFile(catalogue);
        for (const auto& [id, path] : translationFilesInFolder(folder)) {
            // An id already found in an earlier folder keeps that file.
            if (m_files.contains(id))
                continue;
            m_files.insert(id, path);
            order.append(id);
        }
    }
    // Labels are made only after all folders are scanned, so a file in the first folder can get
    // its name from the catalogue of a later one.
    for (const QString& id : std::as_const(order))
        m_translations.append({id, labelOf(id), {}, m_attributions.value(id), false});
    sortTranslations();
}

// Reads a translation on first use and keeps it in memory. The test for present verses comes
// first, so the sample and online chapters already held pass without a file.
bool BibleService::ensureLoaded(const QString& id)
{
    if (m_verses.contains(id))
        return true;
    if (!m_loaded)
        return false;
    const QString path = m_files.value(id);
    if (path.isEmpty())
        return false;
    QHash<QString, QString> verses;
    QHash<QString, int> lengths;
    // The file is read into local tables, so a failure leaves no partial entry behind and the next
    // call tries again.
    if (!readTranslationFile(path, verses, lengths))
        return false;
    m_verses.insert(id, std::move(verses));
    m_lengths.insert(id, std::move(lengths));
    return true;
}

// Only adds: a translation whose file has disappeared stays listed, and one already known keeps
// its path.
bool BibleService::rescanTranslations()
{
    if (!m_loaded)
        return false;
    return addTranslationFiles(translationFilesIn(bibleFolders()));
}

void BibleService::setFolderScanHookForTest(std::function<void()> hook)
{
    folderScanHook() = std::move(hook);
}

// Lists files without touching any table, and may return the same id from several folders.
// addTranslationFiles keeps the first of them.
QList<std::pair<QString, QString>> BibleService::translationFilesIn(const QStringList& folders)
{
    // Calls a copy of the hook, so a hook that replaces itself while running is not destroyed
    // under its own feet.
    if (const std::function<void()> hook = folderScanHook())
        hook();
    QList<std::pair<QString, QString>> files;
    for (const QString& folder : folders) {
        if (QFileInfo(folder).isDir())
            files += translationFilesInFolder(folder);
    }
    return files;
}

bool BibleService::addTranslationFiles(const QList<std::pair<QString, QString>>& files)
{
    if (!m_loaded)
        return false;
    bool added = false;
    for (const auto& [id, path] : files) {
        // An id in use by an online translation is skipped too, which keeps each id to one row.
        if (m_files.contains(id) || m_online.contains(id))
            continue;
        m_files.insert(id, path);
        m_translations.append({id, labelOf(id), {}, m_attributions.value(id), false});
        added = true;
    }
    if (added)
        sortTranslations();
    return added;
}

void BibleService::sortTranslations()
{
    // The stable sort keeps translations with equal names in the order they were added.
    std::stable_sort(m_translations.begin(), m_translations.end(),
                     [](const BibleTranslation& a, const BibleTranslation& b) {
                         return QString::localeAwareCompare(a.name, b.name) < 0;
                     });
}

QString BibleService::labelOf(const QString& id) const
{
    const auto found = m_names.constFind(id);
    // An id without a catalogue name shows in upper case: "abc" becomes "ABC".
    return found != m_names.constEnd() ? *found : id.toUpper();
}

QString BibleService::currentTranslationLabel() const
{
    return labelOf(m_current);
}

// Changes the current id only on success, so after a failure the earlier translation stays in use.
bool BibleService::setCurrentTranslation(const QString& id)
{
    const QString lower = id.toLower();
    if (lower == m_current)
        return true;
    // An online translation can be chosen before any of its chapters are here; needsOnlineChapter
    // then tells what has to be fetched.
    if (m_online.contains(lower)) {
        m_current = lower;
        return true;
    }
    // The check of m_verses lets the built-in sample be chosen, as it has no file.
    if ((m_files.contains(lower) || m_verses.contains(lower)) && ensureLoaded(lower)) {
        m_current = lower;
        return true;
    }
    return false;
}

QString BibleService::translationAttribution(const QString& id) const
{
    return m_attributions.value(id);
}

// A verse absent from a loaded instance gives a bracketed notice and not an empty text. Callers
// that must tell the two apart ask hasVerse.
QString BibleService::verseText(const QString& book, int chapter, int verse) const
{
    const auto table = m_verses.constFind(m_current);
    if (table != m_verses.constEnd()) {
        const auto text = table->constFind(verseKey(book, chapter, verse));
        if (text != table->constEnd())
            return *text;
    }
    // Not yet read is not missing.
    if (!m_loaded)
        return {};
    return u"[%1 %2:%3 \u2014 not available in %4]"_s.arg(book)
        .arg(chapter)
        .arg(verse)
        .arg(currentTranslationLabel());
}

bool BibleService::hasVerse(const QString& book, int chapter, int verse) const
{
    const auto table = m_verses.constFind(m_current);
    return table != m_verses.constEnd() && table->contains(verseKey(book, chapter, verse));
}

int BibleService::verseCount(const QString& book, int chapter) const
{
    return m_lengths.value(m_current).value(chapterKey(book, chapter), 0);
}

// Reads from any translation without changing the current one. The first call for a file
// translation may read the whole file, and an absent verse gives an empty text, not the notice of
// verseText.
QString BibleService::verseTextIn(const QString& translation, const QString& book, int chapter,
                                  int verse)
{
    if (!ensureLoaded(translation))
        return {};
    return m_verses.value(translation).value(verseKey(book, chapter, verse));
}

// Finds verses of the current translation that contain the trimmed query, ignoring case, and
// returns the first `limit` in Bible order. An online translation is searched only in the chapters
// held in memory.
QList<BibleSearchHit> BibleService::search(const QString& query, int limit) const
{
    const QString needle = query.trimmed();
    if (needle.isEmpty() || limit <= 0)
        return {};
    // Matches are ranked on their parsed keys first; only the kept ones become hits.
    struct Match {
        int book;
        int chapter;
        int verse;
        // Points into the verse table and so avoids copying texts that are cut off later. It stays
        // valid because the table is not changed during the search.
        QHash<QString, QString>::const_iterator entry;
    };
    QList<Match> matches;
    const auto table = m_verses.constFind(m_current);
    if (table == m_verses.constEnd())
        return {};
    for (auto it = table->constBegin(); it != table->constEnd(); ++it) {
        if (!it.value().contains(needle, Qt::CaseInsensitive))
            continue;
        const QStringView key(it.key());
        const qsizetype first = key.indexOf(u'|');
        const qsizetype second = first < 0 ? -1 : key.indexOf(u'|', first + 1);
        // A key needs exactly two separators. In "John|3|16" they stand at 4 and 6, which gives
        // the book "John", chapter 3 and verse 16.
        if (second < 0 || key.indexOf(u'|', second + 1) >= 0)
            continue;
        matches.append({bookIndex(key.left(first).toString()),
                        key.mid(first + 1, second - first - 1).toInt(), key.mid(second + 1).toInt(),
                        it});
    }
    // The hash yields its entries in no useful order, so book position, chapter and verse decide.
    const auto before = [](const Match& a, const Match& b) {
        if (a.book != b.book)
            return a.book < b.book;
        if (a.chapter != b.chapter)
            return a.chapter < b.chapter;
        return a.verse < b.verse;
    };
    // With more matches than wanted, only the kept front is put in order: 500 matches with a limit
    // of 50 sort just the first 50 places.
    if (matches.size() > limit) {
        std::partial_sort(matches.begin(), matches.begin() + limit, matches.end(), before);
        matches.resize(limit);
    } else {
        std::sort(matches.begin(), matches.end(), before);
    }
    QList<BibleSearchHit> hits;
    hits.reserve(matches.size());
    for (const Match& match : std::as_const(matches)) {
        const QString book = match.entry.key().section(u'|', 0, 0);
        hits.append({book, match.chapter, match.verse,
                     u"%1 %2:%3"_s.arg(book).arg(match.chapter).arg(match.verse),
                     match.entry.value()});
    }
    return hits;
}

// Replaces the whole online list, which also drops the online chapters in memory and the missing
// marks. A code that has a file is passed over, so the local text wins.
void BibleService::setOnlineTranslations(const QList<OnlineTranslation>& list)
{
    clearOnlineTranslations();
    for (const OnlineTranslation& record : list) {
        const QString id = record.code.toLower();
        // A code listed twice keeps its first record, so it never shows two rows.
        if (id.isEmpty() || m_files.contains(id) || m_online.contains(id))
            continue;
        m_online.insert(id);
        m_onlineRecords.insert(id, record);
        const QString name = record.name.isEmpty() ? id.toUpper() : record.name;
        m_names.insert(id, name);
        if (!record.copyright.isEmpty())
            m_attributions.insert(id, record.copyright);
        m_translations.append({id, name, {}, record.copyright, true});
    }
    sortTranslations();
}

void BibleService::clearOnlineTranslations()
{
    for (const QString& id : std::as_const(m_online)) {
        m_onlineRecords.remove(id);
        m_verses.remove(id);
        m_lengths.remove(id);
        m_translations.removeIf([&id](const BibleTranslation& row) { return row.id == id; });
    }
    // Emptied only after the loop, which walks this set to find what to remove.
    m_online.clear();
    m_missing.clear();
}

bool BibleService::isOnlineTranslation(const QString& id) const
{
    return m_online.contains(id);
}

OnlineTranslation BibleService::onlineTranslation(const QString& id) const
{
    return m_onlineRecords.value(id);
}

// For an online translation this only says whether the chapter is in memory; it neither looks in
// the cache nor fetches. A file translation is read first if necessary.
bool BibleService::hasChapter(const QString& translation, const QString& book, int chapter)
{
    if (!m_online.contains(translation) && !ensureLoaded(translation))
        return false;
    return m_lengths.value(translation).contains(chapterKey(book, chapter));
}

// The length entry marks a chapter as present, since both ways of adding an online chapter write
// it. Missing marks are not considered here, so the caller checks isChapterMissing separately.
bool BibleService::needsOnlineChapter(const QString& book, int chapter) const
{
    return m_online.contains(m_current)
        && !m_lengths.value(m_current).contains(chapterKey(book, chapter));
}

// Gives true when the chapter is in memory, either from before or after reading its cache file.
// False means that it has to be fetched.
bool BibleService::loadCachedChapter(const QString& translation, const QString& book, int chapter)
{
    const QString key = chapterKey(book, chapter);
    if (m_lengths.value(translation).contains(key))
        return true;
    const QString path = cacheFilePath(translation, book, chapter);
    if (!liesInCache(path))
        return false;
    const std::optional<QByteArray> bytes = readBoundedFile(path, kMaxSmallBibleFileBytes);
    if (!bytes)
        return false;
    const QStringList texts = readCacheBytes(*bytes);
    if (texts.isEmpty())
        return false;
    // This access creates the translation's table if needed, so it comes after the checks and a
    // failed attempt leaves nothing behind.
    QHash<QString, QString>& verses = m_verses[translation];
    for (qsizetype i = 0; i < texts.size(); ++i)
        verses.insert(verseKey(book, chapter, int(i + 1)), texts[i]);
    m_lengths[translation].insert(key, int(texts.size()));
    return true;
}

// Puts a fetched chapter into memory and then into the cache file. The list must start at verse 1
// without gaps, because the position becomes the verse number.
void BibleService::storeOnlineChapter(const QString& translation, const QString& book, int chapter,
                                      const QStringList& verses)
{
    // An empty list is ignored, so no chapter of length 0 is recorded and needsOnlineChapter goes
    // on asking for it.
    if (verses.isEmpty())
        return;
    QHash<QString, QString>& table = m_verses[translation];
    for (qsizetype i = 0; i < verses.size(); ++i)
        table.insert(verseKey(book, chapter, int(i + 1)), verses[i].simplified());
    m_lengths[translation].insert(chapterKey(book, chapter), int(verses.size()));

    // A cache file that cannot be written only costs a fetch in the next session.
    const QString path = cacheFilePath(translation, book, chapter);
    if (!liesInCache(path))
        return;
    // QSaveFile writes to a temporary file and replaces the target in commit, so an interrupted
    // write leaves no half-written chapter to be read later.
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly)) {
        file.write(cacheBytes(verses));
        file.commit();
    }
}

// The mark lives in memory only. It lasts until clearChapterMissing removes it or the online list
// is replaced or cleared, and adoptLoaded carries it over while online translations are listed.
void BibleService::markChapterMissing(const QString& translation, const QString& book, int chapter)
{
    m_missing.insert(chapterMark(translation, book, chapter));
}

bool BibleService::isChapterMissing(const QString& translation, const QString& book,
                                    int chapter) const
{
    return m_missing.contains(chapterMark(translation, book, chapter));
}

void BibleService::clearChapterMissing(const QString& translation, const QString& book, int chapter)
{
    m_missing.remove(chapterMark(translation, book, chapter));
}

} // namespace ryx
