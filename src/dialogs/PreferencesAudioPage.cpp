// The Audio and Detection pages: the transcription input list and the way to the detection
// settings dialog.
#include "dialogs/PreferencesDialog.h"

#include "detection/DetectionController.h"
#include "render/widgets/Fonts.h"
#include "render/widgets/TintedSvg.h"
#include "render/widgets/WidgetFactories.h"

#include <QAudioDevice>
#include <QBoxLayout>
#include <QLabel>
#include <QMediaDevices>
#include <QPushButton>
#include <QScrollArea>
#include <QSettings>
#include <QTimer>
#include <QToolButton>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace ryx {

namespace {

// Holds the id of the chosen input as text. An empty or absent value means the system default is
// followed.
const QString kAudioInputKey = u"detection/audioInputId"_s;
// The same red as the active row's background tint, which spells it out as 200,16,46.
inline constexpr QColor kActiveColor{0xC8, 0x10, 0x2E};

QPushButton* detectionSettingsButton()
{
    // The button passes itself to the settings call, so the page needs no pointer of its own to
    // it. Both the Audio and the Detection page use this one.
    auto* button = makePrimaryButton(PreferencesDialog::tr("Open Detection Settings…"));
    QObject::connect(button, &QPushButton::clicked, button, [button] { openDetectionSettings(button); });
    return button;
}

QLabel* styledLabel(const QString& text, const QFont& font, const QString& styleSheet)
{
    auto* label = new QLabel(text);
    label->setFont(font);
    label->setStyleSheet(styleSheet);
    return label;
}

// The default input first, then by description regardless of case; equal ones keep the
// system's order.
QList<QAudioDevice> sortedInputs(QList<QAudioDevice> inputs, const QByteArray& defaultId)
{
    // With "webcam" as the default beside "Line In" and "built-in mic", the result is webcam,
    // built-in mic, Line In. When just one of a pair is the default, it wins; otherwise the
    // descriptions decide. If no device matches defaultId, the list is simply alphabetical.
    std::stable_sort(inputs.begin(), inputs.end(), [&defaultId](const QAudioDevice& a, const QAudioDevice& b) {
        const bool aDefault = a.id() == defaultId;
        const bool bDefault = b.id() == defaultId;
        if (aDefault != bDefault)
            return aDefault;
        return a.description().compare(b.description(), Qt::CaseInsensitive) < 0;
    });
    return inputs;
}

// One device as a single clickable row: a tool button with no text of its own, carrying a layout
// of labels. The labels let mouse presses through to the button, so a click anywhere on the row
// counts. The caller connects the click; default and active are separate marks, and a row can have
// both, one or neither.
QToolButton* inputRow(const QAudioDevice& input, bool isDefault, bool active)
{
    auto* row = new QToolButton;
    row->setObjectName(u"AudioInRow"_s);
    row->setCursor(Qt::PointingHandCursor);
    row->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    row->setStyleSheet(u"QToolButton#AudioInRow{border:none;border-radius:4px;background:%1;}"_s.arg(
        active ? u"rgba(200,16,46,0.12)"_s : u"#1a1a1a"_s));

    auto* inner = new QHBoxLayout(row);
    inner->setContentsMargins(8, 5, 8, 5);
    inner->setSpacing(8);
    auto* icon = new QLabel;
    icon->setPixmap(tintedSvgPixmap(u"mic.fill"_s, active ? kActiveColor : QColor(255, 255, 255, 140), 12));
    inner->addWidget(icon);

    auto* column = new QVBoxLayout;
    column->setSpacing(1);
    auto* firstLine = new QHBoxLayout;
    firstLine->setSpacing(4);
    QFont nameFont(uiFontFamily());
    nameFont.setPixelSize(11);
    firstLine->addWidget(
        styledLabel(input.description(), nameFont, u"color:rgba(255,255,255,0.85);background:transparent;"_s));
    if (isDefault) {
        firstLine->addWidget(styledLabel(PreferencesDialog::tr("default"), monoFont(8),
                                         u"color:rgba(255,255,255,0.45);background:transparent;"_s));
    }
    firstLine->addStretch(1);
    column->addLayout(firstLine);
    // The channel count is the most the device offers and the rate is that of its preferred
    // format, for example "2 ch · 48000 Hz".
    column->addWidget(styledLabel(PreferencesDialog::tr("%1 ch · %2 Hz")
                                      .arg(input.maximumChannelCount())
                                      .arg(input.preferredFormat().sampleRate()),
                                  monoFont(9), u"color:rgba(255,255,255,0.5);background:transparent;"_s));
    inner->addLayout(column, 1);

    if (active) {
        auto* tag = styledLabel(PreferencesDialog::tr("ACTIVE"), monoFontSpaced(9, 1.5),
                                u"color:%1;background:transparent;"_s.arg(kActiveColor.name(QColor::HexRgb)));
        inner->addWidget(tag);
    }
    // A tool button sizes itself from its own icon and text, and this one has neither. Without the
    // height taken from the inner layout, the row would be too low for its two lines.
    row->setMinimumHeight(inner->sizeHint().height());
    return row;
}

} // namespace

// Lays out the fixed parts of the page and leaves the device rows to fillAudioInputs. That method
// works on audioInputs_, so the list's layout must be created and stored before the first fill.
// The rescan button sits in the header, outside the list, and thus survives the refill it starts.
QWidget* PreferencesDialog::buildAudio()
{
    return prefsScrollPage([this](QVBoxLayout* layout) {
        layout->addWidget(prefsSectionHeading(tr("Audio")));
        layout->addWidget(prefsNoteLabel(tr("Detailed audio configuration lives in Detection → Detection Settings…")));
        layout->addWidget(detectionSettingsButton(), 0, Qt::AlignLeft);
        layout->addWidget(prefsDivider());

        auto* header = new QHBoxLayout;
        header->addWidget(prefsFieldLabel(tr("Transcription input device")));
        header->addStretch(1);
        auto* rescan = new QToolButton;
        rescan->setIcon(tintedSvgIcon(u"arrow.clockwise"_s, QColor(255, 255, 255, 170), 12));
        rescan->setCursor(Qt::PointingHandCursor);
        rescan->setStyleSheet(u"QToolButton{border:none;background:transparent;}"_s);
        rescan->setToolTip(tr("Re-scan audio devices"));
        connect(rescan, &QToolButton::clicked, this, &PreferencesDialog::fillAudioInputs);
        header->addWidget(rescan);
        layout->addLayout(header);

        auto* list = new QWidget;
        list->setObjectName(u"AudioInputs"_s);
        audioInputs_ = new QVBoxLayout(list);
        audioInputs_->setContentsMargins(0, 0, 0, 0);
        audioInputs_->setSpacing(4);
        layout->addWidget(list);
        fillAudioInputs();

        layout->addWidget(makeHintLabel(tr(
            "Pick the mic or interface Kelvane should listen to during transcription. Default (system input) is starred.")));
    });
}

// Rebuilds the list from the devices present now and the stored choice. It runs when the page is
// built, on a rescan and after a choice, and keeps no state between runs, so devices that were
// plugged in or removed show up at the next call.
void PreferencesDialog::fillAudioInputs()
{
    while (QLayoutItem* item = audioInputs_->takeAt(0)) {
        // Later: the row being pressed may still be inside its own handler.
        if (QWidget* widget = item->widget())
            widget->deleteLater();
        // Frees just the layout's wrapper, which takeAt handed over; the widget goes by its own
        // deferred deletion.
        delete item;
    }

    const QByteArray defaultId = QMediaDevices::defaultAudioInput().id();
    const QList<QAudioDevice> inputs = sortedInputs(QMediaDevices::audioInputs(), defaultId);
    if (inputs.isEmpty()) {
        audioInputs_->addWidget(prefsNoteLabel(tr("No audio input devices found.")));
        // The list is fitted to its new content here as well as at the end, because this branch
        // returns early.
        audioInputs_->parentWidget()->adjustSize();
        return;
    }

    const QString stored = QSettings().value(kAudioInputKey).toString();
    for (const QAudioDevice& input : inputs) {
        const QString id = QString::fromUtf8(input.id());
        const bool isDefault = input.id() == defaultId;
        // An explicit choice marks the row with that id; with nothing stored, the default input is
        // marked. If the stored device is not connected, no row is active: the default does not
        // take over the mark, and the stored choice stays as it was.
        const bool active = id == stored || (stored.isEmpty() && isDefault);
        QToolButton* row = inputRow(input, isDefault, active);
        // The id is captured by value, since the loop's variable is gone by the time the row is
        // clicked.
        connect(row, &QToolButton::clicked, this, [this, id] { chooseAudioInput(id); });
        audioInputs_->addWidget(row);
    }
    audioInputs_->parentWidget()->adjustSize();
}

// Stores the choice before asking the backend to reload, so a reload that reads the setting finds
// the new id. Without a detection controller the choice is still saved and the list still updated.
// Picking the default input's row stores its id like any other, so from then on the choice stays
// with that device even if the system default changes.
void PreferencesDialog::chooseAudioInput(const QString& id)
{
    QSettings().setValue(kAudioInputKey, id);
    if (detection_)
        detection_->reloadBackend();
    // The pressed row is still handling its click; the list is rebuilt once it has returned.
    QTimer::singleShot(0, this, &PreferencesDialog::fillAudioInputs);
}

// Holds no settings of its own: the page is a note and the button to the detection dialog, so its
// builder captures nothing and nothing has to be refreshed.
QWidget* PreferencesDialog::buildDetection()
{
    return prefsScrollPage([](QVBoxLayout* layout) {
        layout->addWidget(prefsSectionHeading(tr("Detection")));
        layout->addWidget(prefsNoteLabel(tr("How Kelvane listens and recognises songs is set in Detection Settings.")));
        layout->addWidget(detectionSettingsButton(), 0, Qt::AlignLeft);
    });
}

} // namespace ryx
