/*
 * Picks the interface language, stores the choice in the settings and installs the matching
 * catalogues. A saved code passes through resolveUiLanguage, which yields a code from the offered
 * list, and that code is what installUiLanguage turns into file names and a layout direction. The
 * installed catalogues live in two process-wide holders, so a second installation can take the
 * first one out again.
 */
#include "render/widgets/UiLanguage.h"

#include "render/widgets/Fonts.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QSettings>
#include <QTranslator>

#include <memory>

using namespace Qt::StringLiterals;

namespace ryx {

namespace {

const QString kLanguageKey = u"prefs/language"_s;

// The application object keeps a bare pointer to an installed translator, so this holder owns it
// and must keep it alive while it is installed.
std::unique_ptr<QTranslator>& programTranslator()
{
    static std::unique_ptr<QTranslator> translator;
    return translator;
}

std::unique_ptr<QTranslator>& qtTranslator()
{
    static std::unique_ptr<QTranslator> translator;
    return translator;
}

// Takes the translator out of the application before destroying it. An empty holder, as on the
// first installation or after a failed load, is left as it is.
void uninstall(std::unique_ptr<QTranslator>& translator)
{
    if (translator)
        QCoreApplication::removeTranslator(translator.get());
    translator.reset();
}

// Qt ships its Chinese and Portuguese catalogues under the regional names only.
QString qtCatalogueLocale(const QString& code)
{
    if (code == u"zh-Hans")
        return u"zh_CN"_s;
    if (code == u"pt")
        return u"pt_BR"_s;
    return code.left(2);
}

bool isOffered(const QString& code)
{
    for (const UiLanguage& language : availableUiLanguages()) {
        if (language.code == code)
            return true;
    }
    return false;
}

} // namespace

QList<UiLanguage> availableUiLanguages()
{
    return {
        {u"en"_s, u"English"_s, false},
        {u"ar"_s, u"العربية"_s, true},
        {u"de"_s, u"Deutsch"_s, false},
        {u"es"_s, u"Espanol"_s, false},
        {u"fr"_s, u"Francais"_s, false},
        {u"ko"_s, u"한국어"_s, false},
        {u"pt"_s, u"Portugues"_s, false},
        {u"ru"_s, u"Русский"_s, false},
        {u"zh-Hans"_s, u"简体中文"_s, false},
    };
}

QString savedUiLanguage()
{
    return QSettings().value(kLanguageKey).toString();
}

void setUiLanguage(const QString& code)
{
    QSettings().setValue(kLanguageKey, code);
    forgetInterfaceLanguage();
}

QString resolveUiLanguage(const QString& saved)
{
    return resolveUiLanguage(saved, QLocale::system());
}

// The system locale counts only when the saved code is empty or not offered: a saved "xx" on a
// German system gives "de", on an unlisted language "en".
QString resolveUiLanguage(const QString& saved, const QLocale& locale)
{
    if (!saved.isEmpty() && isOffered(saved))
        return saved;
    // Chinese is settled by script, because its bare language code "zh" is not in the offered
    // list. A traditional script therefore gives "en".
    if (locale.language() == QLocale::Chinese)
        return locale.script() == QLocale::SimplifiedHanScript ? u"zh-Hans"_s : u"en"_s;
    const QString code = QLocale::languageToCode(locale.language());
    return isOffered(code) ? code : u"en"_s;
}

void installUiLanguage(const QString& code)
{
    installUiLanguage(code, QCoreApplication::applicationDirPath() + u"/translations"_s);
}

void installUiLanguage(const QString& code, const QString& translationsFolder)
{
    forgetInterfaceLanguage();
    uninstall(programTranslator());
    uninstall(qtTranslator());
    // English too: its catalogue holds the plural forms ("1 song", "2 songs").
    auto program = std::make_unique<QTranslator>();
    if (program->load(u"ryx_"_s + code, translationsFolder)) {
        // Only a loaded catalogue is installed and kept; after a failed load the holder stays
        // empty and the source texts show.
        QCoreApplication::installTranslator(program.get());
        programTranslator() = std::move(program);
    }
    // Qt's own texts are English in the source, so English needs no Qt catalogue.
    if (code != u"en") {
        const QString qtLocale = qtCatalogueLocale(code);
        auto qt = std::make_unique<QTranslator>();
        // The first file that loads wins: both names in the given folder, then the folder of the
        // Qt installation.
        if (qt->load(u"qt_"_s + qtLocale, translationsFolder)
            || qt->load(u"qtbase_"_s + qtLocale, translationsFolder)
            || qt->load(u"qtbase_"_s + qtLocale, QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
            QCoreApplication::installTranslator(qt.get());
            qtTranslator() = std::move(qt);
        }
    }
    // A code outside the list leaves this false and so gives a left-to-right layout.
    bool rightToLeft = false;
    for (const UiLanguage& language : availableUiLanguages()) {
        if (language.code == code)
            rightToLeft = language.rightToLeft;
    }
    QApplication::setLayoutDirection(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
}

} // namespace ryx
