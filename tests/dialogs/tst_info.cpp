// The informational dialogs, each opened from its menu entry on the real main window and
// driven with real clicks and keys.
#include "../app/ShellTestSupport.h"
#include "common/WidgetsByText.h"

#include "dialogs/BackgroundAdjustmentsDialog.h"
#include "dialogs/ExperimentalFeaturesDialog.h"
#include "dialogs/LearnedTranscriptionsDialog.h"
#include "dialogs/PastRecordingsDialog.h"
#include "dialogs/PreachingManagerDialog.h"
#include "dialogs/SetlistSuggesterDialog.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QGraphicsOpacityEffect>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QStackedWidget>
#include <QTest>
#include <QToolButton>
#include <QToolTip>

using namespace Qt::StringLiterals;
using ryx::test::withText;
using ryx::ShellWindow;

namespace {

// The modal dialog the entry opened, once it is on screen; null when none came.
QDialog* openFromMenu(ShellWindow& window, const QString& actionName)
{
    auto* action = window.findChild<QAction*>(actionName);
    // The warning names the missing action; the null then fails the caller's own check.
    if (!action) {
        qWarning("no action %s", qPrintable(actionName));
        return nullptr;
    }
    // trigger() has to return while the dialog is still open, because the wait for it starts only
    // afterwards.
    action->trigger();
    QDialog* dialog = nullptr;
    // The assignment inside the condition is intended: it keeps the dialog found and, as a
    // pointer, tells qWaitFor whether to go on waiting.
    const bool came =
        QTest::qWaitFor([&] { return (dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())); });
    // The order matters, since the exposure check needs a dialog that was found.
    if (!came || !QTest::qWaitForWindowExposed(dialog))
        return nullptr;
    return dialog;
}

// Searches nested widgets too, but skips hidden ones, such as labels on a page not shown, and
// empty ones. The texts come in child order, which the exact list in pastRecordingsIsEmpty()
// depends on.
QStringList visibleLabelTexts(QWidget* parent)
{
    QStringList texts;
    const QList<QLabel*> labels = parent->findChildren<QLabel*>();
    for (QLabel* label : labels) {
        if (label->isVisible() && !label->text().isEmpty())
            texts << label->text();
    }
    return texts;
}

// Covers every kind of button, tool buttons and check boxes included, visible or not. Sorting
// frees the comparison from the layout order.
QStringList disabledButtonTexts(QWidget* parent)
{
    QStringList texts;
    const QList<QAbstractButton*> buttons = parent->findChildren<QAbstractButton*>();
    for (QAbstractButton* button : buttons) {
        if (!button->isEnabled())
            texts << button->text();
    }
    texts.sort();
    return texts;
}

// The read-out beside each slider of the inspector, in order.
QStringList readouts(const QList<QSlider*>& sliders)
{
    QStringList texts;
    // Relies on each slider sharing a parent with its labels, the caption first and the read-out
    // last.
    for (QSlider* slider : sliders)
        texts << slider->parentWidget()->findChildren<QLabel*>().last()->text();
    return texts;
}

// The raw slider positions, as opposed to the mapped values the read-outs show.
QList<int> positions(const QList<QSlider*>& sliders)
{
    QList<int> values;
    for (QSlider* slider : sliders)
        values << slider->value();
    return values;
}

// In slider order: scale, offset X, offset Y, opacity, blur and overlay opacity.
const QStringList kInitialReadouts = {u"1.00×"_s, u"+0%"_s, u"+0%"_s, u"100%"_s, u"0pt"_s, u"0%"_s};
// Positions are not the displayed values: 333 on the scale reads 1.00×, 500 on an offset reads +0%
// and 1000 on the opacity reads 100%.
const QList<int> kInitialPositions = {333, 500, 500, 1000, 0, 0};

} // namespace

// Tests that use a menu entry hold the dialog in a QPointer, which turns null when the dialog is
// destroyed. Waiting for that shows that closing also deletes it, and leaves no modal dialog in
// the way of the next opening.
class InfoDialogsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { shelltest::prepareApplication(); }
    // Also runs after a failed test, so a tooltip left on screen cannot be taken for one of the
    // next row.
    void cleanup() { QToolTip::hideText(); }

    void greyedActions_data();
    void greyedActions();
    void confidenceCaptionStays();
    void preachingTabsKeepTextUntilClosed();
    void inspectorReadoutsAndReset();
    void pastRecordingsIsEmpty();
    void experimentalTogglesStayOff();
};

// dimmed lists buttons that are disabled, faded and carry the tooltip; disabledOnly lists those
// disabled without the fade. An empty tab means the form has no page to switch to first.
void InfoDialogsTest::greyedActions_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("className");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("tab");
    QTest::addColumn<QStringList>("dimmed");
    QTest::addColumn<QStringList>("disabledOnly");
    QTest::newRow("learned transcriptions")
        << u"learnedTranscriptionsAction"_s << u"ryx::LearnedTranscriptionsDialog"_s << u"Learned Transcriptions"_s
        << QString() << QStringList{u"Capture"_s} << QStringList{u"Clear All"_s};
    // Generate is on the second tab, shown before it is hovered.
    QTest::newRow("preaching manager") << u"preachingManagerAction"_s << u"ryx::PreachingManagerDialog"_s
                                       << u"Preaching Manager"_s << u"AI ASSIST"_s << QStringList{u"Generate"_s}
                                       << QStringList();
    QTest::newRow("setlist suggester") << u"suggestSetlistAction"_s << u"ryx::SetlistSuggesterDialog"_s
                                       << u"Suggest Setlist"_s << QString()
                                       << QStringList{u"From recent transcript"_s, u"Suggest"_s} << QStringList();
}

// Every action of these forms is greyed: the tooltip says so, and a click starts nothing
// and leaves the dialog open. Close is the one way out, as accepted.
void InfoDialogsTest::greyedActions()
{
    QFETCH(QString, action);
    QFETCH(QString, className);
    QFETCH(QString, title);
    QFETCH(QString, tab);
    QFETCH(QStringList, dimmed);
    QFETCH(QStringList, disabledOnly);
    auto window = shelltest::openWindow();
    QPointer<QDialog> dialog = openFromMenu(*window, action);
    QVERIFY(dialog);
    // The class name from the meta-object includes the namespace, so the rows spell it out.
    QCOMPARE(QString::fromLatin1(dialog->metaObject()->className()), className);
    QCOMPARE(dialog->windowTitle(), title);
    QCOMPARE(dialog->parentWidget(), window.get());
    QVERIFY(dialog->isModal());
    // The button must be on the visible page before it can be checked, hovered and clicked.
    if (!tab.isEmpty()) {
        QToolButton* tabButton = withText<QToolButton>(dialog, tab);
        QVERIFY(tabButton);
        QTest::mouseClick(tabButton, Qt::LeftButton);
    }

    // Sorted like the list it is compared with. The match is exact, so a further disabled button,
    // or one of these becoming enabled, fails the row.
    QStringList expectedDisabled = dimmed + disabledOnly;
    expectedDisabled.sort();
    QCOMPARE(disabledButtonTexts(dialog), expectedDisabled);
    for (const QString& text : dimmed) {
        auto* button = withText<QPushButton>(dialog, text);
        QVERIFY2(button && button->isVisible(), qPrintable(text));
        auto* fade = qobject_cast<QGraphicsOpacityEffect*>(button->graphicsEffect());
        QVERIFY2(fade, qPrintable(text));
        QCOMPARE(fade->opacity(), 0.35);

        const QPoint centre = button->rect().center();
        // The tooltip event is sent directly, so the test does not depend on a real pointer or the
        // hover delay. It needs the position both in the button and on the screen.
        QHelpEvent hover(QEvent::ToolTip, centre, button->mapToGlobal(centre));
        QApplication::sendEvent(button, &hover);
        QTRY_VERIFY(QToolTip::isVisible());
        QCOMPARE(QToolTip::text(), u"Not implemented yet."_s);
        // Hidden at once, so the next button cannot pass on the tooltip of this one.
        QToolTip::hideText();

        QSignalSpy clicked(button, &QAbstractButton::clicked);
        QTest::mouseClick(button, Qt::LeftButton);
        // A disabled button emits no clicked(), and the checks after it confirm that the dialog is
        // still open and still the active modal one.
        QCOMPARE(clicked.count(), 0);
        QVERIFY(dialog->isVisible());
        QCOMPARE(QApplication::activeModalWidget(), dialog.data());
    }
    for (const QString& text : disabledOnly)
        QVERIFY2(!withText<QPushButton>(dialog, text)->graphicsEffect(), qPrintable(text));

    // The spy must exist before the click: the dialog is deleted on closing, so its result()
    // cannot be read afterwards, but the recorded signal still holds the code.
    QSignalSpy finished(dialog.data(), &QDialog::finished);
    QTest::mouseClick(withText<QPushButton>(dialog, u"Close"_s), Qt::LeftButton);
    // Deletion may come a little after the click returns, so this waits instead of checking once.
    QTRY_VERIFY(!dialog);
    QCOMPARE(finished.count(), 1);
    QCOMPARE(finished.first().first().toInt(), int(QDialog::Accepted));
}

// Nothing reads the confidence yet, so its caption names the default wherever the slider is.
void InfoDialogsTest::confidenceCaptionStays()
{
    auto window = shelltest::openWindow();
    QPointer<QDialog> dialog = openFromMenu(*window, u"learnedTranscriptionsAction"_s);
    QVERIFY(dialog);
    auto* slider = dialog->findChild<QSlider*>();
    QVERIFY(slider);
    QCOMPARE(slider->value(), 80);
    QVERIFY(withText<QLabel>(dialog, u"Confidence: 80%"_s));
    // End and Home jump to the limits of the range, here 100 and 30, both away from the starting
    // 80.
    QTest::keyClick(slider, Qt::Key_End);
    QCOMPARE(slider->value(), 100);
    QTest::keyClick(slider, Qt::Key_Home);
    QCOMPARE(slider->value(), 30);
    // Checked with the slider at 30. Comparing the filtered list also shows that there is exactly
    // one visible confidence caption.
    QCOMPARE(visibleLabelTexts(dialog).filter(u"Confidence"_s), QStringList{u"Confidence: 80%"_s});
    QTest::keyClick(dialog, Qt::Key_Escape);
    QTRY_VERIFY(!dialog);
}

// Text typed on either page survives switching pages while the dialog is open; a new
// opening starts empty, on OUTLINE.
void InfoDialogsTest::preachingTabsKeepTextUntilClosed()
{
    auto window = shelltest::openWindow();
    QPointer<QDialog> dialog = openFromMenu(*window, u"preachingManagerAction"_s);
    QVERIFY(dialog);
    auto* stack = dialog->findChild<QStackedWidget*>();
    QToolButton* outlineTab = withText<QToolButton>(dialog, u"OUTLINE"_s);
    QToolButton* assistTab = withText<QToolButton>(dialog, u"AI ASSIST"_s);
    QVERIFY(stack && outlineTab && assistTab);
    QVERIFY(outlineTab->isChecked());
    QCOMPARE(stack->currentIndex(), 0);
    // Page 0 holds the outline editor and page 1 the two assist fields; the placeholders checked
    // below confirm which field is which.
    auto* outline = stack->widget(0)->findChild<QPlainTextEdit*>();
    const QList<QLineEdit*> fields = stack->widget(1)->findChildren<QLineEdit*>();
    QVERIFY(outline);
    QCOMPARE(fields.size(), 2);
    QCOMPARE(fields.at(0)->placeholderText(), u"e.g. Hebrews 11:1-3"_s);
    QCOMPARE(fields.at(1)->placeholderText(), u"e.g. faith as confidence"_s);

    QTest::keyClicks(outline, u"Faith and works"_s);
    QTest::mouseClick(assistTab, Qt::LeftButton);
    QCOMPARE(stack->currentIndex(), 1);
    QVERIFY(!outlineTab->isChecked());
    QTest::keyClicks(fields.at(0), u"James 2:14-26"_s);
    QTest::keyClicks(fields.at(1), u"living faith"_s);
    // Going back and forth once reads each page again after it has been hidden, so text cleared on
    // a switch would show.
    QTest::mouseClick(outlineTab, Qt::LeftButton);
    QCOMPARE(stack->currentIndex(), 0);
    QCOMPARE(outline->toPlainText(), u"Faith and works"_s);
    QTest::mouseClick(assistTab, Qt::LeftButton);
    QCOMPARE(fields.at(0)->text(), u"James 2:14-26"_s);
    QCOMPARE(fields.at(1)->text(), u"living faith"_s);
    QTest::mouseClick(withText<QPushButton>(dialog, u"Close"_s), Qt::LeftButton);
    QTRY_VERIFY(!dialog);

    // The first dialog is gone, and with it the widgets behind stack, outline and fields, so they
    // are looked up again in the new one.
    dialog = openFromMenu(*window, u"preachingManagerAction"_s);
    QVERIFY(dialog);
    stack = dialog->findChild<QStackedWidget*>();
    QCOMPARE(stack->currentIndex(), 0);
    QVERIFY(withText<QToolButton>(dialog, u"OUTLINE"_s)->isChecked());
    QCOMPARE(stack->widget(0)->findChild<QPlainTextEdit*>()->toPlainText(), QString());
    for (QLineEdit* field : stack->widget(1)->findChildren<QLineEdit*>())
        QCOMPARE(field->text(), QString());
    QTest::keyClick(dialog, Qt::Key_Escape);
    QTRY_VERIFY(!dialog);
}

// The read-outs follow the sliders from the mapped value; Reset puts back only the sliders,
// and Save defaults closes without keeping anything for the next opening.
void InfoDialogsTest::inspectorReadoutsAndReset()
{
    auto window = shelltest::openWindow();
    QPointer<QDialog> dialog = openFromMenu(*window, u"backgroundInspectorAction"_s);
    QVERIFY(dialog);
    QList<QSlider*> sliders = dialog->findChildren<QSlider*>();
    QCOMPARE(sliders.size(), 6);
    QStringList captions;
    for (QSlider* slider : sliders)
        captions << slider->parentWidget()->findChildren<QLabel*>().first()->text();
    // Fixes the meaning of the indexes used below: 0 is the scale, 1 offset X, 3 the opacity and 4
    // the blur.
    QCOMPARE(captions, (QStringList{u"Scale"_s, u"Offset X"_s, u"Offset Y"_s, u"Opacity"_s, u"Blur"_s,
                                    u"Overlay opacity"_s}));
    QCOMPARE(readouts(sliders), kInitialReadouts);
    QCOMPARE(positions(sliders), kInitialPositions);

    // Home and End reach the limits without the test knowing the position range. They also leave
    // four sliders away from their start, which gives Reset something to undo.
    QTest::keyClick(sliders.at(1), Qt::Key_Home);
    QCOMPARE(readouts(sliders).at(1), u"-50%"_s);
    QTest::keyClick(sliders.at(1), Qt::Key_End);
    QCOMPARE(readouts(sliders).at(1), u"+50%"_s);
    QTest::keyClick(sliders.at(4), Qt::Key_End);
    QCOMPARE(readouts(sliders).at(4), u"40pt"_s);
    QTest::keyClick(sliders.at(0), Qt::Key_Home);
    QCOMPARE(readouts(sliders).at(0), u"0.50×"_s);
    QTest::keyClick(sliders.at(3), Qt::Key_Home);
    QCOMPARE(readouts(sliders).at(3), u"0%"_s);

    QToolButton* fill = withText<QToolButton>(dialog, u"Fill"_s);
    QToolButton* tile = withText<QToolButton>(dialog, u"Tile"_s);
    QVERIFY(fill && tile);
    QVERIFY(fill->isChecked());
    QTest::mouseClick(tile, Qt::LeftButton);
    // The two modes exclude each other, so choosing Tile must release Fill.
    QVERIFY(tile->isChecked() && !fill->isChecked());
    auto* hex = dialog->findChild<QLineEdit*>();
    QVERIFY(hex);
    QCOMPARE(hex->placeholderText(), u"#000000"_s);
    // A typed colour and the Tile choice are set before Reset to show that it touches neither.
    QTest::keyClicks(hex, u"#ff8800"_s);

    QTest::mouseClick(withText<QPushButton>(dialog, u"Reset"_s), Qt::LeftButton);
    // Positions are compared besides the read-outs because rounding could give the same text for a
    // neighbouring position.
    QCOMPARE(readouts(sliders), kInitialReadouts);
    QCOMPARE(positions(sliders), kInitialPositions);
    QVERIFY(tile->isChecked());
    QCOMPARE(hex->text(), u"#ff8800"_s);

    QSignalSpy finished(dialog.data(), &QDialog::finished);
    QTest::mouseClick(withText<QPushButton>(dialog, u"Save defaults"_s), Qt::LeftButton);
    QTRY_VERIFY(!dialog);
    QCOMPARE(finished.first().first().toInt(), int(QDialog::Accepted));

    dialog = openFromMenu(*window, u"backgroundInspectorAction"_s);
    QVERIFY(dialog);
    // The old list points into the destroyed dialog, so it is filled again before use.
    sliders = dialog->findChildren<QSlider*>();
    QCOMPARE(readouts(sliders), kInitialReadouts);
    QVERIFY(withText<QToolButton>(dialog, u"Fill"_s)->isChecked());
    QCOMPARE(dialog->findChild<QLineEdit*>()->text(), QString());
    QTest::mouseClick(withText<QPushButton>(dialog, u"Close"_s), Qt::LeftButton);
    QTRY_VERIFY(!dialog);
}

// A placeholder, whatever lies on disk: the empty state and Close.
void InfoDialogsTest::pastRecordingsIsEmpty()
{
    auto window = shelltest::openWindow();
    QPointer<QDialog> dialog = openFromMenu(*window, u"pastRecordingsAction"_s);
    QVERIFY(dialog);
    QCOMPARE(dialog->windowTitle(), u"Past Recordings"_s);
    QCOMPARE(dialog->size(), QSize(640, 440));
    // An exact list in child order, so an additional visible label fails the test as well as a
    // missing one.
    QCOMPARE(visibleLabelTexts(dialog), (QStringList{u"PAST RECORDINGS"_s, u"0 recordings"_s,
                                                     u"No recordings yet."_s,
                                                     u"Hit the REC button in the toolbar to start one."_s}));
    QSignalSpy finished(dialog.data(), &QDialog::finished);
    QTest::mouseClick(withText<QPushButton>(dialog, u"Close"_s), Qt::LeftButton);
    QTRY_VERIFY(!dialog);
    QCOMPARE(finished.first().first().toInt(), int(QDialog::Accepted));
}

// No entry opens it; its toggles cannot be switched by click or key, and its cards show
// their own panel colour on the deeper background.
void InfoDialogsTest::experimentalTogglesStayOff()
{
    auto window = shelltest::openWindow();
    // The search is recursive, so it also finds actions owned by the menus below the bar, and the
    // match ignores case.
    for (QAction* action : window->menuBar()->findChildren<QAction*>())
        QVERIFY2(!action->text().contains(u"Experimental"_s, Qt::CaseInsensitive), qPrintable(action->text()));

    // Built directly, since no menu entry leads to it. It lives on the stack and is therefore not
    // awaited through a QPointer like the others.
    ryx::ExperimentalFeaturesDialog dialog;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    const QList<QCheckBox*> toggles = dialog.findChildren<QCheckBox*>();
    QCOMPARE(toggles.size(), 2);
    for (QCheckBox* toggle : toggles) {
        QTest::mouseClick(toggle, Qt::LeftButton);
        QTest::keyClick(toggle, Qt::Key_Space);
        QVERIFY(!toggle->isChecked());
    }
    const QStringList texts = visibleLabelTexts(&dialog);
    for (const QString& text : {u"Experimental Features"_s, u"NDI Receive (Beta)"_s, u"Enable Speaker Diarization"_s,
                                u"NDI SDK not linked — toggle has no effect yet"_s})
        QVERIFY2(texts.contains(text), qPrintable(text));

    const QImage picture = dialog.grab().toImage();
    const qreal ratio = picture.devicePixelRatio();
    // The grabbed image is in device pixels while widget positions are logical, so the point is
    // scaled first: at a ratio of 2, (4, 4) reads the pixel at (8, 8).
    const auto pixel = [&](QPoint at) { return picture.pixelColor((QPointF(at) * ratio).toPoint()); };
    QCOMPARE(pixel(QPoint(4, 4)), QColor(15, 15, 15));
    QWidget* card = toggles.first()->parentWidget();
    // The middle of the card, 4 pixels below its top edge, mapped to the dialog because the
    // picture covers the whole dialog.
    const QPoint cardTop = card->mapTo(&dialog, QPoint(card->width() / 2, 4));
    QCOMPARE(pixel(cardTop), QColor(26, 26, 26));
}

QTEST_MAIN(InfoDialogsTest)
#include "tst_info.moc"
