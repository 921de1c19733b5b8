#pragma once

#include "panels/IdSelection.h"

#include <QPoint>
#include <QString>
#include <QStringList>
#include <QWidget>

class QGridLayout;
class QLabel;

namespace ryx {

class KelvaneEngine;

// The Looks page of the centre stage: a gallery of the engine's themes, where a click makes
// a theme active and Ctrl/Meta- or Shift-clicks gather several for the tile menu's Delete,
// and a LOOKS section that opens the look editor. The selection is kept by id and outlives
// the gallery's rebuilds; tiles a rebuild removes are hidden and deleted later, so a rebuild
// may start from a tile's own click or menu.
class LooksWorkspace : public QWidget {
    Q_OBJECT

public:
    explicit LooksWorkspace(KelvaneEngine* engine, QWidget* parent = nullptr);
    ~LooksWorkspace() override;

private:
    void rebuildThemes();
    // globalPos: where the tile's request came, in screen coordinates.
    void showThemeMenu(const QString& themeId, const QStringList& orderedIds, const QPoint& globalPos);
    void deleteThemes(const QString& themeId, int count, const QStringList& orderedIds);
    void clickTheme(const QString& themeId, const QStringList& orderedIds);
    void updateLooksSection();

    KelvaneEngine* engine = nullptr;
    QGridLayout* themeGrid = nullptr;
    IdSelection selection;
    QLabel* themeCountLabel = nullptr;
    QLabel* lookCountLabel = nullptr;
    QLabel* lookNote = nullptr;
};

} // namespace ryx
