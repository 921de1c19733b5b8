// What a volunteer reads in the main window with its menus, banners and prompts, the
// output windows, the tour and the dialogs: the program is called Kelvane (file suffixes
// and stored names keep their old spelling and are not read as a name), and no text is a
// developer's note: no toolkit name, timing figures, settings keys, environment variables
// or excuses about what was not built.
#include "ShellTestSupport.h"
#include "ShownTexts.h"

#include "appcommon/CheatSheetDialog.h"
#include "detectionsettings/DetectionSettingsDialog.h"
#include "dialogs/AccountSignInDialog.h"
#include "dialogs/ExperimentalFeaturesDialog.h"
#include "dialogs/LearnedTranscriptionsDialog.h"
#include "dialogs/PreferencesDialog.h"
#include "dialogs/TelemetryConsentDialog.h"
#include "editors/NDIInstallDialog.h"
#include "editors/OnboardingDialog.h"
#include "editors/PlanningCenterDialog.h"
#include "editors/ReflowEditorDialog.h"
#include "editors/WhatsNewDialog.h"
#include "engine/KelvaneEngine.h"
#include "output/windows/LiveOutputWindow.h"
#include "output/windows/StageDisplayWindow.h"
#include "setup/ScreenSetupDialog.h"

#include "../common/PulseSinks.h"

#include <QApplication>
#include <QDialog>
#include <QLayout>
#include <QMenuBar>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

#include <algorithm>
#include <functional>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

// The texts under `root` that name the program by its old name or read as a developer's
// note.
QStringList wrongWords(const QWidget* root)
{
    static const QList<QRegularExpression> wrong = {
        QRegularExpression(u"(?<!\\.)\\bryx\\b"_s, QRegularExpression::CaseInsensitiveOption),
        QRegularExpression(u"\\bQt\\b"_s),
        QRegularExpression(u"debounce"_s, QRegularExpression::CaseInsensitiveOption),
        QRegularExpression(u"\\b\\d+\\s?ms\\b"_s),
        QRegularExpression(u"not built"_s, QRegularExpression::CaseInsensitiveOption),
        QRegularExpression(u"in-process"_s, QRegularExpression::CaseInsensitiveOption),
        QRegularExpression(u"\\bRYX_[A-Z_]+"_s),
        QRegularExpression(u"\\b(prefs|stock|detection|bible|screen|stream)/[a-z]+[A-Z]\\w*"_s),
#if !defined(Q_OS_WIN)
        // Advice about another system's settings.
        QRegularExpression(u"\\bWindows\\b"_s),
#endif
#if !defined(Q_OS_MACOS)
        // Keys written as Mac keyboards print them.
        QRegularExpression(u"[⌘⇧⌃⌥]"_s),
#endif
    };
    QStringList found;
    for (const QString& text : shown::texts(root)) {
        for (const QRegularExpression& word : wrong) {
            if (word.match(text).hasMatch()) {
                found << text;
                break;
            }
        }
    }
    return found;
}

} // namespace

class ShownWordsTest : public QObject {
    Q_OBJECT

    std::unique_ptr<ryx::KelvaneEngine> m_engine;

private slots:
    void initTestCase()
    {
        shelltest::prepareApplication();
        m_engine = std::make_unique<ryx::KelvaneEngine>();
    }

    void mainWindowAndOutputs()
    {
        auto window = shelltest::openWindow();
        window->toggleAudienceOutput();
        window->toggleStageOutput();
        QVERIFY(window->audienceWindow() && window->stageWindow());
        for (const QWidget* root : {static_cast<QWidget*>(window.get()), static_cast<QWidget*>(window->audienceWindow()),
                                    static_cast<QWidget*>(window->stageWindow())}) {
            const QStringList found = wrongWords(root);
            QVERIFY2(found.isEmpty(), qPrintable(found.join(u"\n"_s)));
        }
    }

    // Every menu path the tour gives (File → New Song…) leads through the menu bar to its
    // entry, a section named after an entry is in the dialog it opens, and every control
    // the tour names in capitals (START, AUD, REC) is on the main window.
    void tourNamesRealControls()
    {
        auto window = shelltest::openWindow();
        QStringList tour;
        for (const ryx::OnboardingPage& page : ryx::onboardingPages())
            tour << page.title << page.body << page.tip;
        const QString text = tour.join(u' ');

        const auto plain = [](QString title) { return title.remove(u'&'); };
        static const QRegularExpression chain(
            u"[A-Z][\\w']*(?: [A-Z][\\w']*)*…?(?: → [A-Z][\\w']*(?: [A-Z][\\w']*)*…?)+"_s);
        int paths = 0;
        for (auto it = chain.globalMatch(text); it.hasNext();) {
            QStringList steps = it.next().captured(0).split(u" → "_s);
            // "In Detection → …": the words before the menu's title belong to the sentence.
            QMenu* menu = nullptr;
            QStringList words = steps.first().split(u' ');
            while (!words.isEmpty() && !menu) {
                for (QAction* top : window->menuBar()->actions()) {
                    if (top->menu() && plain(top->text()) == words.join(u' '))
                        menu = top->menu();
                }
                if (!menu)
                    words.removeFirst();
            }
            QVERIFY2(menu, qPrintable(u"no menu for "_s + steps.join(u" → "_s)));
            ++paths;
            QAction* entry = nullptr;
            qsizetype step = 1;
            for (; step < steps.size() && menu; ++step) {
                entry = nullptr;
                for (QAction* action : menu->actions()) {
                    if (plain(action->text()) == steps.at(step))
                        entry = action;
                }
                QVERIFY2(entry, qPrintable(u"no entry "_s + steps.at(step) + u" in "_s + steps.join(u" → "_s)));
                menu = entry->menu();
            }
            if (step == steps.size())
                continue;
            // The rest names a section of the dialog the entry opens.
            entry->trigger();
            QDialog* opened = nullptr;
            QTRY_VERIFY((opened = qobject_cast<QDialog*>(QApplication::activeModalWidget())));
            const QString section = steps.at(step);
            bool found = false;
            for (const QString& shownText : shown::texts(opened))
                found = found || shownText.startsWith(section, Qt::CaseInsensitive);
            QVERIFY2(found, qPrintable(u"no "_s + section + u" in "_s + opened->windowTitle()));
            opened->reject();
            QTRY_VERIFY(!QApplication::activeModalWidget());
        }
        QVERIFY(paths >= 8);

        // Capitals that are emphasis or names of formats, not controls.
        static const QStringList notControls = {u"LIBRARY"_s, u"LYRICS"_s, u"AI"_s, u"SERMON"_s, u"NOTES"_s,
                                                u"CCLI"_s, u"ID"_s, u"NDI"_s, u"OBS"_s, u"RTMP"_s, u"SDI"_s, u"TXT"_s, u"SRT"_s,
                                                u"FOLLOW"_s, u"LIVE"_s};
        const QStringList onWindow = shown::texts(window.get());
        static const QRegularExpression capitals(u"\\b[A-Z]{2,}(?: [A-Z]{2,})*\\b"_s);
        for (auto it = capitals.globalMatch(text); it.hasNext();) {
            const QString name = it.next().captured(0);
            const QStringList words = name.split(u' ');
            if (std::all_of(words.cbegin(), words.cend(), [](const QString& word) { return notControls.contains(word); }))
                continue;
            const bool there = std::any_of(onWindow.cbegin(), onWindow.cend(), [&name](const QString& shownText) {
                return shownText == name || shownText.startsWith(name + u' ');
            });
            QVERIFY2(there, qPrintable(name));
        }
    }

    // Help → Keyboard Shortcuts lists exactly the bindings there are: each menu entry with a
    // shortcut, under its menu, keyed as the platform writes it, and the transport keys.
    void shortcutSheetListsTheRealBindings()
    {
        auto window = shelltest::openWindow();
        QSet<QString> bound; // "key|what"
        // An entry of a submenu is listed by its path: "Import → File…".
        std::function<void(const QMenu*, const QString&)> walk = [&](const QMenu* menu, const QString& path) {
            for (const QAction* action : menu->actions()) {
                const QString text = path + QString(action->text()).remove(u'&');
                if (action->menu())
                    walk(action->menu(), text + u" → "_s);
                else if (!action->isSeparator() && !action->shortcut().isEmpty())
                    bound.insert(action->shortcut().toString(QKeySequence::NativeText) + u'|' + text);
            }
        };
        for (QAction* top : window->menuBar()->actions()) {
            if (top->menu())
                walk(top->menu(), QString());
        }
        QVERIFY(bound.contains(u"Ctrl+I|Import → File…"_s));
        QVERIFY(bound.size() >= 10);

        window->findChild<QAction*>(u"keyboardShortcutsAction"_s)->trigger();
        QTRY_VERIFY(window->findChild<ryx::CheatSheetDialog*>());
        auto* sheet = window->findChild<ryx::CheatSheetDialog*>();
        QSet<QString> listed;
        QStringList transport;
        for (QWidget* row : sheet->findChildren<QWidget*>()) {
            const QList<QLabel*> parts = row->findChildren<QLabel*>(Qt::FindDirectChildrenOnly);
            if (parts.size() != 2 || !row->layout() || row->layout()->count() != 3)
                continue;
            const QString key = parts.at(1)->text();
            const QString what = parts.at(0)->text();
            QVERIFY2(!key.contains(u'⌘') && !key.contains(u'⇧') && !key.contains(u'⌃'), qPrintable(key));
            QVERIFY2(!QKeySequence::fromString(key, QKeySequence::NativeText).isEmpty(), qPrintable(key));
            if (bound.contains(key + u'|' + what))
                listed.insert(key + u'|' + what);
            else
                transport << key;
        }
        QCOMPARE(listed, bound);
        // Besides the menus' entries, only the keys the window handles itself.
        QCOMPARE(transport, (QStringList{u"Right"_s, u"PgDown"_s, u"Left"_s, u"PgUp"_s, u"Down"_s, u"Up"_s,
                                         u"B"_s, u"Space"_s, u"Del"_s}));
        sheet->reject();
    }

    void dialogs_data()
    {
        QTest::addColumn<std::function<QWidget*()>>("make");
        QTest::newRow("welcome tour") << std::function<QWidget*()>([] { return new ryx::OnboardingDialog; });
        QTest::newRow("usage data consent") << std::function<QWidget*()>([] { return new ryx::TelemetryConsentDialog; });
        QTest::newRow("account sign-in") << std::function<QWidget*()>([] { return new ryx::AccountSignInDialog; });
        QTest::newRow("preferences") << std::function<QWidget*()>([] { return new ryx::PreferencesDialog; });
        QTest::newRow("detection settings")
            << std::function<QWidget*()>([] { return new ryx::DetectionSettingsDialog(nullptr); });
        QTest::newRow("experimental features")
            << std::function<QWidget*()>([] { return new ryx::ExperimentalFeaturesDialog; });
        QTest::newRow("NDI install") << std::function<QWidget*()>([] { return new ryx::NDIInstallDialog; });
        QTest::newRow("Planning Center") << std::function<QWidget*()>([] { return new ryx::PlanningCenterDialog; });
        QTest::newRow("what's new") << std::function<QWidget*()>([] { return new ryx::WhatsNewDialog; });
        QTest::newRow("learned transcriptions")
            << std::function<QWidget*()>([] { return new ryx::LearnedTranscriptionsDialog; });
        QTest::newRow("screen setup") << std::function<QWidget*()>([this] {
            return new ryx::ScreenSetupDialog(nullptr, m_engine.get());
        });
        QTest::newRow("reflow") << std::function<QWidget*()>([this] {
            return new ryx::ReflowEditorDialog(m_engine.get(), nullptr, QString());
        });
    }

    void dialogs()
    {
        QFETCH(std::function<QWidget*()>, make);
        const std::unique_ptr<QWidget> dialog(make());
        const QStringList found = wrongWords(dialog.get());
        QVERIFY2(found.isEmpty(), qPrintable(found.join(u"\n"_s)));
    }
};

KELVANE_PULSE_TEST_MAIN_WITH(QApplication, ShownWordsTest)
#include "tst_shownwords.moc"
