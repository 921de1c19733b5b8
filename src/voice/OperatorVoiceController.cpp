/*
 * Carries out the operator's spoken commands on the engine and tells the operator what was heard.
 * The microphone session it owns sends each recognised command to execute(), which shows a toast
 * if the setting allows and then acts on the engine or detection directly or through a helper that
 * looks up the verse, section, cue or scripture meant. Helpers that find no match leave the output
 * as it is. Session changes are passed on as stateChanged, and failures become messages for the
 * operator. The helpers use the engine unchecked and rely on execute() having tested it.
 */
#include "voice/OperatorVoiceController.h"

#include "detection/DetectionController.h"
#include "engine/KelvaneEngine.h"
#include "model/service/Cue.h"
#include "model/service/Slide.h"
#include "output/BackendFactories.h"
#include "render/widgets/Fonts.h"
#include "render/widgets/TintedSvg.h"
#include "render/widgets/WidgetFactories.h"
#include "scripture/bible/BibleService.h"
#include "scripture/references/NumberWords.h"
#include "scripture/references/ScriptureReference.h"
#include "scripture/references/ScriptureReferenceFinder.h"
#include "speech/Transcriber.h"
#include "speech/models/SpeechModels.h"
#include "voice/ToastFollower.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QSet>
#include <QSettings>
#include <QTimer>

#include <array>
#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;

namespace ryx {

namespace {

// Quick screens and countdowns name the outputs they show on.
constexpr int kQuickScreenAudienceOnly = 2;
constexpr int kCountdownStageOnly = 1;

// The toast hides this long after the last command.
constexpr int kToastHideMs = 2500;

// Clear targets of a blank.
constexpr int kBlankAll = 0;
constexpr int kBlankAudienceOnly = 1;
constexpr int kBlankStageOnly = 2;

// The phrase is matched against the spoken text without regard to case; the code is later compared
// with the ids of the Bible service's translations.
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
    // The table's order decides, not the place in the text. "John 3:16 in Spanish" gives "John
    // 3:16" and "es"; whatever follows the phrase is dropped. Without a phrase the whole text is
    // the reference and the code stays empty.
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

// Gives "John 3", "John 3:16" or "John 3:16-18", depending on which parts are set. An end verse
// equal to the first is left out, so a range of one verse reads as that verse.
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
    // Written as a negated comparison so that NaN, which compares false with everything, also ends
    // up as 0 along with negative numbers.
    if (!(number > 0.0))
        return 0;
    if (number >= double(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    // In range by now, so the conversion is defined; 90.7 becomes 90.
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
    // release() gives up the factory's ownership because the session takes a plain pointer and
    // shares or deletes it itself. The model path is asked for at each start, so a model installed
    // meanwhile is found without building a new controller.
    m_session = new OperatorMicSession([]() -> Transcriber* { return makeOperatorTranscriber().release(); },
                                       [] { return operatorModelPath(); }, this);
    connect(m_session, &OperatorMicSession::runningChanged, this, &OperatorVoiceController::stateChanged);
    connect(m_session, &OperatorMicSession::loadingChanged, this, &OperatorVoiceController::stateChanged);
    connect(m_session, &OperatorMicSession::commandRecognised, this, &OperatorVoiceController::execute);
    connect(m_session, &OperatorMicSession::failed, this, &OperatorVoiceController::reportFailure);
}

// Takes the first installed model in the order of the list, then the file set for detection if it
// still exists. An empty result makes the session fail with NoModel when its transcriber needs a
// model.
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
    // Read for each command, so a changed setting applies from the next one; without a stored
    // value the toast is shown.
    if (QSettings().value(u"detection/voiceCommandToast"_s, true).toBool())
        showToast(command);
    // Everything below uses the engine without another test, as do the helpers called from here.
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

// The confirmation pill over the host, shown before the command runs. The toast takes no
// mouse input, so the controls beneath it stay usable while it shows.
void OperatorVoiceController::showToast(const VoiceCommand& command)
{
    if (!m_hideTimer) {
        m_hideTimer = new QTimer(this);
        m_hideTimer->setSingleShot(true);
        m_hideTimer->setInterval(kToastHideMs);
    }
    m_lastLabel = voiceCommandLabel(command);
    // Starting a running timer begins its interval again, so a second command one second after the
    // first keeps the toast up for 2.5 seconds from the second.
    m_hideTimer->start();
    if (!m_toastHost)
        return;

    // Built at the first command that has a host, then reused; later commands change just the two
    // texts.
    if (!m_toast) {
        auto* toast = new QWidget(m_toastHost);
        toast->setObjectName(u"VoiceCommandToast"_s);
        toast->setAttribute(Qt::WA_TransparentForMouseEvents);
        toast->setAttribute(Qt::WA_StyledBackground);
        QColor border = defaultAccentColor();
        // The half-transparent border needs the HexArgb form below, as the default colour name
        // would drop the alpha.
        border.setAlpha(128);
        // The rule is tied to the object name so that the labels inside do not pick up the pill's
        // border and background.
        toast->setStyleSheet(
            u"#VoiceCommandToast{background:rgba(0,0,0,217);border:1px solid %1;border-radius:15px;}"_s.arg(
                border.name(QColor::HexArgb)));

        auto* row = new QHBoxLayout(toast);
        row->setContentsMargins(14, 8, 14, 8);
        row->setSpacing(8);
        auto* icon = new QLabel;
        icon->setPixmap(tintedSvgPixmap(u"waveform"_s, defaultAccentColor(), 11));
        icon->setStyleSheet(u"background:transparent;"_s);
        row->addWidget(icon);
        auto* heard = new QLabel(tr("Heard:"));
        heard->setFont(monoFontSpaced(11, 1.5));
        heard->setStyleSheet(u"color:rgba(255,255,255,140);background:transparent;"_s);
        row->addWidget(heard);
        m_toastCommand = new QLabel;
        m_toastCommand->setTextFormat(Qt::PlainText); // may name what was heard
        m_toastCommand->setFont(uiFont(13));
        m_toastCommand->setStyleSheet(u"color:white;background:transparent;"_s);
        row->addWidget(m_toastCommand);
        m_toastConfidence = new QLabel;
        m_toastConfidence->setFont(monoFontSpaced(9, 1));
        m_toastConfidence->setStyleSheet(u"color:rgba(255,255,255,115);background:transparent;"_s);
        row->addWidget(m_toastConfidence);

        // The toast is the receiver, so the connection ends with it even though the timer belongs
        // to the controller.
        connect(m_hideTimer, &QTimer::timeout, toast, &QWidget::hide);
        m_toastHost->installEventFilter(new ToastFollower(toast));
        m_toast = toast;
    }

    m_toastCommand->setText(m_lastLabel);
    // Rounded to a whole percentage: 0.875 shows as 88%.
    m_toastConfidence->setText(u"%1%"_s.arg(std::lround(command.confidence * 100.0)));
    // Placed after the texts are set, because they change the width the pill needs.
    placeToast(m_toast, m_toastHost);
    m_toast->raise();
    m_toast->show();
}

void OperatorVoiceController::reportFailure(OperatorMicSession::Failure why)
{
    switch (why) {
    case OperatorMicSession::NoWhisper:
        emit message(tr("Voice commands can't run here: on-device speech recognition isn't installed."));
        break;
    case OperatorMicSession::NoModel:
        emit message(tr("Voice commands need a Whisper model. Choose one in Detection Settings."));
        break;
    case OperatorMicSession::ModelFailed:
        emit message(tr("The voice-command model could not be loaded."));
        break;
    case OperatorMicSession::NoMicrophone:
        emit message(OperatorMicSession::noMicrophoneAdvice());
        break;
    }
    // The session has already sent runningChanged by now; this second notice comes after the
    // message, when the failure is known in full.
    emit stateChanged();
}

// Verse steps stay inside the live scripture cue.
void OperatorVoiceController::stepVerse(int delta)
{
    const Cue* live = m_engine->liveCue();
    if (!live || live->kind != CueKind::Scripture)
        return;
    // A step past either end does nothing: with 5 slides and index 4 live, "next verse" gives 5
    // and is refused, and it does not run on into the next cue.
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
    // An empty name must stop here, since every string contains the empty one and the first
    // labelled slide would go live.
    if (name.isEmpty())
        return;
    const QList<Slide> slides = m_engine->slidesForCue(*live);
    for (int i = 0; i < slides.size(); ++i) {
        const Slide& slide = slides.at(i);
        // Unlabelled slides are passed over for the same reason: the spoken name would contain
        // their empty label.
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
        // Divided by the spoken words, so extra words in a title cost nothing: "opening song"
        // scores 0.5 against "Opening Prayer" and 1.0 against "Our Opening Song". The set is
        // copied because intersect() changes it.
        const double score = double(QSet<QString>(words).intersect(title).size()) / double(words.size());
        // The first cue with a usable title is taken even at 0, which the threshold below then
        // rejects. Later ones must score strictly higher, so a tie goes to the earlier cue.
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
    // A cue already in the running order is preferred to a quick screen and goes live from its
    // first slide; this path needs no Bible service.
    if (const int planned = reference.findInPlan(m_engine->runningOrder); planned >= 0) {
        m_engine->goLive(planned, 0);
        return;
    }
    if (!m_bible)
        return;
    QString translation = m_bible->currentTranslation();
    // A code that matches no translation leaves the current one in place. The id is taken from the
    // service's own entry, so its spelling is used whatever the case of the code.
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
    // Nothing is shown when the service has no text for the verse, rather than a screen with a
    // bare reference. A reference to a whole chapter was looked up as verse 1.
    if (text.isEmpty())
        return;
    m_engine->showQuickScreen(referenceLabel(reference) + u'\n' + text, kQuickScreenAudienceOnly);
}

// Takes the blank off the audience and leaves the stage as it was. A blank on both narrows to the
// stage, one on the audience alone is lifted, and one on the stage alone is untouched.
void OperatorVoiceController::clearAudience()
{
    if (!m_engine->blank)
        return;
    if (m_engine->clearTarget == kBlankAll) {
        m_engine->clearTarget = kBlankStageOnly;
        // clearTarget is a plain field that notifies nobody when assigned, so the engine's signal
        // is sent by hand.
        emit m_engine->liveChanged();
    } else if (m_engine->clearTarget == kBlankAudienceOnly) {
        m_engine->setBlank(false);
    }
}

// The mirror of clearAudience(). After a blank on both, the two commands in either order lift it:
// the first narrows the target to the other side, and the second finds that side alone and ends
// the blank.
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
