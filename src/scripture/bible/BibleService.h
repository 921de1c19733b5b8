#pragma once

#include "scripture/bible/BibleSearchHit.h"
#include "scripture/bible/BibleTranslation.h"
#include "scripture/bible/OnlineTranslation.h"
#include "scripture/references/BibleBooks.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>
#include <utility>

namespace ryx {

// The one source of Bible text: the book table, the translations in the Bible folders and
// those registered online, one current translation, verse lookups and searches, and the
// chapters of online translations in memory and in the chapter cache. Instances share only
// what lies on disk; the main window's one serves all its readers (SharedBible). An instance
// is used on one thread at a time: built on a worker, it may be handed to the GUI thread.
class BibleService {
public:
    // The title of the built-in sample translation "kjv".
    static QString defaultTranslationTitle();

    // Reads the catalogue and the current translation from disk.
    BibleService();
    // Only the book table: no translation, every lookup empty, and nothing read from disk
    // (loading, rescanning and switching do nothing) until adoptLoaded().
    struct Unloaded {};
    explicit BibleService(Unloaded);
    bool isLoaded() const { return m_loaded; }
    // Takes the translations of a service read elsewhere, keeping the online translations
    // registered here meanwhile with their chapters, and the current one when it is online.
    void adoptLoaded(BibleService&& loaded);
    // How many translation files this process has read, for tests of start-up.
    static int translationFileReads();

    // Book table.
    const QList<BibleBook>& books() const { return m_books; }
    int chapterCount(const QString& book) const;
    QString normalizeBookName(const QString& name) const;
    int bookIndex(const QString& book) const;
    static QString bookCode(const QString& book);

    // Folders and files.
    static QStringList bibleFolders();
    // Created, with its parents, on each call.
    static QString cacheDirectory();
    // Empty when the book is not canonical.
    static QString cacheFilePath(const QString& translation, const QString& book, int chapter);
    static QString verseKey(const QString& book, int chapter, int verse);
    void readCatalogueFile(const QString& path);
    bool readTranslationFile(const QString& path, QHash<QString, QString>& verses,
                             QHash<QString, int>& lengths) const;
    void loadCatalogue();
    bool ensureLoaded(const QString& id);
    bool rescanTranslations();
    // The translation files lying in `folders` as (id, path), first folder first; any
    // thread, as it touches only the disk.
    static QList<std::pair<QString, QString>> translationFilesIn(const QStringList& folders);
    // Lists the files of a scan not yet known; true when any was added.
    bool addTranslationFiles(const QList<std::pair<QString, QString>>& files);
    // Tests: runs before each scan of the Bible folders, on the scanning thread.
    static void setFolderScanHookForTest(std::function<void()> hook);

    // Translations.
    const QList<BibleTranslation>& translations() const { return m_translations; }
    QString currentTranslation() const { return m_current; }
    QString currentTranslationLabel() const;
    bool setCurrentTranslation(const QString& id);
    QString translationAttribution(const QString& id) const;

    // Verses.
    QString verseText(const QString& book, int chapter, int verse) const;
    // The current translation holds the verse (verseText finds it, not its placeholder).
    bool hasVerse(const QString& book, int chapter, int verse) const;
    int verseCount(const QString& book, int chapter) const;
    QString verseTextIn(const QString& translation, const QString& book, int chapter, int verse);
    QList<BibleSearchHit> search(const QString& query, int limit) const;

    // Online translations and their chapters.
    void setOnlineTranslations(const QList<OnlineTranslation>& list);
    void clearOnlineTranslations();
    bool isOnlineTranslation(const QString& id) const;
    OnlineTranslation onlineTranslation(const QString& id) const;
    bool hasChapter(const QString& translation, const QString& book, int chapter);
    bool needsOnlineChapter(const QString& book, int chapter) const;
    bool loadCachedChapter(const QString& translation, const QString& book, int chapter);
    void storeOnlineChapter(const QString& translation, const QString& book, int chapter,
                            const QStringList& verses);
    void markChapterMissing(const QString& translation, const QString& book, int chapter);
    bool isChapterMissing(const QString& translation, const QString& book, int chapter) const;
    void clearChapterMissing(const QString& translation, const QString& book, int chapter);

private:
    void installSample();
    void sortTranslations();
    QString labelOf(const QString& id) const;
    void buildBookTable();

    bool m_loaded = true;
    QList<BibleBook> m_books;
    QList<BibleTranslation> m_translations;
    QHash<QString, QString> m_files;
    QHash<QString, QString> m_names;
    QHash<QString, QString> m_attributions;
    QHash<QString, QHash<QString, QString>> m_verses;
    QHash<QString, QHash<QString, int>> m_lengths;
    QString m_current = QStringLiteral("kjv");
    QHash<QString, int> m_bookIndex;
    QSet<QString> m_online;
    QSet<QString> m_missing;
    QHash<QString, OnlineTranslation> m_onlineRecords;
};

} // namespace ryx
