// Names the program did not write (scenes, cues, songs, artists, displays) shown as typed
// wherever the main window shows them: an "&" stays an "&" and binds no Alt key, markup is
// never read, so a picture a name points at is never loaded.
#include "ShellTestSupport.h"

#include "engine/KelvaneEngine.h"
#include "setup/ScreenSetupDialog.h"
#include "workspaces/mediatray/MediaTray.h"

#include "../common/DialogDriver.h"
#include "../common/OffscreenDisplay.h"
#include "../common/PulseSinks.h"
#include "../common/ShownToolTip.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QDialog>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using ryx::KelvaneEngine;
using ryx::ShellWindow;
using ryx::test::DialogDriver;
using ryx::test::shownToolTip;

namespace {

// A picture big enough that a label showing it is taller than any line of text.
constexpr int kProbeSize = 240;

QTemporaryDir& probeFolder()
{
    static QTemporaryDir folder;
    return folder;
}

QString probePicture()
{
    const QString path = probeFolder().filePath(u"probe.png"_s);
    if (!QFile::exists(path)) {
        QImage picture(kProbeSize, kProbeSize, QImage::Format_RGB32);
        picture.fill(Qt::red);
        picture.save(path);
    }
    return path;
}

// The letters a label would bind to Alt: each one after a single "&".
QList<QChar> mnemonicLetters(const QString& label)
{
    QList<QChar> letters;
    for (qsizetype i = 0; i + 1 < label.size(); ++i) {
        if (label.at(i) != u'&')
            continue;
        if (label.at(i + 1) != u'&' && label.at(i + 1).isLetterOrNumber())
            letters.append(label.at(i + 1));
        ++i;
    }
    return letters;
}

// The button or entry label shows the name and binds no key, and the Alt key a raw "&"
// would have made does nothing.
void checkMnemonicFree(const QString& label, const QString& name)
{
    QCOMPARE(DialogDriver::shownText(label), name);
    QVERIFY2(QKeySequence::mnemonic(label).isEmpty(), qPrintable(label));
}

void pressAltLetters(QWidget* window, const QString& name)
{
    for (QChar letter : mnemonicLetters(name))
        QTest::keyClick(window->windowHandle(), Qt::Key(letter.toUpper().unicode()), Qt::AltModifier);
}

// A label reads its text as plain text: as wide as the text itself, one line high (a
// label reading markup shows "Bold" for "<b>Bold</b>", or the picture an image names).
void checkPlainLabel(QLabel* label, const QString& name)
{
    QCOMPARE(label->text(), name);
    const QFontMetrics metrics(label->font());
    QVERIFY2(label->sizeHint().width() >= metrics.horizontalAdvance(name), qPrintable(name));
    QVERIFY2(label->sizeHint().height() < kProbeSize, qPrintable(name));
}

} // namespace

class OutsideTextTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { shelltest::prepareApplication(); }

    void sceneChips_data() { names(); }
    void sceneChips();
    void paletteRows_data() { names(); }
    void paletteRows();
    void mediaTileTips_data() { names(); }
    void mediaTileTips();
    void mirrorDisplayMenu_data() { names(); }
    void mirrorDisplayMenu();

private:
    static void names();
};

void OutsideTextTest::names()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("ampersand") << u"Tea & Coffee"_s;
    QTest::newRow("ampersand before a letter") << u"Tea &Coffee"_s;
    QTest::newRow("two ampersands") << u"&&"_s;
    QTest::newRow("bold markup") << u"<b>Bold</b>"_s;
    QTest::newRow("image of a system file") << u"<img src=\"/etc/hostname\">"_s;
    QTest::newRow("image of a picture") << u"<img src=\"%1\">"_s.arg(probePicture());
    QTest::newRow("300 characters") << QString(300, u'W');
    QTest::newRow("right to left") << u"שלום & ברוכים הבאים"_s;
}

void OutsideTextTest::sceneChips()
{
    QFETCH(QString, name);
    auto window = shelltest::openWindow();
    KelvaneEngine& engine = *window->engine();
    engine.appendCue(enginetest::namedCue(0, 3));
    engine.goLiveAt(0, 1);
    engine.captureSceneGroup(name);
    engine.goLiveAt(0, 2);
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));

    QToolButton* chip = nullptr;
    QTRY_VERIFY((chip = window->findChild<QToolButton*>(u"SceneChip"_s)));
    checkMnemonicFree(chip->text(), name);
    QSignalSpy clicks(chip, &QAbstractButton::clicked);
    pressAltLetters(window.get(), name);
    QCOMPARE(clicks.count(), 0);
    QCOMPARE(enginetest::liveName(engine), u"c0s2"_s);
}

void OutsideTextTest::paletteRows()
{
    QFETCH(QString, name);
    auto window = shelltest::openWindow();
    KelvaneEngine& engine = *window->engine();
    ryx::Cue cue = enginetest::namedCue(0, 2);
    cue.title = name;
    engine.appendCue(cue);
    ryx::Song song;
    song.title = name;
    song.artist = name;
    engine.upsertSong(song);

    window->showCommandPalette();
    QDialog* palette = nullptr;
    QTRY_VERIFY((palette = window->findChild<QDialog*>()));
    QTRY_VERIFY(palette->isVisible());
    int titles = 0;
    int subtitles = 0;
    for (QLabel* label : palette->findChildren<QLabel*>()) {
        if (label->text() != name)
            continue;
        if (label->objectName() == u"CmdTitle"_s)
            ++titles;
        else if (label->objectName() == u"CmdSubtitle"_s)
            ++subtitles;
        checkPlainLabel(label, name);
    }
    QCOMPARE(titles, 2); // the cue and the song
    QCOMPARE(subtitles, 1); // the song's artist
    palette->close();
}

void OutsideTextTest::mediaTileTips()
{
    QFETCH(QString, name);
    auto window = shelltest::openWindow();
    ryx::MediaAsset asset;
    asset.name = name;
    asset.kind = ryx::MediaAssetKind::Photo;
    asset.url = probePicture();
    window->engine()->addMediaAsset(asset);
    auto* tray = window->findChild<ryx::MediaTray*>();
    QVERIFY(tray);
    QAbstractItemView* grid = nullptr;
    for (QAbstractItemView* view : tray->findChildren<QAbstractItemView*>()) {
        if (view->contextMenuPolicy() == Qt::CustomContextMenu)
            grid = view;
    }
    QVERIFY(grid);
    QTRY_COMPARE(grid->model()->rowCount(), 1);
    const QModelIndex tile = grid->model()->index(0, 0);
    QCOMPARE(tile.data(Qt::DisplayRole).toString(), name);
    QCOMPARE(shownToolTip(tile.data(Qt::ToolTipRole).toString()).section(u'\n', 0, 0), name);
}

// The mirror pane's display menu and the role list's, over displays of these names.
void OutsideTextTest::mirrorDisplayMenu()
{
    QFETCH(QString, name);
    using ryx::test::FakeDisplay;
    QVERIFY(ryx::test::setDisplays(
        {FakeDisplay{u"OFF-A"_s, QRect(0, 0, 1920, 1080)}, FakeDisplay{name, QRect(1920, 0, 1920, 1080)}}));
    enginetest::resetLibrary();
    QSettings settings;
    settings.setValue(u"screen/audienceDisplay"_s, u"OFF-A"_s);
    ryx::ScreenSetupDialog dialog;
    dialog.m_selectedRole = u"audience"_s;
    dialog.rebuildList();
    dialog.rebuildDetail();
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));

    // The role list's "+" menus offer it as well.
    int offers = 0;
    for (QToolButton* add : dialog.findChildren<QToolButton*>(u"RoleAddDisplay"_s)) {
        for (QAction* action : add->menu() ? add->menu()->actions() : QList<QAction*>()) {
            QVERIFY2(QKeySequence::mnemonic(action->text()).isEmpty(), qPrintable(action->text()));
            offers += DialogDriver::shownText(action->text()) == name;
        }
    }
    QCOMPARE(offers, 2); // audience and stage

    QToolButton* mirror = nullptr;
    for (QToolButton* button : dialog.findChildren<QToolButton*>(u"SegBtn"_s)) {
        if (button->isVisible() && button->text() == u"Mirror"_s)
            mirror = button;
    }
    QVERIFY(mirror);
    // The menu offers the other display by its name; the one chosen is stored as it is named.
    QStringList entries;
    bool menuShown = false;
    QTimer::singleShot(0, &dialog, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu)
            return;
        menuShown = true;
        for (QAction* action : menu->actions())
            entries << action->text();
        // Inside a menu its letters choose without Alt.
        for (QChar letter : mnemonicLetters(name))
            QTest::keyClick(menu, Qt::Key(letter.toUpper().unicode()));
        if (menu->isVisible())
            QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(menu->actions().constFirst()).center());
    });
    QTest::mouseClick(mirror, Qt::LeftButton);
    QVERIFY(menuShown);
    QCOMPARE(entries.size(), 1);
    checkMnemonicFree(entries.constFirst(), name);
    QCOMPARE(settings.value(u"screen/audienceMirrors"_s).toStringList(), QStringList{name});
}

KELVANE_PULSE_TEST_MAIN_WITH(QApplication, OutsideTextTest)
#include "tst_outsidetext.moc"
