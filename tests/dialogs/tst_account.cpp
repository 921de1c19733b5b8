// The Preferences account page, its sign-in form and the song usage export, against the
// TLS fakes of the account backend and the gateway, with a throw-away keychain.
#include "common/DialogDriver.h"
#include "common/IsolatedNetwork.h"
#include "dialogs/AccountSignInDialog.h"
#include "dialogs/PreferencesDialog.h"
#include "dialogs/SongUsageExport.h"
#include "model/FaultyFileOps.h"
#include "render/widgets/WidgetFactories.h"
#include "services/AccountTestSupport.h"
#include "services/GatewayClient.h"
#include "services/SongUsageLog.h"

#include <QApplication>
#include <QDesktopServices>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QSettings>
#include <QStackedWidget>
#include <QSysInfo>

using namespace Qt::StringLiterals;
using namespace accounttest;
using ryx::AccountClient;
using ryx::AccountSession;
using ryx::AccountSignInDialog;
using ryx::PreferencesDialog;
using ryx::SecretStore;
using ryx::test::DialogDriver;
using ryx::test::FakeGateway;
using ryx::test::FakeReply;

// Registering the type lets a FakeReply travel inside a QVariant, which the data table of
// failuresShowTheClientsText relies on for its "reply" column.
Q_DECLARE_METATYPE(FakeReply)

namespace {

const QString kEmail = u"ann.bell@example.org"_s;
// Outer spaces, markup and non-ASCII letters make a trimmed, HTML-interpreted or badly encoded
// copy differ from the original. Searches for leaks use the trimmed form, which also finds a copy
// that kept its spaces.
const QString kPassword = u" Psalm <b>23</b> — ü  "_s;
// Besides being the expected text, this constant is the switch by which failuresShowTheClientsText
// recognises its "refused" row.
const QString kUnreachable = u"Couldn't reach the account server. Check the internet connection."_s;

// Shared by keepMessage, which fills the list, init(), which empties it, and cleanup(), which
// searches it for the password. The local static is built on first use, so the handler can run at
// any moment after it is installed.
QStringList& logged()
{
    static QStringList messages;
    return messages;
}

// Nothing is passed on to the earlier handler: while this one is installed, messages are only
// collected.
void keepMessage(QtMsgType, const QMessageLogContext&, const QString& text)
{
    logged().append(text);
}

// The account page's content widget.
QWidget* accountPage(PreferencesDialog& dialog)
{
    // The account page has to stay at index 0 of the stack and be wrapped in a scroll area; with
    // another kind of widget there the cast gives null, and so does this function.
    auto* page = qobject_cast<QScrollArea*>(dialog.findChild<QStackedWidget*>()->widget(0));
    return page ? page->widget() : nullptr;
}

// Lets a refill settle as a person would see it: a fill's widgets shown, the earlier
// fill's gone.
void settle()
{
    QCoreApplication::processEvents();
    // processEvents() leaves deleteLater() requests pending, so they are delivered explicitly
    // here, for all receivers. A pointer to a page widget taken before a refill may be dangling
    // after this call.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// What the page shows, top to bottom: texts of labels and buttons not hidden, "[avatar]"
// for a picture.
QStringList shown(PreferencesDialog& dialog)
{
    settle();
    QStringList texts;
    // findChildren() walks the tree depth first in child order, so the resulting list matches the
    // visual order only as long as the page creates its widgets from top to bottom.
    for (QWidget* widget : accountPage(dialog)->findChildren<QWidget*>()) {
        // isHidden() reports a widget's own hidden state, unlike isVisible(), which also depends
        // on its ancestors. Widgets scrolled out of view are therefore still listed.
        if (widget->isHidden())
            continue;
        if (auto* label = qobject_cast<QLabel*>(widget))
            texts.append(label->pixmap().isNull() ? label->text() : u"[avatar]"_s);
        else if (auto* button = qobject_cast<QPushButton*>(widget))
            texts.append(button->text());
    }
    return texts;
}

// Returns the first match in child order, or null. The text must be equal to the last character,
// so a button that changes its caption while busy is not found under its idle one; a disabled
// widget is found like an enabled one.
template <class W>
W* withText(QWidget* parent, const QString& text)
{
    for (W* widget : parent->findChildren<W*>()) {
        if (widget->text() == text && !widget->isHidden())
            return widget;
    }
    return nullptr;
}

// Settling first keeps a button of the previous fill, still waiting for deletion, from being
// returned. The result is null when the page has no such button.
QPushButton* pageButton(PreferencesDialog& dialog, const QString& text)
{
    settle();
    return withText<QPushButton>(accountPage(dialog), text);
}

// The colour inside the avatar's disc, near its left edge, as the page shows it.
QColor avatarDisc(PreferencesDialog& dialog)
{
    settle();
    QWidget* page = accountPage(dialog);
    const QImage shot = page->grab().toImage();
    for (QLabel* label : page->findChildren<QLabel*>()) {
        // The point (5, 23) is in the label's logical coordinates, while the image is addressed in
        // physical pixels, hence the scaling. With a ratio of 2 and the label at (10, 40), the
        // sample is (15, 63) on the page and (30, 126) in the image.
        if (!label->pixmap().isNull())
            return shot.pixelColor(label->mapTo(page, QPoint(5, 23)) * shot.devicePixelRatio());
    }
    return {};
}

// The pointers are borrowed from the dialog, which owns the widgets, so a Form must not be used
// after the dialog is destroyed.
struct Form {
    QLineEdit* email = nullptr;
    QLineEdit* password = nullptr;
    QPushButton* signIn = nullptr;
    QLabel* error = nullptr;
};

// Call this while the form is idle: the button is looked up by its "Sign in" caption, which
// changes to "Signing in…" during a request, and the member would then be null.
Form partsOf(AccountSignInDialog* form)
{
    // The fields are told apart only by their order, e-mail first and password second. value()
    // yields null for a missing one instead of asserting.
    const QList<QLineEdit*> edits = form->findChildren<QLineEdit*>();
    Form parts{edits.value(0), edits.value(1), withText<QPushButton>(form, u"Sign in"_s), nullptr};
    for (QLabel* label : form->findChildren<QLabel*>()) {
        // Word wrap is what identifies the error line. Should a second label in the form wrap, the
        // later one would be taken.
        if (label->wordWrap())
            parts.error = label;
    }
    return parts;
}

// Text goes in as key presses instead of setText(), so the field handles it as it would a person's
// typing. Selecting all and pressing Backspace first makes the new text replace what was there.
void typeInto(QLineEdit* edit, const QString& text)
{
    edit->setFocus();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Backspace);
    // The loop sends one UTF-16 unit per key press, which suits the strings used here; a character
    // outside the basic plane would arrive as two separate halves.
    for (QChar c : text) {
        if (c.unicode() < 0x80) {
            QTest::keyClick(edit, char(c.unicode()));
            continue;
        }
        // Beyond ASCII there is no key code: the key press carries the character.
        QTest::sendKeyEvent(QTest::Press, edit, Qt::Key_unknown, QString(c), Qt::NoModifier);
        QTest::sendKeyEvent(QTest::Release, edit, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}


} // namespace

// Records the pages handed to the desktop.
class UrlCatcher : public QObject {
    Q_OBJECT
public:
    QList<QUrl> urls;
public slots:
    // QDesktopServices finds this slot by the string "open", so renaming it or changing its
    // parameter still compiles but no longer catches anything.
    void open(const QUrl& url) { urls.append(url); }
};

// Qt Test runs init() and cleanup() around each test function and each of its data rows, so every
// row starts with a new fake. The session, the settings and the keychain outlive a row, which is
// why both functions clear them.
class AccountPageTest : public QObject {
    Q_OBJECT

    std::unique_ptr<FakeGateway> fake_;
    QtMessageHandler previous_ = nullptr;

    // Reaches the signed-in state without the form, for tests that start from there. Session and
    // saved credentials are set separately, and the wait is needed because the secret may reach
    // the keychain after saveCredentials() has returned.
    void signInDirectly()
    {
        AccountSession::instance().setSignedIn(kEmail, tokenWithClaims({{u"sub"_s, u"u1"_s}}));
        AccountClient::saveCredentials(kEmail, kPassword);
        QVERIFY(QTest::qWaitFor([] { return readSecret().status == SecretStore::Status::Ok; }, 20000));
    }

    // Opens the form from the page and hands it to `run`.
    void withForm(PreferencesDialog& dialog, const std::function<void(AccountSignInDialog*)>& run,
                  int timeoutMs = 20000)
    {
        DialogDriver driver(timeoutMs);
        // The driver is armed before the click, because the click is what brings up the form. The
        // page must be signed out at this point, as only then does it offer the "Sign In" button.
        driver.drive<AccountSignInDialog>(run);
        QPushButton* signIn = pageButton(dialog, u"Sign In"_s);
        QVERIFY(signIn);
        QTest::mouseClick(signIn, Qt::LeftButton);
        QVERIFY2(driver.waitAnswered(), qPrintable(driver.failure()));
    }

private slots:
    void initTestCase()
    {
        KELVANE_REQUIRE_ISOLATED_NETWORK();
        previous_ = qInstallMessageHandler(&keepMessage);
    }

    void init()
    {
        // The fake has to be running before the clients are pointed at it, since both the account
        // client and the gateway client take its base URL. The message list is emptied last, so
        // the check in cleanup() covers only what the test itself logs.
        fake_ = std::make_unique<FakeGateway>();
        QVERIFY2(fake_->start(), qPrintable(fake_->error()));
        useBackend(*fake_);
        ryx::GatewayClient::overrideEndpointForTests({fake_->baseUrl(), {FakeGateway::certificate()}, 30000});
        forgetEverything();
        logged().clear();
    }

    void cleanup()
    {
        // Each test is checked here for a password in the log, whatever else it tests. The trimmed
        // form is contained in the full one, so this catches both.
        for (const QString& message : std::as_const(logged()))
            QVERIFY2(!message.contains(kPassword.trimmed()), qPrintable(message));
        forgetEverything();
        fake_.reset();
        AccountClient::restoreBuildValues();
        ryx::GatewayClient::restoreBuildEndpoint();
    }

    // The handler is put back only once, after the last test, to match its installation in
    // initTestCase().
    void cleanupTestCase() { qInstallMessageHandler(previous_); }

    void initials_data()
    {
        QTest::addColumn<QString>("email");
        QTest::addColumn<QString>("initials");
        QTest::newRow("two words") << u"ann.bell@example.org"_s << u"AB"_s;
        // Empty parts between dots are skipped: ".ann..bell." leaves "ann" and "bell", giving AB.
        QTest::newRow("doubled and leading dots") << u".ann..bell.@example.org"_s << u"AB"_s;
        // The second word supplies the second letter, not the last one: "ann.c.bell" gives AC, not
        // AB.
        QTest::newRow("three words") << u"ann.c.bell@example.org"_s << u"AC"_s;
        QTest::newRow("one word") << u"organist@example.org"_s << u"O"_s;
        QTest::newRow("no at sign") << u"ann.bell"_s << u"AB"_s;
        // With no usable letter before the at sign the result is a question mark, so the avatar
        // never ends up blank.
        QTest::newRow("empty local part") << u"@example.org"_s << u"?"_s;
        QTest::newRow("only dots") << u"..@example.org"_s << u"?"_s;
        QTest::newRow("empty") << QString() << u"?"_s;
    }

    void initials()
    {
        QFETCH(QString, email);
        QFETCH(QString, initials);
        QCOMPARE(ryx::accountInitials(email), initials);
    }

    void signingInThroughTheFormFillsThePage()
    {
        // The distinct signature makes this token recognisable in the file search at the end of
        // the test.
        const QString token = tokenWithClaims({{u"sub"_s, u"u1"_s}}, "page-sig");
        fake_->addAccount({kEmail, kPassword, token, true});
        // The delay keeps the request pending long enough for the busy caption and the disabled
        // button to be observed before the reply arrives.
        fake_->setAuthDelay(300);
        PreferencesDialog dialog;
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QCOMPARE(shown(dialog), (QStringList{u"ACCOUNT"_s, u"[avatar]"_s, u"Not signed in"_s, u"Sign In"_s}));
        const QColor signedOut = avatarDisc(dialog);
        // Comparing rgb() reduces both colours to 8 bits a channel: 26 lightened to 140 percent is
        // 36.4 and compares as 36.
        QCOMPARE(signedOut.rgb(), QColor(0x1a, 0x1a, 0x1a).lighter(140).rgb());

        QPointer<AccountSignInDialog> opened;
        withForm(dialog, [&](AccountSignInDialog* form) {
            opened = form;
            const Form parts = partsOf(form);
            QCOMPARE(form->windowTitle(), u"Sign in"_s);
            // The spaces around the address must be gone from the request, whereas the password's
            // own spaces must arrive there untouched.
            typeInto(parts.email, u" "_s + kEmail + u" "_s);
            typeInto(parts.password, kPassword);
            QTest::keyClick(parts.password, Qt::Key_Return);
            // The second Return and the later click fall into the pending request. Both must be
            // ignored, which the count of exactly one request confirms below.
            QTest::keyClick(parts.password, Qt::Key_Return);
            QCOMPARE(parts.signIn->text(), u"Signing in…"_s);
            QVERIFY(!parts.signIn->isEnabled());
            QTest::mouseClick(parts.signIn, Qt::LeftButton);
            // On success the form closes by itself. If it stays open, its error text becomes the
            // failure message.
            QVERIFY2(QTest::qWaitFor([&] { return !opened->isVisible(); }, 15000), qPrintable(parts.error->text()));
        });

        QCOMPARE(fake_->requests().size(), 1);
        const QJsonObject body = QJsonDocument::fromJson(fake_->requests().first().body).object();
        QCOMPARE(body.value("email"_L1).toString(), kEmail);
        QCOMPARE(body.value("password"_L1).toString(), kPassword);
        QCOMPARE(shown(dialog), (QStringList{u"ACCOUNT"_s, u"[avatar]"_s, kEmail, u"THIS DEVICE"_s,
                                             QSysInfo::machineHostName(), u"ACTIONS"_s, u"Sign Out"_s,
                                             u"Delete Account"_s,
                                             u"Deleting your account removes your profile and data from Kelvane's "
                                             u"servers, in line with GDPR."_s}));
        QCOMPARE(avatarDisc(dialog).rgb(), ryx::defaultAccentColor().rgb());

        // The secret went to the keychain, and nowhere else.
        QVERIFY(QTest::qWaitFor([] { return readSecret().status == SecretStore::Status::Ok; }, 20000));
        QCOMPARE(QJsonDocument::fromJson(readSecret().secret.toUtf8()).object().value("password"_L1).toString(),
                 kPassword);
        // Settings may still be held in memory; writing them out first makes sure the search sees
        // everything that was stored there.
        QSettings().sync();
        const QStringList hits = filesHolding({kPassword.trimmed().toUtf8(), token.toUtf8()});
        QVERIFY2(hits.isEmpty(), qPrintable(hits.join(u'\n')));
    }

    void failuresShowTheClientsText_data()
    {
        QTest::addColumn<FakeReply>("reply");
        QTest::addColumn<QString>("expected");
        QTest::newRow("invalid credentials")
            << FakeReply::json(R"({"error_code":"invalid_credentials","msg":"Invalid login credentials"})", 400)
            << u"Wrong email or password."_s;
        QTest::newRow("unconfirmed")
            << FakeReply::json(R"({"error_code":"email_not_confirmed","msg":"Email not confirmed"})", 400)
            << u"Confirm your email first — check your inbox, then sign in."_s;
        // Without an error code the server's msg is shown, and its tags and entities must appear
        // literally instead of being rendered.
        QTest::newRow("markup in msg") << FakeReply::json(R"({"msg":"<b>Locked</b> &amp; <i>held</i>"})", 400)
                                       << u"<b>Locked</b> &amp; <i>held</i>"_s;
        // The default reply only fills the column: this row stops the fake instead of queueing an
        // answer.
        QTest::newRow("refused") << FakeReply() << kUnreachable;
    }

    void failuresShowTheClientsText()
    {
        QFETCH(FakeReply, reply);
        QFETCH(QString, expected);
        const bool refused = expected == kUnreachable;
        if (refused) {
            // A port nothing listens on: the fake is started and stopped to find one.
            const QByteArray url = fake_->baseUrl();
            fake_.reset();
            AccountClient::overrideBuildValuesForTests(
                {QString::fromLatin1(url), kAnonKey, {FakeGateway::certificate()}, 30000});
        } else {
            fake_->enqueue(reply);
        }
        PreferencesDialog dialog;
        dialog.show();
        withForm(dialog, [&](AccountSignInDialog* form) {
            const Form parts = partsOf(form);
            typeInto(parts.email, kEmail);
            typeInto(parts.password, u"not-it"_s);
            QTest::mouseClick(parts.signIn, Qt::LeftButton);
            QVERIFY(QTest::qWaitFor([&] { return parts.signIn->isEnabled(); }, 15000));
            QCOMPARE(parts.signIn->text(), u"Sign in"_s);
            QCOMPARE(parts.error->text(), expected);
            QCOMPARE(parts.error->textFormat(), Qt::PlainText);
            QCOMPARE(parts.error->styleSheet(), u"color:rgba(255,120,120,220);"_s);
            // The rejected password is left selected and focused, so that typing again replaces
            // it.
            QCOMPARE(parts.password->selectedText(), u"not-it"_s);
            QCOMPARE(QApplication::focusWidget(), parts.password);
            // A second try clears the line while it waits.
            QTest::mouseClick(parts.signIn, Qt::LeftButton);
            // Checked right after the click, before events are processed for the reply. Only the
            // first answer was queued, so the text that the second try ends with is not compared.
            QCOMPARE(parts.error->text(), QString());
            QVERIFY(QTest::qWaitFor([&] { return parts.signIn->isEnabled(); }, 15000));
            QTest::keyClick(form, Qt::Key_Escape);
            // Dismissing the form must empty the password field. The widget is still read after
            // Escape, so closing must not destroy the form at once.
            QCOMPARE(parts.password->text(), QString());
        });
        QVERIFY(!AccountSession::instance().isSignedIn());
        // Entry 2 follows the heading and the avatar. value() returns an empty string if the list
        // is shorter, which fails the comparison instead of asserting.
        QCOMPARE(shown(dialog).value(2), u"Not signed in"_s);
    }

    void withoutConfigurationTheFormIsDimmed()
    {
        AccountClient::overrideBuildValuesForTests({QString(), kAnonKey, {}, 30000});
        // The stored address is removed along with the empty build value, so that neither provides
        // a server.
        QSettings().remove(u"account/supabaseURL"_s);
        PreferencesDialog dialog;
        dialog.show();
        withForm(dialog, [&](AccountSignInDialog* form) {
            const Form parts = partsOf(form);
            for (QWidget* control : {static_cast<QWidget*>(parts.email), static_cast<QWidget*>(parts.password),
                                     static_cast<QWidget*>(parts.signIn)}) {
                QVERIFY(!control->isEnabled());
                QCOMPARE(control->toolTip(), u"This build carries no account configuration."_s);
            }
            QTest::keyClick(parts.password, Qt::Key_Return);
            QTest::mouseClick(parts.signIn, Qt::LeftButton);
            // Gives a wrongly started request time to reach the fake. Connections are counted
            // afterwards instead of requests, so even an attempt that sent nothing would show.
            QTest::qWait(200);
            QCOMPARE(parts.error->text(), QString());
            QTest::mouseClick(withText<QPushButton>(form, u"Close"_s), Qt::LeftButton);
        });
        QCOMPARE(fake_->connections(), 0);
    }

    void theLinksOpenTheBuildsPages()
    {
        UrlCatcher catcher;
        // The handler is registered for https only, and it must be unset before the catcher goes
        // out of scope.
        QDesktopServices::setUrlHandler(u"https"_s, &catcher, "open");
        // The two page addresses differ in scheme on purpose: the https one must open, while the
        // http one must leave its button disabled.
        AccountClient::BuildValues values{QString::fromLatin1(fake_->baseUrl()), kAnonKey, {}, 30000,
                                          u"https://accounts.example.org/new"_s, u"http://help.example.org/"_s};
        AccountClient::overrideBuildValuesForTests(values);
        PreferencesDialog dialog;
        dialog.show();
        withForm(dialog, [&](AccountSignInDialog* form) {
            QTest::mouseClick(withText<QPushButton>(form, u"Create account →"_s), Qt::LeftButton);
            QPushButton* help = withText<QPushButton>(form, u"Need help?"_s);
            // Only an https page is opened.
            QVERIFY(!help->isEnabled());
            QCOMPARE(help->toolTip(), u"This build carries no account configuration."_s);
            QTest::mouseClick(withText<QPushButton>(form, u"Close"_s), Qt::LeftButton);
        });
        QDesktopServices::unsetUrlHandler(u"https"_s);
        QCOMPARE(catcher.urls, QList<QUrl>{QUrl(u"https://accounts.example.org/new"_s)});
    }

    void aSilentServerTimesOutAndALateReplyFindsNoForm()
    {
        // A 600 ms limit replaces the usual 30 seconds, so the silent reply runs into the timeout
        // quickly.
        useBackend(*fake_, 600);
        fake_->enqueue(FakeReply::endingWith(FakeReply::Ending::Silent));
        PreferencesDialog dialog;
        dialog.show();
        withForm(dialog, [&](AccountSignInDialog* form) {
            const Form parts = partsOf(form);
            typeInto(parts.email, kEmail);
            typeInto(parts.password, kPassword);
            QTest::mouseClick(parts.signIn, Qt::LeftButton);
            QVERIFY(QTest::qWaitFor([&] { return parts.signIn->isEnabled(); }, 15000));
            QCOMPARE(parts.error->text(), kUnreachable);
            QTest::mouseClick(withText<QPushButton>(form, u"Close"_s), Qt::LeftButton);
        });

        // Closed while the request hangs: the late reply changes nothing.
        fake_->enqueue([] {
            FakeReply reply = grantReply(tokenWithClaims({{u"sub"_s, u"u1"_s}}, "late-sig"));
            // At 500 ms the reply would still beat the 600 ms limit, so it is the closed form, not
            // a timeout, that must keep it from signing in.
            reply.delayMs = 500;
            return reply;
        }());
        withForm(dialog, [&](AccountSignInDialog* form) {
            const Form parts = partsOf(form);
            typeInto(parts.email, kEmail);
            typeInto(parts.password, kPassword);
            QTest::mouseClick(parts.signIn, Qt::LeftButton);
            // The count includes the silent request from the first form, so 2 means that the
            // second one has arrived. Escape is pressed only then, while its reply is still
            // outstanding.
            QVERIFY(fake_->waitForRequests(2));
            QTest::keyClick(form, Qt::Key_Escape);
        });
        // Waits beyond both the 500 ms reply and the 600 ms limit before checking that nothing
        // changed.
        QTest::qWait(900);
        QVERIFY(!AccountSession::instance().isSignedIn());
        QVERIFY(shown(dialog).contains(u"Not signed in"_s));
    }

    void signingOutAsksFirst_data()
    {
        QTest::addColumn<QString>("email");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("title");
        QTest::newRow("sign out") << kEmail << u"Sign Out"_s << u"Sign out of %1?"_s.arg(kEmail);
        QTest::newRow("cancel") << kEmail << u"Cancel"_s << u"Sign out of %1?"_s.arg(kEmail);
        // A session without an address gets a title that doesn't name one, instead of an empty gap
        // in the sentence.
        QTest::newRow("no e-mail") << QString() << u"Cancel"_s << u"Sign out of your account?"_s;
    }

    void signingOutAsksFirst()
    {
        QFETCH(QString, email);
        QFETCH(QString, answer);
        QFETCH(QString, title);
        signInDirectly();
        // Replaces the session's address with the row's, which may be empty. The saved credentials
        // still carry kEmail, which is what the cancel rows compare with later.
        AccountSession::instance().setSignedIn(email, tokenWithClaims({{u"sub"_s, u"u1"_s}}));
        PreferencesDialog dialog;
        dialog.show();
        const QStringList before = shown(dialog);

        DialogDriver driver;
        QString seenTitle;
        driver.drive<QMessageBox>([&](QMessageBox* box) {
            seenTitle = box->windowTitle();
            QCOMPARE(box->icon(), QMessageBox::Warning);
            QTest::mouseClick(withText<QPushButton>(box, answer), Qt::LeftButton);
        });
        QTest::mouseClick(pageButton(dialog, u"Sign Out"_s), Qt::LeftButton);
        QVERIFY2(driver.waitAnswered(), qPrintable(driver.failure()));
        QCOMPARE(seenTitle, title);

        // Cancelling must leave all three places alone: the page, the saved address and the
        // keychain secret.
        if (answer == u"Cancel"_s) {
            QCOMPARE(shown(dialog), before);
            QCOMPARE(AccountClient::savedEmail(), kEmail);
            QCOMPARE(readSecret().status, SecretStore::Status::Ok);
            return;
        }
        QVERIFY(QTest::qWaitFor([] { return !AccountSession::instance().isSignedIn(); }));
        QCOMPARE(shown(dialog), (QStringList{u"ACCOUNT"_s, u"[avatar]"_s, u"Not signed in"_s, u"Sign In"_s}));
        QVERIFY(!QSettings().contains(u"account/email"_s));
        // The secret's removal is waited for separately, because it may finish after the session
        // has already ended.
        QVERIFY(QTest::qWaitFor([] { return readSecret().status == SecretStore::Status::NotFound; }, 20000));
    }

    void deletingTheAccount_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("closeFirst");
        QTest::newRow("200") << 200 << false;
        QTest::newRow("500") << 500 << false;
        QTest::newRow("200 after Preferences closed") << 200 << true;
    }

    void deletingTheAccount()
    {
        QFETCH(int, status);
        QFETCH(bool, closeFirst);
        signInDirectly();
        FakeReply reply;
        reply.status = status;
        // The row that closes Preferences first needs the longer delay, so the busy button can be
        // checked and the dialog destroyed before the reply comes.
        reply.delayMs = closeFirst ? 400 : 100;
        fake_->enqueueFor(u"/v1/account/delete"_s, reply);
        auto dialog = std::make_unique<PreferencesDialog>();
        // Counts how often the dialog accepts itself: once after a successful deletion, not at all
        // after a failure or when it was destroyed beforehand.
        QSignalSpy accepted(dialog.get(), &QDialog::accepted);
        dialog->show();

        DialogDriver driver;
        driver.clickButton(u"Delete My Account"_s);
        QPushButton* button = pageButton(*dialog, u"Delete Account"_s);
        QTest::mouseClick(button, Qt::LeftButton);
        QVERIFY2(driver.waitAnswered(), qPrintable(driver.failure()));
        QCOMPARE(driver.seen(), QStringList{u"This permanently erases your Kelvane account and all associated data "
                                            u"across every device. This cannot be undone."_s});
        QVERIFY(fake_->waitForRequests(1));
        if (closeFirst) {
            QCOMPARE(button->text(), u"Deleting…"_s);
            QVERIFY(!button->isEnabled());
            // Destroys the dialog with the request in flight. The sign-out and the clean-up below
            // must still happen, so they can't depend on the dialog being alive.
            dialog.reset();
        }
        if (status == 200) {
            QVERIFY(QTest::qWaitFor([] { return !AccountSession::instance().isSignedIn(); }, 15000));
            QVERIFY(!QSettings().contains(u"account/email"_s));
            QVERIFY(QTest::qWaitFor([] { return readSecret().status == SecretStore::Status::NotFound; }, 20000));
            QCOMPARE(accepted.size(), closeFirst ? 0 : 1);
            return;
        }
        // The pointer taken before the click is used again, so a failed deletion has to restore
        // this same button instead of refilling the page with a new one.
        QVERIFY(QTest::qWaitFor([&] { return button->isEnabled(); }, 15000));
        QCOMPARE(button->text(), u"Delete Account"_s);
        QVERIFY(shown(*dialog).contains(u"Couldn't delete your account. Check your connection and try again."_s));
        QVERIFY(AccountSession::instance().isSignedIn());
        QCOMPARE(AccountClient::savedEmail(), kEmail);
        QCOMPARE(accepted.size(), 0);
    }

    void exportingSongUsage()
    {
        QWidget window;
        auto* button = new QPushButton(u"Export song usage (CSV)…"_s, &window);
        window.show();
        // One shared set of file operations serves all the exports; it behaves normally until the
        // last step limits the space.
        auto files = std::make_shared<FaultyFileOps>();
        const QString target = QDir::home().filePath(u"usage.csv"_s);

        // An empty log: a note and no file dialog.
        QFile::remove(ryx::songUsageLogPath());
        {
            DialogDriver driver;
            driver.clickButton(u"OK"_s);
            ryx::exportSongUsage(button, files);
            QVERIFY2(driver.waitAnswered(), qPrintable(driver.failure()));
            QCOMPARE(driver.seen(), QStringList{u"No song usage recorded yet."_s});
            // A file dialog might open slightly later, so a moment passes before the check that no
            // modal window is up.
            QTest::qWait(100);
            QCOMPARE(QApplication::activeModalWidget(), nullptr);
        }

        ryx::SongUsageLog log(ryx::songUsageLogPath());
        log.append(u"Ämazing Grace"_s, u"John Newton"_s, u"22025"_s, QDate(2026, 3, 1));
        log.append(u"Be Thou My Vision"_s, QString(), QString(), QDate(2026, 3, 8));
        // The expected bytes come from the same log and report builder as the export. The
        // comparison therefore covers what is written and its encoding, not the layout of the
        // report.
        const QByteArray expected =
            ryx::SongUsageLog::buildCsvReport(ryx::SongUsageLog::load(ryx::songUsageLogPath())).toUtf8();
        // Makes sure that the report really holds a non-ASCII title; otherwise the UTF-8
        // comparison would prove little.
        QVERIFY(expected.contains("Ämazing Grace"));

        // Cancelled: nothing written.
        {
            DialogDriver driver;
            driver.cancelFile();
            ryx::exportSongUsage(button, files);
            QVERIFY2(driver.waitAnswered(), qPrintable(driver.failure()));
            QCOMPARE(driver.seen(), QStringList{u"Export song usage (CSV)…"_s});
            QTest::qWait(100);
            QVERIFY(!QFile::exists(target));
        }
        // Chosen: the report, as UTF-8.
        {
            DialogDriver driver;
            driver.chooseFile(target);
            ryx::exportSongUsage(button, files);
            QVERIFY2(driver.waitAnswered(), qPrintable(driver.failure()));
            QVERIFY(QTest::qWaitFor([&] { return QFile::exists(target); }));
            QFile written(target);
            QVERIFY(written.open(QIODevice::ReadOnly));
            QCOMPARE(written.readAll(), expected);
        }
        // A full disk: the warning, and the older file whole.
        {
            QFile older(target);
            QVERIFY(older.open(QIODevice::WriteOnly | QIODevice::Truncate));
            older.write("older report\n");
            older.close();
            // Eight bytes are too few for the report, whose first title alone takes 14 in UTF-8,
            // so the write must fail partway.
            files->setSpaceLeft(8);
            DialogDriver driver;
            driver.chooseFile(target);
            driver.clickButton(u"Yes"_s); // the file dialog's own "replace it?"
            driver.clickButton(u"OK"_s);
            ryx::exportSongUsage(button, files);
            QVERIFY2(driver.waitAnswered(), qPrintable(driver.failure()));
            // Three prompts are answered in order: the file dialog, the replace question and the
            // warning. Index 2 is therefore the warning's text.
            QCOMPARE(driver.seen().value(2), u"The song usage report could not be saved to %1."_s.arg(target));
            QVERIFY(older.open(QIODevice::ReadOnly));
            // The 13 old bytes survive only if the export doesn't truncate the target before the
            // new report has been written completely.
            QCOMPARE(older.readAll(), QByteArray("older report\n"));
        }
    }
};

// The test needs a QApplication for its widgets, which this macro creates. The moc file is
// included below because the Q_OBJECT classes are defined in this source file and not in a header.
QTEST_MAIN(AccountPageTest)
#include "tst_account.moc"
