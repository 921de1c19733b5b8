#pragma once

#include "scripture/bible/VerseHit.h"

#include <QList>
#include <QStringList>
#include <QWidget>

class QButtonGroup;
class QStackedWidget;
class QTimer;
class QToolButton;

namespace ryx {

class CueSection;
class KelvaneEngine;
class LanesSection;
class MacrosSection;
class MessagesSection;
class OutputControls;
class ProgramTile;
class TimersSection;
class TranscriptSection;

// The right-hand panel of the main window, the operator's desk for what is on air: a
// content column (the OUTPUT controls, the PROGRAM tile, the page stack, the transcript)
// beside a 44-pixel rail of panel page buttons and a collapse button. It reads the
// engine, and changes it only through its slots and methods, the settings, the run-time
// layer overrides and the output bus. GUI thread only.
class OutputPanel : public QWidget {
    Q_OBJECT

public:
    // The engine is not owned and outlives the panel.
    explicit OutputPanel(KelvaneEngine* engine, QWidget* parent = nullptr);

    // Opens panel page `index`; nothing while the panel has no page stack.
    void setInspectorTab(int index);
    // Marks the rail button of the open page, when the column and the page stack show.
    void restyleRail();

    // What detection heard: a final line joins the transcript (at most 200 kept), a partial
    // one replaces the line in progress. Blank texts are ignored.
    void appendTranscript(const QString& text, bool isFinal);

public slots:
    // The "Stream" layout preset: the MACROS page, and the transcript's SERMON page.
    void applyStreamLayout();
    void setAudienceOutputState(bool open);
    void setStageOutputState(bool open);
    // Turning listening off clears the transcript.
    void setTranscriptListening(bool listening);
    // The Bible workspace shows detection's verses; this keeps the panel's own area hidden.
    void showVerseSuggestions(const QList<ryx::VerseHit>& hits);

signals:
    void toggleAudienceOutput();
    void toggleStageOutput();
    // RE-ID: the main window restarts detection.
    void reIdRequested();
    // For the main window to connect; no control of the panel emits it.
    void verseSuggestionChosen(QString book, int chapter, int verse);

private:
    QWidget* buildOutputSection();
    QWidget* buildProgramTile();
    QWidget* buildInspectorTabs();
    QWidget* buildInspectorStack();
    QWidget* buildZonesSection();
    // The TRANSCRIPT section, last of the column; it takes the space left over.
    QWidget* buildTranscriptSection();
    // A tab's click: opens its page, or closes the page stack when that page is open.
    void togglePageTab(int index);
    QWidget* buildRail();
    void railClicked(int index);
    void toggleCollapsed();
    // The collapse button's icon and tooltip for the column's state.
    void showCollapseButtonFor(bool collapsed);
    // Row one's pills and the PROGRAM tile brought up to date with the engine.
    void refreshProgram();
    void secondTick();
    void refreshTimersSection();
    void refreshMessagesSection();
    void refreshMacrosSection();
    void refreshLanesSection();
    void refreshCueSection();

    KelvaneEngine* m_engine = nullptr;
    OutputControls* m_outputControls = nullptr;
    ProgramTile* m_programTile = nullptr;
    QWidget* m_contentColumn = nullptr;
    QButtonGroup* m_pageTabGroup = nullptr;
    QButtonGroup* m_transcriptModeGroup = nullptr;
    QStackedWidget* m_pageStack = nullptr;
    int m_currentTab = -1;
    TimersSection* m_timersSection = nullptr;
    MessagesSection* m_messagesSection = nullptr;
    MacrosSection* m_macrosSection = nullptr;
    LanesSection* m_lanesSection = nullptr;
    CueSection* m_cueSection = nullptr;
    TranscriptSection* m_transcriptSection = nullptr;
    QList<QToolButton*> m_railButtons;
    QToolButton* m_collapseButton = nullptr;
    QTimer* m_secondTimer = nullptr;
};

} // namespace ryx
