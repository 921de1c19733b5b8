/*
 * Carries out the file seam on the real disk through Qt's file classes; whole-file writes and
 * streamed saves both go to a temporary file that replaces the target on commit.
 */
#pragma once

#include "model/store/FileOps.h"

#include <memory>

namespace ryx {

// The file system itself.
class LocalFileOps : public FileOps {
public:
    // One shared instance; it holds no state.
    static std::shared_ptr<FileOps> shared();

    bool exists(const QString& path) const override;
    bool isFile(const QString& path) const override;
    qint64 size(const QString& path) const override;
    // Missing parent folders are made too, and a folder already there counts as success.
    bool makeFolder(const QString& path) override;
    // Hidden and system files are included, in no set order.
    QStringList fileNames(const QString& folder) const override;
    bool remove(const QString& path) override;
    bool rename(const QString& from, const QString& to) override;
    bool copy(const QString& from, const QString& to) override;
    std::optional<QByteArray> read(const QString& path) const override;
    bool write(const QString& path, const QByteArray& bytes) override;
    std::unique_ptr<QIODevice> openRead(const QString& path) const override;
    std::unique_ptr<SaveDevice> openSave(const QString& path) override;
};

} // namespace ryx
