/*
 * Lets the user edit the stored logo record in a dialog that has no separate apply step. The
 * constructor loads the record into the controls and only then connects them, so that a later
 * change runs saveSettings. That method rebuilds the whole record from the controls and
 * m_imagePath, writes it and announces it on OverlayBus. The image path has no control of its own:
 * chooseImage replaces it, redraws the preview and then saves, either directly or by switching the
 * checkbox on.
 */
#include "editors/PropOverlayEditorDialog.h"

#include "output/overlays/LogoOverlaySettings.h"
#include "output/overlays/OverlayBus.h"
#include "render/slides/ImageCache.h"
#include "render/widgets/DialogChrome.h"
#include "render/widgets/TintedSvg.h"
#include "render/widgets/WidgetFactories.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QSlider>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace ryx {

namespace {

// The label is fixed to this side, in pixels, and the image is scaled to fit the same square.
constexpr int kPreviewSize = 84;

// Built on first use and shared by all dialogs, so a chooser set before any dialog exists is still
// found.
PropOverlayEditorDialog::ImageChooser& imageChooser()
{
    static PropOverlayEditorDialog::ImageChooser chooser;
    return chooser;
}

// The stored fraction as a slider position: x 100 rounded, within the slider's range
// before it becomes an int (a stored 1e300 is a number too).
int sliderValue(double fraction, int minimum, int maximum)
{
    // Rounded below because products fall just short: 0.29 * 100 is 28.999999999999996, which a
    // plain cast would turn into 28.
    const double value = fraction * 100;
    // NaN compares false with both bounds, so clamp would pass it on to lround, which has no
    // defined result for it.
    if (std::isnan(value))
        return minimum;
    // With the range 4 to 40, a stored 0.5 becomes 50 and is cut to 40.
    return int(std::lround(std::clamp(value, double(minimum), double(maximum))));
}

} // namespace

PropOverlayEditorDialog::PropOverlayEditorDialog(QWidget* parent)
    : QDialog(parent)
{
    const QColor accent = defaultAccentColor();
    setWindowTitle(tr("Logo / Watermark"));
    setMinimumSize(460, 460);
    setStyleSheet(dialogStyleSheet(kDialogBackground));

    const LogoOverlaySettings settings = readLogoOverlaySettings();
    m_imagePath = settings.imagePath;

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(24, 24, 24, 24);
    column->setSpacing(8);

    auto* header = new QHBoxLayout;
    header->addWidget(makeMonoLabel(tr("LOGO / WATERMARK"), 13, 2, accent));
    header->addStretch();
    m_enabled = new QCheckBox(tr("Show on output"));
    m_enabled->setChecked(settings.enabled);
    header->addWidget(m_enabled);
    column->addLayout(header);

    auto* imageRow = new QHBoxLayout;
    m_preview = new QLabel;
    m_preview->setFixedSize(kPreviewSize, kPreviewSize);
    m_preview->setStyleSheet(u"background:black;border-radius:6px;"_s);
    m_preview->setAlignment(Qt::AlignCenter);
    imageRow->addWidget(m_preview);
    auto* imageColumn = new QVBoxLayout;
    m_fileName = makeEditorLabel(tr("No image selected"), 12, QColor(255, 255, 255, 204), false);
    imageColumn->addWidget(m_fileName);
    auto* choose = new QPushButton(tr("Choose Image…"));
    imageColumn->addWidget(choose, 0, Qt::AlignLeft);
    imageColumn->addStretch();
    imageRow->addLayout(imageColumn);
    column->addLayout(imageRow);

    column->addWidget(makeDivider(true));

    auto* positionRow = new QHBoxLayout;
    QLabel* positionLabel = makeEditorLabel(tr("Position"), 12, QColor(255, 255, 255, 180), false);
    positionLabel->setFixedWidth(80);
    positionRow->addWidget(positionLabel);
    m_corner = new QComboBox;
    m_corner->addItems({tr("Top Left"), tr("Top Right"), tr("Bottom Left"), tr("Bottom Right"), tr("Center")});
    // The index is the stored corner, so the order of the items above is part of the stored
    // format.
    m_corner->setCurrentIndex(std::clamp(settings.corner, 0, 4));
    positionRow->addWidget(m_corner);
    positionRow->addStretch();
    column->addLayout(positionRow);

    // The sliders count in whole per cent. A stored value outside a range shows as the nearest
    // end, and the record keeps its own value until some control is changed and the whole record
    // is written.
    m_size = addSliderRow(column, tr("Size"), 4, 40, settings.widthFraction);
    m_opacity = addSliderRow(column, tr("Opacity"), 10, 100, settings.opacity);
    m_margin = addSliderRow(column, tr("Margin"), 0, 15, settings.marginFraction);

    column->addStretch();
    auto* footer = new QHBoxLayout;
    footer->addStretch();
    QPushButton* done = makePrimaryButton(tr("Done"));
    footer->addWidget(done);
    column->addLayout(footer);

    // Needs m_imagePath and both labels, which are all set by now.
    refreshPreview();

    // Connected only now that the controls hold the stored record: opening writes nothing.
    connect(m_enabled, &QCheckBox::toggled, this, &PropOverlayEditorDialog::saveSettings);
    connect(m_corner, &QComboBox::currentIndexChanged, this, &PropOverlayEditorDialog::saveSettings);
    for (QSlider* slider : {m_size, m_opacity, m_margin})
        connect(slider, &QSlider::valueChanged, this, &PropOverlayEditorDialog::saveSettings);
    connect(choose, &QPushButton::clicked, this, &PropOverlayEditorDialog::chooseImage);
    connect(done, &QPushButton::clicked, this, &QDialog::accept);
}

void PropOverlayEditorDialog::setImageChooser(ImageChooser chooser)
{
    imageChooser() = std::move(chooser);
}

// The value is set before the caller connects the slider, so it triggers no save. The column
// already belongs to the dialog, which therefore becomes the owner of the row's widgets.
QSlider* PropOverlayEditorDialog::addSliderRow(QVBoxLayout* column, const QString& label, int minimum, int maximum,
                                               double fraction)
{
    auto* row = new QHBoxLayout;
    QLabel* caption = makeEditorLabel(label, 12, QColor(255, 255, 255, 180), false);
    caption->setFixedWidth(80);
    row->addWidget(caption);
    auto* slider = new QSlider(Qt::Horizontal);
    slider->setRange(minimum, maximum);
    slider->setValue(sliderValue(fraction, minimum, maximum));
    row->addWidget(slider, 1);
    column->addLayout(row);
    return slider;
}

void PropOverlayEditorDialog::refreshPreview()
{
    // A null image leads to the placeholder, but m_imagePath is left alone, so the next save still
    // stores that path.
    const QImage image = m_imagePath.isEmpty() ? QImage() : cachedImage(m_imagePath);
    if (!image.isNull()) {
        // The shape is kept: 400 by 200 becomes 84 by 42, centred by the label's alignment.
        m_preview->setPixmap(QPixmap::fromImage(image.scaled(kPreviewSize, kPreviewSize, Qt::KeepAspectRatio,
                                                             Qt::SmoothTransformation)));
        m_fileName->setText(QFileInfo(m_imagePath).fileName());
    } else {
        m_preview->setPixmap(tintedSvgPixmap(u"photo.stack"_s, QColor(255, 255, 255, 90), 28));
        m_fileName->setText(tr("No image selected"));
    }
}

void PropOverlayEditorDialog::chooseImage()
{
    const ImageChooser& chooser = imageChooser();
    const QString path = chooser ? chooser(this)
                                 : QFileDialog::getOpenFileName(this, tr("Choose Logo Image"), QString(),
                                                                tr("Images (*.png *.jpg *.jpeg *.gif *.bmp)"));
    // A cancelled choice leaves the image, the checkbox and the stored record as they were.
    if (path.isEmpty())
        return;
    m_imagePath = path;
    refreshPreview();
    // Setting a checked box to checked emits no toggled signal, so this case has to save by
    // itself.
    if (m_enabled->isChecked())
        saveSettings();
    else
        m_enabled->setChecked(true); // stores through toggled: choosing an image turns the logo on
}

void PropOverlayEditorDialog::saveSettings()
{
    LogoOverlaySettings settings;
    settings.enabled = m_enabled->isChecked();
    settings.imagePath = m_imagePath;
    // A combo box without a current item reports -1, which becomes 0 here.
    settings.corner = std::clamp(m_corner->currentIndex(), 0, 4);
    // Dividing by 100.0 keeps the fraction; an integer division would give 0 for anything below
    // 100.
    settings.widthFraction = m_size->value() / 100.0;
    settings.opacity = m_opacity->value() / 100.0;
    settings.marginFraction = m_margin->value() / 100.0;
    writeLogoOverlaySettings(settings);
    // Sent after the write, so a listener that reads the record again finds the new values.
    emit OverlayBus::instance()->changed();
}

} // namespace ryx
