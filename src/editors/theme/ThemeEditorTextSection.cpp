// A text object's CONTENT and TEXT sections: what it shows, its font, style, size,
// capitalization, colour, scaling and line handling; and the font import.
#include "editors/theme/ThemeEditorDialog.h"

#include "editors/theme/ControlValue.h"
#include "editors/theme/EditorControls.h"
#include "editors/theme/LabeledRow.h"
#include "import/fonts/UserFonts.h"
#include "render/canvas/ObjectCanvasWidget.h"
#include "render/widgets/Fonts.h"
#include "render/widgets/WidgetFactories.h"

#include <QComboBox>
#include <QFileDialog>
#include <QFontComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>

using namespace Qt::StringLiterals;

namespace ryx {

namespace {

// One entry of the content box. The token is both the item's data and the exact text written into
// the object when the entry is chosen.
struct ContentPreset {
    QString label;
    QString token; // empty: the fixed text
};

// Two entries for each number from 1 to upTo: for 2 the tokens are {{verse:2}} and
// {{translation:2}}. With upTo at 0 the list is empty.
QList<ContentPreset> compareEntries(int upTo)
{
    QList<ContentPreset> entries;
    for (int n = 1; n <= upTo; ++n) {
        entries.append({ThemeEditorDialog::tr("Compare %1 — verse").arg(n), u"{{verse:%1}}"_s.arg(n)});
        entries.append({ThemeEditorDialog::tr("Compare %1 — translation").arg(n), u"{{translation:%1}}"_s.arg(n)});
    }
    return entries;
}

// The CONTENT entries for the shown template, "Custom text…" last.
QList<ContentPreset> contentPresets(const QString& designContent, bool lowerThirdTemplate)
{
    QList<ContentPreset> entries;
    // The design's content is tested before the lower third flag, so a lower third template that
    // shows lyrics or scripture offers those tokens rather than title and subtitle.
    if (designContent == u"lyrics"_s) {
        entries = {{ThemeEditorDialog::tr("Lyrics"), u"{{lyrics}}"_s},
                   {ThemeEditorDialog::tr("Section label"), u"{{section}}"_s}};
    } else if (designContent == u"scripture"_s) {
        entries = {{ThemeEditorDialog::tr("Verse text"), u"{{verse}}"_s},
                   {ThemeEditorDialog::tr("Reference"), u"{{reference}}"_s},
                   {ThemeEditorDialog::tr("Translation"), u"{{translation}}"_s},
                   {ThemeEditorDialog::tr("Reference and translation"), u"{{reference}}  {{translation}}"_s}};
        // With the four entries above, eight comparison entries and the custom entry, a scripture
        // design offers thirteen choices.
        entries += compareEntries(4);
    } else if (lowerThirdTemplate) {
        entries = {{ThemeEditorDialog::tr("Title"), u"{{title}}"_s},
                   {ThemeEditorDialog::tr("Subtitle"), u"{{subtitle}}"_s}};
    } else {
        entries = {{ThemeEditorDialog::tr("Lyrics"), u"{{lyrics}}"_s},
                   {ThemeEditorDialog::tr("Verse text"), u"{{verse}}"_s},
                   {ThemeEditorDialog::tr("Reference"), u"{{reference}}"_s},
                   {ThemeEditorDialog::tr("Translation"), u"{{translation}}"_s},
                   {ThemeEditorDialog::tr("Section label"), u"{{section}}"_s}};
        entries += compareEntries(3);
    }
    // Must stay last and keep an empty token: addTextSection falls back on the last entry when no
    // token matches, and enables the fixed text field by the empty token.
    entries.append({ThemeEditorDialog::tr("Custom text…"), QString()});
    return entries;
}

// None leaves the switch for the shared return at the end, so a value outside the enumerators is
// labelled "None" as well.
QString scalingLabel(TextFitMode mode)
{
    switch (mode) {
    case TextFitMode::UpOrDown:
        return ThemeEditorDialog::tr("Text up or down");
    case TextFitMode::Up:
        return ThemeEditorDialog::tr("Text up");
    case TextFitMode::Down:
        return ThemeEditorDialog::tr("Text down");
    case TextFitMode::None:
        break;
    }
    return ThemeEditorDialog::tr("None");
}

// Explains each mode by how it treats the font size. It follows the same pattern as scalingLabel,
// so a new mode needs a case in both.
QString scalingTooltip(TextFitMode mode)
{
    switch (mode) {
    case TextFitMode::UpOrDown:
        return ThemeEditorDialog::tr("Fills the box: as large as fits, bigger or smaller than the font size.");
    case TextFitMode::Up:
        return ThemeEditorDialog::tr("Never smaller than the font size; grows into empty space.");
    case TextFitMode::Down:
        return ThemeEditorDialog::tr("Never larger than the font size; shrinks only when the text would overflow.");
    case TextFitMode::None:
        break;
    }
    return ThemeEditorDialog::tr("Always the font size above. Long text runs past the box.");
}

// The style function alters a copy of the interface font, so the letter shows its own effect, such
// as a struck-through S. The state is set here, before the caller connects to toggled, so building
// the button edits nothing. The button has no parent yet; it gets one through the layout it is put
// into.
QToolButton* makeStyleToggle(const QString& letter, const QString& tooltip, bool checked,
                             const std::function<void(QFont&)>& style)
{
    auto* button = new QToolButton;
    button->setText(letter);
    button->setToolTip(tooltip);
    button->setCheckable(true);
    button->setChecked(checked);
    button->setCursor(Qt::PointingHandCursor);
    button->setFixedWidth(28);
    QFont font = uiFont(13);
    style(font);
    button->setFont(font);
    return button;
}

} // namespace

// The scaling in force: the stored one if there is one, otherwise a default that depends on the
// text and is not written back. Text with a content token shrinks to fit, as its length varies,
// within 18 to 400; fixed text keeps its size. The limits are filled in for None too, so they are
// ready when a mode is chosen later.
TextFit ThemeEditorDialog::effectiveScaling(const CanvasObject& object)
{
    if (object.scaling)
        return *object.scaling;
    TextFit fit;
    fit.mode = hasContentToken(object.text) ? TextFitMode::Down : TextFitMode::None;
    fit.minFontSize = 18;
    fit.maxFontSize = 400;
    return fit;
}

// Fills the inspector from the object as it is now, in the order the rows appear. The reference
// serves the building alone; handlers go through id and index, since the objects may have changed
// by the time they run. Rows that depend on another setting are left out here and appear when that
// setting's handler rebuilds the inspector.
void ThemeEditorDialog::addTextSection(const QString& id, int index, bool lowerThirdTemplate)
{
    const CanvasObject& object = canvas->objects().at(index);
    QWidget* parent = inspectorContent;
    const QColor captionColor(255, 255, 255, 140);

    // Writes through the captured id and repaints; false (nothing written) once the object
    // has gone, so no undo step is recorded for it either.
    const auto edit = [this, id, index](const std::function<void(CanvasObject&)>& change) {
        const int at = controlObjectIndex(id, index);
        if (at < 0)
            return false;
        change(editableObject(canvas, at));
        canvas->update();
        return true;
    };
    // One commit per change, for controls that deliver finished values. The text fields use edit
    // alone while typing and commit when editing finishes.
    const auto editAndCommit = [this, edit](const std::function<void(CanvasObject&)>& change) {
        if (edit(change))
            emit canvas->committed();
    };

    // CONTENT
    inspectorLayout->addWidget(makeMonoCaption(tr("CONTENT"), 9, 1, captionColor));
    // The template is looked up only while a content design is shown, so currentTemplateIndex has
    // to be valid in that case alone.
    const QString designContent =
        isContentDesignShown() ? editedTheme.slides.at(currentTemplateIndex).lowerThirdContent : QString();
    const QList<ContentPreset> presets = contentPresets(designContent, lowerThirdTemplate);
    auto* content = new QComboBox(parent);
    // Starts on the last entry, the custom text, and moves to the first preset whose token equals
    // the whole text. "{{verse}}" selects the verse entry, while "{{verse}} (read)" stays custom
    // and can be edited below.
    int current = int(presets.size()) - 1;
    for (int i = 0; i < presets.size(); ++i) {
        content->addItem(presets.at(i).label, presets.at(i).token);
        if (current == int(presets.size()) - 1 && !presets.at(i).token.isEmpty() && presets.at(i).token == object.text)
            current = i;
    }
    // Selected before the handler is connected, so showing the present content does not write or
    // commit it.
    content->setCurrentIndex(current);
    inspectorLayout->addWidget(content);

    // Shows the object's text even when it is a token; the field is then disabled, so the token
    // can be read but not typed over.
    auto* fixedText = new QLineEdit(object.text, parent);
    fixedText->setPlaceholderText(tr("Fixed text"));
    fixedText->setEnabled(presets.at(current).token.isEmpty());
    inspectorLayout->addWidget(fixedText);

    // Choosing a token replaces the text. Choosing the custom entry leaves the text as it was and
    // merely enables the field, so a former token becomes the starting point for typing.
    connect(content, &QComboBox::currentIndexChanged, this, [this, id, index, content, fixedText](int i) {
        const QString token = content->itemData(i).toString();
        fixedText->setEnabled(token.isEmpty());
        const int at = controlObjectIndex(id, index);
        if (at < 0)
            return;
        CanvasObject& target = editableObject(canvas, at);
        // Has to be read before the text is replaced, as the comparison below needs the state on
        // both sides of the change.
        const bool tokenBefore = hasContentToken(target.text);
        if (!token.isEmpty()) {
            target.text = token;
            // setText does not emit textEdited, so this neither runs the typing handler nor marks
            // the field as typed in.
            fixedText->setText(token);
        }
        // The default scaling follows the content token, and the scaling row and size
        // tooltip with it.
        const bool defaultChanged = !target.scaling && hasContentToken(target.text) != tokenBefore;
        canvas->update();
        emit canvas->committed();
        rebuildObjectList();
        // Going from "Hello" to "{{lyrics}}" without a stored scaling moves the default from None
        // to Down, and the size limits row has to appear. With a stored scaling the rows stay
        // right and no rebuild is needed.
        if (defaultChanged)
            rebuildInspector();
    });
    // Focus leaving the field finishes editing too: only a typed change commits.
    auto typed = std::make_shared<bool>(false);
    // Each keystroke is written and repainted at once but not committed, so a whole word becomes
    // one undo step. Both handlers hold the same shared flag.
    connect(fixedText, &QLineEdit::textEdited, this, [edit, typed](const QString& text) {
        *typed = true;
        edit([&](CanvasObject& target) { target.text = text; });
    });
    connect(fixedText, &QLineEdit::editingFinished, this, [this, id, index, typed] {
        // The exchange clears the flag as it reads it. Pressing Return commits; the focus leaving
        // afterwards signals again, finds false and adds no second step.
        if (!std::exchange(*typed, false) || controlObjectIndex(id, index) < 0)
            return;
        emit canvas->committed();
        rebuildObjectList();
    });

    inspectorLayout->addWidget(makeDivider(true));

    // TEXT
    inspectorLayout->addWidget(makeMonoCaption(tr("TEXT"), 10, 2, captionColor));
    auto* fontRow = new QHBoxLayout;
    auto* fontBox = new QFontComboBox(parent);
    fontBox->setEditable(false);
    // An object without a family leaves the box on its own initial font, and nothing is written to
    // the object. This runs before the connection, so showing the font is no edit.
    if (!object.fontFamily.isEmpty())
        fontBox->setCurrentFont(QFont(object.fontFamily));
    connect(fontBox, &QFontComboBox::currentFontChanged, this, [this, id, index, editAndCommit](const QFont& font) {
        // The box announces its font again when the font database changes; only a new
        // family is an edit.
        if (controlObject(id, index).fontFamily != font.family())
            editAndCommit([&](CanvasObject& target) { target.fontFamily = font.family(); });
    });
    fontRow->addWidget(fontBox, 1);
    QToolButton* importButton = makeIconButton(u"plus.circle"_s, tr("Import a font file (.ttf / .otf / .ttc)"));
    // The guarded pointer turns null if the box is destroyed, so a click hands importFonts either
    // a living box or null.
    connect(importButton, &QToolButton::clicked, this,
            [this, id, index, box = QPointer<QFontComboBox>(fontBox)] { importFonts(box, id, index); });
    fontRow->addWidget(importButton);
    inspectorLayout->addLayout(fontRow);

    auto* styleRow = new QHBoxLayout;
    styleRow->setSpacing(2);
    // Each row ties a button to the bool member it switches and to the font change its letter
    // shows. The loop below does the rest, so another style of this kind needs just a row here.
    const struct {
        QString letter;
        QString tooltip;
        bool CanvasObject::*field;
        void (*style)(QFont&);
    } toggles[] = {
        {u"B"_s, tr("Bold"), &CanvasObject::bold, [](QFont& f) { f.setWeight(QFont::Bold); }},
        {u"I"_s, tr("Italic"), &CanvasObject::italic, [](QFont& f) { f.setItalic(true); }},
        {u"U"_s, tr("Underline"), &CanvasObject::underline, [](QFont& f) { f.setUnderline(true); }},
        {u"S"_s, tr("Strikethrough"), &CanvasObject::strikethrough, [](QFont& f) { f.setStrikeOut(true); }},
    };
    for (const auto& toggle : toggles) {
        QToolButton* button = makeStyleToggle(toggle.letter, toggle.tooltip, object.*toggle.field, toggle.style);
        // The member pointer is copied into the handler because the table is a local that no
        // longer exists when the button is clicked.
        connect(button, &QToolButton::toggled, this, [editAndCommit, field = toggle.field](bool checked) {
            editAndCommit([&](CanvasObject& target) { target.*field = checked; });
        });
        styleRow->addWidget(button);
    }
    styleRow->addStretch();
    // Taken once for the whole panel: the size tooltip, the scaling box and the limits row all
    // follow this copy, which is why a change of mode rebuilds the inspector.
    const TextFit scaling = effectiveScaling(object);
    QWidget* sizeField = makeSpinField(parent, controlValue(object.fontSize, 6, 600), 6, 600, 1, u"pt"_s, QString(),
                                       [editAndCommit](int value) {
                                           editAndCommit([&](CanvasObject& target) { target.fontSize = value; });
                                       });
    const QString sizeTip =
        scaling.mode != TextFitMode::None ? tr("Starting size — Scaling adjusts it to the box") : tr("Font size");
    sizeField->setToolTip(sizeTip);
    // The tooltip goes on the inner spin box as well as its container. This relies on
    // makeSpinField returning a widget that contains a QSpinBox.
    sizeField->findChild<QSpinBox*>()->setToolTip(sizeTip);
    styleRow->addWidget(sizeField);
    inspectorLayout->addLayout(styleRow);

    auto* caps = new QComboBox(parent);
    caps->addItems({tr("None"), tr("All Caps")});
    caps->setCurrentIndex(object.allCaps ? 1 : 0);
    connect(caps, &QComboBox::currentIndexChanged, this, [editAndCommit](int i) {
        editAndCommit([&](CanvasObject& target) { target.allCaps = i == 1; });
    });
    inspectorLayout->addLayout(makeLabeledRow(tr("Capitalization"), caps));

    if (lowerThirdTemplate) {
        addFollowColorRow(object.colorToken, [this, id, index](const QString& token) {
            controlObject(id, index).colorToken = token;
        });
        // A followed colour has no fixed one to offer.
        if (!object.colorToken.isEmpty())
            return;
    }

    QWidget* colorField = makeColorField(parent, object.color, tr("Text Color"), [editAndCommit](const QColor& color) {
        editAndCommit([&](CanvasObject& target) { target.color = color; });
    });
    colorField->setToolTip(tr("Text Color"));
    inspectorLayout->addLayout(makeLabeledRow(tr("Text Color"), colorField));

    // Lower third templates end with the colour: the scaling and line transform rows below are not
    // offered for them.
    if (lowerThirdTemplate)
        return;

    inspectorLayout->addWidget(makeDivider(true));
    // Scaling edits start from the effective scaling and store it from then on.
    const auto editScaling = [this, edit](const std::function<void(TextFit&)>& change) {
        const bool written = edit([&](CanvasObject& target) {
            // Starts from the object's present scaling, not the copy taken when the panel was
            // built, so a Min edit followed by a Max edit keeps both.
            TextFit fit = effectiveScaling(target);
            change(fit);
            target.scaling = fit;
        });
        if (written)
            emit canvas->committed();
        // Tells the caller whether the object was still there, so that it rebuilds the inspector
        // after a real change alone.
        return written;
    };
    auto* scalingBox = new QComboBox(parent);
    // The mode travels as item data, so the order of the entries is independent of the
    // enumerators' values.
    for (TextFitMode mode : {TextFitMode::None, TextFitMode::UpOrDown, TextFitMode::Up, TextFitMode::Down})
        scalingBox->addItem(scalingLabel(mode), int(mode));
    // findData answers -1 for a mode that is not listed; the first entry, None, is then shown.
    scalingBox->setCurrentIndex(std::max(0, scalingBox->findData(int(scaling.mode))));
    scalingBox->setToolTip(scalingTooltip(scaling.mode));
    connect(scalingBox, &QComboBox::currentIndexChanged, this, [this, editScaling, scalingBox](int i) {
        const auto mode = TextFitMode(scalingBox->itemData(i).toInt());
        // A new mode also puts the limits in order, the lower one first because the upper one
        // depends on it: stored limits of 0 and 0 become 1 and 1. The rebuild then adds or drops
        // the limits row and renews the tooltips.
        if (editScaling([&](TextFit& fit) {
                fit.mode = mode;
                fit.minFontSize = std::max(1.0, fit.minFontSize);
                fit.maxFontSize = std::max(fit.minFontSize, fit.maxFontSize);
            }))
            rebuildInspector();
    });
    inspectorLayout->addLayout(makeLabeledRow(tr("Scaling"), scalingBox));

    // Without scaling the limits have no effect, so they are hidden; the stored values stay in the
    // object.
    if (scaling.mode != TextFitMode::None) {
        auto* limits = new QWidget(parent);
        auto* limitsRow = new QHBoxLayout(limits);
        limitsRow->setContentsMargins(0, 0, 0, 0);
        limitsRow->setSpacing(6);
        limitsRow->addWidget(makeSpinField(limits, controlValue(scaling.minFontSize, 1, 600), 1, 600, 1, QString(),
                                           tr("Min"), [editScaling](int v) {
                                               // Raising Min past Max takes Max along: 18 to 400
                                               // with Min set to 500 becomes 500 to 500. Lowering
                                               // Min leaves Max where it was.
                                               editScaling([&](TextFit& fit) {
                                                   const double oldMax = fit.maxFontSize;
                                                   fit.minFontSize = std::max(1, v);
                                                   fit.maxFontSize = std::max({fit.minFontSize, oldMax, double(v)});
                                               });
                                           }));
        limitsRow->addWidget(makeSpinField(limits, controlValue(scaling.maxFontSize, 1, 1000), 1, 1000, 1, QString(),
                                           tr("Max"), [editScaling](int v) {
                                               // The mirror of the Min edit: 18 to 400 with Max set
                                               // to 12 becomes 12 to 12. Min is settled first so
                                               // that Max can be held at or above it.
                                               editScaling([&](TextFit& fit) {
                                                   fit.minFontSize = std::max(1.0, std::min(fit.minFontSize, double(v)));
                                                   fit.maxFontSize = std::max(fit.minFontSize, double(v));
                                               });
                                           }));
        limitsRow->addStretch();
        inspectorLayout->addLayout(makeLabeledRow(tr("Size limits"), limits));
    }

    auto* transform = new QComboBox(parent);
    // The position in this list is the number stored in lineTransform. Reordering or inserting
    // entries would change the meaning of stored objects; a new entry belongs at the end.
    const QStringList transforms = {tr("None"), tr("One word per line"), tr("One character per line"),
                                    tr("Remove line returns"), tr("Replace line returns")};
    for (int value = 0; value < transforms.size(); ++value)
        transform->addItem(transforms.at(value), value);
    // A stored number outside the list gives -1, which leaves the box without a selection and the
    // object unchanged.
    transform->setCurrentIndex(transform->findData(object.lineTransform));
    connect(transform, &QComboBox::currentIndexChanged, this, [this, edit, transform](int i) {
        const int value = transform->itemData(i).toInt();
        // The rebuild is needed because the replacement row below exists for one of the transforms
        // only.
        if (edit([&](CanvasObject& target) { target.lineTransform = value; })) {
            emit canvas->committed();
            rebuildInspector();
        }
    });
    inspectorLayout->addLayout(makeLabeledRow(tr("Line Transform"), transform));

    // 4 is the position of "Replace line returns" in the list above; the two must change together.
    if (object.lineTransform == 4) {
        auto* replacement = new QLineEdit(object.lineReplacement, parent);
        replacement->setFont(monoFont(12));
        auto replaced = std::make_shared<bool>(false);
        // Works like the fixed text field: typing writes at once and sets the flag, and finishing
        // commits.
        connect(replacement, &QLineEdit::textEdited, this, [edit, replaced](const QString& text) {
            *replaced = true;
            edit([&](CanvasObject& target) { target.lineReplacement = text; });
        });
        connect(replacement, &QLineEdit::editingFinished, this, [this, id, index, replaced] {
            // The exchange stands first so that the flag is cleared even when the object has gone.
            if (std::exchange(*replaced, false) && controlObjectIndex(id, index) >= 0)
                emit canvas->committed();
        });
        inspectorLayout->addLayout(makeLabeledRow(tr("Replace with"), replacement));
    }
}

// Installs the chosen files and gives the object the first family they yield, as a single undo
// step. The box is for display and may be null; the object is changed either way.
void ThemeEditorDialog::importFonts(QFontComboBox* fontBox, const QString& id, int index)
{
    // The file dialog runs its own event loop, in which the box can be destroyed; the guarded
    // pointer then reads as null.
    QPointer<QFontComboBox> box = fontBox;
    const QStringList paths = QFileDialog::getOpenFileNames(this, tr("Import Fonts"), QString(),
                                                            tr("Fonts (*.ttf *.otf *.ttc *.otc)"));
    QString family;
    // A new font refreshes every font box, which then announces its current font again:
    // that is no choice of the operator's.
    const QSignalBlocker refreshing(box.get());
    // All chosen files are installed, but the first family found is the one applied. If the first
    // file yields none, the next one gets its turn.
    for (const QString& path : paths) {
        const QStringList families = installFontFile(path);
        if (family.isEmpty() && !families.isEmpty())
            family = families.first();
    }
    // Reached with an empty name after a cancelled dialog, which returns no paths, or when no file
    // yielded a family. The object is then left alone.
    if (family.isEmpty())
        return;
    // The dialog ran an event loop: the panel may have been rebuilt, the object deleted.
    const int at = controlObjectIndex(id, index);
    if (at < 0)
        return;
    editableObject(canvas, at).fontFamily = family;
    if (box) {
        // Shown only: its own handler would record a second undo step.
        const QSignalBlocker blocker(box);
        box->setCurrentFont(QFont(family));
    }
    canvas->update();
    // The one commit for the import, sent whether or not the box still exists.
    emit canvas->committed();
}

} // namespace ryx
