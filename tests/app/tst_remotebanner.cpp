// The phone approval cards over a host window: where they stand, what they ask, and real
// clicks on Allow and Deny against a store in the test's home.
#include "app/banners/RemoteApprovalBanner.h"
#include "remote/RemoteAccessStore.h"
#include "render/widgets/Fonts.h"

#include "../engine/EngineTestSupport.h"

#include <QLabel>
#include <QMainWindow>
#include <QPointer>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include <memory>

using namespace Qt::StringLiterals;
using ryx::RemoteAccessStore;
using ryx::RemoteApprovalBanner;

namespace {

// Zero-padded lower-case hex, 64 characters wide: phoneId(1) is sixty-three zeros and a 1,
// phoneId(10) ends in "a". Different numbers give different ids.
QString phoneId(int n)
{
    return u"%1"_s.arg(n, 64, 16, QLatin1Char('0'));
}

// An object released with deleteLater() waits for a DeferredDelete event, which processEvents()
// alone may leave in the queue. Sending those events first frees the objects now; the second call
// then handles whatever their going has posted.
void flushDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

// A main window with a plain central widget, the banner floating over it.
struct Host {
    // Members are destroyed in reverse order, so the window and the banner inside it go before the
    // store the banner was given. Keep the store declared first.
    RemoteAccessStore store;
    QMainWindow window;
    RemoteApprovalBanner* banner = nullptr;

    explicit Host(QSize size = {900, 600})
    {
        auto* central = new QWidget;
        central->setStyleSheet(u"background:#0f0f0f;"_s);
        central->setAttribute(Qt::WA_StyledBackground, true);
        window.setCentralWidget(central);
        // The window is the parent and deletes the banner, so the raw pointer needs no cleanup.
        // The banner is a sibling of the central widget and not part of its layout.
        banner = new RemoteApprovalBanner(store, &window);
        window.resize(size);
        window.show();
    }

    // Lists the cards from top to bottom. findChildren() knows nothing of positions, so they are
    // sorted by y. isVisibleTo() looks at the hidden flags up to the banner, which leaves out a
    // card that is hidden but not yet deleted, and works before the window is exposed.
    QList<QWidget*> cards() const
    {
        QList<QWidget*> shown;
        for (QWidget* card : banner->findChildren<QWidget*>(u"RemoteApprovalCard"_s)) {
            if (card->isVisibleTo(banner))
                shown << card;
        }
        std::sort(shown.begin(), shown.end(), [](QWidget* a, QWidget* b) { return a->y() < b->y(); });
        return shown;
    }

    QRect inWindow(QWidget* widget) const { return {widget->mapTo(&window, QPoint(0, 0)), widget->size()}; }
};

QToolButton* cardButton(QWidget* card, const QString& objectName)
{
    return card->findChild<QToolButton*>(objectName);
}

// The whole text must match, and null means no such label. cardLooks() relies on that null to go
// on to the buttons.
QLabel* labelWithText(QWidget* card, const QString& text)
{
    for (QLabel* label : card->findChildren<QLabel*>()) {
        if (label->text() == text)
            return label;
    }
    return nullptr;
}

} // namespace

class RemoteBannerTest : public QObject {
    Q_OBJECT

private slots:
    // A default QSettings finds its file by the application's names, so they are set before init()
    // first clears it.
    void initTestCase()
    {
        enginetest::useApplicationNames();
        ryx::registerBundledFonts();
    }
    // Runs before each data row too, so a phone approved in one row is not loaded by the store of
    // the next.
    void init() { QSettings().clear(); }

    void cardsStayInTheCorner();
    void question_data();
    void question();
    void answers_data();
    void answers();
    void cardLooks_data();
    void cardLooks();
};

void RemoteBannerTest::cardsStayInTheCorner()
{
    Host f;
    QVERIFY(QTest::qWaitForWindowExposed(&f.window));
    QVERIFY(f.banner->isHidden());
    f.store.admit(phoneId(1), u"Anna"_s, u"10.0.0.2"_s);
    // A name long enough to wrap: the card must grow to hold every line.
    f.store.admit(phoneId(2), u"The pastor's phone in the vestry behind the organ loft"_s, u"10.0.0.3"_s);
    QVERIFY(f.banner->isVisible());

    for (const QSize size : {QSize(900, 600), QSize(640, 480), QSize(1280, 800)}) {
        f.window.resize(size);
        // A window system may apply a resize later, so the size is waited for before any geometry
        // is read.
        QTRY_COMPARE(f.window.size(), size);
        const QList<QWidget*> cards = f.cards();
        QCOMPARE(cards.size(), 2);
        const QRect first = f.inWindow(cards.at(0));
        const QRect second = f.inWindow(cards.at(1));
        QCOMPARE(first.width(), 320);
        QCOMPARE(second.width(), 320);
        // QRect::bottom() is the last row inside the rectangle, hence the extra 1: a card ending
        // on row 99 and the next starting on row 108 leave 8 rows between them.
        QCOMPARE(second.top() - first.bottom() - 1, 8);
        // right() + 1 is the edge itself: in a window 900 wide the cards end at 876 and so start
        // at 556.
        QCOMPARE(first.right() + 1, size.width() - 24);
        QCOMPARE(second.right() + 1, size.width() - 24);
        QCOMPARE(second.bottom() + 1, size.height() - 32);

        for (QWidget* card : cards) {
            for (QLabel* label : card->findChildren<QLabel*>()) {
                if (label->wordWrap())
                    QVERIFY2(label->height() >= label->heightForWidth(label->width()), qPrintable(label->text()));
            }
        }

        // What a person sees: dark cards with the accent border, the window between them.
        const QImage image = f.window.grab().toImage();
        const qreal dpr = image.devicePixelRatio();
        // Points are in logical pixels while the image holds device pixels, so each is scaled by
        // the ratio.
        const auto pixel = [&](QPoint p) { return image.pixelColor(p * dpr); };
        // The gap covers bottom + 1 to bottom + 8, so bottom + 5 lies well inside it and must show
        // the bare central widget.
        QCOMPARE(pixel({first.center().x(), first.bottom() + 5}), QColor(0x0f, 0x0f, 0x0f));
        // Black at alpha 217 over 15 leaves about 15 × 38 / 255, or 2, so a limit of 10 tells the
        // card from the bare background at 15.
        const QColor inside = pixel(first.topLeft() + QPoint(6, first.height() / 2));
        QVERIFY2(inside.red() < 10 && inside.green() < 10 && inside.blue() < 10, qPrintable(inside.name()));
        // The accent at alpha 140 over the dark ground gives a red near 110 and a green near 10,
        // well past the margin of 60.
        const QColor border = pixel({first.center().x(), first.top()});
        QVERIFY2(border.red() > border.green() + 60, qPrintable(border.name()));
    }

    // A widget put over the window later is still under the cards once a phone arrives.
    auto* cover = new QWidget(&f.window);
    cover->setGeometry(f.window.rect());
    cover->show();
    f.store.admit(phoneId(3), QString(), u"10.0.0.4"_s);
    const QList<QWidget*> cards = f.cards();
    QCOMPARE(cards.size(), 3);
    QCOMPARE(f.inWindow(cards.last()).bottom() + 1, f.window.height() - 32);
    // childAt() returns the innermost widget at the point, which may be a label within the card,
    // so a descendant counts as a hit. With the cover still on top it would return the cover.
    QWidget* hit = f.window.childAt(f.inWindow(cards.first()).center());
    QVERIFY(hit && (hit == cards.first() || cards.first()->isAncestorOf(hit)));
}

void RemoteBannerTest::question_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("question");

    QTest::newRow("named") << u"Anna"_s << u"Allow ‘Anna (10.0.0.2)’ to control Kelvane?"_s;
    QTest::newRow("no name") << QString() << u"Allow ‘10.0.0.2’ to control Kelvane?"_s;
    // A phone names itself; its markup is shown as typed.
    QTest::newRow("markup") << u"<b>Pastor</b>"_s << u"Allow ‘<b>Pastor</b> (10.0.0.2)’ to control Kelvane?"_s;
}

void RemoteBannerTest::question()
{
    QFETCH(QString, name);
    QFETCH(QString, question);

    Host f;
    f.store.admit(phoneId(1), name, u"10.0.0.2"_s);
    QCOMPARE(f.cards().size(), 1);
    QLabel* label = labelWithText(f.cards().first(), question);
    QVERIFY(label);
    // text() returns the same string whatever the format, so only this check shows that the markup
    // is not rendered.
    QCOMPARE(label->textFormat(), Qt::PlainText);
    QVERIFY(label->wordWrap());
}

void RemoteBannerTest::answers_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<RemoteAccessStore::Status>("status");

    QTest::newRow("allow") << u"RemoteApprovalAllow"_s << RemoteAccessStore::Status::Approved;
    QTest::newRow("deny") << u"RemoteApprovalDeny"_s << RemoteAccessStore::Status::Denied;
}

void RemoteBannerTest::answers()
{
    QFETCH(QString, button);
    QFETCH(RemoteAccessStore::Status, status);

    Host f;
    QVERIFY(QTest::qWaitForWindowExposed(&f.window));
    f.store.admit(phoneId(1), u"Anna"_s, u"10.0.0.2"_s);
    f.store.admit(phoneId(2), u"Ben"_s, u"10.0.0.3"_s);
    QSignalSpy approvals(&f.store, &RemoteAccessStore::deviceApproved);

    // The QPointer turns null when the card is deleted, which lets the test tell a hidden card
    // from a freed one.
    QPointer<QWidget> answered = f.cards().first();
    QTest::mouseClick(cardButton(answered, button), Qt::LeftButton);
    QCOMPARE(f.store.status(phoneId(1)), status);
    QCOMPARE(f.store.status(phoneId(2)), RemoteAccessStore::Status::Pending);
    QCOMPARE(approvals.size(), status == RemoteAccessStore::Status::Approved ? 1 : 0);
    // The id is looked for in the raw stored bytes, so the test doesn't depend on how the list is
    // laid out. A denial must leave no trace there.
    const QByteArray stored = QSettings().value(u"remote/approvedDevices"_s).toByteArray();
    QCOMPARE(stored.contains(phoneId(1).toLatin1()), status == RemoteAccessStore::Status::Approved);
    // The answered card is gone from sight at once and from memory once the loop turns.
    QVERIFY(answered && answered->isHidden());
    QCOMPARE(f.cards().size(), 1);
    QVERIFY(f.banner->isVisible());
    QCOMPARE(f.inWindow(f.cards().first()).bottom() + 1, f.window.height() - 32);
    flushDeletes();
    QVERIFY(!answered);

    // Answering the last waiting phone must also hide the banner, which stayed up after the first
    // answer.
    QTest::mouseClick(cardButton(f.cards().first(), button), Qt::LeftButton);
    QCOMPARE(f.store.status(phoneId(2)), status);
    QVERIFY(f.banner->isHidden());
    QVERIFY(f.store.pendingDevices().isEmpty());
    flushDeletes();
    QVERIFY(f.cards().isEmpty());
}

void RemoteBannerTest::cardLooks_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QFont>("font");
    QTest::addColumn<QString>("style");

    const QString buttonStyle =
        u"QToolButton{color:white;background:%1;border:none;border-radius:10px;padding:4px 12px;}"_s;
    // The text column is the key by which cardLooks() finds the widget, so it must equal the
    // widget's text exactly.
    QTest::newRow("caption") << u"PHONE REMOTE"_s << ryx::monoFontSpaced(9, 1.5)
                             << u"color:rgba(255,255,255,0.8);background:transparent;border:none;"_s;
    QTest::newRow("question") << u"Allow ‘Anna (10.0.0.2)’ to control Kelvane?"_s << ryx::uiFont(12)
                              << u"color:white;background:transparent;border:none;"_s;
    QTest::newRow("note") << u"Until you answer, it can’t see or change anything."_s << ryx::uiFont(10)
                          << u"color:rgba(255,255,255,0.6);background:transparent;border:none;"_s;
    QTest::newRow("deny") << u"Deny"_s << ryx::monoFontSpaced(9, 1.0) << buttonStyle.arg(u"rgba(255,255,255,0.12)"_s);
    QTest::newRow("allow") << u"Allow"_s << ryx::monoFontSpaced(9, 1.0) << buttonStyle.arg(u"#c8102e"_s);
}

void RemoteBannerTest::cardLooks()
{
    QFETCH(QString, text);
    QFETCH(QFont, font);
    QFETCH(QString, style);

    Host f;
    f.store.admit(phoneId(1), u"Anna"_s, u"10.0.0.2"_s);
    QWidget* card = f.cards().first();
    // In an eight-digit Qt colour the alpha comes first: #8cc8102e is the accent c8102e at alpha
    // 8c.
    QCOMPARE(card->styleSheet(),
             u"#RemoteApprovalCard{background:rgba(0,0,0,217);border:1px solid #8cc8102e;border-radius:6px;}"_s);
    QCOMPARE(f.banner->focusPolicy(), Qt::NoFocus);

    // Labels are tried first. "Allow" doesn't match the question label, which only begins with
    // that word, so the row falls through to the button and its extra cursor and focus checks.
    QWidget* widget = labelWithText(card, text);
    if (!widget) {
        for (QToolButton* button : card->findChildren<QToolButton*>()) {
            if (button->text() == text)
                widget = button;
        }
        QVERIFY(widget);
        QCOMPARE(widget->cursor().shape(), Qt::PointingHandCursor);
        QCOMPARE(widget->focusPolicy(), Qt::NoFocus);
    }
    QCOMPARE(widget->font(), font);
    QCOMPARE(widget->styleSheet(), style);
}

QTEST_MAIN(RemoteBannerTest)
#include "tst_remotebanner.moc"
