#pragma once

#include <memory>

class QWidget;

namespace ryx {

class FileOps;

// The song usage report saved where the person chooses: the log is read and the file
// written on a worker, the boxes and the file dialog go on the button's window. The file
// is replaced only once it is whole; a write that fails says so and leaves an older file
// as it was. Nothing happens once the button is gone.
void exportSongUsage(QWidget* button, std::shared_ptr<FileOps> files);

} // namespace ryx
