#include "setup/ScreenSetupDialog.h"

#include <QAbstractButton>
#include <QBoxLayout>

// The extra displays of a role: their rows and the mirror-mode choice.
namespace ryx {

void ScreenSetupDialog::addLegacyMirrorRows(QBoxLayout* layout, const QString& roleKey, const QColor& roleColour)
{
    Q_UNUSED(layout);
    Q_UNUSED(roleKey);
    Q_UNUSED(roleColour);
}

void ScreenSetupDialog::chooseMirrorMode(QAbstractButton* segment, const QString& modeKey, const QString& choice)
{
    Q_UNUSED(segment);
    Q_UNUSED(modeKey);
    Q_UNUSED(choice);
}

void ScreenSetupDialog::addMirrorForMode(const QString& mirrorsKey, const QString& modeKey, const QString& choice,
                                         const QString& displayName)
{
    Q_UNUSED(mirrorsKey);
    Q_UNUSED(modeKey);
    Q_UNUSED(choice);
    Q_UNUSED(displayName);
}

void ScreenSetupDialog::replaceLegacyMirror(const QString& mirrorsKey, int index, const QString& displayName)
{
    Q_UNUSED(mirrorsKey);
    Q_UNUSED(index);
    Q_UNUSED(displayName);
}

} // namespace ryx
