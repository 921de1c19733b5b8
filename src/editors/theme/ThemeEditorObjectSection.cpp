// The object panel's rows that are not about text: an image object's file, then for every
// object its opacity, drawing order, place and size, rotation, entrance build (outside
// lower-third templates) and the button that deletes it.
#include "editors/theme/ThemeEditorDialog.h"

#include "editors/theme/ControlValue.h"
#include "editors/theme/EditorControls.h"
#include "render/canvas/ObjectCanvasWidget.h"
#include "render/widgets/WidgetFactories.h"

#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

#include <climits>
#include <memory>

using namespace Qt::StringLiterals;

namespace ryx {

namespace {

// The name under which chooseObjectImage finds this caption again to change its text.
constexpr char kImageNameObject[] = "objectImageName";

// The 52 px caption of the Z-ORDER, ALIGN and STYLE rows.
QLabel* smallCaption(const QString& text)
{
    QLabel* label = makeRowCaption(text);
    label->setFixedWidth(52);
    return label;
}

QLabel* sectionCaption(const QString& text)
{
    return makeMonoCaption(text, 10, 2, QColor(255, 255, 255, 140));
}

QString imageName(const QString& path)
{
    return path.isEmpty() ? ThemeEditorDialog::tr("No image chosen") : QFileInfo(path).fileName();
}

} // namespace

// The index must belong to an existing object, as it is used without a check.
void ThemeEditorDialog::addImageSection(int index)
{
    inspectorLayout->addWidget(makeMonoCaption(tr("IMAGE"), 9, 1, QColor(255, 255, 255, 140)));
    QLabel* name = makeMonoCaption(imageName(canvas->objects().at(index).imagePath), 9, 0, QColor(255, 255, 255, 110));
    name->setObjectName(QString::fromLatin1(kImageNameObject));
    // A file name may contain characters that would otherwise be read as markup.
    name->setTextFormat(Qt::PlainText);
    inspectorLayout->addWidget(name);
    auto* choose = new QPushButton(tr("Choose image…"));
    choose->setCursor(Qt::PointingHandCursor);
    // The chooser works on the canvas's selection at the time of the click, not on the index this
    // section was built for.
    connect(choose, &QPushButton::clicked, this, [this] { chooseObjectImage(); });
    inspectorLayout->addWidget(choose);
}

// Asks for a file and stores its path in the selected object. The caption is changed in place, so
// the panel needs no rebuild.
void ThemeEditorDialog::chooseObjectImage()
{
    const int index = canvas->selection();
    if (!hasObject(canvas, index))
        return;
    // Kept so that the same object can be found after the dialog, whatever is selected by then.
    const QString id = canvas->objects().at(index).id;
    const QString path = QFileDialog::getOpenFileName(this, tr("Choose image"), QString(),
                                                      tr("Images (*.png *.jpg *.jpeg *.gif *.bmp *.webp)"));
    // Cancelling returns an empty path; the present image stays.
    if (path.isEmpty())
        return;
    // The dialog runs the event loop: the object may have gone or moved meanwhile.
    const int at = controlObjectIndex(id, index);
    if (at < 0)
        return;
    editableObject(canvas, at).imagePath = path;
    // Rows of earlier panels may still await deletion, hidden: the shown caption is the one.
    if (inspectorContent) {
        for (QLabel* caption : inspectorContent->findChildren<QLabel*>(QString::fromLatin1(kImageNameObject))) {
            // isHidden tells a widget that was hidden itself from one whose window just isn't on
            // screen. A test for visibility would skip the right caption in the second case.
            if (!caption->isHidden())
                caption->setText(imageName(path));
        }
    }
    canvas->update();
    emit canvas->committed();
}

// The index must be valid when this is called. Handlers look the object up again by id at every
// change and do nothing if it has gone; the reference to it serves the building of the rows alone.
void ThemeEditorDialog::addLayoutSection(int index)
{
    const CanvasObject& object = canvas->objects().at(index);
    const QString id = object.id;

    // The first callback writes and repaints while the slider moves, the second records the
    // finished edit. The sliders for place, size and rotation work the same way.
    inspectorLayout->addLayout(makeSliderRow(
        this, tr("OPACITY"), object.opacity, 0, 1, 0.05, 2,
        [this, id, index](double value) {
            const int at = controlObjectIndex(id, index);
            if (at < 0)
                return;
            editableObject(canvas, at).opacity = value;
            canvas->update();
        },
        [this, id, index] { commitObjectEdit(id, index); }));

    auto* order = new QHBoxLayout;
    order->addWidget(smallCaption(tr("Z-ORDER")));
    auto* spin = new QSpinBox;
    spin->setRange(-99, 99);
    // Clamped for the box only; a stored value outside the range stays until the box is edited.
    spin->setValue(object.zIndex);
    order->addWidget(spin, 1);
    // Shared by the two handlers below, which outlive this function: the first sets it when a
    // value was written, the second clears it.
    auto spinChanged = std::make_shared<bool>(false);
    // Connected after the starting value is set, so a clamped display value isn't written to the
    // object. Each step writes and repaints; the record waits until editing is finished.
    connect(spin, &QSpinBox::valueChanged, this, [this, id, index, spinChanged](int value) {
        const int at = controlObjectIndex(id, index);
        if (at < 0)
            return;
        editableObject(canvas, at).zIndex = value;
        *spinChanged = true;
        canvas->update();
    });
    connect(spin, &QSpinBox::editingFinished, this, [this, id, index, spinChanged] {
        // Return and the focus loss after it both finish editing: one step per edit.
        if (!*spinChanged)
            return;
        *spinChanged = false;
        if (controlObjectIndex(id, index) < 0)
            return;
        canvas->update();
        emit canvas->committed();
        // The list is sorted by zIndex, so it may need a new order now.
        rebuildObjectList();
    });
    // The box shows the stored value with its signals blocked: its own handler would write
    // the clamped value back and an object beyond 99 would fall back to tie at 99.
    const auto restack = [this, id, index, spin](bool front) {
        const int at = controlObjectIndex(id, index);
        if (at < 0)
            return;
        // Both calls change the zIndex and leave the object at its position in the canvas, so the
        // index found above still holds when the box is updated.
        if (front)
            bringObjectForward(at);
        else
            sendObjectBackward(at);
        const QSignalBlocker blocker(spin);
        // Behind an object at 120, "Front" gives 121, while the box can show no more than 99.
        spin->setValue(canvas->objects().at(at).zIndex);
    };
    for (const bool front : {false, true}) {
        auto* button = new QToolButton;
        button->setText(front ? tr("Front") : tr("Back"));
        button->setCursor(Qt::PointingHandCursor);
        connect(button, &QToolButton::clicked, this, [restack, front] { restack(front); });
        order->addWidget(button);
    }
    inspectorLayout->addLayout(order);

    inspectorLayout->addWidget(sectionCaption(tr("POSITION")));
    auto* align = new QHBoxLayout;
    align->addWidget(smallCaption(tr("ALIGN")));
    align->addStretch();
    struct Placement {
        QChar symbol;
        QString tooltip;
        // A plain function pointer is enough because the lambdas below capture nothing. The click
        // handler copies it, so it doesn't depend on the local array.
        void (*apply)(QRectF&);
    };
    // The rect is in fractions of the canvas, from 0 to 1, and a move keeps its size. A width of
    // 0.3 puts the left edge at 0.35 when centred and at 0.7 when aligned right. A width above 1
    // gives a negative left edge: 1.2 centres at -0.1.
    const Placement placements[] = {
        {QChar(0x21E4), tr("Align left"), [](QRectF& r) { r.moveLeft(0); }},
        {QChar(0x2194), tr("Centre horizontally"), [](QRectF& r) { r.moveLeft((1 - r.width()) * 0.5); }},
        {QChar(0x21E5), tr("Align right"), [](QRectF& r) { r.moveLeft(1 - r.width()); }},
        {QChar(0x21E7), tr("Align top"), [](QRectF& r) { r.moveTop(0); }},
        {QChar(0x2195), tr("Centre vertically"), [](QRectF& r) { r.moveTop((1 - r.height()) * 0.5); }},
        {QChar(0x21E9), tr("Align bottom"), [](QRectF& r) { r.moveTop(1 - r.height()); }},
    };
    for (const Placement& placement : placements) {
        auto* button = new QToolButton;
        button->setText(QString(placement.symbol));
        button->setToolTip(placement.tooltip);
        button->setCursor(Qt::PointingHandCursor);
        connect(button, &QToolButton::clicked, this, [this, id, index, apply = placement.apply] {
            const int at = controlObjectIndex(id, index);
            if (at < 0)
                return;
            apply(editableObject(canvas, at).rect);
            canvas->update();
            emit canvas->committed();
            // The X and Y sliders show the rect as it was when the panel was built.
            rebuildInspector();
        });
        align->addWidget(button);
    }
    inspectorLayout->addLayout(align);

    // This helper captures by reference and must be used within this function; the handlers it
    // creates hold copies.
    const auto rectSlider = [&](const QString& caption, double value, double minimum, void (*apply)(QRectF&, double)) {
        inspectorLayout->addLayout(makeSliderRow(
            this, caption, value, minimum, 1, 0.005, 3,
            [this, id, index, apply](double v) {
                const int at = controlObjectIndex(id, index);
                if (at < 0)
                    return;
                apply(editableObject(canvas, at).rect, v);
                canvas->update();
            },
            [this, id, index] { commitObjectEdit(id, index); }));
    };
    const QRectF rect = object.rect;
    // X and Y move the rect and keep its size. Their limit of 1 applies to the left and top edges,
    // so X at 0.8 with a width of 0.3 ends at 1.1.
    rectSlider(tr("X"), rect.x(), 0, [](QRectF& r, double v) { r.moveLeft(v); });
    rectSlider(tr("Y"), rect.y(), 0, [](QRectF& r, double v) { r.moveTop(v); });
    // W and H keep the left and top edges and move the opposite ones. The minimum of 0.02 keeps
    // the sliders from reducing an object to nothing.
    rectSlider(tr("W"), rect.width(), 0.02, [](QRectF& r, double v) { r.setWidth(v); });
    rectSlider(tr("H"), rect.height(), 0.02, [](QRectF& r, double v) { r.setHeight(v); });

    inspectorLayout->addLayout(makeSliderRow(
        this, tr("ROTATE"), object.rotation, -180, 180, 1, 0,
        [this, id, index](double value) {
            const int at = controlObjectIndex(id, index);
            if (at < 0)
                return;
            editableObject(canvas, at).rotation = value;
            canvas->update();
        },
        [this, id, index] { commitObjectEdit(id, index); }));
}

// Adds the entrance style and, unless it is "None", its timing. The index must belong to an
// existing object.
void ThemeEditorDialog::addBuildSection(int index)
{
    const CanvasObject& object = canvas->objects().at(index);
    const QString id = object.id;

    inspectorLayout->addWidget(sectionCaption(tr("BUILD (ENTRANCE)")));
    auto* style = new QHBoxLayout;
    style->addWidget(smallCaption(tr("STYLE")));
    auto* combo = new QComboBox;
    combo->addItems({tr("None"), tr("Fade in"), tr("Slide up"), tr("Slide down"), tr("Slide left"), tr("Slide right"),
                     tr("Scale in")});
    // The position in the box is the stored style number, 0 to 6 here, so the entries can't be
    // reordered without changing what saved objects mean. A number outside the list leaves the box
    // blank instead of passing for "None".
    combo->setCurrentIndex(object.buildStyle >= 0 && object.buildStyle < combo->count() ? object.buildStyle : -1);
    connect(combo, &QComboBox::currentIndexChanged, this, [this, id, index](int chosen) {
        const int at = controlObjectIndex(id, index);
        // Index -1 means that nothing is chosen and must not be stored as a style.
        if (at < 0 || chosen < 0)
            return;
        editableObject(canvas, at).buildStyle = chosen;
        emit canvas->committed();
        // DURATION and DELAY come and go with the style; the stored timings stay.
        rebuildInspector();
    });
    style->addWidget(combo, 1);
    inspectorLayout->addLayout(style);

    // The test is for "None" alone, so an object whose style number isn't in the list still gets
    // its timing rows.
    if (object.buildStyle == 0)
        return;
    // One slider row for either int field, in milliseconds. The member pointer tells the handler
    // which one to write.
    const auto timing = [&](const QString& caption, int value, double minimum, int CanvasObject::*field) {
        inspectorLayout->addLayout(makeSliderRow(
            this, caption, value, minimum, 3000, 50, 0,
            [this, id, index, field](double v) {
                const int at = controlObjectIndex(id, index);
                // The slider gives a double; it is brought into the range of int and rounded
                // toward zero before it is stored. There is no repaint during the drag, as
                // commitObjectEdit makes one at the end.
                if (at >= 0)
                    editableObject(canvas, at).*field = controlValue(v, INT_MIN, INT_MAX, ControlRounding::TowardZero);
            },
            [this, id, index] { commitObjectEdit(id, index); }));
    };
    // The duration starts at 100 ms, while a delay may be 0.
    timing(tr("DURATION"), object.buildDurationMs, 100, &CanvasObject::buildDurationMs);
    timing(tr("DELAY"), object.buildDelayMs, 0, &CanvasObject::buildDelayMs);
}

void ThemeEditorDialog::addDeleteObjectButton(int index)
{
    const QString id = canvas->objects().at(index).id;
    auto* remove = new QPushButton(tr("Delete object"));
    remove->setObjectName(u"deleteObject"_s);
    remove->setCursor(Qt::PointingHandCursor);
    remove->setStyleSheet(u"color:%1;background:transparent;border:1px solid %1;border-radius:4px;padding:4px;"_s.arg(
        QColor(200, 16, 46).name(QColor::HexRgb)));
    // The canvas's own signals refresh the OBJECTS list and the inspector.
    connect(remove, &QPushButton::clicked, this, [this, id, index] {
        // deleteSelected takes no object and works on the canvas's selection. Without this
        // comparison, a button built for one object could delete another that has been selected
        // since.
        if (controlObjectIndex(id, index) == canvas->selection())
            canvas->deleteSelected();
    });
    inspectorLayout->addWidget(remove);
}

// Ends a slider edit whose value is already stored by the value callback. If the object went away
// in the meantime, no step is recorded. The objects list isn't rebuilt, since its rows show none
// of the values edited this way.
void ThemeEditorDialog::commitObjectEdit(const QString& id, int index)
{
    if (controlObjectIndex(id, index) < 0)
        return;
    canvas->update();
    emit canvas->committed();
}

} // namespace ryx
