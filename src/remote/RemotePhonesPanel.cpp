/*
 * Builds a settings section from two switches and a list of phones, and keeps it matched to a
 * RemoteAccessStore. Control runs in a loop: a switch or row button calls the store, the store's
 * changed signal triggers rebuild, and rebuild reads switches and rows back from the store. The
 * handlers leave the display alone, so what is shown comes from the store even when the change
 * began elsewhere.
 */
#include "remote/RemotePhonesPanel.h"

#include "remote/RemoteAccessStore.h"
#include "remote/RemoteDevice.h"
#include "render/widgets/Fonts.h"
#include "render/widgets/RyxSwitch.h"
#include "render/widgets/WidgetFactories.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <functional>

using namespace Qt::StringLiterals;

namespace ryx {

namespace {

QLabel* listCaption(const QString& text)
{
    auto* label = new QLabel(text);
    label->setFont(monoFontSpaced(9, 1.5));
    label->setStyleSheet(u"color:rgba(255,255,255,0.5);"_s);
    return label;
}

// The row is returned without a parent; adding it to the panel's list layout gives it one. Name
// and button belong to the row and go with it.
QWidget* phoneRow(const QString& label, const QString& buttonText, std::function<void()> onClick)
{
    auto* row = new QWidget;
    row->setObjectName(u"RemotePhoneRow"_s);
    row->setAttribute(Qt::WA_StyledBackground, true);
    row->setStyleSheet(u"#RemotePhoneRow{background:%1;border-radius:4px;}"_s.arg(u"#1a1a1a"_s));
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(8, 4, 8, 4);

    // The name comes from the network: shown as typed, never as markup.
    auto* name = new QLabel(label);
    name->setTextFormat(Qt::PlainText);
    name->setFont(monoFont(11));
    name->setStyleSheet(u"color:rgba(255,255,255,0.85);background:transparent;"_s);
    layout->addWidget(name);
    layout->addStretch();

    auto* button = new QPushButton(buttonText);
    button->setCursor(Qt::PointingHandCursor);
    // With the row as context, the click handler is dropped when the row is destroyed.
    QObject::connect(button, &QPushButton::clicked, row, std::move(onClick));
    layout->addWidget(button);
    return row;
}

RyxSwitch* labelledSwitch(const QString& text)
{
    auto* toggle = new RyxSwitch(text);
    toggle->setFont(uiFont(12));
    return toggle;
}

} // namespace

RemotePhonesPanel::RemotePhonesPanel(RemoteAccessStore& store, QWidget* parent)
    : QWidget(parent)
    , m_store(&store)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);

    auto* title = new QLabel(tr("Phone remote"));
    title->setFont(uiFont(11));
    title->setStyleSheet(u"color:rgba(255,255,255,0.7);"_s);
    layout->addWidget(title);

    m_serverSwitch = labelledSwitch(tr("Let phones connect (Kelvane Remote)"));
    layout->addWidget(m_serverSwitch);
    layout->addWidget(makeHintLabel(tr("Off closes every phone’s connection.")));
    m_autoApproveSwitch = labelledSwitch(tr("Approve new phones automatically"));
    layout->addWidget(m_autoApproveSwitch);
    layout->addWidget(makeHintLabel(tr("Any phone on this network could then control Kelvane.")));

    // Holds nothing but rebuilt rows, captions and hints, so clearList can empty it without
    // touching the switches above or the hint below.
    m_list = new QVBoxLayout;
    m_list->setSpacing(6);
    layout->addLayout(m_list);
    layout->addWidget(
        makeHintLabel(tr("A phone is recognised by the key this computer gave it — if it loses the key, it asks again.")));

    // m_store turns null if the store is destroyed before the panel, hence the check in each
    // handler.
    connect(m_serverSwitch, &RyxSwitch::toggled, this, [this](bool on) {
        if (m_store)
            m_store->setServerEnabled(on);
    });
    connect(m_autoApproveSwitch, &RyxSwitch::toggled, this, [this](bool on) {
        if (m_store)
            m_store->setAutoApprove(on);
    });
    connect(&store, &RemoteAccessStore::changed, this, &RemotePhonesPanel::rebuild);
    rebuild();
}

void RemotePhonesPanel::clearList()
{
    // Often runs inside the click of a button it replaces: old rows only go later.
    while (QLayoutItem* item = m_list->takeAt(0)) {
        // Deletion waits for the event loop, so the widget is hidden now; otherwise old rows would
        // show together with the new ones.
        if (QWidget* widget = item->widget()) {
            widget->hide();
            widget->deleteLater();
        }
        // takeAt hands the item over to the caller, and deleting the item does not delete its
        // widget.
        delete item;
    }
}

void RemotePhonesPanel::rebuild()
{
    clearList();
    if (!m_store)
        return;
    {
        // setChecked would emit toggled and write the value just read back into the store; the
        // blockers end with this scope, so later toggles by the person still get through.
        const QSignalBlocker blockServer(m_serverSwitch);
        const QSignalBlocker blockAuto(m_autoApproveSwitch);
        m_serverSwitch->setChecked(m_store->serverEnabled());
        m_autoApproveSwitch->setChecked(m_store->autoApprove());
    }

    m_list->addWidget(listCaption(tr("Approved phones")));
    const QList<RemoteDevice> approved = m_store->approvedDevices();
    if (approved.isEmpty())
        m_list->addWidget(makeHintLabel(tr("No phones approved yet.")));
    for (const RemoteDevice& device : approved) {
        // Copied, because the handler outlives this loop and the local device list.
        const QString id = device.id;
        m_list->addWidget(phoneRow(remoteDeviceLabel(device), tr("Remove"), [this, id] {
            if (m_store)
                m_store->revoke(id);
        }));
    }

    // Unlike the approved list, this section has no empty hint: without denied phones even its
    // caption is left out.
    const QList<RemoteDevice> denied = m_store->deniedDevices();
    if (denied.isEmpty())
        return;
    m_list->addWidget(listCaption(tr("Turned away this session")));
    for (const RemoteDevice& device : denied) {
        const QString id = device.id;
        m_list->addWidget(phoneRow(remoteDeviceLabel(device), tr("Allow"), [this, id] {
            if (m_store)
                m_store->approve(id, QString());
        }));
    }
}

} // namespace ryx
