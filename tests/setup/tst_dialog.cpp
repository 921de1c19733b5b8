// The screen setup dialog over a real engine: the list by role, the role switches with
// their one undo entry, closing, the rename double-click and the coalesced preview.
#include "../engine/EngineTestSupport.h"

#include "output/OutputBus.h"
#include "output/OutputSettings.h"
#include "render/slides/SlideRenderer.h"
#include "engine/screens/ScreenResolution.h"
#include "render/widgets/RyxSwitch.h"
#include "setup/ScreenSetupDialog.h"

#include "common/ProgramCatalogue.h"

#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTranslator>

using namespace Qt::StringLiterals;
using ryx::ScreenSetupDialog;

namespace {

// Collects label texts in findChildren order, duplicates included, so a caller can count how often
// one appears. Visibility is judged relative to root, which lets this work on a dialog that was
// never shown: only labels hidden themselves, or inside a hidden widget below root, drop out.
QStringList shownTexts(QWidget* root)
{
    QCoreApplication::processEvents(); // widgets added to a shown list appear on the next turn
    QStringList texts;
    for (QLabel* label : root->findChildren<QLabel*>())
        if (label->isVisibleTo(root) && !label->text().isEmpty())
            texts << label->text();
    return texts;
}

// Builds a screen with one assignment per id in outputs. The other fields of the screen and of
// each assignment keep their defaults.
ryx::Screen screen(const QString& id, const QString& name, ryx::ScreenRole role, const QStringList& outputs)
{
    ryx::Screen s;
    s.id = id;
    s.name = name;
    s.role = role;
    for (const QString& output : outputs) {
        ryx::OutputAssignment assignment;
        assignment.outputID = output;
        s.outputAssignments << assignment;
    }
    return s;
}

ryx::Output output(const QString& id)
{
    ryx::Output o;
    // One string serves as both id and name, so a screen() assignment to "a" finds its output in
    // the model by that same string.
    o.id = o.name = id;
    return o;
}

// Finds a role's switch by a case-sensitive part of its tooltip, so roleName must be in the
// language the dialog was built in. Look the switch up again after each click: a click rebuilds
// the list, and an earlier pointer may no longer be the switch on show. Returns null when no
// visible switch matches.
ryx::RyxSwitch* roleSwitch(ScreenSetupDialog& dialog, const QString& roleName)
{
    QCoreApplication::processEvents();
    for (auto* toggle : dialog.m_listPane->findChildren<ryx::RyxSwitch*>())
        if (toggle->isVisibleTo(&dialog) && toggle->toolTip().contains(roleName))
            return toggle;
    return nullptr;
}

// Matches the English caption, so it suits tests that install no translator. Visibility is not
// checked: the button is found while the toast is hidden too, which the expiry test relies on.
QPushButton* undoButton(ScreenSetupDialog& dialog)
{
    for (auto* button : dialog.m_undoToast->findChildren<QPushButton*>())
        if (button->text() == u"Undo"_s)
            return button;
    return nullptr;
}

// Looks the label up by object name rather than by text, so it works under a translator as well.
QString undoMessage(ScreenSetupDialog& dialog)
{
    return dialog.m_undoToast->findChild<QLabel*>(u"UndoMessage"_s)->text();
}

} // namespace

// In the tests that use an engine, it is declared before the dialog. Locals are destroyed in
// reverse order, so the dialog goes first and never holds a pointer to a dead engine.
class SetupDialogTest : public QObject {
    Q_OBJECT

private slots:
    // Runs once, ahead of the first init(), so the names are in place before the library is reset
    // or an engine is built.
    void initTestCase() { enginetest::useApplicationNames(); }
    // Qt Test calls this before each test and each data row. The tests store outputs as off and
    // the next ones expect them on: without a reset, the second row of closingKeepsChanges would
    // click stage back on and fail.
    void init() { enginetest::resetLibrary(); }

    void frame();
    void labelsShowWhole_data();
    void labelsShowWhole();
    void roleLists_data();
    void roleLists();
    void roleSwitchOffersUndo();
    void laterSwitchReplacesTheEntry();
    void roleWordsTranslated();
    void undoExpiresAfterTenSeconds();
    void closingKeepsChanges_data();
    void closingKeepsChanges();
    void doubleClickStartsRenameOnCardsOnly();
    void currentOutputAndEdit();
    void previewDrawsOncePerTurn();
    void fitSubTabsTakesTheShownPage();
};

void SetupDialogTest::frame()
{
    ryx::KelvaneEngine engine;
    ScreenSetupDialog dialog(nullptr, &engine);
    QCOMPARE(dialog.windowTitle(), u"Screen Setup"_s);
    QCOMPARE(dialog.minimumSize(), QSize(1000, 640));
    QCOMPARE(dialog.size(), QSize(1080, 720));
    QCOMPARE(dialog.m_listPane->width(), 240);
    // The dialog is not shown in this test, so isVisible() would be false for any child.
    // isVisibleTo() tells whether the toast would appear along with the dialog.
    QVERIFY(!dialog.m_undoToast->isVisibleTo(&dialog));
    // The Screen tab is shown, the Audio tab a click away; identify and test patterns act.
    QList<QToolButton*> tabs = dialog.findChildren<QToolButton*>(u"WorkspaceTab"_s);
    QCOMPARE(tabs.size(), 2);
    QCOMPARE(tabs.at(0)->text(), u"Screen"_s);
    QVERIFY(tabs.at(0)->isChecked());
    QCOMPARE(dialog.m_tabs->currentIndex(), 0);
    QVERIFY(tabs.at(1)->isEnabled());
    for (const QString& text : {u"Identify: Screens"_s, u"Identify: Outputs"_s, u"Test Patterns…"_s}) {
        QPushButton* button = nullptr;
        for (auto* b : dialog.findChildren<QPushButton*>())
            if (b->text() == text)
                button = b;
        // The caption goes into the failure message, since the loop would otherwise not tell which
        // of the three buttons was missing or disabled.
        QVERIFY2(button && button->isEnabled(), qPrintable(text));
    }
    auto* done = dialog.findChild<QPushButton*>(u"Primary"_s);
    QVERIFY(done->isDefault());
    // The detail column's title and size line for the audience role without a display.
    const QStringList texts = shownTexts(dialog.m_detailPane);
    QVERIFY(texts.contains(u"Windowed — no display assigned"_s));
}

void SetupDialogTest::labelsShowWhole_data()
{
    QTest::addColumn<QSize>("size");
    QTest::newRow("smallest") << QSize(1000, 640);
    QTest::newRow("as it opens") << QSize(1080, 720);
    QTest::newRow("a 1920 x 1080 screen") << QSize(1920, 1040);
}

// Every label shows all its text: a wrapped one gets the height of all its lines.
void SetupDialogTest::labelsShowWhole()
{
    QFETCH(QSize, size);
    ryx::KelvaneEngine engine;
    ScreenSetupDialog dialog(nullptr, &engine);
    dialog.resize(size);
    dialog.show();
    // Label sizes mean something only after the layout has run, so the window must be exposed and
    // pending events handled before measuring.
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QCoreApplication::processEvents();
    int checked = 0;
    for (QLabel* label : dialog.findChildren<QLabel*>()) {
        if (!label->isVisible() || label->text().isEmpty())
            continue;
        ++checked;
        // The height a wrapped label needs depends on the width it was given, so its size hint is
        // no measure. An unwrapped label must reach its hint in both directions.
        if (label->wordWrap())
            QVERIFY2(label->height() >= label->heightForWidth(label->width()), qPrintable(label->text()));
        else
            QVERIFY2(label->width() >= label->sizeHint().width() && label->height() >= label->sizeHint().height(),
                     qPrintable(label->text()));
    }
    // Guards against an empty pass: if the labels were hidden or not found, the loop would check
    // nothing and still succeed.
    QVERIFY(checked >= 10);
}

void SetupDialogTest::roleLists_data()
{
    QTest::addColumn<QList<ryx::Screen>>("screens");
    QTest::addColumn<QStringList>("present");
    QTest::addColumn<QStringList>("absent");
    using R = ryx::ScreenRole;
    // Screens of these two roles count towards neither list: both placeholders appear and neither
    // name becomes a heading.
    QTest::newRow("only multiview and confidence")
        << QList<ryx::Screen>{screen(u"mv"_s, u"Wall"_s, R::Multiview, {u"a"_s}),
                              screen(u"cf"_s, u"Lectern"_s, R::Confidence, {u"b"_s})}
        << QStringList{u"No audience screens."_s, u"No stage screens."_s} << QStringList{u"WALL"_s, u"LECTERN"_s};
    // A heading is the screen name in capitals and is left out when the role has a single screen.
    // The audience list is not empty either, so its placeholder must be missing too.
    QTest::newRow("one audience screen: no heading")
        << QList<ryx::Screen>{screen(u"audience-main"_s, u"Audience Main"_s, R::Audience, {u"a"_s})}
        << QStringList{u"No stage screens."_s} << QStringList{u"AUDIENCE MAIN"_s, u"No audience screens."_s};
    // The rule applies per role: two audience screens give two headings, while the single stage
    // screen beside them gets none. The audience screens are split by a stage screen in the model,
    // so grouping cannot depend on their being neighbours.
    QTest::newRow("two audience screens: both headed")
        << QList<ryx::Screen>{screen(u"audience-main"_s, u"Audience Main"_s, R::Audience, {u"a"_s}),
                              screen(u"stage-main"_s, u"Stage Main"_s, R::Stage, {u"c"_s}),
                              screen(u"second"_s, u"Balcony"_s, R::Audience, {u"b"_s})}
        << QStringList{u"AUDIENCE MAIN"_s, u"BALCONY"_s}
        << QStringList{u"STAGE MAIN"_s, u"No audience screens."_s, u"No stage screens."_s};
}

void SetupDialogTest::roleLists()
{
    QFETCH(QList<ryx::Screen>, screens);
    QFETCH(QStringList, present);
    QFETCH(QStringList, absent);
    ryx::KelvaneEngine engine;
    // The model is filled before the dialog is built, because nothing here asks an existing dialog
    // to read it again.
    engine.screenModel.screens = screens;
    engine.screenModel.outputs = {output(u"a"_s), output(u"b"_s), output(u"c"_s)};
    ScreenSetupDialog dialog(nullptr, &engine);
    const QStringList texts = shownTexts(dialog.m_listPane);
    // Exactly one match is required, so a heading or placeholder drawn twice fails as well.
    for (const QString& text : present)
        QVERIFY2(texts.count(text) == 1, qPrintable(text + u" in "_s + texts.join(u'|')));
    for (const QString& text : absent)
        QVERIFY2(!texts.contains(text), qPrintable(text));
}

void SetupDialogTest::roleSwitchOffersUndo()
{
    ryx::KelvaneEngine engine;
    ScreenSetupDialog dialog(nullptr, &engine);
    dialog.show();
    // The spy starts after the dialog is built, so the counts below cover the clicks alone: one
    // signal for the switch, one for the undo.
    QSignalSpy changed(ryx::OutputBus::instance(), &ryx::OutputBus::changed);
    ryx::RyxSwitch* audience = roleSwitch(dialog, u"audience"_s);
    QVERIFY(audience && audience->isChecked());
    QTest::mouseClick(audience, Qt::LeftButton);
    // Read back from the stored settings, not from the dialog, which shows that the click is saved
    // at once and not held until the dialog closes.
    QVERIFY(!ryx::readOutputSettings(u"audience"_s).enabled);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(0).toString(), u"audience"_s);
    QVERIFY(dialog.m_undoToast->isVisible());
    QCOMPARE(undoMessage(dialog), u"Turned every audience output off"_s);
    // The rebuilt list shows the switch off.
    QVERIFY(!roleSwitch(dialog, u"audience"_s)->isChecked());

    QTest::mouseClick(undoButton(dialog), Qt::LeftButton);
    QVERIFY(ryx::readOutputSettings(u"audience"_s).enabled);
    QCOMPARE(changed.count(), 2);
    QCOMPARE(changed.at(1).at(0).toString(), u"audience"_s);
    QVERIFY(!dialog.m_undoToast->isVisible());
    // Taking the undo also empties the entry, so the same change cannot be undone twice.
    QCOMPARE(dialog.m_undo.kind, int(ScreenSetupDialog::UndoEntry::None));
    QVERIFY(roleSwitch(dialog, u"audience"_s)->isChecked());
}

// A role's name is a noun in other languages: the sentences about a role are whole
// messages, not a lowercased name put into one.
void SetupDialogTest::roleWordsTranslated()
{
    QTranslator german;
    QVERIFY(loadProgramCatalogue(german, u"de"_s));
    // Must come before the dialog is built, so that its tooltips are made in German.
    QCoreApplication::installTranslator(&german);
    // QVERIFY and QCOMPARE leave the function on failure. The guard removes the translator on that
    // path too; otherwise later tests would look for English texts in a German dialog. Being
    // declared after the translator, it also runs before the translator is destroyed.
    const auto restore = qScopeGuard([&german] { QCoreApplication::removeTranslator(&german); });
    ryx::KelvaneEngine engine;
    ScreenSetupDialog dialog(nullptr, &engine);
    dialog.show();
    ryx::RyxSwitch* audience = roleSwitch(dialog, u"Alle Saalausgaben ein- oder ausschalten"_s);
    QVERIFY(audience);
    QVERIFY(roleSwitch(dialog, u"Alle Bühnenausgaben ein- oder ausschalten"_s));
    QTest::mouseClick(audience, Qt::LeftButton);
    QCOMPARE(undoMessage(dialog), u"Alle Saalausgaben ausgeschaltet"_s);
}

// Only one undo entry is held. The second click overwrites the first, so the audience change
// becomes permanent while the stage one can still be taken back.
void SetupDialogTest::laterSwitchReplacesTheEntry()
{
    ryx::KelvaneEngine engine;
    ScreenSetupDialog dialog(nullptr, &engine);
    dialog.show();
    QTest::mouseClick(roleSwitch(dialog, u"audience"_s), Qt::LeftButton);
    QTest::mouseClick(roleSwitch(dialog, u"stage"_s), Qt::LeftButton);
    QCOMPARE(undoMessage(dialog), u"Turned every stage output off"_s);
    QTest::mouseClick(undoButton(dialog), Qt::LeftButton);
    QVERIFY(ryx::readOutputSettings(u"stage"_s).enabled);
    QVERIFY(!ryx::readOutputSettings(u"audience"_s).enabled); // its undo was dropped
    QVERIFY(!dialog.m_undoToast->isVisible());
}

void SetupDialogTest::undoExpiresAfterTenSeconds()
{
    ryx::KelvaneEngine engine;
    ScreenSetupDialog dialog(nullptr, &engine);
    dialog.show();
    QTest::mouseClick(roleSwitch(dialog, u"audience"_s), Qt::LeftButton);
    QVERIFY(dialog.m_undoTimer->isSingleShot());
    QCOMPARE(dialog.m_undoTimer->interval(), 10000);
    // Real time is used: at about 9 s the toast must still be up, and the poll below then allows
    // until about 11 s for the 10 s timer to hide it.
    QTest::qWait(9000);
    QVERIFY(dialog.m_undoToast->isVisible());
    QTRY_VERIFY_WITH_TIMEOUT(!dialog.m_undoToast->isVisible(), 2000);
    QCOMPARE(dialog.m_undo.kind, int(ScreenSetupDialog::UndoEntry::None));
    QVERIFY(!undoButton(dialog)->isVisible());
    // Expiry discards the entry without applying it, so the change stays.
    QVERIFY(!ryx::readOutputSettings(u"audience"_s).enabled);
}

void SetupDialogTest::closingKeepsChanges_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<int>("result");
    // Each way out stores the same change; just the result code differs. Nothing is rolled back on
    // Rejected, because the switch has already been saved by then.
    QTest::newRow("Done") << u"done"_s << int(QDialog::Accepted);
    QTest::newRow("Escape") << u"escape"_s << int(QDialog::Rejected);
    QTest::newRow("close button") << u"close"_s << int(QDialog::Rejected);
}

void SetupDialogTest::closingKeepsChanges()
{
    QFETCH(QString, how);
    QFETCH(int, result);
    ryx::KelvaneEngine engine;
    ScreenSetupDialog dialog(nullptr, &engine);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QTest::mouseClick(roleSwitch(dialog, u"stage"_s), Qt::LeftButton);
    if (how == u"done"_s)
        QTest::mouseClick(dialog.findChild<QPushButton*>(u"Primary"_s), Qt::LeftButton);
    else if (how == u"escape"_s)
        QTest::keyClick(&dialog, Qt::Key_Escape);
    else
        dialog.close();
    // Needed beside the result check: Rejected is 0, which is also the result of a dialog that has
    // not been closed.
    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.result(), result);
    QVERIFY(!ryx::readOutputSettings(u"stage"_s).enabled);
}

void SetupDialogTest::doubleClickStartsRenameOnCardsOnly()
{
    ryx::KelvaneEngine engine;
    ScreenSetupDialog dialog(nullptr, &engine);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QWidget* card = nullptr;
    QCoreApplication::processEvents();
    // Cards are recognised by a non-empty ryxOutputId property. The loop keeps the last visible
    // one; which card it is does not matter, as its own id is compared below.
    for (auto* widget : dialog.m_listPane->findChildren<QWidget*>())
        if (widget->isVisible() && !widget->property("ryxOutputId").toString().isEmpty())
            card = widget;
    QVERIFY(card);
    // Copied before the double-clicks, so the final comparison does not touch the card after
    // renaming has begun.
    const QString id = card->property("ryxOutputId").toString();
    // The detail pane goes first, while no rename is running. After the card's double-click the id
    // would be set and this check would prove nothing.
    QTest::mouseDClick(dialog.m_detailPane, Qt::LeftButton);
    QVERIFY(dialog.m_renamingOutputId.isEmpty());
    QTest::mouseDClick(card, Qt::LeftButton);
    QCOMPARE(dialog.m_renamingOutputId, id);
}

void SetupDialogTest::currentOutputAndEdit()
{
    ryx::KelvaneEngine engine;
    ScreenSetupDialog dialog(nullptr, &engine);
    QCOMPARE(dialog.currentOutputId(), u"audience"_s);
    // With no output id chosen, the id is built from role and mirror: "audience" and 2 give
    // "audience-mirror-2".
    dialog.m_selectedMirror = 2;
    QCOMPARE(dialog.currentOutputId(), u"audience-mirror-2"_s);
    dialog.m_selectedRole = u"stage"_s;
    // An explicit output id wins over both: the mirror is still 2 here, yet the result is
    // "stage-3" and not "stage-mirror-2".
    dialog.m_selectedOutputId = u"stage-3"_s;
    QCOMPARE(dialog.currentOutputId(), u"stage-3"_s);

    QSignalSpy changed(ryx::OutputBus::instance(), &ryx::OutputBus::changed);
    // The callback changes a record of the current output; the dialog then stores it under that
    // output's id and announces it once on the bus.
    dialog.editCurrentOutput([](ryx::Output& record) { record.hiddenLayers = QStringList{u"props"_s}; });
    QCOMPARE(ryx::readOutputSettings(u"stage-3"_s).hiddenLayers, QStringList{u"props"_s});
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(0).toString(), u"stage-3"_s);
}

void SetupDialogTest::previewDrawsOncePerTurn()
{
    ryx::KelvaneEngine engine;
    ScreenSetupDialog dialog(nullptr, &engine);
    QToolButton button;
    dialog.refreshScreenPreview(&button, u"no-such-screen"_s);
    // No events have been processed since the request, so this first drawing happened inside the
    // call itself.
    QCOMPARE(dialog.previewRenders(), 1);
    // An unknown screen falls back to the default theme, scaled into 236 x 96.
    const QImage expected = ryx::renderSlideFrame(engine.liveSlide(), ryx::themeForScreen(engine, QString()))
                                .scaled(236, 96, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    // Images in different formats never compare equal, hence the conversion. The pixmap is
    // requested at the expected size so that the icon does not scale it again.
    QCOMPARE(button.icon().pixmap(expected.size()).toImage().convertToFormat(expected.format()), expected);

    // A burst of engine signals in one turn draws once, when the turn ends.
    for (int i = 0; i < 5; ++i)
        dialog.refreshScreenPreview(&button, QString());
    QCOMPARE(dialog.previewRenders(), 1);
    QCoreApplication::processEvents();
    QCOMPARE(dialog.previewRenders(), 2);
    QCoreApplication::processEvents();
    // A second turn adds nothing: the burst left no further drawing queued.
    QCOMPARE(dialog.previewRenders(), 2);

    // A button deleted by a rebuild before the turn ends is skipped.
    auto* doomed = new QToolButton;
    dialog.refreshScreenPreview(doomed, QString());
    dialog.refreshScreenPreview(doomed, QString());
    delete doomed;
    QCoreApplication::processEvents();
    // The count rises from 2 to 3, not 4: the first request draws at once, the second waits for
    // the end of the turn and is dropped because its button is gone.
    QCOMPARE(dialog.previewRenders(), 3);
}

// A stacked widget normally takes the size of its largest page, so a hidden 400-high page would
// stretch the area around a 50-high one. The dialog needs no engine for this.
void SetupDialogTest::fitSubTabsTakesTheShownPage()
{
    ScreenSetupDialog dialog;
    auto* stack = new QStackedWidget(&dialog);
    auto* tall = new QWidget;
    tall->setMinimumHeight(400);
    auto* shortPage = new QWidget;
    shortPage->setFixedHeight(50);
    stack->addWidget(tall);
    stack->addWidget(shortPage);
    // Puts the test's own stack in place of the dialog's, since fitSubTabs() works on this member.
    // The stack is a child of the dialog and owns both pages, so nothing needs deleting here.
    dialog.m_subTabs = stack;
    // The first page added becomes current by itself, so the short one has to be selected before
    // fitting.
    stack->setCurrentIndex(1);
    dialog.fitSubTabs();
    QCOMPARE(tall->sizePolicy().verticalPolicy(), QSizePolicy::Ignored);
    QCOMPARE(shortPage->sizePolicy().verticalPolicy(), QSizePolicy::Preferred);
    QVERIFY2(stack->height() < 400, qPrintable(QString::number(stack->height())));
}

QTEST_MAIN(SetupDialogTest)
#include "tst_dialog.moc"
