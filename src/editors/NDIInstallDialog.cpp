/*
 * Builds the whole window in one constructor pass: heading, caption, explanation, the numbered
 * steps, then a row of buttons at the bottom. The widgets are created without a parent and pass to
 * the dialog through its layout, so they are freed with it. Nothing is stored for later.
 */
#include "editors/NDIInstallDialog.h"

#include "render/widgets/DialogChrome.h"
#include "render/widgets/TintedSvg.h"
#include "render/widgets/WidgetFactories.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace ryx {

NDIInstallDialog::NDIInstallDialog(QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(u"NDI"_s);
    // The width is fixed but the height has only a minimum, so longer translated text can still
    // make the window taller.
    setFixedWidth(520);
    setMinimumHeight(320);
    setStyleSheet(dialogStyleSheet(QColor(15, 15, 15)));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 24, 24, 24);
    layout->setSpacing(8);
    layout->addWidget(makeMonoLabel(tr("NDI SDK NOT INSTALLED"), 11, 2, QColor(200, 16, 46)));
    layout->addWidget(makeCaptionLabel(tr("One-time setup"), 13, QColor(255, 255, 255, 180), false));
    layout->addWidget(makeLabel(tr("Kelvane ships without the NDI runtime so the binary stays small. Run the bundled "
                                   "fetch script once and the broadcast pipeline lights up:"),
                                12, QColor(255, 255, 255, 217), true));
    const QString steps[] = {
        tr("1.  Open the script folder (button below)."),
        tr("2.  Run the fetch-ndi script and follow the prompts."),
        tr("3.  Quit + relaunch Kelvane — the NDI badge turns from gray to teal once the SDK is detected."),
    };
    for (const QString& step : steps)
        layout->addWidget(makeLabel(step, 12, QColor(255, 255, 255, 204), true));
    layout->addStretch();

    auto* row = new QHBoxLayout;
    // Deliberately without an action: nothing here may start an installer.
    QPushButton* scriptFolder = makePrimaryButton(u"Open script folder"_s);
    scriptFolder->setIcon(tintedSvgIcon(u"terminal"_s, Qt::white, 13));
    // Push buttons in a QDialog are auto-default unless told otherwise, which would let Enter
    // press this one.
    scriptFolder->setAutoDefault(false);
    row->addWidget(scriptFolder);
    row->addStretch();
    auto* close = new QPushButton(tr("Close"));
    close->setCursor(Qt::PointingHandCursor);
    // Close ends in accept(), so exec() returns Accepted here but Rejected after Escape.
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    row->addWidget(close);
    layout->addLayout(row);
}

} // namespace ryx
