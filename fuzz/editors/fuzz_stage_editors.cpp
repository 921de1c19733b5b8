// Feeds arbitrary bytes to both stage editors as each of their settings: the live layout,
// the saved layouts and the free-form objects. Each editor opens on them, every slot and
// object is selected so that the inspectors turn stored numbers into spin-box values, and
// the canvases paint into a 64 x 36 frame, so no stored value reaches an int or a pixel
// through an undefined conversion.
#include "editors/StageDisplayLayoutEditor.h"
#include "editors/StageEditorDialog.h"
#include "editors/StageLayoutCanvas.h"
#include "render/canvas/ObjectCanvasWidget.h"

#include "common/FuzzCheck.h"
#include "common/FuzzWidgets.h"

#include <QApplication>
#include <QImage>
#include <QJsonArray>
#include <QMouseEvent>
#include <QPainter>
#include <QSettings>

using namespace Qt::StringLiterals;

namespace {

void paintInto(QWidget* widget)
{
    widget->resize(64, 36);
    QImage frame(64, 36, QImage::Format_ARGB32_Premultiplied);
    frame.fill(Qt::transparent);
    widget->render(&frame);
}

void click(QWidget* widget, const QPointF& at)
{
    // A point far off the widget is no click a person could make.
    if (!QRectF(widget->rect()).contains(at))
        return;
    QMouseEvent press(QEvent::MouseButtonPress, at, widget->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(widget, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, widget->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(widget, &release);
}

void openLayoutEditor()
{
    ryx::StageDisplayLayoutEditor editor;
    ryx::StageLayoutCanvas* canvas = editor.canvas();
    auto inspectAndPaint = [canvas] {
        canvas->resize(640, 360);
        const auto objects = canvas->layout().objects;
        for (const ryx::StageElement& element : objects)
            click(canvas, canvas->elementRect(element).center());
        paintInto(canvas);
    };
    inspectAndPaint();
    const QJsonArray saved = ryx::readSavedStageLayouts();
    for (const QJsonValue& layout : saved) {
        canvas->setLayout(ryx::stageLayoutFromJson(layout.toObject()));
        inspectAndPaint();
    }
}

void openStageEditor()
{
    ryx::StageEditorDialog dialog;
    ryx::ObjectCanvasWidget* canvas = dialog.canvas();
    const qsizetype count = canvas->objects().size();
    for (int i = 0; i < count; ++i) {
        canvas->setSelection(i);
        const ryx::CanvasObject* object = canvas->selectedObject();
        ryx::fuzz::check(object != nullptr);
        // What is stored comes back as written: only the spin boxes clamp.
        ryx::fuzz::check(ryx::stageEditorObjectFromJson(ryx::stageEditorObjectToJson(*object)).text == object->text);
    }
    paintInto(canvas);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    ryx::fuzz::startWidgetApplication(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    {
        QSettings settings;
        settings.clear();
        settings.setValue(u"stage/layoutJSON"_s, bytes);
        settings.setValue(u"stage/savedLayouts"_s, bytes);
        settings.setValue(u"stage/customLayout"_s, bytes);
    }
    openLayoutEditor();
    openStageEditor();
    return 0;
}
