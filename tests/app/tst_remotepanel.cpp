// The phones panel as a widget alone over a store in the test's home: its switches follow
// the store without writing back, its lists, and real clicks on Remove and Allow.
#include "remote/RemotePhonesPanel.h"
#include "remote/RemoteAccessStore.h"
#include "render/widgets/Fonts.h"
#include "render/widgets/RyxSwitch.h"

#include "../engine/EngineTestSupport.h"

#include <QFile>
#include <QLabel>
#include <QLayout>
#include <QPointer>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;
using ryx::RemoteAccessStore;
using ryx::RemotePhonesPanel;
using ryx::RyxSwitch;

namespace {

// The number in hex, padded with zeros to 64 characters, so phoneId(2) ends in 2 and differs from
// the other ids used here.
QString phoneId(int n)
{
    return u"%1"_s.arg(n, 64, 16, QLatin1Char('0'));
}

// Frees objects waiting on deleteLater() without returning to the main event loop. texts() and
// rowButton() call it first so that rows already replaced are gone before they look.
void flushDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

// The panel's expected wording, compared in full by texts(), so a change of wording in the panel
// must be made here as well.
const QString kTitle = u"Phone remote"_s;
const QString kServerSwitch = u"Let phones connect (Kelvane Remote)"_s;
const QString kServerHint = u"Off closes every phone’s connection."_s;
const QString kAutoSwitch = u"Approve new phones automatically"_s;
const QString kAutoHint = u"Any phone on this network could then control Kelvane."_s;
const QString kApproved = u"Approved phones"_s;
const QString kNoneApproved = u"No phones approved yet."_s;
const QString kTurnedAway = u"Turned away this session"_s;
const QString kKeyHint = u"A phone is recognised by the key this computer gave it — if it loses the key, it asks again."_s;

// The store is built after the test's settings, like the program's at its start.
struct Panel {
    // Initialisers run in the order of declaration and destruction runs in reverse: the store
    // exists before the panel takes it and outlives the window that deletes the panel.
    std::unique_ptr<RemoteAccessStore> store = std::make_unique<RemoteAccessStore>();
    QWidget window;
    RemotePhonesPanel* panel = new RemotePhonesPanel(*store, &window);

    Panel()
    {
        window.resize(520, 640);
        panel->setGeometry(window.rect());
        window.show();
    }

    // The tests take index 0 as the server switch and index 1 as automatic approval. That is the
    // order of the panel's children, so adding or reordering switches shifts these indexes.
    QList<RyxSwitch*> switches() const { return panel->findChildren<RyxSwitch*>(); }

    // The texts a person reads, top to bottom and, within a phone row, left to right.
    QStringList texts() const
    {
        flushDeletes();
        // Rows just added have no final position until the layout runs, and the sort below depends
        // on positions.
        panel->layout()->activate();
        QList<std::pair<QPoint, QString>> shown;
        for (QWidget* widget : panel->findChildren<QWidget*>()) {
            if (!widget->isVisibleTo(panel))
                continue;
            QString text;
            if (auto* label = qobject_cast<QLabel*>(widget))
                text = label->text();
            else if (auto* button = qobject_cast<QAbstractButton*>(widget))
                text = button->text();
            else
                continue;
            // Widgets in a phone row are sorted by the row's y and not their own. A label at y 6
            // and a button at y 2 in a row at 200 both count as 200, and x then puts the name
            // before its button. This holds for one level of nesting only.
            QWidget* row = widget->parentWidget() != panel ? widget->parentWidget() : widget;
            shown.append({{widget->mapTo(panel, QPoint()).x(), row->mapTo(panel, QPoint()).y()}, text});
        }
        // Compares y first and x second; the stored point holds them the other way round.
        std::sort(shown.begin(), shown.end(), [](const auto& a, const auto& b) {
            return std::pair(a.first.y(), a.first.x()) < std::pair(b.first.y(), b.first.x());
        });
        QStringList result;
        for (const auto& entry : shown)
            result << entry.second;
        return result;
    }

    // Finds the visible row whose label has exactly this text and returns its first push button,
    // or null when no row matches. The pointer lasts only until the panel replaces that row and
    // deletes are flushed.
    QPushButton* rowButton(const QString& rowLabel) const
    {
        flushDeletes();
        for (QWidget* row : panel->findChildren<QWidget*>(u"RemotePhoneRow"_s)) {
            if (!row->isVisibleTo(panel))
                continue;
            for (QLabel* label : row->findChildren<QLabel*>()) {
                if (label->text() == rowLabel)
                    return row->findChild<QPushButton*>();
            }
        }
        return nullptr;
    }
};

// Puts the part that changes between the texts that stay in place, so each test spells out only
// the phone lists.
QStringList withList(const QStringList& list)
{
    return QStringList{kTitle, kServerSwitch, kServerHint, kAutoSwitch, kAutoHint} + list + QStringList{kKeyHint};
}

} // namespace

class RemotePanelTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        enginetest::useApplicationNames();
        ryx::registerBundledFonts();
    }
    void init() { QSettings().clear(); }

    void opensWithoutWriting();
    void switchesFollowTheStore();
    void switchesWriteTheStore_data();
    void switchesWriteTheStore();
    void lists();
    void rowButtons();
};

void RemotePanelTest::opensWithoutWriting()
{
    {
        // The inner scope ends this object, and its destructor writes the settings to disk.
        // Without that the bytes read below could lack both values.
        QSettings settings;
        // Off is not the default, so the panel has to set its switch while it is being built,
        // which is when a careless write back would happen.
        settings.setValue(u"remote/enabled"_s, false);
        settings.setValue(u"prefs/language"_s, u"en"_s);
    }
    const QString path = QSettings().fileName();
    QFile before(path);
    QVERIFY(before.open(QIODevice::ReadOnly));
    const QByteArray bytes = before.readAll();
    before.close();
    {
        // The panel and its store are gone at the end of this scope, so a write made while closing
        // is caught too.
        Panel f;
        QVERIFY(QTest::qWaitForWindowExposed(&f.window));
        f.window.grab();
        QCOMPARE(f.switches().size(), 2);
        QVERIFY(!f.switches().at(0)->isChecked());
        QVERIFY(!f.switches().at(1)->isChecked());
        QCOMPARE(f.texts(), withList({kApproved, kNoneApproved}));
    }
    // Pushes out anything still pending for this file, so that a late write can't slip past the
    // comparison.
    QSettings().sync();
    QFile after(path);
    QVERIFY(after.open(QIODevice::ReadOnly));
    QCOMPARE(after.readAll(), bytes);
}

void RemotePanelTest::switchesFollowTheStore()
{
    Panel f;
    RyxSwitch* server = f.switches().at(0);
    RyxSwitch* automatic = f.switches().at(1);
    // init() has emptied the settings, so these are the store's defaults: the server on, automatic
    // approval off.
    QVERIFY(server->isChecked());
    QVERIFY(!automatic->isChecked());
    QSignalSpy serverToggles(server, &RyxSwitch::toggled);
    QSignalSpy autoToggles(automatic, &RyxSwitch::toggled);
    QSignalSpy changes(f.store.get(), &RemoteAccessStore::changed);

    f.store->setServerEnabled(false);
    f.store->setAutoApprove(true);
    QVERIFY(!server->isChecked());
    QVERIFY(automatic->isChecked());
    f.store->setServerEnabled(true);
    QVERIFY(server->isChecked());
    // The switches moved without emitting toggled, the signal that would mark the change as the
    // user's.
    QCOMPARE(serverToggles.size(), 0);
    QCOMPARE(autoToggles.size(), 0);
    // Three setter calls, each changing a value, give three signals. A switch echoing its new
    // state into the store could add more.
    QCOMPARE(changes.size(), 3);
}

void RemotePanelTest::switchesWriteTheStore_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("key");
    // The state before the click, which must match the store's default for that key since the
    // settings start empty.
    QTest::addColumn<bool>("before");

    QTest::newRow("server") << 0 << u"remote/enabled"_s << true;
    QTest::newRow("auto approve") << 1 << u"remote/autoApprove"_s << false;
}

void RemotePanelTest::switchesWriteTheStore()
{
    QFETCH(int, index);
    QFETCH(QString, key);
    QFETCH(bool, before);

    Panel f;
    QVERIFY(QTest::qWaitForWindowExposed(&f.window));
    QSignalSpy serverChanges(f.store.get(), &RemoteAccessStore::serverEnabledChanged);
    RyxSwitch* toggle = f.switches().at(index);
    QCOMPARE(toggle->font(), ryx::uiFont(12));

    QTest::mouseClick(toggle, Qt::LeftButton);
    const bool server = f.store->serverEnabled();
    const bool automatic = f.store->autoApprove();
    QCOMPARE(index == 0 ? server : automatic, !before);
    // The switch that wasn't clicked keeps its default: automatic approval stays false in the
    // server row, and the server stays true in the other.
    QCOMPARE(index == 0 ? automatic : server, index == 0 ? false : true);
    QCOMPARE(QSettings().value(key).toBool(), !before);
    QCOMPARE(toggle->isChecked(), !before);
    QCOMPARE(serverChanges.size(), index == 0 ? 1 : 0);

    QTest::mouseClick(toggle, Qt::LeftButton);
    // A missing key would read as false, so in the server row the second click must really store
    // true and not just drop the key.
    QCOMPARE(QSettings().value(key).toBool(), before);
    QCOMPARE(toggle->isChecked(), before);
}

void RemotePanelTest::lists()
{
    Panel f;
    QVERIFY(QTest::qWaitForWindowExposed(&f.window));
    QCOMPARE(f.texts(), withList({kApproved, kNoneApproved}));

    f.store->admit(phoneId(1), u"Anna"_s, u"10.0.0.2"_s);
    f.store->admit(phoneId(2), u"<b>Pastor</b>"_s, u"10.0.0.3"_s);
    f.store->admit(phoneId(3), QString(), u"10.0.0.4"_s);
    // Waiting phones are the banner's, not the panel's.
    QCOMPARE(f.texts(), withList({kApproved, kNoneApproved}));

    f.store->approve(phoneId(1), QString());
    QCOMPARE(f.texts(), withList({kApproved, u"Anna (10.0.0.2)"_s, u"Remove"_s}));
    f.store->deny(phoneId(2));
    f.store->deny(phoneId(3));
    // The turned-away heading shows only once there is a phone under it, and a phone without a
    // name is listed by its address alone.
    QCOMPARE(f.texts(), withList({kApproved, u"Anna (10.0.0.2)"_s, u"Remove"_s, kTurnedAway,
                                  u"<b>Pastor</b> (10.0.0.3)"_s, u"Allow"_s, u"10.0.0.4"_s, u"Allow"_s}));
    // A revoked phone leaves both lists; it doesn't move to the turned-away ones. With no approved
    // phone left, the placeholder line returns.
    f.store->revoke(phoneId(1));
    QCOMPARE(f.texts(), withList({kApproved, kNoneApproved, kTurnedAway, u"<b>Pastor</b> (10.0.0.3)"_s, u"Allow"_s,
                                  u"10.0.0.4"_s, u"Allow"_s}));

    // The row's name is shown as typed, in the row's style.
    QWidget* row = f.rowButton(u"<b>Pastor</b> (10.0.0.3)"_s)->parentWidget();
    QCOMPARE(row->styleSheet(), u"#RemotePhoneRow{background:#1a1a1a;border-radius:4px;}"_s);
    auto* name = row->findChild<QLabel*>();
    QCOMPARE(name->textFormat(), Qt::PlainText);
    QCOMPARE(name->font(), ryx::monoFont(11));
    QCOMPARE(name->styleSheet(), u"color:rgba(255,255,255,0.85);background:transparent;"_s);
}

void RemotePanelTest::rowButtons()
{
    Panel f;
    QVERIFY(QTest::qWaitForWindowExposed(&f.window));
    f.store->admit(phoneId(1), u"Anna"_s, u"10.0.0.2"_s);
    f.store->admit(phoneId(2), u"Ben"_s, u"10.0.0.3"_s);
    f.store->approve(phoneId(1), QString());
    f.store->deny(phoneId(2));
    QSignalSpy approvals(f.store.get(), &RemoteAccessStore::deviceApproved);

    // Approving replaces the row this button sits in, so a QPointer is used to see when the button
    // is freed.
    QPointer<QPushButton> allow = f.rowButton(u"Ben (10.0.0.3)"_s);
    QCOMPARE(allow->text(), u"Allow"_s);
    QCOMPARE(allow->cursor().shape(), Qt::PointingHandCursor);
    QTest::mouseClick(allow, Qt::LeftButton);
    QCOMPARE(f.store->status(phoneId(2)), RemoteAccessStore::Status::Approved);
    QCOMPARE(approvals.size(), 1);
    // The button must outlive its own click, so here it is hidden but still alive. This has to
    // come before texts(), which flushes the deletes and turns the pointer null.
    QVERIFY(allow && !allow->isVisibleTo(f.panel));
    // The name came along from the turned-away record.
    QCOMPARE(f.texts(), withList({kApproved, u"Anna (10.0.0.2)"_s, u"Remove"_s, u"Ben (10.0.0.3)"_s, u"Remove"_s}));
    QVERIFY(!allow);

    QTest::mouseClick(f.rowButton(u"Anna (10.0.0.2)"_s), Qt::LeftButton);
    // Removing forgets the phone and doesn't deny it: its status is Unlisted, and only its id
    // leaves the stored list.
    QCOMPARE(f.store->status(phoneId(1)), RemoteAccessStore::Status::Unlisted);
    const QByteArray stored = QSettings().value(u"remote/approvedDevices"_s).toByteArray();
    QVERIFY(!stored.contains(phoneId(1).toLatin1()));
    QVERIFY(stored.contains(phoneId(2).toLatin1()));
    QCOMPARE(f.texts(), withList({kApproved, u"Ben (10.0.0.3)"_s, u"Remove"_s}));

    // A store that a later run loads from the settings lists the same phone.
    QCOMPARE(RemoteAccessStore().approvedDevices().size(), 1);
}

QTEST_MAIN(RemotePanelTest)
#include "tst_remotepanel.moc"
