// The follow control and the detection suggestion banner as widgets alone: real clicks,
// their signals, their texts and time-out, and what a grab shows.
#include "app/banners/DetectionFollowControl.h"
#include "app/banners/DetectionSuggestionBanner.h"
#include "render/widgets/Fonts.h"

#include "../engine/EngineTestSupport.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include <memory>

using namespace Qt::StringLiterals;
using ryx::DetectionFollowControl;
using ryx::DetectionSuggestionBanner;

namespace {

// Returns the segments in child order, which for these direct children is the order they were
// added to the control. The tests index this list with the mode number (0 follow, 1 suggest, 2
// hold), so a new tool button placed directly in the control, or a changed order, shifts what they
// check.
QList<QToolButton*> segmentsOf(DetectionFollowControl& control)
{
    return control.findChildren<QToolButton*>(Qt::FindDirectChildrenOnly);
}

// One flag per segment in the order of segmentsOf, so a whole selection compares in one step:
// {false, true, false} means that only suggest is checked. It reads the buttons afresh on each
// call, which lets followClick take a snapshot in the middle of a signal.
QList<bool> checkedStates(DetectionFollowControl& control)
{
    QList<bool> states;
    for (QToolButton* segment : segmentsOf(control))
        states << segment->isChecked();
    return states;
}

// Clear of the rounded corners and of the text: the segment's own background.
QColor segmentBackground(DetectionFollowControl& control, int index)
{
    QToolButton* segment = segmentsOf(control).at(index);
    const QImage image = control.grab().toImage();
    // The segment's geometry is relative to the control, as is the grabbed image, so no further
    // mapping is needed. The point lies 3 pixels in from the left edge at half height.
    const QPoint inControl = segment->geometry().topLeft() + QPoint(3, segment->height() / 2);
    // A grab has device pixels while the point is in logical ones. At a ratio of 2, the point (3,
    // 10) is read at (6, 20); without the factor the sample would land on another spot on scaled
    // screens.
    return image.pixelColor(inControl * image.devicePixelRatio());
}

// A suggestion banner in a shown host, as in the main window's root column.
struct BannerHost {
    // Member order matters here: the host must exist before the banner that takes it as parent,
    // and the banner before the spies that connect to it. The host deletes the banner as its
    // child, so nothing else may delete it.
    QWidget host;
    DetectionSuggestionBanner* banner = new DetectionSuggestionBanner(&host);
    QSignalSpy takes{banner, &DetectionSuggestionBanner::takeRequested};
    QSignalSpy dismissals{banner, &DetectionSuggestionBanner::dismissed};

    // The default of 90 seconds keeps the time-out out of tests that are not about it. Tests that
    // are pass a short one.
    explicit BannerHost(int timeoutMs = 90000)
    {
        banner->setTimeoutForTest(timeoutMs);
        host.resize(640, 60);
        banner->resize(640, 48);
        // A child counts as visible only when its parents are shown too, so without this the
        // isVisible() checks would fail even after showSuggestion().
        host.show();
    }

    // Found by object name, and null if no such label exists. The callers use the result without a
    // check, so renaming the label in the banner crashes these tests rather than failing them.
    QLabel* detail() const { return banner->findChild<QLabel*>(u"DetectionSuggestionDetail"_s); }
    QToolButton* button(const QString& name) const { return banner->findChild<QToolButton*>(name); }
};

} // namespace

// Qt Test runs the private slots in order of declaration, once per row of the matching _data slot.
// initTestCase runs once at the start and cleanup after every row, even a failed one. Each test
// builds its own widget, so only the stored language could pass from one row to the next.
class DetectionBannersTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        enginetest::useApplicationNames();
        ryx::registerBundledFonts();
    }

    void cleanup()
    {
        // followFontByLanguage stores a language. The key is removed first and the remembered
        // language dropped after it, so that the next row starts with neither.
        QSettings().remove(u"prefs/language"_s);
        ryx::forgetInterfaceLanguage();
    }

    void followSegments_data();
    void followSegments();
    void followClick_data();
    void followClick();
    void followSetMode_data();
    void followSetMode();
    void followFontByLanguage_data();
    void followFontByLanguage();

    void suggestionStartsHiddenAndPaints();
    void suggestionText_data();
    void suggestionText();
    void suggestionRestartsItsTimeOut();
    void suggestionTimesOutOnce();
    void suggestionWithdrawnSilently_data();
    void suggestionWithdrawnSilently();
    void suggestionAnswered_data();
    void suggestionAnswered();
};

void DetectionBannersTest::followSegments_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("toolTip");
    QTest::addColumn<QString>("checkedBackground");
    // The colours are in #AARRGGBB form. The leading a6 is 166 of 255, about 0.65, which is the
    // weight followSegments uses when it works out the blended colour.
    QTest::newRow("follow") << 0 << u"FOLLOW"_s
                            << u"Follow — detection takes songs and verses live and follows the slides."_s
                            << u"#a622c55e"_s;
    QTest::newRow("suggest")
        << 1 << u"SUGGEST"_s
        << u"Suggest — detection keeps listening and offers what it heard; it never changes the screens."_s
        << u"#a6f59e0b"_s;
    QTest::newRow("hold")
        << 2 << u"HOLD"_s
        << u"Hold — detection keeps listening but never changes the screens. Ctrl+Shift+H toggles Hold."_s
        << u"#a6ef4444"_s;
}

void DetectionBannersTest::followSegments()
{
    QFETCH(int, mode);
    QFETCH(QString, text);
    QFETCH(QString, toolTip);
    QFETCH(QString, checkedBackground);

    DetectionFollowControl control;
    QCOMPARE(control.objectName(), u"DetectionFollowControl"_s);
    QVERIFY(control.testAttribute(Qt::WA_StyledBackground));
    QVERIFY(control.styleSheet().contains(u"background:#1a1a1a;"_s));
    // A new control has follow checked before any setMode() call.
    QCOMPARE(checkedStates(control), (QList<bool>{true, false, false}));

    const QList<QToolButton*> segments = segmentsOf(control);
    QCOMPARE(segments.size(), 3);
    QToolButton* segment = segments.at(mode);
    QCOMPARE(segment->text(), text);
    QCOMPARE(segment->toolTip(), toolTip);
    QVERIFY(segment->isCheckable());
    QCOMPARE(segment->focusPolicy(), Qt::NoFocus);
    QCOMPARE(segment->cursor().shape(), Qt::PointingHandCursor);
    // The rule is matched as exact text, so even a change of spacing or property order in the
    // style sheet fails here. The message then prints the whole sheet.
    const QString checkedRule = u"QToolButton:checked{color:white;background:%1;}"_s.arg(checkedBackground);
    QVERIFY2(segment->styleSheet().contains(checkedRule), qPrintable(segment->styleSheet()));

    // What the operator sees: the checked segment in its colour over the dark switch, the
    // others on the switch's own background.
    control.show();
    control.setMode(mode);
    QVERIFY(QTest::qWaitForWindowExposed(&control));
    // The last six digits drop the alpha: #a622c55e becomes the opaque #22c55e, whose channels are
    // then blended by hand below.
    const QColor expected(u"#"_s + checkedBackground.right(6));
    const QColor seen = segmentBackground(control, mode);
    const auto near = [](int seenChannel, int segmentChannel) {
        // Blends 65 % of the segment's channel with 35 % of the switch's 0x1a (26). For the green
        // of follow, 0xc5 is 197, so 128.05 + 9.1 rounds to 137 and 134 to 140 passes. The margin
        // of 3 absorbs rounding in alpha and painting.
        return qAbs(seenChannel - qRound(0.65 * segmentChannel + 0.35 * 0x1a)) <= 3;
    };
    QVERIFY2(near(seen.red(), expected.red()) && near(seen.green(), expected.green())
                 && near(seen.blue(), expected.blue()),
             qPrintable(seen.name()));
    // The next segment, wrapping from hold back to follow, must show the plain background, so the
    // colour belongs to the checked one alone.
    QCOMPARE(segmentBackground(control, (mode + 1) % 3).name(), u"#1a1a1a"_s);
}

void DetectionBannersTest::followClick_data()
{
    QTest::addColumn<int>("fromMode");
    QTest::addColumn<int>("clicked");
    QTest::newRow("follow → hold") << 0 << 2;
    QTest::newRow("hold → suggest") << 2 << 1;
    // Clicking the segment that is already checked must still send a request and must not uncheck
    // it.
    QTest::newRow("checked follow again") << 0 << 0;
    QTest::newRow("checked hold again") << 2 << 2;
    // Mode 3 matches no segment, so the click starts from an empty selection.
    QTest::newRow("none checked → follow") << 3 << 0;
}

void DetectionBannersTest::followClick()
{
    QFETCH(int, fromMode);
    QFETCH(int, clicked);

    DetectionFollowControl control;
    control.show();
    // Set before the connections below, so that they record only what the click causes.
    control.setMode(fromMode);
    QList<QList<bool>> checkedAtSignal;
    // The lambda runs directly inside the emission, so it captures the selection as a receiver
    // would find it at that moment.
    connect(&control, &DetectionFollowControl::modeRequested, &control,
            [&] { checkedAtSignal << checkedStates(control); });
    QSignalSpy requested(&control, &DetectionFollowControl::modeRequested);

    QTest::mouseClick(segmentsOf(control).at(clicked), Qt::LeftButton);

    QList<bool> only{false, false, false};
    only[clicked] = true;
    QCOMPARE(requested.size(), 1);
    QCOMPARE(requested.at(0).at(0).toInt(), clicked);
    // Checked before the request goes out, not once the controller answers.
    QCOMPARE(checkedAtSignal, QList<QList<bool>>{only});
    QCOMPARE(checkedStates(control), only);
}

void DetectionBannersTest::followSetMode_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QList<bool>>("checked");
    QTest::newRow("follow") << 0 << QList<bool>{true, false, false};
    QTest::newRow("suggest") << 1 << QList<bool>{false, true, false};
    QTest::newRow("hold") << 2 << QList<bool>{false, false, true};
    // A mode outside 0 to 2 clears the selection instead of keeping the previous one. Starting
    // from suggest makes a leftover check show up.
    QTest::newRow("3") << 3 << QList<bool>{false, false, false};
    QTest::newRow("-1") << -1 << QList<bool>{false, false, false};
}

void DetectionBannersTest::followSetMode()
{
    QFETCH(int, mode);
    QFETCH(QList<bool>, checked);

    DetectionFollowControl control;
    QSignalSpy requested(&control, &DetectionFollowControl::modeRequested);
    control.setMode(1); // from a mode that is not the row's first
    control.setMode(mode);
    QCOMPARE(checkedStates(control), checked);
    // Covers both setMode() calls: only a user's click may send a request. If setting the mode did
    // so too, a controller that answers requests with setMode() would be asked again by its own
    // answer.
    QCOMPARE(requested.size(), 0);
}

void DetectionBannersTest::followFontByLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("family");
    QTest::addColumn<double>("spacing");
    QTest::newRow("en") << u"en"_s << u"Geist Mono"_s << 1.0;
    QTest::newRow("ar") << u"ar"_s << u"Geist"_s << 0.0;
}

void DetectionBannersTest::followFontByLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, family);
    QFETCH(double, spacing);
    // The language has to be stored, and the remembered one dropped, before the control is built,
    // because the test looks at the fonts of a fresh control and does not switch language on a
    // living one.
    QSettings().setValue(u"prefs/language"_s, language);
    ryx::forgetInterfaceLanguage();

    DetectionFollowControl control;
    for (QToolButton* segment : segmentsOf(control)) {
        const QFont font = segment->font();
        QCOMPARE(font.family(), family);
        QCOMPARE(font.pixelSize(), 8);
        QCOMPARE(font.letterSpacing(), spacing);
    }
}

void DetectionBannersTest::suggestionStartsHiddenAndPaints()
{
    BannerHost f;
    QCOMPARE(f.banner->objectName(), u"DetectionSuggestionBanner"_s);
    QVERIFY(f.banner->isHidden());

    f.banner->showSuggestion(u"Amazing Grace"_s, u"Verse 2"_s);
    QVERIFY(f.banner->isVisible());
    QVERIFY(QTest::qWaitForWindowExposed(&f.host));
    QCOMPARE(f.button(u"DetectionSuggestionTake"_s)->text(), u"TAKE LIVE"_s);
    QCOMPARE(f.button(u"DetectionSuggestionDismiss"_s)->toolTip(), u"Dismiss"_s);
    QVERIFY(!f.button(u"DetectionSuggestionDismiss"_s)->icon().isNull());
    // Collected into a list rather than searched for one label, so that a failure can print all
    // the texts the banner does hold.
    const QStringList texts = [&] {
        QStringList all;
        for (QLabel* label : f.banner->findChildren<QLabel*>())
            all << label->text();
        return all;
    }();
    QVERIFY2(texts.contains(u"DETECTION SUGGESTS"_s), qPrintable(texts.join(u'|')));

    // The dark strip with its amber rule along the bottom.
    const QImage image = f.banner->grab().toImage();
    const qreal dpr = image.devicePixelRatio();
    QCOMPARE(image.pixelColor(QPoint(f.banner->width() / 2, 1) * dpr).name(), u"#1a1a1a"_s);
    // The last logical row is height - 1, so a banner of 640 by 48 is read at (320, 47) when the
    // ratio is 1.
    QCOMPARE(image.pixelColor(QPoint(f.banner->width() / 2, f.banner->height() - 1) * dpr).name(), u"#f59e0b"_s);
}

void DetectionBannersTest::suggestionText_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("detail");
    QTest::addColumn<QString>("shown");
    QTest::newRow("no detail") << u"Amazing Grace"_s << QString() << u"Amazing Grace"_s;
    QTest::newRow("detail") << u"Amazing Grace"_s << u"Verse 2"_s << u"Amazing Grace — Verse 2"_s;
    // Guards against filling the places one after the other. With "%1 — %2", putting in the title
    // first gives "100%1 Praise — %2", and the detail would then replace the %1 inside the title,
    // giving "100%2 Praise — %2".
    QTest::newRow("places in the title") << u"100%1 Praise"_s << u"%2"_s << u"100%1 Praise — %2"_s;
    // A label left to detect the format itself could render such text as rich text, hence the
    // check for Qt::PlainText in the test.
    QTest::newRow("markup stays text") << u"<b>x</b>"_s << u"<i>John 3:16</i>"_s << u"<b>x</b> — <i>John 3:16</i>"_s;
}

void DetectionBannersTest::suggestionText()
{
    QFETCH(QString, title);
    QFETCH(QString, detail);
    QFETCH(QString, shown);

    BannerHost f;
    // Shown first so that the row also proves replacement: nothing of the earlier title or detail
    // may remain, even when the new detail is empty.
    f.banner->showSuggestion(u"Earlier"_s, u"something else"_s);
    f.banner->showSuggestion(title, detail);
    QVERIFY(f.banner->isVisible());
    QCOMPARE(f.detail()->text(), shown);
    QCOMPARE(f.detail()->textFormat(), Qt::PlainText);
}

void DetectionBannersTest::suggestionRestartsItsTimeOut()
{
    // 1600 of 2000 ms stands for 80 of the 90 seconds.
    constexpr int timeoutMs = 2000;
    BannerHost f(timeoutMs);
    QElapsedTimer sinceSecond;
    // Stays -1 if the signal does not arrive, which the lower bound further down rejects.
    qint64 dismissedAfter = -1;
    connect(f.banner, &DetectionSuggestionBanner::dismissed, f.banner,
            [&] { dismissedAfter = sinceSecond.elapsed(); });

    f.banner->showSuggestion(u"Amazing Grace"_s, QString());
    QTest::qWait(timeoutMs * 8 / 10);
    QCOMPARE(f.dismissals.size(), 0);
    // Started just before the second suggestion, so the measured time includes the full restarted
    // interval and cannot come out short by the cost of the call.
    sinceSecond.start();
    f.banner->showSuggestion(u"Romans 8:28"_s, u"And we know"_s);

    // Waits up to 6000 ms, which leaves room for a slow machine. Only the lower bound of 1800 ms,
    // checked next, tells a restarted time-out from one that kept running.
    QTRY_COMPARE_WITH_TIMEOUT(f.dismissals.size(), 1, timeoutMs * 3);
    // Without the restart it would go at about 400 ms; a coarse timer may fire 5 % early.
    QVERIFY2(dismissedAfter >= timeoutMs * 9 / 10, qPrintable(QString::number(dismissedAfter)));
    QVERIFY(f.banner->isHidden());
    QCOMPARE(f.detail()->text(), u"Romans 8:28 — And we know"_s);
}

void DetectionBannersTest::suggestionTimesOutOnce()
{
    BannerHost f(50);
    f.banner->showSuggestion(u"Amazing Grace"_s, QString());
    QTRY_VERIFY(f.banner->isHidden());
    QCOMPARE(f.dismissals.size(), 1);
    // Five more intervals of 50 ms, long enough for a repeating timer to give itself away with a
    // second signal.
    QTest::qWait(250);
    QCOMPARE(f.dismissals.size(), 1);
    QCOMPARE(f.takes.size(), 0);
}

void DetectionBannersTest::suggestionWithdrawnSilently_data()
{
    QTest::addColumn<QString>("detail");
    QTest::newRow("both empty") << QString();
    QTest::newRow("detail without title") << u"Verse 2"_s;
}

void DetectionBannersTest::suggestionWithdrawnSilently()
{
    QFETCH(QString, detail);
    BannerHost f(100);
    f.banner->showSuggestion(u"Amazing Grace"_s, QString());
    // An empty title withdraws the suggestion whatever the detail holds, and unlike a time-out or
    // the dismiss button it emits nothing.
    f.banner->showSuggestion(QString(), detail);
    QVERIFY(f.banner->isHidden());
    // The time-out is stopped too: no late "dismissed" for a suggestion already gone.
    QTest::qWait(300);
    QCOMPARE(f.dismissals.size(), 0);
    QCOMPARE(f.takes.size(), 0);

    // The banner comes back for the next suggestion.
    f.banner->showSuggestion(u"Romans 8:28"_s, QString());
    QVERIFY(f.banner->isVisible());
}

void DetectionBannersTest::suggestionAnswered_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("takes");
    QTest::addColumn<int>("dismissals");
    QTest::newRow("take live") << u"DetectionSuggestionTake"_s << 1 << 0;
    QTest::newRow("dismiss") << u"DetectionSuggestionDismiss"_s << 0 << 1;
}

void DetectionBannersTest::suggestionAnswered()
{
    QFETCH(QString, button);
    QFETCH(int, takes);
    QFETCH(int, dismissals);

    BannerHost f(100);
    f.banner->showSuggestion(u"Amazing Grace"_s, u"Verse 2"_s);
    QVERIFY(QTest::qWaitForWindowExposed(&f.host));
    QList<bool> visibleAtSignal;
    // Connected to both signals, so the list has one entry per signal of either kind. Comparing it
    // with a single false shows both that the banner was already hidden and that only one signal
    // went out.
    const auto record = [&] { visibleAtSignal << f.banner->isVisible(); };
    connect(f.banner, &DetectionSuggestionBanner::takeRequested, f.banner, record);
    connect(f.banner, &DetectionSuggestionBanner::dismissed, f.banner, record);

    QTest::mouseClick(f.button(button), Qt::LeftButton);
    QVERIFY(f.banner->isHidden());
    QCOMPARE(visibleAtSignal, QList<bool>{false}); // hidden before the controller hears of it
    QCOMPARE(f.takes.size(), takes);
    QCOMPARE(f.dismissals.size(), dismissals);
    // An answered suggestion does not time out afterwards.
    QTest::qWait(300);
    // The wait covers three time-outs of 100 ms, so a timer left running after the answer would
    // have raised the dismissal count by now.
    QCOMPARE(f.takes.size(), takes);
    QCOMPARE(f.dismissals.size(), dismissals);
}

// Supplies a main() with the application object that widgets need. The moc output is included
// below because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(DetectionBannersTest)
#include "tst_detectionbanners.moc"
