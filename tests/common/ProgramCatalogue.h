#pragma once

#include <QCoreApplication>
#include <QTranslator>

// The program's catalogues as the build writes them; the test's CMake lines call
// kelvane_test_catalogues(). False when the catalogue is missing, so the test fails.
inline bool loadProgramCatalogue(QTranslator& translator, const QString& code)
{
    return translator.load(QStringLiteral("ryx_") + code, QStringLiteral(KELVANE_TRANSLATIONS_DIR));
}

// The English catalogue holds the plural forms of the counted texts ("1 song", "2 songs");
// without it English shows the sources' "song(s)". The program installs it at start.
inline bool installEnglishCatalogue()
{
    static QTranslator translator;
    if (!translator.isEmpty())
        return true;
    return loadProgramCatalogue(translator, QStringLiteral("en")) && QCoreApplication::installTranslator(&translator);
}
