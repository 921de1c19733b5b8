// The Cue Plan page in the main window: it is the centre stage's CUE PLAN page, and its
// service controls and the menu's entries take the engine through the same states.
#include "ShellTestSupport.h"

#include "engine/KelvaneEngine.h"
#include "workspaces/cueplan/CuePlanWorkspace.h"

#include "../common/PulseSinks.h"

#include <QAction>
#include <QStackedWidget>
#include <QTest>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace {

// Puts the compared fields into one line, so a mismatch shows the whole state at once. The
// booleans print as 0 and 1.
QString stateOf(const ryx::KelvaneEngine& engine)
{
    return u"state %1, live %2, blank %3, advancing %4"_s.arg(engine.serviceState)
        .arg(enginetest::liveName(engine))
        .arg(engine.blank)
        .arg(engine.autoAdvanceTimer.isActive());
}

} // namespace

class CuePlanPageTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { shelltest::prepareApplication(); }

    void pageAndMenuAgree();
};

// Walks the service once through the page's buttons and once through the menu's actions, noting
// the state after each step. Both lists must match each other and the written-out states.
void CuePlanPageTest::pageAndMenuAgree()
{
    auto window = shelltest::openWindow();
    ryx::KelvaneEngine* engine = window->engine();
    for (int i = 0; i < 3; ++i) {
        ryx::Cue cue = enginetest::namedCue(i, 2);
        // With an advance time set, the timer can run; 20 s is far longer than the clicks below
        // should take.
        cue.autoAdvanceSeconds = 20;
        engine->appendCue(cue);
    }
    window->switchWorkspace(5);
    auto* stage = window->findChild<QStackedWidget*>(u"CenterStage"_s);
    auto* page = qobject_cast<ryx::CuePlanWorkspace*>(stage->currentWidget());
    QVERIFY(page);
    QCOMPARE(stage->indexOf(page), 5);

    auto pageButton = [&](const QString& text) -> QToolButton* {
        // Looks at visible buttons only, as HOLD and RESUME take turns on the page.
        for (QToolButton* button : page->findChildren<QToolButton*>())
            if (button->text() == text && button->isVisible())
                return button;
        return nullptr;
    };
    // HOLD and RESUME map to the same action, which toggles, so the order of the steps matters.
    const QList<QPair<QString, QString>> steps{{u"GO ON AIR"_s, u"goOnAirAction"_s},
                                               {u"HOLD"_s, u"holdServiceAction"_s},
                                               {u"RESUME"_s, u"holdServiceAction"_s},
                                               {u"END SERVICE"_s, u"endServiceAction"_s}};
    QStringList byPage;
    QStringList byMenu;
    engine->endService();
    for (const auto& [text, action] : steps) {
        QToolButton* button = pageButton(text);
        QVERIFY2(button, qPrintable(text));
        QTest::mouseClick(button, Qt::LeftButton);
        byPage.append(stateOf(*engine));
    }
    // Back to the off-air state, so that the menu run starts where the page run did.
    engine->endService();
    for (const auto& [text, action] : steps) {
        window->findChild<QAction*>(action)->trigger();
        byMenu.append(stateOf(*engine));
        // The page follows the menu.
        if (text != u"END SERVICE"_s)
            QVERIFY(pageButton(text == u"HOLD"_s ? u"RESUME"_s : u"HOLD"_s));
    }
    QCOMPARE(byMenu, byPage);
    // Holding keeps the live slide and stops the timer; ending the service drops the live slide
    // and blanks the output.
    QCOMPARE(byPage, (QStringList{u"state 1, live c0s0, blank 0, advancing 1"_s,
                                  u"state 2, live c0s0, blank 0, advancing 0"_s,
                                  u"state 1, live c0s0, blank 0, advancing 1"_s,
                                  u"state 0, live -, blank 1, advancing 0"_s}));
    QVERIFY(pageButton(u"GO ON AIR"_s));
}

QTEST_MAIN(CuePlanPageTest)
#include "tst_cueplanpage.moc"
