#pragma once

#include "model/service/Song.h"

#include <QDialog>
#include <QString>
#include <QStringList>

#include <optional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace ryx {

class KelvaneEngine;

// Takes a section header off the front of one block's lines: leading blank lines go, and a
// first line that reads as a header ("Chorus", "[Bridge]", "Verse 1:") goes with them.
// Returns the label as typed, without brackets or trailing ":" and "-"; empty, with only
// the blank lines gone, when the block starts with a lyric line.
QString detectSectionHeader(QStringList& lines);

// The standard colour of a section label, "#3B82F6" unless its first word has its own.
QString defaultSectionColor(const QString& label);

// Lyrics cut into sections the way the song dialog saves them: blocks between blank lines,
// each headed by its detected label or the last label above it. Ids are new.
QList<SongSection> sectionsFromLyrics(const QString& lyrics);

// A song as the lyrics text the song dialog edits: every section once, in stored order,
// its label as the first line.
QString lyricsFromSong(const Song& song);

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
