/*
 * Builds the lower third editor and keeps its record in step with the controls. The constructor
 * fills the controls from the record first and connects their signals afterwards, so filling them
 * does not count as editing. From then on a change runs applyControls, which reads the controls
 * back into the record and hands it to the preview; changes of text, placement or colour also ask
 * for new design thumbnails through a timer that merges bursts. Font sizes are the special case:
 * they stay unset in the record, and the sliders follow the chosen design, until the user moves a
 * slider. Colours have no control to read back, so the two pickers write them straight into the
 * record.
 */
#include "editors/lowerthirds/LowerThirdForm.h"

#include "editors/lowerthirds/LowerThirdPreview.h"
#include "looks/LowerThirdPresets.h"
#include "model/ColorText.h"
#include "model/JsonRead.h"
#include "panels/PlainText.h"
#include "render/scene/LowerThirdTemplates.h"
#include "render/scene/SceneComposition.h"
#include "render/scene/ScenePainter.h"
#include "render/widgets/Fonts.h"
#include "render/widgets/WidgetFactories.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QLabel>
#include <QElapsedTimer>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QSlider>
#include <QSpinBox>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace ryx {

namespace {

// 16:9 like the preview, so a thumbnail and the preview show the same framing.
constexpr QSize kThumbnailSize{96, 54};
// Shortest gap between two rounds of thumbnails in milliseconds, about one frame at 60 Hz.
constexpr int kFrameMs = 16;
const QColor kFormBackground{8, 8, 8};
const QColor kCaptionColor{255, 255, 255, 128};
const QColor kButtonBorder{42, 42, 42};
const QColor kDefaultTextColor{255, 255, 255};

// Stored numbers come from the library, imports and phones: NaN and infinities land on the
// range's ends instead of reaching an undefined float-to-int conversion.
int saturatingTruncate(double value, int minimum, int maximum)
{
    // NaN compares false with everything, so without its own test it would pass both range checks
    // and reach the cast. For the range 12 to 72, NaN and 3 give 12, infinity and 500 give 72, and
    // 34.9 gives 34.
    if (std::isnan(value) || value <= minimum)
        return minimum;
    if (value >= maximum)
        return maximum;
    return int(std::trunc(value));
}

// Rounds where saturatingTruncate cuts off, which matters for fractions scaled up: 0.29 * 100 is
// slightly below 29 in binary, so truncating would show 28 and rounding shows 29.
int saturatingRound(double value, int minimum, int maximum)
{
    if (std::isnan(value) || value <= minimum)
        return minimum;
    if (value >= maximum)
        return maximum;
    return int(std::lround(value));
}

// A colour text reaches a style sheet only as the colour the renderer reads from it.
QString swatchStyle(const QString& storedText, const QColor& fallback)
{
    return u"background:%1;border:1px solid #2A2A2A;"_s.arg(colorFromHex(storedText, fallback).name(QColor::HexRgb));
}

QLabel* fieldCaption(const QString& text)
{
    return makeMonoCaption(text, 9, 1.5, kCaptionColor);
}

// The size the title slider starts at when the record stores none and the resolved design has no
// text object with the title token.
double fallbackTitleSize(LowerThirdStyle style)
{
    switch (style) {
    case LowerThirdStyle::FullWidthBand:
        return 34;
    case LowerThirdStyle::NameBug:
        return 22;
    case LowerThirdStyle::CenteredCard:
        return 40;
    case LowerThirdStyle::ClassicBar:
        // ClassicBar leaves the switch for the shared return, which also covers a value outside
        // the enumeration. Without a default label, compilers that check enum switches can point
        // out a style added later.
        break;
    }
    return 36;
}

double fallbackSubtitleSize(LowerThirdStyle style)
{
    switch (style) {
    case LowerThirdStyle::FullWidthBand:
        return 15;
    case LowerThirdStyle::NameBug:
        return 12;
    case LowerThirdStyle::CenteredCard:
        return 18;
    case LowerThirdStyle::ClassicBar:
        break;
    }
    return 16;
}

bool isLowerThirdTemplate(const ContentTemplate& contentTemplate)
{
    return contentTemplate.role == "lowerThird"_L1;
}

// One button of the design grid. The key ends up in the button's object name and templateID in its
// property; an empty templateID stands for the theme's default design.
struct DesignChoice {
    QString key;
    QString label;
    QString templateID;
};

// What the preview and thumbnails show: an empty title would leave nothing to look at.
LowerThird shownLowerThird(const LowerThird& lowerThird)
{
    // Works on a copy, so the placeholder title reaches the preview and thumbnails but not the
    // record that gets saved. A title of spaces counts as empty here.
    LowerThird shown = lowerThird;
    if (shown.title.trimmed().isEmpty())
        shown.title = LowerThirdForm::tr("Title Preview");
    return shown;
}

} // namespace

struct LowerThirdForm::State {
    // The templates passed in by the caller, kept because designs are resolved again on each
    // thumbnail round and design change. The widget pointers below are not owned: the widgets
    // belong to the dialog through its layouts.
    QList<ContentTemplate> templates;
    QLineEdit* title = nullptr;
    QLineEdit* subtitle = nullptr;
    QButtonGroup* designGroup = nullptr;
    QList<QToolButton*> designButtons;
    QCheckBox* autoHide = nullptr;
    QSpinBox* autoHideSeconds = nullptr;
    QComboBox* alignment = nullptr;
    QSlider* bottomMargin = nullptr;
    QSlider* opacity = nullptr;
    QSlider* titleSize = nullptr;
    QSlider* subtitleSize = nullptr;
    QToolButton* accentSwatch = nullptr;
    QToolButton* textSwatch = nullptr;
    QPushButton* save = nullptr;
    // (title, subtitle): the size is explicit and Save stores it.
    bool titleSizeTouched = false;
    bool subtitleSizeTouched = false;
    // Thumbnails are drawn at most once per frame: a burst of keys costs one redraw.
    QTimer thumbnailGate;
    // Invalid until the first round of thumbnails has been drawn, then restarted after each one;
    // scheduleDesignThumbnails measures the gap from here.
    QElapsedTimer sinceThumbnails;
    int thumbnailRedraws = 0;
};

LowerThirdForm::LowerThirdForm(const LowerThird& lowerThird, QWidget* parent, const QList<ContentTemplate>& templates)
    : QDialog(parent), lowerThird(lowerThird), state(std::make_shared<State>())
{
    State& s = *state;
    s.templates = templates;
    // A new lower third arrives without an id and gets one here, so the record the host reads back
    // can be stored under it.
    if (this->lowerThird.id.isEmpty())
        this->lowerThird.id = newId();
    // Refers to the member, which the constructor's parameter of the same name hides. The
    // parameter would lack the id assigned above.
    const LowerThird& record = this->lowerThird;

    setWindowTitle(tr("Lower Third"));
    setMinimumWidth(480);
    setStyleSheet(u"QDialog{background:%1;}"_s.arg(kFormBackground.name(QColor::HexRgb)));

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 16);
    outer->setSpacing(8);

    auto* scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setMinimumHeight(560);
    scroll->setStyleSheet(u"QScrollArea{background:transparent;border:none;}"_s);
    auto* inner = new QWidget;
    // The name lets the style rule below address this widget alone, so the controls inside keep
    // their own backgrounds.
    inner->setObjectName(u"ltFormInner"_s);
    inner->setStyleSheet(u"#ltFormInner{background:transparent;}"_s);
    auto* column = new QVBoxLayout(inner);
    column->setContentsMargins(16, 16, 16, 16);
    column->setSpacing(8);
    scroll->setWidget(inner);
    outer->addWidget(scroll, 1);

    const auto addFieldCaption = [column](const QString& text) { column->addWidget(fieldCaption(text)); };

    column->addWidget(makeMonoCaption(tr("LOWER THIRD"), 12, 2, defaultAccentColor()));

    preview = new LowerThirdPreview;
    // 448 pixels are the minimum width of 480 less the column's margin of 16 on each side, and 252
    // makes it 16:9.
    preview->setFixedSize(448, 252);
    // The preview needs the templates before applyControls hands it the first lower third at the
    // end of the constructor.
    preview->setTemplates(s.templates);
    column->addWidget(preview);
    column->addSpacing(8);

    addFieldCaption(tr("TITLE"));
    s.title = new QLineEdit(record.title);
    s.title->setObjectName(u"title"_s);
    s.title->setFont(uiFont(13));
    s.title->setPlaceholderText(tr("e.g. Ruth Abernathy"));
    column->addWidget(s.title);

    addFieldCaption(tr("SUBTITLE (optional)"));
    s.subtitle = new QLineEdit(record.subtitle);
    s.subtitle->setObjectName(u"subtitle"_s);
    s.subtitle->setFont(uiFont(12));
    s.subtitle->setPlaceholderText(tr("e.g. Senior Pastor, Harbour Street Fellowship"));
    column->addWidget(s.subtitle);

    // Design choices: the default, the library's lower-third templates, the presets.
    QList<DesignChoice> choices;
    {
        LowerThird byDefault = record;
        // With the id cleared, the resolver returns the design an empty choice leads to, and its
        // name goes into the label of the first button.
        byDefault.templateID.clear();
        const QString name = resolveLowerThirdTheme(byDefault, s.templates).name;
        choices.append({QString(), tr("Theme default (%1)").arg(tr(name.toUtf8().constData())), QString()});
    }
    for (const ContentTemplate& contentTemplate : s.templates) {
        if (isLowerThirdTemplate(contentTemplate))
            choices.append({contentTemplate.id, contentTemplate.name, contentTemplate.id});
    }
    // Preset names are built in and go through translation, while the library's template names
    // above are shown as they were written.
    for (const ContentTemplate& preset : builtInLowerThirdPresets())
        choices.append({preset.id, tr(preset.name.toUtf8().constData()), preset.id});

    addFieldCaption(tr("DESIGN"));
    auto* grid = new QGridLayout;
    grid->setSpacing(6);
    for (int c = 0; c < 4; ++c)
        grid->setColumnStretch(c, 1);
    s.designGroup = new QButtonGroup(this);
    s.designGroup->setExclusive(true);
    QFont designFont(uiFontFamily());
    designFont.setPixelSize(10);
    designFont.setStyleHint(QFont::SansSerif);
    const QString designStyle =
        u"QToolButton{color:rgba(255,255,255,0.65);background:transparent;border:1px solid %1;border-radius:4px;"
        "padding:3px;}QToolButton:checked{color:white;border:2px solid %2;}"_s.arg(
            kButtonBorder.name(QColor::HexRgb), defaultAccentColor().name(QColor::HexRgb));
    for (int i = 0; i < choices.size(); ++i) {
        const DesignChoice& choice = choices.at(i);
        auto* button = new QToolButton;
        button->setObjectName("designChoice:"_L1 + choice.key);
        button->setCheckable(true);
        button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        button->setIconSize(kThumbnailSize);
        button->setText(mnemonicSafe(choice.label));
        button->setToolTip(plainToolTip(choice.label));
        button->setFont(designFont);
        button->setCursor(Qt::PointingHandCursor);
        button->setStyleSheet(designStyle);
        // A stored id that matches no choice leaves every button unchecked. applyControls then
        // finds no checked button and keeps the stored id, so opening and saving does not lose it.
        button->setChecked(record.templateID == choice.templateID);
        button->setProperty("templateID", choice.templateID);
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
        s.designGroup->addButton(button, i);
        s.designButtons.append(button);
        // Four to a row: index 5 lands in row 1, column 1.
        grid->addWidget(button, i / 4, i % 4);
    }
    column->addLayout(grid);

    auto* autoHideRow = new QHBoxLayout;
    s.autoHide = new QCheckBox(tr("Hide automatically"));
    s.autoHide->setStyleSheet(u"QCheckBox{color:rgba(255,255,255,0.8);background:transparent;}"_s);
    s.autoHide->setObjectName(u"autoHide"_s);
    s.autoHide->setChecked(record.autoHideSeconds.has_value());
    s.autoHideSeconds = new QSpinBox;
    s.autoHideSeconds->setRange(2, 120);
    s.autoHideSeconds->setObjectName(u"autoHideSeconds"_s);
    s.autoHideSeconds->setSuffix(tr(" s"));
    // A stored 7.9 shows as 7 and 300 as 120. The 8 is just a starting value for when hiding is
    // switched on; while the box is unchecked applyControls stores no seconds.
    s.autoHideSeconds->setValue(record.autoHideSeconds ? saturatingTruncate(*record.autoHideSeconds, 2, 120) : 8);
    // Set by hand because the toggled handler, which does this later, is not connected yet.
    s.autoHideSeconds->setEnabled(s.autoHide->isChecked());
    autoHideRow->addWidget(s.autoHide);
    autoHideRow->addWidget(s.autoHideSeconds);
    autoHideRow->addStretch();
    column->addLayout(autoHideRow);

    const auto captioned = [](const QString& caption, QWidget* control) {
        auto* box = new QVBoxLayout;
        box->addWidget(fieldCaption(caption));
        box->addWidget(control);
        return box;
    };
    const auto slider = [](int minimum, int maximum, int value) {
        auto* control = new QSlider(Qt::Horizontal);
        control->setRange(minimum, maximum);
        control->setValue(value);
        return control;
    };

    s.alignment = new QComboBox;
    s.alignment->addItems({tr("Left"), tr("Center"), tr("Right")});
    s.alignment->setObjectName(u"alignment"_s);
    switch (record.horizontalAlignment) {
    case HorizontalAlignment::Center:
        s.alignment->setCurrentIndex(1);
        break;
    case HorizontalAlignment::Trailing:
        s.alignment->setCurrentIndex(2);
        break;
    default:
        s.alignment->setCurrentIndex(0);
        break;
    }
    // The slider counts thousandths of the offset fraction: 0.125 becomes 125, and the top of 250
    // stands for 0.25. applyControls divides by 1000 again.
    s.bottomMargin = slider(0, 250, saturatingTruncate(record.bottomOffsetFraction * 1000, 0, 250));
    s.bottomMargin->setObjectName(u"bottomMargin"_s);
    auto* placementRow = new QHBoxLayout;
    placementRow->addLayout(captioned(tr("ALIGNMENT"), s.alignment));
    placementRow->addLayout(captioned(tr("BOTTOM MARGIN"), s.bottomMargin));
    column->addLayout(placementRow);

    addFieldCaption(tr("BACKGROUND OPACITY"));
    s.opacity = slider(0, 100, saturatingRound(record.backgroundOpacity * 100, 0, 100));
    s.opacity->setObjectName(u"backgroundOpacity"_s);
    column->addWidget(s.opacity);

    // A size stored in the record counts as touched from the start. This must be set before the
    // first applyControls, which would otherwise clear the stored size.
    s.titleSizeTouched = record.titleFontSize.has_value();
    s.subtitleSizeTouched = record.subtitleFontSize.has_value();
    // The stored size wins, then the size in the resolved design, then the style's fallback.
    // designFontSize reads the member record and state->templates, so both must be set by now.
    const double titleSize = record.titleFontSize.value_or(
        designFontSize(u"{{title}}"_s, fallbackTitleSize(record.style)));
    const double subtitleSize = record.subtitleFontSize.value_or(
        designFontSize(u"{{subtitle}}"_s, fallbackSubtitleSize(record.style)));
    s.titleSize = slider(12, 72, saturatingTruncate(titleSize, 12, 72));
    s.titleSize->setObjectName(u"titleSize"_s);
    s.subtitleSize = slider(8, 48, saturatingTruncate(subtitleSize, 8, 48));
    s.subtitleSize->setObjectName(u"subtitleSize"_s);
    auto* sizeRow = new QHBoxLayout;
    sizeRow->addLayout(captioned(tr("TITLE SIZE"), s.titleSize));
    sizeRow->addLayout(captioned(tr("SUBTITLE SIZE"), s.subtitleSize));
    column->addLayout(sizeRow);

    const auto addColorField = [](QHBoxLayout* row, const QString& caption, const QString& storedText,
                                  const QColor& fallback) {
        auto* box = new QVBoxLayout;
        box->addWidget(fieldCaption(caption));
        auto* swatch = new QToolButton;
        swatch->setFixedSize(64, 18);
        swatch->setCursor(Qt::PointingHandCursor);
        swatch->setStyleSheet(swatchStyle(storedText, fallback));
        box->addWidget(swatch);
        row->addLayout(box);
        return swatch;
    };
    auto* colorRow = new QHBoxLayout;
    s.accentSwatch = addColorField(colorRow, tr("ACCENT"), record.accentHex, defaultAccentColor());
    s.accentSwatch->setObjectName(u"accentSwatch"_s);
    s.textSwatch = addColorField(colorRow, tr("TEXT COLOR"), record.textColorHex, kDefaultTextColor);
    s.textSwatch->setObjectName(u"textColorSwatch"_s);
    colorRow->addStretch();
    column->addLayout(colorRow);
    column->addStretch();

    auto* buttons = new QHBoxLayout;
    buttons->setContentsMargins(16, 0, 16, 0);
    buttons->addStretch();
    auto* cancel = new QPushButton(tr("Cancel"));
    cancel->setObjectName(u"cancel"_s);
    cancel->setCursor(Qt::PointingHandCursor);
    s.save = new QPushButton(tr("Save"));
    s.save->setObjectName(u"Primary"_s);
    s.save->setCursor(Qt::PointingHandCursor);
    s.save->setStyleSheet(
        u"QPushButton#Primary{background:%1;color:white;border:none;border-radius:6px;padding:6px 16px;}"_s.arg(
            defaultAccentColor().name(QColor::HexRgb)));
    buttons->addWidget(cancel);
    buttons->addWidget(s.save);
    outer->addLayout(buttons);

    s.thumbnailGate.setSingleShot(true);
    // The signals are connected from here on, after all controls have their values. Connected
    // earlier, the setValue calls would mark both font sizes as chosen by the user.
    connect(&s.thumbnailGate, &QTimer::timeout, this, &LowerThirdForm::refreshDesignThumbnails);

    connect(s.title, &QLineEdit::textChanged, this, [this](const QString& text) {
        applyControls();
        scheduleDesignThumbnails();
        state->save->setEnabled(!text.trimmed().isEmpty());
    });
    connect(s.subtitle, &QLineEdit::textChanged, this, [this] {
        applyControls();
        scheduleDesignThumbnails();
    });
    connect(s.designGroup, &QButtonGroup::idClicked, this, &LowerThirdForm::onDesignChosen);
    connect(s.alignment, &QComboBox::currentIndexChanged, this, &LowerThirdForm::applyControls);
    connect(s.autoHide, &QCheckBox::toggled, this, [this](bool checked) {
        state->autoHideSeconds->setEnabled(checked);
        applyControls();
    });
    connect(s.autoHideSeconds, &QSpinBox::valueChanged, this, &LowerThirdForm::applyControls);
    connect(s.titleSize, &QSlider::valueChanged, this, [this] {
        // Must come before applyControls, which stores the slider's value only when the flag is
        // set.
        state->titleSizeTouched = true;
        applyControls();
    });
    connect(s.subtitleSize, &QSlider::valueChanged, this, [this] {
        state->subtitleSizeTouched = true;
        applyControls();
    });
    // Both values change how each design looks, so the thumbnails are redrawn along with the
    // preview.
    for (QSlider* control : {s.bottomMargin, s.opacity}) {
        connect(control, &QSlider::valueChanged, this, [this] {
            applyControls();
            scheduleDesignThumbnails();
        });
    }
    connect(s.accentSwatch, &QToolButton::clicked, this, &LowerThirdForm::pickAccentColor);
    connect(s.textSwatch, &QToolButton::clicked, this, &LowerThirdForm::pickTextColor);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(s.save, &QPushButton::clicked, this, [this] {
        // Reads the controls once more so that the record is current when the host handles
        // accepted.
        applyControls();
        accept();
    });

    // Brings the record and preview in line with the controls before any edit. Values outside a
    // control's range are therefore already limited in the record: a stored auto-hide of 300
    // seconds is 120 from here on.
    applyControls();
    refreshDesignThumbnails();
    s.save->setEnabled(!record.title.isEmpty());

    adjustSize();
    // Only a top-level dialog limits its own size; embedded in another widget, its parent's layout
    // decides.
    if (isWindow()) {
        const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
        if (screen) {
            // Leaves 40 pixels in each direction: an available area of 1280 by 720 allows 1240 by
            // 680.
            const QSize available = screen->availableGeometry().size() - QSize(40, 40);
            const QSize floor = minimumSize().expandedTo(layout()->minimumSize());
            // The floor is applied last and so wins over the screen: on a very small screen the
            // dialog stays as large as its layout needs.
            const QSize limited = size().boundedTo(available).expandedTo(floor);
            if (limited != size())
                resize(limited);
        }
    }
}

LowerThirdForm::~LowerThirdForm() = default;

int LowerThirdForm::thumbnailRedraws() const
{
    return state->thumbnailRedraws;
}

// Reads the controls into the record in one direction and then updates the preview. It needs all
// the controls and the preview to exist, so the constructor calls it last. The id, style and both
// colours are not touched here.
void LowerThirdForm::applyControls()
{
    const State& s = *state;
    lowerThird.title = s.title->text();
    lowerThird.subtitle = s.subtitle->text();
    // No checked button means the record's design is not among the choices, and its id stays as it
    // is.
    if (const QAbstractButton* checked = s.designGroup->checkedButton())
        lowerThird.templateID = checked->property("templateID").toString();
    // An index of -1, a combo box without a selection, is clamped to 0 and gives Leading.
    switch (std::clamp(s.alignment->currentIndex(), 0, 2)) {
    case 1:
        lowerThird.horizontalAlignment = HorizontalAlignment::Center;
        break;
    case 2:
        lowerThird.horizontalAlignment = HorizontalAlignment::Trailing;
        break;
    default:
        lowerThird.horizontalAlignment = HorizontalAlignment::Leading;
        break;
    }
    lowerThird.bottomOffsetFraction = s.bottomMargin->value() / 1000.0;
    lowerThird.backgroundOpacity = s.opacity->value() / 100.0;
    // An untouched slider stores nothing, even though it shows a number, so the size keeps
    // following the design when another one is chosen.
    lowerThird.titleFontSize = s.titleSizeTouched ? std::optional<double>(s.titleSize->value()) : std::nullopt;
    lowerThird.subtitleFontSize =
        s.subtitleSizeTouched ? std::optional<double>(s.subtitleSize->value()) : std::nullopt;
    lowerThird.autoHideSeconds =
        s.autoHide->isChecked() ? std::optional<double>(s.autoHideSeconds->value()) : std::nullopt;
    preview->setLowerThird(shownLowerThird(lowerThird));
}

void LowerThirdForm::scheduleDesignThumbnails()
{
    State& s = *state;
    // A round is already waiting. It reads the record when it fires, so it will include this
    // change too.
    if (s.thumbnailGate.isActive())
        return;
    const qint64 since = s.sinceThumbnails.isValid() ? s.sinceThumbnails.elapsed() : kFrameMs;
    // Waits out the rest of the frame: 5 ms after the last round the timer gets 11 ms, and after
    // 40 ms it gets 0, which still runs from the event loop and not inside the signal being
    // handled.
    s.thumbnailGate.start(int(std::max<qint64>(0, kFrameMs - since)));
}

void LowerThirdForm::refreshDesignThumbnails()
{
    State& s = *state;
    // The constructor calls this directly; stopping the timer drops a waiting round that this one
    // makes redundant.
    s.thumbnailGate.stop();
    LowerThird shown = shownLowerThird(lowerThird);
    for (QToolButton* button : std::as_const(s.designButtons)) {
        // The copy differs from button to button in its design alone. The chosen design therefore
        // has no effect on the thumbnails, and onDesignChosen does not need to schedule any.
        shown.templateID = button->property("templateID").toString();
        const QImage image = renderLowerThirdThumbnail(layoutLowerThird(shown, s.templates), kThumbnailSize, 2.0);
        button->setIcon(QIcon(QPixmap::fromImage(image)));
    }
    // Restarted after drawing, so the time the rendering took does not count towards the gap
    // before the next round.
    s.sinceThumbnails.start();
    ++s.thumbnailRedraws;
}

// Returns the size of the first text object, in the design's own order, whose text contains the
// token. A text holding both tokens answers for title and subtitle alike.
double LowerThirdForm::designFontSize(const QString& token, double fallback) const
{
    const ContentTemplate design = resolveLowerThirdTheme(lowerThird, state->templates);
    for (const ThemeObject& object : design.objects) {
        if (object.kind == ThemeObjectKind::Text && object.text.contains(token))
            return object.fontSize;
    }
    return fallback;
}

void LowerThirdForm::onDesignChosen(int)
{
    State& s = *state;
    // Comes first because designFontSize resolves the design from the record, which must already
    // hold the id of the button just clicked.
    applyControls();
    // With signals on, the setValue calls below would run the sliders' handlers and mark the sizes
    // as touched. The sizes would then be stored and stop following the design.
    const bool titleBlocked = s.titleSize->blockSignals(true);
    const bool subtitleBlocked = s.subtitleSize->blockSignals(true);
    // If the design sets the title at 40, the slider moves to 40 while the record's size stays
    // unset. A design without the token leaves the slider where it is, since its own value is the
    // fallback.
    if (!s.titleSizeTouched)
        s.titleSize->setValue(saturatingTruncate(designFontSize(u"{{title}}"_s, s.titleSize->value()), 12, 72));
    if (!s.subtitleSizeTouched)
        s.subtitleSize->setValue(
            saturatingTruncate(designFontSize(u"{{subtitle}}"_s, s.subtitleSize->value()), 8, 48));
    // Restores the earlier state instead of simply unblocking, so a block set by a caller
    // survives.
    s.titleSize->blockSignals(titleBlocked);
    s.subtitleSize->blockSignals(subtitleBlocked);
}

void LowerThirdForm::pickAccentColor()
{
    const QColor chosen =
        QColorDialog::getColor(colorFromHex(lowerThird.accentHex, defaultAccentColor()), this, tr("Accent Color"));
    // Cancelling the colour dialog returns an invalid colour, and record and swatch stay
    // unchanged.
    if (!chosen.isValid())
        return;
    // Stored as #rrggbb without alpha. It is written here because applyControls does not read the
    // swatches; the call below passes the new colour on to the preview.
    lowerThird.accentHex = chosen.name(QColor::HexRgb);
    state->accentSwatch->setStyleSheet(swatchStyle(lowerThird.accentHex, defaultAccentColor()));
    applyControls();
    scheduleDesignThumbnails();
}

void LowerThirdForm::pickTextColor()
{
    const QColor chosen =
        QColorDialog::getColor(colorFromHex(lowerThird.textColorHex, kDefaultTextColor), this, tr("Text Color"));
    if (!chosen.isValid())
        return;
    lowerThird.textColorHex = chosen.name(QColor::HexRgb);
    // The swatch is painted from the stored text, through the same conversion as when the form
    // opens, so it shows what the record holds.
    state->textSwatch->setStyleSheet(swatchStyle(lowerThird.textColorHex, kDefaultTextColor));
    applyControls();
    scheduleDesignThumbnails();
}

} // namespace ryx
