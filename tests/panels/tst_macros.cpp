// The MACROS page over a real engine, in a shown host wired as the output panel wires it
// (sceneGroupsChanged refreshes it): the hint, one button per scene group with its
// tooltip and colour, capturing under a typed name and replaying a group.
#include "PanelTestSupport.h"
#include "common/ProgramCatalogue.h"

#include "panels/output/pages/MacrosSection.h"

#include <QApplication>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

#include <cstdint>
#include <cstdlib>
#include <memory>

using namespace Qt::StringLiterals;
using namespace ryx;

namespace {

// The button is told apart from the scene group buttons by this text alone, so no group in these
// tests may have a button with the same text.
const QString kSave = u"Save current state"_s;

using paneltest::settle;

// The palette entry the name's hash picks, worked out here from the hash itself.
QColor expectedColour(const QString& name)
{
    static const QList<QColor> palette{QColor(0xC8, 0x10, 0x2E), QColor(0xF2, 0x99, 0x2E), QColor(0x57, 0xC7, 0x73),
                                       QColor(0x4D, 0xA6, 0xF2), QColor(0xAD, 0x73, 0xF2), QColor(0xF2, 0x59, 0x99)};
    // The hash is cut to 32 bits and read as signed, which decides the colour. The fixed seed 0
    // keeps the result independent of the random seed of the process.
    const std::int32_t hash = std::int32_t(std::uint32_t(qHash(name, 0)));
    // The value is widened before llabs because the smallest 32-bit number has no positive partner
    // in 32 bits: -2147483648 becomes 2147483648, and modulo 6 that picks entry 2. A hash of -7
    // picks entry 1.
    return palette.at(int(std::llabs(std::int64_t(hash)) % 6));
}

// The colour the button's icon is drawn in: its most opaque pixel.
QColor iconColour(const QToolButton* button)
{
    // ARGB32 holds colours that are not multiplied by their alpha, so a half transparent edge
    // pixel does not read as a darker colour.
    const QImage image = button->icon().pixmap(QSize(13, 13), 2.0).toImage().convertToFormat(QImage::Format_ARGB32);
    QColor best;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (!best.isValid() || c.alpha() > best.alpha())
                best = c;
        }
    }
    // Even the strongest pixel may not be fully opaque, while the palette colours are; without
    // this the comparison could fail on alpha alone.
    best.setAlpha(255);
    return best;
}

// The tests that use this look at the number of actions and not at what they do, so all of them
// are alike.
SceneGroup groupWithActions(const QString& name, int actions)
{
    SceneGroup group;
    group.name = name;
    for (int i = 0; i < actions; ++i)
        group.actions.append(SceneAction{.kind = 4});
    return group;
}

} // namespace

class MacrosTest : public QObject {
    Q_OBJECT

    std::unique_ptr<KelvaneEngine> m_engine;
    // Declared after the engine and so destroyed before it, because the page inside was given a
    // raw engine pointer.
    std::unique_ptr<QWidget> m_host;
    MacrosSection* m_page = nullptr;

    // Groups put into the engine before this call need no signal to appear; later changes reach
    // the page through sceneGroupsChanged.
    MacrosSection& showPage()
    {
        m_page = paneltest::showPanelPage<MacrosSection>(m_host, m_engine.get(), &KelvaneEngine::sceneGroupsChanged, 700);
        return *m_page;
    }

    // The scene group buttons, in the order shown.
    QList<QToolButton*> groupButtons() const
    {
        settle();
        QList<QToolButton*> buttons;
        for (QToolButton* button : paneltest::shown<QToolButton>(m_page)) {
            if (button->text() != kSave)
                buttons.append(button);
        }
        // Orders by position on the page, so index i is the i-th button from the top whatever
        // order the lookup returned.
        std::sort(buttons.begin(), buttons.end(), [](QToolButton* a, QToolButton* b) { return a->y() < b->y(); });
        return buttons;
    }

    // Never returns null: qFatal ends the program when the button is missing, so callers use the
    // result without a check.
    QToolButton* saveButton() const
    {
        for (QToolButton* button : m_page->findChildren<QToolButton*>()) {
            if (button->text() == kSave)
                return button;
        }
        qFatal("no Save current state button");
    }

    // What the page shows below its header: the hint text, or each button's shown text.
    QStringList shownEntries() const
    {
        settle();
        QStringList entries;
        for (QLabel* label : paneltest::shown<QLabel>(m_page)) {
            if (label->text() != u"MACROS"_s)
                entries.append(label->text());
        }
        for (QToolButton* button : groupButtons())
            entries.append(ryx::test::DialogDriver::shownText(button->text()));
        return entries;
    }

    // The driver gets its text before the click, because the dialog must find its answer waiting.
    // The check on what was seen also proves that exactly one dialog appeared.
    void capture(const QString& typed)
    {
        ryx::test::DialogDriver driver;
        driver.typeText(typed);
        QTest::mouseClick(saveButton(), Qt::LeftButton);
        QVERIFY(driver.waitAnswered());
        QCOMPARE(driver.seen(), QStringList{u"Scene name"_s});
    }

private slots:
    void initTestCase()
    {
        paneltest::useApplicationNames();
        // The tests compare English texts. If this fails, QTest skips the test functions instead
        // of reporting each text as wrong.
        QVERIFY(installEnglishCatalogue());
    }

    void init() { m_engine = paneltest::freshEngine(); }

    void cleanup()
    {
        // The host with its page goes first, while the engine it points to still exists, and
        // m_page is cleared since its widget is gone.
        m_host.reset();
        m_page = nullptr;
        m_engine.reset();
        settle();
    }

    void noGroupsShowsTheHint()
    {
        showPage();
        QCOMPARE(shownEntries(),
                 QStringList{u"No scene groups defined. Use “Save current state” to capture the live cursor, look, "
                             "blank, and lane state into a new scene group."_s});
        QCOMPARE(saveButton()->toolTip(), u"Capture cursor + look + blank + lane state as a new scene group"_s);
    }

    void buttonsShowNameActionsAndColour()
    {
        // Holds the cases that could go wrong in a label: a name used twice, an ampersand, which
        // button texts treat as a shortcut mark, and a name that looks like markup. The action
        // counts cover none, one and several.
        const QList<SceneGroup> groups{groupWithActions(u"Walk-in"_s, 0), groupWithActions(u"Tea & Coffee"_s, 1),
                                       groupWithActions(u"Walk-in"_s, 3), groupWithActions(u"<b>Sermon</b>"_s, 3),
                                       groupWithActions(u"Offering"_s, 2), groupWithActions(u"Prayer"_s, 1)};
        // Written straight into the engine without a signal, which is enough because the page is
        // built afterwards.
        m_engine->sceneGroups = groups;
        showPage();
        settle();

        QCOMPARE(shownEntries(), (QStringList{u"  Walk-in"_s, u"  Tea & Coffee"_s, u"  Walk-in"_s,
                                              u"  <b>Sermon</b>"_s, u"  Offering"_s, u"  Prayer"_s}));
        const QList<QToolButton*> buttons = groupButtons();
        const QStringList tips{u"Trigger 0 actions"_s, u"Trigger 1 action"_s, u"Trigger 3 actions"_s,
                               u"Trigger 3 actions"_s, u"Trigger 2 actions"_s, u"Trigger 1 action"_s};
        for (int i = 0; i < groups.size(); ++i) {
            QCOMPARE(buttons.at(i)->toolTip(), tips.at(i));
            const QColor colour = expectedColour(groups.at(i).name);
            QCOMPARE(iconColour(buttons.at(i)), colour);
            QColor border = colour;
            border.setAlpha(140);
            // The border is the same colour at alpha 140, which is 8c in hex, so for the first
            // palette entry the style sheet must hold #8cc8102e.
            QVERIFY2(buttons.at(i)->styleSheet().contains(u"border:1px solid "_s + border.name(QColor::HexArgb)),
                     qPrintable(buttons.at(i)->styleSheet()));
        }
        // Equal names share a colour.
        QCOMPARE(iconColour(buttons.at(0)), iconColour(buttons.at(2)));
    }

    void captureTrimsTheName()
    {
        paneltest::addCue(*m_engine, u"Welcome"_s);
        // Puts a cue on air, so that the capture has a live cue to record besides the blank state.
        m_engine->goLive(0, 1);
        showPage();
        QSignalSpy changed(m_engine.get(), &KelvaneEngine::sceneGroupsChanged);
        capture(u" Walk-in "_s);

        QCOMPARE(changed.size(), 1);
        QCOMPARE(m_engine->sceneGroups.size(), 1);
        QCOMPARE(m_engine->sceneGroups.first().name, u"Walk-in"_s);
        QCOMPARE(shownEntries(), QStringList{u"  Walk-in"_s});
        // The live cue and the blank state.
        QCOMPARE(groupButtons().first()->toolTip(), u"Trigger 2 actions"_s);

        // A second group with the same name is added at the end.
        capture(u"Walk-in"_s);
        QCOMPARE(shownEntries(), (QStringList{u"  Walk-in"_s, u"  Walk-in"_s}));
    }

    void cancelAndBlanksCaptureNothing_data()
    {
        QTest::addColumn<QString>("typed"); // empty: the dialog is cancelled
        QTest::newRow("cancelled") << QString();
        QTest::newRow("blanks") << u"   "_s;
        QTest::newRow("nothing typed") << u""_s;
    }

    void cancelAndBlanksCaptureNothing()
    {
        QFETCH(QString, typed);
        showPage();
        QSignalSpy changed(m_engine.get(), &KelvaneEngine::sceneGroupsChanged);
        ryx::test::DialogDriver driver;
        // Null and empty differ here. The cancelled row holds a null QString, while "nothing
        // typed" holds an empty one that is not null and is confirmed as typed text.
        if (typed.isNull())
            driver.cancelInput();
        else
            driver.typeText(typed);
        QTest::mouseClick(saveButton(), Qt::LeftButton);
        QVERIFY(driver.waitAnswered());

        QCOMPARE(changed.size(), 0);
        QVERIFY(m_engine->sceneGroups.isEmpty());
        QCOMPARE(shownEntries().size(), 1); // the hint alone
        QVERIFY(QApplication::activeModalWidget() == nullptr);
    }

    // A trigger replays the capture: the captured cue and slide go back on air.
    void triggerPutsTheCapturedCueBackOnAir()
    {
        paneltest::addCue(*m_engine, u"Welcome"_s, CueKind::Announcement, 3);
        paneltest::addCue(*m_engine, u"Sermon"_s, CueKind::Sermon, 2);
        m_engine->goLive(0, 2);
        showPage();
        capture(u"Walk-in"_s);
        m_engine->goLive(1, 0);
        // Cue, slide and blank state now all differ from what was captured, so each of the three
        // checks below can pass only if the trigger restored its value.
        m_engine->setBlank(true);
        QCOMPARE(m_engine->liveCueIndex, 1);

        // A QPointer turns null when its widget is deleted, so it shows below whether the page
        // replaced its buttons after the click.
        QPointer<QToolButton> button = groupButtons().first();
        QSignalSpy live(m_engine.get(), &KelvaneEngine::liveChanged);
        QSignalSpy groups(m_engine.get(), &KelvaneEngine::sceneGroupsChanged);
        QTest::mouseClick(button, Qt::LeftButton);

        QVERIFY(!live.isEmpty());
        QCOMPARE(m_engine->liveCueIndex, 0);
        QCOMPARE(m_engine->liveSlideIndex, 2);
        QVERIFY(!m_engine->blank);
        // The list stays as it is: the same button, still shown.
        QCOMPARE(groups.size(), 0);
        settle();
        QVERIFY(!button.isNull());
        QVERIFY(button->isVisible());
    }
};

QTEST_MAIN(MacrosTest)
#include "tst_macros.moc"
