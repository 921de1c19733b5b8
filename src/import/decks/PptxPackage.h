#pragma once

#include <QString>

#include <functional>

namespace ryx {

// A pptx file unpacked part by part into a folder: each call extracts only the entries
// whose package path the filter accepts, and all calls together stay within one byte and
// entry budget, so a part nobody reads is never inflated.
class PptxPackage {
public:
    static constexpr quint64 kMaxBytes = quint64(1) << 30;
    static constexpr quint64 kMaxEntries = 20000;

    PptxPackage(const QString& zipPath, const QString& folder);

    const QString& folder() const { return m_folder; }

    // Extracts the entries whose package path (as it lands in the folder) `wanted`
    // accepts. False with `error` set when the archive is damaged or over the budget.
    bool extract(const std::function<bool(const QString& partPath)>& wanted, QString* error);

private:
    QString m_zipPath;
    QString m_folder;
    quint64 m_bytesLeft = kMaxBytes;
    quint64 m_entriesLeft = kMaxEntries;
};

} // namespace ryx
