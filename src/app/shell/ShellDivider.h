#pragma once

class QFrame;

namespace ryx {

// The main window's 1 px rule between its rows, named "Divider" for the style sheet.
QFrame* makeShellDivider();

} // namespace ryx
