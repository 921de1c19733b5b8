/*
 * Lays out one scrolling page of detection settings whose controls write to QSettings directly, so
 * there is nothing to apply or cancel and Done merely closes the dialog. Controls that affect the
 * running transcriber also call reload(), which passes the request to the controller. The checked
 * backend row decides through updateSections which of the model, Deepgram and audio input sections
 * are visible. A language change goes through languageChanged, which stores it before the model is
 * reconciled and the model section refreshed. Closing is refused while the song bank card is busy.
 */
#include "detectionsettings/DetectionSettingsDialog.h"

#include "detection/DetectionController.h"
#include "detectionsettings/DetectionModelSection.h"
#include "detectionsettings/SettingsChoiceRow.h"
#include "detectionsettings/SongBankCard.h"
#include "dialogs/OpenSourceLicensesDialog.h"
#include "model/secrets/SecretStore.h"
#include "render/widgets/Fonts.h"
#include "render/widgets/RyxSwitch.h"
#include "render/widgets/TintedSvg.h"
#include "render/widgets/WidgetFactories.h"
#include "resources/Resources.h"
#include "services/AccountSession.h"
#include "speech/SpeechLanguages.h"
#include "speech/cloud/CloudSpeechKey.h"
#include "speech/models/SpeechModels.h"

#include <QAudioDevice>
#include <QButtonGroup>
#include <QComboBox>
#include <QDesktopServices>
#include <QDir>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMediaDevices>
#include <QPushButton>
#include <QScrollArea>
#include <QSettings>
#include <QSlider>
#include <QStandardPaths>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

#include <cmath>

using namespace Qt::StringLiterals;

namespace ryx {

namespace {

const QString kBackendKey = u"detection/backend"_s;
const QString kAudioInputKey = u"detection/audioInputId"_s;
// DetectionModelSection reads the language under this same key from a constant of its own, so the
// two strings have to stay equal.
const QString kLanguageKey = u"detection/language"_s;
const QString kDefaultBackend = u"whisperkit"_s;
const QColor kAccent = kDefaultAccentColor;

// Alpha runs from 0 to 255, not in percent: white(128) is about half opaque.
QColor white(int alpha)
{
    return QColor(255, 255, 255, alpha);
}

QLabel* monoLabel(const QString& text, int pixelSize, const QColor& color, bool wordWrap)
{
    QLabel* label = makeMonoCaption(text, pixelSize, 0.0, color);
    label->setWordWrap(wordWrap);
    return label;
}

// A section: its upper-cased header 8 px above the body.
QWidget* makeSection(const QString& title, QWidget* body, const char* objectName)
{
    // Made without a parent; the layout the section is later added to hands it to its own widget,
    // and addWidget below does the same for the body.
    auto* section = new QWidget;
    section->setObjectName(QString::fromLatin1(objectName));
    auto* layout = new QVBoxLayout(section);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    layout->addWidget(makeSettingsSectionHeader(title));
    layout->addWidget(body);
    return section;
}

// Returns the card and hands its layout back through the second argument, which is written without
// a check and so must not be null.
QWidget* makeCard(int spacing, QVBoxLayout** layout)
{
    QWidget* card = makeSettingsCard();
    auto* cardLayout = new QVBoxLayout(card);
    cardLayout->setContentsMargins(12, 12, 12, 12);
    cardLayout->setSpacing(spacing);
    *layout = cardLayout;
    return card;
}

// Title over description at the left, the switch top-aligned at the right. The switch starts
// at the stored value and writes it on every toggle; after is run after the write.
QWidget* makeSwitchRow(const QString& title, const QString& description, const QString& key, bool fallback,
                       bool wrapDescription = true, std::function<void()> after = {})
{
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    texts->addWidget(makeLabel(title, 13, Qt::white, false));
    texts->addWidget(monoLabel(description, 10, white(128), wrapDescription));
    layout->addLayout(texts, 1);
    auto* toggle = new RyxSwitch(row);
    toggle->setProperty("settingsKey", key);
    // The stored value is set before the connection is made, so showing the switch neither writes
    // the fallback to the settings nor runs after.
    toggle->setChecked(QSettings().value(key, fallback).toBool());
    // key and after are captured by copy because the arguments are gone by the time the switch is
    // used. With the switch itself as context, the connection ends when the switch does.
    QObject::connect(toggle, &QCheckBox::toggled, toggle, [key, after](bool on) {
        QSettings().setValue(key, on);
        if (after)
            after();
    });
    layout->addWidget(toggle, 0, Qt::AlignTop);
    return row;
}

QString comboStyle()
{
    return u"QComboBox{background:#080808;color:white;border:1px solid #2a2a2a;border-radius:4px;padding:6px 8px;}"
           "QComboBox:hover{border:1px solid rgba(200,16,46,0.6);}"
           "QComboBox::drop-down{border:none;}"
           "QComboBox QAbstractItemView{background:#1a1a1a;color:white;border:1px solid #2a2a2a;"
           "selection-background-color:#c8102e;selection-color:white;}"_s;
}

QComboBox* makeComboBox(const char* objectName)
{
    auto* box = new QComboBox;
    box->setObjectName(QString::fromLatin1(objectName));
    box->setCursor(Qt::PointingHandCursor);
    box->setFont(uiFont(13));
    box->setStyleSheet(comboStyle());
    return box;
}

// Only "auto" has a text of its own. The empty value, which stands for English, and every language
// code share the generic one.
QString languageHintText(const QString& value)
{
    return value == u"auto"_s
               ? DetectionSettingsDialog::tr("Whisper recognises the spoken language as it listens. Slightly slower "
                                             "but useful for bilingual services.")
               : DetectionSettingsDialog::tr("Generic Whisper vocabulary.");
}

// One slider of the advanced panel. The slider moves in whole steps from 0 to 1000, which are
// mapped onto minimum..maximum; maximum must be greater than minimum, because the difference is a
// divisor.
struct Threshold {
    const char* caption;
    const char* key;
    double minimum;
    double maximum;
    // Used when the key has never been stored. It is a real value between minimum and maximum, not
    // a slider position.
    double fallback;
    // A printf format that must take exactly one double, since it is passed to asprintf with the
    // scaled value and nothing checks it against the argument.
    const char* format;
    // Applies to the displayed text only, while the setting keeps the unscaled value: 0.5 with
    // scale 100 and "%.0f%%" reads "50%".
    double scale;
    const char* objectName;
};

// One step is a thousandth of the range, for example 0.05 / 1000 = 0.00005 for the silence floor.
// That is finer than its four displayed decimals, so the text can stay the same from one step to
// the next.
constexpr Threshold kThresholds[] = {
    {"SILENCE FLOOR", "detection/silenceFloor", 0.0, 0.05, 0.006, "%.4f", 1.0, "silenceFloorSlider"},
    {"BYPASS CEILING", "detection/bypassCeiling", 0.0, 0.1, 0.04, "%.3f", 1.0, "bypassCeilingSlider"},
    {"MIN MATCH CONFIDENCE", "detection/minMatchConfidence", 0.2, 0.9, 0.5, "%.0f%%", 100.0,
     "minMatchConfidenceSlider"},
};

struct Backend {
    // Stored as the setting and compared by name in updateSections, so changing an id orphans
    // choices already saved and breaks the section switching.
    const char* id;
    const char* title;
    const char* description;
};

constexpr Backend kBackends[] = {
    {"stub", "Sample Phrases",
     "Cycles through fixed examples — useful when there's no microphone or you're previewing."},
    {"whisperkit", "WhisperKit (on-device)",
     "Default. Real microphone transcription via the bundled Whisper model. Works offline out of the box — free "
     "and private."},
    {"deepgram", "Deepgram (cloud)",
     "Cloud streaming via Deepgram's nova-3 model. Lower latency than on-device; the connection is managed by Kelvane "
     "— no key needed."},
};

} // namespace

DetectionSettingsDialog::DetectionSettingsDialog(DetectionController* controller, QWidget* parent)
    : QDialog(parent)
    , controller_(controller)
{
    linkBundledResources();
    setWindowTitle(tr("Detection Settings"));
    setMinimumSize(840, 540);
    setStyleSheet(u"QDialog{background:#0f0f0f;}"_s);

    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);

    auto* header = new QWidget(this);
    auto* headerLayout = new QVBoxLayout(header);
    headerLayout->setContentsMargins(24, 16, 24, 12);
    headerLayout->setSpacing(4);
    auto* title = new QLabel(tr("Detection Settings"), header);
    title->setFont(semiBoldFont(22));
    title->setStyleSheet(u"color:white;background:transparent;"_s);
    headerLayout->addWidget(title);
    headerLayout->addWidget(
        makeLabel(tr("Pick the speech-recognition backend and how it should listen for songs and scripture."), 12,
                  white(140), true));
    root->addWidget(header);
    root->addWidget(makeDivider(true));

    auto* scroll = new QScrollArea(this);
    scroll_ = scroll;
    scroll->setFrameShape(QFrame::NoFrame);
    // Lets the content follow the width of the view, so the wrapping labels reflow when the dialog
    // is resized.
    scroll->setWidgetResizable(true);
    // The dialog's own background shows through the scrolled sections.
    scroll->setStyleSheet(u"QScrollArea{background:transparent;}"_s);
    scroll->viewport()->setAutoFillBackground(false);
    auto* content = new QWidget;
    content->setObjectName(u"detectionSettingsContent"_s);
    auto* sections = new QVBoxLayout(content);
    sections->setContentsMargins(24, 24, 24, 24);
    sections->setSpacing(16);
    scroll->setWidget(content);
    // setWidget makes the content fill its background with the window colour.
    content->setAutoFillBackground(false);
    root->addWidget(scroll, 1);

    // Backend.
    {
        QVBoxLayout* layout = nullptr;
        QWidget* card = makeCard(12, &layout);
        backendRows_ = new QButtonGroup(this);
        // Exclusive, so checking one row unchecks the previous one, and a second click on the
        // checked row cannot leave the group without a choice.
        backendRows_->setExclusive(true);
        const QString stored = QSettings().value(kBackendKey, kDefaultBackend).toString();
        for (const Backend& backend : kBackends) {
            QPushButton* row = makeChoiceRow(card);
            const QString id = QString::fromLatin1(backend.id);
            row->setObjectName(u"backendRow_"_s + id);
            // currentBackend reads the id back from this property of the checked button.
            row->setProperty("bid", id);
            row->setMinimumHeight(64);
            auto* rowLayout = new QHBoxLayout(row);
            rowLayout->setContentsMargins(8, 8, 8, 8);
            rowLayout->setSpacing(8);
            QLabel* indicator = makeChoiceIndicator("backendIndicator");
            rowLayout->addWidget(indicator, 0, Qt::AlignTop);
            auto* texts = new QVBoxLayout;
            texts->setSpacing(3);
            texts->addWidget(makeLabel(QString::fromUtf8(backend.title), 13, Qt::white, false));
            QLabel* description = monoLabel(QString::fromUtf8(backend.description), 10, white(128), true);
            description->setMinimumHeight(30);
            texts->addWidget(description);
            rowLayout->addLayout(texts, 1);
            // The row's own labels must not take its clicks.
            for (QLabel* label : row->findChildren<QLabel*>())
                label->setAttribute(Qt::WA_TransparentForMouseEvents);
            // An id in the settings that matches none of the rows leaves them all unchecked;
            // currentBackend then answers with the default backend.
            row->setChecked(id == stored);
            // toggled is not connected yet, so the indicator has to be given its first state by
            // hand.
            setChoiceIndicator(indicator, row->isChecked());
            // Fires for the row that loses the mark as well as for the one that gains it, so both
            // indicators are repainted. Only the display changes here; storing is left to clicked.
            connect(row, &QPushButton::toggled, this, [this, indicator](bool on) {
                setChoiceIndicator(indicator, on);
                updateSections();
            });
            // clicked comes from the operator and not from setChecked. The id is stored before the
            // reload so that the controller is asked to reload with the new choice already in the
            // settings.
            connect(row, &QPushButton::clicked, this, [this, id] {
                QSettings().setValue(kBackendKey, id);
                reload();
            });
            backendRows_->addButton(row);
            layout->addWidget(row);
        }
        sections->addWidget(makeSection(tr("Backend"), card, kBackendSection));
    }

    // Detection model.
    modelSection_ = new DetectionModelSection(controller, content);
    sections->addWidget(modelSection_);

    // Deepgram Cloud: ready with a signed-in account's token, or with a cloud key the cloud
    // transcriber would use (read the same way). Decided once per opening.
    {
        QVBoxLayout* layout = nullptr;
        QWidget* card = makeCard(6, &layout);
        auto* line = new QHBoxLayout;
        line->setSpacing(6);
        cloudIcon_ = new QLabel(card);
        // The fixed size holds the icon's place while the line is still empty, and equals the 13
        // pixels at which setCloudReady draws it.
        cloudIcon_->setFixedSize(13, 13);
        cloudText_ = new QLabel(card);
        cloudText_->setObjectName(QString::fromLatin1(kCloudStatusText));
        cloudText_->setFont(uiFont(11));
        cloudText_->setWordWrap(true);
        line->addWidget(cloudIcon_, 0, Qt::AlignTop);
        line->addWidget(cloudText_, 1);
        layout->addLayout(line);
        deepgramSection_ = makeSection(tr("Deepgram Cloud"), card, kDeepgramSection);
        sections->addWidget(deepgramSection_);
        // A signed-in account settles the matter at once and the key store is not asked. Both
        // branches end in setCloudReady, which uses the icon and text labels, so they have to be
        // created above.
        if (!AccountSession::instance().accessToken().isEmpty()) {
            setCloudReady(true);
        } else {
            // The line stays empty until the keychain answers, rather than warning first.
            CloudSpeechKey::read(this, [this](const SecretStore::Result& result) {
                // A successful read is not enough: a stored secret from which digitsOf gets
                // nothing counts as no key.
                setCloudReady(result.status == SecretStore::Status::Ok
                              && !CloudSpeechKey::digitsOf(result.secret).isEmpty());
            });
        }
    }

    // Audio Input.
    {
        auto* body = new QWidget;
        auto* layout = new QVBoxLayout(body);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(6);
        QComboBox* inputs = makeComboBox(kAudioInputList);
        // The empty data stands for the system default, which is also what a setting that was
        // never stored reads as.
        inputs->addItem(tr("System default"), QString());
        const QByteArray defaultId = QMediaDevices::defaultAudioInput().id();
        for (const QAudioDevice& device : QMediaDevices::audioInputs()) {
            QString text = device.description();
            // With no default input the id is empty; the first test keeps the mark off a device
            // whose own id is empty too.
            if (!defaultId.isEmpty() && device.id() == defaultId)
                text += u"  · default"_s;
            // Device ids are byte arrays. They are kept as strings here so that findData can
            // compare them with the string read from the settings.
            inputs->addItem(text, QString::fromUtf8(device.id()));
        }
        const int stored = inputs->findData(QSettings().value(kAudioInputKey).toString());
        // A stored device that is not connected shows as the system default. The signal is
        // connected only afterwards, so its id stays in the settings and is selected again at an
        // opening where the device is back.
        inputs->setCurrentIndex(stored < 0 ? 0 : stored);
        connect(inputs, &QComboBox::currentIndexChanged, this, [this, inputs] {
            QSettings().setValue(kAudioInputKey, inputs->currentData().toString());
            reload();
        });
        layout->addWidget(inputs);
        layout->addWidget(makeLabel(tr("Pick the microphone, audio interface, or loopback (e.g. BlackHole) Kelvane should "
                                       "listen to. Changing this restarts detection on the new input."),
                                    11, white(128), true));
        audioInputSection_ = makeSection(tr("Audio Input"), body, kAudioInputSection);
        sections->addWidget(audioInputSection_);
    }

    // Language.
    {
        auto* body = new QWidget;
        auto* layout = new QVBoxLayout(body);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(6);
        QComboBox* languages = makeComboBox(kLanguageList);
        // English is stored as an empty string, not as "en"; the model section relies on this when
        // it treats an empty language as English.
        languages->addItem(tr("English (default)"), QString());
        languages->addItem(tr("Auto (multilingual)"), u"auto"_s);
        for (const QString& code : supportedLanguageCodes())
            languages->addItem(languageNativeName(code), code);
        const QString stored = QSettings().value(kLanguageKey).toString();
        const int index = languages->findData(stored);
        // A stored code that is not in the list shows as English without being overwritten,
        // because the change signal is connected further down.
        languages->setCurrentIndex(index < 0 ? 0 : index);
        // Taken from the list's current entry rather than from the stored value, so the hint
        // agrees with what is shown even when the stored code was not found.
        languageHint_ = makeLabel(languageHintText(languages->currentData().toString()), 11, white(128), true);
        languageHint_->setObjectName(QString::fromLatin1(kLanguageHint));
        connect(languages, &QComboBox::currentIndexChanged, this,
                [this, languages] { languageChanged(languages->currentData().toString()); });
        layout->addWidget(languages);
        layout->addWidget(languageHint_);
        sections->addWidget(makeSection(tr("Language"), body, "languageSection"));
    }

    // Song Bank — Acoustic ID.
    songBankCard_ = new SongBankCard(controller, content);
    // No follow-up is passed, so this switch only stores its value and does not reload the
    // backend.
    songBankCard_->setSwitchRow(makeSwitchRow(
        tr("Identify songs by sound"),
        tr("When a recording in the bank is playing, Kelvane takes that song live and — if it has learned timing — "
           "follows it."),
        u"detection/acousticId"_s, true));
    sections->addWidget(makeSection(tr("Song Bank — Acoustic ID"), songBankCard_, "songBankSection"));

    // The switch sections.
    struct SwitchSection {
        QString section;
        QString title;
        QString description;
        // May be empty, in which case the card gets no text below its switch.
        QString caption;
        QString key;
        // The state shown while the key has never been stored. Showing it does not save it, so
        // code that reads the key has to assume the same default.
        bool fallback;
        const char* objectName;
    };
    const SwitchSection switchSections[] = {
        {tr("Operator Voice Commands"), tr("Show command toast"),
         tr("Flashes recognised commands at the bottom of the dashboard so you can confirm what was heard. Turn off "
            "once you're confident."),
         tr("Toggle the operator mic via the toolbar's microphone-circle icon. Vocab supported: next / previous / "
            "blank / clear / take / live / next verse / show John 3 16 / start timer five minutes / etc."),
         u"detection/voiceCommandToast"_s, true, "voiceCommandsSection"},
        {tr("Spoken Verse Navigation"), tr("Let the preacher move the reading"),
         tr("While a reading is live, \"next verse\" or \"go back a verse\" moves it. Quoting the passage — \"the "
            "verse says…\" — does not."),
         tr("Only while scripture is already on screen, only within that passage, and at most one move every few "
            "seconds. The operator can always override."),
         u"detection/spokenVerseNav"_s, false, "spokenVerseSection"},
        {tr("Online Song ID"), tr("Look up unknown songs online"),
         tr("When a song isn't in your plan or Library, ask an online provider to name it from the lyrics being "
            "sung. Sends a short transcript off your machine."),
         tr("Names the song only — never its lyrics. A song already in your Library is added to your plan; "
            "anything else is pointed to SongSelect, where you import it under your CCLI licence. Nothing is taken "
            "live on its own."),
         u"detection/onlineSongID"_s, true, "onlineSongIdSection"},
        {tr("Spoken Scripture"), tr("Send a heard verse straight to Program"),
         tr("A reference already in your running order always jumps to that cue — you put it there, so it is meant "
            "to be shown. This adds the step further: a verse with NO cue is built and sent live on the spot. Off "
            "by default, because most operators want to see it before the congregation does."),
         {}, u"detection/autoProgramBibleRegex"_s, false, "spokenScriptureSection"},
        {tr("Detection Diagnostics"), tr("Log detection trace"),
         tr("Writes everything Kelvane hears, and the references it found, to a log file to help improve "
            "accuracy. Turn it off afterwards — the file keeps growing."),
         {}, u"detection/diagnostics"_s, false, "diagnosticsSection"},
    };
    for (const SwitchSection& entry : switchSections) {
        QVBoxLayout* layout = nullptr;
        QWidget* card = makeCard(8, &layout);
        layout->addWidget(makeSwitchRow(entry.title, entry.description, entry.key, entry.fallback));
        if (!entry.caption.isEmpty())
            layout->addWidget(monoLabel(entry.caption, 10, white(102), true));
        // Only the diagnostics card gets this extra row, recognised by its settings key; renaming
        // the key in the table above without changing it here would drop the row.
        if (entry.key == u"detection/diagnostics"_s) {
            auto* pathRow = new QHBoxLayout;
            pathRow->setSpacing(8);
            const QString logFile = QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
                                        .filePath(u"detection-diag.log"_s);
            // Native separators are for the reader only; the button below works from the folder
            // path itself.
            pathRow->addWidget(monoLabel(QDir::toNativeSeparators(logFile), 9, white(102), false), 1);
            auto* reveal = new QPushButton(tr("Reveal"), card);
            reveal->setObjectName(u"revealDiagnostics"_s);
            reveal->setCursor(Qt::PointingHandCursor);
            // Push buttons in a QDialog are auto-default unless told otherwise, so Enter could
            // trigger this one.
            reveal->setAutoDefault(false);
            reveal->setStyleSheet(outlinedSettingsButtonStyle());
            connect(reveal, &QPushButton::clicked, this, [] {
                const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
                // The folder may not exist before anything has been written to it, so it is
                // created first. Opening the folder instead of the log file also works while there
                // is no log yet.
                QDir().mkpath(folder);
                QDesktopServices::openUrl(QUrl::fromLocalFile(folder));
            });
            pathRow->addWidget(reveal);
            layout->addLayout(pathRow);
        }
        sections->addWidget(makeSection(entry.section, card, entry.objectName));
    }

    // Advanced thresholds, folded away at every opening.
    auto* advanced = new QToolButton(content);
    advanced->setObjectName(QString::fromLatin1(kAdvancedToggle));
    advanced->setText(tr("ADVANCED — LISTENING LEVELS"));
    advanced->setCheckable(true);
    // The arrow and the hidden panel below have to agree with the button's unchecked starting
    // state; from then on the toggled handler changes both together.
    advanced->setArrowType(Qt::RightArrow);
    advanced->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    advanced->setCursor(Qt::PointingHandCursor);
    advanced->setFont(monoFontSpaced(10, 1.5));
    advanced->setStyleSheet(u"QToolButton{border:none;background:transparent;color:rgba(255,255,255,140);}"_s);
    sections->addWidget(advanced, 0, Qt::AlignLeft);

    auto* panel = new QWidget(content);
    panel->setObjectName(QString::fromLatin1(kAdvancedPanel));
    auto* panelLayout = new QVBoxLayout(panel);
    panelLayout->setContentsMargins(0, 8, 0, 0);
    panelLayout->setSpacing(12);
    // Unlike the switches in the sections above, this one passes a follow-up, so the backend is
    // reloaded after each change.
    panelLayout->addWidget(makeSwitchRow(tr("Voice-activity detection"),
                                         tr("Skip silence to spare the computer and avoid words nobody said."),
                                         u"detection/vadEnabled"_s, true, false, [this] { reload(); }));
    for (const Threshold& threshold : kThresholds) {
        const QString key = QString::fromLatin1(threshold.key);
        auto* caption = makeMonoCaption(QString::fromLatin1(threshold.caption), 9, 1.5, white(140));
        auto* value = monoLabel({}, 11, white(217), false);
        value->setObjectName(QString::fromLatin1(threshold.objectName) + u"Value"_s);
        auto* line = new QHBoxLayout;
        line->addWidget(caption);
        line->addStretch();
        line->addWidget(value);
        auto* slider = new QSlider(Qt::Horizontal, panel);
        slider->setObjectName(QString::fromLatin1(threshold.objectName));
        slider->setRange(0, 1000);
        // The fallback covers only a missing key: text that is not a number converts to 0.0 and is
        // then treated like any other value.
        const double stored = QSettings().value(key, threshold.fallback).toDouble();
        const double span = threshold.maximum - threshold.minimum;
        // A value out of range is clamped by the slider; a non-number starts at the minimum.
        const double position = std::trunc((stored - threshold.minimum) / span * 1000.0);
        // The clamp comes before the cast because converting a double too large for int is
        // undefined. A silence floor of 5.0 gives position 100000, which becomes 1001 and is then
        // held at 1000 by the slider. For the confidence, 0.5 gives (0.5 - 0.2) / 0.7 * 1000 =
        // 428.57, cut to 428.
        slider->setValue(std::isfinite(position) ? int(std::clamp(position, -1.0, 1001.0)) : 0);
        // The threshold is captured by copy. Its pointers lead to string literals, which outlive
        // the dialog, so the copy stays usable for as long as the slider does.
        const auto update = [slider, value, key, threshold, span] {
            // The inverse of the position above: 428 on the confidence slider gives 0.2 + 0.7 *
            // 0.428 = 0.4996, shown as "50%".
            const double x = threshold.minimum + span * slider->value() / 1000.0;
            value->setText(QString::asprintf(threshold.format, x * threshold.scale));
            QSettings().setValue(key, x);
        };
        // The slider was set before its signal was connected, so this first call is what fills the
        // value label.
        update();
        connect(slider, &QSlider::valueChanged, this, update);
        // A drag passes through many values. The setting follows each of them, but the reload
        // waits until the handle is let go, so the backend is not rebuilt at every step.
        connect(slider, &QSlider::sliderReleased, this, [this] { reload(); });
        auto* row = new QVBoxLayout;
        row->setSpacing(4);
        row->addLayout(line);
        row->addWidget(slider);
        panelLayout->addLayout(row);
    }
    panelLayout->addWidget(makeLabel(tr("A song match below this is ignored. Raise it if the wrong song is picked; "
                                        "lower it if real songs aren't detected."),
                                     10, white(102), true));
    panelLayout->addWidget(
        monoLabel(tr("The defaults suit most rooms: change these only if quiet voices are missed or Kelvane "
                     "hears words in music that has none."),
                  10, white(102), true));
    panel->hide();
    // The captured button and panel both belong to the scrolled content and go away with this
    // dialog, the connection's context.
    connect(advanced, &QToolButton::toggled, this, [advanced, panel](bool on) {
        panel->setVisible(on);
        advanced->setArrowType(on ? Qt::DownArrow : Qt::RightArrow);
    });
    sections->addWidget(panel);

    // Open Source Licenses.
    {
        auto* row = new QHBoxLayout;
        row->setContentsMargins(0, 8, 0, 0);
        auto* licenses = new QPushButton(tintedSvgIcon(u"doc.text"_s, white(217), 14), tr("Open Source Licenses"),
                                         content);
        licenses->setObjectName(u"openSourceLicenses"_s);
        licenses->setFlat(true);
        licenses->setFont(uiFont(12));
        licenses->setCursor(Qt::PointingHandCursor);
        licenses->setStyleSheet(u"QPushButton{padding:3px 10px;border-radius:6px;color:rgba(255,255,255,217);}"_s);
        licenses->setAutoDefault(false);
        licenses->setDefault(false);
        connect(licenses, &QPushButton::clicked, this, [this] {
            // Lives on the stack: exec() blocks until the notices are closed, and they are
            // destroyed on return.
            OpenSourceLicensesDialog notices(this);
            notices.exec();
        });
        row->addWidget(licenses);
        row->addStretch();
        sections->addLayout(row);
    }
    // Takes up the spare height, so the sections above keep their natural size when the backend
    // hides some of them.
    sections->addStretch();

    auto* footer = new QWidget(this);
    footer->setObjectName(u"detectionSettingsFooter"_s);
    // The name selector confines the dark background to the footer itself; a bare rule would also
    // be inherited by the button inside it.
    footer->setStyleSheet(u"QWidget#detectionSettingsFooter{background:#080808;}"_s);
    auto* footerLayout = new QHBoxLayout(footer);
    footerLayout->setContentsMargins(24, 12, 24, 12);
    footerLayout->addStretch();
    auto* done = new QPushButton(tr("Done"), footer);
    done->setObjectName(QString::fromLatin1(kDoneButton));
    done->setCursor(Qt::PointingHandCursor);
    done->setStyleSheet(
        u"QPushButton{background:%1;color:white;border:none;border-radius:6px;padding:6px 16px;}"_s.arg(
            kAccent.name()));
    // accept() ends in done(), so this button is held back by the busy check there too.
    connect(done, &QPushButton::clicked, this, &QDialog::accept);
    footerLayout->addWidget(done);
    root->addWidget(footer);

    // Sets the first visibility for the stored backend, now that the sections exist. The row
    // handlers call this again only when a choice changes.
    updateSections();
}

DetectionSettingsDialog::~DetectionSettingsDialog() = default;

// accept() and reject() both arrive here, and Escape and the window's close button lead to
// reject(), so this one check covers the ways of closing. While the song bank card is busy the
// call is dropped and the dialog stays open.
void DetectionSettingsDialog::done(int result)
{
    if (songBankCard_ && songBankCard_->isBusy())
        return;
    QDialog::done(result);
}

void DetectionSettingsDialog::reload()
{
    // Without a controller the settings are still written; there is just no running transcriber to
    // tell.
    if (controller_)
        controller_->reloadBackend();
}

QString DetectionSettingsDialog::currentBackend() const
{
    const QAbstractButton* checked = backendRows_ ? backendRows_->checkedButton() : nullptr;
    // Falls back to the same default that an unset key gets, so the sections match a usable
    // backend even when no row is checked.
    return checked ? checked->property("bid").toString() : kDefaultBackend;
}

void DetectionSettingsDialog::updateSections()
{
    // Called while the rows are still being built, before the sections exist.
    if (!modelSection_ || !deepgramSection_ || !audioInputSection_)
        return;
    const QString backend = currentBackend();
    // The audio input is hidden only for "stub", which uses no microphone. With "deepgram"
    // checked, for example, the Deepgram and audio input sections show and the model section does
    // not.
    modelSection_->setVisible(backend == u"whisperkit"_s);
    deepgramSection_->setVisible(backend == u"deepgram"_s);
    audioInputSection_->setVisible(backend != u"stub"_s);
}

void DetectionSettingsDialog::languageChanged(const QString& value)
{
    // Has to come first: the refreshes below read the language from the settings, not from the
    // argument.
    QSettings().setValue(kLanguageKey, value);
    reload();
    // Reconciling may settle on another model for the new language; when it returns true, the
    // backend is reloaded a second time to pick that up.
    if (reconcileDetectionModel())
        reload();
    // Refreshed after reconciling, so that the note, the checked row and the path line describe
    // the settings as they now stand.
    modelSection_->refreshModelNote();
    modelSection_->refreshModelSection();
    languageHint_->setText(languageHintText(value));
}

// Sets icon, text and colour together, so the line never mixes the two states. It needs the two
// labels to exist already.
void DetectionSettingsDialog::setCloudReady(bool ready)
{
    const QColor colour = ready ? QColor(0x22, 0xc5, 0x5e) : QColor(0xf5, 0x9e, 0x0b);
    cloudIcon_->setPixmap(tintedSvgPixmap(ready ? u"checkmark"_s : u"exclamationmark.triangle.fill"_s, colour, 13));
    cloudText_->setText(ready ? u"Cloud transcription is ready — managed by Kelvane, no key needed. Lower latency than "
                                u"on-device."_s
                              : u"Sign in to use cloud transcription — it's managed by Kelvane, no key needed. Use "
                                u"WhisperKit (on-device) in the meantime."_s);
    // The ready text is a soft white rather than the icon's green, while the sign-in text shares
    // the icon's amber. HexArgb is needed for the white because the plain name() would drop its
    // alpha.
    cloudText_->setStyleSheet(u"color:%1;background:transparent;"_s.arg(
        ready ? white(178).name(QColor::HexArgb) : colour.name()));
}

void DetectionSettingsDialog::showModelSection()
{
    if (!modelSection_)
        return;
    // Zero margins scroll just far enough to bring the section into view, and not at all when it
    // is already fully visible.
    scroll_->ensureWidgetVisible(modelSection_, 0, 0);
    modelSection_->setFocus(Qt::OtherFocusReason);
}

} // namespace ryx
