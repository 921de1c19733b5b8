#pragma once

#include "import/SongLyrics.h"
#include "model/service/Song.h"
#include "model/service/SongMerge.h"

#include <QDialog>
#include <QString>

#include <optional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace ryx {

class KelvaneEngine;

// The form that turns typed or pasted lyrics into a library song, or edits one. Modal.
class CreateSongDialog : public QDialog {
    Q_OBJECT

public:
    CreateSongDialog(KelvaneEngine* engine, QWidget* parent = nullptr, const QString& songId = {});

    // Lists the sections the lyrics will make. Runs once per event-loop pass after the
    // lyrics change, so a large paste costs one pass.
    void updateSectionPreview();
    // The primary button: creates or updates the song and accepts. A song saved elsewhere
    // meanwhile is merged by section: saved when the two edits touch different parts, else
    // the form shows the merge with a notice naming what gave way, and stays open.
    void commitSong();

private:
    void schedulePreview();
    // Shows `merged` over `current`, the version now stored, and says what gave way.
    void reloadAfterClash(const Song& current, const SongMerge& merged);

    KelvaneEngine* engine_ = nullptr;
    QString songId_;
    std::optional<Song> edited_;
    int expectedRevision_ = 0;
    bool previewPending_ = false;

    QLineEdit* titleEdit_ = nullptr;
    QLineEdit* artistEdit_ = nullptr;
    QPlainTextEdit* lyricsEdit_ = nullptr;
    QLabel* countLabel_ = nullptr;
    QLabel* previewLabel_ = nullptr;
    QLabel* noticeLabel_ = nullptr;
    QCheckBox* addToServiceBox_ = nullptr;
    QPushButton* primaryButton_ = nullptr;
};

} // namespace ryx
