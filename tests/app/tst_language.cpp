/*
 * Checks how an interface language is picked from a saved code and a locale, how it is stored, and
 * what installing it changes in texts, fonts and layout direction. The data-driven tests pair a
 * table with a body that runs once per row. Installed translations and the layout direction belong
 * to the whole application, so cleanup() puts English back after each run. The saved language is
 * separate state that cleanup() leaves alone: tests that store one end by storing an empty string.
 */
#include "render/widgets/UiLanguage.h"
#include "render/widgets/Fonts.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QGlyphRun>
#include <QRawFont>
#include <QTextLayout>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

const QString kTranslations = QStringLiteral(KELVANE_APP_DIR "/translations");

// Catalogues are looked up by context and exact source text. A change of a single character here
// finds no entry, and the rows of install() that expect a translation then fail.
const char* const kBusyMessage =
    "Kelvane is already running with this library but does not respond. "
    "Close it or wait until it responds, then start Kelvane again.";

// Without a matching entry translate() returns the source text itself, so comparing the result
// with kBusyMessage tells whether a program catalogue is in use.
QString programText()
{
    return QCoreApplication::translate("ryx::ProgramStart", kBusyMessage);
}

// The box is built anew on each call, so its button takes its text from the translations installed
// at that moment. The text may carry a mnemonic ampersand, which the caller removes.
QString qtCancel()
{
    QDialogButtonBox box(QDialogButtonBox::Cancel);
    return box.button(QDialogButtonBox::Cancel)->text();
}

} // namespace

class TestLanguage : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { ryx::installUiLanguage(u"en"_s, kTranslations); }

    void resolve_data()
    {
        QTest::addColumn<QString>("saved");
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("expected");
        QTest::newRow("de_DE") << QString() << u"de_DE"_s << u"de"_s;
        QTest::newRow("pt_BR") << QString() << u"pt_BR"_s << u"pt"_s;
        // Only simplified Chinese is offered, so zh_TW falls back to English while zh_CN in the
        // next row gives zh-Hans.
        QTest::newRow("zh_TW") << QString() << u"zh_TW"_s << u"en"_s;
        QTest::newRow("zh_CN") << QString() << u"zh_CN"_s << u"zh-Hans"_s;
        QTest::newRow("sv_SE") << QString() << u"sv_SE"_s << u"en"_s;
        QTest::newRow("ar_EG") << QString() << u"ar_EG"_s << u"ar"_s;
        QTest::newRow("saved wins") << u"ko"_s << u"de_DE"_s << u"ko"_s;
        QTest::newRow("saved zh-Hans") << u"zh-Hans"_s << u"sv_SE"_s << u"zh-Hans"_s;
        // Saved codes match by case: EN is not en, so it is ignored and the locale fr_FR decides.
        // The fa row takes the same path and ends at ru.
        QTest::newRow("saved EN is not offered") << u"EN"_s << u"fr_FR"_s << u"fr"_s;
        QTest::newRow("saved fa is not offered") << u"fa"_s << u"ru_RU"_s << u"ru"_s;
    }
    void resolve()
    {
        QFETCH(QString, saved);
        QFETCH(QString, locale);
        QFETCH(QString, expected);
        QCOMPARE(ryx::resolveUiLanguage(saved, QLocale(locale)), expected);
    }

    // Needs a start with no language saved, as the first comparison expects an empty string.
    void savedLanguageRoundTrip()
    {
        QCOMPARE(ryx::savedUiLanguage(), QString());
        ryx::setUiLanguage(u"de"_s);
        QCOMPARE(ryx::savedUiLanguage(), u"de"_s);
        ryx::setUiLanguage(QString());
    }

    // Each script of the nine languages is drawn by a face made for it: Geist for Latin and
    // Cyrillic, the installed Noto faces for Arabic, Hangul and simplified Chinese.
    void everyScriptHasItsFace_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("face");
        QTest::newRow("Latin") << u"Übersicht"_s << u"Geist"_s;
        QTest::newRow("Cyrillic") << u"Служба"_s << u"Geist"_s;
        QTest::newRow("Arabic") << u"العربية"_s << u"Noto Sans Arabic"_s;
        QTest::newRow("Hangul") << u"한국어"_s << u"Noto Sans CJK SC"_s;
        QTest::newRow("simplified Chinese") << u"简体中文"_s << u"Noto Sans CJK SC"_s;
    }

    // Lays the text out and reads the faces from the glyph runs, which name the fonts used after
    // fallback rather than the family that was asked for.
    void everyScriptHasItsFace()
    {
        QFETCH(QString, text);
        QFETCH(QString, face);
        // The bundled faces must be registered before a font is made from them; a count of zero
        // would leave the loop testing fallback fonts.
        QVERIFY(ryx::registerBundledFonts() > 0);
        for (const QFont& font : {ryx::uiFont(13), ryx::semiBoldFont(13)}) {
            QTextLayout layout(text, font);
            layout.beginLayout();
            layout.createLine();
            layout.endLayout();
            QStringList faces;
            for (const QGlyphRun& run : layout.glyphRuns())
                faces << run.rawFont().familyName();
            // One text can give several runs of the same family. After duplicates are dropped, a
            // single glyph drawn by another face still leaves a second entry and fails the
            // comparison.
            faces.removeDuplicates();
            QCOMPARE(faces, QStringList{face});
        }
    }

    // The fonts keep the direction they read; a saved language is seen at once.
    void fontsFollowTheSavedLanguage()
    {
        ryx::setUiLanguage(u"en"_s);
        QVERIFY(!ryx::isRightToLeftLanguage());
        QCOMPARE(ryx::monoFont(12).family(), u"Geist Mono"_s);
        ryx::setUiLanguage(u"ar"_s);
        QVERIFY(ryx::isRightToLeftLanguage());
        // The fixed-width family gives way to Geist in Arabic, with the language only saved and
        // not installed.
        QCOMPARE(ryx::monoFont(12).family(), u"Geist"_s);
        // Going back to a left-to-right language shows that the direction is not stuck at the
        // Arabic answer.
        ryx::setUiLanguage(u"de"_s);
        QVERIFY(!ryx::isRightToLeftLanguage());
        ryx::setUiLanguage(QString());
    }

    void offeredLanguages()
    {
        QStringList codes;
        for (const ryx::UiLanguage& language : ryx::availableUiLanguages())
            codes << language.code;
        // List equality includes the order: English first, then the other codes alphabetically.
        QCOMPARE(codes, (QStringList{u"en"_s, u"ar"_s, u"de"_s, u"es"_s, u"fr"_s, u"ko"_s,
                                     u"pt"_s, u"ru"_s, u"zh-Hans"_s}));
    }

    void install_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<bool>("programTranslated");
        QTest::addColumn<QString>("cancel");
        QTest::addColumn<Qt::LayoutDirection>("direction");
        QTest::newRow("de") << u"de"_s << true << u"Abbrechen"_s << Qt::LeftToRight;
        QTest::newRow("zh-Hans") << u"zh-Hans"_s << true << u"取消"_s << Qt::LeftToRight;
        QTest::newRow("pt") << u"pt"_s << true << u"Cancelar"_s << Qt::LeftToRight;
        // A null cancel text means that the row does not check Qt's own button.
        QTest::newRow("ar") << u"ar"_s << true << QString() << Qt::RightToLeft;
        QTest::newRow("en") << u"en"_s << false << u"Cancel"_s << Qt::LeftToRight;
        // The code fa is not offered, so it gives English texts and left to right, although the
        // language itself is written right to left.
        QTest::newRow("fa") << u"fa"_s << false << QString() << Qt::LeftToRight;
    }
    void install()
    {
        QFETCH(QString, code);
        QFETCH(bool, programTranslated);
        QFETCH(QString, cancel);
        QFETCH(Qt::LayoutDirection, direction);
        ryx::installUiLanguage(u"ar"_s, kTranslations); // an earlier choice is replaced
        ryx::installUiLanguage(code, kTranslations);
        QCOMPARE(programText() != QLatin1String(kBusyMessage), programTranslated);
        // Tests for null, not for empty: the rows with QString() are skipped here, and their
        // direction is still checked below.
        if (!cancel.isNull())
            QCOMPARE(qtCancel().remove(u'&'), cancel);
        QCOMPARE(QApplication::layoutDirection(), direction);
    }

    // Russian has a catalogue in the usual folder, so the English text here comes from the folder
    // that does not exist, not from the code.
    void missingCataloguesGiveEnglish()
    {
        QTemporaryDir empty;
        ryx::installUiLanguage(u"ru"_s, empty.filePath(u"none"_s));
        QCOMPARE(programText(), QLatin1String(kBusyMessage));
        QCOMPARE(QApplication::layoutDirection(), Qt::LeftToRight);
    }
};

QTEST_MAIN(TestLanguage)
#include "tst_language.moc"
