#pragma once

#include <QLineEdit>

#include <functional>

namespace ryx {

// The inline editor of a rail row under rename: Escape cancels through onEscape; every
// other key is the line edit's own.
class RenameEdit : public QLineEdit {
    Q_OBJECT

public:
    explicit RenameEdit(QWidget* parent = nullptr);
    ~RenameEdit() override;

    std::function<void()> onEscape;

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

} // namespace ryx
