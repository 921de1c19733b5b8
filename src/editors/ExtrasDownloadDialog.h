#pragma once

#include "extras/ExtrasPackage.h"

#include <QDialog>
#include <QHash>
#include <QString>

#include <memory>
#include <vector>

class QHBoxLayout;
class QLabel;
class QProgressBar;
class QPushButton;
class QScrollArea;
class QVBoxLayout;

namespace ryx {

class ExtrasManager;

// The optional packages by category, which are on disk, and their download or removal,
// one by one or every missing one at once. The dialog's own manager does the work and
// lives exactly as long as the dialog: closing it ends every download, leaving no part
// behind. Names, summaries and errors from the manifest are shown as plain text.
class ExtrasDownloadDialog : public QDialog {
    Q_OBJECT

public:
    explicit ExtrasDownloadDialog(QWidget* parent = nullptr);
    ~ExtrasDownloadDialog() override;

    // Runs one over the parent and deletes it when it closes: the runner the Bible
    // workspace and the preferences' Bible page call, which look again once it returns.
    static void runModal(QWidget* parent);

    ExtrasManager* manager() const { return m_manager; }

    // One tile of the stats row; returns its number label.
    QLabel* makeStatTile(QHBoxLayout* stats, const QString& label);
    // Empties and refills the list and the tiles; when the same packages are to be shown in
    // the same places, the rows are set as new ones would start instead of made again.
    void rebuildPackageList();

private:
    struct Row {
        ExtrasPackage package;
        QString id;
        QLabel* name = nullptr;
        QLabel* summary = nullptr;
        QLabel* status = nullptr;
        QPushButton* button = nullptr;
        QProgressBar* bar = nullptr;
        int nameWidth = 0;
    };

    QWidget* makePackageRow(const ExtrasPackage& package, int nameWidth);
    // The rows as a rebuild would make them, when the list shown has the same headings and
    // packages in the same order: a change of state then costs no widgets.
    bool refreshRowsInPlace(const QStringList& categories, const QList<const ExtrasPackage*>& ordered,
                            int nameWidth);
    void refreshRowState(Row& row);
    void onPackageFinished(Row& row, const QString& packageId, bool ok, const QString& errorText);
    void rowClicked(const QString& packageId);
    void downloadAll();
    void showProgress(const QString& packageId, double fraction);
    void packageFinished(const QString& packageId, bool ok, const QString& errorText);
    Row* rowFor(const QString& packageId);

    ExtrasManager* m_manager = nullptr;
    QScrollArea* m_scroll = nullptr;
    QWidget* m_listPanel = nullptr;
    QVBoxLayout* m_list = nullptr;
    // The headings shown, in order, as the rows were last built under them.
    QStringList m_shownCategories;
    QLabel* m_allTile = nullptr;
    QLabel* m_downloadedTile = nullptr;
    QLabel* m_sizeTile = nullptr;
    std::vector<std::unique_ptr<Row>> m_rows;
    // The last failure of each package, kept through rebuilds until it is installed or
    // removed again: the rebuild after every failed download would otherwise hide it.
    QHash<QString, QString> m_failures;
};

} // namespace ryx
