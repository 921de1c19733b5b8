// The output panel's TRANSCRIPT section against a real engine: partial and final lines,
// the 200-line cap, the view's follow rule, listening on and off, the SERMON and NOTES
// pads writing the engine's texts, RE-ID, the Stream layout and the hidden suggestions.
#include "PanelTestSupport.h"

#include "panels/output/OutputPanel.h"
#include "panels/output/TranscriptSection.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTest>
#include <QToolButton>

#include <memory>

using namespace Qt::StringLiterals;
using namespace ryx;

namespace {

const QString kIdleHint = u"Start detection to see live transcription"_s;
const QString kListening = u"Listening…"_s;

QString viewStyle(int alpha)
{
    return u"QPlainTextEdit{background:transparent;border:none;padding:0;color:rgba(255,255,255,%1);}"_s.arg(alpha);
}

// How many pixels of the grabbed widget are close to the colour.
int pixelsNear(const QImage& image, const QColor& color)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            if (qAbs(pixel.red() - color.red()) < 24 && qAbs(pixel.green() - color.green()) < 24
                && qAbs(pixel.blue() - color.blue()) < 24)
                ++count;
        }
    }
    return count;
}

} // namespace

class TranscriptTest : public QObject {
    Q_OBJECT

    std::unique_ptr<KelvaneEngine> m_engine;
    std::unique_ptr<OutputPanel> m_panel;
    TranscriptSection* m_section = nullptr;

    OutputPanel& showPanel()
    {
        m_panel = std::make_unique<OutputPanel>(m_engine.get());
        m_panel->resize(448, 900);
        m_panel->show();
        if (!QTest::qWaitForWindowExposed(m_panel.get()))
            qFatal("the output panel was not exposed");
        m_section = m_panel->findChild<TranscriptSection*>();
        if (!m_section)
            qFatal("the output panel has no transcript section");
        paneltest::settle();
        return *m_panel;
    }

    QAbstractButton* mode(int id) const { return m_section->modeGroup()->button(id); }
    QPlainTextEdit* view() const { return m_section->transcriptView(); }
    QString shownText() const { return view()->toPlainText(); }
    QScrollBar* bar() const { return view()->verticalScrollBar(); }

private slots:
    void initTestCase() { paneltest::useApplicationNames(); }

    void init() { m_engine = paneltest::freshEngine(); }

    void cleanup()
    {
        m_panel.reset();
        m_section = nullptr;
        m_engine.reset();
    }

    void builtIdleOnTranscript()
    {
        showPanel();
        QCOMPARE(m_section->modeGroup()->checkedId(), 0);
        QCOMPARE(m_section->pages()->currentIndex(), 0);
        QVERIFY(m_section->reIdButton()->isVisible());
        QCOMPARE(m_section->statusCaption()->text(), u"TRANSCRIPT IDLE"_s);
        QCOMPARE(m_section->statusDot()->styleSheet(), u"color:#40ffffff;font-size:8px;"_s);
        QCOMPARE(shownText(), kIdleHint);
        QCOMPARE(view()->styleSheet(), viewStyle(102));
        QVERIFY(view()->isReadOnly());
        QVERIFY(!m_section->suggestionsArea()->isVisible());
        // Nothing detection sends while idle shows: the hint stays.
        m_panel->appendTranscript(u"heard before the start"_s, false);
        QCOMPARE(shownText(), kIdleHint);
    }

    void partialThenFinal()
    {
        showPanel();
        m_panel->setTranscriptListening(true);
        QCOMPARE(m_section->statusCaption()->text(), u"TRANSCRIPT LIVE"_s);
        QCOMPARE(m_section->statusCaption()->styleSheet(), u"color:#22c55e;background:transparent;"_s);
        QCOMPARE(shownText(), kListening);
        QCOMPARE(view()->styleSheet(), viewStyle(102));
        QCOMPARE(view()->font().pixelSize(), 12);

        struct Step {
            QString text;
            bool isFinal;
            QString shown;
        };
        const QList<Step> steps = {
            {u"grace"_s, false, u"grace"_s},
            {u"  grace and peace  "_s, false, u"grace and peace"_s},
            {u"   "_s, false, u"grace and peace"_s}, // blank: ignored, the partial stays
            {u"Grace and peace to you."_s, true, u"Grace and peace to you."_s},
            {u"from God"_s, false, u"Grace and peace to you.\nfrom God"_s},
            {u"\n\t"_s, true, u"Grace and peace to you.\nfrom God"_s}, // a blank final keeps the partial
            {u"from God our Father."_s, true, u"Grace and peace to you.\nfrom God our Father."_s},
        };
        for (const Step& step : steps) {
            m_panel->appendTranscript(step.text, step.isFinal);
            QCOMPARE(shownText(), step.shown);
        }
        QCOMPARE(view()->styleSheet(), viewStyle(217));
        QCOMPARE(view()->font().pixelSize(), 13);

        // What a person sees: the dot is green.
        paneltest::settle();
        QVERIFY(pixelsNear(m_section->statusDot()->grab().toImage(), QColor(34, 197, 94)) > 0);
    }

    void lineCapDropsOldest()
    {
        showPanel();
        m_panel->setTranscriptListening(true);
        for (int line = 1; line <= 200; ++line)
            m_panel->appendTranscript(u"line %1"_s.arg(line), true);
        QStringList shown = shownText().split(u'\n');
        QCOMPARE(shown.size(), 200);
        QCOMPARE(shown.first(), u"line 1"_s);

        m_panel->appendTranscript(u"line 201"_s, true);
        shown = shownText().split(u'\n');
        QCOMPARE(shown.size(), 200);
        QCOMPARE(shown.first(), u"line 2"_s);
        QCOMPARE(shown.last(), u"line 201"_s);

        // The line in progress comes on top of the 200.
        m_panel->appendTranscript(u"line 202 in progress"_s, false);
        shown = shownText().split(u'\n');
        QCOMPARE(shown.size(), 201);
        QCOMPARE(shown.first(), u"line 2"_s);
        QCOMPARE(shown.last(), u"line 202 in progress"_s);
    }

    void viewFollowsNearTheBottom_data()
    {
        QTest::addColumn<int>("linesAboveBottom");
        QTest::addColumn<bool>("follows");
        QTest::newRow("at the bottom") << 0 << true;
        QTest::newRow("one line up") << 1 << true;
        QTest::newRow("four lines up") << 4 << true;
        QTest::newRow("five lines up") << 5 << false;
        QTest::newRow("at the top") << -1 << false;
    }

    void viewFollowsNearTheBottom()
    {
        QFETCH(int, linesAboveBottom);
        QFETCH(bool, follows);
        showPanel();
        m_panel->setTranscriptListening(true);
        for (int line = 1; line <= 80; ++line)
            m_panel->appendTranscript(u"line %1"_s.arg(line), true);
        paneltest::settle();
        QVERIFY2(bar()->maximum() > 20, qPrintable(QString::number(bar()->maximum())));
        // New lines at the bottom of a view that stood there keep it there.
        QCOMPARE(bar()->value(), bar()->maximum());

        const int before = linesAboveBottom < 0 ? 0 : bar()->maximum() - linesAboveBottom;
        bar()->setValue(before);
        const int oldMaximum = bar()->maximum();
        m_panel->appendTranscript(u"line 81"_s, true);
        m_panel->appendTranscript(u"line 82, still being spoken"_s, false);
        paneltest::settle();
        QCOMPARE(bar()->maximum(), oldMaximum + 2);
        QCOMPARE(bar()->value(), follows ? bar()->maximum() : before);
    }

    void listeningOffClearsAndOnStartsEmpty()
    {
        showPanel();
        QSignalSpy reId(m_panel.get(), &OutputPanel::reIdRequested);
        m_panel->setTranscriptListening(true);
        m_panel->appendTranscript(u"In the beginning"_s, true);
        m_panel->appendTranscript(u"was the Word"_s, false);
        QCOMPARE(shownText(), u"In the beginning\nwas the Word"_s);

        m_panel->setTranscriptListening(false);
        QCOMPARE(m_section->statusCaption()->text(), u"TRANSCRIPT IDLE"_s);
        QCOMPARE(m_section->statusCaption()->styleSheet(), u"color:#8cffffff;background:transparent;"_s);
        QCOMPARE(m_section->statusDot()->styleSheet(), u"color:#40ffffff;font-size:8px;"_s);
        QCOMPARE(shownText(), kIdleHint);
        QCOMPARE(view()->styleSheet(), viewStyle(102));
        QVERIFY(!m_section->suggestionsArea()->isVisible());

        m_panel->setTranscriptListening(true);
        QCOMPARE(shownText(), kListening);
        // Turning it on twice does not clear what came since.
        m_panel->appendTranscript(u"and the Word was with God"_s, true);
        m_panel->setTranscriptListening(true);
        QCOMPARE(shownText(), u"and the Word was with God"_s);
        QCOMPARE(reId.count(), 0);
    }

    void padsWriteTheEngine_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("placeholder");
        QTest::newRow("SERMON") << 1 << u"Sermon outline, scripture references, key points…"_s;
        QTest::newRow("NOTES") << 2 << u"Operator scratchpad — pre-service reminders, cue tweaks, audio notes…"_s;
    }

    void padsWriteTheEngine()
    {
        QFETCH(int, id);
        QFETCH(QString, placeholder);
        QString KelvaneEngine::*pad = id == 1 ? &KelvaneEngine::sermonNotes : &KelvaneEngine::operatorNotes;
        QString KelvaneEngine::*otherPad = id == 1 ? &KelvaneEngine::operatorNotes : &KelvaneEngine::sermonNotes;
        (*m_engine).*pad = u"Three points"_s;
        (*m_engine).*otherPad = u"untouched"_s;
        showPanel();

        QTest::mouseClick(mode(id), Qt::LeftButton);
        QVERIFY(mode(id)->isChecked());
        QCOMPARE(m_section->pages()->currentIndex(), id);
        QVERIFY(!m_section->reIdButton()->isVisible());
        auto* editor = qobject_cast<QPlainTextEdit*>(m_section->pages()->currentWidget());
        QVERIFY(editor && editor->isVisible());
        QCOMPARE(editor->placeholderText(), placeholder);
        QCOMPARE(editor->toPlainText(), u"Three points"_s);

        QTest::mouseClick(editor->viewport(), Qt::LeftButton);
        editor->moveCursor(QTextCursor::End);
        QTest::keyClicks(editor, u": Romans 8 <b>&</b>"_s);
        QCOMPARE((*m_engine).*pad, u"Three points: Romans 8 <b>&</b>"_s);
        QTest::keyClick(editor, Qt::Key_Backspace);
        QCOMPARE((*m_engine).*pad, u"Three points: Romans 8 <b>&</b"_s);
        QCOMPARE((*m_engine).*otherPad, u"untouched"_s);

        // Back on TRANSCRIPT, RE-ID shows again; the pad keeps its text.
        QTest::mouseClick(mode(0), Qt::LeftButton);
        QCOMPARE(m_section->pages()->currentIndex(), 0);
        QVERIFY(m_section->reIdButton()->isVisible());
        QTest::mouseClick(mode(id), Qt::LeftButton);
        QCOMPARE(editor->toPlainText(), u"Three points: Romans 8 <b>&</b"_s);
        editor->selectAll();
        QTest::keyClick(editor, Qt::Key_Delete);
        QCOMPARE((*m_engine).*pad, QString());
    }

    void reIdAsksForARestart()
    {
        showPanel();
        QSignalSpy reId(m_panel.get(), &OutputPanel::reIdRequested);
        QToolButton* button = m_section->reIdButton();
        QCOMPARE(button->text(), u"RE-ID"_s);
        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(reId.count(), 1);
        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(reId.count(), 2);
    }

    void streamLayoutShowsSermon()
    {
        showPanel();
        m_engine->sermonNotes = u"Outline"_s;
        m_panel->applyStreamLayout();
        QCOMPARE(m_section->modeGroup()->checkedId(), 1);
        QCOMPARE(m_section->pages()->currentIndex(), 1);
        QVERIFY(!m_section->reIdButton()->isVisible());
        // The panel read the pad when it was built, not now.
        QCOMPARE(qobject_cast<QPlainTextEdit*>(m_section->pages()->currentWidget())->toPlainText(), QString());
        m_panel->applyStreamLayout();
        QCOMPARE(m_section->modeGroup()->checkedId(), 1);
    }

    void verseSuggestionsLeaveTheAreaHidden_data()
    {
        QTest::addColumn<QList<VerseHit>>("hits");
        QTest::newRow("none") << QList<VerseHit>{};
        QTest::newRow("two") << QList<VerseHit>{{u"Romans"_s, 8, 28, u"And we know"_s, 0.9},
                                                 {u"Psalms"_s, 23, 1, u"The Lord is my shepherd"_s, 0.4}};
    }

    void verseSuggestionsLeaveTheAreaHidden()
    {
        QFETCH(QList<VerseHit>, hits);
        showPanel();
        QSignalSpy chosen(m_panel.get(), &OutputPanel::verseSuggestionChosen);
        m_panel->setTranscriptListening(true);
        m_panel->appendTranscript(u"all things work together"_s, true);
        m_panel->showVerseSuggestions(hits);
        paneltest::settle();
        QVERIFY(!m_section->suggestionsArea()->isVisible());
        QVERIFY(m_section->suggestionsArea()->findChildren<QWidget*>().isEmpty());
        QCOMPARE(shownText(), u"all things work together"_s);
        QCOMPARE(chosen.count(), 0);
    }
};

QTEST_MAIN(TranscriptTest)
#include "tst_transcript.moc"
