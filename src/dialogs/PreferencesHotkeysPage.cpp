/*
 * Lists keyboard shortcuts by walking the menu bar of the window that opened Preferences, so there
 * is no separate table to keep in step. For each top-level menu, menuEntries collects the actions
 * that have a shortcut and hotkeyRow turns each into a line. The result is a snapshot taken while
 * the page is built: a shortcut changed afterwards appears only when the page is built again.
 */
#include "dialogs/PreferencesDialog.h"

#include "render/widgets/Fonts.h"

#include <QAction>
#include <QBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

using namespace Qt::StringLiterals;

namespace ryx {

namespace {

struct HotkeyEntry {
    QString name;
    QString key;
};

// Turns "&File" into "File". The text is taken by value because remove edits the string in place.
QString withoutMnemonics(QString text)
{
    return text.remove(u'&');
}

// One level of submenus, each entry prefixed with its submenu's text.
QList<HotkeyEntry> menuEntries(const QMenu* menu)
{
    QList<HotkeyEntry> entries;
    const auto add = [&entries](const QAction* action, const QString& prefix) {
        if (action->isSeparator() || action->shortcut().isEmpty())
            return;
        // The prefix is cleaned together with the text, so "&View › " and "&Zoom" become "View ›
        // Zoom". NativeText writes the keys in the platform's style, such as Ctrl+S on Windows and
        // ⌘S on macOS.
        entries.append({withoutMnemonics(prefix + action->text()),
                        action->shortcut().toString(QKeySequence::NativeText)});
    };
    for (const QAction* action : menu->actions()) {
        if (action->isSeparator())
            continue;
        // The entry that opens a submenu is not listed itself, only its actions. A menu nested
        // deeper is treated as a plain action and not walked.
        if (const QMenu* submenu = action->menu()) {
            const QString prefix = action->text() + u" › "_s;
            for (const QAction* inner : submenu->actions())
                add(inner, prefix);
            continue;
        }
        add(action, QString());
    }
    return entries;
}

QWidget* hotkeyRow(const HotkeyEntry& entry)
{
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* name = new QLabel(entry.name);
    name->setFont(uiFont(11));
    name->setStyleSheet(u"color:rgba(255,255,255,0.85);"_s);
    auto* chip = new QLabel(entry.key);
    chip->setFont(monoFont(11));
    chip->setStyleSheet(u"color:white;background:%1;border-radius:4px;padding:2px 6px;"_s.arg(u"#1f1f1f"_s));
    layout->addWidget(name);
    layout->addStretch(1);
    layout->addWidget(chip);
    return row;
}

} // namespace

QWidget* PreferencesDialog::buildHotkeys()
{
    // The dialog is normally its own window, so this is the parent given to the constructor. With
    // no parent, or one that is not a QMainWindow, the page falls back to a note.
    QWidget* opener = window()->parentWidget() ? window()->parentWidget() : parentWidget();
    auto* mainWindow = qobject_cast<QMainWindow*>(opener);
    // menuWidget, not menuBar: asking for the bar would make one.
    auto* menuBar = mainWindow ? qobject_cast<QMenuBar*>(mainWindow->menuWidget()) : nullptr;
    // The captured pointer is used only while prefsScrollPage runs the builder, so it need not
    // outlive this call.
    return prefsScrollPage([menuBar](QVBoxLayout* layout) {
        layout->addWidget(prefsSectionHeading(tr("Hotkeys")));
        if (!menuBar) {
            layout->addWidget(prefsNoteLabel(tr("Shortcuts are listed beside their entries in the menu bar.")));
            return;
        }
        layout->addWidget(prefsNoteLabel(tr("Read from the menu bar, so this list is whatever the app actually binds.")));
        bool any = false;
        for (const QAction* action : menuBar->actions()) {
            const QMenu* menu = action->menu();
            if (!menu)
                continue;
            const QList<HotkeyEntry> entries = menuEntries(menu);
            // Skipped before the heading is added, so a menu without shortcuts leaves no empty
            // section.
            if (entries.isEmpty())
                continue;
            any = true;
            layout->addWidget(prefsFieldLabel(withoutMnemonics(action->text())));
            for (const HotkeyEntry& entry : entries)
                layout->addWidget(hotkeyRow(entry));
            layout->addWidget(prefsDivider());
        }
        if (!any)
            layout->addWidget(prefsNoteLabel(tr("No shortcuts are bound.")));
    });
}

} // namespace ryx
