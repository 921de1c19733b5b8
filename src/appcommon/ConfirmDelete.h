#pragma once

#include <QString>
#include <QStringList>

class QWidget;

namespace ryx {

// The one question asked before items are deleted from the service, the Library or the
// media bin. place completes the sentence ("the Library"). True only when the operator
// chose Delete; an empty list asks nothing and answers false.
bool confirmDelete(QWidget* parent, const QStringList& names, const QString& place);

} // namespace ryx
