#pragma once

#include "model/screens/Layer.h"
#include "model/screens/Look.h"

#include <QDialog>
#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <optional>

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
struct Screen;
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
        QLabel* nameLabel = nullptr;
        QLabel* roleLabel = nullptr;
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
    ScreenRow makeScreenCard(const Screen& screen);
    // Every control of the card as the screen's assignment in the look has it, or as a
    // card starts when the look has none for the screen.
    void showAssignment(const ScreenRow& row, const std::optional<LookScreenAssignment>& assignment);
    // Whether the cards shown are those of these screens, in this order.
    bool cardsMatch(const QList<Screen>& screens) const;
    void changeRow(int row);
    bool hasCurrentLook() const;
    void fitToScreen();
    // The current look as its controls show it.
    Look lookFromControls() const;
    // Looks changed in the engine by another window: the list follows, and the edits made
    // here to the current look are merged into its new state, with a notice.
    void followOutsideChange();

    KelvaneEngine* m_engine;
    QList<Look> m_looks;
    int m_currentIndex = -1;
    // The current look as its controls showed it when loaded or saved here.
    QJsonObject m_loadedRecord;
    // Set while this window writes to the engine, whose signals then bring nothing new.
    bool m_writing = false;
    QLabel* m_outsideNotice = nullptr;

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
    // The themes, as id and name, that the cards' theme boxes were filled with.
    QStringList m_cardThemes;
};

} // namespace ryx
