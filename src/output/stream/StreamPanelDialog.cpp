/*
 * Lets the operator choose the screen, camera, microphone, destination and quality of a live
 * stream, and start or stop it through StreamController. The constructor builds the sections from
 * top to bottom, then connects the controller's signals, applies the saved camera and asks the
 * keychain for the stream key. Picker choices are saved to QSettings as they change, while the key
 * goes to the keychain with a copy in runKey(). An address that contains a key is split, and the
 * key moves to its own field. Status comes back through statusChanged, failed and framePushed,
 * which update the button and the status line.
 */
#include "output/stream/StreamPanelDialog.h"

#include "engine/KelvaneEngine.h"
#include "model/KeepSetting.h"
#include "model/secrets/SecretStore.h"
#include "output/OutputBus.h"
#include "output/ScreenScene.h"
#include "output/stream/StreamController.h"
#include "output/stream/StreamUrl.h"
#include "render/widgets/Fonts.h"
#include "render/widgets/PasswordReveal.h"
#include "render/widgets/RyxSwitch.h"
#include "render/widgets/TintedSvg.h"
#include "render/widgets/WidgetFactories.h"

#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSettings>
#include <QVBoxLayout>

#include <functional>

using namespace Qt::StringLiterals;

namespace ryx {

namespace {

const QColor kAccent(200, 16, 46);
const QColor kLiveGreen(34, 197, 94);
const QColor kAmber(245, 158, 11);
const QString kFieldBackground = u"#1a1a1a"_s;
const QString kBorder = u"#2a2a2a"_s;

// These strings are the names under which choices persist between runs, so renaming one makes the
// saved choice fall back to its default.
const QString kScreenKey = u"program/screenID"_s;
const QString kCameraEnabledKey = u"stream/cameraEnabled"_s;
const QString kCameraIdKey = u"stream/cameraId"_s;
const QString kMicKey = u"stream/micId"_s;
const QString kUrlKey = u"stream/rtmpUrl"_s;
// Only ever read, to move a key kept there by an earlier version into the keychain.
const QString kLegacyKeyKey = u"stream/rtmpKey"_s;
const QString kResolutionKey = u"stream/resolution"_s;
const QString kBitrateKey = u"stream/bitrateKbps"_s;
const QString kDefaultUrl = u"rtmp://a.rtmp.youtube.com/live2"_s;

// The keychain entry of the stream key.
const QString kKeySecretName = u"stream/rtmpKey"_s;

// Fills the bitrate picker in this order. A saved rate is looked up among these values, so
// removing one sends whoever had it saved to the first entry.
constexpr int kBitrates[] = {1500, 2500, 4500, 6000};

// The key as this run last had it: filled from the keychain, or by the operator when no
// keychain answers, so later dialogs of the same run still have it.
struct RunKey {
    // Tells "no key learned yet" from "the key is known to be empty"; an empty string alone could
    // not.
    bool known = false;
    QString key;
};

// The function-local static outlives each dialog, which is how a key entered in one dialog reaches
// the next one without the keychain. It is lost when the process ends.
RunKey& runKey()
{
    static RunKey key;
    return key;
}

// The colours go in as numbered places because the field background is needed twice, for the
// closed picker and for its open list.
QString pickerStyle()
{
    return u"QComboBox{background:%1;color:white;border:1px solid %2;border-radius:4px;padding:6px 8px;}"
           "QComboBox::drop-down{border:none;} QComboBox QAbstractItemView{background:%1;color:white;"
           "selection-background-color:%3;}"_s.arg(kFieldBackground, kBorder, u"#c8102e"_s);
}

void stylePicker(QComboBox* picker)
{
    // A long device name is cut in the closed picker, not allowed to widen the dialog.
    picker->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    // Under the policy above, the width follows this count of characters and not the longest
    // entry.
    picker->setMinimumContentsLength(12);
    picker->setFont(uiFont(12));
    picker->setCursor(Qt::PointingHandCursor);
    picker->setStyleSheet(pickerStyle());
}

void styleField(QLineEdit* field)
{
    field->setFont(uiFont(12));
    field->setStyleSheet(u"QLineEdit{background:%1;color:white;border:1px solid %2;border-radius:4px;padding:7px 8px;}"_s
                             .arg(kFieldBackground, kBorder));
}

// The returned layout is already inside body, so widgets the caller adds to it get their parent
// from there and need no explicit one.
QVBoxLayout* addSection(QVBoxLayout* body, const QString& caption)
{
    auto* section = new QVBoxLayout;
    section->setSpacing(8);
    section->addWidget(makeMonoLabel(caption.toUpper(), 10, 1.5, QColor(255, 255, 255, 128)));
    body->addLayout(section);
    return section;
}

QLabel* fieldCaption(const QString& text)
{
    return makeMonoLabel(text, 9, 0, QColor(255, 255, 255, 115));
}

// Starting, live and reconnecting all have a broadcast that Stop ends.
bool isActive(StreamController::Status status)
{
    // Idle, Stopping and Error count as inactive: in those states the button reads Go Live, a
    // click calls goLive, and the destination fields can be edited.
    return status == StreamController::Starting || status == StreamController::Live
        || status == StreamController::Reconnecting;
}

} // namespace

// Fills itself once, just before its list first opens.
class StreamPanelDialog::LazyCombo : public QComboBox {
public:
    using QComboBox::QComboBox;

    void setPopulate(std::function<void()> populate) { m_populate = std::move(populate); }

    void showPopup() override
    {
        // The callback is moved out of the member before it runs, so the member is already empty
        // during the call and a second opening of the list skips it. The popup then opens at once
        // with the entries it has; sources listed on the other thread arrive later through
        // fillCameraPicker.
        if (m_populate)
            std::exchange(m_populate, {})();
        QComboBox::showPopup();
    }

private:
    std::function<void()> m_populate;
};

StreamPanelDialog::StreamPanelDialog(StreamController* controller, KelvaneEngine* engine, QWidget* parent)
    : QDialog(parent)
    , m_controller(controller)
    , m_engine(engine)
{
    setWindowTitle(tr("Stream"));
    setFixedSize(460, 560);
    setStyleSheet(u"QDialog{background:%1;}"_s.arg(QColor(8, 8, 8).name()));

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);

    auto* header = new QHBoxLayout;
    header->setContentsMargins(12, 12, 12, 12);
    header->setSpacing(8);
    auto* icon = new QLabel;
    icon->setPixmap(tintedSvgPixmap(u"dot.radiowaves.left.and.right"_s, kAccent, 14));
    header->addWidget(icon);
    header->addWidget(makeMonoLabel(tr("STREAM"), 13, 2, Qt::white));
    header->addStretch();
    auto* close = new QPushButton(u"✕"_s);
    close->setObjectName(u"streamClose"_s);
    close->setCursor(Qt::PointingHandCursor);
    // Enter in a field finishes the edit; it neither closes the dialog nor goes live.
    close->setAutoDefault(false);
    close->setStyleSheet(
        u"QPushButton{border:none;background:transparent;color:rgba(255,255,255,0.4);font-size:15px;}"_s);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    header->addWidget(close);
    outer->addLayout(header);

    auto* divider = new QFrame;
    divider->setFixedHeight(1);
    divider->setStyleSheet(u"background:%1;"_s.arg(kBorder));
    outer->addWidget(divider);

    auto* scroll = new QScrollArea;
    // Makes the body follow the scroll area's width, so wrapped labels break at the dialog's edge
    // and only the height scrolls.
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* body = new QWidget;
    // Passing body installs this as its layout. The build methods fetch it with body->layout() and
    // cast it to QVBoxLayout without a check, so it must stay that type and exist before they run.
    auto* bodyLayout = new QVBoxLayout(body);
    bodyLayout->setContentsMargins(16, 16, 16, 16);
    bodyLayout->setSpacing(16);
    scroll->setWidget(body);
    outer->addWidget(scroll, 1);

    // The call order is the order on screen. All four must run before the connections and calls
    // below, since refresh, applyCamera and loadStreamKey use the widgets created here without
    // null checks.
    buildScreenSection(body);
    buildVideoSection(body);
    buildAudioSection(body);
    buildDestinationSection(body);
    bodyLayout->addStretch();

    connect(m_controller, &StreamController::statusChanged, this, &StreamPanelDialog::refresh);
    connect(m_controller, &StreamController::framePushed, this, [this](qint64 total) {
        // A frame count can still arrive after the broadcast has left Live; without this check it
        // would overwrite the idle text or a failure's reason.
        if (m_controller->status() == StreamController::Live)
            m_status->setText(tr("Live · %1 frames").arg(total));
    });
    connect(m_controller, &StreamController::failed, this,
            [this](const QString& reason) { showFailure(reason, kAccent); });

    // The camera widgets got their saved values before their signals were connected, so nothing
    // has been applied yet. This call hands the saved camera to the controller, which means that
    // merely opening the dialog opens it.
    applyCamera();
    // Brings the button and fields in line with a broadcast that was already running when the
    // dialog opened, as no statusChanged would announce it.
    refresh();
    loadStreamKey();
    // An address saved whole by an earlier version gives its key up the same way.
    moveKeyOutOfUrl();
}

StreamPanelDialog::~StreamPanelDialog() = default;

void StreamPanelDialog::buildScreenSection(QWidget* body)
{
    const QList<Screen> screens = m_engine->screenModel.screensWithRole(int(ScreenRole::Audience));
    // With fewer than two audience screens there is nothing to choose, so the section is left out.
    // m_screenNote is then not created, which is why setScreenNote is called only from within this
    // method and its handler.
    if (screens.size() < 2)
        return;
    QVBoxLayout* section = addSection(static_cast<QVBoxLayout*>(body->layout()), tr("Stream shows"));
    auto* picker = new QComboBox;
    picker->setObjectName(u"streamScreen"_s);
    stylePicker(picker);
    const QString current = programScreenId(*m_engine);
    for (const Screen& screen : screens) {
        picker->addItem(screen.name, screen.id);
        // The entry just added is the last one, hence count() - 1. If no screen matches, the
        // picker stays on its first entry, and nothing is saved until the operator changes it.
        if (screen.id == current)
            picker->setCurrentIndex(picker->count() - 1);
    }
    section->addWidget(picker);
    m_screenNote = makeLabel(QString(), 10, QColor(255, 255, 255, 115), true);
    m_screenNote->setObjectName(u"streamScreenNote"_s);
    section->addWidget(m_screenNote);
    setScreenNote(picker->currentData().toString());
    // Connected after the entries are in, because adding the first item already changes the index
    // and would save that screen as the operator's choice.
    connect(picker, &QComboBox::currentIndexChanged, this, [this, picker] {
        const QString id = picker->currentData().toString();
        // Saved before the change is announced, so a listener that reads the setting in response
        // finds the new id.
        QSettings().setValue(kScreenKey, id);
        emit OutputBus::instance()->changed(u"program"_s);
        setScreenNote(id);
    });
}

void StreamPanelDialog::setScreenNote(const QString& screenId)
{
    // Looks up the theme assigned to the chosen screen, not the one being edited or shown
    // elsewhere, as the note describes how that screen's text goes out.
    const Theme& theme = m_engine->themeOrActive(m_engine->themeIdForScreen(screenId));
    if (theme.contentLowerThirds && theme.contentLowerThirds->enabled)
        m_screenNote->setText(tr("Lyrics and verses go out as lower thirds."));
    else
        m_screenNote->setText(tr("Lyrics and verses go out full screen. Turn on lower thirds in a theme and give "
                                 "this screen that theme to stream the broadcast look."));
}

void StreamPanelDialog::buildVideoSection(QWidget* body)
{
    QSettings settings;
    QVBoxLayout* section = addSection(static_cast<QVBoxLayout*>(body->layout()), tr("Video Input"));

    m_cameraSwitch = new RyxSwitch(tr("Show camera as program layer"));
    m_cameraSwitch->setObjectName(u"streamCameraSwitch"_s);
    m_cameraSwitch->setFont(uiFont(12));
    m_cameraSwitch->setStyleSheet(u"QCheckBox{color:white;}"_s);
    // On by default, so a first run with no saved setting shows the picker enabled with "None"
    // chosen.
    m_cameraSwitch->setChecked(settings.value(kCameraEnabledKey, true).toBool());
    section->addWidget(m_cameraSwitch);

    m_camera = new LazyCombo;
    m_camera->setObjectName(u"streamCamera"_s);
    stylePicker(m_camera);
    // Entry 0 carries an empty id, which applyCamera and fillCameraPicker read as "no camera".
    m_camera->addItem(tr("None (slide only)"), QString());
    const QString saved = settings.value(kCameraIdKey).toString();
    if (!saved.isEmpty()) {
        // The display name is not known until the sources are listed, so the id stands in as its
        // own label. Having the entry at all lets the constructor's applyCamera open the saved
        // camera without waiting for a listing.
        m_camera->addItem(saved, saved);
        m_camera->setCurrentIndex(1);
    }
    m_camera->setPopulate([this] { listVideoSources(); });
    section->addWidget(m_camera);

    m_cameraNote = new QLabel;
    m_cameraNote->setObjectName(u"streamCameraNote"_s);
    m_cameraNote->setMinimumHeight(150);
    m_cameraNote->setAlignment(Qt::AlignCenter);
    m_cameraNote->setWordWrap(true);
    m_cameraNote->setFont(uiFont(11));
    m_cameraNote->setStyleSheet(
        u"background:#000;border:1px solid %1;border-radius:4px;color:rgba(255,255,255,0.4);"_s.arg(kBorder));
    section->addWidget(m_cameraNote);

    // The switch and the picker share one handler that reads both widgets afresh, so it does not
    // matter which of them changed.
    connect(m_cameraSwitch, &QCheckBox::toggled, this, &StreamPanelDialog::applyCamera);
    connect(m_camera, &QComboBox::currentIndexChanged, this, &StreamPanelDialog::applyCamera);
    connect(m_controller, &StreamController::videoSourcesListed, this, &StreamPanelDialog::fillCameraPicker);
}

// Listing may wait on the network for NDI sources: the controller lists on a thread of its
// own and the picker fills when it answers.
void StreamPanelDialog::listVideoSources()
{
    m_controller->listVideoSourcesLater();
}

// Rebuilt without passing through other entries, so the live camera is never closed by
// it; the choice is applied again only if the rebuild changed it.
void StreamPanelDialog::fillCameraPicker(const QList<QPair<QString, QString>>& sources)
{
    // Kept to compare with the choice after the rebuild; clear() below wipes it from the picker.
    const QString before = m_camera->currentData().toString();
    const QString saved = QSettings().value(kCameraIdKey).toString();
    // The saved id wins over the picker's own, which is used only when nothing is saved.
    const QString wanted = saved.isEmpty() ? before : saved;
    {
        // clear() and the first addItem each change the current index. Unblocked, they would run
        // applyCamera with an empty id, which would switch the camera off and save "None" over the
        // choice.
        const QSignalBlocker blocker(m_camera);
        m_camera->clear();
        m_camera->addItem(tr("None (slide only)"), QString());
        for (const auto& [id, name] : sources)
            m_camera->addItem(name, id);
        // findData gives -1 for an id missing from the list. For example, with sources A and B and
        // a wanted C, the index is -1, C is appended as entry 3 after "None", A and B, and is then
        // selected.
        int index = wanted.isEmpty() ? 0 : m_camera->findData(wanted);
        // A source that does not answer now stays chosen: it may come back, and the
        // operator's choice is not dropped by looking at the list.
        if (index < 0) {
            m_camera->addItem(wanted, wanted);
            index = m_camera->count() - 1;
        }
        m_camera->setCurrentIndex(index);
    }
    // The blocker is gone by now but its signals were dropped, not delayed, so a real change has
    // to be applied by hand.
    if (m_camera->currentData().toString() != before)
        applyCamera();
}

void StreamPanelDialog::applyCamera()
{
    const bool enabled = m_cameraSwitch->isChecked();
    m_camera->setEnabled(enabled);
    // The picker's choice and the id to open are kept apart: the choice is saved even with the
    // switch off, so switching on again brings back the same camera.
    const QString chosen = m_camera->currentData().toString();
    const QString id = enabled ? chosen : QString();
    QSettings settings;
    keepSetting(settings, kCameraEnabledKey, enabled);
    keepSetting(settings, kCameraIdKey, chosen);
    // An empty id is passed on too, both for the switch being off and for "None"; that is how a
    // camera that was open before gets replaced by none.
    m_controller->openCamera(id);
    if (!enabled)
        m_cameraNote->setText(tr("Camera off"));
    else if (id.isEmpty())
        m_cameraNote->setText(tr("Slide only — no camera selected"));
    else
        m_cameraNote->setText(u"● %1"_s.arg(m_camera->currentText()));
}

void StreamPanelDialog::buildAudioSection(QWidget* body)
{
    QVBoxLayout* section = addSection(static_cast<QVBoxLayout*>(body->layout()), tr("Audio Input"));
    m_microphone = new QComboBox;
    m_microphone->setObjectName(u"streamMicrophone"_s);
    stylePicker(m_microphone);
    m_microphone->addItem(tr("None (no audio)"), QString());
    for (const auto& [id, description] : m_controller->audioSources())
        m_microphone->addItem(description, id);
    // findData gives -1 for a saved microphone that is not connected and 0 for "None"; both leave
    // the picker on "None". The saved id is not overwritten, as the signal is connected further
    // down, so the device is chosen again the next time the dialog opens with it present.
    const int saved = m_microphone->findData(QSettings().value(kMicKey).toString());
    if (saved > 0)
        m_microphone->setCurrentIndex(saved);
    // Setting the index above reached no handler, so the controller is told the starting choice
    // here.
    m_controller->setMicrophone(m_microphone->currentData().toString());
    section->addWidget(m_microphone);
    section->addWidget(makeLabel(tr("Mic, audio interface, mixer, or loopback (e.g. BlackHole) encoded as AAC "
                                    "alongside the video. None streams picture only — most platforms reject a "
                                    "video-only ingest."),
                                 10, QColor(255, 255, 255, 110), true));
    connect(m_microphone, &QComboBox::currentIndexChanged, this, [this] {
        const QString id = m_microphone->currentData().toString();
        QSettings().setValue(kMicKey, id);
        m_controller->setMicrophone(id);
    });
}

void StreamPanelDialog::buildDestinationSection(QWidget* body)
{
    QSettings settings;
    QVBoxLayout* section = addSection(static_cast<QVBoxLayout*>(body->layout()), tr("RTMP Destination"));

    section->addWidget(fieldCaption(tr("SERVER URL")));
    m_url = new QLineEdit(settings.value(kUrlKey, kDefaultUrl).toString());
    m_url->setObjectName(u"streamUrl"_s);
    // The baseline for telling a paste from typing. Each place that sets the address in code must
    // update it too, or the next keystroke is measured against an old length.
    m_urlLength = m_url->text().size();
    m_url->setPlaceholderText(u"rtmp://…"_s);
    // Right to left, the slashes and colons of an address or key would move to its other end.
    m_url->setLayoutDirection(Qt::LeftToRight);
    styleField(m_url);
    section->addWidget(m_url);
    m_urlNote = makeLabel(QString(), 10, kAmber, true);
    m_urlNote->setObjectName(u"streamUrlNote"_s);
    m_urlNote->hide();
    section->addWidget(m_urlNote);

    section->addWidget(fieldCaption(tr("STREAM KEY")));
    m_key = new QLineEdit;
    m_key->setObjectName(u"streamKey"_s);
    m_key->setEchoMode(QLineEdit::Password);
    m_key->setPlaceholderText(tr("stream key"));
    m_key->setLayoutDirection(Qt::LeftToRight);
    styleField(m_key);
    addPasswordRevealAction(m_key);
    section->addWidget(m_key);

    auto* quality = new QHBoxLayout;
    quality->setSpacing(12);
    auto* resolutionColumn = new QVBoxLayout;
    resolutionColumn->setSpacing(2);
    resolutionColumn->addWidget(fieldCaption(tr("RESOLUTION")));
    m_resolution = new QComboBox;
    m_resolution->setObjectName(u"streamResolution"_s);
    stylePicker(m_resolution);
    m_resolution->addItems({u"720p"_s, u"1080p"_s});
    // The picker is not editable, so a saved text that matches neither entry is ignored and 720p
    // stays selected.
    m_resolution->setCurrentText(settings.value(kResolutionKey, u"720p"_s).toString());
    resolutionColumn->addWidget(m_resolution);
    auto* bitrateColumn = new QVBoxLayout;
    bitrateColumn->setSpacing(2);
    bitrateColumn->addWidget(fieldCaption(tr("BITRATE")));
    m_bitrate = new QComboBox;
    m_bitrate->setObjectName(u"streamBitrate"_s);
    stylePicker(m_bitrate);
    for (int kbps : kBitrates)
        m_bitrate->addItem(tr("%1 kbps").arg(kbps), kbps);
    // A saved rate that is not in the table gives -1 and leaves the first entry: 3000 would show
    // as 1500 kbps. With nothing saved, 2500 is looked up and found.
    const int savedRate = m_bitrate->findData(settings.value(kBitrateKey, 2500).toInt());
    if (savedRate >= 0)
        m_bitrate->setCurrentIndex(savedRate);
    bitrateColumn->addWidget(m_bitrate);
    quality->addLayout(resolutionColumn, 1);
    quality->addLayout(bitrateColumn, 1);
    section->addLayout(quality);

    m_goLive = new QPushButton;
    m_goLive->setObjectName(u"streamGoLive"_s);
    m_goLive->setCursor(Qt::PointingHandCursor);
    m_goLive->setAutoDefault(false);
    m_goLive->setFont(monoFontSpaced(13, 1));
    m_goLive->setMinimumHeight(38);
    connect(m_goLive, &QPushButton::clicked, this, &StreamPanelDialog::goLiveClicked);
    section->addWidget(m_goLive);

    auto* statusRow = new QHBoxLayout;
    statusRow->setSpacing(6);
    m_statusDot = new QLabel(u"●"_s);
    m_statusDot->setObjectName(u"streamStatusDot"_s);
    statusRow->addWidget(m_statusDot, 0, Qt::AlignTop);
    m_status = makeMonoLabel(tr("Idle"), 10, 0, QColor(255, 255, 255, 140));
    m_status->setObjectName(u"streamStatus"_s);
    // A failure's reason can be a sentence or two: it wraps inside the dialog.
    m_status->setWordWrap(true);
    statusRow->addWidget(m_status, 1);
    section->addLayout(statusRow);

    // A pasted address comes apart at once; one typed comes apart when editing ends. The
    // settings only ever get the server part.
    connect(m_url, &QLineEdit::textEdited, this, [this](const QString& text) {
        // Split on every edit, so that even a half-typed address with a key in it is saved without
        // the key.
        const StreamUrlParts parts = splitStreamUrl(text);
        // Growth of more than one character in one edit counts as a paste: from 10 to 11
        // characters is typing, from 10 to 45 is a paste. Splitting while the operator types would
        // take the key away after its first character.
        const bool pasted = text.size() - m_urlLength > 1;
        m_urlLength = text.size();
        if (pasted && !parts.key.isEmpty())
            moveKeyOutOfUrl();
        else
            QSettings().setValue(kUrlKey, parts.server);
    });
    // Catches a typed address, or a paste that did not lengthen the text enough to be noticed
    // above.
    connect(m_url, &QLineEdit::editingFinished, this, &StreamPanelDialog::moveKeyOutOfUrl);
    // textEdited fires for the operator's edits only, not for setText, so filling in the key from
    // the keychain does not mark it as edited.
    connect(m_key, &QLineEdit::textEdited, this, [this] { m_keyEdited = true; });
    connect(m_key, &QLineEdit::editingFinished, this, &StreamPanelDialog::storeStreamKey);
    connect(m_resolution, &QComboBox::currentTextChanged, this,
            [](const QString& text) { QSettings().setValue(kResolutionKey, text); });
    connect(m_bitrate, &QComboBox::currentIndexChanged, this,
            [this] { QSettings().setValue(kBitrateKey, m_bitrate->currentData().toInt()); });
}

// Runs at startup, after a paste and when editing of the address ends. It does nothing when the
// address has no key, so repeated calls are harmless and a key already in its field stays.
void StreamPanelDialog::moveKeyOutOfUrl()
{
    const StreamUrlParts parts = splitStreamUrl(m_url->text());
    if (parts.key.isEmpty())
        return;
    // setText does not emit textEdited, so this does not re-enter the handler that may have called
    // here.
    m_url->setText(parts.server);
    m_urlLength = parts.server.size();
    QSettings().setValue(kUrlKey, parts.server);
    m_key->setText(parts.key);
    // Marks the key as the operator's own. storeStreamKey would otherwise return without storing
    // it, and a keychain answer that comes later would replace it in the field.
    m_keyEdited = true;
    storeStreamKey();
    m_urlNote->setText(tr("The stream key was taken out of this address and put in the Stream Key field below."));
    m_urlNote->show();
}

void StreamPanelDialog::goLiveClicked()
{
    // One button does both jobs; the controller's status decides which, not the button's text.
    if (isActive(m_controller->status())) {
        m_controller->stop();
        return;
    }
    QString url = m_url->text().trimmed();
    const QString key = m_key->text().trimmed();
    // An empty key leaves the address as it is. Otherwise exactly one slash joins the two: "live2"
    // and "live2/" with the key "abc" both end in "live2/abc".
    if (!key.isEmpty()) {
        if (!url.endsWith(u'/'))
            url += u'/';
        url += key;
    }
    // Anything other than 1080p means 1280 by 720. The quality is set before goLive because the
    // controller applies it to the next broadcast it starts.
    const bool fullHd = m_resolution->currentText() == u"1080p"_s;
    m_controller->setVideoQuality(fullHd ? 1920 : 1280, fullHd ? 1080 : 720, m_bitrate->currentData().toInt());
    m_controller->goLive(url);
}

// Reads the status from the controller and takes no argument, so the constructor can call it as
// well as the statusChanged signal.
void StreamPanelDialog::refresh()
{
    const StreamController::Status status = m_controller->status();
    const bool live = status == StreamController::Live;
    const bool active = isActive(status);
    m_goLive->setText(active ? tr("Stop Stream") : tr("Go Live"));
    m_goLive->setStyleSheet(u"QPushButton{background:%1;color:white;border:none;border-radius:4px;padding:9px 0;}"_s
                                .arg((live ? kLiveGreen : kAccent).name()));
    // The alpha has to be part of the colour's name: white at 64 becomes #40ffffff, while the
    // plain name would give an opaque white dot.
    m_statusDot->setStyleSheet(u"color:%1;background:transparent;font-size:11px;"_s.arg(
        (live ? kLiveGreen : QColor(255, 255, 255, 64)).name(QColor::HexArgb)));
    // A failure's reason stays readable through the status changes that follow it, instead of
    // being replaced by "Idle" at once.
    if (m_lastFailure.isEmpty()) {
        m_status->setText(live ? tr("Live") : tr("Idle"));
        m_status->setStyleSheet(u"color:rgba(255,255,255,0.55);background:transparent;"_s);
    }
    // Going live ends the failure's hold on the status line; the next frame count replaces its
    // text.
    if (live)
        m_lastFailure.clear();
    // A running broadcast (and its reconnects) keeps the destination and quality it
    // started with.
    for (QWidget* field : std::initializer_list<QWidget*>{m_url, m_key, m_resolution, m_bitrate})
        field->setEnabled(!active);
}

void StreamPanelDialog::showFailure(const QString& reason, const QColor& color)
{
    // Remembered as well as shown, since refresh leaves the status line alone while this is not
    // empty. Red marks a failed stream, amber a keychain problem that does not stop the operator
    // from streaming.
    m_lastFailure = reason;
    m_status->setText(reason);
    m_status->setStyleSheet(u"color:%1;background:transparent;"_s.arg(color.name()));
}

// The key: from the keychain; failing that from this run's memory. A key an earlier version
// kept in the settings moves into the keychain and leaves the settings once it is there.
void StreamPanelDialog::loadStreamKey()
{
    // Shows this run's key at once, before the keychain has answered. Setting m_storedKey along
    // with it keeps an untouched key from being written again.
    if (runKey().known) {
        m_key->setText(runKey().key);
        m_storedKey = runKey().key;
    }
    SecretStore::read(kKeySecretName, this, [this](const SecretStore::Result& result) {
        QSettings settings;
        const bool hasLegacy = settings.contains(kLegacyKeyKey);
        const QString legacy = settings.value(kLegacyKeyKey).toString();
        switch (result.status) {
        case SecretStore::Status::Ok:
            // The keychain's own entry takes precedence, so a leftover copy in the settings is
            // removed without being compared.
            if (hasLegacy)
                settings.remove(kLegacyKeyKey);
            keyAnswered(result.secret);
            break;
        case SecretStore::Status::NotFound:
            if (!hasLegacy) {
                keyAnswered(QString());
                break;
            }
            // The settings copy is removed only after the write has succeeded; if it fails, the
            // copy stays and the move is tried again when a later dialog finds no keychain entry.
            SecretStore::write(kKeySecretName, legacy, this, [this, legacy](const SecretStore::Result& moved) {
                if (moved.status == SecretStore::Status::Ok)
                    QSettings().remove(kLegacyKeyKey);
                else
                    keychainUnavailable();
            });
            // The old key is usable whether or not the move succeeds, so the field is filled
            // without depending on the result.
            keyAnswered(legacy);
            break;
        case SecretStore::Status::Unavailable:
            // A key already known to this run may be newer than the settings copy, so the copy is
            // used only when there is none.
            if (!runKey().known && hasLegacy)
                keyAnswered(legacy);
            keychainUnavailable();
            break;
        }
    });
}

void StreamPanelDialog::keyAnswered(const QString& key)
{
    runKey() = {true, key};
    // Records what the store holds, even when the field keeps something else. If the operator has
    // typed over it, the two differ and the next storeStreamKey writes the typed key.
    m_storedKey = key;
    // What the operator typed meanwhile wins; it is stored when editing ends.
    if (!m_keyEdited)
        m_key->setText(key);
}

// Called when editing ends, after a key is taken out of the address, and when the dialog closes.
void StreamPanelDialog::storeStreamKey()
{
    const QString key = m_key->text();
    // Both conditions guard the keychain: a key the operator never touched is not written back,
    // even while the field is still empty because the read has not answered, and an unchanged one
    // is not written twice.
    if (!m_keyEdited || key == m_storedKey)
        return;
    // Updated before the write is answered, so the call from done() right after editingFinished
    // finds nothing left to do. The run's copy is set here too and keeps the key usable if the
    // write fails.
    m_storedKey = key;
    runKey() = {true, key};
    auto answered = [this](const SecretStore::Result& result) {
        if (result.status != SecretStore::Status::Ok)
            keychainUnavailable();
    };
    // Clearing the field removes the keychain entry, so no empty secret is stored.
    if (key.isEmpty())
        SecretStore::remove(kKeySecretName, this, answered);
    else
        SecretStore::write(kKeySecretName, key, this, answered);
}

void StreamPanelDialog::keychainUnavailable()
{
    showFailure(tr("Couldn't keep the stream key in the system keychain; it is used until Kelvane closes."), kAmber);
}

// Accepting and rejecting a QDialog both end here, including the close button and Escape, so a key
// still being edited is stored whichever way the dialog is closed.
void StreamPanelDialog::done(int result)
{
    storeStreamKey();
    QDialog::done(result);
}

} // namespace ryx
