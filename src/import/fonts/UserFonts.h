#pragma once

#include <QString>
#include <QStringList>

// Font files the operator brings in: copied into the program's own fonts folder and
// registered with the application's font database, never installed into the system.
// These use the font database and run on the thread that runs the application.
namespace ryx {

// "ttf", "otf", "ttc", "otc".
const QStringList& fontFileSuffixes();

// The application data folder + "/Fonts"; empty when there is no application data folder.
QString userFontsFolder();

// Copies one font file into the fonts folder (replacing a copy of the same name) and
// registers it; the families it brings, or an empty list. A file that fails the
// structural check is refused before the fonts folder is touched, so an earlier copy of
// its name stays; a copy the font database then rejects is removed again.
QStringList installFontFile(const QString& path);

// Registers every font file of the fonts folder (not its subfolders) that passes the
// structural check; called once at start-up.
void loadUserFonts();

} // namespace ryx
