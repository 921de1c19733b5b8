#include "appcommon/ConfirmDelete.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>

namespace ryx {

namespace {
constexpr int kListedNames = 8;
}

bool confirmDelete(QWidget* parent, const QStringList& names, const QString& place)
{
    if (names.isEmpty())
        return false;

    QMessageBox box(parent);
    box.setIcon(QMessageBox::Warning);
    if (names.size() == 1) {
        box.setText(QCoreApplication::translate("ryx", "Delete \u201c%1\u201d from %2?")
                        .arg(names.front(), place));
    } else {
        box.setText(QCoreApplication::translate("ryx", "Delete %1 items from %2?")
                        .arg(names.size())
                        .arg(place));
        QString listed = names.mid(0, kListedNames).join(QLatin1Char('\n'));
        if (names.size() > kListedNames)
            listed += QStringLiteral("\n\u2026");
        box.setInformativeText(listed);
    }
    // Names are shown as typed: a title that looks like markup is not rendered as such.
    // Set last, so the informative label takes it too.
    box.setTextFormat(Qt::PlainText);
    QPushButton* remove =
        box.addButton(QCoreApplication::translate("ryx", "Delete"), QMessageBox::DestructiveRole);
    QPushButton* cancel =
        box.addButton(QCoreApplication::translate("ryx", "Cancel"), QMessageBox::RejectRole);
    box.setDefaultButton(remove);
    box.setEscapeButton(cancel);
    box.exec();
    return box.clickedButton() == remove;
}

} // namespace ryx
