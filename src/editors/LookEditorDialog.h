#pragma once

#include "model/screens/Layer.h"
#include "model/screens/Look.h"

#include <QDialog>
#include <QList>
#include <QMap>
#include <QString>

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QSlider;
class QToolButton;
class QVBoxLayout;

namespace ryx {

class KelvaneEngine;
class RyxSwitch;

// Creates, names, edits, deletes and activates looks: one theme for every screen and,
// card by card, each screen's own theme, layers and per-layer opacity, blend and
// transition. Every commit goes straight to the engine, which stores it; closing without
// a commit (Escape, the title bar) drops the edits made since the last one.
class LookEditorDialog : public QDialog {
    Q_OBJECT

public:
    // One screen card.
    struct ScreenRow {
        QString screenId;
        RyxSwitch* overrideSwitch = nullptr;
        QWidget* body = nullptr;
        QComboBox* themeBox = nullptr;
        QMap<Layer, QToolButton*> layerButtons;
        QWidget* grid = nullptr;
        QMap<Layer, QSlider*> opacitySliders;
        QMap<Layer, QComboBox*> blendBoxes;
        QMap<Layer, QComboBox*> transitionBoxes;
        QMap<Layer, QLabel*> percentageLabels;
    };

    LookEditorDialog(KelvaneEngine* engine, QWidget* parent);

private slots:
    // Slots so that a benchmark can time them by name.
    void newLook();
    void deleteLook();
    void saveCurrentLook();
    void loadCurrentLook();
    void makeLive();
    void refreshLookList();
    void rebuildScreenRows();
    void updateGlobalThemeHint();

private:
    void setLayerRowEnabled(const ScreenRow& row, Layer layer, bool enabled);
    void changeRow(int row);
    bool hasCurrentLook() const;
    void fitToScreen();

    KelvaneEngine* m_engine;
    QList<Look> m_looks;
    int m_currentIndex = -1;

    QListWidget* m_lookList = nullptr;
    QLineEdit* m_nameField = nullptr;
    QComboBox* m_globalThemeBox = nullptr;
    QLabel* m_globalThemeHint = nullptr;
    QLabel* m_liveBadge = nullptr;
    QPushButton* m_makeLiveButton = nullptr;
    QPushButton* m_deleteButton = nullptr;
    QWidget* m_cardContainer = nullptr;
    QVBoxLayout* m_cardLayout = nullptr;
    QList<ScreenRow> m_screenRows;
};

} // namespace ryx
