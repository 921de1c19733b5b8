#include "dialogs/CreateSongDialog.h"

#include "engine/KelvaneEngine.h"

using namespace Qt::StringLiterals;

namespace ryx {

QString detectSectionHeader(QStringList&) { return {}; }
QString defaultSectionColor(const QString&) { return u"#3B82F6"_s; }
QList<SongSection> sectionsFromLyrics(const QString&) { return {}; }
QString lyricsFromSong(const Song&) { return {}; }

CreateSongDialog::CreateSongDialog(KelvaneEngine* engine, QWidget* parent, const QString& songId)
    : QDialog(parent)
    , engine_(engine)
    , songId_(songId)
{
    setModal(true);
}

void CreateSongDialog::updateSectionPreview() {}
void CreateSongDialog::commitSong() { accept(); }
void CreateSongDialog::schedulePreview() {}

} // namespace ryx
