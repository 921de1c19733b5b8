// The main window's reactions to its services: each signal's status message and its time,
// the audio a live cue starts, keeping the machine awake on air, the Song workspace
// a previewed song brings up; and the learn-timing dialog the sidebar asks for.
#include "ShellTestSupport.h"

#include "detection/DetectionController.h"
#include "detection/DetectionControllerProbe.h"
#include "detection/acoustic/SongBank.h"
#include "detection/acoustic/SongRecognizer.h"
#include "engine/KelvaneEngine.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/AudioPlayout.h"
#include "engine/audio/AudioRouter.h"
#include "editors/lowerthirds/LowerThirdForm.h"
#include "editors/lowerthirds/LowerThirdsDialog.h"
#include "engine/media/MediaPlayout.h"
#include "output/atem/AtemDirector.h"
#include "output/power/KeepAwake.h"
#include "output/stream/StreamController.h"
#include "panels/cueplan/CuePlanSidebar.h"
#include "voice/OperatorVoiceController.h"
#include "workspaces/timing/LearnTimingDialog.h"

#include "../common/MediaClips.h"
#include "../common/PulseSinks.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QFile>
#include <QMediaPlayer>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QVariantAnimation>

#include <functional>

using namespace Qt::StringLiterals;
using ryx::ShellWindow;

using Emit = std::function<void(ShellWindow&)>;
// QTest keeps the values of a data column by their metatype, so a callable must be one before
// addColumn<Emit> and QFETCH in statusMessages can carry it.
Q_DECLARE_METATYPE(Emit)

namespace {

// The time-out the status bar is counting down for its message; -1 without one.
int messageTimeout(ShellWindow& window)
{
    // A QStatusBar keeps the timer of a temporary message as its own child. The search stops at
    // direct children, so a timer inside some widget placed in the bar is not taken for it.
    const QList<QTimer*> timers = window.statusBar()->findChildren<QTimer*>(QString(), Qt::FindDirectChildrenOnly);
    for (QTimer* timer : timers) {
        if (timer->isActive())
            return timer->interval();
    }
    // A message shown without a time-out gives this value as well, so statusMessages compares the
    // text beside it to tell that case from an empty bar.
    return -1;
}

// An empty asset id is allowed: with translations it makes a cue that has only translated audio,
// and without them a trigger that asks for nothing. cueAudioFollowsNewLiveCues uses both.
ryx::AudioTrigger trigger(const QString& assetId, const QMap<QString, QString>& translations = {})
{
    ryx::AudioTrigger result;
    result.mediaAssetID = assetId;
    result.translationChannels = translations;
    return result;
}

// Shared by the message table and the dialog test, which reach the same text by the same request
// from the sidebar.
const QString kNoSongBank = u"No Song Bank yet — add the recording in Detection Settings and start detection, and "
                            u"the timeline will follow the track as it plays."_s;

// The search goes through the whole tree under the window and returns the first match, so it suits
// types of which the window holds one. The window side keeps ownership.
template<typename T>
T* child(ShellWindow& window)
{
    T* found = window.findChild<T*>();
    Q_ASSERT(found);
    return found;
}

} // namespace

// Each test opens a window of its own, but the playout, the cue-audio engine, the router and
// KeepAwake are single objects of the process and outlive it. What a test leaves in the audio ones
// is undone in cleanup().
class ReactionsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void statusMessages_data();
    void statusMessages();
    void messageGoesAfterItsTime();
    void cueAudioFollowsNewLiveCues();
    void mediaAndAudioOnlyCues();
    void keepAwakeOnAir();
    void previewedSongShowsSongPage();
    void lowerThirdRequestsOpenTheEditor();
    void learnTimingOpensTheDialog_data();
    void learnTimingOpensTheDialog();

private:
    // Builds the path without looking whether the file exists; the test with the missing recording
    // depends on that.
    QString file(const QString& name) const { return m_dir.filePath(name); }
    QString addAsset(ShellWindow& window, const QString& name, const QString& path);
    // Returns the cue's index in the running order, which is what goLive() takes, and not the
    // number given to it.
    int addCue(ShellWindow& window, int number, int slides, const std::optional<ryx::AudioTrigger>& trigger);

    QTemporaryDir m_dir;
    ryx::test::PulseSinks m_sinks;
};

// Runs once, before the first window opens. The application must be prepared first, and the sink
// must be listed before a test routes sound to it.
void ReactionsTest::initTestCase()
{
    shelltest::prepareApplication();
    QVERIFY(m_dir.isValid());
    ryx::test::makeTone(file(u"tone.wav"_s), 3);
    // A playable copy: the asset made from it later fails because it was removed from the engine,
    // not because its file is missing.
    QVERIFY(QFile::copy(file(u"tone.wav"_s), file(u"gone.wav"_s)));
    m_sinks.plug(u"foh"_s);
    // Plugging a sink and seeing it in the device list are two separate moments, so the tests wait
    // for the second.
    QVERIFY(ryx::test::PulseSinks::waitListed(u"foh"_s, true));
}

// QTest calls this after every test function and after every data row, failed ones too. Without it
// a tone started in one test could still be the playout's current item in the next, where several
// checks expect none.
void ReactionsTest::cleanup()
{
    ryx::AudioPlayout* playout = ryx::AudioPlayout::instance();
    playout->stop();
    ryx::AudioEngine::instance()->stop();
    auto* fade = playout->findChild<QVariantAnimation*>();
    // Stopping may fade the sound out, and a fade still running would reach into the next test. A
    // playout that has no animation yet passes at once.
    QTRY_VERIFY_WITH_TIMEOUT(!fade || fade->state() == QAbstractAnimation::Stopped, 5000);
    if (auto* player = playout->findChild<QMediaPlayer*>()) {
        player->stop();
        // An empty source makes the player let go of the file it had open, not just pause on it.
        player->setSource(QUrl());
    }
}

QString ReactionsTest::addAsset(ShellWindow& window, const QString& name, const QString& path)
{
    ryx::MediaAsset asset;
    // The name "tone" gives the id "ma-tone". Callers still use the id the engine returns, so they
    // hold whatever it filed the asset under.
    asset.id = u"ma-"_s + name;
    asset.name = name;
    asset.kind = ryx::MediaAssetKind::Audio;
    asset.url = path;
    return window.engine()->addMediaAsset(asset);
}

// With std::nullopt the cue has no trigger at all, which the tests keep apart from a trigger whose
// asset id is empty.
int ReactionsTest::addCue(ShellWindow& window, int number, int slides, const std::optional<ryx::AudioTrigger>& trigger)
{
    ryx::Cue cue = enginetest::namedCue(number, slides);
    cue.audioTrigger = trigger;
    window.engine()->appendCue(cue);
    // The cue was appended, so it is the last one. Counting from the size keeps the index right
    // even if the running order was not empty before.
    return int(window.engine()->runningOrder.size()) - 1;
}

// Each row is a signal to emit, the full list of messages it must put in the status bar, and the
// time-out in milliseconds. An empty list with -1 means the signal must pass without a word.
void ReactionsTest::statusMessages_data()
{
    using Status = ryx::StreamController::Status;
    QTest::addColumn<Emit>("emitSignal");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<int>("timeout");

    // Two services report an unreadable file by its name alone, and the operator must read the
    // same sentence from either, so both rows share it.
    const QString fileText = u"Couldn’t play “Amazing Grace.mp3” — the audio file is missing or can’t be read."_s;
    // Qt signals are public, so a row can emit one on the service itself. No stream, speech model
    // or switcher has to fail for real.
    QTest::newRow("stream failed") << Emit([](ShellWindow& w) { emit w.streamController()->failed(u"Server refused the key"_s); })
                                   << QStringList{u"Server refused the key"_s} << 6000;
    QTest::newRow("transcriber unavailable")
        << Emit([](ShellWindow& w) { emit w.detectionController()->transcriberUnavailable(u"No speech model"_s); })
        << QStringList{u"No speech model"_s} << 6000;
    QTest::newRow("voice message")
        << Emit([](ShellWindow& w) { emit child<ryx::OperatorVoiceController>(w)->message(u"Heard: next slide"_s); })
        << QStringList{u"Heard: next slide"_s} << 8000;
    QTest::newRow("switcher warning")
        << Emit([](ShellWindow& w) { emit child<ryx::AtemDirector>(w)->warning(u"Switcher not reachable"_s); })
        << QStringList{u"Switcher not reachable"_s} << 8000;
    QTest::newRow("stream live") << Emit([](ShellWindow& w) { emit w.streamController()->statusChanged(Status::Live); })
                                 << QStringList{u"Streaming live"_s} << 4000;
    QTest::newRow("stream stopped") << Emit([](ShellWindow& w) { emit w.streamController()->statusChanged(Status::Idle); })
                                    << QStringList{u"Stream stopped"_s} << 4000;
    // The states between live and idle, and the error state, show nothing of their own. Failing
    // and reconnecting have separate signals with fuller texts, tested in their own rows.
    for (Status status : {Status::Starting, Status::Reconnecting, Status::Stopping, Status::Error}) {
        QTest::addRow("stream status %d", int(status))
            << Emit([status](ShellWindow& w) { emit w.streamController()->statusChanged(status); }) << QStringList()
            << -1;
    }
    QTest::newRow("stream reconnecting")
        << Emit([](ShellWindow& w) { emit w.streamController()->reconnecting(2, 5, 8); })
        << QStringList{u"Stream reconnecting — attempt 2 of 5, retrying in 8s"_s} << 6000;
    QTest::newRow("media error") << Emit([](ShellWindow& w) { emit w.engine()->mediaError(u"clip.mov: no decoder"_s); })
                                 << QStringList{u"Media error — clip.mov: no decoder"_s} << 6000;
    // A '%' in the first value must not swallow the second.
    QTest::newRow("audio bus")
        << Emit([](ShellWindow& w) { emit ryx::AudioEngine::instance()->busFailed(u"Choir 100%2"_s, u"device lost"_s); })
        << QStringList{u"Audio — Choir 100%2: device lost"_s} << 6000;
    QTest::newRow("cue audio file")
        << Emit([](ShellWindow&) { emit ryx::AudioEngine::instance()->playbackFailed(u"Amazing Grace.mp3"_s); })
        << QStringList{fileText} << 8000;
    QTest::newRow("playout file")
        << Emit([](ShellWindow&) { emit ryx::AudioPlayout::instance()->playbackFailed(u"Amazing Grace.mp3"_s); })
        << QStringList{fileText} << 8000;
    QTest::newRow("foh fallback")
        << Emit([](ShellWindow&) { emit ryx::AudioRouter::instance()->fohFallbackChanged(true); })
        << QStringList{u"The front-of-house audio device isn’t connected — sound is playing on this PC’s default output."_s}
        << 10000;
    // Only the loss of the front-of-house device is announced; its return is silent.
    QTest::newRow("foh back") << Emit([](ShellWindow&) { emit ryx::AudioRouter::instance()->fohFallbackChanged(false); })
                              << QStringList() << -1;
    // The window here has no recogniser, so the hint comes up whatever the cue id is. The dialog
    // that goes with it is checked in learnTimingOpensTheDialog.
    QTest::newRow("learn timing without a song bank")
        << Emit([](ShellWindow& w) { emit child<ryx::CuePlanSidebar>(w)->learnTimingRequested(u"cue-1"_s); })
        << QStringList{kNoSongBank} << 8000;
}

void ReactionsTest::statusMessages()
{
    QFETCH(Emit, emitSignal);
    QFETCH(QStringList, messages);
    QFETCH(int, timeout);
    auto window = shelltest::openWindow();
    // Cleared before the spy is attached, so a message left from opening the window is neither
    // counted nor mistaken for the answer.
    window->statusBar()->clearMessage();
    QSignalSpy shown(window->statusBar(), &QStatusBar::messageChanged);
    // The window's handlers run inside this call, so everything below can be checked at once,
    // while the timer still has its full interval.
    emitSignal(*window);

    QStringList texts;
    // messageChanged also fires with an empty text when the bar is cleared. As the whole list is
    // compared, a doubled message or a stray clear fails the row as a wrong text does.
    for (const QList<QVariant>& arguments : std::as_const(shown))
        texts << arguments.at(0).toString();
    QCOMPARE(texts, messages);
    QCOMPARE(shelltest::statusText(*window), messages.isEmpty() ? QString() : messages.constLast());
    QCOMPARE(messageTimeout(*window), timeout);
}

void ReactionsTest::messageGoesAfterItsTime()
{
    auto window = shelltest::openWindow();
    emit window->streamController()->statusChanged(ryx::StreamController::Live);
    // The live message has 4000 ms. At 3500 ms it must still stand, and the wait below gives it
    // until about 5000 ms to go, which leaves some room for a slow machine on both sides.
    QTest::qWait(3500);
    QCOMPARE(shelltest::statusText(*window), u"Streaming live"_s);
    QTRY_COMPARE_WITH_TIMEOUT(shelltest::statusText(*window), QString(), 1500);
}

// Walks one window through a fixed series of live cues. The order matters: each step is judged
// against the cue that was live before it and against the counts reached so far.
void ReactionsTest::cueAudioFollowsNewLiveCues()
{
    auto window = shelltest::openWindow();
    ryx::KelvaneEngine* engine = window->engine();
    ryx::AudioPlayout* playout = ryx::AudioPlayout::instance();
    const QString tone = addAsset(*window, u"tone"_s, file(u"tone.wav"_s));
    const QString gone = addAsset(*window, u"gone"_s, file(u"gone.wav"_s));
    // Its file is missing, so every play of it reports at once: one report per start.
    const QString silent = addAsset(*window, u"silent"_s, file(u"absent.wav"_s));

    const int withSilent = addCue(*window, 0, 3, trigger(silent));
    const int withoutAudio = addCue(*window, 1, 2, std::nullopt);
    const int withTone = addCue(*window, 2, 2, trigger(tone));
    const int withGone = addCue(*window, 3, 1, trigger(gone));
    // No main asset, just a Spanish channel: this cue has work for the cue-audio engine and none
    // for the playout.
    const int withTranslation = addCue(*window, 4, 1, trigger(QString(), {{u"es"_s, tone}}));
    const int withNothing = addCue(*window, 5, 1, trigger(QString()));
    // Removed after the cue was added, so the cue keeps an id that no longer leads to an asset.
    engine->removeMediaAsset(gone);
    QVERIFY(!engine->mediaAssetById(gone));

    // The spy counts failures, but with the silent asset each start fails once, so its count is
    // the number of starts.
    QSignalSpy started(playout, &ryx::AudioPlayout::playbackFailed);
    QSignalSpy engineFailed(ryx::AudioEngine::instance(), &ryx::AudioEngine::busFailed);
    engine->goLive(withSilent);
    QCOMPARE(started.count(), 1);
    QCOMPARE(shelltest::statusText(*window),
             u"Couldn’t play “silent” — the audio file is missing or can’t be read."_s);
    // The cue has three slides, so two steps forward stay inside it. The goLive() after them names
    // the same cue with another slide, which is a jump within the cue and not a new start.
    engine->next();
    engine->next();
    engine->goLive(withSilent, 1);
    QCOMPARE(engine->liveSlideIndex, 1);
    QCOMPARE(started.count(), 1); // steps within the cue never restart it
    engine->goLive(withoutAudio);
    QCOMPARE(started.count(), 1);
    engine->goLive(withSilent);
    QCOMPARE(started.count(), 2); // another cue and back does

    engine->goLive(withTone);
    QCOMPARE(playout->currentItemId(), tone);
    // The tone cue has two slides, so this too stays within the cue.
    engine->next();
    engine->goLive(withoutAudio); // a cue without audio leaves it playing
    // A trigger with neither an asset nor translations counts as no audio and leaves the tone
    // alone, unlike the deleted asset further down.
    engine->goLive(withNothing);
    QCOMPARE(playout->currentItemId(), tone);
    QVERIFY(engineFailed.isEmpty());

    // The deleted asset: the playout stops and the cue-audio engine reports it.
    engine->goLive(withGone);
    QCOMPARE(playout->currentItemId(), QString());
    QCOMPARE(engineFailed.count(), 1);
    // The first value is the bus and the second the reason; the status text below is made from
    // these two.
    QCOMPARE(engineFailed.at(0), (QList<QVariant>{u"cue audio"_s, u"media asset not found"_s}));
    QCOMPARE(shelltest::statusText(*window), u"Audio — cue audio: media asset not found"_s);

    // Translations go to the cue-audio engine even while the playout has the main asset.
    engine->goLive(withTone);
    QCOMPARE(playout->currentItemId(), tone);
    engine->goLive(withTranslation);
    // A cue with translated audio alone still ends the main asset of the cue before it. Compare
    // the empty trigger above, which let the tone play on.
    QCOMPARE(playout->currentItemId(), QString());
    QCOMPARE(engineFailed.count(), 2);
    // The channel key "es" is reported in capitals. The failure itself is expected, as this test
    // gives the translation no device, and it shows that the request reached the engine.
    QCOMPARE(engineFailed.at(1), (QList<QVariant>{u"translation: ES"_s, u"no output device assigned"_s}));

    // Nothing live, then the same cue again: a new start.
    engine->clear();
    // Compared as a difference, so this last step does not depend on how many starts the steps
    // above have added up to.
    const qsizetype before = started.count();
    engine->goLive(withSilent);
    QCOMPARE(started.count(), before + 1);
}

void ReactionsTest::mediaAndAudioOnlyCues()
{
    auto window = shelltest::openWindow();
    ryx::KelvaneEngine* engine = window->engine();
    ryx::AudioPlayout* playout = ryx::AudioPlayout::instance();
    const QString tone = addAsset(*window, u"tone"_s, file(u"tone.wav"_s));

    // An id that was not added to the engine must leave the playout without an item. It comes
    // first, while nothing is playing that could hide a wrong start.
    emit engine->mediaPlayout->audioRequested(u"ma-unknown"_s);
    QCOMPARE(playout->currentItemId(), QString());
    emit engine->mediaPlayout->audioRequested(tone);
    QCOMPARE(playout->currentItemId(), tone);
    // Emptied between the steps, since the next one expects the same id and would otherwise pass
    // on what is left from this one.
    playout->stop();

    // An audio-only cue plays its asset when it is taken; translations play no part here.
    ryx::MediaAsset asset = *engine->mediaAssetById(tone);
    const QString cueId = engine->addAudioCue(asset);
    const int index = int(engine->runningOrder.size()) - 1;
    // addAudioCue() returns an id while goLive() needs an index. This confirms that the last place
    // is really the new cue before it is taken.
    QCOMPARE(engine->runningOrder.at(index).id, cueId);
    engine->goLive(index);
    QCOMPARE(playout->currentItemId(), tone);
    playout->stop();
    emit engine->audioCueRequested(u"no-such-cue"_s);
    // The playout was stopped just before, so an empty id here means that the unknown cue started
    // nothing.
    QCOMPARE(playout->currentItemId(), QString());
}

void ReactionsTest::keepAwakeOnAir()
{
    auto window = shelltest::openWindow();
    ryx::KelvaneEngine* engine = window->engine();
    ryx::KeepAwake& keepAwake = ryx::KeepAwake::shared();
    // The hold belongs to the process, so one left by an earlier window would make the first step
    // pass for the wrong reason.
    QVERIFY(!keepAwake.isHeld(u"serviceOnAir"_s));
    // States 1 and 2 both keep the machine awake and 0 lets it sleep. The series ends on 2 so that
    // the hold is still there when the window is destroyed below.
    for (const auto& [state, held] : {std::pair{1, true}, {2, true}, {0, false}, {2, true}}) {
        engine->serviceState = state;
        // Writing the field tells nobody, so the signal is emitted by hand after it. The handler
        // reads the new state, which is why the order counts.
        emit engine->serviceStateChanged();
        QVERIFY2(keepAwake.isHeld(u"serviceOnAir"_s) == held, qPrintable(u"state %1"_s.arg(state)));
    }
    // The window lets go when it goes, even on air.
    window.reset();
    QVERIFY(!keepAwake.isHeld(u"serviceOnAir"_s));
}

void ReactionsTest::previewedSongShowsSongPage()
{
    auto window = shelltest::openWindow();
    ryx::KelvaneEngine* engine = window->engine();
    QToolButton* songTab = shelltest::buttonNamed(window.get(), u"WorkspaceTab"_s, u"SONG"_s);
    QVERIFY(songTab && songTab->group());
    // The ids in this group match the page indexes of the stack: 0 is the page shown at the start
    // and 1 the Song page. Both are checked, so that the lit tab and the page cannot drift apart.
    QButtonGroup* tabs = songTab->group();
    auto* stage = window->findChild<QStackedWidget*>(u"CenterStage"_s);
    QVERIFY(stage);
    QCOMPARE(tabs->checkedId(), 0);
    QCOMPARE(stage->currentIndex(), 0);

    ryx::Song song;
    song.title = u"Be Thou My Vision"_s;
    const QString songId = engine->createSong(song).id;
    engine->setPreviewedSong(songId);
    QCOMPARE(tabs->checkedId(), 1);
    QCOMPARE(stage->currentIndex(), 1);

    QTest::mouseClick(tabs->button(0), Qt::LeftButton);
    QCOMPARE(stage->currentIndex(), 0);
    // Ending the preview is a change of the previewed song too, but with an empty id it must not
    // bring the Song page up over the one the operator chose.
    engine->setPreviewedSong(QString());
    QCOMPARE(tabs->checkedId(), 0);
    QCOMPARE(stage->currentIndex(), 0);
}

// The cue plan's two requests open the one lower-thirds window: a new entry, then the form
// of the lower third asked for, replacing the new one; nothing is reported as missing.
void ReactionsTest::lowerThirdRequestsOpenTheEditor()
{
    auto window = shelltest::openWindow();
    window->statusBar()->clearMessage();
    auto* sidebar = child<ryx::CuePlanSidebar>(*window);
    // The editor is a window of its own, so it is looked for among the top-level widgets. Counting
    // the visible ones shows that a second request reuses the first window. The form is null when
    // there is no editor or its current page is something else.
    const auto shownForm = [] {
        ryx::LowerThirdsDialog* editor = nullptr;
        int count = 0;
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (auto* found = qobject_cast<ryx::LowerThirdsDialog*>(top); found && found->isVisible()) {
                editor = found;
                ++count;
            }
        }
        auto* stack = editor ? editor->findChild<QStackedWidget*>() : nullptr;
        return std::pair{count, stack ? qobject_cast<ryx::LowerThirdForm*>(stack->currentWidget()) : nullptr};
    };

    emit sidebar->newLowerThirdRequested();
    auto [count, form] = shownForm();
    QCOMPARE(count, 1);
    QVERIFY(form);
    QVERIFY(form->lowerThird.title.isEmpty());
    // Becomes null when the form is deleted, which is how the test learns that the new entry was
    // replaced and not just hidden behind the next form.
    QPointer<ryx::LowerThirdForm> newEntry = form;

    ryx::LowerThird speaker;
    speaker.title = u"Pastor Ann"_s;
    window->engine()->upsertLowerThird(speaker);
    // The id is read back from the engine's list, because the local copy was filled with a title
    // only.
    const QString id = window->engine()->lowerThirds.constLast().id;
    emit sidebar->lowerThirdEditRequested(id);
    std::tie(count, form) = shownForm();
    QCOMPARE(count, 1);
    QVERIFY(form);
    QCOMPARE(form->lowerThird.id, id);
    QCOMPARE(form->lowerThird.title, u"Pastor Ann"_s);
    // Deletion may wait for the event loop, so this is polled.
    QTRY_VERIFY(newEntry.isNull());

    // An id that matches no lower third leaves the open form as it is and puts nothing in the
    // status bar.
    emit sidebar->lowerThirdEditRequested(u"gone"_s);
    QCOMPARE(shownForm().second, form);
    QCOMPARE(shelltest::statusText(*window), QString());
    // These windows are found through the application, so one left open would be counted by any
    // later search of this kind.
    for (QWidget* top : QApplication::topLevelWidgets())
        if (qobject_cast<ryx::LowerThirdsDialog*>(top))
            top->close();
}

void ReactionsTest::learnTimingOpensTheDialog_data()
{
    QTest::addColumn<int>("bankSongs"); // -1: no recogniser at all
    QTest::addColumn<bool>("hint");
    QTest::newRow("no recogniser") << -1 << true;
    QTest::newRow("a recogniser with an empty bank") << 0 << true;
    QTest::newRow("a bank of one song") << 1 << false;
}

void ReactionsTest::learnTimingOpensTheDialog()
{
    QFETCH(int, bankSongs);
    QFETCH(bool, hint);
    auto window = shelltest::openWindow();
    window->statusBar()->clearMessage();
    // With -1 the controller stays as the window made it. With 0 it gets a recogniser whose bank
    // is empty, and with 1 a bank of one blank entry: the hint depends on the number of songs, not
    // on what they hold.
    if (bankSongs >= 0) {
        auto* recognizer = new ryx::SongRecognizer;
        ryx::SongBank bank;
        for (int i = 0; i < bankSongs; ++i)
            bank.songs.append(ryx::SongBankEntry{});
        recognizer->setSongBank(bank);
        ryx::DetectionControllerProbe::setRecognizer(*window->detectionController(), recognizer);
    }
    // The cue has a title but no song set here, so its timing is filed under the title: "Amazing
    // Grace" becomes "t:amazing grace" below.
    ryx::Cue cue;
    cue.title = u"Amazing Grace"_s;
    window->engine()->appendCue(cue);
    const QString cueId = window->engine()->runningOrder.constLast().id;

    // This returns with the dialog on screen. A handler that ran the dialog in a loop of its own
    // would hold the test here.
    emit child<ryx::CuePlanSidebar>(*window)->learnTimingRequested(cueId);
    QCOMPARE(shelltest::statusText(*window), hint ? kNoSongBank : QString());
    if (hint)
        QCOMPARE(messageTimeout(*window), 8000);

    // Modal over the window whether or not there is a bank, and deleted once closed.
    QPointer<ryx::LearnTimingDialog> dialog = window->findChild<ryx::LearnTimingDialog*>();
    QVERIFY(dialog);
    QVERIFY(dialog->isVisible());
    QVERIFY(dialog->isModal());
    QCOMPARE(QApplication::activeModalWidget(), dialog.data());
    QCOMPARE(dialog->timingKey(), u"t:amazing grace"_s);
    QCOMPARE(dialog->playheadPosition(), -1.0); // nothing identified
    QTest::keyClick(dialog, Qt::Key_Escape);
    // Escape closes the dialog, and the deletion follows once the event loop runs.
    QTRY_VERIFY(dialog.isNull());
}

KELVANE_PULSE_TEST_MAIN_WITH(QApplication, ReactionsTest)
#include "tst_reactions.moc"
