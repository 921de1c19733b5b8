#pragma once

#include <QLineEdit>
#include <QList>
#include <QString>
#include <QWidget>

// The widgets a person finds by what they read: a button by its words, a field by its
// placeholder. The first one under the parent, or nullptr.
namespace ryx::test {

template<typename Widget>
Widget* withText(QWidget* parent, const QString& text)
{
    const QList<Widget*> widgets = parent->findChildren<Widget*>();
    for (Widget* widget : widgets) {
        if (widget->text() == text)
            return widget;
    }
    return nullptr;
}

inline QLineEdit* withPlaceholder(QWidget* parent, const QString& placeholder)
{
    const QList<QLineEdit*> fields = parent->findChildren<QLineEdit*>();
    for (QLineEdit* field : fields) {
        if (field->placeholderText() == placeholder)
            return field;
    }
    return nullptr;
}

} // namespace ryx::test
