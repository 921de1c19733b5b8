#pragma once

#include "model/service/Slide.h"

#include <QDialog>
#include <QList>
#include <QPixmap>
#include <QString>

class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QVBoxLayout;
class QWidget;

namespace ryx {

class KelvaneEngine;

// A size x size transparent pixmap holding a filled, antialiased dot in the colour the hex
// text names; a faint white dot when the text names no colour.
QPixmap colorDotPixmap(const QString& colorText, int size);

// Named slide orders for one cue of the running order: the cue's sections are tapped into
// a working order (repeats allowed), reordered by dragging, named and stored on the cue;
// stored orders load back for editing, updating or deleting. Only Save and the chips'
// delete write to the engine. The cue is looked up again on every rebuild, so a cue gone
// meanwhile shows nothing and a save for it is ignored by the engine. When the cue's
// slides change elsewhere while the dialog is open (a phone, the song editor), the working
// order follows its sections to where they are now, an entry whose section is gone drops
// out, and a notice says so. GUI thread only.
class ArrangementEditorDialog : public QDialog {
    Q_OBJECT

public:
    ArrangementEditorDialog(KelvaneEngine* engine, const QString& cueId, QWidget* parent = nullptr);

    void rebuildOrder();
    void rebuildSavedChips();
    // Back to composing: nothing loaded, no order, no name.
    void clearEditor();
    void saveArrangement();

    QString cueId() const { return m_cueId; }
    QString editingArrangementId() const { return m_editingArrangementId; }
    QList<int> order() const { return m_order; }

private:
    void rebuildPalette();
    void loadArrangement(const QString& arrangementId);
    void deleteArrangement(const QString& arrangementId);
    void moveEntry(int from, int to);
    void updateSaveEnabled();
    // Takes in a change of the cue's slides made elsewhere since the dialog last saw them.
    void followCue();

    KelvaneEngine* m_engine = nullptr;
    QString m_cueId;
    QString m_editingArrangementId;
    QList<int> m_order;
    QList<Slide> m_seenSlides; // the cue's slides that m_order's positions refer to
    QLabel* m_notice = nullptr;

    QWidget* m_savedSection = nullptr;
    QHBoxLayout* m_chipRow = nullptr;
    QVBoxLayout* m_paletteLayout = nullptr;
    QVBoxLayout* m_orderLayout = nullptr;
    QLabel* m_orderCaption = nullptr;
    QLineEdit* m_nameEdit = nullptr;
    QPushButton* m_saveButton = nullptr;
};

} // namespace ryx
