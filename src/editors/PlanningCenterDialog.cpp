/*
 * Lays out the import window in one constructor pass: introduction, browser sign-in, the token
 * fields as the alternative, and a bottom row. Close has the only signal connection made here. The
 * connect and token buttons both go through dimUnavailable() with one shared message, and Import
 * Plan is disabled.
 */
#include "editors/PlanningCenterDialog.h"

#include "render/widgets/DialogChrome.h"
#include "render/widgets/Fonts.h"
#include "render/widgets/PasswordReveal.h"
#include "render/widgets/WidgetFactories.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace ryx {

PlanningCenterDialog::PlanningCenterDialog(QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(tr("Import from Planning Center"));
    setMinimumSize(520, 520);
    setStyleSheet(dialogStyleSheet(QColor(15, 15, 15)));
    const QString unavailable = tr("Importing from Planning Center is not available yet.");

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 16, 24, 16);
    layout->setSpacing(8);
    auto* title = new QLabel(tr("Import from Planning Center"));
    title->setFont(semiBoldFont(22));
    title->setStyleSheet(u"color:white;"_s);
    layout->addWidget(title);
    layout->addWidget(makeCaptionLabel(
        tr("Pull a plan's order of service in as cues. Read-only — nothing is written back to Planning Center."), 12,
        QColor(255, 255, 255, 140), true));
    // What goes into the layout is the widget dimUnavailable() returns, not the button passed to
    // it. Left alignment keeps it at its natural width; without it the column would stretch it
    // across the window.
    layout->addWidget(dimUnavailable(makePrimaryButton(u"Connect Planning Center"_s), unavailable), 0,
                      Qt::AlignLeft);
    layout->addWidget(
        makeUnavailableNote(tr("Importing service plans from Planning Center is not available yet.")));
    layout->addWidget(makeLabel(tr("Sign in with Planning Center in your browser, then return to Kelvane. Nothing is "
                                   "stored but a revocable access token."),
                                11, QColor(255, 255, 255, 128), true));
    layout->addWidget(makeMonoLabel(tr("USE A PERSONAL ACCESS TOKEN INSTEAD"), 10, 0, QColor(255, 255, 255, 128)));
    auto* appId = new QLineEdit;
    appId->setPlaceholderText(tr("App ID"));
    layout->addWidget(appId);
    auto* secret = new QLineEdit;
    // Masks the secret on screen only; the field's text() still returns the real characters.
    secret->setEchoMode(QLineEdit::Password);
    secret->setPlaceholderText(tr("Secret"));
    addPasswordRevealAction(secret);
    layout->addWidget(secret);
    auto* useToken = new QPushButton(tr("Use Token"));
    layout->addWidget(dimUnavailable(useToken, unavailable), 0, Qt::AlignLeft);
    layout->addStretch();

    auto* row = new QHBoxLayout;
    auto* close = new QPushButton(tr("Close"));
    close->setCursor(Qt::PointingHandCursor);
    // Closing this way reports Accepted, although nothing has been imported, so the result must
    // not be read as a successful import.
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    row->addWidget(close);
    row->addStretch();
    QPushButton* import = makePrimaryButton(u"Import Plan"_s);
    import->setEnabled(false);
    row->addWidget(import);
    layout->addLayout(row);
}

} // namespace ryx
