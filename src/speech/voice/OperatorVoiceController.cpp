#include "speech/voice/OperatorVoiceController.h"

#include "detection/DetectionController.h"
#include "engine/KelvaneEngine.h"
#include "model/service/Cue.h"
#include "model/service/Slide.h"
#include "output/BackendFactories.h"
#include "scripture/bible/BibleService.h"
#include "scripture/references/NumberWords.h"
#include "scripture/references/ScriptureReference.h"
#include "scripture/references/ScriptureReferenceFinder.h"
#include "speech/Transcriber.h"
#include "speech/models/SpeechModels.h"

#include <QFileInfo>
#include <QSet>
#include <QSettings>

#include <array>
#include <limits>

using namespace Qt::StringLiterals;

namespace ryx {

namespace {

// Quick screens and countdowns name the outputs they show on.
constexpr int kQuickScreenAudienceOnly = 2;
constexpr int kCountdownStageOnly = 1;

// Clear targets of a blank.
constexpr int kBlankAll = 0;
constexpr int kBlankAudienceOnly = 1;
constexpr int kBlankStageOnly = 2;

struct TranslationPhrase {
    QStringView phrase;
    QStringView code;
};

// In the order they are looked for.
constexpr std::array kTranslationPhrases{
    TranslationPhrase{u"in english", u"kjv"},    TranslationPhrase{u"in spanish", u"es"},
    TranslationPhrase{u"en español", u"es"},     TranslationPhrase{u"en espanol", u"es"},
    TranslationPhrase{u"in french", u"fr"},      TranslationPhrase{u"en français", u"fr"},
    TranslationPhrase{u"en francais", u"fr"},    TranslationPhrase{u"in german", u"de"},
    TranslationPhrase{u"in portuguese", u"pt"},  TranslationPhrase{u"in italian", u"it"},
};

// Smallest first: commands need speed, not the last word of accuracy.
constexpr std::array kCommandModelNames{
    u"ggml-tiny.en.bin", u"ggml-tiny.bin", u"ggml-base.bin", u"ggml-base.en.bin", u"ggml-small.en.bin", u"ggml-small.bin",
};

struct ScriptureRequest {
    QString reference;
    QString translationCode; // empty: the Bible service's current one
};

// The first translation phrase, anywhere in the text, splits the reference from the
// translation it asks for.
ScriptureRequest splitTranslation(const QString& spoken)
{
    for (const TranslationPhrase& entry : kTranslationPhrases) {
        const qsizetype at = spoken.indexOf(entry.phrase, 0, Qt::CaseInsensitive);
        if (at >= 0)
            return {spoken.left(at).trimmed(), entry.code.toString()};
    }
    return {spoken, {}};
}

QSet<QString> wordSet(const QString& text)
{
    const QStringList words = text.toLower().split(wordTokenSeparator(false), Qt::SkipEmptyParts);
    return QSet<QString>(words.cbegin(), words.cend());
}

QString referenceLabel(const ScriptureReference& reference)
{
    QString label = u"%1 %2"_s.arg(reference.book).arg(reference.chapter);
    if (reference.verse) {
        label += u":%1"_s.arg(*reference.verse);
        if (reference.endVerse && *reference.endVerse != *reference.verse)
            label += u"-%1"_s.arg(*reference.endVerse);
    }
    return label;
}

// Whole seconds, toward zero. Any run of spoken digits reaches here, so a length beyond
// what an int holds is held at the largest one rather than converted out of range.
int countdownSeconds(double number)
{
    if (!(number > 0.0))
        return 0;
    if (number >= double(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    return int(number);
}

} // namespace

OperatorVoiceController::OperatorVoiceController(KelvaneEngine* engine, DetectionController* detection,
                                                 BibleService* bible, QWidget* toastHost, QObject* parent)
    : QObject(parent)
    , m_engine(engine)
    , m_detection(detection)
    , m_bible(bible)
    , m_toastHost(toastHost)
{
    m_session = new OperatorMicSession([]() -> Transcriber* { return makeOperatorTranscriber().release(); },
                                       [] { return operatorModelPath(); }, this);
    connect(m_session, &OperatorMicSession::runningChanged, this, &OperatorVoiceController::stateChanged);
    connect(m_session, &OperatorMicSession::loadingChanged, this, &OperatorVoiceController::stateChanged);
    connect(m_session, &OperatorMicSession::commandRecognised, this, &OperatorVoiceController::execute);
    connect(m_session, &OperatorMicSession::failed, this, &OperatorVoiceController::reportFailure);
}

QString OperatorVoiceController::operatorModelPath()
{
    for (const char16_t* name : kCommandModelNames) {
        if (QString path = installedModelPath(QString::fromUtf16(name)); !path.isEmpty())
            return path;
    }
    const QString detectionModel = QSettings().value(u"detection/modelPath"_s).toString();
    if (!detectionModel.isEmpty() && QFileInfo(detectionModel).isFile())
        return detectionModel;
    return {};
}

void OperatorVoiceController::execute(const VoiceCommand& command)
{
    if (QSettings().value(u"detection/voiceCommandToast"_s, true).toBool())
        showToast(command);
    if (!m_engine)
        return;
    switch (command.kind) {
    case VoiceCommand::NextSlide:
        m_engine->next();
        break;
    case VoiceCommand::PreviousSlide:
        m_engine->previous();
        break;
    case VoiceCommand::BlackScreen:
        m_engine->setBlank(true);
        break;
    // None of these takes anything live or off air: they only lift a blank.
    case VoiceCommand::ClearBlack:
    case VoiceCommand::ClearAll:
    case VoiceCommand::GoLive:
        m_engine->setBlank(false);
        break;
    case VoiceCommand::StartDetection:
        if (m_detection && !m_detection->isListening())
            m_detection->start();
        break;
    case VoiceCommand::StopDetection:
        if (m_detection)
            m_detection->stop(u"operator: voice command"_s);
        break;
    case VoiceCommand::NextVerse:
        stepVerse(1);
        break;
    case VoiceCommand::PreviousVerse:
        stepVerse(-1);
        break;
    case VoiceCommand::JumpToSection:
        jumpToSection(command.text);
        break;
    case VoiceCommand::ShowScripture:
        showScripture(command.text);
        break;
    case VoiceCommand::StartTimer:
        m_engine->startCountdown(countdownSeconds(command.number), kCountdownStageOnly, QString());
        break;
    case VoiceCommand::StopTimer:
        m_engine->stopCountdown();
        break;
    case VoiceCommand::GoToCue:
        goToCue(command.text);
        break;
    case VoiceCommand::ClearAudience:
        clearAudience();
        break;
    case VoiceCommand::ClearStage:
        clearStage();
        break;
    default:
        break;
    }
}

// The confirmation pill over the main window has not been built yet; this is its place,
// called before the command runs.
void OperatorVoiceController::showToast(const VoiceCommand& command)
{
    Q_UNUSED(command)
}

void OperatorVoiceController::reportFailure(OperatorMicSession::Failure why)
{
    switch (why) {
    case OperatorMicSession::NoWhisper:
        emit message(tr("Voice commands need on-device Whisper, which this build doesn't include."));
        break;
    case OperatorMicSession::NoModel:
        emit message(tr("Voice commands need a Whisper model. Choose one in Detection Settings."));
        break;
    case OperatorMicSession::ModelFailed:
        emit message(tr("The voice-command model could not be loaded."));
        break;
    case OperatorMicSession::NoMicrophone:
        emit message(tr("Microphone permission was denied. Allow RYX in Windows Settings ▸ Privacy & security ▸ "
                        "Microphone."));
        break;
    }
    emit stateChanged();
}

// Verse steps stay inside the live scripture cue.
void OperatorVoiceController::stepVerse(int delta)
{
    const Cue* live = m_engine->liveCue();
    if (!live || live->kind != CueKind::Scripture)
        return;
    const int target = m_engine->liveSlideIndex + delta;
    if (target >= 0 && target < m_engine->slidesForCue(*live).size())
        m_engine->goLive(m_engine->liveCueIndex, target);
}

void OperatorVoiceController::jumpToSection(const QString& spoken)
{
    const Cue* live = m_engine->liveCue();
    if (!live)
        return;
    const QString name = spoken.toLower().trimmed();
    if (name.isEmpty())
        return;
    const QList<Slide> slides = m_engine->slidesForCue(*live);
    for (int i = 0; i < slides.size(); ++i) {
        const Slide& slide = slides.at(i);
        if (slide.kind != SlideKind::Text || slide.sectionLabel.isEmpty())
            continue;
        const QString label = slide.sectionLabel.toLower();
        // "chorus 2" reaches the first "Chorus", "verse" the first "Verse 1".
        if (label.contains(name) || name.contains(label)) {
            m_engine->goLive(m_engine->liveCueIndex, i);
            return;
        }
    }
}

// The cue whose title holds the largest share of the spoken words; at least half of them.
void OperatorVoiceController::goToCue(const QString& spoken)
{
    const QSet<QString> words = wordSet(spoken);
    if (words.isEmpty())
        return;
    int best = -1;
    double bestScore = 0.0;
    for (int i = 0; i < m_engine->runningOrder.size(); ++i) {
        const QSet<QString> title = wordSet(m_engine->runningOrder.at(i).title);
        if (title.isEmpty())
            continue;
        const double score = double(QSet<QString>(words).intersect(title).size()) / double(words.size());
        if (best < 0 || score > bestScore) {
            best = i;
            bestScore = score;
        }
    }
    if (best >= 0 && bestScore >= 0.5)
        m_engine->goLive(best, 0);
}

void OperatorVoiceController::showScripture(const QString& spoken)
{
    const ScriptureRequest request = splitTranslation(spoken);
    const QList<ScriptureReference> found = ScriptureReferenceFinder::find(request.reference);
    if (found.isEmpty())
        return;
    const ScriptureReference& reference = found.first();
    if (const int planned = reference.findInPlan(m_engine->runningOrder); planned >= 0) {
        m_engine->goLive(planned, 0);
        return;
    }
    if (!m_bible)
        return;
    QString translation = m_bible->currentTranslation();
    if (!request.translationCode.isEmpty()) {
        for (const BibleTranslation& entry : m_bible->translations()) {
            if (entry.id.compare(request.translationCode, Qt::CaseInsensitive) == 0) {
                translation = entry.id;
                break;
            }
        }
    }
    // A range shows its first verse only: a quick screen holds one short text.
    const QString text =
        m_bible->verseTextIn(translation, reference.book, reference.chapter, reference.verse.value_or(1));
    if (text.isEmpty())
        return;
    m_engine->showQuickScreen(referenceLabel(reference) + u'\n' + text, kQuickScreenAudienceOnly);
}

void OperatorVoiceController::clearAudience()
{
    if (!m_engine->blank)
        return;
    if (m_engine->clearTarget == kBlankAll) {
        m_engine->clearTarget = kBlankStageOnly;
        emit m_engine->liveChanged();
    } else if (m_engine->clearTarget == kBlankAudienceOnly) {
        m_engine->setBlank(false);
    }
}

void OperatorVoiceController::clearStage()
{
    if (!m_engine->blank)
        return;
    if (m_engine->clearTarget == kBlankAll) {
        m_engine->clearTarget = kBlankAudienceOnly;
        emit m_engine->liveChanged();
    } else if (m_engine->clearTarget == kBlankStageOnly) {
        m_engine->setBlank(false);
    }
}

} // namespace ryx
