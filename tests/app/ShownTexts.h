#pragma once

// Every text a widget tree can show a person: label and button texts, window titles,
// tool tips, placeholders, item and action texts, hidden widgets included (a page not
// shown yet is still read by someone).
#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QStringList>
#include <QTabWidget>
#include <QTextEdit>
#include <QWidget>

namespace shown {

inline void addAction(QStringList& texts, const QAction* action)
{
    texts << action->text() << action->toolTip() << action->statusTip();
    if (const QMenu* menu = action->menu()) {
        texts << menu->title();
        for (const QAction* each : menu->actions())
            addAction(texts, each);
    }
}

inline void addWidget(QStringList& texts, const QWidget* widget)
{
    texts << widget->windowTitle() << widget->toolTip() << widget->whatsThis();
    if (const auto* label = qobject_cast<const QLabel*>(widget))
        texts << label->text();
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
        texts << button->text();
    if (const auto* line = qobject_cast<const QLineEdit*>(widget))
        texts << line->text() << line->placeholderText();
    if (const auto* edit = qobject_cast<const QTextEdit*>(widget))
        texts << edit->toPlainText() << edit->placeholderText();
    if (const auto* plain = qobject_cast<const QPlainTextEdit*>(widget))
        texts << plain->placeholderText();
    if (const auto* group = qobject_cast<const QGroupBox*>(widget))
        texts << group->title();
    if (const auto* combo = qobject_cast<const QComboBox*>(widget)) {
        for (int i = 0; i < combo->count(); ++i)
            texts << combo->itemText(i);
    }
    if (const auto* list = qobject_cast<const QListWidget*>(widget)) {
        for (int i = 0; i < list->count(); ++i)
            texts << list->item(i)->text() << list->item(i)->toolTip();
    }
    if (const auto* tabs = qobject_cast<const QTabWidget*>(widget)) {
        for (int i = 0; i < tabs->count(); ++i)
            texts << tabs->tabText(i) << tabs->tabToolTip(i);
    }
    for (const QAction* action : widget->actions())
        addAction(texts, action);
}

// The texts of `root` and of every widget below it, empty ones left out.
inline QStringList texts(const QWidget* root)
{
    QStringList all;
    addWidget(all, root);
    for (const QWidget* child : root->findChildren<QWidget*>())
        addWidget(all, child);
    all.removeAll(QString());
    return all;
}

} // namespace shown
