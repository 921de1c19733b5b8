// The shared dialog chrome: colours as the style sheets write them, the two header rows
// and how they end a dialog, the greying of an unavailable control, right-to-left titles
// and what the frame looks like on screen.
#include "render/widgets/DialogChrome.h"
#include "render/widgets/Fonts.h"
#include "render/widgets/WidgetFactories.h"

#include <QApplication>
#include <QDialog>
#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QHelpEvent>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QToolTip>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using namespace ryx;

namespace {

QPushButton* closeButton(QWidget* header)
{
    // Goes by the visible text, so it finds the button only while the interface says "Close";
    // otherwise the result is null, which closeEndsDialog checks before clicking.
    for (auto* button : header->findChildren<QPushButton*>()) {
        if (button->text() == u"Close"_s)
            return button;
    }
    return nullptr;
}

// A dialog in the frame: the header on top, the rest empty.
struct FramedDialog {
    // The dialog is passed to the header as the one its Close button ends. The layout makes the
    // header a child of the dialog, so the plain pointer is valid as long as this struct lives.
    explicit FramedDialog(const QColor& background, bool compact)
    {
        dialog.setStyleSheet(dialogStyleSheet(background));
        dialog.resize(320, 160);
        auto* root = new QVBoxLayout(&dialog);
        root->setContentsMargins(0, 0, 0, 0);
        root->setSpacing(0);
        header = compact ? makeCompactHeader(u"building.columns"_s, u"Venues"_s, &dialog, true)
                         : makeDialogHeader(u"building.columns"_s, u"VENUES"_s, &dialog);
        root->addWidget(header);
        // The stretch keeps the header at the top and leaves bare background below it, where
        // frameOnScreen takes its sample.
        root->addStretch();
    }
    QDialog dialog;
    QWidget* header = nullptr;
};

} // namespace

class ChromeTest : public QObject {
    Q_OBJECT

private slots:
    void coloursAsWritten()
    {
        std::unique_ptr<QLabel> caption(makeCaptionLabel(u"Hint"_s, 11, QColor(255, 255, 255, 140), true));
        // The alpha comes first in this notation: 140 is 8c in hexadecimal (8 × 16 + 12), followed
        // by ffffff for white.
        QCOMPARE(caption->styleSheet(), u"color:#8cffffff;"_s);
        QVERIFY(caption->wordWrap());
        QCOMPARE(caption->font().family(), u"Geist"_s);
        QCOMPARE(caption->font().pixelSize(), 11);
        std::unique_ptr<QLabel> editor(makeEditorLabel(u"Hint"_s, 11, QColor(255, 255, 255, 140), false));
        QCOMPARE(editor->styleSheet(), caption->styleSheet());
        QVERIFY(!editor->wordWrap());

        std::unique_ptr<QPushButton> accent(makeAccentButton(u"Go"_s));
        QCOMPARE(accent->styleSheet(),
                 u"QPushButton{background:#c8102e;color:white;border:none;border-radius:6px;padding:6px 14px;}"_s);
        // The accent and the primary button share the red background; the object name tells them
        // apart, so that a style or a search can address the primary one.
        QVERIFY(accent->objectName().isEmpty());
        std::unique_ptr<QPushButton> primary(makePrimaryButton(u"Go"_s));
        QCOMPARE(primary->objectName(), u"Primary"_s);
        QVERIFY(primary->styleSheet().contains(u"background:#c8102e;"_s));
        std::unique_ptr<QPushButton> secondary(makeSecondaryButton(u"Back"_s));
        QVERIFY(secondary->styleSheet().contains(u"border:1px solid #2a2a2a;"_s));
        for (QPushButton* button : {accent.get(), primary.get(), secondary.get()})
            QCOMPARE(button->cursor().shape(), Qt::PointingHandCursor);

        QCOMPARE(dialogStyleSheet(kDialogBackground), u"QDialog{background:#080808;}"_s);
        QCOMPARE(dialogStyleSheet(kDialogBackgroundDeep), u"QDialog{background:#0f0f0f;}"_s);
        QCOMPARE(dialogFieldStyleSheet(), u"background:#1a1a1a;color:white;border-radius:4px;"_s);

        std::unique_ptr<QLabel> note(makeUnavailableNote(u"Screen capture is not available yet."_s));
        QCOMPARE(note->text(), u"Screen capture is not available yet."_s);
        QCOMPARE(note->styleSheet(), u"color:rgba(255,186,84,0.75);"_s);
        std::unique_ptr<QLabel> hint(makeHintLabel(u"x"_s));
        QCOMPARE(hint->styleSheet(), u"color:rgba(255,255,255,0.45);"_s);
    }

    // Icon, title, stretch, [subtitle], Close.
    void headerRowOrder_data()
    {
        QTest::addColumn<QString>("subtitle");
        QTest::addColumn<int>("items");
        // Four items are icon, title, stretch and Close; a subtitle adds a fifth between the
        // stretch and Close.
        QTest::newRow("no subtitle") << QString() << 4;
        QTest::newRow("subtitle") << u"3 items"_s << 5;
    }

    void headerRowOrder()
    {
        QFETCH(QString, subtitle);
        QFETCH(int, items);
        QDialog dialog;
        // Declared after the dialog, so the header is destroyed first. The other way round, a
        // header that is the dialog's child would be deleted twice.
        std::unique_ptr<QWidget> header(makeDialogHeader(u"building.columns"_s, u"VENUES"_s, &dialog, subtitle));
        auto* row = qobject_cast<QHBoxLayout*>(header->layout());
        QVERIFY(row);
        QCOMPARE(row->count(), items);
        QCOMPARE(row->contentsMargins(), QMargins(12, 12, 12, 8));
        QVERIFY(row->itemAt(2)->spacerItem());
        // Close must be the last item in both cases: index 3 without a subtitle, index 4 with one.
        QCOMPARE(row->itemAt(items - 1)->widget(), closeButton(header.get()));
        if (!subtitle.isEmpty()) {
            auto* label = qobject_cast<QLabel*>(row->itemAt(3)->widget());
            QCOMPARE(label->text(), subtitle);
            QVERIFY(label->styleSheet().contains(u"#8cffffff"_s));
        }
    }

    // The standard Close accepts, the compact one rejects; both by a real click.
    void closeEndsDialog_data()
    {
        QTest::addColumn<bool>("compact");
        QTest::addColumn<int>("result");
        QTest::newRow("standard") << false << int(QDialog::Accepted);
        QTest::newRow("compact") << true << int(QDialog::Rejected);
    }

    void closeEndsDialog()
    {
        QFETCH(bool, compact);
        QFETCH(int, result);
        FramedDialog framed(kDialogBackground, compact);
        QPushButton* close = closeButton(framed.header);
        QVERIFY(close);
        // exec() blocks until the dialog ends, so the click is queued beforehand and runs inside
        // its event loop.
        QTimer::singleShot(0, close, [close] { QTest::mouseClick(close, Qt::LeftButton); });
        // If the click does not end the dialog, this does after three seconds. The value -1 is
        // neither Accepted (1) nor Rejected (0), so the comparison fails instead of the test
        // hanging.
        QTimer::singleShot(3000, &framed.dialog, [&] { framed.dialog.done(-1); });
        QCOMPARE(framed.dialog.exec(), result);
    }

    void dimmedControl()
    {
        QWidget window;
        auto* layout = new QVBoxLayout(&window);
        auto* button = new QPushButton(u"Capture"_s);
        QSignalSpy clicked(button, &QPushButton::clicked);
        // The returned widget is what goes into the layout, so the test holds whether the helper
        // hands back the button itself or something around it.
        layout->addWidget(dimUnavailable(button, notImplementedText()));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        QVERIFY(!button->isEnabled());
        auto* fade = qobject_cast<QGraphicsOpacityEffect*>(button->graphicsEffect());
        QVERIFY(fade);
        QCOMPARE(fade->opacity(), 0.35);
        // Being owned by the button, the effect is deleted together with it.
        QCOMPARE(fade->parent(), button);
        // Both the mouse and the keyboard are tried, since either could press a button that only
        // looks grey.
        QTest::mouseClick(button, Qt::LeftButton);
        QTest::keyClick(button, Qt::Key_Space);
        QCOMPARE(clicked.count(), 0);

        const QPoint at = button->rect().center();
        // The tooltip event is sent directly, so the test needs no real pointer and no hover
        // delay. A disabled widget still answers this event, and that is how the user learns why
        // the control is grey.
        QHelpEvent help(QEvent::ToolTip, at, button->mapToGlobal(at));
        QApplication::sendEvent(button, &help);
        QTRY_VERIFY(QToolTip::isVisible());
        QCOMPARE(QToolTip::text(), u"Not implemented yet."_s);
        // Taken down again, so the tip does not stay on screen during later tests.
        QToolTip::hideText();
    }

    void rightToLeftTitles()
    {
        QSettings().setValue(u"prefs/language"_s, u"ar"_s);
        // The language is remembered after it has been read, so a changed setting counts only once
        // the remembered value is dropped. This is needed here and again after the setting is
        // removed.
        forgetInterfaceLanguage();
        QDialog dialog;
        std::unique_ptr<QWidget> standard(makeDialogHeader(u"building.columns"_s, u"VENUES"_s, &dialog, u"sub"_s));
        std::unique_ptr<QWidget> compact(makeCompactHeader(u"building.columns"_s, u"Venues"_s, &dialog, false));
        // The setting is put back before the first check: a failed QCOMPARE leaves the function at
        // once, and later tests would otherwise run in Arabic.
        QSettings().remove(u"prefs/language"_s);
        forgetInterfaceLanguage();

        QStringList titles;
        for (QWidget* header : {standard.get(), compact.get()}) {
            for (QLabel* label : header->findChildren<QLabel*>()) {
                if (label->text().isEmpty())
                    continue; // the icon
                titles.append(label->text());
                QCOMPARE(label->font().family(), u"Geist"_s);
                // Arabic letters join up, and extra spacing would tear them apart, so these labels
                // use Geist without spacing.
                QCOMPARE(label->font().letterSpacing(), 0.0);
            }
        }
        // The compact header was given "Venues" and shows it in capitals, so both kinds end up
        // with the same title text.
        QCOMPARE(titles, (QStringList{u"VENUES"_s, u"sub"_s, u"VENUES"_s}));

        // And spaced Geist Mono otherwise.
        std::unique_ptr<QWidget> spaced(makeDialogHeader(u"building.columns"_s, u"VENUES"_s, &dialog));
        // Label 0 is the icon, so the title is label 1.
        QLabel* title = spaced->findChildren<QLabel*>().at(1);
        QCOMPARE(title->font().family(), u"Geist Mono"_s);
        QCOMPARE(title->font().letterSpacing(), 2.0);
    }

    // What a person sees: the background of each kind and the icon in the accent.
    void frameOnScreen_data()
    {
        QTest::addColumn<QColor>("background");
        QTest::addColumn<bool>("compact");
        QTest::newRow("standard on #080808") << kDialogBackground << false;
        QTest::newRow("compact on #0f0f0f") << kDialogBackgroundDeep << true;
    }

    void frameOnScreen()
    {
        QFETCH(QColor, background);
        QFETCH(bool, compact);
        FramedDialog framed(background, compact);
        framed.dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&framed.dialog));
        const QImage shot = framed.dialog.grab().toImage();
        const qreal ratio = shot.devicePixelRatio();
        // Four pixels in from the bottom right corner, far below the header. The grabbed image is
        // in device pixels, so the point is scaled: for 320 by 160 at a ratio of 2 it is (632,
        // 312).
        const QPoint corner(qRound((framed.dialog.width() - 4) * ratio), qRound((framed.dialog.height() - 4) * ratio));
        QCOMPARE(shot.pixelColor(corner).name(), background.name());

        QLabel* icon = framed.header->findChildren<QLabel*>().at(0);
        QVERIFY(!icon->pixmap().isNull());
        // The icon's place is mapped to the dialog and scaled in the same way, so the search
        // covers only the icon's own pixels in the image.
        const QRect area(icon->mapTo(&framed.dialog, QPoint(0, 0)) * ratio, icon->size() * ratio);
        int accent = 0;
        // bottom() and right() of a QRect are the last pixels inside it, hence the "<=" in both
        // loops.
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x) {
                // Only the exact accent colour counts. Smoothed edges are blends with the
                // background, so the test asks for at least one full pixel rather than a fixed
                // number.
                if (shot.pixelColor(x, y).name() == u"#c8102e"_s)
                    ++accent;
            }
        }
        QVERIFY2(accent > 0, "no pixel of the icon is drawn in the accent");
    }
};

QTEST_MAIN(ChromeTest)
#include "tst_chrome.moc"
