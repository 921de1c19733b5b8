/*
 * Builds the header and the primary row of a role from stored state: the display names under the
 * role's "screen/" keys in QSettings and the enabled flag in its output record. The widgets keep
 * no state of their own beyond this. Handlers store the change, announce a changed output record
 * on the OutputBus, and then rebuild the list so that it shows what was stored. The selection is
 * held in m_selectedRole and m_selectedMirror, where -1 stands for the primary, and both must be
 * set before the list and the detail pane are rebuilt.
 */
#include "setup/ScreenSetupDialog.h"

#include "output/OutputBus.h"
#include "output/OutputSettings.h"
#include "output/windows/ConnectedDisplays.h"
#include "panels/PanelColors.h"
#include "panels/PlainText.h"
#include "render/widgets/TintedSvg.h"
#include "render/widgets/WidgetFactories.h"

#include <QAction>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QScreen>
#include <QSettings>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

// The list column of a dialog without an engine: per role a header with its on/off toggle
// and its add menu, the primary display's row with its status, and the extra displays.
namespace ryx {

// Draws a switch with nothing but a gradient: two stops almost at the same place make a hard edge
// instead of a blend. When on, the role's colour fills the left 55 % and the white knob the rest;
// when off, the knob is on the left and the rest is dark grey. On the 28 pixel toggle the knob is
// about 12.6 pixels wide.
QString roleToggleStyle(const QColor& roleColour, bool on)
{
    const QString stops = on ? u"stop:0 %1, stop:0.55 %1, stop:0.551 white, stop:1 white"_s.arg(
                                   roleColour.name(QColor::HexRgb))
                             : u"stop:0 white, stop:0.449 white, stop:0.45 %1, stop:1 %1"_s.arg(u"#2B2B2B"_s);
    return u"QToolButton{border:none;border-radius:8px;background:qlineargradient(x1:0,y1:0,x2:1,y2:0,%1);}"_s.arg(
        stops);
}

QWidget* ScreenSetupDialog::buildLegacyRoleHeader(const QString& roleKey, const QString& roleName,
                                                  const QColor& roleColour)
{
    const bool on = readOutputSettings(roleKey).enabled;
    auto* header = new QWidget;
    auto* layout = new QHBoxLayout(header);
    layout->setContentsMargins(8, 6, 8, 6);
    layout->setSpacing(8);

    auto* toggle = new QToolButton;
    toggle->setObjectName(u"RoleToggle"_s);
    toggle->setCheckable(true);
    // Set before the signal is connected. Otherwise building the header of an enabled role would
    // call setLegacyRoleEnabled, which rebuilds the list in turn.
    toggle->setChecked(on);
    toggle->setFixedSize(28, 16);
    toggle->setCursor(Qt::PointingHandCursor);
    if (roleKey == u"stage")
        toggle->setToolTip(on ? tr("Turn every stage output off") : tr("Turn every stage output on"));
    else
        toggle->setToolTip(on ? tr("Turn every audience output off") : tr("Turn every audience output on"));
    toggle->setStyleSheet(roleToggleStyle(roleColour, on));
    connect(toggle, &QToolButton::toggled, this, [this, roleKey](bool checked) { setLegacyRoleEnabled(roleKey, checked); });
    layout->addWidget(toggle);
    layout->addWidget(makeLabel(roleName, 13, Qt::white, false));
    layout->addStretch();

    QSettings settings;
    const QString primary = settings.value(u"screen/%1Display"_s.arg(roleKey)).toString();
    const QStringList mirrors = settings.value(u"screen/%1Mirrors"_s.arg(roleKey)).toStringList();
    // A display can serve a role only once, so its primary and its mirrors are left out. The other
    // role isn't consulted, so a display in use there is still offered here.
    QStringList candidates;
    for (QScreen* screen : QGuiApplication::screens())
        if (screen->name() != primary && !mirrors.contains(screen->name()))
            candidates.append(screen->name());

    auto* add = new QToolButton;
    add->setObjectName(u"RoleAddDisplay"_s);
    add->setIcon(tintedSvgIcon(u"plus"_s, panelWhite(215), 11));
    add->setFixedSize(18, 18);
    add->setCursor(Qt::PointingHandCursor);
    add->setStyleSheet(u"QToolButton{border:none;background:transparent;}QToolButton::menu-indicator{image:none;}"_s);
    // Without candidates the button is disabled and gets no menu, and the tooltip says why.
    add->setEnabled(!candidates.isEmpty());
    if (candidates.isEmpty()) {
        add->setToolTip(tr("Every connected display is already assigned to this role."));
    } else {
        add->setToolTip(roleKey == u"stage"
                            ? tr("Add another stage screen — mirrors the role's primary content on a second display.")
                            : tr("Add another audience screen — mirrors the role's primary content on a second "
                                 "display."));
        auto* menu = new QMenu(add);
        // Entries carry the display's name as it was, never the display: one unplugged
        // meanwhile is still written, and shows afterwards as not connected.
        for (const QString& name : candidates) {
            QAction* action = menu->addAction(mnemonicSafe(name));
            connect(action, &QAction::triggered, this, [this, roleKey, name] {
                const QString key = u"screen/%1Mirrors"_s.arg(roleKey);
                // The stored list is read again when the entry is chosen, so the name is added to
                // the list as it stands then and not as it was when the menu was built. The new
                // mirror goes last, which leaves the places of the others, and so their records,
                // unchanged.
                QSettings store;
                QStringList list = store.value(key).toStringList();
                list.append(name);
                store.setValue(key, list);
                rebuildList();
            });
        }
        add->setMenu(menu);
        add->setPopupMode(QToolButton::InstantPopup);
    }
    layout->addWidget(add);
    return header;
}

// Rewrites the whole record with only the flag changed, so its other settings survive. The write
// comes before the signal so that listeners reading the record see the new state, and the rebuild
// renews the toggle's colour, its tooltip and the status badge.
void ScreenSetupDialog::setLegacyRoleEnabled(const QString& roleKey, bool on)
{
    Output record = readOutputSettings(roleKey);
    record.enabled = on;
    writeOutputSettings(roleKey, record);
    emit OutputBus::instance()->changed(roleKey);
    rebuildList();
}

QToolButton* ScreenSetupDialog::buildLegacyScreenRow(const QString& roleKey, const QString& roleName,
                                                     const QColor& roleColour)
{
    const QString name = QSettings().value(u"screen/%1Display"_s.arg(roleKey)).toString();
    // An empty name means no display was chosen, which is kept apart from a chosen display that
    // isn't connected: the first reads "Windowed" below, the second shows its name.
    QScreen* display = name.isEmpty() ? nullptr : connectedDisplayNamed(name);
    const bool selected = roleKey == m_selectedRole;
    const bool enabled = readOutputSettings(roleKey).enabled;

    QString status;
    QColor statusColour;
    // The order decides which status wins. A disabled role reads DISABLED even if its display is
    // connected, and only an enabled one can be LIVE. ASSIGNED is what remains: a name is stored,
    // but no connected display was found for it.
    if (!enabled) {
        status = tr("DISABLED");
        statusColour = panelWhite(120);
    } else if (display) {
        status = tr("LIVE");
        statusColour = QColor(34, 197, 94);
    } else if (name.isEmpty()) {
        status = tr("UNASSIGNED");
        statusColour = panelWhite(140);
    } else {
        status = tr("ASSIGNED");
        statusColour = QColor(243, 183, 97);
    }

    auto* row = new QToolButton;
    row->setObjectName(u"RolePrimaryRow"_s);
    row->setCheckable(true);
    row->setChecked(selected);
    row->setCursor(Qt::PointingHandCursor);
    row->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    row->setMinimumHeight(48);
    // Selection shows twice, as a stronger tint of the role's colour and as a line at the left
    // edge; for an unselected row the last placeholder is filled with nothing.
    row->setStyleSheet(u"QToolButton{border:none;border-radius:4px;text-align:left;background:rgba(%1,%2,%3,%4);%5}"_s
                           .arg(roleColour.red())
                           .arg(roleColour.green())
                           .arg(roleColour.blue())
                           .arg(selected ? u"0.22"_s : u"0.1"_s)
                           .arg(selected ? u"border-left:2px solid %1;"_s.arg(roleColour.name(QColor::HexRgb))
                                         : QString()));

    auto* layout = new QVBoxLayout(row);
    layout->setContentsMargins(10, 6, 10, 6);
    layout->setSpacing(2);
    auto* firstLine = new QHBoxLayout;
    firstLine->setSpacing(6);
    QLabel* roleLabel = makeLabel(roleName, 12, Qt::white, false);
    // The labels lie on top of the button and would otherwise take the mouse events, so clicks on
    // the text are let through to the row.
    roleLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
    firstLine->addWidget(roleLabel);
    firstLine->addStretch();
    QLabel* badge = makeMonoLabelWrapped(status, 8, 1, statusColour, false);
    badge->setObjectName(u"StatusBadge"_s);
    // HexArgb keeps the alpha of the status colour for the text, while the background uses only
    // its red, green and blue with a faint alpha of its own.
    badge->setStyleSheet(u"color:%1;background:rgba(%2,%3,%4,0.14);border-radius:6px;padding:1px 5px;"_s
                             .arg(statusColour.name(QColor::HexArgb))
                             .arg(statusColour.red())
                             .arg(statusColour.green())
                             .arg(statusColour.blue()));
    badge->setAttribute(Qt::WA_TransparentForMouseEvents);
    firstLine->addWidget(badge);
    layout->addLayout(firstLine);

    QString second;
    if (display)
        second = u"%1  ·  %2×%3"_s.arg(display->name().isEmpty() ? tr("Display") : display->name())
                     .arg(display->size().width())
                     .arg(display->size().height());
    else if (name.isEmpty())
        second = tr("Windowed");
    else
        second = tr("%1  ·  not connected").arg(name);
    QLabel* secondLabel = makeMonoLabelWrapped(second, 9, 0, panelWhite(110), false);
    secondLabel->setObjectName(u"DisplayLine"_s);
    secondLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
    layout->addWidget(secondLabel);

    connect(row, &QToolButton::clicked, this, [this, row, roleKey] {
        // Both parts are needed: while one of this role's mirrors is selected, a click here must
        // still move the selection to the primary. A checkable button has already switched itself
        // off when clicked arrives, so the check mark has to be put back.
        if (roleKey == m_selectedRole && m_selectedMirror < 0) {
            row->setChecked(true); // a click on the selected row changes nothing
            return;
        }
        m_selectedRole = roleKey;
        m_selectedMirror = -1;
        rebuildList();
        rebuildDetail();
    });
    return row;
}

// Takes the mirror at that place out of the stored list and moves the records of the later ones to
// match. With an index outside the list nothing is removed and the records stay untouched, but the
// selection still returns to the primary and both panes are rebuilt.
void ScreenSetupDialog::removeLegacyMirror(const QString& mirrorsKey, int index)
{
    QSettings settings;
    QStringList list = settings.value(mirrorsKey).toStringList();
    const qsizetype before = list.size();
    if (index >= 0 && index < list.size())
        list.removeAt(index);
    settings.setValue(mirrorsKey, list);
    // A shorter list proves that an entry was removed. The role is what stands between the prefix
    // and the suffix, each 7 characters long: "screen/stageMirrors" has 19, which leaves the 5 of
    // "stage".
    if (list.size() < before && mirrorsKey.startsWith(u"screen/"_s) && mirrorsKey.endsWith(u"Mirrors"_s)) {
        // A mirror's record belongs to its display: the later ones move down a place with
        // their displays, and the freed last place starts over, so no projector inherits
        // another's corner pin or colour.
        const QString role = mirrorsKey.mid(7, mirrorsKey.size() - 7 - 7);
        const auto mirrorId = [&role](qsizetype k) { return u"%1-mirror-%2"_s.arg(role).arg(k); };
        // Must run upwards, so that each record is read before it is overwritten. Removing place 0
        // of three copies 1 to 0 and then 2 to 1, after which place 2 is reset below. Removing the
        // last mirror copies nothing.
        for (qsizetype k = index + 1; k < before; ++k) {
            writeOutputSettings(mirrorId(k - 1), readOutputSettings(mirrorId(k)));
            emit OutputBus::instance()->changed(mirrorId(k - 1));
        }
        Output fresh;
        // The place freed is the last one of the old list, whichever mirror was removed.
        fresh.id = fresh.name = mirrorId(before - 1);
        writeOutputSettings(fresh.id, fresh);
        emit OutputBus::instance()->changed(fresh.id);
    }
    m_selectedMirror = -1;
    rebuildList();
    rebuildDetail();
}

} // namespace ryx
