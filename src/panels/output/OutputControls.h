#pragma once

#include <QString>
#include <QWidget>

class QButtonGroup;
class QHBoxLayout;
class QLabel;
class QToolButton;

namespace ryx {

class KelvaneEngine;

// The OUTPUT section of the output panel: take things off air, blank, advance; choose the
// clear target; hide single layers on the target outputs or release them all; open and
// close the audience and stage windows through the main window. Reads the engine, acts
// through its slots, the run-time layer overrides and the output bus. GUI thread only.
class OutputControls : public QWidget {
    Q_OBJECT

public:
    // The engine is not owned and outlives the section.
    explicit OutputControls(KelvaneEngine* engine, QWidget* parent = nullptr);

    // The BLACK pill's text and width and the LIVE indicator's colour, for the engine's
    // live and blank state.
    void showLiveState();
    // TXT and MEDIA checked exactly when their layer is hidden on every target screen.
    void recheckLayers();
    // The stored and engine clear target, then the layer check marks for the new targets.
    void applyClearTarget(int target);

    void setAudienceOutputState(bool open);
    void setStageOutputState(bool open);

signals:
    void toggleAudienceOutput();
    void toggleStageOutput();

private:
    QWidget* buildActionRow();
    QWidget* buildTargetRow();
    QWidget* buildLayerRow();
    QWidget* buildOutputsRow();
    void lowerThirdClicked(bool checked);
    void lowerThirdStateChanged();
    void clearEverything();
    void styleOutputButton(QToolButton* button, const QString& label, bool on);

    KelvaneEngine* m_engine = nullptr;
    QToolButton* m_blackPill = nullptr;
    QLabel* m_liveIndicator = nullptr;
    QButtonGroup* m_targetGroup = nullptr;
    QToolButton* m_textButton = nullptr;
    QToolButton* m_mediaButton = nullptr;
    QToolButton* m_lowerThirdButton = nullptr;
    QToolButton* m_audienceButton = nullptr;
    QToolButton* m_stageButton = nullptr;
    QString m_hiddenLowerThird; // taken down by L3, brought back by its second click
};

} // namespace ryx
