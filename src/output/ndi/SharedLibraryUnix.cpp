/*
 * Puts absolute-path and null checks in front of the dl* loader calls, and judges a library file
 * by type, owner and mode bits, first the file and then its folder.
 */
#include "output/ndi/SharedLibrary.h"

#include <QFile>
#include <QFileInfo>

#include <dlfcn.h>
#include <sys/stat.h>
#include <unistd.h>

namespace ryx {

namespace {

bool ownedSafely(const QByteArray& path, bool wantDirectory)
{
    struct stat info {};
    if (::stat(path.constData(), &info) != 0)
        return false;
    if (wantDirectory ? !S_ISDIR(info.st_mode) : !S_ISREG(info.st_mode))
        return false;
    if (info.st_uid != 0 && info.st_uid != ::geteuid())
        return false;
    // One write bit for group or others is enough to refuse: mode 0755 passes, 0775 does not.
    return (info.st_mode & (S_IWGRP | S_IWOTH)) == 0;
}

} // namespace

SharedLibraryHandle loadSharedLibrary(const QString& path)
{
    if (!QFileInfo(path).isAbsolute())
        return nullptr;
    // RTLD_NOW makes unresolved symbols fail the load here, not at a later call; RTLD_LOCAL keeps
    // the library's symbols from resolving those of libraries loaded later.
    return ::dlopen(QFile::encodeName(path).constData(), RTLD_NOW | RTLD_LOCAL);
}

void* resolveSharedLibrarySymbol(SharedLibraryHandle library, const char* name)
{
    return library ? ::dlsym(library, name) : nullptr;
}

void freeSharedLibrary(SharedLibraryHandle library)
{
    if (library)
        ::dlclose(library);
}

bool isTrustedLibraryFile(const QString& path)
{
    if (!QFileInfo(path).isAbsolute())
        return false;
    // Judge the file a link finally names, in its own folder.
    const QString real = QFileInfo(path).canonicalFilePath();
    // A missing file or a dangling link has no canonical path.
    if (real.isEmpty())
        return false;
    return ownedSafely(QFile::encodeName(real), false)
        && ownedSafely(QFile::encodeName(QFileInfo(real).absolutePath()), true);
}

} // namespace ryx
