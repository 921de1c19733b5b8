/*
 * Tells the user whether the NDI runtime is present and, if it is missing, how to get it. The
 * check runs once, while the page is built, so an installation finished with Preferences open does
 * not change the page.
 */
#include "dialogs/PreferencesDialog.h"

#include "output/ndi/NdiRuntime.h"
#include "render/widgets/Fonts.h"

#include <QBoxLayout>
#include <QDesktopServices>
#include <QLabel>
#include <QScrollArea>
#include <QPushButton>
#include <QUrl>

using namespace Qt::StringLiterals;

namespace ryx {

namespace {

// The installer the note names is the one for the system the program runs on.
QString ndiToolsPlatform()
{
#if defined(Q_OS_WIN)
    return u"Windows"_s;
#elif defined(Q_OS_MACOS)
    return u"macOS"_s;
#else
    // Reached on whatever is neither Windows nor macOS, so other Unix systems are named Linux as
    // well.
    return u"Linux"_s;
#endif
}

} // namespace

QWidget* PreferencesDialog::buildNdi()
{
    return prefsScrollPage([](QVBoxLayout* layout) {
        layout->addWidget(prefsSectionHeading(tr("NDI")));
        layout->addWidget(prefsNoteLabel(tr("Send the audience output as an NDI stream over the local network.")));
        if (isNdiRuntimeInstalled()) {
            // The check mark stays outside tr, so translators see only the words.
            auto* ready = new QLabel(u"✓ "_s + tr("NDI runtime ready"));
            ready->setFont(uiFont(12));
            ready->setStyleSheet(u"color:#22c55e;"_s);
            layout->addWidget(ready);
            // Leaves the builder only; prefsScrollPage still adds the closing stretch and returns
            // the page.
            return;
        }
        auto* missing = new QLabel(tr("NDI SDK NOT INSTALLED"));
        missing->setFont(monoFontSpaced(11, 2));
        missing->setStyleSheet(u"color:#C8102E;"_s);
        layout->addWidget(missing);
        layout->addWidget(prefsNoteLabel(
            tr("Kelvane sends through the NDI runtime that the free NDI Tools install. Download NDI Tools for %1 "
               "from the NDI web site, run the installer, then quit and relaunch Kelvane. The NDI badge in the top "
               "bar lights up once the runtime is found.")
                .arg(ndiToolsPlatform())));
        auto* install = new QPushButton(tr("Install NDI runtime…"));
        install->setCursor(Qt::PointingHandCursor);
        // The macro must expand to UTF-8 text. openUrl hands the address to the desktop's own
        // handler, normally the default browser.
        QObject::connect(install, &QPushButton::clicked, install,
                         [] { QDesktopServices::openUrl(QUrl(QString::fromUtf8(KELVANE_NDI_TOOLS_URL))); });
        layout->addWidget(install, 0, Qt::AlignLeft);
    });
}

} // namespace ryx
