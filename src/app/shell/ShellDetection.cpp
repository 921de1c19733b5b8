// How the main window presents and steers live detection: the follow control and both
// suggestion banners, the transcript, the microphone state, the detection-quality reports,
// the fallback from a speech model that is too slow, and a suggested verse taken live.
#include "app/ShellWindow.h"

#include "scripture/bible/SharedBible.h"

#include "app/banners/DetectionFollowControl.h"
#include "app/banners/DetectionSuggestionBanner.h"
#include "app/banners/SongSuggestionBanner.h"
#include "app/shell/CueKindReport.h"
#include "detection/DetectionController.h"
#include "detectionsettings/DetectionSettingsDialog.h"
#include "engine/KelvaneEngine.h"
#include "panels/output/OutputPanel.h"
#include "scripture/slides/ScriptureSlide.h"
#include "services/DetectionQuality.h"
#include "speech/models/SpeechModels.h"

#include <QAction>
#include <QFileInfo>
#include <QSettings>
#include <QStatusBar>
#include <QTimer>
#include <QUuid>

#include <cmath>

using namespace Qt::StringLiterals;

namespace ryx {

namespace {

constexpr int kShortMs = 4000;
constexpr int kLongMs = 8000;
constexpr int kModelSwitchMs = 12000;

} // namespace

void ShellWindow::wireDetection()
{
    DetectionController* detection = m_detection;
    DetectionQuality& quality = DetectionQuality::instance();

    connect(m_followControl, &DetectionFollowControl::modeRequested, detection, &DetectionController::setFollowMode);
    connect(detection, &DetectionController::followModeChanged, this, &ShellWindow::showFollowMode);
    connect(detection, &DetectionController::suggested, m_suggestionBanner, &DetectionSuggestionBanner::showSuggestion);
    connect(m_suggestionBanner, &DetectionSuggestionBanner::takeRequested, detection,
            &DetectionController::takeSuggestion);
    connect(m_suggestionBanner, &DetectionSuggestionBanner::dismissed, detection,
            &DetectionController::dismissSuggestion);

    connect(detection, &DetectionController::listeningChanged, m_outputPanel, &OutputPanel::setTranscriptListening);
    connect(detection, &DetectionController::transcriptFinal, m_outputPanel,
            [panel = m_outputPanel](const QString& text) { panel->appendTranscript(text, true); });
    connect(detection, &DetectionController::transcriptPartial, m_outputPanel,
            [panel = m_outputPanel](const QString& text) { panel->appendTranscript(text, false); });
    connect(m_outputPanel, &OutputPanel::reIdRequested, this, &ShellWindow::reIdentify);
    connect(m_outputPanel, &OutputPanel::verseSuggestionChosen, this, &ShellWindow::takeVerseLive);

    connect(detection, &DetectionController::micLostChanged, this, &ShellWindow::onMicLostChanged);
    connect(detection, &DetectionController::confidenceChanged, this, [this](double confidence) {
        updateMatcherPill(m_detection->isListening() && !m_detection->micLost, confidence);
    });

    connect(detection, &DetectionController::listeningChanged, this, &ShellWindow::reportListening);
    connect(detection, &DetectionController::transcriptFinal, this,
            [] { DetectionQuality::instance().noteFinalTranscript(); });
    connect(detection, &DetectionController::bibleDetected, this, [this](const QString& reference) {
        statusBar()->showMessage(tr("Heard scripture: %1").arg(reference), kShortMs);
    });
    connect(detection, &DetectionController::jumped, this, &ShellWindow::reportMatch);
    connect(m_engine, &KelvaneEngine::liveChanged, this, &ShellWindow::reportLiveCue);
    quality.healthProbe = [this] { probeEngineHealth(); };

    connect(detection, &DetectionController::transcriberUnavailable, this, &ShellWindow::showPlainMessage);
    connect(detection, &DetectionController::songHeardOnline, this, &ShellWindow::showSongHeardOnline);
    connect(detection, &DetectionController::modelTooSlow, this, &ShellWindow::fallBackFromSlowModel);
}

void ShellWindow::showFollowMode(int mode)
{
    m_followControl->setMode(mode);
    QString text;
    switch (mode) {
    case DetectionController::Follow:
        text = tr("Detection: FOLLOW — it will change the screens again");
        break;
    case DetectionController::Suggest:
        text = tr("Detection: SUGGEST — it will only offer what it hears");
        break;
    case DetectionController::Hold:
        text = tr("Detection: HOLD — still listening, screens are yours");
        break;
    default:
        return;
    }
    statusBar()->showMessage(text, kShortMs);
}

void ShellWindow::onMicLostChanged(bool lost)
{
    refreshListenPill();
    if (!lost && m_detection->isListening())
        statusBar()->showMessage(tr("Detection microphone back — listening again"), kLongMs);
}

void ShellWindow::reportListening(bool listening)
{
    DetectionQuality& quality = DetectionQuality::instance();
    if (!listening) {
        quality.detectStop(u"operator"_s);
        return;
    }
    const QSettings settings;
    const QString engine = settings.value(u"detection/backend"_s, u"whisperkit"_s).toString();
    QString model = engine == u"deepgram"_s
        ? u"nova"_s
        : QFileInfo(settings.value(u"detection/modelPath"_s).toString()).completeBaseName();
    if (model.isEmpty())
        model = u"none"_s;
    quality.detectStart(engine, model, m_detectionMode, settings.value(u"detection/language"_s).toString());
}

void ShellWindow::reportMatch(int cueIndex, int slideIndex, double confidence)
{
    Q_UNUSED(slideIndex)
    const QList<Cue>& order = m_engine->runningOrder;
    if (cueIndex < 0 || cueIndex >= order.size())
        return;
    const Cue& cue = order.at(cueIndex);
    DetectionQuality::instance().detectMatch(cueIndex, cue.title, cueKindReportName(cue.kind), confidence);
}

void ShellWindow::reportLiveCue()
{
    const int index = m_engine->liveCueIndex;
    if (index < 0)
        return;
    const QList<Cue>& order = m_engine->runningOrder;
    const QString kind = index < order.size() ? cueKindReportName(order.at(index).kind) : QString();
    // After every other reaction to this change, so the reporter can tell a change made by
    // detection from one made by the operator.
    QTimer::singleShot(0, this, [index, kind] { DetectionQuality::instance().cueChange(index, kind); });
}

void ShellWindow::probeEngineHealth()
{
    if (!m_detection)
        return;
    const TranscriberStats stats = m_detection->takeTranscriberStats();
    if (stats.rounds == 0)
        return;
    // std::round rounds halves away from zero.
    const double rtf = std::round(stats.rtf * 100.0) / 100.0;
    DetectionQuality::instance().engineHealth(rtf, stats.drops, stats.emptyRounds, stats.reconnects);
}

void ShellWindow::showSongHeardOnline(const QString& title, const QString& songSelectUrl)
{
    if (!m_songBanner)
        return;
    // An empty address: the song is in the library and the controller has added it already.
    const QString text = songSelectUrl.isEmpty()
        ? tr("%1 is in your Library — added to the plan, not taken live.").arg(title)
        : tr("Sounds like %1. It isn't in your Library — import it from SongSelect under your CCLI licence.")
              .arg(title);
    m_songBanner->showSuggestion(text, songSelectUrl);
}

void ShellWindow::fallBackFromSlowModel()
{
    // A model the operator picked stays, and so does the large one a language needs.
    if (operatorChoseModel())
        return;
    QSettings settings;
    const QString language = settings.value(u"detection/language"_s).toString();
    if (languageNeedsLargeModel(language))
        return;
    ModelCandidates candidates = findModelCandidates(language);
    candidates.turboTooSlow = true;
    const QString choice = chooseWhisperModel(candidates);
    if (choice.isEmpty() || choice.contains(u"large-v3-turbo"_s))
        return;
    settings.setValue(u"detection/turboTooSlow"_s, true);
    settings.setValue(u"detection/modelPath"_s, choice);
    m_detection->reloadBackend();
    statusBar()->showMessage(tr("This PC fell behind with Large v3 Turbo, so Kelvane switched to the faster model."),
                             kModelSwitchMs);
}

void ShellWindow::takeVerseLive(const QString& book, int chapter, int verse)
{
    const QString reference = u"%1 %2:%3"_s.arg(book, QString::number(chapter), QString::number(verse));
    // Read from the current translation itself: verseText would hand back its "not
    // available" placeholder, which must not go on air.
    const QString translation = m_bible->service().currentTranslation();
    const QString text = m_bible->service().verseTextIn(translation, book, chapter, verse);
    if (text.isEmpty()) {
        statusBar()->showMessage(tr("%1 is not in this translation.").arg(reference), kShortMs);
        return;
    }
    Cue cue;
    cue.id = u"bible-"_s + QUuid::createUuid().toString(QUuid::WithoutBraces).left(8);
    cue.title = reference;
    cue.kind = CueKind::Scripture;
    cue.slides = {makeScriptureSlide(reference, translation.toUpper(), {u"%1. %2"_s.arg(QString::number(verse), text)})};
    m_engine->appendCue(cue);
    if (!m_engine->runningOrder.isEmpty())
        m_engine->goLive(int(m_engine->runningOrder.size()) - 1, 0);
    statusBar()->showMessage(tr("%1 is live.").arg(reference), kShortMs);
}

void ShellWindow::reIdentify()
{
    m_detection->stop(u"re-id"_s);
    m_detection->start();
}

void ShellWindow::startListening()
{
    if (!m_detection || m_detection->isListening())
        return;
    if (!m_detection->lacksSpeechModel()) {
        m_detection->start();
        return;
    }
    setStartButtonListening(false);
    showPlainMessage(tr("No speech model is set. Choose one in Detection Settings to start listening."));
    if (auto* action = findChild<QAction*>(u"detectionSettingsAction"_s))
        action->trigger();
    if (auto* settings = findChild<DetectionSettingsDialog*>())
        settings->showModelSection();
}

} // namespace ryx
