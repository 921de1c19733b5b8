#pragma once

#include "scripture/bible/VerseHit.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>

class QButtonGroup;
class QLabel;
class QPlainTextEdit;
class QStackedWidget;
class QToolButton;

namespace ryx {

class KelvaneEngine;

// The TRANSCRIPT section at the foot of the output panel: tabs over three pages, what
// detection hears in the room (final lines and the line in progress, with a LIVE / IDLE
// status) and the engine's SERMON and NOTES pads, with RE-ID beside the tabs. GUI thread
// only.
class TranscriptSection : public QWidget {
    Q_OBJECT

public:
    static constexpr int kMaxLines = 200;
    // How many lines below the bottom the view may stand and still follow new text.
    static constexpr int kFollowSlack = 4;

    // The engine is not owned and outlives the section; its pads are read here once.
    explicit TranscriptSection(KelvaneEngine* engine, QWidget* parent = nullptr);

    // A final line joins the lines (the oldest dropped past kMaxLines) and ends the line in
    // progress; a partial one replaces the line in progress. Blank texts are ignored.
    void appendTranscript(const QString& text, bool isFinal);
    // Turning listening off clears the lines and hides the suggestions area.
    void setTranscriptListening(bool listening);
    // The Bible workspace lists detection's verses; this area stays hidden.
    void showVerseSuggestions(const QList<ryx::VerseHit>& hits);

    // Ids 0 TRANSCRIPT, 1 SERMON, 2 NOTES.
    QButtonGroup* modeGroup() const { return m_modeGroup; }
    QStackedWidget* pages() const { return m_pages; }
    QToolButton* reIdButton() const { return m_reIdButton; }
    QLabel* statusDot() const { return m_statusDot; }
    QLabel* statusCaption() const { return m_statusCaption; }
    QPlainTextEdit* transcriptView() const { return m_view; }
    QWidget* suggestionsArea() const { return m_suggestionsArea; }

signals:
    void reIdRequested();

private:
    QWidget* buildHeader();
    QWidget* buildTranscriptPage();
    void refreshTranscript();
    void setTranscriptText(const QString& text, int alpha);

    KelvaneEngine* m_engine = nullptr;
    QButtonGroup* m_modeGroup = nullptr;
    QToolButton* m_reIdButton = nullptr;
    QStackedWidget* m_pages = nullptr;
    QLabel* m_statusDot = nullptr;
    QLabel* m_statusCaption = nullptr;
    QPlainTextEdit* m_view = nullptr;
    QWidget* m_suggestionsArea = nullptr;
    QStringList m_lines;
    QString m_partial;
    bool m_listening = false;
    // The alpha the view's font and style were last set for; -1 before the first text.
    int m_viewAlpha = -1;
};

// A pad over one of the engine's texts: shows `target` and writes every edit back into
// it, nothing more (no file, no signal). `target` must outlive the editor.
QPlainTextEdit* makeNotesEditor(const QString& placeholder, QString& target);

} // namespace ryx
