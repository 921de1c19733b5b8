#pragma once

#include <QApplication>
#include <QSettings>
#include <QTemporaryDir>

namespace ryx::fuzz {

// Offscreen widgets for a fuzz target's whole run, with settings in a folder of their own.
inline void startWidgetApplication(int* argc, char*** argv)
{
    using namespace Qt::StringLiterals;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QTemporaryDir folder;
    QSettings::setDefaultFormat(QSettings::IniFormat);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, folder.path());
    // Kept to the end: torn down at exit, its font caches would read as leaks.
    static QApplication* app = new QApplication(*argc, *argv);
    QApplication::setOrganizationName(u"Morvath"_s);
    QApplication::setApplicationName(u"KelvaneFuzz"_s);
    Q_UNUSED(app);
}

} // namespace ryx::fuzz
