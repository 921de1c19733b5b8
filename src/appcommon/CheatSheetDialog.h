#pragma once

#include <QDialog>
#include <QList>
#include <QPair>
#include <QString>

class QWidget;

namespace ryx {

// One section of the sheet: its title and its rows, each the key as the platform writes it
// and what the key does.
struct ShortcutSection {
    QString title;
    QList<QPair<QString, QString>> rows;
};

// The dark sheet that lists the operator's key bindings by section. It only shows them: the
// caller gathers them from the bindings that exist (the main window's menus and key handling).
class CheatSheetDialog : public QDialog {
    Q_OBJECT

public:
    explicit CheatSheetDialog(const QList<ShortcutSection>& sections, QWidget* parent = nullptr);
};

// One section: the title as an accent caption in capitals over a card holding the rows.
QWidget* makeShortcutSection(const QString& title, const QList<QPair<QString, QString>>& rows);
// One row: the description on the left, the key cap on the right.
QWidget* makeShortcutRow(const QString& key, const QString& description);

} // namespace ryx
