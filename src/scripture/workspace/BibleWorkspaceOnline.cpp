// The Bible workspace's online translations: the gateway's list registered with the Bible
// service, the translation menu with its installed and licensed sections, the translation
// wanted at start, and the fetch of a chapter the current online translation lacks.
#include "scripture/workspace/BibleWorkspace.h"

#include "panels/PlainText.h"

#include "scripture/bible/SharedBible.h"
#include "scripture/online/OnlineChapterFetch.h"
#include "scripture/workspace/OnlineTranslationRecords.h"
#include "services/GatewayClient.h"

#include <QMenu>
#include <QPointer>
#include <QSettings>
#include <QToolButton>

#include <algorithm>
#include <utility>

using namespace Qt::StringLiterals;

namespace ryx {

namespace {

BibleWorkspace::ExtrasDialogRunner& extrasDialogRunner()
{
    static BibleWorkspace::ExtrasDialogRunner runner;
    return runner;
}

} // namespace

void BibleWorkspace::setExtrasDialogRunner(ExtrasDialogRunner runner)
{
    extrasDialogRunner() = std::move(runner);
}

BibleWorkspace::ExtrasDialogRunner BibleWorkspace::currentExtrasDialogRunner()
{
    return extrasDialogRunner();
}

void BibleWorkspace::refreshOnlineTranslations()
{
    // Provisioned outside the program; read here, never written.
    const QString churchKey = QSettings().value(u"bible/churchKey"_s).toString();
    const QPointer<BibleWorkspace> self(this);
    GatewayClient::instance().bibleList(churchKey, [self, churchKey](const QList<BibleListEntry>& entries) {
        if (!self)
            return;
        self->bible.setOnlineTranslations(onlineTranslationRecords(entries, churchKey));
        self->afterCatalogueChange();
    });
}

void BibleWorkspace::afterCatalogueChange()
{
    rebuildTranslationMenu();
    rebuildCompareMenu();
    applyWantedTranslation();
}

void BibleWorkspace::rebuildTranslationMenu()
{
    // The old menu may be the one whose action is running this rebuild.
    if (QMenu* old = translationButton->menu())
        old->deleteLater();
    auto* menu = new QMenu(translationButton);

    const QString current = bible.currentTranslation();
    auto addEntry = [&](const BibleTranslation& row) {
        QAction* action = menu->addAction(mnemonicSafe(row.name));
        action->setCheckable(true);
        action->setChecked(row.id == current);
        const QString id = row.id;
        connect(action, &QAction::triggered, this, [this, id] {
            wantedTranslation.clear();
            switchTranslation(id);
        });
    };

    QList<BibleTranslation> installed;
    QList<BibleTranslation> online;
    for (const BibleTranslation& row : bible.translations())
        (row.online ? online : installed).append(row);
    // The built-in sample stands in when no file is installed; it lists no "Installed" title.
    const bool anyFile = std::any_of(installed.cbegin(), installed.cend(),
                                     [](const BibleTranslation& row) { return row.language.isEmpty(); });
    if (anyFile)
        menu->addSection(tr("Installed"));
    for (const BibleTranslation& row : std::as_const(installed))
        addEntry(row);
    if (!online.isEmpty())
        menu->addSection(tr("Online (licensed)"));
    for (const BibleTranslation& row : std::as_const(online))
        addEntry(row);

    menu->addSeparator();
    QAction* download = menu->addAction(tr("Download translations…"));
    download->setEnabled(bool(extrasDialogRunner()));
    connect(download, &QAction::triggered, this, &BibleWorkspace::runExtrasDialog);

    translationButton->setMenu(menu);
    translationButton->setText(mnemonicSafe(bible.currentTranslationLabel()));
}

void BibleWorkspace::runExtrasDialog()
{
    const ExtrasDialogRunner runner = extrasDialogRunner();
    if (!runner)
        return;
    const QPointer<BibleWorkspace> self(this);
    runner(this);
    if (self)
        rescanTranslations();
}

void BibleWorkspace::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    rescanTranslations();
}

void BibleWorkspace::rescanTranslations()
{
    // The folders may lie on a slow disk; the shared service lists them on its worker.
    if (sharedBible)
        sharedBible->rescanLater();
    else if (bible.rescanTranslations())
        afterCatalogueChange();
}

void BibleWorkspace::applyWantedTranslation()
{
    if (wantedTranslation.isEmpty())
        return;
    const QList<BibleTranslation>& rows = bible.translations();
    const bool listed = std::any_of(rows.cbegin(), rows.cend(),
                                    [this](const BibleTranslation& row) { return row.id == wantedTranslation; });
    if (!listed)
        return;
    const QString id = std::exchange(wantedTranslation, QString());
    switchTranslation(id);
}

void BibleWorkspace::ensureOnlineChapter(const QString& chapterBook, int chapterNumber)
{
    if (chapterBook.isEmpty() || !bible.needsOnlineChapter(chapterBook, chapterNumber))
        return;
    const QString translation = bible.currentTranslation();
    fetchOnlineChapter(&bible, translation, chapterBook, chapterNumber, this,
                       [this, translation, chapterBook, chapterNumber] {
                           const bool shown = bible.currentTranslation() == translation && book == chapterBook
                               && chapter == chapterNumber;
                           if (!shown)
                               return;
                           if (bible.hasChapter(translation, chapterBook, chapterNumber))
                               refreshPlace();
                           else if (compareMode)
                               rebuildCompare();
                       });
}

} // namespace ryx
