/*
 * Lists a role's extra displays and stores changes to them. The list lives in QSettings as display
 * names under a key made from the role, with the mirror mode under a key of its own, and a
 * display's position in the list is its identity for selection, replacement and removal. Each
 * change follows the same path: read the list, alter it, write it back, then rebuild the columns,
 * which read the settings again. Writing has to come before rebuilding, or the rows would show the
 * old list.
 */
#include "setup/ScreenSetupDialog.h"

#include "output/windows/ConnectedDisplays.h"
#include "panels/PlainText.h"
#include "render/widgets/TintedSvg.h"
#include "render/widgets/WidgetFactories.h"

#include <QAbstractButton>
#include <QAction>
#include <QBoxLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QScreen>
#include <QSettings>
#include <QToolButton>

using namespace Qt::StringLiterals;

// The extra displays of a role: their rows and the mirror-mode choice.
namespace ryx {

namespace {

// Anything other than Grouped becomes mirror, so chooseMirrorMode tests the choice with
// isMirrorChoice first. The comparison uses untranslated words, so callers must pass these and not
// a translated label.
QString modeValue(const QString& choice)
{
    return choice == u"Grouped"_s ? u"wall"_s : u"mirror"_s;
}

bool isMirrorChoice(const QString& choice)
{
    return choice == u"Mirror"_s || choice == u"Grouped"_s;
}

} // namespace

// Adds one row per stored name, connected or not. For the stage role the key is
// screen/stageMirrors, and a missing key gives an empty list and no rows.
void ScreenSetupDialog::addLegacyMirrorRows(QBoxLayout* layout, const QString& roleKey, const QColor& roleColour)
{
    const QString mirrorsKey = u"screen/%1Mirrors"_s.arg(roleKey);
    const QStringList mirrors = QSettings().value(mirrorsKey).toStringList();
    for (int i = 0; i < mirrors.size(); ++i) {
        const QString& name = mirrors.at(i);
        // Null when no connected display has this name. The row is still shown, with an amber
        // caption, so the entry can be selected or removed.
        const QScreen* display = connectedDisplayNamed(name);
        // Both parts must match, since the two roles number their mirrors separately from 0.
        const bool selected = m_selectedRole == roleKey && m_selectedMirror == i;

        auto* row = new QToolButton;
        row->setObjectName(u"MirrorRow"_s);
        row->setCheckable(true);
        row->setChecked(selected);
        row->setCursor(Qt::PointingHandCursor);
        row->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        // A selected row gets a stronger tint and a coloured left edge. That edge is declared
        // after border:none, so it wins for its side.
        row->setStyleSheet(
            u"QToolButton{border:none;border-radius:4px;text-align:left;background:rgba(%1,%2,%3,%4);%5}"_s
                .arg(roleColour.red())
                .arg(roleColour.green())
                .arg(roleColour.blue())
                .arg(selected ? u"0.22"_s : u"0.04"_s)
                .arg(selected ? u"border-left:2px solid %1;"_s.arg(roleColour.name(QColor::HexRgb)) : QString()));

        auto* inner = new QHBoxLayout(row);
        inner->setContentsMargins(10, 5, 6, 5);
        inner->setSpacing(6);
        auto* icon = new QLabel;
        icon->setPixmap(tintedSvgPixmap(u"rectangle.on.rectangle"_s, roleColour, 11));
        // The icon and both texts let the mouse through, so a click on them presses the row. The
        // remove button does not, so removing a mirror does not select it first.
        icon->setAttribute(Qt::WA_TransparentForMouseEvents);
        inner->addWidget(icon);
        auto* texts = new QVBoxLayout;
        texts->setSpacing(1);
        // Shown from 1 but stored from 0: the row titled Mirror 1 has index 0.
        QLabel* title = makeLabel(tr("Mirror %1").arg(i + 1), 11, QColor(255, 255, 255, 220), false);
        title->setAttribute(Qt::WA_TransparentForMouseEvents);
        texts->addWidget(title);
        QLabel* caption =
            display ? makeMonoLabelWrapped(u"%1  ·  %2×%3"_s.arg(name)
                                               .arg(display->size().width())
                                               .arg(display->size().height()),
                                           9, 0, QColor(255, 255, 255, 110), false)
                    : makeMonoLabelWrapped(tr("%1  ·  not connected").arg(name), 9, 0, QColor(243, 183, 97, 180),
                                           false);
        caption->setObjectName(u"MirrorLine"_s);
        caption->setTextFormat(Qt::PlainText);
        caption->setAttribute(Qt::WA_TransparentForMouseEvents);
        texts->addWidget(caption);
        inner->addLayout(texts, 1);

        auto* remove = new QToolButton;
        remove->setObjectName(u"MirrorRemove"_s);
        remove->setIcon(tintedSvgIcon(u"xmark"_s, QColor(255, 255, 255, 150), 10));
        remove->setCursor(Qt::PointingHandCursor);
        remove->setToolTip(tr("Remove this mirror"));
        remove->setStyleSheet(u"QToolButton{border:none;background:transparent;}"_s);
        inner->addWidget(remove);
        // A tool button works out its size from its own text and icon and ignores a layout placed
        // in it, so the height is set here: 46 if the contents need 46, and 40 if they need 34.
        row->setMinimumHeight(std::max(40, inner->minimumSize().height()));

        connect(row, &QToolButton::clicked, this, [this, row, roleKey, i] {
            if (m_selectedRole == roleKey && m_selectedMirror == i) {
                // The click has already toggled the checkable row off, so its check is put back.
                row->setChecked(true); // a click on the selected row changes nothing
                return;
            }
            m_selectedRole = roleKey;
            m_selectedMirror = i;
            rebuildList();
            rebuildDetail();
        });
        // Passes the position and not the name, so two rows naming the same display remain
        // distinct. The index holds because changing the list rebuilds the rows.
        connect(remove, &QToolButton::clicked, this, [this, mirrorsKey, i] { removeLegacyMirror(mirrorsKey, i); });
        layout->addWidget(row);
    }
}

// Mirror and Grouped need at least one extra display. With none stored, a menu asks for the first
// one and the mode is saved along with it; otherwise the mode alone is saved. Any other choice
// stores nothing and just rebuilds the detail pane.
void ScreenSetupDialog::chooseMirrorMode(QAbstractButton* segment, const QString& modeKey, const QString& choice)
{
    const QString mirrorsKey = u"screen/%1Mirrors"_s.arg(m_selectedRole);
    QSettings settings;
    const QStringList mirrors = settings.value(mirrorsKey).toStringList();
    if (isMirrorChoice(choice) && mirrors.isEmpty()) {
        // The role's own display is left out of the menu. If it is the one display connected, no
        // candidates remain and the method stops without storing anything.
        const QString primary = settings.value(u"screen/%1Display"_s.arg(m_selectedRole)).toString();
        QStringList candidates;
        for (const QScreen* screen : QGuiApplication::screens())
            if (screen->name() != primary)
                candidates.append(screen->name());
        if (candidates.isEmpty()) {
            segment->setChecked(false);
            segment->setToolTip(tr("No other display is connected."));
            return;
        }
        // The entries hold names, never displays: one unplugged while the menu is open is
        // still written, and the list then shows it as not connected.
        QMenu menu;
        // The visible text is adapted for the menu, so the unchanged name travels as the action's
        // data and is what gets stored.
        for (const QString& name : candidates)
            menu.addAction(mnemonicSafe(name))->setData(name);
        // The menu runs its own event loop and addMirrorForMode rebuilds the detail pane, so the
        // segment may be gone by the time it is used again.
        const QPointer<QAbstractButton> guard(segment);
        QAction* chosen = menu.exec(segment->mapToGlobal(segment->rect().bottomLeft()));
        // Null when the menu is dismissed, and then neither the list nor the mode changes.
        if (chosen)
            addMirrorForMode(mirrorsKey, modeKey, choice, chosen->data().toString());
        if (guard)
            guard->setChecked(false);
        return;
    }
    if (isMirrorChoice(choice))
        settings.setValue(modeKey, modeValue(choice));
    // The list column stays as it is, because its rows do not show the mode.
    rebuildDetail();
}

// Reads the list afresh and appends the name unless it is there already; the mode is stored either
// way. A list holding A, given B and Grouped, becomes A, B with the mode wall.
void ScreenSetupDialog::addMirrorForMode(const QString& mirrorsKey, const QString& modeKey, const QString& choice,
                                         const QString& displayName)
{
    QSettings settings;
    QStringList mirrors = settings.value(mirrorsKey).toStringList();
    if (!mirrors.contains(displayName))
        mirrors.append(displayName);
    settings.setValue(mirrorsKey, mirrors);
    settings.setValue(modeKey, modeValue(choice));
    rebuildList();
    rebuildDetail();
}

// Swaps the name in place, so the mirror keeps its index and a selection pointing at it stays
// valid. An index outside the list, such as 2 with two entries, leaves the names as they were,
// though the columns are still rebuilt.
void ScreenSetupDialog::replaceLegacyMirror(const QString& mirrorsKey, int index, const QString& displayName)
{
    QSettings settings;
    QStringList mirrors = settings.value(mirrorsKey).toStringList();
    if (index >= 0 && index < mirrors.size())
        mirrors[index] = displayName;
    settings.setValue(mirrorsKey, mirrors);
    rebuildList();
    rebuildDetail();
}

} // namespace ryx
