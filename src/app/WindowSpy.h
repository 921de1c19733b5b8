#pragma once

class QApplication;

namespace ryx {

// When RYX_WINDOW_SPY is exactly "1", logs every top-level window shown or hidden to
// "windows-diag.log" in the application data folder (created when missing) and returns
// true; otherwise does nothing.
bool installWindowSpy(QApplication& app);

} // namespace ryx
