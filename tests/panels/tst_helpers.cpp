// The panels' shared widgets: captions, the rule, icon labels and the kind icons, the
// layout emptier their rebuilds rely on, outside text shown as typed, and the test
// support the panel tests share (a real engine with fixtures, the dialog driver).
#include "PanelTestSupport.h"
#include "../common/ShownToolTip.h"

#include "appcommon/ConfirmDelete.h"
#include "panels/CueKindIcon.h"
#include "panels/PanelWidgets.h"
#include "panels/PlainText.h"
#include "render/widgets/Fonts.h"
#include "render/widgets/TintedSvg.h"

#include <QAction>
#include <QColorDialog>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QFrame>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QToolTip>
#include <QVBoxLayout>

#include <climits>
#include <functional>

using namespace Qt::StringLiterals;
using namespace ryx;

namespace {

// Every symbol icon the main-window panels draw; a name missing from the icon set fails.
const QStringList kPanelIconNames = {
    u"book.closed"_s, u"bookmark"_s, u"books.vertical"_s, u"bubble.left"_s, u"checkmark"_s,
    u"chevron.down"_s, u"chevron.right"_s, u"dollarsign.circle"_s, u"hands.sparkles"_s,
    u"list.bullet.rectangle"_s, u"magnifyingglass"_s, u"megaphone"_s, u"music.note"_s,
    u"music.note.list"_s, u"note.text"_s, u"pause.fill"_s, u"play.fill"_s, u"play.rectangle"_s,
    u"plus.circle"_s, u"plus.circle.fill"_s, u"plus.rectangle.on.rectangle"_s, u"record.circle"_s,
    u"rectangle"_s, u"rectangle.on.rectangle"_s, u"rectangle.stack.badge.play"_s, u"repeat"_s,
    u"sidebar.leading"_s, u"sidebar.right"_s, u"slider.horizontal.3"_s, u"speaker.slash"_s,
    u"speaker.wave.2"_s, u"speaker.wave.3"_s, u"text.below.photo"_s, u"text.justify"_s, u"timer"_s,
    u"trash"_s, u"tv"_s, u"xmark"_s,
};

// A shown window whose layout holds two labels, a nested row of two more, a stretch and a
// button, with guards on each.
struct LayoutFixture {
    QWidget host;
    QVBoxLayout* layout = new QVBoxLayout(&host);
    QList<QPointer<QWidget>> widgets;
    QPointer<QHBoxLayout> nested = new QHBoxLayout;
    QPointer<QPushButton> button = new QPushButton(u"Rebuild"_s);

    LayoutFixture()
    {
        for (const QString& text : {u"one"_s, u"two"_s}) {
            auto* label = new QLabel(text);
            layout->addWidget(label);
            widgets.append(label);
        }
        for (const QString& text : {u"three"_s, u"four"_s}) {
            auto* label = new QLabel(text);
            nested->addWidget(label);
            widgets.append(label);
        }
        layout->addLayout(nested);
        layout->addStretch(1);
        layout->addWidget(button);
        widgets.append(button.data());
        host.show();
    }
};

void runDeferredDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

// A dialog of the program's own kind for the driver to hand to a test's function: a field,
// a button that asks through a message box, OK and Cancel.
class NamePrompt : public QDialog {
    Q_OBJECT
public:
    NamePrompt()
    {
        setWindowTitle(u"Name"_s);
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(field);
        layout->addWidget(check);
        auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
        layout->addWidget(buttons);
        connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
        connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
        check->setAutoDefault(false); // Return in the field takes OK
        connect(check, &QPushButton::clicked, this, [this] {
            answer = QMessageBox::question(this, u"Check"_s, u"Keep \u201c%1\u201d?"_s.arg(field->text()));
        });
    }
    QLineEdit* field = new QLineEdit;
    QPushButton* check = new QPushButton(u"Check"_s);
    QMessageBox::StandardButton answer = QMessageBox::NoButton;
};

class HelpersTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        paneltest::useApplicationNames();
        QSettings().remove(u"prefs/language"_s);
        forgetInterfaceLanguage();
    }

    void cleanup()
    {
        QSettings().remove(u"prefs/language"_s);
        forgetInterfaceLanguage();
        runDeferredDeletes();
    }

    void clearLayoutEmptiesAtOnceAndDeletesLater()
    {
        clearLayout(nullptr);

        LayoutFixture f;
        clearLayout(f.layout);

        QCOMPARE(f.layout->count(), 0);
        QVERIFY(f.nested.isNull()); // the nested layout goes with its item
        for (const QPointer<QWidget>& widget : std::as_const(f.widgets)) {
            QVERIFY(!widget.isNull());
            QVERIFY(widget->isHidden());
        }
        runDeferredDeletes();
        for (const QPointer<QWidget>& widget : std::as_const(f.widgets))
            QVERIFY(widget.isNull());

        // Ready to be filled again.
        f.layout->addWidget(new QLabel(u"again"_s));
        QCOMPARE(f.layout->count(), 1);
    }

    // The usual rebuild: a row's own click empties the layout it sits in and fills it anew.
    void clearLayoutFromAButtonInsideIt()
    {
        LayoutFixture f;
        int rebuilds = 0;
        std::function<void(QPushButton*)> wire = [&](QPushButton* button) {
            QObject::connect(button, &QPushButton::clicked, &f.host, [&, button] {
                clearLayout(f.layout);
                // The clicked button is still whole while its signal runs.
                QVERIFY(button->isHidden());
                QCOMPARE(button->text(), u"Rebuild"_s);
                auto* fresh = new QPushButton(u"Rebuild"_s);
                f.layout->addWidget(fresh);
                wire(fresh);
                ++rebuilds;
            });
        };
        wire(f.button);

        QTest::mouseClick(f.button, Qt::LeftButton);
        QCOMPARE(rebuilds, 1);
        QVERIFY(!f.button.isNull());
        runDeferredDeletes();
        QVERIFY(f.button.isNull());

        auto* fresh = qobject_cast<QPushButton*>(f.layout->itemAt(0)->widget());
        QVERIFY(fresh);
        fresh->show();
        QTest::mouseClick(fresh, Qt::LeftButton);
        QCOMPARE(rebuilds, 2);
        QCOMPARE(f.layout->count(), 1);
    }

    void cueKindIconName_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("name");

        QTest::newRow("song") << 0 << u"music.note"_s;
        QTest::newRow("scripture") << 1 << u"book.closed"_s;
        QTest::newRow("media") << 2 << u"play.rectangle"_s;
        QTest::newRow("announcement") << 3 << u"megaphone"_s;
        QTest::newRow("sermon") << 4 << u"text.justify"_s;
        QTest::newRow("custom") << 5 << u"rectangle"_s;
        QTest::newRow("presentation") << 6 << u"rectangle.on.rectangle"_s;
        QTest::newRow("lower third") << 7 << u"text.below.photo"_s;
        QTest::newRow("prayer") << 8 << u"hands.sparkles"_s;
        QTest::newRow("offering") << 9 << u"dollarsign.circle"_s;
        QTest::newRow("timer") << 10 << u"timer"_s;
        QTest::newRow("one past the kinds") << 11 << u"rectangle"_s;
        QTest::newRow("minus one") << -1 << u"rectangle"_s;
        QTest::newRow("INT_MIN") << INT_MIN << u"rectangle"_s;
        QTest::newRow("INT_MAX") << INT_MAX << u"rectangle"_s;
    }

    void cueKindIconName()
    {
        QFETCH(int, kind);
        QFETCH(QString, name);
        QCOMPARE(ryx::cueKindIconName(kind), name);
    }

    // Against the real icon set, so a misspelt name in a panel or the table fails here.
    void panelIconsExist()
    {
        QStringList missing;
        QStringList names = kPanelIconNames;
        for (int kind = -1; kind <= 11; ++kind)
            names.append(ryx::cueKindIconName(kind));
        for (const QString& name : std::as_const(names)) {
            if (tintedSvgPixmap(name, Qt::white, 16).isNull())
                missing.append(name);
        }
        missing.removeDuplicates();
        QVERIFY2(missing.isEmpty(), qPrintable(u"no icon for: "_s + missing.join(u", ")));
    }

    void iconLabel()
    {
        QScopedPointer<QLabel> label(makeIconLabel(u"eye"_s, QColor(200, 16, 46), 12));
        QVERIFY(!label->parent());
        QVERIFY(!label->pixmap().isNull());
        QCOMPARE(label->pixmap().deviceIndependentSize(), QSizeF(12, 12));
        QVERIFY(label->text().isEmpty());

        QScopedPointer<QLabel> unknown(makeIconLabel(u"eye.misspelt"_s, Qt::white, 12));
        QVERIFY(unknown->pixmap().isNull());
        QVERIFY(unknown->text().isEmpty());
    }

    void captionColour_data()
    {
        QTest::addColumn<QColor>("colour");
        QTest::addColumn<QString>("styleSheet");

        QTest::newRow("white at 64") << QColor(255, 255, 255, 64) << u"color:#40ffffff;background:transparent;"_s;
        QTest::newRow("white at 115") << QColor(255, 255, 255, 115) << u"color:#73ffffff;background:transparent;"_s;
        QTest::newRow("opaque accent") << QColor(200, 16, 46) << u"color:#ffc8102e;background:transparent;"_s;
    }

    void captionColour()
    {
        QFETCH(QColor, colour);
        QFETCH(QString, styleSheet);
        QScopedPointer<QLabel> caption(makePanelCaption(u"NEXT"_s, 9, 1.5, colour, false));
        QCOMPARE(caption->styleSheet(), styleSheet);
        QVERIFY(!caption->parent());
    }

    void captionFont_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("family");
        QTest::addColumn<int>("hint");
        QTest::addColumn<double>("spacing");

        QTest::newRow("english") << u"en"_s << u"Geist Mono"_s << int(QFont::Monospace) << 1.5;
        QTest::newRow("arabic") << u"ar"_s << u"Geist"_s << int(QFont::SansSerif) << 0.0;
        QTest::newRow("persian") << u"fa"_s << u"Geist"_s << int(QFont::SansSerif) << 0.0;
        QTest::newRow("urdu, region and case") << u"UR_pk"_s << u"Geist"_s << int(QFont::SansSerif) << 0.0;
    }

    void captionFont()
    {
        QFETCH(QString, language);
        QFETCH(QString, family);
        QFETCH(int, hint);
        QFETCH(double, spacing);
        QSettings().setValue(u"prefs/language"_s, language);
        forgetInterfaceLanguage();

        for (const bool wrap : {false, true}) {
            QScopedPointer<QLabel> caption(makePanelCaption(u"LIBRARY"_s, 11, 1.5, Qt::white, wrap));
            const QFont font = caption->font();
            QCOMPARE(font.family(), family);
            QCOMPARE(int(font.styleHint()), hint);
            QCOMPARE(font.pixelSize(), 11);
            QCOMPARE(font.letterSpacing(), spacing);
            if (spacing != 0.0)
                QCOMPARE(font.letterSpacingType(), QFont::AbsoluteSpacing);
            QCOMPARE(caption->wordWrap(), wrap);
        }
    }

    void rule()
    {
        QWidget host;
        host.resize(240, 40);
        auto* layout = new QVBoxLayout(&host);
        QFrame* rule = makePanelRule();
        QVERIFY(!rule->parent());
        QCOMPARE(rule->styleSheet(), u"background:#2a2a2a;border:none;"_s);
        layout->addWidget(rule);
        host.show();
        QCOMPARE(rule->height(), 1);
        QCOMPARE(rule->width(), host.contentsRect().width() - layout->contentsMargins().left()
                                    - layout->contentsMargins().right());
    }

    // Outside text on a label shows its tags instead of being read as markup.
    void labelsShowTextAsTyped()
    {
        const QString markup = u"<b>x</b>"_s;
        QScopedPointer<QLabel> caption(makePanelCaption(markup, 12, 0, Qt::white, false));
        QLabel plain;
        setPlainLabelText(&plain, markup);
        QLabel guessed(markup); // what a label does left to itself
        for (QLabel* label : {caption.data(), &plain, &guessed})
            label->ensurePolished();

        const int tagsWide = caption->fontMetrics().horizontalAdvance(markup);
        QCOMPARE(caption->textFormat(), Qt::PlainText);
        QVERIFY(caption->sizeHint().width() >= tagsWide);
        QCOMPARE(plain.textFormat(), Qt::PlainText);
        QVERIFY(plain.sizeHint().width() >= plain.fontMetrics().horizontalAdvance(markup));
        QVERIFY(guessed.sizeHint().width() < guessed.fontMetrics().horizontalAdvance(markup));
    }

    void toolTipsShowTextAsTyped_data()
    {
        QTest::addColumn<QString>("text");

        QTest::newRow("tags") << u"<b>x</b>"_s;
        QTest::newRow("ampersand without a tag") << u"Tea & Coffee"_s;
        QTest::newRow("entity") << u"Fish &amp; chips"_s;
        QTest::newRow("comparison") << u"a < b > c"_s;
        QTest::newRow("plain") << u"Amazing Grace"_s;
    }

    void toolTipsShowTextAsTyped()
    {
        QFETCH(QString, text);
        const QString tip = plainToolTip(text);
        QCOMPARE(ryx::test::shownToolTip(tip), text);

        // A widget's real tooltip window shows the same.
        QWidget widget;
        widget.setToolTip(tip);
        widget.show();
        QToolTip::showText(widget.mapToGlobal(QPoint(2, 2)), widget.toolTip(), &widget);
        QVERIFY(QToolTip::isVisible());
        QCOMPARE(ryx::test::shownToolTip(QToolTip::text()), text);
        QToolTip::hideText();
    }

    void emptyToolTipStaysEmpty() { QVERIFY(plainToolTip({}).isEmpty()); }

    // "&" in outside text becomes no shortcut letter on a button or in a menu.
    void buttonsAndMenusShowTheAmpersand()
    {
        const QString name = u"Tea & Coffee"_s;
        QPushButton safe(mnemonicSafe(name));
        QPushButton raw(name);
        QVERIFY(safe.shortcut().isEmpty());
        QVERIFY(!raw.shortcut().isEmpty()); // the fault: Alt+Space would press it
        // Shown with the ampersand, the label is wider than the one that lost it (measured
        // as text: both buttons may sit at the style's least width).
        const QFontMetrics metrics(safe.font());
        QVERIFY(metrics.size(Qt::TextShowMnemonic, safe.text()).width()
                > metrics.size(Qt::TextShowMnemonic, raw.text()).width());
        QCOMPARE(QAction(mnemonicSafe(name)).iconText(), name);
        QCOMPARE(mnemonicSafe(u"&&"_s), u"&&&&"_s);

        QMenu menu;
        menu.addAction(u"Cake"_s);
        QAction* entry = menu.addAction(mnemonicSafe(name));
        ryx::test::DialogDriver driver;
        driver.chooseMenu({name});
        QCOMPARE(menu.exec(QPoint(40, 40)), entry);
        QCOMPARE(driver.seen(), QStringList{u"Cake|Tea & Coffee"_s});
    }

    // The driver answers the real delete confirmation with a click or a key.
    void driverAnswersMessageBox_data()
    {
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("deleted");
        QTest::addColumn<QString>("seen");

        const QStringList one{u"Amazing Grace"_s};
        const QString asked = u"Delete \u201cAmazing Grace\u201d from the Library?"_s;
        QTest::newRow("click Delete") << one << u"Delete"_s << 0 << true << asked;
        QTest::newRow("click Cancel") << one << u"Cancel"_s << 0 << false << asked;
        QTest::newRow("Escape") << one << QString() << int(Qt::Key_Escape) << false << asked;
        QTest::newRow("Return takes the default") << one << QString() << int(Qt::Key_Return) << true << asked;
        QTest::newRow("several, with the informative text")
            << QStringList{u"A"_s, u"B"_s, u"C"_s} << u"Delete"_s << 0 << true
            << u"Delete 3 items from the Library?\nA\nB\nC"_s;
    }

    void driverAnswersMessageBox()
    {
        QFETCH(QStringList, names);
        QFETCH(QString, button);
        QFETCH(int, key);
        QFETCH(bool, deleted);
        QFETCH(QString, seen);

        ryx::test::DialogDriver driver;
        if (key)
            driver.pressKey(Qt::Key(key));
        else
            driver.clickButton(button);
        QCOMPARE(confirmDelete(nullptr, names, u"the Library"_s), deleted);
        QCOMPARE(driver.seen(), QStringList{seen});
        QCOMPARE(driver.pending(), 0);
    }

    // A right click on a widget with a custom context menu, answered like any other menu.
    void driverAnswersContextMenu()
    {
        QWidget widget;
        widget.resize(100, 40);
        widget.setContextMenuPolicy(Qt::CustomContextMenu);
        QString chosen;
        connect(&widget, &QWidget::customContextMenuRequested, &widget, [&](const QPoint& pos) {
            QMenu menu;
            menu.addAction(u"Duplicate"_s);
            menu.addAction(u"Delete"_s);
            if (QAction* action = menu.exec(widget.mapToGlobal(pos)))
                chosen = action->text();
        });
        widget.show();
        QVERIFY(QTest::qWaitForWindowExposed(&widget));

        ryx::test::DialogDriver driver;
        driver.chooseMenu({u"Delete"_s});
        // Through the window, as the platform delivers it, so Qt makes the context-menu event.
        QTest::mouseClick(widget.windowHandle(), Qt::RightButton, {}, QPoint(10, 10));
        QVERIFY(driver.waitAnswered());
        QCOMPARE(chosen, u"Delete"_s);
    }

    void driverAnswersInputAndColourDialogs()
    {
        ryx::test::DialogDriver driver;
        driver.typeText(u"Tea & Coffee"_s);
        driver.cancelInput();
        driver.typeText(u"42"_s);
        driver.pickColor(QColor(0x33, 0x66, 0x99));
        driver.cancelColor();

        bool ok = false;
        QCOMPARE(QInputDialog::getText(nullptr, u"Rename"_s, u"Plan name:"_s, QLineEdit::Normal, u"Old"_s, &ok),
                 u"Tea & Coffee"_s);
        QVERIFY(ok);
        QInputDialog::getText(nullptr, u"Rename"_s, u"Again:"_s, QLineEdit::Normal, u"Old"_s, &ok);
        QVERIFY(!ok);
        QCOMPARE(QInputDialog::getInt(nullptr, u"Timer"_s, u"Seconds:"_s, 300, 0, 3600, 1, &ok), 42);
        QVERIFY(ok);
        QCOMPARE(QColorDialog::getColor(Qt::red, nullptr, u"Colour"_s), QColor(0x33, 0x66, 0x99));
        QVERIFY(!QColorDialog::getColor(Qt::green, nullptr, u"Colour"_s).isValid());
        QCOMPARE(driver.seen(), (QStringList{u"Plan name:"_s, u"Again:"_s, u"Seconds:"_s, u"#ff0000"_s, u"#00ff00"_s}));
    }

    void driverWalksSubmenus()
    {
        QMenu menu;
        menu.addAction(u"Rename\u2026"_s);
        menu.addSeparator();
        QMenu* move = menu.addMenu(u"Move &to"_s);
        move->addAction(u"Plan A"_s);
        QAction* planB = move->addAction(u"Plan B"_s);
        QSignalSpy triggered(planB, &QAction::triggered);

        ryx::test::DialogDriver driver;
        driver.chooseMenu({u"Move to"_s, u"Plan B"_s});
        driver.closeMenu();
        QCOMPARE(menu.exec(QPoint(40, 40)), planB);
        QCOMPARE(triggered.count(), 1);
        QCOMPARE(menu.exec(QPoint(40, 40)), nullptr);
        QCOMPARE(driver.seen(), (QStringList{u"Rename\u2026|Move to"_s, u"Plan A|Plan B"_s, u"Rename\u2026|Move to"_s}));

        // A menu that does not block: the test waits for the answer.
        QSignalSpy menuTriggered(&menu, &QMenu::triggered);
        ryx::test::DialogDriver later;
        later.chooseMenu({u"Rename\u2026"_s});
        menu.popup(QPoint(40, 40));
        QVERIFY(later.waitAnswered());
        QCOMPARE(menuTriggered.count(), 1);
    }

    // A window that never comes, or one of the wrong kind, fails the test instead of hanging.
    void driverTimesOut()
    {
        {
            ryx::test::DialogDriver driver(200);
            driver.typeText(u"x"_s);
            QEXPECT_FAIL("", "the expected input dialog never comes", Continue);
            QVERIFY(!driver.waitAnswered());
            QVERIFY(driver.failure().contains(u"no input dialog came within 200 ms"_s));
            QCOMPARE(driver.pending(), 0);
        }
        {
            ryx::test::DialogDriver driver(200);
            driver.chooseMenu({u"Delete"_s});
            QEXPECT_FAIL("", "a message box comes where a menu was expected", Continue);
            // Rejected by the driver, so the box returns instead of waiting for a person.
            QVERIFY(!confirmDelete(nullptr, {u"Amazing Grace"_s}, u"the Library"_s));
            QVERIFY(driver.failure().contains(u"no popup menu"_s));
        }
        {
            QMenu menu;
            menu.addAction(u"Rename"_s);
            ryx::test::DialogDriver driver(200);
            driver.chooseMenu({u"Remove"_s});
            QEXPECT_FAIL("", "the menu has no such entry", Continue);
            QCOMPARE(menu.exec(QPoint(40, 40)), nullptr);
            QVERIFY(driver.failure().contains(u"no entry \"Remove\" (it has Rename)"_s));
        }
    }

    // Qt's own file dialog, answered by typing a path and Return, or by Escape.
    void driverAnswersFileDialog()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString existing = dir.filePath(u"venues.json"_s);
        QFile file(existing);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        const QString fresh = dir.filePath(u"new & <b>name</b>.json"_s);

        ryx::test::DialogDriver driver;
        driver.chooseFile(existing);
        driver.cancelFile();
        driver.chooseFile(fresh);
        QCOMPARE(QFileDialog::getOpenFileName(nullptr, u"Import"_s, dir.path()), existing);
        QVERIFY(QFileDialog::getOpenFileName(nullptr, u"Again"_s, dir.path()).isEmpty());
        QCOMPARE(QFileDialog::getSaveFileName(nullptr, u"Export"_s, dir.path()), fresh);
        QCOMPARE(driver.seen(), (QStringList{u"Import"_s, u"Again"_s, u"Export"_s}));

        // Saving over a file asks first; the question is answered like any message box.
        driver.chooseFile(existing);
        driver.clickButton(u"Yes"_s);
        QCOMPARE(QFileDialog::getSaveFileName(nullptr, u"Replace"_s, dir.path()), existing);
        QCOMPARE(driver.seen().size(), 5);
        QCOMPARE(driver.seen().at(3), u"Replace"_s);
        QVERIFY(driver.seen().at(4).contains(u"venues.json"_s));

        // Over a shown dialog, which stays the active window until the file dialog's
        // activation comes through.
        QDialog parent;
        parent.show();
        QVERIFY(QTest::qWaitForWindowActive(&parent));
        driver.chooseFile(existing);
        QCOMPARE(QFileDialog::getOpenFileName(&parent, u"Over a dialog"_s, dir.path()), existing);
        QCOMPARE(driver.seen().last(), u"Over a dialog"_s);
    }

    // A dialog of a given class goes to a function; what it queues is answered first, also
    // inside the event loop its own click opens, and what was queued before comes after.
    void driverHandsDialogToFunction()
    {
        ryx::test::DialogDriver driver;
        driver.drive<NamePrompt>([&](NamePrompt* prompt) {
            QTest::keyClicks(prompt->field, u"Tea & Coffee"_s);
            driver.clickButton(u"No"_s);
            QTest::mouseClick(prompt->check, Qt::LeftButton);
            QCOMPARE(prompt->answer, QMessageBox::No);
            QTest::keyClick(prompt->field, Qt::Key_Return);
        });
        driver.closeDialog();

        NamePrompt prompt;
        QCOMPARE(prompt.exec(), int(QDialog::Accepted));
        QCOMPARE(prompt.field->text(), u"Tea & Coffee"_s);
        QDialog other;
        other.setWindowTitle(u"Other"_s);
        QCOMPARE(other.exec(), int(QDialog::Rejected));
        QCOMPARE(driver.seen(), (QStringList{u"Name"_s, u"Keep \u201cTea & Coffee\u201d?"_s, u"Other"_s}));
        QCOMPARE(driver.pending(), 0);
    }

    // A dialog of another class, or a function that leaves its dialog open, ends in a closed
    // dialog instead of a hanging test.
    void driverDrivenDialogFailures()
    {
        {
            ryx::test::DialogDriver driver(200);
            driver.drive<NamePrompt>([](NamePrompt*) {});
            QDialog other;
            QEXPECT_FAIL("", "a plain dialog comes where the prompt was expected", Continue);
            QCOMPARE(other.exec(), int(QDialog::Rejected));
            QVERIFY(driver.failure().contains(u"no NamePrompt came within 200 ms"_s));
        }
        {
            ryx::test::DialogDriver driver(200);
            driver.drive<NamePrompt>([](NamePrompt* prompt) { QTest::keyClicks(prompt->field, u"x"_s); });
            NamePrompt prompt;
            QEXPECT_FAIL("", "the function leaves the prompt open", Continue);
            QCOMPARE(prompt.exec(), int(QDialog::Rejected));
            QCOMPARE(prompt.field->text(), u"x"_s);
            QVERIFY(driver.failure().contains(u"the NamePrompt stayed open after its answer"_s));
        }
    }

    // The support's engine starts on an empty library; its fixtures land in the store.
    void supportEngineAndFixtures()
    {
        std::unique_ptr<KelvaneEngine> engine = paneltest::freshEngine();
        QVERIFY(engine->store.isOpen());
        QVERIFY(engine->songs.isEmpty());
        QVERIFY(engine->runningOrder.isEmpty());
        QVERIFY(engine->serviceTemplates.isEmpty());

        const Song grace = paneltest::addSong(*engine, u"Amazing Grace"_s, u"John Newton"_s);
        const Song other = paneltest::addSong(*engine, u"Tea & <b>Coffee</b>"_s, {},
                                              {{u"Verse"_s, {u"one"_s, u"two"_s}}});
        const Cue songCue = paneltest::addSongCue(*engine, grace);
        const Cue welcome = paneltest::addCue(*engine, u"Welcome"_s, CueKind::Announcement, 3);
        const QString plan = paneltest::addPlan(*engine, u"Sunday"_s, {songCue.id, welcome.id});
        const LowerThird speaker = paneltest::addLowerThird(*engine, u"Pastor Ann"_s, u"Speaker"_s);

        QCOMPARE(engine->songs.size(), 2);
        QCOMPARE(grace.sections.size(), 2);
        QCOMPARE(other.sections.value(0).lines, (QStringList{u"one"_s, u"two"_s}));
        QCOMPARE(songCue.id, grace.id);
        QCOMPARE(songCue.kind, CueKind::Song);
        QCOMPARE(welcome.slides.size(), 3);
        QCOMPARE(engine->runningOrder.size(), 3); // the lower third brings its cue
        QCOMPARE(engine->runningOrder.last().lowerThirdRef, speaker.id);
        QCOMPARE(engine->serviceTemplates.size(), 1);
        QCOMPARE(engine->serviceTemplates.first().id, plan);
        QCOMPARE(engine->serviceTemplates.first().cueIDs, (QStringList{songCue.id, welcome.id}));

        // The library is the real one: a second engine reads it back.
        const QStringList order = paneltest::cueIds(*engine);
        engine.reset();
        {
            KelvaneEngine reopened;
            QCOMPARE(reopened.songs.size(), 2);
            QCOMPARE(paneltest::cueIds(reopened), order);
            QCOMPARE(reopened.lowerThirds.size(), 1);
        }

        // And the next fresh engine starts empty again.
        QVERIFY(paneltest::freshEngine()->songs.isEmpty());
    }
};

QTEST_MAIN(HelpersTest)
#include "tst_helpers.moc"
