#pragma once

#include <QDialog>
#include <QList>
#include <QPair>
#include <QString>

class QWidget;

namespace ryx {

// The dark sheet that lists the operator's key bindings by section. It only shows them: the
// bindings live in the main window's menus and key handling.
class CheatSheetDialog : public QDialog {
    Q_OBJECT

public:
    explicit CheatSheetDialog(QWidget* parent = nullptr);
};

// One section: the title as an accent caption in capitals over a card holding the rows.
QWidget* makeShortcutSection(const QString& title, const QList<QPair<QString, QString>>& rows);
// One row: the description on the left, the key cap on the right.
QWidget* makeShortcutRow(const QString& key, const QString& description);

} // namespace ryx
