/*
 * Lists the extras packages by category and lets the user download or delete them. The
 * ExtrasManager owned by the dialog supplies the packages and does the work; clicks call its
 * install and remove, and its signals come back here: progress moves a bar, finished records or
 * clears a failure, and stateChanged rebuilds the list. A rebuild first tries to refresh the
 * present rows and makes new widgets only when what they show has changed. Failures are kept by
 * package id apart from the rows, so they survive a rebuild.
 */
#include "editors/ExtrasDownloadDialog.h"

#include "extras/ExtrasManager.h"
#include "panels/PanelWidgets.h"
#include "panels/PlainText.h"
#include "render/widgets/DialogChrome.h"
#include "render/widgets/Fonts.h"
#include "render/widgets/WidgetFactories.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace ryx {

namespace {

constexpr QColor kInstalledColor{0x22, 0xc5, 0x5e};
constexpr QColor kFailedColor{0xf5, 0x9e, 0x0b};
constexpr QColor kFaint{255, 255, 255, 102};

// The row's fixed columns and margins, for the width left to the name and summary.
constexpr int kRowFixedWidth = 16 + 16 + 80 + 130 + 96 + 3 * 8;
// Also the floor for the width rows are measured against, so name and summary get at least 790 -
// 362 = 428 pixels.
constexpr int kDialogMinimumWidth = 790;

QString headingFor(const QString& category)
{
    return (category == u"Bible"_s ? u"Bibles"_s : category).toUpper();
}

// The list's colours in one sheet on its panel, the rows' parts picked by name and the
// status by its state: a sheet per widget would be parsed and matched again for each of the
// two thousand widgets a long list has, on every rebuild.
QString listStyleSheet()
{
    // The alpha has to be kept in the name: kFaint becomes #66ffffff, where the plain form would
    // make it solid white.
    const auto hex = [](const QColor& color) { return color.name(QColor::HexArgb); };
    return u"QLabel#ExtrasHeading{color:%1;background:transparent;}"
           u"QLabel#ExtrasName{color:%2;}"
           u"QLabel#ExtrasSummary{color:%3;background:transparent;}"
           u"QLabel#ExtrasSize{color:%4;background:transparent;}"
           u"QLabel#ExtrasStatus{color:%4;}"
           u"QLabel#ExtrasStatus[extrasState=\"missing\"]{color:%3;}"
           u"QLabel#ExtrasStatus[extrasState=\"installed\"]{color:%5;}"
           u"QLabel#ExtrasStatus[extrasState=\"failed\"]{color:%6;}"
           u"QFrame#ExtrasRule{background:rgba(42,42,42,0.5);}"_s.arg(
               hex(kDefaultAccentColor), hex(Qt::white), hex(kFaint), hex(QColor(255, 255, 255, 153)),
               hex(kInstalledColor), hex(kFailedColor));
}

// Plain text format keeps manifest text from being read as markup; the object name is what the
// list's sheet matches on.
QLabel* listLabel(QWidget* parent, const QString& objectName, const QFont& font)
{
    auto* label = new QLabel(parent);
    label->setObjectName(objectName);
    label->setFont(font);
    label->setTextFormat(Qt::PlainText);
    return label;
}

// Text from the manifest: shown as given, cut to the width so a long one cannot widen the
// row, the whole of it in the tooltip when cut.
void setElidedPlainText(QLabel* label, const QString& text, int width)
{
    label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    const QString shown = QFontMetrics(label->font()).elidedText(text, Qt::ElideRight, width);
    label->setText(shown);
    label->setToolTip(shown == text ? QString() : plainToolTip(text));
}

// The state picks the colour from the list's sheet; a label already polished is polished
// again, alone, when its state changes.
void setStatus(QLabel* label, const QString& text, const QString& state)
{
    label->setText(text);
    if (label->property("extrasState").toString() == state)
        return;
    label->setProperty("extrasState", state);
    // A style sheet does not look at a changed property again by itself. A label not polished yet
    // picks the state up at its first polish.
    if (label->testAttribute(Qt::WA_WState_Polished)) {
        label->style()->unpolish(label);
        label->style()->polish(label);
    }
}

// What a row shows of its package; a row showing the same needs no new widgets.
bool showsSame(const ExtrasPackage& shown, const ExtrasPackage& package)
{
    // Sizes are compared as shown text, so a difference in bytes that the text does not show keeps
    // the row. Whether a package is installed is not compared, as refreshRowState updates that in
    // a kept row.
    return shown.id == package.id && shown.category == package.category && shown.name == package.name
           && shown.summary == package.summary && shown.sizeText() == package.sizeText();
}

} // namespace

// Builds the window from top to bottom, then wires the manager. The list panel and tiles have to
// exist before the first rebuildPackageList, and the manifest is fetched last, when the manager's
// signals are connected.
ExtrasDownloadDialog::ExtrasDownloadDialog(QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(tr("Extras Download Manager"));
    setMinimumSize(kDialogMinimumWidth, 520);
    setStyleSheet(dialogStyleSheet(kDialogBackground));
    m_manager = new ExtrasManager(this);

    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);

    auto* header = new QHBoxLayout;
    header->setContentsMargins(12, 12, 12, 8);
    header->addStretch();
    header->addWidget(makeCaptionLabel(tr("Extras Download Manager"), 14, Qt::white, false));
    header->addStretch();
    auto* close = new QToolButton;
    close->setObjectName(u"ExtrasClose"_s);
    close->setText(u"✕"_s);
    close->setStyleSheet(u"border:none;background:transparent;color:rgba(255,255,255,0.5);font-size:16px;"_s);
    connect(close, &QToolButton::clicked, this, &QDialog::accept);
    header->addWidget(close);
    root->addLayout(header);

    auto* statsPanel = new QWidget;
    statsPanel->setObjectName(u"RightPanel"_s);
    auto* stats = new QHBoxLayout(statsPanel);
    stats->setContentsMargins(12, 8, 12, 8);
    stats->setSpacing(16);
    m_allTile = makeStatTile(stats, u"All Packages"_s);
    m_downloadedTile = makeStatTile(stats, u"Downloaded"_s);
    m_sizeTile = makeStatTile(stats, u"Size"_s);
    stats->addStretch();
    QPushButton* downloadAllButton = makePrimaryButton(u"Download All"_s);
    stats->addWidget(downloadAllButton, 0, Qt::AlignVCenter);
    root->addWidget(statsPanel);

    auto* divider = new QFrame;
    divider->setFixedHeight(1);
    divider->setStyleSheet(u"background:#2a2a2a;"_s);
    root->addWidget(divider);

    auto* columns = new QWidget;
    columns->setObjectName(u"ExtrasColumns"_s);
    columns->setAttribute(Qt::WA_StyledBackground);
    columns->setStyleSheet(u"#ExtrasColumns{background:rgba(26,26,26,0.4);}"_s);
    auto* columnRow = new QHBoxLayout(columns);
    columnRow->setContentsMargins(16, 6, 16, 6);
    columnRow->setSpacing(8);
    const auto heading = [](const QString& text, int width) {
        QLabel* label = makeMonoLabel(text, 9, 1, kFaint);
        if (width > 0)
            label->setFixedWidth(width);
        return label;
    };
    columnRow->addWidget(heading(u"PACKAGE"_s, 0), 1);
    columnRow->addWidget(heading(u"SIZE"_s, 80));
    columnRow->addWidget(heading(u"STATUS"_s, 130));
    columnRow->addWidget(heading(QString(), 80));
    root->addWidget(columns);

    auto* listPanel = new QWidget;
    listPanel->setObjectName(u"RightPanel"_s);
    listPanel->setStyleSheet(listStyleSheet());
    m_listPanel = listPanel;
    m_list = new QVBoxLayout(listPanel);
    m_list->setContentsMargins(0, 0, 0, 0);
    m_list->setSpacing(0);
    m_scroll = new QScrollArea;
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setWidgetResizable(true);
    m_scroll->setWidget(listPanel);
    root->addWidget(m_scroll, 1);

    connect(m_manager, &ExtrasManager::progress, this, &ExtrasDownloadDialog::showProgress);
    // Before the rebuild that stateChanged brings, so the rebuilt row keeps the reason.
    connect(m_manager, &ExtrasManager::finished, this, &ExtrasDownloadDialog::packageFinished);
    rebuildPackageList();
    connect(m_manager, &ExtrasManager::stateChanged, this, &ExtrasDownloadDialog::rebuildPackageList);
    connect(downloadAllButton, &QPushButton::clicked, this, &ExtrasDownloadDialog::downloadAll);
    m_manager->fetchManifest();
}

ExtrasDownloadDialog::~ExtrasDownloadDialog()
{
    // The manager's teardown reports nothing to rows that are going.
    disconnect(m_manager, nullptr, this, nullptr);
    // Drops the rows while the widgets they point to still exist; those go later, with the base
    // class.
    m_rows.clear();
}

void ExtrasDownloadDialog::runModal(QWidget* parent)
{
    // The parent may go inside exec(), and the dialog with it.
    const QPointer<ExtrasDownloadDialog> dialog = new ExtrasDownloadDialog(parent);
    dialog->exec();
    // Null when the parent has already taken the dialog along, and deleting null does nothing.
    delete dialog.data();
}

QLabel* ExtrasDownloadDialog::makeStatTile(QHBoxLayout* stats, const QString& label)
{
    auto* tile = new QVBoxLayout;
    tile->setSpacing(0);
    QLabel* number = makeCaptionLabel(u"0"_s, 15, Qt::white, false);
    tile->addWidget(number);
    tile->addWidget(makeMonoLabel(label.toUpper(), 8, 1, QColor(255, 255, 255, 110)));
    stats->addLayout(tile);
    return number;
}

// Brings rows and tiles in line with the manager; runs at construction and on each stateChanged.
// Packages are first put in category order, the installed ones counted on the way, and a package
// whose category is not listed gets no row.
void ExtrasDownloadDialog::rebuildPackageList()
{
    const QList<ExtrasPackage> packages = m_manager->packages();
    const QStringList categories = m_manager->categories();
    const int nameWidth = std::max(kDialogMinimumWidth, m_scroll->viewport()->width()) - kRowFixedWidth;
    // Points into packages, which therefore has to stay alive and unchanged until this function
    // ends.
    QList<const ExtrasPackage*> ordered;
    ordered.reserve(packages.size());
    int installedCount = 0;
    qint64 installedBytes = 0;
    for (const QString& category : categories) {
        for (const ExtrasPackage& package : packages) {
            if (package.category != category)
                continue;
            ordered.append(&package);
            if (m_manager->isInstalled(package)) {
                ++installedCount;
                installedBytes += package.sizeBytes;
            }
        }
    }

    if (!refreshRowsInPlace(categories, ordered, nameWidth)) {
        // Out of sight while it is refilled, and shown once: a row shown on its own lays the
        // whole list out again, which for every row of a long list is most of the rebuild.
        const bool shown = m_listPanel->isVisible();
        if (shown)
            m_listPanel->hide();
        // Rows hold pointers to the widgets in the layout, so they go before it is emptied.
        m_rows.clear();
        clearLayout(m_list);
        const QFont headingFont = monoFontSpaced(10, 1.5);
        // One pass over ordered is enough, as it was filled in the same category order. With a1,
        // a2, b1 the heading for a takes two rows and stops at b1, where the heading for b goes
        // on.
        auto next = ordered.cbegin();
        for (const QString& category : categories) {
            QLabel* heading = listLabel(m_listPanel, u"ExtrasHeading"_s, headingFont);
            heading->setText(headingFor(category));
            heading->setContentsMargins(16, 12, 16, 4);
            m_list->addWidget(heading);
            for (; next != ordered.cend() && (*next)->category == category; ++next) {
                m_list->addWidget(makePackageRow(**next, nameWidth));
                auto* rule = new QFrame(m_listPanel);
                rule->setObjectName(u"ExtrasRule"_s);
                rule->setFixedHeight(1);
                m_list->addWidget(rule);
            }
        }
        // Keeps a short list at the top. It also leaves the layout non-empty after a build with no
        // packages, which refreshRowsInPlace relies on.
        m_list->addStretch();
        m_shownCategories = categories;
        if (shown)
            m_listPanel->show();
    }

    m_allTile->setText(QString::number(packages.size()));
    m_downloadedTile->setText(QString::number(installedCount));
    // A package made only to run the sum through sizeText, so the tile reads in the same format as
    // the rows.
    ExtrasPackage total;
    total.sizeBytes = installedBytes;
    m_sizeTile->setText(total.sizeText());
}

// Updates the existing rows and returns true, or returns false when the list has to be built anew.
// All rows are compared before one is changed, so a refusal leaves them untouched. Rows and
// packages are matched by position, which works since the rows were made in the order of such a
// list.
bool ExtrasDownloadDialog::refreshRowsInPlace(const QStringList& categories,
                                              const QList<const ExtrasPackage*>& ordered, int nameWidth)
{
    // An empty layout means nothing has been built yet; without this test a first call with no
    // packages would pass as already shown.
    if (m_list->count() == 0 || categories != m_shownCategories || ordered.size() != qsizetype(m_rows.size()))
        return false;
    for (qsizetype i = 0; i < ordered.size(); ++i) {
        if (!showsSame(m_rows[i]->package, *ordered[i]))
            return false;
    }
    for (qsizetype i = 0; i < ordered.size(); ++i) {
        Row& row = *m_rows[i];
        // Copied even though it shows the same, so that isInstalled is asked with the current
        // data.
        row.package = *ordered[i];
        if (row.nameWidth != nameWidth) {
            setElidedPlainText(row.name, row.package.name, nameWidth);
            setElidedPlainText(row.summary, row.package.summary, nameWidth);
            row.nameWidth = nameWidth;
        }
        // As a new row starts.
        row.bar->hide();
        row.bar->reset();
        row.button->setEnabled(true);
        refreshRowState(row);
    }
    return true;
}

// Makes the widgets of one row, appends its Row to m_rows and returns the widget for the caller to
// add to the layout. Calls have to come in display order, since refreshRowsInPlace compares by
// index.
QWidget* ExtrasDownloadDialog::makePackageRow(const ExtrasPackage& package, int nameWidth)
{
    auto row = std::make_unique<Row>();
    row->package = package;
    row->id = package.id;
    row->nameWidth = nameWidth;

    // Made under the list, not moved there: a widget that changes parents is styled again.
    auto* widget = new QWidget(m_listPanel);
    widget->setObjectName(u"ExtrasRow"_s);
    widget->setProperty("packageId", package.id);
    auto* column = new QVBoxLayout(widget);
    column->setContentsMargins(16, 8, 16, 8);
    column->setSpacing(4);
    auto* line = new QHBoxLayout;
    line->setSpacing(8);

    auto* texts = new QVBoxLayout;
    texts->setSpacing(1);
    row->name = listLabel(widget, u"ExtrasName"_s, uiFont(13));
    setElidedPlainText(row->name, package.name, nameWidth);
    row->summary = listLabel(widget, u"ExtrasSummary"_s, monoFontSpaced(9, 0));
    setElidedPlainText(row->summary, package.summary, nameWidth);
    texts->addWidget(row->name);
    texts->addWidget(row->summary);
    line->addLayout(texts, 1);

    QLabel* size = listLabel(widget, u"ExtrasSize"_s, monoFontSpaced(11, 0));
    size->setText(package.sizeText());
    // The fixed widths here, 80, 130 and 96, with two margins of 16 and three gaps of 8 make the
    // 362 of kRowFixedWidth; changing one means changing both.
    size->setFixedWidth(80);
    line->addWidget(size);
    row->status = listLabel(widget, u"ExtrasStatus"_s, uiFont(11));
    row->status->setFixedWidth(130);
    line->addWidget(row->status);
    row->button = new QPushButton(widget);
    row->button->setObjectName(u"ExtrasAction"_s);
    row->button->setCursor(Qt::PointingHandCursor);
    row->button->setFixedWidth(96);
    line->addWidget(row->button);
    column->addLayout(line);

    row->bar = new QProgressBar(widget);
    row->bar->setObjectName(u"ExtrasProgress"_s);
    row->bar->setRange(0, 100);
    row->bar->setTextVisible(false);
    row->bar->setFixedHeight(4);
    row->bar->hide();
    column->addWidget(row->bar);

    // By id, not by row: a click that removes the package rebuilds the list under it.
    connect(row->button, &QPushButton::clicked, this, [this, id = package.id] { rowClicked(id); });
    refreshRowState(*row);
    m_rows.push_back(std::move(row));
    return widget;
}

// A recorded failure wins over the installed state in the status text, while the button goes by
// the installed state alone: a failed package that is present shows Failed with Delete.
void ExtrasDownloadDialog::refreshRowState(Row& row)
{
    const bool installed = m_manager->isInstalled(row.package);
    row.button->setText(installed ? tr("Delete") : tr("Download"));
    const auto failure = m_failures.constFind(row.id);
    if (failure != m_failures.cend()) {
        setStatus(row.status, tr("Failed"), u"failed"_s);
        row.status->setToolTip(plainToolTip(*failure));
        return;
    }
    row.status->setToolTip(QString());
    if (installed)
        setStatus(row.status, tr("Downloaded"), u"installed"_s);
    else
        setStatus(row.status, tr("Not downloaded"), u"missing"_s);
}

// On success the status is left as it is; the rebuild on stateChanged sets it.
void ExtrasDownloadDialog::onPackageFinished(Row& row, const QString& packageId, bool ok, const QString& errorText)
{
    if (row.id != packageId)
        return;
    row.bar->hide();
    row.button->setEnabled(true);
    if (!ok) {
        setStatus(row.status, tr("Failed"), u"failed"_s);
        row.status->setToolTip(plainToolTip(errorText));
    }
}

void ExtrasDownloadDialog::rowClicked(const QString& packageId)
{
    Row* row = rowFor(packageId);
    if (!row)
        return;
    // Forgotten before refreshRowState below, which would otherwise keep showing Failed during the
    // new try.
    m_failures.remove(packageId);
    if (m_manager->isInstalled(row->package)) {
        m_manager->remove(packageId); // rebuilds the list, this row with it
        // row may be gone by now, so it must not be used after the removal.
        return;
    }
    row->button->setEnabled(false);
    row->bar->setValue(0);
    row->bar->show();
    refreshRowState(*row);
    m_manager->install(packageId);
}

void ExtrasDownloadDialog::downloadAll()
{
    for (const ExtrasPackage& package : m_manager->packages()) {
        if (m_manager->isInstalled(package))
            continue;
        // An old reason would otherwise keep the row on Failed through the next rebuild.
        m_failures.remove(package.id);
        m_manager->install(package.id);
    }
}

void ExtrasDownloadDialog::showProgress(const QString& packageId, double fraction)
{
    // Rounds down, so 0.999 gives 99 and the bar is full only at 1. Progress for a package without
    // a row is ignored.
    if (Row* row = rowFor(packageId))
        row->bar->setValue(int(std::clamp(fraction, 0.0, 1.0) * 100));
}

void ExtrasDownloadDialog::packageFinished(const QString& packageId, bool ok, const QString& errorText)
{
    // Recorded whether or not the package has a row at the moment, so a row built later shows it.
    if (ok)
        m_failures.remove(packageId);
    else
        m_failures.insert(packageId, errorText);
    if (Row* row = rowFor(packageId))
        onPackageFinished(*row, packageId, ok, errorText);
}

// Null when no row shows the package. The pointer holds only until the next rebuild that makes new
// rows, so it is looked up again for each signal or click.
ExtrasDownloadDialog::Row* ExtrasDownloadDialog::rowFor(const QString& packageId)
{
    const auto found = std::find_if(m_rows.begin(), m_rows.end(),
                                    [&](const std::unique_ptr<Row>& row) { return row->id == packageId; });
    return found == m_rows.end() ? nullptr : found->get();
}

} // namespace ryx
