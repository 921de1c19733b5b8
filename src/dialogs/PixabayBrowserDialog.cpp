/*
 * Searches Pixabay for images or videos, shows the hits as clickable tiles and adds a chosen one
 * to the media library. A search runs from runSearch() through a StockMediaClient to
 * showResults(); a click runs from downloadHit() through a client to addDownloaded() and the
 * engine. searchClient_ is replaced on each search, so only the latest can answer, while
 * mediaClient_ lives as long as the dialog and carries previews and downloads across searches.
 * Both report to one status line, where a new message replaces the last.
 */
#include "dialogs/PixabayBrowserDialog.h"

#include "engine/KelvaneEngine.h"
#include "panels/PanelWidgets.h"
#include "panels/PlainText.h"
#include "render/widgets/DialogChrome.h"
#include "render/widgets/Fonts.h"
#include "render/widgets/TintedSvg.h"
#include "render/widgets/WidgetFactories.h"
#include "services/StockFileName.h"
#include "services/StockMediaClient.h"

#include <QButtonGroup>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QScrollArea>
#include <QStandardPaths>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace ryx {

namespace {

// Three tiles of 216 and two gaps of 8 take 664 pixels. The 720 wide window less its two margins
// of 12 leaves 696, so 32 remain for the scroll bar and the grid's own margins.
constexpr int kColumns = 3;
constexpr int kPerPage = 20;
constexpr QSize kTileSize{216, 122};
// Four pixels less than the tile each way, which leaves 2 on every side for the tile's border to
// show.
constexpr QSize kPictureSize{212, 118};

// Serves both the Images/Videos switch and the category buttons. Only the switch makes its buttons
// checkable, in the constructor.
QToolButton* makeSegmentButton(const QString& text)
{
    auto* button = new QToolButton;
    button->setObjectName(u"SegBtn"_s);
    button->setText(text);
    button->setCursor(Qt::PointingHandCursor);
    return button;
}

// The picture scaled to cover the tile's picture box and cut to it, centred.
QPixmap coverPicture(const QPixmap& picture)
{
    // Expanding keeps the proportions and fills the box on both sides, so one side may stick out.
    // A 640 by 480 picture becomes 212 by 159, and the copy below then cuts 20 rows from the top
    // and the rest from the bottom.
    const QPixmap scaled = picture.scaled(kPictureSize, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
    return scaled.copy((scaled.width() - kPictureSize.width()) / 2, (scaled.height() - kPictureSize.height()) / 2,
                       kPictureSize.width(), kPictureSize.height());
}

} // namespace

PixabayBrowserDialog::PixabayBrowserDialog(KelvaneEngine* engine, QWidget* parent)
    : QDialog(parent)
    , engine_(engine)
    , mediaClient_(new StockMediaClient(this))
{
    setWindowTitle(tr("Stock Media"));
    setFixedSize(720, 540);
    setStyleSheet(dialogStyleSheet(kDialogBackground));

    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);

    auto* header = new QWidget;
    auto* headerRow = new QHBoxLayout(header);
    headerRow->setContentsMargins(12, 12, 12, 8);
    auto* icon = new QLabel;
    icon->setPixmap(tintedSvgPixmap(u"photo.stack"_s, defaultAccentColor(), 15));
    headerRow->addWidget(icon);
    headerRow->addWidget(makeMonoLabel(tr("STOCK MEDIA · PIXABAY"), 13, 2, Qt::white));
    headerRow->addStretch();
    auto* pill = new QWidget;
    pill->setObjectName(u"SegPill"_s);
    auto* pillRow = new QHBoxLayout(pill);
    pillRow->setContentsMargins(0, 0, 0, 0);
    pillRow->setSpacing(0);
    kinds_ = new QButtonGroup(this);
    kinds_->setExclusive(true);
    const QStringList kindNames{tr("Images"), tr("Videos")};
    // The position in kindNames is the button's id, and runSearch() takes id 1 to be videos, so
    // the order of the names matters. The first starts checked, so a kind is chosen from the
    // outset. Switching kinds does not search again by itself.
    for (int id = 0; id < kindNames.size(); ++id) {
        QToolButton* button = makeSegmentButton(kindNames[id]);
        button->setCheckable(true);
        button->setChecked(id == 0);
        kinds_->addButton(button, id);
        pillRow->addWidget(button);
    }
    headerRow->addWidget(pill);
    root->addWidget(header);

    auto* searchRow = new QHBoxLayout;
    searchRow->setContentsMargins(12, 0, 12, 8);
    searchRow->setSpacing(6);
    for (const StockMediaClient::Preset& preset : StockMediaClient::presetCategories()) {
        QToolButton* button = makeSegmentButton(preset.first.toUpper());
        // The query is copied into the lambda because the loop's reference is gone by the time of
        // a click. The category's query goes straight to the search, and the search field is left
        // as it was.
        connect(button, &QToolButton::clicked, this, [this, query = preset.second] { runSearch(query); });
        searchRow->addWidget(button);
    }
    searchEdit_ = new QLineEdit;
    searchEdit_->setPlaceholderText(tr("Search"));
    connect(searchEdit_, &QLineEdit::returnPressed, this, [this] { runSearch(searchEdit_->text()); });
    searchRow->addWidget(searchEdit_, 1);
    root->addLayout(searchRow);

    auto* content = new QVBoxLayout;
    content->setContentsMargins(12, 0, 12, 12);
    status_ = new QLabel;
    status_->setAlignment(Qt::AlignCenter);
    status_->setFont(uiFont(12));
    status_->setWordWrap(true);
    status_->setStyleSheet(u"color:rgba(255,255,255,0.4);"_s);
    content->addWidget(status_);
    auto* scroll = new QScrollArea;
    // Lets the results widget follow the width of the scroll area and grow in height with the
    // grid.
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* results = new QWidget;
    grid_ = new QGridLayout(results);
    grid_->setSpacing(8);
    // Keeps a short result list packed in the top left corner; otherwise the cells would spread
    // over the free space.
    grid_->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    scroll->setWidget(results);
    content->addWidget(scroll, 1);
    root->addLayout(content, 1);

    auto* footer = new QHBoxLayout;
    footer->setContentsMargins(12, 0, 12, 12);
    footer->addStretch();
    auto* close = new QPushButton(tr("Close"));
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    footer->addWidget(close);
    root->addLayout(footer);

    connect(mediaClient_, &StockMediaClient::failed, this,
            [this](const QString& reason) { setStatus(tr("Pixabay: %1").arg(reason)); });
    // Connected once, since this client is never replaced. Previews do not come this way: each has
    // its own callback in showResults().
    connect(mediaClient_, &StockMediaClient::downloaded, this, &PixabayBrowserDialog::addDownloaded);

    // Set before the key is asked for, so that it cannot overwrite the missing-key message.
    setStatus(tr("Search or pick a category."));
    // A key kept only in the keychain is known once the keychain answers.
    StockMediaClient::resolveApiKey(this, [this](const QString& key) {
        if (!key.isEmpty())
            return;
        // Set only after an empty answer, so a search made before the answer is not refused.
        // runSearch() also asks for the key again, so one that turns up later lets searches
        // through.
        keyKnownMissing_ = true;
        setStatus(tr("Stock media needs a Pixabay API key, and none is set up on this computer."));
    });
}

// Only composes the path; downloadHit() creates the folder when a file is about to go into it.
QString PixabayBrowserDialog::stockFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + u"/RYX/stock"_s;
}

void PixabayBrowserDialog::runSearch(const QString& query)
{
    // Before the keychain answers the key may not be known yet; the client then waits for it.
    if ((keyKnownMissing_ && StockMediaClient::apiKey().isEmpty()) || query.trimmed().isEmpty())
        return;
    // Reached only when a search really starts. A blank query or a missing key returns above
    // without touching the status line or the results on show.
    setStatus(tr("Searching…"));
    // The previous search's client goes, and its reply with it.
    delete searchClient_;
    searchClient_ = new StockMediaClient(this);
    connect(searchClient_, &StockMediaClient::results, this, &PixabayBrowserDialog::showResults);
    connect(searchClient_, &StockMediaClient::failed, this,
            [this](const QString& reason) { setStatus(tr("Pixabay: %1").arg(reason)); });
    // The kind is read at each search; the id of -1 that the group gives when nothing is checked
    // would count as images. Twenty results make six full rows and a seventh with two tiles.
    searchClient_->search(query, kinds_->checkedId() == 1 ? 1 : 0, kPerPage);
}

void PixabayBrowserDialog::showResults(const QList<StockAsset>& assets)
{
    // The grid is emptied first because the new tiles are placed from row 0, column 0 again.
    clearLayout(grid_);
    setStatus(assets.isEmpty() ? tr("No results.")
                               : tr("%1 results — click to add to the media library.").arg(assets.size()));
    for (qsizetype n = 0; n < assets.size(); ++n) {
        const StockAsset& asset = assets[n];
        auto* tile = new QToolButton;
        tile->setFixedSize(kTileSize);
        tile->setCursor(Qt::PointingHandCursor);
        tile->setIconSize(kPictureSize);
        tile->setToolTip(plainToolTip(asset.tags));
        tile->setStyleSheet(u"QToolButton{background:#0D0D0D;border:1px solid %1;border-radius:4px;}"_s.arg(
            kDialogOutlineColor.name()));
        // The asset is captured by value: the list belongs to the caller and may be gone by the
        // time of the click.
        connect(tile, &QToolButton::clicked, this, [this, asset] { downloadHit(asset); });
        // Fills the rows from left to right. For n = 7, 7 / 3 gives row 2 and 7 % 3 gives column
        // 1, the second tile of the third row.
        grid_->addWidget(tile, int(n / kColumns), int(n % kColumns));
        // The tile is the context: one deleted before its picture arrives gets nothing.
        mediaClient_->fetchPreview(asset.previewUrl, tile,
                                   [tile](const QPixmap& picture) { tile->setIcon(coverPicture(picture)); });
    }
}

void PixabayBrowserDialog::downloadHit(const StockAsset& asset)
{
    const QString folder = stockFolder();
    // A folder that cannot be made shows as the client's write failure.
    QDir().mkpath(folder);
    // Shown before the download starts, so a failure reported straight away is not covered by this
    // message. The outcome arrives through the client's downloaded or failed signal.
    setStatus(tr("Downloading…"));
    mediaClient_->download(asset.url, folder + u'/' + stockFileName(asset.url));
}

void PixabayBrowserDialog::setStatus(const QString& text)
{
    // Failure reasons and file names come from outside: never read as markup.
    setPlainLabelText(status_, text);
}

void PixabayBrowserDialog::addDownloaded(const QString& path)
{
    // The engine pointer may be null, in which case the import is skipped. addMediaFiles() takes a
    // list, so the single path is wrapped in one.
    if (engine_)
        engine_->addMediaFiles({path});
    setStatus(tr("Added to media library: %1").arg(QFileInfo(path).fileName()));
}

} // namespace ryx
