#pragma once

#include <QColor>
#include <QString>

class QDialog;
class QWidget;

// The one dark frame every tool dialog shares: its palette, the two header rows and the
// greying of a control whose feature this build lacks. Each factory returns a new widget
// without a parent, for the caller's layout to take.
namespace ryx {

inline constexpr QColor kDialogBackground{8, 8, 8};
// The experimental-features and open-source-licences dialogs.
inline constexpr QColor kDialogBackgroundDeep{15, 15, 15};
// Text fields, cards and panels.
inline constexpr QColor kDialogFieldColor{26, 26, 26};
// Outlines, dividers and field borders.
inline constexpr QColor kDialogOutlineColor{42, 42, 42};

// "QDialog{background:#rrggbb;}".
QString dialogStyleSheet(const QColor& background);
// The text fields' "background:#1a1a1a;color:white;border-radius:4px;".
QString dialogFieldStyleSheet();

// Disables the widget, gives it the tooltip and fades it to 0.35; returns it, so the call
// can stand inside an addWidget.
QWidget* dimUnavailable(QWidget* widget, const QString& toolTip);
// "Not implemented yet.", translated: the tooltip of a greyed control.
QString notImplementedText();

// The standard header: the icon in the accent, the spaced title, a stretch, the subtitle
// when not empty, and "Close", which accepts the dialog.
QWidget* makeDialogHeader(const QString& iconName, const QString& title, QDialog* dialog,
                          const QString& subtitle = {});
// The compact header: the icon at iconSize in the accent, the title in capitals as a mono
// caption, a stretch and, with withClose, a flat "Close" that rejects the dialog. The
// caller adds the divider that follows it.
QWidget* makeCompactHeader(const QString& iconName, const QString& title, QDialog* dialog, bool withClose,
                           int iconSize = 14);

} // namespace ryx
