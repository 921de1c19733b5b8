// The Bible workspace's place: book, chapter and verses, their menus and keys, the
// translation switch and the place kept in the settings across runs.
#include "scripture/workspace/BibleWorkspace.h"

#include "model/KeepSetting.h"
#include "panels/PlainText.h"
#include "scripture/slides/LiveVerseStep.h"

#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QSettings>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace ryx {

namespace {

const QString kPlaceTranslation = u"bible/place/translation"_s;
const QString kPlaceBook = u"bible/place/book"_s;
const QString kPlaceChapter = u"bible/place/chapter"_s;
const QString kPlaceVerse = u"bible/place/verse"_s;
const QString kPlaceVerseEnd = u"bible/place/verseEnd"_s;

} // namespace

QString BibleWorkspace::savedPlaceTranslation()
{
    return QSettings().value(kPlaceTranslation).toString().toLower();
}

void BibleWorkspace::setBook(const QString& name)
{
    if (name != book)
        selectedVerses.clear();
    book = name;
    // Book names come with the translation.
    bookButton->setText(mnemonicSafe(name));
    chapterMenu->clear();
    const int chapters = bible.chapterCount(name);
    for (int n = 1; n <= chapters; ++n) {
        connect(chapterMenu->addAction(QString::number(n)), &QAction::triggered, this, [this, n] {
            setChapter(n);
            selectVerse(1);
        });
    }
    refreshPlace();
}

void BibleWorkspace::setChapter(int n)
{
    const int wanted = n < 2 ? 1 : n;
    if (wanted != chapter)
        selectedVerses.clear();
    chapter = wanted;
    chapterButton->setText(tr("Chapter %1").arg(chapter));
    rebuildVerseMenu();
    refreshPlace();
    ensureOnlineChapter(book, chapter);
}

void BibleWorkspace::setVerseRange(int a, int b)
{
    verseStart = qMax(1, qMin(a, b));
    verseEnd = qMax(verseStart, qMax(a, b));
    verseButton->setText(verseStart == verseEnd ? tr("Verse %1").arg(verseStart)
                                                : tr("Verses %1–%2").arg(verseStart).arg(verseEnd));
    refreshPlace();
}

void BibleWorkspace::selectVerse(int v)
{
    verseStart = verseEnd = v < 2 ? 1 : v;
    verseButton->setText(tr("Verse %1").arg(verseStart));
    refreshPlace();
}

void BibleWorkspace::refreshPlace()
{
    // A restore shows the place once, when it is whole.
    if (book.isEmpty() || restoringPlace)
        return;
    savePlace();
    const QString base = u"%1 %2"_s.arg(book.toUpper()).arg(chapter);
    if (verseStart == verseEnd)
        headingLabel->setText(tr("%1   —   %2 VERSES").arg(base).arg(bible.verseCount(book, chapter)));
    else
        headingLabel->setText(tr("%1   —   VERSES %2–%3").arg(base).arg(verseStart).arg(verseEnd));
    const QString attribution = bible.translationAttribution(bible.currentTranslation());
    attributionLabel->setText(attribution.isEmpty() ? QString()
                                                    : u"%1 — %2"_s.arg(bible.currentTranslationLabel(), attribution));
    rebuildVerseGrid();
    if (compareMode)
        rebuildCompare();
}

void BibleWorkspace::rebuildBookMenu()
{
    bookMenu->clear();
    bool newTestament = false;
    bookMenu->addSection(tr("Old Testament"));
    for (const BibleBook& row : bible.books()) {
        if (!newTestament && row.name == u"Matthew"_s) {
            bookMenu->addSection(tr("New Testament"));
            newTestament = true;
        }
        const QString name = row.name;
        connect(bookMenu->addAction(mnemonicSafe(name)), &QAction::triggered, this, [this, name] {
            setBook(name);
            setChapter(1);
            selectVerse(1);
        });
    }
}

void BibleWorkspace::rebuildVerseMenu()
{
    verseMenu->clear();
    const int count = bible.verseCount(book, chapter);
    if (count > 0)
        connect(verseMenu->addAction(tr("All verses")), &QAction::triggered, this, [this, count] { setVerseRange(1, count); });
    verseMenu->addSeparator();
    for (int v = 1; v <= count; ++v)
        connect(verseMenu->addAction(QString::number(v)), &QAction::triggered, this, [this, v] { selectVerse(v); });
}

void BibleWorkspace::savePlace()
{
    if (restoringPlace || book.isEmpty())
        return;
    // Most refreshes leave the place where it was (a restore, a translation switch).
    QSettings settings;
    keepSetting(settings, kPlaceTranslation, wantedTranslation.isEmpty() ? bible.currentTranslation() : wantedTranslation);
    keepSetting(settings, kPlaceBook, book);
    keepSetting(settings, kPlaceChapter, chapter);
    keepSetting(settings, kPlaceVerse, verseStart);
    keepSetting(settings, kPlaceVerseEnd, verseEnd);
}

void BibleWorkspace::restorePlace()
{
    QSettings settings;
    const QString savedBook = settings.value(kPlaceBook).toString();
    if (bible.chapterCount(savedBook) < 1) { // not exactly a book of the table
        setBook(u"John"_s);
        setChapter(3);
        verseStart = verseEnd = 16;
        verseButton->setText(tr("Verse %1").arg(16));
        refreshPlace();
        return;
    }
    restoringPlace = true;

    const QString translation = settings.value(kPlaceTranslation).toString().toLower();
    if (!translation.isEmpty() && translation != bible.currentTranslation()) {
        if (bible.setCurrentTranslation(translation)) {
            rebuildTranslationMenu();
            rebuildCompareMenu();
            rebuildBookMenu();
        } else {
            wantedTranslation = translation;
        }
    }

    const int chapters = qMax(1, bible.chapterCount(savedBook));
    const int savedChapter = qBound(1, settings.value(kPlaceChapter, 1).toInt(), chapters);
    setBook(savedBook);
    setChapter(savedChapter);

    int t = qMax(1, settings.value(kPlaceVerse, 1).toInt());
    int w = qMax(t, settings.value(kPlaceVerseEnd, t).toInt());
    const int count = bible.verseCount(book, chapter);
    if (count > 0) {
        t = qMin(t, count);
        w = qMax(t, qMin(w, count));
    }
    restoringPlace = false;
    if (w > t)
        setVerseRange(t, w);
    else
        selectVerse(t);
}

void BibleWorkspace::switchTranslation(const QString& id)
{
    if (!bible.setCurrentTranslation(id))
        return;
    showCurrentTranslation();
}

void BibleWorkspace::showCurrentTranslation()
{
    const QString id = bible.currentTranslation();
    // A translation chosen now replaces one still waited for from an earlier run.
    wantedTranslation.clear();
    compareCodes.removeAll(id);
    rebuildTranslationMenu();
    rebuildCompareMenu();
    rebuildBookMenu();
    const int end = verseEnd;
    setBook(book.isEmpty() ? u"John"_s : book);
    setChapter(chapter);
    if (verseStart < end)
        setVerseRange(verseStart, end);
    else
        selectVerse(verseStart);
    ensureOnlineChapter(book, chapter);
}

void BibleWorkspace::stepVerse(int step)
{
    if (book.isEmpty())
        return;
    const int count = bible.verseCount(book, chapter);
    int v = verseStart + step;
    if (step > 0 && count > 0 && v > count) {
        v = count;
        if (chapter < bible.chapterCount(book)) {
            setChapter(chapter + 1);
            v = 1;
        }
    }
    if (step < 0 && v < 1) {
        v = 1;
        if (chapter >= 2) {
            setChapter(chapter - 1);
            v = qMax(1, bible.verseCount(book, chapter));
        }
    }
    selectVerse(v);
}

void BibleWorkspace::stepVerseRow(int direction)
{
    if (direction == 0)
        return;
    if (stepLiveVerseRow(direction, gridColumns, engine, &bible, scriptureSlideOptions()))
        return;
    if (book.isEmpty())
        return;
    const int count = bible.verseCount(book, chapter);
    if (count < 1)
        return;
    const int v = steppedVerseRow(count, verseStart, verseEnd, direction, gridColumns);
    if (v < 1)
        return;
    selectedVerses.clear();
    updatePickBar();
    selectVerse(v);
}

void BibleWorkspace::stepChapter(int delta)
{
    const int next = steppedChapter(bible, book, chapter, delta);
    if (next < 1)
        return;
    setChapter(next);
    verseStart = verseEnd = 1;
    verseButton->setText(tr("Verse %1").arg(1));
    refreshPlace();
}

void BibleWorkspace::keyPressEvent(QKeyEvent* event)
{
    const bool alt = event->modifiers().testFlag(Qt::AltModifier);
    switch (event->key()) {
    case Qt::Key_Left:
        stepVerse(-1);
        return;
    case Qt::Key_Right:
        stepVerse(1);
        return;
    case Qt::Key_Up:
        alt ? stepChapter(-1) : stepVerseRow(-1);
        return;
    case Qt::Key_Down:
        alt ? stepChapter(1) : stepVerseRow(1);
        return;
    default:
        QWidget::keyPressEvent(event);
    }
}

} // namespace ryx
