#include "panels/library/LibrarySongList.h"

namespace ryx {

LibrarySongList::LibrarySongList(KelvaneEngine* engine, QWidget* parent)
    : QWidget(parent)
    , m_engine(engine)
{
}

void LibrarySongList::setQuery(const QString&) {}

void LibrarySongList::rebuildLibrary() {}

void LibrarySongList::deleteSelectedSongs() {}

void LibrarySongList::setSongEditorOpener(SongEditorOpener opener)
{
    m_opener = std::move(opener);
}

const IdSelection& LibrarySongList::librarySelection() const
{
    return m_selection;
}

QStringList LibrarySongList::visibleSongIds() const
{
    return {};
}

} // namespace ryx
