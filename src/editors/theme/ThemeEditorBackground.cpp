// The inspector's panels for nothing selected: the theme's background, or the shared
// lower-third settings of a lower-third template; and the background image choice.
#include "editors/theme/ThemeEditorDialog.h"

#include "editors/theme/EditorControls.h"
#include "model/ColorText.h"
#include "render/canvas/ObjectCanvasWidget.h"
#include "render/widgets/WidgetFactories.h"

#include <QCheckBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace ryx {

namespace {

QLabel* panelHeading(const QString& text)
{
    return makeMonoCaption(text, 10, 2, QColor(255, 255, 255, 140));
}

// The file name goes through here as well: plain text keeps characters such as < and & literal,
// where QLabel's default would look for rich text. wrap is off for that name and on for the
// explanatory sentences.
QLabel* panelNote(const QString& text, int alpha, bool wrap)
{
    QLabel* note = makeMonoCaption(text, 9, 0, QColor(255, 255, 255, alpha));
    note->setTextFormat(Qt::PlainText);
    note->setWordWrap(wrap);
    return note;
}

} // namespace

// Adds the rows that fit the canvas's current background mode, reading their start values from the
// canvas, which holds the background while it is being edited; buildThemeFromEditor copies it into
// the theme. A finished change emits the canvas's committed signal, which the constructor ties to
// pushUndoSnapshot.
void ThemeEditorDialog::addBackgroundPanel()
{
    const auto mode = static_cast<BackgroundMode>(canvas->backgroundMode());
    // A modal colour dialog runs the event loop: when the window has moved to another theme
    // meanwhile, the pick belongs to none of its state.
    const QString themeId = editedThemeId;
    const auto stillEditing = [this, themeId] { return editedThemeId == themeId; };

    inspectorLayout->addWidget(panelHeading(u"BACKGROUND"_s));
    // The clicked index is cast straight to BackgroundMode, so the labels must stand in the order
    // of the enum's values. A click on Image passes 2.
    inspectorLayout->addLayout(makeChoiceRow(this, u"MODE"_s, {u"Solid"_s, u"Grad."_s, u"Image"_s, u"Alpha"_s},
                                             static_cast<int>(mode), [this](int chosen) {
                                                 // Only the mode changes; the other five values are
                                                 // read from the canvas and passed on, so gradient,
                                                 // image and dim survive a detour through another
                                                 // mode.
                                                 setCanvasBackground(canvas, static_cast<BackgroundMode>(chosen),
                                                                     canvas->gradientEndColor(),
                                                                     canvas->gradientAngle(),
                                                                     canvas->backgroundImagePath(),
                                                                     static_cast<BackgroundFit>(canvas->backgroundFit()),
                                                                     canvas->backgroundDim());
                                                 emit canvas->committed();
                                                 // Which rows follow depends on the mode, so the
                                                 // panel is built anew after the switch.
                                                 rebuildInspector();
                                             }));

    if (mode == BackgroundMode::Transparent) {
        inspectorLayout->addWidget(
            panelNote(tr("Nothing is painted behind the objects — for lower thirds and key/fill."), 110, true));
    } else {
        // One colour serves as the solid fill and as the gradient's start, and it stays editable
        // in image mode; only transparent mode leaves the row out.
        inspectorLayout->addLayout(makeColorRow(this, mode == BackgroundMode::Gradient ? u"FROM"_s : u"COLOR"_s,
                                                canvas->backgroundColor, u"Background Color"_s, false,
                                                [this, stillEditing](const QColor& colour) {
                                                    if (!stillEditing())
                                                        return;
                                                    // backgroundColor is a plain field of the canvas and
                                                    // sits outside setBackground, so the repaint has to
                                                    // be asked for here.
                                                    canvas->backgroundColor = colour;
                                                    canvas->update();
                                                    emit canvas->committed();
                                                }));
    }

    if (mode == BackgroundMode::Gradient) {
        inspectorLayout->addLayout(makeColorRow(this, u"TO"_s, canvas->gradientEndColor(), u"Gradient End"_s, false,
                                                [this, stillEditing](const QColor& colour) {
                                                    if (!stillEditing())
                                                        return;
                                                    // editCanvasBackground hands over references to
                                                    // copies of the six values; the lambda writes one
                                                    // and the rest go back unchanged. Capturing by
                                                    // reference works because the call finishes before
                                                    // this handler returns.
                                                    editCanvasBackground([&](BackgroundMode&, QColor& end, double&,
                                                                             QString&, BackgroundFit&, double&) {
                                                        end = colour;
                                                    });
                                                    emit canvas->committed();
                                                }));
        // Dragging updates the canvas through the change callback, while the undo step waits for
        // the commit callback: a drag from 0 to 90 passes many values and commits once, at the
        // release.
        inspectorLayout->addLayout(makeSliderRow(
            this, u"ANGLE"_s, canvas->gradientAngle(), 0, 360, 1, 0,
            [this](double value) {
                editCanvasBackground(
                    [&](BackgroundMode&, QColor&, double& angle, QString&, BackgroundFit&, double&) { angle = value; });
            },
            [this] { emit canvas->committed(); }));
    }

    if (mode == BackgroundMode::Image) {
        inspectorLayout->addWidget(makeMonoCaption(u"BACKGROUND MEDIA"_s, 9, 1, QColor(255, 255, 255, 140)));
        const QString path = canvas->backgroundImagePath();
        // Only the file name is shown, while the canvas keeps the whole path: for a path ending in
        // stage/blue.png the label reads blue.png.
        QLabel* file = panelNote(path.isEmpty() ? u"None"_s : QFileInfo(path).fileName(), 110, false);
        file->setObjectName(u"backgroundImageName"_s);
        inspectorLayout->addWidget(file);
        auto* choose = new QPushButton(tr("Choose…"));
        choose->setCursor(Qt::PointingHandCursor);
        connect(choose, &QPushButton::clicked, this, [this] { chooseBackgroundImage(); });
        inspectorLayout->addWidget(choose);
        inspectorLayout->addLayout(makeChoiceRow(this, u"FIT"_s, {u"Fill"_s, u"Fit"_s, u"Stretch"_s},
                                                 canvas->backgroundFit(), [this](int chosen) {
                                                     editCanvasBackground([&](BackgroundMode&, QColor&, double&,
                                                                              QString&, BackgroundFit& fit, double&) {
                                                         fit = static_cast<BackgroundFit>(chosen);
                                                     });
                                                     emit canvas->committed();
                                                 }));
        inspectorLayout->addLayout(makeSliderRow(
            this, u"DIM"_s, canvas->backgroundDim(), 0, 1, 0.05, 2,
            [this](double value) {
                editCanvasBackground(
                    [&](BackgroundMode&, QColor&, double&, QString&, BackgroundFit&, double& dim) { dim = value; });
            },
            [this] { emit canvas->committed(); }));
    }

    inspectorLayout->addWidget(panelNote(tr("Select an object to edit it, or add one below."), 90, true));
}

// The shared settings go into editedTheme.contentLowerThirds and the placement switch into the
// shown template. An EditorSnapshot holds neither of them, and no handler here emits committed.
// Needs a valid currentTemplateIndex, because the switch reads its template with at().
void ThemeEditorDialog::addLowerThirdPanel()
{
    const QString themeId = editedThemeId;
    const auto stillEditing = [this, themeId] { return editedThemeId == themeId; };
    const bool contentDesign = isContentDesignShown();

    if (contentDesign) {
        // A theme without these settings shows the defaults. Showing them stores nothing; the
        // first edit does, since editContentLowerThirds starts from the same defaults and writes
        // the result back.
        const ContentLowerThirdSettings shown = editedTheme.contentLowerThirds.value_or(ContentLowerThirdSettings());
        inspectorLayout->addWidget(panelHeading(tr("LYRICS & SCRIPTURE")));
        inspectorLayout->addLayout(makeChoiceRow(this, tr("ALIGN"), {tr("Left"), tr("Centre"), tr("Right")},
                                                 static_cast<int>(shown.horizontalAlignment), [this](int chosen) {
                                                     editContentLowerThirds([&](ContentLowerThirdSettings& s) {
                                                         s.horizontalAlignment =
                                                             static_cast<HorizontalAlignment>(chosen);
                                                     });
                                                 }));
        // The margin is a fraction of at most 0.25 in steps of 0.005, which makes 50 steps and
        // needs three decimals to tell neighbours apart. The commit callback is empty because the
        // value is in editedTheme already and an undo step would not hold it.
        inspectorLayout->addLayout(makeSliderRow(
            this, tr("MARGIN"), shown.bottomOffsetFraction, 0, 0.25, 0.005, 3,
            [this](double value) {
                editContentLowerThirds([&](ContentLowerThirdSettings& s) { s.bottomOffsetFraction = value; });
            },
            [] {}));
        inspectorLayout->addLayout(makeSliderRow(
            this, tr("PANEL"), shown.backgroundOpacity, 0, 1, 0.05, 2,
            [this](double value) {
                editContentLowerThirds([&](ContentLowerThirdSettings& s) { s.backgroundOpacity = value; });
            },
            [] {}));
        inspectorLayout->addLayout(makeColorRow(this, tr("ACCENT"), colorFromHex(shown.accentHex, defaultAccentColor()),
                                                tr("Accent colour"), false,
                                                [this, stillEditing](const QColor& colour) {
                                                    if (!stillEditing())
                                                        return;
                                                    editContentLowerThirds([&](ContentLowerThirdSettings& s) {
                                                        // HexRgb leaves out alpha, matching the row's
                                                        // withAlpha of false: QColor(200, 16, 46) is stored
                                                        // as #c8102e.
                                                        s.accentHex = colour.name(QColor::HexRgb);
                                                    });
                                                }));
        inspectorLayout->addLayout(makeColorRow(this, tr("TEXT"), colorFromHex(shown.textColorHex, Qt::white),
                                                tr("Text colour"), false,
                                                [this, stillEditing](const QColor& colour) {
                                                    if (!stillEditing())
                                                        return;
                                                    editContentLowerThirds([&](ContentLowerThirdSettings& s) {
                                                        s.textColorHex = colour.name(QColor::HexRgb);
                                                    });
                                                }));
        inspectorLayout->addWidget(
            panelNote(tr("Shared by every lyric, Bible and Compare design in this theme."), 110, true));
    }

    inspectorLayout->addWidget(panelHeading(tr("LOWER THIRD")));
    // The wording follows where alignment and margin come from: the theme's shared settings for a
    // content design, each lower third's own for the others.
    auto* place = new QCheckBox(contentDesign ? tr("Place by this theme's alignment and margin")
                                              : tr("Place by each lower third's alignment and margin"));
    place->setObjectName(u"autoPlaceSwitch"_s);
    place->setCursor(Qt::PointingHandCursor);
    place->setChecked(editedTheme.slides.at(currentTemplateIndex).autoPlace);
    // Connected after setChecked, so filling in the start value does not count as a toggle. The
    // index is read when the user clicks, not when the panel was built, and is checked before the
    // write.
    connect(place, &QCheckBox::toggled, this, [this](bool on) {
        if (currentTemplateIndex >= 0 && currentTemplateIndex < editedTheme.slides.size())
            editedTheme.slides[currentTemplateIndex].autoPlace = on;
    });
    inspectorLayout->addWidget(place);
    inspectorLayout->addWidget(panelNote(tr("On: the design moves to the left, centre or right and sits at the margin "
                                            "each lower third asks for. Off: it stays exactly where it is drawn here."),
                                         110, true));
}

void ThemeEditorDialog::chooseBackgroundImage()
{
    // Taken before the dialog opens, so the check afterwards can tell whether the window still
    // edits the same theme. A cancelled dialog returns an empty path and leaves the current image
    // in place.
    const QString themeId = editedThemeId;
    const QString path = QFileDialog::getOpenFileName(this, tr("Choose background image"), QString(),
                                                      tr("Images (*.png *.jpg *.jpeg *.bmp *.webp)"));
    // The dialog runs the event loop; a theme loaded meanwhile is not the one it was for.
    if (path.isEmpty() || editedThemeId != themeId)
        return;
    editCanvasBackground([&](BackgroundMode&, QColor&, double&, QString& imagePath, BackgroundFit&, double&) {
        imagePath = path;
    });
    emit canvas->committed();
    // The rebuild puts the new file name into the label, which was filled once when the panel was
    // built.
    rebuildInspector();
}

} // namespace ryx
