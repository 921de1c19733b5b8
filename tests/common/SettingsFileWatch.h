#pragma once

#include <QFile>
#include <QSettings>

#include <sys/stat.h>

namespace ryx::test {

// Tells whether the program's settings file was written since the watch began. QSettings
// writes a new file and puts it in the old one's place, so the file held open here stays
// linked only while nothing is written.
class SettingsFileWatch {
public:
    SettingsFileWatch()
        : m_file(QSettings().fileName())
    {
        m_file.open(QIODevice::ReadOnly);
    }

    // False as well when the file could not be opened at the start.
    bool untouched() const
    {
        struct stat info {};
        return m_file.isOpen() && ::fstat(m_file.handle(), &info) == 0 && info.st_nlink > 0;
    }

private:
    QFile m_file;
};

} // namespace ryx::test
