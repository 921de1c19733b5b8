#pragma once

#include <QList>
#include <QLocale>
#include <QString>

namespace ryx {

// One language the interface can be shown in.
struct UiLanguage
{
    QString code;
    QString nativeName;
    bool rightToLeft = false;
};

QList<UiLanguage> availableUiLanguages();

// "prefs/language"; empty follows the system. A change shows at the next start.
QString savedUiLanguage();
void setUiLanguage(const QString& code);

// The saved code when it is offered, else the locale's language when offered, else "en".
QString resolveUiLanguage(const QString& saved);
QString resolveUiLanguage(const QString& saved, const QLocale& locale);

// Installs the program's and Qt's catalogues for the code (replacing earlier ones) and sets
// the layout direction. The catalogues come from "translations" beside the executable.
void installUiLanguage(const QString& code);
void installUiLanguage(const QString& code, const QString& translationsFolder);

} // namespace ryx
