/*
 * Keeps the song list in step with the engine, the query and the selection, and carries out what
 * its rows are asked to do. Changes lead to rebuildLibrary(), and buildRows() then syncs the
 * cache, searches it, prunes the selection, hands new rows to the model and fixes the view's
 * height. User actions arrive as row numbers from the view and are turned into song ids at once,
 * because row numbers and cache entries last only until the next rebuild. Actions that call the
 * engine several times or rebuild themselves do so under a RebuildHold.
 */
#include "panels/library/LibrarySongList.h"

#include "appcommon/ConfirmDelete.h"
#include "appcommon/DeleteRouter.h"
#include "engine/KelvaneEngine.h"
#include "panels/library/LibrarySongDelegate.h"
#include "panels/library/LibrarySongModel.h"
#include "panels/library/LibrarySearch.h"
#include "panels/library/LibrarySongView.h"
#include "render/widgets/Fonts.h"

#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace ryx {

LibrarySongList::LibrarySongList(KelvaneEngine* engine, QWidget* parent)
    : QWidget(parent)
    , m_engine(engine)
    , m_model(new LibrarySongModel(this))
    , m_view(new LibrarySongView(this))
    , m_emptyLabel(new QLabel(this))
{
    setObjectName(u"Sidebar"_s);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->setSpacing(0);

    m_view->setModel(m_model);
    // setItemDelegate() takes no ownership, so the view is made the delegate's parent.
    m_view->setItemDelegate(new LibrarySongDelegate(m_view));
    m_view->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    layout->addWidget(m_view);

    m_emptyLabel->setFont(uiFont(11));
    m_emptyLabel->setStyleSheet(u"color:rgba(255,255,255,0.4);"_s);
    m_emptyLabel->setContentsMargins(12, 12, 12, 12);
    m_emptyLabel->setWordWrap(true);
    m_emptyLabel->setTextFormat(Qt::PlainText);
    layout->addWidget(m_emptyLabel);
    // The stretch takes the spare height, keeping a short list or the empty label at the top.
    layout->addStretch(1);

    connect(m_view, &LibrarySongView::rowClicked, this, &LibrarySongList::clickRow);
    connect(m_view, &LibrarySongView::addClicked, this, &LibrarySongList::addRow);
    connect(m_view, &LibrarySongView::rowMenuRequested, this, &LibrarySongList::runRowMenu);
    // Without an engine nothing fills the cache, and the rebuild below shows the empty-library
    // text.
    if (m_engine) {
        connect(m_engine, &KelvaneEngine::libraryChanged, this, &LibrarySongList::rebuildLibrary);
        connect(m_engine, &KelvaneEngine::previewedSongChanged, this, &LibrarySongList::rebuildLibrary);
    }
    rebuildLibrary();
}

LibrarySongList::~LibrarySongList() = default;

// The text is kept as typed; trimming and lower-casing happen in the search and in the choice of
// the empty text.
void LibrarySongList::setQuery(const QString& text)
{
    m_query = text;
    rebuildLibrary();
}

void LibrarySongList::setSongEditorOpener(SongEditorOpener opener)
{
    m_opener = std::move(opener);
}

const IdSelection& LibrarySongList::librarySelection() const
{
    return m_selection;
}

// These are the ids of the last build, in row order; while a RebuildHold lives they can lag behind
// the engine.
QStringList LibrarySongList::visibleSongIds() const
{
    return m_visibleIds;
}

LibrarySongList::RebuildHold::RebuildHold(LibrarySongList& list)
    : m_list(list)
{
    ++m_list.m_holdDepth;
}

// Holds nest by count: only the outermost one rebuilds, and only if a rebuild was asked for
// meanwhile.
LibrarySongList::RebuildHold::~RebuildHold()
{
    if (--m_list.m_holdDepth == 0 && m_list.m_rebuildPending)
        m_list.buildRows();
}

void LibrarySongList::rebuildLibrary()
{
    if (m_holdDepth > 0) {
        m_rebuildPending = true;
        return;
    }
    buildRows();
}

// The sync comes first because matches and rows refer to cache entries by index. From the sync
// until setRows() the model still holds old rows against the changed cache, so nothing in between
// may let the view read it.
void LibrarySongList::buildRows()
{
    m_rebuildPending = false;
    if (m_engine)
        m_cache.sync(m_engine->songs);
    const QList<SongSearchCache::Match> matches = m_cache.search(m_query);
    const QList<SongSearchCache::Entry>& entries = m_cache.entries();

    QStringList ids;
    ids.reserve(matches.size());
    for (const SongSearchCache::Match& match : matches)
        ids.append(entries.at(match.entry).id);
    // Pruned before the rows are made, since each row's selected flag is read from the selection
    // below.
    if (!m_selection.ids.isEmpty() || !m_selection.anchor.isEmpty())
        m_selection.retainOnly(ids);
    m_visibleIds = ids;

    const QString previewedId = m_engine ? m_engine->previewedSongId : QString();
    const bool anySelected = !m_selection.ids.isEmpty();
    QList<LibrarySongRow> rows;
    rows.reserve(matches.size());
    int height = 0;
    for (const SongSearchCache::Match& match : matches) {
        const SongSearchCache::Entry& entry = entries.at(match.entry);
        LibrarySongRow row;
        row.entry = match.entry;
        row.hit = match.hit;
        // Without the empty check, a song with an empty id would count as previewed whenever
        // nothing is.
        row.previewed = !previewedId.isEmpty() && entry.id == previewedId;
        row.selected = anySelected && m_selection.ids.contains(entry.id);
        // The total must equal the sum of the delegate's size hints, as the view has no scroll
        // bars. Rows of 38, 52 and 28 with two gaps of 2 give 122.
        height += LibrarySongDelegate::cardHeight(!entry.artist.isEmpty(), !row.hit.isEmpty());
        rows.append(std::move(row));
    }
    // For no rows the gap term would be -2, hence the check.
    if (!rows.isEmpty())
        height += LibrarySongDelegate::kRowGap * int(rows.size() - 1);
    m_model->setRows(&m_cache, std::move(rows));

    const bool empty = matches.isEmpty();
    // A query of spaces alone counts as empty, so it reads as an empty library and not as a failed
    // search.
    m_emptyLabel->setText(libraryQuery(m_query).isEmpty() ? tr("No songs in the library yet.") : tr("No matches."));
    m_emptyLabel->setVisible(empty);
    m_view->setVisible(!empty);
    m_view->setFixedHeight(height);
}

// The id is copied out of the cache entry because a rebuild may replace that entry. A preview
// starts only when click() returns 1 and exactly one song is left selected; a click that leaves
// several selected changes just the selection.
void LibrarySongList::clickRow(int row, Qt::KeyboardModifiers modifiers)
{
    const SongSearchCache::Entry* shown = m_model->entryAt(row);
    if (!shown)
        return;
    const QString id = shown->id;
    DeleteRouter::instance().setCurrentContext(DeleteRouter::LibraryList);
    const RebuildHold hold(*this); // previewing the song announces a change that rebuilds
    if (m_selection.click(id, m_visibleIds, modifiers) == 1 && m_selection.ids.size() == 1 && m_engine)
        m_engine->setPreviewedSong(id);
    // Under the hold this only marks a rebuild as pending; the hold's end runs it. It is needed
    // even when the engine announces nothing, because the selection may have changed.
    rebuildLibrary();
}

void LibrarySongList::addRow(int row)
{
    // The engine gets its own copy of the id, since the entry may be replaced if the call leads to
    // a rebuild.
    if (const SongSearchCache::Entry* shown = m_model->entryAt(row); shown && m_engine)
        m_engine->addSongCue(QString(shown->id));
}

void LibrarySongList::runRowMenu(int row, const QPoint& globalPos)
{
    const SongSearchCache::Entry* shown = m_model->entryAt(row);
    if (!shown || !m_engine)
        return;
    // What the menu acts on is taken now: the list may be rebuilt while it is open.
    const QString id = shown->id;
    const QString title = shown->title;
    const QStringList rowTimeIds = m_visibleIds;
    // With three songs selected, a menu on one of them offers to remove 3 songs, while a menu on a
    // fourth offers to remove that one alone. The other actions concern just the clicked song.
    const int count = m_selection.ids.contains(id) ? int(m_selection.ids.size()) : 1;

    QMenu menu(this);
    QAction* preview = menu.addAction(tr("Preview Song"));
    // Stays null when this song is not the one previewed, so the choice is tested for null below.
    QAction* closePreview = m_engine->previewedSongId == id ? menu.addAction(tr("Close preview")) : nullptr;
    QAction* add = menu.addAction(tr("Add to Cue Plan"));
    menu.addSeparator();
    QAction* edit = menu.addAction(tr("Edit Song…"));
    edit->setEnabled(bool(m_opener));
    QAction* learn = menu.addAction(tr("Learn Timing…"));
    // Timing is learned on the song's cue: outside the service there is nothing to time.
    if (!m_engine->cueById(id)) {
        learn->setEnabled(false);
        learn->setToolTip(tr("Add this song to the cue plan first: timing is learned on its cue."));
        // QMenu hides action tooltips by default, and this one explains why the entry is disabled.
        menu.setToolTipsVisible(true);
    }
    menu.addSeparator();
    QAction* remove =
        menu.addAction(count < 2 ? tr("Remove from Library") : tr("Remove %1 songs from Library").arg(count));

    // exec() runs its own event loop, so a rebuild can happen inside it; the entry pointer must
    // not be used after this point.
    QAction* chosen = menu.exec(globalPos);
    if (!chosen)
        return;
    if (chosen == preview)
        m_engine->setPreviewedSong(id);
    else if (closePreview && chosen == closePreview)
        m_engine->setPreviewedSong({});
    else if (chosen == add)
        m_engine->addSongCue(id);
    else if (chosen == edit && m_opener)
        m_opener(this, id);
    else if (chosen == learn && learn->isEnabled())
        emit learnTimingRequested(id);
    else if (chosen == remove)
        removeSongs(id, title, count, rowTimeIds);
}

// For a single song the clicked id is used whatever the selection holds. For several, the
// selection is read again now and put in the order the rows had when the menu opened.
void LibrarySongList::removeSongs(const QString& songId, const QString& title, int count,
                                  const QStringList& rowTimeIds)
{
    const QStringList ids = count < 2 ? QStringList{songId} : m_selection.selectedInOrder(rowTimeIds);
    if (ids.isEmpty() || !m_engine)
        return;
    // The selection may have shrunk to one song other than the clicked one; its own title is then
    // looked up for the question.
    const Song* named = ids.first() == songId ? nullptr : m_engine->songById(ids.first());
    const QString text = ids.size() < 2
        ? tr("Remove \"%1\" from the library? Cues already in the plan keep their words.").arg(named ? named->title : title)
        : tr("Remove %1 songs from the library? Cues already in the plan keep their words.").arg(ids.size());
    QMessageBox box(QMessageBox::Question, tr("Remove from Library"), text, QMessageBox::Yes | QMessageBox::No, this);
    box.setTextFormat(Qt::PlainText); // the title is shown as typed
    if (box.exec() != QMessageBox::Yes)
        return;
    const RebuildHold hold(*this); // each song gone announces a change that rebuilds
    for (const QString& id : ids) {
        // Looked up now: a song gone while the box was open is skipped, and one changed
        // meanwhile is removed as it stands.
        if (const Song* song = m_engine->songById(id))
            m_engine->deleteSong(id, song->rev);
    }
    // Emptied before the held rebuild runs, so that no row is built as selected.
    m_selection = {};
    rebuildLibrary();
}

// Unlike removeSongs(), this fixes each song's revision before asking: a song at revision 3 when
// the box opens is deleted with 3, even if it has reached 4 by the time of the answer.
void LibrarySongList::deleteSelectedSongs()
{
    if (!m_engine)
        return;
    struct Target {
        QString id;
        int rev = 0;
    };
    QList<Target> targets;
    QStringList titles;
    for (const QString& id : deleteTargets(m_selection, m_visibleIds, {})) {
        // Ids the engine no longer knows are dropped here, so the titles shown and the targets
        // deleted stay in step.
        if (const Song* song = m_engine->songById(id)) {
            targets.append({id, song->rev});
            titles.append(song->title);
        }
    }
    if (!confirmDelete(this, titles, tr("the Library")))
        return;
    // With the revisions seen when asked: a song edited while the box was open stays.
    const RebuildHold hold(*this);
    for (const Target& target : std::as_const(targets))
        m_engine->deleteSong(target.id, target.rev);
    m_selection = {};
    rebuildLibrary();
}

} // namespace ryx
