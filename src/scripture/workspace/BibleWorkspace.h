#pragma once

#include "model/service/Slide.h"
#include "scripture/bible/BibleService.h"
#include "scripture/bible/VerseHit.h"
#include "scripture/slides/ScriptureSlideOptions.h"

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <memory>

class QFrame;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QMenu;
class QScrollArea;
class QSplitter;
class QToolButton;
class QVBoxLayout;

namespace ryx {

class KelvaneEngine;
class SharedBible;

// One detected reference of the recent strip; equal when all three fields are, the book
// compared exactly.
struct RecentReference {
    QString book;
    qint32 chapter = 1;
    qint32 verse = 1;

    bool operator==(const RecentReference&) const = default;
};

// The "Bible" page of the centre stage: one chapter of the current translation as a grid of
// verse tiles, the place (book, chapter, verses) with its menus and keys, and the hand-off
// of a passage to the running order or to air. The place is saved at every change and
// restored at construction. Online translations come from the gateway's list, asked for
// once at construction; their chapters are fetched when first shown. The workspace
// installs the engine's verse-step and row-step hooks; they hold a guarded pointer and
// answer false once the workspace is gone. GUI thread only.
class BibleWorkspace : public QWidget {
    Q_OBJECT

public:
    // With a Bible service of its own, read at once.
    explicit BibleWorkspace(KelvaneEngine* engine, QWidget* parent = nullptr);
    // Over the window's shared service (not owned, outlives the workspace): until its
    // translations land, the verse grid shows that it is loading.
    BibleWorkspace(KelvaneEngine* engine, SharedBible* shared, QWidget* parent = nullptr);
    ~BibleWorkspace() override;

    // Runs the extras download dialog modally over the given parent. While none is set the
    // translation menu's "Download translations…" is disabled.
    using ExtrasDialogRunner = std::function<void(QWidget* parent)>;
    static void setExtrasDialogRunner(ExtrasDialogRunner runner);
    // The one set, for the other places that offer the download; empty while none is.
    static ExtrasDialogRunner currentExtrasDialogRunner();
    // The translation of the place kept from the last run; empty when none was kept.
    static QString savedPlaceTranslation();

    // The place.
    QString currentBook() const { return book; }
    int currentChapter() const { return chapter; }
    int rangeStart() const { return verseStart; }
    int rangeEnd() const { return verseEnd; }
    QSet<int> multiSelection() const { return selectedVerses; }
    int columns() const { return gridColumns; }
    BibleService& bibleService() { return bible; }

    void setBook(const QString& name);
    void setChapter(int n);
    void setVerseRange(int a, int b);
    void selectVerse(int v);
    void refreshPlace();
    void stepVerse(int step);
    void stepVerseRow(int direction);
    void stepChapter(int delta);
    void switchTranslation(const QString& id);
    // Button, menus, grid and saved place on the service's current translation, after a
    // switch made here or in the study window.
    void showCurrentTranslation();

    // Online translations.
    void refreshOnlineTranslations();
    void applyWantedTranslation();

    // Passages.
    ScriptureSlideOptions scriptureSlideOptions() const;
    QString passageReference(const QList<int>& verses) const;
    static QString verseReference(const QString& book, int chapter, int verse);
    QList<Slide> buildPassageSlides(const QList<int>& verses, bool singleGroup);
    void presentPassage(const QList<int>& verses, bool goLive, bool singleGroup);
    void presentRange(bool goLive);
    void showSelection(bool goLive);

    // The verse grid.
    void rebuildVerseGrid();
    void refreshTileStates();
    QSet<int> liveVerses() const;
    void setColumns(int n);

    // The scripture study window for one verse, run modally over the workspace on its
    // engine and its Bible service; it deletes itself when closed.
    void showScriptureStudyDialog(const QString& studyBook, int studyChapter, int studyVerse);
    // Translation comparison.
    void setCompared(const QString& code, bool on);
    void clearComparison();
    void rebuildCompare();
    QStringList comparedTranslations() const { return compareCodes; }
    bool isComparing() const { return compareMode; }

    // Detection. The detected bar shows the reference and starts its time-out; the reference
    // goes to the front of the recent list (newest first, no repeats, at most six), whose
    // entries after the first are the chips of the recent strip.
    void showDetectedReference(const QString& detected, int detectedChapterNumber, int detectedVerseNumber);
    void rebuildRecentChips();

public slots:
    // The first reference of a final transcript line, if it names a chapter, goes to the
    // detected bar; a line without one changes nothing.
    void onTranscript(const QString& text);
    // Replaces the suggestion cards; an empty list hides the panel.
    void showVerseSuggestions(const QList<ryx::VerseHit>& hits);

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildHeader(QVBoxLayout* root);
    void buildDetectedBar(QVBoxLayout* root);
    void placeDisplayToggles(int width);
    void buildRecentStrip(QVBoxLayout* root);
    QWidget* buildSuggestionsPanel();
    QWidget* buildMainPane();
    void buildOptionsMenu(QToolButton* button);
    void addOptionToggle(QMenu* menu, const QString& title, const QString& name, bool defaultOn);
    void rebuildDisplayButtons();
    void rebuildTranslationMenu();
    void rebuildCompareMenu();
    void runExtrasDialog();
    // Takes up translation files added to the Bible folders, off this thread when shared.
    void rescanTranslations();
    void afterCatalogueChange();
    void rebuildBookMenu();
    void rebuildVerseMenu();
    void ensureOnlineChapter(const QString& chapterBook, int chapterNumber);
    void savePlace();
    void restorePlace();
    void installEngineHooks();
    void toggleSuggestions();
    void goToDetected(bool show);

    void onVerseClicked(int verse, Qt::KeyboardModifiers modifiers);
    void onVerseDoubleClicked(int verse);
    void onClickTimeout();
    void clearSelection();
    void updatePickBar();
    // Reference entry and keyword search: the Return of the reference and search fields.
    void goToReference();
    void runKeywordSearch();
    // A tile's context menu: its verse becomes the passage first, then the chosen entry is
    // acted on once the menu has closed. The menu itself only reports the choice.
    enum class VerseMenuChoice { None, TakeLive, AddToPlan, Study };
    void onVerseContextMenu(int verse, const QPoint& globalPosition);
    VerseMenuChoice showVerseMenu(int verse, const QPoint& globalPosition);
    QLineEdit* searchField = nullptr;
    int uniformTileTextHeight() const;
    void relayoutTileHeights();
    void scrollToTarget();

    KelvaneEngine* engine = nullptr;
    std::unique_ptr<BibleService> ownBible; // null over a shared service
    SharedBible* sharedBible = nullptr;
    BibleService& bible;
    void afterBibleLoaded();

    QLineEdit* referenceField = nullptr;
    QToolButton* translationButton = nullptr;
    QToolButton* compareButton = nullptr;
    QToolButton* verseNumberButton = nullptr;
    QToolButton* referenceDisplayButton = nullptr;
    QWidget* headerBar = nullptr;
    QWidget* displayToggles = nullptr;
    QHBoxLayout* navigationRow = nullptr;
    QHBoxLayout* displayRow = nullptr;
    QSplitter* splitter = nullptr;
    QToolButton* bookButton = nullptr;
    QToolButton* chapterButton = nullptr;
    QToolButton* verseButton = nullptr;
    QMenu* bookMenu = nullptr;
    QMenu* chapterMenu = nullptr;
    QMenu* verseMenu = nullptr;
    QLabel* headingLabel = nullptr;

    QWidget* verseGrid = nullptr;
    QGridLayout* gridLayout = nullptr;
    QScrollArea* gridScroll = nullptr;
    QList<QFrame*> tiles; // entry i is verse i + 1; each deleted later at the next rebuild
    // The first selected tile, kept in view until the operator scrolls the grid: the grid's
    // height settles some events after a rebuild, as the scroll area catches up.
    QPointer<QWidget> scrollTarget;
    QSet<int> selectedVerses;
    QWidget* pickBar = nullptr;
    QLabel* pickCountLabel = nullptr;
    QTimer clickTimer;
    int pendingClickVerse = 0;
    int lastViewportWidth = 0;
    int gridColumns = 4;

    QWidget* compareContainer = nullptr;
    bool compareMode = false;
    QStringList compareCodes;
    QSet<QString> pendingChapterFetches;

    QLabel* attributionLabel = nullptr;
    QWidget* detectedBar = nullptr;
    QLabel* detectedLabel = nullptr;
    QTimer detectedTimer;
    QString detectedBook;
    int detectedChapter = 1;
    int detectedVerse = 1;
    QWidget* recentStrip = nullptr;
    QWidget* suggestionsPanel = nullptr;
    QVBoxLayout* suggestionsList = nullptr;
    QLabel* suggestionsHeading = nullptr;
    QToolButton* suggestionsChevron = nullptr;
    QScrollArea* suggestionsScroll = nullptr;
    bool suggestionsExpanded = true;
    QList<RecentReference> recentReferences; // newest first; the first is the bar's

    QString wantedTranslation;
    bool restoringPlace = false;
    QString book;
    int chapter = 1;
    int verseStart = 1;
    int verseEnd = 1;
};

} // namespace ryx
