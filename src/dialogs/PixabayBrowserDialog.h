#pragma once

#include "services/StockAsset.h"

#include <QDialog>
#include <QList>
#include <QPointer>

class QButtonGroup;
class QGridLayout;
class QLabel;
class QLineEdit;

namespace ryx {

class KelvaneEngine;
class StockMediaClient;

// Searches the stock-media service, shows the hits as a grid of preview tiles and, on a
// tile's click, downloads the file into the stock folder and adds it to the media library.
// Each search runs on a client of its own that the next search replaces, so a slow reply
// to an older search never lands; previews and downloads share one client that lives as
// long as the dialog.
class PixabayBrowserDialog : public QDialog {
    Q_OBJECT

public:
    explicit PixabayBrowserDialog(KelvaneEngine* engine, QWidget* parent = nullptr);

    // Nothing when the key is known to be missing or the query is blank; otherwise the
    // query, untrimmed, in the chosen kind, 20 hits a page.
    void runSearch(const QString& query);
    // Replaces the grid with one tile per asset, three to a row.
    void showResults(const QList<StockAsset>& assets);
    // Downloads the asset's file into the stock folder; the import follows its arrival.
    void downloadHit(const StockAsset& asset);

    // "<application data>/RYX/stock".
    static QString stockFolder();

private:
    void setStatus(const QString& text);
    void addDownloaded(const QString& path);

    KelvaneEngine* engine_ = nullptr;
    QPointer<StockMediaClient> searchClient_;
    StockMediaClient* mediaClient_ = nullptr;
    bool keyKnownMissing_ = false;
    QButtonGroup* kinds_ = nullptr;
    QLineEdit* searchEdit_ = nullptr;
    QLabel* status_ = nullptr;
    QGridLayout* grid_ = nullptr;
};

} // namespace ryx
