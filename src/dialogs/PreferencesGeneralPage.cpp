// The General and Bible pages.
#include "dialogs/PreferencesDialog.h"

#include "output/overlays/OverlayBus.h"
#include "render/widgets/Fonts.h"
#include "render/widgets/RyxSwitch.h"
#include "render/widgets/UiLanguage.h"
#include "render/widgets/WidgetFactories.h"
#include "scripture/workspace/BibleWorkspace.h"
#include "services/Telemetry.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>

using namespace Qt::StringLiterals;

namespace ryx {

namespace {

// Each row shows a language's own name and carries its code as item data; the code is what gets
// compared and saved, so the rows may be reordered freely after the first.
QComboBox* languageBox()
{
    auto* box = new QComboBox;
    // A free function has no tr of its own; borrowing the dialog's keeps the string in the same
    // translation context as the rest of the page. This row must stay first, since index 0 is the
    // fallback below.
    box->addItem(PreferencesDialog::tr("System default"), QString());
    for (const UiLanguage& language : availableUiLanguages())
        box->addItem(language.nativeName, language.code);
    // findData gives -1 when the saved code is not among the available languages, and the box then
    // shows row 0. The saved code itself is left alone until the user picks a row.
    const int saved = box->findData(savedUiLanguage(), Qt::UserRole, Qt::MatchExactly);
    box->setCurrentIndex(saved < 0 ? 0 : saved);
    // Connected after the set-up, so opening the page writes nothing.
    QObject::connect(box, &QComboBox::currentIndexChanged, box,
                     [box](int index) { setUiLanguage(box->itemData(index).toString()); });
    return box;
}

RyxSwitch* usageMetricsSwitch()
{
    auto* toggle = new RyxSwitch(PreferencesDialog::tr("Send anonymous usage metrics"));
    toggle->setFont(uiFont(12));
    // Only Granted turns the switch on; whatever else consent() returns shows as off.
    toggle->setChecked(Telemetry::consent() == Telemetry::Consent::Granted);
    // Connected after the initial state, so showing the page never records an answer: consent
    // changes only when the switch is toggled.
    QObject::connect(toggle, &QCheckBox::toggled, toggle, [](bool on) {
        Telemetry::instance().setConsent(on ? Telemetry::Consent::Granted : Telemetry::Consent::Denied);
    });
    return toggle;
}

} // namespace

// The builder captures nothing: tr is static, and each control either stores its own value or acts
// through the widget it belongs to.
QWidget* PreferencesDialog::buildGeneral()
{
    return prefsScrollPage([](QVBoxLayout* layout) {
        layout->addWidget(prefsSectionHeading(tr("General")));
        layout->addWidget(prefsFieldLabel(tr("Language")));
        layout->addWidget(languageBox());
        layout->addWidget(makeHintLabel(
            tr("Takes effect when Kelvane restarts. This is separate from the speech language in Detection "
               "Settings.")));
        layout->addWidget(prefsCheckBox(tr("Auto-start detection on launch"), u"autoStartDetection"_s, false));
        layout->addWidget(prefsNoteLabel(tr(
            "Sending heard scripture straight to the output is Detection → Detection Settings → Scripture to Program.")));
        layout->addWidget(usageMetricsSwitch());
        // On until the user first toggles it, because an absent key reads as the default given
        // here. Code that reads "prefs/manageMedia" elsewhere needs the same default to agree with
        // the switch.
        layout->addWidget(prefsCheckBox(tr("Manage media automatically"), u"manageMedia"_s, true));
        layout->addWidget(makeHintLabel(
            tr("Copies imported media into the app so shows don't break when the original file is moved, deleted, "
               "or on a drive that has been unplugged. Off = reference the original file paths.")));

        layout->addWidget(prefsDivider());
        layout->addWidget(prefsFieldLabel(tr("CCLI license number")));
        // Stored as "prefs/ccli" at each keystroke: typing 1234567 writes seven times, from "1" up
        // to the full number, and each write is followed by a redraw signal.
        QLineEdit* ccli = prefsLineEdit(tr("e.g. 1234567"), u"ccli"_s);
        // After the binding's own connection: the number is stored before the outputs redraw.
        connect(ccli, &QLineEdit::textEdited, OverlayBus::instance(), &OverlayBus::changed);
        layout->addWidget(ccli);
        layout->addWidget(makeHintLabel(
            tr("Printed small in the corner of projected lyric slides, which the CCLI licence requires. Leave empty "
               "to show nothing. Songs also carry their own CCLI number, which is a separate field on the song.")));
        auto* exportButton = new QPushButton(tr("Export song usage (CSV)…"));
        exportButton->setCursor(Qt::PointingHandCursor);
        // The export is static and gets the button, so the lambda needs no pointer to the dialog.
        // The button is also the context object, which keeps the captured pointer valid whenever
        // the lambda runs.
        connect(exportButton, &QPushButton::clicked, exportButton,
                [exportButton] { PreferencesDialog::exportSongUsage(exportButton); });
        // The alignment keeps the button at its natural width; without it the column would stretch
        // it across the page.
        layout->addWidget(exportButton, 0, Qt::AlignLeft);
        layout->addWidget(makeHintLabel(
            tr("Every song that went live, by date, with its CCLI song number — for your CCLI usage report.")));
    });
}

// Whether the download button is enabled is decided once, when the page is built with the dialog;
// a runner registered later does not enable it in a window already open.
QWidget* PreferencesDialog::buildBible()
{
    return prefsScrollPage([](QVBoxLayout* layout) {
        layout->addWidget(prefsSectionHeading(tr("Bible")));
        layout->addWidget(prefsFieldLabel(tr("Active translation:  KJV")));
        layout->addWidget(prefsFieldLabel(tr("Available translations:")));
        layout->addWidget(prefsDivider());
        layout->addWidget(prefsNoteLabel(
            tr("Custom translation files cannot be sideloaded. Redistributing most translations is a licensing "
               "matter, so Kelvane ships public-domain Bibles and offers licensed ones through Download translations.")));
        auto* row = new QHBoxLayout;
        auto* download = makePrimaryButton(tr("Download translations…"));
        // The extras dialog is reached through the Bible workspace's one runner; without it
        // there is nothing to open.
        download->setEnabled(bool(BibleWorkspace::currentExtrasDialogRunner()));
        // The runner is fetched again at the click instead of being captured, so one replaced or
        // withdrawn since the page was built is not called. It receives this button's window, so
        // the extras dialog can open over Preferences.
        connect(download, &QPushButton::clicked, download, [download] {
            if (const auto runner = BibleWorkspace::currentExtrasDialogRunner())
                runner(download->window());
        });
        row->addWidget(download);
        // Takes the spare width, leaving the button at the leading edge.
        row->addStretch(1);
        layout->addLayout(row);
    });
}

} // namespace ryx
