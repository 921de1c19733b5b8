#pragma once

#include <QString>

// The three operations the NDI binding needs of the system's loader, plus the check that a
// library file is safe to load. Implemented once per platform.
namespace ryx {

using SharedLibraryHandle = void*;

// Null when the file cannot be loaded. The path must be absolute: no search path applies.
SharedLibraryHandle loadSharedLibrary(const QString& path);
void* resolveSharedLibrarySymbol(SharedLibraryHandle library, const char* name);
void freeSharedLibrary(SharedLibraryHandle library);

// Whether the file exists and nobody but its owner may have replaced it: on Linux the file
// and its folder belong to root or to this user and neither is writable by group or others.
bool isTrustedLibraryFile(const QString& path);

} // namespace ryx
