#pragma once

#include "model/service/LowerThird.h"

#include <QDialog>
#include <QJsonObject>
#include <QList>
#include <QPointer>
#include <QString>

class QLabel;
class QStackedWidget;

namespace ryx {

class KelvaneEngine;
class LowerThirdForm;

// The operator's list of lower thirds with their actions (edit, delete, fire or hide) and a
// form page for the entry being edited. It changes nothing itself: it calls the engine's
// lower-third operations and redraws from the engine's signals.
class LowerThirdsDialog : public QDialog {
    Q_OBJECT

public:
    explicit LowerThirdsDialog(KelvaneEngine* engine = nullptr, QWidget* parent = nullptr);
    ~LowerThirdsDialog() override;

    // The form of that entry; an index outside the list opens a new entry. An open form
    // is replaced and its edits are lost.
    void showEntry(int index);
    // The form of the first entry with the id; nothing when none has it.
    void selectById(const QString& id);
    // Back to the list; the open form is deleted later.
    void closeForm();
    // Copies the engine's lower thirds and the id on air (both empty without an engine).
    void reloadFromEngine();
    // Refills the list page from the copies.
    void rebuildList();

private:
    void openForm(const LowerThird& record);
    // The open form's lower third changed in the engine (another window): the edits made in
    // the form are merged into its new state, and the notice says so.
    void followOutsideChange();

    KelvaneEngine* engine = nullptr;
    QStackedWidget* stack = nullptr;
    QPointer<LowerThirdForm> form;
    QList<LowerThird> lowerThirds;
    QString liveId;
    QWidget* listHost = nullptr;
    // The open form's lower third as the form showed it when opened or merged.
    QJsonObject formLoaded;
    QLabel* notice = nullptr;
};

// Opens the window, or brings the open one back with its page kept (window name
// "lowerThirds").
LowerThirdsDialog* openLowerThirdsEditor(KelvaneEngine* engine, QWidget* parent);

} // namespace ryx
