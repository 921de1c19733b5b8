#pragma once

#include <QDialog>

class QButtonGroup;
class QLabel;
class QListWidget;
class QPlainTextEdit;
class QPushButton;

namespace ryx {

class KelvaneEngine;

// Puts a typed message on air as the engine's quick screen, on the audience, stage or all
// screens, and keeps a shelf of the twelve messages pushed last ("quickScreens/recents",
// newest first, shared with the output panel's field). Without an engine a push is still
// shelved.
class QuickScreensDialog : public QDialog {
    Q_OBJECT

public:
    explicit QuickScreensDialog(KelvaneEngine* engine, QWidget* parent = nullptr);

private:
    void showShelf(const QStringList& entries);
    void updatePushButton();
    int routeKind() const;
    void push();

    KelvaneEngine* m_engine = nullptr;
    QPlainTextEdit* m_editor = nullptr;
    QButtonGroup* m_route = nullptr;
    QListWidget* m_list = nullptr;
    QLabel* m_emptyHint = nullptr;
    QPushButton* m_clearShelf = nullptr;
    QPushButton* m_push = nullptr;
};

} // namespace ryx
