// The main window as built: its rows in order, splitter limits, the workspace row, the
// scenes strip, and what start-up (the speech-model housekeeping among it) and closing do.
#include "ShellTestSupport.h"
#include "common/ProgramCatalogue.h"

#include "detection/DetectionController.h"
#include "detectionsettings/DetectionModelSection.h"
#include "detectionsettings/DetectionSettingsDialog.h"
#include "dialogs/ArrangementEditorDialog.h"
#include "editors/theme/ThemeEditorDialog.h"
#include "engine/KelvaneEngine.h"
#include "model/service/Song.h"
#include "output/ndi/NdiSender.h"
#include "panels/cueplan/CuePlanSidebar.h"
#include "panels/cueplan/CueRowWidget.h"
#include "panels/library/LibrarySongList.h"
#include "panels/output/OutputPanel.h"
#include "panels/workspaces/SongWorkspace.h"
#include "panels/workspaces/StageWorkspace.h"
#include "scripture/workspace/BibleWorkspace.h"
#include "speech/models/SpeechModels.h"
#include "workspaces/edit/EditWorkspace.h"
#include "workspaces/looks/LooksWorkspace.h"

#include "../common/DialogDriver.h"
#include "../common/MarkingTranslator.h"
#include "../common/PulseSinks.h"

#include <QAbstractItemView>
#include <QButtonGroup>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QPointer>
#include <QSettings>
#include <QSignalSpy>
#include <QSplitter>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

using namespace Qt::StringLiterals;
using ryx::ShellWindow;

// Builds the real main window anew for each case and checks its layout, what start-up and closing
// do to settings and files, and that its controls reach the right engine state, detection state or
// dialog. A case that needs settings or files in place hands openWindow() a callback, which runs
// before the window is built. It then clicks, triggers actions or emits signals, and reads back
// widgets, controllers and QSettings. Work done on a later event loop turn or another thread is
// awaited with the QTRY macros, so a plain comparison marks something that must hold at once.
class MainWindowTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        shelltest::prepareApplication();
        // Buttons and entries are looked up by their English captions. A failure here stops the
        // whole run, where a missing catalogue would otherwise show up as many unrelated failures.
        QVERIFY(installEnglishCatalogue());
    }

    void rowsAndLimits();
    void retiredProgramFeedSetting();
    void togglesSyncedOnFirstTurn();
    void closingStopsDetection();
    void speechModelHousekeeping();
    void launchPromptsAndLiveness();
    void tabsShowTheirPages();
    void startButtonAndScope();
    void startWithoutASpeechModel();
    void editorsEntryWithoutCommand();
    void editorsEntriesTranslated_data();
    void editorsEntriesTranslated();
    void scopeFromMenuTranslated();
    void sceneChips();
    void segmentFonts_data();
    void segmentFonts();
    void sidebarOpensDialogs_data();
    void sidebarOpensDialogs();
};

void MainWindowTest::rowsAndLimits()
{
    auto window = shelltest::openWindow();
    QCOMPARE(window->windowTitle(), u"Kelvane"_s);
    QCOMPARE(window->size(), QSize(1440, 900));
    QCOMPARE(window->minimumSize(), QSize(1100, 680));

    QWidget* root = window->centralWidget();
    QCOMPARE(root->objectName(), u"Root"_s);
    QStringList rows;
    // Each item of this layout has to be a widget: a spacer or nested layout would have none to
    // ask for a name.
    for (int i = 0; i < root->layout()->count(); ++i)
        rows << root->layout()->itemAt(i)->widget()->objectName();
    // The last row is the main splitter, checked by type below instead of by name.
    rows.removeLast();
    // Top to bottom: each of the two strips of controls is closed by a divider, and the five
    // banners sit between the second divider and the splitter.
    QCOMPARE(rows, (QStringList{u"TopStatusBar"_s, u"Divider"_s, u"WorkspaceTabs"_s, u"ScenesStrip"_s, u"Divider"_s,
                           u"LibrarySafetyBanner"_s, u"HotPlugBanner"_s, u"SongSuggestionBanner"_s,
                           u"DetectionMicBanner"_s, u"DetectionSuggestionBanner"_s}));
    auto* mainSplitter = qobject_cast<QSplitter*>(root->layout()->itemAt(root->layout()->count() - 1)->widget());
    QVERIFY(mainSplitter);
    QCOMPARE(mainSplitter->handleWidth(), 1);
    QVERIFY(!mainSplitter->childrenCollapsible());

    QWidget* panel = window->outputPanel();
    // The splitters are nested: the main one holds the inner splitter's side and the output panel,
    // the inner one the sidebar and the centre stage.
    QCOMPARE(mainSplitter->widget(1), panel);
    QCOMPARE(panel->minimumWidth(), 448);
    QCOMPARE(panel->maximumWidth(), 720);
    auto* inner = mainSplitter->widget(0)->findChild<QSplitter*>();
    QVERIFY(inner);
    QCOMPARE(inner->widget(0)->minimumWidth(), 200);
    QCOMPARE(inner->widget(0)->maximumWidth(), 420);
    QCOMPARE(inner->widget(1)->objectName(), u"CenterStage"_s);

    auto* divider = root->findChild<QWidget*>(u"Divider"_s);
    QCOMPARE(divider->height(), 1);
    QCOMPARE(divider->styleSheet(), u"background:#2a2a2a;border:none;"_s);
    // Default panel widths once the layout has settled.
    QTRY_COMPARE(inner->sizes().constFirst(), 260);
    // The same 448 as the panel's minimum width, so it starts at its narrowest and can only be
    // dragged wider, up to 720.
    QTRY_COMPARE(mainSplitter->sizes().constLast(), 448);
}

void MainWindowTest::retiredProgramFeedSetting()
{
    // Plants the old setting before the window is built. Start-up has to remove the key and must
    // not put the feed on air because of it.
    auto window = shelltest::openWindow([] { QSettings().setValue(u"stream/ndiEnabled"_s, true); });
    QVERIFY(!QSettings().contains(u"stream/ndiEnabled"_s));
    QVERIFY(window->programNdiSender()->status() != ryx::NdiSender::Status::Live);
}

void MainWindowTest::togglesSyncedOnFirstTurn()
{
    enginetest::resetLibrary();
    // Built directly and without a turn of the event loop, so the toggle can be read both before
    // and after the first one. The library reset that openWindow() would do is therefore called by
    // hand above.
    ShellWindow window;
    QToolButton* audience = shelltest::outputToggle(window, u"AUD"_s);
    QVERIFY(audience);
    // Claims an output that is not open. The toggle follows at once, and the first turn then sets
    // it back to the real state, AUD OFF.
    window.outputPanel()->setAudienceOutputState(true);
    QCOMPARE(audience->text(), u"AUD ON"_s);
    QCoreApplication::processEvents();
    QCOMPARE(audience->text(), u"AUD OFF"_s);
}

void MainWindowTest::speechModelHousekeeping()
{
    // A shipped large model of the right size (sparse) makes the old download redundant.
    QTemporaryDir shipped;
    const QString shippedTurbo = shipped.path() + u"/models/ggml-large-v3-turbo.bin"_s;
    const QString appData = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    const QString old = appData + u"/Extras/whisper-large-v3-turbo/ggml-large-v3-turbo.bin"_s;
    // Names the folder before the model is in it; the callback below writes the file before the
    // window looks.
    ryx::setShippedModelRoots({shipped.path() + u"/models"_s});

    // Placed after the library reset, before the window is built.
    auto window = shelltest::openWindow([&] {
        for (const auto& [path, size] : {std::pair{shippedTurbo, ryx::kShippedTurboBytes}, std::pair{old, qint64(64)}}) {
            QDir().mkpath(QFileInfo(path).absolutePath());
            QFile file(path);
            // resize() gives the file its full length without writing the data. A failed QVERIFY
            // would only leave this lambda, so a file that cannot be made ends the program
            // instead.
            if (!file.open(QIODevice::WriteOnly) || !file.resize(size))
                qFatal("cannot write %s", qPrintable(path));
        }
        QSettings settings;
        settings.setValue(u"detection/language"_s, u"yo"_s);
        // Points at the very file that is about to be removed, so deleting it without moving the
        // setting would leave detection with a missing model.
        settings.setValue(u"detection/modelPath"_s, old);
    });
    // Off the GUI thread: the old download goes, the stored model follows the shipped copy,
    // and the reconciliation has stored whether the operator chose it.
    QTRY_VERIFY(!QFileInfo::exists(old));
    QTRY_VERIFY(QSettings().contains(u"detection/modelOperatorChose"_s));
    QCOMPARE(QSettings().value(u"detection/modelPath"_s).toString(), shippedTurbo);
    // A path changed by the housekeeping must not count as the operator's own choice.
    QVERIFY(!ryx::operatorChoseModel());
    QVERIFY(QFileInfo(shippedTurbo).isFile());
    QFile log(appData + u"/detection.log"_s);
    QVERIFY(log.open(QIODevice::ReadOnly));
    // Matched to the letter, with its indentation and line end, so a change to the log's wording
    // has to be made here too.
    QVERIFY(log.readAll().contains("  model: old Turbo download " + old.toUtf8() + ": removed\n"));
    // The temporary folder disappears with this function, and the model roots and detection
    // settings hold for the whole process. Both are cleared so later windows start without them.
    ryx::setShippedModelRoots({});
    QSettings().remove(u"detection"_s);
}

void MainWindowTest::closingStopsDetection()
{
    auto window = shelltest::openWindow();
    ryx::DetectionController* detection = window->detectionController();
    // The field is set and the signal emitted by hand, so the window believes it is listening with
    // no microphone or model involved. Setting the field alone would tell nobody.
    detection->listening = true;
    emit detection->listeningChanged(true);
    // Created after the emit above, so the single signal it counts is the one closing the window
    // causes.
    QSignalSpy stopped(detection, &ryx::DetectionController::listeningChanged);
    QVERIFY(window->close());
    QCOMPARE(stopped.count(), 1);
    QCOMPARE(stopped.at(0).at(0).toBool(), false);
    QVERIFY(!detection->isListening());
    // The start button heard it too.
    QCOMPARE(shelltest::buttonNamed(window.get(), u"StartBtn"_s, u"START"_s) != nullptr, true);
}

void MainWindowTest::launchPromptsAndLiveness()
{
    auto window = shelltest::openWindow();
    // Each opens its sheet over the window, modal, gone once closed.
    const auto closeSheet = [&](const char* className) {
        // A guarded pointer, because the sheet is deleted some time after close() and the wait
        // below needs to see it turn null.
        QPointer<QDialog> sheet = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        QVERIFY(sheet);
        QCOMPARE(sheet->metaObject()->className(), className);
        QCOMPARE(sheet->parentWidget(), window.get());
        sheet->close();
        QTRY_VERIFY(sheet.isNull());
    };
    window->handleLaunchPrompt(ryx::LaunchPrompt::Tour);
    // Both settings are read while the sheet is still open: they are stored on opening, not on
    // closing. The tour also marks the current release notes as shown, so a first run does not get
    // them on top.
    QCOMPARE(QSettings().value(u"app/seenOnboarding"_s).toBool(), true);
    QCOMPARE(QSettings().value(u"app/whatsNewShownFor"_s).toString(), u"2.5.1"_s);
    closeSheet("ryx::OnboardingDialog");
    // An older version recorded stands for an update. Opening the notes moves the record on to the
    // current version.
    QSettings().setValue(u"app/whatsNewShownFor"_s, u"2.4.0"_s);
    window->handleLaunchPrompt(ryx::LaunchPrompt::WhatsNew);
    QCOMPARE(QSettings().value(u"app/whatsNewShownFor"_s).toString(), u"2.5.1"_s);
    closeSheet("ryx::WhatsNewDialog");

    QVERIFY(!window->launchLiveness().onAir);
    QVERIFY(!window->launchLiveness().outputLive);
    // Liveness is read afresh on each call, so setting the fields is enough and no signal is
    // needed.
    window->detectionController()->listening = true;
    QVERIFY(window->launchLiveness().listening);
    window->detectionController()->listening = false;
    window->engine()->serviceState = 1;
    QVERIFY(window->launchLiveness().onAir);

    // The pill: a first run queues the tour, then the privacy choice; a permanent
    // status-bar widget, so messages leave it shown; it opens through the handler, the
    // earlier prompt first.
    auto* pill = window->statusBar()->findChild<ryx::LaunchPromptPill*>();
    QVERIFY(pill);
    QVERIFY(pill->isVisible());
    // Two prompts wait: the tour is named and "+1" counts the privacy choice behind it.
    QCOMPARE(pill->text(), ryx::LaunchPromptPill::promptName(ryx::LaunchPrompt::Tour) + u"  +1"_s);
    // The direct call above already stored this key. It is removed so that finding it again proves
    // the click went through the same handler.
    QSettings().remove(u"app/seenOnboarding"_s);
    window->statusBar()->showMessage(u"Saved"_s);
    QVERIFY(pill->isVisible());
    // serviceState is still 1 from above, so this also shows that a click opens the sheet while on
    // air.
    QTest::mouseClick(pill, Qt::LeftButton);
    QCOMPARE(QSettings().value(u"app/seenOnboarding"_s).toBool(), true);
    // Checked with the tour still open: the pill moves on to the next prompt when the first one
    // opens, not when it is closed.
    QVERIFY(pill->text().contains(ryx::LaunchPromptPill::promptName(ryx::LaunchPrompt::PrivacyChoice)));
    closeSheet("ryx::OnboardingDialog");
}

void MainWindowTest::tabsShowTheirPages()
{
    auto window = shelltest::openWindow();
    auto* stage = window->findChild<QStackedWidget*>(u"CenterStage"_s);
    QCOMPARE(stage->count(), 6);
    QVERIFY(qobject_cast<ryx::StageWorkspace*>(stage->currentWidget()));
    const QStringList captions{u"STAGE"_s, u"SONG"_s, u"EDIT"_s, u"BIBLE"_s, u"LOOKS"_s, u"CUE PLAN"_s};
    QToolButton* first = shelltest::buttonNamed(window.get(), u"WorkspaceTab"_s, captions.first());
    QVERIFY(first->isChecked());
    // Runs from the last tab to the first because page 0 is already showing. Starting at the end
    // makes each click a real change, from 5 down to 0.
    for (int id = int(captions.size()) - 1; id >= 0; --id) {
        QToolButton* tab = shelltest::buttonNamed(window.get(), u"WorkspaceTab"_s, captions.at(id));
        QVERIFY2(tab, qPrintable(captions.at(id)));
        QTest::mouseClick(tab, Qt::LeftButton);
        QVERIFY(tab->isChecked());
        QCOMPARE(stage->currentIndex(), id);
        QVERIFY(stage->currentWidget()->isVisible());
    }
    // The clicks only prove that tab n shows page n; these fix which workspace sits at the index.
    QVERIFY(dynamic_cast<ryx::SongWorkspace*>(stage->widget(1)));
    QVERIFY(dynamic_cast<ryx::EditWorkspace*>(stage->widget(2)));
    QVERIFY(dynamic_cast<ryx::BibleWorkspace*>(stage->widget(3)));
    QVERIFY(dynamic_cast<ryx::LooksWorkspace*>(stage->widget(4)));
}

// Without a model for the speech backend nothing can be heard: START does not claim to
// listen, says why and opens the settings where the model is chosen.
void MainWindowTest::startWithoutASpeechModel()
{
    auto window = shelltest::openWindow([] {
        // Set before the window is built, so the controller starts with a backend chosen and no
        // model for it.
        QSettings settings;
        settings.setValue(u"detection/backend"_s, u"whisperkit"_s);
        settings.remove(u"detection/modelPath"_s);
    });
    ryx::DetectionController* detection = window->detectionController();
    QVERIFY(detection->lacksSpeechModel());
    QToolButton* start = shelltest::buttonNamed(window.get(), u"StartBtn"_s, u"START"_s);
    QVERIFY(start);
    QSignalSpy listening(detection, &ryx::DetectionController::listeningChanged);

    QTest::mouseClick(start, Qt::LeftButton);
    QVERIFY(!detection->isListening());
    QCOMPARE(listening.count(), 0);
    // A checkable button flips by itself when clicked, so a refused start has to put both the
    // check and the caption back.
    QVERIFY(!start->isChecked());
    QCOMPARE(start->text(), u"START"_s);
    QVERIFY2(shelltest::statusText(*window).contains(u"No speech model is set"_s),
             qPrintable(shelltest::statusText(*window)));
    QTRY_VERIFY(window->findChild<ryx::DetectionSettingsDialog*>());
    auto* settings = window->findChild<ryx::DetectionSettingsDialog*>();
    QVERIFY(QTest::qWaitForWindowExposed(settings));
    // The dialog being open is not enough: some part of the model section has to be in view, where
    // the operator can act on it.
    QTRY_VERIFY(!settings->modelSection()->visibleRegion().isEmpty());
    settings->close();

    // The Detection menu's entry does the same.
    window->findChild<QAction*>(u"toggleListeningAction"_s)->trigger();
    QVERIFY(!detection->isListening());
    QTRY_VERIFY(window->findChild<ryx::DetectionSettingsDialog*>());
}

void MainWindowTest::startButtonAndScope()
{
    auto window = shelltest::openWindow();
    ryx::DetectionController* detection = window->detectionController();
    QToolButton* start = shelltest::buttonNamed(window.get(), u"StartBtn"_s, u"START"_s);
    QVERIFY(start);
    auto* livePill = window->findChild<QWidget*>(u"LivePillBox"_s);
    QCOMPARE(livePill->styleSheet(), u"#LivePillBox{border:1px solid #2a2a2a;border-radius:4px;}"_s);

    // Listening that starts elsewhere turns the button to STOP without a second start.
    QSignalSpy toggled(start, &QToolButton::toggled);
    detection->listening = true;
    emit detection->listeningChanged(true);
    QVERIFY(start->isChecked());
    QCOMPARE(start->text(), u"STOP"_s);
    QCOMPARE(toggled.count(), 0);
    // Qt reads eight digits as alpha first, so this is the green 22c55e at about half opacity.
    QCOMPARE(livePill->styleSheet(), u"#LivePillBox{border:1px solid #8022c55e;border-radius:4px;}"_s);

    // The operator's STOP stops it with the button's reason.
    QSignalSpy listening(detection, &ryx::DetectionController::listeningChanged);
    QTest::mouseClick(start, Qt::LeftButton);
    QCOMPARE(listening.count(), 1);
    QCOMPARE(start->text(), u"START"_s);
    QCOMPARE(livePill->styleSheet(), u"#LivePillBox{border:1px solid #2a2a2a;border-radius:4px;}"_s);

    // AUTO is clicked last, so its focus of 0 is a change from 1 and not just the value the
    // controller began with.
    QTest::mouseClick(shelltest::buttonNamed(window.get(), u"SegBtn"_s, u"BIBLE"_s), Qt::LeftButton);
    QCOMPARE(detection->focus, 2);
    QCOMPARE(window->detectionScopeName(), u"bible"_s);
    QTest::mouseClick(shelltest::buttonNamed(window.get(), u"SegBtn"_s, u"SONG"_s), Qt::LeftButton);
    QCOMPARE(detection->focus, 1);
    QTest::mouseClick(shelltest::buttonNamed(window.get(), u"SegBtn"_s, u"AUTO"_s), Qt::LeftButton);
    QCOMPARE(detection->focus, 0);
    QCOMPARE(window->detectionScopeName(), u"auto"_s);
}

void MainWindowTest::editorsEntryWithoutCommand()
{
    auto window = shelltest::openWindow();
    // The pills share one object name, and the caption is a label inside the button and not its
    // own text, so the right one is found through that label.
    const QList<QToolButton*> pills = window->findChildren<QToolButton*>(u"MenuPill"_s);
    QToolButton* editors = nullptr;
    for (QToolButton* pill : pills) {
        auto* caption = pill->findChild<QLabel*>(u"MenuPillText"_s);
        if (caption && caption->text() == u"EDITORS"_s)
            editors = pill;
    }
    QVERIFY(editors);
    // The caption is laid out inside the button, so the width has to follow that inner layout for
    // the text to fit.
    QCOMPARE(editors->width(), editors->layout()->sizeHint().width());
    QStringList entries;
    for (QAction* action : editors->menu()->actions())
        entries << (action->isSeparator() ? u"-"_s : action->text());
    QCOMPARE(entries, (QStringList{u"Theme Editor"_s, u"Stage Layout"_s, u"Logo / Watermark"_s, u"Lower Thirds"_s, u"-"_s,
                                   u"Translation Overlay"_s, u"Reading Plans"_s, u"Reference Scanner"_s,
                                   u"Stock Media"_s}));
    // "Theme Editor" runs the menu bar's "Themes…": the theme editor opens.
    editors->menu()->actions().constFirst()->trigger();
    QPointer<ryx::ThemeEditorDialog> editor;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* found = qobject_cast<ryx::ThemeEditorDialog*>(top); found && found->isVisible())
            editor = found;
    QVERIFY(editor);
    // An empty status bar shows the entry led to its command without any message to the operator.
    QCOMPARE(shelltest::statusText(*window), QString());
    editor->close();
    QTRY_VERIFY(editor.isNull());
}

void MainWindowTest::editorsEntriesTranslated_data()
{
    // The entry is matched against the menu's text, and the class name against what the window's
    // meta-object reports, namespace included.
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("windowClass");
    QTest::newRow("Theme Editor") << u"Theme Editor"_s << u"ryx::ThemeEditorDialog"_s;
    QTest::newRow("Stage Layout") << u"Stage Layout"_s << u"ryx::StageDisplayLayoutEditor"_s;
    QTest::newRow("Logo / Watermark") << u"Logo / Watermark"_s << u"ryx::PropOverlayEditorDialog"_s;
    QTest::newRow("Lower Thirds") << u"Lower Thirds"_s << u"ryx::LowerThirdsDialog"_s;
    QTest::newRow("Translation Overlay") << u"Translation Overlay"_s << u"ryx::TranslationOverlayDialog"_s;
    QTest::newRow("Reading Plans") << u"Reading Plans"_s << u"ryx::ReadingPlansDialog"_s;
    QTest::newRow("Reference Scanner") << u"Reference Scanner"_s << u"ryx::ReferenceScannerDialog"_s;
    QTest::newRow("Stock Media") << u"Stock Media"_s << u"ryx::PixabayBrowserDialog"_s;
}

// With every menu-bar text translated, each EDITORS entry still finds its command.
void MainWindowTest::editorsEntriesTranslated()
{
    QFETCH(QString, entry);
    QFETCH(QString, windowClass);
    // Has to exist before the window, whose texts are translated as it is built. Being declared
    // first, it also outlives the window.
    ryx::test::MarkingTranslator translator;
    auto window = shelltest::openWindow();
    QCOMPARE(window->findChild<QAction*>(u"themesAction"_s)->text(), u"«Themes…»"_s); // the stand-in is in use
    QAction* action = nullptr;
    for (QToolButton* pill : window->findChildren<QToolButton*>(u"MenuPill"_s)) {
        // A pill without a menu yields an empty list and is passed over.
        for (QAction* each : pill->menu() ? pill->menu()->actions() : QList<QAction*>()) {
            if (each->text() == entry)
                action = each;
        }
    }
    QVERIFY(action);
    action->trigger();
    QPointer<QWidget> opened;
    // Run again on each try of the wait below, since a window may appear only on a later turn.
    // Matching by class name spares this test the headers of all eight windows.
    const auto find = [&] {
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (top->isVisible() && QString::fromLatin1(top->metaObject()->className()) == windowClass)
                opened = top;
        }
        return !opened.isNull();
    };
    QTRY_VERIFY(find());
    QCOMPARE(shelltest::statusText(*window), QString());
    opened->close();
    // A window that is merely hidden by closing passes as well as one that is deleted.
    QTRY_VERIFY(opened.isNull() || !opened->isVisible());
}

// The Detection menu checks the workspace row's scope button whatever its caption reads.
void MainWindowTest::scopeFromMenuTranslated()
{
    ryx::test::MarkingTranslator translator;
    auto window = shelltest::openWindow();
    // The guillemets are the mark the translator puts around each text. The scopes are compared by
    // marked caption, so a lookup by the English word would fail here. Auto comes last so that it
    // too is a change.
    for (const auto& [action, caption] : {std::pair{"scopeBibleAction", "«BIBLE»"}, std::pair{"scopeSongsAction", "«SONG»"},
                                          std::pair{"scopeAutoAction", "«AUTO»"}}) {
        window->findChild<QAction*>(QString::fromLatin1(action))->trigger();
        // Collects all checked buttons, so a second one left checked fails the comparison as
        // surely as none.
        QStringList checked;
        for (QToolButton* each : window->findChild<QWidget*>(u"WorkspaceTabs"_s)->findChildren<QToolButton*>(u"SegBtn"_s)) {
            if (each->isChecked())
                checked << each->text();
        }
        QCOMPARE(checked, QStringList{QString::fromUtf8(caption)});
    }
}

void MainWindowTest::sceneChips()
{
    auto window = shelltest::openWindow();
    ryx::KelvaneEngine* engine = window->engine();
    auto* strip = window->findChild<QWidget*>(u"ScenesStrip"_s);
    QCOMPARE(strip->findChildren<QToolButton*>(u"SceneChip"_s).size(), 0);
    QToolButton* add = strip->findChild<QToolButton*>(u"SceneAdd"_s);
    QVERIFY(add);
    QCOMPARE(add->text(), u"ADD"_s);

    QTest::mouseClick(add, Qt::LeftButton);
    QCOMPARE(engine->sceneGroups.size(), 1);
    QCOMPARE(engine->sceneGroups.constFirst().name, u"Scene 1"_s);
    // The group is in the engine at once, but the strip may catch up on a later turn.
    QTRY_COMPARE(strip->findChildren<QToolButton*>(u"SceneChip"_s).size(), 1);
    QToolButton* chip = strip->findChild<QToolButton*>(u"SceneChip"_s);
    QCOMPARE(chip->text(), u"Scene 1"_s);
    // Read from the engine, as the number of actions captured is not this test's concern. Three
    // would read "3 actions" and one "1 action".
    const int actions = int(engine->sceneGroups.constFirst().actions.size());
    QCOMPARE(chip->toolTip(),
             u"%1 action%2 — click to trigger"_s.arg(actions).arg(actions == 1 ? QString() : u"s"_s));

    // A group of exactly one action reads without the plural.
    engine->sceneGroups.first().actions.resize(1);
    emit engine->sceneGroupsChanged();
    // The chip is looked up again on each try, because the strip may have replaced the button that
    // `chip` points to.
    QTRY_COMPARE(strip->findChild<QToolButton*>(u"SceneChip"_s)->toolTip(), u"1 action — click to trigger"_s);
    // Refreshing the strip must not leave a second ADD button beside the first.
    QTRY_COMPARE(strip->findChildren<QToolButton*>(u"SceneAdd"_s).size(), 1);
}

void MainWindowTest::segmentFonts_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("family");
    QTest::addColumn<double>("spacing");
    QTest::newRow("English") << u"en"_s << u"Geist Mono"_s << 1.5;
    // Arabic letters join, and extra spacing would pull the joins apart, so the segments drop both
    // the monospaced face and the 1.5 spacing.
    QTest::newRow("Arabic") << u"ar"_s << u"Geist"_s << 0.0;
}

void MainWindowTest::segmentFonts()
{
    QFETCH(QString, language);
    QFETCH(QString, family);
    QFETCH(double, spacing);
    auto window = shelltest::openWindow([&] {
        QSettings().setValue(u"prefs/language"_s, language);
        // The interface language is remembered once read. Without this the window would keep the
        // language of an earlier case.
        ryx::forgetInterfaceLanguage();
    });
    for (const QString& name : {u"SegBtn"_s, u"WorkspaceTab"_s}) {
        const QList<QToolButton*> buttons = window->findChildren<QToolButton*>(name);
        QVERIFY(!buttons.isEmpty());
        for (QToolButton* button : buttons) {
            QCOMPARE(button->font().family(), family);
            QCOMPARE(button->font().pixelSize(), 10);
            QCOMPARE(button->font().letterSpacing(), spacing);
        }
    }
}

void MainWindowTest::sidebarOpensDialogs_data()
{
    QTest::addColumn<QString>("item"); // the menu path, "/" between levels; empty: the button
    QTest::addColumn<QString>("dialogClass");
    QTest::newRow("Edit Cue…") << u"Edit Cue…"_s << u"ryx::AddCueDialog"_s;
    // Split at the slash, this becomes two levels: the submenu "Arrangement", then its entry "New
    // Arrangement…".
    QTest::newRow("New Arrangement…") << u"Arrangement/New Arrangement…"_s << u"ryx::ArrangementEditorDialog"_s;
    QTest::newRow("Edit Song…") << u"Edit Song…"_s << u"ryx::CreateSongDialog"_s;
    QTest::newRow("new-song button") << QString() << u"ryx::CreateSongDialog"_s;
}

// The sidebar's items that open the cue, arrangement and song dialogs are enabled in the
// window and open them modal over the sidebar.
void MainWindowTest::sidebarOpensDialogs()
{
    QFETCH(QString, item);
    QFETCH(QString, dialogClass);
    auto window = shelltest::openWindow();
    ryx::KelvaneEngine* engine = window->engine();
    ryx::Song song;
    song.title = u"Amazing Grace"_s;
    ryx::SongSection verse;
    verse.label = u"Verse 1"_s;
    verse.lines = {u"Amazing grace"_s};
    song.sections = {verse};
    // The arrangement refers to the section by its id, so the song has one verse that is also in
    // its running order.
    song.arrangement = {verse.id};
    const QString songId = engine->createSong(song).id;
    // Puts a row in the order for the cue entries to be opened from; "Edit Song…" uses the library
    // list instead.
    engine->addSongCue(songId);
    auto* sidebar = window->findChild<ryx::CuePlanSidebar*>();
    QVERIFY(sidebar);

    // The choice is handed over before the right click is sent: an open menu runs an event loop of
    // its own, and nothing after the click would run until it is answered.
    ryx::test::DialogDriver driver;
    if (item.isEmpty()) {
        QToolButton* newSong = nullptr;
        for (QToolButton* button : sidebar->findChildren<QToolButton*>()) {
            if (button->toolTip() == u"New song (Ctrl+N)"_s)
                newSong = button;
        }
        QVERIFY(newSong);
        QVERIFY(newSong->isEnabled());
        QTest::mouseClick(newSong, Qt::LeftButton);
    } else {
        // A disabled entry is not chosen: the driver fails the test on it.
        driver.chooseMenu(item.split(u'/'));
        QWidget* on = nullptr;
        QPoint at;
        if (item == u"Edit Song…"_s) {
            auto* view = sidebar->findChild<ryx::LibrarySongList*>()->findChild<QAbstractItemView*>();
            // The list fills on a later turn. Asking for the row's position before then would give
            // an empty rectangle.
            QTRY_COMPARE(view->model()->rowCount(), 1);
            on = view->viewport();
            at = view->visualRect(view->model()->index(0, 0)).center();
        } else {
            ryx::CueRowWidget* row = nullptr;
            // The assignment inside the condition is meant: the row is looked up on each try until
            // it exists and is shown.
            QTRY_VERIFY((row = sidebar->findChild<ryx::CueRowWidget*>()) && row->isVisible());
            on = row;
            at = row->rect().center();
        }
        // Carries the same point twice, in the widget's own coordinates and on the screen, because
        // the menu may be placed by either.
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, on->mapToGlobal(at));
        QApplication::sendEvent(on, &event);
        QVERIFY(driver.waitAnswered());
    }
    QPointer<QDialog> dialog;
    QTRY_VERIFY((dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())));
    QCOMPARE(QString::fromLatin1(dialog->metaObject()->className()), dialogClass);
    QVERIFY(dialog->isModal());
    // The wait for a null pointer after Escape relies on this attribute: without it the closed
    // dialog would live on, hidden.
    QVERIFY(dialog->testAttribute(Qt::WA_DeleteOnClose));
    bool overSidebar = false;
    // Climbs the whole chain of parents, since the dialog may belong to a widget deep inside the
    // sidebar.
    for (QWidget* up = dialog->parentWidget(); up; up = up->parentWidget())
        overSidebar = overSidebar || up == sidebar;
    QVERIFY(overSidebar);
    // Holds only for the arrangement row. The song's cue carries the song's own id, so the editor
    // must have opened on that cue.
    if (auto* editor = qobject_cast<ryx::ArrangementEditorDialog*>(dialog.data()))
        QCOMPARE(editor->cueId(), songId);
    dialog->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(dialog));
    QTest::keyClick(dialog, Qt::Key_Escape);
    QTRY_VERIFY(!dialog);
    // With no modal window left, the main window takes input again.
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
}

KELVANE_PULSE_TEST_MAIN_WITH(QApplication, MainWindowTest)
#include "tst_mainwindow.moc"
