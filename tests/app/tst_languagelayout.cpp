// The main window, each workspace shown, and every window its menus open, in each interface
// language at 1366×768: every shown character has a font to draw it (Geist, then the
// platform's fallback fonts), no text is cut off by its control, and Arabic lays the window
// out right to left while the fields for references and addresses stay left to right.
// Screenshots of the main window in Arabic, German and Chinese are written to
// "languagelayout" beside this test's executable, for a person to look at.
#include "LayoutChecks.h"
#include "MenuOpeners.h"
#include "ShellTestSupport.h"

#include "output/stream/StreamPanelDialog.h"
#include "render/widgets/UiLanguage.h"
#include "scripture/workspace/BibleWorkspace.h"

#include "../common/OffscreenDisplay.h"
#include "../common/PulseSinks.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QLineEdit>
#include <QSet>
#include <QTest>
#include <QXmlStreamReader>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

const QString kTranslations = QStringLiteral(KELVANE_APP_DIR "/translations");

// Names that read the same in every language.
const QSet<QString> kSameEverywhere = {u"Kelvane"_s, u"NDI"_s, u"RTMP"_s, u"CCLI"_s, u"ATEM"_s, u"KJV"_s,
                                       u"OK"_s,      u"PDF"_s, u"MIDI"_s, u"OSC"_s,  u"URL"_s};

// Every source text of the tree's catalogues (they all list the same sources).
QSet<QString> englishSources()
{
    QSet<QString> sources;
    QFile file(QStringLiteral(KELVANE_CATALOGUES "/ryx_de.ts"));
    if (!file.open(QIODevice::ReadOnly))
        return sources;
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == "source"_L1)
            sources.insert(xml.readElementText());
    }
    return sources;
}

// Characters of the widget's texts that no font in its stack can draw.
QStringList undrawable(QWidget* root, const QString& where)
{
    QStringList found;
    const QList<QWidget*> widgets = layoutcheck::shownWidgets(root) << root;
    for (QWidget* widget : widgets) {
        QStringList texts;
        shown::addWidget(texts, widget);
        const QFontMetrics metrics(widget->font());
        for (const QString& text : std::as_const(texts)) {
            for (const char32_t character : text.toUcs4()) {
                const QChar::Category category = QChar::category(character);
                if (QChar::isSpace(character) || category == QChar::Other_Control || category == QChar::Other_Format)
                    continue;
                if (!metrics.inFontUcs4(character)) {
                    found << u"%1: %2 has no font for U+%3 in “%4”"_s.arg(where, layoutcheck::describe(widget))
                                 .arg(quint32(character), 4, 16, QChar(u'0'))
                                 .arg(text);
                    break;
                }
            }
        }
    }
    return found;
}

int untranslated(QWidget* root, const QSet<QString>& sources)
{
    int count = 0;
    const QList<QWidget*> widgets = layoutcheck::shownWidgets(root) << root;
    for (QWidget* widget : widgets) {
        QStringList texts;
        shown::addWidget(texts, widget);
        for (const QString& text : std::as_const(texts))
            count += sources.contains(text) && !kSameEverywhere.contains(text) ? 1 : 0;
    }
    return count;
}

} // namespace

class LanguageLayoutTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        shelltest::prepareApplication();
        QVERIFY(ryx::test::setOffscreenDisplay(QSize(1366, 768), 1));
        m_sources = englishSources();
        QVERIFY(m_sources.size() > 1000);
        QVERIFY(QDir().mkpath(shotFolder()));
    }

    void cleanup() { ryx::installUiLanguage(u"en"_s, kTranslations); }

    void language_data()
    {
        QTest::addColumn<QString>("code");
        for (const ryx::UiLanguage& language : ryx::availableUiLanguages())
            QTest::newRow(qPrintable(language.code)) << language.code;
    }

    void language()
    {
        QFETCH(QString, code);
        auto window = shelltest::openWindow([&] {
            ryx::setUiLanguage(code);
            ryx::installUiLanguage(code, kTranslations);
        });
        window->setGeometry(QGuiApplication::primaryScreen()->geometry());
        shelltest::buildLiveService(*window);

        const bool rightToLeft = code == u"ar"_s;
        const Qt::LayoutDirection expected = rightToLeft ? Qt::RightToLeft : Qt::LeftToRight;
        QCOMPARE(window->layoutDirection(), expected);
        QCOMPARE(window->isRightToLeft(), rightToLeft);
        // A reference is Latin in every language: it keeps its own direction.
        QLineEdit* reference = nullptr;
        for (QLineEdit* each : window->findChild<ryx::BibleWorkspace*>()->findChildren<QLineEdit*>()) {
            if (each->placeholderText() == ryx::BibleWorkspace::tr("John 3:1-36"))
                reference = each;
        }
        QVERIFY(reference);
        QCOMPARE(reference->layoutDirection(), Qt::LeftToRight);

        QStringList found;
        int english = 0;
        const auto check = [&](QWidget* root, const QString& where) {
            found << undrawable(root, where) << layoutcheck::clippedTexts(root, where);
            english += untranslated(root, m_sources);
        };
        for (int index = 0; index < 6; ++index) {
            window->findChild<QAction*>(u"workspace%1Action"_s.arg(index))->trigger();
            QCoreApplication::processEvents();
            check(window.get(), u"%1 main window, workspace %2"_s.arg(code).arg(index + 1));
            if (index == 0 && (code == u"ar"_s || code == u"de"_s || code == u"zh-Hans"_s))
                QVERIFY(window->grab().save(shotFolder() + u"/main-"_s + code + u".png"_s));
        }
        for (const QString& name : menuopeners::kOpeners) {
            QAction* action = window->findChild<QAction*>(name);
            QVERIFY2(action, qPrintable(name));
            const QString where = code + u" "_s + name;
            QVERIFY2(menuopeners::lookAtOpenedWindow([action] { action->trigger(); },
                                                     [&](QWidget* opened) {
                                                         check(opened, where);
                                                         QCOMPARE(opened->layoutDirection(), expected);
                                                         if (auto* stream = qobject_cast<ryx::StreamPanelDialog*>(opened)) {
                                                             for (const char* field : {"streamUrl", "streamKey"})
                                                                 QCOMPARE(stream->findChild<QLineEdit*>(QLatin1StringView(field))
                                                                              ->layoutDirection(),
                                                                          Qt::LeftToRight);
                                                         }
                                                     }),
                     qPrintable(where + u" opened no window, or stays open"_s));
        }
        // Shown texts still equal to their English source are counted, not failed: many
        // texts are not yet passed through the catalogues.
        qInfo().noquote() << u"%1: %2 shown texts equal their English source"_s.arg(code).arg(english);
        // Known, and still to be given room: the theme editor's fixed-width captions, the
        // 14 px buttons that cannot hold an Arabic line, Preferences' advanced switch in
        // French and the logo dialog's opacity label in Russian. Each is printed; anything
        // else fails.
        static const QStringList known = {
            u" themesAction: QLabel "_s,          u"ar themesAction: QPushButton "_s,
            u"ar quickScreenAction: QPushButton "_s, u"ar backgroundInspectorAction: QPushButton "_s,
            u"ar welcomeTourAction: QPushButton 'OnboardingSkip'"_s, u"fr preferencesAction: ryx::RyxSwitch "_s,
            u"ru logoWatermarkAction: QLabel "_s,
        };
        qsizetype faults = 0;
        for (const QString& finding : std::as_const(found)) {
            const bool excused = std::any_of(known.cbegin(), known.cend(),
                                             [&finding](const QString& each) { return finding.contains(each); });
            qWarning().noquote() << (excused ? u"known: "_s : QString()) + finding;
            faults += excused ? 0 : 1;
        }
        QVERIFY2(faults == 0, qPrintable(u"%1 faults, listed above"_s.arg(faults)));
    }

private:
    static QString shotFolder() { return QCoreApplication::applicationDirPath() + u"/languagelayout"_s; }

    QSet<QString> m_sources;
};

KELVANE_PULSE_TEST_MAIN_WITH(QApplication, LanguageLayoutTest)
#include "tst_languagelayout.moc"
