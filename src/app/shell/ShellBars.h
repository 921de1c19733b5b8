#pragma once

class QFrame;
class QHBoxLayout;
class QMargins;
class QString;
class QWidget;

namespace ryx {

// The main window's 1 px rule between its rows, named "Divider" for the style sheet.
QFrame* makeShellDivider();

// One of the window's fixed-height rows, styled by its object name, with its row layout.
QWidget* makeShellBar(const QString& objectName, int height, const QMargins& margins, int spacing);
QHBoxLayout* shellBarLayout(QWidget* bar);

} // namespace ryx
