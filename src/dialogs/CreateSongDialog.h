#pragma once

#include "import/SongLyrics.h"
#include "model/service/Song.h"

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
    // The primary button: creates or updates the song and accepts, or, when the library
    // refuses the update, warns and stays open.
    void commitSong();

private:
    void schedulePreview();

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
    QCheckBox* addToServiceBox_ = nullptr;
    QPushButton* primaryButton_ = nullptr;
};

} // namespace ryx
