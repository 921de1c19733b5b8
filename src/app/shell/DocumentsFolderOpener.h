#pragma once

namespace ryx {

// Creates the documents folder when needed and shows it in the desktop's file manager.
void openDocumentsFolder();

} // namespace ryx
