#pragma once

#include "model/screens/Output.h"
#include "model/screens/ScreenModel.h"

#include <QAbstractButton>
#include <QColor>
#include <QDialog>
#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>

class QBoxLayout;
class QPushButton;
class QScreen;
class QStackedWidget;
class QTimer;
class QToolButton;

namespace ryx {

class KelvaneEngine;

// The modal window in which the operator shapes the screen model and the per-output and
// per-role display settings. Every edit is stored and announced the moment it is made, so
// closing it in any way keeps everything. Without an engine the list column shows the
// per-role display list instead of the screen model. GUI thread only.
class ScreenSetupDialog : public QDialog {
    Q_OBJECT

public:
    // The one change the undo strip can revert: a plain value, copied freely.
    struct UndoEntry {
        enum Kind { None = 0, RemovedOutput = 1, EnabledChanged = 2 };
        int kind = None;
        // RemovedOutput: the output as the model held it, the screen that assigned it (empty:
        // none), that assignment's mode, the screen's role and the output's
        // "screen/<id>Display" value at removal.
        Output output;
        QString screenId;
        OutputAssignmentMode assignmentMode;
        int role = 0;
        QString displayName;
        // RemovedOutput: a screen the removal deleted because it left it empty, and its
        // position in the screens list, so undo puts the output back on that very screen.
        bool screenRemoved = false;
        Screen removedScreen;
        int removedScreenIndex = -1;
        // RemovedOutput: where the output stood in the outputs list and its assignment in
        // that screen's list, so the restored model is the one before the removal.
        int outputIndex = -1;
        int assignmentIndex = -1;
        // EnabledChanged: the per-output record whose flag changed, and the flag before.
        QString outputId;
        bool wasEnabled = false;
        QString message;
    };

    explicit ScreenSetupDialog(QWidget* parent = nullptr, KelvaneEngine* engine = nullptr);
    ~ScreenSetupDialog() override;

    // The id under which the current output is edited: the selected output, else the
    // selected role key, else "<role>-mirror-<index>".
    QString currentOutputId() const;
    // Reads the current output's record, applies the edit, writes it and announces the id.
    void editCurrentOutput(const std::function<void(Output&)>& edit);

    // Rebuild the list or detail column whole from the stores.
    void rebuildList();
    void rebuildDetail();
    // Makes the entry the one pending undo and shows the strip for 10 s.
    void showUndo(const UndoEntry& entry);
    // Renders the engine's live slide in the screen's theme into the button's icon, at most
    // once per event-loop turn however many requests arrive in it.
    void refreshScreenPreview(QAbstractButton* button, const QString& screenId);
    // The sub-tab stack takes the height of the page shown, not of its tallest page.
    void fitSubTabs();

    // How many previews were drawn so far: what the coalescing above saves shows here.
    int previewRenders() const { return m_previewRenders; }
    // "screen/<currentOutputId>Display", and the connected display it names, or null.
    QString displayKey() const;
    QScreen* assignedScreen() const;
    // One line naming a display: "<name> — <w>×<h>", " · primary" for the primary display;
    // for null the prompt to choose one.
    static QString displayLabel(QScreen* screen);

    // The detail pane's sub-tab pages, each a new parentless widget for the current output id;
    // the caller puts them into its stack. The mirror pane builds the same four.
    QWidget* buildSubTabHardware();
    QWidget* buildSubTabColor();
    QWidget* buildSubTabCornerPin();
    QWidget* buildSubTabLayers();
    // The pane of mirror index of the selected role (legacy per-role list).
    QWidget* buildMirrorDetail(int index);

    // Output cards, the role's add button and the mirror rows.
    void addOutputCards(QBoxLayout* layout, const Screen& screen, const QColor& roleColour);
    QToolButton* buildAddToRoleButton(int role);
    void addLegacyMirrorRows(QBoxLayout* layout, const QString& roleKey, const QColor& roleColour);
    // Output removal with its undo entry; an id the model lacks changes nothing.
    void removeOutputWithUndo(const QString& outputId, const QString& name);
    // Mirror displays of the selected role.
    void chooseMirrorMode(QAbstractButton* segment, const QString& modeKey, const QString& choice);
    void addMirrorForMode(const QString& mirrorsKey, const QString& modeKey, const QString& choice,
                          const QString& displayName);
    void replaceLegacyMirror(const QString& mirrorsKey, int index, const QString& displayName);
    void removeLegacyMirror(const QString& mirrorsKey, int index);
    void commitRename(const QString& outputId, const QString& text);
    // A click on an output card.
    void selectOutput(const QString& outputId);

    // The Audio page, a view of the audio router: emptied and filled anew from it, after
    // every change made in it. The rebuild is the one refreshAudioTab makes.
    void buildAudioTab(QBoxLayout* layout);
    void addAudioRoleRow(QBoxLayout* layout, int role, const QString& description, bool emptyMeansOff);
    void addTranslationRow(QBoxLayout* layout, const QString& code, bool spatial);
    void addLanguageRow(QBoxLayout* layout);
    void refreshAudioTab();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* buildScreenTab();
    QWidget* buildUndoToast();
    QWidget* buildFooter();
    QWidget* buildAdvancedSection();
    QWidget* buildDetail();
    // The "SegPill" bar of exclusive buttons that pick the stack's page, the first checked.
    QWidget* buildSubTabBar(const QStringList& names, QStackedWidget* stack);
    QWidget* buildRoleSwitch(int role, const QColor& roleColour);
    void setRoleOutputsEnabled(const QString& roleKey, bool on);
    void undoLastChange();
    void dismissUndo();
    void undoRemovedOutput(const UndoEntry& entry);
    // A new output's id may be one a removal freed: it starts from a default record.
    void startOutputClean(const QString& outputId);
    QString screenIdOutput(const QString& screenId) const; // the screen's first output

    // The per-role display list of a dialog without an engine.
    QWidget* buildLegacyRoleHeader(const QString& roleKey, const QString& roleName, const QColor& roleColour);
    QToolButton* buildLegacyScreenRow(const QString& roleKey, const QString& roleName, const QColor& roleColour);
    void setLegacyRoleEnabled(const QString& roleKey, bool on);

    void renderPendingPreviews();
    void renderPreview(QAbstractButton* button, const QString& screenId);

public:
    // Public so the other parts of the dialog (cards, mirrors, detail pane) and their tests
    // reach them, as one class spread over several sources.
    UndoEntry m_undo;
    QTimer* m_undoTimer = nullptr;
    QWidget* m_undoToast = nullptr;
    KelvaneEngine* m_engine = nullptr;
    QString m_selectedOutputId;
    QString m_renamingOutputId;
    QString m_selectedRole;
    int m_selectedMirror = -1;
    QWidget* m_listPane = nullptr;
    QWidget* m_detailPane = nullptr;
    QStackedWidget* m_tabs = nullptr;
    QStackedWidget* m_subTabs = nullptr;
    QToolButton* m_kindButton = nullptr;
    QWidget* m_audioPage = nullptr;

private:
    struct PendingPreview {
        QPointer<QAbstractButton> button;
        QString screenId;
    };
    QList<PendingPreview> m_pendingPreviews;
    bool m_previewQueued = false;
    int m_previewRenders = 0;
};

// The on/off pill of a role header: the role colour on the left 55 % when on, white on the
// left 45 % and dark grey on the right when off.
QString roleToggleStyle(const QColor& roleColour, bool on);

// The Color and Corner Pin pages' "Reset": pointing hand, the counter-clockwise arrow in white.
QPushButton* makeSetupResetButton();

} // namespace ryx
