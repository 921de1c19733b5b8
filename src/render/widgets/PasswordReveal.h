#pragma once

class QLineEdit;

namespace ryx {

// Adds a trailing eye action that shows the password while it is on; finishing the edit
// (focus leaves, Enter) hides it again. A null line edit is ignored.
void addPasswordRevealAction(QLineEdit* lineEdit);

} // namespace ryx
