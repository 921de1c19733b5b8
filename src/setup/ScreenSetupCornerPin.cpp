/*
 * Builds the corner-pin page: an editor whose pin changes are written to the current output, and a
 * button that removes the stored pin. A drag holds the settings sync at each move, and on this
 * page the hold ends with the first change reported after isDragging() turns false, or when the
 * page is destroyed.
 */
#include "setup/ScreenSetupDialog.h"

#include "output/OutputSettings.h"
#include "render/widgets/WidgetFactories.h"
#include "setup/CornerPinEditor.h"

#include <QKeySequence>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWidget>

using namespace Qt::StringLiterals;

namespace ryx {

QWidget* ScreenSetupDialog::buildSubTabCornerPin()
{
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 8, 0, 0);
    layout->setSpacing(8);
    layout->addWidget(makeLabel(tr("Corner-pin keystone correction"), 12, QColor(255, 255, 255, 230), false));
    // The key as this platform's keyboards name it.
    const QString shift = QKeySequence(Qt::Key_Shift).toString(QKeySequence::NativeText);
    layout->addWidget(makeMonoLabelWrapped(tr("Drag the four corner handles to keystone-correct the projected "
                                              "image. Hold %1 while dragging for fine adjustment.")
                                               .arg(shift),
                                           10, 0, QColor(255, 255, 255, 140), true));

    auto* editor = new CornerPinEditor;
    editor->setObjectName(u"CornerPinEditor"_s);
    // Set before pinChanged is connected, so loading the stored pin is not taken for an edit.
    editor->setPin(readOutputSettings(currentOutputId()).cornerPin.value_or(CornerPin{}));
    layout->addWidget(editor, 1);
    // Stored even when it is the identity: only Reset takes the pin away.
    connect(editor, &CornerPinEditor::pinChanged, this, [this, editor](const CornerPin& pin) {
        // The moves of a drag write the file once, at its release.
        const bool dragging = editor->isDragging();
        if (dragging)
            holdOutputSettingsSync();
        // The pin is edited in between: after the hold during a drag, and before the sync is ended
        // otherwise.
        editCurrentOutput([pin](Output& output) { output.cornerPin = pin; });
        if (!dragging)
            endOutputSettingsSync();
    });
    connect(page, &QObject::destroyed, [] { endOutputSettingsSync(); });

    QPushButton* reset = makeSetupResetButton();
    reset->setObjectName(u"CornerPinReset"_s);
    layout->addWidget(reset, 0, Qt::AlignLeft);
    connect(reset, &QPushButton::clicked, this, [this, editor] {
        editor->setPin(CornerPin{});
        // This must follow setPin: should the editor report that change, the handler above stores
        // an identity pin, and this edit then takes it away.
        editCurrentOutput([](Output& output) { output.cornerPin.reset(); });
    });
    layout->addStretch();
    return page;
}

} // namespace ryx
