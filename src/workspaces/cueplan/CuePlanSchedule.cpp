// The Schedule pill of the Cue Plan page: a countdown to the armed automatic start, a click
// that cancels it, and the dialog that arms it.
#include "workspaces/cueplan/CuePlanWorkspace.h"

#include "engine/KelvaneEngine.h"
#include "engine/runningorder/ServiceScheduler.h"
#include "panels/PlainText.h"
#include "render/widgets/Fonts.h"
#include "render/widgets/WidgetFactories.h"

#include <QComboBox>
#include <QDateTimeEdit>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace ryx {

namespace {

// Name of a dynamic property on the pill. updateScheduleButton writes it together with the label,
// and openScheduleDialog reads it to choose between cancelling and arming.
const char* const kArmed = "armed";

// Seconds from the epoch milliseconds, so that a change of the clocks in between (summer
// time) counts as the hours that really pass.
QString countdownText(qint64 seconds)
{
    // Under an hour the text is minutes and padded seconds: 125 gives "2:05" and 3599 gives
    // "59:59".
    if (seconds < 3600)
        return u"%1:%2"_s.arg(seconds / 60).arg(seconds % 60, 2, 10, QChar(u'0'));
    // From 3600 up the seconds are dropped and the minutes padded: 3600 gives "1h 00m", 5430 gives
    // "1h 30m".
    return u"%1h %2m"_s.arg(seconds / 3600).arg((seconds % 3600) / 60, 2, 10, QChar(u'0'));
}

} // namespace

void CuePlanWorkspace::updateScheduleButton()
{
    const std::optional<QDateTime> start = ServiceScheduler::scheduledStart();
    const QDateTime now = clock();
    // No stored start counts as 0 ms left, so it takes the same branch as a start that has already
    // passed, and the pill goes back to its unarmed look.
    const qint64 msLeft = start ? start->toMSecsSinceEpoch() - now.toMSecsSinceEpoch() : 0;
    if (msLeft <= 0) {
        schedulePill->setProperty(kArmed, false);
        schedulePill->setText(tr("Schedule…"));
        schedulePill->setToolTip(tr("Schedule an automatic On Air start"));
        return;
    }
    // The schedule holds an id, so the name is looked up again on each call and follows a renamed
    // template. When no template matches, the plan part is left off the label.
    const QString templateId = ServiceScheduler::scheduledTemplate();
    QString plan;
    for (const ServiceTemplate& serviceTemplate : engine->serviceTemplates) {
        if (serviceTemplate.id == templateId) {
            plan = serviceTemplate.name;
            break;
        }
    }
    // Whole seconds are cut, not rounded: 59999 ms left reads "0:59", and the last 999 ms read
    // "0:00".
    QString text = tr("Auto-start in %1").arg(countdownText(msLeft / 1000));
    if (!plan.isEmpty())
        text += u"  ·  "_s + plan.toUpper();
    schedulePill->setProperty(kArmed, true);
    // A plan name may hold "&", which a button's text would otherwise take as the mark of a
    // keyboard mnemonic.
    schedulePill->setText(mnemonicSafe(text));
    schedulePill->setToolTip(tr("Cancel scheduled auto-start"));
}

void CuePlanWorkspace::openScheduleDialog()
{
    // The click follows what the pill last showed, not a fresh look at the scheduler, so it
    // cancels exactly when the label offered that. The one-second timer relabels the pill
    // afterwards at the latest.
    if (schedulePill->property(kArmed).toBool()) {
        ServiceScheduler::clearSchedule();
        return;
    }
    // The dialog lives on the stack and owns its widgets through the layouts, so startAt and plan
    // can still be read after exec() returns and go away with it.
    QDialog dialog(this);
    dialog.setObjectName(u"ScheduleDialog"_s);
    dialog.setWindowTitle(tr("Schedule On Air"));
    dialog.setModal(true);
    dialog.setStyleSheet(u"QDialog{background:%1;}QLabel{color:white;}"_s.arg(QColor(15, 15, 15).name()));
    dialog.setFixedWidth(360);
    auto* layout = new QVBoxLayout(&dialog);
    layout->setContentsMargins(16, 16, 16, 16);
    layout->setSpacing(12);
    layout->addWidget(makeMonoLabel(tr("SCHEDULE AUTO-START"), 11, 2, QColor(200, 16, 46)));

    auto* form = new QFormLayout;
    form->setSpacing(8);
    // One reading of the clock serves both the lower limit and the default an hour later, so the
    // two can't disagree.
    const QDateTime now = clock();
    auto* startAt = new QDateTimeEdit(now.addSecs(3600));
    startAt->setCalendarPopup(true);
    startAt->setMinimumDateTime(now);
    startAt->setDisplayFormat(u"ddd d MMM  ·  h:mm AP"_s);
    startAt->setFont(uiFont(13));
    startAt->setStyleSheet(u"QDateTimeEdit{background:%1;color:white;border:1px solid %2;border-radius:4px;"
                           u"padding:6px 10px;}"_s.arg(QColor(26, 26, 26).name(), QColor(42, 42, 42).name()));
    form->addRow(tr("Start at"), startAt);
    // Stays null when there are no templates, which the call to setSchedule has to allow for.
    QComboBox* plan = nullptr;
    if (!engine->serviceTemplates.isEmpty()) {
        plan = new QComboBox;
        plan->addItem(tr("Current order"), QString());
        for (const ServiceTemplate& serviceTemplate : engine->serviceTemplates)
            plan->addItem(serviceTemplate.name, serviceTemplate.id); // a combo shows "&" as typed
        // Index 0 is "Current order", so 1 preselects the first template. It exists because the
        // list was found not to be empty.
        plan->setCurrentIndex(1);
        form->addRow(tr("Plan"), plan);
    }
    layout->addLayout(form);

    auto* note = new QLabel(tr("Kelvane will take this order of service On Air automatically at the chosen time."));
    note->setWordWrap(true);
    note->setFont(uiFont(11));
    note->setStyleSheet(u"color:rgba(255,255,255,0.5);"_s);
    layout->addWidget(note);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    buttons->button(QDialogButtonBox::Ok)->setText(tr("Set Auto-start"));
    buttons->button(QDialogButtonBox::Cancel)->setText(tr("Cancel"));
    connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    layout->addWidget(buttons);

    if (dialog.exec() != QDialog::Accepted)
        return;
    const QDateTime chosen = startAt->dateTime();
    // A start that passed while the dialog was open is dropped: the scheduler would take
    // the service on air the moment it is stored.
    if (chosen.toMSecsSinceEpoch() <= clock().toMSecsSinceEpoch())
        return;
    // "Current order" and a missing combo box both pass an empty template id.
    ServiceScheduler::setSchedule(chosen, plan ? plan->currentData().toString() : QString());
}

} // namespace ryx
