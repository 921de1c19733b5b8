/*
 * Shows the state of the library's storage in one strip and runs the regular backups. Reports
 * reach a listener that posts them to the GUI thread, where apply turns the kind into a state and
 * setState sets the colour, texts and buttons. The constructor installs the listener first and
 * then asks StoreHealth what happened earlier, so a report made in between is still posted.
 * Buttons act through StoreHealth hooks, which may be unset and are tested before use. Apart from
 * this, a timer drives backupTick, which puts backups off while m_quiet answers no.
 */
#include "app/banners/LibrarySafetyBanner.h"

#include "render/widgets/Fonts.h"
#include "render/widgets/TintedSvg.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QTimer>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

#include <memory>

using namespace Qt::StringLiterals;

namespace ryx {

namespace {

const QString kRed = u"#ef4444"_s;
const QString kAmber = u"#f59e0b"_s;
// Longest wait in milliseconds between two looks for a quiet moment while a backup is overdue.
constexpr int kQuietCheckLimit = 60000;

// One probe for the whole process, empty until setReportProbe sets it. apply calls it with each
// report before the state changes, so the probe sees the banner's previous state.
std::function<void(const LibrarySafetyBanner*, StoreHealth::Kind, const QString&)>& reportProbe()
{
    static std::function<void(const LibrarySafetyBanner*, StoreHealth::Kind, const QString&)> probe;
    return probe;
}

QToolButton* actionButton(const QString& text, QWidget* parent)
{
    auto* button = new QToolButton(parent);
    button->setText(text);
    button->setCursor(Qt::PointingHandCursor);
    // A click here leaves the keyboard focus where it was.
    button->setFocusPolicy(Qt::NoFocus);
    button->setFont(monoFontSpaced(9, 1.0));
    button->setStyleSheet(
        u"QToolButton{color:white;background:rgba(255,255,255,0.2);border:none;border-radius:9px;padding:3px 10px;}"_s);
    return button;
}

void openFolder(const QString& folder)
{
    // fromLocalFile builds the URL from a plain path, so a '#' in a folder name isn't taken for
    // the start of a fragment.
    QDesktopServices::openUrl(QUrl::fromLocalFile(folder));
}

} // namespace

LibrarySafetyBanner::LibrarySafetyBanner(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(u"LibrarySafetyBanner"_s);
    setAttribute(Qt::WA_StyledBackground, true);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(16, 8, 16, 8);
    layout->setSpacing(8);

    auto* icon = new QLabel(this);
    icon->setPixmap(tintedSvgPixmap(u"exclamationmark.triangle.fill"_s, Qt::white, 15));
    layout->addWidget(icon);

    auto* texts = new QVBoxLayout;
    texts->setSpacing(1);
    const QString textStyle = u"color:white;background:transparent;"_s;
    m_title = new QLabel(this);
    m_title->setFont(monoFontSpaced(9, 1.5));
    m_body = new QLabel(this);
    m_body->setFont(uiFont(12));
    m_body->setWordWrap(true);
    for (QLabel* label : {m_title, m_body}) {
        // Database errors, reasons and paths are shown as they are, never as markup.
        label->setTextFormat(Qt::PlainText);
        label->setStyleSheet(textStyle);
        texts->addWidget(label);
    }
    layout->addLayout(texts, 1);

    m_restore = actionButton(tr("RESTORE BACKUP"), this);
    m_showFile = actionButton(tr("SHOW FILE"), this);
    m_showBackups = actionButton(tr("SHOW BACKUPS"), this);
    m_startFresh = actionButton(tr("START FRESH"), this);
    for (QToolButton* button : {m_restore, m_showFile, m_showBackups, m_startFresh})
        layout->addWidget(button);
    connect(m_restore, &QToolButton::clicked, this, &LibrarySafetyBanner::restoreBackup);
    connect(m_showFile, &QToolButton::clicked, this, &LibrarySafetyBanner::showSetAsideFile);
    connect(m_showBackups, &QToolButton::clicked, this, &LibrarySafetyBanner::showBackups);
    connect(m_startFresh, &QToolButton::clicked, this, &LibrarySafetyBanner::startFresh);

    m_dismiss = new QToolButton(this);
    m_dismiss->setIcon(tintedSvgIcon(u"xmark"_s, QColor(255, 255, 255, 200), 12));
    m_dismiss->setToolTip(tr("Dismiss"));
    m_dismiss->setCursor(Qt::PointingHandCursor);
    m_dismiss->setFocusPolicy(Qt::NoFocus);
    m_dismiss->setStyleSheet(u"QToolButton{border:none;background:transparent;}"_s);
    layout->addWidget(m_dismiss);
    // Hides the present message only; a later failure report sets the state again and brings the
    // strip back.
    connect(m_dismiss, &QToolButton::clicked, this, [this] { setState(State::Hidden, QString()); });

    // The reporting thread only copies the shared guard and posts; the guard's pointer is
    // read and cleared on the GUI thread alone, so a report racing the banner's end is
    // dropped there.
    auto guard = std::make_shared<const QPointer<LibrarySafetyBanner>>(this);
    StoreHealth::instance().exchangeListener([guard](StoreHealth::Kind kind, const QString& message) {
        // The application object is the receiver, not the banner, so the posted call doesn't need
        // the banner to be alive and the reporting thread doesn't touch it.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [guard, kind, message] {
                if (LibrarySafetyBanner* banner = guard->data())
                    banner->apply(kind, message);
            },
            Qt::QueuedConnection);
    });

    // Gives the style sheet and the buttons their first values, and sets the Hidden state that the
    // checks below rely on.
    setState(State::Hidden, QString());

    // The store opens, and may report, before the banner exists.
    const StoreHealth& health = StoreHealth::instance();
    // The strip holds one state, so the order here is a ranking: a library set aside comes before
    // a finished restore, and that before a failed write. The later checks run only while the
    // state is still Hidden.
    if (health.pendingQuarantineHook) {
        const QString reason = health.pendingQuarantineHook().reason;
        if (!reason.isEmpty())
            setState(State::SetAside, reason);
    }
    if (m_state == State::Hidden && health.finishedRestoreHook) {
        const QString backup = health.finishedRestoreHook();
        if (!backup.isEmpty())
            setState(State::RestoreFinished, backup);
    }
    if (m_state == State::Hidden) {
        const QString failure = health.failure();
        if (!failure.isEmpty())
            setState(State::NotSaving, failure);
    }

    m_backupTimer = new QTimer(this);
    connect(m_backupTimer, &QTimer::timeout, this, &LibrarySafetyBanner::backupTick);
    m_backupTimer->start(m_interval);
    // At once, on the GUI thread, whatever is on air: this is the last chance.
    connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, this, &LibrarySafetyBanner::backUpNow);
}

LibrarySafetyBanner::~LibrarySafetyBanner()
{
    // Later reports go nowhere; one already on its way finds the guard empty.
    StoreHealth::instance().exchangeListener(nullptr);
}

void LibrarySafetyBanner::setReportProbe(
    std::function<void(const LibrarySafetyBanner*, StoreHealth::Kind, const QString&)> probe)
{
    reportProbe() = std::move(probe);
}

void LibrarySafetyBanner::setBackupInterval(int milliseconds)
{
    // At least 1 ms, because a QTimer with interval 0 fires on each pass of the event loop. A
    // postponed backup is forgotten here and a full new interval begins.
    m_interval = qMax(1, milliseconds);
    m_backupDue = false;
    m_backupTimer->start(m_interval);
}

// Runs at two speeds. With an interval of 600000, a tick during a service marks the backup as due
// and restarts the timer at 60000, so it looks again each minute. The first quiet tick restores
// 600000 and backs up. An interval of 5000 is already below the limit and stays 5000.
void LibrarySafetyBanner::backupTick()
{
    // With no m_quiet callback set, each tick counts as quiet.
    if (m_quiet && !m_quiet()) {
        // A backup copies the whole library on the GUI thread: not while a service runs.
        if (!m_backupDue) {
            m_backupDue = true;
            m_backupTimer->start(qMin(m_interval, kQuietCheckLimit));
        }
        return;
    }
    if (m_backupDue) {
        m_backupDue = false;
        m_backupTimer->start(m_interval);
    }
    backUpNow();
}

// Doesn't look at m_quiet: backupTick has asked already, and the call at application quit must not
// wait.
void LibrarySafetyBanner::backUpNow()
{
    const StoreHealth& health = StoreHealth::instance();
    if (health.backupNowHook)
        health.backupNowHook();
}

// Runs on the GUI thread, from the posted call, and so may touch widgets.
void LibrarySafetyBanner::apply(StoreHealth::Kind kind, const QString& message)
{
    if (reportProbe())
        reportProbe()(this, kind, message);
    switch (kind) {
    case StoreHealth::Kind::Quarantined:
        setState(State::SetAside, message);
        break;
    case StoreHealth::Kind::WriteFailed:
        setState(State::NotSaving, message);
        break;
    case StoreHealth::Kind::WriteSucceeded:
        // A successful write answers a failed one and nothing else; the set-aside and restore
        // messages stay up.
        if (m_state == State::NotSaving)
            setState(State::Hidden, QString());
        break;
    case StoreHealth::Kind::Restored:
        setState(State::Restored, message);
        break;
    case StoreHealth::Kind::RestoreFinished:
        setState(State::RestoreFinished, message);
        break;
    }
}

void LibrarySafetyBanner::setState(State state, const QString& message)
{
    // Stored before the early return for Hidden, since apply and the constructor decide by it.
    m_state = state;
    const QString sheet = u"#LibrarySafetyBanner{background:%1;}"_s.arg(state == State::Restored || state == State::RestoreFinished ? kAmber : kRed);
    if (sheet != styleSheet()) // setting it polishes every child again
        setStyleSheet(sheet);
    // Restoring, showing the file and starting fresh make sense only while a library is set aside.
    // The backups folder is offered in each visible state.
    const bool setAside = state == State::SetAside;
    m_restore->setVisible(setAside);
    m_showFile->setVisible(setAside);
    m_startFresh->setVisible(setAside);
    m_showBackups->setVisible(state != State::Hidden);
    // The set-aside and restored strips get no dismiss button, because saving is paused in both
    // and the user has to act.
    m_dismiss->setVisible(state == State::NotSaving || state == State::RestoreFinished);

    switch (state) {
    case State::Hidden:
        hide();
        return;
    case State::SetAside: {
        const StoreHealth& health = StoreHealth::instance();
        // Asked for again on each entry, so the path belongs to the present incident. It is empty
        // without the hook, and showSetAsideFile then does nothing.
        m_setAsidePath = health.pendingQuarantineHook ? health.pendingQuarantineHook().quarantinedPath : QString();
        m_title->setText(tr("LIBRARY SET ASIDE — SAVING PAUSED"));
        m_body->setText(tr("Your library could not be opened (%1). It was moved aside, not deleted. Restore the "
                           "latest backup, or start fresh to resume saving.")
                            .arg(message));
        break;
    }
    case State::Restored:
        m_title->setText(tr("RESTORED — RESTART TO LOAD"));
        m_body->setText(tr("The latest backup is back in place. Restart Kelvane when you are ready to load it; saving "
                           "stays paused until then so nothing on screen overwrites it."));
        break;
    case State::RestoreFinished:
        m_title->setText(tr("LIBRARY RESTORED FROM A BACKUP"));
        m_body->setText(tr("Kelvane closed while it was putting a backup back; the backup is now in place and "
                           "saving goes on as usual. The library it replaced was moved aside, not deleted."));
        break;
    case State::NotSaving:
        m_title->setText(tr("CHANGES ARE NOT BEING SAVED"));
        // Shows the reported message by itself, without a sentence around it.
        m_body->setText(message);
        break;
    }
    show();
}

// An empty result means that nothing was restored. Only the body text changes then, so the state
// and its buttons remain for another try. After a success nothing is changed here, because the
// report comes through the event loop once this has returned.
void LibrarySafetyBanner::restoreBackup()
{
    const StoreHealth& health = StoreHealth::instance();
    // A restore reports itself, and that report turns the strip amber.
    if (!health.restoreLatestBackupHook || health.restoreLatestBackupHook().isEmpty())
        m_body->setText(tr("No readable backup was found. Use Show Backups to pick a file by hand."));
}

void LibrarySafetyBanner::showSetAsideFile()
{
    // Opens the folder that holds the file, not the file itself: "/data/old/lib.db" opens
    // "/data/old".
    if (!m_setAsidePath.isEmpty())
        openFolder(QFileInfo(m_setAsidePath).absolutePath());
}

void LibrarySafetyBanner::showBackups()
{
    const StoreHealth& health = StoreHealth::instance();
    if (!health.backupsFolderHook)
        return;
    const QString folder = health.backupsFolderHook();
    // The folder may not exist before a first backup; mkpath creates it with its parents and
    // leaves an existing one alone.
    QDir().mkpath(folder);
    openFolder(folder);
}

void LibrarySafetyBanner::startFresh()
{
    const StoreHealth& health = StoreHealth::instance();
    // Told before the strip goes away. The state is then set directly, without waiting for a
    // report.
    if (health.dismissQuarantineHook)
        health.dismissQuarantineHook();
    setState(State::Hidden, QString());
}

} // namespace ryx
