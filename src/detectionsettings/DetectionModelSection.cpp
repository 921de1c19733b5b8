/*
 * Builds a card of model choices and keeps it in step with the stored settings. A click on a row,
 * or a file picked by hand, goes through setOperatorModel or reconcileDetectionModel and then
 * reloads the backend, after which the refresh methods read the settings back, so the widgets hold
 * no choice of their own. The lists rows_, dots_ and paths_ run in parallel: index 0 is the
 * automatic row, whose path is empty, and the others stand for installed files.
 */
#include "detectionsettings/DetectionModelSection.h"

#include "detection/DetectionController.h"
#include "detectionsettings/SettingsChoiceRow.h"
#include "render/widgets/Fonts.h"
#include "render/widgets/WidgetFactories.h"
#include "speech/SpeechLanguages.h"
#include "speech/models/MachineProbe.h"
#include "speech/models/SpeechModels.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace ryx {

namespace {

const QString kTurboFile = u"ggml-large-v3-turbo.bin"_s;
const QString kBaseFile = u"ggml-base.bin"_s;
const QString kModelPathKey = u"detection/modelPath"_s;
const QString kOperatorChoseKey = u"detection/modelOperatorChose"_s;
const QString kLanguageKey = u"detection/language"_s;
const QString kTurboTooSlowKey = u"detection/turboTooSlow"_s;

// What the note quotes of the machine check's bar.
constexpr int kTurboMemoryGb = 16;
// Both numbers only fill the %1 and %2 of the note. The decision itself comes from
// machineCanRunTurbo(), so a change to that bar has to be repeated here.
constexpr int kTurboThreads = 16;

// Brings a relative and an absolute spelling of one location to the same string for comparison.
// Symbolic links are not resolved.
QString absolute(const QString& path)
{
    return QFileInfo(path).absoluteFilePath();
}

QString systemFileChooser(QWidget* parent)
{
    return QFileDialog::getOpenFileName(parent, DetectionModelSection::tr("Choose a detection model"), QString(),
                                        DetectionModelSection::tr("Whisper GGML model (*.bin)"));
}

} // namespace

DetectionModelSection::DetectionModelSection(DetectionController* controller, QWidget* parent)
    : QWidget(parent)
    , controller_(controller)
{
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(8);
    outer->addWidget(makeSettingsSectionHeader(tr("Detection model")));

    card_ = makeSettingsCard();
    auto* body = new QVBoxLayout(card_);
    body->setContentsMargins(12, 12, 12, 12);
    body->setSpacing(6);
    outer->addWidget(card_);

    addRow(tr("Automatic (recommended)"), tr("Kelvane picks: Large v3 Turbo where this PC keeps up, Base otherwise"),
           QString(), "autoModelRow");
    // A model that is not installed gets no row, so an index does not name a fixed model: Base is
    // row 2 when Turbo is present and row 1 when it is not.
    if (const QString turbo = installedModelPath(kTurboFile); !turbo.isEmpty())
        addRow(u"Large v3 Turbo — Multilingual"_s,
               tr("99 languages · most accurate, best for songs · needs a fast PC"), turbo, nullptr);
    if (const QString base = installedModelPath(kBaseFile); !base.isEmpty())
        addRow(u"Base — Multilingual"_s, tr("99 languages · fast on any PC"), base, nullptr);

    // addRow appends to this same card layout, so the rows have to be added before the note for
    // them to stand above it.
    note_ = makeLabel(QString(), 11, QColor(255, 255, 255, 128), true);
    note_->setObjectName(QString::fromLatin1(kNoteName));
    note_->hide();
    body->addWidget(note_);
    body->addWidget(makeDivider(true));
    status_ = makeLabel(QString(), 12, QColor(255, 255, 255, 153), true);
    status_->setObjectName(QString::fromLatin1(kStatusName));
    body->addWidget(status_);

    auto* pathLine = new QHBoxLayout;
    pathLine->setContentsMargins(0, 0, 0, 0);
    path_ = makeMonoLabel(QString(), 10, 0, QColor(255, 255, 255, 115));
    path_->setObjectName(QString::fromLatin1(kPathName));
    path_->setWordWrap(false);
    // The Ignored policy keeps a long, unwrapped path from forcing the card and the dialog wider;
    // the label takes whatever width the button leaves.
    path_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    pathLine->addWidget(path_, 1);
    auto* choose = new QPushButton(tr("Choose file…"));
    choose->setObjectName(QString::fromLatin1(kChooseName));
    choose->setCursor(Qt::PointingHandCursor);
    choose->setStyleSheet(outlinedSettingsButtonStyle());
    connect(choose, &QPushButton::clicked, this, &DetectionModelSection::chooseFile);
    pathLine->addWidget(choose, 0, Qt::AlignRight);
    body->addLayout(pathLine);

    refreshModelNote();
    refreshModelSection();
}

DetectionModelSection::~DetectionModelSection() = default;

void DetectionModelSection::setFileChooser(FileChooser chooser)
{
    chooser_ = std::move(chooser);
}

void DetectionModelSection::addRow(const QString& title, const QString& subtitle, const QString& path,
                                   const char* objectName)
{
    // The size before appending is this row's index. It stays valid because the three lists are
    // appended to together below and nothing is removed from them.
    const int index = int(rows_.size());
    QPushButton* row = makeChoiceRow();
    if (objectName)
        row->setObjectName(QString::fromLatin1(objectName));
    row->setMinimumHeight(46);
    row->setProperty("dotIdx", index);
    row->setProperty("hasDot", true);

    auto* inner = new QHBoxLayout(row);
    inner->setContentsMargins(8, 6, 8, 6);
    inner->setSpacing(8);
    QLabel* dot = makeChoiceIndicator("mdot");
    inner->addWidget(dot, 0, Qt::AlignTop);

    auto* column = new QVBoxLayout;
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(2);
    QLabel* titleLabel = makeLabel(title, 13, Qt::white, false);
    QLabel* subtitleLabel = makeMonoLabel(subtitle, 10, 0, QColor(255, 255, 255, 128));
    subtitleLabel->setWordWrap(false);
    for (QLabel* label : {titleLabel, subtitleLabel}) {
        // The labels lie over the button, so they let the mouse through; otherwise a click on the
        // text would not reach the row.
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
        column->addWidget(label);
    }
    inner->addLayout(column, 1);

    // toggled also fires when refreshModelSection calls setChecked, so it only repaints the dot.
    // The settings are changed from clicked, which setChecked does not emit, so a refresh cannot
    // store a choice.
    connect(row, &QPushButton::toggled, dot, [dot](bool on) { setChoiceIndicator(dot, on); });
    connect(row, &QPushButton::clicked, this, [this, index] {
        if (index == 0)
            chooseAutomatic();
        else
            chooseRow(index);
    });

    rows_ << row;
    dots_ << dot;
    paths_ << path;
    qobject_cast<QVBoxLayout*>(card_->layout())->addWidget(row);
}

// Reads the stored path and the operator's flag afresh. The flag decides between the automatic row
// and the others, while the path decides which file row matches and what the two lines below say.
void DetectionModelSection::refreshModelSection()
{
    const QSettings settings;
    const QString modelPath = settings.value(kModelPathKey).toString();
    const bool exists = !modelPath.isEmpty() && QFileInfo(modelPath).isFile();
    const bool operatorChose = settings.value(kOperatorChoseKey, false).toBool();

    bool matched = false;
    for (qsizetype i = 0; i < rows_.size(); ++i) {
        bool checked = !operatorChose;
        if (i > 0) {
            const bool matches = exists && absolute(paths_[i]) == absolute(modelPath);
            // A match counts even in automatic mode: the mark then stays on the automatic row, but
            // the status line can still say that an included model is in use.
            matched = matched || matches;
            checked = operatorChose && matches;
        }
        rows_[i]->setChecked(checked);
        // The dot is set directly as well, because toggled is not emitted when the row already had
        // this state.
        setChoiceIndicator(dots_[i], checked);
    }

    // An empty path and a path whose file has gone end alike: both lines ask for a model, and the
    // path line is shown whatever it was before.
    if (!exists) {
        status_->setText(tr("No detection model found. Reinstall Kelvane, or choose a model file."));
        path_->setText(tr("On-device transcription needs a model."));
        path_->setVisible(true);
        return;
    }
    const QString name = QFileInfo(modelPath).fileName();
    status_->setText(matched ? tr("Using an included model.") : name);
    const QString language = settings.value(kLanguageKey).toString();
    // Replaces the status just set when an English-only file meets another language. A file named
    // "ggml-base.en.bin" with "es" stored gets this text; with "en" or no stored language it does
    // not, since empty stands for English.
    if (name.contains(u".en."_s) && !language.isEmpty() && !language.startsWith(u"en"_s))
        status_->setText(tr("This model is English-only — switch to Base — Multilingual (or download a larger "
                            "multilingual model) for the language you chose."));
    path_->setText(modelPath);
    path_->setVisible(!matched);
}

// The first case that holds wins, so the order matters. The language's need for Turbo comes before
// anything about the PC, and the record of Turbo having fallen behind comes before the machine
// check, which would otherwise still announce Turbo.
void DetectionModelSection::refreshModelNote()
{
    const QSettings settings;
    const bool needsTurbo = languageNeedsLargeModel(settings.value(kLanguageKey).toString());
    const bool turboInstalled = !installedModelPath(kTurboFile).isEmpty();

    QString note;
    if (needsTurbo && !turboInstalled)
        note = tr("This language needs Large v3 Turbo, which is missing from this installation. Reinstall Kelvane to "
                  "get it back.");
    else if (needsTurbo)
        note = tr("Large v3 Turbo is used for this language, whatever the PC: Base cannot transcribe it usefully, "
                  "and a slow transcript beats a wrong one.");
    else if (!turboInstalled)
        note.clear();
    else if (settings.value(kTurboTooSlowKey, false).toBool())
        note = tr("This PC fell behind with Large v3 Turbo during a service, so Kelvane moved it to the faster model. "
                  "You can still choose Turbo above.");
    else if (machineCanRunTurbo())
        note = tr("Kelvane uses Large v3 Turbo on this PC: on recorded choirs it found the right song far more often "
                  "than Base, and it is the most accurate model for every language. If it falls behind during a "
                  "service, Kelvane switches to Base by itself.");
    else
        note = tr("Kelvane uses Base on this PC: Large v3 Turbo needs at least %1 GB of memory and %2 processor threads "
                  "to keep up with a live service. You can still choose Turbo above.")
                   .arg(kTurboMemoryGb)
                   .arg(kTurboThreads);
    // Said once, here: the model has no such language, so it works the language out by itself.
    const QString language = settings.value(kLanguageKey).toString();
    if (!language.isEmpty() && !modelKnowsLanguage(language)) {
        const QString unknown = tr("The speech model does not know %1, so it listens for the language by itself.")
                                    .arg(languageNativeName(language));
        // Added below the other note rather than replacing it; with no other note it stands alone,
        // without the blank line.
        note = note.isEmpty() ? unknown : note + u"\n\n"_s + unknown;
    }
    note_->setText(note);
    note_->setVisible(!note.isEmpty());
}

void DetectionModelSection::chooseAutomatic()
{
    // The flag is cleared first so that the steps below see the automatic choice. QSettings
    // objects in one process share written values at once, so no sync is needed.
    QSettings().setValue(kOperatorChoseKey, false);
    reconcileDetectionModel();
    reload();
    refreshModelSection();
    refreshModelNote();
}

void DetectionModelSection::chooseRow(int index)
{
    setOperatorModel(paths_[index]);
    reload();
    refreshModelSection();
    refreshModelNote();
}

void DetectionModelSection::chooseFile()
{
    const QString file = chooser_ ? chooser_(window()) : systemFileChooser(window());
    // Cancelling returns before anything is stored or reloaded.
    if (file.isEmpty())
        return;
    setOperatorModel(file);
    refreshModelSection();
    reload();
}

void DetectionModelSection::reload()
{
    // controller_ is a QPointer, so it also turns null if the controller is destroyed while this
    // section is still alive.
    if (controller_)
        controller_->reloadBackend();
}

} // namespace ryx
