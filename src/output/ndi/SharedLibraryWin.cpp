/*
 * Does the loader work through the Win32 module calls, with the opaque handle standing for an
 * HMODULE and null handles answered before the system sees them.
 */
#include "output/ndi/SharedLibrary.h"

#include <QFileInfo>

#include <windows.h>

namespace ryx {

SharedLibraryHandle loadSharedLibrary(const QString& path)
{
    if (!QFileInfo(path).isAbsolute())
        return nullptr;
    // The library's own folder serves its dependencies; the current folder never does.
    const std::wstring native = QFileInfo(path).absoluteFilePath().replace(u'/', u'\\').toStdWString();
    // LOAD_LIBRARY_SEARCH_DLL_LOAD_DIR needs a fully qualified path, and LoadLibraryExW wants
    // backslashes, hence the conversion of Qt's forward slashes.
    return ::LoadLibraryExW(native.c_str(), nullptr,
                            LOAD_LIBRARY_SEARCH_DLL_LOAD_DIR | LOAD_LIBRARY_SEARCH_DEFAULT_DIRS);
}

void* resolveSharedLibrarySymbol(SharedLibraryHandle library, const char* name)
{
    return library ? reinterpret_cast<void*>(::GetProcAddress(static_cast<HMODULE>(library), name)) : nullptr;
}

void freeSharedLibrary(SharedLibraryHandle library)
{
    if (library)
        ::FreeLibrary(static_cast<HMODULE>(library));
}

bool isTrustedLibraryFile(const QString& path)
{
    return QFileInfo(path).isAbsolute() && QFileInfo(path).isFile();
}

} // namespace ryx
