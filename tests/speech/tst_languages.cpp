// The fixed table of transcription languages: native names by code, in any case, and the
// sorted list of codes the settings dialog offers.
#include "speech/SpeechLanguages.h"

#include <QTest>

using namespace Qt::StringLiterals;
using namespace ryx;

class TestLanguages : public QObject {
    Q_OBJECT

private slots:
    void nativeName_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("name");
        QTest::newRow("capitals") << u"ZH-TW"_s << u"中文 (繁體)"_s;
        QTest::newRow("mixed case") << u"Zh"_s << u"中文 (简体)"_s;
        QTest::newRow("es") << u"es"_s << u"Español"_s;
        QTest::newRow("first row") << u"am"_s << u"አማርኛ"_s;
        QTest::newRow("last row") << u"zu"_s << u"isiZulu"_s;
        QTest::newRow("combining marks") << u"hi"_s << u"हिन्दी"_s;
        QTest::newRow("right to left") << u"ar"_s << u"العربية"_s;
        QTest::newRow("accents") << u"yo"_s << u"Yorùbá"_s;
        QTest::newRow("unknown") << u"xx"_s << u"XX"_s;
        QTest::newRow("unknown, kept otherwise") << u"pt-br"_s << u"PT-BR"_s;
        // A prefix of a code is not that code.
        QTest::newRow("prefix") << u"zh-t"_s << u"ZH-T"_s;
        QTest::newRow("surrounding space") << u" en"_s << u" EN"_s;
        QTest::newRow("empty") << QString() << QString();
    }

    void nativeName()
    {
        QFETCH(QString, code);
        QFETCH(QString, name);
        QCOMPARE(languageNativeName(code), name);
    }

    void codes()
    {
        // Written out, as the settings dialog lists them: alphabetical by code, a region
        // after its language.
        const QStringList offered{u"am"_s, u"ar"_s, u"de"_s, u"en"_s, u"es"_s, u"fr"_s, u"ha"_s, u"hi"_s,
                                  u"id"_s, u"ig"_s, u"it"_s, u"ja"_s, u"ko"_s, u"ms"_s, u"nl"_s, u"pl"_s,
                                  u"pt"_s, u"ro"_s, u"ru"_s, u"sw"_s, u"ta"_s, u"te"_s, u"tl"_s, u"tr"_s,
                                  u"uk"_s, u"xh"_s, u"yo"_s, u"zh"_s, u"zh-tw"_s, u"zu"_s};
        const QStringList codes = supportedLanguageCodes();
        QCOMPARE(codes, offered);
        // Every code names a language of its own.
        for (const QString& code : codes)
            QVERIFY2(languageNativeName(code) != code.toUpper(), qPrintable(code));
    }
};

QTEST_GUILESS_MAIN(TestLanguages)
#include "tst_languages.moc"
